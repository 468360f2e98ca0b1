#pragma once
// Wraps a payload in a skin file container (its length, then LZO1X-1), so fuzzers can
// feed the record readers bytes that the decompressor would otherwise reject.
#include <lzo/lzo1x.h>

#include <cstdint>
#include <cstring>
#include <vector>

inline std::vector<uint8_t> SkinContainer(const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> container(4 + payload.size() + payload.size() / 16 + 64 + 3);
  int32_t length = static_cast<int32_t>(payload.size());
  std::memcpy(container.data(), &length, 4);
  std::vector<uint8_t> work(LZO1X_1_MEM_COMPRESS);
  lzo_uint packed = 0;
  lzo_init();
  lzo1x_1_compress(payload.data(), payload.size(), container.data() + 4, &packed, work.data());
  container.resize(4 + packed);
  return container;
}
