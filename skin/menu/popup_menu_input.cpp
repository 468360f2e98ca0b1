// A popup menu's mouse and keyboard: hot items, submenus opening and closing, commands.
#include <algorithm>

#include "skin/core/skin_messages.h"
#include "skin/menu/popup_menu.h"
#include "skin/menu/popup_menu_parts.h"

namespace skin {

using namespace popup_parts;

// Mouse.

void PopupMenu::SetHot(int index, bool byMouse) {
  // The old item loses its flag only if its index is still in range; an index below zero leaves
  // nothing hot.
  if (hot_ >= 0 && hot_ < static_cast<int>(items_->size())) (*items_)[hot_].hot = false;
  hot_ = index;
  if (index < 0) return;
  PopupItem& item = (*items_)[index];
  item.hot = true;
  WORD flags = byMouse ? (MF_HILITE | MF_MOUSESELECT) : MF_HILITE;
  if (item.hasSubmenu) flags |= MF_POPUP;
  // A submenu item reports its position and MF_POPUP, any other item its command, with the source
  // menu handle as lParam.
  SendMessageA(owner_, WM_MENUSELECT, MAKEWPARAM(item.hasSubmenu ? index : item.command, flags),
               reinterpret_cast<LPARAM>(source_));
}

// The root gets every move under capture and passes it down. The result says only whether the
// point lies in this popup's own window.
bool PopupMenu::MouseMove(POINT client) {
  POINT screen = client;
  ClientToScreen(window_, &screen);
  RECT mine;
  GetWindowRect(window_, &mine);
  bool inside = PtInRect(&mine, screen) != FALSE;
  if (child_) {
    RECT theirs;
    GetWindowRect(child_->window_, &theirs);
    // Inside the child's window the child handles the point alone, and this popup's hot item stays
    // lit.
    if (PtInRect(&theirs, screen)) {
      POINT p = screen;
      ScreenToClient(child_->window_, &p);
      child_->MouseMove(p);
      return inside;
    }
  }
  POINT p = ToContent(client);
  RECT c = Content();
  int hit = skinmenu::HitItem(Rows(), Width(c), Height(c), rowHeight_, first_, static_cast<int>(items_->size()), p.x,
                              p.y);
  if (hit < 0) {
    // Off every item, the move still goes down to the child so it can clear its own hot item. With
    // no child, the hot item is cleared only once the pointer leaves the window.
    if (child_) {
      POINT q = screen;
      ScreenToClient(child_->window_, &q);
      child_->MouseMove(q);
    } else if (shown_ && !inside && hot_ >= 0) {
      int old = hot_;
      (*items_)[old].hot = false;
      hot_ = -1;
      RepaintItem(old);
    }
    if (mode_ == MenuMode::kMenuBar && !inside)
      PostMessageA(owner_, WM_SKINMENU_MOUSEOUTSIDE, 0, MAKELPARAM(screen.x, screen.y));
    return inside;
  }
  // Staying on the same item leaves the submenu timer running.
  if (hit == hot_) return inside;
  KillTimer(window_, kSubmenuTimer);
  int old = hot_;
  if (old >= 0) {
    (*items_)[old].hot = false;
    RepaintItem(old);
    // Leaving an item whose submenu is open closes that submenu and gives the foreground back to
    // this popup.
    if ((*items_)[old].hasSubmenu && child_) {
      CloseChild();
      SetForegroundWindow(window_);
    }
  }
  SetHot(hit, true);
  // A submenu opens only after the pointer rests kSubmenuDelay ms on its item; each new hot item
  // restarts the delay.
  SetTimer(window_, kSubmenuTimer, kSubmenuDelay, nullptr);
  RepaintItem(hit);
  return inside;
}

void PopupMenu::OnTimer() {
  KillTimer(window_, kSubmenuTimer);
  // A submenu opens only when none is already open.
  if (hot_ >= 0 && (*items_)[hot_].hasSubmenu && !child_) OpenSubmenu();
}

void PopupMenu::OpenSubmenu() {
  PopupItem& item = (*items_)[hot_];
  // The owner may bring the submenu up to date, as it may the menu itself.
  SendMessageA(owner_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(item.submenuHandle), MAKELPARAM(hot_, FALSE));
  // The items are read again after the owner's update. The child points into item.submenu, so this
  // happens before the child is built.
  if (item.submenuHandle && IsMenu(item.submenuHandle)) item.submenu = ReadMenuItems(item.submenuHandle);
  auto child = std::make_unique<PopupMenu>(owner_, this, mode_);
  // If Create fails, the unfinished child is discarded and child_ stays empty.
  if (!child->Create()) return;
  child->ShareItems(&item.submenu, item.submenuHandle);
  child->Apply(look_);
  child->SetImages(images_);
  SIZE size = child->Measure();
  RECT at = ItemScreenRect(hot_);
  // The submenu sits beside the hot item, inside the work area of the monitor at that item's top
  // right corner.
  RECT work = WorkAreaAt({at.right, at.top});
  RECT placed = ToRect(skinmenu::PlaceSubmenu(ToPixels(work), ToPixels(at), {size.cx, size.cy}));
  child_ = std::move(child);
  child_->MoveTo(placed);
  child_->Show();
}

void PopupMenu::CloseChild() {
  if (!child_) return;
  // Destroying the child runs its destructor, which closes its own child first, then hides it and
  // destroys its window.
  child_.reset();  // its own child first, then its window
}

int PopupMenu::Click(POINT client, bool left) {
  if (child_) {
    POINT p = client;
    MapWindowPoints(window_, child_->window_, &p, 1);
    // The child answers first. 1 means a command went out, so only the root ends the loop; 2 means
    // the click stayed inside. With 0 this popup tests the point itself.
    int answer = child_->Click(p, left);
    if (answer == 1) {
      if (!parent_) EndLoop();
      return 1;
    }
    if (answer == 2) return 2;
  }
  POINT p = ToContent(client);
  RECT c = Content();
  skinmenu::ScrollLayout rows = Rows();
  int count = static_cast<int>(items_->size());
  auto in = [&](const skinimage::PixelRect& z) { return p.x >= z.left && p.x < z.right && p.y >= z.top && p.y < z.bottom; };
  if (rows.scrolls && (in(rows.upZone) || in(rows.downZone))) {
    // A click in either scroll zone moves the list by one row, and the menu stays open.
    first_ = skinmenu::Scrolled(first_, rows.visible, count, in(rows.downZone) ? 1 : -1);
    InvalidateRect(window_, nullptr, FALSE);
    UpdateWindow(window_);
    return 2;
  }
  int hit = skinmenu::HitItem(rows, Width(c), Height(c), rowHeight_, first_, count, p.x, p.y);
  if (hit >= 0) {
    const PopupItem& item = (*items_)[hit];
    // Disabled items, separators and submenu items absorb the click without closing anything.
    if (!skinmenu::Deliverable(item.state)) return 2;
    UINT command = item.command;
    Hide();
    // The root posts its end-loop message before the command is posted, so the owner hears the
    // menu close first.
    if (!parent_) EndLoop();
    Deliver(command);
    return 1;
  }
  POINT screen = client;
  ClientToScreen(window_, &screen);
  RECT mine;
  GetWindowRect(window_, &mine);
  if (PtInRect(&mine, screen)) return 2;
  // A submenu reports a miss so its parent can test the point; only the root acts on a click
  // outside.
  if (parent_) return 0;
  LPARAM at = MAKELPARAM(screen.x, screen.y);
  if (mode_ == MenuMode::kMenuBar) {
    PostMessageA(owner_, left ? WM_SKINMENU_LCLICKOUTSIDE : WM_SKINMENU_RCLICKOUTSIDE, 0, at);
  } else if (mode_ == MenuMode::kSystem && left) {
    // A click on the owner's frame ends the menu and then acts on the frame.
    RECT owner;
    GetWindowRect(owner_, &owner);
    if (PtInRect(&owner, screen)) {
      LRESULT hitCode = SendMessageA(owner_, WM_NCHITTEST, 0, at);
      // Only a click on a frame part, not the client area or nowhere, is replayed to the owner as
      // a non-client click.
      if (hitCode != HTCLIENT && hitCode != HTNOWHERE) PostMessageA(owner_, WM_NCLBUTTONDOWN, hitCode, at);
    }
  }
  EndLoop();
  return 0;
}

void PopupMenu::EndLoop() {
  PopupMenu* root = Root();
  // The flag lives on the root, so the close notice and end-loop message go out once per menu.
  if (root->ended_) return;
  SendMessageA(owner_, WM_MENUSELECT, kMenuClosed, 0);
  PostMessageA(owner_, WM_SKINMENU_ENDLOOP, 0, 0);
  root->ended_ = true;
}

void PopupMenu::Deliver(UINT command) {
  PopupMenu* root = Root();
  // returnCommand_ is read from the root, so a command chosen in any submenu is stored there for
  // RunPopupMenu.
  if (root->returnCommand_) {
    root->chosen_ = command;
    return;
  }
  PostMessageA(owner_, mode_ == MenuMode::kSystem ? WM_SYSCOMMAND : WM_COMMAND, command, 0);
}

// Keyboard.

void PopupMenu::SelectForCommand(UINT command) {
  SendMessageA(owner_, WM_MENUSELECT, kMenuClosed, 0);
  // A keyboard choice climbs one posted message at a time: each submenu posts to its parent, and
  // at the root OnCommand delivers it.
  PostMessageA(parent_ ? parent_->window_ : window_, WM_SKINMENU_COMMAND, command, 0);
}

void PopupMenu::OnCommand(UINT command) {
  if (parent_) {
    PostMessageA(parent_->window_, WM_SKINMENU_COMMAND, command, 0);
    return;
  }
  // A command that arrives after the loop has ended is dropped.
  if (ended_) return;
  Hide();
  PostMessageA(owner_, WM_SKINMENU_ENDLOOP, 0, 0);
  ended_ = true;
  Deliver(command);
}

void PopupMenu::OnCloseSubmenu() {
  if (!child_) return;
  CloseChild();
  SetForegroundWindow(window_);
}

void PopupMenu::OnKeyDown(WPARAM key) {
  int count = static_cast<int>(items_->size());
  switch (key) {
    case VK_RETURN:
      if (hot_ < 0 || !skinmenu::Deliverable((*items_)[hot_].state)) return;
      SelectForCommand((*items_)[hot_].command);
      break;
    case VK_ESCAPE:
    case VK_LEFT:
      // Escape or Left in a submenu asks the parent to close it. At the root, Escape ends the
      // menu, while Left in a menu bar goes to the owner as a key.
      if (parent_) {
        SendMessageA(owner_, WM_MENUSELECT, kMenuClosed, 0);
        PostMessageA(parent_->window_, WM_SKINMENU_CLOSESUBMENU, 0, 0);
      } else if (key == VK_ESCAPE) {
        SendMessageA(owner_, WM_MENUSELECT, kMenuClosed, 0);
        Hide();
        PostMessageA(owner_, WM_SKINMENU_ENDLOOP, 0, 0);
        ended_ = true;
      } else if (mode_ == MenuMode::kMenuBar) {
        SendMessageA(owner_, WM_MENUSELECT, kMenuClosed, 0);
        PostMessageA(owner_, WM_SKINMENU_KEY, VK_LEFT, 0);
      }
      return;
    case VK_UP:
    case VK_DOWN: {
      std::vector<uint32_t> states;
      for (const PopupItem& item : *items_) states.push_back(item.state);
      // An empty list or one made only of separators leaves the hot item unchanged; the new hot
      // item is then scrolled into view.
      int next = skinmenu::StepItem(states, hot_, key == VK_UP ? -1 : 1);
      if (next < 0) return;
      if (next != hot_ && child_) CloseChild();
      KillTimer(window_, kSubmenuTimer);
      SetHot(next, false);
      first_ = skinmenu::Revealed(first_, Rows().visible, count, next);
      break;
    }
    case VK_RIGHT:
      // Right on an item without a submenu goes to the menu bar owner, which moves to the next bar
      // item.
      if (hot_ < 0 || !(*items_)[hot_].hasSubmenu) {
        if (mode_ == MenuMode::kMenuBar) PostMessageA(owner_, WM_SKINMENU_KEY, VK_RIGHT, 0);
        return;
      }
      if (!child_) OpenSubmenu();
      return;
    default: {
      std::vector<char> mnemonics;
      for (const PopupItem& item : *items_) mnemonics.push_back(item.mnemonic);
      // The virtual-key code is compared as a character, so letter keys match their upper-case
      // mnemonics. With no match the popup is only repainted.
      int match = skinmenu::FindMnemonic(mnemonics, static_cast<int>(key));
      if (match < 0) break;
      const PopupItem& item = (*items_)[match];
      if (skinmenu::IsDisabled(item.state)) return;
      if (item.hasSubmenu) {
        // A mnemonic of a submenu item opens the submenu; it has no command to send.
        if (child_) CloseChild();
        SetHot(match, false);
        RepaintItem(match);
        OpenSubmenu();
        return;
      }
      SelectForCommand(item.command);
      return;
    }
  }
  InvalidateRect(window_, nullptr, FALSE);
  UpdateWindow(window_);
}

LRESULT PopupMenu::MenuKey(WPARAM key, LPARAM flags) {
  // Only keystrokes whose lParam has bit 29 set (Alt held) and bit 31 clear (a press, not a
  // release) are taken.
  if (!(flags & 0x20000000) || (flags & 0x80000000)) return 0;
  if (key == static_cast<WPARAM>(-1)) {
    // Alt itself: a menu bar hears of it; an open context menu waits for the letter.
    if (mode_ == MenuMode::kMenuBar) PostMessageA(owner_, WM_SKINMENU_KEY, key, flags);
    return 1;
  }
  std::vector<char> mnemonics;
  for (const PopupItem& item : *items_) mnemonics.push_back(item.mnemonic);
  int match = skinmenu::FindMnemonic(mnemonics, static_cast<int>(key));
  if (match >= 0) {
    const PopupItem& item = (*items_)[match];
    if (skinmenu::IsDisabled(item.state)) return 0;
    if (item.hasSubmenu) {
      if (child_) CloseChild();
      SetHot(match, false);
      RepaintItem(match);
      OpenSubmenu();
      return 1;
    }
    SelectForCommand(item.command);
    return 1;
  }
  // A key no item claims goes to the menu bar owner, which may move to another bar item.
  if (mode_ == MenuMode::kMenuBar) {
    PostMessageA(owner_, WM_SKINMENU_KEY, key, flags);
    return 1;
  }
  // Alt, or Alt with a letter no item has, closes a context or system menu.
  PopupMenu* root = Root();
  root->EndLoop();
  root->Hide();
  return 1;
}

}  // namespace skin
