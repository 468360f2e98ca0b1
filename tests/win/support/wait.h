#pragma once
#include <windows.h>

#include <functional>

namespace testing_support {

// Polls the condition until it holds or the deadline passes, pumping this
// thread's messages meanwhile. Never a fixed sleep.
bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs = 15000);

}  // namespace testing_support
