#include "core/window_geometry.h"

#include <gtest/gtest.h>

namespace quornix {
namespace {

TEST(RestoredGeometry, Cases) {
  struct Case {
    const char *left, *top, *width, *height;
    int l, t, w, h;
  } cases[] = {
      {"100", "50", "640", "480", 100, 50, 640, 480},
      {"", "", "", "", 0, 0, 0, 0},               // missing keys
      {"-640", "-480", "640", "480", 20, 20, 640, 480},  // closed while in the tray
      {"-1", "7", "x", "12abc", 20, 7, 0, 12},
      {"0", "-0", "-5", "-6", 0, 0, -5, -6},      // only left and top are corrected
  };
  for (const Case& c : cases) {
    WindowGeometry g = RestoredGeometry(c.left, c.top, c.width, c.height);
    EXPECT_EQ(g.left, c.l) << c.left;
    EXPECT_EQ(g.top, c.t) << c.top;
    EXPECT_EQ(g.width, c.w) << c.width;
    EXPECT_EQ(g.height, c.h) << c.height;
  }
}

}  // namespace
}  // namespace quornix
