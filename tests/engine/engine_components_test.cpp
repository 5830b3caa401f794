// Finding an object's components by class: its own class, a base class, an
// interface it implements; and which behaviours the frame and physics passes
// reach, by the hooks their classes override.
#include <gtest/gtest.h>

#include "engine_test_helpers.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"

using namespace enginetest;
using engine::Object;

namespace {

// An interface outside the component classes, like the battle's referee.
struct Judge {
  virtual ~Judge() = default;
  virtual int verdict() const = 0;
};
struct Plain : engine::Behaviour {};
struct Judging : engine::Behaviour, Judge {
  int verdict() const override { return 7; }
};
struct FinalMark final : engine::Component {};

// Frame and step hooks overridden in different places of a class chain.
struct Counts : engine::Behaviour {
  int frames = 0, steps = 0;
};
struct FrameOnly : Counts {
  void onFrame() override { ++frames; }
};
struct StepOnly : Counts {
  void onPhysicsStep() override { ++steps; }
};
struct InheritsFrame : FrameOnly {};  // the hook comes from its base class
struct Both : InheritsFrame {
  void onPhysicsStep() override { ++steps; }
};

}  // namespace

TEST(EngineComponents, FoundByTheirClassABaseClassOrAnInterface) {
  auto game = quietGame();
  Object& o = game->create("o");
  auto& sprite = o.add<engine::Sprite>("art/x.svg", engine::Vec2{1, 1});
  auto& box = o.add<engine::BoxCollider>(engine::Vec2{1, 1});
  auto& circle = o.add<engine::CircleCollider>(0.5f);
  auto& judging = o.add<Judging>();
  auto& mark = o.add<FinalMark>();
  Object& other = game->create("other");
  other.add<Plain>();

  // Asked twice each: the second answer comes from what the first learnt.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(o.get<engine::Sprite>(), &sprite);
    EXPECT_EQ(o.get<engine::Collider>(), &box);  // the first of two
    EXPECT_EQ(o.get<engine::CircleCollider>(), &circle);
    EXPECT_EQ(o.get<const engine::BoxCollider>(), &box);
    EXPECT_EQ(o.get<engine::Behaviour>(), &judging);
    EXPECT_EQ(o.get<Judge>(), static_cast<Judge*>(&judging));
    EXPECT_EQ(o.get<Judge>()->verdict(), 7);
    EXPECT_EQ(o.get<FinalMark>(), &mark);
    EXPECT_EQ(o.get<engine::Component>(), &sprite);
    EXPECT_EQ(o.get<Plain>(), nullptr);
    EXPECT_EQ(o.get<engine::PolygonCollider>(), nullptr);
    EXPECT_EQ(other.get<Judge>(), nullptr);
    EXPECT_EQ(other.get<engine::Collider>(), nullptr);
    EXPECT_EQ(other.get<FinalMark>(), nullptr);
  }
  std::vector<engine::Collider*> colliders;
  o.forEach<engine::Collider>([&](engine::Collider& c) { colliders.push_back(&c); });
  EXPECT_EQ(colliders, (std::vector<engine::Collider*>{&box, &circle}));
  EXPECT_EQ(o.behaviours(), (std::vector<engine::Behaviour*>{&judging}));
  EXPECT_EQ(o.get<engine::Sprite>()->kind(), engine::componentKind<engine::Sprite>());
  EXPECT_NE(engine::componentKind<engine::BoxCollider>(), engine::componentKind<engine::Collider>());
}

TEST(EngineComponents, PassesReachTheHooksAClassOrItsBasesOverride) {
  struct Case {
    const char* name;
    std::function<Counts&(Object&)> add;
    int frames, steps;  // over 12 frames: 12 frame steps, 10 physics steps
  };
  const Case cases[] = {
      {"none", [](Object& o) -> Counts& { return o.add<Counts>(); }, 0, 0},
      {"frame", [](Object& o) -> Counts& { return o.add<FrameOnly>(); }, 12, 0},
      {"step", [](Object& o) -> Counts& { return o.add<StepOnly>(); }, 0, 10},
      {"inherited", [](Object& o) -> Counts& { return o.add<InheritsFrame>(); }, 12, 0},
      {"both", [](Object& o) -> Counts& { return o.add<Both>(); }, 12, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto game = quietGame();
    Counts& counts = c.add(game->create(c.name));
    game->frames(12);
    EXPECT_EQ(counts.frames, c.frames);
    EXPECT_EQ(counts.steps, c.steps);
  }
  EXPECT_EQ(engine::Behaviour::hooksOf<Both>(), engine::Behaviour::kFrameHook | engine::Behaviour::kStepHook);
}

TEST(EngineComponents, FrameHookAddedToARunningObjectJoinsTheFramePass) {
  auto game = quietGame();
  Object& early = game->create("early");
  auto journal = std::make_shared<Journal>();
  early.add<Counts>();  // no hooks: the object is not in the frame pass yet
  Object& late = game->create("late");
  late.add<Recorder>(journal, "late");
  game->frame();
  early.add<Recorder>(journal, "early");
  journal->clear();
  game->frames(2);
  // Creation order decides the order of the pass, not the order hooks came.
  EXPECT_EQ(without(*journal, {":step", ":start"}), (Journal{"early:frame", "late:frame", "early:frame", "late:frame"}));
}
