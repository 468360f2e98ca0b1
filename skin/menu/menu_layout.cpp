/*
 * Pure geometry and key helpers for skinned menus that work only on integers, strings and state
 * bits, with no window calls. RowHeight and PopupSize size a popup. LayOutRows turns a client size
 * into a ScrollLayout, which HitItem and ItemRect then take together with the same row height and
 * first visible index; Scrolled and Revealed move that index. StepItem and FindMnemonic pick items
 * from per-item state and mnemonic vectors. The Place functions fit a window rectangle into a work
 * area, and LayOutBar builds the rectangles that HitBarItem searches.
 */
#include "skin/menu/menu_layout.h"

#include <algorithm>

namespace skinmenu {

namespace {

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
// Bytes from 0x81 up, except 0xFF, count as the first byte of a double-byte character; Mnemonic
// skips the byte after one.
bool LeadByte(char c) { return static_cast<unsigned char>(c) >= 0x81 && static_cast<unsigned char>(c) != 0xFF; }

}  // namespace

// Example: "Save &As" gives 'A', "R&&D" gives 0 because the pair is a literal, and a text that
// ends in a lone '&' gives 0 at once.
char Mnemonic(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (LeadByte(c)) {
      ++i;  // a double-byte character never holds an ampersand
      continue;
    }
    if (c != '&') continue;
    if (i + 1 >= text.size()) return 0;
    if (text[i + 1] == '&') {
      ++i;  // a literal ampersand
      continue;
    }
    return Upper(text[i + 1]);
  }
  return 0;
}

// Only the first tab splits; any later tabs stay in the accelerator. hasTab tells "a\t" (an empty
// accelerator) apart from "a".
ItemText SplitAtTab(const std::string& text) {
  ItemText out;
  size_t tab = text.find('\t');
  if (tab == std::string::npos) {
    out.label = text;
    return out;
  }
  out.label = text.substr(0, tab);
  out.accelerator = text.substr(tab + 1);
  out.hasTab = true;
  return out;
}

int RowHeight(int insetTop, int insetBottom, int textHeight, int iconSize) {
  // Example: insets 2 and 2, text 16 and icon 20 give 2 + 2 + 20 + 2 = 26.
  return insetTop + insetBottom + std::max(textHeight, iconSize) + 2;
}

Size PopupSize(const PopupMetrics& m, int textWidth, int count) {
  Size s;
  // Two row heights are added to the text width on top of the borders and insets. Example: borders
  // 4, insets 0, text 100, row 18 give 4 + 4 + 100 + 36 + 1 = 145.
  s.width = m.borderLeft + m.borderRight + textWidth + m.insetLeft + 2 * m.rowHeight + m.insetRight + 1;
  s.height = m.rowHeight * std::max(count, 0) + m.borderTop + m.borderBottom;
  return s;
}

ScrollLayout LayOutRows(int clientWidth, int clientHeight, int rowHeight, int count) {
  ScrollLayout s;
  // A non-positive row height, or a client tall enough for every row, never scrolls and shows all
  // rows.
  if (rowHeight <= 0 || clientHeight >= rowHeight * count) {
    s.visible = std::max(count, 0);
    return s;
  }
  s.scrolls = true;
  int visible = clientHeight / rowHeight;
  // A remainder under 10 px would give arrow zones too thin to hit: one row less.
  if (clientHeight % rowHeight < 10) --visible;
  // Example: client 100, row 18 gives 5 rows; the remainder of 10 keeps all 5, and the 10 px left
  // split 5 up and 5 down. Client 95 leaves a remainder of 5, so it drops to 4 rows and 23 px
  // split 11 up and 12 down.
  s.visible = std::max(visible, 0);
  int space = clientHeight - s.visible * rowHeight;
  // With an odd leftover the extra pixel goes to the down zone.
  int up = space / 2;
  s.upZone = {0, 0, clientWidth, up};
  s.downZone = {0, clientHeight - (space - up), clientWidth, clientHeight};
  return s;
}

int HitItem(const ScrollLayout& s, int clientWidth, int clientHeight, int rowHeight, int first, int count, int x,
            int y) {
  if (count <= 0 || rowHeight <= 0 || x < 0 || x >= clientWidth || y < 0 || y >= clientHeight) return -1;
  int top = s.scrolls ? s.upZone.bottom : 0;
  int bottom = s.scrolls ? s.downZone.top : clientHeight;
  if (y < top || y >= bottom) return -1;
  int index = (y - top) / rowHeight + first;
  // A point in the gap below the last visible row, or past the end of the list, hits nothing.
  if (index >= count || index >= first + s.visible || index < 0) return -1;
  return index;
}

PixelRect ItemRect(const ScrollLayout& s, int clientWidth, int rowHeight, int first, int i) {
  // Items above first get a negative top.
  int top = (s.scrolls ? s.upZone.bottom : 0) + rowHeight * (i - first);
  return {0, top, clientWidth, top + rowHeight};
}

int Scrolled(int first, int visible, int count, int direction) {
  // Example: with 10 items and 4 visible, the first row stays within 0..6, so scrolling down from
  // 6 stays at 6.
  int last = std::max(count - visible, 0);
  return std::min(std::max(first + direction, 0), last);
}

int Revealed(int first, int visible, int count, int i) {
  if (i < 0 || visible <= 0) return first;
  if (i < first) return i;
  // An item below the window becomes the last visible row. Example: first 0, 4 visible, 10 items,
  // i = 5 gives 2, which shows rows 2..5.
  if (i >= first + visible) return std::min(i - visible + 1, std::max(count - visible, 0));
  return first;
}

int StepItem(const std::vector<uint32_t>& states, int hot, int direction) {
  int n = static_cast<int>(states.size());
  if (n == 0) return -1;
  direction = direction < 0 ? -1 : 1;
  // Only separators are skipped; grayed or disabled items can become hot. Example: separator at 1,
  // hot 0, Down: 1 is skipped and 2 is returned. Each index is visited at most once, so an
  // all-separator list ends in -1.
  int index = hot < 0 || hot >= n ? (direction < 0 ? n - 1 : 0) : (hot + direction + n) % n;
  for (int k = 0; k < n; ++k) {
    if (!IsSeparator(states[index])) return index;
    index = (index + direction + n) % n;
  }
  return -1;
}

int FindMnemonic(const std::vector<char>& mnemonics, int key) {
  // Keys outside 1..255 match nothing, and a zero mnemonic never matches. The key is upper-cased,
  // so 'a' finds 'A'.
  if (key <= 0 || key > 0xFF) return -1;
  char wanted = Upper(static_cast<char>(key));
  for (size_t i = 0; i < mnemonics.size(); ++i)
    if (mnemonics[i] != 0 && mnemonics[i] == wanted) return static_cast<int>(i);
  return -1;
}

PixelRect PlaceContextMenu(const PixelRect& work, int x, int y, Size size, unsigned alignment) {
  int left = x, top = y;
  // Center wins over right, and bottom over vertical center; with no flags the point is the top
  // left.
  if (alignment & kCenterAlign) left = x - size.width / 2;
  else if (alignment & kRightAlign) left = x - size.width;
  if (alignment & kBottomAlign) top = y - size.height;
  else if (alignment & kVCenterAlign) top = y - size.height / 2;
  PixelRect r = {left, top, left + size.width, top + size.height};
  if (r.right > work.right) {
    // Example: work right 1920 and menu right 2000 give a shift of 82, which puts the right edge
    // at 1918, two pixels inside.
    int shift = r.right - (work.right - 2);
    r.left -= shift;
    r.right -= shift;
  }
  if (r.bottom > work.bottom) {
    int shift = r.bottom - (work.bottom - 2);
    r.top -= shift;
    r.bottom -= shift;
  }
  // Larger than the work area: the window gets smaller (a tall menu then scrolls).
  if (r.left < work.left) r.left = work.left + 2;
  if (r.top < work.top) r.top = work.top + 2;
  return r;
}

PixelRect PlaceSubmenu(const PixelRect& work, const PixelRect& parentItem, Size size) {
  PixelRect r = {parentItem.right, parentItem.top, parentItem.right + size.width, parentItem.top + size.height};
  if (r.bottom > work.bottom) {
    // Too low: the bottom is pinned one pixel inside and the top moves up, but not above the
    // work-area top plus one, so a taller menu gets shorter.
    r.bottom = work.bottom - 1;
    r.top = std::max(work.bottom - size.height - 1, work.top + 1);
  }
  if (r.right > work.right) {
    // Too far right: the submenu flips to the left of the parent item, clamped to the work area's
    // left edge, with its right edge clamped to the work area.
    r.left = std::max(work.left, parentItem.left - size.width);
    r.right = std::min(r.left + size.width, work.right);
  }
  return r;
}

PixelRect PlaceDropDown(const PixelRect& work, const PixelRect& barItem, Size size) {
  // The first choice is below the bar item with left edges aligned. After that it is aligned right
  // with the item, then moved above it, and finally clamped one pixel inside the top and left of
  // the work area, shrinking if needed.
  PixelRect r = {barItem.left, barItem.bottom, barItem.left + size.width, barItem.bottom + size.height};
  if (r.right > work.right) {
    r.right = barItem.right;
    r.left = r.right - size.width;
  }
  if (r.bottom > work.bottom) {
    r.bottom = barItem.top;
    r.top = r.bottom - size.height;
  }
  if (r.top < work.top) {
    r.top = work.top + 1;
    r.bottom = std::min(r.top + size.height, work.bottom - 1);
  }
  if (r.left < work.left) {
    r.left = work.left + 1;
    r.right = std::min(r.left + size.width, work.right - 1);
  }
  return r;
}

BarLayout LayOutBar(const BarInput& in) {
  BarLayout out;
  int tallest = 0;
  for (const Size& s : in.items) tallest = std::max(tallest, s.height);
  int rowHeight = tallest + 2;
  int start = in.left + in.marginLeft + 4;
  int limit = in.right - in.marginRight;
  int x = start, row = 1;
  for (const Size& s : in.items) {
    // An item wraps only when it would pass the limit and its row already holds something, so an
    // item wider than the row sits alone on its own row. Example: start 10, limit 200, widths 100
    // and 100: the second would end at 210, so it starts row 2 at x 10.
    if (x + s.width > limit && x > start) {
      x = start;
      ++row;
    }
    int top = in.top + in.marginTop + rowHeight * (row - 1);
    out.items.push_back({x, top, x + s.width, top + rowHeight});
    x += s.width;
  }
  // No items gives 0 rows and a height of 0, margins not counted.
  out.rows = in.items.empty() ? 0 : row;
  out.height = rowHeight * out.rows + in.marginTop + in.marginBottom;
  if (out.rows == 0) out.height = 0;
  return out;
}

int HitBarItem(const BarLayout& bar, int x, int y) {
  for (size_t i = 0; i < bar.items.size(); ++i) {
    const PixelRect& r = bar.items[i];
    // The right and bottom edges lie outside; the first rectangle that holds the point wins.
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace skinmenu
