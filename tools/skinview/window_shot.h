#pragma once
#include <windows.h>

#include <string>

namespace skinview {

// Saves the window's picture, frame included, as a 24-bit BMP file: copied from the
// screen while the window is shown (Wine's PrintWindow leaves out the child controls
// and a skinned frame), else painted by the window into a memory bitmap with
// PrintWindow. False when nothing could be captured or written.
bool SaveWindowShot(HWND window, const std::string& path);

}  // namespace skinview
