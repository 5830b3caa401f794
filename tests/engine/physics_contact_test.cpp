// Solid and trigger contacts through the real Box2D world, as behaviours see
// them: who is told, with which object, and when nothing is told.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_test_helpers.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

using namespace enginetest;
using engine::BoxCollider;
using engine::ColliderDef;
using engine::Object;
using engine::Vec2;

namespace {

struct PhysicsContact : ::testing::Test {
  std::unique_ptr<engine::Game> game = quietGame();
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  Object* ground = nullptr;

  void SetUp() override {
    ground = &game->create("ground");  // top face at y = 0.5
    ground->add<BoxCollider>(Vec2{20, 1});
    ground->add<Recorder>(journal, "ground");
  }
  // A falling 1 x 1 box whose collider sits on a child object "feet".
  Object& fallingBox(float y, float x = 0, const std::string& name = "box") {
    Object& box = game->create(name);
    box.setPosition({x, y, 0});
    box.add<engine::Body>();
    box.add<Recorder>(journal, name);
    const std::string feetName = name == "box" ? "feet" : name + "feet";
    Object& feet = game->create(feetName, &box);
    feet.setLocalPosition({0, 0, 0});  // made at the world origin, parenting kept that place
    feet.add<BoxCollider>(Vec2{1, 1});
    feet.add<Recorder>(journal, feetName);
    return box;
  }
  Object& zone(const std::string& name, Vec2 at, Vec2 size) {
    Object& z = game->create(name);
    z.setPosition({at.x, at.y, 0});
    z.add<BoxCollider>(size, ColliderDef{.trigger = true});
    z.add<Recorder>(journal, name);
    return z;
  }
  // The contact and trigger lines, sorted where only the set matters.
  Journal events() const { return without(*journal, {":frame", ":step", ":start", ":create"}); }
  Journal sortedEvents() const {
    Journal e = events();
    std::sort(e.begin(), e.end());
    return e;
  }
  long at(const std::string& line) const {
    Journal e = events();
    return std::find(e.begin(), e.end(), line) - e.begin();
  }
};

}  // namespace

TEST_F(PhysicsContact, LandingGivesBothSidesTheOtherBodysObject) {
  Object& box = fallingBox(3);
  game->frames(120);
  EXPECT_EQ(sortedEvents(), (Journal{"box:contact ground", "feet:contact ground", "ground:contact box"}));
  EXPECT_NEAR(box.position().y, 1.0f, 0.02f);  // resting on the ground
}

TEST_F(PhysicsContact, FallingThroughATriggerEntersThenLeaves) {
  fallingBox(6);
  zone("water", {0, 3}, {4, 1});
  game->frames(120);
  // Trigger events name the other *collider's* object: the box's feet.
  EXPECT_EQ(sortedEvents(), (Journal{"box:contact ground", "box:enter water", "box:exit water", "feet:contact ground",
                                     "feet:enter water", "feet:exit water", "ground:contact box", "water:enter feet",
                                     "water:exit feet"}));
  EXPECT_LT(at("water:enter feet"), at("water:exit feet"));
  EXPECT_LT(at("box:exit water"), at("ground:contact box"));
}

TEST_F(PhysicsContact, ConcaveTriggerCountsAsOneColliderPerEntry) {
  // An L-shaped zone is cut into several convex pieces; the box crosses more
  // than one of them but enters and leaves the zone once.
  fallingBox(6, 0);
  Object& l = game->create("pool");
  l.setPosition({0, 3, 0});
  l.add<engine::PolygonCollider>(std::vector<Vec2>{{-3, -1}, {3, -1}, {3, 1}, {1, 1}, {1, 0}, {-3, 0}},
                                 ColliderDef{.trigger = true});
  l.add<Recorder>(journal, "pool");
  game->frames(120);
  EXPECT_EQ(countOf(*journal, "pool:enter feet"), 1);
  EXPECT_EQ(countOf(*journal, "pool:exit feet"), 1);
  EXPECT_EQ(countOf(*journal, "box:enter pool"), 1);
  EXPECT_EQ(countOf(*journal, "box:exit pool"), 1);
}

TEST_F(PhysicsContact, LandingOnAGroundOfSeveralPiecesIsOneContact) {
  Object& hill = game->create("hill");
  hill.setPosition({10, 3, 0});
  hill.add<engine::PolygonCollider>(std::vector<Vec2>{{-3, -1}, {3, -1}, {3, 1}, {1, 1}, {1, 0}, {-3, 0}});
  hill.add<Recorder>(journal, "hill");
  fallingBox(8, 10);  // lands across the step of the L
  game->frames(150);
  EXPECT_EQ(countOf(*journal, "box:contact hill"), 1);
  EXPECT_EQ(countOf(*journal, "hill:contact box"), 1);
}

TEST_F(PhysicsContact, DisablingAColliderEndsItsContactsSilentlyAndReenablingWorks) {
  Object& box = fallingBox(1);
  Object& z = zone("glow", {0, 1}, {4, 2});
  game->frames(30);
  ASSERT_EQ(countOf(*journal, "glow:enter feet"), 1);
  auto* trigger = z.get<BoxCollider>();
  trigger->setEnabled(false);
  game->frames(30);
  EXPECT_EQ(countOf(*journal, "glow:exit feet"), 0);
  EXPECT_EQ(countOf(*journal, "feet:exit glow"), 0);
  trigger->setEnabled(true);
  game->frames(30);
  EXPECT_EQ(countOf(*journal, "glow:enter feet"), 2);
  // Hiding the box inside the zone is as silent; showing it enters again.
  box.setActive(false);
  game->frames(5);
  box.setActive(true);
  game->frames(5);
  EXPECT_EQ(countOf(*journal, "glow:exit feet"), 0);
  EXPECT_EQ(countOf(*journal, "glow:enter feet"), 3);
  // Switching the solid ground off drops the box through it.
  ground->get<BoxCollider>()->setEnabled(false);
  game->frames(60);
  EXPECT_LT(box.position().y, 0);
  EXPECT_EQ(countOf(*journal, "glow:exit feet"), 1);  // a real exit: the box fell out
}

TEST_F(PhysicsContact, HiddenBodyGetsNoContactsAndResumesWhenShown) {
  Object& box = fallingBox(0.99f);  // touching the ground from the start
  box.setActive(false);
  game->frames(60);
  EXPECT_TRUE(events().empty()) << events().front();
  EXPECT_FLOAT_EQ(box.position().y, 0.99f);  // a hidden body does not move either
  box.setActive(true);
  game->frames(10);
  EXPECT_EQ(sortedEvents(), (Journal{"box:contact ground", "feet:contact ground", "ground:contact box"}));
}

TEST_F(PhysicsContact, ContactOfAnObjectHiddenByAnEarlierHandlerIsNotDelivered) {
  Object& box = fallingBox(0.99f);
  Object& other = fallingBox(0.99f, 5, "other");
  // The ground's handler hides whichever box touched it first; the second
  // box's contact in the same step still reaches the ground, not the hidden one.
  ground->get<Recorder>()->whenContact = [&](Object& o) {
    if (&o == &box) other.setActive(false);
    if (&o == &other) box.setActive(false);
  };
  game->frame();
  int boxTold = countOf(*journal, "box:contact ground");
  int otherTold = countOf(*journal, "other:contact ground");
  EXPECT_EQ(countOf(*journal, "ground:contact box") + countOf(*journal, "ground:contact other"), 1);
  EXPECT_EQ(boxTold + otherTold, 1);
}
