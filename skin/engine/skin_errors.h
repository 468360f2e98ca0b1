#pragma once

namespace skin {

// The calling thread's error code, 0 until an operation sets one.
int ThreadError();
void SetThreadError(int code);

// Records "an unsupported operation was called" and returns 0, for operations
// whose machinery is not in this engine yet.
int Unsupported();

}  // namespace skin
