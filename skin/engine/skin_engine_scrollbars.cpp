// The public scroll-bar operations over the engine's scroll-bar side.
#include "skin/core/engine_state.h"
#include "skin/core/skin_errors.h"
#include "skin/engine/skin_engine.h"
#include "skin/scrollbar/scroll_engine.h"

// Returns 1 only when the engine is started and handing the bars over reports SKINERR_NONE; any
// other code is stored as the calling thread's error and the result is 0.
int EnableSkinScrollbars(HWND window, int bar) {
  return skin::Guarded(0, [&] {
    if (!skin::Started()) return 0;
    int error = skin::HandScrollBarsOver(window, bar);
    if (error != SKINERR_NONE) {
      skin::SetThreadError(error);
      return 0;
    }
    return 1;
  });
}

// Once the engine is started this returns 1, since taking the bars back reports no failure here.
int DisableSkinScrollbars(HWND window) {
  return skin::Guarded(0, [&] {
    if (!skin::Started()) return 0;
    skin::TakeScrollBarsBack(window);
    return 1;
  });
}
