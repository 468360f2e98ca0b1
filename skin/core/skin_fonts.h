#pragma once
// The fonts of a skin: one per object with a font property, made when the skin becomes
// current and deleted with that skin's set (after its controls moved to the next one).
#include <windows.h>

#include <map>

#include "skin/file/skin.h"

namespace skin {

class SkinFonts {
 public:
  explicit SkinFonts(const skinfile::Skin& skin);
  ~SkinFonts();
  SkinFonts(const SkinFonts&) = delete;
  SkinFonts& operator=(const SkinFonts&) = delete;

  // The object's font, or null when it has none.
  HFONT FontOf(const skinfile::SkinObject* object) const;
  size_t size() const { return fonts_.size(); }

 private:
  void Add(const skinfile::SkinObject& object);
  std::map<const skinfile::SkinObject*, HFONT> fonts_;
};

// A skin as the skinners see it.
struct SkinRef {
  const skinfile::Skin* skin = nullptr;
  const SkinFonts* fonts = nullptr;
};

}  // namespace skin
