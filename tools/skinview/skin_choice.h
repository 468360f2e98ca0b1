#pragma once
#include <string>

namespace skinview {

// The frame object the gallery wears: "Dialog" when the skin has a frame object of
// that name, else the first frame object in name order; empty when it has none.
std::string FrameObjectName(const std::string& skinPath);

// skin\skin.dll beside the running program.
std::string DefaultSkinPath();

}  // namespace skinview
