#include "tools/skinview/gallery_samples.h"

#include <commctrl.h>

#include <cstdio>

#include "tools/skinview/gallery_ids.h"

namespace skinview {

namespace {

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
  for (int row = 0; row < 40; ++row) {
    char name[32], size[16];
    std::snprintf(name, sizeof name, "文件 %02d.txt", row + 1);
    std::snprintf(size, sizeof size, "%d KB", (row * 37) % 500 + 1);
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = name;
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    item.iSubItem = 1;
    item.pszText = size;
    SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    item.iSubItem = 2;
    item.pszText = const_cast<char*>(row % 3 ? "文本文档" : "压缩文件");
    SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
  }
  ListView_SetItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
}

void FillTreeView(HWND tree) {
  const char* groups[] = {"常用工具", "网络工具", "系统工具"};
  const char* leaves[][3] = {{"便签", "时钟", "计算器"}, {"下载", "测速", "域名查询"}, {"清理", "启动项", "进程"}};
  for (int g = 0; g < 3; ++g) {
    HTREEITEM group = AddTreeItem(tree, TVI_ROOT, groups[g]);
    for (const char* leaf : leaves[g]) AddTreeItem(tree, group, leaf);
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
  AppendMenuA(menu, MF_STRING, kIdPopupFirst, "复制(&C)");
  AppendMenuA(menu, MF_STRING | MF_GRAYED, kIdPopupFirst + 1, "粘贴(&P)");
  AppendMenuA(menu, MF_STRING | MF_CHECKED, kIdPopupFirst + 2, "自动换行(&W)");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  HMENU more = CreatePopupMenu();
  AppendMenuA(more, MF_STRING, kIdPopupFirst + 3, "子菜单项一");
  AppendMenuA(more, MF_STRING, kIdPopupFirst + 4, "子菜单项二");
  AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(more), "更多(&M)");
  return menu;
}

void DrawOwnerDrawButton(const DRAWITEMSTRUCT& item) {
  RECT r = item.rcItem;
  bool pressed = item.itemState & ODS_SELECTED;
  DrawFrameControl(item.hDC, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  char text[64];
  GetWindowTextA(item.hwndItem, text, sizeof text);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, RGB(128, 0, 0));
  DrawTextA(item.hDC, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace skinview
