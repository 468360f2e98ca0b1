/*
 * Tests CommandLineTail, which drops the program name, quoted or bare, and the blanks and tabs
 * after it while keeping trailing blanks; an unclosed quote gives an empty tail.
 */
#include "core/command_line.h"

#include <gtest/gtest.h>

namespace quornix {
namespace {

TEST(CommandLineTail, Cases) {
  struct Case {
    const char* line;
    const char* tail;
  } cases[] = {
      {"update.exe 1.34", "1.34"},
      {"\"C:\\Program Files\\q\\update.exe\"   1.34 beta ", "1.34 beta "},
      {"update.exe", ""},
      {"\"update.exe\"", ""},
      {"update.exe \t 1.3.4", "1.3.4"},
      {"\"unterminated", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CommandLineTail(c.line), c.tail) << c.line;
}

}  // namespace
}  // namespace quornix
