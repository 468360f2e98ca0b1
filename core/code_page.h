#pragma once
#include <string>

namespace quornix {

// Bytes of the character at text[i] in code page 936: 2 for a lead byte followed by a
// trail byte (which may be 0x5C, "\"), else 1.
inline size_t CharacterLength(const std::string& text, size_t i) {
  unsigned char c = static_cast<unsigned char>(text[i]);
  if (c < 0x81 || c > 0xFE || i + 1 >= text.size()) return 1;
  unsigned char next = static_cast<unsigned char>(text[i + 1]);
  bool trail = (next >= 0x40 && next <= 0x7E) || (next >= 0x80 && next <= 0xFE);
  return trail ? 2 : 1;
}

}  // namespace quornix
