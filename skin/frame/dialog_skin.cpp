/*
 * Skins dialog windows by drawing their frame and client background itself. WM_NCCALCSIZE shrinks
 * the client by the skin's margins and bar height, and WM_NCPAINT composes cached frame images,
 * the caption and the frame elements in a buffer, then copies only the border strips to the
 * window. The client is erased from a background bitmap that is rebuilt on size changes, and this
 * bitmap also colours static and button controls. Unframed windows keep the system frame and get
 * only the client handling. MenuFrameSkin moves the window's menu into its bar on Attach and
 * returns it on Detach.
 */
#include "skin/frame/dialog_skin.h"

#include <string>
#include <vector>

#include "skin/controls/content_colors.h"
#include "skin/controls/control_skinner.h"
#include "skin/core/window_registry.h"
#include "skin/draw/gdi_draw.h"
#include "skin/frame/caption_text.h"

namespace skin {

namespace {

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

// Holds LockWindowUpdate on a window for a scope, releasing it only when it was taken.
class UpdateLock {
 public:
  // LockWindowUpdate locks at most one window in the system at a time and fails while another is
  // locked. locked_ therefore records whether this scope may release the lock; releasing a lock
  // that another owner took would unlock their window.
  explicit UpdateLock(HWND window) : locked_(LockWindowUpdate(window) != FALSE) {}
  ~UpdateLock() {
    if (locked_) LockWindowUpdate(nullptr);
  }

 private:
  bool locked_;
};

}  // namespace

// Dialog frames.

void DialogSkin::TakeObject(const skinfile::SkinObject* object) {
  // The base takes the new object first. The cached frame images, the paint buffer and the caption
  // font all depend on it, so they are dropped and the next paint rebuilds them.
  SkinWindow::TakeObject(object);
  for (FrameImage& cached : frameImages_) cached.image.Drop();
  paintImage_.Drop();
  captionFont_.Reset();
  // A window that is not subclassed is not painted by this skin, so its client background and size
  // are left alone.
  if (!Subclassed()) return;
  background_.Drop();
  backgroundBrush_.Reset();
  // Grows or shrinks the window so its client keeps its size under the new skin's margins.
  if (Framed()) ResizeToFit();
  // An empty remembered_ makes the next WM_NCPAINT see a size change, so it rebuilds the
  // background and the region.
  remembered_ = {};
  InvalidateRect(nullptr, nullptr, TRUE);
  // RDW_FRAME repaints the non-client area and RDW_ALLCHILDREN reaches the child controls, so both
  // show the new look.
  RedrawWindow(window_, nullptr, nullptr,
               RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_ERASE | RDW_ALLCHILDREN | RDW_ERASENOW | RDW_FRAME);
}

bool DialogSkin::Attach(HWND window) {
  bool result = SkinWindow::Attach(window);
  // Saved even when attaching fails. DrawCaption tests this saved style for WS_CAPTION, not the
  // live one.
  savedStyle_ = GetWindowLongA(window, GWL_STYLE);
  if (!result) return false;
  if (Framed()) ResizeToFit();
  // SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE, so the skin's margins apply without
  // moving or sizing the window.
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return result;
}

bool DialogSkin::Resizable() const {
  LONG style = GetWindowLongA(window_, GWL_STYLE);
  // A window with both WS_DLGFRAME and DS_MODALFRAME counts as fixed even when it has
  // WS_THICKFRAME; otherwise WS_THICKFRAME alone decides.
  bool modalFrame = (style & WS_DLGFRAME) && (style & DS_MODALFRAME);
  return !modalFrame && (style & WS_THICKFRAME);
}

void DialogSkin::ResizeToFit() {
  if (!object_) return;
  // Keeps the current client size and adds the margins and the bar height. For example, client
  // 300x200, margins 4/30/4/4 and a 20-pixel bar give a window of 308x254.
  RECT client, window = WindowRect();
  GetClientRect(window_, &client);
  skinframe::FrameMargins m = skinframe::MarginsOf(design_);
  RECT menuBar = MenuBarRect();
  POINT origin = {window.left, window.top};
  HWND parent = GetParent(window_);
  // MoveWindow takes a child window's position in its parent's client coordinates, so the screen
  // origin is converted only for WS_CHILD windows.
  if (parent && (GetWindowLongA(window_, GWL_STYLE) & WS_CHILD)) ScreenToClient(parent, &origin);
  // No repaint here: Attach follows with a frame change, and TakeObject follows with a full
  // redraw.
  MoveWindow(window_, origin.x, origin.y, Width(client) + m.left + m.right,
             Height(client) + m.top + m.bottom + Height(menuBar), FALSE);
}

LRESULT DialogSkin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Until an object is taken, or while the window is not subclassed, every message goes to the
  // base.
  if (!object_ || !Subclassed()) return SkinWindow::HandleMessage(message, wParam, lParam);
  if (!Framed()) {
    // Only the client is ours.
    switch (message) {
      case WM_SETTEXT: {
        // The window draws nothing while the base changes the text.
        UpdateLock lock(window_);
        return SkinWindow::HandleMessage(message, wParam, lParam);
      }
      case WM_ERASEBKGND: return OnEraseBackground(reinterpret_cast<HDC>(wParam));
      case WM_SKIN_PAINTBACKGROUND:
        return OnPaintChildBackground(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
      // A null brush keeps the dialog procedure from filling the client over the skinned
      // background.
      case WM_CTLCOLORDLG: return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN: return OnControlColor(message, wParam, lParam);
      // These go to the base; every other message goes straight to the saved procedure.
      case WM_NCDESTROY:
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORLISTBOX: return SkinWindow::HandleMessage(message, wParam, lParam);
      default: return CallSaved(message, wParam, lParam);
    }
  }
  switch (message) {
    case WM_NCCALCSIZE: return OnNcCalcSize(wParam, lParam);
    case WM_NCPAINT:
      OnNcPaint(wParam);
      return 0;
    case WM_NCHITTEST: return OnNcHitTest(lParam);
    case WM_NCACTIVATE: return OnNcActivate(wParam, lParam);
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP: return OnNcButton(message, wParam, lParam);
    case WM_TIMER:
      // Only the skin's own poll timer is handled; any other timer belongs to the window.
      if (wParam != kButtonPollTimer) return CallSaved(message, wParam, lParam);
      OnButtonPoll();
      return 0;
    case WM_SETCURSOR: return CallSavedWithoutSysMenu(message, wParam, lParam);
    case WM_GETMINMAXINFO: return OnGetMinMaxInfo(wParam, lParam);
    case WM_ENABLE:
    case WM_SETICON:
    case WM_INITMENU:
    case WM_INITMENUPOPUP: {
      // The saved procedure's handling of these can touch the frame, so the skinned frame is
      // repainted after it.
      LRESULT result = CallSavedWithoutSysMenu(message, wParam, lParam);
      RepaintFrame();
      return result;
    }
    case WM_SETTEXT: {
      LRESULT result;
      {
        // The system would draw its own caption with the new text; it sees no caption.
        UpdateLock lock(window_);
        result = CallSavedWithStyle(message, wParam, lParam, GetWindowLongA(window_, GWL_STYLE) & ~WS_CAPTION);
      }
      // Repainted only after the lock is released, since a locked window draws nothing.
      RepaintFrame();
      return result;
    }
    case WM_ERASEBKGND: return OnEraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_SKIN_PAINTBACKGROUND:
      return OnPaintChildBackground(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return OnControlColor(message, wParam, lParam);
    default: return SkinWindow::HandleMessage(message, wParam, lParam);
  }
}

LRESULT DialogSkin::OnNcCalcSize(WPARAM wParam, LPARAM lParam) {
  // With wParam set, lParam is an NCCALCSIZE_PARAMS whose first rectangle is the proposed window
  // rectangle; otherwise it is a bare RECT. In both cases the rectangle becomes the client
  // rectangle in place.
  RECT* proposed = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
  skinframe::FrameMargins m = skinframe::MarginsOf(design_);
  proposed->left += m.left;
  proposed->right -= m.right;
  // The menu bar sits under the top margin and is taken out of the client as well.
  proposed->top += m.top + Height(MenuBarRect());
  proposed->bottom -= m.bottom;
  // Clamped so that a window narrower or shorter than its margins gets an empty client, not an
  // inverted one. For example, width 6 with margins 4 and 4 gives right equal to left.
  if (proposed->right < proposed->left) proposed->right = proposed->left;
  if (proposed->bottom < proposed->top) proposed->bottom = proposed->top;
  return 0;
}

void DialogSkin::OnNcPaint(WPARAM wParam) {
  bool active = State().active;
  SIZE size = LayOut();
  // When the size differs from the last one painted, the background and the region are rebuilt and
  // a fresh WM_NCPAINT with wParam 1 paints the whole frame. remembered_ is set before that call,
  // so the nested call takes the normal path below.
  if (size.cx != Width(remembered_) || size.cy != Height(remembered_)) {
    BuildBackground();
    remembered_ = WindowRect();
    SetRegion(BuildRegion(), true);
    SendMessageA(window_, WM_NCPAINT, 1, 0);
    UpdateWindow(window_);
    return;
  }
  // A minimized window is drawn wholly by DrawIconicLook when the skin has an active iconic image;
  // otherwise it gets the normal frame.
  if (IsIconic(window_) && IconicImage(true).image[0]) {
    DrawIconicLook();
    return;
  }
  skindraw::WindowDc target(window_);
  if (!target) return;
  HDC windowDc = target.get();
  // paintImage_ is the buffer the frame is composed in before the strips are copied to the window.
  paintImage_.Fit(windowDc, size.cx, size.cy);
  HDC image = paintImage_.Dc();
  if (!image) return;
  skindraw::OwnedRegion clip;
  // A wParam of 0 or 1 means the whole frame. A larger value is an update region in screen
  // coordinates, so it is copied, leaving the system's region unchanged, and shifted to window
  // coordinates.
  if (wParam > 1) {
    RECT window = WindowRect();
    clip.Reset(CreateRectRgn(0, 0, 0, 0));
    CombineRgn(clip.get(), reinterpret_cast<HRGN>(wParam), nullptr, RGN_COPY);
    OffsetRgn(clip.get(), -window.left, -window.top);
    SelectClipRgn(windowDc, clip.get());
    SelectClipRgn(image, clip.get());
  }
  PaintFrameImage(image, size, active);
  PlaceElements(size.cx, size.cy);  // the caption ends before the elements
  DrawCaption(image);
  AfterFrame(image);
  skinframe::WindowState state = State();
  for (auto& element : elements_)
    if (element->Visible(state)) element->Paint(image);

  CopyStrips(windowDc, image, size);  // the client area is never touched
  // paintImage_ outlives this paint, so its clip region is removed before returning.
  if (clip) SelectClipRgn(image, nullptr);
}

void DialogSkin::PaintFrameImage(HDC dc, SIZE size, bool active) {
  // Two cached images, index 1 for active and 0 for inactive, so a change of activation does not
  // redraw the parts.
  FrameImage& cached = frameImages_[active ? 1 : 0];
  bool iconic = IsIconic(window_) != FALSE;
  SIZE built = cached.image.Size();
  // Redrawn only when the image is missing, the size changed or the minimized state changed;
  // otherwise the cached strips are just copied.
  if (!cached.image.Ready() || built.cx != size.cx || built.cy != size.cy || cached.iconic != iconic) {
    cached.image.Build(dc, size.cx, size.cy);
    cached.iconic = iconic;
    DrawParts(cached.image.Dc(), active);
  }
  CopyStrips(dc, cached.image.Dc(), size);
}

void DialogSkin::CopyStrips(HDC dest, HDC source, SIZE size) {
  const auto& p = parts_;
  // Reading the nine parts row by row, the top strip spans the full width from part 0 and also
  // covers the menu bar below it. Parts 3 and 5 are the sides and parts 6 to 8 the bottom. For
  // example, a 30-pixel top part with a 20-pixel bar copies a strip 50 pixels tall.
  int top = p[0].bottom - p[0].top + Height(MenuBarRect());
  BitBlt(dest, p[0].left, p[0].top, size.cx, top, source, p[0].left, p[0].top, SRCCOPY);
  BitBlt(dest, p[3].left, p[3].top, p[3].right - p[3].left, p[3].bottom - p[3].top, source, p[3].left, p[3].top,
         SRCCOPY);
  BitBlt(dest, p[5].left, p[5].top, p[5].right - p[5].left, p[5].bottom - p[5].top, source, p[5].left, p[5].top,
         SRCCOPY);
  BitBlt(dest, p[6].left, p[6].top, p[8].right - p[6].left, p[8].bottom - p[6].top, source, p[6].left, p[6].top,
         SRCCOPY);
}

void DialogSkin::DrawIconicLook() {
  RECT window = WindowRect();
  int width = Width(window), height = Height(window);
  bool active = State().active;
  skinfile::NinePart iconic = IconicImage(active);
  // An inactive window without its own iconic image borrows the active one.
  if (!active && !iconic.image[0]) iconic = IconicImage(true);
  skindraw::WindowDc windowDc(window_);
  // Composed in a memory canvas and copied to the window in one step.
  skindraw::MemoryCanvas canvas(windowDc.get(), width, height);
  HDC image = canvas.Dc();
  if (!windowDc || !image) return;
  RECT all = {0, 0, width, height};
  skindraw::DrawNinePart(image, all, iconic, Skin(), GetSysColor(COLOR_BTNFACE), true);
  PlaceElements(width, height);
  DrawCaption(image);
  skinframe::WindowState state = State();
  for (auto& element : elements_)
    if (element->Visible(state)) element->Paint(image);
  canvas.CopyTo(windowDc.get());
}

void DialogSkin::DrawCaption(HDC dc) {
  // WS_CAPTION is WS_BORDER plus WS_DLGFRAME, so both bits must be set. Nothing is drawn while
  // captionText_ is off or before an object is taken.
  if ((savedStyle_ & WS_CAPTION) != WS_CAPTION || !captionText_ || !object_) return;
  int32_t fontOffset = skinfile::CaptionFontOffset(*object_);
  // A negative offset means no caption is drawn for this object.
  if (fontOffset < 0) return;
  auto font = object_->Get<skinfile::FontValue>(fontOffset);
  // Made once per object rather than per paint: creating a font is the costly part of a caption.
  if (!captionFont_) captionFont_.Reset(CreateFontIndirectA(reinterpret_cast<const LOGFONTA*>(&font.font)));
  skindraw::SavedDc saved(dc);
  SelectObject(dc, captionFont_.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, font.color);
  // GetWindowTextA cuts a title longer than 299 bytes before it is fitted.
  char text[300] = {};
  GetWindowTextA(window_, text, sizeof text);
  LONG exStyle = GetWindowLongA(window_, GWL_EXSTYLE);
  UINT format = DT_SINGLELINE | DT_VCENTER;
  if (exStyle & WS_EX_RTLREADING) format |= DT_RTLREADING;
  if (exStyle & WS_EX_RIGHT) format |= DT_RIGHT;
  // Between the elements on either side; a text too long ends in an ellipsis there.
  skinimage::PixelRect room = skinframe::CaptionTextRect(parts_[1], ShownElementRects(), kElementGap);
  std::string caption = text;
  std::vector<size_t> starts = skinframe::CharacterStarts(caption);
  std::vector<int> widths;
  widths.reserve(starts.size());
  // Each character is measured alone, matching the per-character widths FitCaption expects;
  // spacing between neighbours is not counted.
  for (size_t i = 0; i < starts.size(); ++i) {
    size_t end = i + 1 < starts.size() ? starts[i + 1] : caption.size();
    SIZE extent = {};
    GetTextExtentPoint32A(dc, caption.c_str() + starts[i], static_cast<int>(end - starts[i]), &extent);
    widths.push_back(extent.cx);
  }
  static const char kEllipsis[] = "...";
  SIZE ellipsis = {};
  // The ellipsis is measured in the caption font, so FitCaption reserves its true width.
  GetTextExtentPoint32A(dc, kEllipsis, 3, &ellipsis);
  skinframe::FittedCaption fitted = skinframe::FitCaption(caption, widths, ellipsis.cx, room.right - room.left);
  std::string shown = skinframe::FittedText(caption, fitted, kEllipsis);
  RECT r = {room.left, room.top, room.right, room.bottom};
  // A room without width draws nothing. DT_NOPREFIX keeps an ampersand in the title from turning
  // into an underline.
  if (r.right > r.left) DrawTextA(dc, shown.c_str(), static_cast<int>(shown.size()), &r, format | DT_NOPREFIX);
}

LRESULT DialogSkin::OnNcHitTest(LPARAM lParam) {
  POINT point = WindowPoint(lParam);
  SIZE size = LayOut();
  // Elements are placed for the current size first, because the last paint may have used another
  // size.
  PlaceElements(size.cx, size.cy);
  skinframe::WindowState state = State();
  for (auto& element : elements_) {
    if (!element->Visible(state) || !element->Hit(point)) continue;
    // Buttons report HTCAPTION; OnNcButton then keeps a press on them from dragging the window.
    if (element->IsButton()) return HTCAPTION;
    // Every other visible element is treated as a FrameArea that supplies its own hit code.
    return static_cast<FrameArea*>(element.get())->HitCode();
  }
  // Otherwise the frame parts decide, given whether the borders may resize and whether the window
  // is maximized.
  return skinframe::HitTestParts(parts_, point.x, point.y, Resizable(), IsZoomed(window_) != FALSE);
}

LRESULT DialogSkin::OnNcActivate(WPARAM wParam, LPARAM) {
  // With nothing but the popup bit the system's bookkeeping runs and draws nothing.
  LONG style = GetWindowLongA(window_, GWL_STYLE);
  LRESULT result = CallSavedWithStyle(WM_NCACTIVATE, wParam, 0, WS_POPUP | (style & WS_VISIBLE));
  // The saved procedure may have destroyed the window.
  if (!IsWindow(window_)) return result;
  // activeOverride_ forces the state given in wParam for this one repaint; -1 clears it
  // afterwards.
  activeOverride_ = wParam ? 1 : 0;
  RepaintFrame();
  activeOverride_ = -1;
  return result;
}

LRESULT DialogSkin::OnNcButton(UINT message, WPARAM wParam, LPARAM lParam) {
  POINT point = WindowPoint(lParam);
  switch (message) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP: {
      // Presses and releases are turned into client-style messages and offered to the frame
      // elements first.
      if (OfferToElements(message == WM_NCLBUTTONDOWN ? WM_LBUTTONDOWN : WM_LBUTTONUP, point)) return 0;
      // A press on a disabled button does nothing, and above all it does not drag the window.
      if (OverShownButton(point)) return 0;
      WINDOWPLACEMENT placement = {};
      placement.length = sizeof placement;
      GetWindowPlacement(window_, &placement);
      // A maximized window is not given the press, so it cannot be dragged by its caption.
      if (placement.showCmd != SW_SHOWMAXIMIZED) CallSavedWithoutSysMenu(message, wParam, lParam);
      return 0;
    }
    case WM_NCMOUSEMOVE: {
      HWND window = window_;
      // The saved procedure runs first and may destroy the window, so a copy of the handle is
      // tested before the elements get the move.
      CallSavedWithoutSysMenu(message, wParam, lParam);
      if (IsWindow(window)) OfferToElements(WM_MOUSEMOVE, point);
      return 0;
    }
    case WM_NCLBUTTONDBLCLK: {
      // Double clicks reach the saved procedure only off the elements and buttons, and only for
      // resizable windows.
      if (OfferToElements(WM_LBUTTONDBLCLK, point) || OverShownButton(point) || !Resizable()) return 0;
      HWND window = window_;
      {
        UpdateLock lock(window);
        // The lock hides the system's drawing while it handles the double click; the skinned frame
        // is repainted after the lock ends.
        CallSaved(message, wParam, lParam);
      }
      if (IsWindow(window)) SendMessageA(window, WM_NCPAINT, 1, 0);
      return 0;
    }
    default:
      // Right clicks on the frame open no system menu (the release would open it too).
      return 0;
  }
}

bool DialogSkin::OverShownButton(POINT point) {
  RECT window = WindowRect();
  // Placed from the window rectangle, because a click can arrive before any paint at this size.
  PlaceElements(Width(window), Height(window));
  skinframe::WindowState state = State();
  for (auto& element : elements_)
    if (element->IsButton() && element->Visible(state) && static_cast<FrameButton*>(element.get())->Over(point))
      return true;
  return false;
}

// The window's own minimum, raised so that the frame's elements never overlap.
LRESULT DialogSkin::OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam) {
  // The saved procedure fills in its own limits first; the skin only raises the minimum track
  // size.
  LRESULT result = CallSaved(WM_GETMINMAXINFO, wParam, lParam);
  auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
  if (!info) return result;
  skinframe::MinimumSize least = MinimumSize();
  // Never beyond the largest size the window may take (a broken skin can ask for anything).
  if (least.width > info->ptMaxTrackSize.x) least.width = info->ptMaxTrackSize.x;
  if (least.height > info->ptMaxTrackSize.y) least.height = info->ptMaxTrackSize.y;
  // Also capped at the screen size. For example, a least width of 2000 on a 1920-pixel screen
  // becomes 1920.
  if (least.width > GetSystemMetrics(SM_CXSCREEN)) least.width = GetSystemMetrics(SM_CXSCREEN);
  if (least.height > GetSystemMetrics(SM_CYSCREEN)) least.height = GetSystemMetrics(SM_CYSCREEN);
  // Only raised, never lowered below the window's own minimum.
  if (info->ptMinTrackSize.x < least.width) info->ptMinTrackSize.x = least.width;
  if (info->ptMinTrackSize.y < least.height) info->ptMinTrackSize.y = least.height;
  return result;
}

void DialogSkin::OnButtonPoll() {
  POINT cursor;
  GetCursorPos(&cursor);
  RECT window = WindowRect();
  // The cursor in window coordinates, the same space as the element rectangles.
  POINT point = {cursor.x - window.left, cursor.y - window.top};
  bool overButton = false;
  PlaceElements(Width(window), Height(window));
  skinframe::WindowState state = State();
  for (auto& element : elements_)
    if (element->IsButton() && element->Visible(state) && element->Hit(point)) overButton = true;
  // A cursor that left the window still reaches the buttons, so they drop their hover look.
  if (WindowFromPoint(cursor) != window_) point = {-1, -1};
  OfferToElements(WM_MOUSEMOVE, point);
  // Polling stops once the cursor is off every shown button or outside the window. In the second
  // case (-1,-1) has already been sent, so the hover look clears.
  if (!overButton || point.x < 0) KillTimer(window_, kButtonPollTimer);
}

void DialogSkin::PaintBackground(HDC dc, int width, int height, COLORREF fill, bool* stretched) {
  skinfile::ImagePiece piece = FramePiece(true, skinfile::kClient);
  RECT all = {0, 0, width, height};
  // The active frame's client piece fills the whole buffer. stretched is set only when a named
  // image is found and its mode is neither copy nor tile.
  skindraw::DrawImagePiece(dc, all, piece, Skin(), fill, true);
  *stretched = piece.image[0] && Skin().FindImage(piece.image) && piece.mode != skindraw::kCopy &&
               piece.mode != skindraw::kTile;
}

void DialogSkin::BuildBackground() {
  RECT client;
  GetClientRect(window_, &client);
  {
    // The client DC serves only to create the buffer and is released at the end of this block.
    skindraw::WindowDc screen(window_, skindraw::WindowDc::kClient);
    background_.Build(screen.get(), Width(client), Height(client));
  }
  if (!background_.Ready()) return;
  // The window size this buffer was built for, which OnEraseBackground compares against.
  backgroundWindow_ = WindowRect();
  // The pattern brush was made from the old bitmap, so it is dropped and OnControlColor makes it
  // again.
  backgroundBrush_.Reset();
  bool stretched = false;
  PaintBackground(background_.Dc(), Width(client), Height(client), FrameColor(true), &stretched);
  // A stretched image changes everywhere when the size changes, so the next erase redraws the
  // whole client instead of only the clip box.
  fullRedrawPending_ = stretched;
}

LRESULT DialogSkin::OnEraseBackground(HDC dc) {
  RECT window = WindowRect();
  // Rebuilt when the window's width or height differs from the size the buffer was made for.
  if (!background_.Ready() || Width(window) != Width(backgroundWindow_) || Height(window) != Height(backgroundWindow_))
    BuildBackground();
  if (fullRedrawPending_) {
    fullRedrawPending_ = false;
    // Erasing the whole client again reaches this method with the flag already cleared, so that
    // nested call copies the buffer normally.
    RedrawWindow(window_, nullptr, nullptr, RDW_ERASENOW | RDW_ERASE | RDW_INVALIDATE);
    return 1;
  }
  RECT client;
  GetClientRect(window_, &client);
  RECT box;
  int kind = GetClipBox(dc, &box);
  // Only the clip box is copied when there is one; an error or an empty region copies the whole
  // client.
  if (kind != ERROR && kind != NULLREGION) IntersectRect(&client, &client, &box);
  BitBlt(dc, client.left, client.top, Width(client), Height(client), background_.Dc(), client.left, client.top,
         SRCCOPY);
  return 1;
}

LRESULT DialogSkin::OnPaintChildBackground(HDC childDc, HWND child) {
  if (!background_.Ready()) BuildBackground();
  RECT r;
  GetClientRect(child, &r);
  // The child's client rectangle in this window's client coordinates, which index the background
  // buffer directly.
  MapWindowPoints(child, window_, reinterpret_cast<POINT*>(&r), 2);
  BitBlt(childDc, 0, 0, Width(r), Height(r), background_.Dc(), r.left, r.top, SRCCOPY);
  return 1;
}

LRESULT DialogSkin::OnControlColor(UINT message, WPARAM wParam, LPARAM lParam) {
  // Read-only and disabled edits ask with WM_CTLCOLORSTATIC too: their skinner answers.
  LRESULT content;
  if (AnswerContentColour(message, wParam, lParam, &content)) return content;
  HDC dc = reinterpret_cast<HDC>(wParam);
  HWND control = reinterpret_cast<HWND>(lParam);
  char name[16] = {};
  GetClassNameA(control, name, sizeof name);
  // Only Static and Button controls get the skinned background; every other control gets the saved
  // procedure's answer. The 16-byte buffer cuts longer class names, and those then do not match.
  if (lstrcmpiA(name, "Static") != 0 && lstrcmpiA(name, "Button") != 0) return CallSaved(message, wParam, lParam);
  // A skinned one paints its own background from ours.
  auto* skinner = dynamic_cast<ControlSkinner*>(FindSkinner(control));
  if (skinner && skinner->Subclassed()) {
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
  }
  // Any other is painted with the skinned client that lies under it.
  LRESULT own = CallSaved(message, wParam, lParam);
  // The saved procedure's answer is returned whenever no background or brush can be made.
  if (!background_.Ready()) BuildBackground();
  if (!background_.Ready()) return own;
  if (!backgroundBrush_)
    backgroundBrush_.Reset(CreatePatternBrush(static_cast<HBITMAP>(GetCurrentObject(background_.Dc(), OBJ_BITMAP))));
  if (!backgroundBrush_) return own;
  POINT origin = {0, 0};
  MapWindowPoints(control, window_, &origin, 1);
  // The brush origin is the negated offset of the control, so the pattern lines up with the client
  // beneath it. For example, a control at (40,60) starts painting from background pixel (40,60).
  SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr);
  SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(backgroundBrush_.get());
}

// Frame windows with a menu bar.

constexpr UINT_PTR kBarHoverTimer = 0x5B02;  // drops the bar's hot item once the mouse left

void MenuFrameSkin::UseLook() {
  if (!bar_) return;
  const skinfile::Skin& skin = Skin();
  // The bar takes its look from the skin's popup menu object and shares menuImages_.
  bar_->SetLook(LookOf(&skin, skin.FindObjectByType(skinfile::kPopupMenuType)));
  bar_->SetImages(&menuImages_);
}

void MenuFrameSkin::TakeObject(const skinfile::SkinObject* object) {
  DialogSkin::TakeObject(object);
  UseLook();
}

bool MenuFrameSkin::Attach(HWND window) {
  // The bar is made before the base Attach, so its height is counted when the base fits the
  // window.
  bar_ = std::make_unique<MenuBar>(window);
  UseLook();
  HMENU menu = GetMenu(window);
  if (menu && IsMenu(menu)) {
    bar_->SetMenu(menu);
    // The window loses its own menu, so the system draws no menu bar; the bar keeps the handle.
    SetMenu(window, nullptr);
  }
  bool result = DialogSkin::Attach(window);
  // Kept so that FitBar can tell when the bar's height changes.
  barHeight_ = Height(MenuBarRect());
  return result;
}

void MenuFrameSkin::Detach() {
  // The window, the menu and the destroying flag are read before the base Detach runs.
  HWND window = window_;
  HMENU menu = bar_ ? bar_->Menu() : nullptr;
  bool destroying = destroying_;
  KillTimer(window, kBarHoverTimer);
  DialogSkin::Detach();
  if (bar_) bar_->SetMenu(nullptr);
  // The window gets its menu back.
  if (menu && !destroying && IsWindow(window) && IsMenu(menu)) {
    SetMenu(window, menu);
    DrawMenuBar(window);
  }
}

// Without a bar, the window's own menu is returned.
HMENU MenuFrameSkin::Menu() const { return bar_ ? bar_->Menu() : GetMenu(window_); }

bool MenuFrameSkin::SetSkinMenu(HMENU menu) {
  // Refused while a bar menu is tracking, or for a handle that is non-null but not a menu; a null
  // menu empties the bar.
  if (!bar_ || bar_->Tracking() || (menu && !IsMenu(menu))) return false;
  bar_->SetMenu(menu);
  if (GetMenu(window_)) SetMenu(window_, nullptr);
  FitBar();
  // RDW_FRAME repaints the non-client area where the bar is drawn.
  RedrawWindow(window_, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  return true;
}

LRESULT MenuFrameSkin::MenuKey(WPARAM key, LPARAM flags) { return bar_ ? bar_->MenuKey(key, flags) : 0; }

RECT MenuFrameSkin::MenuBarRect() const {
  // Empty when there is no bar, no menu or no window, so callers add no height.
  if (!bar_ || !bar_->Menu() || !window_) return {};
  RECT window = WindowRect();
  skinframe::FrameMargins m = skinframe::MarginsOf(design_);
  // Laid out between the side margins, directly under the top margin.
  return bar_->LayOut(m.left, (window.right - window.left) - m.right, m.top);
}

void MenuFrameSkin::AfterFrame(HDC dc) {
  if (!bar_ || !bar_->Menu()) return;
  // Called for its layout of the bar at the current width; the returned rectangle is not needed.
  MenuBarRect();
  bar_->Paint(dc);
}

// A width that wraps the bar into more or fewer rows changes the non-client area.
void MenuFrameSkin::FitBar() {
  int height = Height(MenuBarRect());
  if (height == barHeight_) return;
  barHeight_ = height;
  // SWP_FRAMECHANGED resends WM_NCCALCSIZE, so the client shrinks or grows by the change in bar
  // height.
  SetWindowPos(window_, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT MenuFrameSkin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!object_ || !Subclassed() || !bar_) return DialogSkin::HandleMessage(message, wParam, lParam);
  switch (message) {
    case WM_NCHITTEST: {
      RECT bar = MenuBarRect();
      POINT p = WindowPoint(lParam);
      // Points on the bar report HTMENU, so the following non-client mouse messages carry that
      // code.
      if (PtInRect(&bar, p)) return HTMENU;
      return DialogSkin::HandleMessage(message, wParam, lParam);
    }
    case WM_NCMOUSEMOVE:
      if (wParam == HTMENU) {
        bar_->MouseMove(WindowPoint(lParam));
        // The 100 ms timer checks whether the mouse has left the bar.
        SetTimer(window_, kBarHoverTimer, 100, nullptr);
        return 0;
      }
      // Any move off the bar clears its hot item before the frame handles the move.
      bar_->ClearHot();
      return DialogSkin::HandleMessage(message, wParam, lParam);
    case WM_NCLBUTTONDOWN:
      if (wParam == HTMENU) {
        bar_->ButtonDown(WindowPoint(lParam));
        return 0;
      }
      return DialogSkin::HandleMessage(message, wParam, lParam);
    case WM_NCLBUTTONDBLCLK:
    case WM_NCLBUTTONUP:
      // Double clicks and releases on the bar are swallowed, so the frame does not act on them.
      if (wParam == HTMENU) return 0;
      return DialogSkin::HandleMessage(message, wParam, lParam);
    case WM_TIMER:
      if (wParam != kBarHoverTimer) return DialogSkin::HandleMessage(message, wParam, lParam);
      {
        POINT cursor;
        GetCursorPos(&cursor);
        RECT window = WindowRect();
        POINT p = {cursor.x - window.left, cursor.y - window.top};
        RECT bar = MenuBarRect();
        // The hot item stays only while the cursor is over the bar of this window; otherwise the
        // timer and the hot item both go.
        if (!PtInRect(&bar, p) || WindowFromPoint(cursor) != window_) {
          KillTimer(window_, kBarHoverTimer);
          bar_->ClearHot();
        }
      }
      return 0;
    case WM_SKINMENU_OPENBAR:
      // wParam is a bar item index. It is checked against the item count and ignored while a menu
      // is already tracking.
      if (!bar_->Tracking() && static_cast<size_t>(wParam) < bar_->Items().size()) bar_->Track(static_cast<int>(wParam));
      return 0;
    case WM_SKINMENU_ENDLOOP:
    case WM_SKINMENU_LCLICKOUTSIDE:
    case WM_SKINMENU_RCLICKOUTSIDE:
    case WM_SKINMENU_MOUSEOUTSIDE:
      return 0;  // only the bar's own loop listens
    case WM_NCACTIVATE:
      // While a bar menu is tracking, deactivation is answered with 1 and the frame is not
      // repainted.
      if (bar_->Tracking()) return 1;
      return DialogSkin::HandleMessage(message, wParam, lParam);
    case WM_WINDOWPOSCHANGED: {
      LRESULT result = DialogSkin::HandleMessage(message, wParam, lParam);
      // A move or resize can change how the bar wraps, and the base may have destroyed the window.
      if (IsWindow(window_)) FitBar();
      return result;
    }
    default: return DialogSkin::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace skin
