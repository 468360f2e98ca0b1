// Prints what the engine's popup menu costs under the running system: opening a
// 40-item menu to its first painted frame against TrackPopupMenu of the same menu (to
// the owner's first WM_ENTERIDLE, when the system's menu is shown and waiting), and a
// hover move from item to item, as milliseconds and ratios. It measures; it does not
// pass or fail.
#include <windows.h>

#include <cstdio>
#include <string>

#include "skin/engine/skin_engine.h"
#include "skin/menu/popup_menu.h"

namespace {

LARGE_INTEGER frequency;
LARGE_INTEGER started, idled;
bool waiting = false;

double Since(const LARGE_INTEGER& start, const LARGE_INTEGER& end) {
  return 1000.0 * double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
}

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ENTERIDLE && waiting) {
    QueryPerformanceCounter(&idled);
    waiting = false;
    EndMenu();
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HMENU FortyItems() {
  HMENU menu = CreatePopupMenu();
  for (int i = 0; i < 40; ++i) {
    std::string text = "Item &" + std::to_string(i) + "\tCtrl+" + std::to_string(i);
    AppendMenuA(menu, MF_STRING | (i % 7 == 3 ? MF_GRAYED : 0) | (i % 5 == 1 ? MF_CHECKED : 0), 100 + i,
                text.c_str());
    if (i % 10 == 9) AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  }
  return menu;
}

}  // namespace

int main() {
  QueryPerformanceFrequency(&frequency);
  StartSkinEngine(GetModuleHandleA(nullptr), "Benchmark", 0, 0);
  WNDCLASSA wc = {};
  wc.lpfnWndProc = OwnerProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "PopupMenuBenchmark";
  RegisterClassA(&wc);
  HWND owner = CreateWindowA(wc.lpszClassName, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300, nullptr,
                             nullptr, wc.hInstance, nullptr);
  HMENU menu = FortyItems();
  skin::MenuLook look = skin::LookOf(nullptr, nullptr);
  const int rounds = 20;
  double system = 0, engine = 0, hover = 0;
  int systemRounds = 0;
  for (int round = 0; round < rounds; ++round) {
    SetForegroundWindow(owner);
    waiting = true;
    QueryPerformanceCounter(&started);
    TrackPopupMenu(menu, TPM_NONOTIFY, 100, 100, 0, owner, nullptr);
    if (!waiting) {
      system += Since(started, idled);
      ++systemRounds;
    }
    waiting = false;

    LARGE_INTEGER start, shown;
    QueryPerformanceCounter(&start);
    {
      skin::PopupMenu popup(owner, nullptr, skin::MenuMode::kContext);
      popup.Create();
      popup.Load(menu);
      popup.Apply(look);
      SIZE size = popup.Measure();
      RECT at = {100, 100, 100 + size.cx, 100 + size.cy};
      popup.MoveTo(at);
      popup.Show();  // paints before it returns
      GdiFlush();
      QueryPerformanceCounter(&shown);
      engine += Since(start, shown);
      // Hover from item to item down the first twenty rows.
      LARGE_INTEGER hoverStart, hoverEnd;
      QueryPerformanceCounter(&hoverStart);
      for (int i = 0; i < 20; ++i) {
        RECT r = popup.ItemScreenRect(i);
        POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ScreenToClient(popup.Handle(), &p);
        popup.MouseMove(p);
      }
      GdiFlush();
      QueryPerformanceCounter(&hoverEnd);
      hover += Since(hoverStart, hoverEnd) / 20;
    }
  }
  double systemOpen = systemRounds ? system / systemRounds : 0;
  std::printf("open 40 items, engine popup:   %8.3f ms\n", engine / rounds);
  if (systemRounds)
    std::printf("open 40 items, TrackPopupMenu: %8.3f ms (to its first idle; %d rounds)\n", systemOpen, systemRounds);
  else
    std::printf("open 40 items, TrackPopupMenu: not measured (no WM_ENTERIDLE arrived)\n");
  if (systemOpen > 0) std::printf("ratio engine / system (open):  %8.2f\n", engine / rounds / systemOpen);
  std::printf("hover move, engine popup:      %8.3f ms per item\n", hover / rounds);
  DestroyMenu(menu);
  DestroyWindow(owner);
  StopSkinEngine();
  return 0;
}
