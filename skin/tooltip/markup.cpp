/*
 * Turns a small subset of HTML, styled by CSS-like rules, into a flat list of MarkupItems: text
 * runs carrying a style and link target, line breaks, and table, row, cell and table-end markers.
 * ParseStyleSheet splits "selectors { declarations }" blocks into one rule per selector. The
 * Parser walks the markup with a stack of Frames, where each opened tag copies its parent's style
 * and then applies tag and class rules, the tag's own effects, attributes and inline style. Text
 * collects in a pending buffer that is flushed before every tag and merged with the previous run
 * when style and link match. MarkupRenderer keeps the built-in sheet ahead of the user's rules and
 * passes the parsed items to LayoutMarkup.
 */
#include "skin/tooltip/markup.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace skintip {

// This sheet always comes first in `sheet_`, so user rules applied after it override it.
const char kBuiltInStyleSheet[] = "body {font-size: 10pt; color:black; font-family:Verdana}";

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }
bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string LowerText(std::string s) {
  for (char& c : s) c = Lower(c);
  return s;
}
std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsSpace(s[b])) ++b;
  while (e > b && IsSpace(s[e - 1])) --e;
  return s.substr(b, e - b);
}
// Packs red into the low byte (the Windows COLORREF layout), which is the reverse of the 0xRRGGBB
// form used in `kColors`.
uint32_t Rgb(int r, int g, int b) { return static_cast<uint32_t>(r | g << 8 | b << 16); }
int Clamp(long v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : static_cast<int>(v); }

struct NamedColor {
  const char* name;
  uint32_t rgb;  // 0xRRGGBB as written in style sheets
};
constexpr NamedColor kColors[] = {
    {"black", 0x000000}, {"white", 0xFFFFFF}, {"red", 0xFF0000},    {"green", 0x008000}, {"blue", 0x0000FF},
    {"yellow", 0xFFFF00}, {"gray", 0x808080}, {"grey", 0x808080},  {"silver", 0xC0C0C0}, {"maroon", 0x800000},
    {"navy", 0x000080},  {"purple", 0x800080}, {"teal", 0x008080}, {"olive", 0x808000}, {"lime", 0x00FF00},
    {"aqua", 0x00FFFF},  {"fuchsia", 0xFF00FF}, {"orange", 0xFFA500}, {"darkred", 0x8B0000},
    {"darkblue", 0x00008B}, {"darkgreen", 0x006400}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "10pt", "12px" (three quarters of a point each), "10": points, kept to 1..72.
bool ParseSize(const std::string& value, int* points) {
  // Examples: "12px" gives 12*3/4 = 9 pt; "100pt" is clamped to 72; "10em" and "abc" return false
  // and leave `*points` unchanged.
  std::string v = LowerText(Trim(value));
  char* end = nullptr;
  long n = std::strtol(v.c_str(), &end, 10);
  if (end == v.c_str()) return false;
  std::string unit = Trim(end);
  if (unit == "px") n = n * 3 / 4;
  else if (!unit.empty() && unit != "pt") return false;
  *points = Clamp(n, 1, 72);
  return true;
}

// <font size>: 1 to 7, or +n/-n from 3.
int HtmlFontSize(const std::string& value) {
  // Examples: "5" gives 18 pt; "+1" parses as 1, plus 3 is 4, giving 14 pt; "-5" gives -2, clamped
  // to 1, giving 8 pt. A value that is not a number parses as 0 and also gives 8 pt.
  static const int kPoints[] = {8, 10, 12, 14, 18, 24, 36};
  std::string v = Trim(value);
  long n = std::strtol(v.c_str(), nullptr, 10);
  if (!v.empty() && (v[0] == '+' || v[0] == '-')) n += 3;
  return kPoints[Clamp(n, 1, 7) - 1];
}

}  // namespace

bool ParseColor(const std::string& text, uint32_t* color) {
  // Accepts "#rgb", "#rrggbb", "rgb(r, g, b)" and the names in `kColors`, case-insensitively. On
  // false, `*color` is left unchanged, so callers keep their previous colour.
  std::string v = LowerText(Trim(text));
  if (!v.empty() && v[0] == '#') {
    std::string h = v.substr(1);
    for (char c : h)
      if (HexDigit(c) < 0) return false;
    if (h.size() == 3) {
      *color = Rgb(HexDigit(h[0]) * 17, HexDigit(h[1]) * 17, HexDigit(h[2]) * 17);
      return true;
    }
    if (h.size() == 6) {
      *color = Rgb(HexDigit(h[0]) * 16 + HexDigit(h[1]), HexDigit(h[2]) * 16 + HexDigit(h[3]),
                   HexDigit(h[4]) * 16 + HexDigit(h[5]));
      return true;
    }
    return false;
  }
  // A successful compare means the string holds at least four characters, so `back()` is safe.
  // strtol skips leading white space, and the loop skips spaces before each comma.
  if (v.compare(0, 4, "rgb(") == 0 && v.back() == ')') {
    int parts[3];
    const char* p = v.c_str() + 4;
    for (int i = 0; i < 3; ++i) {
      char* end = nullptr;
      long n = std::strtol(p, &end, 10);
      if (end == p) return false;
      // Out-of-range parts are clamped, so "rgb(300,0,-5)" gives 255, 0, 0.
      parts[i] = Clamp(n, 0, 255);
      p = end;
      while (*p == ' ') ++p;
      if (i < 2) {
        if (*p != ',') return false;
        ++p;
      }
    }
    *color = Rgb(parts[0], parts[1], parts[2]);
    return true;
  }
  for (const NamedColor& c : kColors) {
    if (v == c.name) {
      *color = Rgb(c.rgb >> 16 & 0xFF, c.rgb >> 8 & 0xFF, c.rgb & 0xFF);
      return true;
    }
  }
  return false;
}

// Declarations are split on ';' and each "name: value" is handled on its own. Unknown names and
// values that cannot be parsed leave the style as it was, and a later declaration overrides an
// earlier one.
void ApplyDeclarations(const std::string& declarations, MarkupStyle* style) {
  size_t pos = 0;
  while (pos < declarations.size()) {
    size_t end = declarations.find(';', pos);
    if (end == std::string::npos) end = declarations.size();
    std::string decl = declarations.substr(pos, end - pos);
    pos = end + 1;
    size_t colon = decl.find(':');
    if (colon == std::string::npos) continue;
    std::string name = LowerText(Trim(decl.substr(0, colon)));
    std::string value = Trim(decl.substr(colon + 1));
    if (name == "font-size") {
      ParseSize(value, &style->sizePt);
    } else if (name == "font-family") {
      // Only the first family in a list is used, with one pair of matching quotes removed. Faces
      // of 32 characters or more are ignored.
      std::string face = Trim(value.substr(0, value.find(',')));
      if (face.size() >= 2 && (face[0] == '"' || face[0] == '\'') && face.back() == face[0])
        face = face.substr(1, face.size() - 2);
      if (!face.empty() && face.size() < 32) style->face = face;
    } else if (name == "color") {
      ParseColor(value, &style->color);
    } else if (name == "background-color") {
      if (ParseColor(value, &style->background)) style->hasBackground = true;
      else if (LowerText(value) == "transparent") style->hasBackground = false;
    } else if (name == "font-weight") {
      std::string v = LowerText(value);
      if (v == "bold" || v == "bolder") style->bold = true;
      else if (v == "normal" || v == "lighter") style->bold = false;
      else if (!v.empty() && v[0] >= '0' && v[0] <= '9') style->bold = std::atoi(v.c_str()) >= 600;
    } else if (name == "font-style") {
      // Any other value, such as "normal", clears italic. Likewise "none" clears the underline on
      // the next line.
      style->italic = LowerText(value) == "italic" || LowerText(value) == "oblique";
    } else if (name == "text-decoration") {
      style->underline = LowerText(value).find("underline") != std::string::npos;
    }
  }
}

// The input is cut to `kMaxMarkupBytes`. For example, "p, .note {color:red}" gives the rules ("p",
// "color:red") and (".note", "color:red"). A block without '}' runs to the end of the text, and
// text after the last '{' with no brace is dropped.
std::vector<StyleRule> ParseStyleSheet(const std::string& input) {
  std::string text = input.substr(0, kMaxMarkupBytes);
  std::vector<StyleRule> rules;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t open = text.find('{', pos);
    if (open == std::string::npos) break;
    size_t close = text.find('}', open);
    if (close == std::string::npos) close = text.size();
    std::string selectors = text.substr(pos, open - pos);
    std::string body = text.substr(open + 1, close - open - 1);
    size_t s = 0;
    // `<=` lets the last selector, after the final comma or with no comma at all, be handled.
    // Empty selectors are skipped.
    while (s <= selectors.size()) {
      size_t comma = selectors.find(',', s);
      if (comma == std::string::npos) comma = selectors.size();
      std::string selector = LowerText(Trim(selectors.substr(s, comma - s)));
      if (!selector.empty()) rules.push_back({selector, body});
      s = comma + 1;
    }
    pos = close + 1;
  }
  return rules;
}

namespace {

// Holds the style in effect inside an open tag and the link target its text inherits.
struct Frame {
  std::string tag;
  MarkupStyle style;
  std::string href;
};

struct Attributes {
  std::vector<std::pair<std::string, std::string>> items;
  const std::string* Find(const char* name) const {
    for (const auto& item : items)
      if (item.first == name) return &item.second;
    return nullptr;
  }
};

// Decodes one entity at text[pos] ('&'); false when it is not one we know.
bool DecodeEntity(const std::string& text, size_t pos, std::string* out, size_t* length) {
  // The ';' must lie within 10 characters of '&', so the name has at most 9 characters. That
  // allows at most 8 decimal or 7 hex digits, which fit a 32-bit long.
  size_t semi = text.find(';', pos + 1);
  if (semi == std::string::npos || semi - pos > 10) return false;
  std::string name = text.substr(pos + 1, semi - pos - 1);
  struct Named {
    const char* name;
    const char* text;
  };
  static const Named kNamed[] = {{"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
  for (const Named& n : kNamed) {
    if (name == n.name) {
      *out = n.text;
      *length = semi - pos + 1;
      return true;
    }
  }
  if (name.size() >= 2 && name[0] == '#') {
    long value = 0;
    bool hex = name[1] == 'x' || name[1] == 'X';
    size_t start = hex ? 2 : 1;
    if (start >= name.size()) return false;
    for (size_t i = start; i < name.size(); ++i) {
      int d = hex ? HexDigit(name[i]) : (name[i] >= '0' && name[i] <= '9' ? name[i] - '0' : -1);
      if (d < 0) return false;
      value = value * (hex ? 16 : 10) + d;
    }
    // Only what one byte of the text's code page can hold without a table.
    if (value < 32 || value > 126) return false;
    *out = std::string(1, static_cast<char>(value));
    *length = semi - pos + 1;
    return true;
  }
  return false;
}

// Entities it does not recognise are copied unchanged.
std::string DecodeEntities(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    std::string decoded;
    size_t length;
    if (text[i] == '&' && DecodeEntity(text, i, &decoded, &length)) {
      out += decoded;
      i += length;
    } else {
      out += text[i++];
    }
  }
  return out;
}

Attributes ParseAttributes(const std::string& s, size_t pos) {
  Attributes a;
  // Reads at most 32 attributes. A name without '=' gets an empty value, an unquoted value runs to
  // the next white space, and an unclosed quote runs to the end. For example, `a href=x.html
  // class="big note"` gives ("href", "x.html") and ("class", "big note").
  while (pos < s.size() && a.items.size() < 32) {
    while (pos < s.size() && (IsSpace(s[pos]) || s[pos] == '/')) ++pos;
    size_t start = pos;
    while (pos < s.size() && (IsAlnum(s[pos]) || s[pos] == '-' || s[pos] == '_')) ++pos;
    if (pos == start) {
      // A character that cannot start a name is skipped on its own.
      ++pos;
      continue;
    }
    std::string name = LowerText(s.substr(start, pos - start));
    while (pos < s.size() && IsSpace(s[pos])) ++pos;
    std::string value;
    if (pos < s.size() && s[pos] == '=') {
      ++pos;
      while (pos < s.size() && IsSpace(s[pos])) ++pos;
      if (pos < s.size() && (s[pos] == '"' || s[pos] == '\'')) {
        char quote = s[pos++];
        size_t end = s.find(quote, pos);
        if (end == std::string::npos) end = s.size();
        value = s.substr(pos, end - pos);
        pos = end + 1;
      } else {
        size_t vs = pos;
        while (pos < s.size() && !IsSpace(s[pos])) ++pos;
        value = s.substr(vs, pos - vs);
      }
    }
    a.items.emplace_back(name, DecodeEntities(value));
  }
  return a;
}

// Tags not in this list are shown as text, not dropped.
bool KnownTag(const std::string& name) {
  static const char* kTags[] = {"font", "span", "b",  "strong", "i",  "em", "u",    "br",
                                "p",    "a",    "div", "table", "tr", "td", "th", "body"};
  for (const char* t : kTags)
    if (name == t) return true;
  return false;
}

class Parser {
 public:
  // The body frame sits at index 0. PopTo and PopAbove never go below index 1, so this frame is
  // never removed.
  Parser(const std::vector<StyleRule>& sheet) : sheet_(sheet) {
    Frame body;
    body.tag = "body";
    ApplyRules("body", "", &body.style);
    stack_.push_back(body);
  }

  std::vector<MarkupItem> Run(const std::string& input) {
    const std::string text = input.substr(0, kMaxMarkupBytes);
    size_t i = 0;
    while (i < text.size()) {
      char c = text[i];
      if (c == '<' && Tag(text, &i)) continue;
      if (c == '&') {
        std::string decoded;
        size_t length;
        if (DecodeEntity(text, i, &decoded, &length)) {
          // A decoded non-breaking space is kept even where spaces collapse.
          for (char d : decoded) Put(d, text.compare(i, 6, "&nbsp;") == 0);
          i += length;
          continue;
        }
      }
      // A double-byte character stays whole; a trail byte is never markup (>= 0x40).
      if (static_cast<unsigned char>(c) >= 0x81 && i + 1 < text.size() &&
          static_cast<unsigned char>(text[i + 1]) >= 0x40) {
        Put(c, true);
        Put(text[i + 1], true);
        i += 2;
        continue;
      }
      // Tabs and line ends become spaces before collapsing.
      Put(IsSpace(c) ? ' ' : c, false);
      ++i;
    }
    Flush();
    return std::move(items_);
  }

 private:
  // Applies tag rules first and then class rules, each in sheet order. The class list is padded
  // with spaces for whole-word matching, so class="Big note" matches both ".big" and ".note".
  void ApplyRules(const std::string& tag, const std::string& classes, MarkupStyle* style) {
    for (const StyleRule& rule : sheet_)
      if (rule.selector == tag) ApplyDeclarations(rule.declarations, style);
    if (classes.empty()) return;
    std::string list = " " + LowerText(classes) + " ";
    for (const StyleRule& rule : sheet_)
      if (rule.selector.size() > 1 && rule.selector[0] == '.' &&
          list.find(" " + rule.selector.substr(1) + " ") != std::string::npos)
        ApplyDeclarations(rule.declarations, style);
  }

  // Runs of white space collapse to one space, none at the start of a line.
  void Put(char c, bool keep) {
    // A kept space still resets `lastWasSpace_`, so a normal space right after "&nbsp;" is kept,
    // and "a  b" becomes "a b".
    bool space = c == ' ' && !keep;
    if (space && (atLineStart_ || lastWasSpace_)) return;
    pending_ += c;
    atLineStart_ = false;
    lastWasSpace_ = space;
  }

  void Flush() {
    if (pending_.empty()) return;
    const Frame& top = stack_.back();
    // Adjacent text with the same style and link is merged into one item, so "<b>x</b><b>y</b>"
    // gives a single "xy" item.
    if (!items_.empty() && items_.back().kind == ItemKind::kText && items_.back().style == top.style &&
        items_.back().href == top.href) {
      items_.back().text += pending_;
    } else {
      MarkupItem item{ItemKind::kText, pending_, top.style, top.href};
      items_.push_back(std::move(item));
    }
    pending_.clear();
  }

  void Emit(ItemKind kind, const MarkupStyle& style = {}) {
    // Flushing first keeps text ahead of the marker. Clearing the line state drops the spaces that
    // follow any marker, not only breaks.
    Flush();
    items_.push_back({kind, "", style, ""});
    atLineStart_ = true;
    lastWasSpace_ = false;
  }
  void Break() {
    Flush();
    Emit(ItemKind::kBreak);
  }
  // Used by p, div, table and tr, so several block tags in a row give one break, not several.
  void BreakUnlessAtStart() {
    Flush();
    if (!atLineStart_) Break();
  }

  Frame Opened(const std::string& name, const Attributes& a) {
    // Starts from the parent's style and link. The order is tag and class rules, then the tag's
    // own effects, then attributes, then the inline style, so the inline style wins.
    Frame f = stack_.back();
    f.tag = name;
    const std::string* cls = a.Find("class");
    ApplyRules(name, cls ? *cls : "", &f.style);
    if (name == "b" || name == "strong") f.style.bold = true;
    if (name == "i" || name == "em") f.style.italic = true;
    if (name == "u") f.style.underline = true;
    if (name == "a") {
      f.style.color = Rgb(0, 0, 255);
      f.style.underline = true;
      const std::string* href = a.Find("href");
      f.href = href ? *href : "";
      // The "a" rules already ran above but were overwritten by the blue underline default, so
      // they are applied again to win over it.
      ApplyRules("a", "", &f.style);
    }
    if (name == "font") {
      if (const std::string* face = a.Find("face")) {
        std::string first = Trim(face->substr(0, face->find(',')));
        if (!first.empty() && first.size() < 32) f.style.face = first;
      }
      if (const std::string* size = a.Find("size")) f.style.sizePt = HtmlFontSize(*size);
      if (const std::string* color = a.Find("color")) ParseColor(*color, &f.style.color);
    }
    if (const std::string* bg = a.Find("bgcolor")) {
      if (ParseColor(*bg, &f.style.background)) f.style.hasBackground = true;
    }
    if (const std::string* style = a.Find("style")) ApplyDeclarations(*style, &f.style);
    return f;
  }

  void Push(Frame f) {
    // A frame past `kMaxDepth` is not pushed, so text inside it keeps the enclosing style.
    if (stack_.size() < kMaxDepth) stack_.push_back(std::move(f));
  }

  // Pops up to and with the nearest frame of the tag; false when there is none.
  bool PopTo(const std::string& name, const char* stopAt = nullptr) {
    // Searches from the top down. With `stopAt`, a closing tag inside a table cell cannot pop
    // frames opened outside the cell, because the search stops at the cell's frame.
    for (size_t i = stack_.size(); i-- > 1;) {
      if (stopAt && stack_[i].tag == stopAt) return false;
      if (stack_[i].tag == name) {
        stack_.resize(i);
        return true;
      }
    }
    return false;
  }

  // Pops the frames opened inside the nearest frame of the tag.
  void PopAbove(const std::string& name) {
    // Keeps the found frame and drops the frames above it; does nothing when there is no such
    // frame.
    for (size_t i = stack_.size(); i-- > 1;) {
      if (stack_[i].tag == name) {
        stack_.resize(i + 1);
        return;
      }
    }
  }

  // Handles the tag at text[*i] ('<'); false leaves it to be shown as text.
  bool Tag(const std::string& text, size_t* i) {
    size_t pos = *i;
    // An unclosed comment or tag is shown as text.
    if (text.compare(pos, 4, "<!--") == 0) {
      size_t end = text.find("-->", pos + 4);
      if (end == std::string::npos) return false;
      *i = end + 3;
      return true;
    }
    size_t end = text.find('>', pos + 1);
    if (end == std::string::npos) return false;
    std::string inside = text.substr(pos + 1, end - pos - 1);
    bool closing = !inside.empty() && inside[0] == '/';
    size_t n = closing ? 1 : 0;
    size_t start = n;
    while (n < inside.size() && IsAlnum(inside[n])) ++n;
    std::string name = LowerText(inside.substr(start, n - start));
    if (name.empty() || !KnownTag(name)) return false;
    // The name must end at white space, '/' or '>', so "<b-x>" stays text.
    if (n < inside.size() && !IsSpace(inside[n]) && inside[n] != '/') return false;
    Flush();
    *i = end + 1;
    // A tag counts as self-closing when the character before '>' is '/'.
    if (closing) Close(name);
    else Open(name, ParseAttributes(inside, n), !inside.empty() && inside.back() == '/');
    return true;
  }

  void Open(const std::string& name, const Attributes& a, bool selfClosing) {
    if (name == "br") {
      Break();
      return;
    }
    if (name == "body") return;
    // `tableDepth_` is 0 outside tables and 1 inside a laid-out table; higher values count nested
    // tables, which are flattened into plain text.
    bool nested = tableDepth_ > 1 || (tableDepth_ == 1 && name == "table");
    if (name == "table" || name == "tr" || name == "td" || name == "th") {
      // For example, a "<td>" outside any table only puts a space between texts, and a stray
      // "<tr>" starts a new line.
      if (nested || (tableDepth_ == 0 && name != "table")) {
        // Out of place or nested grids keep their text, in lines and gaps.
        if (name == "table" || name == "tr") BreakUnlessAtStart();
        else if (!atLineStart_) Put(' ', true);
        if (name == "table") ++tableDepth_;
        return;
      }
      if (name == "table") {
        BreakUnlessAtStart();
        Frame f = Opened(name, a);
        // The table marker carries the table's style, such as its bgcolor, and the pushed frame
        // lets the cells inherit it.
        Emit(ItemKind::kTable, f.style);
        Push(f);
        tableDepth_ = 1;
        inRow_ = false;
        return;
      }
      if (name == "tr") {
        PopAbove("table");
        Emit(ItemKind::kRow);
        inRow_ = true;
        return;
      }
      // A cell with no "<tr>" before it opens a row by itself.
      if (!inRow_) {
        Emit(ItemKind::kRow);
        inRow_ = true;
      }
      // Drops the frames of the previous cell, so cell styles do not nest.
      PopAbove("table");
      // A th cell is also pushed with the tag "td", so the "td" stop in Close covers both kinds of
      // cell.
      Frame cell = Opened("td", a);
      if (name == "th") cell.style.bold = true;
      Emit(ItemKind::kCell, cell.style);
      cell.style.hasBackground = false;  // the cell's fill is behind its text already
      Push(cell);
      return;
    }
    // p and div start a line even when written self-closing. Other self-closing tags, such as
    // "<b/>", have no effect.
    if (name == "p" || name == "div") BreakUnlessAtStart();
    if (selfClosing) return;
    Push(Opened(name, a));
  }

  void Close(const std::string& name) {
    if (name == "br") {
      Break();
      return;
    }
    if (name == "body") return;
    if (name == "table" || name == "tr" || name == "td" || name == "th") {
      // Closing tags of a nested table only count the depth down. At depth 0 they are ignored, and
      // "</tr>", "</td>" and "</th>" only drop the current cell's frames.
      if (tableDepth_ > 1) {
        if (name == "table") --tableDepth_;
        return;
      }
      if (tableDepth_ == 0) return;
      if (name == "table") {
        PopTo("table");
        Emit(ItemKind::kTableEnd);
        tableDepth_ = 0;
        inRow_ = false;
      } else {
        PopAbove("table");
      }
      return;
    }
    if (name == "p" || name == "div") {
      PopTo(name, tableDepth_ ? "td" : nullptr);
      BreakUnlessAtStart();
      return;
    }
    PopTo(name, tableDepth_ ? "td" : nullptr);
  }

  // A reference, so the sheet must outlive the parser; ParseMarkup keeps both within one call.
  const std::vector<StyleRule>& sheet_;
  std::vector<Frame> stack_;
  std::vector<MarkupItem> items_;
  std::string pending_;
  bool atLineStart_ = true;
  bool lastWasSpace_ = false;
  int tableDepth_ = 0;
  bool inRow_ = false;
};

}  // namespace

std::vector<MarkupItem> ParseMarkup(const std::string& markup, const std::vector<StyleRule>& sheet) {
  Parser parser(sheet);
  std::vector<MarkupItem> items = parser.Run(markup);
  // An unclosed table still ends.
  int open = 0;
  for (const MarkupItem& item : items) {
    if (item.kind == ItemKind::kTable) open = 1;
    if (item.kind == ItemKind::kTableEnd) open = 0;
  }
  if (open) items.push_back({ItemKind::kTableEnd, "", {}, ""});
  return items;
}

MarkupRenderer::MarkupRenderer() { sheet_ = ParseStyleSheet(kBuiltInStyleSheet); }

void MarkupRenderer::SetStyleText(const std::string& text) {
  // Replaces any earlier user rules instead of adding to them, and keeps the built-in rules first
  // so the user's rules override them.
  sheet_ = ParseStyleSheet(kBuiltInStyleSheet);
  std::vector<StyleRule> more = ParseStyleSheet(text);
  sheet_.insert(sheet_.end(), more.begin(), more.end());
}

MarkupLayout MarkupRenderer::Layout(const std::string& markup, TextMeasure& measure) const {
  // The markup is parsed again on each call; only the sheet is kept between calls.
  return LayoutMarkup(ParseMarkup(markup, sheet_), measure);
}

}  // namespace skintip
