/*
 * Downloads the server's file list into a side file beside the installed list. If the two differ,
 * every listed file is downloaded to staging, the staged files are committed, and the list is
 * moved into place last. The thread procedure runs this once and, on success, posts a tree refresh
 * to the main window. Staging leaves the installed files untouched until every download has
 * arrived.
 */
#include "launcher/catalogue_worker.h"

#include "common/file_download.h"
#include "core/catalogue_plan.h"
#include "core/url_escape.h"
#include "launcher/launcher_app.h"
#include "launcher/launcher_messages.h"
#include "launcher/launcher_window.h"
#include "launcher/tool_tree.h"

namespace quornix {

namespace {

const char kMainFolder[] = "主程序";

std::string PluginInstallUrl(const std::string& host, const std::string& path) {
  return "http://" + host + "/plugininstall/" + path;
}

bool SameContent(const std::string& a, const std::string& b) {
  std::string left, right;
  // If either file cannot be read, the two count as different, so a first run with no installed
  // list goes ahead.
  return ReadTextFile(a, left) && ReadTextFile(b, right) && left == right;
}

}  // namespace

bool RefreshCatalogue(const std::string& programDir, const std::string& serverHost) {
  const std::string list = programDir + "datas\\dow.txt";
  const std::string fresh = list + ".dow";
  if (!DownloadFile(PluginInstallUrl(serverHost, UrlEscape(kMainFolder) + "/dow.txt"), fresh)) return false;
  if (SameContent(list, fresh)) return false;

  std::string text;
  std::vector<DownloadEntry> files;
  if (!ReadTextFile(fresh, text) || !PlanCatalogueFiles(text, files)) return false;
  std::vector<std::string> staged;
  for (const DownloadEntry& file : files) {
    std::string target = programDir + file.localPath;
    if (!DownloadToStaging(PluginInstallUrl(serverHost, file.remotePath), target)) {
      // One failed download discards everything staged so far, leaving the installed files as they
      // were.
      for (const std::string& done : staged) DiscardStagedFile(done);
      return false;
    }
    staged.push_back(target);
  }
  bool complete = true;
  for (const std::string& target : staged)
    if (!CommitStagedFile(target)) complete = false;
  // The list moves into place last, so an incomplete pass is retried next time.
  if (!complete) return false;
  return MoveFileExA(fresh.c_str(), list.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

DWORD WINAPI CatalogueWorker(void*) {
  LauncherApp* app = LauncherApp::Get();
  if (RefreshCatalogue(app->ProgramDir(), app->ServerHost()))
    PostMessageA(PublishedMainWindow(), WM_REFRESHTREE, 0, 0);
  return 0;
}

}  // namespace quornix
