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
extern const char kStatusReplaceFailed[];  // "更新失败": nothing of the update was installed

enum class UpdateOutcome {
  kRenewed,         // every listed file is new (or the list named none)
  kListUnreadable,  // no answer, an error, or a list too long: nothing was listed
  kKeptOld,         // a download or a replacement failed: every installed file is as it was
};

// Asks the server for the new files, lists them in `list` (a report list view with three
// columns) and downloads each as name + ".New". Only when all arrived are they put in
// place, as one change that is undone if any file cannot be replaced. `progress`
// (range 0-100) follows the whole update. Every list operation is a message to the
// window's thread. Names that would leave the program directory fail.
UpdateOutcome RunUpdate(const UpdateTarget& target, HWND list, HWND progress);

// Asks to end the process from the window. False while the files are being swapped (a
// close then would leave the folder half old, half new); once granted, no swap starts.
bool ClaimUpdateClose();

// Thread procedure: RunUpdate with the published window, a word in the window's title
// when it failed, then restarts quornix.exe and ends the process.
DWORD WINAPI UpdateWorker(void*);
void PublishUpdateWindow(const UpdateTarget* target, HWND window, HWND list, HWND progress);

}  // namespace quornix
