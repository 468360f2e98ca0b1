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

TEST(CentredOnOwner, CentresOnTheOwnerInsideItsWorkArea) {
  const WindowGeometry work = {0, 0, 1280, 984};
  struct Case {
    int w, h;
    WindowGeometry owner;
    int l, t;
  } cases[] = {
      {300, 150, {100, 100, 560, 380}, 230, 215},     // the launcher at (100,100)
      {300, 150, {1100, 100, 560, 380}, 980, 215},    // owner partly off the right: kept inside
      {300, 150, {-560, -380, 560, 380}, 0, 0},       // owner hidden in the tray at (-w,-h)
      {300, 150, {100, 900, 560, 380}, 230, 834},     // the bottom stays above the task bar
      {700, 500, {100, 100, 300, 200}, 0, 0},         // larger than its owner: centred, then kept in
      {1400, 1100, {100, 100, 560, 380}, 0, 0},       // larger than the area: its corner
      {300, 150, {1400, 100, 560, 380}, 980, 215},    // owner on another monitor's area to the right
  };
  for (const Case& c : cases) {
    WindowGeometry g = CentredOnOwner(c.w, c.h, c.owner, work);
    EXPECT_EQ(g.left, c.l) << c.owner.left << "," << c.owner.top;
    EXPECT_EQ(g.top, c.t) << c.owner.left << "," << c.owner.top;
    EXPECT_EQ(g.width, c.w);
    EXPECT_EQ(g.height, c.h);
  }
  // On a second monitor's work area the dialog stays on that monitor.
  WindowGeometry g = CentredOnOwner(300, 150, {1300, 100, 560, 380}, {1280, 0, 1280, 1024});
  EXPECT_EQ(g.left, 1430);
  EXPECT_EQ(g.top, 215);
}

TEST(LayOutPanes, EqualMarginsFollowTheClientSize) {
  struct Case {
    int w, h;
    WindowGeometry tree, catalogue;
  } cases[] = {
      {552, 346, {4, 4, 200, 338}, {208, 4, 340, 338}},
      {1000, 700, {4, 4, 200, 692}, {208, 4, 788, 692}},
      {300, 100, {4, 4, 144, 92}, {152, 4, 144, 92}},  // too narrow: the two share the room
      {5, 5, {4, 4, 0, 0}, {8, 4, 0, 0}},
      {0, 0, {4, 4, 0, 0}, {8, 4, 0, 0}},
  };
  for (const Case& c : cases) {
    LauncherPanes p = LayOutPanes(c.w, c.h);
    for (const auto& pair : {std::make_pair(p.tree, c.tree), std::make_pair(p.catalogue, c.catalogue)}) {
      EXPECT_EQ(pair.first.left, pair.second.left) << c.w << "x" << c.h;
      EXPECT_EQ(pair.first.top, pair.second.top) << c.w << "x" << c.h;
      EXPECT_EQ(pair.first.width, pair.second.width) << c.w << "x" << c.h;
      EXPECT_EQ(pair.first.height, pair.second.height) << c.w << "x" << c.h;
    }
    if (c.w >= 3 * kPaneMargin) {
      // The same margin on the left, between the panes and on the right; equal bottoms.
      EXPECT_EQ(p.catalogue.left - (p.tree.left + p.tree.width), kPaneMargin);
      EXPECT_EQ(c.w - (p.catalogue.left + p.catalogue.width), kPaneMargin);
      EXPECT_EQ(p.tree.top + p.tree.height, p.catalogue.top + p.catalogue.height);
      EXPECT_EQ(c.h - (p.tree.top + p.tree.height), c.h >= 2 * kPaneMargin ? kPaneMargin : c.h - kPaneMargin);
    }
  }
}

}  // namespace
}  // namespace quornix
