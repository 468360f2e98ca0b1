#pragma once
// Fitting a window caption into the room the frame leaves for it: the whole text when it
// fits, else as many whole characters as leave room for an ellipsis after them.
#include <cstddef>
#include <string>
#include <vector>

namespace skinframe {

// Byte offsets at which the characters of a code-page-936 text start: a lead byte
// (0x81-0xFE) takes the byte after it along; a lead byte at the very end stands alone.
std::vector<size_t> CharacterStarts(const std::string& text);

struct FittedCaption {
  size_t bytes = 0;  // how much of the text to draw
  bool ellipsis = false;
};
// `widths` holds the width of each character (as CharacterStarts splits the text).
// Blanks left at the end of a cut text are dropped before the ellipsis.
FittedCaption FitCaption(const std::string& text, const std::vector<int>& widths, int ellipsisWidth, int room);

// The text to draw: the kept bytes, then the ellipsis when the text was cut.
std::string FittedText(const std::string& text, const FittedCaption& fitted, const std::string& ellipsis);

}  // namespace skinframe
