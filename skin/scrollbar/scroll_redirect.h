#pragma once
// The eight scroll-bar functions of user32, served from the scroll-bar engine's record
// for windows it has taken over and by the system for every other window and SB_CTL.
//
// The functions are patched where their code starts, so every caller reaches the
// replacement: the executable, modules loaded later, addresses taken with GetProcAddress
// and the controls of user32 and comctl32 themselves. An export that only jumps on (to
// win32u under Wine) is followed and its target patched, since user32's own controls
// call that directly. The engine reaches the system through System(); of those, the
// ones the engine uses (GetScrollInfo, SetScrollInfo, ShowScrollBar, EnableScrollBar)
// never come back through a replacement.
#include <windows.h>

namespace skinscroll {

struct SystemScrollFunctions {
  BOOL(WINAPI* EnableScrollBar)(HWND, UINT, UINT);
  BOOL(WINAPI* GetScrollInfo)(HWND, int, LPSCROLLINFO);
  int(WINAPI* GetScrollPos)(HWND, int);
  BOOL(WINAPI* GetScrollRange)(HWND, int, LPINT, LPINT);
  int(WINAPI* SetScrollInfo)(HWND, int, LPCSCROLLINFO, BOOL);
  int(WINAPI* SetScrollPos)(HWND, int, int, BOOL);
  BOOL(WINAPI* SetScrollRange)(HWND, int, int, int, BOOL);
  BOOL(WINAPI* ShowScrollBar)(HWND, int, BOOL);
};

// The system's own functions, patched or not.
const SystemScrollFunctions& System();

// Patches the eight functions; returns how many now reach the replacements (8 when
// all). A second call while installed does nothing.
int InstallScrollRedirect();
// Puts every patched byte back; the process is as it was before the install.
void RemoveScrollRedirect();
bool ScrollRedirectInstalled();

}  // namespace skinscroll
