// List boxes (and the drop-down lists of combo boxes): the items composed over the
// skin background, which stays put while they scroll. The parent's colour answer
// fills the list's empty room with the back colour, and those pixels let the
// background through; selected items and items in other colours stay opaque.
#include "skin/controls/content_skins.h"
#include "skin/controls/scrolling_skin.h"

namespace skin {

namespace {

bool IsComboList(HWND window) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  return lstrcmpiA(name, "ComboLBox") == 0;
}

class ListBoxSkin : public ScrollingSkin {
 public:
  using ScrollingSkin::ScrollingSkin;

  HBRUSH ColourAnswer(UINT message, HDC dc) override {
    return message == WM_CTLCOLORLISTBOX ? ScrollingSkin::ColourAnswer(message, dc) : nullptr;
  }

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_HSCROLL: return CallScrolling(message, wParam, lParam, SB_HORZ);
      case WM_VSCROLL:
      case WM_MOUSEWHEEL: return CallScrolling(message, wParam, lParam, SB_VERT);
      case WM_LBUTTONDOWN:
        // A click may scroll a partly shown item into view: no pixels moved by the list.
        if (!HasObject()) break;
        {
          LRESULT result = CallHidden(message, wParam, lParam);
          InvalidateAndUpdate();  // what the list marked for repainting while hidden
          return result;
        }
      case WM_MOUSEMOVE:
        if (!HasObject() || !(wParam & MK_LBUTTON)) break;
        {
          LRESULT result = CallHidden(message, wParam, lParam);
          InvalidateAndUpdate();
          return result;
        }
      case WM_KEYDOWN: return CallScrolling(message, wParam, lParam, SB_VERT, false);
      case WM_SETFONT: {
        HWND window = window_;
        LRESULT result = ScrollingSkin::HandleMessage(message, wParam, lParam);
        if (IsWindow(window)) RepaintAround(window);
        return result;
      }
      default: break;
    }
    return ScrollingSkin::HandleMessage(message, wParam, lParam);
  }

 protected:
  bool Accepts(HWND control) const override {
    return !skincontent::RefusesListBox(static_cast<uint32_t>(GetWindowLongA(control, GWL_STYLE)),
                                        IsComboList(control));
  }
  COLORREF KeyColour() const override { return Colours().back; }

 private:
  // A new font changes the list's size: the window two levels up (the dialog, or a
  // combo box's parent) repaints what lay under it.
  static void RepaintAround(HWND window) {
    HWND parent = GetParent(window);
    HWND above = parent ? GetParent(parent) : nullptr;
    if (!above) return;
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, above, reinterpret_cast<POINT*>(&r), 2);
    InvalidateRect(above, &r, TRUE);
    UpdateWindow(above);
  }
};

}  // namespace

ControlSkinner* MakeListBoxSkin(const ControlKind& kind) { return new ListBoxSkin(kind); }

}  // namespace skin
