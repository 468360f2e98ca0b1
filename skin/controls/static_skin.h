#pragma once
// Static controls: text on the parent's background (or the object's own image or
// colour) with a text effect, icons and bitmaps on that background. Owner-draw and
// simple statics keep the system look (the class table refuses them).
#include "skin/controls/control_skinner.h"

namespace skin {

class StaticSkin : public ControlSkinner {
 public:
  using ControlSkinner::ControlSkinner;
  bool Attach(HWND control) override;
  void Paint(HDC dc) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void PaintBackground(HDC dc, const RECT& client);
  void PaintText(HDC dc, const RECT& client, uint32_t style);
};

}  // namespace skin
