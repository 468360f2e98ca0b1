/*
 * Builds skin objects and reads and writes their named properties. Create looks up the type's
 * schema, allocates a zeroed value buffer of the schema's size, and fills defaults in a fixed
 * order: shared colours and placement, then every text style, then per-type values from the system
 * colours. Type 1 also gets an embedded menu-bar object. The name lives in the buffer at
 * kNameOffset as a fixed-size text value. Property access goes through the schema's published
 * properties, except lookup on type 100, which searches its custom property list. Sub-objects form
 * a name-keyed tree that is searched depth first and released recursively.
 */
#include "skin/file/skin_object.h"

#include <algorithm>
#include <cctype>

namespace skinfile {

namespace {

// Keeps the first 99 characters and upper-cases them byte by byte. The unsigned char cast keeps
// toupper defined for bytes above 127.
std::string UpperCut(const std::string& name) {
  std::string out = name.substr(0, 99);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Because both sides are cut first, names that differ only after the 99th character compare equal.
bool EqualNoCase(const std::string& a, const std::string& b) { return UpperCut(a) == UpperCut(b); }

void PutText(SkinObject& o, int32_t offset, const char* text) {
  TextValue value = {};
  // At most size - 1 bytes are copied into a zeroed value, so the text is always terminated and
  // longer text is cut.
  std::strncpy(value.text, text, sizeof value.text - 1);
  o.Put(offset, value);
}

// Runs after Create's shared defaults, so every value set here overrides them.
void ApplyTypeDefaults(SkinObject& o, const SystemColors& c) {
  const Schema& s = o.schema();
  if (HasEditColors(s.type)) {
    o.Put(kColorAOffset, c.window);
    o.Put(kColorBOffset, c.windowText);
    o.Put(kColorCOffset, c.buttonFace);
  }
  switch (s.type) {
    case 2:
      o.Put<uint8_t>(242, 255);
      o.Put<uint32_t>(243, 0xFFFFFF);
      o.Put<int32_t>(247, 1);
      break;
    case 6:
    case 33:
      o.Put(kColorAOffset, c.window);
      o.Put(kColorBOffset, c.windowText);
      o.Put(o.OffsetOf("COLOR.FOCUS"), c.highlight);
      o.Put(o.OffsetOf("COLOR.FOCUSTEXTCOLOR"), c.highlightText);
      o.Put(o.OffsetOf("COLOR.DISABLEDBACKGROUND"), c.buttonFace);
      o.Put(o.OffsetOf("COLOR.DISABLEDTEXT"), c.grayText);
      break;
    case 29: {
      o.Put(o.OffsetOf("ACTIVECOLOR"), c.highlight);
      o.Put(o.OffsetOf("INACTIVECOLOR"), c.inactiveCaption);
      // Starts from the default style Create already stored and replaces only its colour, split
      // from 0x00BBGGRR: 0x00D77800 gives red 0x00, green 0x78, blue 0xD7.
      TextStyle active = o.Get<TextStyle>(o.OffsetOf("ACTIVETEXT"));
      active.red = c.highlightText & 0xFF;
      active.green = (c.highlightText >> 8) & 0xFF;
      active.blue = (c.highlightText >> 16) & 0xFF;
      o.Put(o.OffsetOf("ACTIVETEXT"), active);
      break;
    }
    case 12: {
      // The schema places five 4-byte fields directly after the GRIPPER piece; these are their
      // values.
      int32_t ints = o.OffsetOf("GRIPPER") + static_cast<int32_t>(sizeof(ImagePiece));
      const int32_t values[] = {0, 100, 10, 1, 10};
      for (int i = 0; i < 5; ++i) o.Put(ints + 4 * i, values[i]);
      break;
    }
    case 14:
      o.Put<int32_t>(o.OffsetOf("TRANSPARENT"), 1);
      break;
    case 25:
      PutText(o, o.OffsetOf("AUTHOR"), "Veltranix Builder");
      PutText(o, o.OffsetOf("DESCRIPTION"), "Veltranix Skin File");
      o.Put<uint32_t>(kColorCOffset, 0xFF00FF);
      o.Put<int32_t>(o.OffsetOf("USETRANSPARENTCOLOR"), 1);
      break;
    case 31:
      o.Put(kColorAOffset, c.window);
      // The last 4 bytes of this type's buffer, its final 4-byte field.
      o.Put(static_cast<int32_t>(s.bufferSize) - 4, c.buttonFace);
      break;
    case 35: {
      o.Put(kColorAOffset, c.window);
      o.Put(kColorBOffset, c.windowText);
      const uint32_t ends[] = {c.window, c.activeCaption, c.captionText, c.grayText};
      // The last 16 bytes are the four 4-byte fields the schema appends after the six nine-part
      // images.
      for (int i = 0; i < 4; ++i) o.Put(static_cast<int32_t>(s.bufferSize) - 16 + 4 * i, ends[i]);
      break;
    }
    case 38:
      o.Put<int32_t>(297, 2);
      o.Put<int32_t>(static_cast<int32_t>(s.bufferSize) - 4, 1);
      break;
    case 39: {
      const int32_t values[] = {16, 16, 5, 10};
      for (int i = 0; i < 4; ++i) o.Put(kCommonPrefixSize + 4 * i, values[i]);
      break;
    }
    case 42:
      // The style text field adds no bytes, so the last 12 are the three 4-byte fields after the
      // frame; this sets the first two.
      o.Put<int32_t>(static_cast<int32_t>(s.bufferSize) - 12, 1000);
      o.Put<int32_t>(static_cast<int32_t>(s.bufferSize) - 8, 8000);
      break;
  }
}

}  // namespace

// Colours are 0x00BBGGRR, so the low byte is red.
TextStyle DefaultTextStyle(const SystemColors& c) {
  TextStyle style = {};
  style.red = c.buttonText & 0xFF;
  style.green = (c.buttonText >> 8) & 0xFF;
  style.blue = (c.buttonText >> 16) & 0xFF;
  style.unused7 = 255;
  style.shadowRed = c.buttonShadow & 0xFF;
  style.shadowGreen = (c.buttonShadow >> 8) & 0xFF;
  style.shadowBlue = (c.buttonShadow >> 16) & 0xFF;
  style.flags = 0x8004;
  return style;
}

// Defaults are layered: shared values first, then text styles, then type values that may overwrite
// both. An unknown type returns null before anything is allocated.
std::unique_ptr<SkinObject> SkinObject::Create(int32_t type, const SystemColors& colors) {
  const Schema* schema = SchemaOf(type);
  if (!schema) return nullptr;
  std::unique_ptr<SkinObject> o(new SkinObject(schema));
  o->Put(kColorAOffset, colors.buttonFace);
  o->Put(kColorBOffset, colors.windowText);
  o->Put<uint32_t>(kColorCOffset, 255);
  o->Put(kPlacementOffset, Rect{0, 0, 60, 30});
  for (int32_t offset : schema->textStyles) o->Put(offset, DefaultTextStyle(colors));
  ApplyTypeDefaults(*o, colors);
  if (type == 1) o->menuBar = Create(kMenuBarType, colors);
  return o;
}

// strnlen stops at the end of the text field, so an unterminated name is cut there rather than
// read past it.
std::string SkinObject::Name() const {
  const char* text = reinterpret_cast<const char*>(values_.data() + kNameOffset);
  return std::string(text, strnlen(text, sizeof(TextValue)));
}

void SkinObject::SetName(const std::string& name) { PutText(*this, kNameOffset, name.c_str()); }

// Exact, case-sensitive, first match in published order; unlike FindProperty, the name is not
// upper-cased.
int32_t SkinObject::OffsetOf(const std::string& name) const {
  for (const Property& p : schema_->properties)
    if (p.name == name) return p.offset;
  return -1;
}

// The returned pointer is into this object's own storage and stays valid only while the object
// lives and the storage is unchanged.
bool SkinObject::FindProperty(const std::string& name, PropertyValue* value) const {
  if (schema_->type == 100) {
    for (const CustomProperty& p : customProperties) {
      if (!EqualNoCase(p.name, name)) continue;
      *value = {p.valueType, p.value.data(), p.value.size()};
      return true;
    }
    return false;
  }
  std::string key = UpperCut(name);
  for (const Property& p : schema_->properties) {
    if (p.name != key) continue;
    *value = {p.valueType, values_.data() + p.offset, ValueSize(p.valueType)};
    return true;
  }
  return false;
}

// Uses the same upper-cased match as FindProperty but only the schema's properties, so type 100's
// custom properties cannot be set here. A size that differs from the value type's size is refused.
bool SkinObject::SetProperty(const std::string& name, const void* data, size_t size) {
  for (const Property& p : schema_->properties) {
    if (p.name != UpperCut(name)) continue;
    if (size != ValueSize(p.valueType)) return false;
    std::memcpy(values_.data() + p.offset, data, size);
    // Forces the last byte of a text value to zero so the stored text stays terminated.
    if (p.valueType == kTextValue) values_[p.offset + size - 1] = 0;
    return true;
  }
  return false;
}

// The object's own name is not checked, only its descendants.
const SkinObject* SkinObject::FindSubObject(const std::string& name) const {
  auto it = subObjects_.find(name);
  if (it != subObjects_.end()) return it->second.get();
  for (const auto& entry : subObjects_)
    if (const SkinObject* found = entry.second->FindSubObject(name)) return found;
  return nullptr;
}

// Drops only resolved images, recursively; field values and sub-objects stay.
void SkinObject::Release() {
  resolved.clear();
  if (menuBar) menuBar->Release();
  for (auto& entry : subObjects_) entry.second->Release();
}

// When the name is already taken, the existing entry is kept and false is returned.
bool SkinObject::AddSubObject(std::unique_ptr<SkinObject> object) {
  std::string name = object->Name();
  return subObjects_.emplace(name, std::move(object)).second;
}

}  // namespace skinfile
