#pragma once
// What the game shows when it comes back from the background (the window
// lost its focus, the app went behind another): a screen object carrying
// ResumeScreen is shown then, and while it is shown the next press anywhere
// (a touch, a click, a key, a controller button, a scripted press) hides it;
// a touch, click or scripted press does nothing else, a key or controller
// button goes on to press what it is bound to. With a SceneHold on the same object the scene
// stands still until then.
#include "platform/component.h"

namespace engine {

class Game;

class ResumeScreen final : public Component {};

// Shows every resume screen of the scene (the front end calls it when the
// game is back in front).
void showResumeScreens(Game& game);
// Takes a press for a shown resume screen: hides the screens and says
// whether there was one to hide (a pointer's press then goes nowhere else).
bool takeResumePress(Game& game);

}  // namespace engine
