#include "framework/worker.h"

#include <objbase.h>

namespace framework {

namespace {

struct WorkerStart {
  LPTHREAD_START_ROUTINE routine;
  void* argument;
};

// Workers download through COM (urlmon), which wants the calling thread to have an
// apartment of its own; without one its bindings could stall under Wine.
DWORD WINAPI RunWorker(void* parameter) {
  WorkerStart start = *static_cast<WorkerStart*>(parameter);
  delete static_cast<WorkerStart*>(parameter);
  bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  DWORD result = start.routine(start.argument);
  if (com) CoUninitialize();
  return result;
}

}  // namespace

HANDLE StartWorker(LPTHREAD_START_ROUTINE routine, void* argument) {
  auto* start = new WorkerStart{routine, argument};
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 0, RunWorker, start, 0, &id);
  if (!thread) delete start;
  return thread;
}

}  // namespace framework
