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
  EXPECT_EQ(RemoveHandOffToken("x" + kToken + "y" + kToken + kToken), "xy");
  // Removing one occurrence may not glue a new one together.
  std::string split = kToken.substr(0, 20) + kToken + kToken.substr(20);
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
  for (const Case& c : cases) {
    Entries got;
    for (const UpdateEntry& e : ParseUpdateEntries(c.list)) got.emplace_back(e.name, e.size);
    EXPECT_EQ(got, c.entries) << c.list;
  }
}

}  // namespace
}  // namespace quornix
