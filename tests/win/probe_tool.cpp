// A tool module for the tests: it records what the launcher does to it in
// probe.log beside itself, and closes as the contract says when asked to.
#include <windows.h>

#include <string>

#include "tool_support.h"

namespace {

const char kClass[] = "QuornixProbeTool";
// Set by DllMain on process attach. Log uses it to find the folder for probe.log, and fnPlug uses
// it as the instance that owns the window class and the window.
HMODULE module = nullptr;

// Per-window state built by fnPlug and passed as the window's creation parameter. ProbeProc reads
// it back through tool::StateOf and deletes it on WM_NCDESTROY.
struct Probe {
  int slot;
  HWND host;
};

void Log(const std::string& line) {
  std::string path = tool::DirectoryOf(module) + "probe.log";
  // Opening once per line with FILE_APPEND_DATA and OPEN_ALWAYS creates the log on first use and
  // puts every line at its end. The share flags let other handles keep the file open meanwhile.
  HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0,
                            nullptr);
  // If the file cannot be opened, the line is dropped without a report.
  if (file == INVALID_HANDLE_VALUE) return;
  std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Probe* probe = tool::StateOf<Probe>(window, message, lParam);
  switch (message) {
    case WM_HOSTMOVED: {
      HostMovedText* moved = reinterpret_cast<HostMovedText*>(lParam);
      Log(std::string("moved ") + (moved ? moved->text : "(null)"));
      FreeHostMovedText(moved);
      return 0;
    }
    case WM_HOSTSIZED:
      Log("sized");
      return 0;
    case WM_CLOSE:
      Log("close");
      // Returning 0 keeps DefWindowProcA from destroying the window itself; the closing is left to
      // tool::Close with the slot and host that fnPlug stored.
      tool::Close(window, module, kClass, probe->slot, probe->host);
      return 0;
    case WM_NCDESTROY:
      // WM_NCDESTROY is the last message the window gets, so the state is freed here and the
      // message still goes on to DefWindowProcA.
      delete probe;
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

extern "C" __declspec(dllexport) HWND __cdecl fnPlug(int slot, HWND host) {
  // The log notes whether the host was the active window at the moment the launcher called in.
  Log("open " + std::to_string(slot) + (GetActiveWindow() == host ? " host-active" : " host-inactive"));
  tool::RegisterToolClass(module, kClass, ProbeProc, nullptr, nullptr);
  std::string caption = "probe-" + std::to_string(slot);
  HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, kClass, caption.c_str(), WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0,
                                120, 60, host, nullptr, module, new Probe{slot, host});
  return window;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) module = instance;
  if (reason == DLL_PROCESS_DETACH) Log("unloaded");
  return TRUE;
}
