#pragma once
#include <windows.h>

#include <cstddef>

namespace framework {

// How a message-table entry combines with the dialog's default processing.
enum class After { kHandled, kDefault };

// One row of a dialog's message table. For WM_COMMAND, id is the command id and
// code the notification code (HIWORD of wParam); for WM_NOTIFY, id is the control
// id and code the NMHDR code; other messages match on the message alone.
template <class T>
struct MessageEntry {
  UINT message;
  UINT id;
  UINT code;
  LRESULT (T::*handler)(WPARAM, LPARAM);
  After after;
};

// A dialog from a template resource, run modally by our own loop so that every
// message passes through PreTranslateMessage before it is dispatched.
class Dialog {
 public:
  Dialog(UINT templateId, HWND parent);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  INT_PTR DoModal();
  void EndDialog(INT_PTR result);
  HWND Handle() const { return hwnd_; }
  HWND Item(int id) const { return GetDlgItem(hwnd_, id); }

 protected:
  // Return true to let the system set the focus, as WM_INITDIALOG does.
  virtual bool OnInitDialog() { return true; }
  // Return true when the message was used up and must not be dispatched.
  virtual bool PreTranslateMessage(MSG& msg);
  // The message table lookup; Handled means the dialog procedure returns TRUE with result.
  virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  virtual void OnOK() { EndDialog(IDOK); }
  virtual void OnCancel() { EndDialog(IDCANCEL); }
  // Called after the window is gone; the modal loop then ends.
  virtual void OnFinalDestroy() {}

  template <class T, size_t N>
  static bool Dispatch(T* self, const MessageEntry<T> (&table)[N], UINT message, WPARAM wParam,
                       LPARAM lParam, LRESULT& result);

 private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void RunModalLoop();

  UINT templateId_;
  HWND parent_;
  HWND hwnd_ = nullptr;
  bool ended_ = false;
  INT_PTR result_ = IDCANCEL;
};

bool MatchesEntry(UINT entryMessage, UINT entryId, UINT entryCode, UINT message, WPARAM wParam, LPARAM lParam);

template <class T, size_t N>
bool Dialog::Dispatch(T* self, const MessageEntry<T> (&table)[N], UINT message, WPARAM wParam, LPARAM lParam,
                      LRESULT& result) {
  for (const MessageEntry<T>& entry : table) {
    if (!MatchesEntry(entry.message, entry.id, entry.code, message, wParam, lParam)) continue;
    result = (self->*entry.handler)(wParam, lParam);
    return entry.after == After::kHandled;
  }
  return false;
}

}  // namespace framework
