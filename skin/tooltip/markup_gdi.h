#pragma once
// The hint markup on a device context: fonts for the styles, sizes and drawing.
#include <windows.h>

#include <map>
#include <string>

#include "skin/tooltip/markup.h"

namespace skintip {

// Measures with real fonts on a device context; keeps one font per style it met.
class GdiMeasure : public TextMeasure {
 public:
  explicit GdiMeasure(HDC dc) : dc_(dc) {}
  ~GdiMeasure() override;
  GdiMeasure(const GdiMeasure&) = delete;
  GdiMeasure& operator=(const GdiMeasure&) = delete;
  void Measure(const MarkupStyle& style, const std::string& text, int* width, int* height) override;
  HFONT FontFor(const MarkupStyle& style);

 private:
  HDC dc_;
  std::map<std::string, HFONT> fonts_;
};

// Draws a laid-out text with its top-left at (x, y).
void DrawMarkup(HDC dc, const MarkupLayout& layout, int x, int y, GdiMeasure& fonts);

}  // namespace skintip
