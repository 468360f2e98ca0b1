// The content controls' geometry and choices, by tables.
#include "skin/controls/content_geometry.h"

#include <gtest/gtest.h>

#include "skin/file/object_types.h"

namespace {

using namespace skincontent;

TEST(ContentBorder, ThicknessAddsEachEdgeStyle) {
  // Client edge adds the first two values per axis, modal frame adds the third on both axes, and
  // static edge adds 1. All three together give 2 + 5 + 1 = 8 across and 3 + 5 + 1 = 9 down.
  const BorderMetrics m = {2, 3, 5};
  struct Case {
    uint32_t exStyle;
    Thickness expected;
  } cases[] = {
      {0, {0, 0}},
      {kExClientEdge, {2, 3}},
      {kExDlgModalFrame, {5, 5}},
      {kExStaticEdge, {1, 1}},
      {kExClientEdge | kExStaticEdge, {3, 4}},
      {kExClientEdge | kExDlgModalFrame | kExStaticEdge, {8, 9}},
      {0x100 /* window edge: not a control border */, {0, 0}},
  };
  for (const Case& c : cases) {
    Thickness t = BorderThickness(c.exStyle, m);
    EXPECT_EQ(t.x, c.expected.x) << std::hex << c.exStyle;
    EXPECT_EQ(t.y, c.expected.y) << std::hex << c.exStyle;
  }
}

TEST(ContentBorder, InsideNeverTurnsInsideOut) {
  // Each edge moves in by the thickness: 100 x 50 with {2, 3} leaves 2..98 across and 3..47 down.
  EXPECT_EQ(InsideBorder(100, 50, {2, 3}), (PixelRect{2, 3, 98, 47}));
  // A 3-pixel side less 2 at each end would give left 2 and right 1; the result must not reverse.
  PixelRect tiny = InsideBorder(3, 3, {2, 2});
  EXPECT_GE(tiny.right, tiny.left);
  EXPECT_GE(tiny.bottom, tiny.top);
}

TEST(ContentScrollBars, TakenOverOnNtSystemsWithAScrollBarObject) {
  struct Case {
    int os;
    bool hasObject, expected;
  } cases[] = {{0, true, false}, {1, true, true},  {2, true, false}, {3, true, false}, {4, true, false},
               {5, true, true},  {6, true, true},  {7, true, true},  {8, true, false}, {7, false, false},
               {1, false, false}};
  // Only os values 1, 5, 6 and 7 take over, and only when a scroll bar object exists.
  for (const Case& c : cases) EXPECT_EQ(TakesOverScrollBars(c.os, c.hasObject), c.expected) << c.os;
}

TEST(ContentKinds, OnlyListsTreesAndAddressesComposeTheirContent) {
  using namespace skinfile;
  struct Case {
    int kind;
    bool composes;
  } cases[] = {{kListBoxType, true},   {kTreeViewType, true}, {kIpAddressType, true}, {kEditType, false},
               {kRichEditType, false}, {kListViewType, false}, {kHeaderType, false}, {kComboBoxType, false}};
  for (const Case& c : cases) EXPECT_EQ(ComposesContent(c.kind), c.composes) << c.kind;
}

TEST(ContentRefusals, OwnerDrawnListsAndSimpleCombos) {
  EXPECT_FALSE(RefusesListBox(0x1 | 0x2, false));
  EXPECT_TRUE(RefusesListBox(kListBoxOwnerDrawFixed, false));
  EXPECT_TRUE(RefusesListBox(kListBoxOwnerDrawVariable, false));
  // The second argument marks a combo box's drop-down list, which is kept even when owner-drawn.
  EXPECT_FALSE(RefusesListBox(kListBoxOwnerDrawFixed, true));  // a combo's drop-down list
  EXPECT_FALSE(RefusesListBox(kListBoxOwnerDrawVariable, true));
  EXPECT_TRUE(RefusesListView(kListViewOwnerDrawFixed | 1));
  EXPECT_FALSE(RefusesListView(1));
  struct Case {
    uint32_t style;
    bool refused;
  } combos[] = {{kComboSimple, true},
                {kComboDropDown, false},
                {kComboDropDownList, false},
                {kComboDropDownList | kComboOwnerDrawFixed, false},
                {kComboDropDownList | kComboOwnerDrawVariable, true},
                {kComboSimple | 0x40, true}};
  // Simple combos and variable owner-draw are refused, but fixed owner-draw is not; adding 0x40 to
  // simple still refuses.
  for (const Case& c : combos) EXPECT_EQ(RefusesCombo(c.style), c.refused) << std::hex << c.style;
}

TEST(TreeSelection, FocusOrShowSelAlwaysChoosesTheLook) {
  struct Case {
    bool selected, focused;
    uint32_t style;
    SelectionLook look;
  } cases[] = {
      {false, true, 0, SelectionLook::kControl},
      {false, false, kTreeShowSelAlways, SelectionLook::kControl},
      {true, true, 0, SelectionLook::kActive},
      {true, true, kTreeShowSelAlways, SelectionLook::kActive},
      {true, false, kTreeShowSelAlways, SelectionLook::kInactive},
      {true, false, 0, SelectionLook::kControl},
      {true, false, 0x1 | 0x2 | 0x4, SelectionLook::kControl},
  };
  // Unselected items always look like the control. A selected item looks active with focus,
  // inactive without focus only under kTreeShowSelAlways, and like the control otherwise, whatever
  // other style bits are set.
  for (const Case& c : cases)
    EXPECT_EQ(TreeSelectionLook(c.selected, c.focused, c.style), c.look) << c.selected << c.focused << c.style;
}

TEST(EditColours, ReadOnlyAndDisabledEditsTakeTheDisabledColour) {
  // The third colour replaces only the background of a disabled or read-only edit; the text keeps
  // the second colour.
  const ContentColours colours = {0x111111, 0x222222, 0x333333};
  ColourAnswer normal = EditColourAnswer(colours, false);
  EXPECT_EQ(normal.back, 0x111111u);
  EXPECT_EQ(normal.text, 0x222222u);
  EXPECT_FALSE(normal.disabledBrush);
  ColourAnswer dim = EditColourAnswer(colours, true);
  EXPECT_EQ(dim.back, 0x333333u);
  EXPECT_EQ(dim.text, 0x222222u);
  EXPECT_TRUE(dim.disabledBrush);
}

TEST(HeaderItems, TextInsideTheBackgroundMarginsAlignedByFormat) {
  const PixelRect item = {100, 0, 200, 24};
  struct Case {
    int format;
    bool pressed;
    PixelRect text;
    uint32_t align;
    bool arrow;
  } cases[] = {
      {0, false, {106, 0, 196, 24}, 0, false},
      {kHeaderCenter, false, {106, 0, 196, 24}, kTextCenter, false},
      {kHeaderRight, false, {106, 0, 196, 24}, kTextRight, false},
      {kHeaderRight, true, {107, 1, 197, 25}, kTextRight, false},
      {kHeaderSortUp, false, {106, 0, 196 - kSortArrowSize - 4, 24}, 0, true},
      {kHeaderSortDown | kHeaderCenter, false, {106, 0, 196 - kSortArrowSize - 4, 24}, kTextCenter, true},
  };
  for (const Case& c : cases) {
    // Margins 6 and 4 make the text room 106..196 of the 100..200 item. Pressing shifts it 1 right
    // and 1 down, and a sort arrow takes kSortArrowSize + 4 more off the right.
    HeaderItemLayout l = LayOutHeaderItem(item, 6, 4, c.format, c.pressed);
    EXPECT_EQ(l.text, c.text) << c.format;
    // Every layout draws single-line, vertically centred text with a word ellipsis, plus the
    // alignment taken from the header format.
    EXPECT_EQ(l.format, kTextSingleLine | kTextVCenter | kTextWordEllipsis | c.align) << c.format;
    EXPECT_EQ(l.arrow, c.arrow);
  }
  HeaderItemLayout up = LayOutHeaderItem(item, 6, 4, kHeaderSortUp, false);
  EXPECT_TRUE(up.arrowUp);
  // The arrow ends at the text room's right edge, 196, and spans 8..16 of the 24-pixel height.
  EXPECT_EQ(up.arrowRect, (PixelRect{196 - kSortArrowSize, 8, 196, 16}));
  EXPECT_FALSE(LayOutHeaderItem(item, 6, 4, kHeaderSortDown, false).arrowUp);
  // An item narrower than the margins keeps an empty text room, never a negative one.
  HeaderItemLayout narrow = LayOutHeaderItem({0, 0, 6, 20}, 6, 4, kHeaderSortUp, false);
  EXPECT_GE(narrow.text.right, narrow.text.left);
}

TEST(ComboLayout, BorderMarginsPlaceTheFieldAndTheButton) {
  struct Case {
    PixelRect client;
    ComboMargins m;
    PixelRect inner, field, button;
  } cases[] = {
      {{0, 0, 120, 22}, {2, 2, 2, 2}, {2, 2, 118, 20}, {3, 3, 100, 19}, {102, 2, 118, 20}},
      {{0, 0, 120, 22}, {1, 3, 4, 2}, {1, 3, 116, 20}, {2, 4, 100, 19}, {102, 3, 116, 20}},
      {{0, 0, 10, 4}, {3, 3, 3, 3}, {3, 3, 7, 3}, {4, 4, 4, 4}, {-8, 3, 7, 3}},
  };
  for (const Case& c : cases) {
    // Inner is the client less the left, top, right and bottom margins. In these cases the button
    // begins 18 pixels left of the client's right edge. The field runs from 1 inside inner to 2
    // short of the button and 1 above inner's bottom, collapsing to {4, 4, 4, 4} when the client
    // is too small.
    ComboLayout l = LayOutCombo(c.client, c.m);
    EXPECT_EQ(l.inner, c.inner);
    EXPECT_EQ(l.textField, c.field);
    EXPECT_EQ(l.button, c.button);
  }
}

TEST(ComboLayout, ButtonColumnStartsSixteenPixelsIn) {
  const PixelRect c = {0, 0, 120, 22};
  const ComboMargins m = {2, 2, 2, 2};
  struct Case {
    int x;
    bool in;
  } cases[] = {{103, false}, {104, true}, {117, true}, {118, false}, {50, false}};
  // The column runs from x = 104, 16 pixels left of the client's right edge at 120, up to but not
  // including inner's right edge at 118.
  for (const Case& k : cases) EXPECT_EQ(InButtonColumn(c, m, k.x), k.in) << k.x;
}

TEST(ComboLooks, ButtonTextAndFieldByState) {
  struct ButtonCase {
    bool disabled;
    int state;
    ButtonLook look;
  } buttons[] = {{false, kButtonNormal, ButtonLook::kNormal},   {false, kButtonHover, ButtonLook::kHovered},
                 {false, kButtonPressed, ButtonLook::kPressed}, {true, kButtonHover, ButtonLook::kDisabled},
                 {true, kButtonPressed, ButtonLook::kDisabled}, {false, 7, ButtonLook::kNormal}};
  // Disabled overrides every state, and an unknown state such as 7 falls back to the normal look.
  for (const ButtonCase& c : buttons) EXPECT_EQ(ComboButtonLook(c.disabled, c.state), c.look) << c.state;
  struct TextCase {
    bool selection, focused, disabled;
    ComboText text;
  } texts[] = {{false, true, false, ComboText::kNone},     {false, false, true, ComboText::kNone},
               {true, true, false, ComboText::kFocused},   {true, false, true, ComboText::kDisabled},
               {true, false, false, ComboText::kNormal}};
  // Without a selection no text look applies. With one, focus gives kFocused, a disabled control
  // gives kDisabled, and otherwise the look is kNormal.
  for (const TextCase& c : texts) EXPECT_EQ(ComboTextLook(c.selection, c.focused, c.disabled), c.text);
  // The first argument asks for the focus fill and the second for the disabled fill; with neither
  // set there is no fill.
  EXPECT_EQ(ComboFieldFill(false, false), FieldFill::kNone);
  EXPECT_EQ(ComboFieldFill(true, false), FieldFill::kFocus);
  EXPECT_EQ(ComboFieldFill(false, true), FieldFill::kDisabled);
}

}  // namespace
