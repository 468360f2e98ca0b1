// Operations whose machinery (popup menus, scroll bars and the tooltip) this engine
// does not have yet: each fails honestly with SKINERR_UNSUPPORTED,
// so hosts keep the system look.
#include "skin/engine/skin_engine.h"
#include "skin/engine/skin_errors.h"

using skin::Unsupported;


int EnableSkinScrollbars(HWND, int) { return Unsupported(); }
int DisableSkinScrollbars(HWND) { return Unsupported(); }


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
