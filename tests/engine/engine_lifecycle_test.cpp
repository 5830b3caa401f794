// When behaviours are created and started, and which shown objects get the
// frame and physics steps.
#include <gtest/gtest.h>

#include "engine_test_helpers.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

using namespace enginetest;
using engine::Object;

namespace {

struct EngineLifecycle : ::testing::Test {
  std::unique_ptr<engine::Game> game = quietGame();
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();

  // A template that records under `who` and starts hidden when asked.
  engine::ObjectTemplate recording(const std::string& who, bool hidden = false) {
    return {who, [this, who, hidden](Object& o) {
              o.add<Recorder>(journal, who);
              if (hidden) o.setActive(false);
            }};
  }
};

// Notes in onCreate whether the body on its object already has its Box2D body.
struct BodyChecker : engine::Behaviour {
  bool bodyReady = false;
  void onCreate() override {
    auto* b = object().get<engine::Body>();
    bodyReady = b && b->box2d();
  }
};

}  // namespace

TEST_F(EngineLifecycle, CreateThenStartThenSteps) {
  game->instantiate(recording("a"), {});
  EXPECT_EQ(*journal, Journal{"a:create"});
  game->frames(2);  // frame 0 has one physics step, frame 1 none
  EXPECT_EQ(*journal, (Journal{"a:create", "a:start", "a:step", "a:frame", "a:frame"}));
}

TEST_F(EngineLifecycle, ObjectMadeHiddenIsCreatedWhenShownInThatFrame) {
  Object& o = game->instantiate(recording("late", /*hidden=*/true), {});
  game->frames(3);
  EXPECT_TRUE(journal->empty());
  Object& starter = game->create("starter");
  auto& r = starter.add<Recorder>(std::make_shared<Journal>(), "starter");
  bool createdInsideFrame = false;
  r.whenFrame = [&] {
    if (o.shown()) return;
    o.setActive(true);
    createdInsideFrame = countOf(*journal, "late:create") == 1;
  };
  game->frame();
  EXPECT_TRUE(createdInsideFrame);
  game->frames(2);
  // Started once, before its first step and frame step.
  EXPECT_EQ(without(*journal, {":frame", ":step"}), (Journal{"late:create", "late:start"}));
  EXPECT_GT(countOf(*journal, "late:frame"), 0);
}

TEST_F(EngineLifecycle, HiddenObjectsGetNoFrameOrPhysicsSteps) {
  Object& parent = game->instantiate(recording("parent"), {});
  Object& child = game->create("child", &parent);
  child.add<Recorder>(journal, "child");
  game->frame();
  parent.setActive(false);
  journal->clear();
  game->frames(12);  // ten physics steps
  EXPECT_TRUE(journal->empty()) << journal->front();
  parent.setActive(true);
  game->frames(12);
  EXPECT_EQ(countOf(*journal, "parent:step"), 10);
  EXPECT_EQ(countOf(*journal, "child:frame"), 12);
}

TEST_F(EngineLifecycle, BehaviourAddedToARunningObjectIsCreatedAndStarted) {
  Object& o = game->create("runtime");  // made outside any scene build
  game->frame();
  o.add<Recorder>(journal, "added");
  EXPECT_EQ(*journal, Journal{"added:create"});
  game->frame();
  EXPECT_EQ(countOf(*journal, "added:start"), 1);

  // Added while hidden: created when shown.
  Object& hidden = game->create("hidden");
  hidden.setActive(false);
  hidden.add<Recorder>(journal, "quiet");
  EXPECT_EQ(countOf(*journal, "quiet:create"), 0);
  hidden.setActive(true);
  EXPECT_EQ(countOf(*journal, "quiet:create"), 1);
}

TEST_F(EngineLifecycle, ObjectHiddenByAnotherCreationHookWaitsToBeShown) {
  // Built together: the panel's creation hook hides the popup before the
  // popup's own turn comes.
  struct Hider : engine::Behaviour {
    Object* target = nullptr;
    void onCreate() override { target->setActive(false); }
  };
  Object* popup = nullptr;
  game->scenes().add("Scene1", [&](engine::Game& g) {
    Object& panel = g.create("panel");
    popup = &g.create("popup");
    popup->add<Recorder>(journal, "popup");
    panel.add<Hider>().target = popup;
  });
  game->loadSceneNow("Scene1");
  game->frames(3);
  EXPECT_TRUE(journal->empty()) << journal->front();
  popup->setActive(true);
  game->frame();
  EXPECT_EQ(without(*journal, {":frame", ":step"}), (Journal{"popup:create", "popup:start"}));
}

TEST_F(EngineLifecycle, EngineComponentsAreReadyWhenBehavioursAreCreated) {
  Object& o = game->instantiate({"body",
                                 [](Object& o) {
                                   o.add<BodyChecker>();  // listed before the body on purpose
                                   o.add<engine::Body>();
                                   o.add<engine::BoxCollider>(engine::Vec2{1, 1});
                                 }},
                                {});
  EXPECT_TRUE(o.get<BodyChecker>()->bodyReady);
}

TEST_F(EngineLifecycle, ObjectMadeDuringAFrameStartsBeforeItsFirstStep) {
  Object& spawner = game->create("spawner");
  auto& r = spawner.add<Recorder>(std::make_shared<Journal>(), "spawner");
  int frames = 0;
  r.whenFrame = [&] {
    if (++frames == 1) game->instantiate(recording("spawned"), {});
  };
  game->frames(3);
  // Made in frame 0 after the steps: no frame step that frame; started at
  // the start of frame 1 (which has no physics step), stepped in frame 2.
  EXPECT_EQ(*journal, (Journal{"spawned:create", "spawned:start", "spawned:frame", "spawned:step", "spawned:frame"}));
}

TEST_F(EngineLifecycle, MovingUnderAHiddenParentHidesTheObjectsComponents) {
  Object& hiddenParent = game->create("hiddenParent");
  hiddenParent.setActive(false);
  Object& o = game->create("body");
  o.add<engine::Body>();
  o.add<engine::BoxCollider>(engine::Vec2{1, 1});
  game->frame();
  ASSERT_TRUE(o.get<engine::Body>()->box2d()->IsEnabled());
  o.setParent(&hiddenParent);
  EXPECT_FALSE(o.shown());
  EXPECT_FALSE(o.get<engine::Body>()->box2d()->IsEnabled());
  o.setParent(nullptr);
  EXPECT_TRUE(o.get<engine::Body>()->box2d()->IsEnabled());
}

TEST_F(EngineLifecycle, StartsGoInCreationOrderAndWaitWhileHidden) {
  // "first" is made hidden; "second" shows it from its start-up, after the
  // start pass has gone by "first": its start comes with the next pass.
  Object& first = game->instantiate(recording("first", /*hidden=*/true), {});
  struct Shower : engine::Behaviour {
    Object* target = nullptr;
    void onStart() override { target->setActive(true); }
  };
  Object& second = game->instantiate(recording("second"), {});
  second.add<Shower>().target = &first;
  // "third" hides itself in its first start-up: its second behaviour waits.
  struct SelfHider : engine::Behaviour {
    void onStart() override { object().setActive(false); }
  };
  Object& third = game->create("third");
  third.add<SelfHider>();
  third.add<Recorder>(journal, "third");
  game->frame();  // frame 0: one physics step
  EXPECT_EQ(without(*journal, {":frame"}), (Journal{"second:create", "third:create", "second:start", "first:create",
                                                    "first:start", "first:step", "second:step"}));
  journal->clear();
  game->frames(3);
  EXPECT_EQ(countOf(*journal, "third:start"), 0);
  third.setActive(true);
  game->frame();
  EXPECT_EQ(countOf(*journal, "third:start"), 1);
  EXPECT_EQ(countOf(*journal, "third:frame"), 1);
}
