// The bot's firing: eight per-frame chances, one per gun and facing, each
// firing the gun it carries whether or not the hero is in front of it.
#include <array>

#include "fighters/bot.h"
#include "fighters/bot_shots.h"
#include "fighters/fighter_steps.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"

namespace zubly {

void bot::fireTests() {
  using Op = void (bot::*)();
  // The loop pairs entry i here with row i of botShots(), so reordering only one of the two lists
  // would fire the wrong gun.
  static constexpr std::array<Op, 8> kOps = {&bot::gun1fireleft,  &bot::gun1fireright, &bot::gun5fireleft,
                                             &bot::gun5fireright, &bot::gun4fireleft,  &bot::gun4fireright,
                                             &bot::gun3fireleft,  &bot::gun3fireright};
  const auto& shots = botShots();
  for (size_t i = 0; i < shots.size(); ++i) {
    // The draw comes before the gun and facing tests, so every row draws on each call, whichever
    // gun is carried.
    bool win = game().random().oneIn(shots[i].chance, kFireDraw);
    // At most one row fits a given gun and facing. Gun 7 has no row, so a bot carrying it fires
    // nothing here.
    if (win && gun == shots[i].gun && flipbot == shots[i].right) (this->*kOps[i])();
  }
}

void bot::gun1fireleft() { fire(botShots()[0]); }
void bot::gun1fireright() { fire(botShots()[1]); }
void bot::gun5fireleft() { fire(botShots()[2]); }
void bot::gun5fireright() { fire(botShots()[3]); }
void bot::gun4fireleft() { fire(botShots()[4]); }
void bot::gun4fireright() { fire(botShots()[5]); }
void bot::gun3fireleft() { fire(botShots()[6]); }
void bot::gun3fireright() { fire(botShots()[7]); }

// A win while reloading is simply lost.
void bot::fire(const BotShot& shot) {
  if (!canfire) return;
  const engine::Vec3 p = object().position();
  // Offsets add to x and y only; z is used as it stands. For gun 1 facing left at (2, 1), the
  // flash lands at (1.5, 0.91, -1.45).
  auto at = [&p](engine::Vec3 off) { return engine::Vec3{p.x + off.x, p.y + off.y, off.z}; };
  if (shot.flash) game().destroy(game().instantiate(this->*shot.flash, at(shot.flashAt)), shot.flashLife);
  engine::Object& projectile = game().instantiate(this->*shot.projectile, at(shot.projectileAt));
  if (shot.projectileLife > 0) game().destroy(projectile, shot.projectileLife);
  engine::ClipPtr clip;
  if (shot.clip) {
    clip = this->*shot.clip;
  } else {
    igun5 = game().random().range(1, 2);
    clip = igun5 == 1 ? boom1 : boom2;
  }
  fighter::playClip(audio, clip);
  schedule(&bot::respawnBullet, shot.reload);
  // Stays false until respawnBullet runs, shot.reload seconds later; wins before then return at
  // the top.
  canfire = false;
}

void bot::respawnBullet() { canfire = true; }

}  // namespace zubly
