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

void Paint(HWND window, Clock* clock) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client;
  GetClientRect(window, &client);
  HBRUSH background = CreateSolidBrush(RGB(0x24, 0x3b, 0x55));
  FillRect(dc, &client, background);
  DeleteObject(background);
  SYSTEMTIME now;
  GetLocalTime(&now);
  char text[16];
  wsprintfA(text, "%02d:%02d:%02d", now.wHour, now.wMinute, now.wSecond);
  HGDIOBJ old = SelectObject(dc, clock->font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0xf2, 0xf6, 0xfa));
  DrawTextA(dc, text, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, old);
  EndPaint(window, &ps);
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
        DeleteObject(clock->font);
        delete clock;
      }
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

extern "C" __declspec(dllexport) HWND __cdecl fnPlug(int slot, HWND host) {
  tool::RegisterToolClass(module, kClass, ClockProc, LoadCursor(nullptr, IDC_SIZEALL), nullptr, CS_DBLCLKS);
  Clock* clock = new Clock{slot, host, CreateFontA(-28, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                                                   ANTIALIASED_QUALITY, 0, "Arial")};
  RECT r;
  GetWindowRect(host, &r);
  HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, kClass, "时钟", WS_POPUP, r.right - 180, r.bottom - 80, 160, 56, host,
                                nullptr, module, clock);
  if (!window) {
    DeleteObject(clock->font);
    delete clock;
    return nullptr;
  }
  ShowWindow(window, SW_SHOWNOACTIVATE);
  return window;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) module = instance;
  return TRUE;
}
