#include "skin/core/skin_element.h"

namespace skin {

namespace {
// The element the shared tooltip currently speaks for.
const SkinElement* tipOwner = nullptr;
}  // namespace

// The shared tooltip window is not part of this engine yet: elements keep their texts
// and who owns the tip, so that the window only has to be plugged in here.
void SkinElement::HideTip() {
  if (tipOwner == this) tipOwner = nullptr;
}

void SkinElement::ShowTip() {
  if (!tip_.empty()) tipOwner = this;
}

}  // namespace skin
