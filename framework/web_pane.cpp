/*
 * A child window class shows a page either in a hosted browser control (WebBrowserHost) or, when
 * that control cannot be created, in a read-only multiline edit holding the text taken from a
 * local HTML file. Each window owns one heap WebPane, whose pointer sits in extra window slot 0
 * from WM_CREATE until WM_DESTROY. The window procedure looks the pane up for every other message
 * and hands it to small handlers. When a page is done, the parent gets a WM_COMMAND: the browser's
 * callback sends it, or the fallback sends it right after the text is set.
 */
#include "framework/web_pane.h"

#include <string>

#include "core/page_text.h"
#include "framework/web_browser_host.h"

namespace framework {

const char kWebPaneClass[] = "QuornixWebPane";

namespace {

// After OnCreate, only one of browser and textView is set. Both stay null only when the fallback
// edit fails to be created as well.
struct WebPane {
  HWND window = nullptr;
  WebBrowserHost* browser = nullptr;
  HWND textView = nullptr;  // fallback when there is no browser
};

// Null before OnCreate stores the pane, and again after OnDestroy clears slot 0.
WebPane* PaneOf(HWND window) { return reinterpret_cast<WebPane*>(GetWindowLongPtrA(window, 0)); }

void NotifyDocumentComplete(HWND window) {
  HWND parent = GetParent(window);
  if (!parent) return;
  int id = GetDlgCtrlID(window);
  // Built like a standard control notification: the control id in the low word, the code in the
  // high word and the pane's handle in lParam. This lets the parent's WM_COMMAND table match on id
  // and code.
  SendMessageA(parent, WM_COMMAND, MAKEWPARAM(id, kWebPaneDocumentComplete), reinterpret_cast<LPARAM>(window));
}

bool ReadWholeFile(const char* path, std::string& out) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD size = GetFileSize(file, nullptr);
  // Sizes of 64u << 20 = 67,108,864 bytes or more are refused, as is an unknown size. An empty
  // file succeeds with an empty string and no ReadFile call.
  bool ok = size != INVALID_FILE_SIZE && size < (64u << 20);
  if (ok) {
    out.resize(size);
    DWORD read = 0;
    ok = size == 0 || (ReadFile(file, &out[0], size, &read, nullptr) && read == size);
  }
  CloseHandle(file);
  return ok;
}

// "file:///C:/x/y.html" and "file://C:\x" name local files too.
std::string LocalPathOf(const char* url) {
  std::string path = url;
  const char prefix[] = "file://";
  if (path.compare(0, sizeof prefix - 1, prefix) == 0) {
    path.erase(0, sizeof prefix - 1);
    if (!path.empty() && path[0] == '/') path.erase(0, 1);
  }
  return path;
}

void ShowPageText(WebPane* pane, const char* url) {
  std::string html;
  std::string text;
  // When the file cannot be read, the pane shows a message with the URL instead of staying empty.
  if (ReadWholeFile(LocalPathOf(url).c_str(), html)) text = quornix::PageText(html);
  else text = std::string("无法打开页面：") + url;
  SetWindowTextA(pane->textView, text.c_str());
}

LRESULT OnCreate(HWND window) {
  WebPane* pane = new WebPane;
  pane->window = window;
  SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(pane));
  // The completion callback captures only the window handle, by value.
  pane->browser = WebBrowserHost::Create(window, [window] { NotifyDocumentComplete(window); });
  if (!pane->browser) {
    RECT client;
    GetClientRect(window, &client);
    // The edit fills the client area at creation; OnSize keeps it filling the pane afterwards.
    pane->textView = CreateWindowExA(0, "Edit", "",
                                     WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                                     0, 0, client.right, client.bottom, window, nullptr,
                                     reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)), nullptr);
    // Uses the parent's font so the text matches the surrounding dialog. A WM_SETFONT sent to the
    // pane later is forwarded to the edit too.
    SendMessageA(pane->textView, WM_SETFONT, SendMessageA(GetParent(window), WM_GETFONT, 0, 0), FALSE);
    SendMessageA(pane->textView, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(8, 8));
  }
  return 0;
}

LRESULT OnNavigate(WebPane* pane, const char* url) {
  if (!url) return FALSE;
  // In browser mode the result only says whether navigation started; completion arrives later
  // through the callback. The fallback works synchronously and notifies before it returns.
  if (pane->browser) return pane->browser->Navigate(url) ? TRUE : FALSE;
  ShowPageText(pane, url);
  NotifyDocumentComplete(pane->window);
  return TRUE;
}

void OnSize(WebPane* pane, int width, int height) {
  RECT client = {0, 0, width, height};
  if (pane->browser) pane->browser->Resize(client);
  if (pane->textView) MoveWindow(pane->textView, 0, 0, width, height, TRUE);
}

void OnDestroy(HWND window, WebPane* pane) {
  // The control is released before the pane is freed. Clearing the slot makes later messages fall
  // through to DefWindowProcA.
  if (pane->browser) pane->browser->Destroy();
  SetWindowLongPtrA(window, 0, 0);
  delete pane;
}

LRESULT CALLBACK WebPaneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) return OnCreate(window);
  WebPane* pane = PaneOf(window);
  // Messages before WM_CREATE, and after WM_DESTROY has cleared the slot, find no pane and get
  // default handling.
  if (!pane) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_WEBPANE_NAVIGATE:
      return OnNavigate(pane, reinterpret_cast<const char*>(lParam));
    case WM_WEBPANE_HASBROWSER:
      return pane->browser != nullptr;
    case WM_SIZE:
      OnSize(pane, LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_CTLCOLORSTATIC:  // a read-only edit would be grey; a page is white
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
      SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    case WM_SETFONT:
      if (pane->textView) SendMessageA(pane->textView, WM_SETFONT, wParam, lParam);
      return 0;
    case WM_DESTROY:
      OnDestroy(window, pane);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

bool RegisterWebPaneClass(HINSTANCE instance) {
  WNDCLASSA wc = {};
  // A second registration in the same instance does nothing and reports success.
  if (GetClassInfoA(instance, kWebPaneClass, &wc)) return true;
  wc.lpfnWndProc = WebPaneProc;
  // One pointer-sized extra slot, at offset 0, holds the WebPane pointer.
  wc.cbWndExtra = sizeof(LONG_PTR);
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // By the class-brush convention, a system colour index plus one stands for that colour's brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kWebPaneClass;
  return RegisterClassA(&wc) != 0;
}

}  // namespace framework
