#include "skin/controls/bar_layout.h"

namespace skin {

// The sideways canvas is clientHeight (H) wide; turning it by 270 degrees takes its
// pixel (x, y) to (y, H - 1 - x) of the upright client.
PixelRect SidewaysRect(const PixelRect& u, int clientHeight) {
  return {clientHeight - u.bottom, u.left, clientHeight - u.top, u.right};
}

PixelRect UprightRect(const PixelRect& s, int clientHeight) {
  return {s.top, clientHeight - s.right, s.bottom, clientHeight - s.left};
}

ThumbChoice ChooseThumb(bool vertical, bool hasVertical, bool hasHorizontal) {
  if (!vertical) return hasHorizontal ? ThumbChoice::kHorizontal : ThumbChoice::kNone;
  if (hasVertical) return ThumbChoice::kVertical;
  return ThumbChoice::kHorizontalTurned;
}

PixelRect BandTextRect(const PixelRect& band, const BandMargins& m) {
  PixelRect r{band.left + m.left, band.top + m.top, band.right, band.bottom - m.bottom};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

}  // namespace skin
