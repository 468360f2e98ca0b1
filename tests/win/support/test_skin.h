#pragma once
// A small skin written by our own writer for tests and benchmarks: a 100 x 80 frame
// image (blue caption rows, dark border, top-left pixel in the key colour), a frame
// object with 4-pixel sides, a 30-pixel top and a 6-pixel bottom, buttons "close"
// (right-anchored), "max", "cmd" (command 4321) and the two-state "pin" (command 4322),
// an area "grip" over the client, and
// a shaped-window object "shape" of 60 x 40.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/process_fixture.h"

namespace testing_support {

constexpr COLORREF kCaption = RGB(32, 96, 192);
constexpr COLORREF kBorder = RGB(10, 40, 90);
constexpr COLORREF kFill = RGB(0, 200, 0);
constexpr COLORREF kKey = RGB(255, 0, 255);

// Writes the skin to `file` in the folder and returns its path.
std::string WriteSkin(const ScratchProgramDir& dir, const char* file, const char* frameName, bool transparency,
                      bool withFrame = true);

}  // namespace testing_support
