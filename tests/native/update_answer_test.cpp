/*
 * Checks how an update answer is read. A 40-character hand-off token is found or stripped anywhere
 * in the text. A comma-terminated list of name-size entries is split apart. A list over
 * kMaxUpdateEntries is refused without partial output. Only relative names of at most 259 bytes
 * count as installable.
 */
#include "core/update_answer.h"

#include <gtest/gtest.h>

namespace quornix {
namespace {

const std::string kToken = kHandOffToken;

TEST(UpdateAnswer, TokenAnywhere) {
  EXPECT_EQ(kToken.size(), 40u);
  EXPECT_TRUE(ContainsHandOffToken(kToken));
  EXPECT_TRUE(ContainsHandOffToken("<html>" + kToken + "a.dll-1,</html>"));
  EXPECT_FALSE(ContainsHandOffToken(""));
  EXPECT_FALSE(ContainsHandOffToken(kToken.substr(0, 39)));
  // Every occurrence is removed, including two that sit back to back.
  EXPECT_EQ(RemoveHandOffToken("x" + kToken + "y" + kToken + kToken), "xy");
  // Removing one occurrence may not glue a new one together.
  std::string split = kToken.substr(0, 20) + kToken + kToken.substr(20);
  // Taking out the middle token joins the two halves into a whole token. That token must survive,
  // so removal does not rescan the text it produced.
  EXPECT_EQ(RemoveHandOffToken(split), kToken);
}

TEST(UpdateAnswer, ParsesEntries) {
  using Entries = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    std::string list;
    Entries entries;
  } cases[] = {
      {"a.dll-1024,b.exe-2048,", {{"a.dll", "1024"}, {"b.exe", "2048"}}},
      {"a.dll-1024,b.exe-2048", {{"a.dll", "1024"}}},  // no final comma: the last entry is ignored
      {"my-file.dll-10,", {{"my", "file.dll-10"}}},
      {"nodash,", {{"", "nodash"}}},
      {",", {{"", ""}}},
      {"", {}},
      {"a.dll-1,b.dll-2,c.dll-3", {{"a.dll", "1"}, {"b.dll", "2"}}},
  };
  // Each entry ends at a comma, and text after the last comma is dropped. A name splits from its
  // size at the first dash, so "my-file.dll-10" gives "my". An entry with no dash has an empty
  // name and the whole text as its size. An empty list still succeeds, with no entries.
  for (const Case& c : cases) {
    Entries got;
    std::vector<UpdateEntry> entries;
    EXPECT_TRUE(ParseUpdateEntries(c.list, entries)) << c.list;
    for (const UpdateEntry& e : entries) got.emplace_back(e.name, e.size);
    EXPECT_EQ(got, c.entries) << c.list;
  }
}

TEST(UpdateAnswer, ListsOfTooManyFilesAreRefusedWhole) {
  struct Case {
    size_t entries;
    bool accepted;
  } cases[] = {{kMaxUpdateEntries, true}, {kMaxUpdateEntries + 1, false}, {1000000, false}};
  for (const Case& c : cases) {
    std::string list;
    // Each entry here is "f<i>-1,". The "tail" appended later has no comma, so it never counts
    // toward the limit.
    for (size_t i = 0; i < c.entries; ++i) list += "f" + std::to_string(i) + "-1,";
    std::vector<UpdateEntry> entries;
    EXPECT_EQ(ParseUpdateEntries(list + "tail", entries), c.accepted) << c.entries;
    // A refused list leaves the vector empty rather than holding the first kMaxUpdateEntries
    // entries.
    EXPECT_EQ(entries.size(), c.accepted ? c.entries : 0u) << c.entries;
  }
}

TEST(UpdateAnswer, InstallableNames) {
  // Backslash subpaths are allowed. Empty names, a parent-folder step and a drive-letter path are
  // refused.
  struct Case {
    std::string name;
    bool installable;
  } cases[] = {
      {"a.dll", true},
      {"sub\\b.dat", true},
      {std::string(259, 'n'), true},
      {std::string(260, 'n'), false},  // would be cut to 259 bytes and installed under that name
      {"sub\\" + std::string(300, 'n'), false},
      {"", false},
      {"..\\evil.dll", false},
      {"C:\\evil.dll", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsInstallableUpdateName(c.name), c.installable) << c.name;
}

}  // namespace
}  // namespace quornix
