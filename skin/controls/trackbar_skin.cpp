// Trackbar (kind 13): the control keeps its position and tracking; the skinner paints
// background, channel and thumb from the skin where the control says they are. Tick
// marks are switched off while skinned and come back when the skinner lets go.
// A vertical trackbar's background and channel are drawn on their side and turned.
#include <windows.h>
#include <commctrl.h>

#include "skin/controls/bar_layout.h"
#include "skin/controls/trackbar_skin.h"
#include "skin/core/window_registry.h"
#include "skin/draw/gdi_draw.h"
#include "skin/draw/gdi_scoped.h"

namespace skin {

namespace {

PixelRect ToPixel(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
RECT ToRect(const PixelRect& r) { return {r.left, r.top, r.right, r.bottom}; }

class TrackbarSkin : public ControlSkinner {
 public:
  using ControlSkinner::ControlSkinner;

  bool Attach(HWND control) override;
  void Detach() override;
  void Paint(HDC dc) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  skinfile::NinePart Nine(const char* name) const {
    return object()->Get<skinfile::NinePart>(object()->OffsetOf(name));
  }
  // Background and channel of the client, upright.
  void PaintUpright(HDC dc, const RECT& client, const RECT& channel);
  void PaintVertical(HDC dc, const RECT& client, const RECT& channel);
  ThumbLook LookOfThumb(const RECT& thumb) const;
  void PaintThumb(HDC dc, const RECT& thumb, bool vertical, COLORREF key);
  // Sends the mouse message to the control and shows the result at once.
  LRESULT PassMouse(UINT message, WPARAM wParam, LPARAM lParam);

  // The style as it was before the skinner attached; only its TBS_NOTICKS bit is used on Detach.
  LONG savedStyle_ = 0;
  // Set by a successful Attach and cleared by Detach, so the tick bit is restored at most once.
  bool styleSaved_ = false;
};

bool TrackbarSkin::Attach(HWND control) {
  // Read before the base Attach, and kept only if attaching succeeds.
  LONG style = GetWindowLongA(control, GWL_STYLE);
  if (!ControlSkinner::Attach(control)) return false;
  savedStyle_ = style;
  styleSaved_ = true;
  SetWindowLongA(control, GWL_STYLE, style | TBS_NOTICKS);
  return true;
}

void TrackbarSkin::Detach() {
  // The handle is copied before the base Detach so the tick bit can be restored afterwards;
  // nothing is restored while the window is being destroyed or once it is gone.
  HWND window = window_;
  bool restore = styleSaved_ && window && IsWindow(window) && !destroying_;
  styleSaved_ = false;
  ControlSkinner::Detach();
  if (restore) {
    // Only the tick bit goes back: the window became visible (or was disabled) since.
    LONG now = GetWindowLongA(window, GWL_STYLE);
    // E.g. if the application had TBS_NOTICKS itself, the bit stays set; otherwise it is cleared,
    // and every other bit keeps its current value.
    SetWindowLongA(window, GWL_STYLE, (now & ~TBS_NOTICKS) | (savedStyle_ & TBS_NOTICKS));
    InvalidateRect(window, nullptr, TRUE);
  }
}

void TrackbarSkin::PaintUpright(HDC dc, const RECT& client, const RECT& channel) {
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  if (!object()->Get<int32_t>(object()->OffsetOf("TRANSPARENT")) || !PaintParentBackground(dc))
    skindraw::DrawNinePart(dc, client, Nine("BACKGROUND"), Skin(), face, true);
  skindraw::DrawNinePart(dc, channel, Nine("CHANNEL"), Skin(), face, true);
}

void TrackbarSkin::PaintVertical(HDC dc, const RECT& client, const RECT& channel) {
  // The client rectangle starts at 0, 0, so right and bottom are its size.
  int width = client.right, height = client.bottom;
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  // Drawing happens on a height x width canvas; e.g. a 30 x 200 client gets a 200 x 30 canvas,
  // where the skin's horizontal images fit.
  skindraw::MemoryCanvas side(dc, height, width);
  if (!side.Ready()) return;
  RECT sideways = {0, 0, height, width};
  bool drawn = false;
  if (object()->Get<int32_t>(object()->OffsetOf("TRANSPARENT"))) {
    // The parent paints upright; its picture is laid on its side like the rest.
    skindraw::MemoryCanvas upright(dc, width, height);
    if (upright.Ready() && PaintParentBackground(upright.Dc())) {
      skindraw::Image back =
          skindraw::BitmapToImage(static_cast<HBITMAP>(GetCurrentObject(upright.Dc(), OBJ_BITMAP))).Rotate90();
      skindraw::OwnedBitmap bitmap(skindraw::ImageToBitmap(back));
      skindraw::MemoryDc source(dc);
      if (bitmap && source) {
        skindraw::SelectGuard select(source.get(), bitmap.get());
        BitBlt(side.Dc(), 0, 0, height, width, source.get(), 0, 0, SRCCOPY);
        drawn = true;
      }
    }
  }
  // Without a transparent object, or when the parent could not paint, the BACKGROUND image fills
  // the sideways canvas.
  if (!drawn) skindraw::DrawNinePart(side.Dc(), sideways, Nine("BACKGROUND"), Skin(), face, true);
  skindraw::DrawNinePart(side.Dc(), ToRect(SidewaysRect(ToPixel(channel), height)), Nine("CHANNEL"), Skin(), face,
                         true);
  skindraw::Image turned =
      skindraw::BitmapToImage(static_cast<HBITMAP>(GetCurrentObject(side.Dc(), OBJ_BITMAP))).Rotate270();
  skindraw::OwnedBitmap bitmap(skindraw::ImageToBitmap(turned));
  skindraw::MemoryDc source(dc);
  if (!bitmap || !source) return;
  skindraw::SelectGuard select(source.get(), bitmap.get());
  BitBlt(dc, 0, 0, width, height, source.get(), 0, 0, SRCCOPY);
}

void TrackbarSkin::Paint(HDC dc) {
  RECT client, channel = {}, thumb = {};
  GetClientRect(window_, &client);
  if (!object()) {
    CallSaved(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    return;
  }
  CallSaved(TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
  CallSaved(TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  bool vertical = (GetWindowLongA(window_, GWL_STYLE) & TBS_VERT) != 0;
  // The control reports a vertical channel lying down; it stands along the client.
  if (vertical && channel.right - channel.left > channel.bottom - channel.top)
    channel = {channel.top, channel.left, channel.bottom, channel.right};
  if (vertical) PaintVertical(dc, client, channel);
  else PaintUpright(dc, client, channel);

  uint32_t key;
  bool keyed;
  Skin().Transparency(&key, &keyed);
  ThumbLook look = LookOfThumb(thumb);
  // Hot and pressed thumbs are drawn on their own canvas, and each pixel passes through
  // ThumbPixel; if the canvas fails, the plain thumb is drawn instead.
  if (look != ThumbLook::kNormal) {
    // The thumb on a canvas of its own, then lightened or darkened.
    int w = thumb.right - thumb.left, h = thumb.bottom - thumb.top;
    skindraw::MemoryCanvas own(dc, w, h);
    if (own.Ready()) {
      RECT at = {0, 0, w, h};
      skindraw::FillSolid(own.Dc(), at, key);
      PaintThumb(own.Dc(), at, vertical, key);
      skindraw::Image image = skindraw::BitmapToImage(static_cast<HBITMAP>(GetCurrentObject(own.Dc(), OBJ_BITMAP)));
      // Repacks the COLORREF (0x00BBGGRR) as 0xRRGGBB, the form ThumbPixel is given alongside the
      // image's pixels; e.g. RGB(1, 2, 3) becomes 0x010203.
      uint32_t keyPixel = GetRValue(key) << 16 | GetGValue(key) << 8 | GetBValue(key);
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.at(x, y) = ThumbPixel(image.at(x, y), look, keyPixel);
      skindraw::DrawImageTransparent(dc, image, thumb, key);
      return;
    }
  }
  PaintThumb(dc, thumb, vertical, key);
}

ThumbLook TrackbarSkin::LookOfThumb(const RECT& thumb) const {
  // A disabled trackbar always shows the normal thumb. Pressed needs mouse capture and the left
  // button still down; hot needs Hovered() and the cursor inside the thumb.
  if (!IsWindowEnabled(window_)) return ThumbLook::kNormal;
  if (GetCapture() == window_ && (GetKeyState(VK_LBUTTON) & 0x8000)) return ThumbLook::kPressed;
  POINT cursor;
  if (!Hovered() || !GetCursorPos(&cursor)) return ThumbLook::kNormal;
  ScreenToClient(window_, &cursor);
  return PtInRect(&thumb, cursor) ? ThumbLook::kHot : ThumbLook::kNormal;
}

void TrackbarSkin::PaintThumb(HDC dc, const RECT& thumb, bool vertical, COLORREF key) {
  skinfile::NinePart horizontal = Nine("THUMB.HORIZONTAL"), verticalThumb = Nine("THUMB.VERTICAL");
  // ChooseThumb gets the orientation and whether each thumb image has a non-empty name.
  switch (ChooseThumb(vertical, verticalThumb.image[0] != 0, horizontal.image[0] != 0)) {
    case ThumbChoice::kHorizontal:
      skindraw::DrawNinePartKeyed(dc, thumb, horizontal, Skin(), key);
      break;
    case ThumbChoice::kVertical:
      skindraw::DrawNinePartKeyed(dc, thumb, verticalThumb, Skin(), key);
      break;
    case ThumbChoice::kHorizontalTurned: {
      // The horizontal image is drawn on a canvas with the thumb's sides swapped, then turned by
      // 270 degrees into the thumb; e.g. a 20 x 10 thumb uses a 10 x 20 canvas.
      int w = thumb.right - thumb.left, h = thumb.bottom - thumb.top;
      skindraw::MemoryCanvas side(dc, h, w);
      if (!side.Ready()) break;
      RECT whole = {0, 0, h, w};
      skindraw::FillSolid(side.Dc(), whole, key);
      skindraw::DrawNinePart(side.Dc(), whole, horizontal, Skin(), GetSysColor(COLOR_BTNFACE), true);
      skindraw::Image turned =
          skindraw::BitmapToImage(static_cast<HBITMAP>(GetCurrentObject(side.Dc(), OBJ_BITMAP))).Rotate270();
      skindraw::DrawImageTransparent(dc, turned, thumb, key);
      break;
    }
    case ThumbChoice::kNone:
      // With no usable image, the thumb is a plain face-coloured block.
      skindraw::FillSolid(dc, thumb, GetSysColor(COLOR_BTNFACE));
      break;
  }
}

LRESULT TrackbarSkin::PassMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  // The handle is kept so the check below covers the window being destroyed or skinned by another
  // skinner while the message was handled; only then is the repaint skipped.
  HWND window = window_;
  LRESULT result = ControlSkinner::HandleMessage(message, wParam, lParam);
  if (IsWindow(window) && FindSkinner(window) == this) {
    InvalidateRect(window, nullptr, FALSE);
    // UpdateWindow paints at once, so the thumb's pressed or hot look changes with the click
    // rather than on the next paint.
    UpdateWindow(window);
  }
  return result;
}

LRESULT TrackbarSkin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK: return PassMouse(message, wParam, lParam);
    case WM_MOUSEMOVE:
      // Moves with the left button held go straight to the control without a forced repaint; other
      // moves repaint so the hot look follows the cursor.
      if (!(wParam & MK_LBUTTON)) return PassMouse(message, wParam, lParam);
      return ControlSkinner::HandleMessage(message, wParam, lParam);
    default: return ControlSkinner::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace

ControlSkinner* MakeTrackbarSkin(const ControlKind& kind) { return new TrackbarSkin(kind); }

}  // namespace skin
