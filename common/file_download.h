#pragma once
#include <atomic>
#include <functional>
#include <string>

namespace quornix {

// Progress of one download: bytes so far and the total (0 when the server did not say).
using DownloadProgress = std::function<void(unsigned long done, unsigned long total)>;

// Downloads url to localPath with URLDownloadToFileA. The file reaches its name only
// when the download completed: it is written beside it first and then moved into
// place, so a failed or cancelled download leaves the previous file untouched.
// Missing folders on the way are created. `cancel`, when set, aborts the transfer.
// A download that gets no answer from the server for 15 s is given up and tried once
// more; a second silence fails it. One whose body stops arriving for 30 s fails.
bool DownloadFile(const std::string& url, const std::string& localPath, const DownloadProgress& progress = nullptr,
                  const std::atomic<bool>* cancel = nullptr);

// Downloads to the staging name only (localPath + ".download"); CommitStagedFile moves it
// into place. For updates that must land all together or not at all.
bool DownloadToStaging(const std::string& url, const std::string& localPath, const DownloadProgress& progress = nullptr,
                       const std::atomic<bool>* cancel = nullptr);
std::string StagingPath(const std::string& localPath);
bool CommitStagedFile(const std::string& localPath);
void DiscardStagedFile(const std::string& localPath);

// Creates every missing folder of the file's path.
void CreateParentFolders(const std::string& filePath);

}  // namespace quornix
