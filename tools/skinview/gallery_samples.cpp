/*
 * Supplies the gallery's sample content: a drawn bitmap, rows for a list view, groups for a tree
 * view, the main menu bar, a sample popup menu with an image list, and the painting of the
 * owner-drawn button. The creating functions build new GDI, image-list or menu objects and return
 * them to the caller. The fill functions write into the control they are given.
 */
#include "tools/skinview/gallery_samples.h"

#include <commctrl.h>

#include <cstdio>

#include "tools/skinview/gallery_ids.h"

namespace skinview {

namespace {

// Appends `text` as the last child of `parent` (TVI_ROOT for a top-level item) and returns the new
// item's handle, which FillTreeView uses as the parent of the leaves.
HTREEITEM AddTreeItem(HWND tree, HTREEITEM parent, const char* text) {
  TVINSERTSTRUCTA insert = {};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT;
  insert.item.pszText = const_cast<char*>(text);
  return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

}  // namespace

// A blue-to-green ramp with a frame.
HBITMAP SampleBitmap() {
  // The bitmap is drawn column by column with one brush each: red stays at 30, green climbs from
  // 80 to 80 + 47 × 3 = 221, and blue falls from 220 to 79. A 1-pixel black frame follows, and the
  // bitmap is deselected before it is returned.
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 48, 32);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (int x = 0; x < 48; ++x) {
    RECT column = {x, 0, x + 1, 32};
    HBRUSH brush = CreateSolidBrush(RGB(30, 80 + x * 3, 220 - x * 3));
    FillRect(dc, &column, brush);
    DeleteObject(brush);
  }
  RECT all = {0, 0, 48, 32};
  FrameRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

void FillListView(HWND list) {
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  const char* headings[] = {"名称", "大小", "类型"};
  const int widths[] = {84, 58, 64};
  for (int i = 0; i < 3; ++i) {
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<char*>(headings[i]);
    column.cx = widths[i];
    SendMessageA(list, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
  }
  // Forty rows are added. The size column is (row × 37) mod 500 + 1 KB, so row 0 shows 1 KB and
  // row 14 shows 518 mod 500 + 1 = 19 KB. Rows whose index divides by 3 get the second type text.
  for (int row = 0; row < 40; ++row) {
    char name[32], size[16];
    std::snprintf(name, sizeof name, "文件 %02d.txt", row + 1);
    std::snprintf(size, sizeof size, "%d KB", (row * 37) % 500 + 1);
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = name;
    // The item is inserted with its first-column text, then the same struct is reused with
    // iSubItem 1 and 2 to fill the other columns.
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    item.iSubItem = 1;
    item.pszText = size;
    SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    item.iSubItem = 2;
    item.pszText = const_cast<char*>(row % 3 ? "文本文档" : "压缩文件");
    SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
  }
  // Selects the second row, at index 1.
  ListView_SetItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
}

void FillTreeView(HWND tree) {
  const char* groups[] = {"常用工具", "网络工具", "系统工具"};
  const char* leaves[][3] = {{"便签", "时钟", "计算器"}, {"下载", "测速", "域名查询"}, {"清理", "启动项", "进程"}};
  for (int g = 0; g < 3; ++g) {
    HTREEITEM group = AddTreeItem(tree, TVI_ROOT, groups[g]);
    for (const char* leaf : leaves[g]) AddTreeItem(tree, group, leaf);
    // The first two groups are expanded and the third is left collapsed.
    if (g < 2) TreeView_Expand(tree, group, TVE_EXPAND);
  }
}

HMENU CreateGalleryMenu() {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, kIdOpenSkin, "打开皮肤(&O)...");
  AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(file, MF_STRING, kIdExit, "退出(&X)");
  HMENU help = CreatePopupMenu();
  AppendMenuA(help, MF_STRING, kIdAbout, "关于皮肤画廊(&A)");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "文件(&F)");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "帮助(&H)");
  return bar;
}

HMENU CreateSamplePopupMenu() {
  HMENU menu = CreatePopupMenu();
  // Ids kIdPopupFirst + 0 to + 7 go to the items here and in the submenu, and + 101 to + 180 to
  // the 80 items of the long menu, so the two ranges never overlap.
  AppendMenuA(menu, MF_STRING, kIdPopupFirst, "复制(&C)\tCtrl+C");
  AppendMenuA(menu, MF_STRING | MF_GRAYED, kIdPopupFirst + 1, "粘贴(&P)\tCtrl+V");
  AppendMenuA(menu, MF_STRING | MF_CHECKED, kIdPopupFirst + 2, "自动换行(&W)");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, kIdPopupFirst + 3, "左对齐(&L)");
  AppendMenuA(menu, MF_STRING, kIdPopupFirst + 4, "居中(&E)");
  // Marks + 3 as the chosen item between + 3 and + 4, shown with a radio bullet.
  CheckMenuRadioItem(menu, kIdPopupFirst + 3, kIdPopupFirst + 4, kIdPopupFirst + 3, MF_BYCOMMAND);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  HMENU longMenu = CreatePopupMenu();
  for (int i = 1; i <= 80; ++i) {
    char text[32];
    std::snprintf(text, sizeof text, "第 %d 项", i);
    AppendMenuA(longMenu, MF_STRING, kIdPopupFirst + 100 + i, text);
  }
  HMENU more = CreatePopupMenu();
  AppendMenuA(more, MF_STRING, kIdPopupFirst + 5, "打开(&O)...");
  AppendMenuA(more, MF_STRING, kIdPopupFirst + 6, "保存(&S)\tCtrl+S");
  AppendMenuA(more, MF_STRING | MF_DISABLED | MF_GRAYED, kIdPopupFirst + 7, "打印(&P)");
  AppendMenuA(more, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(more, MF_POPUP, reinterpret_cast<UINT_PTR>(longMenu), "很长的菜单(&G)");
  AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(more), "更多(&M)");
  return menu;
}

HIMAGELIST CreateSampleMenuImages() {
  // Holds three 16 × 16 images. Each starts as a magenta square with a rounded square drawn on it,
  // and magenta is passed as the mask colour, so only the rounded shape stays visible.
  HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 3, 0);
  if (!list) return nullptr;
  HDC screen = GetDC(nullptr);
  const COLORREF colors[3] = {RGB(60, 140, 220), RGB(230, 150, 40), RGB(70, 170, 90)};
  for (COLORREF color : colors) {
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all = {0, 0, 16, 16};
    HBRUSH back = CreateSolidBrush(RGB(255, 0, 255));
    FillRect(dc, &all, back);
    DeleteObject(back);
    HBRUSH brush = CreateSolidBrush(color);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    // NULL_PEN leaves the rounded rectangle without an outline.
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    RoundRect(dc, 2, 2, 15, 15, 5, 5);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
    SelectObject(dc, old);
    DeleteDC(dc);
    // The bitmap was deselected from its DC above before the image list copies it. It is deleted
    // afterwards, since the list keeps its own copy.
    ImageList_AddMasked(list, bitmap, RGB(255, 0, 255));
    DeleteObject(bitmap);
  }
  ReleaseDC(nullptr, screen);
  return list;
}

void DrawOwnerDrawButton(const DRAWITEMSTRUCT& item) {
  RECT r = item.rcItem;
  // ODS_SELECTED means the button is held down, so the frame is drawn pushed.
  bool pressed = item.itemState & ODS_SELECTED;
  DrawFrameControl(item.hDC, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  char text[64];
  // Text longer than 63 characters is cut to fit the buffer.
  GetWindowTextA(item.hwndItem, text, sizeof text);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, RGB(128, 0, 0));
  DrawTextA(item.hDC, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace skinview
