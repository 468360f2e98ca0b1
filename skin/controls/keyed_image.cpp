/*
 * Keeps a drawn image together with a 1-bit mask of its key-coloured pixels and a list of row
 * bands. Build draws and prepares both once; Draw then copies band by band, masking only the bands
 * that contain key pixels. Holds tells callers whether the cached size still fits.
 */
#include "skin/controls/keyed_image.h"

#include <algorithm>

#include "skin/draw/gdi_draw.h"

namespace skin {

bool KeyedImage::Build(HDC reference, int width, int height, COLORREF key, const std::function<void(HDC)>& draw) {
  Drop();
  if (width <= 0 || height <= 0) return false;
  image_.Build(reference, width, height);
  if (!image_.Ready()) return false;
  HDC image = image_.Dc();
  RECT all = {0, 0, width, height};
  skindraw::FillSolid(image, all, key);
  draw(image);
  // Rows are scanned here, while key pixels still carry the key colour; the AND pass below turns
  // them black.
  FindKeyedRows(key);
  maskBitmap_.Reset(CreateBitmap(width, height, 1, 1, nullptr));
  mask_ = std::make_unique<skindraw::MemoryDc>(image);
  if (!maskBitmap_ || !*mask_) {
    Drop();
    return false;
  }
  maskSelected_ = std::make_unique<skindraw::SelectGuard>(mask_->get(), maskBitmap_.get());
  // With the background set to the key, the colour-to-monochrome copy sets a mask bit to 1 exactly
  // where the pixel equals the key.
  SetBkColor(image, key);
  BitBlt(mask_->get(), 0, 0, width, height, image, 0, 0, SRCCOPY);
  // Monochrome-to-colour copies map 1 bits to the background (black) and 0 bits to the text colour
  // (white), so ANDing blackens key pixels and keeps the rest.
  SetBkColor(image, RGB(0, 0, 0));
  SetTextColor(image, RGB(255, 255, 255));
  BitBlt(image, 0, 0, width, height, mask_->get(), 0, 0, SRCAND);
  return true;
}

void KeyedImage::FindKeyedRows(COLORREF key) {
  bands_.clear();
  SIZE size = image_.Size();
  skinimage::Image pixels = skindraw::BitmapToImage(static_cast<HBITMAP>(GetCurrentObject(image_.Dc(), OBJ_BITMAP)));
  // Pixels are compared as 0xRRGGBB with the top byte masked off, while a COLORREF keeps red in
  // its low byte.
  uint32_t keyPixel = (GetRValue(key) << 16) | (GetGValue(key) << 8) | GetBValue(key);
  for (int y = 0; y < size.cy; ++y) {
    bool keyed = pixels.empty();  // unreadable: mask every row
    for (int x = 0; !keyed && x < pixels.width() && y < pixels.height(); ++x)
      keyed = (pixels.at(x, y) & 0xFFFFFF) == keyPixel;
    // Equal neighbours extend the last band: keyed rows 0-1, then plain rows 2-9, give {0,2,keyed}
    // and {2,10,plain}.
    if (!bands_.empty() && bands_.back().keyed == keyed) bands_.back().bottom = y + 1;
    else bands_.push_back({y, y + 1, keyed});
  }
}

bool KeyedImage::Holds(int width, int height) const {
  SIZE size = image_.Size();
  return mask_ && size.cx == width && size.cy == height;
}

void KeyedImage::Drop() {
  bands_.clear();
  maskSelected_.reset();
  mask_.reset();
  maskBitmap_.Reset();
  image_.Drop();
}

void KeyedImage::Draw(HDC dest, int x, int y, int width, int height, int sourceX, int sourceY) const {
  if (!mask_ || width <= 0 || height <= 0) return;
  COLORREF back = SetBkColor(dest, RGB(255, 255, 255));
  COLORREF text = SetTextColor(dest, RGB(0, 0, 0));
  for (const Band& band : bands_) {
    // Bands are clipped to the requested source rows: band 0..10 with sourceY 4 and height 3
    // copies rows 4..7 to y.
    int top = std::max(band.top, sourceY), bottom = std::min(band.bottom, sourceY + height);
    if (top >= bottom) continue;
    int destY = y + top - sourceY;
    // ANDing the mask keeps the destination under key pixels and clears the rest; ORing the image,
    // black at key pixels, then adds the drawn pixels.
    if (band.keyed) {
      BitBlt(dest, x, destY, width, bottom - top, mask_->get(), sourceX, top, SRCAND);
      BitBlt(dest, x, destY, width, bottom - top, image_.Dc(), sourceX, top, SRCPAINT);
    } else {
      BitBlt(dest, x, destY, width, bottom - top, image_.Dc(), sourceX, top, SRCCOPY);
    }
  }
  SetBkColor(dest, back);
  SetTextColor(dest, text);
}

void KeyedImage::Draw(HDC dest, int x, int y) const {
  SIZE size = image_.Size();
  Draw(dest, x, y, size.cx, size.cy);
}

}  // namespace skin
