#pragma once
// The subclass core every skinner is built on: one window, the procedure it had before
// (called for everything the skinner does not take), and one shared window procedure
// that finds the skinner in the window property "OBJECT".
//
// A skinner may be destroyed while its own messages are still on the stack (a host
// that destroys its window from a message the skinner passed on): the shared procedure
// counts its nesting and deletes the skinner only when the outermost call returns.
// A skinner detached while another subclass sits above it stays in the chain as a
// pass-through and goes away with the window.
#include <windows.h>

#include "skin/core/skin_element.h"
#include "skin/core/skin_fonts.h"

namespace skin {

class Skinner : public SkinElement {
 public:
  Skinner();
  ~Skinner() override;
  Skinner(const Skinner&) = delete;
  Skinner& operator=(const Skinner&) = delete;

  // Gives the skinner a skin and one of its objects (null: none).
  void Bind(const SkinRef& skin, const skinfile::SkinObject* object);
  const skinfile::Skin& Skin() const;
  const SkinRef& SkinResources() const { return skin_; }

  // Subclasses the window; false when it could not.
  virtual bool Attach(HWND window);
  // Gives the window its procedure back, or becomes a pass-through when another
  // subclass sits above this one.
  virtual void Detach();
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Asked by a skin change that has no object for this skinner.
  virtual bool CanStayWithoutObject() const { return false; }
  const skinfile::SkinObject* TipStyleObject() const override;
  // A control skinner's owner window (null for top-level skinners).
  virtual HWND OwnerWindow() const { return nullptr; }

  HWND Handle() const { return window_; }
  bool Subclassed() const { return saved_ != nullptr && !passThrough_; }

  // Deletes the skinner now, or when its outermost message returns; a pass-through
  // belongs to its window and is deleted when that goes.
  void Destroy();

  // Live skinner objects, and how many were deleted while a message of theirs was
  // still being handled (always 0; a test measure).
  static int LiveCount();
  static int DeletedInUse();

 protected:
  LRESULT CallSaved(UINT message, WPARAM wParam, LPARAM lParam);
  // WM_NCDESTROY: leaves the registry, gives the procedure back and passes the message on.
  virtual void OnNcDestroy();

  HWND window_ = nullptr;
  WNDPROC saved_ = nullptr;
  // Where passed-on messages go when not to saved_ (a procedure handle that cannot be
  // called directly is replaced by the class's own procedure); saved_ is still what
  // the window gets back.
  WNDPROC passTo_ = nullptr;
  bool destroying_ = false;

 private:
  static LRESULT CALLBACK SharedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  void TrackTipHover(UINT message);

  SkinRef skin_;
  int depth_ = 0;
  bool passThrough_ = false;
  bool deletePending_ = false;
  bool tipHover_ = false;  // the mouse is over a window whose hint is up or coming
};

}  // namespace skin
