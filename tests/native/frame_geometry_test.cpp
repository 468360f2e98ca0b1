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

TEST(FrameElements, ButtonsShowOnlyWhenTheWindowCanDoTheirAction) {
  WindowState all, plain;  // plain: a system menu, but neither a maximise nor a minimise box
  plain.maximizeBox = plain.minimizeBox = false;
  WindowState bare = plain;  // not even a system menu
  bare.sysMenu = false;
  struct Case {
    int condition, action;
    bool all, plain, bare;
  } cases[] = {
      {0, 0, true, true, true},     // posts a command: always possible
      {0, 1, true, true, false},    // close
      {0, 2, true, true, true},     // window icon
      {0, 3, true, false, false},   // maximise
      {0, 4, true, false, false},   // minimise
      {0, 5, true, true, false},    // system menu
      {6, 1, false, false, false},  // the condition still rules (only while inactive)
      {99, 0, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ButtonShown(c.condition, c.action, all), c.all) << c.condition << "/" << c.action;
    EXPECT_EQ(ButtonShown(c.condition, c.action, plain), c.plain) << c.condition << "/" << c.action;
    EXPECT_EQ(ButtonShown(c.condition, c.action, bare), c.bare) << c.condition << "/" << c.action;
  }
}

// A 200-wide design row of right-anchored buttons 18 wide every 20 pixels (close 174,
// max 154, min 134, menu 114) and an icon anchored left at 8..24.
std::vector<ElementPlan> CaptionRow(bool maxRemoved, bool minRemoved, bool twice = false) {
  std::vector<ElementPlan> plans = {
      {{174, 6, 192, 24}, 1, false}, {{154, 6, 172, 24}, 1, maxRemoved},
      {{134, 6, 152, 24}, 1, minRemoved}, {{114, 6, 132, 24}, 1, false}, {{8, 7, 24, 23}, 0, false}};
  if (twice) {  // the same buttons once more, as a skin's inactive looks
    std::vector<ElementPlan> copy = plans;
    plans.insert(plans.end(), copy.begin(), copy.end());
  }
  return plans;
}

Parts WideDesign() {
  return {{{0, 0, 30, 30}, {30, 0, 120, 30}, {120, 0, 200, 30},
           {0, 30, 4, 146}, {4, 30, 196, 146}, {196, 30, 200, 146},
           {0, 146, 30, 150}, {30, 146, 120, 150}, {120, 146, 200, 150}}};
}

TEST(FrameElements, RemovedButtonsGiveTheirPlaceUp) {
  struct Case {
    bool maxRemoved, minRemoved, twice;
    int minLeft, menuLeft;  // on a 400-wide window
  } cases[] = {
      {false, false, false, 334, 314},
      {true, false, false, 354, 334},   // min moves into max's place, the menu after it
      {true, true, false, 0, 354},      // both gone: the menu sits beside close
      {true, false, true, 354, 334},    // a removed button kept twice still counts once
  };
  for (const Case& c : cases) {
    std::vector<ElementPlan> plans = CaptionRow(c.maxRemoved, c.minRemoved, c.twice);
    std::vector<PixelRect> placed = PlaceElements(plans, WideDesign(), 400, 300);
    ASSERT_EQ(placed.size(), plans.size());
    EXPECT_EQ(placed[0], (PixelRect{374, 6, 392, 24}));  // close keeps its place
    if (!c.minRemoved) {
      EXPECT_EQ(placed[2].left, c.minLeft) << c.maxRemoved;
    }
    EXPECT_EQ(placed[3].left, c.menuLeft) << c.maxRemoved << c.minRemoved;
    EXPECT_EQ(placed[4], (PixelRect{8, 7, 24, 23}));  // the icon is anchored left
  }
}

TEST(FrameElements, MinimumSizeKeepsElementsApart) {
  struct Case {
    bool maxRemoved, minRemoved;
    int width;
  } cases[] = {
      {false, false, 24 + 4 + 86},  // icon to 24, gap, the menu 86 from the right edge
      {true, false, 30 + 80},       // the menu moved up: now the corner parts decide
      {true, true, 30 + 80},
  };
  for (const Case& c : cases) {
    MinimumSize m = MinimumFrameSize(CaptionRow(c.maxRemoved, c.minRemoved), WideDesign(), 4);
    EXPECT_EQ(m.width, c.width);
    EXPECT_EQ(m.height, 34);  // the top and bottom rows
    // At that width no two shown elements overlap.
    std::vector<ElementPlan> plans = CaptionRow(c.maxRemoved, c.minRemoved);
    std::vector<PixelRect> placed = PlaceElements(plans, WideDesign(), m.width, 200);
    for (size_t i = 0; i < placed.size(); ++i)
      for (size_t j = i + 1; j < placed.size(); ++j) {
        if (plans[i].removed || plans[j].removed) continue;
        bool overlap = placed[i].left < placed[j].right && placed[j].left < placed[i].right;
        EXPECT_FALSE(overlap) << i << " and " << j << " at width " << m.width;
      }
  }
  // Without elements the corner parts decide.
  EXPECT_EQ(MinimumFrameSize({}, WideDesign(), 4).width, 30 + 80);
}

TEST(FrameCaption, TextRoomEndsBeforeTheFirstButton) {
  PixelRect caption = {30, 0, 320, 30};
  struct Case {
    std::vector<PixelRect> elements;
    PixelRect room;
  } cases[] = {
      {{}, {30, 0, 320, 30}},
      {{{374, 6, 392, 24}, {314, 6, 332, 24}, {8, 7, 24, 23}}, {30, 0, 310, 30}},  // the menu button cuts it
      {{{8, 7, 40, 23}}, {44, 0, 320, 30}},                                       // a wide icon pushes it right
      {{{200, 40, 220, 60}}, {30, 0, 320, 30}},                                   // below the caption: no effect
      {{{20, 5, 200, 25}, {150, 5, 330, 25}}, {204, 0, 204, 30}},                 // no room left at all
  };
  for (const Case& c : cases) EXPECT_EQ(CaptionTextRect(caption, c.elements, 4), c.room);
}

}  // namespace
