#include "sim/battle_watch.h"

#include <algorithm>
#include <string>

#include "fighters/hero.h"
#include "platform/game.h"
#include "sim/sight.h"
#include "state/vocabulary.h"

namespace zubly::sim {

namespace {


bool isShot(const std::string& name) { return name.ends_with("(Clone)") && name.find("bullet") != std::string::npos; }

}  // namespace

void BattleWatch::begin(const engine::Game& game) {
  for (engine::Object* o : game.objects())
    if (o->hasTag(tags::kBot)) bots_.push_back(o->ref());
}

void BattleWatch::countShot(const engine::Object& o) {
  for (const engine::ObjectRef& r : shots_)
    if (r.refersTo(&o)) return;
  shots_.push_back(o.ref());
  ++(o.name().rfind("bot", 0) == 0 ? botShots_ : heroShots_);
}

// The hero's guns are objects of their own named "gun1" ... "gun7"; the
// bots' guns of the same names are parts of the bots.
int BattleWatch::heroGunShown(const engine::Game& game) const {
  for (const engine::Object* o : game.objects())
    if (!o->parent() && o->shown() && o->name().size() == 4 && gunNumberOf(o->name())) return gunNumberOf(o->name());
  return 0;
}

// A hit is any loss of health; a hero that is dead or gone counts as hit too.
void BattleWatch::watchHero(const engine::Game& game) {
  if (firstHit_) return;
  const engine::Object* o = game.findWithTag(tags::kHero);
  const hero* h = o ? o->get<hero>() : nullptr;
  if (!h || h->isDead() || h->health() < hero::kStartLive) firstHit_ = game.time();
}

void BattleWatch::afterFrame(const engine::Game& game) {
  watchHero(game);
  std::erase_if(shots_, [](const engine::ObjectRef& r) { return !r.get(); });
  for (const engine::Object* o : game.objects())
    if (isShot(o->name())) countShot(*o);
  int gun = heroGunShown(game);
  if (gun && gun != gun_) ++pickups_;
  gun_ = gun;
  botsGone_ =
      static_cast<int>(std::count_if(bots_.begin(), bots_.end(), [](const engine::ObjectRef& r) { return !r.get(); }));
  if (outcome_ == Outcome::Open) {
    if (game.findShownByName("win"))
      outcome_ = Outcome::Win;
    else if (game.findShownByName("gameover"))
      outcome_ = Outcome::Loss;
  }
}

void BattleWatch::fill(BattleResult& r) const {
  r.outcome = outcome_;
  r.heroShots = heroShots_;
  r.botShots = botShots_;
  r.pickups = pickups_;
  r.botsKilled = botsGone_;
  r.firstHit = firstHit_;
}

}  // namespace zubly::sim
