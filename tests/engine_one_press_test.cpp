// One press, one action: a button acts once per press, however many fingers
// and keys are on it, never when it is hidden or its scene is being left,
// once a frame, and a button that leads away once until it is shown again.
#include <gtest/gtest.h>

#include "platform/game.h"

namespace {

class PressCount : public engine::Behaviour {
 public:
  int downs = 0, ups = 0, cancels = 0;
  void onPointerDown() override { ++downs; }
  void onPointerUp() override { ++ups; }
  void onPointerCancel() override { ++cancels; }
};

struct OnePress : ::testing::Test {
  engine::Game game;
  engine::Object& object = game.create("button");
  PressCount& count = object.add<PressCount>();
  void tap(int pointer) {
    game.pointerDown(pointer, object);
    game.pointerUp(pointer);
  }
};

}  // namespace

TEST_F(OnePress, TapsInOneFrameActOnceAndTheNextFrameActsAgain) {
  game.frame();
  for (int pointer : {1, 1, 2, 3}) tap(pointer);  // a double click, then two more taps
  EXPECT_EQ(count.ups, 1);
  EXPECT_EQ(count.cancels, 3);
  game.frame();
  tap(1);
  EXPECT_EQ(count.ups, 2);
}

TEST_F(OnePress, FingersOnOneButtonAreOnePressFromTheFirstDownToTheLastUp) {
  game.frame();
  for (int pointer = 1; pointer <= 5; ++pointer) game.pointerDown(pointer, object);
  EXPECT_EQ(count.downs, 1);
  for (int pointer = 1; pointer <= 4; ++pointer) game.pointerUp(pointer);
  EXPECT_EQ(count.ups + count.cancels, 0) << "a finger still holds it";
  game.pointerUp(5);
  EXPECT_EQ(count.ups, 1);
}

// Hiding a button (or its panel) ends its presses there; the fingers'
// releases later do nothing, even when it is shown again meanwhile.
TEST_F(OnePress, AReleaseAfterTheButtonWasHiddenDoesNothing) {
  engine::Object& panel = game.create("panel");
  object.setParent(&panel);
  game.frame();
  game.pointerDown(1, object);
  game.pointerDown(2, object);
  panel.setActive(false);
  EXPECT_EQ(count.cancels, 1);
  panel.setActive(true);
  game.pointerUp(1);
  game.pointerUp(2);
  EXPECT_EQ(count.ups, 0);
  EXPECT_EQ(count.cancels, 1);
}

TEST_F(OnePress, AButtonThatLeadsAwayActsOnceUntilShownAgain) {
  object.setOneReleasePerShowing(true);
  game.frame();
  tap(1);
  game.frame();
  tap(2);
  EXPECT_EQ(count.ups, 1);
  EXPECT_TRUE(object.releaseSpent());
  object.setActive(false);
  object.setActive(true);
  game.frame();
  tap(1);
  EXPECT_EQ(count.ups, 2);
}

TEST_F(OnePress, NoButtonOfASceneBeingLeftActsButAKeptOneDoes) {
  game.scenes().add("next", [](engine::Game&) {});
  engine::Object& kept = game.create("kept");
  PressCount& keptCount = kept.add<PressCount>();
  game.keepAcrossScenes(kept);
  game.frame();
  game.loadScene("next");
  tap(1);
  game.pointerDown(2, kept);
  game.pointerUp(2);
  EXPECT_EQ(count.ups, 0);
  EXPECT_EQ(keptCount.ups, 1);
}

TEST_F(OnePress, APauseLetsGoWithoutActing) {
  game.frame();
  game.pointerDown(1, object);
  game.setPaused(true);
  EXPECT_EQ(count.cancels, 1);
  EXPECT_EQ(count.ups, 0);
}
