#include <gtest/gtest.h>

#include "platform/frontend/window_fit.h"

using engine::fitInside;
using engine::WindowSize;

// The desktop window opens inside its display: a size that fits stays, one
// that does not shrinks with its shape kept, within 90 % of the usable area.
TEST(WindowFit, TheFirstWindowFitsInsideItsDisplay) {
  struct Case {
    WindowSize wanted, usable, fitted;
  };
  const Case cases[] = {
      {{1280, 720}, {1920, 1040}, {1280, 720}},  // room to spare
      {{1280, 720}, {720, 1280}, {648, 364}},    // a portrait display: the width decides
      {{1280, 720}, {1366, 700}, {1120, 630}},   // a low laptop screen: the height decides
      {{1280, 720}, {0, 0}, {1280, 720}},        // no display known
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.usable.w << "x" << c.usable.h);
    const WindowSize got = fitInside(c.wanted, c.usable);
    EXPECT_EQ(got, c.fitted);
    EXPECT_LE(got.w, c.usable.w > 0 ? c.usable.w : got.w);
    EXPECT_LE(got.h, c.usable.h > 0 ? c.usable.h : got.h);
  }
}
