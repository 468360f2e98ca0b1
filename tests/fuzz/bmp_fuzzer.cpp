// BMP images inside skin files are outside input: they decode or fail cleanly.
#include <cstddef>
#include <cstdint>

#include "skin/image/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  skinimage::Image image;
  if (skinimage::DecodeBmp(data, size, image) &&
      (image.empty() || image.pixels().size() != static_cast<size_t>(image.width()) * image.height()))
    __builtin_trap();
  return 0;
}
