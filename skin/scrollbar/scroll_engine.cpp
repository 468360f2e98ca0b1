// The engine's side of window scroll bars: the function redirection from start to stop,
// the list of windows whose bars it draws, and the skin's sizes for them.
// The hook lock guards only the list; taking the bars over repaints them, which reads
// the skin under the engine lock, and no path may hold both.
#include "skin/scrollbar/scroll_engine.h"

#include <algorithm>
#include <vector>

#include "skin/core/engine_state.h"
#include "skin/core/skin_errors.h"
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

int HandScrollBarsOver(HWND window, int bar) {
  if (!skinscroll::ScrollEngineServesOs(Engine().osCode)) return SKINERR_NONE;
  if (!skinscroll::TakeOverScrollBars(window)) return SKINERR_SCROLLBAR_REFUSED;
  {
    HookLock lock;
    Unlist(window);
    auto& list = Engine().scrollWindows;
    list.insert(list.begin(), window);
  }
  skinscroll::SetScrollDrawStyle(window, bar, 2);
  SkinSizes sizes = CurrentSkinSizes();
  if (sizes.present) ApplySizes(window, bar, sizes);
  return SKINERR_NONE;
}

void TakeScrollBarsBack(HWND window) {
  {
    HookLock lock;
    Unlist(window);
  }
  skinscroll::ReleaseScrollBars(window);
}

}  // namespace skin
