/*
 * Checks the skin tool end to end: a JSON source is built into a skinfile::Skin with BuildSkin,
 * saved to bytes, loaded back with LoadMemory and turned into JSON again with DumpSkin, so most
 * assertions cover build, save and load together. Text is stored in code page 936 and dumped as
 * UTF-8, which the encoding test pins on its own. Other tests check that bad sources are refused
 * and that CheckSkin reports faults in a loaded skin.
 */
#include "tools/skintool/skin_json.h"

#include <gtest/gtest.h>

#include "tools/skintool/text_encoding.h"

namespace skintool {
namespace {

using nlohmann::json;

// Each of the three characters encodes to two bytes; a trailing byte that forms no character
// decodes to '?' instead of failing.
TEST(TextEncoding, Cp936RoundTrip) {
  EXPECT_EQ(Utf8ToCp936("主程序"), "\xD6\xF7\xB3\xCC\xD0\xF2");
  EXPECT_EQ(Cp936ToUtf8("\xD6\xF7\xB3\xCC\xD0\xF2"), "主程序");
  EXPECT_EQ(Cp936ToUtf8("ab\xFF"), "ab?");
}

// One source covering each kind of content: a dialog with image, font and integer properties, nine
// parts and two subobjects, a type 25 object with a text property, a type 100 custom control whose
// value types come from "custom", an image read from a file, one with no path, and a plain entry.
const char* kSource = R"({
  "objects": [
    {"name": "对话框", "type": 1, "properties": {
        "ACTIVEFRAME.TOPLEFT": {"image": "frame", "rect": [0, 0, 8, 30], "mode": 0},
        "CAPTIONFONT": {"height": -12, "weight": 700, "face": "宋体", "charset": 134, "color": 16777215},
        "SKINCLIENT": 1},
     "parts": [[0, 0, 8, 30], [8, 0, 52, 30], [52, 0, 60, 30], [0, 30, 4, 50], [4, 30, 56, 50],
               [56, 30, 60, 50], [0, 50, 8, 56], [8, 50, 52, 56], [52, 50, 60, 56]],
     "subobjects": [
        {"name": "close", "type": 3, "element": {"rect": [40, 6, 54, 20], "anchors": 1, "action": 1, "tip": "关闭"}},
        {"name": "ok", "type": 4, "properties": {
            "NORMAL.IMAGE": {"image": "frame", "rect": [0, 0, 30, 20], "margins": [3, 3, 3, 3], "mode": 2},
            "NORMAL.TEXTEFFECT": {"shadow": [1, -1], "color": [255, 0, 0], "shadow_color": [0, 0, 0], "flags": 1},
            "CONTROLID": 1}}]},
    {"name": "info", "type": 25, "color_c": 16711935, "properties": {"AUTHOR": "quornix"}},
    {"name": "knob", "type": 100, "custom": [{"name": "Speed", "type": 7, "value": 3}]}
  ],
  "images": [{"name": "frame", "path": "bmp24.bmp", "format": 1}, {"name": "none"}],
  "plain": [{"name": "plain"}]
})";

TEST(SkinTool, BuildsWhatDumpShows) {
  skinfile::Skin skin;
  std::string error;
  // IMAGE_FIXTURES is the directory that image paths such as bmp24.bmp are read from; the error
  // text is printed if the build fails.
  ASSERT_TRUE(BuildSkin(json::parse(kSource), IMAGE_FIXTURES, skin, error)) << error;
  std::vector<uint8_t> bytes = skin.Save();
  skinfile::Skin loaded;
  ASSERT_TRUE(loaded.LoadMemory(bytes.data(), bytes.size()));
  json dump = DumpSkin(loaded);

  EXPECT_EQ(dump["status"], 0);
  EXPECT_EQ(dump["version"], json::array({1, 13}));
  ASSERT_EQ(dump["objects"].size(), 3u);
  const json& dialog = dump["objects"][2];  // name order: bytes of "info", "knob", then 对话框
  EXPECT_EQ(dialog["name"], "对话框");
  EXPECT_EQ(dialog["type"], 1);
  EXPECT_EQ(dialog["properties"]["ACTIVEFRAME.TOPLEFT"]["rect"], json::array({0, 0, 8, 30}));
  EXPECT_EQ(dialog["properties"]["CAPTIONFONT"]["face"], "宋体");
  EXPECT_EQ(dialog["properties"]["CAPTIONFONT"]["weight"], 700);
  EXPECT_EQ(dialog["properties"]["SKINCLIENT"], 1);
  EXPECT_EQ(dialog["parts"][3], json::array({0, 30, 4, 50}));
  const json& close = dialog["subobjects"][0];
  EXPECT_EQ(close["element"]["rect"], json::array({40, 6, 54, 20}));
  EXPECT_EQ(close["element"]["action"], 1);
  EXPECT_EQ(close["element"]["tip"], "关闭");
  const json& ok = dialog["subobjects"][1];
  EXPECT_EQ(ok["properties"]["NORMAL.IMAGE"]["margins"], json::array({3, 3, 3, 3}));
  EXPECT_EQ(ok["properties"]["NORMAL.TEXTEFFECT"]["shadow"], json::array({1, -1}));
  EXPECT_EQ(ok["properties"]["NORMAL.TEXTEFFECT"]["color"], json::array({255, 0, 0}));
  // The source sets only NORMAL.TEXTEFFECT, yet a PRESSED.TEXTEFFECT entry comes out of build,
  // save and load, so the tool fills it in; its flags value is pinned exactly.
  EXPECT_EQ(ok["properties"]["PRESSED.TEXTEFFECT"]["flags"], 0x8004);
  EXPECT_EQ(dump["objects"][0]["properties"]["AUTHOR"], "quornix");
  EXPECT_EQ(dump["objects"][1]["properties"]["Speed"], 3);
  // Images dump only name and size: width 4 and height 3 come from bmp24.bmp, path and format are
  // not shown, and the image with no path dumps as 0 by 0.
  EXPECT_EQ(dump["images"][0], json({{"name", "frame"}, {"width", 4}, {"height", 3}}));
  EXPECT_EQ(dump["images"][1], json({{"name", "none"}, {"width", 0}, {"height", 0}}));
  EXPECT_EQ(dump["plain"][0]["name"], "plain");

  // A dump is itself a source (custom controls aside: their properties need their value
  // types, given under "custom"): building it again gives the same dump.
  json objects = json::array();
  for (const json& o : dump["objects"])
    if (o["type"] != 100) objects.push_back(o);
  // The second source has no images, so "." serves as the image directory; only the objects are
  // compared afterwards.
  json source = {{"objects", objects}, {"plain", dump["plain"]}};
  skinfile::Skin again;
  ASSERT_TRUE(BuildSkin(source, ".", again, error)) << error;
  std::vector<uint8_t> againBytes = again.Save();
  skinfile::Skin reloaded;
  ASSERT_TRUE(reloaded.LoadMemory(againBytes.data(), againBytes.size()));
  json second = DumpSkin(reloaded);
  EXPECT_EQ(second["objects"], objects);
}

// Hint objects carry unnamed frame pieces, delays and a style text in code page 936.
TEST(SkinTool, HintObjectsRoundTrip) {
  // Empty piece objects stand for unnamed pieces; they dump with an empty image name, as checked
  // below.
  const char* source = R"({"objects": [{"name": "tip", "type": 42, "tooltip": {
      "pieces": [{"image": "t", "rect": [0, 0, 4, 4], "mode": 0}, {}, {}, {"image": "t", "rect": [0, 4, 3, 8]}],
      "color": 12345, "show_delay": 250, "hide_delay": 4000, "placement": 6,
      "style_text": "body {font-family: 宋体}"}}]})";
  skinfile::Skin skin;
  std::string error;
  ASSERT_TRUE(BuildSkin(json::parse(source), ".", skin, error)) << error;
  const skinfile::SkinObject* tip = skin.FindObject("tip");
  ASSERT_NE(tip, nullptr);
  // Before any save, the in-memory style text already holds code page 936 bytes rather than the
  // source's UTF-8.
  EXPECT_EQ(tip->styleText, Utf8ToCp936("body {font-family: 宋体}"));
  std::vector<uint8_t> bytes = skin.Save();
  skinfile::Skin loaded;
  ASSERT_TRUE(loaded.LoadMemory(bytes.data(), bytes.size()));
  json dump = DumpSkin(loaded);
  const json& dumped = dump["objects"][0]["tooltip"];
  EXPECT_EQ(dumped["pieces"][0]["rect"], json::array({0, 0, 4, 4}));
  EXPECT_EQ(dumped["pieces"][3]["rect"], json::array({0, 4, 3, 8}));
  EXPECT_EQ(dumped["pieces"][1]["image"], "");
  EXPECT_EQ(dumped["color"], 12345);
  EXPECT_EQ(dumped["show_delay"], 250);
  EXPECT_EQ(dumped["hide_delay"], 4000);
  EXPECT_EQ(dumped["placement"], 6);
  EXPECT_EQ(dumped["style_text"], "body {font-family: 宋体}");
}

// Each source fails for its own reason: an unknown type 20, an unknown property name, an image
// file that does not exist, and text where a number is expected. Only the first failure's message
// is checked.
TEST(SkinTool, RefusesWhatItCannotUse) {
  skinfile::Skin skin;
  std::string error;
  EXPECT_FALSE(BuildSkin(json::parse(R"({"objects": [{"name": "x", "type": 20}]})"), ".", skin, error));
  EXPECT_NE(error.find("unknown object type"), std::string::npos);
  EXPECT_FALSE(BuildSkin(json::parse(R"({"objects": [{"name": "x", "type": 4, "properties": {"NOPE": 1}}]})"), ".",
                         skin, error));
  EXPECT_FALSE(BuildSkin(json::parse(R"({"images": [{"name": "x", "path": "missing.bmp"}]})"), ".", skin, error));
  EXPECT_FALSE(BuildSkin(json::parse(R"({"objects": [{"name": "x", "type": 4, "properties": {"CONTROLID": "one"}}]})"),
                         ".", skin, error));
}

}  // namespace
}  // namespace skintool

#include "skin/file/record_io.h"
#include "tools/skintool/skin_check.h"

namespace skintool {
namespace {

// Of the four image properties only NORMAL.IMAGE passes: its rectangle lies inside the 4x3 image
// and margins 1+1 are narrower than its width 4. DEFAULT.IMAGE reaches x=9 past width 4, and
// FOCUSED.IMAGE has margins 3+3=6 against a width of 4.
TEST(SkinCheck, ListsWhatAnAuthorWouldFix) {
  const char* source = R"({
    "objects": [
      {"name": "ok", "type": 4, "properties": {
          "NORMAL.IMAGE": {"image": "frame", "rect": [0, 0, 4, 3], "margins": [1, 1, 1, 1]},
          "PRESSED.IMAGE": {"image": "gone", "rect": [0, 0, 4, 3]},
          "DEFAULT.IMAGE": {"image": "frame", "rect": [2, 0, 9, 3]},
          "FOCUSED.IMAGE": {"image": "frame", "rect": [0, 0, 4, 3], "margins": [3, 0, 3, 0]}}}
    ],
    "images": [{"name": "frame", "path": "bmp24.bmp", "format": 1}]
  })";
  skinfile::Skin skin;
  std::string error;
  ASSERT_TRUE(BuildSkin(nlohmann::json::parse(source), IMAGE_FIXTURES, skin, error)) << error;
  std::vector<uint8_t> bytes = skin.Save();
  skinfile::Skin loaded;
  ASSERT_TRUE(loaded.LoadMemory(bytes.data(), bytes.size()));
  // The checks run on the reloaded skin, so they see what the saved bytes hold; 'gone' exists
  // there only as a name.
  std::vector<std::string> findings = CheckSkin(loaded);
  ASSERT_EQ(findings.size(), 3u);
  EXPECT_EQ(findings[0], "ok: PRESSED.IMAGE names image 'gone', which the skin does not have");
  EXPECT_EQ(findings[1], "ok: DEFAULT.IMAGE cuts (2,0,9,3) out of 'frame' (4x3)");
  EXPECT_EQ(findings[2], "ok: FOCUSED.IMAGE has margins (3,0,3,0) larger than its rectangle (0,0,4,3)");
}

}  // namespace
}  // namespace skintool
