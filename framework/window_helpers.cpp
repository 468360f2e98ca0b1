/*
 * Small standalone helpers for top-level windows: an About item on the system menu, painting the
 * icon of a minimised window, setting both icon sizes, and centring a window on its owner within
 * the work area of the owner's monitor. Each one works only through the handles it is given.
 */
#include "framework/window_helpers.h"

#include "core/window_geometry.h"

namespace framework {

void AppendAboutItem(HWND window, UINT stringId, UINT command) {
  HMENU systemMenu = GetSystemMenu(window, FALSE);
  if (!systemMenu) return;
  char text[256] = {};
  LoadStringA(GetModuleHandleA(nullptr), stringId, text, sizeof text);
  // A missing string resource leaves the text empty. Then nothing is appended, not even the
  // separator.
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
  // Example: a client 100 wide with a 32-pixel icon gives x = (100 - 32 + 1) / 2 = 34.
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

void CentreOnOwner(HWND window, HWND owner) {
  RECT r, o;
  if (!GetWindowRect(window, &r) || !GetWindowRect(owner, &o)) return;
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  RECT work;
  // Falls back to the primary work area when the monitor query fails, and returns without moving
  // the window if that fails too.
  if (GetMonitorInfoA(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor)) work = monitor.rcWork;
  else if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) return;
  // A hidden owner sits off the screen; it is no place to centre on.
  if (!IsWindowVisible(owner) || IsIconic(owner)) o = work;
  // Rectangles are passed as left, top, width and height. Only the returned position is used,
  // because SWP_NOSIZE keeps the window's size.
  quornix::WindowGeometry g =
      quornix::CentredOnOwner(r.right - r.left, r.bottom - r.top, {o.left, o.top, o.right - o.left, o.bottom - o.top},
                              {work.left, work.top, work.right - work.left, work.bottom - work.top});
  SetWindowPos(window, nullptr, g.left, g.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace framework
