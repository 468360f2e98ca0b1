// Operations whose machinery (popup menus and scroll bars) this engine
// does not have yet: each fails honestly with SKINERR_UNSUPPORTED, so hosts keep the
// system look. Those that need a started engine say so first.
#include "skin/core/engine_state.h"
#include "skin/core/skin_errors.h"
#include "skin/engine/skin_engine.h"

using skin::Started;
using skin::Unsupported;

int EnableSkinScrollbars(HWND, int) { return Started() ? Unsupported() : 0; }
int DisableSkinScrollbars(HWND) { return Started() ? Unsupported() : 0; }

int OpenPopupMenu(HMENU, UINT, int, int, HWND) { return Started() ? Unsupported() : 0; }
int OpenPopupMenuWithObject(HMENU, const char*, UINT, int, int, HWND, const MenuImagePair*, int, HIMAGELIST, HIMAGELIST,
                            HIMAGELIST) {
  return Unsupported();
}
int SetWindowMenuImages(HWND, const MenuImagePair*, int, HIMAGELIST, HIMAGELIST, HIMAGELIST) { return Unsupported(); }

int SkinReserved1() { return Unsupported(); }
int SkinReserved2() { return Unsupported(); }
