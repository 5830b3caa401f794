#pragma once
// The fighters' loadout: the five guns and the eleven hats that the hero and
// every bot carry, with their art, drawn sizes and carry places, and the
// portal pickups that hand the guns out. Whatever builds, hands out or lists
// a gun or hat reads these tables; nothing else spells one out.
#include <array>
#include <string_view>

#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/object_template.h"
#include "state/vocabulary.h"

namespace zubly::loadout {

// Where a fighter carries a gun or hat: offsets from the fighter's (x, y) in
// m and the depth (z) for each facing.
struct CarryOffset {
  float leftX = 0;   // x offset while facing left, m
  float rightX = 0;  // x offset while facing right, m
  float y = 0;       // m
  float leftZ = -1.2f;
  float rightZ = -1.2f;
};

// The guns' depth tells them the facing: exactly -1.2 facing left, exactly
// -1.19 facing right.
inline constexpr float kGunDepthLeft = -1.2f;
inline constexpr float kGunDepthRight = -1.19f;

// What a side takes from a gun's shot (its tag on the other side), by the
// kind of contact; 0 is no effect.
struct ShotDamage {
  int solid = 0;
  int trigger = 0;
  bool jumpChance = false;  // then a 1-in-2 chance of a jump (when grounded)
};

// The hero's shot of a gun that fires (guns 1 to 5): offsets from the gun's
// position for a left shot (a right shot mirrors x). Times in s, m.
struct HeroShot {
  double fireInterval = 0;  // until "respawnBullet"
  double reloadShown = 0;   // reload indicator shown for, until "reloadguns"
  bool soundBeforeCreating = true;
  bool hasFlash = false;
  engine::Vec3 flashOffset;
  float flashDepth = -1.45f;
  double flashLife = 0;
  engine::Vec3 shotOffset;
  float shotDepth = -1.2f;
  double shotLife = 0;  // 0: the projectile ends itself
};

// The bot's shot of a gun: offsets (dx, dy) from the bot's own position for
// a left shot, absolute depth; a right shot mirrors x.
struct BotShot {
  int turn = -1;   // place of its per-frame tests among the guns', 0 first; -1: the bot never fires it
  int chance = 1;  // a 1-in-`chance` draw per frame and facing
  bool hasFlash = false;
  engine::Vec3 flashAt;
  double flashLife = 0;  // s
  engine::Vec3 projectileAt;
  double projectileLife = 0;  // s; 0: the shell ends itself
  double reload = 0;          // s until "respawnBullet"
};

// What a pickup of the gun does to a bot's steering.
struct BotPickupRule {
  int jumpFrom = 0, jumpTo = 0;  // randomjump drawn from jumpFrom to jumpTo, inclusive
  bool setsGap = false;          // the gap to the hero becomes the blade's
};

struct Gun {
  int number = 0;                // 1, 3, 4, 5 or 7: names its shots, sounds and pickup
  const char* name = "";         // the carried object: "gun1"
  const char* art = "";          // the carried picture
  engine::Vec2 size;             // drawn size, m (the art is about 2 : 1)
  CarryOffset carry;             // gun7 sits on the side opposite the others
  const char* pickup = "";       // name of a portal pickup's copy, as fighters compare it
  const char* pickupArt = "";    // the pickup's picture
  const char* heroShotTag = "";  // what the hero's shots of it carry
  const char* botShotTag = "";   // what the bots' shots of it carry
  ShotDamage heroTakes;          // from the bots' shots
  ShotDamage botTakes;           // from either side's shots
  // The shot's clip, or two of which each shot draws one at even odds.
  const char* clip = "";
  const char* clip2 = nullptr;
  bool secondFlashToTheRight = false;  // a muzzle flash of its own for each side
  HeroShot heroShot;
  BotShot botShot;
  BotPickupRule botPickup;
};

struct Hat {
  int number = 0;         // 1 to 11: the value of the hat file
  const char* name = "";  // the carried object: "hat1"
  const char* art = "";   // square picture
  float size = 0;         // drawn width and height, m: hats carried higher
                          // above the centre are larger so their brims reach the head
  CarryOffset carry;
};

inline constexpr int kGunCount = 5;
inline constexpr int kHatCount = 11;

// One gun a row. The blade (gun 7) hurts by touch only: through its
// trigger, never by a solid contact. The bot fires its guns' tests in the
// order 1, 5, 4, 3.
// clang-format off
inline constexpr std::array<Gun, kGunCount> kGuns{{
    {.number = 1, .name = "gun1", .art = "art/guns/gun1.svg", .size = {0.32f, 0.16f},
     .carry = {-0.10f, 0.10f, -0.17f, kGunDepthLeft, kGunDepthRight},
     .pickup = names::kGun1Pickup, .pickupArt = "art/arena/pickup_gun1.svg",
     .heroShotTag = tags::kBulletForEnemy, .botShotTag = tags::kBullet,
     .heroTakes = {9, 9}, .botTakes = {9, 9, true}, .clip = "gun1boom",
     .heroShot = {.fireInterval = 0.55, .reloadShown = 0.45, .soundBeforeCreating = false, .hasFlash = true,
                  .flashOffset = {-0.5f, 0.07f, 0}, .flashLife = 0.07, .shotOffset = {-1.0f, 0.07f, 0}, .shotLife = 0.36},
     .botShot = {.turn = 0, .chance = 29, .hasFlash = true, .flashAt = {-0.5f, -0.09f, -1.45f}, .flashLife = 0.07,
                 .projectileAt = {-1.1f, -0.1f, -1.2f}, .projectileLife = 0.38, .reload = 0.48},
     .botPickup = {50, 109}},
    {.number = 3, .name = "gun3", .art = "art/guns/gun3.svg", .size = {0.40f, 0.20f},
     .carry = {-0.17f, 0.17f, -0.17f, kGunDepthLeft, kGunDepthRight},
     .pickup = names::kGun3Pickup, .pickupArt = "art/arena/pickup_gun3.svg",
     .heroShotTag = tags::kBullet3, .botShotTag = tags::kBullet3,
     .heroTakes = {8, 8}, .botTakes = {6, 6}, .clip = "gun3boom",
     .heroShot = {.fireInterval = 1.05, .reloadShown = 0.8, .shotOffset = {-0.05f, 0.06f, 0}},
     .botShot = {.turn = 3, .chance = 34, .projectileAt = {-0.05f, -0.09f, -1.2f}, .reload = 0.88},
     .botPickup = {30, 59}},
    {.number = 4, .name = "gun4", .art = "art/guns/gun4.svg", .size = {0.40f, 0.20f},
     .carry = {-0.18f, 0.18f, -0.17f, kGunDepthLeft, kGunDepthRight},
     .pickup = names::kGun4Pickup, .pickupArt = "art/arena/pickup_gun4.svg",
     .heroShotTag = tags::kBullet4, .botShotTag = tags::kBullet4,
     .heroTakes = {6, 6}, .botTakes = {6, 6}, .clip = "gun4boom", .secondFlashToTheRight = true,
     .heroShot = {.fireInterval = 1.2, .reloadShown = 1.11, .hasFlash = true, .flashOffset = {-0.5f, 0.05f, 0},
                  .flashLife = 0.25, .shotOffset = {-0.76f, 0.05f, 0}},
     .botShot = {.turn = 2, .chance = 19, .hasFlash = true, .flashAt = {-0.8f, -0.09f, -1.45f}, .flashLife = 0.29,
                 .projectileAt = {-0.83f, -0.09f, -1.2f}, .reload = 1.05},
     .botPickup = {20, 39}},
    {.number = 5, .name = "gun5", .art = "art/guns/gun5.svg", .size = {0.50f, 0.25f},
     .carry = {-0.25f, 0.25f, -0.16f, kGunDepthLeft, kGunDepthRight},
     .pickup = names::kGun5Pickup, .pickupArt = "art/arena/pickup_gun5.svg",
     .heroShotTag = tags::kBullet5, .botShotTag = tags::kBullet5,
     .heroTakes = {17, 17}, .botTakes = {14, 14}, .clip = "gun5boom1", .clip2 = "gun5boom2",
     .heroShot = {.fireInterval = 0.9, .reloadShown = 0.75, .shotOffset = {-0.75f, 0.1f, 0}, .shotDepth = -1.45f,
                  .shotLife = 0.25},
     .botShot = {.turn = 1, .chance = 14, .projectileAt = {-0.95f, -0.1f, -1.45f}, .projectileLife = 0.32,
                 .reload = 0.78},
     .botPickup = {50, 99}},
    {.number = 7, .name = "gun7", .art = "art/guns/gun7.svg", .size = {0.44f, 0.22f},
     .carry = {0.18f, -0.18f, -0.13f, kGunDepthLeft, kGunDepthRight},
     .pickup = names::kGun7Pickup, .pickupArt = "art/arena/pickup_gun7.svg",
     .heroShotTag = tags::kBullet7, .botShotTag = tags::kBullet7,
     .heroTakes = {0, 15}, .botTakes = {0, 9, true},
     .botPickup = {30, 39, true}},
}};
// clang-format on

inline constexpr std::array<Hat, kHatCount> kHats{{
    {1, "hat1", "art/hats/hat1.svg", 0.29f, {0.06f, -0.06f, 0.23f}},
    {2, "hat2", "art/hats/hat2.svg", 0.36f, {-0.03f, 0.03f, 0.26f}},
    {3, "hat3", "art/hats/hat3.svg", 0.26f, {0.04f, -0.04f, 0.20f}},
    {4, "hat4", "art/hats/hat4.svg", 0.56f, {-0.06f, 0.06f, 0.39f}},
    {5, "hat5", "art/hats/hat5.svg", 0.50f, {-0.04f, 0.04f, 0.32f}},
    {6, "hat6", "art/hats/hat6.svg", 0.26f, {0.0f, 0.0f, 0.22f}},
    {7, "hat7", "art/hats/hat7.svg", 0.46f, {-0.06f, 0.06f, 0.28f}},
    {8, "hat8", "art/hats/hat8.svg", 0.30f, {-0.04f, 0.04f, 0.13f, -1.1f, -1.1f}},  // just in front of the body
    {9, "hat9", "art/hats/hat9.svg", 0.50f, {-0.04f, 0.04f, 0.34f}},
    {10, "hat10", "art/hats/hat10.svg", 0.58f, {-0.02f, 0.02f, 0.40f}},
    {11, "hat11", "art/hats/hat11.svg", 0.26f, {0.025f, -0.025f, 0.21f}},
}};

// Index into kGuns of the gun with this number, or -1.
constexpr int gunIndex(int number) {
  for (int i = 0; i < kGunCount; ++i)
    if (kGuns[i].number == number) return i;
  return -1;
}

// A portal's pickup template is named so that its copies bear the pickup name.
constexpr std::string_view pickupTemplateName(const Gun& gun) {
  std::string_view copy = gun.pickup;
  return copy.substr(0, copy.size() - std::string_view(engine::kCloneSuffix).size());
}

// What a carrier holds, one per row of the tables, in their order: the gun
// objects it carries (named "gun1" ... "gun7"), the hat objects ("hat1" ...
// "hat11"), a portal's pickup templates.
using GunRefs = std::array<engine::ObjectRef, kGunCount>;
using HatRefs = std::array<engine::ObjectRef, kHatCount>;
using GunTemplatesOf = std::array<engine::ObjectTemplate, kGunCount>;

// What a gun of one side spawns: its shots to each side and its muzzle
// flashes (the second one to the right, where the gun has one for each side).
struct ShotTemplates {
  engine::ObjectTemplate bulletLeft, bulletRight, fireBall, fireBall2;
};

// The row of the gun with this number; the number must be one of the table's.
constexpr const Gun& gunRow(int number) { return kGuns[static_cast<size_t>(gunIndex(number))]; }

namespace check {
// Every row filled: a table longer than its count does not compile, and one
// shorter leaves a row with no number and no name, which these refuse.
constexpr bool rowsFilled() {
  for (const Gun& g : kGuns)
    if (g.number <= 0 || std::string_view(g.name).empty() || std::string_view(g.art).empty()) return false;
  for (const Hat& h : kHats)
    if (h.number <= 0 || std::string_view(h.name).empty() || std::string_view(h.art).empty() || h.size <= 0)
      return false;
  return true;
}
constexpr bool numbersInOrder() {
  for (int i = 0; i < kHatCount; ++i)
    if (kHats[i].number != i + 1) return false;
  for (int i = 1; i < kGunCount; ++i)
    if (kGuns[i].number <= kGuns[i - 1].number) return false;
  return true;
}
constexpr bool pickupsAreCopyNames() {
  for (const Gun& g : kGuns)
    if (!std::string_view(g.pickup).ends_with(engine::kCloneSuffix)) return false;
  return true;
}
static_assert(numbersInOrder(), "hats run 1 to 11, guns by rising number");
static_assert(pickupsAreCopyNames());
static_assert(rowsFilled(), "one filled row per gun and per hat: the counts and the tables agree");
}  // namespace check

}  // namespace zubly::loadout
