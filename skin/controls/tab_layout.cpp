/*
 * Works out, without any window calls, where a skinned tab control's pieces go. From style bits,
 * tab rectangles and measured sizes it returns a side, a page rectangle, a state look or content
 * rectangles. The side chosen from the style decides which edge of the client the page is trimmed
 * from. The page and content rectangles are kept within the rectangle they are given, and nothing
 * is kept between calls.
 */
#include "skin/controls/tab_layout.h"

#include <algorithm>

namespace skin {

namespace {
constexpr uint32_t kBottom = 0x2, kVertical = 0x80, kRight = 0x200;
constexpr int kIconGap = 4;
}  // namespace

TabSide TabSideOf(uint32_t style) {
  // Right needs all three bits set; e.g. 0x82 (vertical and bottom only) gives left, because the
  // vertical test comes before the bottom one.
  if ((style & (kVertical | kRight | kBottom)) == (kVertical | kRight | kBottom)) return TabSide::kRight;
  if (style & kVertical) return TabSide::kLeft;
  if (style & kBottom) return TabSide::kBottom;
  return TabSide::kTop;
}

PixelRect TabPageRect(const PixelRect& client, const std::vector<PixelRect>& tabs, TabSide side) {
  PixelRect page = client;
  if (tabs.empty()) return page;
  switch (side) {
    case TabSide::kTop: {
      int lowest = client.top;
      for (const PixelRect& t : tabs) lowest = std::max(lowest, t.bottom);
      // E.g. client top 0 and tab bottoms 20 and 22: the page starts at 21, one pixel up into the
      // lowest tab.
      page.top = std::max(client.top, lowest - 1);
      break;
    }
    case TabSide::kLeft: {
      int rightmost = client.left;
      for (const PixelRect& t : tabs) rightmost = std::max(rightmost, t.right);
      page.left = std::max(client.left, rightmost - 1);
      break;
    }
    case TabSide::kRight: {
      int leftmost = client.right;
      for (const PixelRect& t : tabs) leftmost = std::min(leftmost, t.left);
      page.right = std::min(client.right, leftmost + 1);
      break;
    }
    case TabSide::kBottom: {
      int highest = client.bottom;
      for (const PixelRect& t : tabs) highest = std::min(highest, t.top);
      page.bottom = std::min(client.bottom, highest + 1);
      break;
    }
  }
  // Tabs that fill the client leave an empty page inside it, never an inverted one.
  page.left = std::min(std::max(page.left, client.left), client.right);
  page.top = std::min(std::max(page.top, client.top), client.bottom);
  page.right = std::max(std::min(page.right, client.right), page.left);
  page.bottom = std::max(std::min(page.bottom, client.bottom), page.top);
  return page;
}

TabLook TabLookOf(const TabFacts& f) {
  if (f.controlDisabled) return kTabDisabled;
  // Disabled outranks selection, and selection outranks hover; a pressed button state only counts
  // with the buttons style.
  if (f.selected || (f.buttons && f.buttonPressed)) return kTabPressed;
  if (f.highlighted) return kTabHovered;
  return kTabNormal;
}

TabContent LayoutTabContent(const PixelRect& r, int textWidth, int /*textHeight*/, int iconWidth, int iconHeight) {
  TabContent c{};
  c.hasIcon = iconWidth > 0 && iconHeight > 0;
  int iw = c.hasIcon ? iconWidth : 0;
  int gap = c.hasIcon ? kIconGap : 0;
  int width = r.right - r.left;
  int iconLeft, textLeft, textRight;
  if (width < textWidth + gap + iw) {
    iconLeft = r.left;
    textLeft = r.left + iw + gap;
    textRight = r.right;
  } else {
    // E.g. width 100, text 50, icon 16 and gap 4 give m = 15: the icon at left+15 and the text
    // from left+35 to right-15.
    int m = (width - gap - textWidth - iw) / 2;
    iconLeft = r.left + m;
    textLeft = iconLeft + iw + gap;
    textRight = r.right - m;
  }
  c.text = {textLeft, r.top, std::max(textLeft, textRight), r.bottom};
  if (c.hasIcon) {
    int top = r.top + std::max(0, (r.bottom - r.top - iconHeight) / 2);
    c.icon = {iconLeft, top, iconLeft + iconWidth, top + iconHeight};
  }
  return c;
}

PixelRect MirrorRows(const PixelRect& r, int height) { return {r.left, height - r.bottom, r.right, height - r.top}; }

}  // namespace skin
