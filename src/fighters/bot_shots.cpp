#include "fighters/bot_shots.h"

#include "state/vocabulary.h"

namespace zubly {

namespace {

// The right-hand twin of a left shot: the same shot with its x offsets
// mirrored, fired from the right-hand templates.
BotShot mirrored(BotShot left, engine::ObjectTemplate bot::*flash, engine::ObjectTemplate bot::*projectile) {
  BotShot right = left;
  right.right = true;
  right.flash = flash;
  right.flashAt.x = -left.flashAt.x;
  right.projectile = projectile;
  right.projectileAt.x = -left.projectileAt.x;
  return right;
}

}  // namespace

const std::array<BotShot, 8>& botShots() {
  using namespace delays;
  // One shot a row; the formatter would give every field a line.
  // clang-format off
  static const BotShot gun1{1, false, 29, &bot::gun1fireBall, {-0.5f, -0.09f, -1.45f}, 0.07, &bot::gun1bulletLeft,
                            {-1.1f, -0.1f, -1.2f}, 0.38, &bot::gun1boom, kBotReloadGun1};
  static const BotShot gun5{5, false, 14, nullptr, {}, 0, &bot::gun5bulletLeft, {-0.95f, -0.1f, -1.45f}, 0.32,
                            nullptr, kBotReloadGun5};
  static const BotShot gun4{4, false, 19, &bot::gun5fireBall, {-0.8f, -0.09f, -1.45f}, 0.29, &bot::gun4bulletLeft,
                            {-0.83f, -0.09f, -1.2f}, 0, &bot::gun4boom, kBotReloadGun4};
  static const BotShot gun3{3, false, 34, nullptr, {}, 0, &bot::gun3bulletLeft, {-0.05f, -0.09f, -1.2f}, 0,
                            &bot::gun3boom, kBotReloadGun3};
  static const std::array<BotShot, 8> table{{
      gun1, mirrored(gun1, &bot::gun1fireBall, &bot::gun1bulletRight),
      gun5, mirrored(gun5, nullptr, &bot::gun5bulletRight),
      gun4, mirrored(gun4, &bot::gun5fireBall2, &bot::gun4bulletRight),
      gun3, mirrored(gun3, nullptr, &bot::gun3bulletRight),
  }};
  // clang-format on
  return table;
}

}  // namespace zubly
