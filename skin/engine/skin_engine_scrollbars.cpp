// Skinned window scroll bars: handing a window's bars to the scroll-bar engine and back.
#include <algorithm>
#include <vector>

#include "skin/core/engine_state.h"
#include "skin/core/skin_errors.h"
#include "skin/engine/skin_engine.h"
#include "skin/engine/skin_engine_scrollbars.h"
#include "skin/file/object_types.h"
#include "skin/scrollbar/scroll_redirect.h"
#include "skin/scrollbar/scroll_window.h"

namespace skin {

namespace {

class HookLock {
 public:
  HookLock() { EnterCriticalSection(&Engine().hookLock); }
  ~HookLock() { LeaveCriticalSection(&Engine().hookLock); }
  HookLock(const HookLock&) = delete;
  HookLock& operator=(const HookLock&) = delete;
};

struct SkinSizes {
  bool present = false;
  int arrow = -1, thumb = -1;
};

// Arrow length and bar width from the height of NORMAL.ARROW1, the minimum thumb from
// the width of NORMAL.THUMB.
SkinSizes CurrentSkinSizes() {
  EngineLock lock;
  const skinfile::SkinObject* object = Engine().current->FindObjectByType(skinfile::kScrollBarType);
  SkinSizes sizes;
  if (!object) return sizes;
  sizes.present = true;
  int32_t arrow = object->OffsetOf("NORMAL.ARROW1"), thumb = object->OffsetOf("NORMAL.THUMB");
  if (arrow >= 0) {
    auto piece = object->Get<skinfile::ImagePiece>(arrow);
    sizes.arrow = piece.bottom - piece.top;
  }
  if (thumb >= 0) {
    auto image = object->Get<skinfile::NinePart>(thumb);
    sizes.thumb = image.right - image.left;
  }
  return sizes;
}

// A skin without a scroll-bar object gives the bars the system's sizes back, so a
// window never keeps the sizes of a skin that is gone.
void ApplySizes(HWND window, int bar, const SkinSizes& sizes) {
  if (!sizes.present) {
    skinscroll::SetScrollSizes(window, bar, -1, -1);
    skinscroll::SetMinThumbLength(window, bar, -1);
    return;
  }
  skinscroll::SetScrollSizes(window, bar, sizes.arrow, sizes.arrow);
  if (sizes.thumb > 0) skinscroll::SetMinThumbLength(window, bar, sizes.thumb);
}

void Unlist(HWND window) {
  auto& list = Engine().scrollWindows;
  list.erase(std::remove(list.begin(), list.end(), window), list.end());
}

}  // namespace

void StartScrollBars() {
  if (skinscroll::ScrollEngineServesOs(Engine().osCode) && !skinscroll::ScrollRedirectInstalled())
    skinscroll::InstallScrollRedirect();
}

void StopScrollBars() {
  std::vector<HWND> windows;
  {
    HookLock lock;
    windows.swap(Engine().scrollWindows);
  }
  for (HWND window : windows) skinscroll::ReleaseScrollBars(window);
  if (skinscroll::ScrollRedirectInstalled()) skinscroll::RemoveScrollRedirect();
}

void RefreshScrollBarSizes() {
  std::vector<HWND> windows;
  {
    HookLock lock;
    auto& list = Engine().scrollWindows;
    list.erase(std::remove_if(list.begin(), list.end(), [](HWND w) { return !IsWindow(w); }), list.end());
    windows = list;
  }
  SkinSizes sizes = CurrentSkinSizes();
  for (HWND window : windows) ApplySizes(window, SB_BOTH, sizes);
}

}  // namespace skin

// The hook lock guards only the list; taking the bars over repaints them, which reads
// the skin under the engine lock, and no path may hold both.
int EnableSkinScrollbars(HWND window, int bar) {
  return skin::Guarded(0, [&] {
    if (!skin::Started()) return 0;
    if (!skinscroll::ScrollEngineServesOs(skin::Engine().osCode)) return 1;
    if (!skinscroll::TakeOverScrollBars(window)) {
      skin::SetThreadError(SKINERR_SCROLLBAR_REFUSED);
      return 0;
    }
    {
      skin::HookLock lock;
      skin::Unlist(window);
      auto& list = skin::Engine().scrollWindows;
      list.insert(list.begin(), window);
    }
    skinscroll::SetScrollDrawStyle(window, bar, 2);
    skin::SkinSizes sizes = skin::CurrentSkinSizes();
    if (sizes.present) skin::ApplySizes(window, bar, sizes);
    return 1;
  });
}

int DisableSkinScrollbars(HWND window) {
  return skin::Guarded(0, [&] {
    if (!skin::Started()) return 0;
    {
      skin::HookLock lock;
      skin::Unlist(window);
    }
    skinscroll::ReleaseScrollBars(window);
    return 1;
  });
}
