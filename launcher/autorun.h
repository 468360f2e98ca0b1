#pragma once

namespace quornix {

// Starting with the system: the value "tarnwick" (the program's full path) under the
// machine's Run key, or the current user's where the machine's cannot be written.
bool StartsWithSystem();
// True when the registry now says what was asked.
bool SetStartWithSystem(bool on);

}  // namespace quornix
