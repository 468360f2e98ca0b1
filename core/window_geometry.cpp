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
  if (g.left < 0) g.left = 20;
  if (g.top < 0) g.top = 20;
  return g;
}

WindowGeometry KeepOnScreen(WindowGeometry g, int screenWidth, int screenHeight) {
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

}  // namespace quornix
