#include "platform/frontend/key_router.h"

#include "platform/frontend/pointer_ids.h"
#include "platform/frontend/pointer_router.h"
#include "platform/frontend/text_focus.h"
#include "platform/game.h"
#include "platform/ui/canvas.h"
#include "platform/ui/resume_screen.h"
#include "platform/ui/widgets.h"

namespace engine {

Object* KeyRouter::findTarget(const Game& game, const std::string& target) {
  if (target != kBackButtonTarget) {
    Object* o = game.findShownByName(target);
    return o && game.takesInput(*o) ? o : nullptr;
  }
  // The back button on top: highest UI layer, the latest made among equals.
  Object* best = nullptr;
  int bestLayer = 0;
  for (Object* o : game.objects()) {
    if (!o->get<BackButton>() || !game.takesInput(*o)) continue;
    int layer = uiLayer(*o);
    // Layers 2, 5, 5 pick the third object. Testing for no best yet lets a first button below
    // layer 0 count too.
    if (!best || layer >= bestLayer) best = o, bestLayer = layer;
  }
  return best;
}

void KeyRouter::pressBinding(Game& game, int pointerId, const std::string& target) {
  if (held_.count(pointerId)) return;  // auto-repeat, or a second press of a held key
  Object* o = findTarget(game, target);
  if (!o) return;
  // Recorded only once a target is found, so a failed press does not block the next one.
  held_.insert(pointerId);
  pointers_.press(game, pointerId, *o);
}

void KeyRouter::releaseBinding(Game& game, int pointerId) {
  if (held_.erase(pointerId)) pointers_.up(game, pointerId);
}

void KeyRouter::keyDown(Game& game, SDL_Keycode key, bool repeat) {
  // Any key, bound or not, takes a resume screen away, and a bound one goes
  // on to press its button: the player who comes back with a thumb on a key
  // is already playing.
  if (!repeat) takeResumePress(game);
  InputField* field = focusedInput(game);
  if (field) {
    if (key == SDLK_BACKSPACE) field->backspace();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) field->setFocused(false);
  }
  // A repeat presses only what is not held yet: a key held through a
  // "paused" screen or a pause in the background (which let go of every
  // press) counts as held again at its next repeat.
  for (size_t i = 0; i < controls_.keys.size(); ++i) {
    const KeyBinding& b = controls_.keys[i];
    if (b.key != key) continue;
    if (field && b.target != kBackButtonTarget) continue;
    pressBinding(game, pointer_ids::kKeyBase + static_cast<int>(i), b.target);
  }
}

void KeyRouter::keyUp(Game& game, SDL_Keycode key) {
  // Focus is not checked here, so a key held since before a field took the focus is still let go.
  for (size_t i = 0; i < controls_.keys.size(); ++i)
    if (controls_.keys[i].key == key) releaseBinding(game, pointer_ids::kKeyBase + static_cast<int>(i));
}

static int padPointer(int slot, SDL_GameControllerButton button) {
  return pointer_ids::kPadBase + slot * pointer_ids::kPadStride + static_cast<int>(button);
}

void KeyRouter::padDown(Game& game, int slot, SDL_GameControllerButton button) {
  takeResumePress(game);  // and the button presses on, as a key does
  for (const PadBinding& b : controls_.pad)
    if (b.button == button) {
      pressBinding(game, padPointer(slot, button), b.target);
      return;
    }
}

void KeyRouter::padUp(Game& game, int slot, SDL_GameControllerButton button) {
  releaseBinding(game, padPointer(slot, button));
}

}  // namespace engine
