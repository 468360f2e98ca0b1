/*
 * Writes 24-bit BMP files 1 to 5 pixels wide, so rows need every padding from 0 to 3 bytes, and
 * decodes each with the skin image decoder. The header's size field, the file length and every
 * pixel must come back.
 */
#include "core/bmp_writer.h"

#include <gtest/gtest.h>

#include <cstring>

#include "skin/image/image.h"

namespace quornix {
namespace {

// Widths with every row padding (0 to 3 bytes); the decoder reads each pixel back.
TEST(BmpWriter, RowsOfEveryPaddingReadBack) {
  auto color = [](int x, int y) { return static_cast<uint32_t>(x * 40 | y * 50 << 8 | (x + y) * 20 << 16); };
  for (int width : {1, 2, 3, 4, 5}) {
    const int height = 3;
    std::vector<uint8_t> file = Bmp24(width, height, color);
    uint32_t size = 0;
    std::memcpy(&size, &file[2], 4);
    EXPECT_EQ(size, file.size()) << width;
    // Rows pad to a multiple of 4 bytes after a 54-byte header: width 5 gives 15 bytes padded to
    // 16, so 54 + 16 * 3 = 102.
    EXPECT_EQ(file.size(), 54u + (width * 3 + 3) / 4 * 4 * height) << width;
    skinimage::Image image;
    ASSERT_TRUE(skinimage::DecodeBmp(file.data(), file.size(), image)) << width;
    ASSERT_EQ(image.width(), width);
    ASSERT_EQ(image.height(), height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        uint32_t c = color(x, y);  // 0x00BBGGRR against the image's 0xAARRGGBB
        uint32_t rgb = (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
        EXPECT_EQ(image.at(x, y) & 0xFFFFFF, rgb) << width << ": " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace quornix
