// Popup menus: context menus opened by the host and the menu images of skinned windows.
#include "skin/core/engine_state.h"
#include "skin/core/skin_errors.h"
#include "skin/core/window_registry.h"
#include "skin/engine/skin_engine.h"
#include "skin/frame/skin_window.h"
#include "skin/menu/popup_menu.h"

namespace skin {

namespace {

// ReadImages copies each pair field by field, but the two pair types must still match in size.
static_assert(sizeof(MenuImagePair) == sizeof(MenuImages::Pair), "menu image pair");

bool ReadImages(const MenuImagePair* map, int count, HIMAGELIST normal, HIMAGELIST hot, HIMAGELIST disabled,
                MenuImages* out) {
  // A zero count with a null map is accepted and yields an empty image map.
  if (count < 0 || (count > 0 && !map)) return false;
  // The map is cleared first, so out holds only the pairs given here.
  out->map.clear();
  for (int i = 0; i < count; ++i) out->map.push_back({map[i].command, map[i].image});
  out->normal = normal;
  out->hot = hot;
  out->disabled = disabled;
  return true;
}

// The look of a menu from the current skin: the named popup-menu object, or the skin's
// first one when no name is given; false when a name is given and not found.
bool CurrentLook(const char* objectName, MenuLook* look) {
  EngineLock lock;
  const skinfile::Skin* skin = Engine().current.get();
  const skinfile::SkinObject* object = nullptr;
  // With a name, the object must exist and be a popup-menu object. Without one, the first
  // popup-menu object is used, or null when the skin has none.
  if (skin && objectName) {
    object = skin->FindObject(objectName);
    if (!object || object->Type() != skinfile::kPopupMenuType) return false;
  } else if (skin) {
    object = skin->FindObjectByType(skinfile::kPopupMenuType);
  } else if (objectName) {
    return false;
  }
  *look = LookOf(skin, object);
  return true;
}

int Open(HMENU menu, const char* objectName, UINT flags, int x, int y, HWND owner, const MenuImages* images) {
  // Both the menu and the owner must still exist, and these failures are reported as
  // SKINERR_NOT_FOUND.
  if (!IsMenu(menu) || !IsWindow(owner)) {
    SetThreadError(SKINERR_NOT_FOUND);
    return 0;
  }
  MenuLook look;
  if (!CurrentLook(objectName, &look)) {
    SetThreadError(SKINERR_NOT_FOUND);
    return 0;
  }
  // Images passed in always win. Otherwise a skinned owner's set is copied into windowImages,
  // which outlives the menu loop below. A non-frame owner leaves shown null.
  const MenuImages* shown = images;
  MenuImages windowImages;
  if (!shown) {
    // A skinned owner's own menu images, set with SetWindowMenuImages.
    auto* frame = dynamic_cast<SkinWindow*>(FindSkinner(owner));
    if (frame) {
      windowImages = frame->MenuImageSet();
      shown = &windowImages;
    }
  }
  bool returnCommand = (flags & TPM_RETURNCMD) != 0;
  UINT chosen = RunPopupMenu(menu, look, flags, x, y, owner, MenuMode::kContext, shown, returnCommand);
  // With TPM_RETURNCMD the caller gets the chosen command; without it, the result is 1 whatever
  // was picked.
  return returnCommand ? static_cast<int>(chosen) : 1;
}

}  // namespace

}  // namespace skin

using skin::Guarded;

int OpenPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner) {
  if (!skin::Started()) return 0;
  // No object name and no images are passed, so the skin's first popup-menu look and the owner's
  // own images are used.
  return Guarded(0, [&] { return skin::Open(menu, nullptr, flags, x, y, owner, nullptr); });
}

int OpenPopupMenuWithObject(HMENU menu, const char* objectName, UINT alignment, int x, int y, HWND owner,
                            const MenuImagePair* map, int mapCount, HIMAGELIST normal, HIMAGELIST hot,
                            HIMAGELIST disabled) {
  return Guarded(0, [&] {
    skin::MenuImages images;
    // The images passed on are never null here, so even a zero mapCount overrides the owner's set
    // with an empty one.
    if (!skin::ReadImages(map, mapCount, normal, hot, disabled, &images)) {
      skin::SetThreadError(SKINERR_NOT_FOUND);
      return 0;
    }
    return skin::Open(menu, objectName, alignment, x, y, owner, &images);
  });
}

int SetWindowMenuImages(HWND window, const MenuImagePair* map, int mapCount, HIMAGELIST normal, HIMAGELIST hot,
                        HIMAGELIST disabled) {
  return Guarded(0, [&] {
    // Only frame skinners hold menu images, so windows with any other skinner, or none, fail.
    auto* frame = dynamic_cast<skin::SkinWindow*>(skin::FindSkinner(window));
    skin::MenuImages images;
    if (!frame || !skin::ReadImages(map, mapCount, normal, hot, disabled, &images)) {
      skin::SetThreadError(SKINERR_NOT_FOUND);
      return 0;
    }
    // The new set replaces any earlier one and is used by later menus this window owns.
    frame->SetMenuImageSet(images);
    return 1;
  });
}
