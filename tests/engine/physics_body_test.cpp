// Rigid bodies: the kinematic switch, mass, impulses, and keeping objects and
// Box2D bodies in step with each other.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cstring>

#include "engine_test_helpers.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

using namespace enginetest;
using engine::Body;
using engine::BodyDef;
using engine::BoxCollider;
using engine::Object;
using engine::Vec2;

namespace {

struct PhysicsBody : ::testing::Test {
  std::unique_ptr<engine::Game> game = quietGame();

  Object& box(BodyDef def = {}, Vec2 size = {1, 1}) {
    Object& o = game->create("box");
    o.add<Body>(def);
    o.add<BoxCollider>(size);
    return o;
  }
};

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST_F(PhysicsBody, KinematicSwitchTogglesAndKeepsTheSetMass) {
  Object& o = box(BodyDef{.mass = 3.5f}, {2, 0.5f});  // area 1 m²: density alone would give 1 kg
  Body& b = *o.get<Body>();
  EXPECT_FLOAT_EQ(b.box2d()->GetMass(), 3.5f);
  b.setKinematic(true);
  EXPECT_TRUE(b.isKinematic());
  EXPECT_EQ(b.box2d()->GetType(), b2_kinematicBody);
  game->frames(60);
  EXPECT_FLOAT_EQ(o.position().y, 0);  // no gravity on a kinematic body
  b.setKinematic(false);
  EXPECT_FALSE(b.isKinematic());
  EXPECT_EQ(b.box2d()->GetType(), b2_dynamicBody);
  EXPECT_FLOAT_EQ(b.box2d()->GetMass(), 3.5f);
  game->frames(30);
  EXPECT_LT(o.position().y, -0.5f);  // falls again
}

TEST_F(PhysicsBody, BodyMadeKinematicBeforeItAttachesGetsItsMassWhenDynamic) {
  Object& o = game->instantiate({"crate",
                                 [](Object& o) {
                                   o.add<Body>(BodyDef{.mass = 2});
                                   o.add<BoxCollider>(Vec2{1, 1});
                                   o.get<Body>()->setKinematic(true);
                                 }},
                                {});
  Body& b = *o.get<Body>();
  EXPECT_EQ(b.box2d()->GetType(), b2_kinematicBody);
  b.setKinematic(false);
  EXPECT_FLOAT_EQ(b.box2d()->GetMass(), 2);
}

TEST_F(PhysicsBody, ImpulseUpChangesVelocityByImpulseOverMassAlongUp) {
  struct Case {
    engine::Vec3 rotation;  // Euler degrees
    Vec2 up;
  };
  const float s = std::sqrt(0.5f);
  for (Case c : {Case{{0, 0, 0}, {0, 1}}, Case{{0, 0, 90}, {-1, 0}}, Case{{0, 0, -45}, {s, s}},
                 Case{{0, 0, 180}, {0, -1}}, Case{{0, 180, 45}, {-s, s}}}) {
    auto g = quietGame();
    g->physics().setGravity({0, 0});
    Object& o = g->create("jumper");
    o.setRotation(c.rotation);
    Body& b = o.add<Body>(BodyDef{.mass = 4});
    o.add<BoxCollider>(Vec2{1, 1});
    b.setVelocity({1, -2});
    b.applyImpulseUp(10);  // N·s: Δv = 2.5 m/s
    Vec2 v = b.velocity();
    EXPECT_NEAR(v.x, 1 + 2.5f * c.up.x, 1e-5f) << c.rotation.y << "," << c.rotation.z;
    EXPECT_NEAR(v.y, -2 + 2.5f * c.up.y, 1e-5f) << c.rotation.y << "," << c.rotation.z;
  }
}

TEST_F(PhysicsBody, ImpulseWakesASleepingBody) {
  Object& ground = game->create("ground");
  ground.setPosition({0, -1, 0});
  ground.add<BoxCollider>(Vec2{10, 1});
  Object& o = box();
  game->frames(180);
  Body& b = *o.get<Body>();
  ASSERT_FALSE(b.box2d()->IsAwake());
  b.applyImpulseUp(5);
  EXPECT_NEAR(b.velocity().y, 5, 1e-5f);
  game->frames(5);
  EXPECT_GT(o.position().y, 0.1f);
}

// Fighters set their velocity every step. A body left a residue far below
// Box2D's sleep tolerance (as its solver leaves a resting body on ARM64)
// still falls asleep when given the velocity it has; a new velocity wakes it.
TEST_F(PhysicsBody, SettingTheVelocityItHasLetsARestingBodySleep) {
  Object& o = box(BodyDef{.gravityScale = 0});
  Body& b = *o.get<Body>();
  b.setVelocity({0, 1e-6f});
  for (int i = 0; i < 60; ++i) {
    b.setVelocity(b.velocity());
    game->frame();
  }
  ASSERT_FALSE(b.box2d()->IsAwake());
  b.setVelocity({1, 0});
  EXPECT_TRUE(b.box2d()->IsAwake());
  game->frames(30);
  EXPECT_GT(o.position().x, 0.4f);
}

TEST_F(PhysicsBody, VelocitySetBeforeTheBodyAttachesIsKept) {
  Object& o = game->instantiate({"shot",
                                 [](Object& o) {
                                   o.add<Body>(BodyDef{.gravityScale = 0}).setVelocity({12, 0});
                                   o.add<BoxCollider>(Vec2{0.2f, 0.2f});
                                 }},
                                {});
  game->frames(60);  // 50 steps of 0.02 s
  EXPECT_NEAR(o.position().x, 12, 1e-3f);
}

TEST_F(PhysicsBody, MovingAnObjectOrItsParentMovesItsBody) {
  Object& holder = game->create("holder");
  Object& o = game->create("gun", &holder);
  o.setLocalPosition({1, 0, 0});
  o.add<Body>(BodyDef{.type = engine::BodyType::Kinematic});
  o.add<BoxCollider>(Vec2{1, 1});
  holder.setPosition({3, 4, 0});
  holder.setRotation({0, 180, 0});  // facing right mirrors the child to the left
  game->frame();
  b2Vec2 p = o.get<Body>()->box2d()->GetPosition();
  EXPECT_FLOAT_EQ(p.x, 2);
  EXPECT_FLOAT_EQ(p.y, 4);
}

// A body left to the physics must follow Box2D exactly: the engine may only
// move it when code moved its object. A twin in a bare Box2D world, started
// the same way, is the reference; any needless re-placing shows as a
// difference in the last bits.
TEST_F(PhysicsBody, BodyLeftAloneFollowsBox2DBitForBit) {
  struct Case {
    const char* what;
    engine::Vec3 parentRotation;  // the body sits on a child of this parent
  };
  for (Case c :
       {Case{"root", {0, 0, 0}}, Case{"turned parent", {0, 0, 33}}, Case{"mirrored turned parent", {0, 180, 21}}}) {
    auto g = quietGame();
    g->physics().setGravity({0, -3});
    Object& parent = g->create("parent");
    parent.setPosition({0.3f, 1.7f, 0});
    parent.setRotation(c.parentRotation);
    Object& o = g->create("spinner", &parent);
    o.setLocalPosition({1.1f, 0.7f, 0});
    o.setRotation({0, 0, 10});
    Body& b = o.add<Body>(BodyDef{.mass = 2, .fixedRotation = false});
    o.add<BoxCollider>(Vec2{0.6f, 0.3f});
    b.box2d()->SetLinearVelocity({1.3f, 2.1f});
    b.box2d()->SetAngularVelocity(3.7f);

    b2World twinWorld({0, -3});
    b2BodyDef d;
    d.type = b2_dynamicBody;
    d.position = b.box2d()->GetPosition();
    d.angle = b.box2d()->GetAngle();
    b2Body* twin = twinWorld.CreateBody(&d);
    for (b2Fixture* f = b.box2d()->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      twin->CreateFixture(&fd);
    }
    b2MassData md;
    b.box2d()->GetMassData(&md);
    twin->SetMassData(&md);
    // Velocities last, as on the engine's body: mass changes adjust them.
    twin->SetLinearVelocity(b.box2d()->GetLinearVelocity());
    twin->SetAngularVelocity(b.box2d()->GetAngularVelocity());

    for (int i = 0; i < 200; ++i) {
      g->physicsStep();
      twinWorld.Step(g->stepTime(), engine::PhysicsWorld::kVelocityIterations, engine::PhysicsWorld::kPositionIterations);
    }
    b2Vec2 p = b.box2d()->GetPosition(), q = twin->GetPosition();
    EXPECT_TRUE(sameBits(p.x, q.x) && sameBits(p.y, q.y)) << c.what << ": " << p.x - q.x << ", " << p.y - q.y;
    EXPECT_TRUE(sameBits(b.box2d()->GetAngle(), twin->GetAngle()))
        << c.what << ": " << b.box2d()->GetAngle() - twin->GetAngle();
    // And the object shows where the body is.
    EXPECT_NEAR(o.position().x, q.x, 1e-4f) << c.what;
    EXPECT_NEAR(o.position().y, q.y, 1e-4f) << c.what;
    EXPECT_NEAR(engine::radians(o.worldAngle()), twin->GetAngle(), 1e-4f) << c.what;
  }
}

// Box2D's step profile is never read by the game: its timer is left out, so
// a step reads no clock and the profile stays at zero.
TEST_F(PhysicsBody, StepsReadNoClockForBox2dsProfile) {
  Object& ground = game->create("ground");
  ground.add<BoxCollider>(Vec2{40, 1});
  for (int i = 0; i < 150; ++i) box().setPosition({(i % 30) * 1.2f - 18, 1.0f + (i / 30) * 1.1f, 0});
  game->frames(30);
  const b2Profile& p = game->physics().box2d().GetProfile();
  EXPECT_EQ(p.step, 0.0f);
  EXPECT_EQ(p.collide, 0.0f);
  EXPECT_EQ(p.solve, 0.0f);
  EXPECT_GT(game->physics().box2d().GetContactCount(), 100);  // the steps did real work
}
