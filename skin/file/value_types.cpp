/*
 * Returns the byte size a property value type occupies in the value buffer. Composite types use
 * their packed struct sizes, and the four scalar kinds take four bytes each.
 */
#include "skin/file/value_types.h"

namespace skinfile {

size_t ValueSize(int32_t type) {
  switch (type) {
    case kFontValue: return sizeof(FontValue);
    case kTextValue: return sizeof(TextValue);
    case kColorValue: case kRawValue: case kFlagValue: case kIntValue: return 4;
    case kImagePieceValue: return sizeof(ImagePiece);
    case kNinePartValue: return sizeof(NinePart);
    case kTextStyleValue: return sizeof(TextStyle);
  }
  // Type 8, and any other number not listed above, gets 0.
  return 0;
}

}  // namespace skinfile
