/*
 * Turns HTML into plain text in one pass: comments and the bodies of script, style and title are
 * dropped, block tags become line breaks, cells become spaces, and a few entities are decoded,
 * while TextBuilder folds whitespace runs into one space and trims blank lines.
 */
#include "core/page_text.h"

#include <cstring>

namespace quornix {
namespace {

bool StartsWithNoCase(const std::string& s, size_t pos, const char* word) {
  size_t n = std::strlen(word);
  if (pos + n > s.size()) return false;
  for (size_t i = 0; i < n; ++i) {
    char c = s[pos + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

// Lower-case tag name starting at pos (just after '<' and an optional '/').
std::string TagName(const std::string& s, size_t pos) {
  std::string name;
  while (pos < s.size()) {
    char c = s[pos];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Stops at the first non-alphanumeric byte, so "<br/>" gives "br" and "<!DOCTYPE" gives "".
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) break;
    name += c;
    ++pos;
  }
  return name;
}

bool IsBlockTag(const std::string& name) {
  static const char* const kBlocks[] = {"br", "p", "div", "li", "tr", "h1", "h2", "h3", "h4",
                                        "h5", "h6", "table", "ul", "ol", "hr", "dt", "dd"};
  for (const char* b : kBlocks)
    if (name == b) return true;
  return false;
}

struct Entity {
  const char* name;
  char value;
};

// Decodes the entity at s[pos] == '&'; returns the bytes consumed (0 when not an entity).
size_t DecodeEntity(const std::string& s, size_t pos, char* out) {
  static const Entity kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'},
                                     {"&quot;", '"'}, {"&nbsp;", ' '}, {"&#39;", '\''}};
  for (const Entity& e : kEntities) {
    if (StartsWithNoCase(s, pos, e.name)) {
      *out = e.value;
      return std::strlen(e.name);
    }
  }
  // Numeric form: up to four digits between "&#" and ";", kept only for printable ASCII; "&#65;"
  // gives 'A' and uses 5 bytes.
  if (pos + 2 < s.size() && s[pos + 1] == '#') {
    size_t i = pos + 2;
    int value = 0;
    while (i < s.size() && i < pos + 6 && s[i] >= '0' && s[i] <= '9') value = value * 10 + (s[i++] - '0');
    if (i < s.size() && s[i] == ';' && i > pos + 2 && value >= 32 && value < 127) {
      *out = static_cast<char>(value);
      return i + 1 - pos;
    }
  }
  return 0;
}

class TextBuilder {
 public:
  void Char(char c) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      // Whitespace only marks a pending space, and none is marked at the start of the text or of a
      // line, so "a \n b" becomes "a b".
      pendingSpace_ = !text_.empty() && !atLineStart_;
      return;
    }
    if (pendingSpace_) text_ += ' ';
    pendingSpace_ = false;
    atLineStart_ = false;
    text_ += c;
  }
  void LineBreak() {
    // A pending space is dropped, and repeated block tags give a single break, never an empty
    // line.
    pendingSpace_ = false;
    if (text_.empty() || atLineStart_) return;
    text_ += "\r\n";
    atLineStart_ = true;
  }
  std::string Take() {
    while (text_.size() >= 2 && text_.compare(text_.size() - 2, 2, "\r\n") == 0) text_.resize(text_.size() - 2);
    return text_;
  }

 private:
  std::string text_;
  bool pendingSpace_ = false;
  // Starts true so leading whitespace and block tags add nothing.
  bool atLineStart_ = true;
};

}  // namespace

std::string PageText(const std::string& html) {
  TextBuilder text;
  size_t pos = 0;
  while (pos < html.size()) {
    char c = html[pos];
    if (c == '<') {
      if (StartsWithNoCase(html, pos, "<!--")) {
        size_t end = html.find("-->", pos + 4);
        // An unclosed comment swallows the rest of the page.
        pos = end == std::string::npos ? html.size() : end + 3;
        continue;
      }
      bool closing = pos + 1 < html.size() && html[pos + 1] == '/';
      std::string name = TagName(html, pos + (closing ? 2 : 1));
      size_t end = html.find('>', pos);
      pos = end == std::string::npos ? html.size() : end + 1;
      if (!closing && (name == "script" || name == "style" || name == "title")) {
        std::string close = "</" + name;
        // The body is skipped up to the matching close tag, matched without case; with none, the
        // rest of the page is dropped.
        size_t body_end = pos;
        while (body_end < html.size() && !StartsWithNoCase(html, body_end, close.c_str())) ++body_end;
        size_t close_end = html.find('>', body_end);
        pos = close_end == std::string::npos ? html.size() : close_end + 1;
        continue;
      }
      if (IsBlockTag(name)) text.LineBreak();
      else if (name == "td" || name == "th") text.Char(' ');
      continue;
    }
    if (c == '&') {
      char decoded = 0;
      size_t used = DecodeEntity(html, pos, &decoded);
      // A "&" that starts no known entity is kept as text.
      if (used) {
        text.Char(decoded);
        pos += used;
        continue;
      }
    }
    text.Char(c);
    ++pos;
  }
  return text.Take();
}

}  // namespace quornix
