/*
 * Plain rectangle arithmetic for the launcher's windows. It reads saved positions, pulls them back
 * on screen, centres windows and dialogs, and splits a client area into two panes. Nothing here
 * asks the window system; callers pass in the screen and work-area sizes.
 */
#include "core/window_geometry.h"

#include <cstdlib>

namespace quornix {

WindowGeometry RestoredGeometry(const std::string& left, const std::string& top,
                                const std::string& width, const std::string& height) {
  WindowGeometry g;
  g.left = std::atoi(left.c_str());
  g.top = std::atoi(top.c_str());
  g.width = std::atoi(width.c_str());
  g.height = std::atoi(height.c_str());
  // atoi gives 0 for text that is not a number, so a missing value lands at 0, while a negative
  // one becomes 20.
  if (g.left < 0) g.left = 20;
  if (g.top < 0) g.top = 20;
  return g;
}

WindowGeometry KeepOnScreen(WindowGeometry g, int screenWidth, int screenHeight) {
  // Only a left at or past the right edge moves. On a 1024-wide screen, left 1500 with width 300
  // becomes 724. A window as wide as the screen or wider goes to 0.
  if (g.left >= screenWidth) g.left = screenWidth - g.width > 0 ? screenWidth - g.width : 0;
  if (g.top >= screenHeight) g.top = screenHeight - g.height > 0 ? screenHeight - g.height : 0;
  return g;
}

WindowGeometry CentredIn(int width, int height, const WindowGeometry& area) {
  WindowGeometry g;
  g.width = width;
  g.height = height;
  g.left = area.left + (width < area.width ? (area.width - width) / 2 : 0);
  g.top = area.top + (height < area.height ? (area.height - height) / 2 : 0);
  return g;
}

WindowGeometry CentredOnOwner(int width, int height, const WindowGeometry& owner, const WindowGeometry& area) {
  WindowGeometry g;
  g.width = width;
  g.height = height;
  // An owner at 100,100 sized 400x300 and a 200x100 dialog give 200,200. The right and bottom
  // checks run first, so the left and top checks win for a dialog larger than the area.
  g.left = owner.left + (owner.width - width) / 2;
  g.top = owner.top + (owner.height - height) / 2;
  if (g.left + width > area.left + area.width) g.left = area.left + area.width - width;
  if (g.top + height > area.top + area.height) g.top = area.top + area.height - height;
  if (g.left < area.left) g.left = area.left;
  if (g.top < area.top) g.top = area.top;
  return g;
}

LauncherPanes LayOutPanes(int clientWidth, int clientHeight) {
  auto atLeast0 = [](int v) { return v < 0 ? 0 : v; };
  LauncherPanes p;
  int height = atLeast0(clientHeight - 2 * kPaneMargin);
  int treeWidth = kTreeWidth;
  // A client too narrow for the tree and a pane shares what there is.
  if (clientWidth - 3 * kPaneMargin < 2 * kTreeWidth) treeWidth = atLeast0(clientWidth - 3 * kPaneMargin) / 2;
  // Example: a 300-wide client leaves 288 after three margins, under 400, so the tree gets 144.
  // The catalogue then starts at 152 and is 144 wide.
  p.tree = {kPaneMargin, kPaneMargin, treeWidth, height};
  int left = kPaneMargin + treeWidth + kPaneMargin;
  p.catalogue = {left, kPaneMargin, atLeast0(clientWidth - left - kPaneMargin), height};
  return p;
}

}  // namespace quornix
