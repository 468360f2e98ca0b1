// Prints what skinned simple controls cost under the running system: one paint of a
// skinned push button, check box and progress bar against the system's own paint of the
// same control in the same run, and a window of 50 such controls repainted skinned
// against the same window unskinned, each as the median and the best of many rounds.
// It measures; it does not pass or fail.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "skin/engine/skin_engine.h"
#include "support/process_fixture.h"
#include "support/wait.h"

namespace {

double MillisecondsPerCall(int calls, const std::function<void()>& call) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  for (int i = 0; i < calls; ++i) call();
  QueryPerformanceCounter(&end);
  return 1000.0 * double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart) / calls;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Min(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

constexpr int kRounds = 21;

// The machine is shared, and a busy moment slows a paint several times over (every call
// into the window server waits its turn). So both sides are warmed up first, then take
// turns in short rounds; a round's ratio compares the two measured moments apart, and the
// median over the rounds is the figure, the minimum its best case.
void Compare(const char* what, int calls, const std::function<void()>& system, const std::function<void()>& skin) {
  for (int i = 0; i < calls; ++i) {
    system();
    skin();
  }
  std::vector<double> systemTimes, skinTimes, ratios;
  for (int round = 0; round < kRounds; ++round) {
    systemTimes.push_back(MillisecondsPerCall(calls, system));
    skinTimes.push_back(MillisecondsPerCall(calls, skin));
    ratios.push_back(skinTimes.back() / systemTimes.back());
  }
  std::printf("%s: skinned median %.4f min %.4f ms, system median %.4f min %.4f ms, "
              "ratio median %.2f (of mins %.2f, rounds %.2f..%.2f)\n",
              what, Median(skinTimes), Min(skinTimes), Median(systemTimes), Min(systemTimes), Median(ratios),
              Min(skinTimes) / Min(systemTimes), Min(ratios), *std::max_element(ratios.begin(), ratios.end()));
}

void Repaint(HWND window, UINT flags = 0) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | flags);
  GdiFlush();
}

struct Host {
  HWND window = nullptr;
  HWND button = nullptr, check = nullptr, progress = nullptr;
};

HWND Child(HWND parent, const char* cls, const char* text, DWORD style, int id, int x, int y, int w, int h) {
  HWND child = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
  SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return child;
}

// A window of 50 controls: 20 push buttons, 10 check boxes, 10 radio buttons, 5 statics
// and 5 progress bars in a grid; the first of each kind is the single-control sample.
Host MakeHost(int x, const char* title) {
  Host host;
  host.window = CreateWindowExA(0, "ButtonPaintBenchmark", title, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU |
                                WS_CLIPCHILDREN, x, 0, 620, 420, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  for (int i = 0; i < 50; ++i) {
    int cx = 10 + (i % 5) * 120, cy = 10 + (i / 5) * 36;
    int id = 1000 + i;
    HWND c;
    if (i < 20) c = Child(host.window, "Button", "确定按钮", BS_PUSHBUTTON, id, cx, cy, 100, 28);
    else if (i < 30) c = Child(host.window, "Button", "复选框", BS_AUTOCHECKBOX, id, cx, cy, 100, 20);
    else if (i < 40) c = Child(host.window, "Button", "单选按钮", BS_AUTORADIOBUTTON, id, cx, cy, 100, 20);
    else if (i < 45) c = Child(host.window, "Static", "静态文字", SS_LEFT, id, cx, cy, 100, 20);
    else c = Child(host.window, PROGRESS_CLASSA, "", 0, id, cx, cy, 100, 18);
    if (i == 0) host.button = c;
    if (i == 20) host.check = c;
    if (i == 45) host.progress = c;
    if (i >= 45) {
      SendMessageA(c, PBM_SETRANGE32, 0, 100);
      SendMessageA(c, PBM_SETPOS, 60, 0);
    }
  }
  SendMessageA(host.check, BM_SETCHECK, BST_CHECKED, 0);
  return host;
}

}  // namespace

int main() {
  INITCOMMONCONTROLSEX init = {sizeof init, ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&init);
  StartSkinEngine(GetModuleHandleA(nullptr), "Benchmark", 0, 0);
  testing_support::ScratchProgramDir dir{{"skin\\skin.dll"}};
  if (!OpenSkinFile(dir.File("skin\\skin.dll").c_str())) {
    std::fprintf(stderr, "could not load the default skin\n");
    return 1;
  }
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = "ButtonPaintBenchmark";
  RegisterClassA(&wc);
  Host plain = MakeHost(0, "system");
  Host skinned = MakeHost(640, "skinned");
  AttachWindowSkin(skinned.window, "Dialog");
  for (HWND w : {plain.window, skinned.window}) {
    ShowWindow(w, SW_SHOW);
    UpdateWindow(w);
  }
  testing_support::PumpMessages(nullptr, 5000);
  // What the system does once after windows appear (surfaces, fonts, first paints) settles
  // before any round is timed.
  for (int i = 0; i < 20; ++i) {
    Repaint(plain.window, RDW_ERASE | RDW_ALLCHILDREN);
    Repaint(skinned.window, RDW_ERASE | RDW_ALLCHILDREN);
  }
  testing_support::PumpMessages(nullptr, 500);

  struct Pair {
    const char* what;
    HWND system, skin;
  } pairs[] = {{"push button, 100 x 28", plain.button, skinned.button},
               {"check box, 100 x 20", plain.check, skinned.check},
               {"progress bar, 100 x 18", plain.progress, skinned.progress}};
  for (const Pair& p : pairs) Compare(p.what, 50, [&] { Repaint(p.system); }, [&] { Repaint(p.skin); });
  Compare("window of 50 controls", 3, [&] { Repaint(plain.window, RDW_ERASE | RDW_ALLCHILDREN); },
          [&] { Repaint(skinned.window, RDW_ERASE | RDW_ALLCHILDREN); });
  DestroyWindow(plain.window);
  DestroyWindow(skinned.window);
  StopSkinEngine();
  return 0;
}
