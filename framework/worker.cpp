#include "framework/worker.h"

namespace framework {

HANDLE StartWorker(LPTHREAD_START_ROUTINE routine, void* argument) {
  DWORD id = 0;
  return CreateThread(nullptr, 0, routine, argument, 0, &id);
}

}  // namespace framework
