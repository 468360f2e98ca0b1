/*
 * Implements the behaviour shared by skinned buttons. Attach subclasses the control and may send
 * passed-on messages to the engine's button procedure. HandleMessage turns mouse and Space input
 * into the pressed_ flag and mouse capture, ending in Click. Click runs the subclass's
 * ClickAction, repaints, and posts BN_CLICKED to the parent. DrawLabel fetches the text and font,
 * and PlaceText reuses the measured size while text, font, format and area stay the same.
 */
#include "skin/controls/button_family.h"

#include <string>

#include "skin/controls/control_layout.h"
#include "skin/core/engine_state.h"
#include "skin/draw/gdi_draw.h"
#include "skin/draw/gdi_scoped.h"

namespace skin {

bool ButtonFamilySkin::Attach(HWND control) {
  if (!ControlSkinner::Attach(control)) return false;
  // On XP a saved procedure in the handle range cannot be called directly; the
  // button class's own procedure takes what is passed on.
  const EngineState& e = Engine();
  if (e.osCode == 7 && e.xpButtonProc && reinterpret_cast<uintptr_t>(saved_) >= 0xFFFF0000u) passTo_ = e.xpButtonProc;
  OnAttached();
  return true;
}

// Only bits 0-1 of window word 0 hold the check state, as the button class keeps it.
int ButtonFamilySkin::CheckState() const { return GetWindowWord(window_, 0) & 3; }

void ButtonFamilySkin::SetCheckState(int state) {
  WORD word = static_cast<WORD>(GetWindowWord(window_, 0));
  // The other bits of the word are kept, and the state is masked to two bits, so 5 is stored as 1.
  SetWindowWord(window_, 0, static_cast<WORD>((word & ~3u) | (state & 3)));
}

RECT ButtonFamilySkin::PlaceText(HDC dc, const RECT& area, const char* text, UINT format) {
  HFONT font = static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT));
  Measured& m = measured_;
  // The text is compared by content, because callers pass a buffer whose address can stay the same
  // while its text changes.
  if (!m.valid || m.font != font || m.format != format || !EqualRect(&m.area, &area) || m.text != text) {
    RECT measured = area;
    // With DT_CALCRECT, DrawTextExA only grows the rectangle to fit the text and draws nothing.
    DrawTextExA(dc, const_cast<char*>(text), -1, &measured, format | DT_CALCRECT, nullptr);
    m.text = text;
    m.font = font;
    m.format = format;
    m.area = area;
    m.size = {measured.right - measured.left, measured.bottom - measured.top};
    m.valid = true;
  }
  skinctl::PixelRect r =
      skinctl::PlaceContent(Style(), {area.left, area.top, area.right, area.bottom}, m.size.cx, m.size.cy);
  return {r.left, r.top, r.right, r.bottom};
}

void ButtonFamilySkin::DrawLabel(HDC dc, const RECT& area, const skinfile::TextStyle& effect, int limit) {
  char buffer[512];
  std::string heap;
  char* text = buffer;
  // Texts longer than the 511 bytes the stack buffer can hold go into a heap string of limit + 1
  // bytes.
  if (limit + 1 > static_cast<int>(sizeof buffer)) {
    heap.resize(static_cast<size_t>(limit) + 1);
    text = &heap[0];
  }
  // Copies at most limit bytes plus the terminator; empty text draws nothing.
  int length = GetWindowTextA(window_, text, limit + 1);
  if (length <= 0) return;
  text[length] = '\0';
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(window_, WM_GETFONT, 0, 0));
  // The control's font is selected before measuring, so PlaceText measures and caches against the
  // font the text is drawn in.
  skindraw::SelectGuard selected(dc, font);
  bool rtl = (GetWindowLongA(window_, GWL_EXSTYLE) & WS_EX_RTLREADING) != 0;
  UINT format = skinctl::ButtonTextFormat(Style(), rtl);
  RECT placed = PlaceText(dc, area, text, format);
  skindraw::DrawShadowText(dc, placed, effect, text, length, format);
}

void ButtonFamilySkin::Click() {
  // The action and the repaint come before the notification is posted, so the parent handling
  // BN_CLICKED sees the new check state.
  ClickAction();
  RepaintNow();
  HWND parent = GetParent(window_);
  if (parent)
    PostMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window_), BN_CLICKED), reinterpret_cast<LPARAM>(window_));
}

LRESULT ButtonFamilySkin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETFONT) measured_.valid = false;  // a handle may come back as another font
  if (!object() || !Subclassed()) return ControlSkinner::HandleMessage(message, wParam, lParam);
  switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (IsWindow(window_)) RepaintNow();
      return 0;
    case WM_ENABLE:
    case WM_SETTEXT:
    case BM_SETSTATE: {
      HWND window = window_;
      // These change how the button looks, so the saved procedure handles them through
      // CallSavedHidden and the control then repaints. The handle is held in a local so IsWindow
      // can check it after the call.
      LRESULT result = CallSavedHidden(message, wParam, lParam);
      if (IsWindow(window)) RepaintNow();
      return result;
    }
    case BM_GETCHECK: return CheckState();
    case BM_SETCHECK: {
      SetCheckState(static_cast<int>(wParam));
      // A radio button is reached by Tab only while it is checked, as the system keeps it.
      uint32_t type = Style() & 0xF;
      if (type == skinctl::kRadioButton || type == skinctl::kAutoRadioButton) {
        LONG style = GetWindowLongA(window_, GWL_STYLE);
        SetWindowLongA(window_, GWL_STYLE, wParam ? style | WS_TABSTOP : style & ~WS_TABSTOP);
      }
      RepaintNow();
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam != VK_SPACE) return CallSaved(message, wParam, lParam);
      // Space down only arms the button; the click happens when the key comes up.
      pressed_ = true;
      RepaintNow();
      return 0;
    case WM_KEYUP:
      if (wParam != VK_SPACE) return CallSaved(message, wParam, lParam);
      // Only a Space that went down here clicks; one that moved focus here does not.
      if (!pressed_) return 0;
      pressed_ = false;
      Click();
      return 0;
    case WM_CHAR:
    case WM_DEADCHAR:
      // A character typed while the mouse holds capture cancels the mouse press.
      if (GetCapture() == window_) {
        pressed_ = false;
        ReleaseCapture();
        RepaintNow();
      }
      return CallSaved(message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // Focus is set before capture, and IsWindow then checks that the control still exists.
      if (GetFocus() != window_) SetFocus(window_);
      if (!IsWindow(window_)) return 0;
      SetCapture(window_);
      pressed_ = true;
      RepaintNow();
      return 0;
    case WM_MOUSEMOVE: {
      if (!(wParam & MK_LBUTTON) || GetCapture() != window_) return ControlSkinner::HandleMessage(message, wParam, lParam);
      RECT client;
      GetClientRect(window_, &client);
      POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      // Dragging out of the client removes the pressed look and dragging back in restores it; the
      // click is decided at button up.
      pressed_ = PtInRect(&client, point) != FALSE;
      RepaintNow();
      return 0;
    }
    case WM_LBUTTONUP: {
      if (GetCapture() != window_) return CallSaved(message, wParam, lParam);
      RECT client;
      GetClientRect(window_, &client);
      POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      bool inside = PtInRect(&client, point) != FALSE;
      pressed_ = false;
      ReleaseCapture();
      // A release outside the client cancels the click and only repaints.
      if (inside) Click();
      else RepaintNow();
      return 0;
    }
    case WM_CAPTURECHANGED:
      // lParam names the window gaining capture; losing capture to another window drops the
      // pressed look.
      if (pressed_ && reinterpret_cast<HWND>(lParam) != window_) {
        pressed_ = false;
        RepaintNow();
      }
      return CallSaved(message, wParam, lParam);
    default: return ControlSkinner::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace skin
