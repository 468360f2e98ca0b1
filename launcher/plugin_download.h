#pragma once
#include <windows.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace quornix {

// What one tool download shares between its dialog and its worker. The worker never
// touches the dialog: it writes here, and the dialog shows what it finds.
struct PluginDownloadJob {
  enum class State { kRunning, kSucceeded, kFailed };

  std::string programDir;
  std::string serverHost;
  std::string escapedName;
  std::string toolName;

  std::atomic<bool> cancel{false};
  std::atomic<State> state{State::kRunning};
  std::atomic<int> permille{0};  // overall progress, 0-1000

  void SetStatus(const std::string& text);
  // The status when it changed since the last call.
  bool TakeStatus(std::string& text);

 private:
  std::mutex mutex_;
  std::string status_;
  bool changed_ = false;
};

// Fetches the tool's download list into plugin\<tool>\dow.txt, then every file it
// names; the files replace what is installed only when all of them arrived.
void RunPluginDownload(PluginDownloadJob& job);

// Thread procedure; takes ownership of a heap-allocated std::shared_ptr<PluginDownloadJob>.
DWORD WINAPI PluginDownloadWorker(void* job);

}  // namespace quornix
