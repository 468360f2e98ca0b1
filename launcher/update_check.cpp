#include "launcher/update_check.h"

#include "common/fetch_text.h"
#include "common/file_download.h"
#include "common/launch_program.h"
#include "core/update_answer.h"
#include "core/url_escape.h"
#include "launcher/launcher_app.h"
#include "launcher/launcher_window.h"
#include "launcher/resource.h"
#include "skin/engine/skin_engine.h"

namespace quornix {

namespace {
constexpr unsigned long kConnectTimeoutMs = 10000;
const char kUpgradingSuffix[] = "  软件正在升级请稍候...";
}  // namespace

UpdatePromptDialog::UpdatePromptDialog() : Dialog(IDD_UPDATE_PROMPT, nullptr) {}

bool UpdatePromptDialog::OnInitDialog() {

  AttachWindowSkin(Handle(), "MiniDialog");
  return true;
}

std::string UpdateQueryUrl(const std::string& serverHost, const std::string& versionText) {
  std::string version;
  for (char c : versionText)
    if (c != '.') version += c;
  return "http://" + serverHost + "/plugininstall/web/up.asp?ver=" + version;
}

DWORD WINAPI UpdateCheckWorker(void*) {
  LauncherApp* app = LauncherApp::Get();
  std::string answer = FetchText(UpdateQueryUrl(app->ServerHost(), app->VersionText()), kConnectTimeoutMs);
  if (answer.empty() || !ContainsHandOffToken(answer)) return 0;

  UpdatePromptDialog prompt;
  if (prompt.DoModal() != IDOK) return 0;

  HWND main = PublishedMainWindow();
  char caption[255] = {};
  GetWindowTextA(main, caption, sizeof caption);
  SetWindowTextA(main, (std::string(caption) + kUpgradingSuffix).c_str());

  std::string url = "http://" + app->ServerHost() + "/plugininstall/" + UrlEscape("主程序") + "/update.exe";
  if (!DownloadFile(url, app->ProgramDir() + "update.exe")) return 0;
  Sleep(1000);
  // The launcher ends whatever its close button is set to do: hidden in the tray it would
  // keep its file in use and be found by the launcher the updater starts again.
  if (LaunchProgram(app->ProgramDir(), "update.exe", &app->VersionText()))
    PostMessageA(main, WM_COMMAND, ID_TRAY_EXIT, 0);
  return 0;
}

}  // namespace quornix
