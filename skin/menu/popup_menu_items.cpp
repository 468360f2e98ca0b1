// Reading a menu handle into popup items, and the look a popup-menu object gives.
#include <cstring>
#include <type_traits>

#include "skin/menu/popup_menu.h"

namespace skin {

namespace {

// These asserts tie skinmenu's state and alignment constants to the Windows values. Masks from
// GetMenuState and TPM flags can then be tested with either set of names, with no translation.
static_assert(skinmenu::kGrayed == MF_GRAYED && skinmenu::kDisabled == MF_DISABLED && skinmenu::kChecked == MF_CHECKED &&
                  skinmenu::kPopup == MF_POPUP && skinmenu::kSeparator == MF_SEPARATOR,
              "menu state bits");
static_assert(skinmenu::kCenterAlign == TPM_CENTERALIGN && skinmenu::kRightAlign == TPM_RIGHTALIGN &&
                  skinmenu::kVCenterAlign == TPM_VCENTERALIGN && skinmenu::kBottomAlign == TPM_BOTTOMALIGN,
              "alignment flags");

// The text buffer holds kMaxText characters plus a terminator, and longer item text is cut at that
// length.
constexpr int kMaxText = 399;
// Below kMaxDepth levels a submenu is still flagged hasSubmenu, but its items are not read, which
// bounds the recursion.
constexpr int kMaxDepth = 16;

}  // namespace

// This is a linear search. With duplicate commands the earliest pair wins, and an unlisted command
// gives -1.
int MenuImages::Find(UINT command) const {
  for (const Pair& pair : map)
    if (pair.command == command) return pair.image;
  return -1;
}

// Builds the item tree by position. An item whose info can't be read is skipped, so an index in
// the result can differ from the item's position in the menu.
PopupItems ReadMenuItems(HMENU menu, int depth) {
  PopupItems items;
  int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    PopupItem item;
    char text[kMaxText + 1] = {};
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_DATA;
    info.dwTypeData = text;
    info.cch = sizeof text;
    if (!GetMenuItemInfoA(menu, i, TRUE, &info)) continue;
    // Forces a terminator in case the copied text filled the whole buffer.
    text[kMaxText] = 0;
    item.ownerDraw = (info.fType & MFT_OWNERDRAW) != 0;
    item.radio = (info.fType & MFT_RADIOCHECK) != 0;
    item.data = info.dwItemData;
    // Owner-drawn and bitmap items keep empty text, so their mnemonic is taken from an empty
    // string.
    if (!item.ownerDraw && !(info.fType & MFT_BITMAP)) item.text = text;
    item.command = GetMenuItemID(menu, i);
    UINT state = GetMenuState(menu, i, MF_BYPOSITION);
    item.submenuHandle = GetSubMenu(menu, i);
    // A submenu's state keeps its flags in the low byte and its item count above.
    item.state = item.submenuHandle ? ((state & 0xFF) | MF_POPUP) : state;
    item.mnemonic = skinmenu::Mnemonic(item.text);
    item.menu = menu;
    if (item.submenuHandle) {
      item.hasSubmenu = true;
      if (depth < kMaxDepth) item.submenu = ReadMenuItems(item.submenuHandle, depth + 1);
    }
    items.push_back(std::move(item));
  }
  return items;
}

// Starts from system colours, a default font and small highlight margins. Only for a popup-menu
// object does it replace geometry, frame pieces, colours and font with the object's values. The
// transparency key is read from any non-null skin, even when the object is absent or of another
// type.
MenuLook LookOf(const skinfile::Skin* skin, const skinfile::SkinObject* object) {
  MenuLook look;
  look.skin = skin;
  look.text = GetSysColor(COLOR_MENUTEXT);
  look.disabledText = GetSysColor(COLOR_GRAYTEXT);
  look.hotText = GetSysColor(COLOR_MENUTEXT);
  look.frameColor = RGB(122, 138, 160);
  std::strcpy(look.font.lfFaceName, "Arial");
  look.font.lfHeight = -12;
  look.font.lfWeight = FW_NORMAL;
  look.font.lfCharSet = DEFAULT_CHARSET;
  look.active.marginLeft = look.active.marginRight = 2;
  if (skin) {
    uint32_t key = 0xFF00FF;
    bool enabled = false;
    skin->Transparency(&key, &enabled);
    look.key = key;
  }
  if (!skin || !object || object->Type() != skinfile::kPopupMenuType) return look;
  look.object = object;
  // Clears the default margins so they come only from ITEM.ACTIVEIMAGE. If that name is missing,
  // active stays zeroed, Present fails, and hot rows are filled with activeColor instead.
  look.active = {};
  // A negative piece offset leaves frame[i] default-constructed, while design[i] is always filled.
  for (int i = 0; i < skinfile::kPartCount; ++i) {
    skinfile::Rect r = skinfile::FramePartRect(*object, i);
    look.design[i] = {r.left, r.top, r.right, r.bottom};
    int32_t offset = skinfile::FramePieceOffset(*object, true, i);
    if (offset >= 0) look.frame[i] = object->Get<skinfile::ImagePiece>(offset);
  }
  // The client piece is kept apart because Paint draws it over the content area and skips kClient
  // in its frame loop.
  look.client = look.frame[skinfile::kClient];
  skinframe::FrameMargins m = skinframe::MarginsOf(look.design);
  look.borderLeft = m.left;
  look.borderTop = m.top;
  look.borderRight = m.right;
  look.borderBottom = m.bottom;
  int32_t fill = skinfile::FrameColorOffset(*object, true);
  if (fill >= 0) look.frameColor = object->Get<uint32_t>(fill);
  int32_t font = skinfile::CaptionFontOffset(*object);
  if (font >= 0) {
    skinfile::FontValue value = object->Get<skinfile::FontValue>(font);
    // Only the LOGFONTA part of the stored FontValue is copied.
    std::memcpy(&look.font, &value.font, sizeof(LOGFONTA));
  }
  auto color = [&](int which) {
    skinfile::TextStyle s = object->Get<skinfile::TextStyle>(skinfile::MenuItemTextOffset(*object, which));
    return RGB(s.red, s.green, s.blue);
  };
  look.text = color(0);
  look.disabledText = color(1);
  look.hotText = color(2);
  // Reads a value of the pointed-to field's type at a named offset. A missing name leaves the
  // field unchanged, e.g. activeColor keeps its default.
  auto get = [&](const char* name, auto* out) {
    int32_t offset = object->OffsetOf(name);
    if (offset >= 0) *out = object->Get<std::remove_pointer_t<decltype(out)>>(offset);
  };
  get("ITEM.ACTIVECOLOR", &look.activeColor);
  get("ITEM.ACTIVEIMAGE", &look.active);
  get("ITEM.SEPARATORIMAGE", &look.separator);
  get("ITEM.SUBMENU", &look.submenu);
  get("ITEM.CHECKIMAGE", &look.check);
  return look;
}

}  // namespace skin
