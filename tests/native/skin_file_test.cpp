/*
 * Tests the skin file format end to end. It checks the byte size of each object type's record at
 * revision 13, the default properties of new objects, and a save and reload that must reproduce
 * the same bytes. It also covers the status reported for unreadable or damaged input, how older
 * revisions are read and upgraded, the order properties are published in, and image pieces cut at
 * load time. Hand-made files come from PayloadBuilder: the constructor writes the 188-byte header,
 * Common writes a record's shared prefix, the test appends the type's fields, and Container packs
 * everything for LoadMemory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "skin/file/record_io.h"
#include "skin/file/skin.h"

namespace skinfile {
namespace {

// Default system colours given to every object. Expectations compare against its fields instead of
// fixed values.
const SystemColors kColors;

// A payload of the given revision: the header, then whatever the test writes.
struct PayloadBuilder {
  // Header layout: signature at byte 0, major at byte 20, revision at byte 21, and the object
  // count at byte 176 in native byte order, with every other byte zero. A major of 2 or a changed
  // signature byte gives kBadMagic.
  explicit PayloadBuilder(int revision, int objects, uint8_t major = 1) {
    uint8_t header[188] = {};
    std::memcpy(header, "VELTRANIX_SKIN_FILE", 19);
    header[20] = major;
    header[21] = static_cast<uint8_t>(revision);
    std::memcpy(header + 176, &objects, 4);
    out.Write(header, sizeof header);
  }
  // Common prefix without sub-objects, as stored at this revision.
  void Common(const char* name, int revision) {
    char text[51] = {};
    std::strncpy(text, name, 50);
    out.Write(text, 51);
    const uint32_t colors[3] = {1, 2, 3};
    out.Write(colors, 12);
    char second[51] = {};
    out.Write(second, 51);
    out.Int(0);
    if (revision >= 8) {
      const Rect placement = {1, 2, 3, 4};
      out.Write(&placement, 16);
      out.Int(1);
    }
    out.Int(0);  // sub-objects
  }
  std::vector<uint8_t> Container() { return PackPayload(out.bytes()); }
  ByteWriter out;
};

// Gives the serialised length of a default object of this type. Create must return an object for
// every type in the table.
size_t RecordSize(int32_t type) {
  std::unique_ptr<SkinObject> o = SkinObject::Create(type, kColors);
  ByteWriter out;
  WriteRecord(*o, out);
  return out.bytes().size();
}

// Record sizes at revision 13, summed from the layout tables field by field.
TEST(SkinFileLayout, RecordSizesOfRevision13) {
  // The common prefix at revision 13 is 142 bytes. Control types add 164 bytes on top of it, and
  // item types add 135.
  const size_t common = 51 + 12 + 51 + 4 + 16 + 4 + 4;
  const size_t control = common + 64 + 88 + 4 + 4 + 4;
  const size_t frame = common + 18 * 72 + 144 + 64 + 4 * 5 + 16 + 88 * 2;
  const size_t item = common + 72 + 4 * 3 + 51;
  const size_t menuBar = 4 + item + 64 + 48 + 4 + 88 + 16 + 4 + 88 + 12 * 72 + 88;
  struct Case {
    int32_t type;
    size_t size;
  } cases[] = {
      {1, frame + menuBar + 4 + 72},
      {2, common + 72 + 16 + 16 + 1 + 8},
      {3, item + 3 * 72 + 8},
      {4, control + 6 * 120 + 50 + 8},
      {5, control + 7 * 192 + 50 + 4},
      {6, control + 4 * 88 + 4 * 4},
      {7, control + 72},
      {8, control + 88 + 4 + 16 + 4},
      {10, control + 88 + 12},
      {12, control + 4 * 320 + 72 + 20 + 4 * 320},
      {13, control + 88 + 20 + 88 + 4 + 88},
      {14, control + 4 + 16 + 51},
      {15, control + 88 + 72},
      {16, control + 4 * 120 + 88 + 4},
      {17, frame + 48 + 8 + 2 * 88 + 2 * 72},
      {23, control + 5 * 88},
      {24, control},
      {25, common + 3 * 51 + 4 + 2 * 51},
      {27, control + 16 * 72},
      {29, control + 72 + 2 * 88 + 8 + 32},
      {31, control + 3 * 88 + 72 + 16 + 72 + 16 + 4},
      {35, control + 6 * 88 + 16},
      {36, control + 88 + 16},
      {37, control + 16 + 88},
      {38, item + 4 + 20 + 4 + 64 + 16 + 51 + 8},
      {39, common + 16 + 72},
      {40, control + 72},
      {42, frame + 12 + 4},
      {100, control + 51 + 4},
      {kImageType, common + 8},
      {kPlainType, common},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordSize(c.type), c.size) << "type " << c.type;
  EXPECT_EQ(SkinObject::Create(20, kColors), nullptr);
}

// Property names match case-insensitively, so "frame.color" finds FRAME.COLOR. A name the type
// lacks, or an over-long one, is simply not found. Create supplies the defaults: text-effect flags
// 0x8004, a 60 px wide placement, and the window colour for an edit's background.
TEST(SkinObjects, DefaultsAndProperties) {
  std::unique_ptr<SkinObject> menu = SkinObject::Create(17, kColors);
  PropertyValue value;
  ASSERT_TRUE(menu->FindProperty("frame.color", &value));
  EXPECT_EQ(value.valueType, kColorValue);
  EXPECT_FALSE(menu->FindProperty("DEACTIVEFRAME.COLOR", &value));

  std::unique_ptr<SkinObject> info = SkinObject::Create(25, kColors);
  ASSERT_TRUE(info->FindProperty("AUTHOR", &value));
  EXPECT_STREQ(reinterpret_cast<const char*>(value.data), "Veltranix Builder");
  EXPECT_EQ(info->Get<uint32_t>(kColorCOffset), 0xFF00FFu);

  std::unique_ptr<SkinObject> button = SkinObject::Create(4, kColors);
  ASSERT_TRUE(button->FindProperty("normal.texteffect", &value));
  TextStyle style;
  std::memcpy(&style, value.data, sizeof style);
  EXPECT_EQ(style.flags, 0x8004);
  EXPECT_EQ(style.unused7, 255);
  EXPECT_EQ(button->Get<Rect>(kPlacementOffset).right, 60);
  EXPECT_TRUE(button->FindProperty("CONTROLID", &value));
  EXPECT_TRUE(button->FindProperty(std::string(120, 'A'), &value) == false);

  std::unique_ptr<SkinObject> edit = SkinObject::Create(7, kColors);
  ASSERT_TRUE(edit->FindProperty("BACKCOLOR", &value));
  uint32_t back;
  std::memcpy(&back, value.data, 4);
  EXPECT_EQ(back, kColors.window);
}

std::unique_ptr<SkinObject> Named(int32_t type, const char* name) {
  std::unique_ptr<SkinObject> o = SkinObject::Create(type, kColors);
  o->SetName(name);
  return o;
}

// Everything written comes back: objects, sub-objects, custom properties, images.
TEST(SkinFileRoundTrip, WhatIsWrittenLoadsBack) {
  Skin skin(kColors);
  for (int32_t type : {1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 35,
                       36, 37, 39, 40, 42, 100}) {
    skin.Put(Named(type, ("obj" + std::to_string(type)).c_str()));
  }
  std::unique_ptr<SkinObject> dialog = Named(1, "Dialog");
  NinePart nine = {};
  std::strcpy(nine.image, "frame.bmp");
  nine.right = 30;
  nine.marginLeft = 4;
  std::unique_ptr<SkinObject> button = Named(4, "ok");
  ASSERT_TRUE(button->SetProperty("NORMAL.IMAGE", &nine, sizeof nine));
  int32_t id = 1;
  button->SetProperty("CONTROLID", &id, 4);
  button->AddSubObject(Named(3, "item"));
  ASSERT_TRUE(dialog->AddSubObject(std::move(button)));
  // A name already used under the dialog is refused, even though the type differs.
  EXPECT_FALSE(dialog->AddSubObject(Named(5, "ok")));
  skin.Put(std::move(dialog));
  std::unique_ptr<SkinObject> custom = Named(100, "custom");
  CustomProperty property;
  property.valueType = kIntValue;
  property.name = "Speed";
  property.value = {7, 0, 0, 0};
  property.text = "fast";
  property.hasText = true;
  custom->customProperties.push_back(property);
  skin.Put(std::move(custom));
  std::unique_ptr<SkinObject> tip = Named(42, "tip");
  tip->styleText = "body { color: red }";
  skin.Put(std::move(tip));
  std::unique_ptr<SkinObject> image = Named(kImageType, "frame.bmp");
  image->imageFormat = 1;
  image->imageData = {'B', 'M', 1, 2, 3};
  skin.Put(std::move(image));
  skin.Put(Named(kPlainType, "plain"));

  std::vector<uint8_t> bytes = skin.Save();
  Skin loaded(kColors);
  ASSERT_TRUE(loaded.LoadMemory(bytes.data(), bytes.size())) << loaded.status();
  EXPECT_EQ(loaded.status(), kLoaded);
  EXPECT_EQ(loaded.revision(), 13);
  EXPECT_EQ(loaded.Save(), bytes);

  const SkinObject* ok = loaded.FindObject("ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->Type(), 4);
  PropertyValue value;
  ASSERT_TRUE(ok->FindProperty("normal.image", &value));
  EXPECT_EQ(std::memcmp(value.data, &nine, sizeof nine), 0);
  EXPECT_NE(loaded.FindObject("item"), nullptr);
  // Object names match case-sensitively, unlike property names: "normal.image" and "SPEED" still
  // find their properties.
  EXPECT_EQ(loaded.FindObject("dialog"), nullptr);
  ASSERT_NE(loaded.FindImage("frame.bmp"), nullptr);
  EXPECT_EQ(loaded.FindImage("frame.bmp")->imageData.size(), 5u);
  EXPECT_TRUE(loaded.FindImage("frame.bmp")->image.empty());  // undecodable: an image without pixels
  EXPECT_EQ(loaded.FindObject("plain")->Type(), kPlainType);
  EXPECT_EQ(loaded.FindObject("tip")->styleText, "body { color: red }");
  const SkinObject* loadedCustom = loaded.FindObject("custom");
  ASSERT_TRUE(loadedCustom->FindProperty("SPEED", &value));
  EXPECT_EQ(value.valueType, kIntValue);
  EXPECT_EQ(value.data[0], 7);
  EXPECT_EQ(loadedCustom->customProperties[0].text, "fast");
  EXPECT_EQ(loaded.FindObjectByType(24)->Name(), "obj23");
}

// The container's first four bytes hold the unpacked payload length. A length far beyond the data,
// one byte more than the real payload, or a buffer too small to hold the length all give
// kBadPayload.
TEST(SkinFileLoad, Statuses) {
  Skin skin(kColors);
  EXPECT_FALSE(skin.LoadFile("/no/such/skin.dll"));
  EXPECT_EQ(skin.status(), kUnreadable);

  // A valid revision-13 file with no objects and two zero int32 values after the header.
  PayloadBuilder good(13, 0);
  good.out.Int(0);
  good.out.Int(0);
  std::vector<uint8_t> bytes = good.Container();
  int32_t promised = static_cast<int32_t>(bytes.size() * 1000);
  std::vector<uint8_t> lying = bytes;
  std::memcpy(lying.data(), &promised, 4);
  EXPECT_FALSE(skin.LoadMemory(lying.data(), lying.size()));
  EXPECT_EQ(skin.status(), kBadPayload);
  std::vector<uint8_t> longer = bytes;
  int32_t oneMore = static_cast<int32_t>(good.out.bytes().size() + 1);
  std::memcpy(longer.data(), &oneMore, 4);
  EXPECT_FALSE(skin.LoadMemory(longer.data(), longer.size()));
  EXPECT_EQ(skin.status(), kBadPayload);
  const uint8_t tiny[3] = {0, 0, 0};
  EXPECT_FALSE(skin.LoadMemory(tiny, sizeof tiny));
  EXPECT_EQ(skin.status(), kBadPayload);

  // A stored length of 0 that decompresses to 0 bytes then fails the header check.
  PayloadBuilder none(13, 0);
  none.out.bytes().clear();
  std::vector<uint8_t> empty = none.Container();
  EXPECT_FALSE(skin.LoadMemory(empty.data(), empty.size()));
  EXPECT_EQ(skin.status(), kShortHeader);

  PayloadBuilder major2(13, 0, 2);
  std::vector<uint8_t> wrongMajor = major2.Container();
  EXPECT_FALSE(skin.LoadMemory(wrongMajor.data(), wrongMajor.size()));
  EXPECT_EQ(skin.status(), kBadMagic);
  PayloadBuilder magic(13, 0);
  // Byte 3 lies inside the signature.
  magic.out.bytes()[3] = 'X';
  std::vector<uint8_t> wrongMagic = magic.Container();
  EXPECT_FALSE(skin.LoadMemory(wrongMagic.data(), wrongMagic.size()));
  EXPECT_EQ(skin.status(), kBadMagic);

  // After a string of failures, the same Skin still loads valid bytes and reports kLoaded.
  EXPECT_TRUE(skin.LoadMemory(bytes.data(), bytes.size()));
  EXPECT_EQ(skin.status(), kLoaded);
}

// A revision-7 record has no placement in its common prefix. So placement keeps its defaults (left
// 0, right 60, bottom 30) and auto-placement stays 0, while CONTROLID still comes from the file.
TEST(SkinFileLoad, OlderRevisionsKeepDefaultsForFieldsTheyLack) {
  PayloadBuilder file(7, 1);
  file.out.Int(24);  // a control bar: common and control prefix only
  file.Common("bar", 7);
  FontValue font = {};
  file.out.Write(&font, sizeof font);
  NinePart nine = {};
  file.out.Write(&nine, sizeof nine);
  const Rect old = {9, 9, 9, 9};
  file.out.Write(&old, sizeof old);  // revisions 4 to 7: dropped
  file.out.Int(55);                  // CONTROLID
  file.out.Int(0);
  file.out.Int(0);
  std::vector<uint8_t> bytes = file.Container();
  Skin skin(kColors);
  ASSERT_TRUE(skin.LoadMemory(bytes.data(), bytes.size())) << skin.status();
  const SkinObject* bar = skin.FindObject("bar");
  ASSERT_NE(bar, nullptr);
  Rect placement = bar->Get<Rect>(kPlacementOffset);
  EXPECT_EQ(placement.left, 0);
  EXPECT_EQ(placement.right, 60);
  EXPECT_EQ(placement.bottom, 30);
  EXPECT_EQ(bar->Get<int32_t>(kAutoPlaceOffset), 0);
  EXPECT_EQ(bar->Get<int32_t>(bar->OffsetOf("CONTROLID")), 55);
}

// At revision 6, the value written after the 168-byte control block is not taken as CONTROLID,
// which stays 0.
TEST(SkinFileLoad, RevisionSixReadsControlIdAsZero) {
  PayloadBuilder file(6, 1);
  file.out.Int(24);
  file.Common("bar", 6);
  uint8_t control[64 + 88 + 16] = {};
  file.out.Write(control, sizeof control);
  file.out.Int(55);
  std::vector<uint8_t> bytes = file.Container();
  Skin skin(kColors);
  ASSERT_TRUE(skin.LoadMemory(bytes.data(), bytes.size()));
  const SkinObject* bar = skin.FindObject("bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Get<int32_t>(bar->OffsetOf("CONTROLID")), 0);
}

// The header promises 4 objects but only 3 records follow. Type 20 costs only its type int32 and
// is listed in unknownTypes. The second record named "same" replaces the first, leaving one
// object. Its AUTHOR comes from that later, truncated record, while DESCRIPTION keeps its default.
TEST(SkinFileLoad, DuplicatesUnknownTypesAndShortRecords) {
  PayloadBuilder file(13, 4);
  file.out.Int(20);  // no such type: only its 4 bytes are read
  file.out.Int(25);
  file.Common("same", 13);
  file.out.Write(std::string(3 * 51 + 4 + 2 * 51, '\0').data(), 3 * 51 + 4 + 2 * 51);
  file.out.Int(25);
  file.Common("same", 13);
  std::string author(51, '\0');
  author.replace(0, 6, "second");
  file.out.Write(author.data(), 51);
  // The record ends here: its remaining fields keep their defaults.
  std::vector<uint8_t> bytes = file.Container();
  Skin skin(kColors);
  ASSERT_TRUE(skin.LoadMemory(bytes.data(), bytes.size())) << skin.status();
  const SkinObject* info = skin.FindObject("same");
  ASSERT_NE(info, nullptr);
  PropertyValue value;
  ASSERT_TRUE(info->FindProperty("AUTHOR", &value));
  EXPECT_STREQ(reinterpret_cast<const char*>(value.data), "second");
  ASSERT_TRUE(info->FindProperty("DESCRIPTION", &value));
  EXPECT_STREQ(reinterpret_cast<const char*>(value.data), "Veltranix Skin File");
  EXPECT_EQ(skin.objects().size(), 1u);
  EXPECT_EQ(skin.unknownTypes(), std::vector<int32_t>{20});
}

// One record read at an old revision, its fields given as (bytes) in file order.
struct OldRecord {
  int revision;
  int32_t type;
  std::vector<std::vector<uint8_t>> fields;
};

std::vector<uint8_t> Bytes(size_t size, uint8_t fill = 0) { return std::vector<uint8_t>(size, fill); }
// A little-endian int32, whatever the host's byte order.
std::vector<uint8_t> Int(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

// Builds a one-record file at the record's revision and loads it into the given Skin. Returns the
// object named x, or null if loading failed.
const SkinObject* LoadOld(Skin& skin, const OldRecord& record) {
  PayloadBuilder file(record.revision, 1);
  file.out.Int(record.type);
  file.Common("x", record.revision);
  for (const std::vector<uint8_t>& f : record.fields) file.out.Write(f.data(), f.size());
  std::vector<uint8_t> bytes = file.Container();
  if (!skin.LoadMemory(bytes.data(), bytes.size())) return nullptr;
  return skin.FindObject("x");
}

// Returns a sentinel when the property is missing, so a wrong name fails the comparison instead of
// reading stale data.
uint32_t ColorOf(const SkinObject* o, const char* name) {
  PropertyValue v;
  if (!o->FindProperty(name, &v)) return 0xDEADBEEF;
  uint32_t c;
  std::memcpy(&c, v.data, 4);
  return c;
}

// The control prefix as revisions 8 and later store it (AUTOSKINFONT from 10 on).
std::vector<std::vector<uint8_t>> ControlPrefix(int revision) {
  std::vector<std::vector<uint8_t>> prefix = {Bytes(64), Bytes(88), Int(0), Int(0)};
  if (revision >= 10) prefix.push_back(Int(0));
  return prefix;
}

// Every record sits on the colours 1, 2, 3 written by Common. An expected 1 or 2 shows that a file
// colour was kept, and a kColors field shows that a default was substituted.
TEST(SkinFileLoad, OlderRevisionRulesPerType) {
  Skin skin(kColors);
  // Combo box at revision 10: colours A and B move to the disabled colours, then become window colours.
  OldRecord combo{10, 6, ControlPrefix(10)};
  for (int i = 0; i < 4; ++i) combo.fields.push_back(Bytes(88));
  combo.fields.push_back(Int(0x111111));  // COLOR.FOCUS
  const SkinObject* o = LoadOld(skin, combo);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(ColorOf(o, "COLOR.FOCUS"), 0x111111u);
  EXPECT_EQ(ColorOf(o, "COLOR.DISABLEDBACKGROUND"), 1u);  // the file's colour A
  EXPECT_EQ(ColorOf(o, "COLOR.DISABLEDTEXT"), 2u);
  EXPECT_EQ(ColorOf(o, "COLOR.BACKCOLOR"), kColors.window);
  EXPECT_EQ(ColorOf(o, "COLOR.FOCUSTEXTCOLOR"), kColors.highlightText);

  // Below 9, colours A and B first become the button colours.
  OldRecord oldCombo{8, 6, ControlPrefix(8)};
  for (int i = 0; i < 4; ++i) oldCombo.fields.push_back(Bytes(88));
  oldCombo.fields.push_back(Int(0));
  o = LoadOld(skin, oldCombo);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(ColorOf(o, "COLOR.DISABLEDBACKGROUND"), kColors.buttonFace);
  EXPECT_EQ(ColorOf(o, "COLOR.DISABLEDTEXT"), kColors.buttonText);

  // Edit at revision 10: colours A, B and C become the window colours.
  OldRecord edit{10, 7, ControlPrefix(10)};
  edit.fields.push_back(Bytes(72));
  o = LoadOld(skin, edit);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(ColorOf(o, "BACKCOLOR"), kColors.window);
  EXPECT_EQ(o->Get<uint32_t>(kColorCOffset), kColors.buttonFace);

  // A tree view at revision 10 keeps the colours it stored; only new ones get the defaults.
  OldRecord tree{10, 29, ControlPrefix(10)};
  tree.fields.push_back(Bytes(72));
  o = LoadOld(skin, tree);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(ColorOf(o, "BACKCOLOR"), 1u);  // the file's colour A
  EXPECT_EQ(SkinObject::Create(29, kColors)->Get<uint32_t>(kColorAOffset), kColors.window);

  // Static text at revision 8: TEXTEFFECT back to its defaults, coloured as the font.
  OldRecord text{8, 14, {Bytes(60), Int(0x00332211), Bytes(88), Int(0), Int(0), Int(0), Bytes(16, 7), Bytes(51)}};
  o = LoadOld(skin, text);
  ASSERT_NE(o, nullptr);
  TextStyle style = o->Get<TextStyle>(o->OffsetOf("TEXTEFFECT"));
  EXPECT_EQ(style.flags, 0x8004);
  EXPECT_EQ(style.red, 0x11);
  EXPECT_EQ(style.blue, 0x33);

  // Scroll bar at revision 11: no vertical states; the record ends after the five int32.
  OldRecord bar{11, 12, ControlPrefix(11)};
  for (int i = 0; i < 4; ++i) bar.fields.push_back(Bytes(320, 1));
  bar.fields.push_back(Bytes(72));
  for (int i = 0; i < 5; ++i) bar.fields.push_back(Int(9));
  bar.fields.push_back(Bytes(4));  // the next record's type would follow here
  o = LoadOld(skin, bar);
  ASSERT_NE(o, nullptr);
  // The vertical states, which revision 11 lacks, keep their zeroed defaults, and loading adds no
  // image.
  NinePart vertical = o->Get<NinePart>(o->OffsetOf("VNORMAL.SCROLLBAR"));
  EXPECT_EQ(vertical.right, 0);
  EXPECT_EQ(skin.images().size(), 0u);

  // Push button at revision 6: no control prefix; the font follows the first final int32.
  OldRecord button{6, 4, {}};
  for (int i = 0; i < 6; ++i) button.fields.push_back(Bytes(120));
  button.fields.push_back(Bytes(50));
  button.fields.push_back(Int(5));
  std::vector<uint8_t> font = Bytes(60);
  font[16] = 0xBC;  // weight 700, low byte
  font[17] = 0x02;
  std::vector<uint8_t> fontColor = Int(0x00405060);
  font.insert(font.end(), fontColor.begin(), fontColor.end());
  button.fields.push_back(font);
  button.fields.push_back(Int(6));
  button.fields.push_back(Int(7));
  o = LoadOld(skin, button);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Get<FontValue>(kControlFontOffset).font.weight, 700);
  TextStyle normal = o->Get<TextStyle>(o->OffsetOf("NORMAL.TEXTEFFECT"));
  EXPECT_EQ(normal.red, 0x60);
  EXPECT_EQ(normal.green, 0x50);
}

}  // namespace
}  // namespace skinfile

namespace skinfile {
namespace {

// Property names of a type, in the order its schema publishes them.
std::vector<std::string> Published(int32_t type) {
  std::vector<std::string> names;
  for (const Property& p : SchemaOf(type)->properties) names.push_back(p.name);
  return names;
}

// Stored in one order, published in another.
TEST(SkinObjects, PublishedOrder) {
  std::vector<std::string> combo = Published(6);
  auto at = [](const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  EXPECT_LT(at(combo, "COLOR.FOCUSTEXTCOLOR"), at(combo, "COLOR.FOCUS"));
  EXPECT_LT(at(combo, "COLOR.TEXTCOLOR"), at(combo, "COLOR.DISABLEDBACKGROUND"));
  std::vector<std::string> menu = Published(17);
  EXPECT_LT(at(menu, "FRAME.COLOR"), at(menu, "ITEM.FONT"));
  EXPECT_LT(at(menu, "ITEM.ACTIVEIMAGE"), at(menu, "ITEM.SEPARATORIMAGE"));
  std::vector<std::string> trackbar = Published(13);
  EXPECT_LT(at(trackbar, "THUMB.VERTICAL"), at(trackbar, "THUMB.HORIZONTAL"));
  EXPECT_EQ(Published(4).front(), "NAME");
}

}  // namespace
}  // namespace skinfile

#include <fstream>
#include <iterator>

namespace skinfile {
namespace {

// Reads a fixture from the IMAGE_FIXTURES directory set at build time. A file that cannot be
// opened yields an empty vector.
std::vector<uint8_t> FixtureBytes(const char* name) {
  std::ifstream file(std::string(IMAGE_FIXTURES) + "/" + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

// Loading cuts pieces out of their images, with regions keyed by the first skin
// information object in name order.
TEST(SkinResolve, PiecesAreCutAndKeyed) {
  Skin skin(kColors);
  std::unique_ptr<SkinObject> image = Named(kImageType, "pic");
  image->imageFormat = 1;
  image->imageData = FixtureBytes("bmp24.bmp");
  skin.Put(std::move(image));
  std::unique_ptr<SkinObject> first = Named(25, "a-info");
  first->Put<uint32_t>(kColorCOffset, 0x0000FF);  // red as COLORREF
  skin.Put(std::move(first));
  std::unique_ptr<SkinObject> second = Named(25, "b-info");
  second->Put<int32_t>(second->OffsetOf("USETRANSPARENTCOLOR"), 0);
  skin.Put(std::move(second));
  std::unique_ptr<SkinObject> edit = Named(7, "edit");
  ImagePiece piece = {};
  std::strcpy(piece.image, "pic");
  piece.right = 4;
  piece.bottom = 2;
  ASSERT_TRUE(edit->SetProperty("BACKGROUND", &piece, sizeof piece));
  std::strcpy(piece.image, "missing");
  std::unique_ptr<SkinObject> sub = Named(7, "inner");
  sub->SetProperty("BACKGROUND", &piece, sizeof piece);
  edit->AddSubObject(std::move(sub));
  skin.Put(std::move(edit));

  std::vector<uint8_t> bytes = skin.Save();
  Skin loaded(kColors);
  ASSERT_TRUE(loaded.LoadMemory(bytes.data(), bytes.size()));
  uint32_t key;
  bool keyed;
  loaded.Transparency(&key, &keyed);
  EXPECT_EQ(key, 0x0000FFu);
  EXPECT_TRUE(keyed);
  const SkinObject* loadedEdit = loaded.FindObject("edit");
  auto it = loadedEdit->resolved.find(loadedEdit->OffsetOf("BACKGROUND"));
  ASSERT_NE(it, loadedEdit->resolved.end());
  EXPECT_EQ(it->second.image.width(), 4);
  EXPECT_EQ(it->second.image.height(), 2);
  ASSERT_TRUE(it->second.hasRegion);
  std::vector<skinimage::PixelRect> expected = {{1, 0, 4, 1}, {0, 1, 4, 2}};
  EXPECT_EQ(it->second.region, expected);
  EXPECT_TRUE(loaded.FindObject("inner")->resolved.empty());  // its image is missing

  // Release frees the resolved pieces. The const_cast is needed because FindObject returns const
  // objects.
  const_cast<SkinObject*>(loadedEdit)->Release();
  EXPECT_TRUE(loadedEdit->resolved.empty());

  // A skin with no information object uses key 0xFF00FF, with transparency off.
  Skin plain(kColors);
  plain.Transparency(&key, &keyed);
  EXPECT_EQ(key, 0xFF00FFu);
  EXPECT_FALSE(keyed);
}

}  // namespace
}  // namespace skinfile
