/*
 * Checks the command-line parser at two levels. The first tests call parseLaunchOptions in-process
 * and look at which side of the returned variant they get; the last two start the game binary
 * through the shell and judge it by exit code and standard error. The process tests share a
 * fixture that gives each its own temporary directory, holding the captured error text and, where
 * asked for, the data folder.
 */
#include "platform/launch_options.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace fs = std::filesystem;
using engine::LaunchOptions;
using engine::UsageError;

namespace {

// Puts a program name at index 0, as in a real argv, so that cases list only the options. Unlike
// main's argv, the array has no null pointer after the last argument, so the parser must stop at
// the count.
std::variant<LaunchOptions, UsageError> parse(std::vector<const char*> args) {
  args.insert(args.begin(), "zubly");
  return engine::parseLaunchOptions(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(LaunchOptions, GoodCommandLines) {
  auto none = parse({});
  ASSERT_TRUE(std::holds_alternative<LaunchOptions>(none));
  const LaunchOptions& d = std::get<LaunchOptions>(none);
  EXPECT_FALSE(d.headless);
  EXPECT_EQ(d.dataDir, "");
  EXPECT_EQ(d.seed, std::nullopt);
  EXPECT_EQ(d.frames, std::nullopt);

  // The seed is 2^64 - 1, the largest that fits; one more is a usage error in the table below.
  // Zero frames is a given value, distinct from the nullopt of an absent option.
  auto all = parse({"--headless", "--data-dir", "/tmp/z", "--scene", "map3", "--seed", "18446744073709551615",
                    "--frames", "0", "--script", "run.txt"});
  ASSERT_TRUE(std::holds_alternative<LaunchOptions>(all)) << std::get<UsageError>(all).message;
  const LaunchOptions& o = std::get<LaunchOptions>(all);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "/tmp/z");
  EXPECT_EQ(o.scene, "map3");
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.frames, 0);
  EXPECT_EQ(o.script, "run.txt");

  // The count comes before the option it belongs to, so the pairing can only be judged once all
  // arguments are read.
  auto sim = parse({"--battles", "20", "--simulate", "map1", "--seed", "7"});
  ASSERT_TRUE(std::holds_alternative<LaunchOptions>(sim)) << std::get<UsageError>(sim).message;
  const LaunchOptions& s = std::get<LaunchOptions>(sim);
  EXPECT_EQ(s.simulateMap, "map1");
  EXPECT_EQ(s.battles, 20);
  EXPECT_TRUE(s.headless);  // the simulator never opens a window
}

TEST(LaunchOptions, BadCommandLinesAreUsageErrors) {
  struct Case {
    std::vector<const char*> args;
    const char* message;
  };
  // Messages are compared whole, so rewording one in the parser means changing its row here. An
  // option name following an option that needs a value counts as a missing value, not as the
  // value.
  const Case cases[] = {
      {{"--fullscreen"}, "unknown option: --fullscreen"},
      {{"map1"}, "unknown option: map1"},
      {{"-h"}, "unknown option: -h"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--data-dir", ""}, "--data-dir needs a value"},
      {{"--data-dir", "--headless"}, "--data-dir needs a value"},
      {{"--scene"}, "--scene needs a value"},
      {{"--script", "--frames", "5"}, "--script needs a value"},
      {{"--seed"}, "--seed needs a whole number"},
      {{"--seed", "abc"}, "--seed needs a whole number"},
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--seed", "+1"}, "--seed needs a whole number"},
      {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
      {{"--frames", "-1"}, "--frames needs a whole number >= 0"},
      {{"--frames", "10x"}, "--frames needs a whole number >= 0"},
      {{"--frames", ""}, "--frames needs a whole number >= 0"},
      {{"--frames"}, "--frames needs a whole number >= 0"},
      {{"--battles", "5"}, "--battles goes with --simulate"},
      {{"--simulate", "map1"}, "--simulate needs --battles N"},
      {{"--simulate", "map1", "--battles", "0"}, "--battles needs a whole number > 0"},
      {{"--simulate", "map1", "--battles", "-3"}, "--battles needs a whole number > 0"},
      {{"--simulate", "--battles", "3"}, "--simulate needs a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::vector<std::string>(c.args.begin(), c.args.end())));
    auto r = parse(c.args);
    ASSERT_TRUE(std::holds_alternative<UsageError>(r));
    EXPECT_EQ(std::get<UsageError>(r).message, c.message);
  }
}

namespace {

struct RunResult {
  // Stays -1 unless the command exits normally; real exit codes run from 0 to 255, so the two
  // can't be confused.
  int exitCode = -1;
  std::string stderrText;
};

// Runs the game binary with arguments (test-controlled, no user input) and
// collects its exit code and standard error.
RunResult runGame(const std::string& args, const std::string& errFile) {
  // The single quotes keep paths with spaces whole, so neither path may contain one itself; `args`
  // is left bare for the shell to split.
  std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + std::string(ZUBLY_BINARY) +
                        "' " + args + " >/dev/null 2>'" + errFile + "'";
  RunResult r;
  int status = std::system(command.c_str());
  // system() returns a wait status, not the exit code, which has to be extracted from it.
  if (status != -1 && WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
  if (FILE* f = std::fopen(errFile.c_str(), "rb")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) r.stderrText.append(buf, n);
    std::fclose(f);
  }
  return r;
}

class LaunchOptionsBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "zubly-launch-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string dir_;
};

}  // namespace

TEST_F(LaunchOptionsBinary, HeadlessRunEndsNormally) {
  RunResult r = runGame("--headless --frames 600 --data-dir '" + dir_ + "/data'", dir_ + "/err.txt");
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  EXPECT_TRUE(fs::is_directory(dir_ + "/data"));
}

TEST_F(LaunchOptionsBinary, BadOptionExitsWithUsage) {
  // The frame limit ends the run even if the bad option were accepted.
  RunResult r = runGame("--headless --frames 600 --bogus", dir_ + "/err.txt");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.stderrText.find("unknown option: --bogus"), std::string::npos) << r.stderrText;
  EXPECT_NE(r.stderrText.find(engine::usageText()), std::string::npos) << r.stderrText;
}
