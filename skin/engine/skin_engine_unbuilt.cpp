// Operations whose machinery (the window skinners, popup menus, scroll bars and the
// tooltip) this engine does not have yet: each fails honestly with SKINERR_UNSUPPORTED,
// so hosts keep the system look.
#include "skin/engine/skin_engine.h"
#include "skin/engine/skin_errors.h"

using skin::Unsupported;

int AttachMenuFrameSkin(HWND, const char*) { return Unsupported(); }
int AttachShapedWindowSkin(HWND, const char*) { return Unsupported(); }
int AttachWindowSkin(HWND, const char*) { return Unsupported(); }
int DetachWindowSkin(HWND) { return Unsupported(); }

int EnableSkinScrollbars(HWND, int) { return Unsupported(); }
int DisableSkinScrollbars(HWND) { return Unsupported(); }

int EnableFrameButton(HWND, const char*, BOOL) { return Unsupported(); }
int GetFrameButtonState(HWND, const char*, int*) { return Unsupported(); }
int SetFrameButtonState(HWND, const char*, int) { return Unsupported(); }
int SetFrameButtonTip(HWND, const char*, const char*) { return Unsupported(); }
int RedrawFrameArea(HWND, const char*) { return Unsupported(); }
int SetWindowTip(HWND, const char*) { return Unsupported(); }
HMENU GetSkinnedMenu(HWND) {
  Unsupported();
  return nullptr;
}
int SetSkinnedMenu(HWND, HMENU) { return Unsupported(); }

int OpenPopupMenu(HMENU, UINT, int, int, HWND) { return Unsupported(); }
int OpenPopupMenuWithObject(HMENU, const char*, UINT, int, int, HWND, const MenuImagePair*, int, HIMAGELIST, HIMAGELIST,
                            HIMAGELIST) {
  return Unsupported();
}
int SetWindowMenuImages(HWND, const MenuImagePair*, int, HIMAGELIST, HIMAGELIST, HIMAGELIST) { return Unsupported(); }

int ShowSkinTip(int, const char*, void*) { return Unsupported(); }
int HideSkinTip() { return Unsupported(); }

int SkinReserved1() { return Unsupported(); }
int SkinReserved2() { return Unsupported(); }
