#pragma once
// Where the hint window goes relative to its anchor point (the cursor, mostly). Portable.
#include "skin/image/image.h"

namespace skintip {

using skinimage::PixelRect;

// The rectangle of a w x h hint for a placement code around anchor (x, y):
// 1 below centred, 2 below left, 3 right, 4 left, 5 above right, 6 above centred,
// 7 above left, anything else below right. Below leaves 22 pixels for the cursor.
PixelRect PlaceTip(int code, int x, int y, int w, int h);

// Whether both corners lie inside the work area; the bottom-right one strictly.
bool TipFits(const PixelRect& tip, const PixelRect& workArea);

// The preferred code's rectangle when it fits, else the first of codes 0 to 7 that
// fits, else above-left of the anchor (code 7).
PixelRect PlaceTipInside(int preferred, int x, int y, int w, int h, const PixelRect& workArea);

}  // namespace skintip
