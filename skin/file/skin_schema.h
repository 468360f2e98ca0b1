#pragma once
// The stored layout of every object type: its fields in file order, with the revisions
// that store each one, where the field lives in the object's value buffer and the
// property name it is published under.
#include <cstdint>
#include <string>
#include <vector>

#include "skin/file/object_types.h"
#include "skin/file/value_types.h"

namespace skinfile {

enum class FieldKind : uint8_t {
  kData,          // bytes copied into the value buffer
  kSubObjects,    // int32 count, then typed records
  kMenuBar,       // int32 type (ignored), then the embedded menu-bar record
  kStyleText,     // int32 length n, then n bytes (tooltip)
  kCustomProperties,  // int32 count, then custom property records
  kImageData,     // int32 format, int32 length n, n bytes of image file
};

constexpr int32_t kDiscard = -2;  // read and dropped
constexpr uint8_t kNoMax = 255;

struct Field {
  FieldKind kind;
  uint32_t size;      // kData only
  int32_t offset;     // in the value buffer; kDiscard for bytes read and dropped
  uint8_t minRevision;
  uint8_t maxRevision;
  int32_t valueType = -1;  // the value type of the bytes, named or not; -1 for plain bytes
};

struct Property {
  std::string name;  // upper case
  int32_t valueType;
  int32_t offset;
};

struct Schema {
  int32_t type = 0;
  uint32_t bufferSize = 0;
  std::vector<Field> fields;
  std::vector<Property> properties;  // published order
  std::vector<int32_t> textStyles;    // offsets of every text style, named or not
  int32_t framePrefix = -1;  // offset of the frame prefix's first piece, -1 without one
  int32_t itemPrefix = -1;   // offset of the item prefix's image piece, -1 without one
};

// Offsets of the common prefix, the same in every type.
constexpr int32_t kNameOffset = 0;
constexpr int32_t kColorAOffset = 51;
constexpr int32_t kColorBOffset = 55;
constexpr int32_t kColorCOffset = 59;
constexpr int32_t kSecondTextOffset = 63;
constexpr int32_t kCommonIntOffset = 114;
constexpr int32_t kPlacementOffset = 118;
constexpr int32_t kAutoPlaceOffset = 134;
constexpr int32_t kCommonPrefixSize = 138;
// The control prefix follows it directly in the buffer.
constexpr int32_t kControlFontOffset = kCommonPrefixSize;

constexpr int32_t kMenuBarType = -1;  // the object embedded in type 1

// Edit, list box, IP address, list view and rich edit: their colours of revisions up to
// 10 are replaced on load.
inline bool IsEditFamily(int32_t type) { return type == 7 || type == 9 || type == 26 || type == 28 || type == 30; }
// Those and the tree view start with the window colours.
inline bool HasEditColors(int32_t type) { return IsEditFamily(type) || type == 29; }

// The schema of a type, or null for a type the loader does not know.
const Schema* SchemaOf(int32_t type);

}  // namespace skinfile
