/*
 * Runs small scripts against a real Game and checks when presses arrive, how failures stop a
 * script and what ends the run. RunnerRig parses the source, hands the runner its pointer and key
 * routers plus a fake screenshot function, and then alternates beforeFrame with game.frame().
 * Buttons made by the rig carry a PressLog, which notes the frame count at the moment of each
 * press and release, so timing can be compared exactly. The last test needs no script: it writes a
 * scene dump and reads the JSON back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "app/controls.h"
#include "platform/automation/scene_dump.h"
#include "platform/automation/script_runner.h"
#include "platform/frontend/key_router.h"
#include "platform/frontend/pointer_router.h"
#include "platform/game.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets.h"

namespace fs = std::filesystem;

namespace {

// Records in which logic frame its presses arrive.
class PressLog : public engine::Behaviour {
 public:
  // Both lists hold the count as it stands when the event arrives, so a press sent after 30
  // completed frames is logged as 30.
  std::vector<int64_t> downFrames, upFrames;
  void onPointerDown() override { downFrames.push_back(game().frameCount()); }
  void onPointerUp() override { upFrames.push_back(game().frameCount()); }
};

// Member order matters: keys is built from pointers, and the runner, which holds the addresses of
// both, comes last and is destroyed first. The screenshot function captures `this`, so a rig must
// stay in place once a script is loaded.
struct RunnerRig {
  engine::Game game;
  engine::PointerRouter pointers;
  engine::KeyRouter keys{zubly::gameControls(), pointers};
  std::vector<std::string> shots;
  std::unique_ptr<engine::ScriptRunner> runner;

  RunnerRig() { game.log().setEcho(false); }
  // The returned log belongs to the object in rig.game, so the reference is good for as long as
  // that object lives.
  PressLog& button(const char* name) {
    engine::Object& o = game.create(name);
    o.add<engine::UiRect>(engine::Vec2{100, 100});
    return o.add<PressLog>();
  }
  // Returns void because gtest's ASSERT macros need that.
  void load(const std::string& source, bool endWhenDone = true) {
    auto parsed = engine::parseScript(source);
    ASSERT_TRUE(std::holds_alternative<engine::Script>(parsed));
    engine::ScriptRunnerDef def{.scriptName = "test.txt",
                                .pointers = &pointers,
                                .keys = &keys,
                                .screenshot =
                                    [this](engine::Game&, const std::string& p) {
                                      // The path is recorded even when the shot is refused;
                                      // "fail.png" is the name that simulates a write error.
                                      shots.push_back(p);
                                      return p != "fail.png";
                                    },
                                .endWhenDone = endWhenDone};
    runner = std::make_unique<engine::ScriptRunner>(std::get<engine::Script>(std::move(parsed)), std::move(def));
  }
  // Runs frames the way the main loop does; returns how many ran.
  int run(int maxFrames = 1000) {
    // beforeFrame comes first and a false result skips the frame, so a script that quits at once
    // gives 0. maxFrames bounds scripts that leave the game running.
    int n = 0;
    while (n < maxFrames && runner->beforeFrame(game)) {
      game.frame();
      ++n;
    }
    return n;
  }
};

// The process id in the name keeps test processes running side by side from sharing a file.
fs::path tempFile(const std::string& name) {
  return fs::temp_directory_path() / (std::to_string(::getpid()) + "_" + name);
}

}  // namespace

TEST(Automation, WaitCountsGameTimeAndHoldKeepsTheButtonDown) {
  RunnerRig rig;
  PressLog& jump = rig.button("jumpbtn");
  PressLog& right = rig.button("btnright");
  // Press and release take no game time. After 30 frames both buttons go down together, the hold
  // lasts 0.25 * 60 = 15 frames, and at 45 the hold ends, the release runs and the script is over,
  // all before a 46th frame starts.
  rig.load("wait 0.5\npress btnright\nhold jumpbtn 0.25\nrelease btnright\n");
  int frames = rig.run();
  // 30 frames of waiting, then 15 of holding (1/60 s each).
  ASSERT_EQ(right.downFrames, std::vector<int64_t>{30});
  EXPECT_EQ(jump.downFrames, std::vector<int64_t>{30});
  EXPECT_EQ(jump.upFrames, std::vector<int64_t>{45});
  EXPECT_EQ(right.upFrames, std::vector<int64_t>{45}) << "both held together until the hold ends";
  EXPECT_EQ(frames, 45);
  EXPECT_FALSE(rig.runner->failed());
}

TEST(Automation, TapIsDownAndUpWithinOneFrame) {
  RunnerRig rig;
  PressLog& b = rig.button("go");
  rig.load("wait 0.1\ntap go\n");
  rig.run();
  ASSERT_EQ(b.downFrames.size(), 1u);
  EXPECT_EQ(b.downFrames, b.upFrames);
}

TEST(Automation, FailuresNameTheLineAndStopTheRun) {
  struct Case {
    std::string source;
    std::string error;
  };
  // The expected texts are searched for as parts of the error, so most cases leave out the script
  // name. An inactive object gives the same message as a missing one.
  const std::vector<Case> cases = {
      {"wait 0.1\ntap nothere\ntap go\n", "script test.txt line 2: no shown object named 'nothere'"},
      {"tap hidden\n", "line 1: no shown object named 'hidden'"},
      {"release go\n", "line 1: 'go' is not pressed"},
      {"press go\npress go\n", "line 2: 'go' is already pressed"},
      {"type hello\n", "line 1: no input field has the focus"},
      {"screenshot fail.png\n", "line 1: could not write screenshot fail.png"},
      {"dump /nonexistent-folder/x.json\n", "line 1: could not write dump"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    RunnerRig rig;
    PressLog& go = rig.button("go");
    rig.button("hidden").object().setActive(false);
    rig.load(c.source);
    rig.run();
    EXPECT_TRUE(rig.runner->failed());
    EXPECT_NE(rig.runner->error().find(c.error), std::string::npos) << rig.runner->error();
    // Just the first case contains "tap go", placed after its failing line, so a press on go would
    // mean the script had carried on.
    if (c.source.find("tap go") != std::string::npos) {
      EXPECT_TRUE(go.downFrames.empty()) << "ran past the failure";
    }
  }
}

TEST(Automation, ScriptEndsTheRunOnlyWhenTold) {
  RunnerRig quitting;
  // quit ends the run even though endWhenDone is false, and the wait after it is not reached.
  quitting.load("quit\nwait 5\n", false);
  EXPECT_EQ(quitting.run(), 0);
  EXPECT_FALSE(quitting.runner->failed());

  RunnerRig windowed;  // the game keeps running after the last command
  windowed.load("wait 0.1\n", false);
  // The wait is over after 6 frames, so reaching the limit of 100 shows that the game goes on
  // while finished() is already true.
  EXPECT_EQ(windowed.run(100), 100);
  EXPECT_TRUE(windowed.runner->finished());

  RunnerRig headless;
  headless.load("wait 0.1\n", true);
  EXPECT_EQ(headless.run(100), 6);
}

TEST(Automation, NothingRunsWhileThePauseLasts) {
  RunnerRig rig;
  PressLog& b = rig.button("go");
  rig.load("tap go\n", false);
  rig.game.setPaused(true);
  // While paused, beforeFrame still returns true, so the main loop goes on, but the tap stays
  // pending. The first call after the pause delivers it.
  EXPECT_TRUE(rig.runner->beforeFrame(rig.game));
  EXPECT_TRUE(b.downFrames.empty());
  rig.game.setPaused(false);
  rig.runner->beforeFrame(rig.game);
  EXPECT_EQ(b.downFrames.size(), 1u);
}

TEST(Automation, KeyAndTypeGoThroughTheBindingsAndTheFocusedField) {
  RunnerRig rig;
  PressLog& left = rig.button("btnleft");
  engine::Object& nick = rig.game.create("nick");
  nick.add<engine::UiRect>(engine::Vec2{300, 50}).layer = 1;
  auto& field = nick.add<engine::InputField>();
  // The tap gives the field focus, typing makes it "Zubly 7" and Backspace leaves "Zubly ". The a
  // key then adds no text, and Return drops the focus.
  rig.load("key Left\ntap nick\ntype Zubly 7\nkey Backspace\nkey a\nkey Return\nscreenshot a.png\n");
  rig.run();
  ASSERT_FALSE(rig.runner->failed()) << rig.runner->error();
  EXPECT_EQ(left.downFrames.size(), 1u) << "only the first key ran left; 'a' went to the field's keys";
  EXPECT_EQ(field.text(), "Zubly ");
  EXPECT_FALSE(field.focused());
  EXPECT_EQ(rig.shots, std::vector<std::string>{"a.png"});
}

TEST(Automation, DumpListsEveryObjectWithItsWidgets) {
  engine::Game game;
  game.log().setEcho(false);
  engine::Object& panel = game.create("panel");
  panel.setTag("Adpanel");
  panel.setPosition({1, 2, 3});
  engine::Object& label = game.create("coins", &panel);
  // The byte 0xff cannot occur in valid UTF-8, and the JSON library throws on such text by default
  // when serialising, so the dump has to deal with it first.
  label.add<engine::TextLabel>(std::string("Монеты \xff"));  // malformed byte at the end
  label.setRotation({0, 180, 0});
  game.create("music").add<engine::Toggle>(true);
  game.create("lang").add<engine::Dropdown>(std::vector<std::string>{"en", "ru"}, 1);
  game.create("nick").add<engine::InputField>("Zub");
  // Hides the label as well, since it is the panel's child; both must still be listed, with shown
  // set to false.
  panel.setActive(false);

  fs::path path = tempFile("dump.json");
  ASSERT_TRUE(engine::writeSceneDump(game, path.string()));
  std::ifstream in(path);
  nlohmann::json j = nlohmann::json::parse(in);
  // Deleted before the checks, so a failing assertion leaves no file behind.
  fs::remove(path);

  EXPECT_EQ(j["scene"], "");
  EXPECT_DOUBLE_EQ(j["time"].get<double>(), 0.0);
  ASSERT_EQ(j["objects"].size(), 5u);
  // The indexes below rely on objects being listed in creation order, with the child right after
  // its panel.
  const auto& p = j["objects"][0];
  EXPECT_EQ(p["name"], "panel");
  EXPECT_EQ(p["tag"], "Adpanel");
  EXPECT_EQ(p["shown"], false);
  EXPECT_EQ(p["position"], nlohmann::json::array({1.0, 2.0, 3.0}));
  EXPECT_FALSE(p.contains("text"));
  const auto& l = j["objects"][1];
  EXPECT_EQ(l["shown"], false) << "hidden through its parent";
  EXPECT_EQ(l["rotation"], nlohmann::json::array({0.0, 180.0, 0.0}));
  // rfind with position 0 is a prefix test; what replaces the bad byte is left open.
  EXPECT_EQ(l["text"].get<std::string>().rfind("Монеты ", 0), 0u) << "malformed UTF-8 is replaced, not thrown";
  EXPECT_EQ(j["objects"][2]["toggle"], true);
  EXPECT_EQ(j["objects"][3]["dropdown"], 1);
  EXPECT_EQ(j["objects"][4]["input"], "Zub");
  EXPECT_EQ(j["objects"][4]["shown"], true);
}
