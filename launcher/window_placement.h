#pragma once
#include <windows.h>

#include <string>

namespace quornix {

// Moves the window to the geometry saved in the settings file (negative left or
// top become 20). A file without a saved size leaves the window where it is.
void MoveToSavedGeometry(HWND window, const std::string& settingsFile);

// Saves the window rectangle as winleft, wintop, winwidth, winheight.
void SaveGeometry(HWND window, const std::string& settingsFile);

}  // namespace quornix
