#pragma once
// What the scroll-bar engine's source files share; not part of its interface.
#include <windows.h>

namespace skinscroll {

// The frame measured again (the bars' space may have changed).
inline void RefreshFrame(HWND window) {
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

inline void NcRepaint(HWND window) { SendMessageA(window, WM_NCPAINT, 1, 0); }

// Whether bar `bar` of the window is the one a press is tracking now.
bool BarTracked(HWND window, int bar);

}  // namespace skinscroll
