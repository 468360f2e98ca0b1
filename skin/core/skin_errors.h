#pragma once
// The engine's error codes and the calling thread's last error.
#include <new>

// Error codes of GetSkinError; other values are the skin loader's status.
enum SkinError {
  SKINERR_NONE = 0,
  SKINERR_CLASS_REGISTRATION = 1,
  SKINERR_CALLWNDPROC_HOOK = 2,
  SKINERR_KEYBOARD_HOOK = 3,
  SKINERR_OUT_OF_MEMORY = 5,  // the loader's status for a payload it could not hold
  SKINERR_NOT_FOUND = 8,
  SKINERR_NOT_IMAGELIST = 9,
  SKINERR_NO_WHOLE_IMAGE = 10,
  SKINERR_IMAGELIST_CREATE = 11,
  SKINERR_UNSUPPORTED = 12,
  SKINERR_SCROLLBAR_REFUSED = 14,
  SKINERR_LOAD_RESOURCE = 15,
  SKINERR_FIND_RESOURCE = 16,
  SKINERR_XP_BUTTON_CLASS = 17,
  SKINERR_ACCELERATOR_COPY = 18,
  SKINERR_NOT_STARTED = 19,
};

namespace skin {

// The calling thread's error code, 0 until an operation sets one.
int ThreadError();
void SetThreadError(int code);

// Records "an unsupported operation was called" and returns 0, for operations
// whose machinery is not in this engine yet.
int Unsupported();

// Runs an operation at the engine's edge: nothing thrown inside reaches the host.
// Whatever is thrown (in practice an allocation that failed) gives `failure` with
// SKINERR_OUT_OF_MEMORY.
template <typename R, typename Body>
R Guarded(R failure, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    SetThreadError(SKINERR_OUT_OF_MEMORY);
    return failure;
  }
}

}  // namespace skin
