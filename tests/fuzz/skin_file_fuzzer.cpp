// Skin files are outside input. The fuzzer feeds the loader both raw containers and
// arbitrary payloads wrapped in a valid container, so the record readers see them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "skin/file/skin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  skinfile::Skin skin;
  skin.LoadMemory(data, size);

  // The same bytes as a payload behind a valid header.
  std::vector<uint8_t> payload(188, 0);
  std::memcpy(payload.data(), "VELTRANIX_SKIN_FILE", 19);
  payload[20] = 1;
  payload[21] = size ? data[0] % 16 : 13;
  int32_t count = size > 1 ? data[1] : 0;
  std::memcpy(payload.data() + 176, &count, 4);
  payload.insert(payload.end(), data, data + size);
  std::vector<uint8_t> container = skinfile::PackPayload(payload);
  if (skin.LoadMemory(container.data(), container.size())) {
    // What loaded must save and load again.
    std::vector<uint8_t> saved = skin.Save();
    skinfile::Skin again;
    if (!again.LoadMemory(saved.data(), saved.size())) __builtin_trap();
  }
  return 0;
}
