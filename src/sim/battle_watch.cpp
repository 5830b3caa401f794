#include "sim/battle_watch.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "fighters/bot.h"
#include "fighters/hero.h"
#include "platform/game.h"
#include "sim/sight.h"
#include "state/vocabulary.h"

namespace zubly::sim {

namespace {

constexpr std::string_view kWin = "win", kGameover = "gameover";  // the outcome panels

constexpr double kStallSeconds = 2.0;   // s of holding one direction
constexpr float kStallDistance = 0.3f;  // m: getting less far than this in that time is getting nowhere

bool isShot(const std::string& name) { return name.ends_with("(Clone)") && name.find("bullet") != std::string::npos; }

// A gun of the hero's own: named "gun1" ... "gun7", not part of a bot.
bool herosGun(const engine::Object& o) { return !o.parent() && o.name().size() == 4 && gunNumberOf(o.name()); }

bool watched(const engine::Object& o) {
  const std::string& name = o.name();
  return isShot(name) || herosGun(o) || std::string_view(name) == kWin || std::string_view(name) == kGameover;
}

}  // namespace

void BattleWatch::begin(const engine::Game& game) {
  for (engine::Object* o : game.objects()) {
    if (o->hasTag(tags::kBot)) bots_.push_back(o->ref());
    if (o->hasTag(tags::kBot) || o->hasTag(tags::kHero)) runs_.push_back({o->ref()});
  }
}

// The direction a live, moving fighter holds this frame; 0 for none.
static int heldDirection(const engine::Object& o) {
  float run = 0;
  if (const hero* h = o.get<hero>()) {
    if (h->isDead() || !h->canmove) return 0;
    run = h->runSpeed();
  } else if (const bot* b = o.get<bot>()) {
    if (b->isDead() || !b->canmove) return 0;
    run = b->runSpeed();
  }
  return run > 0 ? 1 : run < 0 ? -1 : 0;
}

void BattleWatch::watchStalls(const engine::Game& game) {
  for (Run& r : runs_) {
    const engine::Object* o = r.who.get();
    if (!o) continue;
    const int dir = heldDirection(*o);
    const engine::Vec2 at = o->position().xy();
    if (dir != r.dir || std::abs(at.x - r.from.x) >= kStallDistance) {  // a new run, or getting on
      r = {r.who, dir, at, game.time()};
      continue;
    }
    if (dir == 0) continue;
    // One stall for each time it gets stuck, however long it stays.
    if (!r.stalled && game.time() - r.since >= kStallSeconds) {
      stalls_.push_back({o->hasTag(tags::kHero) ? "hero" : o->name(), at, dir, game.time()});
      r.stalled = true;
    }
  }
}

void BattleWatch::countShot(const engine::Object& o) {
  for (const engine::ObjectRef& r : shots_)
    if (r.refersTo(&o)) return;
  shots_.push_back(o.ref());
  ++(o.name().rfind("bot", 0) == 0 ? botShots_ : heroShots_);
}

// A hit is any loss of health; a hero that is dead or gone counts as hit too.
void BattleWatch::watchHero(const engine::Game& game) {
  if (firstHit_) return;
  const engine::Object* o = game.findWithTag(tags::kHero);
  const hero* h = o ? o->get<hero>() : nullptr;
  if (!h || h->isDead() || h->health() < hero::kStartLive) firstHit_ = game.time();
}

// One pass over the watched objects finds the new shots, the gun in the
// hero's hand and the outcome panels. The hero's guns are objects of their
// own named "gun1" ... "gun7"; the bots' guns of the same names are parts of
// the bots.
void BattleWatch::afterFrame(const engine::Game& game) {
  watchHero(game);
  watchStalls(game);
  std::erase_if(shots_, [](const engine::ObjectRef& r) { return !r.get(); });
  if (!listed_ || game.objectSerial() != serial_ || game.objects().size() != count_) list(game);
  int gun = 0;
  bool winShown = false, gameoverShown = false;
  for (const engine::Object* o : watched_) {
    const std::string& name = o->name();
    if (isShot(name)) countShot(*o);
    if (!gun && herosGun(*o) && o->shown()) gun = gunNumberOf(name);
    if (std::string_view(name) == kWin && o->shown()) winShown = true;
    if (std::string_view(name) == kGameover && o->shown()) gameoverShown = true;
  }
  if (gun && gun != gun_) ++pickups_;
  gun_ = gun;
  botsGone_ =
      static_cast<int>(std::count_if(bots_.begin(), bots_.end(), [](const engine::ObjectRef& r) { return !r.get(); }));
  if (outcome_ == Outcome::Open) {
    if (winShown)
      outcome_ = Outcome::Win;
    else if (gameoverShown)
      outcome_ = Outcome::Loss;
  }
}

void BattleWatch::list(const engine::Game& game) {
  watched_.clear();
  for (const engine::Object* o : game.objects())
    if (watched(*o)) watched_.push_back(o);
  serial_ = game.objectSerial();
  count_ = game.objects().size();
  listed_ = true;
}

void BattleWatch::fill(BattleResult& r) const {
  r.outcome = outcome_;
  r.heroShots = heroShots_;
  r.botShots = botShots_;
  r.pickups = pickups_;
  r.botsKilled = botsGone_;
  r.firstHit = firstHit_;
  r.stalls = stalls_;
}

}  // namespace zubly::sim
