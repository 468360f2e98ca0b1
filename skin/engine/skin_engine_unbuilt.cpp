// Operations whose machinery (the tooltip) this engine
// does not have yet: each fails honestly with SKINERR_UNSUPPORTED, so hosts keep the
// system look. Those that need a started engine say so first.
#include "skin/core/engine_state.h"
#include "skin/core/skin_errors.h"
#include "skin/engine/skin_engine.h"

using skin::Started;
using skin::Unsupported;


int ShowSkinTip(int, const char*, void*) { return Unsupported(); }
int HideSkinTip() { return Unsupported(); }

int SkinReserved1() { return Unsupported(); }
int SkinReserved2() { return Unsupported(); }
