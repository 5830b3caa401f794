/*
 * Checks the command line on two levels: parse() calls the parser in this process and compares the
 * settings or the error text, while runGame() starts the real binary through the shell and checks
 * its exit code, its standard error and what it leaves on disk. The binary tests share a fixture
 * with a temporary folder, which also receives the captured error text. They expect 0 for a normal
 * end, 1 for a refused start and 2 for a usage error. POSIX calls and a /proc file system are
 * needed.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/services/folder_lock.h"
#include "support/game_command.h"
#include "support/source_assets.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using engine::UsageError;
using zubly::CommandLine;

namespace {

// Puts the program name in front, as main() would receive it. No null pointer follows the last
// argument here, so the count alone marks the end.
std::variant<CommandLine, UsageError> parse(std::vector<const char*> args) {
  args.insert(args.begin(), "zubly");
  return zubly::parseCommandLine(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(CommandLine, GoodCommandLines) {
  auto play = parse({"--headless", "--scene", "map3", "--seed", "4"});
  // The streamed message is evaluated only on failure, when the variant does hold a UsageError; on
  // success std::get would throw here.
  ASSERT_TRUE(std::holds_alternative<CommandLine>(play)) << std::get<UsageError>(play).message;
  const CommandLine& p = std::get<CommandLine>(play);
  EXPECT_TRUE(p.launch.headless);
  EXPECT_EQ(p.launch.scene, "map3");
  EXPECT_EQ(p.launch.seed, 4u);
  // A plain run leaves the simulator's fields neutral: no map name, no battles and no idle hero.
  EXPECT_EQ(p.simulateMap, "");
  EXPECT_EQ(p.battles, 0);
  EXPECT_FALSE(p.idleHero);

  // --battles stands before the --simulate it depends on, so whether the two go together can be
  // judged only after the whole line is read.
  auto sim = parse({"--battles", "20", "--simulate", "map1", "--seed", "7"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(sim)) << std::get<UsageError>(sim).message;
  const CommandLine& s = std::get<CommandLine>(sim);
  EXPECT_EQ(s.simulateMap, "map1");
  EXPECT_EQ(s.battles, 20);
  EXPECT_EQ(s.launch.seed, 7u);
  EXPECT_TRUE(s.launch.headless);  // the simulator never opens a window
  EXPECT_FALSE(s.idleHero);

  auto idle = parse({"--simulate", "map2", "--battles", "3", "--idle"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(idle)) << std::get<UsageError>(idle).message;
  EXPECT_TRUE(std::get<CommandLine>(idle).idleHero);
  EXPECT_EQ(s.skill, zubly::sim::Skill::Average) << "the default player";

  for (auto [word, skill] : {std::pair{"novice", zubly::sim::Skill::Novice},
                             {"average", zubly::sim::Skill::Average},
                             {"expert", zubly::sim::Skill::Expert}}) {
    auto r = parse({"--simulate", "map1", "--battles", "3", "--skill", word});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(r)) << word;
    EXPECT_EQ(std::get<CommandLine>(r).skill, skill) << word;
  }

  // Unlike --frames or --scene, which are refused beside --simulate, --headless is accepted
  // because it agrees with what the simulator does.
  auto headless = parse({"--headless", "--simulate", "map2", "--battles", "3"});
  EXPECT_TRUE(std::holds_alternative<CommandLine>(headless)) << "--headless says what the simulator does anyway";
}

TEST(CommandLine, AdFillAndAMapFile) {
  // The words become plain rates, always 1.0 and never 0.0. Exact comparison is fine because 0,
  // 0.25 and 1 have exact binary forms.
  for (auto [text, rate] : {std::pair{"always", 1.0}, {"never", 0.0}, {"0.25", 0.25}, {"1", 1.0}, {"0", 0.0}}) {
    auto r = parse({"--ad-fill", text, "--map", "maps/try.tmj"});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(r)) << text;
    EXPECT_EQ(std::get<CommandLine>(r).adFill, rate) << text;
    EXPECT_EQ(std::get<CommandLine>(r).mapFile, "maps/try.tmj");
    EXPECT_FALSE(std::get<CommandLine>(r).hints) << "a map from a file plays without the first battle's hints";
  }
  // --hints turns the hints back on for a map from a file; without --map it is an error, as the
  // table of bad lines shows.
  auto hinted = parse({"--map", "maps/try.tmj", "--hints"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(hinted)) << std::get<UsageError>(hinted).message;
  EXPECT_TRUE(std::get<CommandLine>(hinted).hints);
  // An empty command line is valid. The rate stays unset instead of 0, since 0 would mean the same
  // as never.
  auto none = parse({});
  EXPECT_FALSE(std::get<CommandLine>(none).adFill.has_value()) << "the setting decides";
  // The accepted form is narrower than what strtod reads: it would take nan, inf, 1e-1 and the
  // leading space. Words must match in letter case, and the share must lie within 0 to 1.
  for (const char* bad : {"Always", "1.01", "-0.5", "nan", "inf", "1e-1", " 0.5"})
    EXPECT_FALSE(zubly::parseAdFill(bad).has_value()) << bad;
}

TEST(CommandLine, BadCommandLinesAreUsageErrors) {
  // One refused command line and the complete message it must give; the text is compared whole, so
  // a change of wording in the parser needs the same change here.
  struct Case {
    std::vector<const char*> args;
    const char* message;
  };
  // An option is not swallowed as the value of the one before it: in "--simulate --battles 3" the
  // map name counts as missing. An empty map name counts as missing too. For --battles, a missing
  // number gives the same message as 0 or -3.
  const Case cases[] = {
      {{"--battles", "5"}, "--battles goes with --simulate"},
      {{"--simulate", "map1"}, "--simulate needs --battles N"},
      {{"--simulate", "map1", "--battles", "0"}, "--battles needs a whole number > 0"},
      {{"--simulate", "map1", "--battles", "-3"}, "--battles needs a whole number > 0"},
      {{"--simulate", "map1", "--battles"}, "--battles needs a whole number > 0"},
      {{"--simulate", "--battles", "3"}, "--simulate needs a value"},
      {{"--simulate", ""}, "--simulate needs a value"},
      {{"--simulate", "map1", "--battles", "2", "--seed", "x"}, "--seed needs a whole number"},
      {{"--bogus"}, "unknown option: --bogus"},
      {{"--idle"}, "--idle goes with --simulate"},
      {{"--skill", "expert"}, "--skill goes with --simulate"},
      {{"--hints"}, "--hints goes with --map"},
      {{"--simulate", "map1", "--battles", "2", "--skill", "Expert"}, "--skill needs novice, average or expert"},
      {{"--simulate", "map1", "--battles", "2", "--skill"}, "--skill needs novice, average or expert"},
      {{"--simulate", "map1", "--battles", "2", "--idle", "--skill", "novice"}, "--skill has no effect with --idle"},
      {{"--ad-fill"}, "--ad-fill needs always, never or a share from 0 to 1"},
      {{"--map"}, "--map needs a Tiled map file"},
      {{"--simulate", "map1", "--battles", "2", "--frames", "60"}, "--frames has no effect with --simulate"},
      {{"--scene", "map2", "--simulate", "map1", "--battles", "2"}, "--scene has no effect with --simulate"},
      {{"--simulate", "map1", "--battles", "2", "--script", "s.txt"}, "--script has no effect with --simulate"},
      {{"--simulate", "map1", "--battles", "2", "--data-dir", "d"}, "--data-dir has no effect with --simulate"},
      {{"--simulate", "map1", "--battles", "2", "--map", "m.tmj"}, "--map has no effect with --simulate"},
      {{"--simulate", "map1", "--battles", "2", "--ad-fill", "never"}, "--ad-fill has no effect with --simulate"},
      {{"--tune", "hero.mass=4"}, "--tune goes with --simulate"},
      {{"--simulate", "map1", "--battles", "2", "--tune", "hero.weight=4"},
       "--tune: no tuning value named \"hero.weight\""},
      {{"--simulate", "map1", "--battles", "2", "--tune", "hero.mass=0"},
       "--tune: bad value \"0\" for hero.mass (a number in kg)"},
      {{"--simulate", "map1", "--battles", "2", "--tune"}, "--tune needs NAME=VALUE"},
      {{"--simulate", "map1", "--battles", "2", "--tune-file"}, "--tune-file needs a file"},
  };
  for (const Case& c : cases) {
    // Names the failing row in the output. The copy into strings makes the trace print the words
    // without the pointer addresses shown for const char*.
    SCOPED_TRACE(testing::PrintToString(std::vector<std::string>(c.args.begin(), c.args.end())));
    auto r = parse(c.args);
    // A row that parses by mistake ends the whole test here, because the next line could not read
    // an error from it; the rows after it then go unchecked.
    ASSERT_TRUE(std::holds_alternative<UsageError>(r));
    EXPECT_EQ(std::get<UsageError>(r).message, c.message);
  }
}

TEST(CommandLine, TuningOverridesComeInTheOrderGiven) {
  zubly::test::TempFolder folder("zubly-tune");
  folder.write("/feel.txt", "# jump feel\nhero.mass=4.5\nbot.mass=6\n");
  folder.write("/bad.txt", "hero.mass=4.5\n\nbot.mass=light\n");
  // These strings have names because parse() takes bare pointers from c_str(), which must stay
  // valid until it returns.
  const std::string feel = folder.path() + "/feel.txt", bad = folder.path() + "/bad.txt";
  const std::string missing = folder.path() + "/none.txt";

  auto r = parse({"--simulate", "map1", "--battles", "2", "--tune", "hero.mass=4", "--tune-file", feel.c_str(),
                  "--tune", "world.gravity=0,-18"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(r)) << std::get<UsageError>(r).message;
  // The file comes after --tune hero.mass=4, so its 4.5 wins, and hero.mass is listed once with
  // the final value. The comment line in the file adds nothing.
  EXPECT_EQ(zubly::tuning::describe(std::get<CommandLine>(r).tuning), "hero.mass=4.5, bot.mass=6, world.gravity=0,-18");

  auto broken = parse({"--simulate", "map1", "--battles", "2", "--tune-file", bad.c_str()});
  ASSERT_TRUE(std::holds_alternative<UsageError>(broken));
  EXPECT_EQ(std::get<UsageError>(broken).message,
            "--tune-file " + bad + " line 3: bad value \"light\" for bot.mass (a number in kg)");
  auto absent = parse({"--simulate", "map1", "--battles", "2", "--tune-file", missing.c_str()});
  ASSERT_TRUE(std::holds_alternative<UsageError>(absent));
  // A file that cannot be read is reported by its path alone, with no line number.
  EXPECT_EQ(std::get<UsageError>(absent).message, "--tune-file " + missing + ": cannot be read");
}

namespace {

// The exit code stays -1 when the shell could not be started or did not exit normally, so such a
// run cannot pass for one of the expected codes 0, 1 and 2.
struct RunResult {
  int exitCode = -1;
  std::string stderrText;
};

// Runs the game binary (or a copy of it) with arguments (test-controlled, no
// user input) and collects its exit code and standard error.
// `env`: variable settings put before the command ("HOME='/tmp/x' ").
RunResult runGame(const std::string& args, const std::string& errFile, const std::string& binary = ZUBLY_BINARY,
                  const std::string& env = "") {
  // SDL's offscreen and dummy drivers let the game run without a display or sound device. `env`
  // follows them, so a setting in it would override theirs. Standard error replaces the file's old
  // content, which keeps runs that share one file apart. The path stands in single quotes and must
  // not contain one.
  std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + env + zubly::test::gameCommand(binary) +
                        " " + args + " >/dev/null 2>'" + errFile + "'";
  RunResult r;
  // This waits for the command to end, so callers can look at the disk straight after runGame()
  // returns.
  int status = std::system(command.c_str());
  if (status != -1 && WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
  // If the file cannot be opened, the text stays empty and the caller's search for a message
  // fails.
  if (FILE* f = std::fopen(errFile.c_str(), "rb")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) r.stderrText.append(buf, n);
    std::fclose(f);
  }
  return r;
}

// GoogleTest builds a new fixture object for each test, so files planted by one test are not seen
// by the next.
class CommandLineBinary : public ::testing::Test {
 protected:
  // Must stay declared before dir_, which is initialised from it: members are built in the order
  // of their declaration.
  zubly::test::TempFolder folder_{"zubly-launch"};
  const std::string dir_ = folder_.path();
};

}  // namespace

TEST_F(CommandLineBinary, HeadlessRunEndsNormally) {
  RunResult r = runGame("--headless --frames 600 --data-dir '" + dir_ + "/data'", dir_ + "/err.txt");
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  // Nothing created this folder beforehand, so its presence shows that the game did.
  EXPECT_TRUE(fs::is_directory(dir_ + "/data"));
}

TEST_F(CommandLineBinary, BadOptionExitsWithUsage) {
  RunResult r = runGame("--headless --frames 600 --bogus", dir_ + "/err.txt");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.stderrText.find("unknown option: --bogus"), std::string::npos) << r.stderrText;
  // The binary must print the same usage text that this test program gets from usageText(), in
  // full and in addition to the message.
  EXPECT_NE(r.stderrText.find(zubly::usageText()), std::string::npos) << r.stderrText;
}

// A --data-dir the game cannot save in is a usage error, said before the
// game starts; a missing one is created with its parents, and a link to a
// folder serves as the folder.
TEST_F(CommandLineBinary, ADataFolderThatCannotServeIsAUsageError) {
  std::ofstream(dir_ + "/file") << "not a folder";
  fs::create_directory(dir_ + "/real");
  fs::create_directory_symlink(dir_ + "/real", dir_ + "/link");
  struct Case {
    std::string dataDir;
    int exitCode;
    std::string message;  // empty: none expected
  };
  // A path below a plain file names the file that blocks it. The /proc rows fail even for root,
  // which a folder with cleared permission bits would not. The message for /proc/zubly-data stops
  // at the colon, leaving the system's own reason unchecked.
  const std::vector<Case> cases = {
      {dir_ + "/file", 2, "--data-dir " + dir_ + "/file is not a folder"},
      {dir_ + "/file/data", 2, "--data-dir " + dir_ + "/file/data lies under " + dir_ + "/file, which is not a folder"},
      {"/proc/zubly-data", 2, "--data-dir /proc/zubly-data cannot be created: "},
      {"/proc/self", 2, "--data-dir /proc/self cannot be written"},
      {dir_ + "/new/deeper/data", 0, ""},
      {dir_ + "/link/", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataDir);
    RunResult r = runGame("--headless --frames 10 --data-dir '" + c.dataDir + "'", dir_ + "/err.txt");
    EXPECT_EQ(r.exitCode, c.exitCode) << r.stderrText;
    if (c.exitCode != 0) {
      EXPECT_NE(r.stderrText.find("zubly: " + c.message), std::string::npos) << r.stderrText;
      EXPECT_NE(r.stderrText.find(zubly::usageText()), std::string::npos) << r.stderrText;
    } else {
      // The lock file is looked for after the game has ended, so it has to outlast the run that
      // created it.
      EXPECT_TRUE(fs::exists(c.dataDir + engine::FolderLock::kFileName)) << "the game owned the folder";
    }
  }
  EXPECT_TRUE(fs::is_regular_file(dir_ + "/file")) << "a file in the way is left alone";
}

// A second game on a data folder that a running game owns says so and
// exits before it writes anything; the owner's leftovers are its own to clear.
TEST_F(CommandLineBinary, ASecondGameOnTheSameDataFolderExits) {
  const std::string data = dir_ + "/data";
  fs::create_directories(data);
  // Stands for a half-finished save left by a writer that died. The first run below must leave it
  // alone and the second must remove it.
  std::ofstream(data + "/mon.txt.tmp.k1ll3d") << "85";
  {
    // The test process itself plays the running game: it holds the lock while the child starts,
    // and the end of this block releases it for the second run.
    auto owner = engine::FolderLock::acquire(data);
    // Without the lock the child would simply start, and the checks below would say nothing about
    // sharing.
    ASSERT_TRUE(owner);
    RunResult r = runGame("--headless --frames 60 --data-dir '" + data + "'", dir_ + "/err.txt");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.stderrText.find("the data folder " + data + " is in use by another running game"), std::string::npos)
        << r.stderrText;
    EXPECT_TRUE(fs::exists(data + "/mon.txt.tmp.k1ll3d"));
  }
  RunResult r = runGame("--headless --frames 60 --data-dir '" + data + "'", dir_ + "/err.txt");
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  EXPECT_FALSE(fs::exists(data + "/mon.txt.tmp.k1ll3d")) << "a dead writer's temporary is cleared";
}

// The game finds its assets from where its executable is, wherever that is:
// beside it, or in the installed layout (bin/zubly with share/zubly/assets).
// Without them it says where it looked and does not start; --assets names a
// folder of its own.
TEST_F(CommandLineBinary, AssetsAreFoundFromWhereTheGameIs) {
  // The copy sits two levels down, so the installed layout's share folder also falls inside the
  // temporary folder and not among real installed files.
  const fs::path bin = fs::path(dir_) / "prefix/bin";
  fs::create_directories(bin);
  fs::copy_file(ZUBLY_BINARY, bin / "zubly");
  const std::string game = (bin / "zubly").string();
  // Resolves any ".." by text alone, which works although the folder does not exist yet, and gives
  // the spelling expected in the game's message.
  const fs::path installed = (bin / ZUBLY_INSTALLED_ASSETS).lexically_normal();
  const std::string err = dir_ + "/err.txt", data = " --data-dir '" + dir_ + "/data'";

  // Neither place exists yet, so the message must list both, the folder beside the executable
  // first.
  RunResult none = runGame("--headless --frames 10" + data, err, game);
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_NE(none.stderrText.find("cannot start: no asset folder at " + (bin / "assets").string() + " " +
                                 installed.string() + "; give --assets DIR"),
            std::string::npos)
      << none.stderrText;

  RunResult wrong = runGame("--headless --frames 10 --assets '" + dir_ + "/nowhere'" + data, err, game);
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_NE(wrong.stderrText.find("no asset folder at " + dir_ + "/nowhere"), std::string::npos) << wrong.stderrText;

  const std::string source = zubly::test::sourceAssets().folder();
  // Runs while the installed folder is still missing, so success can come only from --assets. The
  // link below must therefore not be made any earlier.
  EXPECT_EQ(runGame("--simulate map1 --battles 1 --assets '" + source + "'", err, game).exitCode, 0);

  // Creating a link does not create the folders above it, so the parent has to come first.
  fs::create_directories(installed.parent_path());
  fs::create_directory_symlink(source, installed);
  RunResult found = runGame("--simulate map1 --battles 1 --seed 3", err, game);
  EXPECT_EQ(found.exitCode, 0) << found.stderrText;
}

// A lock that cannot be taken, whatever stands at its name, refuses the
// folder, the platform's own as much as one given with --data-dir; an
// empty XDG_DATA_HOME means the home folder's, never the root.
TEST_F(CommandLineBinary, ADataFolderWhoseLockCannotBeTakenIsRefused) {
  // The game has to create the platform folder under this home itself; the first run shows that it
  // lands at the path the cases below rely on.
  const std::string home = dir_ + "/home";
  const std::string platformFolder = home + "/.local/share/zubly/Zubly";
  const std::string env = "HOME='" + home + "' XDG_DATA_HOME= ";
  RunResult first = runGame("--headless --frames 5", dir_ + "/err.txt", ZUBLY_BINARY, env);
  ASSERT_EQ(first.exitCode, 0) << first.stderrText;
  EXPECT_TRUE(fs::exists(platformFolder + engine::FolderLock::kFileName)) << "the game owned the home folder's data";
  struct Case {
    const char* what;
    // Puts the obstacle at the lock's path. A plain function pointer is enough because the lambdas
    // in the table capture nothing.
    void (*plant)(const std::string& lock);
    const char* reason;
  };
  // The link's target is never created, so it dangles. The last row leaves the reason empty, which
  // checks the message only up to the lock's path.
  const Case cases[] = {
      {"a folder", [](const std::string& lock) { fs::create_directory(lock); }, "is a folder"},
      {"a FIFO", [](const std::string& lock) { ::mkfifo(lock.c_str(), 0600); }, "is not a regular file"},
      {"a link", [](const std::string& lock) { fs::create_symlink(lock + ".target", lock); }, "is a link"},
      {"another user's file",
       [](const std::string& lock) {
         std::ofstream(lock) << "";
         // Root can open a file whatever its permission bits, so it gives the file to another user
         // id. An ordinary user cannot do that and clears the bits instead.
         if (::geteuid() == 0) {
           EXPECT_EQ(::chown(lock.c_str(), 65534, 65534), 0);
         } else {
           ::chmod(lock.c_str(), 0);  // not ours to open, as far as this user goes
         }
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string given = dir_ + "/given";
    // Four obstacles in two folders make eight runs.
    for (const std::string& folder : {platformFolder, given}) {
      fs::create_directories(folder);
      const std::string lock = folder + engine::FolderLock::kFileName;
      // Clears the real lock file that the first run left in the platform folder; otherwise the
      // obstacle could not take its name.
      fs::remove_all(lock);
      c.plant(lock);
      const bool isGiven = folder == given;
      RunResult r = runGame(std::string("--headless --frames 5") + (isGiven ? " --data-dir '" + given + "'" : ""),
                            dir_ + "/err.txt", ZUBLY_BINARY, env);
      // A folder named on the command line is a usage error and gives 2; the platform's own folder
      // was not the user's choice and gives 1.
      EXPECT_EQ(r.exitCode, isGiven ? 2 : 1) << r.stderrText;
      const std::string said = isGiven ? "--data-dir " + given + " cannot be locked: " + lock
                                       : "the data folder " + folder + " cannot be locked: " + lock;
      EXPECT_NE(r.stderrText.find(said + " " + c.reason), std::string::npos) << r.stderrText;
      // Removes the obstacle itself; for the link that means the link and not what it points to.
      fs::remove_all(lock);
    }
  }
}
