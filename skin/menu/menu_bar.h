#pragma once
// The menu bar of a skinned frame window: the window's menu taken from the system and
// drawn as rows under the caption, with hot and open items, opening each item's
// drop-down as an engine popup in menu-bar mode.
#include <windows.h>

#include <string>
#include <vector>

#include "skin/draw/gdi_scoped.h"
#include "skin/menu/menu_layout.h"
#include "skin/menu/popup_menu.h"

namespace skin {

class MenuBar {
 public:
  struct Item {
    std::string text;
    char mnemonic = 0;
    UINT command = 0;
    HMENU submenu = nullptr;
    int position = 0;
    int state = 0;  // 0 normal, 1 hot, 2 open
    RECT rect{};    // window co-ordinates
  };

  explicit MenuBar(HWND frame) : frame_(frame) {}
  void SetLook(const MenuLook& look);
  void SetImages(const MenuImages* images) { images_ = images; }
  void SetMenu(HMENU menu);
  HMENU Menu() const { return menu_; }
  bool Tracking() const { return tracking_; }
  const std::vector<Item>& Items() const { return items_; }
  int OpenItem() const { return open_; }

  // Lays the bar out between `left` and `right` below `top` (window co-ordinates) and
  // gives its rectangle; empty without items.
  RECT LayOut(int left, int right, int top);
  RECT Rect() const { return rect_; }
  void Paint(HDC dc);
  // Window-relative points. True when something changed and the bar needs a repaint.
  bool MouseMove(POINT point);
  void ButtonDown(POINT point);
  // A menu key: F10, or Alt with a letter; 1 when used.
  LRESULT MenuKey(WPARAM key, LPARAM flags);
  void ClearHot();
  // Opens the item's drop-down and follows the mouse and keys along the bar until the
  // menus close.
  void Track(int index);
  int HitItem(POINT point) const;

 private:
  bool Enabled(const Item& item) const;
  void Repaint();

  HWND frame_;
  HMENU menu_ = nullptr;
  std::vector<Item> items_;
  RECT rect_{};
  int open_ = -1;
  bool tracking_ = false;
  MenuLook look_;
  const MenuImages* images_ = nullptr;
  skindraw::OwnedFont font_;
};

}  // namespace skin
