// The host's hints at the cursor, in the engine's shared hint window.
#include "skin/core/engine_state.h"
#include "skin/core/skin_errors.h"
#include "skin/engine/skin_engine.h"
#include "skin/tooltip/tooltip_window.h"

using skin::Guarded;

int ShowSkinTip(int, const char* text, void*) {
  return Guarded(0, [&] {
    if (!skin::Started()) return 0;
    skintip::TooltipWindow* tip = skintip::SharedTooltip();
    if (!tip) return 0;
    // A null text still counts as success and leaves the tip window as it is.
    if (!text) return 1;
    // The owner is cleared and the skin style is set on every call, before the text is shown.
    tip->SetOwner(nullptr);
    tip->UseSkinStyle();
    tip->ShowNow(text);
    return 1;
  });
}

int HideSkinTip() {
  return Guarded(0, [] {
    if (!skin::Started()) return 0;
    // This succeeds even when there is no shared tip to hide.
    if (skintip::TooltipWindow* tip = skintip::SharedTooltip()) tip->Hide();
    return 1;
  });
}
