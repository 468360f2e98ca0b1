#pragma once
#include <windows.h>

namespace quornix {

// The launcher's notification-area icon and its menu.
class CTrayIcon {
 public:
  CTrayIcon() = default;
  ~CTrayIcon() { Remove(); }
  CTrayIcon(const CTrayIcon&) = delete;
  CTrayIcon& operator=(const CTrayIcon&) = delete;

  bool Create(HWND owner, UINT callbackMessage, const char* tip, HICON icon, UINT id);
  void Remove();
  // Handles the callback message: the right button opens menu `id` with its first item
  // bold, a double-click runs that first item. False for another icon's message.
  bool OnTrayNotification(WPARAM wParam, LPARAM lParam);

 private:
  NOTIFYICONDATAA data_ = {};
  bool enabled_ = false;
};

}  // namespace quornix
