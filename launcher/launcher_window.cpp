#include "launcher/launcher_window.h"

#include "common/settings_store.h"
#include "core/list_names.h"
#include "core/window_geometry.h"
#include "core/url_escape.h"
#include "framework/web_pane.h"
#include "framework/window_helpers.h"
#include "launcher/about_dialog.h"
#include "launcher/catalogue_worker.h"
#include "launcher/close_behaviour_dialog.h"
#include "framework/worker.h"
#include "launcher/launcher_app.h"
#include "launcher/launcher_messages.h"
#include "launcher/plugin_download_dialog.h"
#include "launcher/resource.h"
#include "launcher/tool_tree.h"
#include "launcher/update_check.h"
#include "launcher/window_placement.h"
#include "launcher/working_set.h"
#include "skin/engine/skin_engine.h"

namespace quornix {

using framework::After;

const char LauncherWindow::kCaption[] = "Vardeko工具2010";

namespace {
HWND publishedMainWindow = nullptr;
// Each slot's unload waits on a timer of its own (this base + slot), so the window stays
// responsive and requests for different slots within the delay all take effect.
constexpr UINT_PTR kFirstUnloadTimer = 2000;
constexpr UINT_PTR kLastUnloadTimer = kFirstUnloadTimer + PluginHost::kSlotCount - 1;
constexpr UINT kUnloadDelayMs = 2000;
// The tools are raised once more a little later: under Wine the stacking of a tool that was
// just shaped or moved can still change after the raise (its window system catches up).
constexpr UINT_PTR kRaiseToolsTimer = 1990;
constexpr UINT kRaiseToolsDelayMs = 300;
}

HWND PublishedMainWindow() { return publishedMainWindow; }

const framework::MessageEntry<LauncherWindow> LauncherWindow::kMessages[] = {
    {WM_SYSCOMMAND, 0, 0, &LauncherWindow::OnSysCommand, After::kHandled},
    {WM_PAINT, 0, 0, &LauncherWindow::OnPaint, After::kHandled},
    {WM_QUERYDRAGICON, 0, 0, &LauncherWindow::OnQueryDragIcon, After::kHandled},
    {WM_GETMINMAXINFO, 0, 0, &LauncherWindow::OnGetMinMaxInfo, After::kHandled},
    {WM_SIZE, 0, 0, &LauncherWindow::OnSize, After::kDefault},
    {WM_DESTROY, 0, 0, &LauncherWindow::OnDestroy, After::kDefault},
    {WM_MOVE, 0, 0, &LauncherWindow::OnMove, After::kDefault},
    {WM_WINDOWPOSCHANGED, 0, 0, &LauncherWindow::OnWindowPosChanged, After::kDefault},
    {WM_ACTIVATE, 0, 0, &LauncherWindow::OnActivate, After::kDefault},
    {WM_MOUSEACTIVATE, 0, 0, &LauncherWindow::OnMouseActivate, After::kDefault},
    {WM_RAISETOOLS, 0, 0, &LauncherWindow::OnRaiseTools, After::kHandled},
    {WM_TIMER, 0, 0, &LauncherWindow::OnTimer, After::kDefault},
    {WM_LOADPLUGINS, 0, 0, &LauncherWindow::OnLoadPlugins, After::kHandled},
    {WM_REFRESHTREE, 0, 0, &LauncherWindow::OnRefreshTree, After::kHandled},
    {WM_UNLOADPLUGIN, 0, 0, &LauncherWindow::OnUnloadPlugin, After::kHandled},
    {WM_NOTIFY, IDC_TOOL_TREE, NM_DBLCLK, &LauncherWindow::OnToolDoubleClick, After::kHandled},
    {WM_COMMAND, IDC_HIDDEN_COMMAND_BUTTON, BN_CLICKED, &LauncherWindow::OnAttachTimerSkin, After::kHandled},
    {WM_TRAYNOTIFY, 0, 0, &LauncherWindow::OnTrayNotify, After::kHandled},
    {WM_COMMAND, ID_TRAY_SHOW, 0, &LauncherWindow::OnShowMainWindow, After::kHandled},
    {WM_COMMAND, ID_TRAY_EXIT, 0, &LauncherWindow::OnExit, After::kHandled},
    {WM_COMMAND, ID_CLOSE_BEHAVIOUR, 0, &LauncherWindow::OnCloseBehaviour, After::kHandled},
    {WM_COMMAND, ID_HIDE_TO_TRAY, 0, &LauncherWindow::OnHideToTray, After::kHandled},
    {WM_CLOSE, 0, 0, &LauncherWindow::OnClose, After::kHandled},
    {WM_COMMAND, IDC_HIDDEN_TEST_BUTTON, BN_CLICKED, &LauncherWindow::OnTestButton, After::kHandled},
    {WM_COMMAND, IDC_CATALOGUE_PANE, framework::kWebPaneDocumentComplete, &LauncherWindow::OnCatalogueLoaded,
     After::kHandled},
};

LauncherWindow::LauncherWindow()
    : Dialog(IDD_LAUNCHER_WINDOW, nullptr),
      icon_(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME))),
      plugins_(LauncherApp::Get()->ProgramDir()) {}

LauncherWindow::~LauncherWindow() { publishedMainWindow = nullptr; }

std::string LauncherWindow::SettingsPath() const { return LauncherApp::Get()->SettingsPath(); }

bool LauncherWindow::OnInitDialog() {
  LauncherApp* app = LauncherApp::Get();
  tree_ = Item(IDC_TOOL_TREE);
  cataloguePane_ = Item(IDC_CATALOGUE_PANE);
  hiddenPane_ = Item(IDC_HIDDEN_PANE);

  framework::AppendAboutItem(Handle(), IDS_ABOUTBOX, kAboutCommand);
  if (HMENU systemMenu = GetSystemMenu(Handle(), FALSE))
    EnableMenuItem(systemMenu, SC_MINIMIZE, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
  framework::SetWindowIcons(Handle(), icon_);

  app->SetMainWindow(Handle());
  publishedMainWindow = Handle();

  MoveWindow(hiddenPane_, 0, 0, 0, 0, TRUE);

  // The directory already ends in "\", so this path holds a doubled separator, as it always has.
  std::string skinFile = app->ProgramDir() + "\\skin\\skin.dll";
  OpenSkinFile(skinFile.c_str());
  AttachWindowSkin(Handle(), "Dialog");
  // The pane's page text sits in a window of the pane's own that no skinner owns; its
  // scroll bar is the skin's all the same.
  if (HWND pageText = FindWindowExA(cataloguePane_, nullptr, "Edit", nullptr)) EnableSkinScrollbars(pageText, SB_BOTH);

  PostMessageA(Handle(), WM_LOADPLUGINS, 0, 0);
  MoveToSavedGeometry(Handle(), SettingsPath());
  Relayout();

  tray_.Create(Handle(), WM_TRAYNOTIFY, "Vardeko软件", icon_, IDR_TRAY_MENU);
  StartWorkers();

  SetTimer(Handle(), TRIM_TIMER_ID, kTrimPeriodMs, nullptr);
  PostMessageA(Handle(), WM_REFRESHTREE, 0, 0);
  if (SettingIs(SettingsPath(), "mini", "1")) PostMessageA(Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  LoadHiddenPageOnce();
  return true;
}

void LauncherWindow::StartWorkers() {
  if (HANDLE worker = framework::StartWorker(CatalogueWorker)) CloseHandle(worker);
  else MessageBoxA(Handle(), "创建更新线程失败!", nullptr, MB_OK);
  if (HANDLE worker = framework::StartWorker(UpdateCheckWorker)) CloseHandle(worker);
  else MessageBoxA(Handle(), "创建升级线程失败!", nullptr, MB_OK);
}

void LauncherWindow::LoadHiddenPageOnce() {
  if (!SettingIs(SettingsPath(), "tj", "0")) return;
  std::string page = LauncherApp::Get()->ProgramDir() + "datas\\tj.html";
  framework::WebPaneNavigate(hiddenPane_, page.c_str());
  WriteSetting(SettingsPath(), "tj", "1");
}

// From the client area, not the window: a skinned frame is thicker than the system's,
// and fixed offsets from the window size put the panes under it.
void LauncherWindow::Relayout() {
  RECT client;
  GetClientRect(Handle(), &client);
  LauncherPanes panes = LayOutPanes(client.right, client.bottom);
  MoveWindow(tree_, panes.tree.left, panes.tree.top, panes.tree.width, panes.tree.height, TRUE);
  MoveWindow(cataloguePane_, panes.catalogue.left, panes.catalogue.top, panes.catalogue.width,
             panes.catalogue.height, TRUE);
}

bool LauncherWindow::PreTranslateMessage(MSG& msg) {
  // Neither Enter nor Esc may close the window, whichever control has the focus.
  if (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE)) return true;
  // Minimising hides the window to the tray instead.
  if (msg.hwnd == Handle() && ((msg.message == WM_SYSCOMMAND && msg.wParam == SC_MINIMIZE) ||
                               (msg.message == WM_NCLBUTTONDOWN && msg.wParam == HTMINBUTTON))) {
    HideToTray();
    return true;
  }
  return Dialog::PreTranslateMessage(msg);
}

bool LauncherWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  return Dispatch(this, kMessages, message, wParam, lParam, result);
}

LRESULT LauncherWindow::OnSysCommand(WPARAM wParam, LPARAM lParam) {
  if ((wParam & 0xFFF0) == kAboutCommand) {
    AboutDialog about(Handle());
    about.DoModal();
    return 0;
  }
  return DefWindowProcA(Handle(), WM_SYSCOMMAND, wParam, lParam);
}

LRESULT LauncherWindow::OnPaint(WPARAM wParam, LPARAM lParam) {
  if (framework::PaintIconWhenMinimised(Handle(), icon_)) return 0;
  return DefWindowProcA(Handle(), WM_PAINT, wParam, lParam);
}

LRESULT LauncherWindow::OnQueryDragIcon(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(icon_); }

LRESULT LauncherWindow::OnGetMinMaxInfo(WPARAM, LPARAM lParam) {
  MINMAXINFO* info = reinterpret_cast<MINMAXINFO*>(lParam);
  info->ptMinTrackSize.x = 100;
  info->ptMinTrackSize.y = 100;
  return 0;
}

LRESULT LauncherWindow::OnSize(WPARAM, LPARAM) {
  Relayout();
  plugins_.NotifySized();
  return 0;
}

LRESULT LauncherWindow::OnMove(WPARAM, LPARAM) {
  RECT r;
  GetWindowRect(Handle(), &r);
  int dx = r.left - lastPosition_.x;
  int dy = r.top - lastPosition_.y;
  lastPosition_ = {r.left, r.top};
  plugins_.NotifyMoved(dx, dy);
  return 0;
}

LRESULT LauncherWindow::OnWindowPosChanged(WPARAM, LPARAM lParam) {
  const WINDOWPOS* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
  if (raisingTools_ || !pos || (pos->flags & SWP_NOZORDER) || GetForegroundWindow() != Handle()) return 0;
  raisingTools_ = true;
  plugins_.RaiseOwnedTools(Handle());
  raisingTools_ = false;
  return 0;
}

LRESULT LauncherWindow::OnRaiseTools(WPARAM, LPARAM) {
  plugins_.RaiseOwnedTools(Handle());
  SetTimer(Handle(), kRaiseToolsTimer, kRaiseToolsDelayMs, nullptr);
  return 0;
}

LRESULT LauncherWindow::OnActivate(WPARAM wParam, LPARAM) {
  if (LOWORD(wParam) != WA_INACTIVE) {
    plugins_.RaiseOwnedTools(Handle());
    PostMessageA(Handle(), WM_RAISETOOLS, 0, 0);
  }
  return 0;
}

// A click inside the already active window: Wine can put the window over its tools then,
// without a position change of its own, so they are raised once the click has been handled.
LRESULT LauncherWindow::OnMouseActivate(WPARAM, LPARAM) {
  PostMessageA(Handle(), WM_RAISETOOLS, 0, 0);
  return 0;
}

LRESULT LauncherWindow::OnDestroy(WPARAM, LPARAM) {
  tray_.Remove();
  plugins_.ReleaseAll();
  SaveGeometry(Handle(), SettingsPath());
  KillTimer(Handle(), TRIM_TIMER_ID);
  return 0;
}

LRESULT LauncherWindow::OnTimer(WPARAM timer, LPARAM) {
  if (timer == TRIM_TIMER_ID) TrimWorkingSet();
  else if (timer == kRaiseToolsTimer) {
    KillTimer(Handle(), kRaiseToolsTimer);
    plugins_.RaiseOwnedTools(Handle());
  }
  else if (timer >= kFirstUnloadTimer && timer <= kLastUnloadTimer) ReleaseUnloadedTool(timer);
  return 0;
}

LRESULT LauncherWindow::OnLoadPlugins(WPARAM, LPARAM) {
  plugins_.ReopenTools(Handle());
  plugins_.RaiseOwnedTools(Handle());
  // Once more when the tools have settled (shaped, docked, placed by their own posts).
  PostMessageA(Handle(), WM_RAISETOOLS, 0, 0);
  TrimWorkingSet();
  return 0;
}

LRESULT LauncherWindow::OnRefreshTree(WPARAM, LPARAM) {
  std::string dir = LauncherApp::Get()->ProgramDir();
  if (RebuildToolTree(tree_, dir + "datas\\nlist.txt")) {
    std::string page = dir + "datas\\softindex.html";
    framework::WebPaneNavigate(cataloguePane_, page.c_str());
  }
  return 0;
}

// The tool wrote its slot as pluginid just before asking; it is read now, before another
// tool can write its own, and travels with the timer.
LRESULT LauncherWindow::OnUnloadPlugin(WPARAM, LPARAM) {
  int slot = ReadSettingNumber(SettingsPath(), "pluginid");
  if (slot >= 0 && slot < PluginHost::kSlotCount) SetTimer(Handle(), kFirstUnloadTimer + slot, kUnloadDelayMs, nullptr);
  return 0;
}

void LauncherWindow::ReleaseUnloadedTool(UINT_PTR timer) {
  KillTimer(Handle(), timer);
  int slot = static_cast<int>(timer - kFirstUnloadTimer);
  // A window that still lives runs the module's code: a wrong pluginid must not pull it away.
  if (IsWindow(plugins_.Window(slot))) return;
  plugins_.Release(slot);
}

LRESULT LauncherWindow::OnToolDoubleClick(WPARAM, LPARAM) {
  std::string tool = SelectedLabel(tree_, &lastDoubleClicked_);
  if (tool == kToolTreeRoot) return 0;
  // The label comes from the network and names a folder: one that would leave plugin\ is only shown.
  if (!IsSafeToolName(tool)) return 0;
  if (!plugins_.IsInstalled(tool)) {
    PluginDownloadDialog download(Handle(), UrlEscape(tool), tool);
    if (download.DoModal() != IDOK) return 0;
  }
  plugins_.OpenTool(tool, Handle());
  plugins_.RaiseOwnedTools(Handle());
  PostMessageA(Handle(), WM_RAISETOOLS, 0, 0);
  return 0;
}

void LauncherWindow::HideToTray() {
  RECT r;
  GetWindowRect(Handle(), &r);
  int width = r.right - r.left;
  int height = r.bottom - r.top;
  MoveWindow(Handle(), -width, -height, width, height, TRUE);
  ShowWindow(Handle(), SW_HIDE);
  WriteSetting(SettingsPath(), "mini", "1");
}

LRESULT LauncherWindow::OnTrayNotify(WPARAM wParam, LPARAM lParam) {
  tray_.OnTrayNotification(wParam, lParam);
  return 0;
}

LRESULT LauncherWindow::OnShowMainWindow(WPARAM, LPARAM) {
  ShowAtSavedGeometry(Handle(), SettingsPath());
  return 0;
}

LRESULT LauncherWindow::OnExit(WPARAM, LPARAM) {
  DestroyWindow(Handle());
  return 0;
}

LRESULT LauncherWindow::OnCloseBehaviour(WPARAM, LPARAM) {
  CloseBehaviourDialog dialog(Handle(), SettingsPath());
  dialog.DoModal();
  return 0;
}

LRESULT LauncherWindow::OnHideToTray(WPARAM, LPARAM) {
  PostMessageA(Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  return 0;
}

// The close button ends the program or hides it, as the user chose; option "0" asks each time.
LRESULT LauncherWindow::OnClose(WPARAM, LPARAM) {
  bool exit;
  if (SettingIs(SettingsPath(), "option", "0")) {
    CloseBehaviourDialog dialog(Handle(), SettingsPath());
    if (dialog.DoModal() != IDOK) return 0;
    exit = dialog.Choice() == "1";
  } else {
    exit = SettingIs(SettingsPath(), "exit", "1");
  }
  if (exit) DestroyWindow(Handle());
  else PostMessageA(Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  return 0;
}

LRESULT LauncherWindow::OnAttachTimerSkin(WPARAM, LPARAM) {
  if (HWND tool = plugins_.Window(1)) AttachShapedWindowSkin(tool, "timer");
  return 0;
}

LRESULT LauncherWindow::OnTestButton(WPARAM, LPARAM) {
  PostMessageA(Handle(), WM_ACTIVATEAPP, 1, 0);
  return 0;
}

LRESULT LauncherWindow::OnCatalogueLoaded(WPARAM, LPARAM) {
  TrimWorkingSet();
  return 0;
}

}  // namespace quornix
