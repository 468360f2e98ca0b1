#pragma once
// What push buttons, check boxes and radio buttons share: the pressed flag, the check
// state kept where the button class keeps it (window word 0, bits 0-1), immediate
// repaints after a state change, and the mouse and keyboard handling that ends in a
// click. The kinds add their click action and their paint.
#include <string>

#include "skin/controls/control_skinner.h"
#include "skin/file/skin_object.h"

namespace skin {

class ButtonFamilySkin : public ControlSkinner {
 public:
  using ControlSkinner::ControlSkinner;

  bool Attach(HWND control) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  bool Pressed() const { return pressed_; }

 protected:
  // Called when a click or Space completes on the control.
  virtual void ClickAction() {}
  // After attaching, with the control subclassed and the object applied.
  virtual void OnAttached() {}

  int CheckState() const;
  void SetCheckState(int state);
  uint32_t Style() const { return static_cast<uint32_t>(GetWindowLongA(window_, GWL_STYLE)); }
  // The control's text (at most `limit` bytes) in its font, measured in `area` with the
  // format and placed there by the style; returns the rectangle to draw it in.
  RECT PlaceText(HDC dc, const RECT& area, const char* text, UINT format);
  // Draws the control's window text into `area` in its font with the style's placement.
  void DrawLabel(HDC dc, const RECT& area, const skinfile::TextStyle& effect, int limit);

 private:
  void Click();
  bool pressed_ = false;
  // The last measured label: a repaint with the same text, font, format and area
  // reuses its size instead of measuring again.
  struct Measured {
    std::string text;
    HFONT font = nullptr;
    UINT format = 0;
    RECT area = {};
    SIZE size = {};
    bool valid = false;
  } measured_;
};

}  // namespace skin
