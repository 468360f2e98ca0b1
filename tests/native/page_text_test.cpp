/*
 * Checks PageText on HTML strings. Block ends and line breaks become CRLF, whitespace runs
 * collapse and are trimmed, and script, style, head and comment contents vanish. Some entities and
 * numeric references decode while others stay literal, adjacent cells join with one space, and
 * high bytes pass through unchanged.
 */
#include "core/page_text.h"

#include <gtest/gtest.h>

namespace quornix {
namespace {

TEST(PageText, Cases) {
  struct Case {
    const char* html;
    const char* text;
  } cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"<html><body><p>One</p><p>Two</p></body></html>", "One\r\nTwo"},
      {"a<br>b<BR/>c", "a\r\nb\r\nc"},
      {"  lots   of\n\n blanks ", "lots of blanks"},
      {"<script>var x = '<p>';</script>shown", "shown"},
      {"<STYLE>p { color: red }</STYLE>shown", "shown"},
      {"<head><title>Tab text</title></head><body>shown</body>", "shown"},
      {"<!-- hidden <p> -->shown", "shown"},
      {"&lt;tag&gt; &amp; &quot;q&quot;&nbsp;&#65;", "<tag> & \"q\" A"},
      {"&unknown; &#9999;", "&unknown; &#9999;"},
      {"<td>a</td><td>b</td>", "a b"},
      {"\xD6\xF7<b>\xB3\xCC</b>", "\xD6\xF7\xB3\xCC"},
  };
  for (const Case& c : cases) EXPECT_EQ(PageText(c.html), c.text) << c.html;
}

// Truncated markup must end cleanly, never read past the text.
TEST(PageText, TruncatedMarkup) {
  // Each input stops inside a tag, a comment or an entity.
  const char* cases[] = {"<", "<p", "<!--", "<script>", "<script", "&", "&#", "&#12", "a<b"};
  for (const char* html : cases) {
    std::string text = PageText(html);
    EXPECT_EQ(text.find('<'), std::string::npos) << html;
  }
}

}  // namespace
}  // namespace quornix
