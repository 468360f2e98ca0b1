#include "skin/menu/popup_menu.h"

#include <algorithm>
#include <cstring>

#include "skin/core/skin_errors.h"
#include "skin/core/skin_messages.h"
#include "skin/draw/gdi_draw.h"

namespace skin {

namespace {

static_assert(skinmenu::kGrayed == MF_GRAYED && skinmenu::kDisabled == MF_DISABLED && skinmenu::kChecked == MF_CHECKED &&
                  skinmenu::kPopup == MF_POPUP && skinmenu::kSeparator == MF_SEPARATOR,
              "menu state bits");
static_assert(skinmenu::kCenterAlign == TPM_CENTERALIGN && skinmenu::kRightAlign == TPM_RIGHTALIGN &&
                  skinmenu::kVCenterAlign == TPM_VCENTERALIGN && skinmenu::kBottomAlign == TPM_BOTTOMALIGN,
              "alignment flags");

constexpr int kMaxText = 399;
constexpr int kMaxDepth = 16;
constexpr WPARAM kMenuClosed = 0xFFFF0000;
const char kThisProperty[] = "this";
const char kSavedProcProperty[] = "SKIN_WNDPROC";
const char kOpenMenusProperty[] = "SKIN_MENUOPEN";

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }
RECT ToRect(const skinimage::PixelRect& r) { return {r.left, r.top, r.right, r.bottom}; }
skinimage::PixelRect ToPixels(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

bool Present(const skinfile::ImagePiece& p) { return p.image[0] && p.right > p.left && p.bottom > p.top; }
bool Present(const skinfile::NinePart& p) { return p.image[0] && p.right > p.left && p.bottom > p.top; }

HWND TopLevelOf(HWND window) {
  while (window && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) && GetParent(window)) window = GetParent(window);
  return window;
}

// The owner's top-level window runs with this procedure while a menu is open, so its
// caption stays drawn active; everything else goes to the procedure it had.
LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto saved = reinterpret_cast<WNDPROC>(GetPropA(window, kSavedProcProperty));
  if (!saved) return DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_NCACTIVATE && !wParam && GetPropA(window, kOpenMenusProperty)) return TRUE;
  if (message == WM_NCDESTROY) {
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)) == OwnerProc)
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(saved));
    RemovePropA(window, kSavedProcProperty);
    RemovePropA(window, kOpenMenusProperty);
  }
  return CallWindowProcA(saved, window, message, wParam, lParam);
}

}  // namespace

RECT WorkAreaAt(POINT point) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  HMONITOR monitor = MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
  if (monitor && GetMonitorInfoA(monitor, &info)) return info.rcWork;
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

int MenuImages::Find(UINT command) const {
  for (const Pair& pair : map)
    if (pair.command == command) return pair.image;
  return -1;
}

PopupItems ReadMenuItems(HMENU menu, int depth) {
  PopupItems items;
  int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    PopupItem item;
    char text[kMaxText + 1] = {};
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_DATA;
    info.dwTypeData = text;
    info.cch = sizeof text;
    if (!GetMenuItemInfoA(menu, i, TRUE, &info)) continue;
    text[kMaxText] = 0;
    item.ownerDraw = (info.fType & MFT_OWNERDRAW) != 0;
    item.radio = (info.fType & MFT_RADIOCHECK) != 0;
    item.data = info.dwItemData;
    if (!item.ownerDraw && !(info.fType & MFT_BITMAP)) item.text = text;
    item.command = GetMenuItemID(menu, i);
    UINT state = GetMenuState(menu, i, MF_BYPOSITION);
    item.submenuHandle = GetSubMenu(menu, i);
    // A submenu's state keeps its flags in the low byte and its item count above.
    item.state = item.submenuHandle ? ((state & 0xFF) | MF_POPUP) : state;
    item.mnemonic = skinmenu::Mnemonic(item.text);
    item.menu = menu;
    if (item.submenuHandle) {
      item.hasSubmenu = true;
      if (depth < kMaxDepth) item.submenu = ReadMenuItems(item.submenuHandle, depth + 1);
    }
    items.push_back(std::move(item));
  }
  return items;
}

MenuLook LookOf(const skinfile::Skin* skin, const skinfile::SkinObject* object) {
  MenuLook look;
  look.skin = skin;
  look.text = GetSysColor(COLOR_MENUTEXT);
  look.disabledText = GetSysColor(COLOR_GRAYTEXT);
  look.hotText = GetSysColor(COLOR_MENUTEXT);
  look.frameColor = RGB(122, 138, 160);
  std::strcpy(look.font.lfFaceName, "Arial");
  look.font.lfHeight = -12;
  look.font.lfWeight = FW_NORMAL;
  look.font.lfCharSet = DEFAULT_CHARSET;
  look.active.marginLeft = look.active.marginRight = 2;
  if (skin) {
    uint32_t key = 0xFF00FF;
    bool enabled = false;
    skin->Transparency(&key, &enabled);
    look.key = key;
  }
  if (!skin || !object || object->Type() != skinfile::kPopupMenuType) return look;
  look.object = object;
  look.active = {};
  for (int i = 0; i < skinfile::kPartCount; ++i) {
    skinfile::Rect r = skinfile::FramePartRect(*object, i);
    look.design[i] = {r.left, r.top, r.right, r.bottom};
    int32_t offset = skinfile::FramePieceOffset(*object, true, i);
    if (offset >= 0) look.frame[i] = object->Get<skinfile::ImagePiece>(offset);
  }
  look.client = look.frame[skinfile::kClient];
  skinframe::FrameMargins m = skinframe::MarginsOf(look.design);
  look.borderLeft = m.left;
  look.borderTop = m.top;
  look.borderRight = m.right;
  look.borderBottom = m.bottom;
  int32_t fill = skinfile::FrameColorOffset(*object, true);
  if (fill >= 0) look.frameColor = object->Get<uint32_t>(fill);
  int32_t font = skinfile::CaptionFontOffset(*object);
  if (font >= 0) {
    skinfile::FontValue value = object->Get<skinfile::FontValue>(font);
    std::memcpy(&look.font, &value.font, sizeof(LOGFONTA));
  }
  auto color = [&](int which) {
    skinfile::TextStyle s = object->Get<skinfile::TextStyle>(skinfile::MenuItemTextOffset(*object, which));
    return RGB(s.red, s.green, s.blue);
  };
  look.text = color(0);
  look.disabledText = color(1);
  look.hotText = color(2);
  auto get = [&](const char* name, auto* out) {
    int32_t offset = object->OffsetOf(name);
    if (offset >= 0) *out = object->Get<std::remove_pointer_t<decltype(out)>>(offset);
  };
  get("ITEM.ACTIVECOLOR", &look.activeColor);
  get("ITEM.ACTIVEIMAGE", &look.active);
  get("ITEM.SEPARATORIMAGE", &look.separator);
  get("ITEM.SUBMENU", &look.submenu);
  get("ITEM.CHECKIMAGE", &look.check);
  return look;
}

// Construction, items and placement.

PopupMenu::PopupMenu(HWND owner, PopupMenu* parent, MenuMode mode) : owner_(owner), parent_(parent), mode_(mode) {}

PopupMenu::~PopupMenu() {
  closing_ = true;
  CloseChild();
  if (shown_) Hide();
  if (window_) DestroyWindow(window_);
}

PopupMenu* PopupMenu::Root() {
  PopupMenu* p = this;
  while (p->parent_) p = p->parent_;
  return p;
}

PopupMenu* PopupMenu::FromWindow(HWND window) {
  char name[64] = {};
  if (!window || !GetClassNameA(window, name, sizeof name) || lstrcmpiA(name, kPopupMenuClass) != 0) return nullptr;
  return static_cast<PopupMenu*>(GetPropA(window, kThisProperty));
}

bool PopupMenu::RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  if (GetClassInfoExA(instance, kPopupMenuClass, &wc)) return true;
  wc.cbSize = sizeof wc;
  wc.style = CS_SAVEBITS | CS_CLASSDC;
  wc.lpfnWndProc = Procedure;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = kPopupMenuClass;
  return RegisterClassExA(&wc) != 0;
}

void PopupMenu::UnregisterWindowClass(HINSTANCE instance) { UnregisterClassA(kPopupMenuClass, instance); }

bool PopupMenu::Create() {
  HWND parent = parent_ ? parent_->window_ : owner_;
  window_ = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kPopupMenuClass, "", WS_POPUPWINDOW, 0, 0, 100, 100,
                            parent, nullptr, GetModuleHandleA(nullptr), this);
  return window_ != nullptr;
}

void PopupMenu::Load(HMENU menu) {
  source_ = menu;
  own_ = ReadMenuItems(menu);
  items_ = &own_;
}

void PopupMenu::ShareItems(PopupItems* items, HMENU source) {
  items_ = items;
  source_ = source;
}

void PopupMenu::Apply(const MenuLook& look) {
  look_ = look;
  font_.Reset(CreateFontIndirectA(&look_.font));
  LOGFONTA bold = look_.font;
  bold.lfWeight = FW_BOLD;
  boldFont_.Reset(CreateFontIndirectA(&bold));
  canvas_.Drop();
}

SIZE PopupMenu::Measure() {
  skindraw::WindowDc screen(window_);
  HDC dc = screen.get();
  skindraw::SelectGuard font(dc, font_.get());
  SIZE test = {};
  GetTextExtentPoint32A(dc, "TEST", 4, &test);
  int icon = 0;
  int cx = 0, cy = 0;
  if (images_.normal && ImageList_GetIconSize(images_.normal, &cx, &cy)) icon = std::max(cx, cy);
  const skinfile::NinePart& a = look_.active;
  rowHeight_ = skinmenu::RowHeight(a.marginTop, a.marginBottom, test.cy, icon);
  SIZE spaces = {};
  GetTextExtentPoint32A(dc, "    ", 4, &spaces);
  int widest = 0;
  for (PopupItem& item : *items_) {
    if (item.ownerDraw) {
      MEASUREITEMSTRUCT measure = {};
      measure.CtlType = ODT_MENU;
      measure.itemID = item.command;
      measure.itemData = item.data;
      measure.itemHeight = rowHeight_;
      SendMessageA(owner_, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
      rowHeight_ = std::max<int>(rowHeight_, std::min<UINT>(measure.itemHeight, 200));
      widest = std::max<int>(widest, std::min<UINT>(measure.itemWidth, 2000));
      continue;
    }
    SIZE extent = {};
    skindraw::SelectGuard weight(dc, (item.state & MFS_DEFAULT) ? boldFont_.get() : nullptr);
    GetTextExtentPoint32A(dc, item.text.c_str(), static_cast<int>(item.text.size()), &extent);
    if (item.text.find('\t') != std::string::npos) extent.cx += spaces.cx;
    widest = std::max<int>(widest, extent.cx);
  }
  skinmenu::PopupMetrics m;
  m.borderLeft = look_.borderLeft;
  m.borderTop = look_.borderTop;
  m.borderRight = look_.borderRight;
  m.borderBottom = look_.borderBottom;
  m.insetLeft = a.marginLeft;
  m.insetRight = a.marginRight;
  m.rowHeight = rowHeight_;
  skinmenu::Size size = skinmenu::PopupSize(m, widest, static_cast<int>(items_->size()));
  return {size.width, size.height};
}

void PopupMenu::MoveTo(const RECT& screen) {
  SetWindowPos(window_, HWND_TOPMOST, screen.left, screen.top, Width(screen), Height(screen),
               SWP_NOACTIVATE | SWP_FRAMECHANGED);
  first_ = 0;
}

void PopupMenu::Show() {
  if (!parent_) HookOwner(true);
  for (PopupItem& item : *items_) item.hot = false;
  hot_ = -1;
  shown_ = true;
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
  // The root keeps the mouse for the whole chain.
  HWND root = Root()->window_;
  if (GetCapture() != root) SetCapture(root);
}

void PopupMenu::Hide() {
  if (!shown_) return;
  shown_ = false;
  KillTimer(window_, kSubmenuTimer);
  ShowWindow(window_, SW_HIDE);
  if (!parent_) {
    if (GetCapture() == window_) ReleaseCapture();
    HookOwner(false);
  }
}

void PopupMenu::HookOwner(bool on) {
  HWND top = TopLevelOf(owner_);
  if (!top || GetWindowThreadProcessId(top, nullptr) != GetCurrentThreadId()) return;
  auto open = reinterpret_cast<INT_PTR>(GetPropA(top, kOpenMenusProperty));
  if (on) {
    if (!GetPropA(top, kSavedProcProperty)) {
      LONG_PTR saved = SetWindowLongPtrA(top, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OwnerProc));
      if (!saved) return;
      SetPropA(top, kSavedProcProperty, reinterpret_cast<HANDLE>(saved));
    }
    SetPropA(top, kOpenMenusProperty, reinterpret_cast<HANDLE>(open + 1));
    return;
  }
  if (open > 1) {
    SetPropA(top, kOpenMenusProperty, reinterpret_cast<HANDLE>(open - 1));
    return;
  }
  RemovePropA(top, kOpenMenusProperty);
  auto saved = reinterpret_cast<WNDPROC>(GetPropA(top, kSavedProcProperty));
  // Something that subclassed the window meanwhile sits above: stay in the chain,
  // passing everything on, rather than cut it out.
  if (saved && reinterpret_cast<WNDPROC>(GetWindowLongPtrA(top, GWLP_WNDPROC)) == OwnerProc) {
    SetWindowLongPtrA(top, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(saved));
    RemovePropA(top, kSavedProcProperty);
  }
}

RECT PopupMenu::Content() const {
  RECT client = {};
  GetClientRect(window_, &client);
  RECT r = {look_.borderLeft, look_.borderTop, client.right - look_.borderRight, client.bottom - look_.borderBottom};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

POINT PopupMenu::ToContent(POINT client) const {
  RECT c = Content();
  return {client.x - c.left, client.y - c.top};
}

skinmenu::ScrollLayout PopupMenu::Rows() const {
  RECT c = Content();
  return skinmenu::LayOutRows(Width(c), Height(c), rowHeight_, static_cast<int>(items_->size()));
}

RECT PopupMenu::ItemScreenRect(int index) const {
  RECT c = Content();
  RECT r = ToRect(skinmenu::ItemRect(Rows(), Width(c), rowHeight_, first_, index));
  OffsetRect(&r, c.left, c.top);
  MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Painting.

void PopupMenu::Paint(HDC dc) {
  RECT client;
  GetClientRect(window_, &client);
  canvas_.Fit(dc, client.right, client.bottom);
  HDC image = canvas_.Dc();
  if (!image) return;
  RECT content = Content();
  if (look_.object && look_.skin) {
    skinframe::Parts parts = skinframe::LayoutParts(look_.design, client.right, client.bottom);
    for (int i = 0; i < skinfile::kPartCount; ++i) {
      if (i == skinfile::kClient) continue;
      RECT r = ToRect(parts[i]);
      if (r.right > r.left && r.bottom > r.top)
        skindraw::DrawImagePiece(image, r, look_.frame[i], *look_.skin, look_.frameColor, true);
    }
  } else {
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
  first_ = std::min(first_, std::max(count - rows.visible, 0));
  {
    skindraw::SavedDc saved(image);
    IntersectClipRect(image, content.left, content.top, content.right, content.bottom);
    for (int i = first_; i < std::min(first_ + rows.visible, count); ++i) {
      RECT r = ToRect(skinmenu::ItemRect(rows, Width(content), rowHeight_, first_, i));
      OffsetRect(&r, content.left, content.top);
      PaintItem(image, i, r);
    }
  }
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

void PopupMenu::PaintItem(HDC dc, int index, RECT r) {
  const PopupItem& item = (*items_)[index];
  const skinfile::NinePart& a = look_.active;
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
    draw.hwndItem = reinterpret_cast<HWND>(item.menu);
    draw.hDC = dc;
    draw.rcItem = r;
    draw.itemData = item.data;
    skindraw::SavedDc saved(dc);
    SendMessageA(owner_, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
    return;
  }
  if (skinmenu::IsSeparator(item.state)) {
    if (look_.skin && Present(look_.separator)) {
      int sh = look_.separator.bottom - look_.separator.top;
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
  COLORREF ink = disabled ? look_.disabledText : item.hot ? look_.hotText : look_.text;
  {
    skindraw::SavedDc saved(dc);
    // The default item is drawn bold.
    SelectObject(dc, (item.state & MFS_DEFAULT) && boldFont_ ? boldFont_.get() : font_.get());
    SetTextColor(dc, ink);
    SetBkMode(dc, TRANSPARENT);
    RECT text = {r.left + ml + h + 1, r.top + mt, r.right - h - mr, r.bottom - mb};
    skinmenu::ItemText parts = skinmenu::SplitAtTab(item.text);
    DrawTextA(dc, parts.label.c_str(), static_cast<int>(parts.label.size()), &text, DT_SINGLELINE | DT_VCENTER);
    if (parts.hasTab)
      DrawTextA(dc, parts.accelerator.c_str(), static_cast<int>(parts.accelerator.size()), &text,
                DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
  }
  int x = r.left + ml + 1, y = r.top + mt + 1;
  int s = r.bottom - mb - 1 - y;
  if (checked) {
    if (look_.skin && Present(look_.check)) {
      RECT cell = {x, y, x + s - 1, y + s};
      skindraw::DrawImagePieceKeyed(dc, cell, look_.check, *look_.skin, look_.key);
    } else {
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

void PopupMenu::RepaintItem(int index) {
  if (index < 0 || !window_) return;
  RECT c = Content();
  RECT r = ToRect(skinmenu::ItemRect(Rows(), Width(c), rowHeight_, first_, index));
  OffsetRect(&r, c.left, c.top);
  InvalidateRect(window_, &r, FALSE);
  UpdateWindow(window_);
}

// Mouse.

void PopupMenu::SetHot(int index, bool byMouse) {
  if (hot_ >= 0 && hot_ < static_cast<int>(items_->size())) (*items_)[hot_].hot = false;
  hot_ = index;
  if (index < 0) return;
  PopupItem& item = (*items_)[index];
  item.hot = true;
  WORD flags = byMouse ? (MF_HILITE | MF_MOUSESELECT) : MF_HILITE;
  if (item.hasSubmenu) flags |= MF_POPUP;
  SendMessageA(owner_, WM_MENUSELECT, MAKEWPARAM(item.hasSubmenu ? index : item.command, flags),
               reinterpret_cast<LPARAM>(source_));
}

bool PopupMenu::MouseMove(POINT client) {
  POINT screen = client;
  ClientToScreen(window_, &screen);
  RECT mine;
  GetWindowRect(window_, &mine);
  bool inside = PtInRect(&mine, screen) != FALSE;
  if (child_) {
    RECT theirs;
    GetWindowRect(child_->window_, &theirs);
    if (PtInRect(&theirs, screen)) {
      POINT p = screen;
      ScreenToClient(child_->window_, &p);
      child_->MouseMove(p);
      return inside;
    }
  }
  POINT p = ToContent(client);
  RECT c = Content();
  int hit = skinmenu::HitItem(Rows(), Width(c), Height(c), rowHeight_, first_, static_cast<int>(items_->size()), p.x,
                              p.y);
  if (hit < 0) {
    if (child_) {
      POINT q = screen;
      ScreenToClient(child_->window_, &q);
      child_->MouseMove(q);
    } else if (shown_ && !inside && hot_ >= 0) {
      int old = hot_;
      (*items_)[old].hot = false;
      hot_ = -1;
      RepaintItem(old);
    }
    if (mode_ == MenuMode::kMenuBar && !inside)
      PostMessageA(owner_, WM_SKINMENU_MOUSEOUTSIDE, 0, MAKELPARAM(screen.x, screen.y));
    return inside;
  }
  if (hit == hot_) return inside;
  KillTimer(window_, kSubmenuTimer);
  int old = hot_;
  if (old >= 0) {
    (*items_)[old].hot = false;
    RepaintItem(old);
    if ((*items_)[old].hasSubmenu && child_) {
      CloseChild();
      SetForegroundWindow(window_);
    }
  }
  SetHot(hit, true);
  SetTimer(window_, kSubmenuTimer, kSubmenuDelay, nullptr);
  RepaintItem(hit);
  return inside;
}

void PopupMenu::OnTimer() {
  KillTimer(window_, kSubmenuTimer);
  if (hot_ >= 0 && (*items_)[hot_].hasSubmenu && !child_) OpenSubmenu();
}

void PopupMenu::OpenSubmenu() {
  PopupItem& item = (*items_)[hot_];
  // The owner may bring the submenu up to date, as it may the menu itself.
  SendMessageA(owner_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(item.submenuHandle), MAKELPARAM(hot_, FALSE));
  if (item.submenuHandle && IsMenu(item.submenuHandle)) item.submenu = ReadMenuItems(item.submenuHandle);
  auto child = std::make_unique<PopupMenu>(owner_, this, mode_);
  if (!child->Create()) return;
  child->ShareItems(&item.submenu, item.submenuHandle);
  child->Apply(look_);
  child->SetImages(images_);
  SIZE size = child->Measure();
  RECT at = ItemScreenRect(hot_);
  RECT work = WorkAreaAt({at.right, at.top});
  RECT placed = ToRect(skinmenu::PlaceSubmenu(ToPixels(work), ToPixels(at), {size.cx, size.cy}));
  child_ = std::move(child);
  child_->MoveTo(placed);
  child_->Show();
}

void PopupMenu::CloseChild() {
  if (!child_) return;
  child_.reset();  // its own child first, then its window
}

int PopupMenu::Click(POINT client, bool left) {
  if (child_) {
    POINT p = client;
    MapWindowPoints(window_, child_->window_, &p, 1);
    int answer = child_->Click(p, left);
    if (answer == 1) {
      if (!parent_) EndLoop();
      return 1;
    }
    if (answer == 2) return 2;
  }
  POINT p = ToContent(client);
  RECT c = Content();
  skinmenu::ScrollLayout rows = Rows();
  int count = static_cast<int>(items_->size());
  auto in = [&](const skinimage::PixelRect& z) { return p.x >= z.left && p.x < z.right && p.y >= z.top && p.y < z.bottom; };
  if (rows.scrolls && (in(rows.upZone) || in(rows.downZone))) {
    first_ = skinmenu::Scrolled(first_, rows.visible, count, in(rows.downZone) ? 1 : -1);
    InvalidateRect(window_, nullptr, FALSE);
    UpdateWindow(window_);
    return 2;
  }
  int hit = skinmenu::HitItem(rows, Width(c), Height(c), rowHeight_, first_, count, p.x, p.y);
  if (hit >= 0) {
    const PopupItem& item = (*items_)[hit];
    if (!skinmenu::Deliverable(item.state)) return 2;
    UINT command = item.command;
    Hide();
    if (!parent_) EndLoop();
    Deliver(command);
    return 1;
  }
  POINT screen = client;
  ClientToScreen(window_, &screen);
  RECT mine;
  GetWindowRect(window_, &mine);
  if (PtInRect(&mine, screen)) return 2;
  if (parent_) return 0;
  LPARAM at = MAKELPARAM(screen.x, screen.y);
  if (mode_ == MenuMode::kMenuBar) {
    PostMessageA(owner_, left ? WM_SKINMENU_LCLICKOUTSIDE : WM_SKINMENU_RCLICKOUTSIDE, 0, at);
  } else if (mode_ == MenuMode::kSystem && left) {
    // A click on the owner's frame ends the menu and then acts on the frame.
    RECT owner;
    GetWindowRect(owner_, &owner);
    if (PtInRect(&owner, screen)) {
      LRESULT hitCode = SendMessageA(owner_, WM_NCHITTEST, 0, at);
      if (hitCode != HTCLIENT && hitCode != HTNOWHERE) PostMessageA(owner_, WM_NCLBUTTONDOWN, hitCode, at);
    }
  }
  EndLoop();
  return 0;
}

void PopupMenu::EndLoop() {
  PopupMenu* root = Root();
  if (root->ended_) return;
  SendMessageA(owner_, WM_MENUSELECT, kMenuClosed, 0);
  PostMessageA(owner_, WM_SKINMENU_ENDLOOP, 0, 0);
  root->ended_ = true;
}

void PopupMenu::Deliver(UINT command) {
  PopupMenu* root = Root();
  if (root->returnCommand_) {
    root->chosen_ = command;
    return;
  }
  PostMessageA(owner_, mode_ == MenuMode::kSystem ? WM_SYSCOMMAND : WM_COMMAND, command, 0);
}

// Keyboard.

void PopupMenu::SelectForCommand(UINT command) {
  SendMessageA(owner_, WM_MENUSELECT, kMenuClosed, 0);
  PostMessageA(parent_ ? parent_->window_ : window_, WM_SKINMENU_COMMAND, command, 0);
}

void PopupMenu::OnCommand(UINT command) {
  if (parent_) {
    PostMessageA(parent_->window_, WM_SKINMENU_COMMAND, command, 0);
    return;
  }
  if (ended_) return;
  Hide();
  PostMessageA(owner_, WM_SKINMENU_ENDLOOP, 0, 0);
  ended_ = true;
  Deliver(command);
}

void PopupMenu::OnCloseSubmenu() {
  if (!child_) return;
  CloseChild();
  SetForegroundWindow(window_);
}

void PopupMenu::OnKeyDown(WPARAM key) {
  int count = static_cast<int>(items_->size());
  switch (key) {
    case VK_RETURN:
      if (hot_ < 0 || !skinmenu::Deliverable((*items_)[hot_].state)) return;
      SelectForCommand((*items_)[hot_].command);
      break;
    case VK_ESCAPE:
    case VK_LEFT:
      if (parent_) {
        SendMessageA(owner_, WM_MENUSELECT, kMenuClosed, 0);
        PostMessageA(parent_->window_, WM_SKINMENU_CLOSESUBMENU, 0, 0);
      } else if (key == VK_ESCAPE) {
        SendMessageA(owner_, WM_MENUSELECT, kMenuClosed, 0);
        Hide();
        PostMessageA(owner_, WM_SKINMENU_ENDLOOP, 0, 0);
        ended_ = true;
      } else if (mode_ == MenuMode::kMenuBar) {
        SendMessageA(owner_, WM_MENUSELECT, kMenuClosed, 0);
        PostMessageA(owner_, WM_SKINMENU_KEY, VK_LEFT, 0);
      }
      return;
    case VK_UP:
    case VK_DOWN: {
      std::vector<uint32_t> states;
      for (const PopupItem& item : *items_) states.push_back(item.state);
      int next = skinmenu::StepItem(states, hot_, key == VK_UP ? -1 : 1);
      if (next < 0) return;
      if (next != hot_ && child_) CloseChild();
      KillTimer(window_, kSubmenuTimer);
      SetHot(next, false);
      first_ = skinmenu::Revealed(first_, Rows().visible, count, next);
      break;
    }
    case VK_RIGHT:
      if (hot_ < 0 || !(*items_)[hot_].hasSubmenu) {
        if (mode_ == MenuMode::kMenuBar) PostMessageA(owner_, WM_SKINMENU_KEY, VK_RIGHT, 0);
        return;
      }
      if (!child_) OpenSubmenu();
      return;
    default: {
      std::vector<char> mnemonics;
      for (const PopupItem& item : *items_) mnemonics.push_back(item.mnemonic);
      int match = skinmenu::FindMnemonic(mnemonics, static_cast<int>(key));
      if (match < 0) break;
      const PopupItem& item = (*items_)[match];
      if (skinmenu::IsDisabled(item.state)) return;
      if (item.hasSubmenu) {
        // A mnemonic of a submenu item opens the submenu; it has no command to send.
        if (child_) CloseChild();
        SetHot(match, false);
        RepaintItem(match);
        OpenSubmenu();
        return;
      }
      SelectForCommand(item.command);
      return;
    }
  }
  InvalidateRect(window_, nullptr, FALSE);
  UpdateWindow(window_);
}

LRESULT PopupMenu::MenuKey(WPARAM key, LPARAM flags) {
  if (!(flags & 0x20000000) || (flags & 0x80000000)) return 0;
  if (key == static_cast<WPARAM>(-1)) {
    // Alt itself: a menu bar hears of it; an open context menu waits for the letter.
    if (mode_ == MenuMode::kMenuBar) PostMessageA(owner_, WM_SKINMENU_KEY, key, flags);
    return 1;
  }
  std::vector<char> mnemonics;
  for (const PopupItem& item : *items_) mnemonics.push_back(item.mnemonic);
  int match = skinmenu::FindMnemonic(mnemonics, static_cast<int>(key));
  if (match >= 0) {
    const PopupItem& item = (*items_)[match];
    if (skinmenu::IsDisabled(item.state)) return 0;
    if (item.hasSubmenu) {
      if (child_) CloseChild();
      SetHot(match, false);
      RepaintItem(match);
      OpenSubmenu();
      return 1;
    }
    SelectForCommand(item.command);
    return 1;
  }
  if (mode_ == MenuMode::kMenuBar) {
    PostMessageA(owner_, WM_SKINMENU_KEY, key, flags);
    return 1;
  }
  // Alt, or Alt with a letter no item has, closes a context or system menu.
  PopupMenu* root = Root();
  root->EndLoop();
  root->Hide();
  return 1;
}

// The window.

LRESULT CALLBACK PopupMenu::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetPropA(window, kThisProperty, create->lpCreateParams);
    static_cast<PopupMenu*>(create->lpCreateParams)->window_ = window;
  }
  auto* popup = static_cast<PopupMenu*>(GetPropA(window, kThisProperty));
  if (!popup) return DefWindowProcA(window, message, wParam, lParam);
  return Guarded(LRESULT(0), [&] { return popup->HandleMessage(message, wParam, lParam); });
}

LRESULT PopupMenu::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  switch (message) {
    case WM_NCCALCSIZE: return 0;  // the frame is drawn with the items, in one image
    case WM_NCPAINT: return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      skindraw::PaintDc paint(window_);
      Paint(paint.get());
      return 0;
    }
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_DRAWITEM: return SendMessageA(owner_, WM_DRAWITEM, wParam, lParam);
    case WM_KEYDOWN:
      OnKeyDown(wParam);
      return 0;
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: return 0;  // menu keys come through the keyboard hook
    case WM_TIMER:
      if (wParam == kSubmenuTimer) OnTimer();
      return DefWindowProcA(window_, message, wParam, lParam);
    case WM_MOUSEMOVE:
      MouseMove(point);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      Click(point, message == WM_LBUTTONDOWN);
      return 0;
    case WM_SKINMENU_CLOSESUBMENU:
      OnCloseSubmenu();
      return 0;
    case WM_SKINMENU_COMMAND:
      OnCommand(static_cast<UINT>(wParam));
      return 0;
    case WM_SKINMENU_KEY: return MenuKey(wParam, lParam);
    case WM_NCDESTROY: {
      HWND window = window_;
      if (shown_ && !parent_) HookOwner(false);
      shown_ = false;
      // Gone with its owner while the menu is open: the menu's loop ends.
      if (!closing_) Root()->ended_ = true;
      RemovePropA(window, kThisProperty);
      window_ = nullptr;
      return DefWindowProcA(window, message, wParam, lParam);
    }
    default: return DefWindowProcA(window_, message, wParam, lParam);
  }
}

// The loop of context and system menus.

UINT RunPopupMenu(HMENU menu, const MenuLook& look, unsigned alignment, int x, int y, HWND owner, MenuMode mode,
                  const MenuImages* images, bool returnCommand) {
  PopupMenu::RegisterWindowClass(GetModuleHandleA(nullptr));
  auto root = std::make_unique<PopupMenu>(owner, nullptr, mode);
  if (images) root->SetImages(*images);
  if (returnCommand) root->ReturnCommand();
  SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, mode == MenuMode::kSystem));
  if (!IsMenu(menu) || !root->Create()) return 0;
  root->Load(menu);
  root->Apply(look);
  SIZE size = root->Measure();
  RECT work = WorkAreaAt({x, y});
  RECT placed = ToRect(skinmenu::PlaceContextMenu(ToPixels(work), x, y, {size.cx, size.cy}, alignment));
  root->MoveTo(placed);
  root->Show();
  MSG msg;
  while (!root->Ended() && IsWindow(owner)) {
    BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
      PopupMenu* target = PopupMenu::FromWindow(msg.hwnd);
      if (target && target != root.get()) {  // a submenu closes alone
        DispatchMessageA(&msg);
        continue;
      }
      root->EndLoop();
      break;
    }
    if (mode == MenuMode::kSystem && (msg.message == WM_NCLBUTTONDOWN || msg.message == WM_NCLBUTTONDBLCLK) &&
        PopupMenu::FromWindow(msg.hwnd) == nullptr) {
      root->EndLoop();
      root.reset();
      DispatchMessageA(&msg);
      break;
    }
    bool endLoop = msg.message == WM_SKINMENU_ENDLOOP && msg.hwnd == owner;
    DispatchMessageA(&msg);
    if (endLoop) break;
  }
  UINT chosen = root ? root->Chosen() : 0;
  root.reset();
  // The owner still hears that the loop ended, before the command that was chosen.
  while (IsWindow(owner) && PeekMessageA(&msg, owner, WM_SKINMENU_ENDLOOP, WM_SKINMENU_ENDLOOP, PM_REMOVE))
    DispatchMessageA(&msg);
  return chosen;
}

}  // namespace skin
