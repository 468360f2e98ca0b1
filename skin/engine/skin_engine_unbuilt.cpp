// Entry points this engine reserves and does not have: each fails honestly with
// SKINERR_UNSUPPORTED.
#include "skin/core/engine_state.h"
#include "skin/core/skin_errors.h"
#include "skin/engine/skin_engine.h"

using skin::Unsupported;

int SkinReserved1() { return Unsupported(); }
int SkinReserved2() { return Unsupported(); }
