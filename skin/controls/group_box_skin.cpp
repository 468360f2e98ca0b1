/*
 * Paints group boxes in this order: the parent's background (or the button face colour), then a
 * frame image, then the caption image and its text. The frame is kept in frame_ and rebuilt only
 * when the client size or the caption's middle changes. Each paint goes into a fresh memory
 * canvas, which is copied to the screen with overlapping siblings clipped out. WM_ENABLE,
 * WM_SETTEXT and WM_SETFONT go to the control with WS_VISIBLE hidden, and the box repaints itself
 * afterwards.
 */
#include "skin/controls/group_box_skin.h"

#include "skin/controls/control_layout.h"
#include "skin/draw/gdi_draw.h"
#include "skin/draw/gdi_scoped.h"

namespace skin {

bool GroupBoxSkin::Attach(HWND control) {
  if (!ControlSkinner::Attach(control)) return false;
  // See-through is set up right after attaching, so the first paint already has the parent's
  // background beneath it.
  ShowParentThrough();
  return true;
}

void GroupBoxSkin::Paint(HDC dc) {
  RECT client;
  GetClientRect(window_, &client);
  // Without an object, or with an empty client area, nothing is drawn.
  if (!object() || client.right <= 0 || client.bottom <= 0) return;
  if (!PaintParentBackground(dc)) skindraw::FillSolid(dc, client, GetSysColor(COLOR_BTNFACE));

  char text[256] = {};
  int length = GetWindowTextA(window_, text, sizeof text);
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(window_, WM_GETFONT, 0, 0));
  skindraw::SelectGuard selected(dc, font);
  SIZE extent = {};
  // An empty caption is measured as "A", so the frame's top still sits at the middle of a line of
  // text.
  GetTextExtentPoint32A(dc, length > 0 ? text : "A", length > 0 ? length : 1, &extent);
  auto caption = Field<skinfile::NinePart>("CAPTIONIMAGE");
  skinctl::PixelRect box = skinctl::GroupCaptionRect(
      static_cast<uint32_t>(GetWindowLongA(window_, GWL_STYLE)), {0, 0, client.right, client.bottom}, extent.cx,
      extent.cy, caption.marginLeft, caption.marginTop, caption.marginRight, caption.marginBottom);
  RECT captionRect = {box.left, box.top, box.right, box.bottom};
  bool transparent = Field<int32_t>("TRANSPARENT") != 0;

  int top = skinctl::GroupFrameTop(box);
  // A resize or a font change moves the caption's middle, and either one forces the cached frame
  // to be rebuilt.
  if (!frame_.Holds(client.right, client.bottom) || frameTop_ != top) {
    auto image = Field<skinfile::NinePart>("FRAMEIMAGE");
    COLORREF key = Key();
    RECT frame = {0, top, client.right, client.bottom};
    frame_.Build(dc, client.right, client.bottom, key,
                 [&](HDC target) { skindraw::DrawNinePartFrame(target, frame, image, Skin(), key, true); });
    frameTop_ = top;
  }
  {
    // A see-through caption shows the parent's background, not the frame's top edge.
    skindraw::SavedDc saved(dc);
    // The clip lives only inside the SavedDc scope, so the caption drawn afterwards is not
    // clipped.
    if (length > 0 && transparent) ExcludeClipRect(dc, captionRect.left, captionRect.top, captionRect.right, captionRect.bottom);
    frame_.Draw(dc, 0, 0);
  }
  if (length <= 0) return;
  // Only an opaque caption gets the caption image, and its text then shrinks by the image margins.
  // For example, margins 4,2,4,2 on a box {8,0,60,16} give the text {12,2,56,14}.
  if (!transparent) {
    skindraw::DrawNinePart(dc, captionRect, caption, Skin(), Field<COLORREF>("CAPTIONCOLOR"), true);
    captionRect = {captionRect.left + caption.marginLeft, captionRect.top + caption.marginTop,
                   captionRect.right - caption.marginRight, captionRect.bottom - caption.marginBottom};
  }
  skindraw::DrawShadowText(dc, captionRect, Field<skinfile::TextStyle>("TEXTEFFECT"), text, length,
                           DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void GroupBoxSkin::ExcludeSiblings(HDC dc) const {
  RECT self;
  GetWindowRect(window_, &self);
  for (HWND w = GetWindow(window_, GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w == window_ || !IsWindowVisible(w)) continue;
    RECT r, overlap;
    GetWindowRect(w, &r);
    if (!IntersectRect(&overlap, &r, &self)) continue;
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&overlap), 2);
    ExcludeClipRect(dc, overlap.left, overlap.top, overlap.right, overlap.bottom);
  }
}

void GroupBoxSkin::OnPaint() {
  RECT client;
  GetClientRect(window_, &client);
  skindraw::PaintDc dc(window_);
  skindraw::MemoryCanvas canvas(dc.get(), client.right, client.bottom);
  if (!canvas.Ready()) return;
  Paint(canvas.Dc());
  // Siblings are excluded on the window DC only, after the canvas is painted, so the copy skips
  // the controls that lie on the box.
  ExcludeSiblings(dc.get());
  canvas.CopyTo(dc.get());
}

LRESULT GroupBoxSkin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Without an object or subclassing, the base default handling applies.
  if (!object() || !Subclassed()) return ControlSkinner::HandleMessage(message, wParam, lParam);
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_SETFONT: {
      HWND window = window_;
      LRESULT result = CallSavedHidden(message, wParam, lParam);
      if (IsWindow(window)) {
        InvalidateRect(window, nullptr, TRUE);
        UpdateWindow(window);
      }
      return result;
    }
    case WM_SIZE:
      // The cached frame is dropped so the next paint builds it at the new size.
      frame_.Drop();
      return CallSaved(message, wParam, lParam);
    default: return ControlSkinner::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace skin
