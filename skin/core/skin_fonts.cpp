/*
 * Creates one GDI font for each skin object, at any depth, that carries a font property, and
 * deletes them all with the set.
 */
#include "skin/core/skin_fonts.h"

#include <cstring>

namespace skin {

SkinFonts::SkinFonts(const skinfile::Skin& skin) {
  for (const auto& entry : skin.objects()) Add(*entry.second);
}

SkinFonts::~SkinFonts() {
  for (const auto& entry : fonts_) DeleteObject(entry.second);
}

void SkinFonts::Add(const skinfile::SkinObject& object) {
  skinfile::PropertyValue value;
  // FONT is tried before ITEM.FONT, and a value too short for a LOGFONTA is ignored.
  bool found = (object.FindProperty("FONT", &value) || object.FindProperty("ITEM.FONT", &value)) &&
               value.valueType == skinfile::kFontValue && value.size >= sizeof(LOGFONTA);
  if (found) {
    LOGFONTA font;
    std::memcpy(&font, value.data, sizeof font);
    // The face name comes from file bytes, so it is cut to end within the field.
    font.lfFaceName[LF_FACESIZE - 1] = 0;
    // A font that fails to be created leaves no entry, so FontOf gives null for that object.
    if (HFONT handle = CreateFontIndirectA(&font)) fonts_[&object] = handle;
  }
  for (const auto& entry : object.subObjects()) Add(*entry.second);
}

HFONT SkinFonts::FontOf(const skinfile::SkinObject* object) const {
  auto it = fonts_.find(object);
  return it == fonts_.end() ? nullptr : it->second;
}

}  // namespace skin
