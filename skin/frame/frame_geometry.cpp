#include "skin/frame/frame_geometry.h"

namespace skinframe {

namespace {

constexpr int kGrip = 5;  // corner squares and edge strips

// Part rectangles from a file, clamped so the sums below cannot overflow.
Parts Clamped(const Parts& parts) {
  Parts out;
  for (size_t i = 0; i < parts.size(); ++i) out[i] = skinimage::ClampRect(parts[i]);
  return out;
}

bool InSquare(int x, int y, int cornerX, int cornerY, bool right, bool bottom) {
  int left = right ? cornerX - kGrip : cornerX;
  int top = bottom ? cornerY - kGrip : cornerY;
  return x >= left && x < left + kGrip && y >= top && y < top + kGrip;
}

}  // namespace

Parts LayoutParts(const Parts& design, int w, int h) {
  const Parts d = Clamped(design);
  w = skinimage::ClampCoordinate(w), h = skinimage::ClampCoordinate(h);
  Parts p = d;
  int topRightW = Width(d[2]), rightW = Width(d[5]), bottomRightW = Width(d[8]), bottomH = Height(d[6]);
  // Top row.
  p[1].right = w - topRightW;
  p[2].left = w - topRightW;
  p[2].right = w;
  // Middle row.
  for (int i : {3, 4, 5}) p[i].bottom = h - bottomH;
  p[4].right = w - rightW;
  p[5].left = w - rightW;
  p[5].right = w;
  // Bottom row, all as high as part 6.
  for (int i : {6, 7, 8}) {
    p[i].top = h - bottomH;
    p[i].bottom = h;
  }
  p[7].right = w - bottomRightW;
  p[8].left = w - bottomRightW;
  p[8].right = w;
  return p;
}

FrameMargins MarginsOf(const Parts& design) {
  const Parts d = Clamped(design);
  return {Width(d[3]), Height(d[0]), Width(d[5]), Height(d[6])};
}

PixelRect PlaceElement(const PixelRect& element, int32_t anchors, const Parts& designParts, int w, int h) {
  const PixelRect design = skinimage::ClampRect(element);
  const Parts dp = Clamped(designParts);
  w = skinimage::ClampCoordinate(w), h = skinimage::ClampCoordinate(h);
  int designW = dp[2].right > dp[8].right ? dp[2].right : dp[8].right;
  int designH = dp[6].bottom > dp[8].bottom ? dp[6].bottom : dp[8].bottom;
  int x = (anchors & 1) ? w - (designW - design.left) : design.left;
  int y = (anchors & 2) ? h - (designH - design.top) : design.top;
  return {x, y, x + Width(design), y + Height(design)};
}

bool ElementVisible(int32_t condition, const WindowState& s) {
  switch (condition) {
    case 0: return true;
    case 1: return s.iconic;
    case 2: return !s.iconic;
    case 3: return s.zoomed;
    case 4: return !s.zoomed;
    case 5: return s.active;
    case 6: return !s.active;
    case 7: return s.enabled;
    case 8: return !s.enabled;
    case 9: return !s.zoomed && !s.iconic;
    default: return false;
  }
}

int HitTestParts(const Parts& p, int x, int y, bool resizable, bool zoomed) {
  if (Contains(p[4], x, y)) return kHitClient;
  if (!resizable || zoomed) {
    for (int i : {0, 1, 2})
      if (Contains(p[i], x, y)) return kHitCaption;
    return kHitNowhere;
  }
  if (Contains(p[0], x, y)) return InSquare(x, y, p[0].left, p[0].top, false, false) ? kHitTopLeft : kHitCaption;
  if (Contains(p[1], x, y)) return y < p[1].top + kGrip ? kHitTop : kHitCaption;
  if (Contains(p[2], x, y)) return InSquare(x, y, p[2].right, p[2].top, true, false) ? kHitTopRight : kHitCaption;
  if (Contains(p[5], x, y)) return kHitRight;
  if (Contains(p[3], x, y)) return kHitLeft;
  if (Contains(p[8], x, y)) return InSquare(x, y, p[8].right, p[8].bottom, true, true) ? kHitBottomRight : kHitBottom;
  if (Contains(p[6], x, y)) return InSquare(x, y, p[6].left, p[6].bottom, false, true) ? kHitBottomLeft : kHitBottom;
  if (Contains(p[7], x, y)) return kHitBottom;
  return kHitNowhere;
}

}  // namespace skinframe
