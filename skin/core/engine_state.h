#pragma once
// The engine's process-wide state. Two locks, never held one inside the other in the
// order hook lock then engine lock: the hook lock guards only the hook tables.
#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "skin/core/skin_fonts.h"
#include "skin/file/skin.h"

namespace skin {

class Skinner;

struct EngineState {
  bool initialised = false;
  CRITICAL_SECTION hookLock;  // hook tables
  HINSTANCE instance = nullptr;
  FARPROC setLayeredWindowAttributes = nullptr;
  int osCode = 0;
  WNDPROC xpButtonProc = nullptr;  // the system button procedure, recorded on XP (OS code 7)
  std::map<DWORD, HHOOK> callWndProcHooks;
  std::map<DWORD, HHOOK> keyboardHooks;
  std::map<HWND, std::vector<ACCEL>> accelerators;
  char defaultDialogObject[51] = {};
  std::vector<HWND> scrollWindows;  // taken over by the scroll-bar engine, newest first (hook lock)

  CRITICAL_SECTION engineLock;  // the window registry, the current skin and the notification table
  std::map<HWND, Skinner*> registry;  // owns the skinners
  std::unique_ptr<skinfile::Skin> current;
  std::unique_ptr<SkinFonts> fonts;    // the current skin's fonts
  std::unique_ptr<SkinFonts> retired;  // the last skin's, kept while posted font changes arrive
  std::map<HWND, UINT> changeNotify;
  int major = 1, revision = 13;

  // What skinners are given: the current skin and its fonts.
  SkinRef CurrentRef() const { return {current.get(), fonts.get()}; }
};

EngineState& Engine();

// Holds the engine lock for a scope.
class EngineLock {
 public:
  EngineLock() { EnterCriticalSection(&Engine().engineLock); }
  ~EngineLock() { LeaveCriticalSection(&Engine().engineLock); }
  EngineLock(const EngineLock&) = delete;
  EngineLock& operator=(const EngineLock&) = delete;
};

// The system colours skin defaults are made from.
skinfile::SystemColors CurrentSystemColors();
// Classifies the running Windows version (0-7).
int ComputeOsCode();
// True once the engine is started; otherwise records error 19 and gives false.
bool Started();

}  // namespace skin
