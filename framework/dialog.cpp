/*
 * Runs template dialogs modally with a loop of its own. DoModal disables the parent and creates a
 * modeless dialog with this object as its parameter, then loops until EndDialog or the window's
 * destruction sets ended_. DialogProc recovers the object from DWLP_USER. HandleMessage offers
 * each message first to OnMessage, which subclasses fill through Dispatch and a MessageEntry
 * table, then to the OK and Cancel defaults.
 */
#include "framework/dialog.h"

#include "framework/application.h"
#include "framework/window_helpers.h"

namespace framework {

bool MatchesEntry(UINT entryMessage, UINT entryId, UINT entryCode, UINT message, WPARAM wParam, LPARAM lParam) {
  if (entryMessage != message) return false;
  if (message == WM_COMMAND) return LOWORD(wParam) == entryId && HIWORD(wParam) == entryCode;
  if (message == WM_NOTIFY) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    // A WM_NOTIFY with a null header matches no entry.
    return header && header->idFrom == entryId && header->code == entryCode;
  }
  return true;
}

Dialog::Dialog(UINT templateId, HWND parent) : templateId_(templateId), parent_(parent) {}

Dialog::~Dialog() {
  if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

INT_PTR Dialog::DoModal() {
  // Without an Application, the template is looked up in the executable's own module.
  HINSTANCE instance = Application::Current() ? Application::Current()->Instance() : GetModuleHandleA(nullptr);
  ended_ = false;
  result_ = IDCANCEL;
  // Only a parent that was enabled is re-enabled afterwards, so one already disabled stays
  // disabled.
  bool reenableParent = parent_ && IsWindowEnabled(parent_);
  if (reenableParent) EnableWindow(parent_, FALSE);
  hwnd_ = CreateDialogParamA(instance, MAKEINTRESOURCEA(templateId_), parent_, DialogProc,
                             reinterpret_cast<LPARAM>(this));
  if (!hwnd_) {
    if (reenableParent) EnableWindow(parent_, TRUE);
    // -1 means the template was missing or creation failed; the parent is left as it was.
    return -1;
  }
  // A modal dialog shows itself even when its template does not say WS_VISIBLE.
  if (!IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_SHOWNORMAL);
  RunModalLoop();
  // The parent gets the activation back before this window goes away, as with system modal dialogs.
  if (reenableParent) EnableWindow(parent_, TRUE);
  if (parent_ && GetActiveWindow() == hwnd_) SetActiveWindow(parent_);
  if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
  hwnd_ = nullptr;
  return result_;
}

void Dialog::RunModalLoop() {
  MSG msg;
  while (!ended_) {
    BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got <= 0) {
      // Leave WM_QUIT for an outer loop, as modal loops do.
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      // A GetMessage error (-1) also ends the loop; result_ then stays IDCANCEL unless EndDialog
      // set it.
      break;
    }
    if (PreTranslateMessage(msg)) continue;
    if (hwnd_ && IsDialogMessageA(hwnd_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void Dialog::EndDialog(INT_PTR result) {
  result_ = result;
  ended_ = true;
  // Wake the loop in case this was called from outside a message handler.
  if (hwnd_) PostMessageA(hwnd_, WM_NULL, 0, 0);
}

bool Dialog::PreTranslateMessage(MSG&) { return false; }

bool Dialog::OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

INT_PTR CALLBACK Dialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Dialog* self;
  if (message == WM_INITDIALOG) {
    self = reinterpret_cast<Dialog*>(lParam);
    self->hwnd_ = hwnd;
    // Messages that come before WM_INITDIALOG find no object in DWLP_USER and get FALSE, the
    // default processing.
    SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
  } else {
    self = reinterpret_cast<Dialog*>(GetWindowLongPtrA(hwnd, DWLP_USER));
  }
  if (!self) return FALSE;
  return self->HandleMessage(message, wParam, lParam);
}

INT_PTR Dialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    BOOL focus = OnInitDialog() ? TRUE : FALSE;
    // Placed once its size is final (a skin may have refitted its frame).
    if (parent_ && hwnd_) CentreOnOwner(hwnd_, parent_);
    return focus;
  }
  LRESULT result = 0;
  if (OnMessage(message, wParam, lParam, result)) {
    // A dialog procedure reports a message result through DWLP_MSGRESULT, not through its return
    // value.
    SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, result);
    return TRUE;
  }
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED) {
        OnOK();
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL && HIWORD(wParam) == BN_CLICKED) {
        OnCancel();
        return TRUE;
      }
      break;
    case WM_NCDESTROY:
      SetWindowLongPtrA(hwnd_, DWLP_USER, 0);
      hwnd_ = nullptr;
      // Setting ended_ ends the modal loop when other code destroys the window. Clearing hwnd_
      // stops DoModal and the destructor from destroying it a second time.
      ended_ = true;
      OnFinalDestroy();
      break;
  }
  return FALSE;
}

}  // namespace framework
