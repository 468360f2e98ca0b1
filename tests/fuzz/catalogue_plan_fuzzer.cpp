// The launcher's catalogue list comes from the network: every planned file stays inside
// the program directory, once, and the plan is bounded.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue_plan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<quornix::DownloadEntry> files;
  bool accepted = quornix::PlanCatalogueFiles(text, files);
  if (files.size() > quornix::kMaxCatalogueFiles || (!accepted && !files.empty())) __builtin_trap();
  std::set<std::string> seen;
  for (const quornix::DownloadEntry& file : files) {
    if (!quornix::IsSafeLocalPath(file.localPath) || !seen.insert(file.localPath).second) __builtin_trap();
  }
  return 0;
}
