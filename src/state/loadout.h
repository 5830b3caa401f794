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

struct Gun {
  int number = 0;              // 1, 3, 4, 5 or 7: names its shots, sounds and pickup
  const char* name = "";       // the carried object: "gun1"
  const char* art = "";        // the carried picture
  engine::Vec2 size;           // drawn size, m (the art is about 2 : 1)
  CarryOffset carry;           // gun7 sits on the side opposite the others
  const char* pickup = "";     // name of a portal pickup's copy, as fighters compare it
  const char* pickupArt = "";  // the pickup's picture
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

// One gun a row (two lines); the formatter would give every field a line.
// clang-format off
inline constexpr std::array<Gun, kGunCount> kGuns{{
    {1, "gun1", "art/guns/gun1.svg", {0.32f, 0.16f}, {-0.10f, 0.10f, -0.17f, kGunDepthLeft, kGunDepthRight},
     names::kGun1Pickup, "art/arena/pickup_gun1.svg"},
    {3, "gun3", "art/guns/gun3.svg", {0.40f, 0.20f}, {-0.17f, 0.17f, -0.17f, kGunDepthLeft, kGunDepthRight},
     names::kGun3Pickup, "art/arena/pickup_gun3.svg"},
    {4, "gun4", "art/guns/gun4.svg", {0.40f, 0.20f}, {-0.18f, 0.18f, -0.17f, kGunDepthLeft, kGunDepthRight},
     names::kGun4Pickup, "art/arena/pickup_gun4.svg"},
    {5, "gun5", "art/guns/gun5.svg", {0.50f, 0.25f}, {-0.25f, 0.25f, -0.16f, kGunDepthLeft, kGunDepthRight},
     names::kGun5Pickup, "art/arena/pickup_gun5.svg"},
    {7, "gun7", "art/guns/gun7.svg", {0.44f, 0.22f}, {0.18f, -0.18f, -0.13f, kGunDepthLeft, kGunDepthRight},
     names::kGun7Pickup, "art/arena/pickup_gun7.svg"},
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

namespace check {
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
}  // namespace check

}  // namespace zubly::loadout
