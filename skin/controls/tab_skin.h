#pragma once
// The skinner of tab controls (kind 16), for the factory table.
#include "skin/controls/control_skinner.h"

namespace skin {

ControlSkinner* MakeTabSkin(const ControlKind& kind);

}  // namespace skin
