// Prints what skinned scroll bars cost under the running system: GetScrollInfo through
// the redirection on a taken-over window and on an ordinary one against the system's
// own function, and a non-client paint of a window with a skinned vertical bar against
// the same window painted by the system. It measures; it does not pass or fail.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>

#include "bench_timing.h"
#include "skin/engine/skin_engine.h"
#include "skin/scrollbar/scroll_redirect.h"
#include "support/process_fixture.h"
#include "support/wait.h"

namespace {

double MicrosecondsPerCall(int calls, const std::function<void()>& call) {
  return 1000.0 * bench::MillisecondsPerCall(calls, call);
}

HWND MakeWindow(int x) {
  HWND w = CreateWindowExA(0, "ScrollBenchmark", "", WS_POPUP | WS_BORDER | WS_VSCROLL | WS_VISIBLE, x, 0, 200, 400,
                           nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  SCROLLINFO info = {sizeof info, SIF_ALL, 0, 1000, 100, 300, 0};
  SetScrollInfo(w, SB_VERT, &info, TRUE);
  return w;
}

}  // namespace

int main() {
  StartSkinEngine(GetModuleHandleA(nullptr), "Benchmark", 0, 0);
  std::string skin = testing_support::BuildBinDir() + "skin\\skin.dll";
  if (!OpenSkinFile(skin.c_str())) {
    std::fprintf(stderr, "could not load %s\n", skin.c_str());
    return 1;
  }
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "ScrollBenchmark";
  RegisterClassA(&wc);
  HWND skinned = MakeWindow(0), plain = MakeWindow(300);
  if (!EnableSkinScrollbars(skinned, SB_BOTH)) {
    std::fprintf(stderr, "the engine did not take the bars over (error %d)\n", GetSkinError());
    return 1;
  }
  testing_support::PumpMessages();

  const int calls = 200000;
  SCROLLINFO info = {sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  double system = MicrosecondsPerCall(calls, [&] { skinscroll::System().GetScrollInfo(plain, SB_VERT, &info); });
  double ordinary = MicrosecondsPerCall(calls, [&] { GetScrollInfo(plain, SB_VERT, &info); });
  double engine = MicrosecondsPerCall(calls, [&] { GetScrollInfo(skinned, SB_VERT, &info); });
  std::printf("GetScrollInfo, system function:            %8.3f us\n", system);
  std::printf("GetScrollInfo, redirected, ordinary window: %8.3f us  (%.2f x system)\n", ordinary, ordinary / system);
  std::printf("GetScrollInfo, redirected, taken over:      %8.3f us  (%.2f x system)\n", engine, engine / system);

  const int paints = 500;
  double systemPaint = MicrosecondsPerCall(paints, [&] {
    SendMessageA(plain, WM_NCPAINT, 1, 0);
    GdiFlush();
  });
  double skinnedPaint = MicrosecondsPerCall(paints, [&] {
    SendMessageA(skinned, WM_NCPAINT, 1, 0);
    GdiFlush();
  });
  std::printf("Non-client paint, system vertical bar:      %8.1f us\n", systemPaint);
  std::printf("Non-client paint, skinned vertical bar:     %8.1f us  (%.2f x system)\n", skinnedPaint,
              skinnedPaint / systemPaint);
  DestroyWindow(skinned);
  DestroyWindow(plain);
  StopSkinEngine();
  return 0;
}
