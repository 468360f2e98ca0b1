#pragma once
// A panel that draws every look of the button family from the current skin's objects
// ("Button", "CheckBox", "Radio"): the states a live control shows only while the mouse
// is on it or a key is down (hover, pressed, focused) side by side with the others.
#include <windows.h>

namespace skinview {

// Size the panel needs.
SIZE ButtonStatesSize();

// Creates the panel as a child of `parent` at `r`.
HWND CreateButtonStates(HWND parent, RECT r, int id);

}  // namespace skinview
