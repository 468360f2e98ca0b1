// Prints what skinned frames cost under the running system: a frame paint of a skinned
// 800 x 600 window against one plain BitBlt of the same area, and RegionFromBitmap on a
// 1024 x 768 image with a ragged key-coloured border against a BitBlt of that image,
// and one skin piece drawn again against a BitBlt of its size.
// It measures; it does not pass or fail.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "bench_timing.h"
#include "skin/draw/gdi_draw.h"
#include "skin/engine/skin_engine.h"
#include "support/test_skin.h"
#include "support/wait.h"

namespace {

using bench::MillisecondsPerCall;

// One plain copy of width x height from source to dest, the yardstick of both figures.
double BlitMilliseconds(int calls, HDC dest, HDC source, int width, int height) {
  return MillisecondsPerCall(calls, [&] {
    BitBlt(dest, 0, 0, width, height, source, 0, 0, SRCCOPY);
    GdiFlush();
  });
}

}  // namespace

int main() {
  StartSkinEngine(GetModuleHandleA(nullptr), "Benchmark", 0, 0);
  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
  if (!OpenSkinFile(testing_support::WriteSkin(dir, "skin.dll", "Dialog", true).c_str())) {
    std::fprintf(stderr, "could not load the benchmark skin\n");
    return 1;
  }
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "FramePaintBenchmark";
  RegisterClassA(&wc);
  HWND window = CreateWindowExA(0, wc.lpszClassName, "Benchmark", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr,
                                nullptr, wc.hInstance, nullptr);
  AttachWindowSkin(window, "Dialog");
  SetWindowPos(window, nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  testing_support::PumpMessages();

  HDC windowDc = GetWindowDC(window);
  HDC memory = CreateCompatibleDC(windowDc);
  HBITMAP bitmap = CreateCompatibleBitmap(windowDc, 800, 600);
  HGDIOBJ old = SelectObject(memory, bitmap);
  double frame = MillisecondsPerCall(200, [&] { SendMessageA(window, WM_NCPAINT, 1, 0); });
  double blit = BlitMilliseconds(200, windowDc, memory, 800, 600);
  std::printf("frame paint, 800 x 600 window: %.3f ms; plain BitBlt of 800 x 600: %.3f ms; ratio %.2f\n", frame, blit,
              frame / blit);
  // One stretched piece drawn again and again, as controls and menus repaint item by item.
  RECT strip = {0, 0, 200, 30};
  SkinObject* frameObject = FindSkinObject("Dialog");
  double piece = MillisecondsPerCall(2000, [&] {
    DrawObjectImage(frameObject, "ACTIVEFRAME.MIDDLETOP", memory, &strip);
    GdiFlush();
  });
  double pieceBlit = BlitMilliseconds(2000, memory, windowDc, 200, 30);
  std::printf("stretched piece, 200 x 30: %.4f ms; plain BitBlt of 200 x 30: %.4f ms; ratio %.2f\n", piece, pieceBlit,
              piece / pieceBlit);
  SelectObject(memory, old);
  DeleteObject(bitmap);

  // A 1024 x 768 image whose border is key-coloured to a ragged depth of 0 to 15 pixels.
  skinimage::Image image(1024, 768, 0xFF808080);
  const uint32_t key = 0xFFFF00FF;
  std::srand(7);
  for (int y = 0; y < 768; ++y) {
    int left = std::rand() % 16, right = std::rand() % 16;
    for (int x = 0; x < left; ++x) image.at(x, y) = key;
    for (int x = 1024 - right; x < 1024; ++x) image.at(x, y) = key;
  }
  HBITMAP ragged = skindraw::ImageToBitmap(image);
  HDC source = CreateCompatibleDC(windowDc);
  old = SelectObject(source, ragged);
  double region = MillisecondsPerCall(20, [&] { DeleteObject(skindraw::RegionFromBitmap(ragged, RGB(255, 0, 255))); });
  double copy = BlitMilliseconds(20, windowDc, source, 1024, 768);
  std::printf("RegionFromBitmap, 1024 x 768 ragged: %.3f ms; BitBlt of the image: %.3f ms; ratio %.2f\n", region, copy,
              region / copy);
  SelectObject(source, old);
  DeleteDC(source);
  DeleteObject(ragged);
  DeleteDC(memory);
  ReleaseDC(window, windowDc);
  DestroyWindow(window);
  StopSkinEngine();
  return 0;
}
