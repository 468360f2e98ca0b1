/*
 * Keeps the engine's window-to-skinner map behind the engine critical section, which each function
 * reaches through the scoped EngineLock. RemoveSkinner erases the entry under the lock, then
 * detaches and deletes the skinner outside it. RemoveAllSkinners works on a snapshot from
 * RegisteredWindows, so each removal can erase from the live map without breaking the loop.
 */
#include "skin/engine/window_registry.h"

#include "skin/engine/engine_state.h"
#include "skin/frame/skin_window.h"

namespace skin {

namespace {

// The lock is entered on construction and left on destruction, so every return path releases the
// critical section.
struct EngineLock {
  EngineLock() { EnterCriticalSection(&Engine().engineLock); }
  ~EngineLock() { LeaveCriticalSection(&Engine().engineLock); }
};

}  // namespace

bool RegisterSkinner(HWND window, SkinWindow* skinner) {
  EngineLock lock;
  // emplace leaves an existing entry untouched and .second is then false, so the caller still owns
  // the skinner it passed.
  return Engine().registry.emplace(window, skinner).second;
}

SkinWindow* FindSkinner(HWND window) {
  // Before initialisation the lock is never taken and the result is null.
  if (!Engine().initialised) return nullptr;
  EngineLock lock;
  auto it = Engine().registry.find(window);
  return it == Engine().registry.end() ? nullptr : it->second;
}

bool RemoveSkinner(HWND window) {
  SkinWindow* skinner = nullptr;
  {
    EngineLock lock;
    auto it = Engine().registry.find(window);
    if (it == Engine().registry.end()) return false;
    skinner = it->second;
    Engine().registry.erase(it);
  }
  // Outside the lock: detaching sends the window messages.
  skinner->Detach();
  delete skinner;
  return true;
}

void RemoveAllSkinners() {
  // This iterates a copy of the handles because each removal erases from the map.
  for (HWND window : RegisteredWindows()) RemoveSkinner(window);
}

std::vector<HWND> RegisteredWindows() {
  EngineLock lock;
  std::vector<HWND> windows;
  for (const auto& entry : Engine().registry) windows.push_back(entry.first);
  return windows;
}

}  // namespace skin
