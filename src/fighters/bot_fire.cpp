// The bot's firing: per-frame chances, one per gun and facing, each firing
// the gun it carries whether or not the hero is in front of it.
#include "fighters/bot.h"
#include "fighters/bot_shots.h"
#include "fighters/fighter_steps.h"
#include "platform/game.h"

namespace zubly {

void bot::fireTests() {
  for (const BotShot& shot : botShots()) {
    bool win = game().random().oneIn(shot.gun->botShot.chance, kFireDraw);
    if (win && gun == shot.gun->number && flipbot == shot.right) fire(shot);
  }
}

// A win while reloading is simply lost. Offsets are given for a left shot.
void bot::fire(const BotShot& shot) {
  if (!canfire) return;
  const loadout::BotShot& s = shot.gun->botShot;
  const loadout::ShotTemplates& t = shots[static_cast<size_t>(shot.index)];
  const engine::Vec3 p = object().position();
  const float side = shot.right ? -1.0f : 1.0f;
  auto at = [&](engine::Vec3 off) { return engine::Vec3{p.x + off.x * side, p.y + off.y, off.z}; };
  if (s.hasFlash) {
    const engine::ObjectTemplate& flash = shot.right && shot.gun->secondFlashToTheRight ? t.fireBall2 : t.fireBall;
    game().destroy(game().instantiate(flash, at(s.flashAt)), s.flashLife);
  }
  engine::Object& projectile = game().instantiate(shot.right ? t.bulletRight : t.bulletLeft, at(s.projectileAt));
  if (s.projectileLife > 0) game().destroy(projectile, s.projectileLife);
  engine::ClipPtr clip = shotClips[static_cast<size_t>(shot.index)];
  if (shot.gun->clip2) {
    igun5 = game().random().range(1, 2);
    if (igun5 == 2) clip = shotClips2[static_cast<size_t>(shot.index)];
  }
  fighter::playClip(audio, clip);
  schedule(&bot::respawnBullet, s.reload);
  canfire = false;
}

void bot::respawnBullet() { canfire = true; }

}  // namespace zubly
