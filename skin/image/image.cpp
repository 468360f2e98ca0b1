/*
 * Implements the Image operations as loops over a row-major pixel vector of width times height.
 * Crop, Tile, Stretch, the rotations and the mirrors each build a new image, while Draw writes
 * into this one. Every new canvas goes through the constructor's CanvasFits check, so an oversized
 * or non-positive request gives an empty image, and the copy loops over it then run zero times.
 * OpaqueRuns turns a colour-keyed image into one-pixel-high rectangles, and DecodeImage routes a
 * format code to the BMP and TGA decoders.
 */
#include "skin/image/image.h"

#include <algorithm>

namespace skinimage {

Image::Image(int width, int height, uint32_t fill) {
  // A failed check leaves width_, height_ and pixels_ at their defaults, so empty() is true.
  if (!CanvasFits(width, height)) return;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * height, fill);
}

Image Image::Crop(int left, int top, int right, int bottom) const {
  // Clips the rectangle to the image first; if nothing is left, it returns an empty image before
  // any copy.
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  if (right <= left || bottom <= top) return Image();
  Image out(right - left, bottom - top);
  for (int y = top; y < bottom; ++y)
    std::copy_n(&pixels_[static_cast<size_t>(y) * width_ + left], right - left, &out.at(0, y - top));
  return out;
}

void Image::Draw(const Image& source, int x, int y) {
  // In 64 bits: a position far outside must not wrap into the image.
  int64_t fromX = std::max<int64_t>(0, -int64_t{x}), fromY = std::max<int64_t>(0, -int64_t{y});
  // fromX and fromY skip source pixels left of or above this image; toX and toY stop at its right
  // and bottom edges. So x + sx always lies in 0..width_-1, and y + sy in 0..height_-1.
  int64_t toX = std::min<int64_t>(source.width_, int64_t{width_} - x);
  int64_t toY = std::min<int64_t>(source.height_, int64_t{height_} - y);
  for (int64_t sy = fromY; sy < toY; ++sy)
    for (int64_t sx = fromX; sx < toX; ++sx)
      at(static_cast<int>(x + sx), static_cast<int>(y + sy)) = source.at(static_cast<int>(sx), static_cast<int>(sy));
}

Image Image::Tile(int width, int height) const {
  if (empty()) return Image();
  Image out(width, height);
  for (int y = 0; y < out.height_; ++y)
    for (int x = 0; x < out.width_; ++x) out.at(x, y) = at(x % width_, y % height_);
  return out;
}

Image Image::Stretch(int width, int height) const {
  if (empty()) return Image();
  Image out(width, height);
  for (int y = 0; y < out.height_; ++y)
    for (int x = 0; x < out.width_; ++x)
      out.at(x, y) = at(static_cast<int>(static_cast<int64_t>(x) * width_ / out.width_),
                        static_cast<int>(static_cast<int64_t>(y) * height_ / out.height_));
  return out;
}

Image Image::Rotate90() const {
  Image out(height_, width_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.at(height_ - 1 - y, x) = at(x, y);
  return out;
}

Image Image::Rotate270() const {
  Image out(height_, width_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.at(y, width_ - 1 - x) = at(x, y);
  return out;
}

Image Image::MirrorHorizontal() const {
  Image out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.at(width_ - 1 - x, y) = at(x, y);
  return out;
}

Image Image::MirrorVertical() const {
  Image out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.at(x, height_ - 1 - y) = at(x, y);
  return out;
}

std::vector<PixelRect> OpaqueRuns(const Image& image, uint32_t key, bool alphaOpaque) {
  std::vector<PixelRect> runs;
  // Alpha is dropped from the key so that only RGB is compared.
  key &= 0xFFFFFF;
  uint32_t alphaMask = alphaOpaque ? 0xFF000000 : 0;
  // A pixel is opaque when its RGB differs from the key or, with alphaOpaque, when its alpha byte
  // is non-zero.
  auto opaque = [&](uint32_t pixel) { return (pixel & 0xFFFFFF) != key || (pixel & alphaMask) != 0; };
  for (int y = 0; y < image.height(); ++y) {
    int x = 0;
    while (x < image.width()) {
      while (x < image.width() && !opaque(image.at(x, y))) ++x;
      int start = x;
      while (x < image.width() && opaque(image.at(x, y))) ++x;
      // Skips keyed pixels, then takes the following opaque run. With K as the key, the row K A A
      // K A gives [1,3) and [4,5).
      if (x > start) runs.push_back({start, y, x, y + 1});
    }
  }
  return runs;
}

bool DecodeImage(const uint8_t* data, size_t size, int32_t format, Image& image) {
  image = Image();
  switch (static_cast<ImageFormat>(format)) {
    case ImageFormat::kBmp: return DecodeBmp(data, size, image);
    case ImageFormat::kTga: return DecodeTga(data, size, image);
    // An unknown format returns the first decoder that succeeds. Each decoder resets image, so a
    // failed BMP attempt leaves nothing behind for TGA.
    case ImageFormat::kUnknown: return DecodeBmp(data, size, image) || DecodeTga(data, size, image);
  }
  // Reached only for a format value outside the enum.
  return false;
}

}  // namespace skinimage
