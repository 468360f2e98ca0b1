#include "core/download_list.h"

#include <gtest/gtest.h>

namespace quornix {
namespace {

TEST(DownloadList, ParsesLines) {
  struct Case {
    const char* line;
    const char* local;
    const char* remote;
    const char* shown;
  } cases[] = {
      {"datas\\nlist.txt|%D6%F7%B3%CC%D0%F2/nlist.txt", "datas\\nlist.txt", "%D6%F7%B3%CC%D0%F2/nlist.txt", "nlist.txt"},
      {"a|b", "a", "b", "b"},
      {"a|b|c/d", "a", "b|c/d", "d"},  // split at the first bar only
      {"no-bar/x.dll", "", "no-bar/x.dll", "x.dll"},
      {"", "", "", ""},
      {"x|dir/", "x", "dir/", ""},
  };
  for (const Case& c : cases) {
    DownloadEntry e = ParseDownloadLine(c.line);
    EXPECT_EQ(e.localPath, c.local) << c.line;
    EXPECT_EQ(e.remotePath, c.remote) << c.line;
    EXPECT_EQ(e.shownName, c.shown) << c.line;
  }
}

TEST(DownloadList, SplitsLikeTextModeReading) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(SplitTextLines(""), Lines{});
  EXPECT_EQ(SplitTextLines("a\nb"), (Lines{"a", "b"}));
  EXPECT_EQ(SplitTextLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(SplitTextLines("a\n\nb\n"), (Lines{"a", "", "b"}));
  EXPECT_EQ(ParseDownloadList("x|y\n\n").size(), 2u);
}

TEST(DownloadList, LocalPathsStayInsideTheProgramDirectory) {
  struct Case {
    const char* path;
    bool safe;
  } cases[] = {
      {"datas\\nlist.txt", true},
      {"plugin\\\xB1\xE3\xC7\xA9\\datas\\data.ini", true},  // 便签
      {"plugin/x/y.dll", true},
      {"a..b\\c", true},
      {"", false},
      {"..\\quornix.exe", false},
      {"datas\\..\\..\\x", false},
      {"datas/../../x", false},
      {"..", false},
      {"\\windows\\x.dll", false},
      {"/etc/passwd", false},
      {"C:\\x.dll", false},
      {"c:x.dll", false},
      {"datas\\x.txt:stream", false},
      {"datas\\\\x", false},
      {"datas\\.\\x", false},
      {"datas\\", false},
      {"datas\\x.", false},
      {"datas\\x ", false},
      {"a\x01.txt", false},
      {"\x95\\x", true},  // 0x5C as the trail byte of a double-byte character is not a separator
      {"\x81:x", false},    // ':' is never a trail byte, so it stays a drive or stream colon
      {"\x81\\..\\x", true},  // the ".." here is the second half of a character's segment
      {"datas\\nul", false},     // device names, with any extension or case, in any segment
      {"datas\\NUL.txt", false},
      {"Com1.dll", false},
      {"lpt9 .log", false},
      {"con\\x", false},
      {"datas\\conin$", false},
      {"datas\\console.txt", true},
      {"datas\\com10.txt", true},
      {"datas\\nul_a", true},
      {"lpt0", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafeLocalPath(c.path), c.safe) << c.path;
}

}  // namespace
}  // namespace quornix
