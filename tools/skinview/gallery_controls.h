#pragma once
// The gallery's controls: one of each kind the skin engine knows, laid out in four
// columns under small captions, with a rebar on top and a status bar below.
#include <windows.h>

namespace skinview {

// Command and control ids the gallery window reacts to.
enum GalleryId : int {
  kIdOwnerDraw = 1004,
  kIdProgress = 1040,
  kIdProgressVertical = 1041,
  kIdProgressSmooth = 1042,
  kIdPopupMenuButton = 1090,
  kIdTipButton = 1091,
  kIdStatusBar = 1100,
  kIdRebar = 1110,
  kIdOpenSkin = 2001,
  kIdExit = 2002,
  kIdAbout = 2003,
  kIdPopupFirst = 2100,
};

// Client size the gallery needs, rebar and status bar included.
SIZE GalleryClientSize();

// Creates every control in `window`, each with the GUI font.
void CreateGalleryControls(HWND window);

// The menu bar of the gallery window.
HMENU CreateGalleryMenu();

// The popup menu that the popup-menu button opens; the caller destroys it.
HMENU CreateSamplePopupMenu();

// Draws the owner-draw button the way its owner would.
void DrawOwnerDrawButton(const DRAWITEMSTRUCT& item);

// Moves the progress bars one step (wrapping at the end).
void StepProgressBars(HWND window);

}  // namespace skinview
