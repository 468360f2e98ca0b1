#pragma once
// Push buttons: six looks (normal, pressed, default, focused, highlighted, disabled),
// each a nine-part image and a text effect, with icon, bitmap or text content, and a
// window region cut from the normal image's key-coloured pixels.
#include "skin/controls/button_family.h"
#include "skin/controls/keyed_image.h"

namespace skin {

class PushButtonSkin : public ButtonFamilySkin {
 public:
  using ButtonFamilySkin::ButtonFamilySkin;
  void Paint(HDC dc) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnObjectApplied() override;
  void OnAttached() override;

 private:
  skinfile::NinePart Image(int look) const;
  skinfile::TextStyle Effect(int look) const;
  int Look(bool focused) const;
  void PaintContent(HDC dc, const RECT& client, int look);
  // The region of the normal image's pixels that are not magenta, set on the window;
  // kept while the size and the image stay the same.
  void BuildRegion();
  void DropLooks();

  KeyedImage looks_[6];  // each look drawn at the client size
  SIZE regionSize_ = {};  // the client size the window region was cut for; 0 x 0 when none
};

}  // namespace skin
