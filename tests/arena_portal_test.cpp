#include <gtest/gtest.h>

#include "arena/portal.h"
#include "platform/game.h"

namespace {

struct PortalFixture : ::testing::Test {
  engine::Game game{{}, 7};
  zubly::portal* p = nullptr;
  engine::Object* portalObject = nullptr;

  void SetUp() override {
    game.log().setEcho(false);
    portalObject = &game.create("portal");
    portalObject->setPosition({10, 5, 0});
    p = &portalObject->add<zubly::portal>();
    for (size_t i = 0; i < p->guns.size(); ++i)
      p->guns[i] = engine::ObjectTemplate{std::string(zubly::loadout::pickupTemplateName(zubly::loadout::kGuns[i])), {}};
  }
  std::vector<engine::Object*> pickups() {
    std::vector<engine::Object*> out;
    for (engine::Object* o : game.objects())
      if (o->name().find("portal(Clone)") != std::string::npos) out.push_back(o);
    return out;
  }
};

}  // namespace

TEST_F(PortalFixture, FirstPickupInTheFirstFrameThenEvery401Seconds) {
  game.frame();
  ASSERT_EQ(pickups().size(), 1u);
  engine::Object* first = pickups()[0];
  engine::ObjectRef firstRef = first->ref();
  // Kind 1 stands 0.1 left of the others; all stand 0.2 below, at depth -0.42.
  float expectedX = first->name() == "gun1portal(Clone)" ? 9.9f : 10.0f;
  EXPECT_FLOAT_EQ(first->position().x, expectedX);
  EXPECT_FLOAT_EQ(first->position().y, 4.8f);
  EXPECT_FLOAT_EQ(first->position().z, -0.42f);

  // Frame n runs at n/60 s. The pickup made at 0 is removed at 4.0 s, in
  // frame 240; the next kind is chosen at 4.01 s, at the start of frame 241
  // (4.0167 s), and made in that frame: a cycle of 241 frames.
  game.frames(239);  // through frame 239
  EXPECT_TRUE(firstRef);
  game.frame();  // frame 240
  EXPECT_FALSE(firstRef);
  EXPECT_TRUE(pickups().empty());
  game.frame();  // frame 241
  EXPECT_EQ(pickups().size(), 1u);
}

TEST_F(PortalFixture, TakingAPickupDoesNotBringTheNextSooner) {
  game.frame();
  ASSERT_EQ(pickups().size(), 1u);
  game.destroy(*pickups()[0]);  // a fighter took it
  game.frames(100);
  EXPECT_TRUE(pickups().empty());
  game.frames(140);  // through frame 240
  EXPECT_TRUE(pickups().empty());
  game.frame();  // frame 241
  EXPECT_EQ(pickups().size(), 1u);
}

// Every cycle of 241 frames offers exactly one pickup, made in the cycle's
// first frame; over 200 cycles each kind comes up about one time in five and
// the same kind sometimes comes twice in a row.
TEST_F(PortalFixture, EveryCycleOffersOnePickupOfAnyKind) {
  std::map<std::string, int> seen;
  std::string last;
  int repeats = 0;
  for (int cycle = 0; cycle < 200; ++cycle) {
    ASSERT_EQ(game.frameCount(), cycle * 241);
    game.frame();
    auto now = pickups();
    ASSERT_EQ(now.size(), 1u) << "cycle " << cycle;
    if (now[0]->name() == last) ++repeats;
    last = now[0]->name();
    seen[last]++;
    game.destroy(*now[0]);  // taken at once
    game.frames(240);
    ASSERT_TRUE(pickups().empty()) << "cycle " << cycle;
  }
  EXPECT_EQ(seen.size(), 5u);
  for (auto& [name, n] : seen) EXPECT_GT(n, 20) << name;
  EXPECT_GT(repeats, 10);
}
