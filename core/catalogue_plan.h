#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/download_list.h"

namespace quornix {

// A catalogue names a handful of files; a list naming more is refused whole.
constexpr size_t kMaxCatalogueFiles = 1000;

// The files a catalogue list (the launcher's dow.txt) renews: each local path once, in
// order of first mention, fetched from the remote path of its last line. False (and no
// files) when a line names a path outside the program directory or a name files are
// staged under, or the list names more than kMaxCatalogueFiles lines: the refresh then
// fails as a whole.
bool PlanCatalogueFiles(const std::string& listText, std::vector<DownloadEntry>& files);

}  // namespace quornix
