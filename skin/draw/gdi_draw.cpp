#include "skin/draw/gdi_draw.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace skindraw {

namespace {

PixelRect ToPixels(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// Whether a canvas of the rectangle's size may be made (the size is taken in 64 bits).
bool Fits(const RECT& r) { return skinimage::CanvasFits(int64_t{r.right} - r.left, int64_t{r.bottom} - r.top); }

const Image* FindImage(const skinfile::Skin& skin, const char* name) {
  const skinfile::SkinObject* object = skin.FindImage(std::string(name, strnlen(name, 52)));
  return object && !object->image.empty() ? &object->image : nullptr;
}

// Copies an image to the device context with its top-left at (x, y).
void BlitImage(HDC dc, const Image& image, int x, int y) {
  if (image.empty()) return;
  HBITMAP bitmap = ImageToBitmap(image);
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(dc, x, y, image.width(), image.height(), memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(bitmap);
}

// One piece drawn straight to the device context by its mode.
void DrawPieceOn(HDC dc, const PixelRect& target, const Image* image, const PixelRect& source, int32_t mode,
                 COLORREF fill, bool fillMissing) {
  if (target.right <= target.left || target.bottom <= target.top) return;
  if (!Fits(RECT{target.left, target.top, target.right, target.bottom})) image = nullptr;  // refused: as if missing
  Image crop = image && source.right > source.left && source.bottom > source.top
                   ? image->Crop(source.left, source.top, source.right, source.bottom)
                   : Image();
  if (crop.empty()) {
    if (fillMissing) FillSolid(dc, RECT{target.left, target.top, target.right, target.bottom}, fill);
    return;
  }
  int width = target.right - target.left, height = target.bottom - target.top;
  if (mode == kCopy) BlitImage(dc, crop.Crop(0, 0, width, height), target.left, target.top);
  else if (mode == kTile) BlitImage(dc, crop.Tile(width, height), target.left, target.top);
  else BlitImage(dc, crop.Stretch(width, height), target.left, target.top);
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
        DrawPieceOn(dc, column, image, pieces[4].source, kStretch, fill, fillMissing);
      continue;
    }
    DrawPieceOn(dc, pieces[i].target, image, pieces[i].source, pieces[i].mode, fill, fillMissing);
  }
}

uint32_t KeyPixel(COLORREF key) { return 0xFF000000u | GetRValue(key) << 16 | GetGValue(key) << 8 | GetBValue(key); }

}  // namespace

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

Image BitmapToImage(HBITMAP bitmap) {
  BITMAP b = {};
  if (!GetObjectA(bitmap, sizeof b, &b) || b.bmWidth <= 0 || b.bmHeight <= 0) return Image();
  Image image(b.bmWidth, b.bmHeight);
  if (image.empty()) return image;  // larger than any canvas may be
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = b.bmWidth;
  info.bmiHeader.biHeight = -b.bmHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(nullptr);
  int rows = GetDIBits(screen, bitmap, 0, b.bmHeight, const_cast<uint32_t*>(image.pixels().data()), &info,
                       DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (rows != b.bmHeight) return Image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.at(x, y) |= 0xFF000000;
  return image;
}

void DrawImagePiece(HDC dc, const RECT& target, const skinfile::ImagePiece& p, const skinfile::Skin& skin,
                    COLORREF fill, bool fillMissing) {
  DrawPieceOn(dc, ToPixels(target), FindImage(skin, p.image), {p.left, p.top, p.right, p.bottom}, p.mode, fill,
              fillMissing);
}

void DrawNinePart(HDC dc, const RECT& target, const skinfile::NinePart& n, const skinfile::Skin& skin, COLORREF fill,
                  bool fillMissing) {
  DrawNinePartOn(dc, target, n, skin, fill, fillMissing, false);
}

void DrawNinePartFrame(HDC dc, const RECT& target, const skinfile::NinePart& n, const skinfile::Skin& skin,
                       COLORREF fill, bool fillMissing) {
  DrawNinePartOn(dc, target, n, skin, fill, fillMissing, true);
}

void DrawImagePieceKeyed(HDC dc, const RECT& target, const skinfile::ImagePiece& p, const skinfile::Skin& skin,
                         COLORREF key) {
  if (!Fits(target)) return;  // a missing image draws nothing when keyed
  int width = target.right - target.left, height = target.bottom - target.top;
  if (width <= 0 || height <= 0) return;
  Image canvas(width, height, KeyPixel(key));
  DrawPiece(canvas, {0, 0, width, height}, FindImage(skin, p.image), {p.left, p.top, p.right, p.bottom}, p.mode, true,
            KeyPixel(key));
  HBITMAP bitmap = ImageToBitmap(canvas);
  BlitTransparent(dc, target.left, target.top, width, height, bitmap, 0, 0, key);
  DeleteObject(bitmap);
}

void DrawNinePartKeyed(HDC dc, const RECT& target, const skinfile::NinePart& n, const skinfile::Skin& skin,
                       COLORREF key) {
  if (!Fits(target)) return;
  int width = target.right - target.left, height = target.bottom - target.top;
  if (width <= 0 || height <= 0) return;
  Image canvas(width, height, KeyPixel(key));
  skindraw::DrawNinePart(canvas, {0, 0, width, height}, FindImage(skin, n.image), {n.left, n.top, n.right, n.bottom},
                         {n.marginLeft, n.marginTop, n.marginRight, n.marginBottom}, n.mode, true, KeyPixel(key));
  HBITMAP bitmap = ImageToBitmap(canvas);
  BlitTransparent(dc, target.left, target.top, width, height, bitmap, 0, 0, key);
  DeleteObject(bitmap);
}

void StretchBlitTransparent(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                            int sourceWidth, int sourceHeight, COLORREF key) {
  HDC image = CreateCompatibleDC(dest);
  HDC mask = CreateCompatibleDC(dest);
  HBITMAP imageBitmap = CreateCompatibleBitmap(dest, width, height);
  HBITMAP maskBitmap = CreateBitmap(width, height, 1, 1, nullptr);
  HGDIOBJ oldImage = SelectObject(image, imageBitmap);
  HGDIOBJ oldMask = SelectObject(mask, maskBitmap);
  if (width == sourceWidth && height == sourceHeight)
    BitBlt(image, 0, 0, width, height, source, sourceX, sourceY, SRCCOPY);
  else
    StretchBlt(image, 0, 0, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, SRCCOPY);
  // Key pixels become 1 in the mask, then black in the image.
  SetBkColor(image, key);
  BitBlt(mask, 0, 0, width, height, image, 0, 0, SRCCOPY);
  SetBkColor(image, RGB(0, 0, 0));
  SetTextColor(image, RGB(255, 255, 255));
  BitBlt(image, 0, 0, width, height, mask, 0, 0, SRCAND);
  // Opaque pixels are cleared in the destination, then painted.
  SetBkColor(dest, RGB(255, 255, 255));
  SetTextColor(dest, RGB(0, 0, 0));
  BitBlt(dest, x, y, width, height, mask, 0, 0, SRCAND);
  BitBlt(dest, x, y, width, height, image, 0, 0, SRCPAINT);
  SelectObject(image, oldImage);
  SelectObject(mask, oldMask);
  DeleteObject(imageBitmap);
  DeleteObject(maskBitmap);
  DeleteDC(image);
  DeleteDC(mask);
}

void BlitTransparent(HDC dest, int x, int y, int width, int height, HBITMAP source, int sourceX, int sourceY,
                     COLORREF key, HPALETTE palette) {
  HDC sourceDc = CreateCompatibleDC(dest);
  HGDIOBJ old = SelectObject(sourceDc, source);
  HPALETTE oldPalette = nullptr;
  if (palette && (GetDeviceCaps(dest, RASTERCAPS) & RC_PALETTE)) {
    oldPalette = SelectPalette(dest, palette, FALSE);
    RealizePalette(dest);
  }
  StretchBlitTransparent(dest, x, y, width, height, sourceDc, sourceX, sourceY, width, height, key);
  if (oldPalette) SelectPalette(dest, oldPalette, FALSE);
  SelectObject(sourceDc, old);
  DeleteDC(sourceDc);
}

void DrawImageTransparent(HDC dc, const Image& image, const RECT& target, COLORREF key) {
  if (image.empty()) return;
  HBITMAP bitmap = ImageToBitmap(image);
  int width = std::min<int>(image.width(), target.right - target.left);
  int height = std::min<int>(image.height(), target.bottom - target.top);
  if (width > 0 && height > 0) BlitTransparent(dc, target.left, target.top, width, height, bitmap, 0, 0, key);
  DeleteObject(bitmap);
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
  Image image = BitmapToImage(bitmap);
  return RegionFromRects(skinimage::OpaqueRuns(image, GetRValue(key) << 16 | GetGValue(key) << 8 | GetBValue(key)));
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
  HRGN tile = CreateRectRgn(0, 0, 0, 0);
  for (int y = target.top; y < target.bottom; y += tileHeight)
    for (int x = target.left; x < target.right; x += tileWidth) {
      CombineRgn(tile, region, nullptr, RGN_COPY);
      OffsetRgn(tile, x, y);
      CombineRgn(result, result, tile, RGN_OR);
    }
  DeleteObject(tile);
  HRGN clip = CreateRectRgnIndirect(&target);
  CombineRgn(result, result, clip, RGN_AND);
  DeleteObject(clip);
  return result;
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void FillTriangle(HDC dc, const POINT points[3], COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  HGDIOBJ old = SelectObject(dc, brush);
  Polygon(dc, points, 3);
  SelectObject(dc, old);
  DeleteObject(brush);
}

void DrawShadowText(HDC dc, const RECT& rect, const skinfile::TextStyle& style, const char* text, int length,
                    UINT format) {
  int saved = SaveDC(dc);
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
  RestoreDC(dc, saved);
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
