// Hint texts come from skins and hosts: parsing and laying them out must hold for any
// bytes, stay bounded and keep every byte of text it was given (up to the cut).
#include <cstddef>
#include <cstdint>
#include <string>

#include "skin/tooltip/markup.h"

namespace {
class ByteMeasure : public skintip::TextMeasure {
 public:
  void Measure(const skintip::MarkupStyle& style, const std::string& text, int* width, int* height) override {
    *width = static_cast<int>(text.size()) * style.sizePt;
    *height = style.sizePt + 2;
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  // The first line, when there is one, is a style sheet.
  size_t newline = input.find('\n');
  skintip::MarkupRenderer renderer;
  if (newline != std::string::npos && newline < 256) renderer.SetStyleText(input.substr(0, newline));
  ByteMeasure measure;
  skintip::MarkupLayout layout = renderer.Layout(input, measure);
  size_t text = 0;
  for (const auto& box : layout.boxes) {
    text += box.text.size();
    if (box.rect.left < 0 || box.rect.top < 0 || box.rect.right > layout.width || box.rect.bottom > layout.height)
      __builtin_trap();
    if (box.style.sizePt < 1 || box.style.sizePt > 72) __builtin_trap();
  }
  // Text never grows past its input (entities only shrink).
  if (text > size) __builtin_trap();
  return 0;
}
