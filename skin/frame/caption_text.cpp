/*
 * Splits a code-page-936 caption into characters and cuts it to a pixel width. FitCaption keeps
 * whole characters, drops trailing blanks and flags the ellipsis, and FittedText then builds the
 * string to draw from that result.
 */
#include "skin/frame/caption_text.h"

namespace skinframe {

std::vector<size_t> CharacterStarts(const std::string& text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size();) {
    starts.push_back(i);
    unsigned char c = static_cast<unsigned char>(text[i]);
    // A lead byte in the last position has no trail byte, so it advances by one; for "a\x81" the
    // starts are 0 and 1.
    i += (c >= 0x81 && c <= 0xFE && i + 1 < text.size()) ? 2 : 1;
  }
  return starts;
}

FittedCaption FitCaption(const std::string& text, const std::vector<int>& widths, int ellipsisWidth, int room) {
  std::vector<size_t> starts = CharacterStarts(text);
  size_t count = starts.size() < widths.size() ? starts.size() : widths.size();
  long long total = 0;
  for (size_t i = 0; i < count; ++i) total += widths[i];
  // With fewer widths than characters, the text counts as not fitting even when the listed widths
  // add up to less than the room.
  if (count == starts.size() && total <= room) return {text.size(), false};
  // Whole characters that still leave room for the ellipsis.
  long long used = ellipsisWidth;
  size_t kept = 0;
  while (kept < count && used + widths[kept] <= room) used += widths[kept++];
  // With widths {10,10,10}, ellipsis 8 and room 25: the total of 30 does not fit, 8+10=18 fits and
  // 28 does not, so one character is kept and bytes is starts[1].
  size_t bytes = kept < starts.size() ? starts[kept] : text.size();
  while (bytes > 0 && (text[bytes - 1] == ' ' || text[bytes - 1] == '\t')) --bytes;
  return {bytes, true};
}

std::string FittedText(const std::string& text, const FittedCaption& fitted, const std::string& ellipsis) {
  size_t bytes = fitted.bytes < text.size() ? fitted.bytes : text.size();
  return text.substr(0, bytes) + (fitted.ellipsis ? ellipsis : std::string());
}

}  // namespace skinframe
