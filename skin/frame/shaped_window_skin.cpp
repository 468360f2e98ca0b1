// Shaped windows: sized and cut to the shape of one image, dragged by any point when
// they had a caption, translucent when the object asks for it.
#include "skin/draw/gdi_draw.h"
#include "skin/core/engine_state.h"
#include "skin/frame/dialog_skin.h"

namespace skin {

namespace {

typedef BOOL(WINAPI* SetLayeredWindowAttributesProc)(HWND, COLORREF, BYTE, DWORD);

}  // namespace

// Saves both styles before changing them, so Detach can put them back. Only a window with both
// caption bits of WS_CAPTION is later dragged by any point.
bool ShapedWindowSkin::Attach(HWND window) {
  savedStyle_ = GetWindowLongA(window, GWL_STYLE);
  savedExStyle_ = GetWindowLongA(window, GWL_EXSTYLE);
  captionDrag_ = (savedStyle_ & WS_CAPTION) == WS_CAPTION;
  // No caption, sizing frame or maximise box; a system menu and a minimise box.
  SetWindowLongA(window, GWL_STYLE, (savedStyle_ & 0xFF3AFFFF) | 0x000A0000);
  // Shape needs the window attached, so it runs only after the base attach succeeds.
  if (!SkinWindow::Attach(window)) return false;
  Shape();
  return true;
}

void ShapedWindowSkin::Detach() {
  // The handle and the subclass state are read before SkinWindow::Detach runs, so the style
  // restore and the frame refresh below use them as they were on entry.
  HWND window = window_;
  bool subclassed = window && Subclassed();
  if (subclassed) {
    SetWindowLongA(window, GWL_STYLE, savedStyle_);
    SetWindowLongA(window, GWL_EXSTYLE, savedExStyle_);
  }
  SkinWindow::Detach();
  // SWP_FRAMECHANGED makes the system recompute the non-client frame for the restored styles. This
  // is skipped while the window is being destroyed.
  if (subclassed && !destroying_)
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

void ShapedWindowSkin::TakeObject(const skinfile::SkinObject* object) {
  SkinWindow::TakeObject(object);
  // Before attach, only the object is taken and Attach shapes the window later. The old background
  // bitmap and brush are dropped so Shape builds them again from the new image.
  if (!Subclassed()) return;
  background_.Drop();
  backgroundBrush_.Reset();
  Shape();
}

void ShapedWindowSkin::Shape() {
  if (!object_) return;
  skinfile::ShapedFields shaped = skinfile::ReadShaped(*object_);
  // A negative offset means the object names no piece, and the window then keeps its current size,
  // style and region.
  if (shaped.pieceOffset < 0) return;
  auto piece = object_->Get<skinfile::ImagePiece>(shaped.pieceOffset);
  // The window takes the piece's size: one larger than any image is refused like a missing one.
  if (!skinimage::CanvasFits(int64_t{piece.right} - piece.left, int64_t{piece.bottom} - piece.top)) return;
  int width = piece.right - piece.left, height = piece.bottom - piece.top;
  // A shape larger than any image could be is a broken skin: the window keeps its size.
  if (!piece.image[0] || !skinimage::CanvasFits(width, height)) return;

  {
    // The braces end the window DC as soon as the background has been built against it.
    skindraw::WindowDc screen(window_, skindraw::WindowDc::kClient);
    background_.Build(screen.get(), width, height);
  }
  if (!background_.Ready()) return;
  RECT all = {0, 0, width, height};
  skindraw::DrawImagePiece(background_.Dc(), all, piece, Skin(), GetSysColor(COLOR_BTNFACE), true);

  // Hidden from the taskbar, the extended style becomes WS_EX_TOOLWINDOW alone. Otherwise it is
  // the saved style without that bit. Layering is added only for partial opacity, such as an alpha
  // of 128.
  LONG exStyle = shaped.showInTaskbar ? savedExStyle_ & ~WS_EX_TOOLWINDOW : WS_EX_TOOLWINDOW;
  if (shaped.alpha != 255) exStyle |= WS_EX_LAYERED;
  SetWindowLongA(window_, GWL_EXSTYLE, exStyle);
  // Only the size changes, to the piece's width and height; position, z-order and activation stay
  // as they are.
  SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOZORDER);

  skindraw::OwnedRegion region;
  // The piece's opaque-pixel region is used when one was resolved; otherwise the whole rectangle
  // is used. Frame areas are then combined in, and SetRegion hands the region to the system, which
  // is why it is released here rather than freed.
  auto resolved = object_->resolved.find(shaped.pieceOffset);
  if (resolved != object_->resolved.end() && resolved->second.hasRegion)
    region.Reset(skindraw::RegionFromRects(resolved->second.region));
  else
    region.Reset(CreateRectRgn(0, 0, width, height));
  CombineAreas(region.get(), width, height);
  SetRegion(region.Release(), true);

  // The call is made only when the engine resolved the function and alpha is below 255. Both the
  // colour key and the alpha are applied.
  auto setLayered = reinterpret_cast<SetLayeredWindowAttributesProc>(Engine().setLayeredWindowAttributes);
  if (setLayered && shaped.alpha != 255) setLayered(window_, shaped.colorKey, shaped.alpha, LWA_COLORKEY | LWA_ALPHA);
}

POINT ShapedWindowSkin::ClientToWindow(LPARAM clientPoint) const {
  // Casting through short keeps negative client coordinates negative before the conversion to
  // screen coordinates.
  POINT p = {static_cast<short>(LOWORD(clientPoint)), static_cast<short>(HIWORD(clientPoint))};
  ClientToScreen(window_, &p);
  RECT window = WindowRect();
  return {p.x - window.left, p.y - window.top};
}

void ShapedWindowSkin::RepaintFrame() {
  if (window_) RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LRESULT ShapedWindowSkin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Until a skin object is bound and the window is subclassed, the base class handles every
  // message.
  if (!object_ || !Subclassed()) return SkinWindow::HandleMessage(message, wParam, lParam);
  switch (message) {
    case WM_ERASEBKGND: {
      if (!background_.Ready()) return CallSaved(message, wParam, lParam);
      // The cached image is copied first, then the elements are placed for its size and the
      // visible ones are painted over it. Returning 1 tells the system the background is erased.
      HDC dc = reinterpret_cast<HDC>(wParam);
      SIZE size = background_.Size();
      BitBlt(dc, 0, 0, size.cx, size.cy, background_.Dc(), 0, 0, SRCCOPY);
      PlaceElements(size.cx, size.cy);
      skinframe::WindowState state = State();
      for (auto& element : elements_)
        if (element->Visible(state)) element->Paint(dc);
      return 1;
    }
    case WM_NCHITTEST: {
      // A visible element under the point answers HTCLIENT, so the mouse messages for it come back
      // as client messages to OfferToElements below.
      POINT point = WindowPoint(lParam);
      RECT window = WindowRect();
      PlaceElements(window.right - window.left, window.bottom - window.top);
      skinframe::WindowState state = State();
      for (auto& element : elements_)
        if (element->Visible(state) && element->Hit(point)) return HTCLIENT;
      if (captionDrag_) return HTCAPTION;
      // Without a caption the window's own answer stands: a tool dragged by its face says so.
      LRESULT own = CallSaved(message, wParam, lParam);
      return own == HTCAPTION ? HTCAPTION : HTCLIENT;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
      // The point is converted from client to window coordinates, the space the elements are
      // placed in. A message that a frame button took is not passed on.
      if (OfferToElements(message, ClientToWindow(lParam))) return 0;
      return SkinWindow::HandleMessage(message, wParam, lParam);
    case WM_TIMER:
      // Only the engine's button-poll timer is handled here; any other timer goes to the window's
      // own procedure.
      if (wParam != kButtonPollTimer) return CallSaved(message, wParam, lParam);
      OnButtonPoll();
      return 0;
    case WM_SKIN_PAINTBACKGROUND:
      return OnPaintChildBackground(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return OnControlColor(message, wParam, lParam);
    default: return SkinWindow::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace skin
