#pragma once
#include <string>

namespace quornix {

struct WindowGeometry {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Geometry as saved in the settings texts: each value through atoi, and a
// negative left or top (saved while hidden in the tray) replaced by 20.
WindowGeometry RestoredGeometry(const std::string& left, const std::string& top,
                                const std::string& width, const std::string& height);

// Puts a window whose saved left or top lies beyond the screen back onto it, keeping its
// size: it then ends at the screen's right or bottom edge (never left of or above 0).
WindowGeometry KeepOnScreen(WindowGeometry g, int screenWidth, int screenHeight);

// A window of this size centred in the area (a work area); one larger than the area
// starts at its top-left corner, so its caption stays reachable.
WindowGeometry CentredIn(int width, int height, const WindowGeometry& area);

// A dialog of this size centred on its owner, then moved just far enough to lie inside
// the work area of the owner's monitor (its top-left corner wins when it is larger).
WindowGeometry CentredOnOwner(int width, int height, const WindowGeometry& owner, const WindowGeometry& area);

// The launcher's two panes in a client area: the tool tree of a fixed width on the left
// and the catalogue pane filling the rest, with one margin on every side and between
// them. Sizes never go below 0.
struct LauncherPanes {
  WindowGeometry tree, catalogue;
};
constexpr int kPaneMargin = 4;
constexpr int kTreeWidth = 200;
LauncherPanes LayOutPanes(int clientWidth, int clientHeight);

}  // namespace quornix
