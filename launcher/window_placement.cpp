#include "launcher/window_placement.h"

#include "common/settings_store.h"
#include "core/window_geometry.h"

namespace quornix {

void MoveToSavedGeometry(HWND window, const std::string& settingsFile) {
  WindowGeometry g = RestoredGeometry(ReadSetting(settingsFile, "winleft"), ReadSetting(settingsFile, "wintop"),
                                      ReadSetting(settingsFile, "winwidth"), ReadSetting(settingsFile, "winheight"));
  if (g.width <= 0 || g.height <= 0) return;
  MoveWindow(window, g.left, g.top, g.width, g.height, TRUE);
}

void SaveGeometry(HWND window, const std::string& settingsFile) {
  RECT r;
  if (!GetWindowRect(window, &r)) return;
  WriteSettingNumber(settingsFile, "winleft", r.left);
  WriteSettingNumber(settingsFile, "wintop", r.top);
  WriteSettingNumber(settingsFile, "winwidth", r.right - r.left);
  WriteSettingNumber(settingsFile, "winheight", r.bottom - r.top);
}

}  // namespace quornix
