#include "launcher/launcher_window.h"

#include "common/settings_store.h"
#include "framework/web_pane.h"
#include "launcher/about_dialog.h"
#include "launcher/launcher_app.h"
#include "launcher/launcher_messages.h"
#include "launcher/resource.h"
#include "launcher/window_placement.h"
#include "launcher/working_set.h"
#include "skin/engine/skin_engine.h"

namespace quornix {

using framework::After;

const char LauncherWindow::kCaption[] = "Vardeko工具2010";

namespace {
HWND publishedMainWindow = nullptr;
}

HWND PublishedMainWindow() { return publishedMainWindow; }

const framework::MessageEntry<LauncherWindow> LauncherWindow::kMessages[] = {
    {WM_SYSCOMMAND, 0, 0, &LauncherWindow::OnSysCommand, After::kHandled},
    {WM_PAINT, 0, 0, &LauncherWindow::OnPaint, After::kHandled},
    {WM_QUERYDRAGICON, 0, 0, &LauncherWindow::OnQueryDragIcon, After::kHandled},
    {WM_GETMINMAXINFO, 0, 0, &LauncherWindow::OnGetMinMaxInfo, After::kHandled},
    {WM_SIZE, 0, 0, &LauncherWindow::OnSize, After::kDefault},
    {WM_DESTROY, 0, 0, &LauncherWindow::OnDestroy, After::kDefault},
    {WM_TIMER, TRIM_TIMER_ID, 0, &LauncherWindow::OnTimer, After::kDefault},
    {WM_COMMAND, IDC_HIDDEN_TEST_BUTTON, BN_CLICKED, &LauncherWindow::OnTestButton, After::kHandled},
    {WM_COMMAND, IDC_CATALOGUE_PANE, framework::kWebPaneDocumentComplete, &LauncherWindow::OnCatalogueLoaded,
     After::kHandled},
};

LauncherWindow::LauncherWindow()
    : Dialog(IDD_LAUNCHER_WINDOW, nullptr),
      icon_(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME))) {}

LauncherWindow::~LauncherWindow() { publishedMainWindow = nullptr; }

std::string LauncherWindow::SettingsPath() const { return LauncherApp::Get()->SettingsPath(); }

bool LauncherWindow::OnInitDialog() {
  LauncherApp* app = LauncherApp::Get();
  tree_ = Item(IDC_TOOL_TREE);
  cataloguePane_ = Item(IDC_CATALOGUE_PANE);
  hiddenPane_ = Item(IDC_HIDDEN_PANE);

  AddAboutToSystemMenu();
  SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageA(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));

  app->SetMainWindow(Handle());
  publishedMainWindow = Handle();

  MoveWindow(hiddenPane_, 0, 0, 0, 0, TRUE);

  // The directory already ends in "\", so this path holds a doubled separator, as it always has.
  std::string skinFile = app->ProgramDir() + "\\skin\\skin.dll";
  OpenSkinFile(skinFile.c_str());
  AttachWindowSkin(Handle(), "Dialog");

  PostMessageA(Handle(), WM_LOADPLUGINS, 0, 0);
  MoveToSavedGeometry(Handle(), SettingsPath());
  Relayout();

  // The tray icon, CatalogueWorker and UpdateCheckWorker start here once those features exist.

  SetTimer(Handle(), TRIM_TIMER_ID, kTrimPeriodMs, nullptr);
  PostMessageA(Handle(), WM_REFRESHTREE, 0, 0);
  if (SettingIs(SettingsPath(), "mini", "1")) PostMessageA(Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  LoadHiddenPageOnce();
  return true;
}

void LauncherWindow::AddAboutToSystemMenu() {
  HMENU systemMenu = GetSystemMenu(Handle(), FALSE);
  if (!systemMenu) return;
  char about[256] = {};
  LoadStringA(GetModuleHandleA(nullptr), IDS_ABOUTBOX, about, sizeof about);
  if (about[0]) {
    AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(systemMenu, MF_STRING, kAboutCommand, about);
  }
  EnableMenuItem(systemMenu, SC_MINIMIZE, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
}

void LauncherWindow::LoadHiddenPageOnce() {
  if (!SettingIs(SettingsPath(), "tj", "0")) return;
  std::string page = LauncherApp::Get()->ProgramDir() + "datas\\tj.html";
  framework::WebPaneNavigate(hiddenPane_, page.c_str());
  WriteSetting(SettingsPath(), "tj", "1");
}

void LauncherWindow::Relayout() {
  RECT r;
  GetWindowRect(Handle(), &r);
  int width = r.right - r.left;
  int height = r.bottom - r.top;
  MoveWindow(tree_, 3, 3, 200, height - 40, TRUE);
  MoveWindow(cataloguePane_, 210, 3, width - 224, height - 36, TRUE);
}

bool LauncherWindow::PreTranslateMessage(MSG& msg) {
  // Neither Enter nor Esc may close the window, whichever control has the focus.
  if (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE)) return true;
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
  if (!IsIconic(Handle())) return DefWindowProcA(Handle(), WM_PAINT, wParam, lParam);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Handle(), &ps);
  SendMessageA(Handle(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  RECT client;
  GetClientRect(Handle(), &client);
  int x = (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
  int y = (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
  DrawIcon(dc, x, y, icon_);
  EndPaint(Handle(), &ps);
  return 0;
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
  // Tool windows hear of the new size here once tools can be hosted.
  return 0;
}

LRESULT LauncherWindow::OnDestroy(WPARAM, LPARAM) {
  // Removing the tray icon and releasing tool modules come first here once those exist.
  SaveGeometry(Handle(), SettingsPath());
  KillTimer(Handle(), TRIM_TIMER_ID);
  return 0;
}

LRESULT LauncherWindow::OnTimer(WPARAM, LPARAM) {
  TrimWorkingSet();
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
