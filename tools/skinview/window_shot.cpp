/*
 * Captures a window's rectangle into a 24-bit top-down DIB section, copied from the screen when
 * the window is visible and otherwise painted with PrintWindow. It then copies the engine's
 * visible hint window over the captured pixels, converts them with Bmp24 and writes the file.
 */
#include "tools/skinview/window_shot.h"

#include <cstdio>
#include <vector>

#include "core/bmp_writer.h"

namespace skinview {

namespace {

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose is checked as well, since buffered write errors can surface on close; a failed write
  // may leave a partial file.
  return std::fclose(file) == 0 && written;
}

}  // namespace

bool SaveWindowShot(HWND window, const std::string& path) {
  RECT r;
  if (!GetWindowRect(window, &r)) return false;
  const int width = r.right - r.left, height = r.bottom - r.top;
  // A zero or negative size is refused before any GDI object is made.
  if (width <= 0 || height <= 0) return false;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes row 0 the top row, so pixel row y starts at y * stride.
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  // The bits belong to the section and are freed with it by DeleteObject.
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return false;
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // From the screen, as the user sees it: open drop-down lists and menus over the window too.
  RECT place;
  GetWindowRect(window, &place);
  HDC screen = GetDC(nullptr);
  // BitBlt runs only for a visible window that is not minimized; otherwise the PrintWindow
  // fallback runs.
  bool captured = IsWindowVisible(window) && !IsIconic(window) &&
                  BitBlt(memory, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  if (!captured) captured = PrintWindow(window, memory, 0);
  // The engine's hint window shown over this one is part of what the user sees.
  HWND tip = FindWindowA("VeltranixTooltip32", nullptr);
  RECT t;
  // Tip coordinates are made relative to the window's top-left; any part outside the bitmap is
  // clipped.
  if (captured && tip && IsWindowVisible(tip) && GetWindowRect(tip, &t)) {
    RedrawWindow(tip, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    HDC tipDc = GetWindowDC(tip);
    BitBlt(memory, t.left - r.left, t.top - r.top, t.right - t.left, t.bottom - t.top, tipDc, 0, 0, SRCCOPY);
    ReleaseDC(tip, tipDc);
  }
  // GDI may batch drawing, so it is flushed before the bits are read directly.
  GdiFlush();
  bool saved = false;
  if (captured) {
    // DIB rows are padded to 4 bytes: a width of 101 gives 303 bytes, padded to 304.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    const auto* pixels = static_cast<const uint8_t*>(bits);
    saved = WriteFile(path, quornix::Bmp24(width, height, [&](int x, int y) {
      const uint8_t* p = pixels + y * stride + x * 3;  // blue, green, red
      return static_cast<uint32_t>(RGB(p[2], p[1], p[0]));
    }));
  }
  // The old bitmap is put back before the DC and the section are deleted.
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(bitmap);
  return saved;
}

}  // namespace skinview
