#pragma once
#include <windows.h>

#include <string>

namespace skinview {

// Saves the window's picture, frame included, as a 24-bit BMP file. The window paints
// itself into a memory bitmap (PrintWindow); where it cannot, the picture is copied
// from the screen. False when nothing could be captured or written.
bool SaveWindowShot(HWND window, const std::string& path);

}  // namespace skinview
