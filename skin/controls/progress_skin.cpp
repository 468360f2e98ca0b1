/*
 * Progress-bar skinner that, after a posted sync, answers the progress messages itself from its
 * own range, position and step. Attach posts the sync request; Sync copies the values out and
 * switches emulation on; every later change repaints at once. PaintBar draws the background and
 * the bar in one of three styles, reusing a cached keyed image while its size holds, and Paint
 * turns it upright for vertical bars. Detach writes the values back into a surviving control.
 */
#include "skin/controls/progress_skin.h"

#include <commctrl.h>

#include <climits>

#include "skin/core/skin_messages.h"
#include "skin/draw/gdi_draw.h"
#include "skin/draw/gdi_scoped.h"

namespace skin {

namespace {
constexpr UINT kGetStep = WM_USER + 13;  // PBM_GETSTEP of newer headers
}  // namespace

bool ProgressSkin::Attach(HWND control) {
  if (!ControlSkinner::Attach(control)) return false;
  PostMessageA(control, WM_SKIN_PROGRESSSYNC, 0, 0);
  return true;
}

void ProgressSkin::Sync() {
  // PBM_GETRANGE returns the low end when wParam is TRUE and the high end when it is FALSE.
  values_.minimum = static_cast<int32_t>(CallSaved(PBM_GETRANGE, TRUE, 0));
  values_.maximum = static_cast<int32_t>(CallSaved(PBM_GETRANGE, FALSE, 0));
  values_.position = static_cast<int32_t>(CallSaved(PBM_GETPOS, 0, 0));
  // The step is learnt from one step over a range wide enough that it can neither stop
  // at the end nor wrap; the control's values no longer count once we answer for it.
  CallSaved(PBM_SETRANGE32, 0, INT_MAX);
  CallSaved(PBM_SETPOS, 0, 0);
  CallSaved(PBM_STEPIT, 0, 0);
  // A control stepping by 10 reads back position 10; a result of zero or less is stored as 1.
  int32_t step = static_cast<int32_t>(CallSaved(PBM_GETPOS, 0, 0));
  values_.step = step > 0 ? step : 1;
  emulating_ = true;
  // SWP_FRAMECHANGED makes the frame be recalculated and repainted, now through OnNcPaint because
  // emulation is on.
  SetWindowPos(window_, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  InvalidateRect(window_, nullptr, TRUE);
}

void ProgressSkin::Detach() {
  // Values go back only to a live control that is not being destroyed; otherwise they are simply
  // dropped.
  if (emulating_ && window_ && IsWindow(window_) && !destroying_) {
    CallSaved(PBM_SETRANGE32, values_.minimum, values_.maximum);
    CallSaved(PBM_SETPOS, values_.position, 0);
    CallSaved(PBM_SETSTEP, values_.step, 0);
  }
  emulating_ = false;
  ControlSkinner::Detach();
}

LRESULT ProgressSkin::Changed(LRESULT answer) {
  InvalidateRect(window_, nullptr, TRUE);
  UpdateWindow(window_);
  return answer;
}

void ProgressSkin::PaintBar(HDC dc, int width, int height) {
  RECT all = {0, 0, width, height};
  skindraw::DrawNinePart(dc, all, Field<skinfile::NinePart>("BACKGROUND"), Skin(), Field<COLORREF>("BACKCOLOR"), true);
  int length = skinctl::BarLength(values_, width);
  if (length <= 0) return;
  auto image = Field<skinfile::NinePart>("PROGRESSIMAGE");
  COLORREF color = Field<COLORREF>("PROGRESSCOLOR"), key = Key();
  bool present = HasImage(Skin(), image);
  // The bar image is cached in bar_ at the size the style draws it and rebuilt only when that size
  // changes; its key-coloured pixels leave the background showing.
  auto build = [&](int w, int h) {
    if (!bar_.Holds(w, h)) {
      RECT target = {0, 0, w, h};
      bar_.Build(dc, w, h, key, [&](HDC to) { skindraw::DrawNinePart(to, target, image, Skin(), color, true); });
    }
  };
  switch (Field<int32_t>("STYLE")) {
    case 1:  // the whole bar drawn once, uncovered from the left
      build(width, height);
      // Drawing only the left length columns uncovers the full-width image rather than stretching
      // it.
      bar_.Draw(dc, 0, 0, length, height);
      return;
    case 2: {  // whole blocks as wide as the image
      int block = image.right - image.left;
      // Without a usable image this style draws no blocks and no solid fill.
      int blocks = present ? skinctl::WholeBlocks(length, block) : 0;
      if (blocks > 0) build(block, height);
      for (int i = 0; i < blocks; ++i) bar_.Draw(dc, i * block, 0);
      return;
    }
    default: {
      RECT bar = {0, 0, length, height};
      if (!present) {
        skindraw::FillSolid(dc, bar, color);
        return;
      }
      // The cache is built at the current length, so every change of length rebuilds it.
      build(length, height);
      bar_.Draw(dc, 0, 0);
      return;
    }
  }
}

void ProgressSkin::Paint(HDC dc) {
  RECT client;
  GetClientRect(window_, &client);
  if (!object() || client.right <= 0 || client.bottom <= 0) return;
  if (!(GetWindowLongA(window_, GWL_STYLE) & PBS_VERTICAL)) {
    PaintBar(dc, client.right, client.bottom);
    return;
  }
  // Drawn lying down, then turned so that the bar grows from the bottom.
  skindraw::OwnedBitmap lying(CreateCompatibleBitmap(dc, client.bottom, client.right));
  if (!lying) return;
  {
    skindraw::MemoryDc memory(dc);
    skindraw::SelectGuard selected(memory.get(), lying.get());
    // Width and height are swapped: a 20 x 100 client is drawn as a 100 x 20 horizontal bar, then
    // turned with Rotate270.
    PaintBar(memory.get(), client.bottom, client.right);
  }
  skinimage::Image standing = skindraw::BitmapToImage(lying.get()).Rotate270();
  skindraw::OwnedBitmap turned(skindraw::ImageToBitmap(standing));
  if (!turned) return;
  skindraw::MemoryDc source(dc);
  skindraw::SelectGuard selected(source.get(), turned.get());
  BitBlt(dc, 0, 0, client.right, client.bottom, source.get(), 0, 0, SRCCOPY);
}

void ProgressSkin::OnNcPaint() {
  RECT window, client;
  GetWindowRect(window_, &window);
  GetClientRect(window_, &client);
  int width = window.right - window.left, height = window.bottom - window.top;
  if (width == client.right && height == client.bottom) return;
  skindraw::WindowDc dc(window_);
  if (!dc) return;
  // The border is taken as even on both sides: a 104 x 24 window around a 100 x 20 client gives 2
  // pixels each way, and the client area is clipped out.
  int x = (width - client.right) / 2, y = (height - client.bottom) / 2;
  ExcludeClipRect(dc.get(), x, y, x + client.right, y + client.bottom);
  RECT all = {0, 0, width, height};
  skindraw::DrawNinePart(dc.get(), all, Field<skinfile::NinePart>("BACKGROUND"), Skin(), Field<COLORREF>("BACKCOLOR"),
                         true);
}

LRESULT ProgressSkin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Until sync, every message reaches the control untouched, except the sync request once an
  // object is present and WM_NCDESTROY, which the base skinner must see.
  if (!emulating_) {
    if (message == WM_SKIN_PROGRESSSYNC && object()) {
      Sync();
      return 0;
    }
    if (message == WM_NCDESTROY) return ControlSkinner::HandleMessage(message, wParam, lParam);
    return CallSaved(message, wParam, lParam);
  }
  switch (message) {
    // PBM_SETRANGE carries two 16-bit ends in lParam, read as unsigned words.
    case PBM_SETRANGE: return Changed(values_.SetRange(LOWORD(lParam), HIWORD(lParam)));
    case PBM_SETRANGE32:
      return Changed(values_.SetRange(static_cast<int32_t>(wParam), static_cast<int32_t>(lParam)));
    case PBM_SETPOS: return Changed(values_.SetPos(static_cast<int32_t>(wParam)));
    case PBM_DELTAPOS: return Changed(values_.DeltaPos(static_cast<int32_t>(wParam)));
    case PBM_SETSTEP: return Changed(values_.SetStep(static_cast<int32_t>(wParam)));
    case PBM_STEPIT: return Changed(values_.StepIt());
    case PBM_GETRANGE: {
      if (lParam) {
        auto* range = reinterpret_cast<PBRANGE*>(lParam);
        range->iLow = values_.minimum;
        range->iHigh = values_.maximum;
      }
      return wParam ? values_.minimum : values_.maximum;
    }
    case PBM_GETPOS: return values_.position;
    case kGetStep: return values_.step;
    case PBM_SETBARCOLOR:
    case PBM_SETBKCOLOR: return CLR_DEFAULT;
    // Returning 0 keeps the default frame painting from drawing over the skin's border.
    case WM_NCPAINT:
      OnNcPaint();
      return 0;
    case WM_SIZE:
      // The cached bar's size follows the client size, so it is dropped before the control
      // resizes.
      bar_.Drop();
      return CallSaved(message, wParam, lParam);
    default: return ControlSkinner::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace skin
