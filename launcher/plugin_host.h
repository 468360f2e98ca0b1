#pragma once
#include <windows.h>

#include <string>

namespace quornix {

// The launcher's table of open tools: 20 slots, each a loaded module and the window
// its fnPlug returned. A slot is free while it has no window. Window thread only.
class PluginHost {
 public:
  static constexpr int kSlotCount = 20;

  explicit PluginHost(std::string programDir) : programDir_(std::move(programDir)) {}
  ~PluginHost() { ReleaseAll(); }
  PluginHost(const PluginHost&) = delete;
  PluginHost& operator=(const PluginHost&) = delete;

  // Reopens the tools left open (power "on"): the k-th tool folder takes slot k.
  void ReopenTools(HWND host);

  enum class OpenResult { kOpened, kAlreadyOpen, kNoFreeSlot, kLoadFailed };
  // Opens an installed tool in the first free slot.
  OpenResult OpenTool(const std::string& tool, HWND host);

  bool IsInstalled(const std::string& tool) const;
  void Release(int slot);
  void ReleaseAll();
  // "dx,dy" to every open tool (sent), and the resize notice (posted).
  void NotifyMoved(int dx, int dy) const;
  void NotifySized() const;
  // Puts every visible tool window that the host owns above the host, as owned windows
  // belong; a host brought to the front (by a click) would otherwise cover them.
  void RaiseOwnedTools(HWND host) const;

  HWND Window(int slot) const { return slot >= 0 && slot < kSlotCount ? slots_[slot].window : nullptr; }
  int FirstFreeSlot() const;

 private:
  struct Slot {
    HMODULE module = nullptr;
    HWND window = nullptr;
  };
  // Loads the tool into the slot and calls its entry; false when the module or its entry is missing.
  bool Load(int slot, const std::string& tool, const std::string& run, const std::string& skin, HWND host);
  std::string ToolSettings(const std::string& tool) const;

  std::string programDir_;
  Slot slots_[kSlotCount];
};

}  // namespace quornix
