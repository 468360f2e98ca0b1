#pragma once
// The geometry and pixel work of skin drawing, kept apart from GDI: slicing nine-part
// images, the draw mode of each piece, and drawing pieces onto a 32-bit canvas.
#include <array>
#include <cstdint>
#include <vector>

#include "skin/image/image.h"

namespace skindraw {

using skinimage::Image;
using skinimage::PixelRect;

enum DrawMode : int32_t { kCopy = 0, kTile = 1, kStretch = 2 };

// Layout mode 8 draws at most this many centre columns; more are drawn as one stretched
// column, so a one-pixel source cannot make a huge target cost millions of draws.
constexpr int kMaxColumns = 4096;
// A region is tiled from at most this many copies; callers use the plain rectangle beyond.
constexpr int64_t kMaxTiles = 16384;

struct Margins {
  int left, top, right, bottom;
};

struct PiecePlacement {
  PixelRect source;
  PixelRect target;
  int32_t mode;
};

// The nine pieces (0 top-left, 1 top edge, 2 top-right, 3 left edge, 4 centre, 5 right
// edge, 6 bottom-left, 7 bottom edge, 8 bottom-right) of source S cut by the margins and
// placed in target T, with each piece's draw mode from the layout mode (0-8).
std::array<PiecePlacement, 9> SliceNinePart(const PixelRect& source, const Margins& margins, const PixelRect& target,
                                           int32_t layoutMode);

// Layout mode 8's centre: whole columns as wide as the centre source from the centre
// target's left edge while they fit, then the strip that remains (the whole centre as
// one column when there would be kMaxColumns or more).
std::vector<PixelRect> CentreColumns(int sourceWidth, const PixelRect& centreTarget);

// Draws the source rectangle of `image` into `target` on the canvas by the mode (any
// mode other than 0 and 1 stretches). When the piece is empty or cannot be cut, fills
// the target with `fill` if `fillMissing` is set; so is a target larger than CanvasFits
// allows. Everything is clipped to the canvas, and only visible pixels cost work.
void DrawPiece(Image& canvas, const PixelRect& target, const Image* image, const PixelRect& source, int32_t mode,
               bool fillMissing, uint32_t fill);

// A nine-part image: all nine pieces (mode 8 draws its centre in columns), or with
// frameOnly the eight border pieces, never the centre, and mode 8 treated as 0.
void DrawNinePart(Image& canvas, const PixelRect& target, const Image* image, const PixelRect& source,
                  const Margins& margins, int32_t layoutMode, bool fillMissing, uint32_t fill, bool frameOnly = false);

// Whether tiling the target with tiles of that size takes at most kMaxTiles copies (and
// the target's coordinates are within ClampCoordinate's range).
bool TilesFit(int tileWidth, int tileHeight, const PixelRect& target);

// Rectangle lists as regions are made of: moved, scaled (then moved), and tiled over a
// target and clipped to it (empty when the tiles do not fit TilesFit). Coordinates are
// clamped by ClampCoordinate.
std::vector<PixelRect> OffsetRects(const std::vector<PixelRect>& rects, int dx, int dy);
std::vector<PixelRect> ScaleRects(const std::vector<PixelRect>& rects, double fx, double fy, int x, int y);
std::vector<PixelRect> TileRects(const std::vector<PixelRect>& rects, int tileWidth, int tileHeight,
                                 const PixelRect& target);

}  // namespace skindraw
