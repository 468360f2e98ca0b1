#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace quornix {

std::string DownloadedCopyPath(const std::string& path);  // path + ".New"
std::string AsidePath(const std::string& path);           // path + ".old"

// Puts each file's downloaded copy in its place as one change: an installed file is
// first moved aside, then its copy moves in. When any move fails, every file already
// renewed gets its old copy back, so the folder holds the old version or the new one.
// Returns the index of the file that failed, or -1 when all were renewed. `starting`
// hears of each file before it is moved. A path listed twice is renewed once.
int SwapInDownloadedFiles(const std::vector<std::string>& paths, const std::function<void(size_t)>& starting);

// Removes the downloaded copies and moved-aside files a finished pass leaves. The running
// updater's own old copy may not go yet; its next start removes it.
void RemoveSwapLeftovers(const std::vector<std::string>& paths);

}  // namespace quornix
