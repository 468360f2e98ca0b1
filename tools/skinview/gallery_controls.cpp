/*
 * Builds the gallery's content: a rebar at the top, then captions and controls laid out in four
 * columns from two tables, the button-states panel and a status bar, and finally fills them with
 * sample data. Controls are found again by id through GetDlgItem, so FillControls and the later
 * calls (HandScrollBarsToEngine, StepProgressBars, PrepareShot) work only after
 * CreateGalleryControls has made the windows. Place turns a column and column-relative offsets
 * into client coordinates below the rebar.
 */
#include "tools/skinview/gallery_controls.h"

#include <commctrl.h>

#include <cstdio>
#include <initializer_list>

#include "skin/engine/skin_engine.h"
#include "tools/skinview/gallery_button_states.h"
#include "tools/skinview/gallery_samples.h"

namespace skinview {

namespace {

// Four columns of groups, then a row across them with every look of the button
// family; y is measured from the top of the content below the rebar.
constexpr int kColumnWidth = 228;
// The left edges are 240 apart, so each 228-pixel column leaves a 12-pixel gap before the next.
constexpr int kColumn[4] = {12, 252, 492, 732};
constexpr int kStatesTop = 500;
constexpr int kContentTop = 40;
constexpr int kContentHeight = 604;
constexpr int kStatusHeight = 22;

struct Caption {
  int column, y;
  const char* text;
};

const Caption kCaptions[] = {
    {0, 0, "按钮"},           {0, 88, "复选框与单选按钮"}, {0, 206, "分组框"},     {0, 292, "静态控件"},
    {0, 402, "进度条"},       {1, 0, "编辑框"},            {1, 182, "组合框"},     {1, 350, "列表框"},
    {2, 0, "列表视图与表头"}, {2, 232, "树视图"},          {3, 0, "选项卡"},       {3, 112, "滑块"},
    {3, 214, "滚动条"},       {3, 306, "微调按钮"},        {3, 360, "菜单与提示"}, {3, 418, "IP 地址与日期"},
    {0, kStatesTop, "按钮的各种状态"},
};

// One row of kControls holds the column index, offset and size, window class, text, style bits on
// top of WS_CHILD | WS_VISIBLE, and the id that the code below looks the control up by.
struct Control {
  int column, x, y, width, height;  // x from the column's left edge
  const char* className;
  const char* text;
  DWORD style;
  int id;
};

const DWORD kTab = WS_TABSTOP;
const DWORD kButton = BS_PUSHBUTTON | kTab;

// Rows are created in table order. For example, the row {1, 0, 20, 228, 22} becomes the rectangle
// from (252, 60) to (480, 82).
const Control kControls[] = {
    {0, 0, 20, 110, 26, "Button", "普通按钮", kButton, 1001},
    {0, 118, 20, 110, 26, "Button", "默认按钮", BS_DEFPUSHBUTTON | kTab, 1002},
    {0, 0, 50, 110, 26, "Button", "禁用按钮", kButton | WS_DISABLED, 1003},
    {0, 118, 50, 110, 26, "Button", "自绘(不换肤)", BS_OWNERDRAW | kTab, kIdOwnerDraw},
    {0, 0, 108, 110, 20, "Button", "选中", BS_AUTOCHECKBOX | kTab, 1010},
    {0, 118, 108, 110, 20, "Button", "未选中", BS_AUTOCHECKBOX | kTab, 1011},
    {0, 0, 130, 110, 20, "Button", "不确定", BS_AUTO3STATE | kTab, 1012},
    {0, 118, 130, 110, 20, "Button", "禁用且选中", BS_AUTOCHECKBOX | WS_DISABLED, 1013},
    {0, 0, 152, 110, 20, "Button", "单选选中", BS_AUTORADIOBUTTON | WS_GROUP | kTab, 1014},
    {0, 118, 152, 110, 20, "Button", "单选未选中", BS_AUTORADIOBUTTON, 1015},
    {0, 0, 174, 110, 20, "Button", "单选禁用", BS_AUTORADIOBUTTON | WS_DISABLED, 1016},
    {0, 0, 224, 228, 56, "Button", "分组", BS_GROUPBOX, 1020},
    {0, 12, 246, 200, 20, "Button", "框内的复选框", BS_AUTOCHECKBOX | WS_GROUP | kTab, 1021},
    {0, 0, 318, 110, 20, "Static", "静态文本", SS_LEFT, 1030},
    {0, 124, 312, 32, 32, "Static", "", SS_ICON, 1031},
    {0, 168, 312, 48, 32, "Static", "", SS_BITMAP, 1032},
    {0, 0, 352, 228, 2, "Static", "", SS_ETCHEDHORZ, 1033},
    {0, 0, 360, 228, 30, "Static", "", SS_ETCHEDFRAME, 1034},
    {0, 0, 422, 190, 18, PROGRESS_CLASSA, "", 0, kIdProgress},
    {0, 0, 446, 190, 18, PROGRESS_CLASSA, "", PBS_SMOOTH, kIdProgressSmooth},
    {0, 204, 402, 24, 62, PROGRESS_CLASSA, "", PBS_VERTICAL, kIdProgressVertical},
    {1, 0, 20, 228, 22, "Edit", "单行编辑框", ES_AUTOHSCROLL | WS_BORDER | kTab, 1050},
    {1, 0, 46, 228, 70, "Edit", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL |
                                        WS_BORDER | kTab, 1051},
    {1, 0, 122, 228, 22, "Edit", "只读编辑框", ES_READONLY | WS_BORDER | kTab, 1052},
    {1, 0, 148, 228, 22, "Edit", "禁用编辑框", WS_BORDER | WS_DISABLED, 1053},
    {1, 0, 202, 228, 150, "ComboBox", "", CBS_DROPDOWN | WS_VSCROLL | kTab, 1060},
    {1, 0, 230, 228, 150, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | kTab, 1061},
    {1, 0, 258, 228, 84, "ComboBox", "", CBS_SIMPLE | WS_VSCROLL | kTab, 1062},
    {1, 0, 370, 228, 110, "ListBox", "", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | LBS_NOINTEGRALHEIGHT | kTab, 1070},
    {2, 0, 20, 228, 200, WC_LISTVIEWA, "", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | kTab, 1071},
    {2, 0, 252, 228, 112, WC_TREEVIEWA, "",
     TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS | TVS_SHOWSELALWAYS | WS_BORDER | kTab, 1072},
    {2, 0, 368, 228, 112, WC_TREEVIEWA, "", TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS | WS_BORDER | kTab,
     kIdFocusedTree},
        {3, 0, 20, 228, 42, WC_TABCONTROLA, "", TCS_FIXEDWIDTH | kTab, 1080},
    {3, 0, 64, 160, 42, WC_TABCONTROLA, "", TCS_BOTTOM | TCS_FIXEDWIDTH | kTab, 1087},
    {3, 164, 64, 64, 42, WC_TABCONTROLA, "", TCS_FIXEDWIDTH | WS_DISABLED, 1088},
    {3, 0, 132, 180, 30, TRACKBAR_CLASSA, "", TBS_AUTOTICKS | kTab, 1081},
    {3, 194, 112, 34, 90, TRACKBAR_CLASSA, "", TBS_VERT | TBS_AUTOTICKS | kTab, 1082},
    {3, 0, 232, 180, 17, "ScrollBar", "", SBS_HORZ, 1083},
    {3, 0, 256, 180, 17, "ScrollBar", "", SBS_HORZ | WS_DISABLED, kIdScrollBarDisabled},
    {3, 204, 214, 17, 80, "ScrollBar", "", SBS_VERT, 1084},
    {3, 0, 326, 90, 22, "Edit", "5", ES_NUMBER | WS_BORDER | kTab, 1085},
    {3, 0, 380, 110, 26, "Button", "弹出菜单", kButton, kIdPopupMenuButton},
    {3, 118, 380, 110, 26, "Button", "显示提示", kButton, kIdTipButton},
    {3, 0, 438, 150, 22, WC_IPADDRESSA, "", kTab, 1092},
    {3, 0, 466, 150, 22, DATETIMEPICK_CLASSA, "", DTS_SHORTDATEFORMAT | kTab, 1093},
};

// Inserts the texts at positions 0, 1, 2 and on in order, then selects index `selected` among
// them.
void FillTabs(HWND tabs, std::initializer_list<const char*> texts, int selected) {
  int i = 0;
  for (const char* text : texts) {
    TCITEMA tab = {};
    tab.mask = TCIF_TEXT;
    tab.pszText = const_cast<char*>(text);
    SendMessageA(tabs, TCM_INSERTITEMA, i++, reinterpret_cast<LPARAM>(&tab));
  }
  SendMessageA(tabs, TCM_SETCURSEL, selected, 0);
}

// Every control gets WS_CHILD | WS_VISIBLE added and the stock GUI font. FALSE in WM_SETFONT skips
// an immediate redraw.
HWND Create(HWND parent, const char* className, const char* text, DWORD style, RECT r, int id) {
  HWND control = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                                 r.right - r.left, r.bottom - r.top, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
  if (control) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return control;
}

// Column 3 with x 90 and y 326 gives left 732 + 90 = 822 and top 40 + 326 = 366.
RECT Place(int column, int x, int y, int width, int height) {
  int left = kColumn[column] + x, top = kContentTop + y;
  return {left, top, left + width, top + height};
}

void FillControls(HWND window) {
  // Looks controls up by id, so every id below must belong to a control that CreateGalleryControls
  // has already made.
  auto item = [&](int id) { return GetDlgItem(window, id); };
  SendMessageA(item(1010), BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(item(1012), BM_SETCHECK, BST_INDETERMINATE, 0);
  SendMessageA(item(1013), BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(item(1014), BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(item(1031), STM_SETICON, reinterpret_cast<WPARAM>(LoadIcon(nullptr, IDI_INFORMATION)), 0);
  SendMessageA(item(1032), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(SampleBitmap()));
  // All three progress bars run 0-100 in steps of 5; the vertical one starts at 60, the others at
  // 40.
  for (int id : {kIdProgress, kIdProgressSmooth, kIdProgressVertical}) {
    SendMessageA(item(id), PBM_SETRANGE32, 0, 100);
    SendMessageA(item(id), PBM_SETSTEP, 5, 0);
    SendMessageA(item(id), PBM_SETPOS, id == kIdProgressVertical ? 60 : 40, 0);
  }
  SetWindowTextA(item(1051), "多行编辑框，\r\n带滚动条。\r\n第三行\r\n第四行\r\n第五行\r\n第六行\r\n"
                             "这一行写得很长很长，长到需要横向滚动才能看完。");
  const char* choices[] = {"选项一", "选项二", "选项三", "选项四", "选项五"};
  for (int id : {1060, 1061, 1062})
    for (const char* choice : choices) SendMessageA(item(id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice));
  // The expression id - 1060 selects item 0, 1 and 2 in the three combo boxes, one per style.
  for (int id : {1060, 1061, 1062}) SendMessageA(item(id), CB_SETCURSEL, id - 1060, 0);
  for (int i = 1; i <= 20; ++i) {
    char text[32];
    std::snprintf(text, sizeof text, "列表项 %d", i);
    SendMessageA(item(1070), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendMessageA(item(1070), LB_SETCURSEL, 2, 0);
  FillListView(item(1071));
  FillTreeView(item(1072));
  FillTreeView(item(kIdFocusedTree));
  // The first tree selects the first leaf of the first group and the focused tree the second leaf,
  // so the two selections differ.
  for (int id : {1072, static_cast<int>(kIdFocusedTree)}) {
    HTREEITEM first = TreeView_GetChild(item(id), TreeView_GetRoot(item(id)));
    TreeView_SelectItem(item(id), id == 1072 ? first : TreeView_GetNextSibling(item(id), first));
  }
  FillTabs(item(1080), {"常规", "外观", "高级", "很长的选项卡名字"}, 0);
  FillTabs(item(1087), {"常规", "外观", "高级"}, 1);
  FillTabs(item(1088), {"禁用"}, 0);
  // The bottom and disabled tab controls get fixed 50 × 20 tabs.
  for (int id : {1087, 1088}) SendMessageA(item(id), TCM_SETITEMSIZE, 0, MAKELPARAM(50, 20));
  // Fixed narrow tabs: the last one's icon sits at its left edge, its text ends in "...".
  SendMessageA(item(1080), TCM_SETITEMSIZE, 0, MAKELPARAM(54, 20));
  // The image list holds one 16 × 16 icon at index 0. Only tab 3 is given it through TCIF_IMAGE;
  // the other tabs stay text-only.
  HIMAGELIST icons = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
  ImageList_AddIcon(icons, LoadIcon(nullptr, IDI_INFORMATION));
  SendMessageA(item(1080), TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(icons));
  TCITEMA withIcon = {};
  withIcon.mask = TCIF_IMAGE;
  withIcon.iImage = 0;
  SendMessageA(item(1080), TCM_SETITEMA, 3, reinterpret_cast<LPARAM>(&withIcon));
  // Tab 1 is drawn highlighted while tab 0 stays the selected one.
  SendMessageA(item(1080), TCM_HIGHLIGHTITEM, 1, MAKELPARAM(TRUE, 0));
  for (int id : {1081, 1082}) {
    // Sets the range 0-10 without a redraw, then position 4 with a redraw.
    SendMessageA(item(id), TBM_SETRANGE, FALSE, MAKELPARAM(0, 10));
    SendMessageA(item(id), TBM_SETPOS, TRUE, 4);
  }
  // The fields follow SCROLLINFO order: range 0-100, page 20, position 30. The thumb therefore
  // covers about a fifth of the track and can move up to 100 - 20 + 1 = 81.
  SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 20, 30, 0};
  for (int id : {1083, 1084, int(kIdScrollBarDisabled)}) SetScrollInfo(item(id), SB_CTL, &info, TRUE);
  SendMessageA(item(1092), IPM_SETADDRESS, 0, MAKEIPADDRESS(127, 0, 0, 1));
}

// Must run after the kControls loop, because the buddy edit 1085 has to exist. It sits at x 90 in
// column 3, just right of that 90-wide edit, and UDS_SETBUDDYINT writes its value (0-99, starting
// at 5) into the edit.
void CreateUpDown(HWND window) {
  RECT r = Place(3, 90, 326, 18, 22);
  HWND upDown = Create(window, UPDOWN_CLASSA, "", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, r, 1086);
  SendMessageA(upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(GetDlgItem(window, 1085)), 0);
  SendMessageA(upDown, UDM_SETRANGE32, 0, 99);
  SendMessageA(upDown, UDM_SETPOS32, 0, 5);
}

// Appends a band (index -1) holding `child`, with a minimum width of 60. The band's minimum height
// is the child's current window height, so the child must be sized before it is added.
void AddBand(HWND rebar, const char* text, HWND child, int width) {
  RECT r;
  GetWindowRect(child, &r);
  REBARBANDINFOA band = {};
  band.cbSize = REBARBANDINFOA_V3_SIZE;
  band.fMask = RBBIM_TEXT | RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_STYLE;
  band.fStyle = RBBS_CHILDEDGE | RBBS_GRIPPERALWAYS;
  band.lpText = const_cast<char*>(text);
  band.hwndChild = child;
  band.cxMinChild = 60;
  band.cyMinChild = r.bottom - r.top;
  band.cx = width;
  SendMessageA(rebar, RB_INSERTBANDA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band));
}

void CreateRebar(HWND window) {
  // Created with an empty rectangle; CCS_TOP lets the rebar place and size itself along the
  // parent's top edge.
  HWND rebar = Create(window, REBARCLASSNAMEA, "", RBS_VARHEIGHT | RBS_BANDBORDERS | CCS_NODIVIDER | CCS_TOP |
                                                        WS_CLIPCHILDREN | WS_CLIPSIBLINGS, {0, 0, 0, 0}, kIdRebar);
  HWND combo = Create(rebar, "ComboBox", "", CBS_DROPDOWN | WS_VSCROLL, {0, 0, 200, 150}, 1111);
  SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("皮肤画廊"));
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  HWND toolbar = Create(rebar, TOOLBARCLASSNAMEA, "",
                        TBSTYLE_FLAT | TBSTYLE_LIST | CCS_NORESIZE | CCS_NODIVIDER | CCS_NOPARENTALIGN,
                        {0, 0, 300, 24}, 1112);
  // TB_BUTTONSTRUCTSIZE must come before any button is added. The 0 × 0 bitmap size, together with
  // I_IMAGENONE below, gives text-only buttons.
  SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageA(toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(0, 0));
  const char* labels[] = {"新建", "打开", "保存"};
  for (int i = 0; i < 3; ++i) {
    TBBUTTON button = {};
    button.iBitmap = I_IMAGENONE;
    // Command ids are 1113, 1114 and 1115, and iString takes the index that TB_ADDSTRINGA returns
    // for the label.
    button.idCommand = 1113 + i;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE;
    button.iString = SendMessageA(toolbar, TB_ADDSTRINGA, 0, reinterpret_cast<LPARAM>(labels[i]));
    SendMessageA(toolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
  }
  AddBand(rebar, "地址", combo, 420);
  AddBand(rebar, "工具", toolbar, 400);
}

void CreateStatusBar(HWND window) {
  HWND status = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0, window,
                                reinterpret_cast<HMENU>(kIdStatusBar), GetModuleHandleA(nullptr), nullptr);
  SendMessageA(status, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  // The first part ends 480 pixels from the left, and -1 stretches the second part to the right
  // edge.
  int parts[] = {480, -1};
  SendMessageA(status, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
}

}  // namespace

// The client area is 732 + 228 + 12 = 972 wide and 40 + 604 + 22 = 666 tall.
SIZE GalleryClientSize() { return {kColumn[3] + kColumnWidth + 12, kContentTop + kContentHeight + kStatusHeight}; }

void CreateGalleryControls(HWND window) {
  CreateRebar(window);
  for (const Caption& c : kCaptions) {
    // Column 3 captions at y 112 and 214 are cut to 180 pixels, so they stay left of the vertical
    // trackbar at x 194 and the vertical scroll bar at x 204.
    int width = c.column == 3 && c.y >= 112 && c.y < 306 ? 180 : kColumnWidth;  // beside the vertical ones
    // All captions share id -1, so none of them is looked up by id later.
    Create(window, "Static", c.text, SS_LEFT | SS_NOPREFIX, Place(c.column, 0, c.y, width, 16), -1);
  }
  for (const Control& c : kControls)
    Create(window, c.className, c.text, c.style, Place(c.column, c.x, c.y, c.width, c.height), c.id);
  CreateUpDown(window);
  SIZE states = ButtonStatesSize();
  // The panel sits 20 pixels under its caption: its top is 40 + 520 = 560 and its height 76, so it
  // ends at 636, inside the content bottom at 644.
  CreateButtonStates(window, Place(0, 0, kStatesTop + 20, states.cx, states.cy), kIdButtonStates);
  CreateStatusBar(window);
  // Runs last, because it looks up the controls made above by id.
  FillControls(window);
}

void HandScrollBarsToEngine(HWND window) {
  // Covers the multiline edit, list box, list view and tree view 1072; the focused tree is not
  // among them.
  for (int id : {1051, 1070, 1071, 1072}) {
    HWND control = GetDlgItem(window, id);
    // A control skinner that already handed them over keeps them.
    if (control && !GetPropA(control, "SkinScrollState")) EnableSkinScrollbars(control, SB_BOTH);
  }
  // Scrolled a little, so the bars show a thumb away from the start.
  SendMessageA(GetDlgItem(window, 1071), LVM_SCROLL, 0, 120);
  // After the handover, the list view is scrolled down 120 pixels and the list box to top item 6.
  SendMessageA(GetDlgItem(window, 1070), LB_SETTOPINDEX, 6, 0);
}

void StepProgressBars(HWND window) {
  for (int id : {kIdProgress, kIdProgressSmooth, kIdProgressVertical}) {
    HWND bar = GetDlgItem(window, id);
    // Starting from 40 in steps of 5, the bars reach 100 after 12 calls and return to 0 on the
    // next call. The vertical bar, starting at 60, reaches 100 after 8 calls.
    if (SendMessageA(bar, PBM_GETPOS, 0, 0) >= 100) SendMessageA(bar, PBM_SETPOS, 0, 0);
    else SendMessageA(bar, PBM_STEPIT, 0, 0);
  }
}

void PrepareShot(HWND window) {
  // One tree with the focus, the other showing its selection without it; one list open.
  SetFocus(GetDlgItem(window, kIdFocusedTree));
  HWND combo = GetDlgItem(window, 1061);
  // Opens the drop-down list of combo 1061. Its list window is then repainted at once, frame
  // included, rather than on a later paint message.
  SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
  COMBOBOXINFO info = {};
  info.cbSize = sizeof info;
  if (GetComboBoxInfo(combo, &info) && info.hwndList)
    RedrawWindow(info.hwndList, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}

}  // namespace skinview
