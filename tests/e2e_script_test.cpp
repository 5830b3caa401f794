#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/files.h"
#include "support/game_command.h"
#include "support/script_run.h"

namespace fs = std::filesystem;

using zubly::test::ScriptRun;

TEST(EndToEnd, ScriptDumpsTheSceneAndTakesAScreenshot) {
  ScriptRun run("dump");
  run.start("# let the first scene settle\nwait 0.5\ndump scene.json\nscreenshot shot.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;

  nlohmann::json j = run.dump("scene.json");
  EXPECT_FALSE(j["scene"].get<std::string>().empty());
  EXPECT_NEAR(j["time"].get<double>(), 0.5, 1e-6) << "dumped at the game time waited for";
  ASSERT_FALSE(j["objects"].empty());
  for (const auto& o : j["objects"]) {
    EXPECT_TRUE(o["name"].is_string());
    EXPECT_TRUE(o["tag"].is_string());
    EXPECT_TRUE(o["shown"].is_boolean());
    EXPECT_EQ(o["position"].size(), 3u);
    EXPECT_EQ(o["rotation"].size(), 3u);
  }

  SDL_Surface* shot = IMG_Load((run.dir / "shot.png").c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 1280);
  EXPECT_EQ(shot->h, 720);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  std::set<Uint32> colours;
  for (int y = 40; y < 720; y += 80)
    for (int x = 40; x < 1280; x += 80)
      colours.insert(static_cast<const Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x]);
  EXPECT_GE(colours.size(), 4u) << "the screenshot looks blank";
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
}

// A battle map draws random numbers (portal guns, fighters): the same seed
// must give the same run, and another seed another one.
TEST(EndToEnd, SameSeedSameRun) {
  const std::string script = "wait 1\nhold btnright 1\npress jumpbtn\nwait 4\ndump scene.json\n";
  ScriptRun a("seed_a"), b("seed_b"), c("seed_c");
  a.start(script, "42", "--scene map1");
  b.start(script, "42", "--scene map1");
  c.start(script, "43", "--scene map1");
  ASSERT_EQ(a.exitCode, 0) << a.err;
  ASSERT_EQ(b.exitCode, 0) << b.err;
  ASSERT_EQ(c.exitCode, 0) << c.err;
  EXPECT_FALSE(a.read("scene.json").empty());
  EXPECT_EQ(a.read("scene.json"), b.read("scene.json"));
  EXPECT_NE(a.read("scene.json"), c.read("scene.json"));
}

TEST(EndToEnd, FailedScriptsExitWithCodeThreeNamingTheLine) {
  struct Case {
    std::string script;
    std::string message;
    bool ran;  // whether the game ran before the failure
  };
  const std::vector<Case> cases = {
      {"wait 0.1\ndump before.json\ntap no-such-object\ndump after.json\n",
       "script run.txt line 3: no shown object named 'no-such-object'", true},
      {"dump before.json\nwiat 1\n", "script run.txt line 2: unknown command: 'wiat'", false},
      {"wait soon\n", "script run.txt line 1: bad number of seconds: 'soon'", false},
      {"dump before.json\nwait 1e9\n", "script run.txt line 2: more seconds than a day of game time: '1e9'", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ScriptRun run("fail");
    run.start(c.script);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(fs::exists(run.dir / "before.json"), c.ran) << "a bad script is refused before it starts";
    EXPECT_FALSE(fs::exists(run.dir / "after.json"));
  }
}

// A dump or screenshot writes only to a new name or over a regular file:
// a FIFO, a folder or a link there stays as it was. A write that fails (a
// full disk) fails the script with exit 3 and leaves no partial file.
TEST(EndToEnd, OutputGoesOnlyToNewOrRegularFilesAndAFailedWriteFailsTheScript) {
  struct Case {
    std::string name;
    std::function<void(const fs::path&)> plant;  // what stands at the name first
    fs::file_type kept;                          // what must stand there after
  };
  const std::vector<Case> cases = {
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, fs::file_type::fifo},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, fs::file_type::directory},
      {"device link", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, fs::file_type::symlink},
      {"dangling link", [](const fs::path& p) { fs::create_symlink("unmounted/drive.json", p); }, fs::file_type::symlink},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string command : {"dump", "screenshot"}) {
      ScriptRun run("out");
      c.plant(run.dir / "out.file");
      run.start("wait 0.1\n" + command + " out.file\ndump after.json\n");
      EXPECT_EQ(run.exitCode, 3) << command;
      EXPECT_NE(run.err.find("script run.txt line 2: could not write " + command + " out.file"), std::string::npos)
          << run.err;
      EXPECT_EQ(fs::symlink_status(run.dir / "out.file").type(), c.kept) << command;
      EXPECT_FALSE(fs::exists(run.dir / "after.json")) << "the script ended at the failed write";
    }
  }

  ScriptRun regular("regular");
  std::ofstream(regular.dir / "old.json") << "old";
  regular.start("dump old.json\n");
  EXPECT_EQ(regular.exitCode, 0) << regular.err;
  EXPECT_TRUE(nlohmann::json::accept(regular.read("old.json"))) << "a regular file is replaced";

  // A full disk: writes beyond 2 KB fail (SIGXFSZ ignored, so the write
  // returns an error as on a full disk instead of ending the game).
  ScriptRun full("full");
  full.start("wait 0.1\nscreenshot shot.png\ndump after.json\n", "7", "", "trap '' XFSZ; ulimit -f 4;");
  EXPECT_EQ(full.exitCode, 3) << full.err;
  EXPECT_NE(full.err.find("script run.txt line 2: could not write screenshot shot.png"), std::string::npos) << full.err;
  EXPECT_FALSE(fs::exists(full.dir / "shot.png")) << "no partial picture is left";
  for (const auto& entry : fs::directory_iterator(full.dir))
    EXPECT_FALSE(engine::isTemporaryName(entry.path().filename().string())) << entry.path();
}

TEST(EndToEnd, QuitEndsTheRunAndAMissingScriptFails) {
  ScriptRun run("quit");
  run.start("quit\ndump never.json\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(fs::exists(run.dir / "never.json"));

  ScriptRun missing("missing");
  std::string cmd = zubly::test::gameCommand() + " --headless --script '" + (missing.dir / "none.txt").string() +
                    "' 2>/dev/null";
  int status = std::system(cmd.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 3);
}

namespace {

struct Rgb {
  int r, g, b;
};

Rgb pixelAt(const fs::path& png, int x, int y) {
  SDL_Surface* shot = IMG_Load(png.c_str());
  if (!shot) return {-1, -1, -1};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(shot);
  if (!rgba) return {-1, -1, -1};
  const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + 4 * x;
  Rgb c{p[0], p[1], p[2]};
  SDL_FreeSurface(rgba);
  return c;
}

bool musicPlayerShown(const nlohmann::json& dump) {
  for (const auto& o : dump["objects"])
    if (o["tag"] == "GameController" && o["shown"] == true) return true;
  return false;
}

}  // namespace

// The first scene shows the logo on its purple sunburst; releasing the logo
// leads to the main menu with the music player alive there.
TEST(EndToEnd, TheLogoShowsThenItsReleaseLeadsToTheMenuWithMusic) {
  ScriptRun run("logo");
  run.start("wait 0.5\nscreenshot logo.png\ndump logo.json\ntap logo\nwait 0.1\ndump menu.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dump("logo.json")["scene"], "logo");
  // The corners are the background's purple, the letters a warm yellow.
  for (auto [x, y] : {std::pair{40, 40}, {1240, 680}}) {
    Rgb c = pixelAt(run.dir / "logo.png", x, y);
    EXPECT_GT(c.b, c.r + 40) << x << "," << y;
    EXPECT_GT(c.r, c.g) << x << "," << y;
  }
  Rgb letter = pixelAt(run.dir / "logo.png", 500, 420);
  EXPECT_GT(letter.r, 200);
  EXPECT_GT(letter.g, 150);
  EXPECT_LT(letter.b, 120);

  nlohmann::json menu = run.dump("menu.json");
  EXPECT_EQ(menu["scene"], "Scene1");
  EXPECT_TRUE(musicPlayerShown(menu));
}

// Nobody touches anything: the menu comes within 4 s, with the music player.
TEST(EndToEnd, UntouchedTheLogoLeadsToTheMenuWithin4Seconds) {
  ScriptRun run("untouched");
  run.start("wait 2.9\ndump before.json\nwait 1.1\ndump after.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.dump("before.json")["scene"], "logo");
  nlohmann::json after = run.dump("after.json");
  EXPECT_EQ(after["scene"], "Scene1");
  EXPECT_TRUE(musicPlayerShown(after));
}
