#pragma once
#include <windows.h>

#include <functional>

namespace framework {

// A minimal OLE container for the system WebBrowser control
// ({8856F961-340A-11D0-A96B-00C04FD705A2}) inside one child window.
class WebBrowserHost {
 public:
  using DocumentComplete = std::function<void()>;

  // Creates the control in place inside `window`; null when it cannot be created
  // or when the system has no HTML engine to show pages with.
  static WebBrowserHost* Create(HWND window, DocumentComplete onComplete);
  virtual ~WebBrowserHost() = default;

  virtual bool Navigate(const char* url) = 0;
  virtual void Resize(const RECT& client) = 0;
  // Deactivates and releases the control; the host must not be used afterwards.
  virtual void Destroy() = 0;
};

}  // namespace framework
