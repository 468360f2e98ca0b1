#pragma once
#include <windows.h>

#include <functional>

namespace testing_support {

// Dispatches this thread's messages until `until` holds or the deadline passes; false
// on time-out. Without a condition it stops once the queue is empty (sent, posted,
// input and paint messages all handled). Never a fixed sleep: between rounds it waits
// for the next message for at most a moment.
bool PumpMessages(const std::function<bool()>& until = nullptr, DWORD timeoutMs = 30000);

// Polls the condition until it holds or the deadline passes, pumping this thread's
// messages meanwhile. The default deadline is generous because Wine on a busy machine
// can take seconds to start a program or its network libraries; a condition that
// holds returns at once.
inline bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs = 30000) {
  return PumpMessages(condition, timeoutMs);
}

}  // namespace testing_support
