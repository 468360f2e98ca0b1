// 时钟: a small clock for the shaped-window skin object "timer". Drag it anywhere;
// double-click closes it. It travels with the launcher window.
#include <windows.h>

#include "tool_support.h"

namespace {

const char kClass[] = "QuornixClockTool";
constexpr UINT_PTR kTickTimer = 1;
HMODULE module = nullptr;

struct Clock {
  int slot;
  HWND host;
  HFONT font;
};

constexpr UINT WM_PLACE = WM_APP + 1;  // posted to itself once the host has skinned it

// A font as large as the face allows: the time takes a little over half its width.
void FitFont(HWND window, Clock* clock) {
  RECT client;
  GetClientRect(window, &client);
  int height = (client.right - client.left) / 7;
  if (height < 12) height = 12;
  if (height > 28) height = 28;
  if (clock->font) DeleteObject(clock->font);
  clock->font = CreateFontA(-height, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, "Arial");
}

// Composed off screen: the background is whatever erasing paints (the skin's face when
// the host skinned the clock, else a plain dark one), then the time over it.
void Paint(HWND window, Clock* clock) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client;
  GetClientRect(window, &client);
  HDC image = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
  HGDIOBJ oldBitmap = SelectObject(image, bitmap);
  if (!SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(image), 0)) {
    HBRUSH background = CreateSolidBrush(RGB(0x24, 0x3b, 0x55));
    FillRect(image, &client, background);
    DeleteObject(background);
  }
  SYSTEMTIME now;
  GetLocalTime(&now);
  char text[16];
  wsprintfA(text, "%02d:%02d:%02d", now.wHour, now.wMinute, now.wSecond);
  HGDIOBJ oldFont = SelectObject(image, clock->font);
  SetBkMode(image, TRANSPARENT);
  SetTextColor(image, RGB(0xf2, 0xf6, 0xfa));
  DrawTextA(image, text, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(image, oldFont);
  BitBlt(dc, 0, 0, client.right, client.bottom, image, 0, 0, SRCCOPY);
  SelectObject(image, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(image);
  EndPaint(window, &ps);
}

// Near the host's bottom-right corner, inside it, whatever size the skin gave the clock.
void Place(HWND window, HWND host) {
  RECT h, r;
  GetWindowRect(host, &h);
  GetWindowRect(window, &r);
  int width = r.right - r.left, height = r.bottom - r.top;
  SetWindowPos(window, nullptr, h.right - width - 24, h.bottom - height - 24, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK ClockProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Clock* clock = tool::StateOf<Clock>(window, message, lParam);
  switch (message) {
    case WM_CREATE:
      SetTimer(window, kTickTimer, 1000, nullptr);
      return 0;
    case WM_TIMER:
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_ERASEBKGND:
      return 0;  // nothing of its own: the paint composes the background (a skin answers 1 here)
    case WM_SIZE:
      if (clock) FitFont(window, clock);
      return 0;
    case WM_PLACE:
      if (clock) Place(window, clock->host);
      return 0;
    case WM_PAINT:
      if (clock) {
        Paint(window, clock);
        return 0;
      }
      break;
    case WM_NCHITTEST: {
      LRESULT hit = DefWindowProcA(window, message, wParam, lParam);
      return hit == HTCLIENT ? HTCAPTION : hit;  // dragged by its face
    }
    case WM_NCLBUTTONDBLCLK:
      PostMessageA(window, WM_CLOSE, 0, 0);
      return 0;
    case WM_HOSTMOVED:
      tool::MoveBy(window, tool::TakeHostMove(lParam));
      return 0;
    case WM_HOSTSIZED:
      return 0;  // keeps its own size and place
    case WM_CLOSE:
      if (clock) {
        KillTimer(window, kTickTimer);
        tool::Close(window, module, kClass, clock->slot, clock->host);
      }
      return 0;
    case WM_NCDESTROY:
      if (clock) {
        if (clock->font) DeleteObject(clock->font);
        delete clock;
      }
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

extern "C" __declspec(dllexport) HWND __cdecl fnPlug(int slot, HWND host) {
  tool::RegisterToolClass(module, kClass, ClockProc, LoadCursor(nullptr, IDC_SIZEALL), nullptr, CS_DBLCLKS);
  Clock* clock = new Clock{slot, host, nullptr};
  RECT r;
  GetWindowRect(host, &r);
  HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, kClass, "时钟", WS_POPUP, r.right - 180, r.bottom - 80, 160, 56, host,
                                nullptr, module, clock);
  if (!window) {
    delete clock;
    return nullptr;
  }
  if (!clock->font) FitFont(window, clock);
  PostMessageA(window, WM_PLACE, 0, 0);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  return window;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) module = instance;
  return TRUE;
}
