/*
 * Slices nine-part images into placed pieces, draws pieces onto a 32-bit Image by copy, tile or
 * stretch, and builds the rectangle lists that regions are made of. DrawNinePart gets the pieces
 * from SliceNinePart and hands each to DrawPiece; in layout mode 8 the centre first goes through
 * CentreColumns. Coordinates are clamped by skinimage and combined in 64 bits, and TilesFit bounds
 * how many copies TileRects makes.
 */
#include "skin/draw/nine_part.h"

#include <algorithm>
#include <cmath>

namespace skindraw {

namespace {

// Zero or negative width or height counts as empty, so inverted rectangles are never drawn, such
// as the ones Clip gives for rectangles that do not overlap.
bool Empty(const PixelRect& r) { return r.right <= r.left || r.bottom <= r.top; }

PixelRect Clip(const PixelRect& r, const PixelRect& to) {
  return {std::max(r.left, to.left), std::max(r.top, to.top), std::min(r.right, to.right),
          std::min(r.bottom, to.bottom)};
}

void FillRect(Image& canvas, const PixelRect& target, uint32_t color) {
  PixelRect r = Clip(target, {0, 0, canvas.width(), canvas.height()});
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) canvas.at(x, y) = color;
}

// NaN fails the comparison and goes to the lower bound, as does everything below it, and values
// above the upper bound are capped. Otherwise lround rounds halves away from zero, so 2.5 gives 3.
int Scaled(double v) {
  using skinimage::kMaxCoordinate;
  if (!(v >= -kMaxCoordinate)) return -kMaxCoordinate;  // also NaN
  return static_cast<int>(std::lround(std::min<double>(v, kMaxCoordinate)));
}

}  // namespace

std::array<PiecePlacement, 9> SliceNinePart(const PixelRect& source, const Margins& margins, const PixelRect& target,
                                           int32_t layoutMode) {
  const PixelRect s = skinimage::ClampRect(source), t = skinimage::ClampRect(target);
  const Margins m = {skinimage::ClampCoordinate(margins.left), skinimage::ClampCoordinate(margins.top),
                     skinimage::ClampCoordinate(margins.right), skinimage::ClampCoordinate(margins.bottom)};
  // A source 0..30 with left and right margins of 5 gives xs = {0, 5, 25, 30}, and a target 0..100
  // gives xt = {0, 5, 95, 100}. The corners keep their size and only the middle bands change.
  const int xs[4] = {s.left, s.left + m.left, s.right - m.right, s.right};
  const int ys[4] = {s.top, s.top + m.top, s.bottom - m.bottom, s.bottom};
  const int xt[4] = {t.left, t.left + m.left, t.right - m.right, t.right};
  const int yt[4] = {t.top, t.top + m.top, t.bottom - m.bottom, t.bottom};
  std::array<PiecePlacement, 9> pieces;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      PiecePlacement& p = pieces[row * 3 + column];
      p.source = {xs[column], ys[row], xs[column + 1], ys[row + 1]};
      p.target = {xt[column], yt[row], xt[column + 1], yt[row + 1]};
      // Mode 1 stretches every piece; other modes start with every piece tiled and the switch
      // below stretches chosen pieces, so values outside 1-8 stay all tiled.
      p.mode = layoutMode == 1 ? kStretch : kTile;
    }
  auto stretch = [&](std::initializer_list<int> indexes) {
    for (int i : indexes) pieces[i].mode = kStretch;
  };
  switch (layoutMode) {
    case 2: stretch({7}); break;
    case 3: stretch({4}); break;
    case 4: stretch({3}); break;
    case 5: stretch({1, 3, 5, 7}); break;
    case 6: stretch({5}); break;
    case 7: stretch({1}); break;
    case 8: stretch({1, 3, 5, 7, 4}); break;
  }
  return pieces;
}

std::vector<PixelRect> CentreColumns(int sourceWidth, const PixelRect& centre) {
  std::vector<PixelRect> columns;
  const PixelRect c = skinimage::ClampRect(centre);
  if (sourceWidth <= 0 || Empty(c)) return columns;
  // A 1-pixel source over a centre 5000 wide would give 5000 columns, which is at least
  // kMaxColumns, so the centre is returned as one rectangle.
  if ((int64_t{c.right} - c.left) / sourceWidth >= kMaxColumns) return {c};
  int x = c.left;
  // A width of 10 over 0..25 gives 0..10 and 10..20 here, then the 20..25 strip is added below.
  for (; x + int64_t{sourceWidth} <= c.right; x += sourceWidth)
    columns.push_back({x, c.top, x + sourceWidth, c.bottom});
  if (x < c.right) columns.push_back({x, c.top, c.right, c.bottom});
  return columns;
}

void DrawPiece(Image& canvas, const PixelRect& target, const Image* image, const PixelRect& source, int32_t mode,
               bool fillMissing, uint32_t fill) {
  if (Empty(target)) return;
  const int64_t width = int64_t{target.right} - target.left, height = int64_t{target.bottom} - target.top;
  // The part of the image the piece names (what a crop would give).
  PixelRect s = image ? Clip(source, {0, 0, image->width(), image->height()}) : PixelRect{0, 0, 0, 0};
  // The target is filled instead of drawn for a null image, an empty source, a source wholly
  // outside the image, or a target that CanvasFits rejects. Past this point s is non-empty, so sw
  // and sh are safe divisors.
  if (Empty(source) || Empty(s) || !skinimage::CanvasFits(width, height)) {
    if (fillMissing) FillRect(canvas, target, fill);
    return;
  }
  const int64_t sw = s.right - s.left, sh = s.bottom - s.top;
  PixelRect drawn = target;
  // Copy draws no more than the source holds: a 30-wide target over a 10-wide source draws 10
  // columns.
  if (mode == kCopy) drawn = {target.left, target.top, static_cast<int>(target.left + std::min(width, sw)),
                              static_cast<int>(target.top + std::min(height, sh))};
  // Only the pixels the canvas shows are computed: the work is bounded by the canvas.
  PixelRect visible = Clip(drawn, {0, 0, canvas.width(), canvas.height()});
  for (int y = visible.top; y < visible.bottom; ++y) {
    int64_t dy = int64_t{y} - target.top;
    // visible lies inside target, so dy is never negative. With sh 10 and height 40, dy 25 maps to
    // 5 when tiled and to 25 * 10 / 40 = 6 when stretched.
    int64_t sy = mode == kCopy ? dy : mode == kTile ? dy % sh : dy * sh / height;
    for (int x = visible.left; x < visible.right; ++x) {
      int64_t dx = int64_t{x} - target.left;
      int64_t sx = mode == kCopy ? dx : mode == kTile ? dx % sw : dx * sw / width;
      canvas.at(x, y) = image->at(static_cast<int>(s.left + sx), static_cast<int>(s.top + sy));
    }
  }
}

void DrawNinePart(Image& canvas, const PixelRect& target, const Image* image, const PixelRect& source,
                  const Margins& margins, int32_t layoutMode, bool fillMissing, uint32_t fill, bool frameOnly) {
  // The frame skips the centre, and mode 8 becomes 0, so its edges are tiled rather than
  // stretched.
  if (frameOnly && layoutMode == 8) layoutMode = 0;
  std::array<PiecePlacement, 9> pieces = SliceNinePart(source, margins, target, layoutMode);
  for (int i = 0; i < 9; ++i) {
    const PiecePlacement& p = pieces[i];
    if (i == 4 && frameOnly) continue;
    if (i == 4 && layoutMode == 8) {
      // Each column stretches the whole centre source into itself. Full columns are as wide as the
      // source, so they repeat it at its own width, and the last strip squeezes it.
      for (const PixelRect& column : CentreColumns(p.source.right - p.source.left, p.target))
        DrawPiece(canvas, column, image, p.source, kStretch, fillMissing, fill);
      continue;
    }
    DrawPiece(canvas, p.target, image, p.source, p.mode, fillMissing, fill);
  }
}

bool TilesFit(int tileWidth, int tileHeight, const PixelRect& target) {
  if (!(skinimage::ClampRect(target) == target)) return false;
  if (tileWidth <= 0 || tileHeight <= 0 || Empty(target)) return true;
  // Ceiling division: a target 100 wide with 30-wide tiles needs (100 + 29) / 30 = 4 tiles across.
  int64_t across = (int64_t{target.right} - target.left + tileWidth - 1) / tileWidth;
  int64_t down = (int64_t{target.bottom} - target.top + tileHeight - 1) / tileHeight;
  return across <= kMaxTiles && down <= kMaxTiles && across * down <= kMaxTiles;
}

std::vector<PixelRect> OffsetRects(const std::vector<PixelRect>& rects, int dx, int dy) {
  std::vector<PixelRect> out;
  out.reserve(rects.size());
  using skinimage::ClampCoordinate;
  for (const PixelRect& r : rects)
    out.push_back({ClampCoordinate(int64_t{r.left} + dx), ClampCoordinate(int64_t{r.top} + dy),
                   ClampCoordinate(int64_t{r.right} + dx), ClampCoordinate(int64_t{r.bottom} + dy)});
  return out;
}
std::vector<PixelRect> ScaleRects(const std::vector<PixelRect>& rects, double fx, double fy, int x, int y) {
  std::vector<PixelRect> out;
  using skinimage::ClampCoordinate;
  for (const PixelRect& r : rects) {
    PixelRect s = {ClampCoordinate(int64_t{Scaled(r.left * fx)} + x), ClampCoordinate(int64_t{Scaled(r.top * fy)} + y),
                   ClampCoordinate(int64_t{Scaled(r.right * fx)} + x),
                   ClampCoordinate(int64_t{Scaled(r.bottom * fy)} + y)};
    // A negative factor inverts a rectangle, and rounding can collapse a thin one; both come out
    // empty and are dropped.
    if (!Empty(s)) out.push_back(s);
  }
  return out;
}

std::vector<PixelRect> TileRects(const std::vector<PixelRect>& rects, int tileWidth, int tileHeight,
                                 const PixelRect& target) {
  std::vector<PixelRect> out;
  const PixelRect t = skinimage::ClampRect(target);
  if (tileWidth <= 0 || tileHeight <= 0 || !TilesFit(tileWidth, tileHeight, t)) return out;
  using skinimage::ClampCoordinate;
  // Copies start at the target's top-left and are clipped to it, so the last row and column may be
  // partial; copies that are clipped away entirely are dropped.
  for (int64_t y = t.top; y < t.bottom; y += tileHeight)
    for (int64_t x = t.left; x < t.right; x += tileWidth)
      for (const PixelRect& r : rects) {
        PixelRect moved = Clip({ClampCoordinate(r.left + x), ClampCoordinate(r.top + y), ClampCoordinate(r.right + x),
                                ClampCoordinate(r.bottom + y)},
                               t);
        if (!Empty(moved)) out.push_back(moved);
      }
  return out;
}

}  // namespace skindraw
