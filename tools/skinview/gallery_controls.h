#pragma once
// The gallery's controls: one of each kind the skin engine knows, laid out in four
// columns under small captions, with a rebar on top and a status bar below.
#include <windows.h>

#include "tools/skinview/gallery_ids.h"

namespace skinview {

// Client size the gallery needs, rebar and status bar included.
SIZE GalleryClientSize();

// Creates every control in `window`, each with the GUI font.
void CreateGalleryControls(HWND window);
// Gives the picture its focused tree and an open drop-down list.
void PrepareShot(HWND window);

// Gives the window scroll bars of the edit, list box, list view and tree view to the
// skin engine's scroll-bar engine (when their skinners did not already).
void HandScrollBarsToEngine(HWND window);

// Moves the progress bars one step (wrapping at the end).
void StepProgressBars(HWND window);

}  // namespace skinview
