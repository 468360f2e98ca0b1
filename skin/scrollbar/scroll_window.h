#pragma once
// The window scroll-bar engine: takes over the standard scroll bars a window draws in
// its non-client area, keeps their values in its own record (the window property
// "SkinScrollState"), reserves their space, paints them from the skin and drives them
// with the mouse, sending the window the usual WM_HSCROLL/WM_VSCROLL notifications.
#include <windows.h>

#include "skin/scrollbar/scroll_geometry.h"

namespace skinscroll {

constexpr char kStateProperty[] = "SkinScrollState";

// Timers on a taken-over window.
constexpr UINT_PTR kHotTimer = 0xFFFFFFF2;  // 20 ms while the cursor is over a bar
constexpr UINT_PTR kDelayTimer = 0xFFFD;    // first delay of repeat
constexpr UINT_PTR kRepeatTimer = 0xFFFE;   // repeat
constexpr UINT kHotPeriod = 20;

// Bits of ScrollBarState::flags.
enum BarFlag : unsigned {
  kFirstArrowDisabled = 1,   // ESB_DISABLE_LTUP
  kSecondArrowDisabled = 2,  // ESB_DISABLE_RTDN
  kShowAlways = 4,
  kVisible = 8,
};

struct ScrollBarState {
  unsigned flags;
  bool shown;  // got space in the last WM_NCCALCSIZE
  ScrollValues values;
  int arrowLength;  // >= 0 pixels; -n: n times the system's metric
  int barWidth;
  int minThumb;
  int drawStyle;
  int kind;  // 0 horizontal, 1 vertical
};

struct ScrollWindowState {
  WNDPROC proc;  // the window's own procedure
  ScrollBarState bars[2];
  bool leftScrollBar;
  int insetLeft, insetRight, insetTop, insetBottom;  // left by the window's own WM_NCCALCSIZE
  bool guard;     // the engine is changing WS_HSCROLL/WS_VSCROLL itself
  bool dragging;  // a thumb of this window is being dragged
  HWND tooltip;
  LPARAM lastRelay;  // the point last relayed to the tooltip
  // Bookkeeping of the engine's own: messages of this window on the stack, and whether
  // the record was given up (it goes when the last of them returns, or with the window
  // when another subclass sits above the engine's).
  int depth;
  bool released;
  bool destroying;
};

// The record of a taken-over window, or null.
ScrollWindowState* StateOf(HWND window);

// The NT family serves the engine; the 9x family keeps the system's bars.
bool ScrollEngineServesOs(int osCode);
// 8 on the 9x family and before NT 5, else 6.
int DefaultMinThumb();

// Takes over the window's bars; false when it already was.
bool TakeOverScrollBars(HWND window);
// Gives the bars back to the system with the values they have now; E_FAIL when the
// window was not taken over, else S_OK.
HRESULT ReleaseScrollBars(HWND window);
// Tuning of bar SB_HORZ, SB_VERT or SB_BOTH; false for a window not taken over or
// refused values.
bool SetScrollSizes(HWND window, int bar, int arrowLength, int barWidth);
bool SetMinThumbLength(HWND window, int bar, int pixels);
bool SetScrollDrawStyle(HWND window, int bar, int style);
bool SetScrollShowAlways(HWND window, int bar, bool on);

// The rectangle of a shown bar in window coordinates (empty when not shown), and what
// is drawn there now; for tests and the gallery.
RECT BarRect(HWND window, int bar);
BarLayout BarLayoutOf(HWND window, int bar);
// Window taken over and bar being tracked now (a press on an arrow, the track or the thumb).
HWND TrackedWindow();

// The redirected functions, on the record of a taken-over window.
BOOL EngineEnableScrollBar(HWND window, ScrollWindowState* state, UINT bar, UINT arrows);
BOOL EngineGetScrollInfo(ScrollWindowState* state, int bar, LPSCROLLINFO info);
int EngineGetScrollPos(ScrollWindowState* state, int bar);
BOOL EngineGetScrollRange(ScrollWindowState* state, int bar, LPINT min, LPINT max);
int EngineSetScrollInfo(HWND window, ScrollWindowState* state, int bar, LPCSCROLLINFO info, BOOL redraw);
int EngineSetScrollPos(HWND window, ScrollWindowState* state, int bar, int pos, BOOL redraw);
BOOL EngineSetScrollRange(HWND window, ScrollWindowState* state, int bar, int min, int max, BOOL redraw);
BOOL EngineShowScrollBar(HWND window, ScrollWindowState* state, int bar, BOOL show);

}  // namespace skinscroll
