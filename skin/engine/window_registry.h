#pragma once
// The window registry: which skinner owns which window. Entries own their skinners;
// removing one detaches the skinner from its window and deletes it.
#include <windows.h>

#include <vector>

namespace skin {

class SkinWindow;

// False (and nothing stored) when the window already has a skinner.
bool RegisterSkinner(HWND window, SkinWindow* skinner);
SkinWindow* FindSkinner(HWND window);
// Detaches and deletes the window's skinner; false when it had none.
bool RemoveSkinner(HWND window);
void RemoveAllSkinners();
// The registered windows in ascending handle order.
std::vector<HWND> RegisteredWindows();

}  // namespace skin
