/*
 * Paints a push button from one of six skin looks, each a nine-part image with a text effect, over
 * the parent's background. Look gathers the button's state and ChoosePushLook picks the index;
 * each look is cached as a keyed image at the client size. BuildRegion cuts the window region from
 * the normal image, and size or skin changes drop the caches and cut again.
 */
#include "skin/controls/push_button_skin.h"

#include "skin/controls/control_layout.h"
#include "skin/draw/gdi_draw.h"
#include "skin/draw/gdi_scoped.h"

namespace skin {

namespace {

// Indexed by look number; column 0 names the image field and column 1 the text effect.
const char* const kLookNames[6][2] = {
    {"NORMAL.IMAGE", "NORMAL.TEXTEFFECT"},   {"PRESSED.IMAGE", "PRESSED.TEXTEFFECT"},
    {"DEFAULT.IMAGE", "DEFAULT.TEXTEFFECT"}, {"FOCUSED.IMAGE", "FOCUSED.TEXTEFFECT"},
    {"HIGHLIGHTED.IMAGE", "HIGHLIGHTED.TEXTEFFECT"}, {"DISABLED.IMAGE", "DISABLED.TEXTEFFECT"},
};

SIZE IconSize(HICON icon) {
  ICONINFO info = {};
  // 32 x 32 is the answer when the icon cannot be read.
  SIZE size = {32, 32};
  if (!GetIconInfo(icon, &info)) return size;
  BITMAP bitmap = {};
  HBITMAP colour = info.hbmColor ? info.hbmColor : info.hbmMask;
  if (colour && GetObjectA(colour, sizeof bitmap, &bitmap))
    size = {bitmap.bmWidth, info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2};
  // GetIconInfo hands the caller both bitmaps, which are freed here.
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return size;
}

}  // namespace

skinfile::NinePart PushButtonSkin::Image(int look) const { return Field<skinfile::NinePart>(kLookNames[look][0]); }

skinfile::TextStyle PushButtonSkin::Effect(int look) const { return Field<skinfile::TextStyle>(kLookNames[look][1]); }

int PushButtonSkin::Look(bool focused) const {
  // CallSaved is not const, hence the cast; the state supplies the pushed and checked flags.
  LRESULT state = const_cast<PushButtonSkin*>(this)->CallSaved(BM_GETSTATE, 0, 0);
  skinctl::PushInputs in;
  in.disabled = !IsWindowEnabled(window_);
  in.pushed = (state & BST_PUSHED) != 0;
  in.pressed = Pressed();
  in.hovered = Hovered();
  in.hasHighlightImage = HasImage(Skin(), Image(skinctl::kPushHighlighted));
  in.checked = (state & BST_CHECKED) != 0;
  in.focused = focused;
  in.isDefault = (Style() & BS_DEFPUSHBUTTON) != 0;
  return skinctl::ChoosePushLook(in);
}

void PushButtonSkin::Paint(HDC dc) {
  RECT client;
  GetClientRect(window_, &client);
  if (!object() || client.right <= 0 || client.bottom <= 0) return;
  // The parent's background goes down first so that the look's key pixels show it; the button face
  // colour fills in when that fails.
  if (!PaintParentBackground(dc)) skindraw::FillSolid(dc, client, GetSysColor(COLOR_BTNFACE));
  bool focused = GetFocus() == window_;
  int look = Look(focused);
  KeyedImage& image = looks_[look];
  if (!image.Holds(client.right, client.bottom)) {
    skinfile::NinePart piece = Image(look);
    COLORREF key = Key();
    // The key is also passed as the nine-part colour, so whatever that colour fills stays
    // see-through when the look is drawn.
    image.Build(dc, client.right, client.bottom, key,
                [&](HDC target) { skindraw::DrawNinePart(target, client, piece, Skin(), key, true); });
  }
  image.Draw(dc, 0, 0);
  PaintContent(dc, client, look);
  // No focus rectangle is drawn while the window's UI state hides focus cues.
  if (focused && !(SendMessageA(window_, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
    skinfile::NinePart piece = Image(look);
    RECT focus = {piece.marginLeft, piece.marginTop, client.right - piece.marginRight,
                  client.bottom - piece.marginBottom};
    // An 80 x 24 client with margins of 4 gives 4,4 to 76,20, shrunk to 5,5 to 75,19; a rectangle
    // 6 pixels or less across is skipped.
    if (focus.right - focus.left > 6 && focus.bottom - focus.top > 6) {
      InflateRect(&focus, -1, -1);
      SetTextColor(dc, RGB(0, 0, 0));
      SetBkColor(dc, RGB(255, 255, 255));
      DrawFocusRect(dc, &focus);
    }
  }
}

void PushButtonSkin::PaintContent(HDC dc, const RECT& client, int look) {
  uint32_t style = Style();
  skinctl::PixelRect area = {client.left, client.top, client.right, client.bottom};
  // Icon is checked before bitmap, and the label is drawn only when neither style is set.
  if (style & BS_ICON) {
    HICON icon = reinterpret_cast<HICON>(CallSaved(BM_GETIMAGE, IMAGE_ICON, 0));
    if (!icon) return;
    SIZE size = IconSize(icon);
    skinctl::PixelRect at = skinctl::PlaceContent(style, area, size.cx, size.cy);
    DrawIcon(dc, at.left, at.top, icon);
    return;
  }
  if (style & BS_BITMAP) {
    HBITMAP bitmap = reinterpret_cast<HBITMAP>(CallSaved(BM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP info = {};
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) return;
    skinctl::PixelRect at = skinctl::PlaceContent(style, area, info.bmWidth, info.bmHeight);
    skindraw::MemoryDc source(dc);
    skindraw::SelectGuard selected(source.get(), bitmap);
    BitBlt(dc, at.left, at.top, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
    return;
  }
  DrawLabel(dc, client, Effect(look), 299);
}

void PushButtonSkin::BuildRegion() {
  RECT client;
  GetClientRect(window_, &client);
  if (client.right <= 0 || client.bottom <= 0) return;
  if (regionSize_.cx == client.right && regionSize_.cy == client.bottom) return;
  skinfile::NinePart normal = Image(skinctl::kPushNormal);
  skindraw::OwnedBitmap bitmap;
  {
    skindraw::WindowDc screen(window_, skindraw::WindowDc::kClient);
    bitmap.Reset(CreateCompatibleBitmap(screen.get(), client.right, client.bottom));
    skindraw::MemoryDc memory(screen.get());
    if (!bitmap || !memory) return;
    skindraw::SelectGuard selected(memory.get(), bitmap.get());
    skindraw::DrawNinePart(memory.get(), client, normal, Skin(), GetSysColor(COLOR_BTNFACE), true);
  }
  HRGN region = skindraw::RegionFromBitmap(bitmap.get(), RGB(255, 0, 255));
  if (!region) return;
  SetWindowRgn(window_, nullptr, FALSE);
  // regionSize_ is recorded only on success, so a failed cut is tried again at the next call.
  if (SetWindowRgn(window_, region, TRUE)) regionSize_ = {client.right, client.bottom};  // the system owns it
}

void PushButtonSkin::DropLooks() {
  for (KeyedImage& image : looks_) image.Drop();
}

void PushButtonSkin::OnObjectApplied() {
  DropLooks();
  regionSize_ = {};  // another image: cut again
  if (Subclassed() && IsWindow(window_)) BuildRegion();
}

void PushButtonSkin::OnAttached() {
  regionSize_ = {};
  BuildRegion();
}

LRESULT PushButtonSkin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!object() || !Subclassed()) return ButtonFamilySkin::HandleMessage(message, wParam, lParam);
  switch (message) {
    case WM_SIZE: {
      LRESULT result = CallSaved(message, wParam, lParam);
      // A size message for the size already cut keeps the looks and the region.
      RECT client;
      GetClientRect(window_, &client);
      // The control resizes first, so the client size read here is the new one.
      if (client.right != regionSize_.cx || client.bottom != regionSize_.cy) {
        DropLooks();
        BuildRegion();
      }
      return result;
    }
    case BM_SETSTYLE: {
      // The default look follows the style; the system would draw its own look.
      LRESULT result = CallSavedHidden(message, wParam, lParam);
      // A nonzero lParam asks for a redraw; the call ran hidden so the system's own drawing never
      // shows, and the skinned look is painted at once instead.
      if (lParam) RepaintNow();
      return result;
    }
    default: return ButtonFamilySkin::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace skin
