#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>

namespace quornix {

extern const char kToolTreeRoot[];  // "小工具列表"

// Rebuilds the tool tree: the root, then one child per line of the tool list.
// False when the list cannot be read (the tree then holds only the root, collapsed).
bool RebuildToolTree(HWND tree, const std::string& listFile);

// The caret item and its label (empty when nothing is selected).
std::string SelectedLabel(HWND tree, HTREEITEM* item);

// The whole content of a file; false when it cannot be opened.
bool ReadTextFile(const std::string& path, std::string& content);

}  // namespace quornix
