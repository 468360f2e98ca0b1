// Column headers (a list view's among them): BACKGROUND over the whole control, ITEM
// under every item, the item texts in TEXTEFFECT inside BACKGROUND's side margins,
// sort arrows where an item shows one, and the hot and pressed items marked.
#include <windows.h>
#include <commctrl.h>

#include "skin/controls/content_geometry.h"
#include "skin/controls/content_skins.h"
#include "skin/controls/control_skinner.h"
#include "skin/draw/gdi_draw.h"
#include "skin/draw/gdi_scoped.h"

namespace skin {

namespace {

// Header texts longer than this are cut off at the buffer.
constexpr int kMaxHeaderText = 100;

class HeaderSkin : public ControlSkinner {
 public:
  using ControlSkinner::ControlSkinner;

  void Paint(HDC dc) override {
    RECT client;
    GetClientRect(window_, &client);
    const skinfile::SkinObject* o = object();
    if (!o || o->OffsetOf("ITEM") < 0) return;  // no header object: nothing of ours to draw
    skinfile::NinePart background = o->Get<skinfile::NinePart>(o->OffsetOf("BACKGROUND"));
    skinfile::NinePart itemImage = o->Get<skinfile::NinePart>(o->OffsetOf("ITEM"));
    skinfile::TextStyle text = o->Get<skinfile::TextStyle>(o->OffsetOf("TEXTEFFECT"));
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    skindraw::DrawNinePart(dc, client, background, Skin(), face, true);

    // The control's own font is selected, and SavedDc restores the DC's previous selection when
    // Paint returns.
    HFONT font = reinterpret_cast<HFONT>(CallSaved(WM_GETFONT, 0, 0));
    skindraw::SavedDc saved(dc);
    if (font) SelectObject(dc, font);
    int count = static_cast<int>(CallSaved(HDM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      RECT r;
      // An item whose rectangle or data cannot be read is skipped without drawing anything for it.
      if (!CallSaved(HDM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r))) continue;
      char buffer[kMaxHeaderText + 1] = {};
      HDITEMA item = {};
      item.mask = HDI_TEXT | HDI_FORMAT;
      item.pszText = buffer;
      // cchTextMax counts the terminating zero, so at most kMaxHeaderText characters come back.
      item.cchTextMax = sizeof buffer;
      if (!CallSaved(HDM_GETITEMA, i, reinterpret_cast<LPARAM>(&item))) continue;
      skindraw::DrawNinePart(dc, r, itemImage, Skin(), face, true);
      auto layout = skincontent::LayOutHeaderItem({r.left, r.top, r.right, r.bottom}, background.marginLeft,
                                                  background.marginRight, item.fmt, i == pressed_);
      COLORREF ink = RGB(text.red, text.green, text.blue);
      // The hot mark is shown only while no item is pressed. For example, an item at {0,0,100,20}
      // gets the bar {1,18,99,20}.
      if (i == hot_ && pressed_ < 0) {
        // The item under the mouse is underlined in the text's colour.
        RECT bar = {r.left + 1, r.bottom - 2, r.right - 1, r.bottom};
        skindraw::FillSolid(dc, bar, ink);
      }
      RECT textRect = {layout.text.left, layout.text.top, layout.text.right, layout.text.bottom};
      if (item.pszText && item.pszText[0])
        skindraw::DrawShadowText(dc, textRect, text, item.pszText, -1, layout.format);
      if (layout.arrow) DrawArrow(dc, layout.arrowRect, layout.arrowUp, ink);
    }
  }

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Without an object, paint and erase messages go to the control's own procedure, which
    // bypasses the base off-screen painting.
    if (!object()) return message == WM_PAINT || message == WM_ERASEBKGND ? CallSaved(message, wParam, lParam)
                                                                          : ControlSkinner::HandleMessage(message, wParam, lParam);
    switch (message) {
      case WM_MOUSEMOVE: {
        HWND window = window_;
        // The base handling starts hover tracking; the handle is kept because the control may be
        // destroyed during it.
        LRESULT result = ControlSkinner::HandleMessage(message, wParam, lParam);
        if (IsWindow(window)) SetHot(ItemAt(lParam));
        return result;
      }
      case WM_MOUSELEAVE:
        hot_ = -1;
        return ControlSkinner::HandleMessage(message, wParam, lParam);
      case WM_LBUTTONDOWN: {
        HWND window = window_;
        // The item is found before the control handles the press, since that handling may capture
        // the mouse or change the layout.
        int item = ItemAt(lParam);
        LRESULT result = CallSaved(message, wParam, lParam);
        // Only button headers press; a press on a divider sizes a column instead.
        if (IsWindow(window) && (GetWindowLongA(window, GWL_STYLE) & HDS_BUTTONS) && GetCapture() == window) {
          pressed_ = item;
          Repaint();
        }
        return result;
      }
      case WM_LBUTTONUP:
      case WM_CAPTURECHANGED: {
        HWND window = window_;
        // A release or a lost capture ends the press; the repaint happens only if an item was
        // actually pressed.
        LRESULT result = CallSaved(message, wParam, lParam);
        if (IsWindow(window) && pressed_ >= 0) {
          pressed_ = -1;
          Repaint();
        }
        return result;
      }
      default: return ControlSkinner::HandleMessage(message, wParam, lParam);
    }
  }

  int Hot() const { return hot_; }

 private:
  // The coordinates are cast to short so points left of or above the client area stay negative.
  // Only hits flagged HHT_ONHEADER count; any other hit gives -1.
  int ItemAt(LPARAM point) {
    HDHITTESTINFO hit = {};
    hit.pt = {static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    int item = static_cast<int>(CallSaved(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    return (hit.flags & HHT_ONHEADER) ? item : -1;
  }

  void SetHot(int item) {
    if (item == hot_) return;
    hot_ = item;
    Repaint();
  }

  void Repaint() {
    InvalidateRect(window_, nullptr, FALSE);
    UpdateWindow(window_);
  }

  static void DrawArrow(HDC dc, const skincontent::PixelRect& box, bool up, COLORREF ink) {
    // The arrow is half the box's height, centred vertically. For example, a box {0,0,8,8} gives
    // mid 4, h 4 and top 2, so the up arrow is (4,2),(0,6),(8,6).
    int mid = (box.left + box.right) / 2, h = (box.bottom - box.top) / 2;
    int top = box.top + (box.bottom - box.top - h) / 2;
    POINT points[3];
    if (up) {
      points[0] = {mid, top};
      points[1] = {box.left, top + h};
      points[2] = {box.right, top + h};
    } else {
      points[0] = {box.left, top};
      points[1] = {box.right, top};
      points[2] = {mid, top + h};
    }
    skindraw::FillTriangle(dc, points, ink);
  }

  // -1 means no item, for both the hot item and the pressed item.
  int hot_ = -1;
  int pressed_ = -1;
};

}  // namespace

ControlSkinner* MakeHeaderSkin(const ControlKind& kind) { return new HeaderSkin(kind); }

}  // namespace skin
