// A module loaded after the engine started: it asks for scroll values through its own
// imports and through addresses it looks up itself.
#include <windows.h>

extern "C" __declspec(dllexport) int ProbeImportedPos(HWND window, int bar) { return GetScrollPos(window, bar); }

extern "C" __declspec(dllexport) int ProbeImportedSetPos(HWND window, int bar, int pos) {
  return SetScrollPos(window, bar, pos, TRUE);
}

extern "C" __declspec(dllexport) BOOL ProbeLookedUpInfo(HWND window, int bar, SCROLLINFO* info) {
  using GetInfo = BOOL(WINAPI*)(HWND, int, LPSCROLLINFO);
  auto get = reinterpret_cast<GetInfo>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetScrollInfo"));
  return get ? get(window, bar, info) : FALSE;
}

extern "C" __declspec(dllexport) int ProbeLookedUpSetPos(HWND window, int bar, int pos) {
  using SetPos = int(WINAPI*)(HWND, int, int, BOOL);
  auto set = reinterpret_cast<SetPos>(GetProcAddress(GetModuleHandleA("user32.dll"), "SetScrollPos"));
  return set ? set(window, bar, pos, TRUE) : -1;
}
