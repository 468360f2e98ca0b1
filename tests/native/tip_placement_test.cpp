// Where the hint window goes around the cursor, near every edge of the work area.
#include <gtest/gtest.h>

#include "skin/tooltip/tip_placement.h"

namespace {

using skintip::PixelRect;

TEST(TipPlacement, EveryCode) {
  // Odd sizes show the rounding: code 1 centres at 500 - 81/2 = 460 and code 3 at 400 - 31/2 =
  // 385. Right-hand codes start at x + 2, and left-hand ones end at x - 2 (417 + 81 = 498). Below
  // starts at y + 22, and above ends at y - 2. Codes 8 and -3 both give the code 0 rectangle.
  const int x = 500, y = 400, w = 81, h = 31;
  struct Case {
    int code;
    PixelRect r;
  } cases[] = {
      {0, {502, 422, 583, 453}}, {1, {460, 422, 541, 453}}, {2, {417, 422, 498, 453}},
      {3, {502, 385, 583, 416}}, {4, {417, 385, 498, 416}}, {5, {502, 367, 583, 398}},
      {6, {460, 367, 541, 398}}, {7, {417, 367, 498, 398}}, {8, {502, 422, 583, 453}},
      {-3, {502, 422, 583, 453}},
  };
  for (const Case& c : cases) EXPECT_EQ(skintip::PlaceTip(c.code, x, y, w, h), c.r) << c.code;
}

TEST(TipPlacement, FitsNeedsTheBottomRightStrictlyInside) {
  const PixelRect area{0, 0, 100, 100};
  EXPECT_TRUE(skintip::TipFits({0, 0, 99, 99}, area));
  EXPECT_FALSE(skintip::TipFits({0, 0, 100, 99}, area));
  EXPECT_FALSE(skintip::TipFits({-1, 0, 50, 50}, area));
}

TEST(TipPlacement, FirstFittingCodeThenAboveLeft) {
  const PixelRect area{0, 0, 800, 600};
  const int w = 100, h = 40;
  struct Case {
    const char* where;
    int preferred, x, y;
    PixelRect r;
  } cases[] = {
      {"middle, preferred fits", 6, 400, 300, {350, 258, 450, 298}},
      {"bottom-right: 0..6 fail, 7 fits", 0, 790, 590, {688, 548, 788, 588}},
      {"right edge: below-left is code 2", 0, 750, 100, {648, 122, 748, 162}},
      {"bottom edge: right, centred is code 3", 0, 100, 570, {102, 550, 202, 590}},
      {"bottom edge low: above-right is code 5", 0, 100, 590, {102, 548, 202, 588}},
      {"top-left corner: below-right", 7, 5, 5, {7, 27, 107, 67}},
  };
  // With preferred 0 at (750,100), code 0 reaches 852 and code 1 ends at 800, which TipFits
  // rejects because the edge is not strictly inside. Code 2, at 648..748, is taken. When no code
  // fits, the code 7 rectangle is returned even with negative edges.
  for (const Case& c : cases)
    EXPECT_EQ(skintip::PlaceTipInside(c.preferred, c.x, c.y, w, h, area), c.r) << c.where;
  // A work area smaller than the hint: above-left of the cursor anyway.
  EXPECT_EQ(skintip::PlaceTipInside(0, 60, 30, w, h, {0, 0, 120, 60}), (PixelRect{-42, -12, 58, 28}));
}

}  // namespace
