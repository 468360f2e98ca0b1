/*
 * Tests ParseSkinViewArguments against tables of argument lists, comparing the skin path, shot
 * path, menu flag and validity it yields; parsed fields are compared even for invalid lists.
 */
#include "core/skinview_options.h"

#include <gtest/gtest.h>

namespace quornix {
namespace {

// A lone argument is the skin file and --shot takes the next one, in either order; a missing or
// empty shot value, an unknown option or a second skin file makes the list invalid, and with
// --size the 3 still lands in the skin path.
TEST(SkinViewOptions, SkinFileAndShotInAnyOrder) {
  struct Case {
    std::vector<std::string> arguments;
    const char* skin;
    const char* shot;
    bool valid;
  } cases[] = {
      {{}, "", "", true},
      {{"a.dll"}, "a.dll", "", true},
      {{"--shot", "s.bmp"}, "", "s.bmp", true},
      {{"a.dll", "--shot", "s.bmp"}, "a.dll", "s.bmp", true},
      {{"--shot", "s.bmp", "a.dll"}, "a.dll", "s.bmp", true},
      {{"--shot"}, "", "", false},
      {{"--shot", ""}, "", "", false},
      {{"--size", "3"}, "3", "", false},
      {{"a.dll", "b.dll"}, "a.dll", "", false},
  };
  for (const Case& c : cases) {
    SkinViewOptions options = ParseSkinViewArguments(c.arguments);
    std::string what = c.arguments.empty() ? "(none)" : c.arguments[0];
    EXPECT_EQ(options.skinPath, c.skin) << what;
    EXPECT_EQ(options.shotPath, c.shot) << what;
    EXPECT_EQ(options.valid, c.valid) << what;
  }
}

// --open-menu sets its flag wherever it stands, but the list is valid only when --shot is also
// given.
TEST(SkinViewOptions, AnOpenMenuIsForShotsOnly) {
  struct Case {
    std::vector<std::string> arguments;
    bool openMenu, valid;
  } cases[] = {
      {{"--shot", "s.bmp", "--open-menu"}, true, true},
      {{"--open-menu", "a.dll", "--shot", "s.bmp"}, true, true},
      {{"--open-menu"}, true, false},
      {{"--shot", "s.bmp"}, false, true},
  };
  for (const Case& c : cases) {
    SkinViewOptions options = ParseSkinViewArguments(c.arguments);
    EXPECT_EQ(options.openMenu, c.openMenu) << c.arguments.size();
    EXPECT_EQ(options.valid, c.valid) << c.arguments.size();
  }
}

}  // namespace
}  // namespace quornix
