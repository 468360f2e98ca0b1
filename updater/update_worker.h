#pragma once
#include <windows.h>

#include <string>

namespace quornix {

struct UpdateTarget {
  std::string programDir;     // ends in "\"
  std::string serverBaseUrl;  // "http://" + host + "/"
};

// The status texts of the file list's third column.
extern const char kStatusQueued[];       // "0%"
extern const char kStatusDownloading[];  // "下载中..."
extern const char kStatusDownloaded[];   // "下载完成"
extern const char kStatusDownloadFailed[];
extern const char kStatusReplacing[];
extern const char kStatusReplaced[];
extern const char kStatusReplaceFailed[];  // "更新失败": the installed file stays, its .New beside it

// Asks the server for the new files, lists them in `list` (a report list view with three
// columns), downloads each as name + ".New" and then swaps each one in with a single
// move. `progress` (range 0-100) follows the whole update. Every list operation is a
// message to the window's thread. Names that would leave the program directory fail.
void RunUpdate(const UpdateTarget& target, HWND list, HWND progress);

// Thread procedure: RunUpdate with the published window, then restarts quornix.exe and
// ends the process.
DWORD WINAPI UpdateWorker(void*);
void PublishUpdateWindow(const UpdateTarget* target, HWND list, HWND progress);

}  // namespace quornix
