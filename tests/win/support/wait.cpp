/*
 * Pumps the calling thread's messages while tests wait.
 */
#include "support/wait.h"

namespace testing_support {

namespace {

// Dispatches what is queued; true when there was anything.
bool DispatchQueued() {
  bool any = false;
  MSG msg;
  // Peeking also delivers messages sent from other threads.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    any = true;
  }
  return any;
}

}  // namespace

bool PumpMessages(const std::function<bool()>& until, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    bool dispatched = DispatchQueued();
    // Without a condition: done once nothing was dispatched and no messages are queued.
    if (until ? until() : !dispatched && HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0) return true;
    // Unsigned subtraction survives the tick count wrapping.
    if (GetTickCount() - start > timeoutMs) return false;
    // Waits at most 20 ms, or less when any input arrives.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

}  // namespace testing_support
