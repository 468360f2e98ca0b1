// The per-thread hooks: new windows are handed to the skinners (WH_CALLWNDPROC), and
// menu keys and disabled accelerators are caught before the window sees them (WH_KEYBOARD).
#include "skin/engine/skin_engine_hooks.h"

#include <cstring>

#include "skin/core/engine_state.h"
#include "skin/core/skin_errors.h"
#include "skin/core/window_registry.h"
#include "skin/engine/skin_engine.h"
#include "skin/frame/skin_window.h"
#include "skin/menu/popup_menu.h"

namespace skin {

namespace {

HHOOK ThreadHook(std::map<DWORD, HHOOK>& table) {
  EngineState& e = Engine();
  EnterCriticalSection(&e.hookLock);
  auto it = table.find(GetCurrentThreadId());
  HHOOK hook = it == table.end() ? nullptr : it->second;
  LeaveCriticalSection(&e.hookLock);
  return hook;
}

bool ClassName(HWND window, char (&name)[100]) {
  std::memset(name, 0, sizeof name);
  if (!GetClassNameA(window, name, sizeof name)) return false;
  name[99] = 0;
  return true;
}

void OnWindowCreated(HWND window) {
  char name[100];
  if (!ClassName(window, name)) return;
  const char* dialogObject = Engine().defaultDialogObject;
  if (std::strcmp(name, "#32770") == 0 && dialogObject[0]) {
    AttachWindowSkin(window, dialogObject);
    return;
  }
  HWND parent = GetParent(window);
  if (!parent) return;
  // The nearest skinned ancestor, following child windows only. A control skinner
  // hands the new window to the frame that owns it.
  Skinner* ancestor = nullptr;
  for (HWND w = parent; w && !ancestor; w = GetParent(w)) {
    ancestor = FindSkinner(w);
    if (!ancestor && !(GetWindowLongA(w, GWL_STYLE) & WS_CHILD)) break;
  }
  if (ancestor && ancestor->OwnerWindow()) ancestor = FindSkinner(ancestor->OwnerWindow());
  if (auto* frame = dynamic_cast<SkinWindow*>(ancestor)) frame->AttachChild(window, nullptr);
  // A toolbar on its own would get the toolbar skinner, which this engine does not have.
}

LRESULT CALLBACK CallWndProcHook(int code, WPARAM wParam, LPARAM lParam) {
  HHOOK hook = ThreadHook(Engine().callWndProcHooks);
  if (!hook) return 0;
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && message && message->message == WM_CREATE)
    Guarded(0, [&] {
      OnWindowCreated(message->hwnd);
      return 0;
    });
  return CallNextHookEx(hook, code, wParam, lParam);
}

bool ModifiersDown(BYTE flags) {
  auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
  return (!(flags & FSHIFT) || down(VK_SHIFT)) && (!(flags & FCONTROL) || down(VK_CONTROL)) &&
         (!(flags & FALT) || down(VK_MENU));
}

// The key of a disabled menu command bound to an accelerator of the window.
bool DisabledAccelerator(HWND window, SkinWindow* skinner, WPARAM key) {
  auto found = Engine().accelerators.find(window);
  if (found == Engine().accelerators.end()) return false;
  for (const ACCEL& accel : found->second) {
    if (accel.key != key || !ModifiersDown(accel.fVirt)) continue;
    HMENU menu = skinner->Menu();
    if (!menu) return false;
    UINT state = GetMenuState(menu, accel.cmd, MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED));
  }
  return false;
}

// 1 swallows the key, 0 passes it on. While a popup menu is active, its keys go to the
// popup, and the window that opened the menu chain answers for accelerators.
LRESULT MenuKeys(WPARAM wParam, LPARAM lParam) {
  HWND active = GetActiveWindow();
  PopupMenu* popup = PopupMenu::FromWindow(active);
  HWND target = active;
  if (popup) {
    target = popup->Root()->Owner();
    while (target && (GetWindowLongA(target, GWL_STYLE) & WS_CHILD) && GetParent(target)) target = GetParent(target);
  }
  auto* skinner = target ? dynamic_cast<SkinWindow*>(FindSkinner(target)) : nullptr;
  bool goingDown = (lParam & 0x80000000) == 0;
  if (skinner && goingDown && DisabledAccelerator(target, skinner, wParam)) return 1;

  bool altContext = (lParam & 0x20000000) != 0;
  auto menuKey = [&](WPARAM key) -> bool {
    if (popup) return SendMessageA(active, WM_SKINMENU_KEY, key, lParam) != 0;
    if (skinner) return SendMessageA(skinner->Handle(), WM_SKINMENU_KEY, key, lParam) != 0;
    return false;
  };
  if (wParam == VK_F10 || (altContext && wParam != VK_MENU && goingDown)) {
    if (menuKey(wParam)) return 1;
  }
  if (!altContext && wParam == VK_MENU) return 1;
  if (altContext && wParam == VK_MENU) {
    if (menuKey(static_cast<WPARAM>(-1))) return 1;
  }
  return 0;
}

LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
  HHOOK hook = ThreadHook(Engine().keyboardHooks);
  if (!hook) return 0;
  if (code == HC_ACTION && Guarded(LRESULT(0), [&] { return MenuKeys(wParam, lParam); })) return 1;
  return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

int InstallThreadHooks() {
  EngineState& e = Engine();
  EnterCriticalSection(&e.hookLock);
  DWORD thread = GetCurrentThreadId();
  int result = 1;
  if (!e.callWndProcHooks.count(thread)) {
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, CallWndProcHook, e.instance, thread);
    if (hook) e.callWndProcHooks[thread] = hook;
    else result = SKINERR_CALLWNDPROC_HOOK;
  }
  if (result == 1 && !e.keyboardHooks.count(thread)) {
    HHOOK hook = SetWindowsHookExA(WH_KEYBOARD, KeyboardHook, e.instance, thread);
    if (hook) e.keyboardHooks[thread] = hook;
    else result = SKINERR_KEYBOARD_HOOK;
  }
  LeaveCriticalSection(&e.hookLock);
  return result;
}

}  // namespace skin
