#include "core/list_names.h"

#include <gtest/gtest.h>

namespace quornix {
namespace {

using Names = std::vector<std::string>;

TEST(ListNames, NamesThatMeetTemporaryNamesAreFound) {
  const Names staging = {kStagingSuffix};
  const Names update = {kUpdateSuffix, kStagingSuffix, kUpdaterAsideSuffix};
  struct Case {
    Names names;
    Names suffixes;
    int clash;
  } cases[] = {
      {{"datas\\nlist.txt", "datas\\softindex.html"}, staging, -1},
      {{"a.dll", "a.dll"}, staging, -1},  // listed twice, one file
      {{}, staging, -1},
      {{"datas\\softindex.html", "datas\\softindex.html.download"}, staging, 1},
      {{"datas\\softindex.html.download", "datas\\softindex.html"}, staging, 0},
      {{"plugin\\clock\\clock.dll.DOWNLOAD"}, staging, 0},
      {{"a.dll", "a.dll.New"}, update, 1},
      {{"a.dll", "A.DLL.new"}, update, 1},
      {{"update.exe.old"}, update, 0},
      {{"a.dll.New.download"}, update, 0},
      {{"a.dll.New"}, staging, -1},  // only the suffixes of that list count
      {{"datas\\dow.txt.dow"}, {kStagingSuffix, kCatalogueListSuffix}, 0},
      {{"datas\\a.txt", "DATAS\\A.TXT"}, staging, 1},  // one file under two spellings
      {{"datas\\a.txt", "datas/a.txt"}, staging, 1},
      {{"datas\\SOFTIN~1.HTM"}, staging, 0},             // a short name may alias a temporary file
      {{"\xB1\xE3\xC7\xA9.txt", "\xB1\xE3\xC7\xA9.TXT"}, staging, 1},
      {{"\x95\\a", "\x95/a"}, staging, -1},  // a trail byte 0x5C is no separator
      {{"\x81\x7E.txt"}, staging, -1},  // "~" (0x7E) as a trail byte is part of a character
      {{"\x81\x41", "\x81\x61"}, staging, -1},       // trail bytes keep their case: two characters
  };
  for (const Case& c : cases)
    EXPECT_EQ(FirstTemporaryClash(c.names, c.suffixes), c.clash) << ::testing::PrintToString(c.names);
}

TEST(ListNames, FirstUnsafeEntryChecksPathsThenTemporaryNames) {
  struct Case {
    const char* list;
    int unsafe;
  } cases[] = {
      {"datas\\a.txt|x/a.txt\ndatas\\b.txt|x/b.txt\n", -1},
      {"datas\\a.txt|x/a.txt\n..\\b.txt|x/b.txt\n", 1},
      {"datas\\a.txt|x/a.txt\n\n", 1},  // a blank line names nothing
      {"datas\\a.txt|x/a.txt\ndatas\\a.txt.download|x/b.txt\n", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FirstUnsafeEntry(ParseDownloadList(c.list), {kStagingSuffix}), c.unsafe) << c.list;
}

TEST(ListNames, ToolNamesAreOneSafeSegment) {
  struct Case {
    const char* name;
    bool safe;
  } cases[] = {
      {"\xB1\xE3\xC7\xA9", true},  // 便签
      {"clock", true},
      {"\x95\\", true},  // its 0x5C is a trail byte
      {"", false},
      {"..", false},
      {"..\\..\\escaped", false},
      {"a\\b", false},
      {"a/b", false},
      {"C:x", false},
      {"clock.", false},
      {"clock ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafeToolName(c.name), c.safe) << c.name;
}

}  // namespace
}  // namespace quornix
