/*
 * Lays out the file header and the info header, then fills each padded row from the colour
 * callback.
 */
#include "core/bmp_writer.h"

#include <cstring>

namespace quornix {

std::vector<uint8_t> Bmp24(int width, int height, const std::function<uint32_t(int x, int y)>& color) {
  // Rows pad to four bytes: width 5 gives 15 bytes, rounded up to 16.
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
  const size_t pixelBytes = stride * static_cast<size_t>(height);
  std::vector<uint8_t> bmp(54 + pixelBytes, 0);
  auto put = [&](size_t at, uint32_t v) { std::memcpy(&bmp[at], &v, 4); };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put(2, static_cast<uint32_t>(bmp.size()));
  put(10, 54);
  put(14, 40);
  put(18, static_cast<uint32_t>(width));
  put(22, static_cast<uint32_t>(-height));  // top-down
  bmp[26] = 1;
  bmp[28] = 24;
  put(34, static_cast<uint32_t>(pixelBytes));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint32_t c = color(x, y);
      uint8_t* p = &bmp[54 + y * stride + x * 3];
      // Bytes go blue, green, red, so 0x00BBGGRR is written high byte first: 0x00FF0000 makes the
      // first byte 0xFF, pure blue.
      p[0] = static_cast<uint8_t>(c >> 16);  // blue
      p[1] = static_cast<uint8_t>(c >> 8);
      p[2] = static_cast<uint8_t>(c);
    }
  return bmp;
}

}  // namespace quornix
