#pragma once
// Where the parts of a scroll bar go and what the mouse does to its values, kept apart
// from the window system: the window bars the engine draws in a window's non-client
// area, and the stand-alone scroll-bar control. Bars are laid out along x; a vertical
// bar is handled by exchanging x and y (Transposed).
#include <cstdint>

#include "skin/image/image.h"

namespace skinscroll {

using skinimage::PixelRect;

// Zones of a bar, numbered as the scroll codes they send.
enum Zone : int {
  kNoZone = -1,
  kFirstArrow = 0,   // SB_LINEUP
  kSecondArrow = 1,  // SB_LINEDOWN
  kPageBefore = 2,   // SB_PAGEUP
  kPageAfter = 3,    // SB_PAGEDOWN
  kThumb = 5,        // SB_THUMBTRACK
};

// Scroll codes of the notifications.
enum ScrollCode : int { kThumbPosition = 4, kThumbTrack = 5, kEndScroll = 8 };

// The SCROLLINFO values of one bar.
struct ScrollValues {
  int min = 0, max = 0, page = 0, pos = 0, trackPos = 0;
};

// x and y exchanged: a vertical bar's rectangle as a horizontal one, and back.
constexpr PixelRect Transposed(const PixelRect& r) { return {r.top, r.left, r.bottom, r.right}; }

// As the system's MulDiv: a * b / c rounded to nearest (halves away from zero), -1
// when c is 0 or the result does not fit.
int MulDivRound(int a, int b, int c);

// ---- Window bars ------------------------------------------------------------------

// A window bar's parts along x (transpose for a vertical bar). Empty rectangles are
// parts that do not exist: no thumb (and no page zones) when the track cannot hold it.
struct BarLayout {
  PixelRect bar{}, firstArrow{}, secondArrow{}, track{}, thumb{};
  int arrowLength = 0;  // as drawn: half the bar when two full arrows do not fit
  int trackLength = 0;  // bar length less two full arrows (may be <= 0)
  int thumbLength = 0;
  int thumbOffset = 0;  // from the track start
  bool hasThumb = false;
};

// Lays out a bar of `bar` (along x) with arrows of `arrowLength` and a thumb at least
// `minThumb` long.
BarLayout LayOutBar(const PixelRect& bar, int arrowLength, int minThumb, const ScrollValues& values);

// The zone under (x, y), or kNoZone outside the bar's thickness and length.
int ZoneAt(const BarLayout& layout, int x, int y);

// The page as stored: at most the range's size (and never negative).
int ClampPage(int page, int min, int max);
// The position as stored: not below the minimum, not past the last full page.
int ClampPosition(int pos, const ScrollValues& values);
// Whether a bar with these values is shown: asked to (disable-no-scroll or show-always),
// or it has something to scroll.
bool BarWanted(const ScrollValues& values, bool disableNoScroll, bool showAlways);
// Whether the values leave anything to scroll (else the whole bar looks disabled).
bool CanScroll(const ScrollValues& values);

// The track position for a thumb starting `thumbOffset` from the track start.
int TrackPosFromThumb(const BarLayout& layout, const ScrollValues& values, int thumbOffset);

// Dragging the thumb: the cursor may wander this far from the bar before the thumb
// goes back where the drag began.
constexpr int kSnapAlong = 48;
constexpr int kSnapAcross = 24;

// The thumb offset for a cursor at (x, y) (along x) during a drag that grabbed the thumb
// `grab` pixels from its start and began at `startOffset`.
int DragThumbOffset(const BarLayout& layout, int x, int y, int grab, int startOffset);

// Arrow and track repeat: the first send at once, a second after 300 ms, then one every
// 55 ms while the cursor stays on the pressed zone; off the zone the ticks go on but
// send nothing.
class RepeatState {
 public:
  static constexpr int kFirstDelay = 300;
  static constexpr int kInterval = 55;
  enum Timer { kNone, kDelay, kRepeat };

  // Pressing a zone: the caller sends once and arms the delay timer.
  Timer Press() {
    timer_ = kDelay;
    return timer_;
  }
  // A tick of the running timer: whether to send now. After the delay the repeat
  // timer takes over (timer() then says kRepeat).
  bool Tick(bool onZone) {
    if (timer_ == kNone) return false;
    timer_ = kRepeat;
    return onZone;
  }
  void Release() { timer_ = kNone; }
  Timer timer() const { return timer_; }
  int Period() const { return timer_ == kDelay ? kFirstDelay : kInterval; }

 private:
  Timer timer_ = kNone;
};

// ---- The stand-alone scroll-bar control ---------------------------------------------

// Zones of the control, numbered as the control numbers them.
enum ControlZone : int {
  kControlNone = 0, kControlFirstArrow = 1, kControlSecondArrow = 2, kControlPageBefore = 3,
  kControlPageAfter = 4, kControlThumb = 5,
};

struct ControlLayout {
  PixelRect firstArrow{}, secondArrow{}, track{}, thumb{};
  bool hasThumb = false;
};

// The control's parts along x for a client `length` long and `thickness` thick, with
// arrows `arrowLength` long and a thumb `thumbLength` long inset across by the margins.
// The thumb is centred where the position falls; with minimum = maximum it sits at the
// track start.
ControlLayout LayOutControl(int length, int thickness, int arrowLength, int thumbLength, int insetBefore,
                            int insetAfter, const ScrollValues& values);

int ControlZoneAt(const ControlLayout& layout, int length, int thickness, int x, int y);

// The position under a cursor at `x` during a thumb drag: the position itself while the
// cursor is over the thumb's extent, else where it falls on the track, within range.
int ControlPositionAt(const ControlLayout& layout, const ScrollValues& values, int x);

// The control's SBM_SETSCROLLINFO position: within [minimum, maximum].
int ClampControlPosition(int pos, int min, int max);

}  // namespace skinscroll
