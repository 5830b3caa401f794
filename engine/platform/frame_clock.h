#pragma once
// The fixed time base: logic frames at 60 Hz and physics steps of 0.02 s,
// counted in whole frames so no floating-point drift can change how many
// physics steps a frame gets. Five physics steps fall on every six frames,
// the first one in frame 0.
#include <cstdint>

namespace engine {

class FrameClock {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr int kStepsPerSecond = 50;
  static constexpr float kFrameTime = 1.0f / kFramesPerSecond;  // s
  static constexpr float kStepTime = 1.0f / kStepsPerSecond;    // s

  int64_t frame() const { return frame_; }
  // Game time at the start of the current frame, seconds.
  double time() const { return static_cast<double>(frame_) / kFramesPerSecond; }
  // Physics steps that belong to the current frame.
  int stepsThisFrame() const { return stepsBy(frame_ + 1) - stepsBy(frame_); }
  void advance() { ++frame_; }

 private:
  static int64_t stepsBy(int64_t frames) {
    return frames == 0 ? 0 : (frames - 1) * kStepsPerSecond / kFramesPerSecond + 1;
  }
  int64_t frame_ = 0;
};

}  // namespace engine
