/*
 * Supplies the platform half of hint markup: measuring text and drawing laid-out boxes on a device
 * context. GdiMeasure keeps one font per distinct font style in fonts_, and both Measure and
 * DrawMarkup get fonts through FontFor, so text is drawn with the font it was measured with. The
 * cached fonts are released when the measurer is destroyed, so drawing must finish while it is
 * still alive.
 */
#include "skin/tooltip/markup_gdi.h"

#include <cstring>

#include "skin/draw/gdi_draw.h"
#include "skin/draw/gdi_scoped.h"

namespace skintip {

GdiMeasure::~GdiMeasure() {
  for (auto& entry : fonts_) DeleteObject(entry.second);
}

HFONT GdiMeasure::FontFor(const MarkupStyle& style) {
  // Only the font-affecting fields go into the key, so runs that differ only in colour or
  // background share one font, e.g. "Verdana/10b".
  std::string key = style.face + "/" + std::to_string(style.sizePt) + (style.bold ? "b" : "") +
                    (style.italic ? "i" : "") + (style.underline ? "u" : "");
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  LOGFONTA font = {};
  // A negative height asks for the character height in pixels: 10 pt at 96 dpi gives MulDiv(10,
  // 96, 72) = 13, so -13.
  font.lfHeight = -MulDiv(style.sizePt, GetDeviceCaps(dc_, LOGPIXELSY), 72);
  font.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = style.italic;
  font.lfUnderline = style.underline;
  // Hints are mostly Chinese: a face without those glyphs gives way to one that has them.
  font.lfCharSet = GB2312_CHARSET;
  font.lfQuality = DEFAULT_QUALITY;
  std::strncpy(font.lfFaceName, style.face.c_str(), LF_FACESIZE - 1);
  HFONT made = CreateFontIndirectA(&font);
  // The stock GUI font stands in when creation fails, so callers always get a usable font.
  if (!made) made = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  fonts_[key] = made;
  return made;
}

void GdiMeasure::Measure(const MarkupStyle& style, const std::string& text, int* width, int* height) {
  skindraw::SelectGuard font(dc_, FontFor(style));
  SIZE size = {};
  // Empty text keeps width 0 but still reports the font's line height from the metrics below.
  if (!text.empty()) GetTextExtentPoint32A(dc_, text.c_str(), static_cast<int>(text.size()), &size);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc_, &metrics);
  *width = size.cx;
  *height = metrics.tmHeight;
}

void DrawMarkup(HDC dc, const MarkupLayout& layout, int x, int y, GdiMeasure& fonts) {
  skindraw::SavedDc saved(dc);
  // Fills go first so cell backgrounds sit under text, and every rectangle is offset by (x, y).
  SetBkMode(dc, TRANSPARENT);
  for (const MarkupFill& fill : layout.fills)
    skindraw::FillSolid(dc, {fill.rect.left + x, fill.rect.top + y, fill.rect.right + x, fill.rect.bottom + y},
                        fill.color);
  for (const MarkupBox& box : layout.boxes) {
    RECT r = {box.rect.left + x, box.rect.top + y, box.rect.right + x, box.rect.bottom + y};
    if (box.style.hasBackground) skindraw::FillSolid(dc, r, box.style.background);
    // Fonts are selected without being restored per box; the SavedDc guard restores the context
    // when drawing ends.
    SelectObject(dc, fonts.FontFor(box.style));
    SetTextColor(dc, box.style.color);
    TextOutA(dc, r.left, r.top, box.text.c_str(), static_cast<int>(box.text.size()));
  }
}

}  // namespace skintip
