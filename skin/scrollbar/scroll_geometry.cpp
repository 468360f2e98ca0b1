/*
 * Computes scroll-bar geometry along x only, with y used just to test whether a point lies in the
 * bar. LayOutBar turns scroll values into arrows, track and a proportional thumb, ZoneAt hit-tests
 * that layout, and TrackPosFromThumb with DragThumbOffset map a dragged thumb back to a position.
 * The Control functions do the same for a control with a fixed thumb length, using floating-point
 * steps. Intermediate results are widened to 64 bits and clamped back to int.
 */
#include "skin/scrollbar/scroll_geometry.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace skinscroll {

namespace {

// If high is below low, the range collapses to low.
int Clamp64(int64_t v, int64_t low, int64_t high) {
  if (high < low) high = low;
  return static_cast<int>(std::min(std::max(v, low), high));
}

PixelRect Span(const PixelRect& bar, int left, int right) { return {left, bar.top, right, bar.bottom}; }

// The highest position a page lets the bar reach: the last page ends at the maximum.
int64_t LastPosition(const ScrollValues& v) { return int64_t{v.max} - std::max(v.page - 1, 0); }

}  // namespace

// Computes a*b/c in 64 bits, rounding halves away from zero: (7,10,4) gives 18 and (-7,10,4) gives
// -18. A zero divisor or a result outside int gives -1.
int MulDivRound(int a, int b, int c) {
  if (c == 0) return -1;
  int64_t n = int64_t{a} * b, d = c;
  if (d < 0) {
    n = -n;
    d = -d;
  }
  int64_t q = n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
  return q > INT_MAX || q < INT_MIN ? -1 : static_cast<int>(q);
}

BarLayout LayOutBar(const PixelRect& bar, int arrowLength, int minThumb, const ScrollValues& v) {
  BarLayout out;
  out.bar = bar;
  int length = std::max(bar.right - bar.left, 0);
  int arrow = std::max(arrowLength, 0);
  // When two arrows don't fit, each takes half the bar. Length 30 with arrow 20 gives 15 each.
  out.arrowLength = 2 * int64_t{arrow} < length ? arrow : length / 2;
  out.firstArrow = Span(bar, bar.left, bar.left + out.arrowLength);
  out.secondArrow = Span(bar, bar.left + length - out.arrowLength, bar.left + length);
  out.track = Span(bar, out.firstArrow.right, out.secondArrow.left);
  // Subtracts the requested arrow length, not the shrunk one, so the track can be negative (30 -
  // 40 = -10), which leaves no thumb.
  out.trackLength = static_cast<int>(std::max<int64_t>(int64_t{length} - 2 * int64_t{arrow}, INT_MIN));

  int64_t range = int64_t{v.max} - v.min;
  int track = out.trackLength;
  int thumb = 0, offset = 0;
  // With page 0 the thumb is as long as an arrow. Otherwise it is page/(range+1) of the track, at
  // least minThumb: min 0, max 99, page 10 and track 200 give 20.
  if (range >= 0 && range <= 0x7FFFFFFE && track > 0) {
    thumb = v.page == 0 ? arrow : std::max(MulDivRound(v.page, track, static_cast<int>(range + 1)), minThumb);
    // Continuing the example, span is 90, and pos 45 gives offset 45*180/90 = 90.
    int64_t span = range - std::max(v.page, 1) + 1;
    if (span > 0 && span <= INT_MAX && track > thumb)
      offset = Clamp64(MulDivRound(static_cast<int>(int64_t{v.pos} - v.min), track - thumb, static_cast<int>(span)), 0,
                       track - thumb);
  }
  out.thumbLength = thumb;
  out.thumbOffset = offset;
  out.hasThumb = track > 0 && thumb > 0 && thumb < track;
  if (out.hasThumb) {
    int start = bar.left + arrow + offset;
    out.thumb = Span(bar, start, start + thumb);
  }
  return out;
}

// The arrows are tested before the thumb. Without a thumb the track reports kNoZone.
int ZoneAt(const BarLayout& l, int x, int y) {
  if (y < l.bar.top || y >= l.bar.bottom || x < l.bar.left || x >= l.bar.right) return kNoZone;
  if (x < l.firstArrow.right) return kFirstArrow;
  if (x >= l.secondArrow.left) return kSecondArrow;
  if (!l.hasThumb) return kNoZone;
  if (x >= l.thumb.left && x < l.thumb.right) return kThumb;
  return x < l.thumb.left ? kPageBefore : kPageAfter;
}

// The page is limited to 0 through the range size, and an inverted range forces 0.
int ClampPage(int page, int min, int max) {
  int64_t size = std::max<int64_t>(int64_t{max} - min + 1, 0);
  return Clamp64(page, 0, std::min<int64_t>(size, INT_MAX));
}

// The upper bound is applied first, so min wins when the last position falls below it.
int ClampPosition(int pos, const ScrollValues& v) {
  int64_t p = std::min<int64_t>(pos, LastPosition(v));
  return Clamp64(std::max<int64_t>(p, v.min), INT_MIN, INT_MAX);
}

// Min 0, max 9 and page 10 give 10 > 10, which is false, so the bar can't scroll.
bool CanScroll(const ScrollValues& v) {
  return v.min < v.max && int64_t{v.max} - v.min + 1 > std::max(v.page, 0);
}

bool BarWanted(const ScrollValues& v, bool disableNoScroll, bool showAlways) {
  return disableNoScroll || showAlways || CanScroll(v);
}

// Inverts LayOutBar's offset: with free 180 and span 90, offset 90 gives 45. With no free track or
// no span, the result is min.
int TrackPosFromThumb(const BarLayout& l, const ScrollValues& v, int thumbOffset) {
  int free = l.trackLength - l.thumbLength;
  int64_t span = LastPosition(v) - v.min;
  if (free <= 0 || span <= 0 || span > INT_MAX) return v.min;
  int64_t pos = int64_t{v.min} + MulDivRound(Clamp64(thumbOffset, 0, free), static_cast<int>(span), free);
  return Clamp64(pos, v.min, LastPosition(v));
}

// The pointer counts only within the snap margins around the bar. Farther away, the thumb returns
// to startOffset. grab is the pointer's distance from the thumb's start.
int DragThumbOffset(const BarLayout& l, int x, int y, int grab, int startOffset) {
  bool near = int64_t{x} >= int64_t{l.bar.left} - kSnapAlong && int64_t{x} < int64_t{l.bar.right} + kSnapAlong &&
              int64_t{y} >= int64_t{l.bar.top} - kSnapAcross && int64_t{y} < int64_t{l.bar.bottom} + kSnapAcross;
  if (!near || !l.hasThumb) return startOffset;
  int64_t trackStart = int64_t{l.bar.left} + (l.thumb.left - l.thumbOffset - l.bar.left);
  return Clamp64(int64_t{x} - grab - trackStart, 0, l.trackLength - l.thumbLength);
}

// Arrows are capped at half the length. There is no thumb if thumbLength is not positive or
// exceeds the track. Otherwise the thumb is centred on pos's proportional point, clamped between
// the arrows, and inset across the thickness.
ControlLayout LayOutControl(int length, int thickness, int arrowLength, int thumbLength, int insetBefore,
                            int insetAfter, const ScrollValues& v) {
  ControlLayout out;
  length = std::max(length, 0);
  int arrow = std::min(std::max(arrowLength, 0), length / 2);
  out.firstArrow = {0, 0, arrow, thickness};
  out.secondArrow = {length - arrow, 0, length, thickness};
  out.track = {arrow, 0, length - arrow, thickness};
  int track = length - 2 * arrow;
  int thumb = std::max(thumbLength, 0);
  if (thumb <= 0 || track < thumb) return out;
  int64_t centre;
  if (v.max == v.min) {
    centre = arrow + thumb / 2;  // nothing to divide by: the thumb rests at the track start
  } else {
    // Track 100 with range 0..50 gives a step of 2, so pos 25 centres the thumb at arrow+50.
    double step = double(track) / (double(v.max) - double(v.min));
    centre = arrow + static_cast<int64_t>(step * (double(v.pos) - double(v.min)));
  }
  int64_t start = centre - thumb / 2;
  start = std::min<int64_t>(std::max<int64_t>(start, arrow), int64_t{length} - arrow - thumb);
  out.thumb = {static_cast<int>(start), insetBefore, static_cast<int>(start) + thumb, thickness - insetAfter};
  out.hasThumb = true;
  return out;
}

int ControlZoneAt(const ControlLayout& l, int length, int thickness, int x, int y) {
  if (x < 0 || y < 0 || x >= length || y >= thickness) return kControlNone;
  if (x < l.firstArrow.right) return kControlFirstArrow;
  if (x >= l.secondArrow.left) return kControlSecondArrow;
  if (!l.hasThumb) return kControlNone;
  if (x >= l.thumb.left && x < l.thumb.right) return kControlThumb;
  return x < l.thumb.left ? kControlPageBefore : kControlPageAfter;
}

// A point on the thumb keeps the current position. Otherwise the step is inverted, clamped to
// [min,max] and truncated toward zero.
int ControlPositionAt(const ControlLayout& l, const ScrollValues& v, int x) {
  if (l.hasThumb && x >= l.thumb.left && x < l.thumb.right) return v.pos;
  int track = l.secondArrow.left - l.firstArrow.right;
  if (v.max <= v.min || track <= 0) return v.min;
  double step = double(track) / (double(v.max) - double(v.min));
  double pos = double(v.min) + double(x - l.firstArrow.right) / step;
  pos = std::min(std::max(pos, double(v.min)), double(v.max));
  return static_cast<int>(pos);
}

// An inverted range collapses to min.
int ClampControlPosition(int pos, int min, int max) { return std::max(min, std::min(pos, std::max(min, max))); }

}  // namespace skinscroll
