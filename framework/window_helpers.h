#pragma once
#include <windows.h>

namespace framework {

// Appends a separator and the About item (the string resource's text, command `command`)
// to the window's system menu; nothing when the window has none or the string is empty.
void AppendAboutItem(HWND window, UINT stringId, UINT command);

// While the window is minimised, paints its icon centred in the client area and returns
// true; otherwise leaves the paint to the default handling and returns false.
bool PaintIconWhenMinimised(HWND window, HICON icon);

// Sets the icon as the window's large and small icon.
void SetWindowIcons(HWND window, HICON icon);

// Centres the window on its owner, inside the work area of the owner's monitor; on that
// work area itself when the owner is hidden (in the tray) or minimised.
void CentreOnOwner(HWND window, HWND owner);

}  // namespace framework
