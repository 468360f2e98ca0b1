/*
 * Draws and runs the horizontal and vertical bars of taken-over windows in place of the system's.
 * TakeOverScrollBars copies the system's values into a heap record, registers it in a locked table
 * that StateOf (and so the redirected scroll functions) consults, and subclasses the window. The
 * subclass runs the window's own non-client handling with the scroll styles hidden, reserves room
 * for the bars in WM_NCCALCSIZE, paints them off-screen on WM_NCPAINT and WM_NCACTIVATE, and turns
 * presses, drags and timer ticks into WM_HSCROLL and WM_VSCROLL notifications. One process-wide
 * Tracking record holds the single press and the single hot bar, so each handler first checks that
 * it belongs to its window. ReleaseScrollBars unhooks the window or leaves the record in the
 * chain, hands the values back to the system and frees the record once none of its messages is on
 * the stack.
 */
#include "skin/scrollbar/scroll_window.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "skin/draw/gdi_scoped.h"
#include "skin/scrollbar/scroll_paint.h"
#include "skin/scrollbar/scroll_redirect.h"
#include "skin/scrollbar/scroll_window_parts.h"

namespace skinscroll {

namespace {

// A record given up while another subclass sat above the engine's: it stays in the
// chain, passing everything on, until the window goes.
const char kPassProperty[] = "SkinScrollPass";
// Hidden from the window's own handling so the system reserves no room for its own bars, then put
// back.
const LONG kScrollStyles = WS_HSCROLL | WS_VSCROLL;

// One mouse interaction at a time, process-wide: a press on a bar, and the hot bar.
struct Tracking {
  // Non-null while a press runs; OnPress refuses any new press in every window until EndPress
  // clears it.
  HWND window = nullptr;
  int bar = 0;
  // The zone pressed, and the zone under the cursor now; they are equal while the cursor stays on
  // the pressed zone.
  int pressedZone = kNoZone;
  int zoneUnder = kNoZone;
  // WM_HSCROLL or WM_VSCROLL, fixed for the whole press.
  UINT message = 0;
  RepeatState repeat;
  BarLayout dragLayout;  // the bar when the thumb was grabbed
  int grab = 0;          // cursor distance from the thumb start
  int startOffset = 0;
  // The dragged thumb's offset from the track start, and the last track position sent, so a move
  // that leaves the position unchanged sends nothing.
  int thumbOffset = 0;
  int lastTrack = 0;
  // The bar under the cursor while nothing is pressed, with the zone it is over.
  HWND hotWindow = nullptr;
  int hotBar = 0;
  int hotZone = kNoZone;
  RECT hotRect = {};  // screen co-ordinates
};
Tracking tracking;

// The taken-over windows, for the redirected functions: every scroll call of the process
// asks whether its window is one, and a window property costs a round trip to the
// window server under Wine. Written on the windows' thread, read from any.
class TakenTable {
 public:
  TakenTable() { InitializeCriticalSection(&lock_); }
  // A linear scan; Set keeps at most one entry per window.
  ScrollWindowState* Find(HWND window) {
    EnterCriticalSection(&lock_);
    ScrollWindowState* found = nullptr;
    for (const auto& entry : entries_)
      if (entry.first == window) found = entry.second;
    LeaveCriticalSection(&lock_);
    return found;
  }
  // Any entry for the window is removed first; a null state only removes.
  void Set(HWND window, ScrollWindowState* state) {
    EnterCriticalSection(&lock_);
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == window; }),
                   entries_.end());
    if (state) entries_.emplace_back(window, state);
    LeaveCriticalSection(&lock_);
  }

 private:
  CRITICAL_SECTION lock_;
  std::vector<std::pair<HWND, ScrollWindowState*>> entries_;
};

TakenTable& Taken() {
  // Created on first use and never deleted, so the table is never destroyed during static
  // destruction.
  static TakenTable* table = new TakenTable;
  return *table;
}

LRESULT CALLBACK ScrollWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

bool Vertical(int bar) { return bar == SB_VERT; }

int ArrowLengthOf(const ScrollBarState& b) {
  // A negative stored length counts system metrics: -1, set at take-over, means one arrow of the
  // system's size; -2 with a metric of 17 gives 34. kind is the bar index, so 1 takes the vertical
  // metrics.
  int metric = GetSystemMetrics(b.kind ? SM_CYVSCROLL : SM_CXHSCROLL);
  return b.arrowLength >= 0 ? b.arrowLength : -b.arrowLength * metric;
}

int BarWidthOf(const ScrollBarState& b) {
  int metric = GetSystemMetrics(b.kind ? SM_CXVSCROLL : SM_CYHSCROLL);
  return b.barWidth >= 0 ? b.barWidth : -b.barWidth * metric;
}

SIZE WindowSize(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return {r.right - r.left, r.bottom - r.top};
}

// Window co-ordinates inside the insets WM_NCCALCSIZE recorded. Example: a 300 x 200 window
// without insets, both bars 17 wide, right scroll bar: horizontal {0,183,283,200}, vertical
// {283,0,300,183}, leaving the corner {283,183,300,200} to neither bar.
RECT ComputeBarRect(HWND window, const ScrollWindowState& s, int bar) {
  const ScrollBarState& h = s.bars[SB_HORZ];
  const ScrollBarState& v = s.bars[SB_VERT];
  if (!s.bars[bar].shown) return {};
  SIZE size = WindowSize(window);
  int left = s.insetLeft, top = s.insetTop, right = size.cx - s.insetRight, bottom = size.cy - s.insetBottom;
  if (bar == SB_HORZ) {
    RECT r = {left, bottom - BarWidthOf(h), right, bottom};
    if (v.shown) (s.leftScrollBar ? r.left : r.right) += s.leftScrollBar ? BarWidthOf(v) : -BarWidthOf(v);
    return r;
  }
  RECT r = s.leftScrollBar ? RECT{left, top, left + BarWidthOf(v), bottom} : RECT{right - BarWidthOf(v), top, right, bottom};
  if (h.shown) r.bottom -= BarWidthOf(h);
  return r;
}

// Along and FromAlong turn a bar into the along-x frame of the layout code and back; transposing
// twice gives the rectangle back.
PixelRect Along(const RECT& r, int bar) {
  PixelRect p = {r.left, r.top, r.right, r.bottom};
  return Vertical(bar) ? Transposed(p) : p;
}

RECT FromAlong(const PixelRect& along, int bar) {
  PixelRect p = Vertical(bar) ? Transposed(along) : along;
  return {p.left, p.top, p.right, p.bottom};
}

// The bar as drawn now: while its thumb is dragged, the thumb is where the drag put it.
BarLayout CurrentLayout(HWND window, const ScrollWindowState& s, int bar) {
  const ScrollBarState& b = s.bars[bar];
  BarLayout l = LayOutBar(Along(ComputeBarRect(window, s, bar), bar), ArrowLengthOf(b), b.minThumb, b.values);
  // l.thumb.left - l.thumbOffset is the track start. Example: track start 17, layout offset 40,
  // drag offset 55 puts the thumb's left at 72.
  if (s.dragging && tracking.window == window && tracking.bar == bar && l.hasThumb) {
    int start = l.thumb.left - l.thumbOffset + tracking.thumbOffset;
    l.thumb.left = start;
    l.thumb.right = start + l.thumbLength;
    l.thumbOffset = tracking.thumbOffset;
  }
  return l;
}

// Relative to the window rect, the same frame ComputeBarRect uses.
POINT WindowPoint(HWND window, POINT screen) {
  RECT r = {};
  GetWindowRect(window, &r);
  return {screen.x - r.left, screen.y - r.top};
}

// The halves are sign-extended, so points left of or above the primary monitor come out negative.
POINT ScreenPoint(LPARAM lParam) { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }

int ZoneAtPoint(const BarLayout& l, int bar, POINT p) {
  return Vertical(bar) ? ZoneAt(l, p.y, p.x) : ZoneAt(l, p.x, p.y);
}

// Precedence: disabled window or nothing to scroll, then a disabled arrow, then pressed (the
// dragged thumb, or the pressed zone while the cursor is still on it), then hot, then normal.
int PartState(HWND window, const ScrollWindowState& s, int bar, int zone) {
  const ScrollBarState& b = s.bars[bar];
  if (!IsWindowEnabled(window) || !CanScroll(b.values)) return kDisabledState;
  if ((zone == kFirstArrow && (b.flags & kFirstArrowDisabled)) || (zone == kSecondArrow && (b.flags & kSecondArrowDisabled)))
    return kDisabledState;
  bool tracked = tracking.window == window && tracking.bar == bar;
  if (tracked && zone == kThumb && s.dragging) return kPressedState;
  if (tracked && tracking.pressedZone == zone && tracking.zoneUnder == zone) return kPressedState;
  if (tracking.hotWindow == window && tracking.hotBar == bar && tracking.hotZone == zone) return kHotState;
  return kNormalState;
}

void PaintPart(HWND window, HDC dc, const ScrollWindowState& s, int bar, int part, int zone, const RECT& r,
               bool* skinned) {
  // Empty parts, such as a thumb flush with the track's end, are not drawn and not offered to the
  // skin.
  if (r.right <= r.left || r.bottom <= r.top) return;
  int state = PartState(window, s, bar, zone);
  // 4 means the skin painted; skinned records this so the corner is later offered to the skin as
  // well.
  if (DrawScrollPart(window, GetWindowLongA(window, GWL_ID), dc, r, bar, part, state) == 4) {
    *skinned = true;
    return;
  }
  DrawStandardPart(dc, r, bar, part, state, s.bars[bar].drawStyle);
}

// One bar, composed off-screen and copied in one go.
void PaintBar(HWND window, HDC windowDc, const ScrollWindowState& s, int bar, bool* skinned) {
  BarLayout l = CurrentLayout(window, s, bar);
  RECT r = FromAlong(l.bar, bar);
  int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return;
  skindraw::MemoryCanvas canvas(windowDc, w, h);
  if (!canvas.Ready()) return;
  HDC dc = canvas.Dc();
  // Moving the canvas origin to the bar's window position lets part rectangles in window
  // co-ordinates land at the canvas's top-left.
  SetWindowOrgEx(dc, r.left, r.top, nullptr);
  PaintPart(window, dc, s, bar, kFirstArrow, kFirstArrow, FromAlong(l.firstArrow, bar), skinned);
  PaintPart(window, dc, s, bar, kSecondArrow, kSecondArrow, FromAlong(l.secondArrow, bar), skinned);
  // With a thumb, the track is split at the thumb into the two page zones, and the thumb is drawn
  // last.
  if (l.hasThumb) {
    PixelRect before = l.track, after = l.track;
    before.right = l.thumb.left;
    after.left = l.thumb.right;
    PaintPart(window, dc, s, bar, kPageBefore, kPageBefore, FromAlong(before, bar), skinned);
    PaintPart(window, dc, s, bar, kPageAfter, kPageAfter, FromAlong(after, bar), skinned);
    PaintPart(window, dc, s, bar, kThumb, kThumb, FromAlong(l.thumb, bar), skinned);
  } else {
    // A thumbless track is drawn as part 2 with zone kNoZone, so it is never drawn pressed.
    PaintPart(window, dc, s, bar, kPageBefore, kNoZone, FromAlong(l.track, bar), skinned);
  }
  SetWindowOrgEx(dc, 0, 0, nullptr);
  canvas.CopyTo(windowDc, r.left, r.top);
}

void PaintScrollBars(HWND window, const ScrollWindowState& s, HDC dc) {
  bool skinned = false;
  for (int bar : {SB_HORZ, SB_VERT})
    if (s.bars[bar].shown) PaintBar(window, dc, s, bar, &skinned);
  // The corner exists only when both bars are shown.
  if (!s.bars[SB_HORZ].shown || !s.bars[SB_VERT].shown) return;
  RECT h = ComputeBarRect(window, s, SB_HORZ), v = ComputeBarRect(window, s, SB_VERT);
  RECT corner = {v.left, h.top, v.right, h.bottom};
  // The skin is asked for the corner only when it painted some part; otherwise, or when it
  // declines, the standard corner is drawn.
  if (!skinned ||
      DrawScrollPart(window, GetWindowLongA(window, GWL_ID), dc, corner, kCornerBar, kGripperPart, kNormalState) != 4)
    DrawStandardCorner(window, dc, corner, s.leftScrollBar);
}

// Paints straight into the window DC outside WM_NCPAINT, used when states change; hidden windows
// are skipped.
void PaintNow(HWND window, const ScrollWindowState& s) {
  if (!IsWindowVisible(window)) return;
  skindraw::WindowDc dc(window, skindraw::WindowDc::kWindow);
  if (dc) PaintScrollBars(window, s, dc.get());
}

void PaintBarNow(HWND window, const ScrollWindowState& s, int bar) {
  if (!IsWindowVisible(window) || !s.bars[bar].shown) return;
  skindraw::WindowDc dc(window, skindraw::WindowDc::kWindow);
  bool skinned = false;
  if (dc) PaintBar(window, dc.get(), s, bar, &skinned);
}

// The window's own handling with WS_HSCROLL/WS_VSCROLL hidden, so the system neither
// measures nor draws bars of its own.
LRESULT CallWithoutScrollStyles(HWND window, ScrollWindowState& s, UINT message, WPARAM wParam, LPARAM lParam) {
  LONG style = GetWindowLongA(window, GWL_STYLE);
  LONG bits = style & kScrollStyles;
  // The old guard value is restored afterwards, so a nested call leaves it set for the outer one.
  bool guard = s.guard;
  if (bits) {
    // While set, Handle swallows WM_STYLECHANGED, so the window never reacts to the short-lived
    // style.
    s.guard = true;
    SetWindowLongA(window, GWL_STYLE, style & ~bits);
  }
  LRESULT result = CallWindowProcA(s.proc, window, message, wParam, lParam);
  // The window may be gone after the call; the bits are added to the current style so style
  // changes made during the call are kept.
  if (bits && IsWindow(window)) SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) | bits);
  s.guard = guard;
  return result;
}

// ---- Tooltip ------------------------------------------------------------------------

// The tip of a bar. The engine hosts no extra buttons inside its bars, so no part of a
// bar has a tip of its own and the window stays hidden; it is there so a bar button
// added later only has to answer here.
const char* BarTipText(const ScrollWindowState&, POINT) { return ""; }

// One tool covers the whole window (TTF_IDISHWND) and asks for its text by callback, answered in
// WM_NOTIFY from BarTipText.
HWND CreateBarTip(HWND window) {
  INITCOMMONCONTROLSEX init = {sizeof init, ICC_BAR_CLASSES};
  InitCommonControlsEx(&init);
  HWND tip = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, window, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!tip) return nullptr;
  TOOLINFOA tool = {};
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  tool.uFlags = TTF_IDISHWND;
  tool.hwnd = window;
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  tool.lpszText = LPSTR_TEXTCALLBACKA;
  SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  return tip;
}

void RelayToTip(HWND window, ScrollWindowState& s, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!s.tooltip) return;
  // TTM_RELAYEVENT takes a whole MSG, so the message time and the cursor in screen co-ordinates
  // are filled in.
  MSG msg = {window, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
  GetCursorPos(&msg.pt);
  SendMessageA(s.tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

// ---- Mouse --------------------------------------------------------------------------

void SendScroll(HWND window, UINT message, int code, int pos) {
  // Code in the low word, position in the high word, lParam 0 as for a window bar; MAKEWPARAM
  // keeps only 16 bits, so 70000 arrives as 4464.
  SendMessageA(window, message, MAKEWPARAM(code, pos), 0);
}

// The hot fields are cleared before the repaint so the old zone paints normal; hotBar is left as
// it was for that repaint.
void ClearHot() {
  HWND was = tracking.hotWindow;
  tracking.hotWindow = nullptr;
  tracking.hotZone = kNoZone;
  if (was && IsWindow(was)) {
    KillTimer(was, kHotTimer);
    if (ScrollWindowState* s = StateOf(was)) PaintBarNow(was, *s, tracking.hotBar);
  }
}

LRESULT OnPress(HWND window, ScrollWindowState& s, int bar, LPARAM lParam) {
  ScrollBarState& b = s.bars[bar];
  // Nothing happens on a disabled window, a bar with nothing to scroll, or while another press
  // runs anywhere.
  if (!IsWindowEnabled(window) || !CanScroll(b.values) || tracking.window) return 0;
  BarLayout l = CurrentLayout(window, s, bar);
  POINT p = WindowPoint(window, ScreenPoint(lParam));
  int zone = ZoneAtPoint(l, bar, p);
  if ((zone == kFirstArrow && (b.flags & kFirstArrowDisabled)) || (zone == kSecondArrow && (b.flags & kSecondArrowDisabled)))
    return 0;
  UINT message = Vertical(bar) ? WM_VSCROLL : WM_HSCROLL;
  // Arrows and page zones send their own zone number as the scroll code, since the zones are
  // numbered as the codes.
  if (zone >= kFirstArrow && zone <= kPageAfter) {
    tracking.window = window;
    tracking.bar = bar;
    tracking.pressedZone = tracking.zoneUnder = zone;
    tracking.message = message;
    tracking.repeat.Press();
    SendScroll(window, message, zone, 0);
    // The handler may destroy the window or end the press; then no timer or capture is set up.
    if (!IsWindow(window) || tracking.window != window) return 0;
    PaintBarNow(window, s, bar);
    SetTimer(window, kDelayTimer, RepeatState::kFirstDelay, nullptr);
    SetCapture(window);
  } else if (zone == kThumb) {
    tracking.window = window;
    tracking.bar = bar;
    tracking.pressedZone = tracking.zoneUnder = kThumb;
    tracking.message = message;
    // The layout is frozen at the grab, so the drag maps against the bar as it was even if the
    // values change mid-drag.
    tracking.dragLayout = l;
    // Distance along the bar from the thumb's start to the cursor, kept so the thumb does not jump
    // under the cursor.
    tracking.grab = (Vertical(bar) ? p.y : p.x) - l.thumb.left;
    tracking.startOffset = tracking.thumbOffset = l.thumbOffset;
    // The drag starts at the current position; nothing is sent until a move changes the track
    // position.
    tracking.lastTrack = b.values.pos;
    b.values.trackPos = b.values.pos;
    s.dragging = true;
    PaintBarNow(window, s, bar);
    SetCapture(window);
  }
  return 0;
}

// The cursor (screen co-ordinates) during a press: the pressed zone shows pressed
// while the cursor is on it; a dragged thumb follows it.
void TrackCursor(HWND window, ScrollWindowState& s, POINT screen) {
  int bar = tracking.bar;
  POINT p = WindowPoint(window, screen);
  // An arrow or page press only changes its pressed look here; sending is left to the timer ticks.
  if (tracking.pressedZone != kThumb) {
    int zone = ZoneAtPoint(CurrentLayout(window, s, bar), bar, p);
    if (zone != tracking.zoneUnder) {
      tracking.zoneUnder = zone;
      PaintBarNow(window, s, bar);
    }
    return;
  }
  int along = Vertical(bar) ? p.y : p.x, across = Vertical(bar) ? p.x : p.y;
  // DragThumbOffset returns startOffset once the cursor wanders beyond kSnapAlong or kSnapAcross
  // from the bar, so the thumb goes back.
  int offset = DragThumbOffset(tracking.dragLayout, along, across, tracking.grab, tracking.startOffset);
  if (offset != tracking.thumbOffset) {
    tracking.thumbOffset = offset;
    PaintBarNow(window, s, bar);
  }
  ScrollBarState& b = s.bars[bar];
  int track = TrackPosFromThumb(tracking.dragLayout, b.values, offset);
  if (track != tracking.lastTrack) {
    tracking.lastTrack = track;
    b.values.trackPos = track;
    SendScroll(window, tracking.message, kThumbTrack, track);
  }
}

void EndPress(HWND window, ScrollWindowState& s) {
  // Tracking is copied and cleared before any notification or ReleaseCapture: the
  // WM_CAPTURECHANGED that ReleaseCapture sends then finds no press and does not end it a second
  // time.
  Tracking ended = tracking;
  tracking.window = nullptr;
  tracking.pressedZone = tracking.zoneUnder = kNoZone;
  tracking.repeat.Release();
  if (GetCapture() == window) ReleaseCapture();
  KillTimer(window, kDelayTimer);
  KillTimer(window, kRepeatTimer);
  if (ended.pressedZone == kThumb) {
    s.dragging = false;
    s.bars[ended.bar].values.trackPos = ended.lastTrack;
    // A drag ends with SB_THUMBPOSITION at the last track position; every press then gets
    // SB_ENDSCROLL.
    SendScroll(window, ended.message, kThumbPosition, ended.lastTrack);
  }
  if (!IsWindow(window)) return;
  SendScroll(window, ended.message, kEndScroll, 0);
  // The handler may have destroyed the window or released it; the repaint only happens while the
  // same record still serves it.
  if (!IsWindow(window) || StateOf(window) != &s) return;
  s.bars[ended.bar].values.trackPos = s.bars[ended.bar].values.pos;
  PaintBarNow(window, s, ended.bar);
}

void OnRepeatTimer(HWND window, ScrollWindowState& s, UINT_PTR id) {
  // The first tick of the 300 ms delay timer swaps it for the 55 ms repeat timer and also sends,
  // so a held page zone sends at 0, 300, 355, 410 ms and on.
  if (id == kDelayTimer) {
    KillTimer(window, kDelayTimer);
    SetTimer(window, kRepeatTimer, RepeatState::kInterval, nullptr);
  }
  if (tracking.window != window || tracking.pressedZone == kThumb) return;
  POINT screen;
  GetCursorPos(&screen);
  // The cursor is read again so a zone that moved under a still cursor updates zoneUnder and the
  // pressed look.
  TrackCursor(window, s, screen);
  if (tracking.repeat.Tick(tracking.zoneUnder == tracking.pressedZone))
    SendScroll(window, tracking.message, tracking.pressedZone, 0);
}

void OnHotMove(HWND window, ScrollWindowState& s, int bar, LPARAM lParam) {
  // No hot tracking while a press runs.
  if (tracking.window) return;
  if (tracking.hotWindow != window || tracking.hotBar != bar) {
    if (tracking.hotWindow) ClearHot();
    tracking.hotWindow = window;
    tracking.hotBar = bar;
    tracking.hotZone = kNoZone;
    // The bar's rectangle is kept in screen co-ordinates so OnHotTimer can test the cursor against
    // it without the window.
    RECT r = ComputeBarRect(window, s, bar), w;
    GetWindowRect(window, &w);
    OffsetRect(&r, w.left, w.top);
    tracking.hotRect = r;
    SetTimer(window, kHotTimer, kHotPeriod, nullptr);
  }
  int zone = ZoneAtPoint(CurrentLayout(window, s, bar), bar, WindowPoint(window, ScreenPoint(lParam)));
  if (zone != tracking.hotZone) {
    tracking.hotZone = zone;
    PaintBarNow(window, s, bar);
  }
}

void OnHotTimer(HWND window, ScrollWindowState& s) {
  // While dragging, the hot state is left as it is and the timer keeps running.
  if (s.dragging) return;
  if (tracking.hotWindow != window) {
    KillTimer(window, kHotTimer);
    return;
  }
  POINT screen;
  GetCursorPos(&screen);
  // Leaving the bar ends the hot state; ClearHot kills the timer and repaints the bar.
  if (!PtInRect(&tracking.hotRect, screen)) {
    ClearHot();
    return;
  }
  int zone = ZoneAtPoint(CurrentLayout(window, s, tracking.hotBar), tracking.hotBar, WindowPoint(window, screen));
  if (zone != tracking.hotZone) {
    tracking.hotZone = zone;
    PaintBarNow(window, s, tracking.hotBar);
  }
}

// SB_HORZ or SB_VERT under the point, or -1; a bar that is not shown has an empty rectangle.
int HitBar(HWND window, const ScrollWindowState& s, POINT screen) {
  POINT p = WindowPoint(window, screen);
  for (int bar : {SB_HORZ, SB_VERT}) {
    RECT r = ComputeBarRect(window, s, bar);
    if (s.bars[bar].shown && PtInRect(&r, p)) return bar;
  }
  return -1;
}

// For non-client mouse messages wParam is the hit-test code Handle answered to WM_NCHITTEST.
bool OnBarHit(WPARAM hit) { return hit == HTHSCROLL || hit == HTVSCROLL; }

LRESULT OnNcCalcSize(HWND window, ScrollWindowState& s, WPARAM wParam, LPARAM lParam) {
  // With wParam TRUE lParam points to NCCALCSIZE_PARAMS, whose first rectangle sits at the same
  // address, so both forms read as a RECT.
  RECT* rc = reinterpret_cast<RECT*>(lParam);
  if (!rc) return CallWithoutScrollStyles(window, s, WM_NCCALCSIZE, wParam, lParam);
  RECT outer = *rc;
  LRESULT result = CallWithoutScrollStyles(window, s, WM_NCCALCSIZE, wParam, lParam);
  // The room the window's own handling took becomes the insets ComputeBarRect lays the bars
  // inside.
  s.insetLeft = rc->left - outer.left;
  s.insetTop = rc->top - outer.top;
  s.insetRight = outer.right - rc->right;
  s.insetBottom = outer.bottom - rc->bottom;
  ScrollBarState& h = s.bars[SB_HORZ];
  ScrollBarState& v = s.bars[SB_VERT];
  int hw = BarWidthOf(h), vw = BarWidthOf(v);
  // A bar is shown only when flagged visible and narrower than the client space across it.
  // Example: a client 300 x 200 with 17-pixel bars ends at bottom 183 and right 283.
  h.shown = (h.flags & kVisible) && hw < rc->bottom - rc->top;
  if (h.shown) rc->bottom -= hw;
  v.shown = (v.flags & kVisible) && vw < rc->right - rc->left;
  if (v.shown) (s.leftScrollBar ? rc->left += vw : rc->right -= vw);
  return result;
}

LRESULT Handle(HWND window, ScrollWindowState& s, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCALCSIZE: return OnNcCalcSize(window, s, wParam, lParam);
    case WM_NCPAINT:
    case WM_NCACTIVATE: {
      // The window draws its frame without bars, then the bars are painted over it.
      LRESULT result = CallWithoutScrollStyles(window, s, message, wParam, lParam);
      if (IsWindow(window)) PaintNow(window, s);
      return result;
    }
    case WM_NCHITTEST: {
      int bar = HitBar(window, s, ScreenPoint(lParam));
      // Bar hits are answered before the window's own hit test.
      if (bar >= 0) return bar == SB_HORZ ? HTHSCROLL : HTVSCROLL;
      break;
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      // Only the first click is relayed to the tip; a double click on a bar presses it again.
      if (message == WM_NCLBUTTONDOWN) RelayToTip(window, s, message, wParam, lParam);
      // The system never tracks a bar it does not know the values of.
      if (OnBarHit(wParam)) return OnPress(window, s, wParam == HTHSCROLL ? SB_HORZ : SB_VERT, lParam);
      return CallWindowProcA(s.proc, window, message, wParam, lParam);
    case WM_NCMOUSEMOVE:
      // Relayed only when the position changes.
      if (lParam != s.lastRelay) {
        s.lastRelay = lParam;
        RelayToTip(window, s, message, wParam, lParam);
      }
      if (OnBarHit(wParam)) OnHotMove(window, s, wParam == HTHSCROLL ? SB_HORZ : SB_VERT, lParam);
      return CallWindowProcA(s.proc, window, message, wParam, lParam);
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
      // Subtracting the block offset maps each non-client button message to its client
      // counterpart, e.g. WM_NCRBUTTONDOWN to WM_RBUTTONDOWN; right and middle clicks on a bar go
      // no further.
      RelayToTip(window, s, message - (WM_NCMOUSEMOVE - WM_MOUSEMOVE), wParam, lParam);
      if (OnBarHit(wParam)) return 0;
      return CallWindowProcA(s.proc, window, message, wParam, lParam);
    case WM_MOUSEMOVE:
      // With capture set, moves arrive as client messages in client co-ordinates, so they are
      // turned into screen co-ordinates for TrackCursor.
      if (tracking.window == window) {
        POINT p = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ClientToScreen(window, &p);
        TrackCursor(window, s, p);
        return 0;
      }
      break;
    case WM_LBUTTONUP:
      RelayToTip(window, s, message, wParam, lParam);
      if (tracking.window == window) {
        EndPress(window, s);
        return 0;
      }
      break;
    case WM_CAPTURECHANGED:
      // Capture taken away mid-press (a menu, another window): the press ends as a release would.
      if (tracking.window == window && reinterpret_cast<HWND>(lParam) != window) EndPress(window, s);
      break;
    case WM_TIMER:
      if (wParam == kDelayTimer || wParam == kRepeatTimer) {
        OnRepeatTimer(window, s, wParam);
        return 0;
      }
      if (wParam == kHotTimer) {
        OnHotTimer(window, s);
        return 0;
      }
      break;
    case WM_STYLECHANGED:
      // Swallows the notifications CallWithoutScrollStyles causes while it hides the scroll
      // styles.
      if (s.guard) return 0;
      break;
    case WM_ENABLE: {
      // Enabling changes every part's state, so the bars are repainted after the window's own
      // handling.
      LRESULT result = CallWindowProcA(s.proc, window, message, wParam, lParam);
      PaintNow(window, s);
      return result;
    }
    case WM_SETCURSOR:
      // The low word of lParam is the hit-test code; bars always show the arrow cursor.
      if (OnBarHit(LOWORD(lParam))) {
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        return TRUE;
      }
      break;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      // Only text requests from this window's own tip are answered.
      if (header && s.tooltip && header->hwndFrom == s.tooltip && header->code == TTN_GETDISPINFOA) {
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(lParam);
        POINT p;
        GetCursorPos(&p);
        // lstrcpynA cuts the text to fit szText with its terminator.
        lstrcpynA(info->szText, BarTipText(s, WindowPoint(window, p)), sizeof info->szText);
        info->lpszText = info->szText;
        return 0;
      }
      break;
    }
    case WM_NCDESTROY: {
      WNDPROC proc = s.proc;
      // destroying tells ReleaseScrollBars not to hand values back; depth is at least 1 here, so
      // the record survives the call and is freed by ScrollWindowProc after this message returns.
      s.destroying = true;
      ReleaseScrollBars(window);
      return CallWindowProcA(proc, window, message, wParam, lParam);
    }
    default: break;
  }
  return CallWindowProcA(s.proc, window, message, wParam, lParam);
}

LRESULT PassThrough(HWND window, ScrollWindowState& s, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = CallWindowProcA(s.proc, window, message, wParam, lParam);
  // After the last message the property is removed and the record marked released with no proc, so
  // ScrollWindowProc frees it on the way out.
  if (message == WM_NCDESTROY) {
    RemovePropA(window, kPassProperty);
    s.released = true;
    s.proc = nullptr;
  }
  return result;
}

void FreeState(ScrollWindowState* s) { HeapFree(GetProcessHeap(), 0, s); }

LRESULT CALLBACK ScrollWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // An active record comes from the table; failing that, a record given up under another subclass
  // is found by its property.
  ScrollWindowState* s = StateOf(window);
  bool pass = false;
  if (!s) {
    s = static_cast<ScrollWindowState*>(GetPropA(window, kPassProperty));
    pass = s != nullptr;
  }
  if (!s) return DefWindowProcA(window, message, wParam, lParam);
  // depth counts this record's messages on the stack, so it is freed only when the outermost
  // returns.
  ++s->depth;
  LRESULT result = 0;
  try {
    result = pass ? PassThrough(window, *s, message, wParam, lParam) : Handle(window, *s, message, wParam, lParam);
  } catch (...) {
    // An exception in the engine's handling does not cross the window procedure; the message goes
    // to the saved procedure instead.
    result = s->proc ? CallWindowProcA(s->proc, window, message, wParam, lParam) : 0;
  }
  // Freed once given up and no message of its own is on the stack; a pass-through
  // stays until its window goes.
  if (--s->depth == 0 && s->released && !GetPropA(window, kPassProperty)) FreeState(s);
  return result;
}

}  // namespace

ScrollWindowState* StateOf(HWND window) { return window ? Taken().Find(window) : nullptr; }

bool ScrollEngineServesOs(int osCode) { return osCode == 1 || osCode >= 5; }

int DefaultMinThumb() {
  // GetVersion sets the high bit on the 9x family and keeps the major version in the low byte:
  // those systems and versions below 5 get 8 pixels, others 6.
  DWORD version = GetVersion();
  bool nineX = (version & 0x80000000) != 0;
  return nineX || LOBYTE(LOWORD(version)) < 5 ? 8 : 6;
}

bool TakeOverScrollBars(HWND window) {
  // Null, destroyed and already taken windows are refused.
  if (!window || !IsWindow(window) || StateOf(window)) return false;
  auto* s = static_cast<ScrollWindowState*>(GetPropA(window, kPassProperty));
  // Reviving reuses the record still in the chain below another subclass, so no second subclass is
  // added and the saved procedure stays.
  bool revived = s != nullptr;
  if (revived) {
    // Given up while another subclass sat above it: the record is still in the chain.
    RemovePropA(window, kPassProperty);
    s->released = false;
  } else {
    s = static_cast<ScrollWindowState*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof *s));
    if (!s) return false;
  }
  for (int bar : {SB_HORZ, SB_VERT}) {
    ScrollBarState& b = s->bars[bar];
    SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS, 0, 0, 0, 0, 0};
    // If the system call fails the values stay as they were: zero for a new record
    // (HEAP_ZERO_MEMORY), the old ones for a revived one.
    if (System().GetScrollInfo(window, bar, &info))
      b.values = {info.nMin, info.nMax, static_cast<int>(std::min<UINT>(info.nPage, 0x7FFFFFFF)), info.nPos,
                  info.nTrackPos};
    b.flags = 0;
    b.arrowLength = b.barWidth = -1;
    b.kind = bar;
    b.shown = false;
  }
  s->leftScrollBar = (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0;
  // Registered before subclassing, so the first messages the new procedure gets already find the
  // record.
  SetPropA(window, kStateProperty, s);
  Taken().Set(window, s);
  LONG style = GetWindowLongA(window, GWL_STYLE);
  // Visibility comes from the current styles; shown stays false until WM_NCCALCSIZE measures the
  // bars.
  if (style & WS_HSCROLL) s->bars[SB_HORZ].flags |= kVisible;
  if (style & WS_VSCROLL) s->bars[SB_VERT].flags |= kVisible;
  s->guard = false;
  if (!revived) {
    s->proc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ScrollWindowProc)));
    // A failed subclass undoes the registration and frees the record.
    if (!s->proc) {
      RemovePropA(window, kStateProperty);
      Taken().Set(window, nullptr);
      FreeState(s);
      return false;
    }
  }
  for (int bar : {SB_HORZ, SB_VERT}) s->bars[bar].minThumb = DefaultMinThumb();
  s->tooltip = CreateBarTip(window);
  RefreshFrame(window);
  return true;
}

HRESULT ReleaseScrollBars(HWND window) {
  ScrollWindowState* s = StateOf(window);
  if (!s) return E_FAIL;
  // A press or hot state on this window is dropped without sending any notification.
  if (tracking.window == window) {
    tracking.window = nullptr;
    tracking.repeat.Release();
    if (GetCapture() == window) ReleaseCapture();
  }
  if (tracking.hotWindow == window) tracking.hotWindow = nullptr;
  for (UINT_PTR id : {kHotTimer, kDelayTimer, kRepeatTimer}) KillTimer(window, id);
  s->dragging = false;
  RemovePropA(window, kStateProperty);
  Taken().Set(window, nullptr);
  if (s->tooltip) DestroyWindow(s->tooltip);
  s->tooltip = nullptr;
  // If the engine's procedure is still on top it is unhooked; otherwise unhooking would cut out
  // the subclass above it, so the record stays in the chain as a pass-through found by its
  // property.
  bool onTop = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)) == &ScrollWindowProc;
  if (onTop) SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s->proc));
  else SetPropA(window, kPassProperty, s);
  s->released = true;
  // During destruction no values go back; the record is freed here only when unhooked with none of
  // its messages on the stack, else ScrollWindowProc frees it.
  if (s->destroying) {
    if (onTop && s->depth == 0) FreeState(s);
    return S_OK;
  }
  // The system's bars come back where the engine's were.
  for (int bar : {SB_HORZ, SB_VERT}) {
    const ScrollBarState& b = s->bars[bar];
    SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, b.values.min, b.values.max,
                       static_cast<UINT>(b.values.page), b.values.pos, 0};
    // Through System(), the system's bars get the engine's range, page and position, visibility
    // and disabled arrows.
    System().SetScrollInfo(window, bar, &info, FALSE);
    System().ShowScrollBar(window, bar, (b.flags & kVisible) != 0);
    System().EnableScrollBar(window, bar, b.flags & (kFirstArrowDisabled | kSecondArrowDisabled));
  }
  RefreshFrame(window);
  if (onTop && s->depth == 0) FreeState(s);
  return S_OK;
}

RECT BarRect(HWND window, int bar) {
  ScrollWindowState* s = StateOf(window);
  // Empty for a window not taken over or a bar other than SB_HORZ and SB_VERT.
  return s && (bar == SB_HORZ || bar == SB_VERT) ? ComputeBarRect(window, *s, bar) : RECT{};
}

BarLayout BarLayoutOf(HWND window, int bar) {
  ScrollWindowState* s = StateOf(window);
  // Includes the thumb where a running drag put it.
  return s && (bar == SB_HORZ || bar == SB_VERT) ? CurrentLayout(window, *s, bar) : BarLayout{};
}

HWND TrackedWindow() { return tracking.window; }

bool BarTracked(HWND window, int bar) { return tracking.window == window && tracking.bar == bar; }

}  // namespace skinscroll
