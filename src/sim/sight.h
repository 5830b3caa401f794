#pragma once
// What the battle autopilot sees: the shown objects inside the battle
// camera's current view, sorted into the kinds a player tells apart on
// screen (the hero with the gun in its hand, bots, portals, pickups,
// platforms, water and spikes, the bots' shots) plus whether the fire button
// is on screen. Nothing outside the view and no behaviour's state is read.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"

namespace engine {
class Game;
class Object;
}

namespace zubly::sim {

// An axis-aligned box in world units (centre and half extents).
struct Box {
  engine::Vec2 centre;
  engine::Vec2 half;
  float left() const { return centre.x - half.x; }
  float right() const { return centre.x + half.x; }
  float top() const { return centre.y + half.y; }
  float bottom() const { return centre.y - half.y; }
  bool overlaps(const Box& o) const {
    return left() <= o.right() && o.left() <= right() && bottom() <= o.top() && o.bottom() <= top();
  }
};

struct SeenBot {
  engine::Vec2 at;
  bool down = false;  // drawn in its dead pose
};

struct SeenPickup {
  engine::Vec2 at;
  int gun = 0;  // 1, 3, 4, 5 or 7, from the pickup's picture
};

struct SeenShot {
  engine::Vec2 at;
  int dir = 0;            // -1 flying left, +1 flying right
  bool straight = false;  // a straight shot (guns 1 and 5), not a lobbed shell
};

struct Sight {
  Box view;  // the camera's view
  bool heroShown = false;
  engine::Vec2 hero;             // the hero's centre
  bool heroFacingRight = false;  // the hero's picture is mirrored
  int heroGun = 0;               // gun in the hero's hand, 0 none
  bool fireButtonShown = false;
  std::vector<SeenBot> bots;
  std::vector<engine::Vec2> portals;
  std::vector<SeenPickup> pickups;
  std::vector<Box> ground;   // platforms, crates and step blocks one can stand on
  std::vector<Box> hazards;  // water and spikes
  std::vector<SeenShot> botShots;
};

struct SightDef {
  float aspect = 16.0f / 9.0f;  // screen width / height
};

// Looks at the screen as it is now. With no battle camera the view is empty.
Sight look(const engine::Game& game, const SightDef& def = {});

// The same look, frame after frame, at the few objects that can be seen as
// something: they are listed again only when objects appear or go, and each
// look reads where they are and whether they show now.
class SightKeeper {
 public:
  Sight look(const engine::Game& game, const SightDef& def = {});

 private:
  void list(const engine::Game& game);
  std::vector<const engine::Object*> seeable_;  // in the game's order
  std::vector<const engine::Object*> guns_;     // carried guns, by their names
  uint64_t serial_ = 0;
  size_t count_ = 0;
  bool listed_ = false;
};

// Gun number of a pickup or gun object's name ("gun4portal(Clone)" -> 4), or 0.
int gunNumberOf(const std::string& name);

}  // namespace zubly::sim
