/*
 * Exercises the menu helpers through table-driven cases: parsing item text into mnemonics and
 * tab-separated accelerators, state predicates, row and popup sizes, scrolling layouts with arrow
 * zones and hit tests, keyboard stepping and mnemonic lookup, placing context menus, submenus and
 * drop-downs inside a work area, and wrapping bar items into rows. HitItem and ItemRect take a
 * ScrollLayout built by LayOutRows, so they must be given the same width, client height and row
 * height that built it.
 */
#include "skin/menu/menu_layout.h"

#include <gtest/gtest.h>

namespace skinmenu {
namespace {

struct MnemonicCase {
  const char* text;
  char mnemonic;
};

// A doubled ampersand is literal and a trailing one marks nothing, so both give 0, while "&&&x"
// skips the pair and marks x. Letters come back upper-case and digits unchanged.
TEST(MenuLayout, MnemonicIsTheCharacterAfterTheFirstSingleAmpersand) {
  const MnemonicCase cases[] = {
      {"&File", 'F'},      {"E&xit\tAlt+F4", 'X'}, {"Save &as", 'A'}, {"Fish && &Chips", 'C'},
      {"Fish && Chips", 0}, {"&&", 0},              {"End&", 0},       {"", 0},
      {"&&&x", 'X'},        {"No mark", 0},         {"&1 recent", '1'}, {"\xCF\xD4&S", 'S'},
  };
  for (const MnemonicCase& c : cases) EXPECT_EQ(Mnemonic(c.text), c.mnemonic) << c.text;
}

// Only the first tab splits. Later tabs stay in the accelerator, and without a tab the whole text
// is the label.
TEST(MenuLayout, AcceleratorTextFollowsTheFirstTab) {
  ItemText t = SplitAtTab("E&xit\tAlt+F4");
  EXPECT_EQ(t.label, "E&xit");
  EXPECT_EQ(t.accelerator, "Alt+F4");
  EXPECT_TRUE(t.hasTab);
  t = SplitAtTab("a\tb\tc");
  EXPECT_EQ(t.label, "a");
  EXPECT_EQ(t.accelerator, "b\tc");
  t = SplitAtTab("plain");
  EXPECT_FALSE(t.hasTab);
  EXPECT_EQ(t.label, "plain");
}

// Grayed and disabled both count as disabled. A click delivers only for an enabled item that is
// neither a popup nor a separator, and the popup bit overrides the separator bit.
TEST(MenuLayout, StatesSayWhatAClickDelivers) {
  struct Case {
    uint32_t state;
    bool separator, disabled, deliverable;
  } cases[] = {
      {0, false, false, true},
      {kGrayed, false, true, false},
      {kDisabled, false, true, false},
      {kChecked, false, false, true},
      {kPopup, false, false, false},
      {kSeparator, true, false, false},
      {kSeparator | kPopup, false, false, false},  // a submenu item is never a separator
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSeparator(c.state), c.separator) << c.state;
    EXPECT_EQ(IsDisabled(c.state), c.disabled) << c.state;
    EXPECT_EQ(Deliverable(c.state), c.deliverable) << c.state;
  }
}

TEST(MenuLayout, RowsAndPopupSize) {
  // Both values fit the taller of text and icon plus both paddings plus 2: 14+2 = 16, and 16+2+3+2
  // = 23.
  EXPECT_EQ(RowHeight(0, 0, 14, 0), 16);
  EXPECT_EQ(RowHeight(2, 3, 14, 16), 23);  // the icon is taller than the text
  PopupMetrics m;
  m.insetLeft = 2;
  m.insetRight = 3;
  m.rowHeight = 20;
  // Height is rows times rowHeight plus 8: 5*20+8 = 108, and only the 8 for an empty popup.
  Size s = PopupSize(m, 100, 5);
  EXPECT_EQ(s.width, 4 + 4 + 100 + 2 + 40 + 3 + 1);
  EXPECT_EQ(s.height, 100 + 8);
  EXPECT_EQ(PopupSize(m, 0, 0).height, 8);
}

// The rows that fit are shown, and the leftover height becomes the two arrow zones of at least 5
// px each, with the down zone taking the odd pixel. At 205 px, 10 rows leave only 5 px, which is
// too little, so 9 rows show and the 25 px left split into 12 and 13.
TEST(MenuLayout, ClientsShorterThanTheRowsScrollBetweenArrowZones) {
  struct Case {
    int clientHeight, rowHeight, count;
    bool scrolls;
    int visible, upHeight, downHeight;
  } const cases[] = {
      {200, 20, 10, false, 10, 0, 0},  // fits exactly
      {199, 20, 10, true, 9, 9, 10},   // remainder 19 is kept as the two zones
      {205, 20, 20, true, 9, 12, 13},  // remainder 5 < 10: one row less, zones from 25 px
      {210, 20, 20, true, 10, 5, 5},   // remainder 10: zones of 5 px
  };
  for (const Case& c : cases) {
    ScrollLayout s = LayOutRows(150, c.clientHeight, c.rowHeight, c.count);
    EXPECT_EQ(s.scrolls, c.scrolls) << c.clientHeight;
    EXPECT_EQ(s.visible, c.visible) << c.clientHeight;
    EXPECT_EQ(s.upZone.bottom - s.upZone.top, c.upHeight) << c.clientHeight;
    EXPECT_EQ(s.downZone.bottom - s.downZone.top, c.downHeight) << c.clientHeight;
    if (s.scrolls) {
      EXPECT_EQ(s.upZone.top, 0);
      EXPECT_EQ(s.downZone.bottom, c.clientHeight);
      EXPECT_EQ(s.upZone.right, 150);
      EXPECT_GE(s.upZone.bottom - s.upZone.top, 5);
      EXPECT_EQ(s.downZone.top - s.upZone.bottom, c.visible * c.rowHeight);
    }
  }
}

TEST(MenuLayout, HitTestSkipsArrowZonesAndHiddenRows) {
  ScrollLayout s = LayOutRows(100, 210, 20, 20);  // 10 rows between 5 px zones
  struct Case {
    int first, x, y, item;
  } cases[] = {
      {0, 10, 2, -1},   // up zone
      {0, 10, 5, 0},    {0, 10, 24, 0}, {0, 10, 25, 1}, {0, 10, 204, 9},
      {0, 10, 205, -1},  // down zone
      {3, 10, 5, 3},    {10, 10, 204, 19},
      {0, -1, 50, -1},  {0, 100, 50, -1},  // left and right of the client
  };
  // Rows start at y 5 and are 20 px tall, so y 25 is row 1 and y 204 is row 9, both offset by the
  // first shown item. x counts only in 0..99.
  for (const Case& c : cases) EXPECT_EQ(HitItem(s, 100, 210, 20, c.first, 20, c.x, c.y), c.item) << c.y;
  ScrollLayout all = LayOutRows(100, 100, 20, 5);
  EXPECT_EQ(HitItem(all, 100, 100, 20, 0, 5, 5, 99), 4);
  EXPECT_EQ(HitItem(all, 100, 100, 20, 0, 0, 5, 5), -1);  // an empty menu
  PixelRect r = ItemRect(s, 100, 20, 3, 5);
  EXPECT_EQ(r.top, 5 + 40);
  EXPECT_EQ(r.bottom, 65);
  EXPECT_EQ(r.right, 100);
}

// Scrolled stays between 0 and count minus visible (10). Revealed makes the least move: index 15
// from 0 becomes the last visible row (first 6), 2 becomes the top row, and 9 is already shown
// from 4.
TEST(MenuLayout, ScrollingMovesOneRowAndStopsAtTheEnds) {
  EXPECT_EQ(Scrolled(0, 10, 20, 1), 1);
  EXPECT_EQ(Scrolled(10, 10, 20, 1), 10);  // the last item is already visible
  EXPECT_EQ(Scrolled(0, 10, 20, -1), 0);
  EXPECT_EQ(Scrolled(5, 10, 20, -1), 4);
  EXPECT_EQ(Revealed(0, 10, 20, 15), 6);
  EXPECT_EQ(Revealed(8, 10, 20, 2), 2);
  EXPECT_EQ(Revealed(4, 10, 20, 9), 4);
  EXPECT_EQ(Revealed(4, 10, 20, 19), 10);
}

TEST(MenuLayout, UpAndDownWrapAndSkipSeparatorsButStopOnDisabledItems) {
  // Separators are skipped, the grayed item at index 2 is a stop, and stepping wraps at either
  // end.
  const std::vector<uint32_t> states = {0, kSeparator, kGrayed, 0, kSeparator};
  struct Case {
    int hot, direction, next;
  } cases[] = {
      {-1, 1, 0}, {-1, -1, 3},  // nothing hot: first or last (the last is a separator)
      {0, 1, 2},                // over the separator, onto the disabled item
      {2, 1, 3}, {3, 1, 0},     // wraps past the trailing separator
      {0, -1, 3}, {2, -1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(StepItem(states, c.hot, c.direction), c.next) << c.hot << " " << c.direction;
  EXPECT_EQ(StepItem({kSeparator, kSeparator}, -1, 1), -1);
  EXPECT_EQ(StepItem({}, -1, 1), -1);
  EXPECT_EQ(StepItem({0}, 0, 1), 0);
}

// The key is upper-cased first, the earliest match wins, and 0 entries never match.
TEST(MenuLayout, MnemonicsMatchKeysInUpperCase) {
  const std::vector<char> mnemonics = {'F', 0, 'E', 'F', '1'};
  EXPECT_EQ(FindMnemonic(mnemonics, 'F'), 0);
  EXPECT_EQ(FindMnemonic(mnemonics, 'e'), 2);
  EXPECT_EQ(FindMnemonic(mnemonics, '1'), 4);
  EXPECT_EQ(FindMnemonic(mnemonics, 'Q'), -1);
  EXPECT_EQ(FindMnemonic(mnemonics, 0), -1);
  EXPECT_EQ(FindMnemonic(mnemonics, -1), -1);
}

// A 200x300 menu is kept 2 px inside the work area. Right alignment puts the right edge at x 100
// and raises the left edge from -100 to 2 instead of shifting the menu. Past the right or bottom
// limit (1278, 998) the whole menu shifts back, so 1200 + 200 becomes 1078..1278.
TEST(MenuLayout, ContextMenusStayInsideTheWorkArea) {
  const PixelRect work = {0, 0, 1280, 1000};
  struct Case {
    int x, y;
    unsigned alignment;
    PixelRect placed;
  } cases[] = {
      {100, 100, 0, {100, 100, 300, 400}},
      {100, 100, kRightAlign, {2, 100, 100, 400}},  // the left edge moved inside: narrower
      {600, 500, kCenterAlign | kVCenterAlign, {500, 350, 700, 650}},
      {600, 500, kBottomAlign, {600, 200, 800, 500}},
      {1200, 100, 0, {1078, 100, 1278, 400}},                 // near the right edge: moved left
      {100, 900, 0, {100, 698, 300, 998}},                    // near the bottom: pushed up
      {1270, 990, 0, {1078, 698, 1278, 998}},
  };
  for (const Case& c : cases) {
    PixelRect r = PlaceContextMenu(work, c.x, c.y, {200, 300}, c.alignment);
    EXPECT_EQ(r.left, c.placed.left) << c.x << "," << c.y;
    EXPECT_EQ(r.top, c.placed.top) << c.x << "," << c.y;
    EXPECT_EQ(r.right, c.placed.right) << c.x << "," << c.y;
    EXPECT_EQ(r.bottom, c.placed.bottom) << c.x << "," << c.y;
  }
  // Taller than the work area: the top is cut to the work area and the window scrolls.
  PixelRect tall = PlaceContextMenu(work, 10, 10, {200, 1500}, 0);
  EXPECT_EQ(tall.top, 2);
  EXPECT_EQ(tall.bottom, 998);
}

// A submenu opens at the item's right edge, level with the item's top, and is kept 1 px inside the
// work area. Because 1250 + 150 passes 1280, it opens leftward and ends at 1100. Near the bottom
// its bottom becomes 999, and with no room on either side it goes to left 0.
TEST(MenuLayout, SubmenusOpenLeftNearTheRightEdgeAndArePushedUpNearTheBottom) {
  const PixelRect work = {0, 0, 1280, 1000};
  PixelRect r = PlaceSubmenu(work, {100, 50, 300, 70}, {150, 200});
  EXPECT_EQ(r.left, 300);
  EXPECT_EQ(r.top, 50);
  EXPECT_EQ(r.right, 450);
  EXPECT_EQ(r.bottom, 250);
  r = PlaceSubmenu(work, {1100, 50, 1250, 70}, {150, 200});
  EXPECT_EQ(r.left, 950);
  EXPECT_EQ(r.right, 1100);
  r = PlaceSubmenu(work, {100, 900, 300, 920}, {150, 200});
  EXPECT_EQ(r.bottom, 999);
  EXPECT_EQ(r.top, 799);
  r = PlaceSubmenu(work, {100, 900, 300, 920}, {150, 1200});  // never above the work area
  EXPECT_EQ(r.top, 1);
  r = PlaceSubmenu(work, {40, 50, 1250, 70}, {150, 200});  // no room on either side
  EXPECT_EQ(r.left, 0);
}

// A drop-down hangs from the bar item's bottom-left corner. Past the right edge it aligns with the
// item's right side, and past the bottom it sits above the item. When it fits neither way it is
// pinned at top 1.
TEST(MenuLayout, DropDownsHangBelowTheirBarItemAndFlipAtTheEdges) {
  const PixelRect work = {0, 0, 1280, 1000};
  PixelRect r = PlaceDropDown(work, {10, 30, 60, 50}, {150, 200});
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 50);
  r = PlaceDropDown(work, {1200, 30, 1260, 50}, {150, 200});
  EXPECT_EQ(r.right, 1260);
  EXPECT_EQ(r.left, 1110);
  r = PlaceDropDown(work, {10, 900, 60, 920}, {150, 200});
  EXPECT_EQ(r.bottom, 900);
  EXPECT_EQ(r.top, 700);
  r = PlaceDropDown(work, {10, 500, 60, 520}, {150, 990});  // neither way fits
  EXPECT_EQ(r.top, 1);
  EXPECT_EQ(r.bottom, 991);
}

// Items start 4 px in, at 8, in 20 px rows under the 1 px top margin: 8, 68 and 128, then the
// fourth wraps to 8 at 30 + 1 + 20 = 51. Height is two rows of 20 plus both margins.
TEST(MenuLayout, BarItemsWrapIntoRows) {
  BarInput in;
  in.left = 4;
  in.right = 204;
  in.top = 30;
  in.marginTop = 1;
  in.marginBottom = 2;
  in.items = {{60, 18}, {60, 18}, {60, 18}, {60, 16}};
  BarLayout bar = LayOutBar(in);
  ASSERT_EQ(bar.items.size(), 4u);
  EXPECT_EQ(bar.rows, 2);
  EXPECT_EQ(bar.height, 20 * 2 + 3);
  EXPECT_EQ(bar.items[0].left, 8);
  EXPECT_EQ(bar.items[2].left, 128);
  EXPECT_EQ(bar.items[3].left, 8);  // 188 + 60 passes 204: a new row
  EXPECT_EQ(bar.items[3].top, 51);
  // Row two holds only item 3 (8..68), so (70, 60) hits nothing, while (70, 40) falls in item 1 at
  // 68..128.
  EXPECT_EQ(HitBarItem(bar, 70, 40), 1);
  EXPECT_EQ(HitBarItem(bar, 70, 60), -1);
  EXPECT_EQ(HitBarItem(bar, 10, 60), 3);
  in.right = 1000;
  EXPECT_EQ(LayOutBar(in).rows, 1);
  in.items.clear();
  EXPECT_EQ(LayOutBar(in).height, 0);
  // An item wider than the bar still gets a row of its own.
  in.right = 50;
  in.items = {{100, 18}, {100, 18}};
  EXPECT_EQ(LayOutBar(in).rows, 2);
}

}  // namespace
}  // namespace skinmenu
