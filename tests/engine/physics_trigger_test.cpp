// Triggers between bodies that are not dynamic: Box2D pairs them only
// through the engine's sensor bodies, which these tests hold to its rules.
#include <gtest/gtest.h>

#include "engine_test_helpers.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

using namespace enginetest;
using engine::BoxCollider;
using engine::ColliderDef;
using engine::Object;
using engine::Vec2;

namespace {

struct PhysicsTrigger : ::testing::Test {
  std::unique_ptr<engine::Game> game = quietGame();
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();

  // A static 1 x 4 wall at x = 5, solid or a trigger.
  Object& wall(bool trigger) {
    Object& w = game->create("wall");
    w.setPosition({5, 0, 0});
    w.add<BoxCollider>(Vec2{1, 4}, ColliderDef{.trigger = trigger});
    w.add<Recorder>(journal, "wall");
    return w;
  }
  // A kinematic 1 x 1 object; its collider is a trigger unless `solid`.
  Object& blade(bool solid = false, Object* parent = nullptr, const char* name = "blade") {
    Object& b = game->create(name, parent);
    b.add<engine::Body>(engine::BodyDef{.type = engine::BodyType::Kinematic});
    b.add<BoxCollider>(Vec2{1, 1}, ColliderDef{.trigger = !solid});
    b.add<Recorder>(journal, name);
    return b;
  }
  // Moves `mover` from x = 0 to x = 10 in steps of 0.25, a frame each.
  void sweep(Object& mover) {
    for (int i = 0; i <= 40; ++i) {
      engine::Vec3 p = mover.position();
      mover.setPosition({i * 0.25f, p.y, p.z});
      game->frame();
    }
  }
  Journal events() const { return without(*journal, {":frame", ":step", ":start", ":create"}); }
};

}  // namespace

TEST_F(PhysicsTrigger, KinematicTriggerMovedAcrossStaticCollidersEntersThenLeaves) {
  // Solid and trigger walls: a sensor against a sensor counts too.
  for (bool wallIsTrigger : {false, true}) {
    journal->clear();
    Object& w = wall(wallIsTrigger);
    Object& b = blade();
    sweep(b);
    Journal e = events();
    ASSERT_EQ(e.size(), 4u) << wallIsTrigger;
    std::sort(e.begin(), e.begin() + 2);
    std::sort(e.begin() + 2, e.end());
    EXPECT_EQ(e, (Journal{"blade:enter wall", "wall:enter blade", "blade:exit wall", "wall:exit blade"}));
    game->destroy(w);
    game->destroy(b);
    game->frame();
  }
}

TEST_F(PhysicsTrigger, MovingTheParentCarriesTheTriggerAlong) {
  wall(false);
  Object& arm = game->create("arm");  // no body of its own
  Object& b = blade(false, &arm);
  b.setLocalPosition({0, 1, 0});
  sweep(arm);
  EXPECT_EQ(countOf(*journal, "wall:enter blade"), 1);
  EXPECT_EQ(countOf(*journal, "wall:exit blade"), 1);
  EXPECT_EQ(countOf(*journal, "blade:enter wall"), 1);
  EXPECT_EQ(countOf(*journal, "blade:exit wall"), 1);
}

TEST_F(PhysicsTrigger, TwoSolidNonDynamicCollidersNeverMeet) {
  wall(false);
  Object& b = blade(/*solid=*/true);
  sweep(b);
  EXPECT_TRUE(events().empty()) << events().front();
}

TEST_F(PhysicsTrigger, KinematicTriggerOnLayersThatDoNotMeetStaysQuiet) {
  auto& layers = game->physics().layers();
  int blades = layers.layer("blades"), walls = layers.layer("walls");
  layers.setCollides(blades, walls, false);
  Object& w = game->create("wall");
  w.setPosition({5, 0, 0});
  w.add<BoxCollider>(Vec2{1, 4}, ColliderDef{.layer = walls});
  w.add<Recorder>(journal, "wall");
  Object& b = game->create("blade");
  b.add<engine::Body>(engine::BodyDef{.type = engine::BodyType::Kinematic});
  b.add<BoxCollider>(Vec2{1, 1}, ColliderDef{.trigger = true, .layer = blades});
  sweep(b);
  EXPECT_TRUE(events().empty()) << events().front();
}

TEST_F(PhysicsTrigger, HidingOrDisablingInsideLeavesWithoutAnExitAndComingBackEntersAgain) {
  wall(true);
  Object& b = blade();
  b.setPosition({5, 0, 0});
  game->frame();
  ASSERT_EQ(countOf(*journal, "wall:enter blade"), 1);

  b.setActive(false);
  game->frames(5);
  b.setActive(true);
  game->frames(5);
  b.get<BoxCollider>()->setEnabled(false);
  game->frames(5);
  b.get<BoxCollider>()->setEnabled(true);
  game->frames(5);
  EXPECT_EQ(countOf(*journal, "wall:exit blade"), 0);
  EXPECT_EQ(countOf(*journal, "wall:enter blade"), 3);
  EXPECT_EQ(countOf(*journal, "blade:enter wall"), 3);
}

TEST_F(PhysicsTrigger, RemovingAnOverlappingTriggerIsSilent) {
  Object& w = wall(true);
  Object& b = blade();
  b.setPosition({5, 0, 0});
  game->frame();
  game->destroy(b);
  game->frames(5);
  EXPECT_EQ(countOf(*journal, "wall:exit blade"), 0);
  game->destroy(w);
  game->frame();
  EXPECT_EQ(game->physics().box2d().GetBodyCount(), 0);
}

// A body that has rested long enough sleeps, and Box2D makes no contact
// between it and a static or kinematic collider: a collider moved onto the
// sleeper, or the sleeper itself moved, wakes it, so every contact rule
// holds whatever the sleep state.
TEST_F(PhysicsTrigger, ACollidersMovedOntoASleepingBodyStillMeetIt) {
  game->physics().setGravity({0, -10});
  Object& floor = game->create("floor");
  floor.setPosition({0, -0.5f, 0});
  floor.add<BoxCollider>(Vec2{40, 1});
  Object& sleeper = game->create("sleeper");
  sleeper.setPosition({0, 0.5f, 0});
  auto& body = sleeper.add<engine::Body>();
  sleeper.add<BoxCollider>(Vec2{1, 1});
  sleeper.add<Recorder>(journal, "sleeper");
  // A static trigger of its own and a kinematic blade, both out of reach.
  Object& mark = game->create("mark");
  mark.setPosition({-5, 0.5f, 0});
  mark.add<BoxCollider>(Vec2{0.5f, 0.5f}, ColliderDef{.trigger = true});
  Object& b = blade();
  b.setPosition({5, 0.5f, 0});
  game->frames(120);
  ASSERT_FALSE(body.box2d()->IsAwake());
  journal->clear();

  mark.setPosition({0.4f, 0.5f, 0});
  game->frames(2);
  b.setPosition({-0.4f, 0.5f, 0});
  game->frames(2);
  EXPECT_EQ(countOf(events(), "sleeper:enter mark"), 1);
  EXPECT_EQ(countOf(events(), "sleeper:enter blade"), 1);

  // Lifted into the air while asleep, it falls again.
  game->frames(120);
  ASSERT_FALSE(body.box2d()->IsAwake());
  sleeper.setPosition({10, 3, 0});
  game->frames(30);
  EXPECT_LT(sleeper.position().y, 2.0f);
}

// Two kinematic bodies, one a trigger, the other solid or a trigger, pass
// each other: the pair enters and leaves once on each side, whichever of
// the two was made first.
TEST_F(PhysicsTrigger, TwoKinematicBodiesPassingMeetOnceEachWay) {
  struct Case {
    const char* what;
    bool firstSolid, secondSolid;
  };
  for (Case c : {Case{"trigger, trigger", false, false}, Case{"solid, trigger", true, false},
                 Case{"trigger, solid", false, true}}) {
    SCOPED_TRACE(c.what);
    journal->clear();
    Object& still = blade(c.firstSolid);
    still.setPosition({5, 0, 0});
    Object& mover = blade(c.secondSolid, nullptr, "mover");
    sweep(mover);
    Journal e = events();
    ASSERT_EQ(e.size(), 4u);
    std::sort(e.begin(), e.begin() + 2);
    std::sort(e.begin() + 2, e.end());
    EXPECT_EQ(e, (Journal{"blade:enter mover", "mover:enter blade", "blade:exit mover", "mover:exit blade"}));
    game->destroy(still);
    game->destroy(mover);
    game->frame();
  }
}

// A kinematic trigger resting long enough to sleep: a static trigger moved
// off it leaves, and moved back enters again; the kinematic body turned
// dynamic (Box2D pairing it itself from then on) keeps its pair.
TEST_F(PhysicsTrigger, ARestingKinematicTriggerSeesStaticCollidersComeAndGo) {
  game->physics().setGravity({0, 0});
  Object& w = wall(true);
  Object& b = blade();
  b.setPosition({5, 0, 0});
  game->frames(120);
  ASSERT_FALSE(b.get<engine::Body>()->box2d()->IsAwake());
  ASSERT_EQ(events(), (Journal{"wall:enter blade", "blade:enter wall"}));
  journal->clear();

  w.setPosition({20, 0, 0});
  game->frames(2);
  w.setPosition({5, 0, 0});
  game->frames(2);
  EXPECT_EQ(countOf(events(), "blade:exit wall"), 1);
  EXPECT_EQ(countOf(events(), "blade:enter wall"), 1);

  journal->clear();
  b.get<engine::Body>()->setKinematic(false);
  game->frames(5);
  EXPECT_EQ(countOf(events(), "blade:enter wall") - countOf(events(), "blade:exit wall"), 0)
      << "still inside: as many enters as exits";
  b.setPosition({20, 0, 0});
  game->frames(2);
  EXPECT_EQ(countOf(events(), "blade:exit wall") - countOf(events(), "blade:enter wall"), 1);
}
