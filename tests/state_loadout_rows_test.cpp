// A gun and a hat added to a fixture's copy of the loadout as one row each:
// what reads the tables (the damage each side takes, the bot's fire tests,
// its pickups, the carried objects and their places) takes the new rows as
// they come, with nothing else to write but their art.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "fighters/bot_damage.h"
#include "fighters/bot_pickups.h"
#include "fighters/bot_shots.h"
#include "fighters/fighter_steps.h"
#include "fighters/gun_pickups.h"
#include "fighters/hero_damage.h"
#include "platform/game.h"
#include "platform/render/sprite.h"
#include "scenes/prefabs/fighter_wiring.h"
#include "state/loadout.h"

namespace loadout = zubly::loadout;

namespace {

// The art of an existing gun and hat stands in for the new rows' own.
constexpr loadout::Gun kGun8{.number = 8,
                             .name = "gun8",
                             .art = "art/guns/gun5.svg",
                             .size = {0.6f, 0.3f},
                             .carry = {-0.3f, 0.3f, -0.15f, loadout::kGunDepthLeft, loadout::kGunDepthRight},
                             .pickup = "gun8portal(Clone)",
                             .pickupArt = "art/arena/pickup_gun5.svg",
                             .heroShotTag = "bullet8",
                             .botShotTag = "botbullet8",
                             .heroTakes = {11, 12},
                             .botTakes = {0, 13, true},
                             .clip = "gun8boom",
                             .botShot = {.turn = 4, .chance = 23, .projectileAt = {-0.7f, -0.1f, -1.3f}, .reload = 0.6},
                             .botPickup = {40, 49}};
// A hat's size is one number, used for both width and height. Its last three values are, in order,
// the x offset facing left, the x offset facing right and the height: 0.05, -0.05 and 0.25.
constexpr loadout::Hat kHat12{12, "hat12", "art/hats/hat3.svg", 0.33f, {0.05f, -0.05f, 0.25f}};

// Copies the table into an array one longer and puts the new row last, so the old rows keep their
// indexes 0 to N - 1 and the new one gets index N. Row must be default constructible, because the
// array is made before it is filled.
template <class Row, size_t N>
constexpr std::array<Row, N + 1> plus(const std::array<Row, N>& table, const Row& row) {
  std::array<Row, N + 1> out{};
  std::copy(table.begin(), table.end(), out.begin());
  out[N] = row;
  return out;
}

constexpr auto kGuns = plus(loadout::kGuns, kGun8);
constexpr auto kHats = plus(loadout::kHats, kHat12);

// Returns the first row with this tag, compared as text, or null if there is none. The pointer
// leads into the vector passed in, so that vector must outlive it: keep it in a local and do not
// pass a temporary.
const zubly::DamageRow* rowOf(const std::vector<zubly::DamageRow>& table, const std::string& tag) {
  for (const zubly::DamageRow& r : table)
    if (tag == r.tag) return &r;
  return nullptr;
}

}  // namespace

// The row's heroTakes {11, 12} must come out as solid 11 and trigger 12, under the bot's shot tag
// alone. Its botTakes {0, 13, true} must come out under both shot tags, since the bot's table
// lists bot shots as well as the hero's.
TEST(LoadoutRows, ANewGunHurtsEachSideAsItsRowSays) {
  const auto hero = zubly::heroDamageOf(kGuns), bot = zubly::botDamageOf(kGuns);
  EXPECT_EQ(hero.size(), zubly::heroDamage().size() + 1);
  const zubly::DamageRow* h = rowOf(hero, "botbullet8");  // the hero is hurt by the bots' shots
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->solid, 11);
  EXPECT_EQ(h->trigger, 12);
  EXPECT_EQ(rowOf(hero, "bullet8"), nullptr) << "the hero's own shots never hurt it";
  for (const char* tag : {"bullet8", "botbullet8"}) {
    SCOPED_TRACE(tag);
    const zubly::DamageRow* b = rowOf(bot, tag);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->solid, 0);
    EXPECT_EQ(b->trigger, 13);
    EXPECT_TRUE(b->jumpChance);
  }
  // The rows of the game's own guns are as they were.
  for (const zubly::DamageRow& r : zubly::botDamage()) {
    const zubly::DamageRow* same = rowOf(bot, r.tag);
    ASSERT_NE(same, nullptr) << r.tag;
    EXPECT_EQ(same->trigger, r.trigger) << r.tag;
  }
}

TEST(LoadoutRows, TheBotFiresANewGunAtItsTurnWithItsChance) {
  const std::vector<zubly::BotShot> shots = zubly::botShotsOf(kGuns);
  const std::vector<zubly::BotShot>& game = zubly::botShots();
  // The new gun gives one entry facing left and one facing right, so a single row adds two.
  ASSERT_EQ(shots.size(), game.size() + 2);
  for (size_t i = 0; i < game.size(); ++i) {  // the game's guns keep their order of draws: 1, 5, 4, 3
    EXPECT_EQ(shots[i].gun->number, game[i].gun->number) << i;
    EXPECT_EQ(shots[i].right, game[i].right) << i;
  }
  for (size_t i = game.size(); i < shots.size(); ++i) {
    EXPECT_EQ(shots[i].gun->number, 8);
    // The index is the row's place in the table, not the gun's number: the appended row comes
    // right after the game's kGunCount guns.
    EXPECT_EQ(shots[i].index, loadout::kGunCount);
    EXPECT_EQ(shots[i].gun->botShot.chance, 23);
    // Left comes before right: with the game's 8 entries, shots[8] is the left one and shots[9]
    // the right one.
    EXPECT_EQ(shots[i].right, i == shots.size() - 1);
  }
  const int order[] = {1, 1, 5, 5, 4, 4, 3, 3};  // the design's order of the fire tests
  ASSERT_EQ(game.size(), std::size(order));
  for (size_t i = 0; i < game.size(); ++i) EXPECT_EQ(game[i].gun->number, order[i]) << i;
}

TEST(LoadoutRows, ANewGunsPickupArmsABotAsItsRowSays) {
  EXPECT_EQ(zubly::pickupGunIndex("gun8portal(Clone)", kGuns), loadout::kGunCount);
  EXPECT_EQ(zubly::pickupGunIndex("gun8portal(Clone)"), -1) << "not one of the game's guns";
  std::optional<zubly::BotPickup> p = zubly::botPickup("gun8portal(Clone)", kGuns);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->gun, 8);
  EXPECT_EQ(p->jumpFrom, 40);
  EXPECT_EQ(p->jumpTo, 49);
  EXPECT_FALSE(p->setsGap);
  // The template's name is the pickup name without its (Clone) ending.
  EXPECT_EQ(loadout::pickupTemplateName(kGun8), "gun8portal");
}

TEST(LoadoutRows, ANewGunAndHatAreCarriedAsTheirRowsSay) {
  engine::Game game({}, 1);
  game.log().setEcho(false);
  engine::Object& gun = zubly::carriedGun(game, kGuns.back(), nullptr);
  engine::Object& hat = zubly::carriedHat(game, kHats.back(), nullptr);
  EXPECT_EQ(gun.name(), "gun8");
  EXPECT_EQ(hat.name(), "hat12");
  EXPECT_FALSE(gun.activeSelf());
  EXPECT_FALSE(hat.activeSelf());
  EXPECT_EQ(gun.get<engine::Sprite>()->image, "art/guns/gun5.svg");
  EXPECT_EQ(gun.get<engine::Sprite>()->size.x, 0.6f);
  EXPECT_EQ(hat.get<engine::Sprite>()->size.y, 0.33f);
  // From this point the gun must land at x 1.7 facing left and 2.3 facing right, the hat at 2.05
  // and 1.95 with y 1.25. The gun's z is the row's depth itself, not an offset: the -1 here would
  // show in the result if it were added.
  const engine::Vec3 at{2, 1, -1};
  for (bool right : {false, true}) {
    SCOPED_TRACE(right ? "facing right" : "facing left");
    zubly::fighter::placeCarried(gun, kGun8.carry, at, right);
    zubly::fighter::placeCarried(hat, kHat12.carry, at, right);
    EXPECT_FLOAT_EQ(gun.position().x, at.x + (right ? 0.3f : -0.3f));
    EXPECT_FLOAT_EQ(gun.position().z, right ? loadout::kGunDepthRight : loadout::kGunDepthLeft);
    EXPECT_FLOAT_EQ(hat.position().x, at.x + (right ? -0.05f : 0.05f));
    EXPECT_FLOAT_EQ(hat.position().y, at.y + 0.25f);
  }
}
