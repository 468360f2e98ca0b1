/*
 * Subclasses a window through one shared procedure. Attach stores the skinner in the window
 * property "OBJECT" and installs SharedProc. SharedProc finds the skinner, counts the nesting in
 * depth_ and dispatches to HandleMessage. Deletion requested while a message is still running only
 * sets deletePending_, and the outermost SharedProc call performs it.
 */
#include "skin/core/skinner.h"

#include <atomic>

#include "skin/file/object_types.h"
#include "skin/core/skin_errors.h"
#include "skin/core/window_registry.h"

namespace skin {

namespace {

const char kObjectProperty[] = "OBJECT";
std::atomic<int> liveCount{0};
std::atomic<int> deletedInUse{0};

// Skin() falls back to this empty skin, so callers never test for an unbound skinner.
const skinfile::Skin& EmptySkin() {
  static const skinfile::Skin empty;
  return empty;
}

bool OnTopOfChain(HWND window, WNDPROC procedure) {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)) == procedure;
}

}  // namespace

Skinner::Skinner() { ++liveCount; }

Skinner::~Skinner() {
  // Deleted while depth_ is non-zero means a message of this skinner is still on the stack; this
  // counts such cases.
  if (depth_ != 0) ++deletedInUse;
  --liveCount;
}

int Skinner::LiveCount() { return liveCount; }
int Skinner::DeletedInUse() { return deletedInUse; }

void Skinner::Bind(const SkinRef& skin, const skinfile::SkinObject* object) {
  skin_ = skin;
  TakeObject(object);
}

const skinfile::Skin& Skinner::Skin() const { return skin_.skin ? *skin_.skin : EmptySkin(); }

const skinfile::SkinObject* Skinner::TipStyleObject() const { return Skin().FindObjectByType(skinfile::kTooltipType); }

bool Skinner::Attach(HWND window) {
  window_ = window;
  // A pass-through left in the chain by an earlier skinner hands its place over, so
  // the chain never holds the shared procedure twice.
  auto* previous = static_cast<Skinner*>(GetPropA(window, kObjectProperty));
  if (previous && previous != this && previous->passThrough_) {
    saved_ = previous->saved_;
    previous->saved_ = nullptr;
    SetPropA(window, kObjectProperty, this);
    previous->deletePending_ = true;
    // A previous skinner that is still in a message is deleted later by its own SharedProc unwind,
    // which sees deletePending_.
    if (previous->depth_ == 0) delete previous;
    return true;
  }
  if (previous) return false;  // a live skinner holds the window
  saved_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
  SetPropA(window, kObjectProperty, this);
  // A zero return is taken as failure, and the property and saved procedure are rolled back so the
  // window is as it was.
  if (!SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SharedProc))) {
    saved_ = nullptr;
    RemovePropA(window, kObjectProperty);
    return false;
  }
  return true;
}

void Skinner::Detach() {
  if (!saved_ || passThrough_) return;
  // Restoring saved_ while another subclass sits above would cut that subclass out of the chain,
  // so the skinner stays as a forwarder.
  if (!OnTopOfChain(window_, &SharedProc)) {
    passThrough_ = true;
    return;
  }
  SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(saved_));
  RemovePropA(window_, kObjectProperty);
  saved_ = nullptr;
}

void Skinner::Destroy() {
  // A pass-through still chained is deleted by Dispatch when WM_NCDESTROY reaches it.
  if (passThrough_ && saved_) return;  // the window's WM_NCDESTROY deletes it
  if (depth_ > 0) {
    deletePending_ = true;
    return;
  }
  delete this;
}

LRESULT Skinner::CallSaved(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!saved_) return DefWindowProcA(window_, message, wParam, lParam);
  return CallWindowProcA(passTo_ ? passTo_ : saved_, window_, message, wParam, lParam);
}

LRESULT Skinner::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCDESTROY) {
    OnNcDestroy();
    return 0;
  }
  return CallSaved(message, wParam, lParam);
}

void Skinner::OnNcDestroy() {
  destroying_ = true;
  HWND window = window_;
  // Read before Detach clears saved_, so the message can still be passed on afterwards.
  WNDPROC saved = passTo_ && saved_ ? passTo_ : saved_;
  // Only the registered owner detaches itself and marks itself for deletion, which SharedProc
  // carries out after this returns.
  if (UnregisterSkinner(window) == this) {
    Detach();
    deletePending_ = true;
  }
  if (saved) CallWindowProcA(saved, window, WM_NCDESTROY, 0, 0);
  // With the property gone, later messages to the window reach DefWindowProcA through SharedProc.
  RemovePropA(window, kObjectProperty);
}

// A window with a hint shows it while the mouse is over it, whatever its skinner does
// with the mouse.
void Skinner::TrackTipHover(UINT message) {
  if (message == WM_MOUSEMOVE && !tip_.empty() && !tipHover_) {
    // TME_LEAVE makes the system post WM_MOUSELEAVE; tipHover_ keeps later moves from showing the
    // hint again.
    TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, window_, HOVER_DEFAULT};
    if (TrackMouseEvent(&track)) {
      tipHover_ = true;
      ShowTip();
    }
  } else if (message == WM_MOUSELEAVE && tipHover_) {
    tipHover_ = false;
    HideTip();
  }
}

LRESULT Skinner::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!passThrough_) {
    TrackTipHover(message);
    return HandleMessage(message, wParam, lParam);
  }
  // A pass-through only forwards. At WM_NCDESTROY it clears saved_ so Destroy no longer defers,
  // and it marks itself for deletion.
  LRESULT result = CallSaved(message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    RemovePropA(window_, kObjectProperty);
    saved_ = nullptr;
    deletePending_ = true;
  }
  return result;
}

LRESULT CALLBACK Skinner::SharedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* skinner = static_cast<Skinner*>(GetPropA(window, kObjectProperty));
  if (!skinner) return DefWindowProcA(window, message, wParam, lParam);
  // The count is raised before dispatch so that Destroy and Attach defer deletion until this call
  // unwinds.
  ++skinner->depth_;
  LRESULT result = 0;
  try {
    result = skinner->Dispatch(message, wParam, lParam);
  } catch (...) {
    // Nothing of the engine's reaches the host's procedure; the window goes on with
    // the procedure it had.
    SetThreadError(SKINERR_OUT_OF_MEMORY);
    WNDPROC saved = skinner->saved_;
    result = saved ? CallWindowProcA(saved, window, message, wParam, lParam)
                   : DefWindowProcA(window, message, wParam, lParam);
  }
  // Deleted only at the outermost level, after the last use of skinner.
  if (--skinner->depth_ == 0 && skinner->deletePending_) delete skinner;
  return result;
}

}  // namespace skin
