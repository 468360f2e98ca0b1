/*
 * Window side of the popup menu. Each popup window finds its PopupMenu object through a window
 * property set at WM_NCCREATE, and its procedure sends every message to HandleMessage.
 * RunPopupMenu sets the order of calls: register the class, create the root, send
 * WM_INITMENUPOPUP, Create, Load, Apply, Measure, place with PlaceContextMenu, MoveTo, Show, then
 * pump messages until the root has ended. While a root is shown it holds the mouse capture, and
 * the owner's top-level window is subclassed with a counted property so its caption stays active.
 * Destroying the root object tears down its child chain, hides it and destroys its window.
 */
#include "skin/menu/popup_menu.h"

#include <algorithm>

#include "skin/core/skin_errors.h"
#include "skin/core/skin_messages.h"
#include "skin/draw/gdi_draw.h"
#include "skin/menu/popup_menu_parts.h"

namespace skin {

using namespace popup_parts;

namespace {

// Window property names: the popup object behind a popup window, the owner procedure that
// OwnerProc replaced, and the count of open root menus on that owner.
const char kThisProperty[] = "this";
const char kSavedProcProperty[] = "SKIN_WNDPROC";
const char kOpenMenusProperty[] = "SKIN_MENUOPEN";

// Climbs parents only while the window has WS_CHILD, so an owned popup stops at itself.
HWND TopLevelOf(HWND window) {
  while (window && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) && GetParent(window)) window = GetParent(window);
  return window;
}

// The owner's top-level window runs with this procedure while a menu is open, so its
// caption stays drawn active; everything else goes to the procedure it had.
LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto saved = reinterpret_cast<WNDPROC>(GetPropA(window, kSavedProcProperty));
  if (!saved) return DefWindowProcA(window, message, wParam, lParam);
  // While the open count is nonzero, a deactivation is answered TRUE without reaching the saved
  // procedure, so the caption is not redrawn as inactive.
  if (message == WM_NCACTIVATE && !wParam && GetPropA(window, kOpenMenusProperty)) return TRUE;
  // On final destruction the saved procedure is put back, but only if OwnerProc is still the
  // installed one. The properties are dropped before the last call goes through.
  if (message == WM_NCDESTROY) {
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)) == OwnerProc)
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(saved));
    RemovePropA(window, kSavedProcProperty);
    RemovePropA(window, kOpenMenusProperty);
  }
  return CallWindowProcA(saved, window, message, wParam, lParam);
}

}  // namespace

// Falls back to the system work area when no monitor info can be had.
RECT WorkAreaAt(POINT point) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  HMONITOR monitor = MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
  if (monitor && GetMonitorInfoA(monitor, &info)) return info.rcWork;
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

// Construction, items and placement.

PopupMenu::PopupMenu(HWND owner, PopupMenu* parent, MenuMode mode) : owner_(owner), parent_(parent), mode_(mode) {}

// closing_ is set first so WM_NCDESTROY knows this destruction came from the object and does not
// mark the root ended. The child chain goes first, then Hide releases capture and unhooks the
// owner, then the window is destroyed.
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

// The class name is compared case-insensitively before the property is read, so a foreign window
// that carries a "this" property still gives null.
PopupMenu* PopupMenu::FromWindow(HWND window) {
  char name[64] = {};
  if (!window || !GetClassNameA(window, name, sizeof name) || lstrcmpiA(name, kPopupMenuClass) != 0) return nullptr;
  return static_cast<PopupMenu*>(GetPropA(window, kThisProperty));
}

bool PopupMenu::RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  // An existing registration counts as success.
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
  // A submenu's window is owned by its parent popup's window, the root's by the menu owner.
  // Passing this as the create parameter lets Procedure bind the object at WM_NCCREATE, before
  // CreateWindowExA returns.
  HWND parent = parent_ ? parent_->window_ : owner_;
  window_ = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kPopupMenuClass, "", WS_POPUPWINDOW, 0, 0, 100, 100,
                            parent, nullptr, GetModuleHandleA(nullptr), this);
  return window_ != nullptr;
}

void PopupMenu::Load(HMENU menu) {
  source_ = menu;
  // The root copies the menu into own_, and items_ points at that copy.
  own_ = ReadMenuItems(menu);
  items_ = &own_;
}

void PopupMenu::ShareItems(PopupItems* items, HMENU source) {
  // A child shows the parent item's submenu vector without copying it. The vector belongs to the
  // parent, so it must stay in place while the child exists.
  items_ = items;
  source_ = source;
}

void PopupMenu::Apply(const MenuLook& look) {
  look_ = look;
  // A normal and a bold font are built from the look's font; the bold one measures default items.
  // Dropping the canvas makes the next paint rebuild it with the new look.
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
  // Row height comes from the height of "TEST" in the menu font, the larger icon side, and the
  // active image's top and bottom margins.
  GetTextExtentPoint32A(dc, "TEST", 4, &test);
  int icon = 0;
  int cx = 0, cy = 0;
  if (images_.normal && ImageList_GetIconSize(images_.normal, &cx, &cy)) icon = std::max(cx, cy);
  const skinfile::NinePart& a = look_.active;
  rowHeight_ = skinmenu::RowHeight(a.marginTop, a.marginBottom, test.cy, icon);
  SIZE spaces = {};
  // The width of four spaces is added to texts with a tab, to keep label and accelerator apart.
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
      // Owner-drawn items can raise the shared row height but never lower it, with height capped
      // at 200 and width at 2000. Every row takes the largest height answered by any item.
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
  // Every item, separators included, takes one full row in the height.
  skinmenu::Size size = skinmenu::PopupSize(m, widest, static_cast<int>(items_->size()));
  return {size.width, size.height};
}

void PopupMenu::MoveTo(const RECT& screen) {
  SetWindowPos(window_, HWND_TOPMOST, screen.left, screen.top, Width(screen), Height(screen),
               SWP_NOACTIVATE | SWP_FRAMECHANGED);
  // A move resets scrolling, so the list starts at its first row.
  first_ = 0;
}

void PopupMenu::Show() {
  // Only a root hooks the owner; submenus share the root's hook.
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

// Repeated calls do nothing once shown_ is cleared. Only the root releases capture and unhooks, so
// each root Show is matched by at most one unhook.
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
  // Only a top-level window of the calling thread is subclassed; any other is left alone and no
  // count is kept.
  if (!top || GetWindowThreadProcessId(top, nullptr) != GetCurrentThreadId()) return;
  auto open = reinterpret_cast<INT_PTR>(GetPropA(top, kOpenMenusProperty));
  if (on) {
    if (!GetPropA(top, kSavedProcProperty)) {
      LONG_PTR saved = SetWindowLongPtrA(top, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OwnerProc));
      // If the subclass fails, nothing is counted, and the later unhook finds nothing to undo.
      if (!saved) return;
      SetPropA(top, kSavedProcProperty, reinterpret_cast<HANDLE>(saved));
    }
    // Each shown root adds one, so nested menus on the same owner keep the hook until the last one
    // hides.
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
  // The client area minus the look's borders; a client smaller than the borders gives an empty
  // rectangle at the top left border corner.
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
  // Recomputed on every call from the current client size, so a resize or move takes effect at
  // once.
  return skinmenu::LayOutRows(Width(c), Height(c), rowHeight_, static_cast<int>(items_->size()));
}

RECT PopupMenu::ItemScreenRect(int index) const {
  RECT c = Content();
  // The item rectangle is relative to the content, so it is shifted by the border offset and then
  // mapped to the screen as two points.
  RECT r = ToRect(skinmenu::ItemRect(Rows(), Width(c), rowHeight_, first_, index));
  OffsetRect(&r, c.left, c.top);
  MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The window.

LRESULT CALLBACK PopupMenu::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    // Messages that arrive before WM_NCCREATE find no property and go to the default procedure.
    SetPropA(window, kThisProperty, create->lpCreateParams);
    static_cast<PopupMenu*>(create->lpCreateParams)->window_ = window;
  }
  auto* popup = static_cast<PopupMenu*>(GetPropA(window, kThisProperty));
  if (!popup) return DefWindowProcA(window, message, wParam, lParam);
  return Guarded(LRESULT(0), [&] { return popup->HandleMessage(message, wParam, lParam); });
}

LRESULT PopupMenu::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The cast to short keeps captured points left of or above the window negative.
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
    // Clicking a popup never takes activation from the owner.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    // Owner-drawn items are drawn by the owner, which gets the popup's draw request unchanged.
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
      // The timer also goes to the default procedure after handling.
      return DefWindowProcA(window_, message, wParam, lParam);
    case WM_MOUSEMOVE:
      MouseMove(point);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      // Both buttons go through Click; the root receives them under capture and passes them down
      // its chain.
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
      // A root destroyed while shown still drops its hold on the owner's subclass.
      if (shown_ && !parent_) HookOwner(false);
      shown_ = false;
      // Gone with its owner while the menu is open: the menu's loop ends.
      if (!closing_) Root()->ended_ = true;
      // With the property gone, later messages for this handle go to the default procedure. A
      // cleared window_ stops the destructor from destroying it again.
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
  // The owner can change the menu before it is read; the high word is TRUE for a system menu. This
  // is sent before IsMenu is checked.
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
  // The loop also stops when the owner window goes away.
  while (!root->Ended() && IsWindow(owner)) {
    BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got <= 0) {
      // WM_QUIT is posted again with its exit code so the outer loop also ends; a GetMessage error
      // just leaves.
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
      PopupMenu* target = PopupMenu::FromWindow(msg.hwnd);
      // Escape in a submenu goes to that submenu, which asks its parent to close it; only Escape
      // aimed at the root ends the menu.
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
      // A system menu ends on a non-client click outside every popup. The popups are destroyed
      // before the click is dispatched, so capture and the owner hook are gone when the frame acts
      // on it, and the chosen command is 0.
      root.reset();
      DispatchMessageA(&msg);
      break;
    }
    // Checked before dispatch, because the message ends the loop after the owner has handled it.
    bool endLoop = msg.message == WM_SKINMENU_ENDLOOP && msg.hwnd == owner;
    DispatchMessageA(&msg);
    if (endLoop) break;
  }
  // root is null after the system-menu frame click.
  UINT chosen = root ? root->Chosen() : 0;
  root.reset();
  // The owner still hears that the loop ended, before the command that was chosen.
  while (IsWindow(owner) && PeekMessageA(&msg, owner, WM_SKINMENU_ENDLOOP, WM_SKINMENU_ENDLOOP, PM_REMOVE))
    DispatchMessageA(&msg);
  return chosen;
}

}  // namespace skin
