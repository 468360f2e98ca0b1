// Scroll-bar geometry: window bars (parts, zones, clamping, drags, repeat) and the
// stand-alone control (thumb placement, cursor positions).
#include "skin/scrollbar/scroll_geometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace skinscroll;

// A horizontal bar 200x16. With 16 px arrows its track is 16..184, which is 168 px.
constexpr PixelRect kBar = {0, 0, 200, 16};

// trackPos starts equal to pos, as it is when no thumb drag is under way.
ScrollValues Values(int min, int max, int page, int pos) {
  ScrollValues v;
  v.min = min;
  v.max = max;
  v.page = page;
  v.pos = pos;
  v.trackPos = pos;
  return v;
}

// Results round to nearest, with halves away from zero: 10*168/101 = 16.6 gives 17, and ±0.5 gives
// ±1. Division by zero and a quotient outside int both give -1, while INT_MAX*2/2 comes back as
// INT_MAX.
TEST(ScrollMulDiv, RoundsLikeTheSystem) {
  struct Case { int a, b, c, expected; } cases[] = {
      {10, 168, 101, 17}, {1, 1, 2, 1}, {-1, 1, 2, -1}, {3, 4, -2, -6}, {5, 5, 0, -1}, {INT_MAX, 2, 1, -1},
      {INT_MAX, 2, 2, INT_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(MulDivRound(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

// Thumb length is page times track over the 101 values: 10*168/101 = 17, so the thumb spans
// 16..33. The 151 free pixels map to positions 0..91, 91 being the last position reachable with a
// page of 10. So 45*151/91 = 74.7 rounds to 75, giving 91..108.
TEST(ScrollBarLayout, ThumbFollowsPageAndPosition) {
  struct Case {
    ScrollValues values;
    int minThumb;
    PixelRect thumb;
  } cases[] = {
      // A page of 10 in 0..100 is a tenth of the 168-pixel track.
      {Values(0, 100, 10, 0), 6, {16, 0, 33, 16}},
      {Values(0, 100, 10, 45), 6, {91, 0, 108, 16}},
      {Values(0, 100, 10, 91), 6, {167, 0, 184, 16}},
      // Never shorter than the minimum thumb length.
      {Values(0, 10000, 10, 0), 6, {16, 0, 22, 16}},
      {Values(0, 10000, 10, 0), 8, {16, 0, 24, 16}},
      // Without a page the thumb is as long as an arrow.
      {Values(0, 100, 0, 100), 6, {168, 0, 184, 16}},
      // A range beyond the counting limit has no thumb.
      {Values(INT_MIN, INT_MAX, 10, 0), 6, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    BarLayout l = LayOutBar(kBar, 16, c.minThumb, c.values);
    EXPECT_EQ(l.thumb, c.thumb) << c.values.pos << "/" << c.values.max << " min " << c.minThumb;
    EXPECT_EQ(l.firstArrow, (PixelRect{0, 0, 16, 16}));
    EXPECT_EQ(l.secondArrow, (PixelRect{184, 0, 200, 16}));
    EXPECT_EQ(l.track, (PixelRect{16, 0, 184, 16}));
  }
}

// A 20 px bar splits into two 10 px arrows. Bars of 32 and 33 px leave a track of 0 or 1 px, too
// short for a thumb, while 60 px leaves 28 px.
TEST(ScrollBarLayout, ShortBarsHaveHalfArrowsAndNoThumb) {
  struct Case { int length, arrow; bool thumb; } cases[] = {
      {20, 10, false}, {32, 16, false}, {33, 16, false}, {60, 16, true}};
  for (const Case& c : cases) {
    BarLayout l = LayOutBar({0, 0, c.length, 16}, 16, 6, Values(0, 100, 10, 50));
    EXPECT_EQ(l.firstArrow.right - l.firstArrow.left, c.arrow) << c.length;
    EXPECT_EQ(l.secondArrow.right - l.secondArrow.left, c.arrow) << c.length;
    EXPECT_EQ(l.secondArrow.right, c.length);
    EXPECT_EQ(l.hasThumb, c.thumb) << c.length;
    // Without a thumb the track has no page zones.
    EXPECT_EQ(ZoneAt(l, c.length - 1, 8), kSecondArrow);
    if (!c.thumb && l.track.right > l.track.left) {
      EXPECT_EQ(ZoneAt(l, l.track.left, 8), kNoZone) << c.length;
    }
  }
}

// Right and bottom edges are exclusive: x 108 is already in page-after, and y 16 is outside.
TEST(ScrollBarLayout, ZonesOfPoints) {
  BarLayout l = LayOutBar(kBar, 16, 6, Values(0, 100, 10, 45));  // thumb 91..108
  struct Case { int x, y, zone; } cases[] = {
      {0, 0, kFirstArrow}, {15, 15, kFirstArrow}, {16, 8, kPageBefore}, {90, 8, kPageBefore}, {91, 8, kThumb},
      {107, 8, kThumb}, {108, 8, kPageAfter}, {183, 8, kPageAfter}, {184, 8, kSecondArrow}, {199, 8, kSecondArrow},
      {200, 8, kNoZone}, {-1, 8, kNoZone}, {100, 16, kNoZone}, {100, -1, kNoZone},
  };
  for (const Case& c : cases) EXPECT_EQ(ZoneAt(l, c.x, c.y), c.zone) << c.x << "," << c.y;
}

// A page is kept between 0 and the range size max - min + 1 (101). The position tops out at max -
// page + 1: 91 for page 10, and 100 for page 0 or 1. A page covering the whole range pins the
// position to min.
TEST(ScrollValuesClamp, PagesAndPositions) {
  EXPECT_EQ(ClampPage(200, 0, 100), 101);
  EXPECT_EQ(ClampPage(10, 0, 100), 10);
  EXPECT_EQ(ClampPage(-3, 0, 100), 0);
  EXPECT_EQ(ClampPage(5, INT_MIN, INT_MAX), 5);
  struct Case { ScrollValues values; int pos, expected; } cases[] = {
      {Values(0, 100, 10, 0), 200, 91}, {Values(0, 100, 10, 0), -5, 0},  {Values(0, 100, 10, 0), 50, 50},
      {Values(0, 100, 0, 0), 200, 100}, {Values(0, 100, 1, 0), 200, 100}, {Values(10, 20, 0, 0), 5, 10},
      {Values(0, 100, 101, 0), 50, 0},  {Values(INT_MIN, INT_MAX, 0, 0), INT_MAX, INT_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(ClampPosition(c.pos, c.values), c.expected) << c.pos;
}

// 0..9 holds 10 values, no more than the page, so the bar is wanted only when disableNoScroll or
// showAlways asks for it. 0..10 holds 11 values, so it needs a bar.
TEST(ScrollValuesClamp, WhenABarIsWanted) {
  struct Case { ScrollValues values; bool disableNoScroll, showAlways, wanted; } cases[] = {
      {Values(0, 9, 10, 0), false, false, false},  // the range fits in the page
      {Values(0, 9, 10, 0), true, false, true},
      {Values(0, 9, 10, 0), false, true, true},
      {Values(0, 10, 10, 0), false, false, true},
      {Values(0, 0, 0, 0), false, false, false},
      {Values(5, 5, 0, 0), false, false, false},
      {Values(0, 1, 0, 0), false, false, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BarWanted(c.values, c.disableNoScroll, c.showAlways), c.wanted)
        << c.values.max << "/" << c.values.page << c.disableNoScroll << c.showAlways;
}

// Offsets over the 151 free pixels scale to 0..91: 75*91/151 = 45.2 gives 45, and offsets outside
// that range are clamped. In -50..50 the same full offset lands at -50 + 91 = 41.
TEST(ScrollThumbDrag, TrackPositionsFromThumbOffsets) {
  ScrollValues v = Values(0, 100, 10, 0);
  BarLayout l = LayOutBar(kBar, 16, 6, v);  // 151 free pixels
  struct Case { int offset, pos; } cases[] = {{0, 0}, {75, 45}, {151, 91}, {500, 91}, {-9, 0}};
  for (const Case& c : cases) EXPECT_EQ(TrackPosFromThumb(l, v, c.offset), c.pos) << c.offset;
  ScrollValues shifted = Values(-50, 50, 10, -50);
  EXPECT_EQ(TrackPosFromThumb(LayOutBar(kBar, 16, 6, shifted), shifted, 151), 41);
}

// The offset is x minus the track start 16 and the grab 5, clamped to 0..151, so x 100 gives 79.
// The cursor may wander 48 px past either end and 24 px beside the 16 px bar. Further out, the
// thumb returns to the start offset.
TEST(ScrollThumbDrag, FarAwayCursorsSnapBack) {
  BarLayout l = LayOutBar(kBar, 16, 6, Values(0, 100, 10, 0));  // thumb starts at 16
  const int grab = 5, start = 40;
  struct Case { int x, y, offset; } cases[] = {
      {100, 8, 79},    {247, 8, 151},  {-48, 8, 0},      // along: 48 px beyond either end still drags
      {248, 8, start}, {-49, 8, start},                  // beyond: back to where the drag began
      {100, 39, 79},   {100, -24, 79},                   // across: 24 px beside still drags
      {100, 40, start}, {100, -25, start},
  };
  for (const Case& c : cases) EXPECT_EQ(DragThumbOffset(l, c.x, c.y, grab, start), c.offset) << c.x << "," << c.y;
}

// Press returns kDelay with period 300. Each tick after that sends only while the cursor is on the
// zone, and after the first tick the period stays 55 whether or not it sent. After Release, ticks
// send nothing.
TEST(ScrollRepeat, OnceAtOnceThenDelayThenInterval) {
  RepeatState r;
  EXPECT_EQ(r.timer(), RepeatState::kNone);
  EXPECT_FALSE(r.Tick(true));
  EXPECT_EQ(r.Press(), RepeatState::kDelay);
  EXPECT_EQ(r.Period(), 300);
  // Each entry: is the cursor on the zone, is a send due, which period runs after.
  struct Step { bool onZone, sends; int period; } steps[] = {
      {true, true, 55}, {true, true, 55}, {false, false, 55}, {false, false, 55}, {true, true, 55}};
  for (const Step& s : steps) {
    EXPECT_EQ(r.Tick(s.onZone), s.sends);
    EXPECT_EQ(r.Period(), s.period);
  }
  r.Release();
  EXPECT_FALSE(r.Tick(true));
}

// The 20 px thumb follows the position but is kept inside the track 16..84. Position 0 is pulled
// in to start at 16, and position 100 to end at 84. A 40 px control leaves an 8 px track, too
// short for the thumb.
TEST(ScrollControlLayout, ThumbCentredOnThePosition) {
  struct Case { ScrollValues values; int length; bool hasThumb; PixelRect thumb; } cases[] = {
      {Values(0, 100, 0, 50), 100, true, {40, 2, 60, 14}},
      {Values(0, 100, 0, 0), 100, true, {16, 2, 36, 14}},   // moved down to the track start
      {Values(0, 100, 0, 100), 100, true, {64, 2, 84, 14}}, // moved up to the track end
      {Values(5, 5, 0, 5), 100, true, {16, 2, 36, 14}},     // nothing to divide by: at the start
      {Values(0, 100, 0, 50), 40, false, {0, 0, 0, 0}},     // track shorter than the thumb
  };
  for (const Case& c : cases) {
    ControlLayout l = LayOutControl(c.length, 16, 16, 20, 2, 2, c.values);
    EXPECT_EQ(l.hasThumb, c.hasThumb) << c.values.pos;
    EXPECT_EQ(l.thumb, c.thumb) << c.values.pos << " of " << c.length;
  }
}

// Positions under the cursor stay within min..max, and a range of one value always gives that
// value.
TEST(ScrollControlLayout, ZonesAndPositionsUnderTheCursor) {
  ScrollValues v = Values(0, 100, 0, 50);
  ControlLayout l = LayOutControl(100, 16, 16, 20, 2, 2, v);  // thumb 40..60
  struct Zone { int x, y, zone; } zones[] = {
      {0, 5, kControlFirstArrow}, {20, 5, kControlPageBefore}, {45, 5, kControlThumb},
      {70, 5, kControlPageAfter}, {90, 5, kControlSecondArrow}, {100, 5, kControlNone}, {50, 16, kControlNone}};
  for (const Zone& z : zones) EXPECT_EQ(ControlZoneAt(l, 100, 16, z.x, z.y), z.zone) << z.x;
  struct Pos { int x, pos; } positions[] = {{45, 50}, {20, 5}, {80, 94}, {90, 100}, {0, 0}};
  for (const Pos& p : positions) EXPECT_EQ(ControlPositionAt(l, v, p.x), p.pos) << p.x;
  ScrollValues flat = Values(7, 7, 0, 7);
  EXPECT_EQ(ControlPositionAt(LayOutControl(100, 16, 16, 20, 2, 2, flat), flat, 80), 7);
  EXPECT_EQ(ClampControlPosition(150, 0, 100), 100);
  EXPECT_EQ(ClampControlPosition(-5, 0, 100), 0);
}

}  // namespace
