// Attaching skinners to windows, and the operations on a skinned window's frame.
#include <memory>
#include <vector>

#include "skin/core/engine_state.h"
#include "skin/core/skin_errors.h"
#include "skin/core/window_registry.h"
#include "skin/engine/skin_engine.h"
#include "skin/draw/gdi_scoped.h"
#include "skin/frame/dialog_skin.h"

namespace skin {

namespace {

// Registers the skinner, gives it the object, then lets it subclass the window. The
// result is 1 once it is registered, whatever the subclassing gives. A named object the
// skin does not have is error 8, as for every other look-up.
template <class Make>
int AttachSkinner(HWND window, const char* name, int32_t requiredType, Make make) {
  EngineState& e = Engine();
  SkinWindow* raw = nullptr;
  const skinfile::SkinObject* object = nullptr;
  {
    EngineLock lock;
    if (!window || e.registry.count(window) != 0) return 0;
    object = name ? e.current->FindObject(name) : e.current->FindObjectByType(requiredType);
    if (!object) {
      if (name) SetThreadError(SKINERR_NOT_FOUND);
      return 0;
    }
    if (requiredType >= 0 && object->Type() != requiredType) return 0;
    std::unique_ptr<SkinWindow> skinner = make(*object);
    if (!RegisterSkinner(window, skinner.get())) return 0;
    raw = skinner.release();
  }
  raw->Bind(e.CurrentRef(), object);
  raw->Attach(window);
  return 1;
}

// The window's frame skinner; error 8 when it has none.
SkinWindow* RegisteredSkinner(HWND window) {
  auto* skinner = dynamic_cast<SkinWindow*>(FindSkinner(window));
  if (!skinner) SetThreadError(SKINERR_NOT_FOUND);
  return skinner;
}

FrameButton* FindButton(HWND window, const char* name) {
  SkinWindow* skinner = RegisteredSkinner(window);
  if (!skinner || !name) return nullptr;
  FrameElement* element = skinner->FindElement(name);
  return element && element->IsButton() ? static_cast<FrameButton*>(element) : nullptr;
}

// Every button of the name: a skin may give one button a look per active state.
std::vector<FrameButton*> FindButtons(HWND window, const char* name) {
  std::vector<FrameButton*> buttons;
  SkinWindow* skinner = RegisteredSkinner(window);
  if (!skinner || !name) return buttons;
  for (FrameElement* element : skinner->FindElements(name))
    if (element->IsButton()) buttons.push_back(static_cast<FrameButton*>(element));
  return buttons;
}

}  // namespace

}  // namespace skin

using namespace skin;
using skin::Guarded;

int AttachMenuFrameSkin(HWND window, const char* objectName) {
  return Guarded(0, [&] {
    if (!Started()) return 0;
    return AttachSkinner(window, objectName, 1,
                         [](const skinfile::SkinObject&) -> std::unique_ptr<SkinWindow> { return std::make_unique<MenuFrameSkin>(); });
  });
}

int AttachShapedWindowSkin(HWND window, const char* objectName) {
  return Guarded(0, [&] {
    if (!Started()) return 0;
    return AttachSkinner(window, objectName, skinfile::kShapedWindowType,
                         [](const skinfile::SkinObject&) -> std::unique_ptr<SkinWindow> { return std::make_unique<ShapedWindowSkin>(); });
  });
}

int AttachWindowSkin(HWND window, const char* objectName) {
  return Guarded(0, [&] {
    if (!Started() || !objectName) return 0;
    // Whatever the object's type; a shaped-window object shapes the window as its own
    // attach would (its skinner is a dialog skinner that takes the window's shape from
    // one image), so a tool names its skin object alone.
    return AttachSkinner(window, objectName, -1, [](const skinfile::SkinObject& object) -> std::unique_ptr<SkinWindow> {
      if (object.Type() == skinfile::kShapedWindowType) return std::make_unique<ShapedWindowSkin>();
      return std::make_unique<DialogSkin>();
    });
  });
}

int DetachWindowSkin(HWND window) {
  return Guarded(0, [&] {
    if (!Started()) return 0;
    return RemoveSkinner(window) ? 1 : 0;
  });
}

int EnableFrameButton(HWND window, const char* name, BOOL enable) {
  return Guarded(0, [&] {
    if (!Started()) return 0;
    std::vector<FrameButton*> buttons = FindButtons(window, name);
    if (buttons.empty()) return 0;
    for (FrameButton* button : buttons) button->SetEnabled(enable != FALSE);
    RegisteredSkinner(window)->RepaintFrame();
    return 1;
  });
}

int GetFrameButtonState(HWND window, const char* name, int* state) {
  return Guarded(0, [&] {
    FrameButton* button = FindButton(window, name);
    if (!button || !state) return 0;
    *state = button->State();
    return 1;
  });
}

int SetFrameButtonState(HWND window, const char* name, int state) {
  return Guarded(0, [&] {
    std::vector<FrameButton*> buttons = FindButtons(window, name);
    if (buttons.empty() || state < 0 || state > 3) return 0;
    for (FrameButton* button : buttons) button->SetState(state);
    RegisteredSkinner(window)->RepaintFrame();
    return 1;
  });
}

int SetFrameButtonTip(HWND window, const char* name, const char* text) {
  return Guarded(0, [&] {
    auto* skinner = dynamic_cast<SkinWindow*>(FindSkinner(window));
    if (!skinner || !name) return 0;
    int set = 0;
    for (FrameElement* element : skinner->FindElements(name)) {
      if (!element->IsButton()) continue;
      element->SetTipText(text ? text : "");
      ++set;
    }
    return set ? 1 : 0;
  });
}

int RedrawFrameArea(HWND window, const char* name) {
  return Guarded(0, [&] {
    SkinWindow* skinner = RegisteredSkinner(window);
    if (!skinner || !name) return 0;
    FrameElement* element = skinner->FindElement(name);
    if (!element || element->IsButton()) return 0;
    RECT window_rect = skinner->WindowRect();
    RECT r = element->Rect();
    OffsetRect(&r, window_rect.left, window_rect.top);
    skindraw::OwnedRegion region(CreateRectRgnIndirect(&r));
    SendMessageA(window, WM_NCPAINT, reinterpret_cast<WPARAM>(region.get()), 0);
    return 1;
  });
}

int SetWindowTip(HWND window, const char* text) {
  return Guarded(0, [&] {
    skin::Skinner* skinner = FindSkinner(window);
    if (!skinner) return 0;
    skinner->SetTipText(text ? text : "");
    return 1;
  });
}

HMENU GetSkinnedMenu(HWND window) {
  return Guarded(static_cast<HMENU>(nullptr), [&] {
    SkinWindow* skinner = RegisteredSkinner(window);
    return skinner ? skinner->Menu() : nullptr;
  });
}

int SetSkinnedMenu(HWND window, HMENU menu) {
  return Guarded(0, [&] {
    SkinWindow* skinner = RegisteredSkinner(window);
    return skinner && skinner->SetSkinMenu(menu) ? 1 : 0;
  });
}
