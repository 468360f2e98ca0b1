#pragma once
// Painting one part of a scroll bar: from the skin's scroll-bar object when it has one,
// else in a standard look of the engine's own.
#include <windows.h>

#include "skin/file/skin.h"

namespace skinscroll {

// Part states, as the drawing callback numbers them.
enum PartState : int { kPressedState = 1, kDisabledState = 4, kNormalState = 32, kHotState = 64 };
// Bars and parts beyond the zones.
constexpr int kCornerBar = 3;
constexpr int kGripperPart = 32;
// The zone numbers the callback uses for the track piece after the thumb and the
// whole track of a bar without a thumb are the zones' own (2, 3).

// One record of the scroll-bar object: NORMAL, PRESSED, ... and the V- ones.
struct ScrollImages {
  skinfile::ImagePiece arrow1{}, arrow2{};
  skinfile::NinePart scrollbar{}, thumb{};
};
// The record of a state ("NORMAL", "PRESSED", "HIGHLIGHTED", "DISABLED") for the bar
// kind (vertical adds the V prefix); empty images where the object has none.
ScrollImages ReadScrollImages(const skinfile::SkinObject& object, const char* state, bool vertical);
inline bool Present(const skinfile::ImagePiece& p) { return p.image[0] != 0; }
inline bool Present(const skinfile::NinePart& p) { return p.image[0] != 0; }

// The drawing callback: paints a part of a window bar (bar 0 or 1; 3 with part 32 for
// the size-box corner) in window co-ordinates from the current skin's scroll-bar
// object. 4 when it painted; 0 when the skin has none (the engine draws its own look).
int DrawScrollPart(HWND window, int controlId, HDC dc, const RECT& rect, int bar, int part, int state);

// The engine's own look for a part the skin did not paint; drawStyle 2 is flat.
void DrawStandardPart(HDC dc, const RECT& rect, int bar, int part, int state, int drawStyle);
// The corner without a skin: a size grip when it touches the parent's client corner.
void DrawStandardCorner(HWND window, HDC dc, const RECT& rect, bool leftScrollBar);

}  // namespace skinscroll
