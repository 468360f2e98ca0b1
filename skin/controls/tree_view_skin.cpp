// Tree views: the items composed over the skin background; the selected item, while
// the tree has the focus (or always, with TVS_SHOWSELALWAYS), in the skin's active or
// inactive item look. Without the focus and without that style the tree shows its
// selection as it draws it itself.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "skin/controls/content_skins.h"
#include "skin/controls/scrolling_skin.h"
#include "skin/core/engine_state.h"
#include "skin/core/skin_messages.h"
#include "skin/draw/gdi_draw.h"

namespace skin {

namespace {

// The longest item text read back; the buffer has one more byte for the terminator.
constexpr int kMaxItemText = 300;

class TreeViewSkin : public ScrollingSkin {
 public:
  using ScrollingSkin::ScrollingSkin;

  bool Attach(HWND control) override {
    if (!ScrollingSkin::Attach(control)) return false;
    // The text colour is set later by OnAttachSync through a posted message, not during Attach,
    // and only when there is a skin object.
    if (HasObject()) PostMessageA(control, WM_SKIN_ATTACHSYNC, 0, 0);
    return true;
  }

  HBRUSH ColourAnswer(UINT, HDC) override { return nullptr; }

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (!HasObject()) return ScrollingSkin::HandleMessage(message, wParam, lParam);
    // An old Windows 9x tree cannot take its style hidden.
    bool hide = Engine().osCode != 3;
    switch (message) {
      case WM_HSCROLL: return CallScrolling(message, wParam, lParam, SB_HORZ, hide);
      case WM_VSCROLL:
      case WM_LBUTTONDBLCLK:
      case WM_MOUSEWHEEL: return CallScrolling(message, wParam, lParam, SB_VERT, hide);
      // Keyboard scrolling never uses the hidden call.
      case WM_KEYDOWN: return CallScrolling(message, wParam, lParam, SB_VERT, false);
      case WM_LBUTTONDOWN: return OnLButtonDown(wParam, lParam, hide);
      case WM_MOUSEMOVE:
        // Moves without the left button go to the base handler; drag moves fall through and are
        // handled like a button-up.
        if (!(wParam & MK_LBUTTON)) break;
        [[fallthrough]];
      case WM_LBUTTONUP: {
        HWND window = window_;
        LRESULT result = CallSaved(message, wParam, lParam);
        // The tree is repainted whole after the control has acted, unless handling the message
        // destroyed it.
        if (IsWindow(window)) InvalidateAndUpdate();
        return result;
      }
      default: break;
    }
    return ScrollingSkin::HandleMessage(message, wParam, lParam);
  }

 protected:
  void OnObjectApplied() override {
    ScrollingSkin::OnObjectApplied();
    // A newly applied skin object sends the text colour again, the same way as Attach.
    if (window_ && IsWindow(window_) && HasObject()) PostMessageA(window_, WM_SKIN_ATTACHSYNC, 0, 0);
  }

  void OnAttachSync() override {
    CallSaved(TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(Colours().text));
    InvalidateRect(window_, nullptr, TRUE);
  }

  COLORREF KeyColour() const override {
    COLORREF back = static_cast<COLORREF>(SendMessageA(window_, TVM_GETBKCOLOR, 0, 0));
    // CLR_NONE means the tree uses its default background, so the system window colour stands in
    // as the key.
    return back == CLR_NONE ? GetSysColor(COLOR_WINDOW) : back;
  }

  void PaintOver(HDC dc) override {
    HTREEITEM selected = reinterpret_cast<HTREEITEM>(CallSaved(TVM_GETNEXTITEM, TVGN_CARET, 0));
    // kControl leaves the selection to the tree's own drawing; otherwise it is drawn over with the
    // active or inactive look.
    auto look = skincontent::TreeSelectionLook(selected != nullptr, GetFocus() == window_,
                                               static_cast<uint32_t>(GetWindowLongA(window_, GWL_STYLE)));
    if (look == skincontent::SelectionLook::kControl) return;
    RECT r = {};
    std::memcpy(&r, &selected, sizeof selected);  // the item goes in, its rectangle comes out
    // TRUE asks for the rectangle of the item's text only, so the skin look covers the label, not
    // the whole row.
    if (!CallSaved(TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r))) return;
    bool active = look == skincontent::SelectionLook::kActive;
    const skinfile::SkinObject* o = object();
    skinfile::NinePart image = {};
    GetNinePart(active ? "ACTIVEITEM" : "INACTIVEITEM", &image);
    int32_t fillOffset = o->OffsetOf(active ? "ACTIVECOLOR" : "INACTIVECOLOR");
    int32_t styleOffset = o->OffsetOf(active ? "ACTIVETEXT" : "INACTIVETEXT");
    // Both offsets must exist before the fill colour and the text style are read.
    if (fillOffset < 0 || styleOffset < 0) return;  // an object of another type
    COLORREF fill = o->Get<uint32_t>(fillOffset);
    // The fill colour is given to DrawNinePart along with the image, which stays zeroed if
    // GetNinePart finds none.
    skindraw::DrawNinePart(dc, r, image, Skin(), fill, true);

    char text[kMaxItemText + 1] = {};
    TVITEMA item = {};
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = selected;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    if (!CallSaved(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return;
    skinfile::TextStyle style = o->Get<skinfile::TextStyle>(styleOffset);
    HFONT font = reinterpret_cast<HFONT>(CallSaved(WM_GETFONT, 0, 0));
    // Restores the dc's font after drawing.
    skindraw::SavedDc saved(dc);
    if (font) SelectObject(dc, font);
    skindraw::DrawShadowText(dc, r, style, text, -1, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }

 private:
  LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam, bool hide) {
    HWND window = window_;
    // The scroll position before the click: if the click scrolled the tree, the whole control is
    // repainted, and in every case it is redrawn with erase at once.
    int before = ScrollPosition(window, SB_VERT);
    LRESULT result = hide ? CallHidden(WM_LBUTTONDOWN, wParam, lParam) : CallSaved(WM_LBUTTONDOWN, wParam, lParam);
    if (!IsWindow(window)) return result;
    if (ScrollPosition(window, SB_VERT) != before) InvalidateAndUpdate();
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return result;
  }
};

}  // namespace

ControlSkinner* MakeTreeViewSkin(const ControlKind& kind) { return new TreeViewSkin(kind); }

}  // namespace skin
