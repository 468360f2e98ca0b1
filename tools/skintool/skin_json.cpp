/*
 * Converts skins to JSON and builds skins from JSON. DumpSkin turns each object into its name,
 * type, schema properties by name and sub-objects, plus extra sections for fields without property
 * names, read through the frame helpers: frame parts, element, popup menu item text, tooltip and
 * shape. BuildSkin goes the other way through BuildObject, which creates an object of the given
 * type, fills named properties, then common offsets, raw hex bytes and the same extra sections,
 * and recurses into sub-objects. Text is UTF-8 in JSON and CP936 in the skin; JSON of the wrong
 * shape throws and BuildSkin turns that into an error message.
 */
#include "tools/skintool/skin_json.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "skin/file/frame_fields.h"
#include "tools/skintool/text_encoding.h"

namespace skintool {

using nlohmann::json;
using namespace skinfile;

namespace {

// Copies rather than casts, so a value at any offset in the byte buffer is read without needing an
// aligned pointer.
template <class T>
T Load(const uint8_t* data) {
  T value;
  std::memcpy(&value, data, sizeof value);
  return value;
}

// A fixed field may be full with no terminator, so the length stops at size.
std::string Text(const char* field, size_t size) { return Cp936ToUtf8(std::string(field, strnlen(field, size))); }

void SetText(char* field, size_t size, const std::string& utf8) {
  std::string text = Utf8ToCp936(utf8);
  std::memset(field, 0, size);
  // The field is zeroed first and at most size - 1 bytes copied, so a terminator always remains;
  // with size 32, 40 bytes of CP936 text keep 31.
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

json RgbOf(uint8_t r, uint8_t g, uint8_t b) { return json::array({r, g, b}); }

// size matters only for text, whose stored bytes may be shorter than a whole TextValue; every
// other type reads its fixed struct, and a type not listed yields null.
json ValueToJson(int32_t valueType, const uint8_t* data, size_t size) {
  switch (valueType) {
    case kFontValue: {
      FontValue f = Load<FontValue>(data);
      const LogFont& l = f.font;
      return {{"height", l.height},         {"width", l.width},
              {"escapement", l.escapement}, {"orientation", l.orientation},
              {"weight", l.weight},         {"italic", l.italic},
              {"underline", l.underline},   {"strikeout", l.strikeOut},
              {"charset", l.charSet},       {"out_precision", l.outPrecision},
              {"clip_precision", l.clipPrecision}, {"quality", l.quality},
              {"pitch_family", l.pitchAndFamily},  {"face", Text(l.faceName, sizeof l.faceName)},
              {"color", f.color}};
    }
    case kTextValue:
      return Text(reinterpret_cast<const char*>(data), size);
    // Colours and raw values come out unsigned, flags and ints signed, each four bytes.
    case kColorValue:
    case kRawValue:
      return Load<uint32_t>(data);
    case kFlagValue:
    case kIntValue:
      return Load<int32_t>(data);
    case kImagePieceValue: {
      ImagePiece p = Load<ImagePiece>(data);
      return {{"image", Text(p.image, sizeof p.image)}, {"rect", {p.left, p.top, p.right, p.bottom}}, {"mode", p.mode}};
    }
    case kNinePartValue: {
      NinePart n = Load<NinePart>(data);
      return {{"image", Text(n.image, sizeof n.image)},
              {"rect", {n.left, n.top, n.right, n.bottom}},
              {"margins", {n.marginLeft, n.marginTop, n.marginRight, n.marginBottom}},
              {"mode", n.mode}};
    }
    case kTextStyleValue: {
      TextStyle s = Load<TextStyle>(data);
      return {{"shadow", {s.shadowX, s.shadowY}},
              {"color", RgbOf(s.red, s.green, s.blue)},
              {"shadow_color", RgbOf(s.shadowRed, s.shadowGreen, s.shadowBlue)},
              {"flags", s.flags}};
    }
  }
  return nullptr;
}

// A missing key leaves the field as it was; a value of the wrong JSON type throws a json
// exception.
template <class T>
void Take(const json& j, const char* key, T& field) {
  if (j.contains(key)) field = j.at(key).get<T>();
}

// Fills four adjacent int32 fields from four onward in left, top, right, bottom order; an array
// shorter than four throws from at() part way, but every caller passes a local copy, so the value
// bytes stay untouched.
void TakeRect(const json& j, const char* key, int32_t* four) {
  if (!j.contains(key)) return;
  for (int i = 0; i < 4; ++i) four[i] = j.at(key).at(i).get<int32_t>();
}

// Writes a JSON value over the bytes of a value; keys left out keep what is there.
void JsonToValue(const json& j, int32_t valueType, uint8_t* data, size_t size) {
  // The struct cases load the current bytes into a local, update it and copy the whole struct
  // back, so a throw on any key leaves the bytes unchanged.
  switch (valueType) {
    case kFontValue: {
      FontValue f = Load<FontValue>(data);
      LogFont& l = f.font;
      Take(j, "height", l.height);
      Take(j, "width", l.width);
      Take(j, "escapement", l.escapement);
      Take(j, "orientation", l.orientation);
      Take(j, "weight", l.weight);
      Take(j, "italic", l.italic);
      Take(j, "underline", l.underline);
      Take(j, "strikeout", l.strikeOut);
      Take(j, "charset", l.charSet);
      Take(j, "out_precision", l.outPrecision);
      Take(j, "clip_precision", l.clipPrecision);
      Take(j, "quality", l.quality);
      Take(j, "pitch_family", l.pitchAndFamily);
      if (j.contains("face")) SetText(l.faceName, sizeof l.faceName, j.at("face").get<std::string>());
      Take(j, "color", f.color);
      std::memcpy(data, &f, sizeof f);
      break;
    }
    case kTextValue:
      // Goes through SetText, so text longer than size - 1 CP936 bytes is cut.
      SetText(reinterpret_cast<char*>(data), size, j.get<std::string>());
      break;
    case kColorValue:
    case kRawValue: {
      uint32_t v = j.get<uint32_t>();
      std::memcpy(data, &v, 4);
      break;
    }
    case kFlagValue:
    case kIntValue: {
      int32_t v = j.get<int32_t>();
      std::memcpy(data, &v, 4);
      break;
    }
    case kImagePieceValue: {
      ImagePiece p = Load<ImagePiece>(data);
      if (j.contains("image")) SetText(p.image, sizeof p.image, j.at("image").get<std::string>());
      TakeRect(j, "rect", &p.left);
      Take(j, "mode", p.mode);
      std::memcpy(data, &p, sizeof p);
      break;
    }
    case kNinePartValue: {
      NinePart n = Load<NinePart>(data);
      if (j.contains("image")) SetText(n.image, sizeof n.image, j.at("image").get<std::string>());
      TakeRect(j, "rect", &n.left);
      TakeRect(j, "margins", &n.marginLeft);
      Take(j, "mode", n.mode);
      std::memcpy(data, &n, sizeof n);
      break;
    }
    case kTextStyleValue: {
      TextStyle s = Load<TextStyle>(data);
      // Each is stored as one byte: shadow offsets signed, colour channels unsigned.
      if (j.contains("shadow")) {
        s.shadowX = j["shadow"][0].get<int8_t>();
        s.shadowY = j["shadow"][1].get<int8_t>();
      }
      if (j.contains("color")) {
        s.red = j["color"][0].get<uint8_t>();
        s.green = j["color"][1].get<uint8_t>();
        s.blue = j["color"][2].get<uint8_t>();
      }
      if (j.contains("shadow_color")) {
        s.shadowRed = j["shadow_color"][0].get<uint8_t>();
        s.shadowGreen = j["shadow_color"][1].get<uint8_t>();
        s.shadowBlue = j["shadow_color"][2].get<uint8_t>();
      }
      Take(j, "flags", s.flags);
      std::memcpy(data, &s, sizeof s);
      break;
    }
  }
}

// The frame element fields that carry no property name, by meaning.
json DumpElement(const SkinObject& o) {
  // Buttons carry an action, a command and four image pieces; every other frame element carries
  // one piece plus caption, hit and combine settings.
  ElementFields e = ReadElement(o);
  json j = {{"rect", {e.rect.left, e.rect.top, e.rect.right, e.rect.bottom}}, {"visibility", e.visibility},
            {"anchors", e.anchors}, {"two_state", e.twoState}, {"tip", Cp936ToUtf8(e.tip)}};
  if (o.Type() == kFrameButtonType) {
    ButtonFields b = ReadButton(o);
    j["action"] = b.action;
    j["command"] = b.command;
    j["pieces"] = json::array();
    for (int32_t offset : b.pieceOffset)
      j["pieces"].push_back(ValueToJson(kImagePieceValue, o.values().data() + offset, sizeof(ImagePiece)));
  } else {
    AreaFields a = ReadArea(o);
    j["piece"] = ValueToJson(kImagePieceValue, o.values().data() + a.pieceOffset, sizeof(ImagePiece));
    j["replaces_caption"] = a.replacesCaption;
    j["hit_code"] = a.hitCode;
    j["combine_mode"] = a.combineMode;
  }
  return j;
}

void BuildElement(const json& j, SkinObject& o) {
  ElementFields e = ReadElement(o);
  if (j.contains("rect")) e.rect = {j["rect"][0], j["rect"][1], j["rect"][2], j["rect"][3]};
  Take(j, "visibility", e.visibility);
  Take(j, "anchors", e.anchors);
  Take(j, "two_state", e.twoState);
  if (j.contains("tip")) e.tip = Utf8ToCp936(j["tip"].get<std::string>());
  WriteElement(o, e);
  if (o.Type() == kFrameButtonType) {
    ButtonFields b = ReadButton(o);
    Take(j, "action", b.action);
    Take(j, "command", b.command);
    WriteButton(o, b.action, b.command);
    // Pieces are written straight into the values at the offsets ReadButton reports; at most four
    // are taken, extra entries are ignored and missing ones keep their bytes.
    for (size_t i = 0; i < 4 && j.contains("pieces") && i < j["pieces"].size(); ++i)
      JsonToValue(j["pieces"][i], kImagePieceValue, o.values().data() + b.pieceOffset[i], sizeof(ImagePiece));
  } else {
    AreaFields a = ReadArea(o);
    if (j.contains("piece"))
      JsonToValue(j["piece"], kImagePieceValue, o.values().data() + a.pieceOffset, sizeof(ImagePiece));
    Take(j, "replaces_caption", a.replacesCaption);
    Take(j, "hit_code", a.hitCode);
    Take(j, "combine_mode", a.combineMode);
    WriteArea(o, a);
  }
}

json DumpObject(const SkinObject& o) {
  json properties = json::object();
  // For type 100 the properties are a NAME read from the start of the values plus the object's
  // custom properties, not the schema.
  if (o.Type() == 100) {
    properties["NAME"] = Text(reinterpret_cast<const char*>(o.values().data()), sizeof(TextValue));
    for (const CustomProperty& p : o.customProperties) {
      // A stored value shorter than its type shows as null rather than being read past.
      bool whole = p.valueType == kTextValue || p.value.size() >= ValueSize(p.valueType);
      properties[Cp936ToUtf8(p.name)] = whole ? ValueToJson(p.valueType, p.value.data(), p.value.size()) : json(nullptr);
    }
  } else {
    for (const Property& p : o.schema().properties)
      properties[p.name] = ValueToJson(p.valueType, o.values().data() + p.offset, ValueSize(p.valueType));
  }
  json subobjects = json::array();
  for (const auto& entry : o.subObjects()) subobjects.push_back(DumpObject(*entry.second));
  json out = {{"name", Cp936ToUtf8(o.Name())}, {"type", o.Type()}, {"properties", properties}, {"subobjects", subobjects}};
  // Frame objects list kPartCount part rectangles in the order FramePartRect numbers them.
  if (HasFrame(o)) {
    json parts = json::array();
    for (int i = 0; i < kPartCount; ++i) {
      Rect r = FramePartRect(o, i);
      parts.push_back({r.left, r.top, r.right, r.bottom});
    }
    out["parts"] = parts;
  }
  if (IsFrameElement(o)) out["element"] = DumpElement(o);
  // Popup menus add three text styles at the offsets MenuItemTextOffset gives.
  if (o.Type() == kPopupMenuType) {
    json styles = json::array();
    for (int i = 0; i < 3; ++i)
      styles.push_back(ValueToJson(kTextStyleValue, o.values().data() + MenuItemTextOffset(o, i), sizeof(TextStyle)));
    out["item_text"] = styles;
  }
  if (o.Type() == kTooltipType) {
    json pieces = json::array();
    for (int i = 0; i < kPartCount; ++i)
      pieces.push_back(ValueToJson(kImagePieceValue, o.values().data() + FramePieceOffset(o, true, i), sizeof(ImagePiece)));
    // The two delays and the placement are the last three int32 values; in a 200-byte buffer they
    // sit at 188, 192 and 196.
    int32_t end = static_cast<int32_t>(o.values().size());
    out["tooltip"] = {{"pieces", pieces},
                      {"color", o.Get<uint32_t>(FrameColorOffset(o, true))},
                      {"show_delay", o.Get<int32_t>(end - 12)},
                      {"hide_delay", o.Get<int32_t>(end - 8)},
                      {"placement", o.Get<int32_t>(end - 4)},
                      {"style_text", Cp936ToUtf8(o.styleText)}};
  }
  if (o.Type() == kShapedWindowType) {
    ShapedFields f = ReadShaped(o);
    out["shape"] = {{"piece", ValueToJson(kImagePieceValue, o.values().data() + f.pieceOffset, sizeof(ImagePiece))},
                    {"alpha", f.alpha}, {"color_key", f.colorKey}, {"show_in_taskbar", f.showInTaskbar}};
  }
  return out;
}

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), {});
  return true;
}

// Two hex digits per byte, and a trailing odd digit is dropped, so "0aff1" gives 0x0a, 0xff.
std::vector<uint8_t> FromHex(const std::string& hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// Steps run in a fixed order and later ones overwrite earlier ones at the same bytes: named
// properties, common fields, unnamed hex, then the type sections and custom properties. Any
// failure returns null with error set, and a failing sub-object drops the whole parent.
std::unique_ptr<SkinObject> BuildObject(const json& j, const SystemColors& colors, std::string& error) {
  // A missing type reads as 0; Create returns null for a type it does not know.
  int32_t type = j.value("type", 0);
  std::unique_ptr<SkinObject> o = SkinObject::Create(type, colors);
  if (!o) {
    error = "unknown object type " + std::to_string(type);
    return nullptr;
  }
  // Named before the properties so the error messages below can include the name.
  o->SetName(Utf8ToCp936(j.value("name", "")));
  if (j.contains("properties")) {
    for (const auto& item : j["properties"].items()) {
      if (item.key() == "NAME") continue;
      // Both are needed: OffsetOf gives where the value lies and the schema entry gives its type
      // and so its size. An unknown key fails the build instead of being skipped.
      int32_t offset = o->OffsetOf(item.key());
      const Property* property = nullptr;
      for (const Property& p : o->schema().properties)
        if (p.name == item.key()) property = &p;
      if (offset < 0 || !property) {
        error = o->Name() + ": type " + std::to_string(type) + " has no property " + item.key();
        return nullptr;
      }
      JsonToValue(item.value(), property->valueType, o->values().data() + offset, ValueSize(property->valueType));
    }
  }
  // Common fields without property names, and raw bytes by offset in the object's values.
  if (j.contains("color_a")) o->Put(kColorAOffset, j["color_a"].get<uint32_t>());
  if (j.contains("color_b")) o->Put(kColorBOffset, j["color_b"].get<uint32_t>());
  if (j.contains("color_c")) o->Put(kColorCOffset, j["color_c"].get<uint32_t>());
  if (j.contains("value")) o->Put(kCommonIntOffset, j["value"].get<int32_t>());
  if (j.contains("placement")) {
    Rect r{j["placement"][0], j["placement"][1], j["placement"][2], j["placement"][3]};
    o->Put(kPlacementOffset, r);
  }
  if (j.contains("second_text"))
    JsonToValue(j["second_text"], kTextValue, o->values().data() + kSecondTextOffset, sizeof(TextValue));
  for (const json& raw : j.value("unnamed", json::array())) {
    size_t offset = raw.at("offset").get<size_t>();
    std::vector<uint8_t> bytes = FromHex(raw.at("hex").get<std::string>());
    // The bytes must fit inside the values: with 100 bytes of values, offset 98 and three bytes
    // reach 101 and are refused.
    if (offset + bytes.size() > o->values().size()) {
      error = o->Name() + ": unnamed bytes beyond the object's fields";
      return nullptr;
    }
    std::memcpy(o->values().data() + offset, bytes.data(), bytes.size());
  }
  // Ignored for types without a frame; at most kPartCount rectangles are taken.
  if (j.contains("parts") && HasFrame(*o)) {
    for (int i = 0; i < kPartCount && i < static_cast<int>(j["parts"].size()); ++i) {
      const json& r = j["parts"][i];
      o->Put(FramePartRectOffset(*o, i), Rect{r[0], r[1], r[2], r[3]});
    }
  }
  if (j.contains("element") && IsFrameElement(*o)) BuildElement(j["element"], *o);
  if (j.contains("item_text") && o->Type() == kPopupMenuType) {
    // The normal, disabled and highlighted item text styles of a popup menu.
    for (int i = 0; i < 3 && i < static_cast<int>(j["item_text"].size()); ++i)
      JsonToValue(j["item_text"][i], kTextStyleValue, o->values().data() + MenuItemTextOffset(*o, i),
                  sizeof(TextStyle));
  }
  if (j.contains("shape") && o->Type() == kShapedWindowType) {
    const json& shape = j["shape"];
    ShapedFields f = ReadShaped(*o);
    if (shape.contains("piece"))
      JsonToValue(shape["piece"], kImagePieceValue, o->values().data() + f.pieceOffset, sizeof(ImagePiece));
    Take(shape, "alpha", f.alpha);
    Take(shape, "color_key", f.colorKey);
    Take(shape, "show_in_taskbar", f.showInTaskbar);
    WriteShaped(*o, f);
  }
  if (j.contains("tooltip") && o->Type() == kTooltipType) {
    // The hint window's frame pieces (the active set), fill colour, delays and style text.
    const json& tip = j["tooltip"];
    for (int i = 0; i < kPartCount && tip.contains("pieces") && i < static_cast<int>(tip["pieces"].size()); ++i)
      JsonToValue(tip["pieces"][i], kImagePieceValue, o->values().data() + FramePieceOffset(*o, true, i),
                  sizeof(ImagePiece));
    if (tip.contains("color")) o->Put(FrameColorOffset(*o, true), tip["color"].get<uint32_t>());
    // The same end-relative slots that DumpObject reads.
    int32_t end = static_cast<int32_t>(o->values().size());
    if (tip.contains("show_delay")) o->Put(end - 12, tip["show_delay"].get<int32_t>());
    if (tip.contains("hide_delay")) o->Put(end - 8, tip["hide_delay"].get<int32_t>());
    if (tip.contains("placement")) o->Put(end - 4, tip["placement"].get<int32_t>());
    if (tip.contains("style_text")) o->styleText = Utf8ToCp936(tip["style_text"].get<std::string>());
  }
  // Applied after the tooltip section, so a top-level style_text wins over the tooltip's own.
  if (j.contains("style_text")) o->styleText = Utf8ToCp936(j["style_text"].get<std::string>());
  for (const json& c : j.value("custom", json::array())) {
    CustomProperty p;
    p.valueType = c.value("type", 0);
    p.name = Utf8ToCp936(c.value("name", ""));
    p.defaultText = Utf8ToCp936(c.value("default", ""));
    // The value buffer is sized and zeroed for its type before any JSON value is written over it;
    // hasText is set only when text is given.
    p.value.assign(ValueSize(p.valueType), 0);
    if (c.contains("value")) JsonToValue(c["value"], p.valueType, p.value.data(), p.value.size());
    if (c.contains("text")) {
      p.text = Utf8ToCp936(c["text"].get<std::string>());
      p.hasText = true;
    }
    o->customProperties.push_back(std::move(p));
  }
  for (const json& sub : j.value("subobjects", json::array())) {
    std::unique_ptr<SkinObject> child = BuildObject(sub, colors, error);
    if (!child) return nullptr;
    // A false return is reported as two sub-objects sharing a name, and the whole parent is
    // dropped.
    if (!o->AddSubObject(std::move(child))) {
      error = o->Name() + ": two sub-objects named " + sub.value("name", "");
      return nullptr;
    }
  }
  return o;
}

}  // namespace

// Images are described by name and size only; their pixel data is not in the JSON.
json DumpSkin(const Skin& skin) {
  json objects = json::array(), images = json::array(), plain = json::array();
  for (const auto& entry : skin.objects()) objects.push_back(DumpObject(*entry.second));
  for (const auto& entry : skin.images())
    images.push_back({{"name", Cp936ToUtf8(entry.first)},
                      {"width", entry.second->image.width()},
                      {"height", entry.second->image.height()}});
  for (const auto& entry : skin.plains()) plain.push_back(DumpObject(*entry.second));
  return {{"status", skin.status()},
          {"version", {skin.major(), skin.revision()}},
          {"objects", objects},
          {"images", images},
          {"plain", plain}};
}

// Stops at the first failure and returns false with error set; objects already put stay in skin.
bool BuildSkin(const json& source, const std::string& baseDir, Skin& skin, std::string& error) {
  // Catches the json exceptions that get and at throw on values of the wrong type or on missing
  // keys or elements.
  try {
    for (const json& j : source.value("objects", json::array())) {
      std::unique_ptr<SkinObject> o = BuildObject(j, skin.colors(), error);
      if (!o) return false;
      skin.Put(std::move(o));
    }
    for (const json& j : source.value("images", json::array())) {
      std::unique_ptr<SkinObject> image = SkinObject::Create(kImageType, skin.colors());
      image->SetName(Utf8ToCp936(j.value("name", "")));
      image->imageFormat = j.value("format", 0);
      if (j.contains("path")) {
        std::string path = j["path"].get<std::string>();
        // A path not starting with '/' is joined to baseDir, so 'img/a.bmp' with baseDir 'skins'
        // reads 'skins/img/a.bmp'; with no path, imageData is left as Create made it.
        if (!path.empty() && path[0] != '/') path = baseDir + "/" + path;
        if (!ReadFileBytes(path, image->imageData)) {
          error = "cannot read image " + path;
          return false;
        }
      }
      skin.Put(std::move(image));
    }
    for (const json& j : source.value("plain", json::array())) {
      // Plain objects are built from a name alone.
      std::unique_ptr<SkinObject> plain = SkinObject::Create(kPlainType, skin.colors());
      plain->SetName(Utf8ToCp936(j.value("name", "")));
      skin.Put(std::move(plain));
    }
  } catch (const json::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

}  // namespace skintool
