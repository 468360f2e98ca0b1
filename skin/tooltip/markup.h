#pragma once
// The hint text renderer's portable half: a small HTML-like markup (font, span, b, i,
// u, br, p, a, table/tr/td, character entities, inline and sheet styles) parsed into
// styled runs and laid out into boxes. Text comes from skins and hosts, so parsing is
// bounded and never drops what it does not understand: unknown tags and entities stay
// in the text as written.
#include <cstdint>
#include <string>
#include <vector>

#include "skin/image/image.h"

namespace skintip {

using skinimage::PixelRect;

// Colours are 0x00BBGGRR.
struct MarkupStyle {
  std::string face = "Verdana";
  int sizePt = 10;
  uint32_t color = 0;
  bool hasBackground = false;
  uint32_t background = 0;
  bool bold = false, italic = false, underline = false;
  bool operator==(const MarkupStyle& o) const {
    return face == o.face && sizePt == o.sizePt && color == o.color && hasBackground == o.hasBackground &&
           background == o.background && bold == o.bold && italic == o.italic && underline == o.underline;
  }
};

// A style sheet: rules "selector[, selector] { property: value; ... }" where a selector
// is a tag name or ".class". Later rules win.
struct StyleRule {
  std::string selector;  // lower case tag, or ".class"
  std::string declarations;
};
std::vector<StyleRule> ParseStyleSheet(const std::string& text);
// Applies "property: value; ..." (font-size, font-family, color, background-color,
// font-weight, font-style, text-decoration) to the style; unknown ones are ignored.
void ApplyDeclarations(const std::string& declarations, MarkupStyle* style);
// "#rgb", "#rrggbb", "rgb(r, g, b)" or a colour name; false when it is none of those.
bool ParseColor(const std::string& text, uint32_t* color);

enum class ItemKind { kText, kBreak, kTable, kRow, kCell, kTableEnd };
struct MarkupItem {
  ItemKind kind;
  std::string text;  // kText
  MarkupStyle style;  // kText; kCell: the cell's own style (its background)
  std::string href;   // kText inside <a href>
};

constexpr size_t kMaxMarkupBytes = 16 * 1024;  // longer texts are cut here
constexpr size_t kMaxDepth = 64;               // deeper tags still show their text

// The built-in sheet every text starts from.
extern const char kBuiltInStyleSheet[];

std::vector<MarkupItem> ParseMarkup(const std::string& markup, const std::vector<StyleRule>& sheet);

// Sizes of text in a style, supplied by the platform (or a table in tests).
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Width and height in pixels of the text in the style (height: one line).
  virtual void Measure(const MarkupStyle& style, const std::string& text, int* width, int* height) = 0;
};

struct MarkupBox {
  PixelRect rect;
  std::string text;
  MarkupStyle style;
  std::string href;  // drawn as a link, never followed
};
struct MarkupFill {
  PixelRect rect;
  uint32_t color;
};
struct MarkupLayout {
  int width = 0, height = 0;
  std::vector<MarkupFill> fills;  // drawn first (cell backgrounds)
  std::vector<MarkupBox> boxes;
};

constexpr int kCellPadding = 2;

// Lines of runs, top-aligned to their line's bottom; tables as grids of cells whose
// columns take their widest cell. Nothing wraps: a hint is as wide as its longest line.
MarkupLayout LayoutMarkup(const std::vector<MarkupItem>& items, TextMeasure& measure);

// The renderer the hint window holds: the built-in sheet plus a skin's style text.
class MarkupRenderer {
 public:
  MarkupRenderer();
  void SetStyleText(const std::string& text);
  MarkupLayout Layout(const std::string& markup, TextMeasure& measure) const;
  const std::vector<StyleRule>& Sheet() const { return sheet_; }

 private:
  std::vector<StyleRule> sheet_;
};

}  // namespace skintip
