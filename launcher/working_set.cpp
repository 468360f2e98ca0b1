/*
 * Asks Windows to trim the process's working set as far as it can.
 */
#include "launcher/working_set.h"

#include <windows.h>

namespace quornix {

void TrimWorkingSet() { SetProcessWorkingSetSize(GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1)); }

}  // namespace quornix
