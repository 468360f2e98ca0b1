// winpoke: small steps on other programs' windows for scripts that take screenshots.
//   winpoke wait WINDOW [MS]            waits until WINDOW is visible; prints its rectangle
//   winpoke rect WINDOW                 prints "left top width height"
//   winpoke post WINDOW MSG WPARAM LPARAM
//   winpoke move WINDOW X Y W H
//   winpoke front WINDOW                brings WINDOW to the front and activates it
//   winpoke click X Y [2]               a real left click (or double click) at a screen point
//   winpoke stack                       lists the visible top-level windows, top first
// WINDOW is a caption, or class:NAME. Exit code 0 on success, 1 when the window is not there.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace {

HWND Find(const wchar_t* name) {
  if (!wcsncmp(name, L"class:", 6)) return FindWindowW(name + 6, nullptr);
  return FindWindowW(nullptr, name);
}

long Number(const wchar_t* text) { return static_cast<long>(wcstoul(text, nullptr, 0)); }

int PrintRect(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
  return 0;
}

void Button(DWORD flags) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  SendInput(1, &in, sizeof in);
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argc < 2) return 2;
  const wchar_t* verb = argv[1];
  if (!wcscmp(verb, L"stack")) {
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
      if (!IsWindowVisible(w)) continue;
      char title[128] = {};
      GetWindowTextA(w, title, sizeof title);
      std::printf("%p %s\n", static_cast<void*>(w), title);
    }
    return 0;
  }
  if (!wcscmp(verb, L"click") && argc >= 4) {
    SetCursorPos(Number(argv[2]), Number(argv[3]));
    Sleep(50);
    int times = argc >= 5 ? Number(argv[4]) : 1;
    for (int i = 0; i < times; ++i) {
      Button(MOUSEEVENTF_LEFTDOWN);
      Button(MOUSEEVENTF_LEFTUP);
      Sleep(30);
    }
    Sleep(100);
    return 0;
  }
  if (argc < 3) return 2;
  HWND window = Find(argv[2]);
  if (!wcscmp(verb, L"wait")) {
    DWORD limit = argc >= 4 ? Number(argv[3]) : 20000;
    for (DWORD waited = 0; !(window && IsWindowVisible(window)); waited += 100) {
      if (waited >= limit) return 1;
      Sleep(100);
      window = Find(argv[2]);
    }
    return PrintRect(window);
  }
  if (!window) return 1;
  if (!wcscmp(verb, L"rect")) return PrintRect(window);
  if (!wcscmp(verb, L"post") && argc >= 6) {
    return PostMessageW(window, Number(argv[3]), Number(argv[4]), Number(argv[5])) ? 0 : 1;
  }
  if (!wcscmp(verb, L"move") && argc >= 7) {
    return SetWindowPos(window, nullptr, Number(argv[3]), Number(argv[4]), Number(argv[5]), Number(argv[6]),
                        SWP_NOZORDER | SWP_NOACTIVATE)
               ? 0
               : 1;
  }
  if (!wcscmp(verb, L"front")) return SetForegroundWindow(window) ? 0 : 1;
  return 2;
}
