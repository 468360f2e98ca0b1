#pragma once
#include <windows.h>

namespace framework {

// Child window class "QuornixWebPane": hosts the system WebBrowser control, or,
// where none can be created, shows the text of the page so the pane is never empty.
// Dialog templates place it with CONTROL "", id, "QuornixWebPane", ...
extern const char kWebPaneClass[];

// Sent to the pane: lParam is the local file path or URL to show. Returns TRUE when started.
constexpr UINT WM_WEBPANE_NAVIGATE = WM_USER + 0x300;
// Sent to the pane: returns TRUE when the real browser control is hosted.
constexpr UINT WM_WEBPANE_HASBROWSER = WM_USER + 0x301;
// WM_COMMAND notification code the pane sends its parent when a page finished loading
// (the browser's DocumentComplete event, dispatch id 259).
constexpr UINT kWebPaneDocumentComplete = 259;

bool RegisterWebPaneClass(HINSTANCE instance);

inline bool WebPaneNavigate(HWND pane, const char* url) {
  return SendMessageA(pane, WM_WEBPANE_NAVIGATE, 0, reinterpret_cast<LPARAM>(url)) != 0;
}

}  // namespace framework
