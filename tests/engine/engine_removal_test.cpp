// Removal: at the end of the frame, after a delay, with the children, and
// weak references reading null afterwards.
#include <gtest/gtest.h>

#include "engine_test_helpers.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

using namespace enginetest;
using engine::Object;

namespace {

// Objects are made, marked with destroy and then carried through frames, since the actual removal
// happens inside the frame and not in the call. Tests take an ObjectRef beforehand, because the
// plain C++ reference dangles once the object is gone and only the weak one may still be asked.
// Recorders write to the shared journal, which shows which hooks an object still received.
struct EngineRemoval : ::testing::Test {
  std::unique_ptr<engine::Game> game = quietGame();
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

}  // namespace

TEST_F(EngineRemoval, RemovedObjectStaysPresentUntilTheFrameEnds) {
  Object& victim = game->create("victim");
  victim.setTag("prey");
  victim.add<Recorder>(journal, "victim");
  Object& hunter = game->create("hunter");
  auto& h = hunter.add<Recorder>(journal, "hunter");
  engine::ObjectRef ref = victim.ref();
  bool seenAfterRemoval = false;
  int frames = 0;
  h.whenFrame = [&] {
    // Acting in the second frame only gives the victim one ordinary frame first, and keeps later
    // frames from touching the removed victim.
    if (++frames != 2) return;
    game->destroy(victim);
    // Read inside the same hook, right after destroy: the reference, the lookup and the count must
    // all still see the victim.
    seenAfterRemoval = ref && game->findWithTag("prey") == &victim && game->countWithTag("prey") == 1;
  };
  game->frame();
  game->frame();
  EXPECT_TRUE(seenAfterRemoval);
  EXPECT_FALSE(ref);
  EXPECT_EQ(game->findWithTag("prey"), nullptr);
  game->frame();
  // The victim (made first) had its frame step in both frames; none after.
  EXPECT_EQ(countOf(*journal, "victim:frame"), 2);
  EXPECT_EQ(game->objects().size(), 1u);
}

TEST_F(EngineRemoval, RemovedObjectStillGetsItsContactsInThatFrame) {
  Object& ground = game->create("ground");
  ground.add<engine::BoxCollider>(engine::Vec2{10, 1});
  ground.add<Recorder>(journal, "ground");
  Object& box = game->create("box");
  box.setPosition({0, 0.99f, 0});  // already touching: contact in the first step
  box.add<engine::Body>();
  box.add<engine::BoxCollider>(engine::Vec2{1, 1});
  auto& r = box.add<Recorder>(journal, "box");
  engine::ObjectRef ref = box.ref();
  // The removal is asked for during the physics step, yet both sides must still be told of the
  // contact before the box goes.
  r.whenStep = [&] { game->destroy(box); };
  game->frame();
  EXPECT_EQ(countOf(*journal, "box:contact ground"), 1);
  EXPECT_EQ(countOf(*journal, "ground:contact box"), 1);
  EXPECT_FALSE(ref);
}

TEST_F(EngineRemoval, DelayedRemovalHappensOnTimeEvenWhileHidden) {
  Object& o = game->create("flash");
  engine::ObjectRef ref = o.ref();
  game->destroy(o, 0.5);  // due at 0.5 s: frame 30
  game->frames(10);
  // Hiding the object partway, after frames 0 to 9, must not stop the countdown.
  o.setActive(false);
  game->frames(20);  // through frame 29
  EXPECT_TRUE(ref);
  // Frame 30 starts at 30/60 = 0.5 s, exactly when the removal is due.
  game->frame();
  EXPECT_FALSE(ref);
}

TEST_F(EngineRemoval, ChildrenGoWithTheirParentAndAChildCanGoAlone) {
  Object& parent = game->create("parent");
  Object& child = game->create("child", &parent);
  Object& grandchild = game->create("grandchild", &child);
  Object& sibling = game->create("sibling", &parent);
  engine::ObjectRef p = parent.ref(), c = child.ref(), g = grandchild.ref(), s = sibling.ref();

  game->destroy(sibling);
  game->frame();
  EXPECT_FALSE(s);
  ASSERT_TRUE(p);
  // The parent's list must drop the removed child at once, or it would keep a dangling pointer.
  EXPECT_EQ(parent.children(), std::vector<Object*>{&child});

  // The removal has to reach two levels down, to the grandchild through the child.
  game->destroy(parent);
  game->frame();
  EXPECT_FALSE(p);
  EXPECT_FALSE(c);
  EXPECT_FALSE(g);
  EXPECT_TRUE(game->objects().empty());
}

TEST_F(EngineRemoval, ChildAddedToAParentAlreadyMarkedForRemovalGoesToo) {
  Object& parent = game->create("parent");
  game->destroy(parent);
  // The marked parent is still a valid object until the frame ends, so it can take a child; that
  // child must not outlive it as an orphan.
  Object& late = game->create("late", &parent);
  engine::ObjectRef ref = late.ref();
  game->frame();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(game->objects().empty());
}

TEST_F(EngineRemoval, SlotReuseDoesNotReviveOldReferences) {
  Object& first = game->create("first");
  engine::ObjectRef old = first.ref();
  game->destroy(first);
  game->frame();
  Object& second = game->create("second");  // may take the freed slot
  EXPECT_FALSE(old);
  // If a reference compared the slot alone, the old one would now answer for the second object.
  EXPECT_FALSE(old.refersTo(&second));
  EXPECT_TRUE(second.ref().refersTo(&second));
}

TEST_F(EngineRemoval, BodyWithCollidersOnChildrenIsTornDownInEitherOrder) {
  // Made parent-first and child-first: removal detaches them in creation
  // order, so both orders of body and child collider are exercised.
  for (bool childFirst : {false, true}) {
    Object* parent = nullptr;
    Object* child = nullptr;
    if (childFirst) {
      child = &game->create("child");
      parent = &game->create("parent");
      // Attaching afterwards leaves the child earlier in creation order than its parent.
      child->setParent(parent);
    } else {
      parent = &game->create("parent");
      child = &game->create("child", parent);
    }
    // Only the parent has a body; the child's two colliders, one of them a trigger, attach to it
    // across the hierarchy.
    parent->add<engine::Body>();
    child->add<engine::BoxCollider>(engine::Vec2{1, 1}, engine::ColliderDef{.trigger = true});
    child->add<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f});
    game->frames(3);
    // Both passes share one game, so a count of 1 also shows that the earlier pass left no body
    // behind.
    ASSERT_EQ(game->physics().box2d().GetBodyCount(), 1) << childFirst;
    // Without a fixture here, the teardown below would pass without testing any attached collider.
    ASSERT_NE(parent->get<engine::Body>()->box2d()->GetFixtureList(), nullptr);
    game->destroy(*parent);
    game->frame();
    EXPECT_EQ(game->physics().box2d().GetBodyCount(), 0) << childFirst;
    EXPECT_TRUE(game->objects().empty());
  }
}
