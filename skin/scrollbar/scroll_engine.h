#pragma once
// The scroll-bar side of the engine's life cycle: the function redirection from start
// to stop, the windows whose bars the engine draws, and the skin's sizes for them.
#include <windows.h>

namespace skin {

// At start: redirects the scroll-bar functions on systems the engine serves.
void StartScrollBars();
// At stop: gives every taken-over window its bars back and removes the redirection.
void StopScrollBars();
// After a skin load: the new skin's sizes for every listed window still there.
void RefreshScrollBarSizes();
// Takes a window's bars over (a system the engine does not serve keeps its own and
// that is no failure); SKINERR_NONE or the error.
int HandScrollBarsOver(HWND window, int bar);
// Gives a window's bars back to the system with their values.
void TakeScrollBarsBack(HWND window);

}  // namespace skin
