#pragma once
// The table of control kinds: which window class a control skinner takes, which skin
// object type skins it, whether it takes the skin's font and which styles it refuses.
// Portable: the host passes the class name and the styles it read.
#include <cstdint>
#include <string>

namespace skin {

struct ControlKind {
  const char* className;  // a window class, or a button looked up by style
  int kind;
  int objectType;          // the skin object type of its objects
  bool takesSkinFont;      // false: the engine never sends it WM_SETFONT
  // A style holding every bit of one of these masks keeps the system look (0: unused).
  uint32_t refusedStyles[2];
};

// A "Button" window is looked up by its style as "GroupBox", "CheckBox", "Radio" or "Button".
std::string ButtonLookupName(uint32_t style);

// The kind of a window of the class; parentStyle is used for "ComboLBox" only (the list
// of a simple combo box is skinned as a list box). 0: not skinned.
int WindowKind(const std::string& className, uint32_t style, uint32_t parentStyle);

// The row of a kind, or null for 0 and unknown kinds.
const ControlKind* FindControlKind(int kind);

// True when a control of the kind with this style keeps the system look.
bool RefusesStyle(const ControlKind& row, uint32_t style);

}  // namespace skin
