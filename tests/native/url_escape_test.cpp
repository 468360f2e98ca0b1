/*
 * Pins down UrlEscape byte by byte. ASCII letters and digits pass unchanged, and space and the
 * control bytes 9 to 13 become '+'. Every other byte becomes '%' and two upper-case hex digits,
 * including '-', '_', '.', '~', '%', bytes above 127 and zero.
 */
#include "core/url_escape.h"

#include <gtest/gtest.h>

namespace quornix {
namespace {

TEST(UrlEscape, Cases) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"abcXYZ019", "abcXYZ019"},
      {"a b", "a+b"},
      {"\t\n\v\f\r", "+++++"},
      {"a/b?c=d&e", "a%2Fb%3Fc%3Dd%26e"},
      {"-_.~", "%2D%5F%2E%7E"},
      {"\xD6\xF7\xB3\xCC\xD0\xF2", "%D6%F7%B3%CC%D0%F2"},  // 主程序 in code page 936
      {"100%", "100%25"},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlEscape(c.in), c.out) << c.in;
}

// Every byte value falls into exactly one of three classes.
TEST(UrlEscape, EveryByteValue) {
  for (int b = 0; b < 256; ++b) {
    std::string in(1, static_cast<char>(b));
    std::string out = UrlEscape(in);
    bool alnum = (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
    bool space = b == ' ' || (b >= 9 && b <= 13);
    if (alnum) {
      EXPECT_EQ(out, in) << b;
    } else if (space) {
      EXPECT_EQ(out, "+") << b;
    } else {
      char expected[4];
      // "%%%02X" writes a percent sign and two upper-case hex digits, so 47 gives "%2F". Four
      // bytes hold those three characters and the terminator.
      std::snprintf(expected, sizeof expected, "%%%02X", b);
      EXPECT_EQ(out, expected) << b;
    }
  }
}

TEST(UrlEscape, EmbeddedZeroByteIsEscaped) {
  // The length argument keeps the zero byte; built from a C string, the input would end at "a".
  EXPECT_EQ(UrlEscape(std::string("a\0b", 3)), "a%00b");
}

}  // namespace
}  // namespace quornix
