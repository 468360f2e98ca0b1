// Windows BMP decoding, bounded by the data at every step.
#include <cstring>

#include "skin/image/image.h"

namespace skinimage {

namespace {

// Little-endian reads.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
// The top byte is widened before the shift by 24, so bit 31 is never shifted into an int's sign
// bit.
uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

// The compression field values that the decoder accepts.
constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

// Always fully opaque.
uint32_t Opaque(uint8_t r, uint8_t g, uint8_t b) { return 0xFF000000u | r << 16 | g << 8 | b; }

// Expands a channel of `bits` bits to 8.
uint8_t Scale(uint32_t value, uint32_t mask) {
  if (!mask) return 0;
  int shift = 0;
  // Strips the mask's trailing zeros to find the field. For mask 0x03E0 the shift is 5 and max is
  // 31, so field value 31 becomes 255 and 16 becomes 16*255/31 = 131. A non-zero mask always ends
  // the loop.
  while (!(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  uint32_t max = mask;
  return static_cast<uint8_t>(((value >> shift) & max) * 255 / max);
}

struct Header {
  int width = 0, height = 0;
  bool topDown = false;
  int bits = 0;
  uint32_t compression = kRgb;
  // 5-5-5 masks, used by 16-bit images whose header gives no bit fields.
  uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
  std::vector<uint32_t> palette;
};

// Reads RLE-coded rows into `image` (row 0 = first stored row).
bool DecodeRle(const uint8_t* p, const uint8_t* end, const Header& h, std::vector<int>& indexRows, int& rowsDone,
               Image& image) {
  int x = 0, y = 0;
  auto put = [&](int index) {
    // Pixels past the width or height are dropped, but x still advances, so runs that cross an
    // edge never write outside the image.
    if (x < h.width && y < h.height) {
      // An index past the palette gives opaque black.
      uint32_t color = index < static_cast<int>(h.palette.size()) ? h.palette[index] : 0xFF000000u;
      image.at(x, indexRows[y]) = color;
    }
    ++x;
  };
  // Every code needs two bytes: a count and a value.
  while (p + 1 < end && y < h.height) {
    uint8_t count = p[0], value = p[1];
    p += 2;
    if (count > 0) {
      // RLE4 alternates the high and low nibble. For example, count 3 with value 0xAB gives
      // indexes A, B, A.
      for (int i = 0; i < count; ++i) put(h.compression == kRle8 ? value : (i % 2 == 0 ? value >> 4 : value & 0x0F));
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      break;
    } else if (value == 2) {  // delta
      // A delta needs two more bytes: dx, then dy.
      if (p + 1 >= end) return false;
      x += p[0];
      y += p[1];
      p += 2;
    } else {  // absolute run of `value` pixels, padded to a word
      // RLE4 packs two indexes per byte, so 5 pixels take 3 bytes. Adding bytes & 1 pads that to
      // 4.
      size_t bytes = h.compression == kRle8 ? value : (value + 1) / 2;
      if (static_cast<size_t>(end - p) < bytes) return false;
      for (int i = 0; i < value; ++i)
        put(h.compression == kRle8 ? p[i] : (i % 2 == 0 ? p[i / 2] >> 4 : p[i / 2] & 0x0F));
      p += bytes + (bytes & 1);
    }
  }
  rowsDone = y;
  return true;
}

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, Image& image) {
  // Cleared first, so every failure returns an empty image.
  image = Image();
  const uint8_t* start = data;
  size_t pixelOffset = 0;
  // Without the "BM" signature, data is read as if it began at the info header.
  bool fileHeader = size >= 14 && data[0] == 'B' && data[1] == 'M';
  if (fileHeader) {
    pixelOffset = U32(data + 10);
    data += 14;
    size -= 14;
  }
  if (size < 12) return false;
  uint32_t infoSize = U32(data);
  Header h;
  size_t paletteEntry;
  // A 12-byte header carries 16-bit signed sizes and 3-byte palette entries. Headers of 40 or more
  // bytes carry 32-bit sizes and a compression field, with 4-byte entries. Requiring infoSize <=
  // size keeps every later read of header fields inside the data.
  if (infoSize == 12) {
    h.width = static_cast<int16_t>(U16(data + 4));
    h.height = static_cast<int16_t>(U16(data + 6));
    h.bits = U16(data + 10);
    paletteEntry = 3;
  } else if (infoSize >= 40 && infoSize <= size) {
    h.width = static_cast<int32_t>(U32(data + 4));
    h.height = static_cast<int32_t>(U32(data + 8));
    h.bits = U16(data + 14);
    h.compression = U32(data + 16);
    paletteEntry = 4;
  } else {
    return false;
  }
  if (h.height < 0) {
    // INT32_MIN cannot be negated in an int.
    if (h.height == INT32_MIN) return false;
    h.height = -h.height;
    h.topDown = true;
  }
  if (h.width <= 0 || h.height <= 0 || static_cast<int64_t>(h.width) * h.height > kMaxPixels) return false;
  bool rle = h.compression == kRle8 || h.compression == kRle4;
  if (!(h.compression == kRgb || (h.compression == kBitFields && (h.bits == 16 || h.bits == 32)) ||
        (h.compression == kRle8 && h.bits == 8) || (h.compression == kRle4 && h.bits == 4)))
    return false;
  if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32) return false;
  // 32-bit uncompressed pixels use 8-8-8 masks. 16-bit uncompressed pixels keep the 5-5-5 default.
  if (h.bits == 32 && h.compression == kRgb) {
    h.masks[0] = 0xFF0000;
    h.masks[1] = 0x00FF00;
    h.masks[2] = 0x0000FF;
  }

  size_t at = infoSize;
  if (h.compression == kBitFields) {
    // A 40-byte header is followed by its three masks, which also moves the palette start. Headers
    // of 52 bytes or more hold the masks at offset 40 inside themselves.
    if (infoSize == 40) {
      if (size < at + 12) return false;
      for (int i = 0; i < 3; ++i) h.masks[i] = U32(data + at + 4 * i);
      at += 12;
    } else if (infoSize >= 52) {
      for (int i = 0; i < 3; ++i) h.masks[i] = U32(data + 40 + 4 * i);
    }
  }
  if (h.bits <= 8) {
    size_t colors = 1u << h.bits;
    // A non-zero colour count at offset 32 can only shrink the table. An 8-bit image that declares
    // 16 colours reads 16 entries, not 256.
    if (infoSize >= 40 && U32(data + 32) != 0 && U32(data + 32) < colors) colors = U32(data + 32);
    // Old headers give no count: the table then ends where the pixels begin.
    if (fileHeader && pixelOffset >= 14 + at && (pixelOffset - 14 - at) / paletteEntry < colors)
      colors = (pixelOffset - 14 - at) / paletteEntry;
    // The whole palette must be present before any entry is read.
    if (size < at + colors * paletteEntry) return false;
    for (size_t i = 0; i < colors; ++i) {
      const uint8_t* e = data + at + i * paletteEntry;
      h.palette.push_back(Opaque(e[2], e[1], e[0]));
    }
    at += colors * paletteEntry;
  }
  // With a file header the pixels start where it says; without one, right after the tables.
  const uint8_t* pixels;
  // One past the last input byte, counted from the file header if there is one.
  const uint8_t* end = start + (fileHeader ? size + 14 : size);
  if (fileHeader) {
    if (pixelOffset < 14 || pixelOffset > size + 14) return false;
    pixels = start + pixelOffset;
  } else {
    pixels = data + at;
  }

  // Uncompressed rows must all be there before the image is made: a short file must not
  // cost a large canvas first.
  size_t stride = ((static_cast<size_t>(h.width) * h.bits + 31) / 32) * 4;
  // Dividing by the stride avoids overflowing stride * height.
  if (!rle && static_cast<size_t>(end - pixels) / stride < static_cast<size_t>(h.height)) return false;
  Image out(h.width, h.height, 0xFF000000u);
  std::vector<int> rowOf(h.height);
  // Maps stored row order to image rows. A bottom-up image of height 3 stores rows 2, 1, 0.
  for (int i = 0; i < h.height; ++i) rowOf[i] = h.topDown ? i : h.height - 1 - i;
  if (rle) {
    int rows = 0;
    // RLE data may skip pixels; those keep the opaque black fill.
    if (!DecodeRle(pixels, end, h, rowOf, rows, out)) return false;
    image = std::move(out);
    return true;
  }
  for (int row = 0; row < h.height; ++row) {
    const uint8_t* line = pixels + stride * row;
    for (int x = 0; x < h.width; ++x) {
      uint32_t color;
      switch (h.bits) {
        case 1:
        case 4:
        case 8: {
          size_t bit = static_cast<size_t>(x) * h.bits;
          // Indexes are packed from the high bit down. At 4 bits, x = 1 starts at bit 4, so the
          // shift is 8-4-4 = 0 and the low nibble is read.
          int index = (line[bit / 8] >> (8 - h.bits - bit % 8)) & ((1 << h.bits) - 1);
          color = index < static_cast<int>(h.palette.size()) ? h.palette[index] : 0xFF000000u;
          break;
        }
        case 16: {
          uint32_t v = U16(line + 2 * x);
          color = Opaque(Scale(v, h.masks[0]), Scale(v, h.masks[1]), Scale(v, h.masks[2]));
          break;
        }
        case 24:
          color = Opaque(line[3 * x + 2], line[3 * x + 1], line[3 * x]);
          break;
        // Only 32 bits remain here.
        default: {
          uint32_t v = U32(line + 4 * x);
          color = Opaque(Scale(v, h.masks[0]), Scale(v, h.masks[1]), Scale(v, h.masks[2]));
          break;
        }
      }
      out.at(x, rowOf[row]) = color;
    }
  }
  image = std::move(out);
  return true;
}

}  // namespace skinimage
