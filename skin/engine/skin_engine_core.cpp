// Start, stop, skins and change notifications.
#include <cstring>

#include "skin/engine/engine_state.h"
#include "skin/engine/skin_engine.h"
#include "skin/engine/skin_engine_hooks.h"
#include "skin/engine/skin_errors.h"
#include "skin/engine/window_registry.h"
#include "skin/frame/skin_window.h"

namespace skin {

EngineState& Engine() {
  static EngineState* state = [] {
    auto* s = new EngineState;
    s->current = std::make_unique<skinfile::Skin>();
    return s;
  }();
  return *state;
}

skinfile::SystemColors CurrentSystemColors() {
  skinfile::SystemColors c;
  c.buttonFace = GetSysColor(COLOR_BTNFACE);
  c.buttonText = GetSysColor(COLOR_BTNTEXT);
  c.buttonShadow = GetSysColor(COLOR_BTNSHADOW);
  c.window = GetSysColor(COLOR_WINDOW);
  c.windowText = GetSysColor(COLOR_WINDOWTEXT);
  c.grayText = GetSysColor(COLOR_GRAYTEXT);
  c.highlight = GetSysColor(COLOR_HIGHLIGHT);
  c.highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
  c.inactiveCaption = GetSysColor(COLOR_INACTIVECAPTION);
  c.activeCaption = GetSysColor(COLOR_ACTIVECAPTION);
  c.captionText = GetSysColor(COLOR_CAPTIONTEXT);
  return c;
}

int ComputeOsCode() {
  DWORD version = GetVersion();
  int major = LOBYTE(LOWORD(version));
  OSVERSIONINFOA info = {};
  info.dwOSVersionInfoSize = sizeof info;  // 148 bytes
  bool known = GetVersionExA(&info) != FALSE;
  if (version & 0x80000000) {
    if (major < 4) return 0;
    if (!known) return 2;
    if (info.dwMajorVersion == 4 && info.dwMinorVersion == 10) return 3;
    if (info.dwMajorVersion == 4 && info.dwMinorVersion == 90) return 4;
    return 2;
  }
  if (!known) return 1;
  if (info.dwMajorVersion == 4) return 5;
  if (info.dwMajorVersion == 5 && info.dwMinorVersion == 0) return 6;
  if (info.dwMajorVersion == 5 && info.dwMinorVersion == 1) return 7;
  return 1;
}

namespace {

// Makes the new skin current and tells the windows that asked to hear of it.
int ApplySkin(std::unique_ptr<skinfile::Skin> skin) {
  EngineState& e = Engine();
  EnterCriticalSection(&e.engineLock);
  BOOL locked = LockWindowUpdate(GetDesktopWindow());
  std::unique_ptr<skinfile::Skin> old = std::move(e.current);
  e.current = std::move(skin);
  // Every skinner moves to the new skin before the old one goes.
  std::vector<HWND> orphans;
  for (const auto& entry : std::map<HWND, SkinWindow*>(e.registry)) {
    SkinWindow* skinner = entry.second;
    const skinfile::SkinObject* was = skinner->object();
    const skinfile::SkinObject* next = was ? e.current->FindObject(was->Name()) : nullptr;
    if (!next && was) next = e.current->FindObjectByType(was->Type());
    if (next) {
      skinner->TakeObject(next);
    } else if (skinner->CanStayWithoutObject()) {
      skinner->TakeObject(nullptr);
    } else {
      orphans.push_back(entry.first);
    }
  }
  for (HWND window : orphans) RemoveSkinner(window);
  for (const auto& entry : std::map<HWND, SkinWindow*>(e.registry))
    if (entry.second->Handle() != entry.first) RemoveSkinner(entry.first);
  std::map<HWND, UINT> notify = e.changeNotify;
  for (const auto& entry : notify) SendMessageA(entry.first, entry.second, 0, 0);
  old.reset();
  e.major = e.current->major();
  e.revision = e.current->revision();
  if (locked) LockWindowUpdate(nullptr);
  LeaveCriticalSection(&e.engineLock);
  return 1;
}

}  // namespace

bool Started() {
  if (Engine().initialised) return true;
  SetThreadError(SKINERR_NOT_STARTED);
  return false;
}

}  // namespace skin

using skin::Engine;
using skin::EngineState;

int StartSkinEngine(HINSTANCE instance, const char*, int, int) {
  EngineState& e = Engine();
  if (!e.initialised) {
    InitializeCriticalSection(&e.hookLock);
    InitializeCriticalSection(&e.engineLock);
    EnterCriticalSection(&e.hookLock);
    e.instance = instance;
    e.setLayeredWindowAttributes = GetProcAddress(GetModuleHandleA("User32.dll"), "SetLayeredWindowAttributes");
    e.osCode = skin::ComputeOsCode();
    e.initialised = true;
    LeaveCriticalSection(&e.hookLock);
  }
  int hooks = skin::InstallThreadHooks();
  if (hooks != 1) {
    skin::SetThreadError(hooks);
    return 0;
  }
  skin::SetThreadError(SKINERR_NONE);
  return 1;
}

void StopSkinEngine() {
  EngineState& e = Engine();
  if (!e.initialised) return;
  EnterCriticalSection(&e.hookLock);
  DWORD thread = GetCurrentThreadId();
  for (auto* table : {&e.callWndProcHooks, &e.keyboardHooks}) {
    auto it = table->find(thread);
    if (it != table->end()) {
      UnhookWindowsHookEx(it->second);
      table->erase(it);
    }
  }
  e.defaultDialogObject[0] = 0;
  skin::RemoveAllSkinners();
  EnterCriticalSection(&e.engineLock);
  e.current = std::make_unique<skinfile::Skin>();
  e.changeNotify.clear();
  LeaveCriticalSection(&e.engineLock);
  e.accelerators.clear();
  LeaveCriticalSection(&e.hookLock);
}

int OpenSkinFile(const char* path) {
  if (!skin::Started()) return 0;
  auto loaded = std::make_unique<skinfile::Skin>(skin::CurrentSystemColors());
  bool ok = path && loaded->LoadFile(path);
  int status = path ? loaded->status() : skinfile::kUnreadable;
  if (!ok) {
    skin::SetThreadError(status);
    return 0;
  }
  int result = skin::ApplySkin(std::move(loaded));
  skin::SetThreadError(status);
  return result;
}

int OpenSkinResource(HMODULE module, const char* name, const char* type) {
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
  return skin::ApplySkin(std::move(loaded));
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
  if (!skin::Started()) return 0;
  if (message == 0) message = WM_USER + 1;
  EngineState& e = Engine();
  EnterCriticalSection(&e.engineLock);
  e.changeNotify[window] = message;
  LeaveCriticalSection(&e.engineLock);
  SendMessageA(window, message, 0, 0);
  return 1;
}

int UnregisterSkinChangeNotify(HWND window) {
  if (!skin::Started()) return 0;
  EngineState& e = Engine();
  EnterCriticalSection(&e.engineLock);
  e.changeNotify.erase(window);
  LeaveCriticalSection(&e.engineLock);
  return 1;
}

int SetWindowAccelerators(HWND window, HACCEL accelerators) {
  int count = accelerators ? CopyAcceleratorTableA(accelerators, nullptr, 0) : 0;
  std::vector<ACCEL> copy(count);
  if (count <= 0 || CopyAcceleratorTableA(accelerators, copy.data(), count) != count) {
    skin::SetThreadError(SKINERR_ACCELERATOR_COPY);
    return 0;
  }
  Engine().accelerators[window] = std::move(copy);
  return 1;
}
