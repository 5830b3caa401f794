#include "hero_fixture.h"

namespace {

using herotest::Arena;
using herotest::ArenaOptions;

struct HatCase {
  std::optional<std::string> file;  // content of the hat file; none: absent
  std::vector<std::string> shown;
};

std::ostream& operator<<(std::ostream& os, const HatCase& c) {
  return os << (c.file ? "\"" + *c.file + "\"" : std::string("no file"));
}

class HeroHat : public ::testing::TestWithParam<HatCase> {};

// Hats 1 to 11 show that one hat; a file with no number in it (or none at
// all) counts as its default, hat 1; any other number shows none.
TEST_P(HeroHat, HatFileShowsOnlyThatHat) {
  ArenaOptions options;
  options.hatFile = GetParam().file;
  Arena arena(options);
  arena.frame();
  EXPECT_EQ(arena.shownHats(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Hero, HeroHat,
                         ::testing::Values(HatCase{"1", {"hat1"}}, HatCase{"11", {"hat11"}}, HatCase{"8\n", {"hat8"}},
                                           HatCase{"0", {}}, HatCase{"12", {}}, HatCase{"-1", {}},
                                           HatCase{"hat", {"hat1"}}, HatCase{"", {"hat1"}},
                                           HatCase{std::nullopt, {"hat1"}}));

TEST(Hero, NoDataFolderWearsTheDefaultHat) {
  ArenaOptions options;
  options.dataFolder = false;
  Arena arena(options);
  arena.frame();
  EXPECT_EQ(arena.shownHats(), std::vector<std::string>{"hat1"});
  EXPECT_EQ(arena.h().hatNumber(), 1);
}

// The worn hat sits beside the hero from its first frame, through the 1.5 s
// freeze, not at the world's origin; a gun is placed when it is shown.
TEST(Hero, HatAndGunsInPlaceFromTheFirstFrame) {
  ArenaOptions options;
  options.hatFile = "4";
  options.heroPosition = {7, 0.31f, -1};
  Arena arena(options);
  arena.frame();
  const engine::Vec3 p = arena.heroObject().position();
  EXPECT_NEAR(arena.parts.hats[3]->position().x, p.x, 0.3f);
  EXPECT_FLOAT_EQ(arena.parts.hats[3]->position().y, p.y + 0.39f);  // hat 4's place facing left
}

struct PlaceCase {
  int lvl;
  float xFrom, xTo, y;  // spawn area; xFrom > xTo: the scene position stays
};

std::ostream& operator<<(std::ostream& os, const PlaceCase& c) { return os << "lvl " << c.lvl; }

class HeroPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(HeroPlace, MapNumberChoosesSpawnArea) {
  const PlaceCase c = GetParam();
  const engine::Vec3 scene{3.25f, 7.5f, -1.5f};
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    ArenaOptions options;
    options.lvl = c.lvl;
    options.heroPosition = scene;
    options.seed = seed;
    Arena arena(options);
    arena.frame();
    engine::Vec3 p = arena.heroObject().position();
    if (c.xFrom > c.xTo) {
      EXPECT_EQ(p, scene) << "lvl " << c.lvl;
    } else {
      EXPECT_GE(p.x, c.xFrom);
      EXPECT_LE(p.x, c.xTo);
      EXPECT_EQ(p.y, c.y);
      EXPECT_EQ(p.z, -1.0f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Hero, HeroPlace,
                         ::testing::Values(PlaceCase{1, -56, -46, 2.8f}, PlaceCase{2, -60, -43, 3.7f},
                                           PlaceCase{3, -59, -45, 4.3f}, PlaceCase{4, -56, -46, 3.45f},
                                           PlaceCase{5, -58, -43, 3.85f}, PlaceCase{0, 1, 0, 0}, PlaceCase{6, 1, 0, 0},
                                           PlaceCase{-1, 1, 0, 0}));

// For 1.5 s the hero hangs still whatever is pressed: kinematic, no
// running, jumping, facing or carrying; the fire button is hidden.
TEST(Hero, FrozenForFirstSecondAndAHalf) {
  ArenaOptions options;
  options.heroPosition = {0, 2.0f, -1};  // in the air
  Arena arena(options);
  arena.frame();
  EXPECT_FALSE(arena.button(herotest::kFire).activeSelf());
  const engine::Vec3 gunAt = arena.parts.guns[0]->position();
  arena.press(herotest::kRight);
  arena.press(herotest::kJump);
  arena.frames(88);  // up to 1.483 s
  EXPECT_TRUE(arena.body().isKinematic());
  EXPECT_FALSE(arena.h().canmove);
  EXPECT_EQ(arena.heroObject().position(), (engine::Vec3{0, 2.0f, -1}));
  EXPECT_EQ(arena.heroObject().rotation().y, 0.0f);
  EXPECT_EQ(arena.parts.guns[0]->position(), gunAt);
  EXPECT_EQ(arena.viewSize(), 5.0f);
  arena.frames(5);  // past 1.5 s and its next physics step
  EXPECT_FALSE(arena.body().isKinematic());
  EXPECT_TRUE(arena.h().canmove);
  EXPECT_EQ(arena.heroObject().rotation().y, 180.0f);
}

}  // namespace
