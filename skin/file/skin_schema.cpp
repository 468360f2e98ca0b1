/*
 * Builds the byte layout of each object type. A Builder appends fields in record order, gives each
 * its offset in the object's value buffer, grows bufferSize, and publishes named fields as
 * properties. Each field carries the revision range in which a record holds it, and Into fields
 * are read but land in another slot or nowhere. Build assembles every type from shared blocks
 * (Common, Control, Frame, Item) plus type-specific fields. SchemaOf builds each type once and
 * caches the result under a mutex.
 */
#include "skin/file/skin_schema.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace skinfile {

namespace {

constexpr int32_t kUnnamed = -1;

class Builder {
 public:
  explicit Builder(int32_t type) { schema_.type = type; }

  // A field of the value type, stored in its own slot; published when named.
  int32_t Add(int32_t valueType, const std::string& name = "", uint8_t minRev = 0, uint8_t maxRev = kNoMax) {
    // Bytes pushes the field with value type -1; the next line fills in the real type for that
    // same field.
    int32_t offset = Bytes(static_cast<uint32_t>(ValueSize(valueType)), minRev, maxRev);
    schema_.fields.back().valueType = valueType;
    if (!name.empty()) schema_.properties.push_back({name, valueType, offset});
    // Text styles are listed so that Create can give each one the default style.
    if (valueType == kTextStyleValue) schema_.textStyles.push_back(offset);
    return offset;
  }
  // Bytes without a value type (never published).
  int32_t Bytes(uint32_t size, uint8_t minRev = 0, uint8_t maxRev = kNoMax) {
    // Fields are packed with no alignment: each starts where the previous one ended, e.g. Common's
    // 12 colour bytes start right after the NAME field.
    int32_t offset = static_cast<int32_t>(schema_.bufferSize);
    schema_.fields.push_back({FieldKind::kData, size, offset, minRev, maxRev, -1});
    schema_.bufferSize += size;
    return offset;
  }
  // A field read into another field's slot, or dropped.
  void Into(uint32_t size, int32_t offset, uint8_t minRev, uint8_t maxRev) {
    // Adds no buffer bytes; the data goes to an existing slot or to kDiscard.
    schema_.fields.push_back({FieldKind::kData, size, offset, minRev, maxRev, -1});
  }
  // A zero-size marker for a variable-length part of the record at this point; later fields still
  // follow it.
  void Special(FieldKind kind, uint8_t minRev = 0) { schema_.fields.push_back({kind, 0, 0, minRev, kNoMax}); }
  // Names an existing slot without adding a field, so two names can share one, as type 7's
  // BACKCOLOR and DISABLEDCOLOR both do at colour A.
  void Publish(const std::string& name, int32_t valueType, int32_t offset) {
    schema_.properties.push_back({name, valueType, offset});
  }

  // Every type in Build starts with these fields, directly or through Control, Frame or Item, so
  // the name, colours and placement sit at the same offsets in every type. Placement and AUTOPLACE
  // exist only from revision 8.
  void Common() {
    Add(kTextValue, "NAME");
    Bytes(12);  // colours A, B, C
    Bytes(51);  // second text
    Bytes(4);
    Bytes(16, 8);  // placement
    Add(kFlagValue, "AUTOPLACE", 8);
    Special(FieldKind::kSubObjects);
  }
  // nineName: the control prefix's nine-part image; fontName: its font.
  void Control(const std::string& nineName = "", const std::string& fontName = "FONT") {
    Common();
    Add(kFontValue, fontName);
    Add(kNinePartValue, nineName);
    // Records of revisions 4 to 7 hold a placement here that is read and thrown away.
    Into(16, kDiscard, 4, 7);  // an old placement, replaced by the default
    Add(kIntValue, "CONTROLID", 6);
    Bytes(4, 8);
    Add(kFlagValue, "AUTOSKINFONT", 10);
  }
  // pieceNames: 18 names (empty for unnamed); returns the offset of the text style.
  int32_t Frame(const std::vector<std::string>& pieceNames, const std::string& fontName,
                const std::string& activeColor, const std::string& inactiveColor) {
    Common();
    // Marks where the 18 frame pieces begin.
    schema_.framePrefix = static_cast<int32_t>(schema_.bufferSize);
    // Names beyond the list are empty, so type 42's empty list leaves all 18 pieces unnamed.
    for (int i = 0; i < 18; ++i) Add(kImagePieceValue, i < static_cast<int>(pieceNames.size()) ? pieceNames[i] : "");
    Bytes(144);
    Add(kFontValue, fontName);
    Bytes(4);
    Bytes(4);
    Add(kColorValue, activeColor);
    Add(kColorValue, inactiveColor);
    Bytes(4);
    int32_t style = Add(kTextStyleValue, "", 3);
    Add(kNinePartValue, "", 13);
    Add(kNinePartValue, "", 13);
    return style;
  }
  void Item() {
    Common();
    // The offset of the item's image piece.
    schema_.itemPrefix = Add(kImagePieceValue);
    // Up to revision 7 the placement follows here and is read straight into the shared placement
    // slot, which Common gives its own field only from revision 8.
    Into(16, kPlacementOffset, 0, 7);
    Bytes(4);
    Bytes(4);
    Bytes(4, 11);
    Bytes(51, 11);
  }
  void Colors(const std::string& a, const std::string& b = "") {
    if (!a.empty()) Publish(a, kColorValue, kColorAOffset);
    if (!b.empty()) Publish(b, kColorValue, kColorBOffset);
  }

  // Types that publish some fields in another order than they store them.
  void PublishedOrder(const std::vector<std::string>& names) {
    auto rank = [&](const Property& p) {
      for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == p.name) return static_cast<int>(i);
      return -1;
    };
    std::stable_sort(schema_.properties.begin(), schema_.properties.end(),
                     [&](const Property& a, const Property& b) { return rank(a) < rank(b); });
  }

  std::unique_ptr<Schema> Take() { return std::make_unique<Schema>(schema_); }

 private:
  Schema schema_;
};

std::vector<std::string> Prefixed(const std::string& prefix, const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& n : names) out.push_back(prefix + n);
  return out;
}

// Nine pieces per frame; type 1 uses two sets to fill all 18.
const std::vector<std::string> kFramePieces = {"TOPLEFT",    "MIDDLETOP",  "TOPRIGHT",     "MIDDLELEFT", "CLIENT",
                                               "MIDDLERIGHT", "BOTTOMLEFT", "BOTTOMMIDDLE", "BOTTOMRIGHT"};

// Returns null for any type not listed.
std::unique_ptr<Schema> Build(int32_t type) {
  Builder b(type);
  switch (type) {
    case 1: {
      std::vector<std::string> names = Prefixed("ACTIVEFRAME.", kFramePieces);
      for (const std::string& n : Prefixed("DEACTIVEFRAME.", kFramePieces)) names.push_back(n);
      b.Frame(names, "CAPTIONFONT", "ACTIVEFRAME.COLOR", "DEACTIVEFRAME.COLOR");
      // The embedded menu-bar record sits after the frame fields.
      b.Special(FieldKind::kMenuBar);
      b.Add(kFlagValue, "SKINCLIENT", 6);
      b.Add(kImagePieceValue, "MDICLIENT", 6);
      break;
    }
    case kMenuBarType:
      b.Item();
      b.Add(kFontValue);
      b.Bytes(48);
      b.Bytes(4);
      b.Add(kNinePartValue);
      b.Bytes(16);
      b.Bytes(4);
      b.Add(kNinePartValue);
      // Twelve unnamed pieces present from revision 2.
      for (int i = 0; i < 12; ++i) b.Add(kImagePieceValue, "", 2);
      b.Add(kNinePartValue, "", 3);
      break;
    case 2:
      b.Common();
      b.Add(kImagePieceValue);
      b.Bytes(16);
      b.Bytes(16);
      b.Bytes(1);
      b.Bytes(4);
      b.Bytes(4);
      break;
    case 3:
      b.Item();
      for (int i = 0; i < 3; ++i) b.Add(kImagePieceValue);
      b.Bytes(4);
      b.Bytes(4);
      break;
    case 4:
      b.Control();
      for (const char* state : {"NORMAL", "PRESSED", "DEFAULT", "FOCUSED", "HIGHLIGHTED", "DISABLED"}) {
        b.Add(kNinePartValue, std::string(state) + ".IMAGE");
        b.Add(kTextStyleValue, std::string(state) + ".TEXTEFFECT");
        b.Bytes(16);
      }
      b.Bytes(50);
      b.Bytes(4);
      b.Bytes(4);
      break;
    case 5:
    // Both types share one layout and the same names.
    case 11: {
      b.Control();
      for (const char* state : {"NORMAL", "SELECTED", "DISABLED", "GRAYEDNORMAL", "GRAYEDSELECTED", "HIGHLIGHTEDNORMAL",
                                "HIGHLIGHTEDSELECTED"}) {
        b.Add(kImagePieceValue, std::string(state) + ".BACKGROUNDIMAGE");
        b.Bytes(16);
        b.Add(kImagePieceValue, std::string(state) + ".BOXIMAGE");
        b.Add(kTextStyleValue, std::string(state) + ".TEXTEFFECT");
        b.Bytes(16);
      }
      b.Bytes(50);
      b.Add(kFlagValue, "TRANSPARENT");
      break;
    }
    case 6:
    case 33:
      b.Control();
      for (const char* n : {"THUMB.NORMAL", "THUMB.PRESSED", "THUMB.HOVERED", "THUMB.DISABLED"}) b.Add(kNinePartValue, n);
      b.Add(kColorValue, "COLOR.FOCUS");
      b.Add(kColorValue, "COLOR.DISABLEDBACKGROUND", 11);
      b.Add(kColorValue, "COLOR.DISABLEDTEXT", 11);
      b.Add(kColorValue, "COLOR.FOCUSTEXTCOLOR", 11);
      // Colour slots A and B double as the back and text colours.
      b.Colors("COLOR.BACKCOLOR", "COLOR.TEXTCOLOR");
      b.PublishedOrder({"THUMB.NORMAL", "THUMB.PRESSED", "THUMB.HOVERED", "THUMB.DISABLED", "COLOR.FOCUSTEXTCOLOR",
                        "COLOR.FOCUS", "COLOR.BACKCOLOR", "COLOR.TEXTCOLOR", "COLOR.DISABLEDBACKGROUND",
                        "COLOR.DISABLEDTEXT"});
      break;
    case 7:
    case 9:
    case 26:
    case 28:
    case 30:
    case 29:
      // One layout for six types; only type 29 adds the tab fields, all from revision 12.
      b.Control("BORDER");
      b.Colors("BACKCOLOR");
      if (type == 7) b.Publish("DISABLEDCOLOR", kColorValue, kColorAOffset);
      b.Add(kImagePieceValue, "BACKGROUND");
      if (type == 29) {
        b.Add(kNinePartValue, "ACTIVEITEM", 12);
        b.Add(kNinePartValue, "INACTIVEITEM", 12);
        b.Add(kColorValue, "ACTIVECOLOR", 12);
        b.Add(kColorValue, "INACTIVECOLOR", 12);
        b.Add(kTextStyleValue, "ACTIVETEXT", 12);
        b.Add(kTextStyleValue, "INACTIVETEXT", 12);
      }
      break;
    case 8:
      b.Control("FRAMEIMAGE");
      b.Add(kNinePartValue, "CAPTIONIMAGE");
      b.Add(kColorValue, "CAPTIONCOLOR");
      b.Add(kTextStyleValue, "TEXTEFFECT");
      b.Add(kFlagValue, "TRANSPARENT");
      break;
    case 10:
      b.Control("BACKGROUND");
      b.Add(kNinePartValue, "PROGRESSIMAGE");
      b.Bytes(4);
      b.Add(kFlagValue, "STYLE");
      b.Bytes(4);
      b.Colors("BACKCOLOR", "PROGRESSCOLOR");
      break;
    case 12: {
      b.Control();
      // Four fields per state; the vertical states below exist only from revision 12.
      auto states = [&](std::initializer_list<const char*> names, uint8_t minRev) {
        for (const char* s : names) {
          b.Add(kImagePieceValue, std::string(s) + ".ARROW1", minRev);
          b.Add(kImagePieceValue, std::string(s) + ".ARROW2", minRev);
          b.Add(kNinePartValue, std::string(s) + ".SCROLLBAR", minRev);
          b.Add(kNinePartValue, std::string(s) + ".THUMB", minRev);
        }
      };
      states({"NORMAL", "PRESSED", "HIGHLIGHTED", "DISABLED"}, 0);
      b.Add(kImagePieceValue, "GRIPPER");
      // The five 4-byte fields that ApplyTypeDefaults fills after GRIPPER.
      for (int i = 0; i < 5; ++i) b.Bytes(4);
      states({"VNORMAL", "VPRESSED", "VHIGHLIGHTED", "VDISABLED"}, 12);
      break;
    }
    case 13:
      b.Control("BACKGROUND");
      b.Add(kNinePartValue, "THUMB.HORIZONTAL");
      for (int i = 0; i < 5; ++i) b.Bytes(4);
      b.Add(kNinePartValue, "CHANNEL");
      b.Add(kFlagValue, "TRANSPARENT", 9);
      b.Add(kNinePartValue, "THUMB.VERTICAL", 9);
      b.PublishedOrder({"TRANSPARENT", "BACKGROUND", "CHANNEL", "THUMB.VERTICAL", "THUMB.HORIZONTAL"});
      break;
    case 14:
      b.Control("BACKIMAGE");
      b.Add(kFlagValue, "TRANSPARENT");
      b.Add(kTextStyleValue, "TEXTEFFECT");
      b.Bytes(51);
      b.Colors("BACKCOLOR");
      break;
    case 15:
      b.Control("BACKIMAGE", "ITEM.FONT");
      b.Add(kNinePartValue, "ITEM.ITEMIMAGE");
      b.Add(kImagePieceValue);
      break;
    case 16:
      b.Control("BACKGROUND");
      for (const char* state : {"NORMAL", "PRESSED", "DISABLED", "HOVERED"}) {
        b.Add(kNinePartValue, std::string(state) + ".TABIMAGE");
        b.Add(kTextStyleValue, std::string(state) + ".TEXTEFFECT");
        b.Bytes(16);
      }
      b.Add(kNinePartValue, "FRAME");
      b.Add(kFlagValue, "TRANSPARENT", 9);
      break;
    case 17:
      // No inactive colour name is given, so that colour field is stored but unpublished.
      b.Frame(Prefixed("FRAME.", kFramePieces), "ITEM.FONT", "FRAME.COLOR", "");
      b.Bytes(48);
      b.Add(kColorValue, "ITEM.ACTIVECOLOR");
      b.Add(kColorValue, "ITEM.SEPARATORCOLOR");
      b.Add(kNinePartValue, "ITEM.SEPARATORIMAGE");
      b.Add(kNinePartValue, "ITEM.ACTIVEIMAGE");
      b.Add(kImagePieceValue, "ITEM.SUBMENU");
      b.Add(kImagePieceValue, "ITEM.CHECKIMAGE", 3);
      {
        std::vector<std::string> order = Prefixed("FRAME.", kFramePieces);
        for (const char* n : {"FRAME.COLOR", "ITEM.FONT", "ITEM.ACTIVECOLOR", "ITEM.SEPARATORCOLOR", "ITEM.ACTIVEIMAGE",
                              "ITEM.SEPARATORIMAGE", "ITEM.SUBMENU", "ITEM.CHECKIMAGE"})
          order.push_back(n);
        b.PublishedOrder(order);
      }
      break;
    case kImageType:
      b.Common();
      // The image data sits after the shared fields, with no fixed size.
      b.Special(FieldKind::kImageData);
      break;
    case kPlainType:
      b.Common();
      break;
    // Type 24 lookups in FindObjectByType find this type instead.
    case 23:
      b.Control();
      for (int i = 0; i < 5; ++i) b.Add(kNinePartValue);
      break;
    case 24:
    case 31:
    case 35:
      b.Control();
      if (type == 31) {
        for (int i = 0; i < 3; ++i) b.Add(kNinePartValue);
        b.Add(kImagePieceValue);
        b.Bytes(16);
        b.Add(kImagePieceValue);
        b.Bytes(16);
        b.Bytes(4);
      } else if (type == 35) {
        for (int i = 0; i < 6; ++i) b.Add(kNinePartValue);
        for (int i = 0; i < 4; ++i) b.Bytes(4);
      }
      break;
    case 25:
      b.Common();
      b.Add(kTextValue, "AUTHOR");
      b.Add(kTextValue, "DESCRIPTION");
      b.Add(kTextValue, "APPLICATION");
      // Read by Skin::Transparency to decide whether the transparent colour is used.
      b.Add(kFlagValue, "USETRANSPARENTCOLOR");
      b.Add(kTextValue, "EMAIL", 4);
      b.Add(kTextValue, "HOMEPAGE", 4);
      break;
    case 27:
      b.Control();
      for (const char* dir : {"VERTICAL", "HORIZONTAL"}) {
        // Horizontal arrows exist only from revision 13.
        uint8_t minRev = dir[0] == 'H' ? 13 : 0;
        for (const char* state : {"NORMAL", "HOVER", "PRESSED", "DISABLED"}) {
          b.Add(kImagePieceValue, std::string(dir) + "." + state + ".UP", minRev);
          b.Add(kImagePieceValue, std::string(dir) + "." + state + ".DOWN", minRev);
        }
      }
      break;
    case 36:
      b.Control("BACKGROUND");
      b.Add(kNinePartValue, "BANDIMAGE");
      b.Bytes(16);
      break;
    case 37:
      b.Control("BACKGROUND");
      b.Add(kTextStyleValue, "TEXTEFFECT");
      b.Add(kNinePartValue, "ITEM");
      break;
    case 38:
      b.Item();
      b.Bytes(4);
      b.Bytes(20);
      b.Bytes(4);
      b.Add(kFontValue);
      b.Add(kTextStyleValue);
      b.Bytes(51);
      b.Bytes(4);
      b.Bytes(4);
      break;
    case 39:
      b.Common();
      for (int i = 0; i < 4; ++i) b.Bytes(4);
      b.Add(kImagePieceValue);
      break;
    case 40:
      b.Control("BORDER");
      b.Add(kImagePieceValue, "BACKGROUND");
      break;
    case 42:
      // With no names given, every frame field is stored but none is published.
      b.Frame({}, "", "", "");
      for (int i = 0; i < 3; ++i) b.Bytes(4);
      b.Special(FieldKind::kStyleText);
      break;
    case 100:
      b.Control();
      b.Bytes(51);
      // The custom property list follows 51 unnamed bytes.
      b.Special(FieldKind::kCustomProperties);
      break;
    default:
      return nullptr;
  }
  return b.Take();
}

}  // namespace

const Schema* SchemaOf(int32_t type) {
  static std::mutex mutex;
  static std::map<int32_t, std::unique_ptr<Schema>> cache;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = cache.find(type);
  // A null result is cached too, so an unknown type is never rebuilt. Entries are never removed,
  // so the returned pointers stay valid.
  if (it == cache.end()) it = cache.emplace(type, Build(type)).first;
  return it->second.get();
}

}  // namespace skinfile
