// The scene hold: what stops while something covers the scene, what goes on,
// and who may still be pressed.
#include <gtest/gtest.h>

#include <variant>

#include "app/controls.h"
#include "engine_test_helpers.h"
#include "platform/automation/script_runner.h"
#include "platform/frontend/key_router.h"
#include "platform/frontend/pointer_router.h"
#include "platform/scene_hold.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets.h"

using namespace enginetest;
using engine::Object;

namespace {

struct EngineHold : ::testing::Test {
  std::unique_ptr<engine::Game> game = quietGame();
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  engine::PointerRouter pointers;
  engine::KeyRouter keys{zubly::gameControls(), pointers};

  // A pressable screen object with a recorder, in the scene or the overlay.
  Object& button(const char* name, bool overlay, int layer = 0) {
    Object& o = game->create(name);
    o.add<engine::UiRect>(engine::Vec2{200, 200}).layer = layer;
    o.add<Recorder>(journal, name);
    if (overlay) game->putInOverlay(o);
    return o;
  }
  // The cover: an overlay object that holds the scene while shown.
  Object& cover() {
    Object& o = button("cover", true, 100);
    o.add<engine::SceneHold>();
    return o;
  }
  void tapAtCentre() {
    engine::Canvas canvas;
    pointers.down(*game, canvas, 1, {0, 0});
    pointers.up(*game, 1);
  }
};

}  // namespace

// Under a hold the scene's behaviours, physics and scheduled calls stand
// still and its clock stops; the overlay's frames and the run clock go on.
// When the cover goes, everything takes up where it stopped.
TEST_F(EngineHold, TheSceneStandsStillWhileTheOverlayRuns) {
  Object& scene = button("scene", false);
  Ticker& ticker = scene.add<Ticker>();
  ticker.later(0.1);  // due in frame 6 of the scene's clock
  game->frame();
  Object& c = cover();
  button("late", false);  // made under the hold: waits to start
  game->frames(30);
  EXPECT_TRUE(game->sceneHeld());
  EXPECT_EQ(countOf(*journal, "scene:frame"), 1);
  EXPECT_EQ(countOf(*journal, "scene:step"), 1);
  EXPECT_EQ(countOf(*journal, "late:create"), 1);
  EXPECT_EQ(countOf(*journal, "late:start"), 0);
  EXPECT_EQ(countOf(*journal, "cover:frame"), 30);
  EXPECT_TRUE(ticker.ranInFrames.empty());
  EXPECT_EQ(game->frameCount(), 1);
  EXPECT_EQ(game->framesRun(), 31);
  EXPECT_DOUBLE_EQ(game->runTime(), 31.0 / 60);

  c.setActive(false);
  game->frames(6);
  EXPECT_FALSE(game->sceneHeld());
  EXPECT_EQ(countOf(*journal, "scene:frame"), 7);
  EXPECT_EQ(countOf(*journal, "late:start"), 1);
  EXPECT_EQ(ticker.ranInFrames, std::vector<int64_t>{6}) << "the delay counts the scene's time only";
}

// A scene loaded under a hold (the menu that an interstitial covers on the
// way home from a battle) starts at once, so that what shows around the
// cover is the scene as its start-up leaves it; then it stands still: no
// frame, no step, no scheduled call until the cover goes. An object made
// later under the same hold still waits to start.
TEST_F(EngineHold, ASceneLoadedUnderAHoldStartsAndThenStandsStill) {
  Ticker* ticker = nullptr;
  game->scenes().add("menu", [&](engine::Game&) {
    Object& o = button("menu", false);
    ticker = &o.add<Ticker>();
    ticker->later(0.1);
  });
  Object& c = cover();
  game->keepAcrossScenes(c);
  game->frame();
  ASSERT_TRUE(game->sceneHeld());
  game->loadScene("menu");
  game->frame();  // the load takes effect at this frame's end
  game->frames(10);
  EXPECT_EQ(countOf(*journal, "menu:start"), 1) << "started under the hold";
  EXPECT_EQ(countOf(*journal, "menu:frame"), 0);
  EXPECT_EQ(countOf(*journal, "menu:step"), 0);
  button("late", false);
  game->frames(5);
  EXPECT_EQ(countOf(*journal, "late:start"), 0) << "made after the load: waits for the cover to go";
  ASSERT_NE(ticker, nullptr);
  EXPECT_TRUE(ticker->ranInFrames.empty());

  c.setActive(false);
  game->frames(7);
  EXPECT_EQ(countOf(*journal, "late:start"), 1);
  EXPECT_EQ(countOf(*journal, "menu:frame"), 7);
  EXPECT_EQ(ticker->ranInFrames.size(), 1u);
}

// Holds nest, hidden and removed holders let go, and the sound is muted
// exactly while something holds.
TEST_F(EngineHold, HoldersNestAndTheSoundIsMutedWhileHeld) {
  Object& first = cover();
  Object& second = cover();
  game->frame();
  EXPECT_TRUE(game->audio().muted());
  first.setActive(false);
  EXPECT_TRUE(game->sceneHeld());
  game->destroy(second);
  game->frame();
  EXPECT_FALSE(game->sceneHeld());
  EXPECT_FALSE(game->audio().muted());
  first.setActive(true);
  EXPECT_TRUE(game->sceneHeld());
  game->loadSceneNow("none");  // an unknown scene changes nothing
  game->scenes().add("empty", [](engine::Game&) {});
  game->loadSceneNow("empty");  // the scene's holder goes with the scene
  EXPECT_FALSE(game->sceneHeld());
  EXPECT_FALSE(game->audio().muted());
}

// Taps, keys (Back included) and direct presses reach only the overlay while
// held; what the scene held is let go when the hold begins.
TEST_F(EngineHold, OnlyTheOverlayTakesInputWhileHeld) {
  Object& scene = button("btnright", false);
  scene.add<engine::BackButton>();
  game->frame();
  game->pointerDown(7, scene);  // a finger holds the scene's button
  Object& c = cover();
  c.add<engine::BackButton>();
  game->frame();
  EXPECT_EQ(countOf(*journal, "btnright:cancel"), 1) << "let go when the hold began, doing nothing";
  EXPECT_EQ(countOf(*journal, "btnright:up"), 0);

  tapAtCentre();
  keys.keyDown(*game, SDLK_RIGHT, false);
  keys.keyUp(*game, SDLK_RIGHT);
  game->pointerDown(2, scene);
  EXPECT_EQ(countOf(*journal, "btnright:down"), 1);
  EXPECT_EQ(countOf(*journal, "cover:up"), 1) << "the tap went to the cover";
  game->frame();  // one action per button and frame
  keys.keyDown(*game, SDLK_ESCAPE, false);
  keys.keyUp(*game, SDLK_ESCAPE);
  EXPECT_EQ(countOf(*journal, "cover:up"), 2) << "Back pressed the overlay's back button";

  c.setActive(false);
  keys.keyDown(*game, SDLK_ESCAPE, false);
  keys.keyUp(*game, SDLK_ESCAPE);
  tapAtCentre();
  EXPECT_EQ(countOf(*journal, "btnright:down"), 3);
}

// A script's waits run on while the scene is held (it can wait out an ad);
// it can press the overlay's buttons, and a press of a covered button fails
// with a message instead of doing nothing unnoticed.
TEST_F(EngineHold, ScriptsWaitThroughAHoldAndPressOnlyTheOverlay) {
  auto run = [this](const std::string& source, int maxFrames) {
    auto parsed = engine::parseScript(source);
    auto runner = std::make_unique<engine::ScriptRunner>(
        std::get<engine::Script>(std::move(parsed)),
        engine::ScriptRunnerDef{.scriptName = "t.txt", .pointers = &pointers, .keys = &keys, .endWhenDone = true});
    for (int frames = 0; frames < maxFrames && runner->beforeFrame(*game); ++frames) game->frame();
    return runner;
  };
  button("jumpbtn", false);
  Object& c = cover();
  c.setName("adclose");
  c.get<Recorder>()->whenDown = [&c] { c.setActive(false); };

  auto done = run("wait 2\ntap adclose\nwait 0.5\ntap jumpbtn\n", 1000);
  EXPECT_FALSE(done->failed()) << done->error();
  EXPECT_EQ(countOf(*journal, "cover:down"), 1) << "pressed by its name";
  EXPECT_EQ(countOf(*journal, "jumpbtn:up"), 1);
  EXPECT_NEAR(game->time(), 0.5, 1e-9) << "the scene's clock stood still for the first 2 s";
  EXPECT_NEAR(game->runTime(), 2.5, 1e-9);

  c.setActive(true);
  auto blocked = run("tap jumpbtn\n", 10);
  EXPECT_TRUE(blocked->failed());
  EXPECT_NE(blocked->error().find("'jumpbtn' takes no presses while the scene is held"), std::string::npos)
      << blocked->error();
  EXPECT_EQ(countOf(*journal, "jumpbtn:down"), 1);
}
