#pragma once
// Where the autopilot wants to be and whether it shoots: to a portal while
// unarmed (or when a better gun is on offer), then at the nearest bot on
// screen, at a distance that suits the gun in hand. It remembers what a
// player remembers: where the portals were and where a bot was last seen.
#include <optional>
#include <random>
#include <vector>

#include "platform/math.h"
#include "sim/sight.h"
#include "sim/skill.h"

namespace zubly::sim {

struct Goal {
  bool explore = true;        // nothing to head for: walk on and look around
  engine::Vec2 at;            // where to go, when not exploring
  float closeEnough = 0.25f;  // m: stop this near `at` horizontally
  int face = 0;               // turn this way when standing (-1 left, +1 right)
  bool fire = false;
};

struct GoalDef {
  double botMemory = 8.0;  // s: how long a bot's last place stays worth a visit
  double patience = 10.0;
  double judgement = 1.0;         // s a misjudged aim (or a sound one) lasts
  float offLineTolerance = 2.5f;  // m: height difference a misjudged burst is fired across       // s of waiting by a
                                  // portal with no bot in sight before searching
  float levelTolerance = 0.7f;    // m: straight shots hit within this height difference
  float lobTolerance = 1.2f;      // m: shells fall over a wider band
};

// How much a gun is worth: higher is better, 0 for no gun.
int gunRank(int gun);

class GoalPicker {
 public:
  explicit GoalPicker(GoalDef def = {}, SkillDef skill = kExpert) : def_(def), skill_(skill) {}
  // `rng` draws the player's misjudgements.
  Goal pick(const Sight& s, double now, std::mt19937_64& rng);

 private:
  void remember(const Sight& s, double now);
  std::optional<Goal> betterPickup(const Sight& s) const;
  // The nearest known portal, or a place `beside` metres to this side of it.
  std::optional<Goal> nearestPortal(engine::Vec2 from, float beside) const;
  Goal fight(const Sight& s, const SeenBot& bot) const;
  bool inRange(const Sight& s, engine::Vec2 d) const;

  GoalDef def_;
  SkillDef skill_;
  bool offLine_ = false;    // fires from the wrong height in this stretch
  double judgedAt_ = -1e9;  // s: when offLine_ was last drawn
  std::vector<engine::Vec2> portals_;
  std::optional<engine::Vec2> lastBot_;
  double lastBotTime_ = 0;
  double anyBotSeen_ = 0;  // when a bot was last in sight
};

}  // namespace zubly::sim
