#include "framework/window_helpers.h"

namespace framework {

void AppendAboutItem(HWND window, UINT stringId, UINT command) {
  HMENU systemMenu = GetSystemMenu(window, FALSE);
  if (!systemMenu) return;
  char text[256] = {};
  LoadStringA(GetModuleHandleA(nullptr), stringId, text, sizeof text);
  if (!text[0]) return;
  AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(systemMenu, MF_STRING, command, text);
}

bool PaintIconWhenMinimised(HWND window, HICON icon) {
  if (!IsIconic(window)) return false;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  SendMessageA(window, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  RECT client;
  GetClientRect(window, &client);
  int x = (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
  int y = (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
  DrawIcon(dc, x, y, icon);
  EndPaint(window, &ps);
  return true;
}

void SetWindowIcons(HWND window, HICON icon) {
  SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

}  // namespace framework
