#pragma once
// The skinner of trackbars (kind 13), for the factory table.
#include "skin/controls/control_skinner.h"

namespace skin {

ControlSkinner* MakeTrackbarSkin(const ControlKind& kind);

}  // namespace skin
