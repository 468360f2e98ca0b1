#pragma once
// The geometry and key rules of popup menus and menu bars, kept apart from the window
// system: item rows, scroll zones, hit tests, placement inside a work area, stepping
// through items with the arrow keys, mnemonics, and the rows of a menu bar.
#include <cstdint>
#include <string>
#include <vector>

#include "skin/image/image.h"

namespace skinmenu {

using skinimage::PixelRect;

// Item state bits, numbered as the window system's menu states.
enum StateBits : uint32_t {
  kGrayed = 0x1,
  kDisabled = 0x2,
  kChecked = 0x8,
  kPopup = 0x10,
  kSeparator = 0x800,
};

inline bool IsSeparator(uint32_t state) { return (state & kSeparator) && !(state & kPopup); }
inline bool IsDisabled(uint32_t state) { return (state & (kGrayed | kDisabled)) != 0; }
// What a click or Return would deliver: enabled, not a separator, no submenu.
inline bool Deliverable(uint32_t state) { return !IsSeparator(state) && !IsDisabled(state) && !(state & kPopup); }

// The upper-case character after the first single '&' ("&&" is a literal), 0 for none.
char Mnemonic(const std::string& text);
// The item text split at its first tab: label before, accelerator text after.
struct ItemText {
  std::string label;
  std::string accelerator;
  bool hasTab = false;
};
ItemText SplitAtTab(const std::string& text);

// Alignment flags of a context menu, numbered as the window system's.
enum Alignment : unsigned {
  kCenterAlign = 0x4,
  kRightAlign = 0x8,
  kVCenterAlign = 0x10,
  kBottomAlign = 0x20,
};

// Sizes that make a popup: its borders, the item insets (the active image's margins),
// the row height and the widest item text.
struct PopupMetrics {
  int borderLeft = 4, borderTop = 4, borderRight = 4, borderBottom = 4;
  int insetLeft = 0, insetTop = 0, insetRight = 0, insetBottom = 0;
  int rowHeight = 0;
};

// One row's height from the insets, the font's text height and the icon size.
int RowHeight(int insetTop, int insetBottom, int textHeight, int iconSize);
// The window size of a popup with `count` rows whose widest text is `textWidth`.
struct Size {
  int width = 0, height = 0;
};
Size PopupSize(const PopupMetrics& m, int textWidth, int count);

// The rows a client area shows. A client shorter than every row scrolls: it shows
// `visible` rows between an up zone at the top and a down zone at the bottom.
struct ScrollLayout {
  int visible = 0;
  bool scrolls = false;
  PixelRect upZone{};
  PixelRect downZone{};
};
ScrollLayout LayOutRows(int clientWidth, int clientHeight, int rowHeight, int count);

// The item under a client point, -1 for none.
int HitItem(const ScrollLayout& s, int clientWidth, int clientHeight, int rowHeight, int first, int count, int x,
            int y);
// Item i's client rectangle (meaningful for visible items).
PixelRect ItemRect(const ScrollLayout& s, int clientWidth, int rowHeight, int first, int i);
// The first visible row after scrolling by one row (+1 down, -1 up), kept in range.
int Scrolled(int first, int visible, int count, int direction);
// The first visible row that brings item i into view.
int Revealed(int first, int visible, int count, int i);

// Up (-1) and Down (+1): the next item that is not a separator, wrapping around; the
// start with nothing hot is the last item (Up) or the first (Down). Disabled items
// are stops too. -1 when every item is a separator.
int StepItem(const std::vector<uint32_t>& states, int hot, int direction);
// The first item whose mnemonic is the key's character, -1 for none.
int FindMnemonic(const std::vector<char>& mnemonics, int key);

// Placement in screen co-ordinates inside a monitor's work area.
PixelRect PlaceContextMenu(const PixelRect& work, int x, int y, Size size, unsigned alignment);
PixelRect PlaceSubmenu(const PixelRect& work, const PixelRect& parentItem, Size size);
PixelRect PlaceDropDown(const PixelRect& work, const PixelRect& barItem, Size size);

// A menu bar's rows. Items flow from the left and wrap to a new row when they would
// pass the right limit; every row is one item height + 2.
struct BarInput {
  int left = 0, right = 0, top = 0;          // the bar's span in window co-ordinates
  int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
  std::vector<Size> items;                   // each item's size (text + insets)
};
struct BarLayout {
  std::vector<PixelRect> items;
  int rows = 0;
  int height = 0;                            // the whole bar, margins included
};
BarLayout LayOutBar(const BarInput& in);
// The item under a window point, -1 for none.
int HitBarItem(const BarLayout& bar, int x, int y);

}  // namespace skinmenu
