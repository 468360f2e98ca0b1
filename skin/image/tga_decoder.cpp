// Truevision TGA decoding, bounded by the data at every step.
#include "skin/image/image.h"

namespace skinimage {

namespace {

// Little-endian read.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// One pixel of `bytes` bytes (bits 8, 15/16, 24 or 32) as 0xAARRGGBB.
uint32_t TrueColor(const uint8_t* p, int bits) {
  switch (bits) {
    case 15:
    case 16: {
      uint16_t v = U16(p);
      // Scales 5 bits to 8: 31 becomes 255 and 16 becomes 131.
      auto expand = [](int five) { return static_cast<uint32_t>(five * 255 / 31); };
      return 0xFF000000u | expand((v >> 10) & 31) << 16 | expand((v >> 5) & 31) << 8 | expand(v & 31);
    }
    case 24:
      return 0xFF000000u | p[2] << 16 | p[1] << 8 | p[0];
    case 32:
      return static_cast<uint32_t>(p[3]) << 24 | p[2] << 16 | p[1] << 8 | p[0];
  }
  // Every other depth reads a single grey byte.
  return 0xFF000000u | p[0] << 16 | p[0] << 8 | p[0];  // grey
}

}  // namespace

bool DecodeTga(const uint8_t* data, size_t size, Image& image) {
  image = Image();
  if (size < 18) return false;
  int idLength = data[0], mapType = data[1], type = data[2];
  int mapFirst = U16(data + 3), mapLength = U16(data + 5), mapBits = data[7];
  int width = U16(data + 12), height = U16(data + 14), bits = data[16], descriptor = data[17];
  bool rle = type >= 9 && type <= 11;
  // Types 9 to 11 are the run-length forms of 1 to 3: 1 is colour-mapped, 2 is true colour and 3
  // is grey.
  int base = rle ? type - 8 : type;
  if (base < 1 || base > 3 || width == 0 || height == 0) return false;
  if (static_cast<int64_t>(width) * height > kMaxPixels) return false;
  // A colour-mapped image needs 8-bit indexes and a non-empty map within 256 entries.
  if (base == 1 && (mapType != 1 || bits != 8 || mapLength == 0 || mapFirst + mapLength > 256)) return false;
  if (base == 2 && bits != 15 && bits != 16 && bits != 24 && bits != 32) return false;
  if (base == 3 && bits != 8) return false;
  if (mapType > 1) return false;

  size_t at = 18 + idLength;
  // 256 entries, so any 8-bit index reads inside the table. Entries that are never set stay opaque
  // black.
  std::vector<uint32_t> map(256, 0xFF000000u);
  if (mapType == 1) {
    if (mapBits != 15 && mapBits != 16 && mapBits != 24 && mapBits != 32) return false;
    // Bytes per map entry: 15 or 16 bits take 2, 24 take 3 and 32 take 4.
    size_t entry = (mapBits + 7) / 8;
    if (mapFirst + mapLength > 256 && base == 1) return false;
    if (size < at + entry * mapLength) return false;
    for (int i = 0; i < mapLength; ++i)
      if (mapFirst + i < 256) map[mapFirst + i] = TrueColor(data + at + entry * i, mapBits);
    at += entry * mapLength;
  }

  size_t pixelBytes = (bits + 7) / 8;
  size_t total = static_cast<size_t>(width) * height;
  // Data too short for every pixel (a packet gives at most 128) fails before the image is made.
  if (size < at || (size - at) / (rle ? 1 + pixelBytes : pixelBytes) < (rle ? (total + 127) / 128 : total))
    return false;
  auto color = [&](const uint8_t* p) { return base == 1 ? map[p[0]] : TrueColor(p, base == 3 ? 8 : bits); };
  Image out(width, height);
  // Descriptor bit 5 selects top-down rows; bit 4 selects right-to-left columns.
  bool topDown = descriptor & 0x20;
  bool rightToLeft = descriptor & 0x10;
  size_t done = 0;
  auto store = [&](uint32_t c) {
    // done counts pixels in stored order and is mapped to the image's row and column here.
    int row = static_cast<int>(done / width), column = static_cast<int>(done % width);
    out.at(rightToLeft ? width - 1 - column : column, topDown ? row : height - 1 - row) = c;
    ++done;
  };
  if (!rle) {
    // The size test above already guarantees every raw pixel is present.
    for (size_t i = 0; i < total; ++i) store(color(data + at + i * pixelBytes));
  } else {
    while (done < total) {
      if (at >= size) return false;
      int packet = data[at++];
      size_t count = (packet & 0x7F) + 1;
      // A packet that runs past the last pixel is cut to the pixels that remain.
      if (count > total - done) count = total - done;
      // The high bit repeats one pixel count times; otherwise count raw pixels follow.
      if (packet & 0x80) {
        if (size - at < pixelBytes) return false;
        uint32_t c = color(data + at);
        at += pixelBytes;
        for (size_t i = 0; i < count; ++i) store(c);
      } else {
        if ((size - at) / pixelBytes < count) return false;
        for (size_t i = 0; i < count; ++i) store(color(data + at + i * pixelBytes));
        at += count * pixelBytes;
      }
    }
  }
  image = std::move(out);
  return true;
}

}  // namespace skinimage
