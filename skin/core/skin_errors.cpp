/*
 * Keeps the last error code of each thread separately.
 */
#include "skin/core/skin_errors.h"

namespace skin {
namespace {
// thread_local: one thread's error never overwrites another's.
thread_local int threadError = SKINERR_NONE;
}

int ThreadError() { return threadError; }
void SetThreadError(int code) { threadError = code; }

int Unsupported() {
  SetThreadError(SKINERR_UNSUPPORTED);
  return 0;
}

}  // namespace skin
