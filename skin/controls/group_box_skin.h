#pragma once
// Group boxes: a frame image whose top runs through the middle of the caption, the
// caption on its own image (or the parent's background when see-through) with a text
// effect. Controls inside the box are never painted over.
#include "skin/controls/control_skinner.h"
#include "skin/controls/keyed_image.h"

namespace skin {

class GroupBoxSkin : public ControlSkinner {
 public:
  using ControlSkinner::ControlSkinner;
  bool Attach(HWND control) override;
  void Paint(HDC dc) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnObjectApplied() override { frame_.Drop(); }

 private:
  void OnPaint();
  // Leaves the siblings that overlap the box out of a paint of it.
  void ExcludeSiblings(HDC dc) const;

  KeyedImage frame_;  // the frame drawn at the client size and caption height
  int frameTop_ = -1;
};

}  // namespace skin
