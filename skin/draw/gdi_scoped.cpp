/*
 * Owns an off-screen memory context with its own bitmap selected into it. Build replaces any
 * previous pair, Fit rebuilds only when the size changes, and Drop reselects the original object
 * before deleting both.
 */
#include "skin/draw/gdi_scoped.h"

namespace skindraw {

void MemoryCanvas::Build(HDC reference, int width, int height) {
  Drop();
  HDC screen = reference ? nullptr : GetDC(nullptr);
  HDC base = reference ? reference : screen;
  dc_ = CreateCompatibleDC(base);
  // A zero or negative size still gets a 1 x 1 bitmap, while size_ keeps the requested values.
  bitmap_ = CreateCompatibleBitmap(base, width > 0 ? width : 1, height > 0 ? height : 1);
  if (screen) ReleaseDC(nullptr, screen);
  // If either creation fails, both are freed and the canvas is left not Ready.
  if (!dc_ || !bitmap_) {
    if (bitmap_) DeleteObject(bitmap_);
    if (dc_) DeleteDC(dc_);
    dc_ = nullptr;
    bitmap_ = nullptr;
    return;
  }
  old_ = SelectObject(dc_, bitmap_);
  size_ = {width, height};
}

bool MemoryCanvas::Fit(HDC reference, int width, int height) {
  if (dc_ && size_.cx == width && size_.cy == height) return false;
  Build(reference, width, height);
  return true;
}

void MemoryCanvas::Drop() {
  if (!dc_) return;
  SelectObject(dc_, old_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  old_ = nullptr;
  size_ = {};
}

void MemoryCanvas::CopyTo(HDC dest, int x, int y) const {
  if (dc_) BitBlt(dest, x, y, size_.cx, size_.cy, dc_, 0, 0, SRCCOPY);
}

}  // namespace skindraw
