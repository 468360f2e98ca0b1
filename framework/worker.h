#pragma once
#include <windows.h>

namespace framework {

// Starts a worker thread with default security and stack size and no flags.
// Returns the thread handle, or null when the thread could not be created.
HANDLE StartWorker(LPTHREAD_START_ROUTINE routine, void* argument = nullptr);

}  // namespace framework
