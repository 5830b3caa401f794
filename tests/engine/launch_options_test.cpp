/*
 * Feeds argument lists to engine::parseLaunchOptions and checks the variant it returns:
 * LaunchOptions for a good command line, UsageError with its exact message for a bad one. The
 * first tests go through parse, which passes no extra options; the last adds a game's own, whose
 * apply functions write into the test's local variables. The tests check which alternative is held
 * before reading it, since std::get throws on the wrong one.
 */
#include "platform/launch_options.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

using engine::LaunchOptions;
using engine::UsageError;

namespace {

// The program name goes in first, as in argv, and is not itself read as an option. The list is
// taken by value, so the caller's own stays as it was.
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
  EXPECT_EQ(d.assetsDir, "");
  // An absent number is nullopt, which keeps "not given" apart from a given 0, such as the
  // --frames 0 below.
  EXPECT_EQ(d.seed, std::nullopt);
  EXPECT_EQ(d.frames, std::nullopt);

  // The seed is 2^64 - 1, the largest value an unsigned 64-bit number holds, and 0 is the least
  // that --frames takes.
  auto all = parse({"--headless", "--data-dir", "/tmp/z", "--assets", "/opt/z/assets", "--scene", "map3", "--seed",
                    "18446744073709551615", "--frames", "0", "--script", "run.txt"});
  // The text after << is evaluated only when the check fails; on success this std::get would
  // throw.
  ASSERT_TRUE(std::holds_alternative<LaunchOptions>(all)) << std::get<UsageError>(all).message;
  const LaunchOptions& o = std::get<LaunchOptions>(all);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "/tmp/z");
  EXPECT_EQ(o.assetsDir, "/opt/z/assets");
  EXPECT_EQ(o.scene, "map3");
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.frames, 0);
  EXPECT_EQ(o.script, "run.txt");
}

TEST(LaunchOptions, BadCommandLinesAreUsageErrors) {
  struct Case {
    std::vector<const char*> args;
    const char* message;
  };
  // A following option is not taken as a value, so "--script --frames 5" fails at --script. The
  // numeric options answer a missing and a malformed value with the same message. The seed
  // 18446744073709551616 is 2^64, one past the range, and must be refused, not wrapped round to 0.
  const Case cases[] = {
      {{"--fullscreen"}, "unknown option: --fullscreen"},
      {{"map1"}, "unknown option: map1"},
      {{"-h"}, "unknown option: -h"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--data-dir", ""}, "--data-dir needs a value"},
      {{"--data-dir", "--headless"}, "--data-dir needs a value"},
      {{"--assets", "--scene", "map1"}, "--assets needs a value"},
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
      {{"--simulate", "map1"}, "unknown option: --simulate"},
  };
  for (const Case& c : cases) {
    // Copied into std::string because GoogleTest prints a const char* with its address as well as
    // its text.
    SCOPED_TRACE(testing::PrintToString(std::vector<std::string>(c.args.begin(), c.args.end())));
    auto r = parse(c.args);
    ASSERT_TRUE(std::holds_alternative<UsageError>(r));
    EXPECT_EQ(std::get<UsageError>(r).message, c.message);
  }
}

TEST(LaunchOptions, AGamesOwnOptionsGetTheirValues) {
  std::string map;
  int flags = 0;
  // The apply functions hold references to map and flags, so both must outlive every run below.
  const engine::ExtraOption extra[] = {
      {.name = "--map",
       .takesValue = true,
       .apply = [&map](const char* v) -> std::string {
         // This has to come before the assignment, as a std::string must not be assigned from a
         // null pointer.
         if (!v) return "--map needs a value";
         map = v;
         return "";
       }},
      {.name = "--loud",
       .apply = [&flags](const char* v) -> std::string {
         EXPECT_EQ(v, nullptr);  // a flag never swallows the next argument
         ++flags;
         return "";
       }},
  };
  // Does the same as parse, but passes the extra table along.
  auto run = [&](std::vector<const char*> args) {
    args.insert(args.begin(), "zubly");
    return engine::parseLaunchOptions(static_cast<int>(args.size()), args.data(), extra);
  };

  // The game's options stand among the engine's, and a repeated flag is applied each time, so
  // flags ends at 2.
  auto good = run({"--loud", "--map", "m2", "--seed", "3", "--loud"});
  ASSERT_TRUE(std::holds_alternative<LaunchOptions>(good)) << std::get<UsageError>(good).message;
  EXPECT_EQ(map, "m2");
  EXPECT_EQ(flags, 2);
  EXPECT_EQ(std::get<LaunchOptions>(good).seed, 3u);

  // A missing value reaches the option as nullptr, and its message is the usage error.
  for (std::vector<const char*> args : {std::vector<const char*>{"--map"}, {"--map", "--headless"}}) {
    auto bad = run(args);
    ASSERT_TRUE(std::holds_alternative<UsageError>(bad));
    EXPECT_EQ(std::get<UsageError>(bad).message, "--map needs a value");
  }
  // Extra options do not make the parser lenient: --loud is known, yet --quiet after it is still
  // an error.
  auto unknown = run({"--loud", "--quiet"});
  ASSERT_TRUE(std::holds_alternative<UsageError>(unknown));
  EXPECT_EQ(std::get<UsageError>(unknown).message, "unknown option: --quiet");
}
