/*
 * Wraps one shell notification-area icon whose id also names its menu resource. Create adds it,
 * Remove deletes it once (enabled_ guards repeats), and the destructor calls Remove. The owner's
 * window procedure passes the icon's callback message to OnTrayNotification. That method either
 * pops up the menu's first submenu or sends that submenu's first item to the owner as a command.
 */
#include <windows.h>
#include <shellapi.h>

#include "launcher/tray_icon.h"
#include "skin/engine/skin_engine.h"

namespace quornix {

bool CTrayIcon::Create(HWND owner, UINT callbackMessage, const char* tip, HICON icon, UINT id) {
  // Refuses shell versions below 4 and an owner that is no longer a window; enabled_ then keeps
  // its previous value.
  if (LOBYTE(LOWORD(GetVersion())) < 4 || !IsWindow(owner)) return false;
  data_ = {};
  data_.cbSize = NOTIFYICONDATAA_V1_SIZE;  // 88 bytes, understood by every shell
  data_.hWnd = owner;
  data_.uID = id;
  data_.hIcon = icon;
  data_.uCallbackMessage = callbackMessage;
  data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  // At most 63 characters plus the terminator, which is what the version 1 tip field holds.
  lstrcpynA(data_.szTip, tip, 64);
  enabled_ = Shell_NotifyIconA(NIM_ADD, &data_) != FALSE;
  return enabled_;
}

void CTrayIcon::Remove() {
  if (!enabled_) return;
  data_.uFlags = 0;
  Shell_NotifyIconA(NIM_DELETE, &data_);
  enabled_ = false;
}

bool CTrayIcon::OnTrayNotification(WPARAM wParam, LPARAM lParam) {
  if (wParam != data_.uID) return false;
  UINT mouse = LOWORD(lParam);
  if (mouse != WM_RBUTTONUP && mouse != WM_LBUTTONDBLCLK) return true;
  // The icon id doubles as the menu resource id, so each icon's menu is found without extra state.
  HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(data_.uID));
  if (!menu) return false;
  HMENU popup = GetSubMenu(menu, 0);
  if (!popup) {
    DestroyMenu(menu);
    return false;
  }
  if (mouse == WM_RBUTTONUP) {
    SetMenuDefaultItem(popup, 0, TRUE);
    POINT cursor;
    GetCursorPos(&cursor);
    SetForegroundWindow(data_.hWnd);
    // The skin engine's popup shows it; without a running engine the system does.
    if (!OpenPopupMenu(popup, 0, cursor.x, cursor.y, data_.hWnd))
      TrackPopupMenu(popup, 0, cursor.x, cursor.y, 0, data_.hWnd, nullptr);
  } else {
    SetForegroundWindow(data_.hWnd);
    SendMessageA(data_.hWnd, WM_COMMAND, GetMenuItemID(popup, 0), 0);
  }
  DestroyMenu(menu);
  return true;
}

}  // namespace quornix
