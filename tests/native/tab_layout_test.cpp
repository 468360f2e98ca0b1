// Where the tab skinner puts tabs' contents and the page, by tables of cases.
#include <gtest/gtest.h>

#include "skin/controls/tab_layout.h"

namespace {

using skin::PixelRect;
using skin::TabSide;

TEST(TabLayout, SideFromStyle) {
  struct Case {
    uint32_t style;
    TabSide side;
  } cases[] = {
      {0, TabSide::kTop},          {0x2, TabSide::kBottom},     {0x80, TabSide::kLeft},
      {0x82, TabSide::kLeft},      {0x280, TabSide::kLeft},     {0x282, TabSide::kRight},
      {0x202, TabSide::kBottom},   {0x100, TabSide::kTop},      {0xFFFFFFFF, TabSide::kRight},
  };
  for (const Case& c : cases) EXPECT_EQ(skin::TabSideOf(c.style), c.side) << std::hex << c.style;
}

TEST(TabLayout, PageIsClientLessTheTabs) {
  const PixelRect client{0, 0, 200, 100};
  struct Case {
    TabSide side;
    std::vector<PixelRect> tabs;
    PixelRect page;
  } cases[] = {
      {TabSide::kTop, {{2, 2, 60, 22}, {60, 0, 120, 24}}, {0, 23, 200, 100}},
      {TabSide::kBottom, {{2, 78, 60, 98}, {60, 76, 120, 100}}, {0, 0, 200, 77}},
      {TabSide::kLeft, {{0, 2, 30, 50}, {2, 50, 28, 90}}, {29, 0, 200, 100}},
      {TabSide::kRight, {{170, 2, 200, 50}, {172, 50, 198, 90}}, {0, 0, 171, 100}},
      {TabSide::kTop, {}, {0, 0, 200, 100}},
      // Tabs reaching past the client leave an empty page, not an inverted one.
      {TabSide::kTop, {{0, 0, 60, 300}}, {0, 100, 200, 100}},
      {TabSide::kRight, {{-50, 0, 60, 30}}, {0, 0, 0, 100}},
  };
  for (const Case& c : cases) EXPECT_EQ(skin::TabPageRect(client, c.tabs, c.side), c.page);
}

TEST(TabLayout, LookOfEachTab) {
  struct Case {
    skin::TabFacts facts;
    skin::TabLook look;
  } cases[] = {
      {{false, false, false, false, false}, skin::kTabNormal},
      {{false, true, false, false, false}, skin::kTabPressed},
      {{false, false, true, true, false}, skin::kTabPressed},
      {{false, false, false, true, false}, skin::kTabNormal},  // pressed state counts only with buttons
      {{false, false, false, false, true}, skin::kTabHovered},
      {{false, true, false, false, true}, skin::kTabPressed},
      {{true, true, true, true, true}, skin::kTabDisabled},
  };
  for (const Case& c : cases) EXPECT_EQ(skin::TabLookOf(c.facts), c.look);
}

TEST(TabLayout, ContentCentredOrIconAtTheLeft) {
  struct Case {
    PixelRect r;
    int w, h, iw, ih;
    bool hasIcon;
    PixelRect icon, text;
  } cases[] = {
      // Room for all: margin (100 - 4 - 40 - 16) / 2 = 20.
      {{0, 0, 100, 20}, 40, 12, 16, 16, true, {20, 2, 36, 18}, {40, 0, 80, 20}},
      // No icon: the text centred alone, no gap.
      {{10, 0, 110, 20}, 40, 12, 0, 0, false, {0, 0, 0, 0}, {40, 0, 80, 20}},
      // Too narrow for 60 + 4 + 16: icon at the left edge, text in the rest.
      {{0, 0, 50, 20}, 60, 12, 16, 16, true, {0, 2, 16, 18}, {20, 0, 50, 20}},
      // Exactly fits: margins 0.
      {{0, 0, 80, 20}, 60, 12, 16, 16, true, {0, 2, 16, 18}, {20, 0, 80, 20}},
      // Odd leftover rounds towards zero; icon taller than the tab stays at its top.
      {{0, 5, 81, 15}, 60, 12, 16, 16, true, {0, 5, 16, 21}, {20, 5, 81, 15}},
      // Narrower than the icon: the text area is empty, never inverted.
      {{0, 0, 10, 20}, 30, 12, 16, 16, true, {0, 2, 16, 18}, {20, 0, 20, 20}},
  };
  for (const Case& c : cases) {
    skin::TabContent got = skin::LayoutTabContent(c.r, c.w, c.h, c.iw, c.ih);
    EXPECT_EQ(got.hasIcon, c.hasIcon);
    if (c.hasIcon) {
      EXPECT_EQ(got.icon, c.icon);
    }
    EXPECT_EQ(got.text, c.text);
  }
}

TEST(TabLayout, MirrorRowsTurnsUpsideDown) {
  EXPECT_EQ(skin::MirrorRows({3, 0, 9, 5}, 20), (PixelRect{3, 15, 9, 20}));
  EXPECT_EQ(skin::MirrorRows(skin::MirrorRows({3, 2, 9, 7}, 20), 20), (PixelRect{3, 2, 9, 7}));
}

}  // namespace
