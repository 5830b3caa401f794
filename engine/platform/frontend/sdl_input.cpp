/*
 * Sorts SDL events by type: mouse and fingers become canvas points for the pointer router, keys
 * and pad buttons go to the key router, text to the focused field. It remembers the pointer id of
 * each finger and the slot of each open controller, so that a release finds what its press used.
 * Points come out right only if the canvas and window sizes were set beforehand.
 */
#include "platform/frontend/sdl_input.h"

#include "platform/frontend/pointer_ids.h"
#include "platform/frontend/text_focus.h"
#include "platform/game.h"
#include "platform/ui/widgets.h"

namespace engine {

// Finger pointer ids cycle through this many values.
constexpr int kFingerIds = pointer_ids::kKeyBase - pointer_ids::kFingerBase;

SdlInput::~SdlInput() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
}

// Scales window units to drawable pixels first: x 100 in a window 1280 wide over 2560 pixels
// becomes 200. A window size of zero or less gives a factor of 1 instead of a division by zero.
Vec2 SdlInput::canvasPointFromWindow(float x, float y) const {
  float sx = windowW_ > 0 ? static_cast<float>(canvas_.pixelsWide()) / static_cast<float>(windowW_) : 1.0f;
  float sy = windowH_ > 0 ? static_cast<float>(canvas_.pixelsHigh()) / static_cast<float>(windowH_) : 1.0f;
  return canvas_.fromPixels({x * sx, y * sy});
}

void SdlInput::handle(Game& game, const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: mouse(game, e.button); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: finger(game, e.tfinger); break;
    case SDL_KEYDOWN: keys_.keyDown(game, e.key.keysym.sym, e.key.repeat != 0); break;
    case SDL_KEYUP: keys_.keyUp(game, e.key.keysym.sym); break;
    case SDL_TEXTINPUT:
      if (InputField* field = focusedInput(game)) field->type(e.text.text);
      break;
    case SDL_CONTROLLERDEVICEADDED: controllerAdded(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: controllerRemoved(game, e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      int slot = padSlot(e.cbutton.which);
      auto button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
      if (slot < 0) break;
      e.type == SDL_CONTROLLERBUTTONDOWN ? keys_.padDown(game, slot, button) : keys_.padUp(game, slot, button);
      break;
    }
    default: break;
  }
}

void SdlInput::mouse(Game& game, const SDL_MouseButtonEvent& e) {
  // Touches are fingers already; a mouse event made from one would press twice.
  if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
  if (e.type == SDL_MOUSEBUTTONDOWN)
    pointers_.down(game, canvas_, pointer_ids::kMouse,
                   canvasPointFromWindow(static_cast<float>(e.x), static_cast<float>(e.y)));
  else
    pointers_.up(game, pointer_ids::kMouse);
}

void SdlInput::finger(Game& game, const SDL_TouchFingerEvent& e) {
  if (e.type == SDL_FINGERUP) {
    auto it = fingers_.find(e.fingerId);
    if (it == fingers_.end()) return;
    pointers_.up(game, it->second);
    fingers_.erase(it);
    return;
  }
  if (fingers_.count(e.fingerId)) return;
  int id = pointer_ids::kFingerBase + nextFinger_;
  // Ids run from 0x100 to 0xFFFF, 65280 in all, then start over, so they stay below the key range.
  nextFinger_ = (nextFinger_ + 1) % kFingerIds;
  fingers_[e.fingerId] = id;
  // Finger positions are fractions of the window: scale to drawable pixels.
  Vec2 pixels{e.x * static_cast<float>(canvas_.pixelsWide()), e.y * static_cast<float>(canvas_.pixelsHigh())};
  pointers_.down(game, canvas_, id, canvas_.fromPixels(pixels));
}

// Controllers stay open and keep their slots. A finger lifted after this is unknown, so its
// release is ignored.
void SdlInput::reset() {
  fingers_.clear();
  keys_.reset();
}

int SdlInput::padSlot(SDL_JoystickID id) const {
  auto it = pads_.find(id);
  return it == pads_.end() ? -1 : it->second.slot;
}

// SDL's added event carries a device index, its removed event an instance id; pads_ is keyed by
// the instance id, which does not shift as other pads come and go.
void SdlInput::controllerAdded(int deviceIndex) {
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) return;
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  if (pads_.count(id)) {
    SDL_GameControllerClose(c);  // already open: SDL announces some pads twice
    return;
  }
  auto taken = [this](int slot) {
    for (auto& [other, pad] : pads_)
      if (pad.slot == slot) return true;
    return false;
  };
  // Takes the lowest free slot: with 0 and 2 in use, the new pad gets 1.
  int slot = 0;
  while (taken(slot)) ++slot;
  pads_[id] = {c, slot};
}

void SdlInput::controllerRemoved(Game& game, SDL_JoystickID id) {
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  // Must come before the erase: releases are matched by slot, and another pad may take this slot
  // afterwards.
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
    keys_.padUp(game, it->second.slot, static_cast<SDL_GameControllerButton>(b));
  SDL_GameControllerClose(it->second.controller);
  pads_.erase(it);
}

}  // namespace engine
