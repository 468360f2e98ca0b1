// Download lists come from the network: parsing and path checks must hold for any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/download_list.h"
#include "core/list_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<quornix::DownloadEntry> entries = quornix::ParseDownloadList(text);
  for (const quornix::DownloadEntry& entry : entries) {
    if (quornix::IsSafeLocalPath(entry.localPath)) {
      // A path judged safe never climbs out or names a drive.
      if (entry.localPath.find(':') != std::string::npos) __builtin_trap();
      if (entry.localPath == ".." || entry.localPath.rfind("..\\", 0) == 0 || entry.localPath.rfind("../", 0) == 0)
        __builtin_trap();
    }
    // A tool name is a safe path of one segment.
    if (quornix::IsSafeToolName(entry.localPath) && !quornix::IsSafeLocalPath(entry.localPath)) __builtin_trap();
  }
  // A list judged safe has no name that is another's staging name.
  if (quornix::FirstUnsafeEntry(entries, {quornix::kStagingSuffix}) < 0) {
    for (const quornix::DownloadEntry& entry : entries) {
      if (!quornix::IsSafeLocalPath(entry.localPath)) __builtin_trap();
      const std::string staged = entry.localPath + quornix::kStagingSuffix;
      for (const quornix::DownloadEntry& other : entries)
        if (other.localPath == staged) __builtin_trap();
    }
  }
  return 0;
}
