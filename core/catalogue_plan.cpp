/*
 * Parses the list, refuses it whole when it is too long or unsafe, and keeps one entry per local
 * path.
 */
#include "core/catalogue_plan.h"

#include <map>

#include "core/list_names.h"

namespace quornix {

bool PlanCatalogueFiles(const std::string& listText, std::vector<DownloadEntry>& files) {
  files.clear();
  std::vector<DownloadEntry> entries = ParseDownloadList(listText);
  if (entries.size() > kMaxCatalogueFiles) return false;
  if (FirstUnsafeEntry(entries, {kStagingSuffix, kCatalogueListSuffix}) >= 0) return false;
  std::map<std::string, size_t> planned;
  for (const DownloadEntry& entry : entries) {
    if (!IsSafeLocalPath(entry.localPath)) {
      files.clear();
      return false;
    }
    auto found = planned.find(entry.localPath);
    if (found != planned.end()) {
      // A repeated path keeps its first position but takes the later line's remote path.
      files[found->second] = entry;
      continue;
    }
    // planned holds each path's index into files.
    planned[entry.localPath] = files.size();
    files.push_back(entry);
  }
  return true;
}

}  // namespace quornix
