// The bot's contacts: other bots, step blocks, stars, water, damage, boxes,
// the hero, jump points and gun pickups; and what follows its death.
#include "fighters/bot.h"
#include "fighters/bot_pickups.h"
#include "fighters/fighter_steps.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "state/loadout.h"
#include "state/vocabulary.h"

namespace zubly {

namespace {
constexpr int kCoinSide = 2;  // a 1-in-2 chance is won on 2
}

void bot::onContact(engine::Object& other) {
  const std::string& tag = other.tag();
  if (tag == tags::kBot) bumpedByBot();  // also while dead
  if (other.name() == names::kJumperBasic) jump();
  if (tag == tags::kStar && !death) touchStar(other);
  if (tag == tags::kWater) touchWater();
  takeHitBy(tag, ContactKind::Solid);
  solidKill();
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
  takeHitBy(tag, ContactKind::Trigger);
  if (triggerKill() || death) return;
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

// A new gun replaces the one carried; a reload under way goes on.
void bot::pickUp(engine::Object& pickup) {
  std::optional<BotPickup> p = botPickup(pickup.name());
  if (!p) return;
  fighter::showOnly(guns, p->index);
  carry(flipbot);  // the gun shown, in its place from this frame
  randomjump = game().random().range(p->jumpFrom, p->jumpTo);
  gun = p->gun;
  if (p->setsGap) distance = kBladeGap;
  game().destroy(pickup);
  havegun = true;
}

void bot::killed() { schedule(&bot::plusik, delays::kPlusikAfterHit); }

void bot::splashed() { schedule(&bot::plusik, delays::kPlusikAfterWater); }

void bot::plusik() {
  if (engine::Object* marker = plusone.get()) marker->setActive(true);
  schedule(&bot::plusikoff, delays::kPlusikOff);
}

// Any call still pending on the bot is dropped with it.
void bot::plusikoff() {
  if (engine::Object* marker = plusone.get()) marker->setActive(false);
  reportAndLeave();
}

}  // namespace zubly
