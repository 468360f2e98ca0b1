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

uint32_t ThumbPixel(uint32_t pixel, ThumbLook look, uint32_t key) {
  if (look == ThumbLook::kNormal || (pixel & 0xFFFFFF) == (key & 0xFFFFFF)) return pixel;
  uint32_t out = pixel & 0xFF000000;
  for (int shift = 0; shift < 24; shift += 8) {
    uint32_t c = pixel >> shift & 0xFF;
    // A quarter of the way to white, or a fifth of the way to black.
    c = look == ThumbLook::kHot ? c + (255 - c) / 4 : c - c / 5;
    out |= c << shift;
  }
  // A look that happened to land on the key colour would turn see-through: nudge it.
  if ((out & 0xFFFFFF) == (key & 0xFFFFFF)) out ^= 1;
  return out;
}

PixelRect BandTextRect(const PixelRect& band, const BandMargins& m) {
  PixelRect r{band.left + m.left, band.top + m.top, band.right, band.bottom - m.bottom};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

}  // namespace skin
