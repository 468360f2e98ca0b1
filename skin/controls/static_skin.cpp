/*
 * Paints static controls from the skin object. The background is either the parent's, for a
 * TRANSPARENT object, or the BACKIMAGE nine-part over BACKCOLOR. On that background go the
 * control's text, drawn with the TEXTEFFECT style, or its icon or bitmap. Text and enable changes
 * run through CallSavedHidden and are then repainted here.
 */
#include "skin/controls/static_skin.h"

#include <algorithm>
#include <string>

#include "skin/controls/control_layout.h"
#include "skin/draw/gdi_draw.h"
#include "skin/draw/gdi_scoped.h"

namespace skin {

// A TRANSPARENT object calls ShowParentThrough at attach.
bool StaticSkin::Attach(HWND control) {
  if (!ControlSkinner::Attach(control)) return false;
  if (!Field<int32_t>("TRANSPARENT")) return true;
  ShowParentThrough();
  return true;
}

void StaticSkin::PaintBackground(HDC dc, const RECT& client) {
  COLORREF back = Field<COLORREF>("BACKCOLOR");
  if (Field<int32_t>("TRANSPARENT")) {
    // When the parent's background can't be painted, BACKCOLOR fills the client instead.
    if (!PaintParentBackground(dc)) skindraw::FillSolid(dc, client, back);
  } else {
    skindraw::DrawNinePart(dc, client, Field<skinfile::NinePart>("BACKIMAGE"), Skin(), back, true);
  }
}

void StaticSkin::PaintText(HDC dc, const RECT& client, uint32_t style) {
  // GetWindowTextA stops at 1023 characters plus the terminator, so longer text is cut; the
  // returned length, not the buffer size, bounds the drawing.
  std::string text(1024, '\0');
  int length = GetWindowTextA(window_, &text[0], 1024);
  if (length <= 0) return;
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(window_, WM_GETFONT, 0, 0));
  skindraw::SelectGuard selected(dc, font);
  bool rtl = (GetWindowLongA(window_, GWL_EXSTYLE) & WS_EX_RTLREADING) != 0;
  skindraw::SavedDc saved(dc);
  // The saved DC restores the clip when PaintText returns, and the clip keeps shadowed text inside
  // the client.
  IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
  skindraw::DrawShadowText(dc, client, Field<skinfile::TextStyle>("TEXTEFFECT"), text.c_str(), length,
                           skinctl::StaticTextFormat(style, rtl));
}

// Icons and bitmaps too get the background first, so nothing of the system's shows around them.
void StaticSkin::Paint(HDC dc) {
  RECT client;
  GetClientRect(window_, &client);
  if (!object() || client.right <= 0 || client.bottom <= 0) return;
  PaintBackground(dc, client);
  uint32_t style = static_cast<uint32_t>(GetWindowLongA(window_, GWL_STYLE));
  switch (skinctl::StaticContentOf(style)) {
    case skinctl::StaticContent::kIcon: {
      HICON icon = reinterpret_cast<HICON>(CallSaved(STM_GETICON, 0, 0));
      if (!icon) return;
      if (style & SS_CENTERIMAGE) DrawIconEx(dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
      else DrawIcon(dc, 0, 0, icon);
      return;
    }
    case skinctl::StaticContent::kBitmap: {
      HBITMAP bitmap = reinterpret_cast<HBITMAP>(CallSaved(STM_GETIMAGE, IMAGE_BITMAP, 0));
      BITMAP info = {};
      if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) return;
      skindraw::MemoryDc source(dc);
      skindraw::SelectGuard selected(source.get(), bitmap);
      // Only what the bitmap has; past its edges the background stays.
      BitBlt(dc, 0, 0, std::min<int>(client.right, info.bmWidth), std::min<int>(client.bottom, info.bmHeight),
             source.get(), 0, 0, SRCCOPY);
      return;
    }
    case skinctl::StaticContent::kText: PaintText(dc, client, style); return;
  }
}

// Without an object, or before subclassing, every message takes the base path.
LRESULT StaticSkin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!object() || !Subclassed()) return ControlSkinner::HandleMessage(message, wParam, lParam);
  switch (message) {
    case WM_ENABLE:
    case WM_SETTEXT: {
      HWND window = window_;
      LRESULT result = CallSavedHidden(message, wParam, lParam);
      if (IsWindow(window)) {
        // FALSE skips the erase, since Paint redraws the background itself.
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
      }
      return result;
    }
    default: return ControlSkinner::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace skin
