#pragma once
// The engine's process-wide state.
#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "skin/file/skin.h"

namespace skin {

class SkinWindow;

struct EngineState {
  bool initialised = false;
  CRITICAL_SECTION hookLock;  // hook tables
  HINSTANCE instance = nullptr;
  FARPROC setLayeredWindowAttributes = nullptr;
  int osCode = 0;
  std::map<DWORD, HHOOK> callWndProcHooks;
  std::map<DWORD, HHOOK> keyboardHooks;
  std::map<HWND, std::vector<ACCEL>> accelerators;
  char defaultDialogObject[51] = {};

  CRITICAL_SECTION engineLock;  // the window registry, the current skin and the notification table
  std::map<HWND, SkinWindow*> registry;  // owns the skinners
  std::unique_ptr<skinfile::Skin> current;
  std::map<HWND, UINT> changeNotify;
  int major = 1, revision = 13;
};

EngineState& Engine();
// The system colours skin defaults are made from.
skinfile::SystemColors CurrentSystemColors();
// Classifies the running Windows version (0-7).
int ComputeOsCode();
// True once the engine is started; otherwise records error 19 and gives false.
bool Started();

}  // namespace skin
