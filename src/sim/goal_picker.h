#pragma once
// Where the autopilot wants to be and whether it shoots: to a portal while
// unarmed (or when a better gun is on offer), then at the nearest bot on
// screen, at a distance that suits the gun in hand. It remembers what a
// player remembers: where the portals were and where a bot was last seen.
#include <optional>
#include <vector>

#include "platform/math.h"
#include "sim/sight.h"

namespace zubly::sim {

struct Goal {
  bool explore = true;        // nothing to head for: walk on and look around
  engine::Vec2 at;            // where to go, when not exploring
  float closeEnough = 0.25f;  // m: stop this near `at` horizontally
  int face = 0;               // turn this way when standing (-1 left, +1 right)
  bool fire = false;
};

struct GoalDef {
  double botMemory = 8.0;       // s: how long a bot's last place stays worth a visit
  double patience = 10.0;       // s of waiting by a portal with no bot in sight before searching
  float levelTolerance = 0.7f;  // m: straight shots hit within this height difference
  float lobTolerance = 1.2f;    // m: shells fall over a wider band
};

// How much a gun is worth: higher is better, 0 for no gun.
int gunRank(int gun);

class GoalPicker {
 public:
  explicit GoalPicker(GoalDef def = {}) : def_(def) {}
  Goal pick(const Sight& s, double now);

 private:
  void remember(const Sight& s, double now);
  std::optional<Goal> betterPickup(const Sight& s) const;
  // The nearest known portal, or a place `beside` metres to this side of it.
  std::optional<Goal> nearestPortal(engine::Vec2 from, float beside) const;
  Goal fight(const Sight& s, const SeenBot& bot) const;
  bool inRange(const Sight& s, engine::Vec2 d) const;

  GoalDef def_;
  std::vector<engine::Vec2> portals_;
  std::optional<engine::Vec2> lastBot_;
  double lastBotTime_ = 0;
  double anyBotSeen_ = 0;  // when a bot was last in sight
};

}  // namespace zubly::sim
