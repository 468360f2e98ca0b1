#pragma once
// Small helpers the popup menu's source files share; not part of the menu's interface.
#include <windows.h>

#include "skin/file/skin.h"
#include "skin/image/image.h"

namespace skin {
namespace popup_parts {

// WM_MENUSELECT's wParam when the menu closed.
constexpr WPARAM kMenuClosed = 0xFFFF0000;

inline int Width(const RECT& r) { return r.right - r.left; }
inline int Height(const RECT& r) { return r.bottom - r.top; }
inline RECT ToRect(const skinimage::PixelRect& r) { return {r.left, r.top, r.right, r.bottom}; }
inline skinimage::PixelRect ToPixels(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

inline bool Present(const skinfile::ImagePiece& p) { return p.image[0] && p.right > p.left && p.bottom > p.top; }
inline bool Present(const skinfile::NinePart& p) { return p.image[0] && p.right > p.left && p.bottom > p.top; }

}  // namespace popup_parts
}  // namespace skin
