#pragma once
#include <windows.h>

#include <string>

namespace quornix {

// Waits until no process runs the program file at `path` (the launcher that handed the
// update over), at most timeoutMs. False when one still runs then.
bool WaitForProgramToEnd(const std::string& path, DWORD timeoutMs);

}  // namespace quornix
