// The values a taken-over window's bars hold: the answers to the redirected scroll
// functions and the engine's tuning of each bar.
#include <algorithm>

#include "skin/scrollbar/scroll_window.h"
#include "skin/scrollbar/scroll_window_parts.h"

namespace skinscroll {

namespace {

// Skips the write when no bit would change, so no style-change messages are sent for nothing. It
// saves and restores the old `guard` value rather than clearing it, so a call made while the
// engine already holds the guard leaves it set for the outer caller.
void SetStyleBits(HWND window, ScrollWindowState& s, LONG bits, bool on) {
  LONG style = GetWindowLongA(window, GWL_STYLE);
  LONG next = on ? style | bits : style & ~bits;
  if (next == style) return;
  bool guard = s.guard;
  s.guard = true;
  SetWindowLongA(window, GWL_STYLE, next);
  s.guard = guard;
}

// Sets the visible flag (and style bit) of the selected bars; true when any changed.
bool SetVisible(HWND window, ScrollWindowState& s, int bar, bool show) {
  // `changed` reports only the `kVisible` flag. The WS_HSCROLL/WS_VSCROLL bit is still set or
  // cleared for every selected bar, even when the flag was already right.
  bool changed = false;
  for (int b : {SB_HORZ, SB_VERT}) {
    if (bar != b && bar != SB_BOTH) continue;
    unsigned before = s.bars[b].flags;
    s.bars[b].flags = show ? before | kVisible : before & ~kVisible;
    changed |= before != s.bars[b].flags;
    SetStyleBits(window, s, b == SB_HORZ ? WS_HSCROLL : WS_VSCROLL, show);
  }
  return changed;
}

// After new values: shows or hides the bar as they ask, and redraws.
void ApplyValues(HWND window, ScrollWindowState& s, int bar, bool disableNoScroll, bool redraw) {
  // Clamps the page to the range first and then the position, because the largest valid position
  // depends on the page. The track position follows the position unless this very bar's thumb is
  // being dragged, so values set during a drag leave the dragged thumb's track position alone.
  ScrollBarState& b = s.bars[bar];
  b.values.page = ClampPage(b.values.page, b.values.min, b.values.max);
  b.values.pos = ClampPosition(b.values.pos, b.values);
  if (!(s.dragging && BarTracked(window, bar))) b.values.trackPos = b.values.pos;
  bool wanted = BarWanted(b.values, disableNoScroll, (b.flags & kShowAlways) != 0);
  // A bar that appears or goes always gets its space recomputed, redraw or not.
  if (wanted != ((b.flags & kVisible) != 0) && SetVisible(window, s, bar, wanted)) {
    // The bar appeared or went away, so the frame is measured again. Otherwise a plain non-client
    // repaint is enough, and it is skipped while any thumb of the window is dragged.
    RefreshFrame(window);
  } else if (redraw && !s.dragging) {
    NcRepaint(window);
  }
}

template <typename F>
void ForBars(int bar, F f) {
  for (int b : {SB_HORZ, SB_VERT})
    if (bar == b || bar == SB_BOTH) f(b);
}

bool ValidBar(int bar) { return bar == SB_HORZ || bar == SB_VERT || bar == SB_BOTH; }

}  // namespace

bool SetScrollSizes(HWND window, int bar, int arrowLength, int barWidth) {
  ScrollWindowState* s = StateOf(window);
  // Sizes run from -8 to 256 and exclude 0. A negative size is a multiple of the system metric, so
  // -2 means twice the system's size.
  auto ok = [](int v) { return v != 0 && v >= -8 && v <= 256; };
  if (!s || !ValidBar(bar) || !ok(arrowLength) || !ok(barWidth)) return false;
  ForBars(bar, [&](int b) {
    s->bars[b].arrowLength = arrowLength;
    s->bars[b].barWidth = barWidth;
  });
  RefreshFrame(window);
  return true;
}

bool SetMinThumbLength(HWND window, int bar, int pixels) {
  ScrollWindowState* s = StateOf(window);
  if (!s || !ValidBar(bar)) return false;
  // -1 restores `DefaultMinThumb()` (8 or 6). Any other negative value becomes 0.
  ForBars(bar, [&](int b) { s->bars[b].minThumb = pixels == -1 ? DefaultMinThumb() : std::max(pixels, 0); });
  return true;
}

bool SetScrollDrawStyle(HWND window, int bar, int style) {
  ScrollWindowState* s = StateOf(window);
  if (!s || !ValidBar(bar)) return false;
  ForBars(bar, [&](int b) { s->bars[b].drawStyle = style; });
  NcRepaint(window);
  return true;
}

bool SetScrollShowAlways(HWND window, int bar, bool on) {
  ScrollWindowState* s = StateOf(window);
  if (!s || !ValidBar(bar)) return false;
  // This only sets the flag and repaints. Whether the bar is shown is decided again only by
  // `ApplyValues`, on the next change of values.
  ForBars(bar, [&](int b) { s->bars[b].flags = on ? s->bars[b].flags | kShowAlways : s->bars[b].flags & ~kShowAlways; });
  NcRepaint(window);
  return true;
}

// The low two flag bits are replaced by the ESB arrow bits, so ESB_ENABLE_BOTH (0) enables both
// arrows. The result is TRUE only when every selected bar changed. For SB_BOTH where only the
// vertical bar changes, it repaints but returns FALSE.
BOOL EngineEnableScrollBar(HWND window, ScrollWindowState* s, UINT bar, UINT arrows) {
  if (!ValidBar(static_cast<int>(bar))) return FALSE;
  bool all = true, any = false;
  ForBars(static_cast<int>(bar), [&](int b) {
    unsigned before = s->bars[b].flags;
    s->bars[b].flags = (before & ~3u) | (arrows & 3u);
    bool changed = before != s->bars[b].flags;
    all = all && changed;
    any = any || changed;
  });
  if (any) NcRepaint(window);
  return all ? TRUE : FALSE;
}

BOOL EngineGetScrollInfo(ScrollWindowState* s, int bar, LPSCROLLINFO info) {
  // SB_HORZ (0) and SB_VERT (1) index `bars` directly; every other bar is refused. The result is
  // FALSE when the mask asks for none of the four values.
  if (!info || (bar != SB_HORZ && bar != SB_VERT)) return FALSE;
  const ScrollValues& v = s->bars[bar].values;
  UINT mask = info->fMask;
  if (mask & SIF_RANGE) {
    info->nMin = v.min;
    info->nMax = v.max;
  }
  if (mask & SIF_PAGE) info->nPage = static_cast<UINT>(v.page);
  if (mask & SIF_POS) info->nPos = v.pos;
  if (mask & SIF_TRACKPOS) info->nTrackPos = v.trackPos;
  return (mask & (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)) ? TRUE : FALSE;
}

int EngineGetScrollPos(ScrollWindowState* s, int bar) {
  // Any bar other than SB_HORZ or SB_VERT reads as position 0.
  return bar == SB_HORZ || bar == SB_VERT ? s->bars[bar].values.pos : 0;
}

BOOL EngineGetScrollRange(ScrollWindowState* s, int bar, LPINT min, LPINT max) {
  if (!min || !max || (bar != SB_HORZ && bar != SB_VERT)) return FALSE;
  *min = s->bars[bar].values.min;
  *max = s->bars[bar].values.max;
  return TRUE;
}

int EngineSetScrollInfo(HWND window, ScrollWindowState* s, int bar, LPCSCROLLINFO info, BOOL redraw) {
  // Each member is taken only when its mask bit is set. The result is the position after
  // `ApplyValues` has clamped it, not the position that was asked for.
  if (!info || (bar != SB_HORZ && bar != SB_VERT)) return 0;
  ScrollValues& v = s->bars[bar].values;
  if (info->fMask & SIF_RANGE) {
    v.min = info->nMin;
    v.max = info->nMax;
  }
  // An nPage above INT_MAX is capped at 0x7FFFFFFF so it fits the int field.
  if (info->fMask & SIF_PAGE) v.page = static_cast<int>(std::min<UINT>(info->nPage, 0x7FFFFFFF));
  if (info->fMask & SIF_POS) v.pos = info->nPos;
  ApplyValues(window, *s, bar, (info->fMask & SIF_DISABLENOSCROLL) != 0, redraw != FALSE);
  return s->bars[bar].values.pos;
}

// Returns the old position. Unlike the range and info setters, it does not call `ApplyValues`, so
// the bar is never shown or hidden here.
int EngineSetScrollPos(HWND window, ScrollWindowState* s, int bar, int pos, BOOL redraw) {
  if (bar != SB_HORZ && bar != SB_VERT) return 0;
  ScrollValues& v = s->bars[bar].values;
  int old = v.pos;
  v.pos = ClampPosition(pos, v);
  if (!(s->dragging && BarTracked(window, bar))) v.trackPos = v.pos;
  if (redraw && !s->dragging) NcRepaint(window);
  return old;
}

BOOL EngineSetScrollRange(HWND window, ScrollWindowState* s, int bar, int min, int max, BOOL redraw) {
  if (bar != SB_HORZ && bar != SB_VERT) return FALSE;
  // While a thumb is being dragged, the range is left unchanged.
  if (s->dragging) return s->bars[bar].values.pos;
  ScrollValues& v = s->bars[bar].values;
  v.min = min;
  v.max = max;
  ApplyValues(window, *s, bar, false, redraw != FALSE);
  return TRUE;
}

// Shows or hides the bar without looking at its values. The frame is measured again each time,
// even when nothing changed.
BOOL EngineShowScrollBar(HWND window, ScrollWindowState* s, int bar, BOOL show) {
  if (!ValidBar(bar)) return FALSE;
  SetVisible(window, *s, bar, show != FALSE);
  RefreshFrame(window);
  return TRUE;
}

}  // namespace skinscroll
