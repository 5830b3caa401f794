/*
 * Builds the two tables that let a keyboard or a game controller stand in for the on-screen
 * buttons, by mapping each input to a button's name.
 */
#include "app/controls.h"

namespace zubly {

namespace {
// Target names are written once here and used by both tables, so renaming a button changes its
// keys and its controller buttons together.
constexpr const char* kLeft = "btnleft";
constexpr const char* kRight = "btnright";
constexpr const char* kJump = "jumpbtn";
constexpr const char* kFire = "firebtn";
}  // namespace

engine::Controls gameControls() {
  using engine::kBackButtonTarget;
  // Several inputs may share a target, but each key or controller button appears once in its
  // table.
  return {
      .keys =
          {
              {SDLK_LEFT, kLeft},
              {SDLK_a, kLeft},
              {SDLK_RIGHT, kRight},
              {SDLK_d, kRight},
              {SDLK_UP, kJump},
              {SDLK_w, kJump},
              {SDLK_SPACE, kJump},
              {SDLK_LCTRL, kFire},
              {SDLK_RCTRL, kFire},
              {SDLK_j, kFire},
              {SDLK_ESCAPE, kBackButtonTarget},
              {SDLK_AC_BACK, kBackButtonTarget},
          },
      .pad =
          {
              {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kLeft},
              {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kRight},
              {SDL_CONTROLLER_BUTTON_A, kJump},
              {SDL_CONTROLLER_BUTTON_X, kFire},
              {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kFire},
              {SDL_CONTROLLER_BUTTON_B, kBackButtonTarget},
              {SDL_CONTROLLER_BUTTON_BACK, kBackButtonTarget},
          },
  };
}

}  // namespace zubly
