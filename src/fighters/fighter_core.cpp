// The fighter core's start-up, motion and carrying.
#include "fighters/fighter_core.h"

#include "fighters/fighter_steps.h"
#include "fighters/hero_spawn.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"
#include "state/loadout.h"

namespace zubly {

void FighterCore::attach() {
  anim = object().get<engine::Animator>();
  rb = object().get<engine::Body>();
  audio = object().get<engine::AudioSource>();
  sprite = object().get<engine::Sprite>();
  // Holds the body until Startmove makes it dynamic again.
  if (rb) rb->setKinematic(true);
}

// The number is kept even when it is out of range, so hatNumber() can report a hat that is not
// shown. Numbers count from 1 and the array from 0: hat 11 is hats[10]. Hats already active are
// not hidden here.
void FighterCore::wearHat(int number) {
  coin = number;
  if (coin < 1 || coin > loadout::kHatCount) return;
  if (engine::Object* hat = hats[static_cast<size_t>(coin - 1)].get()) hat->setActive(true);
}

void FighterCore::placeByMap() {
  std::optional<SpawnArea> area = heroSpawnArea(lvl);
  if (!area) return;  // stays where the scene put it
  float x = game().random().range(area->xFrom, area->xTo);
  object().setPosition({x, area->y, kFighterDepth});
}

void FighterCore::Startmove() {
  if (rb) rb->setKinematic(false);
  canmove = true;
}

// Without a feet marker the fighter counts as airborne. The result stays in `gr` until the next
// probe, so readers before that see the older value.
void FighterCore::probeGround() {
  const engine::Object* feet = groundCheck.get();
  gr = feet &&
       game().physics().overlapCircleNear(rb ? rb->box2d() : nullptr, feet->position().xy(), kProbeRadius, WhatIsGR);
}

void FighterCore::jump() { fighter::knockUp(rb, rules_.jumpImpulse); }

// Draws a fresh colour on each call and keeps it for lastTint().
void FighterCore::tint() {
  color = fighter::randomTint(game().random(), kTintMin, kTintMax);
  fighter::setColor(sprite, color);
}

// Reads the position at the call, so it must run again after the fighter moves.
void FighterCore::carry(bool right) {
  fighter::carryLoadout(guns, hats, object().position(), right, rules_.mirrorCarried);
}

}  // namespace zubly
