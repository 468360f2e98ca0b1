// Operations whose machinery this engine does not have yet: each fails honestly
// with SKINERR_UNSUPPORTED, so hosts fall back to the system look.
#include "skin/engine/skin_engine.h"
#include "skin/engine/skin_errors.h"

using skin::Unsupported;

int StartSkinEngine(HINSTANCE, const char*, int, int) { return Unsupported(); }
void StopSkinEngine() {}
int OpenSkinFile(const char*) { return Unsupported(); }
int OpenSkinResource(HMODULE, const char*, const char*) { return Unsupported(); }

int AttachMenuFrameSkin(HWND, const char*) { return Unsupported(); }
int AttachShapedWindowSkin(HWND, const char*) { return Unsupported(); }
int AttachWindowSkin(HWND, const char*) { return Unsupported(); }
int DetachWindowSkin(HWND) { return Unsupported(); }
int SetDefaultDialogObject(const char*) { return Unsupported(); }
int ClearDefaultDialogObject() { return Unsupported(); }
int RegisterSkinChangeNotify(HWND, UINT) { return Unsupported(); }
int UnregisterSkinChangeNotify(HWND) { return Unsupported(); }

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
int SetWindowAccelerators(HWND, HACCEL) { return Unsupported(); }

int OpenPopupMenu(HMENU, UINT, int, int, HWND) { return Unsupported(); }
int OpenPopupMenuWithObject(HMENU, const char*, UINT, int, int, HWND, const MenuImagePair*, int, HIMAGELIST, HIMAGELIST,
                            HIMAGELIST) {
  return Unsupported();
}
int SetWindowMenuImages(HWND, const MenuImagePair*, int, HIMAGELIST, HIMAGELIST, HIMAGELIST) { return Unsupported(); }

SkinObject* FindSkinObject(const char*) {
  Unsupported();
  return nullptr;
}
int GetSkinTransparency(COLORREF*, BOOL*) { return Unsupported(); }
int DrawObjectImage(SkinObject*, const char*, HDC, const RECT*) { return Unsupported(); }
int DrawObjectNinePart(SkinObject*, const char*, HDC, const RECT*) { return Unsupported(); }
int DrawObjectNinePartFrame(SkinObject*, const char*, HDC, const RECT*) { return Unsupported(); }
int DrawObjectText(SkinObject*, const char*, HDC, const RECT*, const char*, int, UINT) { return Unsupported(); }
int GetObjectFont(SkinObject*, const char*, LOGFONTA*, COLORREF*) { return Unsupported(); }
int GetObjectColor(SkinObject*, const char*, COLORREF*) { return Unsupported(); }
int GetObjectValue(SkinObject*, const char*, DWORD*) { return Unsupported(); }
int GetObjectFlag(SkinObject*, const char*, int*) { return Unsupported(); }
int GetObjectInt(SkinObject*, const char*, int*) { return Unsupported(); }
int GetObjectText(SkinObject*, const char*, char*, int*) { return Unsupported(); }
HIMAGELIST CreateObjectImageList(const char*) {
  Unsupported();
  return nullptr;
}
int ShowSkinTip(int, const char*, void*) { return Unsupported(); }
int HideSkinTip() { return Unsupported(); }

int GetObjectType(SkinObject*, int*) { return Unsupported(); }
int GetObjectName(SkinObject*, char*) { return Unsupported(); }
int GetObjectColors(SkinObject*, COLORREF*, COLORREF*, COLORREF*) { return Unsupported(); }
int GetObjectSecondText(SkinObject*, char*) { return Unsupported(); }
int GetObjectPlacement(SkinObject*, RECT*, BOOL*) { return Unsupported(); }

int SkinReserved1() { return Unsupported(); }
int SkinReserved2() { return Unsupported(); }
