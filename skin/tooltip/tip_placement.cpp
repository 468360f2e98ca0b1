/*
 * Computes hint rectangles around an anchor for each placement code and picks one inside a work
 * area. PlaceTipInside tries the preferred code, then codes 0 to 7 in order, and returns code 7's
 * rectangle even when nothing fits.
 */
#include "skin/tooltip/tip_placement.h"

namespace skintip {

namespace {
constexpr int kBelow = 22;  // room for the cursor
constexpr int kGap = 2;

// Half-open: right and bottom edges count as outside.
bool Inside(int px, int py, const PixelRect& r) { return px >= r.left && px < r.right && py >= r.top && py < r.bottom; }
}  // namespace

PixelRect PlaceTip(int code, int x, int y, int w, int h) {
  int left, top;
  switch (code) {
    case 1: left = x - w / 2; top = y + kBelow; break;
    case 2: left = x - w - kGap; top = y + kBelow; break;
    case 3: left = x + kGap; top = y - h / 2; break;
    case 4: left = x - w - kGap; top = y - h / 2; break;
    case 5: left = x + kGap; top = y - kGap - h; break;
    case 6: left = x - w / 2; top = y - kGap - h; break;
    case 7: left = x - w - kGap; top = y - kGap - h; break;
    default: left = x + kGap; top = y + kBelow; break;
  }
  return {left, top, left + w, top + h};
}

bool TipFits(const PixelRect& tip, const PixelRect& area) {
  // With area right 1920, a tip whose right is 1920 fails, since the corner must be strictly
  // inside.
  return Inside(tip.left, tip.top, area) && Inside(tip.right, tip.bottom, area);
}

PixelRect PlaceTipInside(int preferred, int x, int y, int w, int h, const PixelRect& area) {
  PixelRect first = PlaceTip(preferred, x, y, w, h);
  if (TipFits(first, area)) return first;
  // Code 0 falls to the default below-right placement.
  for (int code = 0; code <= 7; ++code) {
    PixelRect r = PlaceTip(code, x, y, w, h);
    if (TipFits(r, area)) return r;
  }
  return PlaceTip(7, x, y, w, h);
}

}  // namespace skintip
