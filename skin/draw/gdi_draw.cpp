#include "skin/draw/gdi_draw.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <tuple>

#include "skin/draw/gdi_scoped.h"

namespace skindraw {

namespace {

PixelRect ToPixels(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// Whether a canvas of the rectangle's size may be made (the size is taken in 64 bits).
bool Fits(const RECT& r) { return skinimage::CanvasFits(int64_t{r.right} - r.left, int64_t{r.bottom} - r.top); }

const Image* FindImage(const skinfile::Skin& skin, const char* name) {
  const skinfile::SkinObject* object = skin.FindImage(std::string(name, strnlen(name, 52)));
  return object && !object->image.empty() ? &object->image : nullptr;
}

uint32_t KeyPixel(COLORREF key) { return 0xFF000000u | GetRValue(key) << 16 | GetGValue(key) << 8 | GetBValue(key); }

enum PieceKind : int32_t { kPlainPiece, kKeyedPiece, kKeyedNinePart };

// A cached piece: its pixels, and for keyed pieces the mask of its key-coloured pixels.
struct DrawnPiece {
  HBITMAP image;
  HBITMAP mask;  // white where the key colour was (the image is black there); null: unkeyed
  int width, height;
};

// The drawn pieces of skins: one bitmap per piece (skin, image, how it is cut and drawn,
// keyed or not), holding the piece as last drawn, at its last target size. Controls and
// frames repaint the same pieces at the same sizes, so most draws are one blit.
class PieceBitmaps {
 public:
  struct Key {
    uint64_t skin;
    const Image* image;
    std::array<int32_t, 9> shape;  // source rectangle, margins, mode: whatever decides the pixels
    int32_t kind;                  // plain piece, keyed piece, keyed nine-part image
    uint32_t key;
    bool operator<(const Key& o) const {
      return std::tie(skin, image, shape, kind, key) < std::tie(o.skin, o.image, o.shape, o.kind, o.key);
    }
  };

  // Hands `use` the piece's bitmap at width x height, rendering it only when the size
  // changed; false when it cannot be made.
  bool Use(const Key& key, int width, int height, const std::function<Image()>& render,
           const std::function<void(const DrawnPiece&)>& use) {
    std::lock_guard<std::mutex> guard(lock_);
    Entry& entry = entries_[key];
    if (!entry.bitmap || entry.width != width || entry.height != height) {
      Image drawn = render();
      if (drawn.empty()) {
        entries_.erase(key);
        return false;
      }
      entry.width = width;
      entry.height = height;
      entry.drawnWidth = drawn.width();
      entry.drawnHeight = drawn.height();
      if (key.kind == kPlainPiece) {
        entry.bitmap.Reset(ImageToBitmap(drawn));
        entry.mask.Reset();
      } else {
        // Keyed: the mask keeps the destination where the key is; the image is black there.
        Image mask(drawn.width(), drawn.height(), 0);
        const uint32_t rgb = KeyPixel(key.key) & 0xFFFFFF;
        for (int y = 0; y < drawn.height(); ++y)
          for (int x = 0; x < drawn.width(); ++x)
            if ((drawn.at(x, y) & 0xFFFFFF) == rgb) {
              drawn.at(x, y) = 0;
              mask.at(x, y) = 0xFFFFFF;
            }
        entry.bitmap.Reset(ImageToBitmap(drawn));
        entry.mask.Reset(ImageToBitmap(mask));
      }
      if (entries_.size() > kMaxEntries) Trim(key);
    }
    if (!entry.bitmap || (key.kind != kPlainPiece && !entry.mask)) return false;
    use(DrawnPiece{entry.bitmap.get(), entry.mask.get(), entry.drawnWidth, entry.drawnHeight});
    return true;
  }

  void Forget(uint64_t skin) {
    std::lock_guard<std::mutex> guard(lock_);
    for (auto it = entries_.begin(); it != entries_.end();)
      it = it->first.skin == skin ? entries_.erase(it) : std::next(it);
  }

 private:
  struct Entry {
    OwnedBitmap bitmap;
    OwnedBitmap mask;
    int width = 0, height = 0;  // the target size it was drawn for
    int drawnWidth = 0, drawnHeight = 0;  // what was drawn: a copied piece may be smaller
  };
  static constexpr size_t kMaxEntries = 2048;

  // Keeps the cache bounded: everything but the entry in use goes.
  void Trim(const Key& keep) {
    for (auto it = entries_.begin(); it != entries_.end();)
      it = it->first < keep || keep < it->first ? entries_.erase(it) : std::next(it);
  }

  std::mutex lock_;
  std::map<Key, Entry> entries_;
};

PieceBitmaps& Pieces() {
  static PieceBitmaps* pieces = new PieceBitmaps;
  return *pieces;
}

// The piece's source rectangle at its size: copied, tiled or stretched.
Image RenderPiece(const Image& image, const PixelRect& source, int32_t mode, int width, int height) {
  Image crop = image.Crop(source.left, source.top, source.right, source.bottom);
  if (crop.empty()) return Image();
  if (mode == kCopy) return crop.Crop(0, 0, width, height);
  if (mode == kTile) return crop.Tile(width, height);
  return crop.Stretch(width, height);
}

void BlitBitmap(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, DWORD operation) {
  MemoryDc memory(dc);
  SelectGuard select(memory.get(), bitmap);
  BitBlt(dc, x, y, width, height, memory.get(), 0, 0, operation);
}

// A keyed piece over what the destination holds: cleared through the mask, then painted.
void BlitKeyed(HDC dc, int x, int y, const DrawnPiece& drawn) {
  BlitBitmap(dc, x, y, drawn.width, drawn.height, drawn.mask, SRCAND);
  BlitBitmap(dc, x, y, drawn.width, drawn.height, drawn.image, SRCPAINT);
}

// The part of the target the device context shows: its clip box (for an off-screen
// image, the image) cuts what a file's large numbers would make us draw.
PixelRect VisiblePart(HDC dc, const PixelRect& target) {
  RECT box;
  int kind = GetClipBox(dc, &box);
  if (kind == ERROR) return target;
  if (kind == NULLREGION) return {0, 0, 0, 0};
  return {std::max<int>(target.left, box.left), std::max<int>(target.top, box.top),
          std::min<int>(target.right, box.right), std::min<int>(target.bottom, box.bottom)};
}

// Whether the source rectangle names any pixel of the image.
bool CutsPixels(const Image* image, const PixelRect& source) {
  return image && std::min(source.right, image->width()) > std::max(source.left, 0) &&
         std::min(source.bottom, image->height()) > std::max(source.top, 0);
}

bool SameRect(const PixelRect& a, const PixelRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

PixelRect Shifted(const PixelRect& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// One piece drawn straight to the device context by its mode.
void DrawPieceOn(HDC dc, const PixelRect& target, uint64_t skin, const Image* image, const PixelRect& source,
                 int32_t mode, COLORREF fill, bool fillMissing) {
  if (target.right <= target.left || target.bottom <= target.top) return;
  if (!Fits(RECT{target.left, target.top, target.right, target.bottom})) image = nullptr;  // refused: as if missing
  PixelRect visible = VisiblePart(dc, target);
  if (visible.right <= visible.left || visible.bottom <= visible.top) return;
  if (CutsPixels(image, source) && mode != kCopy && !SameRect(visible, target)) {
    // Only part of a tiled or stretched piece shows: just that part is drawn, in the
    // piece's own phase and scale, and not kept.
    Image canvas(visible.right - visible.left, visible.bottom - visible.top);
    DrawPiece(canvas, Shifted(target, -visible.left, -visible.top), image, source, mode, true, KeyPixel(fill));
    OwnedBitmap bitmap(ImageToBitmap(canvas));
    if (bitmap) BlitBitmap(dc, visible.left, visible.top, canvas.width(), canvas.height(), bitmap.get(), SRCCOPY);
    return;
  }
  int width = target.right - target.left, height = target.bottom - target.top;
  PieceBitmaps::Key key{skin, image, {source.left, source.top, source.right, source.bottom, mode}, kPlainPiece, 0};
  bool drawn =
      image && source.right > source.left && source.bottom > source.top &&
      Pieces().Use(key, width, height, [&] { return RenderPiece(*image, source, mode, width, height); },
                   [&](const DrawnPiece& drawn) {
                     BlitBitmap(dc, target.left, target.top, drawn.width, drawn.height, drawn.image, SRCCOPY);
                   });
  if (!drawn && fillMissing) FillSolid(dc, RECT{target.left, target.top, target.right, target.bottom}, fill);
}

void DrawNinePartOn(HDC dc, const RECT& target, const skinfile::NinePart& n, const skinfile::Skin& skin,
                    COLORREF fill, bool fillMissing, bool frameOnly) {
  const Image* image = FindImage(skin, n.image);
  int32_t layout = frameOnly && n.mode == 8 ? 0 : n.mode;
  auto pieces = SliceNinePart({n.left, n.top, n.right, n.bottom},
                              {n.marginLeft, n.marginTop, n.marginRight, n.marginBottom}, ToPixels(target), layout);
  for (int i = 0; i < 9; ++i) {
    if (i == 4 && frameOnly) continue;
    if (i == 4 && layout == 8) {
      for (const PixelRect& column : CentreColumns(pieces[4].source.right - pieces[4].source.left, pieces[4].target))
        DrawPieceOn(dc, column, skin.generation(), image, pieces[4].source, kStretch, fill, fillMissing);
      continue;
    }
    DrawPieceOn(dc, pieces[i].target, skin.generation(), image, pieces[i].source, pieces[i].mode, fill, fillMissing);
  }
}

}  // namespace

void ForgetSkinBitmaps(const skinfile::Skin& skin) { Pieces().Forget(skin.generation()); }

HBITMAP ImageToBitmap(const Image& image) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = image.width();
  info.bmiHeader.biHeight = -image.height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // GDI keeps the fourth byte of 32-bit pixels zero; a set byte makes key colours miss.
  if (bitmap && bits) {
    uint32_t* out = static_cast<uint32_t*>(bits);
    for (uint32_t pixel : image.pixels()) *out++ = pixel & 0x00FFFFFF;
  }
  return bitmap;
}

namespace {

// The bitmap's pixels as 32-bit values with the fourth byte as GDI gives it.
Image ReadBitmap(HBITMAP bitmap, int* bitsPerPixel) {
  BITMAP b = {};
  if (!GetObjectA(bitmap, sizeof b, &b) || b.bmWidth <= 0 || b.bmHeight <= 0) return Image();
  if (!skinimage::CanvasFits(b.bmWidth, b.bmHeight)) return Image();
  Image image(b.bmWidth, b.bmHeight);
  if (image.empty()) return image;  // larger than any canvas may be
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = b.bmWidth;
  info.bmiHeader.biHeight = -b.bmHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  WindowDc screen(nullptr, WindowDc::kClient);
  int rows = GetDIBits(screen.get(), bitmap, 0, b.bmHeight, const_cast<uint32_t*>(image.pixels().data()), &info,
                       DIB_RGB_COLORS);
  if (rows != b.bmHeight) return Image();
  if (bitsPerPixel) *bitsPerPixel = b.bmBitsPixel;
  return image;
}

}  // namespace

Image BitmapToImage(HBITMAP bitmap) {
  Image image = ReadBitmap(bitmap, nullptr);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.at(x, y) |= 0xFF000000;
  return image;
}

void DrawImagePiece(HDC dc, const RECT& target, const skinfile::ImagePiece& p, const skinfile::Skin& skin,
                    COLORREF fill, bool fillMissing) {
  DrawPieceOn(dc, ToPixels(target), skin.generation(), FindImage(skin, p.image), {p.left, p.top, p.right, p.bottom},
              p.mode, fill, fillMissing);
}

void DrawNinePart(HDC dc, const RECT& target, const skinfile::NinePart& n, const skinfile::Skin& skin, COLORREF fill,
                  bool fillMissing) {
  DrawNinePartOn(dc, target, n, skin, fill, fillMissing, false);
}

void DrawNinePartFrame(HDC dc, const RECT& target, const skinfile::NinePart& n, const skinfile::Skin& skin,
                       COLORREF fill, bool fillMissing) {
  DrawNinePartOn(dc, target, n, skin, fill, fillMissing, true);
}

namespace {

// A drawing keyed with the transparent colour: `draw` paints onto a key-filled canvas
// at the given target. When the device context shows the whole target the result is
// kept under `cacheKey`; otherwise only the part it shows is drawn, and not kept.
void DrawKeyed(HDC dc, const RECT& target, const PieceBitmaps::Key& cacheKey, COLORREF key,
               const std::function<void(Image&, const PixelRect&)>& draw) {
  if (!Fits(target)) return;  // a missing image draws nothing when keyed
  PixelRect whole = ToPixels(target), visible = VisiblePart(dc, whole);
  int width = visible.right - visible.left, height = visible.bottom - visible.top;
  if (width <= 0 || height <= 0) return;
  if (!SameRect(visible, whole)) {
    Image canvas(width, height, KeyPixel(key));
    draw(canvas, Shifted(whole, -visible.left, -visible.top));
    OwnedBitmap bitmap(ImageToBitmap(canvas));
    if (bitmap) BlitTransparent(dc, visible.left, visible.top, width, height, bitmap.get(), 0, 0, key);
    return;
  }
  Pieces().Use(
      cacheKey, width, height,
      [&] {
        Image canvas(width, height, KeyPixel(key));
        draw(canvas, {0, 0, width, height});
        return canvas;
      },
      [&](const DrawnPiece& drawn) { BlitKeyed(dc, target.left, target.top, drawn); });
}

}  // namespace

void DrawImagePieceKeyed(HDC dc, const RECT& target, const skinfile::ImagePiece& p, const skinfile::Skin& skin,
                         COLORREF key) {
  const Image* image = FindImage(skin, p.image);
  PieceBitmaps::Key cacheKey{skin.generation(), image, {p.left, p.top, p.right, p.bottom, p.mode}, kKeyedPiece, key};
  DrawKeyed(dc, target, cacheKey, key, [&](Image& canvas, const PixelRect& at) {
    DrawPiece(canvas, at, image, {p.left, p.top, p.right, p.bottom}, p.mode, true, KeyPixel(key));
  });
}

void DrawNinePartKeyed(HDC dc, const RECT& target, const skinfile::NinePart& n, const skinfile::Skin& skin,
                       COLORREF key) {
  const Image* image = FindImage(skin, n.image);
  PieceBitmaps::Key cacheKey{skin.generation(),
                             image,
                             {n.left, n.top, n.right, n.bottom, n.marginLeft, n.marginTop, n.marginRight,
                              n.marginBottom, n.mode},
                             kKeyedNinePart,
                             key};
  DrawKeyed(dc, target, cacheKey, key, [&](Image& canvas, const PixelRect& at) {
    skindraw::DrawNinePart(canvas, at, image, {n.left, n.top, n.right, n.bottom},
                           {n.marginLeft, n.marginTop, n.marginRight, n.marginBottom}, n.mode, true, KeyPixel(key));
  });
}

void StretchBlitTransparent(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                            int sourceWidth, int sourceHeight, COLORREF key) {
  MemoryCanvas image(dest, width, height);
  MemoryDc mask(dest);
  OwnedBitmap maskBitmap(CreateBitmap(width, height, 1, 1, nullptr));
  if (!image.Ready() || !mask || !maskBitmap) return;
  HDC maskDc = mask.get();
  {
    SelectGuard selectMask(maskDc, maskBitmap.get());
    if (width == sourceWidth && height == sourceHeight)
      BitBlt(image.Dc(), 0, 0, width, height, source, sourceX, sourceY, SRCCOPY);
    else
      StretchBlt(image.Dc(), 0, 0, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, SRCCOPY);
    // Key pixels become 1 in the mask, then black in the image.
    SetBkColor(image.Dc(), key);
    BitBlt(maskDc, 0, 0, width, height, image.Dc(), 0, 0, SRCCOPY);
    SetBkColor(image.Dc(), RGB(0, 0, 0));
    SetTextColor(image.Dc(), RGB(255, 255, 255));
    BitBlt(image.Dc(), 0, 0, width, height, maskDc, 0, 0, SRCAND);
    // Opaque pixels are cleared in the destination, then painted.
    COLORREF oldBack = SetBkColor(dest, RGB(255, 255, 255));
    COLORREF oldText = SetTextColor(dest, RGB(0, 0, 0));
    BitBlt(dest, x, y, width, height, maskDc, 0, 0, SRCAND);
    BitBlt(dest, x, y, width, height, image.Dc(), 0, 0, SRCPAINT);
    SetBkColor(dest, oldBack);
    SetTextColor(dest, oldText);
  }
}

void BlitTransparent(HDC dest, int x, int y, int width, int height, HBITMAP source, int sourceX, int sourceY,
                     COLORREF key, HPALETTE palette) {
  MemoryDc sourceDc(dest);
  SelectGuard select(sourceDc.get(), source);
  HPALETTE oldPalette = nullptr;
  if (palette && (GetDeviceCaps(dest, RASTERCAPS) & RC_PALETTE)) {
    oldPalette = SelectPalette(dest, palette, FALSE);
    RealizePalette(dest);
  }
  StretchBlitTransparent(dest, x, y, width, height, sourceDc.get(), sourceX, sourceY, width, height, key);
  if (oldPalette) SelectPalette(dest, oldPalette, FALSE);
}

void DrawImageTransparent(HDC dc, const Image& image, const RECT& target, COLORREF key) {
  if (image.empty()) return;
  OwnedBitmap bitmap(ImageToBitmap(image));
  int width = std::min<int>(image.width(), target.right - target.left);
  int height = std::min<int>(image.height(), target.bottom - target.top);
  if (width > 0 && height > 0) BlitTransparent(dc, target.left, target.top, width, height, bitmap.get(), 0, 0, key);
}

HRGN RegionFromRects(const std::vector<PixelRect>& rects) {
  std::vector<uint8_t> data(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
  RGNDATA* region = reinterpret_cast<RGNDATA*>(data.data());
  region->rdh.dwSize = sizeof(RGNDATAHEADER);
  region->rdh.iType = RDH_RECTANGLES;
  region->rdh.nCount = static_cast<DWORD>(rects.size());
  RECT bounds = {0, 0, 0, 0};
  RECT* out = reinterpret_cast<RECT*>(region->Buffer);
  for (size_t i = 0; i < rects.size(); ++i) {
    out[i] = {rects[i].left, rects[i].top, rects[i].right, rects[i].bottom};
    UnionRect(&bounds, &bounds, &out[i]);
  }
  region->rdh.rcBound = bounds;
  return ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), region);
}

HRGN RegionFromBitmap(HBITMAP bitmap, COLORREF key) {
  int bitsPerPixel = 0;
  Image image = ReadBitmap(bitmap, &bitsPerPixel);
  // A 32-bit pixel with a fourth byte is opaque whatever its colour.
  return RegionFromRects(skinimage::OpaqueRuns(image, GetRValue(key) << 16 | GetGValue(key) << 8 | GetBValue(key),
                                               bitsPerPixel == 32));
}

HRGN ScaleRegion(HRGN region, double fx, double fy, int x, int y) {
  DWORD size = GetRegionData(region, 0, nullptr);
  if (!size) return nullptr;
  std::vector<uint8_t> data(size);
  if (!GetRegionData(region, size, reinterpret_cast<RGNDATA*>(data.data()))) return nullptr;
  XFORM scale = {static_cast<FLOAT>(fx), 0, 0, static_cast<FLOAT>(fy), 0, 0};
  HRGN scaled = ExtCreateRegion(&scale, size, reinterpret_cast<RGNDATA*>(data.data()));
  if (scaled) OffsetRgn(scaled, x, y);
  return scaled;
}

HRGN TileRegion(HRGN region, int tileWidth, int tileHeight, const RECT& target) {
  if (!TilesFit(tileWidth, tileHeight, ToPixels(target))) return nullptr;  // callers use the rectangle
  HRGN result = CreateRectRgn(0, 0, 0, 0);
  if (tileWidth <= 0 || tileHeight <= 0) return result;
  OwnedRegion tile(CreateRectRgn(0, 0, 0, 0));
  for (int y = target.top; y < target.bottom; y += tileHeight)
    for (int x = target.left; x < target.right; x += tileWidth) {
      CombineRgn(tile.get(), region, nullptr, RGN_COPY);
      OffsetRgn(tile.get(), x, y);
      CombineRgn(result, result, tile.get(), RGN_OR);
    }
  OwnedRegion clip(CreateRectRgnIndirect(&target));
  CombineRgn(result, result, clip.get(), RGN_AND);
  return result;
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  OwnedBrush brush(CreateSolidBrush(color));
  FillRect(dc, &rect, brush.get());
}

void FillTriangle(HDC dc, const POINT points[3], COLORREF color) {
  OwnedBrush brush(CreateSolidBrush(color));
  SelectGuard select(dc, brush.get());
  Polygon(dc, points, 3);
}

void DrawShadowText(HDC dc, const RECT& rect, const skinfile::TextStyle& style, const char* text, int length,
                    UINT format) {
  SavedDc saved(dc);
  SetBkMode(dc, TRANSPARENT);
  if (style.flags & 1) {
    RECT shadow = rect;
    OffsetRect(&shadow, style.shadowX, style.shadowY);
    SetTextColor(dc, RGB(style.shadowRed, style.shadowGreen, style.shadowBlue));
    DrawTextA(dc, text, length, &shadow, format);
  }
  RECT r = rect;
  SetTextColor(dc, RGB(style.red, style.green, style.blue));
  DrawTextA(dc, text, length, &r, format);
}

void DrawWindowIcon(HWND window, HDC dc, POINT position) {
  HICON icon = reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_SMALL, 0));
  if (!icon) icon = reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_BIG, 0));
  if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrA(window, GCLP_HICONSM));
  HICON extracted = nullptr;
  if (!icon) {
    char path[1024] = {};
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
    if (GetModuleFileNameA(instance, path, sizeof path) && ExtractIconExA(path, 0, nullptr, &extracted, 1) > 0)
      icon = extracted;
  }
  if (icon) DrawIconEx(dc, position.x, position.y, icon, 16, 16, 0, nullptr, DI_NORMAL);
  if (extracted) DestroyIcon(extracted);
}

void ScreenRectToClient(HWND window, RECT* rect) {
  ScreenToClient(window, reinterpret_cast<POINT*>(&rect->left));
  ScreenToClient(window, reinterpret_cast<POINT*>(&rect->right));
}

void ClientRectToScreen(HWND window, RECT* rect) {
  ClientToScreen(window, reinterpret_cast<POINT*>(&rect->left));
  ClientToScreen(window, reinterpret_cast<POINT*>(&rect->right));
}

std::string MakeTempFileName(const char* fileName, const char* fallbackDirectory, const char* extension) {
  char directory[MAX_PATH] = {};
  if (!GetTempPathA(sizeof directory, directory)) lstrcpynA(directory, fallbackDirectory, sizeof directory);
  char path[MAX_PATH] = {};
  std::string result;
  if (GetTempFileNameA(directory, "VX", 0, path)) {
    result = path;
  } else {
    size_t length = strlen(directory);
    result = std::string(directory) + (length && directory[length - 1] == '\\' ? "" : "\\") + fileName;
  }
  if (extension) result += std::string(".") + extension;
  return result;
}

bool ExtractResourceToFile(const char* path, HMODULE module, const char* name, const char* type) {
  HRSRC found = FindResourceA(module, name, type);
  if (!found) return false;
  HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  DWORD size = SizeofResource(module, found);
  if (!bytes || !size) return false;
  std::FILE* file = std::fopen(path, "w+b");
  if (!file) return false;
  bool written = std::fwrite(bytes, 1, size, file) == size;
  return std::fclose(file) == 0 && written;
}

}  // namespace skindraw
