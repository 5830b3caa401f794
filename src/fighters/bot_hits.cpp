// The bot's contacts: other bots, step blocks, stars, water, damage, boxes,
// the hero, jump points and gun pickups; and its death.
#include "fighters/bot.h"
#include "fighters/bot_damage.h"
#include "fighters/bot_pickups.h"
#include "fighters/fighter_steps.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/render/animator.h"
#include "state/match_referee.h"
#include "state/vocabulary.h"

namespace zubly {

namespace {
constexpr int kCoinSide = 2;  // a 1-in-2 chance is won on 2
}

void bot::onContact(engine::Object& other) {
  const std::string& tag = other.tag();
  if (tag == tags::kBot) bumpedByBot();  // also while dead
  if (other.name() == names::kJumperBasic) jump();
  if (tag == tags::kStar && !death) {
    fighter::playClip(audio, starsound);
    starMan = true;
    fighter::knockUp(rb, kBumpImpulse);
    game().destroy(other);
    schedule(&bot::starStop, delays::kBotStarStop);
  }
  if (tag == tags::kWater) {  // no guard: every touch of water, dead or not
    death = true;
    starMan = false;
    fuckdead();
    waterflash();
  }
  BotHit hit = botHit(tag, ContactKind::Solid);
  if (hit.damage && !death && !starMan) takeHit(hit);
  // Throws a bot with its life gone up again on every landing.
  if (live < 0) {
    if (!death) {
      fighter::playClip(audio, dead);
      schedule(&bot::plusik, delays::kPlusikAfterHit);
    }
    death = true;
    fuckdead();
  }
  if (tag == tags::kBox && gr && !death && game().random().oneIn(2, kCoinSide)) jump();
  if (tag == tags::kHero && !death) reverseneedbacktoportal();  // backs off to the farther portal
}

void bot::onTriggerEnter(engine::Object& other) {
  const std::string& tag = other.tag();
  if (tag == tags::kJumpPointLeft && !flipbot && gr) {
    jump();
    distance = kJumpPointGap;
  }
  if (tag == tags::kJumpPointRight && flipbot && gr) {
    jump();
    distance = kJumpPointGap;
  }
  BotHit hit = botHit(tag, ContactKind::Trigger);
  if (hit.damage && !death && !starMan) takeHit(hit);
  if (live < 0) {
    if (!death) {
      fighter::playClip(audio, dead);
      schedule(&bot::plusik, delays::kPlusikAfterHit);
      fuckdead();
    }
    death = true;
    return;
  }
  if (death) return;
  pickUp(other);
}

// Another bot: both jump apart and head for a portal, the nearer or the
// farther at even odds.
void bot::bumpedByBot() {
  fighter::knockUp(rb, kBumpImpulse);
  if (game().random().range(1, 2) == 1)
    reverseneedbacktoportal();
  else
    needbacktoportal();
}

void bot::takeHit(const BotHit& hit) {
  live -= hit.damage;
  if (hit.jumpChance && game().random().oneIn(2, kCoinSide) && gr) jump();
  if (hit.knock) fighter::knockUp(rb, kEnemyKnockImpulse);
  hitFlash();
}

// A new gun replaces the one carried; a reload under way goes on.
void bot::pickUp(engine::Object& pickup) {
  std::optional<BotPickup> p = botPickup(pickup.name());
  if (!p) return;
  fighter::showOnly(loadout::gunsOf(*this), p->index);
  randomjump = game().random().range(p->jumpFrom, p->jumpTo);
  gun = p->gun;
  if (p->setsGap) distance = kBladeGap;
  game().destroy(pickup);
  havegun = true;
}

// Over-bright white for 0.1 s; the hurt sound follows when it ends.
void bot::hitFlash() {
  fighter::setColor(sprite, {kFlash, kFlash, kFlash, kFlash});
  schedule(&bot::colornorm, delays::kColorNorm);
}

void bot::colornorm() {
  fighter::setColor(sprite, {1, 1, 1, 1});
  if (!death) fighter::playClip(audio, damage);
}

// Runs even on a dead bot that has not been removed yet.
void bot::starStop() {
  fighter::playClip(audio, endstarsound);
  starMan = false;
  fighter::setColor(sprite, {1, 1, 1, 1});
}

void bot::fuckdead() {
  fighter::knockUp(rb, kDeathKnockImpulse);
  fighter::setAnim(anim, anim::kDead);
  canmove = false;  // the body stays dynamic and falls
  fighter::hideAll(loadout::gunsOf(*this));
  fighter::hideAll(loadout::hatsOf(*this));
}


// Once per bot.
void bot::waterflash() {
  if (!flash) return;
  schedule(&bot::plusik, delays::kPlusikAfterWater);
  fighter::playClip(audio, splash);
  const engine::Vec3 p = object().position();
  for (int i = 0; i < kSplashCopies; ++i) game().instantiate(waterwool, {p.x, p.y - kSplashDrop, kSplashDepth});
  flash = false;
}

void bot::plusik() {
  if (engine::Object* marker = plusone.get()) marker->setActive(true);
  schedule(&bot::plusikoff, delays::kPlusikOff);
}

// The camera counts the fighters 0.2 s later, by when this bot is gone; any
// later call still pending on it is dropped with it.
void bot::plusikoff() {
  if (engine::Object* marker = plusone.get()) marker->setActive(false);
  if (engine::Object* cam = game().findWithTag(tags::kMainCamera))
    if (auto* referee = cam->get<MatchReferee>()) referee->checking();
  game().destroy(object());
}

}  // namespace zubly
