// Skin drawing on real device contexts, read back pixel by pixel.
#include "skin/draw/gdi_draw.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/process_fixture.h"

namespace skindraw {
namespace {

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kMagenta = 0xFFFF00FF;

// A 32-bit top-down canvas selected into a memory DC.
class Canvas {
 public:
  Canvas(int width, int height, COLORREF background) : width_(width) {
    dc_ = CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    FillSolid(dc_, RECT{0, 0, width, height}, background);
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  uint32_t at(int x, int y) const {
    GdiFlush();
    return bits_[y * width_ + x] | 0xFF000000;
  }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
  uint32_t* bits_ = nullptr;
  int width_;
};

// A skin holding one image "pic": red, green / blue, magenta.
class GdiDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    auto image = skinfile::SkinObject::Create(skinfile::kImageType, {});
    image->SetName("pic");
    image->image = Image(2, 2);
    image->image.at(0, 0) = kRed;
    image->image.at(1, 0) = kGreen;
    image->image.at(0, 1) = kBlue;
    image->image.at(1, 1) = kMagenta;
    skin.Put(std::move(image));
  }
  skinfile::ImagePiece Piece(const char* name, int mode) {
    skinfile::ImagePiece p = {};
    std::strcpy(p.image, name);
    p.right = 2;
    p.bottom = 2;
    p.mode = mode;
    return p;
  }
  skinfile::Skin skin;
};

TEST_F(GdiDraw, PiecesByModeAndMissingImages) {
  Canvas canvas(6, 6, RGB(0, 0, 0));
  DrawImagePiece(canvas.dc(), RECT{0, 0, 4, 4}, Piece("pic", 2), skin, 0, false);  // stretched
  EXPECT_EQ(canvas.at(1, 1), kRed);
  EXPECT_EQ(canvas.at(3, 3), kMagenta);
  DrawImagePiece(canvas.dc(), RECT{0, 0, 5, 1}, Piece("pic", 1), skin, 0, false);  // tiled, cut to one row
  EXPECT_EQ(canvas.at(2, 0), kRed);
  EXPECT_EQ(canvas.at(3, 0), kGreen);
  EXPECT_EQ(canvas.at(2, 1), kGreen);  // the stretched piece below is untouched

  DrawImagePiece(canvas.dc(), RECT{4, 4, 6, 6}, Piece("nope", 0), skin, RGB(9, 9, 9), true);
  EXPECT_EQ(canvas.at(5, 5), 0xFF090909u);
  DrawImagePiece(canvas.dc(), RECT{4, 0, 6, 2}, Piece("nope", 0), skin, RGB(9, 9, 9), false);
  EXPECT_EQ(canvas.at(5, 1), 0xFF000000u);
}

TEST_F(GdiDraw, KeyedDrawingLeavesKeyPixelsAlone) {
  Canvas canvas(4, 4, RGB(1, 2, 3));
  DrawImagePieceKeyed(canvas.dc(), RECT{0, 0, 4, 4}, Piece("pic", 2), skin, RGB(255, 0, 255));
  EXPECT_EQ(canvas.at(0, 0), kRed);
  EXPECT_EQ(canvas.at(3, 3), 0xFF010203u);  // magenta: see-through
  // A missing image draws nothing at all when keyed.
  Canvas other(2, 2, RGB(4, 5, 6));
  DrawImagePieceKeyed(other.dc(), RECT{0, 0, 2, 2}, Piece("nope", 0), skin, RGB(255, 0, 255));
  EXPECT_EQ(other.at(1, 1), 0xFF040506u);
}

// Pieces are kept drawn between paints: a second paint over another background, and a
// paint after the skin's image changed, show what they must.
TEST_F(GdiDraw, KeptPiecesFollowTheBackgroundAndTheSkin) {
  for (COLORREF background : {RGB(1, 2, 3), RGB(7, 8, 9)}) {
    Canvas canvas(4, 4, background);
    DrawImagePieceKeyed(canvas.dc(), RECT{0, 0, 4, 4}, Piece("pic", 2), skin, RGB(255, 0, 255));
    EXPECT_EQ(canvas.at(0, 0), kRed);
    EXPECT_EQ(canvas.at(3, 3), 0xFF000000u | GetRValue(background) << 16 | GetGValue(background) << 8 |
                                   GetBValue(background));
  }
  Canvas before(4, 4, RGB(0, 0, 0));
  DrawImagePiece(before.dc(), RECT{0, 0, 4, 4}, Piece("pic", 2), skin, 0, false);
  EXPECT_EQ(before.at(0, 0), kRed);
  auto blue = skinfile::SkinObject::Create(skinfile::kImageType, {});
  blue->SetName("pic");
  blue->image = Image(2, 2, kBlue);
  skin.Put(std::move(blue));
  Canvas after(4, 4, RGB(0, 0, 0));
  DrawImagePiece(after.dc(), RECT{0, 0, 4, 4}, Piece("pic", 2), skin, 0, false);
  EXPECT_EQ(after.at(0, 0), kBlue);
  DrawImagePieceKeyed(after.dc(), RECT{0, 0, 4, 4}, Piece("pic", 2), skin, RGB(255, 0, 255));
  EXPECT_EQ(after.at(3, 3), kBlue);
}

// A target far larger than the canvas draws only what the canvas shows, in the piece's
// own phase and scale.
TEST_F(GdiDraw, LargeTargetsDrawOnlyWhatTheCanvasShows) {
  Canvas canvas(4, 4, RGB(0, 0, 0));
  DrawImagePiece(canvas.dc(), RECT{-3, 0, 4000, 4000}, Piece("pic", 1), skin, 0, false);  // tiled from x = -3
  EXPECT_EQ(canvas.at(0, 0), kGreen);
  EXPECT_EQ(canvas.at(1, 0), kRed);
  EXPECT_EQ(canvas.at(0, 1), kMagenta);
  DrawImagePiece(canvas.dc(), RECT{0, 0, 4000, 4000}, Piece("pic", 2), skin, 0, false);  // 2000 pixels a source pixel
  EXPECT_EQ(canvas.at(3, 3), kRed);
  Canvas keyed(4, 4, RGB(1, 2, 3));
  DrawImagePieceKeyed(keyed.dc(), RECT{-3, -3, 4000, 4000}, Piece("pic", 1), skin, RGB(255, 0, 255));
  EXPECT_EQ(keyed.at(0, 0), 0xFF010203u);  // magenta there: see-through
  EXPECT_EQ(keyed.at(1, 1), kRed);
}

TEST_F(GdiDraw, NinePartFrameKeepsTheCentre) {
  auto object = skinfile::SkinObject::Create(skinfile::kImageType, {});
  object->SetName("frame");
  object->image = Image(3, 3, kBlue);
  object->image.at(1, 1) = kRed;
  skin.Put(std::move(object));
  skinfile::NinePart n = {};
  std::strcpy(n.image, "frame");
  n.right = n.bottom = 3;
  n.marginLeft = n.marginTop = n.marginRight = n.marginBottom = 1;
  Canvas canvas(8, 8, RGB(0, 0, 0));
  DrawNinePartFrame(canvas.dc(), RECT{0, 0, 8, 8}, n, skin, 0, false);
  EXPECT_EQ(canvas.at(0, 0), kBlue);
  EXPECT_EQ(canvas.at(7, 4), kBlue);
  EXPECT_EQ(canvas.at(4, 4), 0xFF000000u);
  DrawNinePart(canvas.dc(), RECT{0, 0, 8, 8}, n, skin, 0, false);
  EXPECT_EQ(canvas.at(4, 4), kRed);
}

// Sizes from a skin file: a target larger than any canvas may be is drawn as a missing
// image (the fill colour, or nothing when keyed), and a region is not tiled that often.
TEST_F(GdiDraw, HugeTargetsAreDrawnAsMissingImages) {
  auto object = skinfile::SkinObject::Create(skinfile::kImageType, {});
  object->SetName("nine");
  object->image = Image(3, 3, kBlue);
  skin.Put(std::move(object));
  skinfile::NinePart n = {};
  std::strcpy(n.image, "nine");
  n.right = n.bottom = 3;
  n.marginLeft = n.marginTop = n.marginRight = n.marginBottom = 1;
  struct Case {
    RECT target;
    int mode;
  } cases[] = {{{0, 0, 65536, 65537}, 1}, {{0, 0, 30000, 30000}, 2}, {{0, 0, 30000, 30000}, 1}};
  for (const Case& c : cases) {
    n.mode = c.mode == 1 ? 0 : 1;
    Canvas canvas(4, 4, RGB(0, 0, 0));
    DrawImagePiece(canvas.dc(), c.target, Piece("pic", c.mode), skin, RGB(9, 9, 9), true);
    EXPECT_EQ(canvas.at(3, 3), 0xFF090909u) << c.target.right << " mode " << c.mode;
    DrawImagePieceKeyed(canvas.dc(), c.target, Piece("pic", c.mode), skin, RGB(255, 0, 255));
    DrawNinePartKeyed(canvas.dc(), c.target, n, skin, RGB(255, 0, 255));
    EXPECT_EQ(canvas.at(3, 3), 0xFF090909u) << c.target.right << " mode " << c.mode;
    DrawNinePart(canvas.dc(), c.target, n, skin, RGB(7, 7, 7), true);
    EXPECT_EQ(canvas.at(0, 0), kBlue);  // the corner fits and is drawn
    EXPECT_EQ(canvas.at(3, 3), 0xFF070707u) << c.target.right << " mode " << c.mode;
  }
  HRGN unit = CreateRectRgn(0, 0, 1, 1);
  EXPECT_EQ(TileRegion(unit, 1, 1, RECT{0, 0, 65536, 65537}), nullptr);
  DeleteObject(unit);
  // A bitmap beyond the cap reads back as no image and yields an empty region.
  HBITMAP wide = CreateBitmap(4097, 4096, 1, 1, nullptr);
  ASSERT_NE(wide, nullptr);
  EXPECT_TRUE(BitmapToImage(wide).empty());
  HRGN none = RegionFromBitmap(wide, RGB(255, 0, 255));
  RECT box;
  EXPECT_EQ(GetRgnBox(none, &box), NULLREGION);
  DeleteObject(none);
  DeleteObject(wide);
}

// In a 32-bit bitmap a pixel with a fourth byte is opaque, whatever its colour.
TEST(GdiRegions, FromBitmapCountsTheFourthByteOf32BitPixels) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 3;
  info.bmiHeader.biHeight = -1;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  uint32_t* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
  ASSERT_NE(bitmap, nullptr);
  bits[0] = 0x00FF00FF;  // the key colour: see-through
  bits[1] = 0x01FF00FF;  // the key colour with a fourth byte: opaque
  bits[2] = 0x00FF00FF;
  GdiFlush();
  HRGN region = RegionFromBitmap(bitmap, RGB(255, 0, 255));
  RECT box = {};
  EXPECT_EQ(GetRgnBox(region, &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 1);
  EXPECT_EQ(box.right, 2);
  DeleteObject(region);
  DeleteObject(bitmap);
}

TEST(GdiRegions, FromBitmapScaledAndTiled) {
  Image image(4, 2, kMagenta);
  image.at(2, 0) = image.at(3, 0) = image.at(2, 1) = image.at(3, 1) = 0xFF000000;
  HBITMAP bitmap = ImageToBitmap(image);
  HRGN region = RegionFromBitmap(bitmap, RGB(255, 0, 255));
  RECT box;
  EXPECT_EQ(GetRgnBox(region, &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 2);
  EXPECT_EQ(box.right, 4);
  EXPECT_EQ(box.bottom, 2);

  HRGN scaled = ScaleRegion(region, 2.0, 3.0, 10, 20);
  ASSERT_NE(scaled, nullptr);
  GetRgnBox(scaled, &box);
  EXPECT_EQ(box.left, 14);
  EXPECT_EQ(box.top, 20);
  EXPECT_EQ(box.right, 18);
  EXPECT_EQ(box.bottom, 26);

  HRGN tiled = TileRegion(region, 4, 2, RECT{0, 0, 10, 3});
  EXPECT_TRUE(PtInRegion(tiled, 2, 0));
  EXPECT_TRUE(PtInRegion(tiled, 7, 2));
  EXPECT_FALSE(PtInRegion(tiled, 1, 0));
  EXPECT_FALSE(PtInRegion(tiled, 10, 0));  // clipped to the target

  HBITMAP allKey = ImageToBitmap(Image(3, 3, kMagenta));
  HRGN empty = RegionFromBitmap(allKey, RGB(255, 0, 255));
  EXPECT_EQ(GetRgnBox(empty, &box), NULLREGION);
  for (HGDIOBJ o : {static_cast<HGDIOBJ>(region), static_cast<HGDIOBJ>(scaled), static_cast<HGDIOBJ>(tiled),
                    static_cast<HGDIOBJ>(empty), static_cast<HGDIOBJ>(bitmap), static_cast<HGDIOBJ>(allKey)})
    DeleteObject(o);
}

// Leftmost column holding the colour, or -1.
int LeftmostOf(const Canvas& canvas, int width, int height, uint32_t color) {
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (canvas.at(x, y) == color) return x;
  return -1;
}

TEST(GdiText, ShadowOffsetBytesAreSigned) {
  Canvas canvas(60, 30, RGB(255, 255, 255));
  skinfile::TextStyle style = {};
  style.shadowX = -1;  // stored as 0xFF
  style.blue = 255;
  style.shadowRed = 255;
  style.flags = 1;
  DrawShadowText(canvas.dc(), RECT{10, 5, 60, 30}, style, "HH", -1, DT_LEFT | DT_TOP | DT_SINGLELINE);
  int blue = LeftmostOf(canvas, 60, 30, kBlue);
  int red = LeftmostOf(canvas, 60, 30, kRed);
  ASSERT_GE(blue, 0);
  EXPECT_EQ(red, blue - 1);
  style.flags = 0;
  Canvas plain(60, 30, RGB(255, 255, 255));
  DrawShadowText(plain.dc(), RECT{10, 5, 60, 30}, style, "HH", -1, DT_LEFT | DT_TOP | DT_SINGLELINE);
  EXPECT_EQ(LeftmostOf(plain, 60, 30, kRed), -1);
}

TEST(GdiHelpers, TempFilesAndResources) {
  std::string path = MakeTempFileName("VX$$TEMP.AVI", "C:", "AVI");
  EXPECT_NE(path.find("VX"), std::string::npos);
  EXPECT_EQ(path.substr(path.size() - 4), ".AVI");
  // The test program carries dialog 200.
  EXPECT_TRUE(ExtractResourceToFile(path.c_str(), GetModuleHandleA(nullptr), MAKEINTRESOURCEA(200), RT_DIALOG));
  WIN32_FILE_ATTRIBUTE_DATA data;
  ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data));
  EXPECT_GT(data.nFileSizeLow, 20u);
  DeleteFileA(path.c_str());
  DeleteFileA(path.substr(0, path.size() - 4).c_str());  // the name GetTempFileName reserved
  EXPECT_FALSE(ExtractResourceToFile(path.c_str(), GetModuleHandleA(nullptr), MAKEINTRESOURCEA(999), RT_DIALOG));
}

}  // namespace
}  // namespace skindraw
