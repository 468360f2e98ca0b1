#pragma once
// Reading a skin object's fields by property name, and whether an image field names an
// image the skin has.
#include <cstdint>

#include "skin/file/skin.h"
#include "skin/file/skin_object.h"

namespace skin {

// The object's field published under `name`, or a zeroed value when it has none.
template <class T>
T ObjectField(const skinfile::SkinObject* object, const char* name) {
  int32_t offset = object ? object->OffsetOf(name) : -1;
  return offset >= 0 ? object->Get<T>(offset) : T{};
}

// Whether a piece (image piece or nine-part image) would draw anything.
template <class Piece>
bool HasImage(const skinfile::Skin& skin, const Piece& piece) {
  return piece.image[0] && piece.right > piece.left && piece.bottom > piece.top && skin.FindImage(piece.image);
}

}  // namespace skin
