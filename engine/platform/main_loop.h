#pragma once
// Drives a Game: headless as fast as the CPU allows, or paced at the fixed
// 60 Hz logic rate against the wall clock with a front end (window, input,
// drawing) that runs once per displayed frame. The display's refresh rate
// never changes how many logic frames run per second.
#include <cstdint>
#include <optional>

namespace engine {

class Game;

// What a front end does around the logic frames.
class Frontend {
 public:
  virtual ~Frontend() = default;
  // Handles window and input events; returns false when the app should end.
  virtual bool pollEvents(Game& game) = 0;
  // Draws the current state (after the frames of this display refresh).
  virtual void present(Game& game) = 0;
  // True when frames should run as fast as possible (headless).
  virtual bool unpaced() const = 0;
};

// Something that runs alongside the game once per logic frame, before it
// (automation scripts). Returns false to end the run.
class FrameHook {
 public:
  virtual ~FrameHook() = default;
  virtual bool beforeFrame(Game& game) = 0;
};

struct RunLimits {
  std::optional<int64_t> frames;
};

// Runs until the app quits, the front end closes or the frame limit is hit.
void runMainLoop(Game& game, Frontend* frontend, FrameHook* hook, RunLimits limits);

}  // namespace engine
