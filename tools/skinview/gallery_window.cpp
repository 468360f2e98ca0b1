/*
 * Builds the gallery window and runs it until it is destroyed. RunGallery registers the class and
 * creates the window with its menu. It then creates the controls and wears the skin, starts the
 * progress timer and pumps messages. Procedure routes commands, owner-draw, the timer and two
 * private messages. When a shot path is given, a posted WM_TAKE_SHOT saves the picture, closes the
 * window and sets the Gallery's exitCode, which RunGallery returns. The global menuShot is the
 * only state that OnTakeShot shares with the MenuShotTick timer callback.
 */
#include "tools/skinview/gallery_window.h"

#include <commctrl.h>
#include <commdlg.h>

#include <cstdio>
#include <initializer_list>

#include "skin/engine/skin_engine.h"
#include "tools/skinview/gallery_controls.h"
#include "tools/skinview/gallery_samples.h"
#include "tools/skinview/skin_choice.h"
#include "tools/skinview/window_shot.h"

namespace skinview {

namespace {

// RegisterClassA fails if this class is already registered in the process, so a second RunGallery
// call returns 2.
const char kClassName[] = "QuornixSkinGallery";
// Posted once, before the message loop starts, so the shot runs after the show and paint work
// already queued.
constexpr UINT WM_TAKE_SHOT = WM_APP + 1;
// Handled by calling HandScrollBarsToEngine; WearSkin posts it so it waits behind what is already
// queued.
constexpr UINT WM_HAND_SCROLLBARS = WM_APP + 2;
// Id of the window timer for the progress bars; the menu shot uses a thread timer whose id
// SetTimer picks.
constexpr UINT_PTR kProgressTimer = 1;

// Passed through CreateWindowExA's create parameter into GWLP_USERDATA; it lives on RunGallery's
// stack for the whole message loop.
struct Gallery {
  quornix::SkinViewOptions options;
  int exitCode = 0;
};

// Part 0 of the status bar reports the skin, and part 1 reports the tip and popup menu feedback.
void SetStatus(HWND window, int part, const std::string& text) {
  SendMessageA(GetDlgItem(window, kIdStatusBar), SB_SETTEXTA, part, reinterpret_cast<LPARAM>(text.c_str()));
}

// Loads the skin and dresses the window in its frame object; says on the status bar how it went.
void WearSkin(HWND window, const std::string& path) {
  // Room for a full path plus the fixed words; snprintf cuts anything longer.
  char text[MAX_PATH + 64];
  if (!OpenSkinFile(path.c_str())) {
    std::snprintf(text, sizeof text, "无法打开皮肤 %s (错误 %d)", path.c_str(), GetSkinError());
    SetStatus(window, 0, text);
    return;
  }
  // An empty name skips the default dialog object and the frame attach, but the scroll bar
  // hand-over is still posted.
  std::string frame = FrameObjectName(path);
  if (!frame.empty()) {
    SetDefaultDialogObject(frame.c_str());
    // A frame-window object gives the gallery's menu a skinned bar; any other object
    // skins the frame alone. Either fails harmlessly when a skin change already
    // re-pointed the window.
    if (!AttachMenuFrameSkin(window, frame.c_str())) AttachWindowSkin(window, frame.c_str());
  }
  // Posted: control skinners post their own hand-over first.
  PostMessageA(window, WM_HAND_SCROLLBARS, 0, 0);
  std::snprintf(text, sizeof text, "皮肤: %s  框架: %s", path.c_str(), frame.empty() ? "(无)" : frame.c_str());
  SetStatus(window, 0, text);
}

void OpenSkinFromDialog(HWND window) {
  // Starts empty, so the dialog proposes no file name.
  char path[MAX_PATH] = "";
  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window;
  // Description and pattern pairs, each ending in a NUL, with the literal's own NUL closing the
  // list.
  dialog.lpstrFilter = "皮肤文件 (*.dll;*.skin)\0*.dll;*.skin\0所有文件\0*.*\0";
  dialog.lpstrFile = path;
  dialog.nMaxFile = MAX_PATH;
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  // On cancel or error the current skin stays.
  if (GetOpenFileNameA(&dialog)) WearSkin(window, path);
}

// The engine's popup menu with images for three commands, or the system's when the
// engine cannot show it.
void ShowPopupMenu(HWND window) {
  RECT r;
  // Screen coordinates, so the menu opens at the button's bottom-left corner.
  GetWindowRect(GetDlgItem(window, kIdPopupMenuButton), &r);
  HMENU menu = CreateSamplePopupMenu();
  HIMAGELIST images = CreateSampleMenuImages();
  // Command id to image index; two commands share image 2, and the count passed below must match
  // these four pairs.
  const MenuImagePair map[] = {{kIdPopupFirst, 0}, {kIdPopupFirst + 1, 1}, {kIdPopupFirst + 5, 2},
                               {kIdPopupFirst + 2, 2}};
  // Falls back to TrackPopupMenu only when the engine call returns false.
  if (!OpenPopupMenuWithObject(menu, nullptr, 0, r.left, r.bottom, window, map, 4, images, nullptr, nullptr))
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, r.left, r.bottom, 0, window, nullptr);
  // Both calls return only once the menu has closed, so the menu and the images created here can
  // be freed now.
  if (images) ImageList_Destroy(images);
  DestroyMenu(menu);
}

// The shot with the popup menu open: a timer inside the menu's loop walks to the
// submenu, opens it, takes the whole screen and closes the menu.
struct MenuShot {
  const Gallery* gallery = nullptr;
  HWND root = nullptr;
  int phase = 0;
  int ticks = 0;
  bool saved = false;
};
// A global because a TIMERPROC gets no user pointer; OnTakeShot resets it before each use.
MenuShot menuShot;

// Runs every 100 ms in the menu's loop. Phase 0 waits for the engine popup to become active,
// records it as root, and posts Up (wrapping to the last item) and then Right. Phase 1 waits for a
// different popup window, which is the submenu, and moves down twice. Phase 2 waits one tick for
// the paint. Phase 3 saves the whole desktop so that the menus are in the picture. Phase 4 ends
// it.
void CALLBACK MenuShotTick(HWND, UINT, UINT_PTR timer, DWORD) {
  MenuShot& s = menuShot;
  HWND active = GetActiveWindow();
  char name[64] = {};
  // The class name is compared without regard to case; a longer name is cut to the 64-byte buffer.
  bool popup = active && GetClassNameA(active, name, sizeof name) && lstrcmpiA(name, "VeltranixPopupMenuWnd") == 0;
  // 100 ticks at 100 ms is about ten seconds before the timer gives up and closes whatever is
  // open.
  if (++s.ticks > 100) s.phase = 4;  // give up: close whatever is open
  switch (s.phase) {
    case 0:
      if (!popup) return;
      s.root = active;
      PostMessageA(active, WM_KEYDOWN, VK_UP, 0);  // the last item: the submenu
      PostMessageA(active, WM_KEYDOWN, VK_RIGHT, 0);
      s.phase = 1;
      return;
    case 1:
      if (!popup || active == s.root) return;
      PostMessageA(active, WM_KEYDOWN, VK_DOWN, 0);
      PostMessageA(active, WM_KEYDOWN, VK_DOWN, 0);
      s.phase = 2;
      return;
    case 2:
      s.phase = 3;  // one tick for the paint
      return;
    case 3:
      s.saved = SaveWindowShot(GetDesktopWindow(), s.gallery->options.shotPath);
      s.phase = 4;
      return;
    default:
      // The thread timer's id comes from SetTimer, so the id passed in is used to kill it.
      KillTimer(nullptr, timer);
      // Escape ends the menu loop, so ShowPopupMenu returns in OnTakeShot; the IsWindow check
      // skips a root popup that has already gone.
      if (s.root && IsWindow(s.root)) PostMessageA(s.root, WM_KEYDOWN, VK_ESCAPE, 0);
  }
}

const char kTipText[] =
    "<b>皮肤的提示窗口</b><br>提示文字可以有<span class=key>强调</span>、"
    "<font color=#b03020>颜色</font>和<a href=\"#\">链接</a>。";

void ShowTip(HWND window) {
  // When ShowSkinTip fails, the engine's error code goes to status part 1.
  if (ShowSkinTip(0, kTipText, nullptr)) return;
  char text[64];
  std::snprintf(text, sizeof text, "提示窗口不可用 (错误 %d)", GetSkinError());
  SetStatus(window, 1, text);
}

// Any id at or above kIdPopupFirst that has no case of its own is reported as a popup item, so
// other control and menu ids must stay below it.
void OnCommand(HWND window, int id) {
  switch (id) {
    case kIdPopupMenuButton: ShowPopupMenu(window); break;
    case kIdTipButton: ShowTip(window); break;
    case kIdOpenSkin: OpenSkinFromDialog(window); break;
    case kIdExit: DestroyWindow(window); break;
    case kIdAbout:
      MessageBoxA(window, "皮肤画廊: 每种控件各一个，看皮肤如何画它们。", "关于皮肤画廊", MB_OK);
      break;
    default:
      if (id >= kIdPopupFirst) SetStatus(window, 1, "选了弹出菜单的一项");
  }
}

// The shot shows a hint where it has room to show whole: under the tree view's last item.
void ShowShotTip(HWND window) {
  RECT r;
  GetWindowRect(GetDlgItem(window, 1072), &r);
  SetCursorPos(r.left + 24, r.top + 150);
  ShowTip(window);
}

// The tip is shown and the window is fully redrawn with RDW_UPDATENOW before capture, because
// SaveWindowShot copies from the screen.
void OnTakeShot(HWND window, Gallery& gallery) {
  ShowShotTip(window);
  PrepareShot(window);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  if (gallery.options.openMenu) {
    menuShot = MenuShot{};
    menuShot.gallery = &gallery;
    // A thread timer, set before ShowPopupMenu blocks; the menu's own loop dispatches its ticks to
    // MenuShotTick.
    SetTimer(nullptr, 0, 100, MenuShotTick);
    ShowPopupMenu(window);  // returns when the timer has closed it
    // Exit code 0 when saved and 1 otherwise; DestroyWindow then reaches WM_DESTROY, which ends
    // the loop.
    gallery.exitCode = menuShot.saved ? 0 : 1;
    DestroyWindow(window);
    return;
  }
  gallery.exitCode = SaveWindowShot(window, gallery.options.shotPath) ? 0 : 1;
  DestroyWindow(window);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_NCCREATE stores it; only WM_TAKE_SHOT dereferences it.
  auto* gallery = reinterpret_cast<Gallery*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  switch (message) {
    case WM_NCCREATE:
      SetWindowLongPtrA(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
      break;
    case WM_SIZE:
      // Forwarding WM_SIZE makes the status bar and the rebar fit themselves to the new client
      // area.
      for (int id : {kIdStatusBar, kIdRebar}) SendMessageA(GetDlgItem(window, id), WM_SIZE, 0, 0);
      return 0;
    // Every WM_TIMER that reaches the window procedure returns 0, but only the progress timer
    // steps the bars.
    case WM_TIMER:
      if (wParam == kProgressTimer) StepProgressBars(window);
      return 0;
    case WM_COMMAND:
      OnCommand(window, LOWORD(wParam));
      return 0;
    case WM_DRAWITEM:
      // For WM_DRAWITEM, wParam holds the control id; returning TRUE marks the item as drawn.
      if (wParam == kIdOwnerDraw) {
        DrawOwnerDrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
      }
      break;
    case WM_HAND_SCROLLBARS:
      HandScrollBarsToEngine(window);
      return 0;
    case WM_TAKE_SHOT:
      OnTakeShot(window, *gallery);
      return 0;
    case WM_DESTROY:
      KillTimer(window, kProgressTimer);
      // The quit message ends the GetMessageA loop in RunGallery.
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateGalleryWindow(HINSTANCE instance, Gallery& gallery) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = Procedure;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  // A system colour index plus one is the form a class brush takes.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kClassName;
  if (!RegisterClassA(&wc)) return nullptr;
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  SIZE client = GalleryClientSize();
  RECT r = {0, 0, client.cx, client.cy};
  // The menu flag is TRUE because the window gets a menu bar, so the client area matches
  // GalleryClientSize.
  AdjustWindowRectEx(&r, style, TRUE, 0);
  // The menu is given to the window, which destroys it along with itself.
  return CreateWindowExA(0, kClassName, "皮肤画廊", style, 10, 10, r.right - r.left, r.bottom - r.top, nullptr,
                         CreateGalleryMenu(), instance, &gallery);
}

}  // namespace

int RunGallery(HINSTANCE instance, const quornix::SkinViewOptions& options) {
  // The size field comes first, followed by every control class the gallery creates.
  INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_COOL_CLASSES |
                                                       ICC_TAB_CLASSES | ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS |
                                                       ICC_INTERNET_CLASSES | ICC_DATE_CLASSES};
  InitCommonControlsEx(&classes);
  Gallery gallery{options};
  HWND window = CreateGalleryWindow(instance, gallery);
  // The return value 2 means the class or the window could not be made.
  if (!window) return 2;
  // Wearing the skin after the controls exist gives each of them its skinner as well.
  CreateGalleryControls(window);
  WearSkin(window, options.skinPath);
  // Every 200 ms the WM_TIMER case calls StepProgressBars.
  SetTimer(window, kProgressTimer, 200, nullptr);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  if (!options.shotPath.empty()) PostMessageA(window, WM_TAKE_SHOT, 0, 0);
  MSG msg;
  // A GetMessageA error (-1) ends the loop just as WM_QUIT does.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    // IsDialogMessageA gives keyboard navigation between the controls; messages it handles are not
    // dispatched again.
    if (IsDialogMessageA(window, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return gallery.exitCode;
}

}  // namespace skinview
