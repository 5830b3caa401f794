// The hero's second half: what happens when it touches something (hits,
// stars, water, gun pickups) and its death.
#include "fighters/fighter_steps.h"
#include "fighters/gun_pickups.h"
#include "fighters/hero.h"
#include "fighters/hero_damage.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/render/animator.h"
#include "state/match_referee.h"
#include "state/vocabulary.h"

namespace zubly {

void hero::onContact(engine::Object& other) {
  const std::string& tag = other.tag();
  if (tag == tags::kStar && !death) {
    fighter::playClip(audio, starsound);
    starMan = true;
    fighter::knockUp(rb, kStarKnockImpulse);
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
    if (!death) fighter::playClip(audio, dead);
    death = true;
    fuckdead();
  }
}

void hero::onTriggerEnter(engine::Object& other) {
  HeroHit hit = heroHit(other.tag(), ContactKind::Trigger);
  if (hit.damage && !death && !starMan) takeHit(hit);
  if (live < 0) {
    if (!death) {
      fighter::playClip(audio, dead);
      fuckdead();
    }
    death = true;
    return;
  }
  if (death) return;
  int gun = pickupGunIndex(other.name());
  if (gun < 0) return;
  fighter::showOnly(loadout::gunsOf(*this), gun);
  game().destroy(other);
  if (engine::Object* fire = firebtn.get()) fire->setActive(true);
}

void hero::takeHit(const HeroHit& hit) {
  live -= hit.damage;
  if (hit.knock) fighter::knockUp(rb, kEnemyKnockImpulse);
  hitFlash();
}

// Over-bright white for 0.1 s; the hurt sound follows when it ends.
void hero::hitFlash() {
  fighter::setColor(sprite, {kFlash, kFlash, kFlash, kFlash});
  schedule(&hero::colornorm, delays::kColorNorm);
}

void hero::colornorm() {
  fighter::setColor(sprite, {1, 1, 1, 1});
  if (!death) kick();
}

void hero::kick() { fighter::playClip(audio, damage); }

void hero::starStop() {
  fighter::playClip(audio, endstarsound);
  starMan = false;
  fighter::setColor(sprite, {1, 1, 1, 1});
}

void hero::fuckdead() {
  fighter::knockUp(rb, kDeathKnockImpulse);
  schedule(&hero::RespawnHero, delays::kRespawnHero);
  fighter::setAnim(anim, anim::kDead);
  canmove = false;
  fighter::hideAll(loadout::gunsOf(*this));  // the fire button stays shown
  fighter::hideAll(loadout::hatsOf(*this));
}


void hero::waterflash() {
  if (!flash) return;
  const engine::Vec3 p = object().position();
  for (int i = 0; i < kSplashCopies; ++i) game().instantiate(waterwool, {p.x, p.y - kSplashDrop, kSplashDepth});
  flash = false;
  fighter::playClip(audio, splash);
}

// Reports to the battle camera, which counts the fighters 0.2 s later, by
// when this object is gone.
void hero::RespawnHero() {
  if (engine::Object* cam = game().findWithTag(tags::kMainCamera))
    if (auto* referee = cam->get<MatchReferee>()) referee->checking();
  game().destroy(object());
}

}  // namespace zubly
