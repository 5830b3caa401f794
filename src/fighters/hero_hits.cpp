// The hero's second half: what happens when it touches something (hits,
// stars, water, gun pickups) and its death.
#include "arena/match_referee.h"
#include "fighters/gun_pickups.h"
#include "fighters/hero.h"
#include "fighters/hero_damage.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/render/animator.h"
#include "state/vocabulary.h"

namespace zubly {

void hero::onContact(engine::Object& other) {
  const std::string& tag = other.tag();
  if (tag == tags::kStar && !death) {
    playClip(starsound);
    starMan = true;
    knockUp(kStarKnockImpulse);
    game().destroy(other);
    schedule(&hero::starStop, delays::kHeroStarStop);
  }
  if (tag == tags::kWater) {  // no guard: every touch of water, dead or not
    death = true;
    starMan = false;
    fuckdead();
    waterflash();
  }
  HeroHit hit = heroHit(tag, ContactKind::Solid);
  if (hit.damage && !death && !starMan) takeHit(hit);
  // Knocks a hero with its health gone up again on every landing.
  if (live < 0) {
    if (!death) playClip(dead);
    death = true;
    fuckdead();
  }
}

void hero::onTriggerEnter(engine::Object& other) {
  HeroHit hit = heroHit(other.tag(), ContactKind::Trigger);
  if (hit.damage && !death && !starMan) takeHit(hit);
  if (live < 0) {
    if (!death) {
      playClip(dead);
      fuckdead();
    }
    death = true;
    return;
  }
  if (death) return;
  int gun = pickupGunIndex(other.name());
  if (gun < 0) return;
  auto g = guns();
  for (int i = 0; i < kHeroGunCount; ++i)
    if (engine::Object* o = g[i]->get()) o->setActive(i == gun);
  game().destroy(other);
  if (engine::Object* fire = firebtn.get()) fire->setActive(true);
}

void hero::takeHit(const HeroHit& hit) {
  live -= hit.damage;
  if (hit.knock) knockUp(kEnemyKnockImpulse);
  hitFlash();
}

// Over-bright white for 0.1 s; the hurt sound follows when it ends.
void hero::hitFlash() {
  setColor({kFlash, kFlash, kFlash, kFlash});
  schedule(&hero::colornorm, delays::kColorNorm);
}

void hero::colornorm() {
  setColor({1, 1, 1, 1});
  if (!death) kick();
}

void hero::kick() { playClip(damage); }

void hero::starStop() {
  playClip(endstarsound);
  starMan = false;
  setColor({1, 1, 1, 1});
}

void hero::fuckdead() {
  knockUp(kDeathKnockImpulse);
  schedule(&hero::RespawnHero, delays::kRespawnHero);
  setAnim(anim::kDead);
  canmove = false;
  hideGunsAndHats();  // the fire button stays shown
}

void hero::hideGunsAndHats() {
  for (engine::ObjectRef* ref : guns())
    if (engine::Object* o = ref->get()) o->setActive(false);
  for (engine::ObjectRef* ref : hats())
    if (engine::Object* o = ref->get()) o->setActive(false);
}

void hero::waterflash() {
  if (!flash) return;
  const engine::Vec3 p = object().position();
  for (int i = 0; i < kSplashCopies; ++i) game().instantiate(waterwool, {p.x, p.y - kSplashDrop, kSplashDepth});
  flash = false;
  playClip(splash);
}

// Reports to the battle camera, which counts the fighters 0.2 s later, by
// when this object is gone.
void hero::RespawnHero() {
  if (engine::Object* cam = game().findWithTag(tags::kMainCamera))
    if (auto* referee = cam->get<MatchReferee>()) referee->checking();
  game().destroy(object());
}

}  // namespace zubly
