#include "updater/update_worker.h"

#include <commctrl.h>

#include <cstdlib>

#include "common/fetch_text.h"
#include "common/file_download.h"
#include "common/launch_program.h"
#include "core/download_list.h"
#include "core/list_names.h"
#include "core/update_answer.h"
#include "core/url_escape.h"

namespace quornix {

const char kStatusQueued[] = "0%";
const char kStatusDownloading[] = "下载中...";
const char kStatusDownloaded[] = "下载完成";
const char kStatusDownloadFailed[] = "下载失败";
const char kStatusReplacing[] = "更新中...";
const char kStatusReplaced[] = "更新完成";
const char kStatusReplaceFailed[] = "更新失败";

namespace {

const char kStatusUnsafeName[] = "文件名不安全";

constexpr unsigned long kConnectTimeoutMs = 100000;
// The download pass fills the bar up to here; replacing the files fills the rest.
constexpr int kDownloadShare = 90;

void InsertRowAtTop(HWND list, const std::string& name, const std::string& size) {
  LVITEMA item = {};
  item.mask = LVIF_TEXT;
  item.iItem = 0;
  item.pszText = const_cast<char*>(name.c_str());
  SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  ListView_SetItemText(list, 0, 1, const_cast<char*>(size.c_str()));
  ListView_SetItemText(list, 0, 2, const_cast<char*>(kStatusQueued));
}

std::string CellText(HWND list, int row, int column) {
  char text[MAX_PATH] = {};
  LVITEMA item = {};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
  return text;
}

void SetStatus(HWND list, int row, const char* status) { ListView_SetItemText(list, row, 2, const_cast<char*>(status)); }

void SetProgress(HWND progress, int percent) {
  if (progress) SendMessageA(progress, PBM_SETPOS, percent, 0);
}

std::string HostOf(const std::string& baseUrl) {
  std::string host = baseUrl;
  const std::string scheme = "http://";
  if (host.compare(0, scheme.size(), scheme) == 0) host.erase(0, scheme.size());
  std::string result;
  for (char c : host)
    if (c != '/') result += c;
  return result;
}

std::string OwnPath() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  return path;
}

// A running program cannot be overwritten, but it can be renamed: the updater moves
// itself aside to update.exe.old (removed at its next start) and takes the new copy's place.
bool ReplaceFile(const std::string& installed, const std::string& fresh) {
  bool isSelf = lstrcmpiA(installed.c_str(), OwnPath().c_str()) == 0;
  std::string aside = installed + ".old";
  if (isSelf && !MoveFileExA(installed.c_str(), aside.c_str(), MOVEFILE_REPLACE_EXISTING)) return false;
  if (MoveFileExA(fresh.c_str(), installed.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  if (isSelf) MoveFileExA(aside.c_str(), installed.c_str(), 0);
  return false;
}

}  // namespace

void RunUpdate(const UpdateTarget& target, HWND list, HWND progress) {
  std::string answer = FetchText(target.serverBaseUrl + "plugininstall/web/up.asp?ver=100", kConnectTimeoutMs);
  for (const UpdateEntry& entry : ParseUpdateEntries(RemoveHandOffToken(answer)))
    InsertRowAtTop(list, entry.name, entry.size);

  const std::string host = HostOf(target.serverBaseUrl);
  const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  // A name that meets another's temporary name makes the whole list unsafe: nothing is fetched.
  std::vector<std::string> names;
  for (int row = 0; row < rows; ++row) names.push_back(CellText(list, row, 0));
  const int clash = FirstTemporaryClash(names, {kUpdateSuffix, kStagingSuffix, kUpdaterAsideSuffix});
  SetProgress(progress, 0);
  for (int row = 0; row < rows; ++row) {
    std::string name = CellText(list, row, 0);
    SetStatus(list, row, kStatusDownloading);
    std::string url = "http://" + host + "/plugininstall/" + UrlEscape("主程序") + "/" + name;
    auto onProgress = [&](unsigned long done, unsigned long total) {
      double part = total ? static_cast<double>(done) / total : 0.0;
      SetProgress(progress, static_cast<int>(kDownloadShare * (row + (part > 1.0 ? 1.0 : part)) / rows));
    };
    bool ok = clash < 0 && IsSafeLocalPath(name) && DownloadFile(url, target.programDir + name + ".New", onProgress);
    SetStatus(list, row, ok ? kStatusDownloaded : row == clash ? kStatusUnsafeName : kStatusDownloadFailed);
    SetProgress(progress, kDownloadShare * (row + 1) / rows);
  }

  for (int row = 0; row < rows; ++row) {
    if (CellText(list, row, 2) != kStatusDownloaded) continue;
    std::string installed = target.programDir + CellText(list, row, 0);
    std::string fresh = installed + ".New";
    if (GetFileAttributesA(fresh.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
    SetStatus(list, row, kStatusReplacing);
    SetStatus(list, row, ReplaceFile(installed, fresh) ? kStatusReplaced : kStatusReplaceFailed);
    SetProgress(progress, kDownloadShare + (100 - kDownloadShare) * (row + 1) / rows);
  }
  SetProgress(progress, 100);
}

namespace {
const UpdateTarget* publishedTarget = nullptr;
HWND publishedList = nullptr;
HWND publishedProgress = nullptr;
}  // namespace

void PublishUpdateWindow(const UpdateTarget* target, HWND list, HWND progress) {
  publishedTarget = target;
  publishedList = list;
  publishedProgress = progress;
}

DWORD WINAPI UpdateWorker(void*) {
  RunUpdate(*publishedTarget, publishedList, publishedProgress);
  LaunchProgram(publishedTarget->programDir, "quornix.exe");
  std::exit(0);
}

}  // namespace quornix
