/*
 * Keeps a frame window's top-level menu as bar items: it reads their texts, measures them with the
 * look's font, places them with LayOutBar and paints them into the non-client area. Each item's
 * state is 0, 1 or 2, for normal, hot or open. Mouse moves and keys change that state, and Repaint
 * redraws the bar through WM_NCPAINT. Track runs its own message loop that opens each drop-down as
 * a PopupMenu, and it reads the frame's WM_SKINMENU notes to switch items or close. SetLook and
 * SetMenu come before LayOut, and LayOut comes before Paint or HitItem, because those use the
 * stored rectangles.
 */
#include "skin/menu/menu_bar.h"

#include <algorithm>

#include "skin/core/skin_messages.h"
#include "skin/draw/gdi_draw.h"

namespace skin {

namespace {

// Padding around each label; LayOut adds twice each inset to the text size.
constexpr int kInsetX = 7, kInsetY = 3;
constexpr COLORREF kBarColor = RGB(236, 241, 249);
constexpr COLORREF kHotColor = RGB(214, 230, 250);
constexpr COLORREF kOpenColor = RGB(184, 211, 246);
constexpr COLORREF kItemEdge = RGB(108, 158, 222);

// Field-for-field conversions between RECT and the layout helpers' PixelRect.
skinimage::PixelRect ToPixels(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
RECT ToRect(const skinimage::PixelRect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

void MenuBar::SetLook(const MenuLook& look) {
  look_ = look;
  // LayOut measures with this font and Paint draws with it, so sizes match only if SetLook
  // precedes LayOut.
  font_.Reset(CreateFontIndirectA(&look_.font));
}

void MenuBar::SetMenu(HMENU menu) {
  items_.clear();
  // Indexes into the old items would be stale.
  open_ = -1;
  menu_ = menu;
  if (!menu) return;
  for (int i = 0, count = GetMenuItemCount(menu); i < count; ++i) {
    char text[400] = {};
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = text;
    info.cch = sizeof text;
    // Skipped positions make items_ indexes differ from menu positions. position keeps the
    // original for GetMenuState and WM_INITMENUPOPUP.
    if (!GetMenuItemInfoA(menu, i, TRUE, &info) || !text[0]) continue;  // separators, bitmaps
    Item item;
    item.text = text;
    item.mnemonic = skinmenu::Mnemonic(item.text);
    item.command = GetMenuItemID(menu, i);
    item.submenu = GetSubMenu(menu, i);
    item.position = i;
    items_.push_back(item);
  }
}

bool MenuBar::Enabled(const Item& item) const {
  UINT state = GetMenuState(menu_, item.position, MF_BYPOSITION);
  // GetMenuState gives -1 for a position that does not exist, and that counts as enabled.
  return state == static_cast<UINT>(-1) || !(state & (MF_GRAYED | MF_DISABLED));
}

RECT MenuBar::LayOut(int left, int right, int top) {
  skinmenu::BarInput in;
  in.left = left;
  in.right = right;
  in.top = top;
  {
    // The scope releases the window DC and its font selection before layout.
    skindraw::WindowDc screen(frame_);
    skindraw::SelectGuard font(screen.get(), font_.get());
    for (const Item& item : items_) {
      skinmenu::ItemText text = skinmenu::SplitAtTab(item.text);
      RECT r = {0, 0, 0, 0};
      DrawTextA(screen.get(), text.label.c_str(), -1, &r, DT_SINGLELINE | DT_CALCRECT);
      // For example, a label measuring 40 x 16 gives an item of 54 x 22.
      in.items.push_back({r.right + 2 * kInsetX, r.bottom + 2 * kInsetY});
    }
  }
  skinmenu::BarLayout bar = skinmenu::LayOutBar(in);
  for (size_t i = 0; i < items_.size(); ++i) items_[i].rect = ToRect(bar.items[i]);
  // With a bar height of zero the rectangle has no height, and Paint then returns at once.
  rect_ = bar.height ? RECT{left, top, right, top + bar.height} : RECT{left, top, right, top};
  return rect_;
}

void MenuBar::Paint(HDC dc) {
  if (rect_.bottom <= rect_.top) return;
  skindraw::FillSolid(dc, rect_, kBarColor);
  skindraw::SavedDc saved(dc);
  SelectObject(dc, font_.get());
  SetBkMode(dc, TRANSPARENT);
  for (const Item& item : items_) {
    RECT r = item.rect;
    bool enabled = Enabled(item);
    // Fills the edge colour one pixel in from top and bottom, then fills one pixel further in with
    // the hot or open colour, leaving a one-pixel border.
    if (enabled && item.state) {
      RECT inner = r;
      InflateRect(&inner, 0, -1);
      skindraw::FillSolid(dc, inner, kItemEdge);
      InflateRect(&inner, -1, -1);
      skindraw::FillSolid(dc, inner, item.state == 2 ? kOpenColor : kHotColor);
    }
    // Disabled takes precedence over hot or open, and hot or open over normal.
    SetTextColor(dc, !enabled ? look_.disabledText : item.state ? look_.hotText : look_.text);
    skinmenu::ItemText text = skinmenu::SplitAtTab(item.text);
    DrawTextA(dc, text.label.c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
}

int MenuBar::HitItem(POINT point) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (PtInRect(&items_[i].rect, point)) return static_cast<int>(i);
  return -1;
}

// A wParam of 1 asks for the whole frame, where the bar lives.
void MenuBar::Repaint() { SendMessageA(frame_, WM_NCPAINT, 1, 0); }

void MenuBar::ClearHot() {
  bool changed = false;
  // Only hot items are cleared; an open item keeps state 2.
  for (Item& item : items_)
    if (item.state == 1) {
      item.state = 0;
      changed = true;
    }
  if (changed) Repaint();
}

bool MenuBar::MouseMove(POINT point) {
  int hit = HitItem(point);
  bool changed = false;
  for (size_t i = 0; i < items_.size(); ++i) {
    int want = static_cast<int>(i) == hit && Enabled(items_[i]) ? 1 : 0;
    // Mouse moves never change an open item, and a disabled item never turns hot.
    if (items_[i].state != 2 && items_[i].state != want) {
      items_[i].state = want;
      changed = true;
    }
  }
  if (changed) Repaint();
  return changed;
}

void MenuBar::ButtonDown(POINT point) {
  int hit = HitItem(point);
  if (hit < 0 || !Enabled(items_[hit])) return;
  if (!items_[hit].submenu) {
    // An item without a drop-down is a command of its own.
    PostMessageA(frame_, WM_COMMAND, items_[hit].command, 0);
    return;
  }
  Track(hit);
}

LRESULT MenuBar::MenuKey(WPARAM key, LPARAM flags) {
  if (tracking_ || items_.empty()) return 0;
  if (key == VK_F10) {
    PostMessageA(frame_, WM_SKINMENU_OPENBAR, 0, 0);
    return 1;
  }
  // Bit 29 of the flags is set when Alt is held; without it, or for key -1, the key is not used.
  if (!(flags & 0x20000000) || key == static_cast<WPARAM>(-1)) return 0;
  std::vector<char> mnemonics;
  for (const Item& item : items_) mnemonics.push_back(item.mnemonic);
  int match = skinmenu::FindMnemonic(mnemonics, static_cast<int>(key));
  if (match < 0 || !Enabled(items_[match])) return 0;
  // Opened once the keyboard hook has returned.
  if (items_[match].submenu) PostMessageA(frame_, WM_SKINMENU_OPENBAR, match, 0);
  else PostMessageA(frame_, WM_COMMAND, items_[match].command, 0);
  return 1;
}

void MenuBar::Track(int index) {
  tracking_ = true;
  int open = index;
  int count = static_cast<int>(items_.size());
  // Finds the next enabled item with a drop-down, wrapping around. With 4 items, from 0 going
  // left, ((-1 % 4) + 4) % 4 = 3. It returns from when no other item qualifies.
  auto step = [&](int from, int direction) {
    for (int k = 1; k <= count; ++k) {
      int i = ((from + direction * k) % count + count) % count;
      if (Enabled(items_[i]) && items_[i].submenu) return i;
    }
    return from;
  };
  // Each pass opens one drop-down; the pass ends with next either naming the item to open after it
  // or -1 to stop.
  while (open >= 0 && open < count && items_[open].submenu && IsWindow(frame_)) {
    Item& item = items_[open];
    for (Item& other : items_) other.state = 0;
    item.state = 2;
    open_ = open;
    Repaint();
    // Sent before the popup loads the submenu, so the frame can update it first.
    SendMessageA(frame_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(item.submenu), MAKELPARAM(item.position, FALSE));
    int next = -1;
    {
      PopupMenu popup(frame_, nullptr, MenuMode::kMenuBar);
      if (!popup.Create()) break;
      popup.Load(item.submenu);
      popup.Apply(look_);
      if (images_) popup.SetImages(*images_);
      SIZE size = popup.Measure();
      RECT at = item.rect;
      RECT window;
      GetWindowRect(frame_, &window);
      // Item rectangles are window-relative, so they are moved into screen coordinates for
      // placement.
      OffsetRect(&at, window.left, window.top);
      RECT work = WorkAreaAt({at.left, at.bottom});
      popup.MoveTo(ToRect(skinmenu::PlaceDropDown(ToPixels(work), ToPixels(at), {size.cx, size.cy})));
      popup.Show();
      MSG msg;
      bool done = false;
      // Runs until a note ends this drop-down, the frame or popup goes away, or GetMessage gives 0
      // or -1.
      while (!done && IsWindow(frame_) && popup.Handle() && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.hwnd == frame_ && msg.message >= WM_SKINMENU_LCLICKOUTSIDE && msg.message <= WM_SKINMENU_KEY) {
          // The notes carry screen coordinates; subtracting the window origin gives the
          // window-relative point that HitItem expects.
          POINT p = {static_cast<short>(LOWORD(msg.lParam)) - window.left,
                     static_cast<short>(HIWORD(msg.lParam)) - window.top};
          GetWindowRect(frame_, &window);
          switch (msg.message) {
            case WM_SKINMENU_MOUSEOUTSIDE: {
              // Along the bar, the drop-down follows the mouse.
              int hit = HitItem(p);
              if (hit >= 0 && hit != open && Enabled(items_[hit]) && items_[hit].submenu) {
                next = hit;
                done = true;
              }
              break;
            }
            case WM_SKINMENU_LCLICKOUTSIDE:
            case WM_SKINMENU_RCLICKOUTSIDE: {
              int hit = HitItem(p);
              if (hit >= 0 && hit != open && Enabled(items_[hit]) && items_[hit].submenu) next = hit;
              if (hit == open) item.state = 1;  // clicking the open item closes it and leaves it hot
              // A left click on the frame's client area closes the drop-down and reaches the client.
              POINT client = {static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
              RECT area;
              GetClientRect(frame_, &area);
              ScreenToClient(frame_, &client);
              if (hit < 0 && msg.message == WM_SKINMENU_LCLICKOUTSIDE && PtInRect(&area, client))
                PostMessageA(frame_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
              done = true;
              break;
            }
            case WM_SKINMENU_ENDLOOP: done = true; break;
            case WM_SKINMENU_KEY:
              if (msg.wParam == VK_LEFT || msg.wParam == VK_RIGHT) {
                next = step(open, msg.wParam == VK_LEFT ? -1 : 1);
                done = true;
              } else if (msg.wParam != static_cast<WPARAM>(-1)) {
                std::vector<char> mnemonics;
                for (const Item& other : items_) mnemonics.push_back(other.mnemonic);
                int match = skinmenu::FindMnemonic(mnemonics, static_cast<int>(msg.wParam));
                if (match >= 0 && match != open && Enabled(items_[match]) && items_[match].submenu) {
                  next = match;
                  done = true;
                }
              }
              break;
            default: break;
          }
          // Notes are consumed here and never dispatched.
          continue;
        }
        if (msg.message == WM_QUIT) {
          // Posted again so that the outer message loop also ends.
          PostQuitMessage(static_cast<int>(msg.wParam));
          break;
        }
        DispatchMessageA(&msg);
        if (popup.Ended() && !done) {
          // A command or Escape: its end-of-loop note is on its way; wait for it.
          continue;
        }
      }
    }
    // What the closed drop-down still had posted about ending is answered already.
    MSG stale;
    // Removes leftover end notes, so the next drop-down's loop does not end at once.
    while (PeekMessageA(&stale, frame_, WM_SKINMENU_ENDLOOP, WM_SKINMENU_ENDLOOP, PM_REMOVE)) {
    }
    // The item returns to normal unless the click above left it hot.
    if (item.state == 2) item.state = 0;
    open = next;
  }
  // Runs when the loop exits, whether no next item was picked or the popup failed to open.
  open_ = -1;
  tracking_ = false;
  if (IsWindow(frame_)) Repaint();
}

}  // namespace skin
