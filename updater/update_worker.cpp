#include "updater/update_worker.h"

#include <commctrl.h>

#include <atomic>
#include <cstdlib>
#include <vector>

#include "common/fetch_text.h"
#include "common/file_download.h"
#include "common/launch_program.h"
#include "core/download_list.h"
#include "core/list_names.h"
#include "core/update_answer.h"
#include "core/url_escape.h"
#include "updater/file_swap.h"
#include "updater/program_wait.h"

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
// The launcher ends right after starting the updater; one that hangs is not waited for longer.
constexpr DWORD kLauncherExitTimeoutMs = 20000;
// The download pass fills the bar up to here; replacing the files fills the rest.
constexpr int kDownloadShare = 90;

// Either the swap or a close of the window wins; once one began the other cannot.
enum SwapState : int { kSwapIdle, kSwapRunning, kSwapClosed };
std::atomic<int> swapState{kSwapIdle};

void InsertRowAtTop(HWND list, const std::string& name, const std::string& size) {
  LVITEMA item = {};
  item.mask = LVIF_TEXT;
  item.iItem = 0;
  item.pszText = const_cast<char*>(name.c_str());
  SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  ListView_SetItemText(list, 0, 1, const_cast<char*>(size.c_str()));
  ListView_SetItemText(list, 0, 2, const_cast<char*>(kStatusQueued));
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

bool FetchEntries(const UpdateTarget& target, std::vector<UpdateEntry>& entries) {
  std::string answer;
  return TryFetchText(target.serverBaseUrl + "plugininstall/web/up.asp?ver=100", kConnectTimeoutMs, answer) &&
         ParseUpdateEntries(RemoveHandOffToken(answer), entries);
}

// Rows are listed top first, each new one above the last: row r shows entries[count - 1 - r].
std::vector<std::string> RowNames(const std::vector<UpdateEntry>& entries) {
  std::vector<std::string> names;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) names.push_back(entry->name);
  return names;
}

bool DownloadAll(const UpdateTarget& target, const std::vector<std::string>& names, HWND list, HWND progress) {
  const std::string host = HostOf(target.serverBaseUrl);
  const int rows = static_cast<int>(names.size());
  // A name that meets another's temporary name makes the whole list unsafe: nothing is fetched.
  const int clash = FirstTemporaryClash(names, {kUpdateSuffix, kStagingSuffix, kUpdaterAsideSuffix});
  bool all = true;
  for (int row = 0; row < rows; ++row) {
    const std::string& name = names[row];
    SetStatus(list, row, kStatusDownloading);
    std::string url = "http://" + host + "/plugininstall/" + UrlEscape("主程序") + "/" + name;
    auto onProgress = [&](unsigned long done, unsigned long total) {
      double part = total ? static_cast<double>(done) / total : 0.0;
      SetProgress(progress, static_cast<int>(kDownloadShare * (row + (part > 1.0 ? 1.0 : part)) / rows));
    };
    bool ok = clash < 0 && IsInstallableUpdateName(name) &&
              DownloadFile(url, DownloadedCopyPath(target.programDir + name), onProgress);
    SetStatus(list, row, ok ? kStatusDownloaded : row == clash ? kStatusUnsafeName : kStatusDownloadFailed);
    SetProgress(progress, kDownloadShare * (row + 1) / rows);
    all = all && ok;
  }
  return all;
}

bool ReplaceAll(const std::vector<std::string>& paths, HWND list, HWND progress) {
  const int rows = static_cast<int>(paths.size());
  int idle = kSwapIdle;
  if (!swapState.compare_exchange_strong(idle, kSwapRunning)) return false;  // the window is closing
  int failed = SwapInDownloadedFiles(paths, [&](size_t row) {
    SetStatus(list, static_cast<int>(row), kStatusReplacing);
    SetProgress(progress, kDownloadShare + (100 - kDownloadShare) * static_cast<int>(row) / rows);
  });
  swapState = kSwapIdle;
  for (int row = 0; row < rows; ++row) {
    const char* status = failed < 0 ? kStatusReplaced : row == failed ? kStatusReplaceFailed : kStatusDownloaded;
    SetStatus(list, row, status);
  }
  return failed < 0;
}

}  // namespace

bool ClaimUpdateClose() {
  int state = kSwapIdle;
  return swapState.compare_exchange_strong(state, kSwapClosed) || state == kSwapClosed;
}

UpdateOutcome RunUpdate(const UpdateTarget& target, HWND list, HWND progress) {
  std::vector<UpdateEntry> entries;
  if (!FetchEntries(target, entries)) return UpdateOutcome::kListUnreadable;
  for (const UpdateEntry& entry : entries) InsertRowAtTop(list, entry.name, entry.size);

  const std::vector<std::string> names = RowNames(entries);
  std::vector<std::string> paths;
  for (const std::string& name : names) paths.push_back(target.programDir + name);
  SetProgress(progress, 0);
  bool renewed = DownloadAll(target, names, list, progress);
  if (renewed && !paths.empty()) {
    // The launcher that handed over may still be ending; its file is not replaced under it.
    WaitForProgramToEnd(target.programDir + "quornix.exe", kLauncherExitTimeoutMs);
    renewed = ReplaceAll(paths, list, progress);
  }
  // Only names that stay in the program directory were ever written.
  std::vector<std::string> written;
  for (size_t i = 0; i < names.size(); ++i)
    if (IsInstallableUpdateName(names[i])) written.push_back(paths[i]);
  RemoveSwapLeftovers(written);
  SetProgress(progress, 100);
  return renewed ? UpdateOutcome::kRenewed : UpdateOutcome::kKeptOld;
}

namespace {
const UpdateTarget* publishedTarget = nullptr;
HWND publishedWindow = nullptr;
HWND publishedList = nullptr;
HWND publishedProgress = nullptr;
// Long enough to read the title before the window goes.
constexpr DWORD kFailureNoticeMs = 3000;
// Long enough to see the rows say "更新完成".
constexpr DWORD kDoneNoticeMs = 1500;
}  // namespace

void PublishUpdateWindow(const UpdateTarget* target, HWND window, HWND list, HWND progress) {
  publishedTarget = target;
  publishedWindow = window;
  publishedList = list;
  publishedProgress = progress;
}

DWORD WINAPI UpdateWorker(void*) {
  UpdateOutcome outcome = RunUpdate(*publishedTarget, publishedList, publishedProgress);
  const char* notice = outcome == UpdateOutcome::kListUnreadable ? "自动升级程序-无法读取升级列表,程序未改动"
                       : outcome == UpdateOutcome::kKeptOld       ? "自动升级程序-升级失败,程序未改动"
                                                                  : "自动升级程序-更新完成,正在重新启动主程序";
  // The window says what happened, and that the launcher comes back, before it goes.
  SetWindowTextA(publishedWindow, notice);
  Sleep(outcome == UpdateOutcome::kRenewed ? kDoneNoticeMs : kFailureNoticeMs);
  LaunchProgram(publishedTarget->programDir, "quornix.exe");
  std::exit(0);
}

}  // namespace quornix
