// Prints what skinned content controls cost under the running system: scrolling a list
// view of 1,000 rows by pages from top to bottom, and typing 300 characters into an
// edit, each on a window wearing the default skin against the same on a plain window.
// It measures; it does not pass or fail.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <functional>
#include <string>

#include "bench_timing.h"
#include "skin/engine/skin_engine.h"
#include "support/wait.h"

namespace {

using bench::Milliseconds;

// One top-level window holding a report-style list view and a multi-line edit.
struct Panel {
  HWND window, list, edit;
};

// x places the window; the two panels sit at 0 and 440, and each is 420 wide, so they do not
// overlap.
Panel MakePanel(int x, const char* title) {
  Panel p;
  p.window = CreateWindowExA(0, "ContentBenchmark", title, WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE | WS_CLIPCHILDREN,
                             x, 0, 420, 520, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  p.list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 10, 10, 380, 300,
                           p.window, nullptr, GetModuleHandleA(nullptr), nullptr);
  p.edit = CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", "",
                           WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, 10, 320, 380, 150,
                           p.window, nullptr, GetModuleHandleA(nullptr), nullptr);
  const char* headings[] = {"名称", "大小", "状态"};
  for (int i = 0; i < 3; ++i) {
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 120;
    column.pszText = const_cast<char*>(headings[i]);
    SendMessageA(p.list, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
  }
  // Only the first column gets text; name stays alive until SendMessageA returns.
  for (int row = 0; row < 1000; ++row) {
    std::string name = "文件 " + std::to_string(row) + ".dat";
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = const_cast<char*>(name.c_str());
    SendMessageA(p.list, LVM_INSERTITEMA, row, reinterpret_cast<LPARAM>(&item));
  }
  return p;
}

// Starts from the top outside the timed part, then pages down until the top index stops changing.
// The final page-down that no longer moves is included in the time, and guard caps the loop at
// 1,000 pages.
double ScrollThrough(HWND list) {
  SendMessageA(list, WM_VSCROLL, SB_TOP, 0);
  UpdateWindow(list);
  return Milliseconds([&] {
    for (int guard = 0; guard < 1000; ++guard) {
      int top = static_cast<int>(SendMessageA(list, LVM_GETTOPINDEX, 0, 0));
      SendMessageA(list, WM_VSCROLL, SB_PAGEDOWN, 0);
      // UpdateWindow paints each page before the next step, so the paint cost falls inside the
      // timing.
      UpdateWindow(list);
      if (SendMessageA(list, LVM_GETTOPINDEX, 0, 0) == top) break;
    }
    // GdiFlush sends any batched GDI calls before the timer stops.
    GdiFlush();
  });
}

double Type(HWND edit) {
  SetWindowTextA(edit, "");
  return Milliseconds([&] {
    for (int i = 0; i < 300; ++i) {
      // Every 40th character (i = 39, 79, …, 279, seven in all) is a carriage return; the rest
      // cycle through a to z. lParam 1 is a repeat count of one.
      SendMessageA(edit, WM_CHAR, i % 40 == 39 ? '\r' : 'a' + i % 26, 1);
      UpdateWindow(edit);
    }
    GdiFlush();
  });
}

}  // namespace

int main() {
  INITCOMMONCONTROLSEX init = {sizeof init, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&init);
  StartSkinEngine(GetModuleHandleA(nullptr), "Benchmark", 0, 0);
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string skin(path);
  // The skin is expected beside the executable: the path is cut after its last backslash and
  // skin\skin.dll is appended.
  skin = skin.substr(0, skin.find_last_of('\\') + 1) + "skin\\skin.dll";
  if (!OpenSkinFile(skin.c_str())) {
    std::fprintf(stderr, "could not load %s\n", skin.c_str());
    return 1;
  }
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = "ContentBenchmark";
  RegisterClassA(&wc);
  Panel skinned = MakePanel(0, "skinned");
  Panel plain = MakePanel(440, "plain");
  // Both panels are built the same way; only this one gets the skin, so the two differ in that
  // alone.
  AttachWindowSkin(skinned.window, "Dialog");
  testing_support::PumpMessages();

  // Each side runs once untimed first, and only the second run of each is kept.
  ScrollThrough(skinned.list);  // warm up
  ScrollThrough(plain.list);
  double scrollSkinned = ScrollThrough(skinned.list), scrollPlain = ScrollThrough(plain.list);
  Type(skinned.edit);
  Type(plain.edit);
  // Type clears the edit first, so the timed run starts from the same empty text as the warm-up.
  double typeSkinned = Type(skinned.edit), typePlain = Type(plain.edit);
  // A ratio above 1 means the skinned control was slower.
  std::printf("list view, 1,000 rows by pages: skinned %.1f ms, plain %.1f ms, ratio %.2f\n", scrollSkinned,
              scrollPlain, scrollSkinned / scrollPlain);
  std::printf("edit, 300 characters typed:     skinned %.1f ms, plain %.1f ms, ratio %.2f\n", typeSkinned,
              typePlain, typeSkinned / typePlain);
  DestroyWindow(skinned.window);
  DestroyWindow(plain.window);
  StopSkinEngine();
  return 0;
}
