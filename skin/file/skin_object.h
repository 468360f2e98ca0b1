#pragma once
// A skin object: its type, the values of its fields (laid out as the type's schema
// says) and what a few types carry beyond fixed fields.
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "skin/file/skin_schema.h"
#include "skin/file/value_types.h"
#include "skin/image/image.h"

namespace skinfile {

// An image piece or nine-part image cut out of its image, with the region of its
// pixels that are not the transparent colour when transparency is on.
struct ResolvedPiece {
  skinimage::Image image;
  std::vector<skinimage::PixelRect> region;
  bool hasRegion = false;
};

struct CustomProperty {
  int32_t valueType = 0;
  std::string name;
  std::string defaultText;
  std::vector<uint8_t> value;
  std::string text;
  bool hasText = false;
};

// A property found by name: its value type and its bytes (owned by the object).
struct PropertyValue {
  int32_t valueType = 0;
  const uint8_t* data = nullptr;
  size_t size = 0;
};

class SkinObject {
 public:
  // A new object of the type with its defaults, or null for a type that is not known.
  static std::unique_ptr<SkinObject> Create(int32_t type, const SystemColors& colors);

  int32_t Type() const { return schema_->type; }
  const Schema& schema() const { return *schema_; }
  std::string Name() const;
  void SetName(const std::string& name);

  // Upper-cased and cut to 99 characters, then matched exactly; the custom control
  // matches its custom properties in file order, ignoring case.
  bool FindProperty(const std::string& name, PropertyValue* value) const;
  // Writes a built-in property's bytes (size must match its value type).
  bool SetProperty(const std::string& name, const void* data, size_t size);

  // Finds a sub-object by exact name: own table first, then depth-first in name order.
  const SkinObject* FindSubObject(const std::string& name) const;
  // Refused (false) when the name is taken; the caller then drops the object.
  bool AddSubObject(std::unique_ptr<SkinObject> object);

  std::vector<uint8_t>& values() { return values_; }
  const std::vector<uint8_t>& values() const { return values_; }
  const std::map<std::string, std::unique_ptr<SkinObject>>& subObjects() const { return subObjects_; }

  // Type 1: the embedded menu-bar object. Type 42: the style text. Type 100: custom
  // properties. Image objects: the stored format and image file bytes.
  std::unique_ptr<SkinObject> menuBar;
  std::string styleText;
  std::vector<CustomProperty> customProperties;
  // Filled by Skin::Resolve, keyed by the field's offset; emptied by Release.
  std::map<int32_t, ResolvedPiece> resolved;
  void Release();

  int32_t imageFormat = 0;
  std::vector<uint8_t> imageData;
  skinimage::Image image;  // decoded from imageData; empty when it could not be

  template <class T>
  T Get(int32_t offset) const {
    T value;
    std::memcpy(&value, values_.data() + offset, sizeof value);
    return value;
  }
  template <class T>
  void Put(int32_t offset, const T& value) {
    std::memcpy(values_.data() + offset, &value, sizeof value);
  }
  // Offset of a published property, -1 when the type has none of that name.
  int32_t OffsetOf(const std::string& name) const;

 private:
  explicit SkinObject(const Schema* schema) : schema_(schema), values_(schema->bufferSize, 0) {}

  const Schema* schema_;
  std::vector<uint8_t> values_;
  std::map<std::string, std::unique_ptr<SkinObject>> subObjects_;
};

TextStyle DefaultTextStyle(const SystemColors& colors);

}  // namespace skinfile
