// Fitting a caption into its room: whole characters of a code-page-936 text, then an ellipsis.
#include "skin/frame/caption_text.h"

#include <gtest/gtest.h>

namespace {

using namespace skinframe;

TEST(CaptionText, CharacterStartsKeepDoubleByteCharactersWhole) {
  struct Case {
    std::string text;
    std::vector<size_t> starts;
  } cases[] = {
      {"", {}},
      {"ab", {0, 1}},
      {"\xD6\xF7\xB3\xCC", {0, 2}},            // two Chinese characters
      {"a\xD6\xF7" "b", {0, 1, 3}},
      {"\xD6\x41", {0}},                       // a trail byte that looks like 'A' stays with its lead
      {"ab\xD6", {0, 1, 2}},                   // a lead byte at the end stands alone
      {"\x80\xFF", {0, 1}},                    // neither is a lead byte
  };
  for (const Case& c : cases) EXPECT_EQ(CharacterStarts(c.text), c.starts) << c.text;
}

TEST(CaptionText, FitsWholeCharactersAndAnEllipsis) {
  const std::string chinese = "\xD6\xF7\xB3\xCC\xD0\xF2";  // three characters, 12 px each
  struct Case {
    std::string text;
    std::vector<int> widths;
    int room;
    size_t bytes;
    bool ellipsis;
  } cases[] = {
      {"abc", {6, 6, 6}, 18, 3, false},            // fits exactly
      {"abc", {6, 6, 6}, 100, 3, false},
      {"abcd", {6, 6, 6, 6}, 23, 2, true},         // ellipsis 9: a + ... = 15, ab + ... = 21, abc + ... = 27
      {"abcd", {6, 6, 6, 6}, 20, 1, true},
      {chinese, {12, 12, 12}, 35, 4, true},        // two characters and the ellipsis: 33
      {chinese, {12, 12, 12}, 21, 2, true},
      {chinese, {12, 12, 12}, 20, 0, true},
      {chinese, {12, 12, 12}, 5, 0, true},         // not even the ellipsis fits: it is all that is left
      {"ab cd", {6, 6, 4, 6, 6}, 25, 2, true},     // the blank before the cut is dropped
      {"", {}, 0, 0, false},
      {"abc", {6, 6, 6}, -5, 0, true},
  };
  for (const Case& c : cases) {
    FittedCaption f = FitCaption(c.text, c.widths, 9, c.room);
    EXPECT_EQ(f.bytes, c.bytes) << c.text << " in " << c.room;
    EXPECT_EQ(f.ellipsis, c.ellipsis) << c.text << " in " << c.room;
  }
  EXPECT_EQ(FittedText("abcd", {2, true}, "..."), "ab...");
  EXPECT_EQ(FittedText("abcd", {4, false}, "..."), "abcd");
  EXPECT_EQ(FittedText("ab", {9, false}, "..."), "ab");
}

}  // namespace
