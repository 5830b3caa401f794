// The hero's second half: what happens when it touches something (hits,
// stars, water, gun pickups) and what follows its death.
#include "fighters/fighter_steps.h"
#include "fighters/gun_pickups.h"
#include "fighters/hero.h"
#include "platform/game.h"
#include "state/loadout.h"
#include "state/vocabulary.h"

namespace zubly {

void hero::onContact(engine::Object& other) {
  const std::string& tag = other.tag();
  if (tag == tags::kStar && !death) touchStar(other);
  if (tag == tags::kWater) touchWater();
  takeHitBy(tag, ContactKind::Solid);
  solidKill();
}

void hero::onTriggerEnter(engine::Object& other) {
  takeHitBy(other.tag(), ContactKind::Trigger);
  if (triggerKill() || death) return;
  int gun = pickupGunIndex(other.name());
  if (gun < 0) return;
  fighter::showOnly(guns, gun);
  carry(whenlook);  // the gun shown, in its place from this frame
  game().destroy(other);
  if (engine::Object* fire = firebtn.get()) fire->setActive(true);
}

// The fire button stays shown.
void hero::died() { schedule(&hero::RespawnHero, delays::kRespawnHero); }

void hero::RespawnHero() { reportAndLeave(); }

}  // namespace zubly
