#pragma once
// Shared by the example tools: where their files are and how a tool closes.
#include <windows.h>

#include <string>

#include "launcher/plugin_contract.h"

namespace tool {

// Registers the tool's window class; a class left from an earlier load is reused.
inline void RegisterToolClass(HMODULE module, const char* name, WNDPROC procedure, HCURSOR cursor, HBRUSH background,
                              UINT style = 0) {
  WNDCLASSA wc = {};
  wc.style = style;
  wc.lpfnWndProc = procedure;
  wc.hInstance = module;
  wc.hCursor = cursor;
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  RegisterClassA(&wc);
}

// The state object passed to CreateWindowEx, kept as the window's user data; null
// before WM_NCCREATE and after WM_NCDESTROY (where the caller deletes it).
template <class State>
State* StateOf(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE)
    SetWindowLongPtrA(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
  State* state = reinterpret_cast<State*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  return state;
}

inline std::string DirectoryOf(HMODULE module) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(module, path, sizeof path);
  std::string dir = path;
  return dir.substr(0, dir.find_last_of('\\') + 1);
}

// The tool's own settings: plugin\<tool>\datas\data.ini, beside its module.
inline std::string OwnSettings(HMODULE module) { return DirectoryOf(module) + "datas\\data.ini"; }

// The launcher's settings: datas\data.ini beside the launcher's executable.
inline std::string HostSettings() { return DirectoryOf(nullptr) + "datas\\data.ini"; }

// Takes the "dx,dy" of WM_HOSTMOVED and frees it, as the tool owns it.
inline POINT TakeHostMove(LPARAM lParam) {
  HostMovedText* moved = reinterpret_cast<HostMovedText*>(lParam);
  POINT delta = {0, 0};
  if (moved && moved->text) {
    delta.x = atoi(moved->text);
    const char* comma = strchr(moved->text, ',');
    if (comma) delta.y = atoi(comma + 1);
  }
  FreeHostMovedText(moved);
  return delta;
}

inline void MoveBy(HWND window, POINT delta) {
  RECT r;
  GetWindowRect(window, &r);
  SetWindowPos(window, nullptr, r.left + delta.x, r.top + delta.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The closing handshake: record the slot and that the tool is closed, go away, then ask
// the launcher to let the module go. Sent, so the launcher reads this pluginid before
// another tool closing just after can overwrite it; it lets the module go 2 s later.
inline void Close(HWND window, HMODULE module, const char* windowClass, int slot, HWND host) {
  char text[16];
  wsprintfA(text, "%d", slot);
  WritePrivateProfileStringA("0", "pluginid", text, HostSettings().c_str());
  WritePrivateProfileStringA("0", "power", "off", OwnSettings(module).c_str());
  DestroyWindow(window);
  UnregisterClassA(windowClass, module);
  SendMessageA(host, WM_UNLOADPLUGIN, 0, 0);
}

}  // namespace tool
