#pragma once
#include <string>

namespace quornix {

// Query-text escaping shared by both programs: ASCII letters and digits stay,
// white space becomes '+', every other byte becomes %XX (upper-case hex).
// Works on raw code-page-936 bytes, so each byte of a double-byte character is escaped.
std::string UrlEscape(const std::string& text);

}  // namespace quornix
