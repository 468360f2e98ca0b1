/*
 * Tests for the settings store. They cover where the main and per-tool data.ini files lie, what a
 * missing file reads as, and the [0] section that writes land in. They also cover whole-text flag
 * matching, atoi-style numbers, a 254-byte read limit, and two spellings of one path seeing each
 * other's writes at once. gtest builds a new fixture for each test, so each test works in its own
 * ScratchProgramDir.
 */
#include "common/settings_store.h"

#include <gtest/gtest.h>

#include "support/process_fixture.h"

namespace quornix {
namespace {

using testing_support::ScratchProgramDir;

class SettingsStore : public ::testing::Test {
 protected:
  ScratchProgramDir dir{};
  // Initialised after dir because members are built in declaration order, so dir.Path() is ready
  // here.
  std::string file = SettingsFile(dir.Path());
};

TEST_F(SettingsStore, Paths) {
  EXPECT_EQ(SettingsFile("C:\\q\\"), "C:\\q\\datas\\data.ini");
  EXPECT_EQ(ToolSettingsFile("C:\\q\\", "calc"), "C:\\q\\plugin\\calc\\datas\\data.ini");
}

TEST_F(SettingsStore, MissingFileReadsEmptyAndZero) {
  EXPECT_EQ(ReadSetting(file, "winleft"), "");
  for (const char* key : {"winleft", "wintop", "winwidth", "winheight"}) EXPECT_EQ(ReadSettingNumber(file, key), 0);
  // An absent key matches neither "0" nor "1", so a missing file turns no flag on or off.
  EXPECT_FALSE(SettingIs(file, "option", "0"));
  EXPECT_FALSE(SettingIs(file, "option", "1"));
}

TEST_F(SettingsStore, WritesSectionZeroOfAPlainIniFile) {
  WriteSetting(file, "mini", "1");
  WriteSettingNumber(file, "winleft", -640);
  std::string text = dir.ReadFile("datas\\data.ini");
  EXPECT_NE(text.find("[0]"), std::string::npos) << text;
  EXPECT_NE(text.find("mini=1"), std::string::npos) << text;
  EXPECT_NE(text.find("winleft=-640"), std::string::npos) << text;
  EXPECT_EQ(dir.Setting("mini"), "1");
}

// Flags compare as whole texts: only the exact text matches.
TEST_F(SettingsStore, FlagsAreWholeTexts) {
  struct Case {
    const char* stored;
    const char* flag;
    bool matches;
  } cases[] = {
      {"0", "0", true},   {"1", "1", true},   {"on", "on", true},  {"ON", "on", false}, {"01", "1", false},
      {"1x", "1", false}, {"", "0", false},   {"0", "1", false},   {"off", "on", false}, {"on ", "on", true},
  };
  // The profile functions strip trailing blanks, so "on " reads as "on".
  for (const Case& c : cases) {
    // The stored value is written through the fixture, not the store, so each case tests only
    // SettingIs.
    dir.SetSetting("option", c.stored);
    EXPECT_EQ(SettingIs(file, "option", c.flag), c.matches) << "'" << c.stored << "' vs '" << c.flag << "'";
  }
}

TEST_F(SettingsStore, NumbersUseAtoiAndDecimal) {
  struct Case {
    const char* stored;
    int value;
  } cases[] = {{"640", 640}, {"-20", -20}, {"12abc", 12}, {"abc", 0}, {"", 0}, {" 7", 7}};
  for (const Case& c : cases) {
    // Parsing stops at the first non-digit after an optional sign and leading blanks, so "12abc"
    // gives 12 and "abc" or an empty text gives 0.
    dir.SetSetting("winwidth", c.stored);
    EXPECT_EQ(ReadSettingNumber(file, "winwidth"), c.value) << c.stored;
  }
  // INT_MAX is written out in full in decimal.
  WriteSettingNumber(file, "winheight", 2147483647);
  EXPECT_EQ(dir.Setting("winheight"), "2147483647");
}

TEST_F(SettingsStore, ReadsAtMost254Bytes) {
  std::string longValue(400, 'x');
  dir.SetSetting("skin", longValue.c_str());
  // 400 bytes are stored but a read returns only the first 254.
  EXPECT_EQ(ReadSetting(file, "skin"), std::string(254, 'x'));
}

TEST_F(SettingsStore, WritesAreSeenAtOnceAndTheDoubledSeparatorNamesTheSameFile) {
  // Joining with one more backslash gives a spelling with two separators in a row, which must
  // still name the same file as SettingsFile's spelling.
  std::string doubled = dir.Path() + "\\datas\\data.ini";
  WriteSetting(doubled, "tj", "1");
  EXPECT_EQ(ReadSetting(file, "tj"), "1");
  // A value changed behind the store's back must show on the next read, so reads cannot come from
  // a kept copy.
  dir.SetSetting("tj", "0");  // as another writer (a tool) would
  EXPECT_EQ(ReadSetting(doubled, "tj"), "0");
}

TEST_F(SettingsStore, ChineseValuesRoundTrip) {
  // The Chinese text goes in and comes back as the same narrow byte string.
  WriteSetting(file, "skin", "主程序");
  EXPECT_EQ(ReadSetting(file, "skin"), "主程序");
}

}  // namespace
}  // namespace quornix
