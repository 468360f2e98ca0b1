/*
 * Keeps a window's rectangle in the settings file under winleft, wintop, winwidth and winheight.
 * SaveGeometry writes it, and the two restore functions read it back through RestoredGeometry. A
 * width or height that is not positive counts as nothing saved.
 */
#include "launcher/window_placement.h"

#include "common/settings_store.h"
#include "core/window_geometry.h"

namespace quornix {

namespace {

WindowGeometry SavedGeometry(const std::string& settingsFile) {
  return RestoredGeometry(ReadSetting(settingsFile, "winleft"), ReadSetting(settingsFile, "wintop"),
                          ReadSetting(settingsFile, "winwidth"), ReadSetting(settingsFile, "winheight"));
}

}  // namespace

void MoveToSavedGeometry(HWND window, const std::string& settingsFile) {
  WindowGeometry g = SavedGeometry(settingsFile);
  if (g.width <= 0 || g.height <= 0) return;
  MoveWindow(window, g.left, g.top, g.width, g.height, TRUE);
}

void ShowAtSavedGeometry(HWND window, const std::string& settingsFile) {
  ShowWindow(window, SW_SHOW);
  WriteSetting(settingsFile, "mini", "0");
  WindowGeometry g = SavedGeometry(settingsFile);
  if (g.width <= 0 || g.height <= 0) {
    RECT r;
    GetWindowRect(window, &r);
    // Only the position is replaced: a 300 x 200 window becomes left 20, top 20, width 300, height
    // 200.
    g = {20, 20, r.right - r.left, r.bottom - r.top};
  }
  // Clamped against the primary screen size that GetSystemMetrics reports.
  g = KeepOnScreen(g, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  MoveWindow(window, g.left, g.top, g.width, g.height, TRUE);
  SetForegroundWindow(window);
}

void SaveGeometry(HWND window, const std::string& settingsFile) {
  RECT r;
  // When GetWindowRect fails nothing is written, so the earlier values stay in the file.
  if (!GetWindowRect(window, &r)) return;
  WriteSettingNumber(settingsFile, "winleft", r.left);
  WriteSettingNumber(settingsFile, "wintop", r.top);
  WriteSettingNumber(settingsFile, "winwidth", r.right - r.left);
  WriteSettingNumber(settingsFile, "winheight", r.bottom - r.top);
}

}  // namespace quornix
