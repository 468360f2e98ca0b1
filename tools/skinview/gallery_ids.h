#pragma once
// Command and control ids of the gallery window.

namespace skinview {

enum GalleryId : int {
  kIdOwnerDraw = 1004,
  kIdProgress = 1040,
  kIdProgressVertical = 1041,
  kIdProgressSmooth = 1042,
  kIdScrollBarDisabled = 1087,
  kIdPopupMenuButton = 1090,
  kIdTipButton = 1091,
  kIdButtonStates = 1095,
  kIdFocusedTree = 1073,
  kIdStatusBar = 1100,
  kIdRebar = 1110,
  kIdOpenSkin = 2001,
  kIdExit = 2002,
  kIdAbout = 2003,
  kIdPopupFirst = 2100,
};

}  // namespace skinview
