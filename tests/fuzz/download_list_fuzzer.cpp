// Download lists come from the network: parsing and path checks must hold for any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/download_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  for (const quornix::DownloadEntry& entry : quornix::ParseDownloadList(text)) {
    if (quornix::IsSafeLocalPath(entry.localPath)) {
      // A path judged safe never climbs out or names a drive.
      if (entry.localPath.find(':') != std::string::npos) __builtin_trap();
      if (entry.localPath == ".." || entry.localPath.rfind("..\\", 0) == 0 || entry.localPath.rfind("../", 0) == 0)
        __builtin_trap();
    }
  }
  return 0;
}
