// The default skin's frame images: white caption text stays readable (at least 4.5:1)
// on every caption row of the active and inactive looks of both frame sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "skin/image/image.h"

namespace {

double Channel(uint32_t v) {
  double c = v / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(uint32_t argb) {
  return 0.2126 * Channel((argb >> 16) & 255) + 0.7152 * Channel((argb >> 8) & 255) + 0.0722 * Channel(argb & 255);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

TEST(DefaultSkin, CaptionTextContrast) {
  struct Case {
    const char* file;
    int captionRows;
  } cases[] = {{"frame_active.bmp", 30}, {"frame_inactive.bmp", 30}, {"mini_active.bmp", 26}, {"mini_inactive.bmp", 26}};
  const double white = 1.0;  // the caption font's colour
  for (const Case& c : cases) {
    std::ifstream in(std::string(DEFAULT_SKIN_IMAGES) + "/" + c.file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    skinimage::Image image;
    ASSERT_TRUE(skinimage::DecodeBmp(bytes.data(), bytes.size(), image)) << c.file;
    // The rows the text is drawn on: below the outline, above the caption's bottom line.
    double worst = 100;
    for (int y = 2; y < c.captionRows - 1; ++y) worst = std::min(worst, Contrast(white, Luminance(image.at(100, y))));
    EXPECT_GE(worst, 4.5) << c.file;
  }
}

}  // namespace
