// Frame part layout, element placement, visibility and hit-testing.
#include "skin/frame/frame_geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

namespace {

using namespace skinframe;

// A 100 x 80 design: 4-pixel sides, a 30-pixel top row (corners 20 wide), a 6-pixel bottom.
Parts Design() {
  return {{{0, 0, 20, 30}, {20, 0, 80, 30}, {80, 0, 100, 30},
           {0, 30, 4, 74}, {4, 30, 96, 74}, {96, 30, 100, 74},
           {0, 74, 20, 80}, {20, 74, 80, 80}, {80, 74, 100, 80}}};
}

TEST(FrameLayout, StretchesTheMiddleAndKeepsTheEdges) {
  Parts p = LayoutParts(Design(), 300, 200);
  const PixelRect expected[9] = {{0, 0, 20, 30},     {20, 0, 280, 30},   {280, 0, 300, 30},
                                 {0, 30, 4, 194},    {4, 30, 296, 194},  {296, 30, 300, 194},
                                 {0, 194, 20, 200},  {20, 194, 280, 200}, {280, 194, 300, 200}};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(p[i], expected[i]) << "part " << i;
  FrameMargins m = MarginsOf(Design());
  // The frame adds 8 pixels to the width and 36 to the height of the client area.
  EXPECT_EQ(m.left + m.right, 8);
  EXPECT_EQ(m.top + m.bottom, 36);
}

TEST(FrameLayout, ElementsKeepTheirDistanceToTheAnchoredEdges) {
  PixelRect close = {80, 5, 95, 20};  // 5 from the right of the 100-wide design
  EXPECT_EQ(PlaceElement(close, 0, Design(), 300, 200), (PixelRect{80, 5, 95, 20}));
  EXPECT_EQ(PlaceElement(close, 1, Design(), 300, 200), (PixelRect{280, 5, 295, 20}));
  EXPECT_EQ(PlaceElement({10, 70, 30, 78}, 2, Design(), 300, 200), (PixelRect{10, 190, 30, 198}));
  EXPECT_EQ(PlaceElement({10, 70, 30, 78}, 3, Design(), 300, 200), (PixelRect{210, 190, 230, 198}));
}

// Part and element rectangles from a file near the int limits lay out without overflow.
TEST(FrameLayout, HostilePartsAreClamped) {
  const int limits[] = {INT32_MIN, INT32_MAX, -70000, 65537};
  for (int v : limits) {
    int w = v == INT32_MIN ? INT32_MAX : INT32_MIN;
    Parts design = Design();
    for (PixelRect& r : design) r = {v, w, w, v};
    for (const PixelRect& r : LayoutParts(design, 800, 600))
      for (int c : {r.left, r.top, r.right, r.bottom}) EXPECT_LE(std::abs(int64_t{c}), 4LL * skinimage::kMaxCoordinate);
    FrameMargins m = MarginsOf(design);
    EXPECT_LE(std::abs(int64_t{m.left}), 2LL * skinimage::kMaxCoordinate);
    PixelRect placed = PlaceElement({v, v, w, w}, 3, design, 800, 600);
    EXPECT_LE(std::abs(int64_t{placed.right}), 4LL * skinimage::kMaxCoordinate);
  }
}

TEST(FrameElements, VisibilityConditions) {
  WindowState normal, iconic, zoomed, inactive, disabled;
  iconic.iconic = true;
  zoomed.zoomed = true;
  inactive.active = false;
  disabled.enabled = false;
  struct Case {
    int condition;
    bool normal, iconic, zoomed, inactive, disabled;
  } cases[] = {
      {0, true, true, true, true, true},      {1, false, true, false, false, false},
      {2, true, false, true, true, true},     {3, false, false, true, false, false},
      {4, true, true, false, true, true},     {5, true, true, true, false, true},
      {6, false, false, false, true, false},  {7, true, true, true, true, false},
      {8, false, false, false, false, true},  {9, true, false, false, true, true},
      {10, false, false, false, false, false}, {-1, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ElementVisible(c.condition, normal), c.normal) << c.condition;
    EXPECT_EQ(ElementVisible(c.condition, iconic), c.iconic) << c.condition;
    EXPECT_EQ(ElementVisible(c.condition, zoomed), c.zoomed) << c.condition;
    EXPECT_EQ(ElementVisible(c.condition, inactive), c.inactive) << c.condition;
    EXPECT_EQ(ElementVisible(c.condition, disabled), c.disabled) << c.condition;
  }
}

TEST(FrameHitTest, ResizableCornersEdgesAndCaption) {
  Parts p = LayoutParts(Design(), 300, 200);
  struct Case {
    int x, y, code;
  } cases[] = {
      {2, 2, kHitTopLeft},      {6, 2, kHitCaption},       {2, 6, kHitCaption},   // rest of the corner drags
      {150, 2, kHitTop},        {150, 10, kHitCaption},    {297, 2, kHitTopRight},
      {290, 10, kHitCaption},   {1, 100, kHitLeft},        {298, 100, kHitRight},
      {150, 100, kHitClient},   {297, 198, kHitBottomRight}, {290, 196, kHitBottom},
      {2, 198, kHitBottomLeft}, {10, 195, kHitBottom},     {150, 197, kHitBottom},
      {300, 100, kHitNowhere},
  };
  for (const Case& c : cases) EXPECT_EQ(HitTestParts(p, c.x, c.y, true, false), c.code) << c.x << "," << c.y;
}

TEST(FrameHitTest, FixedOrZoomedWindowsOnlyDragByTheTopRow) {
  Parts p = LayoutParts(Design(), 300, 200);
  for (bool zoomed : {false, true}) {
    bool resizable = zoomed;  // a zoomed resizable window behaves as a fixed one
    EXPECT_EQ(HitTestParts(p, 2, 2, resizable, zoomed), kHitCaption);
    EXPECT_EQ(HitTestParts(p, 150, 2, resizable, zoomed), kHitCaption);
    EXPECT_EQ(HitTestParts(p, 1, 100, resizable, zoomed), kHitNowhere);
    EXPECT_EQ(HitTestParts(p, 297, 198, resizable, zoomed), kHitNowhere);
    EXPECT_EQ(HitTestParts(p, 150, 100, resizable, zoomed), kHitClient);
  }
}

}  // namespace
