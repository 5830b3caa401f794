// The fighter core's contacts and death: stars, water, hits by the side's
// damage table, the hit flash, the death routine and the splash.
#include "fighters/fighter_core.h"
#include "fighters/fighter_steps.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "platform/render/animator.h"
#include "state/loadout.h"
#include "state/match_referee.h"
#include "state/vocabulary.h"

namespace zubly {

namespace {
constexpr int kCoinSide = 2;  // a 1-in-2 chance is won on 2
}

void FighterCore::touchStar(engine::Object& star) {
  fighter::playClip(audio, starsound);
  starMan = true;
  fighter::knockUp(rb, kStarKnockImpulse);
  game().destroy(star);
  schedule(&FighterCore::starStop, rules_.starSeconds);
}

// No guard: every touch of water, dead or not.
void FighterCore::touchWater() {
  death = true;
  starMan = false;
  fuckdead();
  waterflash();
}

void FighterCore::takeHitBy(const std::string& tag, ContactKind kind) {
  const Hit hit = hitBy(rules_.damage, tag, kind);
  if (!hit.damage || death || starMan) return;
  live -= hit.damage;
  if (hit.jumpChance && game().random().oneIn(2, kCoinSide) && gr) jump();
  if (hit.knock) fighter::knockUp(rb, kEnemyKnockImpulse);
  hitFlash();
}

// Knocks a fighter with its health gone up again on every landing.
void FighterCore::solidKill() {
  if (live >= 0) return;
  if (!death) {
    fighter::playClip(audio, dead);
    killed();
  }
  death = true;
  fuckdead();
}

bool FighterCore::triggerKill() {
  if (live >= 0) return false;
  if (!death) {
    fighter::playClip(audio, dead);
    killed();
    fuckdead();
  }
  death = true;
  return true;
}

// Over-bright white for 0.1 s; the hurt sound follows when it ends.
void FighterCore::hitFlash() {
  fighter::setColor(sprite, {kFlash, kFlash, kFlash, kFlash});
  schedule(&FighterCore::colornorm, delays::kColorNorm);
}

void FighterCore::colornorm() {
  fighter::setColor(sprite, {1, 1, 1, 1});
  if (!death) kick();
}

void FighterCore::kick() { fighter::playClip(audio, damage); }

// Runs even on a dead fighter that has not been removed yet.
void FighterCore::starStop() {
  fighter::playClip(audio, endstarsound);
  starMan = false;
  fighter::setColor(sprite, {1, 1, 1, 1});
}

void FighterCore::fuckdead() {
  fighter::knockUp(rb, kDeathKnockImpulse);
  died();
  fighter::setAnim(anim, anim::kDead);
  canmove = false;  // the body stays dynamic and falls
  fighter::hideAll(guns);
  fighter::hideAll(hats);
}

// Once per fighter.
void FighterCore::waterflash() {
  if (!flash) return;
  splashed();
  fighter::playClip(audio, splash);
  const engine::Vec3 p = object().position();
  for (int i = 0; i < rules_.splashCopies; ++i) game().instantiate(waterwool, {p.x, p.y - kSplashDrop, kSplashDepth});
  flash = false;
}

void FighterCore::reportAndLeave() {
  if (engine::Object* cam = game().findWithTag(tags::kMainCamera))
    if (auto* referee = cam->get<MatchReferee>()) referee->checking();
  game().destroy(object());
}

}  // namespace zubly
