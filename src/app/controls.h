#pragma once
// The game's key and controller bindings onto its on-screen buttons.
#include "platform/frontend/key_router.h"

namespace zubly {

// Left/A run left, Right/D run right, Up/W/Space jump, Ctrl/J fire, Esc and
// the phone's back key press the back button; on a controller the d-pad
// runs, A jumps, X or the right shoulder fires, B or Back goes back.
engine::Controls gameControls();

}  // namespace zubly
