#include "skin/draw/nine_part.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

namespace skindraw {
namespace {

using Rects = std::vector<PixelRect>;

TEST(NinePart, SlicesSourceAndTarget) {
  auto pieces = SliceNinePart({10, 20, 40, 50}, {3, 4, 5, 6}, {100, 200, 200, 260}, 0);
  EXPECT_EQ(pieces[0].source, (PixelRect{10, 20, 13, 24}));
  EXPECT_EQ(pieces[0].target, (PixelRect{100, 200, 103, 204}));
  EXPECT_EQ(pieces[4].source, (PixelRect{13, 24, 35, 44}));
  EXPECT_EQ(pieces[4].target, (PixelRect{103, 204, 195, 254}));
  EXPECT_EQ(pieces[8].source, (PixelRect{35, 44, 40, 50}));
  EXPECT_EQ(pieces[8].target, (PixelRect{195, 254, 200, 260}));
  EXPECT_EQ(pieces[7].target, (PixelRect{103, 254, 195, 260}));
}

// A target smaller than the margins: corners overlap, edges and centre get no area.
TEST(NinePart, SmallTargetOverlapsCorners) {
  auto pieces = SliceNinePart({0, 0, 30, 30}, {10, 10, 10, 10}, {0, 0, 12, 12}, 0);
  EXPECT_EQ(pieces[0].target, (PixelRect{0, 0, 10, 10}));
  EXPECT_EQ(pieces[2].target, (PixelRect{2, 0, 12, 10}));
  EXPECT_LE(pieces[4].target.right, pieces[4].target.left);
}

TEST(NinePart, LayoutModesChooseDrawModes) {
  struct Case {
    int layout;
    std::array<int, 9> modes;
  } cases[] = {
      {0, {1, 1, 1, 1, 1, 1, 1, 1, 1}}, {1, {2, 2, 2, 2, 2, 2, 2, 2, 2}}, {2, {1, 1, 1, 1, 1, 1, 1, 2, 1}},
      {3, {1, 1, 1, 1, 2, 1, 1, 1, 1}}, {4, {1, 1, 1, 2, 1, 1, 1, 1, 1}}, {5, {1, 2, 1, 2, 1, 2, 1, 2, 1}},
      {6, {1, 1, 1, 1, 1, 2, 1, 1, 1}}, {7, {1, 2, 1, 1, 1, 1, 1, 1, 1}}, {9, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    auto pieces = SliceNinePart({0, 0, 9, 9}, {3, 3, 3, 3}, {0, 0, 30, 30}, c.layout);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(pieces[i].mode, c.modes[i]) << "layout " << c.layout << " piece " << i;
  }
}

TEST(NinePart, ModeEightCentreColumns) {
  // 2.5 source columns: two whole ones and a half-width strip.
  EXPECT_EQ(CentreColumns(10, {5, 0, 30, 7}), (Rects{{5, 0, 15, 7}, {15, 0, 25, 7}, {25, 0, 30, 7}}));
  EXPECT_EQ(CentreColumns(10, {0, 0, 20, 1}), (Rects{{0, 0, 10, 1}, {10, 0, 20, 1}}));
  EXPECT_TRUE(CentreColumns(0, {0, 0, 20, 1}).empty());
}

Image Pattern() {
  Image image(2, 2);
  image.at(0, 0) = 1;
  image.at(1, 0) = 2;
  image.at(0, 1) = 3;
  image.at(1, 1) = 4;
  return image;
}

TEST(DrawPiece, ModesAndMissingImages) {
  Image source = Pattern();
  Image canvas(5, 5, 0);
  DrawPiece(canvas, {0, 0, 5, 1}, &source, {0, 0, 2, 2}, kCopy, false, 0);  // cut to the target's height
  EXPECT_EQ(canvas.at(1, 0), 2u);
  EXPECT_EQ(canvas.at(2, 0), 0u);
  EXPECT_EQ(canvas.at(0, 1), 0u);

  canvas = Image(5, 5, 0);
  DrawPiece(canvas, {0, 0, 5, 3}, &source, {0, 0, 2, 2}, kTile, false, 0);
  EXPECT_EQ(canvas.at(4, 2), 1u);
  EXPECT_EQ(canvas.at(3, 1), 4u);

  canvas = Image(4, 4, 0);
  DrawPiece(canvas, {0, 0, 4, 4}, &source, {0, 0, 2, 2}, kStretch, false, 0);
  EXPECT_EQ(canvas.at(1, 1), 1u);
  EXPECT_EQ(canvas.at(3, 3), 4u);

  canvas = Image(3, 3, 0);
  DrawPiece(canvas, {0, 0, 2, 2}, nullptr, {0, 0, 2, 2}, kCopy, true, 9);  // missing image: filled
  EXPECT_EQ(canvas.at(1, 1), 9u);
  EXPECT_EQ(canvas.at(2, 2), 0u);
  DrawPiece(canvas, {0, 0, 3, 3}, &source, {0, 0, 0, 0}, kCopy, false, 7);  // empty piece, no fill
  EXPECT_EQ(canvas.at(2, 2), 0u);
}

// Targets from a file: one larger than the canvas cap is drawn as a missing image (the
// fill), one that fits is drawn only where the canvas shows it, in the right phase.
TEST(DrawPiece, HugeTargetsFallBackToTheFill) {
  struct Case {
    PixelRect target;
    int32_t mode;
    uint32_t topLeft, next;  // canvas pixels (0, 0) and (1, 0)
  } cases[] = {
      {{0, 0, 65536, 65537}, kTile, 9, 9},
      {{0, 0, 65536, 65537}, kStretch, 9, 9},
      {{0, 0, 30000, 30000}, kCopy, 9, 9},
      {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, kTile, 9, 9},
      {{-1001, -1000, 3000, 3000}, kTile, 2, 1},
      {{-2, 0, 2, 2}, kStretch, 2, 2},
  };
  Image source = Pattern();
  for (const Case& c : cases) {
    Image canvas(4, 4, 0);
    DrawPiece(canvas, c.target, &source, {0, 0, 2, 2}, c.mode, true, 9);
    EXPECT_EQ(canvas.at(0, 0), c.topLeft) << c.target.right << " mode " << c.mode;
    EXPECT_EQ(canvas.at(1, 0), c.next) << c.target.right << " mode " << c.mode;
  }
}

// Margins, rectangles and offsets near the int limits are clamped, never overflowed,
// and a one-pixel centre source cannot ask for millions of columns.
TEST(NinePart, HostileNumbersStayBounded) {
  const int limits[] = {INT32_MIN, -1, 0, 3, INT32_MAX};
  Image source = Pattern();
  for (int a : limits)
    for (int b : limits)
      for (int32_t layout = 0; layout <= 8; ++layout) {
        Image canvas(4, 4, 0);
        DrawNinePart(canvas, {a, 0, b, 4}, &source, {0, a, 2, b}, {a, b, a, b}, layout, true, 9);
        for (const PiecePlacement& p : SliceNinePart({a, b, b, a}, {b, a, b, a}, {b, a, a, b}, layout))
          for (int v : {p.source.left, p.source.right, p.target.top, p.target.bottom})
            EXPECT_LE(std::abs(static_cast<int64_t>(v)), 3LL * skinimage::kMaxCoordinate);
      }
  EXPECT_EQ(CentreColumns(1, {0, 0, 100, 1}).size(), 100u);
  EXPECT_EQ(CentreColumns(1, {0, 0, 1000000, 1}), (Rects{{0, 0, 1000000, 1}}));
}

TEST(DrawNinePart, FrameKeepsTheMiddle) {
  Image source(3, 3, 5);
  source.at(1, 1) = 6;  // the centre pixel
  Image canvas(6, 6, 0);
  DrawNinePart(canvas, {0, 0, 6, 6}, &source, {0, 0, 3, 3}, {1, 1, 1, 1}, 0, false, 0, true);
  EXPECT_EQ(canvas.at(0, 0), 5u);
  EXPECT_EQ(canvas.at(3, 3), 0u);  // the centre stays as it was
  DrawNinePart(canvas, {0, 0, 6, 6}, &source, {0, 0, 3, 3}, {1, 1, 1, 1}, 8, false, 0);
  EXPECT_EQ(canvas.at(3, 3), 6u);
}

TEST(RegionRects, RunsTilesAndScales) {
  Image image(4, 2, 0xFFFF00FF);
  image.at(2, 0) = image.at(3, 0) = image.at(2, 1) = image.at(3, 1) = 0xFF000000;
  // Left half magenta: the region is exactly the right half.
  EXPECT_EQ(skinimage::OpaqueRuns(image, 0xFF00FF), (Rects{{2, 0, 4, 1}, {2, 1, 4, 2}}));
  EXPECT_TRUE(skinimage::OpaqueRuns(Image(3, 3, 0xFFFF00FF), 0xFF00FF).empty());
  // A key-coloured pixel with a fourth byte is opaque only when asked (32-bit bitmaps).
  Image alpha(3, 1, 0x00FF00FF);
  alpha.at(1, 0) = 0x01FF00FF;
  EXPECT_TRUE(skinimage::OpaqueRuns(alpha, 0xFF00FF).empty());
  EXPECT_EQ(skinimage::OpaqueRuns(alpha, 0xFF00FF, true), (Rects{{1, 0, 2, 1}}));

  Rects tile = {{0, 0, 1, 1}};
  EXPECT_EQ(TileRects(tile, 2, 2, {10, 10, 13, 12}), (Rects{{10, 10, 11, 11}, {12, 10, 13, 11}}));
  EXPECT_EQ(ScaleRects({{1, 1, 2, 2}}, 2.0, 3.0, 5, 5), (Rects{{7, 8, 9, 11}}));
  EXPECT_EQ(OffsetRects({{0, 0, 1, 1}}, 3, -1), (Rects{{3, -1, 4, 0}}));
}

// Regions are tiled from a bounded number of copies; coordinates are clamped.
TEST(RegionRects, TilesAreBoundedAndCoordinatesClamped) {
  struct Case {
    int tileWidth, tileHeight;
    PixelRect target;
    bool fits;
  } cases[] = {
      {1, 1, {0, 0, 128, 128}, true},          {1, 1, {0, 0, 1000, 1000}, false},
      {1, 1, {0, 0, 65536, 65537}, false},     {16, 16, {0, 0, 1920, 1080}, true},
      {1, 1, {0, 0, 16385, 1}, false},         {0, 5, {0, 0, 100, 100}, true},
      {2, 2, {INT32_MIN, 0, INT32_MAX, 1}, false},
  };
  Rects tile = {{0, 0, 1, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(TilesFit(c.tileWidth, c.tileHeight, c.target), c.fits) << c.target.right << " " << c.tileWidth;
    if (!c.fits) EXPECT_TRUE(TileRects(tile, c.tileWidth, c.tileHeight, c.target).empty());
  }
  const int m = skinimage::kMaxCoordinate;
  EXPECT_EQ(OffsetRects({{INT32_MAX, 0, INT32_MAX, 1}}, INT32_MAX, 0), (Rects{{m, 0, m, 1}}));
  EXPECT_EQ(ScaleRects({{0, 0, 1, 1}}, 1e300, 1.0, INT32_MAX, 0), Rects{});  // both ends clamp to one point
  EXPECT_EQ(ScaleRects({{-1, 0, 1, 1}}, 1e300, 1.0, 0, 0), (Rects{{-m, 0, m, 1}}));
}

}  // namespace
}  // namespace skindraw
