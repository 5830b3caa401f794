#pragma once
// Pointer ids by source, in separate ranges so that a finger, the mouse, a
// key, a controller button, an automation script and the battle autopilot
// never share a pointer (each id holds at most one pressed object in
// engine::Game).
namespace engine::pointer_ids {

inline constexpr int kMouse = 1;
inline constexpr int kFingerBase = 0x100;  // + a small counter per finger
inline constexpr int kKeyBase = 0x10000;   // + binding index
inline constexpr int kPadBase = 0x20000;   // + pad slot * kPadStride + button
inline constexpr int kPadStride = 0x40;
inline constexpr int kScriptBase = 0x100000;     // + automation's own counter
inline constexpr int kSimulatorBase = 0x200000;  // + control button index (battle autopilot)

}  // namespace engine::pointer_ids
