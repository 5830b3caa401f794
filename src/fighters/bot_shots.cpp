#include "fighters/bot_shots.h"

#include "state/vocabulary.h"

namespace zubly {

const std::array<BotShot, 8>& botShots() {
  using namespace delays;
  static const std::array<BotShot, 8> table{{
      {1, false, 29, &bot::gun1fireBall, {-0.5f, -0.09f, -1.45f}, 0.07, &bot::gun1bulletLeft,
       {-1.1f, -0.1f, -1.2f}, 0.38, &bot::gun1boom, kBotReloadGun1},
      {1, true, 29, &bot::gun1fireBall, {0.5f, -0.09f, -1.45f}, 0.07, &bot::gun1bulletRight,
       {1.1f, -0.1f, -1.2f}, 0.38, &bot::gun1boom, kBotReloadGun1},
      {5, false, 14, nullptr, {}, 0, &bot::gun5bulletLeft, {-0.95f, -0.1f, -1.45f}, 0.32, nullptr, kBotReloadGun5},
      {5, true, 14, nullptr, {}, 0, &bot::gun5bulletRight, {0.95f, -0.1f, -1.45f}, 0.32, nullptr, kBotReloadGun5},
      {4, false, 19, &bot::gun5fireBall, {-0.8f, -0.09f, -1.45f}, 0.29, &bot::gun4bulletLeft,
       {-0.83f, -0.09f, -1.2f}, 0, &bot::gun4boom, kBotReloadGun4},
      {4, true, 19, &bot::gun5fireBall2, {0.8f, -0.09f, -1.45f}, 0.29, &bot::gun4bulletRight,
       {0.83f, -0.09f, -1.2f}, 0, &bot::gun4boom, kBotReloadGun4},
      {3, false, 34, nullptr, {}, 0, &bot::gun3bulletLeft, {-0.05f, -0.09f, -1.2f}, 0, &bot::gun3boom, kBotReloadGun3},
      {3, true, 34, nullptr, {}, 0, &bot::gun3bulletRight, {0.05f, -0.09f, -1.2f}, 0, &bot::gun3boom, kBotReloadGun3},
  }};
  return table;
}

}  // namespace zubly
