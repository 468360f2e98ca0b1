#pragma once
// Progress bars: once it has taken the control's values over, the skinner answers the
// progress messages itself and draws the bar from the progress image (stretched,
// uncovered or in blocks), vertical bars growing from the bottom. The control gets
// its values back when the skinner lets go.
#include "skin/controls/control_layout.h"
#include "skin/controls/control_skinner.h"
#include "skin/controls/keyed_image.h"

namespace skin {

class ProgressSkin : public ControlSkinner {
 public:
  using ControlSkinner::ControlSkinner;
  bool Attach(HWND control) override;
  void Detach() override;
  void Paint(HDC dc) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  bool Emulating() const { return emulating_; }

 protected:
  void OnObjectApplied() override { bar_.Drop(); }

 private:
  void Sync();
  // Repaints after a value changed; returns the answer.
  LRESULT Changed(LRESULT answer);
  void PaintBar(HDC dc, int width, int height);
  void OnNcPaint();

  bool emulating_ = false;
  skinctl::ProgressValues values_;
  KeyedImage bar_;  // the progress image at the size the style draws it
};

}  // namespace skin
