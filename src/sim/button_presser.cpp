/*
 * Turns the wanted buttons into touches, sending only the changes between held_ and what is
 * wanted.
 */
#include "sim/button_presser.h"

#include "platform/frontend/pointer_ids.h"
#include "platform/game.h"

namespace zubly::sim {

namespace {
// Left, right, jump, fire: the names of the battle's control buttons.
constexpr const char* kButtons[4] = {"btnleft", "btnright", "jumpbtn", "firebtn"};
}  // namespace

void ButtonPresser::set(engine::Game& game, int index, bool down) {
  // Each button has a finger of its own, so running, jumping and firing can overlap.
  const int pointer = engine::pointer_ids::kSimulatorBase + index;
  if (!down) {
    router_.up(game, pointer);
    held_[index] = false;
    return;
  }
  engine::Object* button = game.findShownByName(kButtons[index]);
  // held_ stays false after a failed tap, so apply() tries again at its next call while the button
  // is still wanted.
  if (!button) return;
  engine::Object* hit = router_.down(game, canvas_, pointer, canvas_.centreOf(*button));
  if (hit != button) {
    if (hit) router_.up(game, pointer);  // landed on something else: lift the finger
    return;
  }
  held_[index] = true;
  ++taps_;
}

void ButtonPresser::apply(engine::Game& game, const Presses& want) {
  const std::array<bool, 4> wanted{want.left, want.right, want.jump, want.fire};
  for (int i = 0; i < 4; ++i)
    if (wanted[i] != held_[i]) set(game, i, wanted[i]);
}

void ButtonPresser::releaseAll(engine::Game& game) {
  for (int i = 0; i < 4; ++i)
    if (held_[i]) set(game, i, false);
}

}  // namespace zubly::sim
