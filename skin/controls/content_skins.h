#pragma once
// Factories of the content control skinners, one per file, for the factory table.
#include "skin/controls/control_skinner.h"

namespace skin {

ControlSkinner* MakeEditSkin(const ControlKind& kind);
ControlSkinner* MakeListBoxSkin(const ControlKind& kind);
ControlSkinner* MakeIpAddressSkin(const ControlKind& kind);
ControlSkinner* MakeListViewSkin(const ControlKind& kind);
ControlSkinner* MakeTreeViewSkin(const ControlKind& kind);
ControlSkinner* MakeHeaderSkin(const ControlKind& kind);
ControlSkinner* MakeComboBoxSkin(const ControlKind& kind);

}  // namespace skin
