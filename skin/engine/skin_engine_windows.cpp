// Attaching skinners to windows, and the operations on a skinned window's frame.
#include <memory>

#include "skin/engine/engine_state.h"
#include "skin/engine/skin_engine.h"
#include "skin/engine/skin_errors.h"
#include "skin/engine/window_registry.h"
#include "skin/frame/dialog_skin.h"

namespace skin {

namespace {

// Registers the skinner, gives it the object, then lets it subclass the window. The
// result is 1 once it is registered, whatever the subclassing gives.
int AttachSkinner(HWND window, const char* name, int32_t requiredType, std::unique_ptr<SkinWindow> skinner) {
  EngineState& e = Engine();
  EnterCriticalSection(&e.engineLock);
  const skinfile::SkinObject* object = nullptr;
  bool registered = e.registry.count(window) != 0;
  if (!registered) {
    object = name ? e.current->FindObject(name) : e.current->FindObjectByType(requiredType);
    if (object && requiredType >= 0 && object->Type() != requiredType) object = nullptr;
  }
  if (registered || !object || !window || !RegisterSkinner(window, skinner.get())) {
    LeaveCriticalSection(&e.engineLock);
    return 0;
  }
  SkinWindow* raw = skinner.release();
  LeaveCriticalSection(&e.engineLock);
  raw->TakeObject(object);
  raw->Attach(window);
  return 1;
}

SkinWindow* RegisteredSkinner(HWND window) {
  SkinWindow* skinner = FindSkinner(window);
  if (!skinner) SetThreadError(SKINERR_NOT_FOUND);
  return skinner;
}

FrameButton* FindButton(HWND window, const char* name) {
  SkinWindow* skinner = RegisteredSkinner(window);
  if (!skinner || !name) return nullptr;
  FrameElement* element = skinner->FindElement(name);
  return element && element->IsButton() ? static_cast<FrameButton*>(element) : nullptr;
}

}  // namespace

}  // namespace skin

using namespace skin;

int AttachMenuFrameSkin(HWND window, const char* objectName) {
  if (!Started()) return 0;
  return AttachSkinner(window, objectName, 1, std::make_unique<MenuFrameSkin>());
}

int AttachShapedWindowSkin(HWND window, const char* objectName) {
  if (!Started()) return 0;
  return AttachSkinner(window, objectName, skinfile::kShapedWindowType, std::make_unique<ShapedWindowSkin>());
}

int AttachWindowSkin(HWND window, const char* objectName) {
  if (!Started() || !objectName) return 0;
  return AttachSkinner(window, objectName, -1, std::make_unique<DialogSkin>());
}

int DetachWindowSkin(HWND window) {
  if (!Started()) return 0;
  return RemoveSkinner(window) ? 1 : 0;
}

int EnableFrameButton(HWND window, const char* name, BOOL enable) {
  if (!Started()) return 0;
  FrameButton* button = FindButton(window, name);
  if (!button) return 0;
  button->SetEnabled(enable != FALSE);
  FindSkinner(window)->RepaintFrame();
  return 1;
}

int GetFrameButtonState(HWND window, const char* name, int* state) {
  FrameButton* button = FindButton(window, name);
  if (!button || !state) return 0;
  *state = button->State();
  return 1;
}

int SetFrameButtonState(HWND window, const char* name, int state) {
  FrameButton* button = FindButton(window, name);
  if (!button || state < 0 || state > 3) return 0;
  button->SetState(state);
  FindSkinner(window)->RepaintFrame();
  return 1;
}

int SetFrameButtonTip(HWND window, const char* name, const char* text) {
  SkinWindow* skinner = FindSkinner(window);
  FrameElement* element = skinner && name ? skinner->FindElement(name) : nullptr;
  if (!element || !element->IsButton()) return 0;
  element->SetTipText(text ? text : "");
  return 1;
}

int RedrawFrameArea(HWND window, const char* name) {
  SkinWindow* skinner = RegisteredSkinner(window);
  if (!skinner || !name) return 0;
  FrameElement* element = skinner->FindElement(name);
  if (!element || element->IsButton()) return 0;
  RECT window_rect = skinner->WindowRect();
  RECT r = element->Rect();
  OffsetRect(&r, window_rect.left, window_rect.top);
  HRGN region = CreateRectRgnIndirect(&r);
  SendMessageA(window, WM_NCPAINT, reinterpret_cast<WPARAM>(region), 0);
  DeleteObject(region);
  return 1;
}

int SetWindowTip(HWND window, const char* text) {
  SkinWindow* skinner = RegisteredSkinner(window);
  if (!skinner) return 0;
  skinner->SetTipText(text ? text : "");
  return 1;
}

HMENU GetSkinnedMenu(HWND window) {
  SkinWindow* skinner = RegisteredSkinner(window);
  return skinner ? skinner->Menu() : nullptr;
}

int SetSkinnedMenu(HWND window, HMENU menu) {
  SkinWindow* skinner = RegisteredSkinner(window);
  return skinner && skinner->SetSkinMenu(menu) ? 1 : 0;
}
