/*
 * Downloads one tool on a worker thread. It fetches the tool's dow.txt list, refuses it if any
 * entry is unsafe, then downloads each listed file to staging while raising permille and status.
 * Only after every file arrived and cancel is still clear does it commit them over the installed
 * files. A failure discards every file staged so far. The status text reaches the dialog through a
 * mutex-guarded string with a changed flag; progress, state and cancel go through atomics.
 */
#include "launcher/plugin_download.h"

#include <set>
#include <vector>

#include "common/file_download.h"
#include "core/download_list.h"
#include "core/list_names.h"
#include "launcher/tool_tree.h"

namespace quornix {

void PluginDownloadJob::SetStatus(const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  status_ = text;
  changed_ = true;
}

// Clears changed_, so each text is handed over once, and only the latest one: texts set between
// two polls are overwritten.
bool PluginDownloadJob::TakeStatus(std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!changed_) return false;
  text = status_;
  changed_ = false;
  return true;
}

namespace {

const char kDone[] = "下载完成";
const char kFailed[] = "下载失败";
// A list naming a file outside the program folder, or where a download is staged, installs nothing.
const char kUnsafeName[] = "文件名不安全 ";

std::string PluginInstallUrl(const std::string& host, const std::string& path) {
  return "http://" + host + "/plugininstall/" + path;
}

// Staged files are discarded even on cancel, but then state stays kRunning and the status is left
// alone.
void Fail(PluginDownloadJob& job, const std::vector<std::string>& staged, const std::string& status) {
  for (const std::string& target : staged) DiscardStagedFile(target);
  if (job.cancel) return;
  job.SetStatus(status);
  job.state = PluginDownloadJob::State::kFailed;
}

}  // namespace

void RunPluginDownload(PluginDownloadJob& job) {
  std::string listFile = job.programDir + "plugin\\" + job.toolName + "\\dow.txt";
  if (!DownloadFile(PluginInstallUrl(job.serverHost, job.escapedName + "/dow.txt"), listFile, nullptr, &job.cancel))
    return Fail(job, {}, kFailed);
  job.SetStatus(kDone);

  std::string text;
  if (!ReadTextFile(listFile, text)) return Fail(job, {}, kFailed);
  std::vector<DownloadEntry> entries = ParseDownloadList(text);
  int unsafe = FirstUnsafeEntry(entries, {kStagingSuffix});
  if (unsafe >= 0) return Fail(job, {}, kUnsafeName + entries[unsafe].localPath);
  std::vector<std::string> staged;
  // An empty list skips both loops and ends kSucceeded at 1000.
  for (size_t i = 0; i < entries.size(); ++i) {
    const DownloadEntry& entry = entries[i];
    job.SetStatus("正在下载" + entry.shownName + "请稍候...");
    std::string target = job.programDir + entry.localPath;
    // Gives each entry an equal share, e.g. entry i=2 of 4 half done gives 1000*(2+0.5)/4 = 625;
    // part is capped at 1, and a zero total counts as 0.
    auto progress = [&job, i, &entries](unsigned long done, unsigned long total) {
      double part = total ? static_cast<double>(done) / total : 0.0;
      job.permille = static_cast<int>(1000.0 * (i + (part > 1.0 ? 1.0 : part)) / entries.size());
    };
    if (!DownloadToStaging(PluginInstallUrl(job.serverHost, entry.remotePath), target, progress, &job.cancel))
      return Fail(job, staged, entry.shownName + kFailed);
    staged.push_back(target);
    // Snaps to the end of this entry's share, e.g. 750 after the third of four.
    job.permille = static_cast<int>(1000 * (i + 1) / entries.size());
    job.SetStatus(kDone);
  }
  // The last download may finish before cancel is seen, so it is checked again before anything
  // installed is replaced.
  if (job.cancel) return Fail(job, staged, kFailed);
  std::set<std::string> committed;
  for (size_t i = 0; i < staged.size(); ++i) {
    // A target listed twice was staged twice; only its first occurrence is committed, and
    // staged[i] still matches entries[i] because each entry adds exactly one staged path.
    if (!committed.insert(staged[i]).second) continue;
    if (!CommitStagedFile(staged[i])) return Fail(job, staged, entries[i].shownName + kFailed);
  }
  job.permille = 1000;
  job.state = PluginDownloadJob::State::kSucceeded;
}

DWORD WINAPI PluginDownloadWorker(void* argument) {
  // Deletes the heap shared_ptr on return; the shared ownership keeps the job alive even if the
  // dialog has already gone.
  std::unique_ptr<std::shared_ptr<PluginDownloadJob>> job(static_cast<std::shared_ptr<PluginDownloadJob>*>(argument));
  RunPluginDownload(**job);
  return 0;
}

}  // namespace quornix
