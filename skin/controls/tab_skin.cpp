// Tab control (kind 16): the control keeps selection and hit-testing; the skinner reads
// every tab back with the control's own messages and paints background, page and tabs
// from the skin. Tabs at the bottom use the top images upside down; side tabs are drawn
// on their side and turned. Children of the control (a tab page's buttons) get its
// painting behind them.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "skin/controls/bar_layout.h"
#include "skin/controls/control_skinner.h"
#include "skin/controls/tab_skin.h"
#include "skin/controls/tab_layout.h"
#include "skin/core/skin_messages.h"
#include "skin/draw/gdi_draw.h"
#include "skin/draw/gdi_scoped.h"

namespace skin {

namespace {

// Indexed by TabLook, so the order must follow the enum values 0 to 3; each name prefixes keys
// such as PRESSED.TABIMAGE and PRESSED.TEXTEFFECT.
const char* const kLookNames[] = {"NORMAL", "PRESSED", "DISABLED", "HOVERED"};

PixelRect ToPixel(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
RECT ToRect(const PixelRect& r) { return {r.left, r.top, r.right, r.bottom}; }
COLORREF TextColorOf(const skinfile::TextStyle& s) { return RGB(s.red, s.green, s.blue); }

class TabSkin : public ControlSkinner {
 public:
  using ControlSkinner::ControlSkinner;

  void Paint(HDC dc) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct Tab {
    RECT rect;
    std::string text;
    int image;
    TabLook look;
  };
  std::vector<Tab> ReadTabs(const std::vector<RECT>& rects);
  skinfile::NinePart TabImage(TabLook look) const;
  void DrawTab(HDC dc, const Tab& tab, TabSide side, HIMAGELIST images, COLORREF key);
  void DrawContent(HDC dc, const RECT& r, const Tab& tab, HIMAGELIST images);
  LRESULT OnPaintBackground(HDC dc, HWND child);
  void OnMouseMove(LPARAM lParam);

  // Set from TCM_HITTEST in OnMouseMove and cleared on WM_MOUSELEAVE; ReadTabs treats the tab at
  // this index as highlighted.
  int hot_ = -1;  // the tab under the mouse
};

// Item i is queried for rects[i]. The hot tab counts as highlighted, so hovering gives the hovered
// look unless the tab is disabled or pressed.
std::vector<TabSkin::Tab> TabSkin::ReadTabs(const std::vector<RECT>& rects) {
  std::vector<Tab> tabs;
  DWORD style = GetWindowLongA(window_, GWL_STYLE);
  int selected = static_cast<int>(CallSaved(TCM_GETCURSEL, 0, 0));
  bool disabled = !IsWindowEnabled(window_);
  for (size_t i = 0; i < rects.size(); ++i) {
    char text[101] = {};
    TCITEMA item = {};
    item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_STATE;
    item.dwStateMask = TCIS_BUTTONPRESSED | TCIS_HIGHLIGHTED;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    // Stays -1 if the control does not fill it, so a failed read draws no icon.
    item.iImage = -1;
    CallSaved(TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
    text[sizeof text - 1] = 0;
    TabFacts facts{disabled, static_cast<int>(i) == selected, (style & TCS_BUTTONS) != 0,
                   (item.dwState & TCIS_BUTTONPRESSED) != 0,
                   (item.dwState & TCIS_HIGHLIGHTED) != 0 || static_cast<int>(i) == hot_};
    // Reads through pszText as it is after the call, not the local buffer, and uses an empty
    // string if it came back null.
    tabs.push_back({rects[i], item.pszText ? item.pszText : "", item.iImage, TabLookOf(facts)});
  }
  return tabs;
}

skinfile::NinePart TabSkin::TabImage(TabLook look) const {
  std::string name = std::string(kLookNames[look]) + ".TABIMAGE";
  skinfile::NinePart image = object()->Get<skinfile::NinePart>(object()->OffsetOf(name));
  // A state whose image name starts with a zero byte falls back to the normal tab image.
  if (!image.image[0]) image = object()->Get<skinfile::NinePart>(object()->OffsetOf("NORMAL.TABIMAGE"));
  return image;
}

void TabSkin::DrawContent(HDC dc, const RECT& r, const Tab& tab, HIMAGELIST images) {
  SIZE extent = {};
  // The measured width drives LayoutTabContent; DrawTextA then centres and ellipsises the text
  // inside the rectangle it returns.
  GetTextExtentPoint32A(dc, tab.text.c_str(), static_cast<int>(tab.text.size()), &extent);
  int iw = 0, ih = 0;
  // The icon size stays 0 x 0 without an image list or an index, which lays the text out alone
  // with no gap.
  if (images && tab.image >= 0) ImageList_GetIconSize(images, &iw, &ih);
  TabContent content = LayoutTabContent(ToPixel(r), extent.cx, extent.cy, iw, ih);
  if (content.hasIcon) ImageList_Draw(images, tab.image, dc, content.icon.left, content.icon.top, ILD_TRANSPARENT);
  std::string effect = std::string(kLookNames[tab.look]) + ".TEXTEFFECT";
  SetTextColor(dc, TextColorOf(object()->Get<skinfile::TextStyle>(object()->OffsetOf(effect))));
  RECT text = ToRect(content.text);
  DrawTextA(dc, tab.text.c_str(), static_cast<int>(tab.text.size()), &text,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void TabSkin::DrawTab(HDC dc, const Tab& tab, TabSide side, HIMAGELIST images, COLORREF key) {
  const RECT& r = tab.rect;
  int width = r.right - r.left, height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return;
  skinfile::NinePart image = TabImage(tab.look);
  if (side == TabSide::kTop) {
    skindraw::DrawNinePartKeyed(dc, r, image, Skin(), key);
    DrawContent(dc, r, tab, images);
    return;
  }
  // The image (and for side tabs the content) on a canvas of its own, then turned.
  bool sideways = side == TabSide::kLeft || side == TabSide::kRight;
  // Side tabs are drawn as if they were on top, so the canvas swaps width and height; e.g. a left
  // tab 30 wide and 80 tall gets an 80 x 30 canvas.
  int cw = sideways ? height : width, ch = sideways ? width : height;
  skindraw::MemoryCanvas canvas(dc, cw, ch);
  if (!canvas.Ready()) return;
  RECT whole = {0, 0, cw, ch};
  // The key colour fills whatever the nine-part image leaves, so DrawImageTransparent lets the
  // background show through there after turning.
  skindraw::FillSolid(canvas.Dc(), whole, key);
  skindraw::DrawNinePart(canvas.Dc(), whole, image, Skin(), GetSysColor(COLOR_BTNFACE), true);
  // Only the icon goes on the canvas, so it turns with the image; the text is placed afterwards
  // with TextOutA.
  if (sideways && images && tab.image >= 0) {
    Tab iconOnly = tab;
    iconOnly.text.clear();
    DrawContent(canvas.Dc(), whole, iconOnly, images);
  }
  skindraw::Image drawn = skindraw::BitmapToImage(static_cast<HBITMAP>(GetCurrentObject(canvas.Dc(), OBJ_BITMAP)));
  // Bottom tabs are mirrored, left tabs turned by 270 degrees and right tabs by 90, each back to
  // the tab's shape.
  if (side == TabSide::kBottom) drawn = drawn.MirrorVertical();
  else if (side == TabSide::kLeft) drawn = drawn.Rotate270();
  else drawn = drawn.Rotate90();
  skindraw::DrawImageTransparent(dc, drawn, r, key);
  if (side == TabSide::kBottom) {
    // Bottom tab content is drawn upright over the mirrored image, so its text reads normally.
    DrawContent(dc, r, tab, images);
    return;
  }
  // Side tabs: the text at its turned place; the application gives a turned font.
  SIZE extent = {};
  GetTextExtentPoint32A(dc, tab.text.c_str(), static_cast<int>(tab.text.size()), &extent);
  int iw = 0, ih = 0;
  if (images && tab.image >= 0) ImageList_GetIconSize(images, &iw, &ih);
  TabContent content = LayoutTabContent({0, 0, cw, ch}, extent.cx, extent.cy, iw, ih);
  std::string effect = std::string(kLookNames[tab.look]) + ".TEXTEFFECT";
  SetTextColor(dc, TextColorOf(object()->Get<skinfile::TextStyle>(object()->OffsetOf(effect))));
  PixelRect t = content.text;
  int textHeight = std::min(static_cast<int>(extent.cy), ch);
  // The text band is centred across the canvas height and clamped to it; e.g. ch 30 and a 16-pixel
  // font give rows 7 to 23.
  t.top = (ch - textHeight) / 2;
  t.bottom = t.top + textHeight;
  if (side == TabSide::kLeft) {
    PixelRect u = UprightRect(t, height);
    TextOutA(dc, r.left + u.left, r.top + u.bottom, tab.text.c_str(), static_cast<int>(tab.text.size()));
  } else {
    // Canvas row y becomes column width - y and canvas column x becomes row x; e.g. width 30 and
    // rows 7 to 23 give columns 7 to 23. The text starts at the turned band's right edge and top.
    PixelRect u = {width - t.bottom, t.left, width - t.top, t.right};
    TextOutA(dc, r.left + u.right, r.top + u.top, tab.text.c_str(), static_cast<int>(tab.text.size()));
  }
}

void TabSkin::Paint(HDC dc) {
  if (!object()) {
    CallSaved(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    return;
  }
  const skinfile::SkinObject& o = *object();
  RECT client;
  GetClientRect(window_, &client);
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  // The background image is drawn unless the object is TRANSPARENT and the parent's background was
  // painted.
  if (!o.Get<int32_t>(o.OffsetOf("TRANSPARENT")) || !PaintParentBackground(dc))
    skindraw::DrawNinePart(dc, client, o.Get<skinfile::NinePart>(o.OffsetOf("BACKGROUND")), Skin(), face, true);

  DWORD style = GetWindowLongA(window_, GWL_STYLE);
  TabSide side = TabSideOf(style);
  int count = static_cast<int>(CallSaved(TCM_GETITEMCOUNT, 0, 0));
  std::vector<RECT> rects;
  std::vector<PixelRect> pixels;
  for (int i = 0; i < count; ++i) {
    RECT r = {};
    // Tabs whose rectangle cannot be read are left out of both the page calculation and the
    // drawing.
    if (!CallSaved(TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r))) continue;
    rects.push_back(r);
    pixels.push_back(ToPixel(r));
  }
  // FRAME is drawn over the page after the background and before the tabs, so tabs overlapping the
  // page by one pixel cover its edge.
  RECT page = ToRect(TabPageRect(ToPixel(client), pixels, side));
  skindraw::DrawNinePart(dc, page, o.Get<skinfile::NinePart>(o.OffsetOf("FRAME")), Skin(), face, true);

  uint32_t key;
  bool keyed;
  Skin().Transparency(&key, &keyed);
  HIMAGELIST images = reinterpret_cast<HIMAGELIST>(CallSaved(TCM_GETIMAGELIST, 0, 0));
  // Restores the font and background mode when Paint returns; TRANSPARENT keeps text from painting
  // boxes over the tab images.
  skindraw::SavedDc saved(dc);
  SelectObject(dc, reinterpret_cast<HFONT>(CallSaved(WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  for (const Tab& tab : ReadTabs(rects)) DrawTab(dc, tab, side, images, key);
}

// Gives a child the control's painting behind it. The whole control is painted off screen, then
// the child's area is copied to the child's dc at its origin. Returns 1 only when something was
// copied.
LRESULT TabSkin::OnPaintBackground(HDC dc, HWND child) {
  RECT client, under;
  GetClientRect(window_, &client);
  GetClientRect(child, &under);
  MapWindowPoints(child, window_, reinterpret_cast<POINT*>(&under), 2);
  skindraw::MemoryCanvas canvas(dc, client.right, client.bottom);
  if (!canvas.Ready()) return 0;
  Paint(canvas.Dc());
  BitBlt(dc, 0, 0, under.right - under.left, under.bottom - under.top, canvas.Dc(), under.left, under.top, SRCCOPY);
  return 1;
}

void TabSkin::OnMouseMove(LPARAM lParam) {
  TCHITTESTINFO hit = {{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}, 0};
  int over = static_cast<int>(CallSaved(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  // Repaints only when the tab under the mouse changes; -1 from TCM_HITTEST means no tab.
  if (over == hot_) return;
  hot_ = over;
  InvalidateRect(window_, nullptr, FALSE);
}

LRESULT TabSkin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SKIN_PAINTBACKGROUND:
      return OnPaintBackground(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_MOUSEMOVE:
      OnMouseMove(lParam);
      break;
    case WM_MOUSELEAVE:
      hot_ = -1;
      break;
    default:
      break;
  }
  return ControlSkinner::HandleMessage(message, wParam, lParam);
}

}  // namespace

ControlSkinner* MakeTabSkin(const ControlKind& kind) { return new TabSkin(kind); }

}  // namespace skin
