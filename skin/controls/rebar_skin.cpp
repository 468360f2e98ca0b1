// Rebar (kind 36): the control keeps band layout, sizing and tracking; the skinner
// paints the background and every band with its text from the skin. Band children
// paint themselves.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "skin/controls/bar_layout.h"
#include "skin/controls/rebar_skin.h"
#include "skin/draw/gdi_draw.h"
#include "skin/draw/gdi_scoped.h"

namespace skin {

namespace {

constexpr UINT kBandInfoSize = 80;  // the band structure as every rebar version reads it
constexpr UINT kBandMask = RBBIM_STYLE | RBBIM_COLORS | RBBIM_TEXT | RBBIM_IMAGE | RBBIM_CHILD | RBBIM_CHILDSIZE |
                           RBBIM_ID | RBBIM_LPARAM | RBBIM_HEADERSIZE;  // 0x977

class RebarSkin : public ControlSkinner {
 public:
  using ControlSkinner::ControlSkinner;
  void Paint(HDC dc) override;

 private:
  void PaintGripper(HDC dc, const RECT& band, const skinfile::NinePart& image);
};

// A band that can be sized shows two raised lines at its left edge.
void RebarSkin::PaintGripper(HDC dc, const RECT& band, const skinfile::NinePart& image) {
  int left = band.left + 2, top = band.top + std::max(2, image.marginTop), bottom = band.bottom - std::max(2, image.marginBottom);
  if (bottom - top < 4) return;
  for (int x : {left, left + 3}) {
    skindraw::FillSolid(dc, {x, top, x + 1, bottom}, GetSysColor(COLOR_BTNHIGHLIGHT));
    skindraw::FillSolid(dc, {x + 1, top, x + 2, bottom}, GetSysColor(COLOR_BTNSHADOW));
  }
}

void RebarSkin::Paint(HDC dc) {
  if (!object()) {
    CallSaved(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    return;
  }
  const skinfile::SkinObject& o = *object();
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  RECT client;
  GetClientRect(window_, &client);
  skindraw::DrawNinePart(dc, client, o.Get<skinfile::NinePart>(o.OffsetOf("BACKGROUND")), Skin(), face, true);
  int32_t bandOffset = o.OffsetOf("BANDIMAGE");
  skinfile::NinePart bandImage = o.Get<skinfile::NinePart>(bandOffset);
  // The text style is stored right after the band image.
  skinfile::TextStyle textStyle = o.Get<skinfile::TextStyle>(bandOffset + sizeof(skinfile::NinePart));
  HFONT font = reinterpret_cast<HFONT>(CallSaved(WM_GETFONT, 0, 0));
  int count = static_cast<int>(CallSaved(RB_GETBANDCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    RECT band = {};
    if (!CallSaved(RB_GETRECT, i, reinterpret_cast<LPARAM>(&band))) continue;
    char text[200] = {};
    REBARBANDINFOA info = {};
    info.cbSize = kBandInfoSize;
    info.fMask = kBandMask;
    info.lpText = text;
    info.cch = sizeof text;
    CallSaved(RB_GETBANDINFOA, i, reinterpret_cast<LPARAM>(&info));
    text[sizeof text - 1] = 0;
    skindraw::DrawNinePart(dc, band, bandImage, Skin(), face, true);
    if (!(info.fStyle & RBBS_NOGRIPPER) && (info.fStyle & RBBS_GRIPPERALWAYS || count > 1))
      PaintGripper(dc, band, bandImage);
    if (!text[0]) continue;
    skindraw::SavedDc saved(dc);
    if (font) SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(textStyle.red, textStyle.green, textStyle.blue));
    PixelRect r = BandTextRect({band.left, band.top, band.right, band.bottom},
                               {bandImage.marginLeft, bandImage.marginTop, bandImage.marginRight, bandImage.marginBottom});
    RECT textRect = {r.left, r.top, r.right, r.bottom};
    DrawTextA(dc, text, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
  }
}

}  // namespace

ControlSkinner* MakeRebarSkin(const ControlKind& kind) { return new RebarSkin(kind); }

}  // namespace skin
