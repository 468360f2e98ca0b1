#pragma once
// What the gallery's controls show: sample pictures, rows, items and menus.
#include <windows.h>
#include <commctrl.h>

namespace skinview {

// A 48 x 32 picture for the bitmap static.
HBITMAP SampleBitmap();
// Three columns and enough rows to scroll.
void FillListView(HWND list);
// Three groups of three, the first two expanded.
void FillTreeView(HWND tree);

// The menu bar of the gallery window.
HMENU CreateGalleryMenu();
// The popup menu that the popup-menu button opens; the caller destroys it.
HMENU CreateSamplePopupMenu();
// Three small coloured images for the sample popup menu's commands; the caller owns it.
HIMAGELIST CreateSampleMenuImages();

// Draws the owner-draw button the way its owner would.
void DrawOwnerDrawButton(const DRAWITEMSTRUCT& item);

}  // namespace skinview
