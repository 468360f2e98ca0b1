// The hint markup: text and tags into styled runs, runs into boxes, by tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/tooltip/markup.h"

namespace {

using skintip::ItemKind;
using skintip::MarkupItem;
using skintip::MarkupStyle;
using skintip::PixelRect;

// Every byte is sizePt pixels wide (bold ones one more); a line is sizePt + 4 high.
class TableMeasure : public skintip::TextMeasure {
 public:
  // Counts bytes, not characters, so multibyte text is measured as one unit per byte. For example,
  // "ab" at 10 pt measures 20 wide and 14 high.
  void Measure(const MarkupStyle& style, const std::string& text, int* width, int* height) override {
    *width = static_cast<int>(text.size()) * (style.sizePt + (style.bold ? 1 : 0));
    *height = style.sizePt + 4;
  }
};

// The sheet text goes through a fresh renderer, and its parsed sheet is handed to ParseMarkup, so
// each call starts with no earlier rules. An empty sheet leaves the defaults, Verdana at 10 with
// colour 0.
std::vector<MarkupItem> Parse(const std::string& markup, const std::string& sheet = "") {
  skintip::MarkupRenderer renderer;
  renderer.SetStyleText(sheet);
  return skintip::ParseMarkup(markup, renderer.Sheet());
}

// The items as a compact text: runs in [], breaks as |, tables as T{ R C ... }.
std::string Shape(const std::vector<MarkupItem>& items) {
  std::string out;
  for (const MarkupItem& item : items) {
    switch (item.kind) {
      case ItemKind::kText: out += "[" + item.text + "]"; break;
      case ItemKind::kBreak: out += "|"; break;
      case ItemKind::kTable: out += "T{"; break;
      case ItemKind::kRow: out += "R"; break;
      case ItemKind::kCell: out += "C"; break;
      case ItemKind::kTableEnd: out += "}"; break;
    }
  }
  return out;
}

// The cases pin these rules. Runs of whitespace collapse to one space, leading space is dropped
// and one trailing space is kept. Unknown tags, entities and an unclosed comment stay literal. A
// table without tr gets an implicit row, and td outside a table is dropped while its text joins
// the run. A table nested in a cell flattens into a break.
TEST(Markup, TextStructure) {
  struct Case {
    const char* markup;
    const char* shape;
  } cases[] = {
      {"plain", "[plain]"},
      {"  many   spaces\n\tand\r\nlines  ", "[many spaces and lines ]"},
      {"a<br>b<br/>c", "[a]|[b]|[c]"},
      {"a<BR>b", "[a]|[b]"},
      {"<p>one</p><p>two</p>", "[one]|[two]|"},
      {"x<p>y", "[x]|[y]"},
      {"<b>bold</b> <i>it</i>", "[bold][ ][it]"},
      {"a &lt;b&gt; &amp; &quot;c&quot; &#65;&#x42;", "[a <b> & \"c\" AB]"},
      {"a&nbsp;&nbsp;b", "[a  b]"},
      // What is not known stays as written.
      {"1 < 2 and <blink>x</blink>", "[1 < 2 and <blink>x</blink>]"},
      {"&unknown; &#1234; &#; & done", "[&unknown; &#1234; &#; & done]"},
      {"a <b", "[a <b]"},
      {"<!-- note -->shown", "[shown]"},
      {"<!-- open", "[<!-- open]"},
      {"<table><tr><td>k</td><td>v</td></tr><tr><td>k2</td></tr></table>after",
       "T{RC[k]C[v]RC[k2]}[after]"},
      {"<table><td>no row</td>", "T{RC[no row]}"},
      {"<td>loose</td> cell", "[loose cell]"},
      {"<table><tr><td>a<table><tr><td>b</td></tr></table></td></tr></table>", "T{RC[a]|[b]}"},
      {"关闭<br>窗口", "[关闭]|[窗口]"},
  };
  for (const Case& c : cases) EXPECT_EQ(Shape(Parse(c.markup)), c.shape) << c.markup;
}

// The MarkupStyle initializers are positional: face, sizePt, color, hasBackground, background,
// bold, italic, underline. Colours are stored as 0x00BBGGRR, so #336699 becomes 0x996633. Font
// size 5 gives 18 pt, +1 gives 14 and -2 gives 8. 16px becomes 12 pt, and 1000pt is capped at 72.
// A link gets its own colour and underline, and unparsable values fall back to the defaults.
TEST(Markup, StylesOfRuns) {
  struct Case {
    const char* markup;
    const char* sheet;
    MarkupStyle style;  // of the first run
  } cases[] = {
      {"x", "", {"Verdana", 10, 0}},
      {"x", "body {font-size: 9pt; font-family: 宋体; color: #336699}", {"宋体", 9, 0x996633}},
      {"<b>x</b>", "", {"Verdana", 10, 0, false, 0, true}},
      {"<i><u>x</u></i>", "", {"Verdana", 10, 0, false, 0, false, true, true}},
      {"<font face='Tahoma, Arial' size=5 color=red>x</font>", "", {"Tahoma", 18, 0x0000FF}},
      {"<font size=+1>x</font>", "", {"Verdana", 14, 0}},
      {"<font size=-2>x</font>", "", {"Verdana", 8, 0}},
      {"<span style=\"font-size: 16px; color: rgb(0, 128, 255); background-color: #ff0\">x</span>", "",
       {"Verdana", 12, 0xFF8000, true, 0x00FFFF}},
      {"<span style='font-weight: 700'>x</span>", "", {"Verdana", 10, 0, false, 0, true}},
      {"<span class='key'>x</span>", ".key {color: green; font-weight: bold}", {"Verdana", 10, 0x008000, false, 0, true}},
      {"<b>x</b>", "b {color: blue}", {"Verdana", 10, 0xFF0000, false, 0, true}},
      {"<a href='http://x'>x</a>", "", {"Verdana", 10, 0xFF0000, false, 0, false, false, true}},
      {"<span style='color: nonsense; font-size: huge'>x</span>", "", {"Verdana", 10, 0}},
      {"<span style='font-size: 1000pt'>x</span>", "", {"Verdana", 72, 0}},
  };
  for (const Case& c : cases) {
    std::vector<MarkupItem> items = Parse(c.markup, c.sheet);
    ASSERT_FALSE(items.empty()) << c.markup;
    EXPECT_TRUE(items[0].style == c.style) << c.markup << ": " << items[0].style.face << " "
                                          << items[0].style.sizePt << " " << std::hex << items[0].style.color;
  }
}

// Each closing tag restores the style in force before its opening tag. The stray </b> after
// </font> changes nothing, so "n" is back to the default colour 0.
TEST(Markup, ClosingRestoresTheOuterStyle) {
  std::vector<MarkupItem> items = Parse("<font color=red>r<b>rb</b>r</font>n</b>");
  ASSERT_EQ(Shape(items), "[r][rb][r][n]");
  EXPECT_EQ(items[0].style.color, 0x0000FFu);
  EXPECT_TRUE(items[1].style.bold);
  EXPECT_FALSE(items[2].style.bold);
  EXPECT_EQ(items[3].style.color, 0u);
}

// The href has its &amp; decoded. Text after </a> carries an empty href.
TEST(Markup, LinksKeepTheirTarget) {
  std::vector<MarkupItem> items = Parse("see <a href=\"http://h/?a=1&amp;b=2\">here</a>.");
  ASSERT_EQ(Shape(items), "[see ][here][.]");
  EXPECT_EQ(items[1].href, "http://h/?a=1&b=2");
  EXPECT_EQ(items[2].href, "");
}

// Results are 0x00BBGGRR. Three-digit forms expand, so #fff gives 0xFFFFFF. rgb() components are
// clamped to 0..255, so (300, -5, 7) gives 0x0700FF. The output is compared only when parsing
// succeeds.
TEST(Markup, Colors) {
  struct Case {
    const char* text;
    bool ok;
    uint32_t color;
  } cases[] = {
      {"#000", true, 0},           {"#fff", true, 0xFFFFFF},    {"#123456", true, 0x563412},
      {"#12345", false, 0},        {"#gg0000", false, 0},       {"Navy", true, 0x800000},
      {"rgb(1,2,3)", true, 0x030201}, {"rgb(300, -5, 7)", true, 0x0700FF}, {"rgb(1,2)", false, 0},
      {"", false, 0},              {"#", false, 0},
  };
  for (const Case& c : cases) {
    uint32_t got = 0;
    EXPECT_EQ(skintip::ParseColor(c.text, &got), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(got, c.color) << c.text;
    }
  }
}

struct BoxCase {
  const char* markup;
  int width, height;
  std::vector<PixelRect> boxes;
};

// In the table case, column 1's widest cell "kk" is 20 and column 2's "vvv" is 30. Adding 2 of
// padding on each side gives columns 24 and 34, a total width of 58. Each row is 14 + 4 = 18 high,
// so the second row's boxes start at 18 + 2 = 20. In the "top" case the table spans 14..32, so
// "end" sits at 32..46.
TEST(Markup, LayoutBoxes) {
  // Body: 10 px a byte, 14 high; bold 11 px; size 5 (18 pt): 18 px, 22 high.
  BoxCase cases[] = {
      {"ab", 20, 14, {{0, 0, 20, 14}}},
      {"ab<br>cde", 30, 28, {{0, 0, 20, 14}, {0, 14, 30, 28}}},
      {"a<br><br>b", 10, 42, {{0, 0, 10, 14}, {0, 28, 10, 42}}},
      {"a <b>b</b>", 31, 14, {{0, 0, 20, 14}, {20, 0, 31, 14}}},
      // Runs of a line share its bottom.
      {"a<font size=5>B</font>", 28, 22, {{0, 8, 10, 22}, {10, 0, 28, 22}}},
      // Trailing spaces take no width.
      {"ab <br>c", 20, 28, {{0, 0, 20, 14}, {0, 14, 10, 28}}},
      // A grid: columns take their widest cell plus padding on both sides.
      {"<table><tr><td>k</td><td>vvv</td></tr><tr><td>kk</td><td>v</td></tr></table>", 58, 36,
       {{2, 2, 12, 16}, {26, 2, 56, 16}, {2, 20, 22, 34}, {26, 20, 36, 34}}},
      {"top<table><tr><td>c</td></tr></table>end", 30, 46, {{0, 0, 30, 14}, {2, 16, 12, 30}, {0, 32, 30, 46}}},
      {"", 0, 0, {}},
  };
  for (BoxCase& c : cases) {
    TableMeasure measure;
    skintip::MarkupRenderer renderer;
    skintip::MarkupLayout layout = renderer.Layout(c.markup, measure);
    std::vector<PixelRect> got;
    for (const auto& box : layout.boxes) got.push_back(box.rect);
    EXPECT_EQ(got, c.boxes) << c.markup;
    EXPECT_EQ(layout.width, c.width) << c.markup;
    EXPECT_EQ(layout.height, c.height) << c.markup;
  }
}

// Fills cover the whole cell, padding included. "a" is 10 + 4 = 14 wide and 14 + 4 = 18 high, and
// "bb" is 20 + 4 = 24 wide, so the second fill spans 14..38. Both bgcolor and background-color are
// honoured, in BGR order.
TEST(Markup, CellBackgroundsFillTheWholeCell) {
  TableMeasure measure;
  skintip::MarkupRenderer renderer;
  skintip::MarkupLayout layout =
      renderer.Layout("<table><tr><td bgcolor=#ff0000>a</td><td style='background-color: blue'>bb</td></tr></table>",
                      measure);
  ASSERT_EQ(layout.fills.size(), 2u);
  EXPECT_EQ(layout.fills[0].rect, (PixelRect{0, 0, 14, 18}));
  EXPECT_EQ(layout.fills[0].color, 0x0000FFu);
  EXPECT_EQ(layout.fills[1].rect, (PixelRect{14, 0, 38, 18}));
  EXPECT_EQ(layout.fills[1].color, 0xFF0000u);
  // The text of a filled cell is not filled again.
  for (const auto& box : layout.boxes) EXPECT_FALSE(box.style.hasBackground);
}

// 5000 unclosed <b> tags still yield a single run. 100000 bytes of text are cut to
// kMaxMarkupBytes. 2000 unclosed empty cells lay out as one row whose height is just the top and
// bottom padding.
TEST(Markup, BoundedInput) {
  // Deep nesting, a huge text and endless tags all end with every byte accounted for.
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "<b>";
  deep += "x";
  EXPECT_EQ(Shape(Parse(deep)), "[x]");
  std::string huge(100000, 'a');
  std::vector<MarkupItem> items = Parse(huge);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].text.size(), skintip::kMaxMarkupBytes);
  std::string cells;
  for (int i = 0; i < 2000; ++i) cells += "<td>";
  TableMeasure measure;
  skintip::MarkupRenderer renderer;
  skintip::MarkupLayout layout = renderer.Layout("<table>" + cells, measure);
  EXPECT_EQ(layout.height, 2 * skintip::kCellPadding);
}

// Selectors split at commas, and the class selector is lowercased. An unterminated last block is
// still kept as a rule, with its declarations text as written, leading space included.
TEST(Markup, StyleSheetRules) {
  auto rules = skintip::ParseStyleSheet("b, .Key {color: red} td{ font-size:8pt }  broken { color: blue");
  ASSERT_EQ(rules.size(), 4u);
  EXPECT_EQ(rules[0].selector, "b");
  EXPECT_EQ(rules[1].selector, ".key");
  EXPECT_EQ(rules[2].selector, "td");
  EXPECT_EQ(rules[3].selector, "broken");
  EXPECT_EQ(rules[3].declarations, " color: blue");
}

}  // namespace
