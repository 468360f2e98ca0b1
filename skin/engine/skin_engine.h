#pragma once
// The skin engine's public operations. Every operation returns 1 on success and
// 0 on failure (unless its comment says otherwise) and records why in the calling
// thread's error code, read with GetSkinError.
#include <windows.h>
#include <commctrl.h>

#include "skin/core/skin_errors.h"
#include "skin/core/skin_messages.h"

// The private messages hosts may answer (WM_SKIN_QUERYSKIP) or send.
using skin::WM_SKIN_DETACHCHILD;
using skin::WM_SKIN_QUERYSKIP;
using skin::WM_SKINMENU_ENDLOOP;
using skin::WM_SKINMENU_KEY;

// A skin object of the current skin; owned by the skin, never by the host.
struct SkinObject;

// One menu command and the index of its image in the menu image lists.
struct MenuImagePair {
  UINT command;
  int image;
};

// Life cycle and skins.
int StartSkinEngine(HINSTANCE instance, const char* name, int reserved1, int reserved2);
void StopSkinEngine();
int GetSkinError();
int OpenSkinFile(const char* path);
int OpenSkinResource(HMODULE module, const char* name, const char* type);

// Attaching skins to windows.
int AttachMenuFrameSkin(HWND window, const char* objectName);
int AttachShapedWindowSkin(HWND window, const char* objectName);
int AttachWindowSkin(HWND window, const char* objectName);
int DetachWindowSkin(HWND window);
int SetDefaultDialogObject(const char* objectName);
int ClearDefaultDialogObject();
int RegisterSkinChangeNotify(HWND window, UINT message);
int UnregisterSkinChangeNotify(HWND window);

// Scroll bars: bar is 0 horizontal, 1 vertical, 3 both.
int EnableSkinScrollbars(HWND window, int bar);
int DisableSkinScrollbars(HWND window);

// Frame parts of skinned windows.
int EnableFrameButton(HWND window, const char* buttonName, BOOL enable);
int GetFrameButtonState(HWND window, const char* buttonName, int* state);
int SetFrameButtonState(HWND window, const char* buttonName, int state);
int SetFrameButtonTip(HWND window, const char* buttonName, const char* text);
int RedrawFrameArea(HWND window, const char* areaName);
int SetWindowTip(HWND window, const char* text);
HMENU GetSkinnedMenu(HWND window);
int SetSkinnedMenu(HWND window, HMENU menu);
int SetWindowAccelerators(HWND window, HACCEL accelerators);

// Popup menus. The flags of OpenPopupMenu are accepted and not applied.
int OpenPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner);
int OpenPopupMenuWithObject(HMENU menu, const char* objectName, UINT alignment, int x, int y, HWND owner,
                            const MenuImagePair* map, int mapCount, HIMAGELIST normal, HIMAGELIST hot,
                            HIMAGELIST disabled);
int SetWindowMenuImages(HWND window, const MenuImagePair* map, int mapCount, HIMAGELIST normal, HIMAGELIST hot,
                        HIMAGELIST disabled);

// Skin objects and drawing (a null object fails).
SkinObject* FindSkinObject(const char* objectName);
int GetSkinTransparency(COLORREF* color, BOOL* enabled);
int DrawObjectImage(SkinObject* object, const char* property, HDC dc, const RECT* rect);
int DrawObjectNinePart(SkinObject* object, const char* property, HDC dc, const RECT* rect);
int DrawObjectNinePartFrame(SkinObject* object, const char* property, HDC dc, const RECT* rect);
int DrawObjectText(SkinObject* object, const char* property, HDC dc, const RECT* rect, const char* text, int length,
                   UINT format);
int GetObjectFont(SkinObject* object, const char* property, LOGFONTA* font, COLORREF* color);
int GetObjectColor(SkinObject* object, const char* property, COLORREF* color);
int GetObjectValue(SkinObject* object, const char* property, DWORD* value);
int GetObjectFlag(SkinObject* object, const char* property, int* flag);
int GetObjectInt(SkinObject* object, const char* property, int* value);
// Copies the text when *size is large enough and the value is non-empty; otherwise
// stores the size needed in *size and fails.
int GetObjectText(SkinObject* object, const char* property, char* buffer, int* size);
// The image list built from an image-list object, or null; the caller owns it.
HIMAGELIST CreateObjectImageList(const char* objectName);
int ShowSkinTip(int unused, const char* text, void* reserved);
int HideSkinTip();

// Fields of a skin object; always 1 for a valid object.
int GetObjectType(SkinObject* object, int* type);
int GetObjectName(SkinObject* object, char* name51);
int GetObjectColors(SkinObject* object, COLORREF* a, COLORREF* b, COLORREF* c);
int GetObjectSecondText(SkinObject* object, char* text51);
int GetObjectPlacement(SkinObject* object, RECT* placement, BOOL* autoPlace);

// Reserved entry points; always fail with SKINERR_UNSUPPORTED.
int SkinReserved1();
int SkinReserved2();
