// Drawing a popup menu: its frame, rows, separators, checks and submenu arrows.
#include <algorithm>

#include "skin/draw/gdi_draw.h"
#include "skin/menu/popup_menu.h"
#include "skin/menu/popup_menu_parts.h"

namespace skin {

using namespace popup_parts;

// Everything is drawn into an off-screen canvas sized to the client area and copied to dc with one
// BitBlt at the end. If the canvas yields no DC, nothing is painted.
void PopupMenu::Paint(HDC dc) {
  RECT client;
  GetClientRect(window_, &client);
  canvas_.Fit(dc, client.right, client.bottom);
  HDC image = canvas_.Dc();
  if (!image) return;
  RECT content = Content();
  if (look_.object && look_.skin) {
    // Frame parts are laid out for the current client size. Empty parts are skipped, and kClient
    // is left to the content drawing below.
    skinframe::Parts parts = skinframe::LayoutParts(look_.design, client.right, client.bottom);
    for (int i = 0; i < skinfile::kPartCount; ++i) {
      if (i == skinfile::kClient) continue;
      RECT r = ToRect(parts[i]);
      if (r.right > r.left && r.bottom > r.top)
        skindraw::DrawImagePiece(image, r, look_.frame[i], *look_.skin, look_.frameColor, true);
    }
  } else {
    // Unskinned fallback: a one-pixel border of frameColor around a clientColor fill.
    skindraw::FillSolid(image, client, look_.frameColor);
    RECT inner = client;
    InflateRect(&inner, -1, -1);
    skindraw::FillSolid(image, inner, look_.clientColor);
  }
  if (look_.skin && Present(look_.client))
    skindraw::DrawImagePiece(image, content, look_.client, *look_.skin, look_.clientColor, true);
  else
    skindraw::FillSolid(image, content, look_.clientColor);

  skinmenu::ScrollLayout rows = Rows();
  int count = static_cast<int>(items_->size());
  // Keeps the last page full. With 10 items and 6 visible rows, first_ is at most 4; with fewer
  // items than rows it becomes 0.
  first_ = std::min(first_, std::max(count - rows.visible, 0));
  {
    // SavedDc confines the content clip to this block, so rows can't paint over the frame, and the
    // clip is gone before the scroll arrows and the BitBlt.
    skindraw::SavedDc saved(image);
    IntersectClipRect(image, content.left, content.top, content.right, content.bottom);
    for (int i = first_; i < std::min(first_ + rows.visible, count); ++i) {
      // ItemRect gives a rectangle relative to the content area, so it is shifted by the content
      // origin.
      RECT r = ToRect(skinmenu::ItemRect(rows, Width(content), rowHeight_, first_, i));
      OffsetRect(&r, content.left, content.top);
      PaintItem(image, i, r);
    }
  }
  // The arrows are 8-pixel-wide triangles centred horizontally in the up and down zones, drawn in
  // the normal text colour.
  if (rows.scrolls) {
    int m = content.left + Width(content) / 2;
    int top = content.top + rows.upZone.top;
    int b = content.top + rows.downZone.bottom;
    POINT up[3] = {{m - 4, top + 4}, {m, top}, {m + 4, top + 4}};
    POINT down[3] = {{m - 4, b - 5}, {m + 4, b - 5}, {m, b - 1}};
    skindraw::FillTriangle(image, up, look_.text);
    skindraw::FillTriangle(image, down, look_.text);
  }
  BitBlt(dc, 0, 0, client.right, client.bottom, image, 0, 0, SRCCOPY);
}

// Owner-drawn items are handed to the owner, and separators return early. Other rows draw
// highlight, text, check or icon, then submenu arrow, so glyphs land on top of the highlight.
void PopupMenu::PaintItem(HDC dc, int index, RECT r) {
  const PopupItem& item = (*items_)[index];
  const skinfile::NinePart& a = look_.active;
  // The active image's margins set the text and glyph insets for every row, hot or not.
  int ml = a.marginLeft, mt = a.marginTop, mr = a.marginRight, mb = a.marginBottom;
  int h = Height(r);
  bool disabled = skinmenu::IsDisabled(item.state);
  bool checked = (item.state & MF_CHECKED) != 0;
  if (item.ownerDraw) {
    DRAWITEMSTRUCT draw = {};
    draw.CtlType = ODT_MENU;
    draw.itemID = item.command;
    draw.itemAction = ODA_DRAWENTIRE;
    draw.itemState = (item.hot ? ODS_SELECTED : 0) | (disabled ? ODS_GRAYED | ODS_DISABLED : 0) |
                     (checked ? ODS_CHECKED : 0);
    // For menus, hwndItem carries the menu handle rather than a window.
    draw.hwndItem = reinterpret_cast<HWND>(item.menu);
    draw.hDC = dc;
    draw.rcItem = r;
    draw.itemData = item.data;
    // SavedDc restores whatever the owner changes in the DC while handling WM_DRAWITEM.
    skindraw::SavedDc saved(dc);
    SendMessageA(owner_, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
    return;
  }
  if (skinmenu::IsSeparator(item.state)) {
    if (look_.skin && Present(look_.separator)) {
      int sh = look_.separator.bottom - look_.separator.top;
      // Centres a shorter separator image. Row height 20 with image height 6 shrinks the rectangle
      // by 7 on each side, leaving 6.
      if (sh < h) InflateRect(&r, 0, -(h - sh) / 2);
      skindraw::DrawNinePartKeyed(dc, r, look_.separator, *look_.skin, look_.key);
    } else {
      RECT line = {r.left + 2, (r.top + r.bottom) / 2, r.right - 2, r.bottom};
      DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
    }
    return;
  }
  if (item.hot) {
    if (look_.skin && Present(a)) skindraw::DrawNinePartKeyed(dc, r, a, *look_.skin, look_.key);
    else skindraw::FillSolid(dc, r, look_.activeColor);
  }
  // The colour choice runs disabled first, then hot, then normal.
  COLORREF ink = disabled ? look_.disabledText : item.hot ? look_.hotText : look_.text;
  {
    skindraw::SavedDc saved(dc);
    // The default item is drawn bold.
    SelectObject(dc, (item.state & MFS_DEFAULT) && boldFont_ ? boldFont_.get() : font_.get());
    SetTextColor(dc, ink);
    SetBkMode(dc, TRANSPARENT);
    // Leaves a square of row height plus one pixel on the left for the check or icon, and h pixels
    // on the right for the submenu arrow.
    RECT text = {r.left + ml + h + 1, r.top + mt, r.right - h - mr, r.bottom - mb};
    skinmenu::ItemText parts = skinmenu::SplitAtTab(item.text);
    DrawTextA(dc, parts.label.c_str(), static_cast<int>(parts.label.size()), &text, DT_SINGLELINE | DT_VCENTER);
    if (parts.hasTab)
      DrawTextA(dc, parts.accelerator.c_str(), static_cast<int>(parts.accelerator.size()), &text,
                DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
  }
  // The glyph cell is square with side s, one pixel inside the margins. For a row 20 high with top
  // and bottom margins of 2, y is top+3 and s is 14.
  int x = r.left + ml + 1, y = r.top + mt + 1;
  int s = r.bottom - mb - 1 - y;
  if (checked) {
    if (look_.skin && Present(look_.check)) {
      RECT cell = {x, y, x + s - 1, y + s};
      skindraw::DrawImagePieceKeyed(dc, cell, look_.check, *look_.skin, look_.key);
    } else {
      // Fallback mark centred in the left h-wide cell: a 7-pixel circle for radio items, a 6-pixel
      // square otherwise.
      int left = r.left + ml + h / 2 - 3, top = (r.top + r.bottom) / 2 - 3;
      skindraw::OwnedBrush brush(CreateSolidBrush(ink));
      skindraw::SelectGuard select(dc, brush.get());
      skindraw::SelectGuard pen(dc, GetStockObject(NULL_PEN));
      if (item.radio) Ellipse(dc, left, top, left + 7, top + 7);
      else {
        RECT box = {left, top, left + 6, top + 6};
        FillRect(dc, &box, brush.get());
      }
    }
  } else if (s > 0) {
    int imageIndex = images_.Find(item.command);
    HIMAGELIST list = images_.normal;
    if (item.hot && images_.hot) list = images_.hot;
    else if (disabled && images_.disabled) list = images_.disabled;
    if (imageIndex >= 0 && list)
      ImageList_DrawEx(list, imageIndex, dc, x, y, s, s, CLR_NONE, CLR_NONE, ILD_TRANSPARENT);
  }
  if (item.hasSubmenu) {
    if (look_.skin && Present(look_.submenu)) {
      // The submenu image cell is a square as tall as the row's inner height, two pixels in from
      // the right margin.
      int top = r.top + mt + 1, bottom = r.bottom - mb - 1, right = r.right - mr - 2;
      RECT cell = {right - (bottom - top), top, right, bottom};
      skindraw::DrawImagePieceKeyed(dc, cell, look_.submenu, *look_.skin, look_.key);
    } else {
      int x1 = r.right - mr - 8, x2 = r.right - mr - 4, c = (r.top + r.bottom) / 2;
      POINT arrow[3] = {{x1, c - 4}, {x1, c + 4}, {x2, c}};
      skindraw::SelectGuard pen(dc, GetStockObject(NULL_PEN));
      skindraw::FillTriangle(dc, arrow, ink);
    }
  }
}

// Invalidates just that row, using the current first_, and repaints it at once with UpdateWindow.
// A negative index or a missing window is ignored.
void PopupMenu::RepaintItem(int index) {
  if (index < 0 || !window_) return;
  RECT c = Content();
  RECT r = ToRect(skinmenu::ItemRect(Rows(), Width(c), rowHeight_, first_, index));
  OffsetRect(&r, c.left, c.top);
  InvalidateRect(window_, &r, FALSE);
  UpdateWindow(window_);
}

}  // namespace skin
