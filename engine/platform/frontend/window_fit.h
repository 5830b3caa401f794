#pragma once
// The window's first size on a desktop: the size asked for, shrunk with its
// shape kept until it fits inside the display's usable area with a margin
// (title bar, panels), never grown.

namespace engine {

struct WindowSize {
  int w = 0, h = 0;  // pixels
  friend bool operator==(WindowSize, WindowSize) = default;
};

inline constexpr float kDisplayShare = 0.9f;  // of the usable area's width and height, at most

// `wanted` as it is when it fits within kDisplayShare of `usable`; else
// scaled down to fit. A usable area of no size leaves `wanted` as it is.
WindowSize fitInside(WindowSize wanted, WindowSize usable);

}  // namespace engine
