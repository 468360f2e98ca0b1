#include "skin/draw/nine_part.h"

#include <algorithm>
#include <cmath>

namespace skindraw {

namespace {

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

}  // namespace

std::array<PiecePlacement, 9> SliceNinePart(const PixelRect& s, const Margins& m, const PixelRect& t,
                                           int32_t layoutMode) {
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

std::vector<PixelRect> CentreColumns(int sourceWidth, const PixelRect& c) {
  std::vector<PixelRect> columns;
  if (sourceWidth <= 0 || Empty(c)) return columns;
  int x = c.left;
  for (; x + sourceWidth <= c.right; x += sourceWidth) columns.push_back({x, c.top, x + sourceWidth, c.bottom});
  if (x < c.right) columns.push_back({x, c.top, c.right, c.bottom});
  return columns;
}

void DrawPiece(Image& canvas, const PixelRect& target, const Image* image, const PixelRect& source, int32_t mode,
               bool fillMissing, uint32_t fill) {
  if (Empty(target)) return;
  Image crop = image && !Empty(source) ? image->Crop(source.left, source.top, source.right, source.bottom) : Image();
  if (crop.empty()) {
    if (fillMissing) FillRect(canvas, target, fill);
    return;
  }
  int width = target.right - target.left, height = target.bottom - target.top;
  switch (mode) {
    case kCopy:
      canvas.Draw(crop.Crop(0, 0, std::min(width, crop.width()), std::min(height, crop.height())), target.left,
                  target.top);
      break;
    case kTile:
      canvas.Draw(crop.Tile(width, height), target.left, target.top);
      break;
    default:
      canvas.Draw(crop.Stretch(width, height), target.left, target.top);
      break;
  }
}

void DrawNinePart(Image& canvas, const PixelRect& target, const Image* image, const PixelRect& source,
                  const Margins& margins, int32_t layoutMode, bool fillMissing, uint32_t fill, bool frameOnly) {
  if (frameOnly && layoutMode == 8) layoutMode = 0;
  std::array<PiecePlacement, 9> pieces = SliceNinePart(source, margins, target, layoutMode);
  for (int i = 0; i < 9; ++i) {
    const PiecePlacement& p = pieces[i];
    if (i == 4 && frameOnly) continue;
    if (i == 4 && layoutMode == 8) {
      for (const PixelRect& column : CentreColumns(p.source.right - p.source.left, p.target))
        DrawPiece(canvas, column, image, p.source, kStretch, fillMissing, fill);
      continue;
    }
    DrawPiece(canvas, p.target, image, p.source, p.mode, fillMissing, fill);
  }
}

std::vector<PixelRect> OffsetRects(const std::vector<PixelRect>& rects, int dx, int dy) {
  std::vector<PixelRect> out;
  out.reserve(rects.size());
  for (const PixelRect& r : rects) out.push_back({r.left + dx, r.top + dy, r.right + dx, r.bottom + dy});
  return out;
}

std::vector<PixelRect> ScaleRects(const std::vector<PixelRect>& rects, double fx, double fy, int x, int y) {
  std::vector<PixelRect> out;
  for (const PixelRect& r : rects) {
    PixelRect s = {static_cast<int>(std::lround(r.left * fx)) + x, static_cast<int>(std::lround(r.top * fy)) + y,
                   static_cast<int>(std::lround(r.right * fx)) + x, static_cast<int>(std::lround(r.bottom * fy)) + y};
    if (!Empty(s)) out.push_back(s);
  }
  return out;
}

std::vector<PixelRect> TileRects(const std::vector<PixelRect>& rects, int tileWidth, int tileHeight,
                                 const PixelRect& target) {
  std::vector<PixelRect> out;
  if (tileWidth <= 0 || tileHeight <= 0) return out;
  for (int y = target.top; y < target.bottom; y += tileHeight)
    for (int x = target.left; x < target.right; x += tileWidth)
      for (const PixelRect& r : rects) {
        PixelRect moved = Clip({r.left + x, r.top + y, r.right + x, r.bottom + y}, target);
        if (!Empty(moved)) out.push_back(moved);
      }
  return out;
}

}  // namespace skindraw
