#pragma once
// Geometry of the skinned trackbar and rebar. Portable.
#include <cstdint>

#include "skin/image/image.h"

namespace skin {

using skinimage::PixelRect;

// A vertical trackbar is drawn on its side: its client of width x height is drawn as a
// canvas of height x width and then turned by 270 degrees (counter-clockwise). Where a
// rectangle of the upright client lies on that canvas, and back.
PixelRect SidewaysRect(const PixelRect& upright, int clientHeight);
PixelRect UprightRect(const PixelRect& sideways, int clientHeight);

// Which thumb image a trackbar draws, and whether it is turned.
enum class ThumbChoice { kHorizontal, kVertical, kHorizontalTurned, kNone };
ThumbChoice ChooseThumb(bool vertical, bool hasVertical, bool hasHorizontal);

// The trackbar object has one image per thumb; the hot and pressed looks are made from
// it: lighter under the mouse, darker while held. Pixels are 0xAARRGGBB; `key` pixels
// (0xRRGGBB) stay as they are.
enum class ThumbLook { kNormal, kHot, kPressed };
uint32_t ThumbPixel(uint32_t pixel, ThumbLook look, uint32_t key);

// The rectangle a rebar band's text is drawn in: the band less the band image's left,
// top and bottom margins; the right edge stays the band's.
struct BandMargins {
  int left, top, right, bottom;
};
PixelRect BandTextRect(const PixelRect& band, const BandMargins& margins);

}  // namespace skin
