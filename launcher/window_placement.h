#pragma once
#include <windows.h>

#include <string>

namespace quornix {

// Moves the window to the geometry saved in the settings file (negative left or
// top become 20). A file without a saved size leaves the window where it is.
void MoveToSavedGeometry(HWND window, const std::string& settingsFile);

// Shows the window at the saved geometry, put back on the screen when it lies beyond it,
// records mini = "0" and brings it to the front. Without a saved size the window keeps
// its own size at (20, 20), since a hidden window sits off screen.
void ShowAtSavedGeometry(HWND window, const std::string& settingsFile);

// Saves the window rectangle as winleft, wintop, winwidth, winheight.
void SaveGeometry(HWND window, const std::string& settingsFile);

}  // namespace quornix
