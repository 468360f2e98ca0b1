#include "skin/core/skin_element.h"

namespace skin {

namespace {
// The shared hint window, plugged in by the engine while it runs.
TipHost* tipHost = nullptr;
}  // namespace

void SetTipHost(TipHost* host) { tipHost = host; }
TipHost* CurrentTipHost() { return tipHost; }

void SkinElement::HideTip() {
  if (tipHost) tipHost->HideFor(this);
}

void SkinElement::ShowTip() {
  if (tipHost && !tip_.empty()) tipHost->ShowFor(this, TipStyleObject(), tip_);
}

SkinElement::~SkinElement() {
  if (tipHost) tipHost->Forget(this);
}

}  // namespace skin
