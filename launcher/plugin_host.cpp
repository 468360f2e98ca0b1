#include "launcher/plugin_host.h"

#include <cstdio>

#include "common/settings_store.h"
#include "core/download_list.h"
#include "launcher/plugin_contract.h"
#include "skin/engine/skin_engine.h"

namespace quornix {

namespace {

// The folder name without the part from its last "." on.
std::string TitleOf(const char* name) {
  std::string title = name;
  size_t dot = title.find_last_of('.');
  return dot == std::string::npos ? title : title.substr(0, dot);
}

}  // namespace

std::string PluginHost::ToolSettings(const std::string& tool) const { return ToolSettingsFile(programDir_, tool); }

bool PluginHost::IsInstalled(const std::string& tool) const { return !ReadSetting(ToolSettings(tool), "run").empty(); }

int PluginHost::FirstFreeSlot() const {
  for (int i = 0; i < kSlotCount; ++i)
    if (!slots_[i].window) return i;
  return -1;
}

bool PluginHost::Load(int slot, const std::string& tool, const std::string& run, const std::string& skin, HWND host) {
  Slot& s = slots_[slot];
  // A module left in a free slot (its tool returned no window) is let go before reuse.
  if (s.module) FreeLibrary(s.module);
  s = Slot{};
  SetActiveWindow(host);
  std::string path = programDir_ + "plugin\\" + tool + "\\" + run;
  // run comes from a downloaded settings file: a module outside the tool's folder is not loaded.
  s.module = IsSafeLocalPath(run) ? LoadLibraryA(path.c_str()) : nullptr;
  FnPlug entry = s.module ? reinterpret_cast<FnPlug>(GetProcAddress(s.module, QUORNIX_PLUG_ENTRY)) : nullptr;
  if (!entry) {
    if (s.module) FreeLibrary(s.module);
    s.module = nullptr;
    return false;
  }
  s.window = entry(slot, host);
  if (s.window) AttachWindowSkin(s.window, skin.c_str());
  return true;
}

void PluginHost::ReopenTools(HWND host) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((programDir_ + "plugin\\*.*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  int slot = 0;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    if (!lstrcmpA(found.cFileName, ".") || !lstrcmpA(found.cFileName, "..")) continue;
    if (slot >= kSlotCount) break;  // no slot for further folders
    std::string tool = TitleOf(found.cFileName);
    std::string settings = ToolSettings(tool);
    if (SettingIs(settings, "power", "on"))
      Load(slot, tool, ReadSetting(settings, "run"), ReadSetting(settings, "skin"), host);
    ++slot;
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

PluginHost::OpenResult PluginHost::OpenTool(const std::string& tool, HWND host) {
  int slot = FirstFreeSlot();
  if (slot < 0) return OpenResult::kNoFreeSlot;
  std::string settings = ToolSettings(tool);
  if (SettingIs(settings, "power", "on")) return OpenResult::kAlreadyOpen;
  // A module that cannot be loaded does not mark the tool open, so it can be tried again.
  if (!Load(slot, tool, ReadSetting(settings, "run"), ReadSetting(settings, "skin"), host))
    return OpenResult::kLoadFailed;
  WriteSetting(settings, "power", "on");
  return OpenResult::kOpened;
}

void PluginHost::Release(int slot) {
  if (slot < 0 || slot >= kSlotCount) return;
  if (slots_[slot].module) FreeLibrary(slots_[slot].module);
  slots_[slot] = Slot{};
}

void PluginHost::ReleaseAll() {
  for (int i = 0; i < kSlotCount; ++i) Release(i);
}

void PluginHost::NotifyMoved(int dx, int dy) const {
  char text[32];
  std::snprintf(text, sizeof text, "%d,%d", dx, dy);
  for (const Slot& s : slots_)
    if (s.window) SendMessageA(s.window, WM_HOSTMOVED, 0, reinterpret_cast<LPARAM>(NewHostMovedText(text)));
}

void PluginHost::RaiseOwnedTools(HWND host) const {
  // Called when the host has just come to the front, so the top is right above it. Placed
  // on top rather than after the window over the host: Wine stacks its X windows by the
  // top, and a tool put between two windows can stay under the host on the screen.
  for (const Slot& s : slots_) {
    if (!s.window || !IsWindowVisible(s.window) || GetWindow(s.window, GW_OWNER) != host) continue;
    SetWindowPos(s.window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void PluginHost::NotifySized() const {
  for (const Slot& s : slots_)
    if (s.window) PostMessageA(s.window, WM_HOSTSIZED, 0, 0);
}

}  // namespace quornix
