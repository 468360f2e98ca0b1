#pragma once
// The window registry: the one owner of "which skinner belongs to this window".
// Entries own their skinners; removing one detaches the skinner and deletes it.
#include <windows.h>

#include <vector>

namespace skin {

class Skinner;

// False (and nothing stored) when the window already has a skinner.
bool RegisterSkinner(HWND window, Skinner* skinner);
Skinner* FindSkinner(HWND window);
// Takes the entry out and hands its skinner to the caller (null when none).
Skinner* UnregisterSkinner(HWND window);
// Detaches and deletes the window's skinner; false when it had none.
bool RemoveSkinner(HWND window);
void RemoveAllSkinners();
// The registered windows in ascending handle order.
std::vector<HWND> RegisteredWindows();

}  // namespace skin
