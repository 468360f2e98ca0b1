#pragma once
// The skinner of rebars (kind 36), for the factory table.
#include "skin/controls/control_skinner.h"

namespace skin {

ControlSkinner* MakeRebarSkin(const ControlKind& kind);

}  // namespace skin
