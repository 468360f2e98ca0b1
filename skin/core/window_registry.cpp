/*
 * Maps windows to their skinners under the engine lock. Lookups return null before the engine
 * starts. Removal takes the entry out under the lock, then detaches and destroys the skinner
 * outside it.
 */
#include "skin/core/window_registry.h"

#include "skin/core/engine_state.h"
#include "skin/core/skinner.h"

namespace skin {

bool RegisterSkinner(HWND window, Skinner* skinner) {
  EngineLock lock;
  // emplace never replaces an existing entry, so a second skinner for the same window is refused.
  return Engine().registry.emplace(window, skinner).second;
}

Skinner* FindSkinner(HWND window) {
  if (!Engine().initialised) return nullptr;
  EngineLock lock;
  auto it = Engine().registry.find(window);
  return it == Engine().registry.end() ? nullptr : it->second;
}

Skinner* UnregisterSkinner(HWND window) {
  if (!Engine().initialised) return nullptr;
  EngineLock lock;
  auto it = Engine().registry.find(window);
  if (it == Engine().registry.end()) return nullptr;
  Skinner* skinner = it->second;
  Engine().registry.erase(it);
  return skinner;
}

bool RemoveSkinner(HWND window) {
  Skinner* skinner = UnregisterSkinner(window);
  if (!skinner) return false;
  // Outside the lock: detaching sends the window messages.
  skinner->Detach();
  skinner->Destroy();
  return true;
}

void RemoveAllSkinners() {
  // The handles are copied first, because each removal erases from the registry and takes the lock
  // itself.
  for (HWND window : RegisteredWindows()) RemoveSkinner(window);
}

std::vector<HWND> RegisteredWindows() {
  EngineLock lock;
  std::vector<HWND> windows;
  for (const auto& entry : Engine().registry) windows.push_back(entry.first);
  return windows;
}

}  // namespace skin
