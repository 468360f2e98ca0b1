// List views: their own painting, scrolling included, in the skin's back and text
// colours (no background image), the skin's border and scroll bars.
#include <windows.h>
#include <commctrl.h>

#include "skin/controls/content_skins.h"
#include "skin/controls/scrolling_skin.h"
#include "skin/core/skin_messages.h"

namespace skin {

namespace {

class ListViewSkin : public ScrollingSkin {
 public:
  using ScrollingSkin::ScrollingSkin;

  bool Attach(HWND control) override {
    if (!ScrollingSkin::Attach(control)) return false;
    if (HasObject()) PostMessageA(control, WM_SKIN_ATTACHSYNC, 0, 0);
    return true;
  }

  HBRUSH ColourAnswer(UINT, HDC) override { return nullptr; }

  void Paint(HDC dc) override { CallSaved(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND); }

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      // No background image moves with the rows: the list's own pixel scrolling is right
      // and several times cheaper than hiding it and redrawing the whole control.
      case WM_VSCROLL:
      case WM_MOUSEWHEEL: return CallSaved(message, wParam, lParam);
      case WM_HSCROLL: return OnHScroll(wParam, lParam);
      default: return ScrollingSkin::HandleMessage(message, wParam, lParam);
    }
  }

 protected:
  bool Accepts(HWND control) const override {
    return !skincontent::RefusesListView(static_cast<uint32_t>(GetWindowLongA(control, GWL_STYLE)));
  }

  void OnObjectApplied() override {
    ScrollingSkin::OnObjectApplied();
    if (window_ && IsWindow(window_) && HasObject()) PostMessageA(window_, WM_SKIN_ATTACHSYNC, 0, 0);
  }

  void OnAttachSync() override {
    skincontent::ContentColours c = Colours();
    CallSaved(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(c.back));
    CallSaved(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(c.back));
    CallSaved(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(c.text));
    InvalidateRect(window_, nullptr, TRUE);
  }

 private:
  LRESULT OnHScroll(WPARAM wParam, LPARAM lParam) {
    if (!HasObject()) return CallSaved(WM_HSCROLL, wParam, lParam);
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS | SIF_RANGE;
    GetScrollInfo(window_, SB_HORZ, &info);
    // A line left at the left end would only shake the content.
    if (LOWORD(wParam) == SB_LINELEFT && info.nPos <= info.nMin) return 0;
    return CallSaved(WM_HSCROLL, wParam, lParam);
  }
};

}  // namespace

ControlSkinner* MakeListViewSkin(const ControlKind& kind) { return new ListViewSkin(kind); }

}  // namespace skin
