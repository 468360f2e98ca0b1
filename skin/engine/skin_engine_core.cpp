// Start, stop, skins and change notifications.
#include <algorithm>
#include <cstring>

#include "skin/core/engine_state.h"
#include "skin/core/skin_errors.h"
#include "skin/core/skinner.h"
#include "skin/core/window_registry.h"
#include "skin/draw/gdi_draw.h"
#include "skin/engine/skin_engine.h"
#include "skin/engine/skin_engine_hooks.h"
#include "skin/scrollbar/scroll_engine.h"
#include "skin/menu/popup_menu.h"
#include "skin/tooltip/tooltip_window.h"

namespace skin {

namespace {

// Makes the new skin current and tells the windows that asked to hear of it.
int ApplySkin(std::unique_ptr<skinfile::Skin> skin) {
  EngineState& e = Engine();
  auto fonts = std::make_unique<SkinFonts>(*skin);
  // The hint may be drawn from the old skin's object: it goes first.
  if (skintip::TooltipWindow* tip = skintip::SharedTooltip()) tip->ForgetSkin();
  EngineLock lock;
  BOOL locked = LockWindowUpdate(GetDesktopWindow());
  std::unique_ptr<skinfile::Skin> old = std::move(e.current);
  e.current = std::move(skin);
  // The fonts of the skin before the last one are no longer in any control's hands;
  // the last skin's are, until the controls' posted font changes arrive.
  e.retired = std::move(e.fonts);
  e.fonts = std::move(fonts);
  SkinRef current = e.CurrentRef();
  // Every skinner moves to the new skin before the old one goes. Handles, not
  // pointers: a skinner's new object may take other skinners away. Frames go before
  // the controls they own, so a control's sub-object is looked up in the new skin.
  std::vector<HWND> windows = RegisteredWindows();
  std::stable_partition(windows.begin(), windows.end(), [](HWND window) {
    Skinner* skinner = FindSkinner(window);
    return skinner && !skinner->OwnerWindow();
  });
  std::vector<HWND> orphans;
  for (HWND window : windows) {
    Skinner* skinner = FindSkinner(window);
    if (!skinner) continue;
    const skinfile::SkinObject* was = skinner->object();
    const skinfile::SkinObject* next = was ? e.current->FindObject(was->Name()) : nullptr;
    if (!next && was) next = e.current->FindObjectByType(was->Type());
    if (next) {
      skinner->Bind(current, next);
    } else if (skinner->CanStayWithoutObject()) {
      skinner->Bind(current, nullptr);
    } else {
      orphans.push_back(window);
    }
  }
  for (HWND window : orphans) RemoveSkinner(window);
  for (HWND window : RegisteredWindows()) {
    Skinner* skinner = FindSkinner(window);
    if (skinner && skinner->Handle() != window) RemoveSkinner(window);
  }
  std::map<HWND, UINT> notify = e.changeNotify;
  for (const auto& entry : notify) SendMessageA(entry.first, entry.second, 0, 0);
  skindraw::ForgetSkinBitmaps(*old);
  old.reset();
  e.major = e.current->major();
  e.revision = e.current->revision();
  if (locked) LockWindowUpdate(nullptr);
  return 1;
}

constexpr char kXpButtonClass[] = "Veltranix_XP_Compatible";

// On XP a button's saved procedure may be a handle that cannot be called directly;
// the button class's own procedure is read once here from a button made for the
// purpose. False when the class or a window could not be made.
bool RecordXpButtonProc(HINSTANCE instance) {
  WNDCLASSA wc = {};
  wc.style = CS_PARENTDC | CS_GLOBALCLASS;  // 0x840
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  wc.lpszClassName = kXpButtonClass;
  if (!RegisterClassA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
  HWND host = CreateWindowExA(0, kXpButtonClass, "", WS_OVERLAPPED, 0, 0, 1, 1, nullptr, nullptr, instance, nullptr);
  if (!host) return false;
  HWND button = CreateWindowExA(0, "BUTTON", "", WS_CHILD, 0, 0, 1, 1, host, nullptr, instance, nullptr);
  WNDPROC procedure = button ? reinterpret_cast<WNDPROC>(GetClassLongPtrA(button, GCLP_WNDPROC)) : nullptr;
  DestroyWindow(host);  // the button goes with it
  Engine().xpButtonProc = procedure;
  return procedure != nullptr;
}

}  // namespace

}  // namespace skin

using skin::Engine;
using skin::EngineState;
using skin::Guarded;

int GetSkinError() { return skin::ThreadError(); }

int StartSkinEngine(HINSTANCE instance, const char*, int, int) {
  return Guarded(0, [&] {
    EngineState& e = Engine();
    if (!e.initialised) {
      InitializeCriticalSection(&e.hookLock);
      InitializeCriticalSection(&e.engineLock);
      EnterCriticalSection(&e.hookLock);
      e.instance = instance;
      e.setLayeredWindowAttributes = GetProcAddress(GetModuleHandleA("User32.dll"), "SetLayeredWindowAttributes");
      e.osCode = skin::ComputeOsCode();
      if (e.osCode == 7 && !skin::RecordXpButtonProc(instance)) {
        LeaveCriticalSection(&e.hookLock);
        skin::SetThreadError(SKINERR_XP_BUTTON_CLASS);
        return 0;
      }
      e.initialised = true;
      LeaveCriticalSection(&e.hookLock);
    }
    skin::StartScrollBars();
    // The popup-menu window class belongs to the module the engine is linked into.
    if (!skin::PopupMenu::RegisterWindowClass(GetModuleHandleA(nullptr))) {
      skin::SetThreadError(SKINERR_CLASS_REGISTRATION);
      return 0;
    }
    if (!skintip::StartSharedTooltip(e.instance)) {
      skin::SetThreadError(SKINERR_CLASS_REGISTRATION);
      return 0;
    }
    int hooks = skin::InstallThreadHooks();
    if (hooks != 1) {
      skin::SetThreadError(hooks);
      return 0;
    }
    skin::SetThreadError(SKINERR_NONE);
    return 1;
  });
}

// The hook lock is let go before the engine lock is taken: skin loading through a
// hook takes them the other way round.
void StopSkinEngine() {
  Guarded(0, [] {
    EngineState& e = Engine();
    if (!e.initialised) return 0;
    EnterCriticalSection(&e.hookLock);
    DWORD thread = GetCurrentThreadId();
    for (auto* table : {&e.callWndProcHooks, &e.keyboardHooks}) {
      auto it = table->find(thread);
      if (it != table->end()) {
        UnhookWindowsHookEx(it->second);
        table->erase(it);
      }
    }
    LeaveCriticalSection(&e.hookLock);
    e.defaultDialogObject[0] = 0;
    skintip::StopSharedTooltip();
    skin::RemoveAllSkinners();
    skin::StopScrollBars();
    {
      skin::EngineLock lock;
      skindraw::ForgetSkinBitmaps(*e.current);
      e.current = std::make_unique<skinfile::Skin>();
      e.fonts.reset();
      e.retired.reset();
      e.changeNotify.clear();
    }
    e.accelerators.clear();
    return 0;
  });
}

int OpenSkinFile(const char* path) {
  return Guarded(0, [&] {
    if (!skin::Started()) return 0;
    auto loaded = std::make_unique<skinfile::Skin>(skin::CurrentSystemColors());
    bool ok = path && loaded->LoadFile(path);
    int status = path ? loaded->status() : skinfile::kUnreadable;
    if (!ok) {
      skin::SetThreadError(status);
      return 0;
    }
    int result = skin::ApplySkin(std::move(loaded));
    skin::RefreshScrollBarSizes();
    skin::SetThreadError(status);
    return result;
  });
}

int OpenSkinResource(HMODULE module, const char* name, const char* type) {
  return Guarded(0, [&] {
    if (!skin::Started()) return 0;
    HRSRC found = FindResourceA(module, name, type);
    if (!found) {
      skin::SetThreadError(SKINERR_FIND_RESOURCE);
      return 0;
    }
    HGLOBAL handle = LoadResource(module, found);
    const uint8_t* bytes = handle ? static_cast<const uint8_t*>(LockResource(handle)) : nullptr;
    if (!bytes) {
      skin::SetThreadError(SKINERR_LOAD_RESOURCE);
      return 0;
    }
    std::vector<uint8_t> copy(bytes, bytes + SizeofResource(module, found));
    auto loaded = std::make_unique<skinfile::Skin>(skin::CurrentSystemColors());
    if (!loaded->LoadMemory(copy.data(), copy.size())) return 0;
    int result = skin::ApplySkin(std::move(loaded));
    skin::RefreshScrollBarSizes();
    return result;
  });
}

int SetDefaultDialogObject(const char* objectName) {
  if (!skin::Started()) return 0;
  lstrcpynA(Engine().defaultDialogObject, objectName ? objectName : "", sizeof Engine().defaultDialogObject);
  return 1;
}

int ClearDefaultDialogObject() {
  if (!skin::Started()) return 0;
  Engine().defaultDialogObject[0] = 0;
  return 1;
}

int RegisterSkinChangeNotify(HWND window, UINT message) {
  return Guarded(0, [&] {
    if (!skin::Started()) return 0;
    if (message == 0) message = WM_USER + 1;
    {
      skin::EngineLock lock;
      Engine().changeNotify[window] = message;
    }
    SendMessageA(window, message, 0, 0);
    return 1;
  });
}

int UnregisterSkinChangeNotify(HWND window) {
  return Guarded(0, [&] {
    if (!skin::Started()) return 0;
    skin::EngineLock lock;
    Engine().changeNotify.erase(window);
    return 1;
  });
}

int SetWindowAccelerators(HWND window, HACCEL accelerators) {
  return Guarded(0, [&] {
    int count = accelerators ? CopyAcceleratorTableA(accelerators, nullptr, 0) : 0;
    std::vector<ACCEL> copy(count > 0 ? count : 0);
    if (count <= 0 || CopyAcceleratorTableA(accelerators, copy.data(), count) != count) {
      skin::SetThreadError(SKINERR_ACCELERATOR_COPY);
      return 0;
    }
    Engine().accelerators[window] = std::move(copy);
    return 1;
  });
}
