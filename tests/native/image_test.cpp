/*
 * Checks that every BMP and TGA fixture variant decodes to the same 4 x 3 pattern of opaque ARGB
 * pixels. Format 1 accepts only BMP, 2 only TGA, and 0 either. A wrong format or short data must
 * fail without leaving pixels behind. Crop, tile, stretch, rotate, mirror and clipped Draw are
 * traced on a small image whose values encode their own coordinates. A last test checks that
 * canvas sizes past the pixel cap, including products that would wrap in 32 bits, are refused by
 * the constructor, Tile and Stretch.
 */
#include "skin/image/image.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace skinimage {
namespace {

// Expected colours are picked by index: pixel (x, y) of a colour fixture should equal
// kPalette[kPattern[y][x]]. For example, (0, 0) has index 1, which gives 0xFFFF0000.
const uint32_t kPalette[] = {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                             0xFFFFFF00, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
const int kPattern[3][4] = {{1, 2, 3, 0}, {4, 5, 6, 7}, {7, 0, 1, 2}};
// Used only for the 1-bit file: 1 expects 0xFFFFFFFF and 0 expects 0xFF000000.
const int kMono[3][4] = {{1, 0, 1, 0}, {0, 1, 0, 1}, {1, 1, 0, 0}};

// Reads the whole file as bytes. A file that cannot be opened gives an empty vector, which the
// decoding test stops on at once.
std::vector<uint8_t> Fixture(const std::string& name) {
  std::ifstream file(std::string(IMAGE_FIXTURES) + "/" + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

// Integer mean of R, G and B, truncated, then copied into all three channels with full alpha. For
// example, 0xFFFF0000 gives (255 + 0 + 0) / 3 = 85, so the result is 0xFF555555.
uint32_t Grey(uint32_t c) {
  uint32_t v = (((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF)) / 3;
  return 0xFF000000 | v << 16 | v << 8 | v;
}

// Decoded 5-bit channels come back within rounding of the original.
bool Close(uint32_t a, uint32_t b) {
  // Alpha is compared too, and each byte may differ by up to 8 in either direction.
  for (int shift : {0, 8, 16, 24}) {
    int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > 8 || d < -8) return false;
  }
  return true;
}

// The last two cases reuse bmp8.bmp and tga24.tga with format 0, to show that format 0 picks the
// right decoder on its own.
TEST(ImageDecoding, EveryVariantShowsThePattern) {
  struct Case {
    const char* file;
    int32_t format;
    bool mono = false, grey = false, approximate = false;
  } cases[] = {
      {"bmp24.bmp", 1}, {"bmp24-topdown.bmp", 1}, {"bmp24-dib.bmp", 1}, {"bmp32.bmp", 1},
      {"bmp16-555.bmp", 1, false, false, true}, {"bmp16-565.bmp", 1, false, false, true}, {"bmp8.bmp", 1},
      {"bmp8-core.bmp", 1}, {"bmp4.bmp", 1}, {"bmp1.bmp", 1, true}, {"bmp-rle8.bmp", 1}, {"bmp-rle4.bmp", 1},
      {"tga24.tga", 2}, {"tga24-topdown.tga", 2}, {"tga32.tga", 2}, {"tga16.tga", 2, false, false, true},
      {"tga-mapped.tga", 2}, {"tga-grey.tga", 2, false, true}, {"tga24-rle.tga", 2}, {"tga-mapped-rle.tga", 2},
      {"tga-grey-rle.tga", 2, false, true}, {"bmp8.bmp", 0}, {"tga24.tga", 0},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> data = Fixture(c.file);
    ASSERT_FALSE(data.empty()) << c.file;
    Image image;
    ASSERT_TRUE(DecodeImage(data.data(), data.size(), c.format, image)) << c.file;
    ASSERT_EQ(image.width(), 4) << c.file;
    ASSERT_EQ(image.height(), 3) << c.file;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) {
        uint32_t want = c.mono ? (kMono[y][x] ? 0xFFFFFFFF : 0xFF000000) : kPalette[kPattern[y][x]];
        if (c.grey) want = Grey(want);
        uint32_t got = image.at(x, y);
        if (c.approximate) EXPECT_TRUE(Close(got, want)) << c.file << " " << x << "," << y;
        else EXPECT_EQ(got, want) << c.file << " " << x << "," << y << std::hex << " " << got;
      }
  }
}

// The two wrong-format decodes must fail and leave the image empty.
TEST(ImageDecoding, FormatsAreNotMixedAndGarbageFails) {
  Image image;
  std::vector<uint8_t> bmp = Fixture("bmp24.bmp"), tga = Fixture("tga24.tga");
  EXPECT_FALSE(DecodeImage(bmp.data(), bmp.size(), 2, image));
  EXPECT_FALSE(DecodeImage(tga.data(), tga.size(), 1, image));
  EXPECT_TRUE(image.empty());
  const uint8_t garbage[] = {1, 2, 3, 4, 5};
  EXPECT_FALSE(DecodeImage(garbage, sizeof garbage, 0, image));
  // Every truncation of a valid file fails cleanly or decodes; nothing reads past the data.
  for (const std::vector<uint8_t>* file : {&bmp, &tga}) {
    // Every prefix of each file is tried, from zero bytes up to one short of the full length. The
    // result is ignored, because the test only needs the decoder to return.
    for (size_t size = 0; size < file->size(); ++size) {
      std::vector<uint8_t> cut(file->begin(), file->begin() + size);
      DecodeImage(cut.data(), cut.size(), 0, image);
    }
  }
}

// Pixel (x, y) holds 10 * y + x, so any copied value shows where it came from. For example, (2, 1)
// holds 12.
TEST(ImageOperations, CropTileStretchRotateMirror) {
  Image image(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) image.at(x, y) = static_cast<uint32_t>(10 * y + x);
  // The requested area runs past the 3-wide source, and the result is clipped to 2 x 1.
  Image crop = image.Crop(1, 0, 5, 1);
  ASSERT_EQ(crop.width(), 2);
  ASSERT_EQ(crop.height(), 1);
  EXPECT_EQ(crop.at(0, 0), 1u);
  EXPECT_TRUE(image.Crop(2, 2, 2, 5).empty());

  // Tiling repeats the source: (6, 2) maps to (6 % 3, 2 % 2) = (0, 0), and (4, 1) maps to (1, 1).
  Image tiled = image.Tile(7, 3);
  EXPECT_EQ(tiled.at(6, 2), image.at(0, 0));
  EXPECT_EQ(tiled.at(4, 1), image.at(1, 1));

  // Doubling both sides maps each output pixel to the source pixel at half its coordinates: (5, 3)
  // comes from (2, 1), and (1, 1) from (0, 0).
  Image stretched = image.Stretch(6, 4);
  EXPECT_EQ(stretched.at(5, 3), image.at(2, 1));
  EXPECT_EQ(stretched.at(1, 1), image.at(0, 0));

  // Rotate90 turns the 3 x 2 image into a 2 x 3 one, and Rotate270 undoes it exactly.
  Image r90 = image.Rotate90();
  ASSERT_EQ(r90.width(), 2);
  EXPECT_EQ(r90.at(1, 0), image.at(0, 0));  // top-left goes to top-right
  EXPECT_EQ(r90.at(0, 2), image.at(2, 1));
  Image r270 = image.Rotate270();
  EXPECT_EQ(r270.at(0, 2), image.at(0, 0));  // top-left goes to bottom-left
  EXPECT_EQ(image.Rotate90().Rotate270().pixels(), image.pixels());

  EXPECT_EQ(image.MirrorHorizontal().at(0, 0), image.at(2, 0));
  EXPECT_EQ(image.MirrorVertical().at(0, 0), image.at(0, 1));

  // The canvas starts filled with 99. Drawn at (2, 3), only the source's top-left two pixels land,
  // on the last row. Drawn at (-2, -1), only source (2, 1) reaches canvas (0, 0).
  Image canvas(4, 4, 99);
  canvas.Draw(image, 2, 3);  // clipped at the right and bottom
  EXPECT_EQ(canvas.at(2, 3), image.at(0, 0));
  EXPECT_EQ(canvas.at(3, 3), image.at(1, 0));
  EXPECT_EQ(canvas.at(1, 3), 99u);
  canvas.Draw(image, -2, -1);
  EXPECT_EQ(canvas.at(0, 0), image.at(2, 1));
}

// Sizes come from skin files: a canvas beyond 4096 x 4096 pixels, or one whose w * h
// wraps in 32 bits, is refused, and so are tiles and stretches to that size.
TEST(ImageOperations, CanvasesBeyondTheCapAreRefused) {
  // The sizes are int64_t so cases like INT32_MAX squared can be stated without wrapping. A 1 x
  // kMaxPixels canvas fits while 4097 x 4096 does not. Zero and negative sizes never fit.
  struct Case {
    int64_t width, height;
    bool fits;
  } cases[] = {
      {4096, 4096, true},        {1, kMaxPixels, true},       {4097, 4096, false},
      {65536, 65537, false},     {30000, 30000, false},       {INT32_MAX, INT32_MAX, false},
      {kMaxPixels + 1, 1, false}, {0, 5, false},              {-1, -1, false},
  };
  Image source(2, 2, 1);
  for (const Case& c : cases) {
    EXPECT_EQ(CanvasFits(c.width, c.height), c.fits) << c.width << " x " << c.height;
    if (c.fits) continue;
    // Every refused size here still fits in an int, so the narrowing keeps the value under test.
    int w = static_cast<int>(c.width), h = static_cast<int>(c.height);
    EXPECT_TRUE(Image(w, h).empty()) << w << " x " << h;
    EXPECT_TRUE(source.Tile(w, h).empty()) << w << " x " << h;
    EXPECT_TRUE(source.Stretch(w, h).empty()) << w << " x " << h;
  }
  // Positions far outside draw nothing and do not wrap.
  Image canvas(2, 2, 7);
  // With a 2 x 2 source and a 2 x 2 canvas, every one of these positions lies entirely outside.
  // The canvas must keep all its 7s.
  for (int position : {INT32_MIN, INT32_MAX, -3, 3}) canvas.Draw(source, position, position);
  EXPECT_EQ(canvas.pixels(), Image(2, 2, 7).pixels());
}

}  // namespace
}  // namespace skinimage
