#pragma once
// Which skin object type (kind) skins a window of a class; 0 means not skinned.
// Portable: the host passes the class name and the styles it read.
#include <cstdint>
#include <string>

namespace skin {

// A "Button" window is looked up by its style as "GroupBox", "CheckBox", "Radio" or "Button".
std::string ButtonLookupName(uint32_t style);

// The kind of a window of the class; parentStyle is used for "ComboLBox" only (the list
// of a simple combo box is skinned as a list box).
int WindowKind(const std::string& className, uint32_t style, uint32_t parentStyle);

}  // namespace skin
