#pragma once
// Turns a goal into held buttons, reading the ground from what is on
// screen: run towards the goal, stop at an edge with nothing to land on,
// jump over gaps, spikes and crates, climb onto a platform above the goal's
// height, turn to face a target, and now and then hop to dodge a shot.
#include <random>

#include "sim/button_presser.h"
#include "sim/goal_picker.h"
#include "sim/sight.h"
#include "sim/skill.h"

namespace zubly::sim {

struct SteeringDef {
  float heroHalfWidth = 0.22f;     // m, as drawn
  float heroHalfHeight = 0.30f;    // m
  float jumpReach = 3.0f;          // m across a gap with a held jump
  float jumpRise = 2.6f;           // m up onto a platform with a held jump
  float edgeMargin = 0.35f;        // m: take off this near an edge
  int jumpHoldFrames = 7;          // a held jump: ground jump plus the re-jumps
  int jumpRestFrames = 20;         // frames between one jump's release and the next
  int stuckFrames = 24;            // frames without progress before jumping the obstacle
  int dodgeHoldFrames = 2;         // a hop, and a misjudged jump let go too soon
  double hopPerFrame = 1.0 / 150;  // random hop while shooting
};

class Steering {
 public:
  explicit Steering(SteeringDef def = {}, SkillDef skill = kExpert) : def_(def), skill_(skill) {}
  Presses steer(const Sight& s, const Goal& g, std::mt19937_64& rng);

 private:
  int wantedDir(const Sight& s, const Goal& g) const;
  const Box* standingOn(const Sight& s) const;
  int onGround(const Sight& s, const Box& under, const Goal& g, int dir);
  int climb(const Sight& s, const Box& under, const Goal& g, int dir);
  int atEdge(const Sight& s, const Box& under, int dir);
  int inAir(const Sight& s, int dir) const;
  bool wellInside(const Sight& s, const Box& floor) const;
  bool obstacleAhead(const Sight& s, int dir) const;
  void dodge(const Sight& s);
  void checkStuck(const Sight& s, int dir);
  bool startJump(int frames, int dir);
  bool chance(double p) { return p > 0 && std::uniform_real_distribution<double>(0, 1)(*rng_) < p; }
  float feet(const Sight& s) const { return s.hero.y - def_.heroHalfHeight; }

  SteeringDef def_;
  SkillDef skill_;
  std::mt19937_64* rng_ = nullptr;  // the one steer() was given
  int jumpHeld_ = 0;                // frames the jump button stays down
  int sinceJump_ = 1000;
  int airDir_ = 0;  // direction taken at take-off
  int exploreDir_ = 1;
  int stuck_ = 0;
  int dodgeRest_ = 0;
  bool grounded_ = false;
  float lastX_ = 0, lastY_ = 0;
};

}  // namespace zubly::sim
