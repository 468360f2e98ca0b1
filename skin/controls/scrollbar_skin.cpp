// Stand-alone scroll-bar controls: the skinner keeps its own copy of the values,
// hit-tests, repeats and paints from the skin's scroll-bar object, and sends the parent
// the usual WM_HSCROLL/WM_VSCROLL notifications.
#include "skin/controls/scrollbar_skin.h"

#include <commctrl.h>

#include "skin/core/skin_messages.h"
#include "skin/draw/gdi_draw.h"
#include "skin/scrollbar/scroll_paint.h"

namespace skin {

namespace {

// Timer id for auto-repeat while an arrow or page zone is held. SetTimer takes a single period, so
// the 300 ms serves both as the first delay and as the repeat interval.
constexpr UINT_PTR kRepeatTimer = 1000;
constexpr UINT kRepeatPeriod = 300;

using skinscroll::ControlLayout;
using skinscroll::ScrollImages;

// Extent of a piece along the bar: its height for a vertical bar, its width for a horizontal one.
int PieceLength(const skinfile::ImagePiece& p, bool vertical) { return vertical ? p.bottom - p.top : p.right - p.left; }
int ImageLength(const skinfile::NinePart& p, bool vertical) { return vertical ? p.bottom - p.top : p.right - p.left; }

// Layout rects are in along/across terms. For a vertical bar they pass through
// skinscroll::Transposed into client x/y, matching ZoneAt passing y as the along coordinate.
RECT ToRect(const skinimage::PixelRect& along, bool vertical) {
  skinimage::PixelRect p = vertical ? skinscroll::Transposed(along) : along;
  return {p.left, p.top, p.right, p.bottom};
}

}  // namespace

// Read from the live style on each call, so a style change shows at the next layout or paint.
bool ScrollBarSkin::Vertical() const { return (GetWindowLongA(window_, GWL_STYLE) & SBS_VERT) != 0; }

// Sizes are taken at once, but the values only when the posted WM_SKIN_ATTACHSYNC arrives. Until
// then, HandleMessage passes almost everything to the control and Paint draws only the track
// image.
bool ScrollBarSkin::Attach(HWND control) {
  if (!ControlSkinner::Attach(control)) return false;
  OnObjectApplied();
  PostMessageA(control, WM_SKIN_ATTACHSYNC, 0, 0);
  return true;
}

// Starts from the system arrow and thumb metrics, and each NORMAL image that is present overrides
// its metric, so a skin with no arrow image keeps system-sized arrows. A null window_ counts as
// horizontal. The insets are the track image's left and right margins for a vertical bar, top and
// bottom for a horizontal one.
void ScrollBarSkin::OnObjectApplied() {
  bool vertical = window_ && Vertical();
  arrowLength_ = GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL);
  thumbLength_ = GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB);
  insetBefore_ = insetAfter_ = 0;
  if (!object()) return;
  ScrollImages normal = skinscroll::ReadScrollImages(*object(), "NORMAL", vertical);
  if (skinscroll::Present(normal.arrow1)) arrowLength_ = PieceLength(normal.arrow1, vertical);
  if (skinscroll::Present(normal.thumb)) thumbLength_ = ImageLength(normal.thumb, vertical);
  insetBefore_ = vertical ? normal.scrollbar.marginLeft : normal.scrollbar.marginTop;
  insetAfter_ = vertical ? normal.scrollbar.marginRight : normal.scrollbar.marginBottom;
}

// Length runs along the bar and thickness across it; a vertical 17x200 client gives length 200 and
// thickness 17. During a thumb drag, trackPos is used, so the thumb is laid out under the pointer.
ControlLayout ScrollBarSkin::Layout() const {
  RECT client;
  GetClientRect(window_, &client);
  bool vertical = Vertical();
  int length = vertical ? client.bottom : client.right, thickness = vertical ? client.right : client.bottom;
  skinscroll::ScrollValues shown = values_;
  if (pressed_ && zone_ == skinscroll::kControlThumb) shown.pos = values_.trackPos;  // the thumb follows a drag
  return skinscroll::LayOutControl(length, thickness, arrowLength_, thumbLength_, insetBefore_, insetAfter_, shown);
}

// Coordinates are sign-extended from the words, so points left of or above the client stay
// negative while capture is held.
int ScrollBarSkin::ZoneAt(LPARAM lParam) const {
  RECT client;
  GetClientRect(window_, &client);
  bool vertical = Vertical();
  int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
  int length = vertical ? client.bottom : client.right, thickness = vertical ? client.right : client.bottom;
  return vertical ? skinscroll::ControlZoneAt(Layout(), length, thickness, y, x)
                  : skinscroll::ControlZoneAt(Layout(), length, thickness, x, y);
}

// Uses the same drag position as Layout, so the value matches the thumb as drawn.
int ScrollBarSkin::PositionAt(LPARAM lParam) const {
  int along = Vertical() ? static_cast<short>(HIWORD(lParam)) : static_cast<short>(LOWORD(lParam));
  skinscroll::ScrollValues shown = values_;
  if (pressed_ && zone_ == skinscroll::kControlThumb) shown.pos = values_.trackPos;  // where the thumb is drawn
  return skinscroll::ControlPositionAt(Layout(), shown, along);
}

// Sent, not posted, so the parent handles the code before this returns. The high word carries pos
// and lParam carries the control's handle.
void ScrollBarSkin::Notify(int code, int pos) {
  HWND parent = GetParent(window_);
  if (parent)
    SendMessageA(parent, Vertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(window_));
}

void ScrollBarSkin::Redraw() {
  InvalidateRect(window_, nullptr, TRUE);
  UpdateWindow(window_);
}

// Asks the control's own procedure for all five values; if that call fails, the stored copy is
// kept unchanged.
void ScrollBarSkin::ReadValues() {
  SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS, 0, 0, 0, 0, 0};
  if (CallSaved(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&info))) {
    values_.min = info.nMin;
    values_.max = info.nMax;
    values_.page = static_cast<int>(info.nPage);
    values_.pos = info.nPos;
    values_.trackPos = info.nTrackPos;
  }
}

// Before sync, only the track image is drawn. After sync, each part starts from the NORMAL image.
// A disabled bar swaps in DISABLED images part by part where present, while an enabled bar swaps
// only the part in zone_ for its PRESSED or HIGHLIGHTED image. Parts with no image fall back to
// system-style drawing.
void ScrollBarSkin::Paint(HDC dc) {
  RECT client;
  GetClientRect(window_, &client);
  const skinfile::Skin& skin = Skin();
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  bool vertical = window_ && Vertical();
  ScrollImages normal = object() ? skinscroll::ReadScrollImages(*object(), "NORMAL", vertical) : ScrollImages{};
  if (!synced_) {
    skindraw::DrawNinePart(dc, client, normal.scrollbar, skin, face, true);
    return;
  }
  bool enabled = IsWindowEnabled(window_) != FALSE;
  ScrollImages images = normal;
  if (!enabled && object()) {
    ScrollImages disabled = skinscroll::ReadScrollImages(*object(), "DISABLED", vertical);
    if (skinscroll::Present(disabled.arrow1)) images.arrow1 = disabled.arrow1;
    if (skinscroll::Present(disabled.arrow2)) images.arrow2 = disabled.arrow2;
    if (skinscroll::Present(disabled.scrollbar)) images.scrollbar = disabled.scrollbar;
    if (skinscroll::Present(disabled.thumb)) images.thumb = disabled.thumb;
  } else if (enabled && object() && zone_ != skinscroll::kControlNone) {
    ScrollImages look = skinscroll::ReadScrollImages(*object(), pressed_ ? "PRESSED" : "HIGHLIGHTED", vertical);
    if (zone_ == skinscroll::kControlFirstArrow && skinscroll::Present(look.arrow1)) images.arrow1 = look.arrow1;
    if (zone_ == skinscroll::kControlSecondArrow && skinscroll::Present(look.arrow2)) images.arrow2 = look.arrow2;
    if (zone_ == skinscroll::kControlThumb && skinscroll::Present(look.thumb)) images.thumb = look.thumb;
  }
  skindraw::DrawNinePart(dc, client, images.scrollbar, skin, face, true);
  ControlLayout l = Layout();
  int bar = vertical ? SB_VERT : SB_HORZ;
  int arrowState = enabled ? skinscroll::kNormalState : skinscroll::kDisabledState;
  const skinfile::ImagePiece* arrows[2] = {&images.arrow1, &images.arrow2};
  const skinimage::PixelRect* places[2] = {&l.firstArrow, &l.secondArrow};
  for (int i = 0; i < 2; ++i) {
    RECT r = ToRect(*places[i], vertical);
    if (skinscroll::Present(*arrows[i])) {
      skindraw::DrawImagePiece(dc, r, *arrows[i], skin, face, true);
    } else {
      // Zones number the arrows from 1, so arrow index 0 is pressed when zone_ is 1.
      bool down = pressed_ && zone_ == i + 1;
      skinscroll::DrawStandardPart(dc, r, bar, i, down ? skinscroll::kPressedState : arrowState, 2);
    }
  }
  if (!l.hasThumb) return;
  RECT thumb = ToRect(l.thumb, vertical);
  if (skinscroll::Present(images.thumb)) {
    // Keyed drawing leaves out pixels of the key colour; the default key stays unless the skin's
    // Transparency call writes one.
    uint32_t key = 0xFF00FF;
    bool keyed = false;
    skin.Transparency(&key, &keyed);
    skindraw::DrawNinePartKeyed(dc, thumb, images.thumb, skin, key);
  } else {
    skinscroll::DrawStandardPart(dc, thumb, bar, skinscroll::kThumb, arrowState, 2);
  }
}

// A null or wrongly sized struct goes straight to the control. Otherwise the copy is updated
// first, with the position clamped to the range stored so far or set in this same call, and then
// the control stores the same struct. SIF_POS resets trackPos unless SIF_TRACKPOS in the same mask
// overrides it.
LRESULT ScrollBarSkin::OnSetScrollInfo(WPARAM wParam, LPARAM lParam) {
  auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
  if (!info || info->cbSize != sizeof(SCROLLINFO)) return CallSaved(SBM_SETSCROLLINFO, wParam, lParam);
  if (info->fMask & SIF_RANGE) {
    values_.min = info->nMin;
    values_.max = info->nMax;
  }
  if (info->fMask & SIF_PAGE) values_.page = static_cast<int>(info->nPage);
  if (info->fMask & SIF_POS) {
    values_.pos = skinscroll::ClampControlPosition(info->nPos, values_.min, values_.max);
    values_.trackPos = values_.pos;
  }
  if (info->fMask & SIF_TRACKPOS) values_.trackPos = info->nTrackPos;
  CallSaved(SBM_SETSCROLLINFO, wParam, lParam);
  // Disabled only when there is nothing to scroll; the host's own enabling is left alone.
  if ((info->fMask & SIF_DISABLENOSCROLL) && !skinscroll::CanScroll(values_)) EnableWindow(window_, FALSE);
  if (wParam) Redraw();
  return values_.pos;
}

// Fills only the fields the mask asks for, from the copy. A mask with only SIF_TRACKPOS fills
// nTrackPos yet returns FALSE.
LRESULT ScrollBarSkin::OnGetScrollInfo(LPARAM lParam) {
  auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
  if (!info) return FALSE;
  if (info->fMask & SIF_PAGE) info->nPage = static_cast<UINT>(values_.page);
  if (info->fMask & SIF_POS) info->nPos = values_.pos;
  if (info->fMask & SIF_RANGE) {
    info->nMin = values_.min;
    info->nMax = values_.max;
  }
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = values_.trackPos;
  return (info->fMask & (SIF_PAGE | SIF_POS | SIF_RANGE)) ? TRUE : FALSE;
}

// Capture is taken first and released again for a point outside every active zone. Arrow and page
// zones notify now and then on each timer tick; the thumb starts a drag from the current position.
// The IsWindow check covers a parent that destroys the control while handling a notification.
void ScrollBarSkin::OnButtonDown(LPARAM lParam) {
  zone_ = ZoneAt(lParam);
  SetCapture(window_);
  if (zone_ >= skinscroll::kControlFirstArrow && zone_ <= skinscroll::kControlPageAfter) {
    pressed_ = true;
    Notify(zone_ - 1, 0);  // SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN
    SetTimer(window_, kRepeatTimer, kRepeatPeriod, nullptr);
  } else if (zone_ == skinscroll::kControlThumb) {
    pressed_ = true;
    values_.trackPos = lastTrack_ = values_.pos;
    Notify(skinscroll::kThumbTrack, values_.pos);
  } else {
    ReleaseCapture();
  }
  if (IsWindow(window_)) Redraw();
}

// With the button held, a thumb drag notifies on every move but redraws only when the value
// changes, and the repeat timer runs only while the pointer stays over the pressed zone. Without a
// press, a leave notice is requested once, and hovering redraws only on a zone change.
void ScrollBarSkin::OnMouseMove(WPARAM wParam, LPARAM lParam) {
  if (pressed_ && (wParam & MK_LBUTTON)) {
    if (zone_ == skinscroll::kControlThumb) {
      int pos = PositionAt(lParam);
      values_.trackPos = pos;
      if (pos != lastTrack_) {
        lastTrack_ = pos;
        Redraw();
      }
      Notify(skinscroll::kThumbTrack, pos);
    } else if (ZoneAt(lParam) == zone_) {
      SetTimer(window_, kRepeatTimer, kRepeatPeriod, nullptr);
    } else {
      KillTimer(window_, kRepeatTimer);
    }
    return;
  }
  if (!tracking_) {
    TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, window_, HOVER_DEFAULT};
    tracking_ = _TrackMouseEvent(&track) != FALSE;
  }
  int zone = ZoneAt(lParam);
  if (zone != zone_) {
    zone_ = zone;
    Redraw();
  }
}

// The position is read while pressed_ is still set, so it comes from the dragged layout. Because
// pressed_ is cleared before ReleaseCapture, the WM_CAPTURECHANGED it sends does not release a
// second time. A thumb drag sends kThumbPosition before the end code.
void ScrollBarSkin::OnButtonUp(LPARAM lParam) {
  KillTimer(window_, kRepeatTimer);
  bool thumb = zone_ == skinscroll::kControlThumb;
  int pos = thumb ? PositionAt(lParam) : 0;
  pressed_ = false;
  if (GetCapture() == window_) ReleaseCapture();
  if (thumb) Notify(skinscroll::kThumbPosition, pos);
  Notify(skinscroll::kEndScroll, 0);
  if (IsWindow(window_)) Redraw();
}

// Until the sync message sets synced_, only WM_PAINT and WM_NCDESTROY reach the base skinner;
// everything else goes to the control unchanged.
LRESULT ScrollBarSkin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SKIN_ATTACHSYNC) {
    ReadValues();
    synced_ = true;
    Redraw();
    return 0;
  }
  if (!synced_) {
    if (message == WM_PAINT) return ControlSkinner::HandleMessage(message, wParam, lParam);
    return message == WM_NCDESTROY ? ControlSkinner::HandleMessage(message, wParam, lParam)
                                   : CallSaved(message, wParam, lParam);
  }
  switch (message) {
    case SBM_SETSCROLLINFO: return OnSetScrollInfo(wParam, lParam);
    case SBM_GETSCROLLINFO: return OnGetScrollInfo(lParam);
    case SBM_GETPOS: return values_.pos;
    case SBM_GETRANGE:
      if (wParam) *reinterpret_cast<LPINT>(wParam) = values_.min;
      if (lParam) *reinterpret_cast<LPINT>(lParam) = values_.max;
      return 0;
    case SBM_SETPOS:
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
    case SBM_ENABLE_ARROWS: {
      // The control's own handling, then its values again: one source of truth.
      LRESULT result = CallSaved(message, wParam, lParam);
      ReadValues();
      // SBM_SETPOS carries its redraw flag in wParam; the other setters always redraw.
      if (message != SBM_SETPOS || wParam) Redraw();
      return result;
    }
    // WS_VISIBLE is cleared around the control's own handling so that its repaint does not show.
    // Then only the bit it had is put back, onto the current style, and the skinned look is
    // painted.
    case WM_ENABLE: {
      LONG style = GetWindowLongA(window_, GWL_STYLE);
      SetWindowLongA(window_, GWL_STYLE, style & ~WS_VISIBLE);
      LRESULT result = CallSaved(message, wParam, lParam);
      SetWindowLongA(window_, GWL_STYLE, GetWindowLongA(window_, GWL_STYLE) | (style & WS_VISIBLE));
      Redraw();
      return result;
    }
    // Paint covers the whole client, so no erase is done.
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnButtonDown(lParam);
      return 0;
    case WM_TIMER:
      if (wParam != kRepeatTimer) break;
      if (pressed_ && zone_ >= skinscroll::kControlFirstArrow && zone_ <= skinscroll::kControlPageAfter) Notify(zone_ - 1, 0);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(wParam, lParam);
      return 0;
    // A pressed zone keeps its look after the pointer leaves; only a hover is cleared.
    case WM_MOUSELEAVE:
      tracking_ = false;
      if (!pressed_ && zone_ != skinscroll::kControlNone) {
        zone_ = skinscroll::kControlNone;
        Redraw();
      }
      return 0;
    case WM_LBUTTONUP:
      if (!pressed_) break;
      OnButtonUp(lParam);
      return 0;
    case WM_CAPTURECHANGED:
      // Capture taken away mid-press ends the press as a release would.
      if (pressed_ && reinterpret_cast<HWND>(lParam) != window_) {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(window_, &p);
        OnButtonUp(MAKELPARAM(p.x, p.y));
      }
      return 0;
    default: break;
  }
  return ControlSkinner::HandleMessage(message, wParam, lParam);
}

}  // namespace skin
