// Images inside skin files are outside input: every format must decode or fail cleanly.
#include <cstddef>
#include <cstdint>

#include "skin/image/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  skinimage::Image image;
  if (skinimage::DecodeImage(data, size, 0, image)) {
    if (image.empty() || image.pixels().size() != static_cast<size_t>(image.width()) * image.height())
      __builtin_trap();
    image.Crop(1, 1, image.width() - 1, image.height() - 1).Rotate90().MirrorVertical();
  }
  return 0;
}
