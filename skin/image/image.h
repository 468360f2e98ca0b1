#pragma once
// A 32-bit image (0xAARRGGBB per pixel, top row first) and the operations the skin
// draws with. Portable: no <windows.h>.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace skinimage {

// The largest image decoded or canvas made, in pixels (4096 x 4096): skins hold small
// images, and numbers in a file must not make us fill gigabytes.
constexpr int64_t kMaxPixels = 16LL * 1024 * 1024;

// Whether a width x height canvas is non-empty and holds at most `cap` pixels (the
// product is taken in 64 bits, so it cannot wrap).
constexpr bool CanvasFits(int64_t width, int64_t height, int64_t cap = kMaxPixels) {
  return width > 0 && height > 0 && width <= cap && height <= cap && width * height <= cap;
}

// Coordinates from a file are clamped to this range before any arithmetic, so sums and
// differences of a few of them stay inside int.
constexpr int kMaxCoordinate = 1 << 24;
constexpr int ClampCoordinate(int64_t v) {
  return v < -kMaxCoordinate ? -kMaxCoordinate : v > kMaxCoordinate ? kMaxCoordinate : static_cast<int>(v);
}

class Image {
 public:
  Image() = default;
  // Empty when the size does not fit CanvasFits.
  Image(int width, int height, uint32_t fill = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  uint32_t& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  uint32_t at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const std::vector<uint32_t>& pixels() const { return pixels_; }

  // The part inside (left, top, right, bottom), clipped to the image; empty when nothing is left.
  Image Crop(int left, int top, int right, int bottom) const;
  // Copies `source` unscaled with its top-left at (x, y), clipped to this image.
  void Draw(const Image& source, int x, int y);
  // This image repeated from the top-left until it fills width x height.
  Image Tile(int width, int height) const;
  // Scaled to width x height (nearest pixel).
  Image Stretch(int width, int height) const;
  // Tile and Stretch give an empty image when the size does not fit CanvasFits.
  Image Rotate90() const;   // clockwise
  Image Rotate270() const;  // counter-clockwise
  Image MirrorHorizontal() const;
  Image MirrorVertical() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

// A pixel rectangle [left, right) x [top, bottom).
struct PixelRect {
  int left, top, right, bottom;
  bool operator==(const PixelRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

// The rectangle with every coordinate clamped by ClampCoordinate.
constexpr PixelRect ClampRect(const PixelRect& r) {
  return {ClampCoordinate(r.left), ClampCoordinate(r.top), ClampCoordinate(r.right), ClampCoordinate(r.bottom)};
}

// The runs of pixels whose colour (alpha ignored) differs from `key` (0xRRGGBB),
// row by row from the top, each run one rectangle of height 1.
// With alphaOpaque, a pixel whose fourth byte is not 0 is opaque whatever its colour
// (as in 32-bit bitmaps read from GDI).
std::vector<PixelRect> OpaqueRuns(const Image& image, uint32_t key, bool alphaOpaque = false);

enum class ImageFormat : int32_t { kUnknown = 0, kBmp = 1, kTga = 2 };

// Windows BMP: with or without its file header, 12- or 40-byte (and larger) info header,
// bottom-up or top-down, 1/4/8/16/24/32 bits, uncompressed, bit fields, RLE4 and RLE8.
bool DecodeBmp(const uint8_t* data, size_t size, Image& image);
// Truevision TGA types 1-3 and 9-11, 8/15/16/24/32 bits, colour maps up to 256 entries.
bool DecodeTga(const uint8_t* data, size_t size, Image& image);
// Format 0 tries BMP, then TGA; 1 is BMP only, 2 TGA only.
bool DecodeImage(const uint8_t* data, size_t size, int32_t format, Image& image);

}  // namespace skinimage
