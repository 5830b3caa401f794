#include "sim/goal_picker.h"

#include <cmath>

namespace zubly::sim {

namespace {

constexpr float kSamePlace = 0.8f;   // m: a portal seen again within this is the same one
constexpr float kWaitBeside = 2.5f;  // m from a portal's spot while waiting armed
constexpr float kTooClose = 1.2f;    // m: a straight shot would start beyond the bot

// Distances to keep from a bot, m: the straight guns shoot from about a
// metre in front of the hero, the shells land some metres away, the blade
// hurts only by touch.
float gapFor(int gun) {
  switch (gun) {
    case 1: return 4.5f;
    case 5: return 3.5f;
    case 3:
    case 4: return 4.0f;
    default: return 0.2f;
  }
}

// Reach of a shot, m (spawn offset plus flight before it is removed).
float reachFor(int gun) {
  switch (gun) {
    case 1: return 10.0f;
    case 5: return 7.0f;
    case 3:
    case 4: return 8.0f;
    default: return 0.6f;
  }
}

const SeenBot* nearestBot(const Sight& s) {
  const SeenBot* best = nullptr;
  for (const SeenBot& b : s.bots)
    if (!b.down && (!best || (b.at - s.hero).length() < (best->at - s.hero).length())) best = &b;
  return best;
}

}  // namespace

int gunRank(int gun) {
  switch (gun) {
    case 1: return 5;
    case 5: return 4;
    case 3: return 3;
    case 4: return 2;
    case 7: return 1;
    default: return 0;
  }
}

Goal GoalPicker::pick(const Sight& s, double now, std::mt19937_64& rng) {
  remember(s, now);
  if (now - judgedAt_ >= def_.judgement) {
    judgedAt_ = now;
    offLine_ = std::uniform_real_distribution<double>(0, 1)(rng) < skill_.shotMisjudge;
  }
  if (!s.heroShown) return {};
  if (auto g = betterPickup(s)) return *g;
  const SeenBot* bot = nearestBot(s);
  if (s.heroGun == 0) {
    if (auto g = nearestPortal(s.hero, 0)) return *g;
    return {};
  }
  if (bot) return fight(s, *bot);
  // Armed with no bot about: wait beside a portal (bots come for guns), off
  // the spot where a worse gun would be pressed into the hero's hand; when
  // none comes for a while, go and look for them.
  if (!lastBot_) {
    if (now - anyBotSeen_ < def_.patience)
      if (auto g = nearestPortal(s.hero, kWaitBeside)) return *g;
    return {};
  }
  Goal g;
  g.explore = false;
  g.at = *lastBot_;
  return g;
}

void GoalPicker::remember(const Sight& s, double now) {
  for (engine::Vec2 p : s.portals) {
    bool known = false;
    for (engine::Vec2 q : portals_) known |= (p - q).length() < kSamePlace;
    if (!known) portals_.push_back(p);
  }
  for (const SeenBot& b : s.bots)
    if (!b.down) lastBot_ = b.at, lastBotTime_ = now, anyBotSeen_ = now;
  // A remembered place where nothing is seen any more is forgotten.
  if (lastBot_ && (now - lastBotTime_ > def_.botMemory ||
                   (s.heroShown && std::abs(lastBot_->x - s.hero.x) < 1.0f && s.bots.empty())))
    lastBot_.reset();
}

std::optional<Goal> GoalPicker::betterPickup(const Sight& s) const {
  const SeenPickup* best = nullptr;
  for (const SeenPickup& p : s.pickups)
    if (gunRank(p.gun) > gunRank(s.heroGun) && (!best || gunRank(p.gun) > gunRank(best->gun))) best = &p;
  if (!best) return std::nullopt;
  Goal g;
  g.explore = false;
  g.at = best->at;
  g.closeEnough = 0.05f;  // walk right into it
  return g;
}

std::optional<Goal> GoalPicker::nearestPortal(engine::Vec2 from, float beside) const {
  const engine::Vec2* best = nullptr;
  for (const engine::Vec2& p : portals_)
    if (!best || (p - from).length() < (*best - from).length()) best = &p;
  if (!best) return std::nullopt;
  Goal g;
  g.explore = false;
  g.at = *best;
  g.closeEnough = 0.05f;
  if (beside > 0) {
    g.at.x += from.x < best->x ? -beside : beside;
    g.closeEnough = 0.5f;
  }
  return g;
}

Goal GoalPicker::fight(const Sight& s, const SeenBot& bot) const {
  const engine::Vec2 d = bot.at - s.hero;
  const int side = d.x >= 0 ? 1 : -1;
  Goal g;
  g.explore = false;
  g.face = side;
  // Close in to the gun's distance, back off when too close for the shot
  // to leave the barrel before the bot, otherwise stand and shoot: moving
  // away would turn the hero's back to the bot.
  const float gap = gapFor(s.heroGun), dx = std::abs(d.x);
  g.at = bot.at;
  if (dx > gap + 1.0f) {
    g.at.x = bot.at.x - side * gap;
    g.closeEnough = 0.5f;
  } else if (s.heroGun != 7 && dx < kTooClose) {
    g.at.x = bot.at.x - side * (kTooClose + 1.0f);
    g.closeEnough = 0.2f;
  } else {
    g.at.x = s.hero.x;
    g.closeEnough = 1.0f;
  }
  const bool facing = (side > 0) == s.heroFacingRight;
  g.fire = s.fireButtonShown && facing && inRange(s, d);
  return g;
}

bool GoalPicker::inRange(const Sight& s, engine::Vec2 d) const {
  const int gun = s.heroGun;
  const bool lobbed = gun == 3 || gun == 4;
  float tolerance = lobbed ? def_.lobTolerance : gun == 7 ? 0.6f : def_.levelTolerance;
  if (offLine_ && gun != 7) tolerance = def_.offLineTolerance;
  return std::abs(d.y) <= tolerance && std::abs(d.x) <= reachFor(gun) && (gun == 7 || std::abs(d.x) >= 0.9f);
}

}  // namespace zubly::sim
