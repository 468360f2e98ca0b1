#pragma once
// Writes 24-bit BMP files: the gallery's screenshots and the test skins' images.
#include <cstdint>
#include <functional>
#include <vector>

namespace quornix {

// A top-down 24-bit BMP file (file and 40-byte info header) of width x height, each
// pixel's colour from `color` as 0x00BBGGRR.
std::vector<uint8_t> Bmp24(int width, int height, const std::function<uint32_t(int x, int y)>& color);

}  // namespace quornix
