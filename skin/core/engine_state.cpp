/*
 * Builds the single process-wide engine state on first use and reads system facts. Engine starts
 * it with an empty current skin, CurrentSystemColors snapshots the colour scheme, ComputeOsCode
 * classes the Windows version, and Started guards entry points on the initialised flag.
 */
#include "skin/core/engine_state.h"

#include "skin/core/skin_errors.h"

namespace skin {

EngineState& Engine() {
  // A function-local static is made once, even when threads race, and this state is never deleted.
  static EngineState* state = [] {
    auto* s = new EngineState;
    s->current = std::make_unique<skinfile::Skin>();
    return s;
  }();
  return *state;
}

skinfile::SystemColors CurrentSystemColors() {
  skinfile::SystemColors c;
  c.buttonFace = GetSysColor(COLOR_BTNFACE);
  c.buttonText = GetSysColor(COLOR_BTNTEXT);
  c.buttonShadow = GetSysColor(COLOR_BTNSHADOW);
  c.window = GetSysColor(COLOR_WINDOW);
  c.windowText = GetSysColor(COLOR_WINDOWTEXT);
  c.grayText = GetSysColor(COLOR_GRAYTEXT);
  c.highlight = GetSysColor(COLOR_HIGHLIGHT);
  c.highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
  c.inactiveCaption = GetSysColor(COLOR_INACTIVECAPTION);
  c.activeCaption = GetSysColor(COLOR_ACTIVECAPTION);
  c.captionText = GetSysColor(COLOR_CAPTIONTEXT);
  return c;
}

int ComputeOsCode() {
  DWORD version = GetVersion();
  int major = LOBYTE(LOWORD(version));
  OSVERSIONINFOA info = {};
  info.dwOSVersionInfoSize = sizeof info;  // 148 bytes
  bool known = GetVersionExA(&info) != FALSE;
  // High bit of GetVersion set: major below 4 gives 0, version 4.10 gives 3, 4.90 gives 4,
  // anything else 2.
  if (version & 0x80000000) {
    if (major < 4) return 0;
    if (!known) return 2;
    if (info.dwMajorVersion == 4 && info.dwMinorVersion == 10) return 3;
    if (info.dwMajorVersion == 4 && info.dwMinorVersion == 90) return 4;
    return 2;
  }
  // Otherwise 4.x gives 5, 5.0 gives 6 and 5.1 gives 7; other versions, or a failed GetVersionExA,
  // give 1.
  if (!known) return 1;
  if (info.dwMajorVersion == 4) return 5;
  if (info.dwMajorVersion == 5 && info.dwMinorVersion == 0) return 6;
  if (info.dwMajorVersion == 5 && info.dwMinorVersion == 1) return 7;
  return 1;
}

bool Started() {
  if (Engine().initialised) return true;
  SetThreadError(SKINERR_NOT_STARTED);
  return false;
}

}  // namespace skin
