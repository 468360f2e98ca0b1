#pragma once
// Skin drawing on device contexts: image pieces, nine-part images, keyed copies,
// regions from bitmaps, shadow text and the small helpers the skinners share.
#include <windows.h>

#include <string>
#include <vector>

#include "skin/draw/nine_part.h"
#include "skin/file/skin.h"

namespace skindraw {

// A top-down 32-bit DIB section holding the image; the caller deletes it.
HBITMAP ImageToBitmap(const Image& image);
// The bitmap's pixels as an image (empty when it cannot be read).
Image BitmapToImage(HBITMAP bitmap);

// Drops the drawn copies of a skin's pieces; called before the skin goes.
void ForgetSkinBitmaps(const skinfile::Skin& skin);

void DrawImagePiece(HDC dc, const RECT& target, const skinfile::ImagePiece& piece, const skinfile::Skin& skin,
                    COLORREF fill, bool fillMissing);
void DrawNinePart(HDC dc, const RECT& target, const skinfile::NinePart& image, const skinfile::Skin& skin,
                  COLORREF fill, bool fillMissing);
void DrawNinePartFrame(HDC dc, const RECT& target, const skinfile::NinePart& image, const skinfile::Skin& skin,
                       COLORREF fill, bool fillMissing);
void DrawImagePieceKeyed(HDC dc, const RECT& target, const skinfile::ImagePiece& piece, const skinfile::Skin& skin,
                         COLORREF key);
void DrawNinePartKeyed(HDC dc, const RECT& target, const skinfile::NinePart& image, const skinfile::Skin& skin,
                       COLORREF key);

// Masked copies: pixels of the key colour leave the destination unchanged.
void BlitTransparent(HDC dest, int x, int y, int width, int height, HBITMAP source, int sourceX, int sourceY,
                     COLORREF key, HPALETTE palette = nullptr);
void StretchBlitTransparent(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                            int sourceWidth, int sourceHeight, COLORREF key);
void DrawImageTransparent(HDC dc, const Image& image, const RECT& target, COLORREF key);

// Regions (the caller owns them): of the pixels that are not the key colour, from a
// rectangle list (one ExtCreateRegion call), scaled and moved, or tiled over a target
// (null when the tiles would not fit TilesFit).
HRGN RegionFromBitmap(HBITMAP bitmap, COLORREF key);
HRGN RegionFromRects(const std::vector<PixelRect>& rects);
HRGN ScaleRegion(HRGN region, double fx, double fy, int x, int y);
HRGN TileRegion(HRGN region, int tileWidth, int tileHeight, const RECT& target);

void FillSolid(HDC dc, const RECT& rect, COLORREF color);
void FillTriangle(HDC dc, const POINT points[3], COLORREF color);
// Text with an optional shadow (style flags bit 0), both drawn with DrawTextA.
void DrawShadowText(HDC dc, const RECT& rect, const skinfile::TextStyle& style, const char* text, int length,
                    UINT format);
// The window's small icon at 16 x 16; nothing when it has none.
void DrawWindowIcon(HWND window, HDC dc, POINT position);
void ScreenRectToClient(HWND window, RECT* rect);
void ClientRectToScreen(HWND window, RECT* rect);
// A unique temporary file name ("VX" prefix), with "." + extension when given.
std::string MakeTempFileName(const char* fileName, const char* fallbackDirectory, const char* extension);
bool ExtractResourceToFile(const char* path, HMODULE module, const char* name, const char* type);

}  // namespace skindraw
