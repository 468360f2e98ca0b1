#pragma once
#include <string>
#include <vector>

#include "core/download_list.h"

namespace quornix {

// Suffixes of the names a file has on its way to its own name. Downloads stage as
// ".download"; the catalogue fetches its list as ".dow"; the updater downloads as ".New"
// and moves itself aside to ".old".
extern const char kStagingSuffix[];
extern const char kCatalogueListSuffix[];
extern const char kUpdateSuffix[];
extern const char kUpdaterAsideSuffix[];

// Index of the first name of a list that could meet a temporary name written while the
// list installs, or -1. Compared as the file system compares (ASCII without case, "/"
// as "\"): a name ending in one of the suffixes, one holding "~" (a short name can
// alias any file), or another spelling of an earlier name.
int FirstTemporaryClash(const std::vector<std::string>& names, const std::vector<std::string>& temporarySuffixes);

// Index of the first entry whose local path is unsafe or clashes as above, or -1.
int FirstUnsafeEntry(const std::vector<DownloadEntry>& entries, const std::vector<std::string>& temporarySuffixes);

// A tool name becomes the folder plugin\<name>\: one safe path segment.
bool IsSafeToolName(const std::string& name);

}  // namespace quornix
