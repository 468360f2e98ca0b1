/*
 * Paints scroll-bar parts from the current skin's scroll-bar object or, when the skin has none, in
 * a standard look built from system colours. DrawScrollPart reads the NORMAL record and the record
 * for the part's state, falls back to NORMAL piece by piece wherever the state record is empty,
 * and returns 4 once it has painted. A caller that gets 0 draws the part with DrawStandardPart and
 * the corner with DrawStandardCorner. ReadScrollImages builds each field name from an optional V
 * prefix, the state name and the piece name, and Field looks it up by offset in the object.
 */
#include "skin/scrollbar/scroll_paint.h"

#include <string>

#include "skin/core/engine_state.h"
#include "skin/draw/gdi_draw.h"
#include "skin/draw/gdi_scoped.h"
#include "skin/file/object_types.h"

namespace skinscroll {

namespace {

// When OffsetOf finds no field (below zero), T is value-initialised, so a missing image reads as
// empty and Present reports it absent.
template <class T>
T Field(const skinfile::SkinObject& object, const std::string& name) {
  int32_t offset = object.OffsetOf(name);
  return offset < 0 ? T{} : object.Get<T>(offset);
}

// kNormalState and any number not listed read the NORMAL record.
const char* StateName(int state) {
  switch (state) {
    case kPressedState: return "PRESSED";
    case kHotState: return "HIGHLIGHTED";
    case kDisabledState: return "DISABLED";
    default: return "NORMAL";
  }
}

// The rectangle less the image's margins across the bar.
RECT InsetAcross(RECT r, const skinfile::NinePart& image, bool vertical) {
  // Across a vertical bar is x, so its left and right margins come off; across a horizontal bar is
  // y. Example: a horizontal rect 0..17 tall with margins 2 and 3 leaves 2..14.
  if (vertical) {
    r.left += image.marginLeft;
    r.right -= image.marginRight;
  } else {
    r.top += image.marginTop;
    r.bottom -= image.marginBottom;
  }
  return r;
}

void DrawThumb(HDC dc, const RECT& rect, const ScrollImages& state, const ScrollImages& normal, bool vertical,
               const skinfile::Skin& skin, COLORREF face, COLORREF key) {
  // A state without a thumb of its own shows the normal thumb on the normal track.
  bool own = Present(state.thumb);
  // The normal track is used whenever the state has no thumb of its own, even if it has a track,
  // so the thumb and the track under it always come from the same record.
  const skinfile::NinePart& track = own && Present(state.scrollbar) ? state.scrollbar : normal.scrollbar;
  const skinfile::NinePart& thumb = own ? state.thumb : normal.thumb;
  skindraw::DrawNinePart(dc, rect, track, skin, face, true);
  RECT inner = InsetAcross(rect, track, vertical);
  // A rectangle no larger than the track's margins leaves no room, so the thumb is skipped and
  // only the track shows.
  if (inner.right > inner.left && inner.bottom > inner.top) skindraw::DrawNinePartKeyed(dc, inner, thumb, skin, key);
}

// An 8 x 8 checker of two colours, the system's track pattern.
void FillChecker(HDC dc, const RECT& rect, COLORREF a, COLORREF b) {
  static const WORD bits[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
  skindraw::OwnedBitmap pattern(CreateBitmap(8, 8, 1, 1, bits));
  skindraw::OwnedBrush brush(CreatePatternBrush(pattern.get()));
  skindraw::SavedDc saved(dc);
  // A monochrome pattern brush paints set bits in the text colour and clear bits in the background
  // colour; SavedDc puts the colours and brush origin back when it goes out of scope.
  SetTextColor(dc, a);
  SetBkColor(dc, b);
  POINT org;
  GetWindowOrgEx(dc, &org);
  // The brush origin follows the window origin modulo 8, so the pattern lines up with window
  // pixels on an off-screen canvas. Example: origin x 13 gives -13 & 7 = 3.
  SetBrushOrgEx(dc, -org.x & 7, -org.y & 7, nullptr);
  FillRect(dc, &rect, brush.get());
}

}  // namespace

ScrollImages ReadScrollImages(const skinfile::SkinObject& object, const char* state, bool vertical) {
  // Example: "PRESSED" on a vertical bar gives the prefix "VPRESSED." and fields such as
  // "VPRESSED.THUMB".
  std::string prefix = std::string(vertical ? "V" : "") + state + ".";
  ScrollImages out;
  out.arrow1 = Field<skinfile::ImagePiece>(object, prefix + "ARROW1");
  out.arrow2 = Field<skinfile::ImagePiece>(object, prefix + "ARROW2");
  out.scrollbar = Field<skinfile::NinePart>(object, prefix + "SCROLLBAR");
  out.thumb = Field<skinfile::NinePart>(object, prefix + "THUMB");
  return out;
}

int DrawScrollPart(HWND, int, HDC dc, const RECT& rect, int bar, int part, int state) {
  skin::EngineLock lock;
  const skinfile::Skin& skin = *skin::Engine().current;
  const skinfile::SkinObject* object = skin.FindObjectByType(skinfile::kScrollBarType);
  // 0 tells the caller to draw its own look.
  if (!object) return 0;
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  // The corner draws the GRIPPER image whatever the part and state.
  if (bar == kCornerBar) {
    skindraw::DrawImagePiece(dc, rect, Field<skinfile::ImagePiece>(*object, "GRIPPER"), skin, face, true);
    return 4;
  }
  bool vertical = bar == 1;
  ScrollImages normal = ReadScrollImages(*object, "NORMAL", vertical);
  ScrollImages now = ReadScrollImages(*object, StateName(state), vertical);
  // Transparency may replace this starting key; only the thumb is drawn keyed.
  uint32_t key = 0xFF00FF;
  bool keyed = false;
  skin.Transparency(&key, &keyed);
  // Parts are the zone numbers: 0 and 1 are the arrows, 5 the thumb, and everything else (the page
  // zones and a thumbless track) is drawn as track.
  switch (part) {
    case 0:
      skindraw::DrawImagePiece(dc, rect, Present(now.arrow1) ? now.arrow1 : normal.arrow1, skin, face, true);
      break;
    case 1:
      skindraw::DrawImagePiece(dc, rect, Present(now.arrow2) ? now.arrow2 : normal.arrow2, skin, face, true);
      break;
    case 5: DrawThumb(dc, rect, now, normal, vertical, skin, face, key); break;
    default:
      skindraw::DrawNinePart(dc, rect, Present(now.scrollbar) ? now.scrollbar : normal.scrollbar, skin, face, true);
      break;
  }
  return 4;
}

void DrawStandardPart(HDC dc, const RECT& rect, int bar, int part, int state, int drawStyle) {
  bool vertical = bar == 1;
  bool flat = drawStyle == 2;
  RECT r = rect;
  switch (part) {
    case 0:
    case 1: {
      UINT kind = vertical ? (part == 0 ? DFCS_SCROLLUP : DFCS_SCROLLDOWN)
                           : (part == 0 ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT);
      // A pressed arrow is drawn pushed and flat in either style.
      if (state == kPressedState) kind |= DFCS_PUSHED | DFCS_FLAT;
      if (state == kDisabledState) kind |= DFCS_INACTIVE;
      if (flat) kind |= DFCS_FLAT;
      DrawFrameControl(dc, &r, DFC_SCROLL, kind);
      // In the flat style a hot arrow gets a highlight frame.
      if (flat && state == kHotState) FrameRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
      break;
    }
    case 5:
      // The thumb is lighter when hot, then gets a frame in the flat style or a raised edge
      // otherwise.
      skindraw::FillSolid(dc, r, GetSysColor(state == kHotState ? COLOR_3DLIGHT : COLOR_3DFACE));
      if (flat) FrameRect(dc, &r, GetSysColorBrush(state == kPressedState ? COLOR_HIGHLIGHT : COLOR_3DSHADOW));
      else DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
      break;
    default:
      // The track is darker while pressed in both styles: a solid fill in the flat style, the
      // checker otherwise.
      if (flat) {
        skindraw::FillSolid(dc, r, GetSysColor(state == kPressedState ? COLOR_3DSHADOW : COLOR_SCROLLBAR));
      } else if (state == kPressedState) {
        FillChecker(dc, r, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DSHADOW));
      } else {
        FillChecker(dc, r, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DFACE));
      }
      break;
  }
}

void DrawStandardCorner(HWND window, HDC dc, const RECT& rect, bool leftScrollBar) {
  // The grip is drawn only when the corner's bottom meets the parent's client bottom and its outer
  // side meets the matching client side; rect is in window co-ordinates, so the window rect's
  // origin is added to compare in screen co-ordinates. A window without a parent gets a plain
  // fill.
  HWND parent = GetParent(window);
  bool grip = false;
  if (parent) {
    RECT client, windowRect;
    GetClientRect(parent, &client);
    MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&client), 2);
    GetWindowRect(window, &windowRect);
    int right = windowRect.left + rect.right, left = windowRect.left + rect.left;
    int bottom = windowRect.top + rect.bottom;
    grip = bottom == client.bottom && (leftScrollBar ? left == client.left : right == client.right);
  }
  if (grip) {
    RECT r = rect;
    // A left scroll bar puts the corner on the left, so the grip is mirrored.
    DrawFrameControl(dc, &r, DFC_SCROLL, leftScrollBar ? DFCS_SCROLLSIZEGRIPRIGHT : DFCS_SCROLLSIZEGRIP);
  } else {
    skindraw::FillSolid(dc, rect, GetSysColor(COLOR_BTNFACE));
  }
}

}  // namespace skinscroll
