#include "skin/controls/keyed_image.h"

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
  maskBitmap_.Reset(CreateBitmap(width, height, 1, 1, nullptr));
  mask_ = std::make_unique<skindraw::MemoryDc>(image);
  if (!maskBitmap_ || !*mask_) {
    Drop();
    return false;
  }
  maskSelected_ = std::make_unique<skindraw::SelectGuard>(mask_->get(), maskBitmap_.get());
  SetBkColor(image, key);
  BitBlt(mask_->get(), 0, 0, width, height, image, 0, 0, SRCCOPY);
  SetBkColor(image, RGB(0, 0, 0));
  SetTextColor(image, RGB(255, 255, 255));
  BitBlt(image, 0, 0, width, height, mask_->get(), 0, 0, SRCAND);
  return true;
}

bool KeyedImage::Holds(int width, int height) const {
  SIZE size = image_.Size();
  return mask_ && size.cx == width && size.cy == height;
}

void KeyedImage::Drop() {
  maskSelected_.reset();
  mask_.reset();
  maskBitmap_.Reset();
  image_.Drop();
}

void KeyedImage::Draw(HDC dest, int x, int y, int width, int height, int sourceX, int sourceY) const {
  if (!mask_ || width <= 0 || height <= 0) return;
  COLORREF back = SetBkColor(dest, RGB(255, 255, 255));
  COLORREF text = SetTextColor(dest, RGB(0, 0, 0));
  BitBlt(dest, x, y, width, height, mask_->get(), sourceX, sourceY, SRCAND);
  BitBlt(dest, x, y, width, height, image_.Dc(), sourceX, sourceY, SRCPAINT);
  SetBkColor(dest, back);
  SetTextColor(dest, text);
}

void KeyedImage::Draw(HDC dest, int x, int y) const {
  SIZE size = image_.Size();
  Draw(dest, x, y, size.cx, size.cy);
}

}  // namespace skin
