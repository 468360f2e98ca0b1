#pragma once

namespace quornix {

// Lets the system release as much of the process's memory as it can.
void TrimWorkingSet();

}  // namespace quornix
