#include "sim/steering.h"

#include <cmath>

namespace zubly::sim {

namespace {

constexpr float kStandTolerance = 0.12f;  // m between the soles and a top that counts as standing
constexpr float kStill = 0.03f;           // m per frame of vertical motion that still counts as standing
constexpr float kSeam = 0.15f;            // m: pieces closer than this join into one floor
constexpr float kClimbAbove = 0.8f;       // m: a goal this much higher is worth a climb
constexpr float kLaunchOut = 0.7f;        // m outside a platform's end to take off for it

int sign(float v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

Presses Steering::steer(const Sight& s, const Goal& g, std::mt19937_64& rng) {
  Presses p;
  rng_ = &rng;
  if (!s.heroShown) return p;
  const Box* under = standingOn(s);
  grounded_ = under && std::abs(s.hero.y - lastY_) < kStill;
  int dir = wantedDir(s, g);
  if (grounded_) {
    dir = onGround(s, *under, g, dir);
    if (dir) airDir_ = dir;
  } else {
    dir = inAir(s, dir);
  }
  checkStuck(s, dir);
  if (g.fire && dir == 0 && grounded_ && wellInside(s, *under)) dodge(s);
  if (dir == 0 && g.face && (g.face > 0) != s.heroFacingRight) dir = g.face;  // a short turn
  p.left = dir < 0;
  p.right = dir > 0;
  p.jump = jumpHeld_ > 0;
  p.fire = g.fire;
  if (jumpHeld_ > 0) --jumpHeld_;
  ++sinceJump_;
  lastX_ = s.hero.x;
  lastY_ = s.hero.y;
  return p;
}

int Steering::wantedDir(const Sight& s, const Goal& g) const {
  if (g.explore) return exploreDir_;
  float dx = g.at.x - s.hero.x;
  return std::abs(dx) <= g.closeEnough ? 0 : sign(dx);
}

// The top the hero's soles rest on, if any.
const Box* Steering::standingOn(const Sight& s) const {
  const float f = feet(s);
  for (const Box& b : s.ground)
    if (std::abs(b.top() - f) < kStandTolerance && s.hero.x >= b.left() - def_.heroHalfWidth &&
        s.hero.x <= b.right() + def_.heroHalfWidth)
      return &b;
  return nullptr;
}

int Steering::onGround(const Sight& s, const Box& under, const Goal& g, int dir) {
  if (!g.explore && g.at.y - s.hero.y > kClimbAbove) dir = climb(s, under, g, dir);
  if (dir && obstacleAhead(s, dir)) startJump(def_.jumpHoldFrames, dir);
  return dir ? atEdge(s, under, dir) : 0;
}

// Goes round a platform above and takes off from just outside its end.
int Steering::climb(const Sight& s, const Box& under, const Goal& g, int dir) {
  const float f = feet(s);
  const Box* best = nullptr;
  for (const Box& b : s.ground) {
    float rise = b.top() - f;
    if (rise < 0.4f || rise > def_.jumpRise || &b == &under) continue;
    if (!best || std::abs(b.centre.x - g.at.x) < std::abs(best->centre.x - g.at.x)) best = &b;
  }
  if (!best) return dir;
  const bool fromLeft = std::abs(s.hero.x - best->left()) < std::abs(s.hero.x - best->right());
  float launch = fromLeft ? best->left() - kLaunchOut : best->right() + kLaunchOut;
  // Take off from the floor's end when the launch point lies beyond it.
  launch = std::fmin(std::fmax(launch, under.left() + 0.1f), under.right() - 0.1f);
  const int inward = fromLeft ? 1 : -1;
  if (std::abs(s.hero.x - launch) < 0.3f) {
    startJump(def_.jumpHoldFrames, inward);
    return inward;
  }
  return sign(launch - s.hero.x);
}

// At the floor's end: jump to a landing in reach, walk off onto a floor
// below, or stop rather than fall into the water.
int Steering::atEdge(const Sight& s, const Box& under, int dir) {
  const float edge = dir > 0 ? under.right() : under.left();
  if (dir * (edge - s.hero.x) > def_.edgeMargin) return dir;
  const float f = feet(s);
  for (const Box& b : s.ground) {
    if (&b == &under) continue;
    const float near = dir > 0 ? b.left() : b.right();
    const float gap = dir * (near - edge);
    if (gap < -kSeam) continue;  // behind the edge or overlapping the floor
    if (gap <= kSeam && std::abs(b.top() - under.top()) < kStandTolerance) return dir;  // the floor goes on
    // Wait at the edge until a jump can start.
    if (gap <= def_.jumpReach && b.top() - f <= def_.jumpRise) return startJump(def_.jumpHoldFrames, dir) ? dir : 0;
  }
  if (jumpHeld_ > 0) return dir;  // already taking off
  exploreDir_ = -dir;
  return 0;
}

// In the air over a floor the goal steers. Over a gap the direction taken
// at take-off holds while rising; falling, the hero makes for the nearest
// floor still below its feet.
int Steering::inAir(const Sight& s, int dir) const {
  const float f = feet(s);
  const Box* nearest = nullptr;
  float best = 0;
  for (const Box& b : s.ground) {
    if (b.top() > f + 0.05f) continue;
    if (s.hero.x >= b.left() && s.hero.x <= b.right()) return dir;
    float d = std::fmin(std::abs(s.hero.x - b.left()), std::abs(s.hero.x - b.right()));
    if (!nearest || d < best) nearest = &b, best = d;
  }
  const bool rising = s.hero.y > lastY_;
  if (rising || !nearest) return airDir_ ? airDir_ : dir;
  return s.hero.x < nearest->left() ? 1 : -1;
}

bool Steering::wellInside(const Sight& s, const Box& floor) const {
  return s.hero.x - floor.left() > 0.8f && floor.right() - s.hero.x > 0.8f;
}

// Spikes or a crate right in front of the feet.
bool Steering::obstacleAhead(const Sight& s, int dir) const {
  const float f = feet(s);
  auto blocks = [&](const Box& b) {
    float near = dir > 0 ? b.left() : b.right();
    float d = dir * (near - s.hero.x);
    return d > 0 && d < def_.heroHalfWidth + 0.6f && b.top() > f + 0.1f && b.bottom() < f + 0.5f;
  };
  for (const Box& b : s.hazards)
    if (b.half.x < 3 && blocks(b)) return true;  // spikes, not the whole sea
  for (const Box& b : s.ground)
    if (b.half.x < 1 && blocks(b)) return true;  // a crate or a step block
  return false;
}

// A straight shot coming at the hero's height: sometimes hop over it.
void Steering::dodge(const Sight& s) {
  if (dodgeRest_ > 0) {
    --dodgeRest_;
    return;
  }
  for (const SeenShot& shot : s.botShots) {
    float towards = shot.dir * (s.hero.x - shot.at.x);
    if (!shot.straight || towards <= 0 || towards > 4.5f || std::abs(shot.at.y - s.hero.y) > 0.4f) continue;
    dodgeRest_ = 30;
    if (chance(skill_.dodge)) startJump(def_.dodgeHoldFrames, 0);
    return;
  }
  if (chance(def_.hopPerFrame)) startJump(def_.dodgeHoldFrames, 0);
}

// Pressing on without moving: jump whatever is in the way, and when even
// that does not help, explore the other way.
void Steering::checkStuck(const Sight& s, int dir) {
  if (!grounded_ || dir == 0 || std::abs(s.hero.x - lastX_) > 0.005f) {
    stuck_ = 0;
    return;
  }
  if (++stuck_ == def_.stuckFrames) startJump(def_.jumpHoldFrames, dir);
  if (stuck_ > 3 * def_.stuckFrames) {
    exploreDir_ = -dir;
    stuck_ = 0;
  }
}

bool Steering::startJump(int frames, int dir) {
  if (!grounded_ || jumpHeld_ > 0 || sinceJump_ < def_.jumpRestFrames) return jumpHeld_ > 0;
  // A held jump that the player lets go too soon is a hop.
  jumpHeld_ = frames > def_.dodgeHoldFrames && chance(skill_.jumpMisjudge) ? def_.dodgeHoldFrames : frames;
  sinceJump_ = 0;
  if (dir) airDir_ = dir;
  return true;
}

}  // namespace zubly::sim
