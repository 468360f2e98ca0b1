#pragma once
#include <windows.h>

#include <functional>

namespace testing_support {

// Polls the condition until it holds or the deadline passes, pumping this
// thread's messages meanwhile. Never a fixed sleep. The default deadline is generous
// because Wine on a busy machine can take seconds to start a program or its network
// libraries; a condition that holds returns at once.
bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs = 30000);

}  // namespace testing_support
