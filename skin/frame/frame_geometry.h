#pragma once
// The geometry of skinned frames, kept apart from the window system: where the nine
// frame parts and the frame elements go for a window size, which elements show in
// which window state, and what the mouse is over.
#include <array>
#include <cstdint>
#include <vector>

#include "skin/image/image.h"

namespace skinframe {

using skinimage::PixelRect;
using Parts = std::array<PixelRect, 9>;

// Hit-test codes, as the window system numbers them.
enum HitCode : int {
  kHitNowhere = 0, kHitClient = 1, kHitCaption = 2, kHitLeft = 10, kHitRight = 11, kHitTop = 12,
  kHitTopLeft = 13, kHitTopRight = 14, kHitBottom = 15, kHitBottomLeft = 16, kHitBottomRight = 17,
};

inline int Width(const PixelRect& r) { return r.right - r.left; }
inline int Height(const PixelRect& r) { return r.bottom - r.top; }
inline bool Contains(const PixelRect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The design parts laid out on a window of width w and height h (window co-ordinates).
Parts LayoutParts(const Parts& design, int w, int h);

// The frame's thickness on each side: left w(3), top h(0), right w(5), bottom h(6).
struct FrameMargins {
  int left, top, right, bottom;
};
FrameMargins MarginsOf(const Parts& design);

// A frame element's rectangle on a window of width w and height h: at its design offset
// from the left and top, or from the right or bottom edge when anchored there. The
// design window is as large as the design parts reach.
PixelRect PlaceElement(const PixelRect& design, int32_t anchors, const Parts& designParts, int w, int h);

struct WindowState {
  bool iconic = false, zoomed = false, active = true, enabled = true;
  // What the window's style lets its buttons do.
  bool sysMenu = true, maximizeBox = true, minimizeBox = true;
};
// Visibility condition 0-9 of a frame element; any other value never shows.
bool ElementVisible(int32_t condition, const WindowState& state);
// Whether the window can carry out a frame button's action (close and the system menu
// need a system menu, maximise and minimise their boxes; the others always can).
bool ActionPossible(int32_t action, const WindowState& state);
// A frame button shows while its condition holds and the window can do what it does.
bool ButtonShown(int32_t condition, int32_t action, const WindowState& state);

// One frame element to place: its design rectangle, its anchors, and whether it gives its
// place up (a button whose action the window cannot perform). Elements of the same row
// and anchor that lie beyond a removed one move up into its place, so no gap is left.
struct ElementPlan {
  PixelRect design;
  int32_t anchors = 0;
  bool removed = false;
};
std::vector<PixelRect> PlaceElements(const std::vector<ElementPlan>& plans, const Parts& designParts, int w, int h);

// The smallest window at which the frame still holds together: the corner parts of each
// row do not meet, and the elements anchored left stay clear of those anchored right
// (and likewise top and bottom) by at least `gap` pixels. Removed elements do not count.
struct MinimumSize {
  int width, height;
};
MinimumSize MinimumFrameSize(const std::vector<ElementPlan>& plans, const Parts& designParts, int gap);

// Where the caption text may go in the caption part: right of the elements on its left
// and left of the elements on its right that share its rows, `gap` pixels from each.
PixelRect CaptionTextRect(const PixelRect& caption, const std::vector<PixelRect>& elements, int gap);

// Hit-testing of the frame parts (frame elements are asked first by the caller).
// Not resizable or zoomed: the top row drags, the rest is nowhere.
int HitTestParts(const Parts& parts, int x, int y, bool resizable, bool zoomed);

}  // namespace skinframe
