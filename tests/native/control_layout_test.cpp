// Placement, looks, clicks, radio groups, group-box captions, progress values and
// static formats of the simple control skinners.
#include "skin/controls/control_layout.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

using namespace skinctl;

TEST(ContentPlacement, ByStyle) {
  const PixelRect r = {10, 20, 110, 60};  // 100 x 40
  struct Case {
    uint32_t style;
    int w, h;
    PixelRect expected;
  } cases[] = {
      {kPushButton, 40, 10, {40, 35, 80, 45}},                    // push buttons centre
      {kDefPushButton, 41, 11, {39, 34, 80, 45}},                 // odd remainders go left and up
      {kAutoCheckBox, 40, 10, {10, 35, 50, 45}},                  // check boxes start left
      {kAutoRadioButton, 40, 10, {10, 35, 50, 45}},               // so do automatic radios (type 9)
      {kRadioButton, 40, 10, {10, 35, 50, 45}},
      {kAuto3State, 40, 10, {10, 35, 50, 45}},
      {kPushButton | kBsLeft, 40, 10, {10, 35, 50, 45}},
      {kPushButton | kBsRight, 40, 10, {70, 35, 110, 45}},
      {kAutoCheckBox | kBsCenter, 40, 10, {40, 35, 80, 45}},
      {kPushButton | kBsTop, 40, 10, {40, 20, 80, 30}},
      {kPushButton | kBsBottom, 40, 10, {40, 50, 80, 60}},
      {kPushButton | kBsVCenter, 40, 10, {40, 35, 80, 45}},
      {kPushButton | kBsRight, 100, 10, {10, 35, 110, 45}},       // as wide as R: from its left
      {kPushButton | kBsCenter, 150, 10, {10, 35, 160, 45}},      // wider than R: from its left
      {kPushButton | kBsBottom, 40, 40, {40, 20, 80, 60}},        // as high as R: at its top
      {kPushButton | kBsBottom, 40, 70, {40, 20, 80, 90}},
  };
  // Centring halves the spare room, rounding down: 41 x 11 in 100 x 40 leaves 59 and 29, giving
  // left 10 + 29 = 39 and top 20 + 14 = 34, so the odd pixel falls right and below. Content as
  // wide as R, wider than R, or as high as R starts at R's left or top and may spill past its far
  // edge.
  for (const Case& c : cases) EXPECT_EQ(PlaceContent(c.style, r, c.w, c.h), c.expected) << std::hex << c.style;
}

TEST(ContentPlacement, TextFormat) {
  // Multiline replaces centring with word break and edit-control wrapping; the second argument
  // adds right-to-left reading.
  EXPECT_EQ(ButtonTextFormat(kPushButton, false), kDtCenter);
  EXPECT_EQ(ButtonTextFormat(kPushButton | kBsMultiline, false), kDtWordBreak | kDtEditControl);
  EXPECT_EQ(ButtonTextFormat(kAutoCheckBox, true), kDtCenter | kDtRtlReading);
}

TEST(PushButtonLook, FirstMatchWins) {
  struct Case {
    PushInputs in;
    PushLook look;
  } cases[] = {
      {{}, kPushNormal},
      {{.isDefault = true}, kPushDefault},
      {{.focused = true, .isDefault = true}, kPushFocused},
      {{.checked = true, .focused = true}, kPushPressed},
      {{.hovered = true, .focused = true}, kPushFocused},  // no hover image: hover shows nothing
      {{.hovered = true, .hasHighlightImage = true, .focused = true}, kPushHighlighted},
      {{.pressed = true, .hovered = true, .hasHighlightImage = true}, kPushPressed},
      {{.pushed = true}, kPushPressed},
      {{.disabled = true, .pushed = true, .focused = true, .isDefault = true}, kPushDisabled},
  };
  int i = 0;
  // The cases fix the order: disabled first, then pressed, pushed or checked, then hover when a
  // highlight image exists, then focus, then default, and otherwise normal.
  for (const Case& c : cases) EXPECT_EQ(ChoosePushLook(c.in), c.look) << "case " << i++;
}

// Which records a skin has: every record's images, or all but some.
std::function<bool(int, bool)> SkinWithout(std::set<std::pair<int, bool>> missing) {
  // The predicate answers false only for the listed (record, box) pairs; the bool chooses between
  // a record's box image and its other image.
  return [missing](int record, bool box) { return !missing.count({record, box}); };
}

TEST(CheckLook, RecordsWithEveryImagePresent) {
  auto all = SkinWithout({});
  struct Case {
    CheckInputs in;
    CheckLook look;
  } cases[] = {
      {{}, {kRecNormal, kRecNormal, kRecNormal}},
      {{.hovered = true}, {kRecHighlightedNormal, kRecHighlightedNormal, kRecHighlightedNormal}},
      {{.focused = true}, {kRecHighlightedNormal, kRecHighlightedNormal, kRecHighlightedNormal}},
      {{.checked = true}, {kRecSelected, kRecSelected, kRecSelected}},
      {{.checked = true, .hovered = true},
       {kRecHighlightedSelected, kRecHighlightedSelected, kRecHighlightedSelected}},
      {{.focused = true, .checked = true},
       {kRecHighlightedSelected, kRecHighlightedSelected, kRecHighlightedSelected}},
      {{.pushed = true, .focused = true}, {kRecSelected, kRecSelected, kRecSelected}},
      // An unchecked check box held down (focused by the click) shows SELECTED; a radio keeps its look.
      {{.focused = true, .pressed = true, .hovered = true}, {kRecSelected, kRecSelected, kRecSelected}},
      {{.radio = true, .focused = true, .pressed = true, .hovered = true},
       {kRecHighlightedNormal, kRecHighlightedNormal, kRecHighlightedNormal}},
      {{.radio = true, .pressed = true}, {kRecNormal, kRecNormal, kRecNormal}},
      {{.enabled = false, .focused = true, .checked = true},
       {kRecGrayedSelected, kRecGrayedSelected, kRecGrayedSelected}},
      {{.enabled = false, .hovered = true}, {kRecGrayedNormal, kRecGrayedNormal, kRecGrayedNormal}},
  };
  int i = 0;
  for (const Case& c : cases) {
    // With every image present, the background, box and text all take the same record. Hover or
    // focus highlights, checked selects and disabled grays; pushed with focus selects, and a
    // held-down check box shows selected while a held radio does not.
    CheckLook look = ChooseCheckLook(c.in, all);
    EXPECT_EQ(look.background, c.look.background) << "case " << i;
    EXPECT_EQ(look.box, c.look.box) << "case " << i;
    EXPECT_EQ(look.text, c.look.text) << "case " << i++;
  }
}

TEST(CheckLook, Fallbacks) {
  const std::set<std::pair<int, bool>> noGrayed = {
      {kRecGrayedSelected, false}, {kRecGrayedSelected, true}, {kRecGrayedNormal, false}, {kRecGrayedNormal, true}};
  auto without = [&](std::set<std::pair<int, bool>> more) {
    // Every case also drops the grayed records, so disabled controls fall back to the DISABLED
    // records first.
    more.insert(noGrayed.begin(), noGrayed.end());
    return SkinWithout(more);
  };
  struct Case {
    const char* what;
    CheckInputs in;
    std::function<bool(int, bool)> has;
    int background, box;
  } cases[] = {
      {"disabled checked: the DISABLED images", {.enabled = false, .checked = true}, without({}), kRecDisabled,
       kRecDisabled},
      {"disabled checked, DISABLED without a box: the SELECTED box", {.enabled = false, .checked = true},
       without({{kRecDisabled, true}}), kRecDisabled, kRecSelected},
      {"disabled checked, nothing: the middle of the lists", {.enabled = false, .checked = true},
       without({{kRecDisabled, true}, {kRecDisabled, false}, {kRecSelected, true}, {kRecNormal, false}}),
       kRecDisabled, kRecDisabled},
      {"disabled checked radio: the SELECTED images", {.radio = true, .enabled = false, .checked = true},
       without({}), kRecSelected, kRecSelected},
      {"disabled unchecked: DISABLED", {.enabled = false}, without({}), kRecDisabled, kRecDisabled},
      {"disabled unchecked, DISABLED missing: NORMAL", {.enabled = false},
       without({{kRecDisabled, true}, {kRecDisabled, false}}), kRecNormal, kRecNormal},
      {"focused checked without highlight images", {.focused = true, .checked = true},
       SkinWithout({{kRecHighlightedSelected, false}, {kRecHighlightedSelected, true}}), kRecSelected,
       kRecSelected},
      {"focused unchecked without highlight images", {.focused = true},
       SkinWithout({{kRecHighlightedNormal, false}, {kRecHighlightedNormal, true}}), kRecNormal, kRecNormal},
      {"checked without a SELECTED background", {.checked = true}, SkinWithout({{kRecSelected, false}}), kRecNormal,
       kRecSelected},
  };
  for (const Case& c : cases) {
    // Background and box fall back separately: a missing SELECTED background gives NORMAL behind a
    // SELECTED box, and a missing DISABLED box gives the SELECTED box. When every listed candidate
    // is missing, the DISABLED records are kept.
    CheckLook look = ChooseCheckLook(c.in, c.has);
    EXPECT_EQ(look.background, c.background) << c.what;
    EXPECT_EQ(look.box, c.box) << c.what;
  }
}

TEST(CheckLayout, BoxAndText) {
  const PixelRect content = {2, 2, 102, 22};  // 100 x 20
  struct Case {
    uint32_t style;
    CheckLayout expected;
  } cases[] = {
      {kAutoCheckBox, {{2, 5, 16, 19}, {18, 2, 102, 22}}},
      {kAutoCheckBox | kBsTop, {{2, 2, 16, 16}, {18, 2, 102, 22}}},
      {kAutoCheckBox | kBsBottom, {{2, 8, 16, 22}, {18, 2, 102, 22}}},
      {kAutoCheckBox | kBsLeftText, {{88, 5, 102, 19}, {2, 2, 88, 22}}},
  };
  for (const Case& c : cases) {
    // A 14 x 14 box sits at the content's left, centred down at 2 + (20 - 14) / 2 = 5, with the
    // text starting 2 pixels after it at 18. Left text puts the box at the right, 88..102, and
    // gives the text 2..88.
    CheckLayout l = LayOutCheck(c.style, content, 14, 14);
    EXPECT_EQ(l.box, c.expected.box) << std::hex << c.style;
    EXPECT_EQ(l.text, c.expected.text) << std::hex << c.style;
  }
  // A box wider than the control leaves an empty text area, never a reversed one.
  CheckLayout narrow = LayOutCheck(kAutoCheckBox, {0, 0, 10, 20}, 14, 14);
  EXPECT_GE(narrow.text.right, narrow.text.left);
}

TEST(Clicks, CheckCycles) {
  struct Case {
    uint32_t style;
    uint16_t before, after;
  } cases[] = {
      {kAutoCheckBox, 0, 1},      {kAutoCheckBox, 1, 0},      {kAutoCheckBox, 2, 0},
      {kAuto3State, 0, 1},        {kAuto3State, 1, 2},        {kAuto3State, 2, 0},
      {kAuto3State, 0x8 | 2, 0x8}, {kAutoCheckBox, 0x4, 0x5},  // other bits kept
      {kAutoRadioButton, 0, 1},   {kAutoRadioButton, 1, 1},   {kAutoRadioButton, 0xC, 0xD},
      {kCheckBox, 0, 0},          {k3State, 1, 1},            {kRadioButton, 0, 0},  {kPushButton, 0, 0},
  };
  // Automatic check boxes toggle between 0 and 1 and turn 2 into 0, and automatic three-state
  // boxes cycle 0, 1, 2. Automatic radios set 1, and the other types return the word unchanged.
  // Bits above the low two stay as they were.
  for (const Case& c : cases) EXPECT_EQ(ClickedCheckWord(c.style, c.before), c.after) << c.style << " " << c.before;
}

TEST(Clicks, RadioGroupsEndAtTheNextGroup) {
  // 0 radio (group), 1 radio, 2 check box, 3 radio, 4 radio (group), 5 radio
  const std::vector<RadioSibling> siblings = {{true, true}, {false, true}, {false, false},
                                              {false, true}, {true, true},  {false, true}};
  using Checks = std::vector<std::pair<size_t, int>>;
  // Siblings are {group, radio} pairs. The clicked sibling's group starts at the nearest group
  // flag at or before it and stops before the next one. Non-radios are skipped, and only the
  // clicked radio gets 1.
  EXPECT_EQ(RadioGroupChecks(siblings, 1), (Checks{{0, 0}, {1, 1}, {3, 0}}));
  EXPECT_EQ(RadioGroupChecks(siblings, 0), (Checks{{0, 1}, {1, 0}, {3, 0}}));
  EXPECT_EQ(RadioGroupChecks(siblings, 4), (Checks{{4, 1}, {5, 0}}));
  EXPECT_EQ(RadioGroupChecks(siblings, 5), (Checks{{4, 0}, {5, 1}}));
  // Without any WS_GROUP the group starts at the first sibling and runs to the end.
  EXPECT_EQ(RadioGroupChecks({{false, true}, {false, true}, {false, true}}, 2), (Checks{{0, 0}, {1, 0}, {2, 1}}));
  // An index past the end gives no checks.
  EXPECT_TRUE(RadioGroupChecks(siblings, 9).empty());
}

TEST(GroupBox, CaptionAndFrameTop) {
  const PixelRect client = {0, 0, 200, 100};
  struct Case {
    uint32_t style;
    int textWidth;
    PixelRect caption;
  } cases[] = {
      {kGroupBox, 50, {4, 0, 60, 16}},                    // margins 3 + 3 wide, 2 + 2 high
      {kGroupBox | kBsRight, 50, {140, 0, 196, 16}},
      {kGroupBox | kBsRight, 250, {2, 0, 196, 16}},       // never left of client left + 2
      {kGroupBox | kBsCenter, 50, {72, 0, 128, 16}},
      {kGroupBox, 250, {4, 0, 198, 16}},                  // cut at client right - 2
  };
  for (const Case& c : cases)
    EXPECT_EQ(GroupCaptionRect(c.style, client, c.textWidth, 12, 3, 2, 3, 2), c.caption) << std::hex << c.style;
  // The frame top is the caption's middle, rounded down: 16 / 2 = 8, and 13 / 2 = 6.
  EXPECT_EQ(GroupFrameTop({4, 0, 60, 16}), 8);
  EXPECT_EQ(GroupFrameTop({4, 0, 60, 13}), 6);
  // A box narrower than its margins gets an empty caption, never a reversed one.
  PixelRect tiny = GroupCaptionRect(kGroupBox, {0, 0, 5, 30}, 10, 12, 0, 0, 0, 0);
  EXPECT_GE(tiny.right, tiny.left);
}

TEST(Progress, Values) {
  ProgressValues v;
  // A default ProgressValues reports its old range 0..0 as 0 and, as SetStep shows later, has a
  // step of 1. Each setter returns the old value, with the range packed as the minimum in the low
  // 16 bits and the maximum in the high 16. Every change clamps the position into the range.
  EXPECT_EQ(v.SetRange(10, 20), 0u);
  EXPECT_EQ(v.position, 10);  // raised to the new minimum
  EXPECT_EQ(v.SetPos(25), 10);
  EXPECT_EQ(v.position, 20);
  EXPECT_EQ(v.SetRange(0, 15), (10u | (20u << 16)));
  EXPECT_EQ(v.position, 15);  // lowered to the new maximum
  EXPECT_EQ(v.SetPos(-4), 15);
  EXPECT_EQ(v.position, 0);
  EXPECT_EQ(v.SetStep(10), 1);
  EXPECT_EQ(v.StepIt(), 0);
  EXPECT_EQ(v.StepIt(), 10);
  EXPECT_EQ(v.position, 15);  // stops at the maximum
  EXPECT_EQ(v.StepIt(), 15);
  EXPECT_EQ(v.position, 15);  // and stays there, no wrap-around
  EXPECT_EQ(v.DeltaPos(-100), 15);
  EXPECT_EQ(v.position, 0);   // a negative delta stops at the minimum
  v.SetRange(INT_MIN, INT_MAX);
  v.SetPos(INT_MAX - 1);
  v.SetStep(INT_MAX);
  v.StepIt();
  // INT_MAX - 1 plus a step of INT_MAX does not fit in an int; the position stops at INT_MAX
  // instead.
  EXPECT_EQ(v.position, INT_MAX);  // no overflow past the end
}

TEST(Progress, BarLength) {
  struct Case {
    int32_t minimum, maximum, position;
    int width, length;
  } cases[] = {
      {0, 100, 40, 200, 80}, {0, 100, 100, 200, 200}, {0, 100, 0, 200, 0},  {0, 0, 0, 200, 0},  // 0..0: no bar
      {10, 20, 15, 100, 50}, {0, 3, 1, 100, 33},      {20, 10, 15, 100, 0},                      // reversed: none
      {INT_MIN, INT_MAX, INT_MAX, 300, 300},          {0, 100, 50, 0, 0},
  };
  for (const Case& c : cases) {
    // The fields are minimum, maximum, position and step, in that order.
    ProgressValues v{c.minimum, c.maximum, c.position, 1};
    // The bar is width * (position - minimum) / (maximum - minimum), rounded down: 100 * 1 / 3 =
    // 33 and 100 * 5 / 10 = 50. An empty or reversed range gives 0, and the full int range still
    // gives 300 without overflowing.
    EXPECT_EQ(BarLength(v, c.width), c.length) << c.minimum << ".." << c.maximum << " at " << c.position;
  }
  EXPECT_EQ(WholeBlocks(50, 12), 4);
  EXPECT_EQ(WholeBlocks(11, 12), 0);
  // Whole blocks are the length divided by the block size, rounded down: 50 / 12 = 4, 11 / 12 = 0,
  // and a block size of zero gives 0.
  EXPECT_EQ(WholeBlocks(50, 0), 0);
}

TEST(Statics, ContentAndFormat) {
  struct Case {
    uint32_t style;
    StaticContent content;
    uint32_t format;
  } cases[] = {
      {0x0, StaticContent::kText, kDtWordBreak},
      {0x1, StaticContent::kText, kDtCenter | kDtWordBreak},
      {0x2, StaticContent::kText, kDtRight | kDtWordBreak},
      {0x3, StaticContent::kIcon, kDtWordBreak},
      {0xE, StaticContent::kBitmap, kDtSingleLine},
      {0xC, StaticContent::kText, kDtSingleLine},                                  // left, no word wrap
      {0x200, StaticContent::kText, kDtVCenter | kDtSingleLine | kDtWordBreak},    // centre image
      {0x80 | 0x1, StaticContent::kText, kDtCenter | kDtNoPrefix | kDtWordBreak},
      {0x2000, StaticContent::kText, kDtWordBreak | kDtEditControl},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StaticContentOf(c.style), c.content) << std::hex << c.style;
    // Style 1 centres, 2 right-aligns, 3 is an icon, 0xC is single-line left text, and 0xE is a
    // bitmap drawn single-line. Adding 0x80 gives no-prefix, 0x200 gives single-line vertical
    // centring, and 0x2000 gives edit-control wrapping.
    EXPECT_EQ(StaticTextFormat(c.style, false), c.format) << std::hex << c.style;
  }
  // The second argument adds right-to-left reading.
  EXPECT_EQ(StaticTextFormat(0, true), kDtWordBreak | kDtRtlReading);
}

}  // namespace
