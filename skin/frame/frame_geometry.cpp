/*
 * Lays out a nine-part frame and the elements on it as pure arithmetic on pixel rectangles. The
 * parts form a three-by-three grid indexed row by row: 0 to 2 are the top row, 3 and 5 the sides,
 * 4 the client, and 6 to 8 the bottom row. LayoutParts stretches the design grid to the window
 * size. PlaceElement and PlaceElements move elements by their anchors, and CollapseShift closes
 * the gaps left by removed buttons. MinimumFrameSize, CaptionTextRect and HitTestParts answer
 * size, caption and hit questions from the same rectangles, and values from the skin file are
 * clamped first so the sums cannot overflow.
 */
#include "skin/frame/frame_geometry.h"

#include <algorithm>

#include "skin/file/frame_fields.h"

namespace skinframe {

namespace {

// Resize grips are squares and strips this many pixels across.
constexpr int kGrip = 5;  // corner squares and edge strips

// Part rectangles from a file, clamped so the sums below cannot overflow.
Parts Clamped(const Parts& parts) {
  Parts out;
  for (size_t i = 0; i < parts.size(); ++i) out[i] = skinimage::ClampRect(parts[i]);
  return out;
}

// right or bottom means the corner lies on the part's right or bottom edge, so the square reaches
// back left or up from it.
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
  // Left-column widths and top-row heights stay as designed, while right-column parts move to the
  // right edge at their design width. For example, in a 300-wide window with a 20-wide top-right
  // part, part 2 spans 280 to 300 and part 1 ends at 280.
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
  // In order: the left and right side widths, and the heights of the top-left and bottom-left
  // parts.
  return {Width(d[3]), Height(d[0]), Width(d[5]), Height(d[6])};
}

PixelRect PlaceElement(const PixelRect& element, int32_t anchors, const Parts& designParts, int w, int h) {
  const PixelRect design = skinimage::ClampRect(element);
  const Parts dp = Clamped(designParts);
  w = skinimage::ClampCoordinate(w), h = skinimage::ClampCoordinate(h);
  // The design frame's size is the farthest right and bottom edge of the right-hand and bottom
  // corner parts.
  int designW = dp[2].right > dp[8].right ? dp[2].right : dp[8].right;
  int designH = dp[6].bottom > dp[8].bottom ? dp[6].bottom : dp[8].bottom;
  // Bit 1 anchors to the right and bit 2 to the bottom, keeping the design distance to that edge.
  // With a design width of 200, an element at left 170 goes to 270 in a 300-wide window.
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
    // An unknown condition hides the element.
    default: return false;
  }
}

bool ActionPossible(int32_t action, const WindowState& s) {
  switch (action) {
    case skinfile::kClose:
    // Close and the system-menu button both need the window's system menu.
    case skinfile::kSystemMenu: return s.sysMenu;
    case skinfile::kMaximize: return s.maximizeBox;
    case skinfile::kMinimize: return s.minimizeBox;
    default: return true;
  }
}

bool ButtonShown(int32_t condition, int32_t action, const WindowState& s) {
  return ElementVisible(condition, s) && ActionPossible(action, s);
}

namespace {

bool SameRow(const PixelRect& a, const PixelRect& b) { return a.top < b.bottom && b.top < a.bottom; }

// How far an element moves towards its anchored edge: the pitch of every removed element
// of its row between it and that edge. Removed elements at one place count once (a
// skin may keep one look of a button for active and one for inactive windows).
int CollapseShift(const std::vector<ElementPlan>& plans, size_t index) {
  const ElementPlan& e = plans[index];
  bool right = (e.anchors & skinfile::kAnchorRight) != 0;
  std::vector<std::pair<int, int>> counted;
  int shift = 0;
  for (const ElementPlan& h : plans) {
    if (!h.removed || ((h.anchors & skinfile::kAnchorRight) != 0) != right || !SameRow(h.design, e.design)) continue;
    // Only removed elements between this one and its anchored edge count; one on the far side does
    // not move it.
    bool beyond = right ? h.design.left > e.design.left : h.design.left < e.design.left;
    if (!beyond) continue;
    std::pair<int, int> span(h.design.left, h.design.right);
    if (std::find(counted.begin(), counted.end(), span) != counted.end()) continue;
    counted.push_back(span);
    // The pitch: up to the next element on the edge's side, or the element's own width.
    int pitch = Width(h.design);
    int best = -1;
    for (const ElementPlan& n : plans) {
      if (!SameRow(n.design, h.design)) continue;
      // The pitch is the distance to the nearest element further along, so spacing is closed too.
      // Removed buttons at left 162 and 184 give a pitch of 22 even when each is 20 wide.
      int d = right ? n.design.left - h.design.left : h.design.right - n.design.right;
      if (d > 0 && (best < 0 || d < best)) best = d;
    }
    // A neighbour four or more widths away is ignored, and the removed element's own width is used
    // instead.
    if (best > 0 && best < 4 * pitch) pitch = best;
    shift += pitch;
  }
  // Right-anchored elements move right and left-anchored ones move left; the vertical position is
  // not shifted.
  return right ? shift : -shift;
}

PixelRect Shifted(PixelRect r, int dx) { return {r.left + dx, r.top, r.right + dx, r.bottom}; }

}  // namespace

std::vector<PixelRect> PlaceElements(const std::vector<ElementPlan>& plans, const Parts& designParts, int w, int h) {
  std::vector<PixelRect> out;
  out.reserve(plans.size());
  for (size_t i = 0; i < plans.size(); ++i) {
    PixelRect r = PlaceElement(plans[i].design, plans[i].anchors, designParts, w, h);
    // Removed elements are placed unshifted; the others slide over the removed ones beyond them.
    out.push_back(plans[i].removed ? r : Shifted(r, CollapseShift(plans, i)));
  }
  return out;
}

MinimumSize MinimumFrameSize(const std::vector<ElementPlan>& plans, const Parts& designParts, int gap) {
  const Parts d = Clamped(designParts);
  // The frame must hold its corner parts side by side and its top and bottom rows stacked.
  int designW = std::max(d[2].right, d[8].right), designH = std::max(d[6].bottom, d[8].bottom);
  int width = std::max(Width(d[0]) + Width(d[2]), Width(d[6]) + Width(d[8]));
  int height = Height(d[0]) + Height(d[6]);
  // Left-anchored elements reach `near` from the left edge, right-anchored ones `far`
  // from the right edge: the window must hold both with the gap between them.
  int nearX = 0, farX = 0, nearY = 0, farY = 0;
  for (size_t i = 0; i < plans.size(); ++i) {
    if (plans[i].removed) continue;
    PixelRect r = skinimage::ClampRect(plans[i].design);
    int dx = CollapseShift(plans, i);
    r = Shifted(r, dx);
    if (plans[i].anchors & skinfile::kAnchorRight) farX = std::max(farX, designW - r.left);
    else nearX = std::max(nearX, r.right);
    if (plans[i].anchors & skinfile::kAnchorBottom) farY = std::max(farY, designH - r.top);
    else nearY = std::max(nearY, r.bottom);
  }
  // With elements on both sides the gap is kept between them. Left elements reaching 60, right
  // ones needing 70 and a gap of 10 give at least 140.
  if (nearX > 0 && farX > 0) width = std::max(width, nearX + gap + farX);
  else width = std::max(width, std::max(nearX, farX));
  if (nearY > 0 && farY > 0) height = std::max(height, nearY + gap + farY);
  else height = std::max(height, std::max(nearY, farY));
  return {width, height};
}

PixelRect CaptionTextRect(const PixelRect& caption, const std::vector<PixelRect>& elements, int gap) {
  PixelRect room = caption;
  int middle = caption.left + Width(caption) / 2;
  for (const PixelRect& e : elements) {
    if (!SameRow(e, caption) || Width(e) <= 0) continue;
    // An element centred left of the caption's middle pushes the text's left edge past it; any
    // other element pulls the right edge in. Either way, gap pixels are kept clear.
    if (e.left + Width(e) / 2 < middle) room.left = std::max(room.left, e.right + gap);
    else room.right = std::min(room.right, e.left - gap);
  }
  // A crowded caption gives an empty rectangle rather than a negative width.
  if (room.right < room.left) room.right = room.left;
  return room;
}

int HitTestParts(const Parts& p, int x, int y, bool resizable, bool zoomed) {
  // The client part is tested first, so it wins over any overlapping frame part.
  if (Contains(p[4], x, y)) return kHitClient;
  // A fixed-size or maximised window cannot be resized: its top row moves it, and every other
  // border part reports nowhere.
  if (!resizable || zoomed) {
    for (int i : {0, 1, 2})
      if (Contains(p[i], x, y)) return kHitCaption;
    return kHitNowhere;
  }
  // In a resizable window, only a kGrip square at each outer corner and a kGrip strip along the
  // top edge resize; the rest of the top row drags as caption.
  if (Contains(p[0], x, y)) return InSquare(x, y, p[0].left, p[0].top, false, false) ? kHitTopLeft : kHitCaption;
  if (Contains(p[1], x, y)) return y < p[1].top + kGrip ? kHitTop : kHitCaption;
  if (Contains(p[2], x, y)) return InSquare(x, y, p[2].right, p[2].top, true, false) ? kHitTopRight : kHitCaption;
  // The sides are tested before the bottom parts, and the right side before the left, so where
  // parts overlap in a small window the earlier test decides.
  if (Contains(p[5], x, y)) return kHitRight;
  if (Contains(p[3], x, y)) return kHitLeft;
  if (Contains(p[8], x, y)) return InSquare(x, y, p[8].right, p[8].bottom, true, true) ? kHitBottomRight : kHitBottom;
  if (Contains(p[6], x, y)) return InSquare(x, y, p[6].left, p[6].bottom, false, true) ? kHitBottomLeft : kHitBottom;
  if (Contains(p[7], x, y)) return kHitBottom;
  return kHitNowhere;
}

}  // namespace skinframe
