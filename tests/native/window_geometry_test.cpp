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

TEST(KeepOnScreen, Cases) {
  struct Case {
    int l, t, w, h;
    int el, et;
  } cases[] = {
      {100, 80, 640, 480, 100, 80},    // on screen: unchanged
      {1279, 1023, 640, 480, 1279, 1023},  // still starts on screen
      {1280, 50, 640, 480, 640, 50},   // beyond the right edge
      {3000, 2000, 640, 480, 640, 544},
      {5000, 10, 2000, 480, 0, 10},    // wider than the screen: at its left edge
  };
  for (const Case& c : cases) {
    WindowGeometry g{c.l, c.t, c.w, c.h};
    WindowGeometry on = KeepOnScreen(g, 1280, 1024);
    EXPECT_EQ(on.left, c.el) << c.l;
    EXPECT_EQ(on.top, c.et) << c.t;
    EXPECT_EQ(on.width, c.w);
    EXPECT_EQ(on.height, c.h);
  }
}

TEST(CentredIn, Cases) {
  struct Case {
    int w, h;
    WindowGeometry area;
    int l, t;
  } cases[] = {
      {400, 200, {0, 0, 1280, 1024}, 440, 412},
      {400, 200, {0, 0, 1280, 984}, 440, 392},      // a task bar along the bottom
      {400, 200, {100, 30, 1180, 994}, 490, 427},  // task bars on the left and at the top
      {401, 201, {0, 0, 800, 600}, 199, 199},
      {1400, 1100, {10, 20, 1280, 1024}, 10, 20},  // larger than the area
      {0, 0, {0, 0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    WindowGeometry g = CentredIn(c.w, c.h, c.area);
    EXPECT_EQ(g.left, c.l) << c.w << "x" << c.h;
    EXPECT_EQ(g.top, c.t) << c.w << "x" << c.h;
    EXPECT_EQ(g.width, c.w);
    EXPECT_EQ(g.height, c.h);
  }
}

}  // namespace
}  // namespace quornix
