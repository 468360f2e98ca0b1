/*
 * Shows a borderless, topmost popup that draws a skin-defined nine-piece frame around laid-out
 * markup text. Show delay, hide delay and placement come from the last three 32-bit values of a
 * tooltip object; when no skin object is the style, a built-in object filled with the system
 * info-background colour is used. ShowAfterDelay arms the show timer; when it fires, OnTimer takes
 * the owner's current text and calls Show. Show measures the markup, sizes the window to the text
 * plus the frame, places it in the monitor's work area and arms the hide timer. The frame is the
 * non-client area: OnNcCalcSize insets the client by the piece sizes, OnNcPaint paints the frame
 * and reshapes the window by the key colour, and OnPaint draws the background and text.
 * StartSharedTooltip creates one process-wide instance and installs it as the elements' hint host.
 */
#include "skin/tooltip/tooltip_window.h"

#include <algorithm>
#include <memory>

#include "skin/core/engine_state.h"
#include "skin/draw/gdi_draw.h"
#include "skin/draw/gdi_scoped.h"
#include "skin/file/frame_fields.h"
#include "skin/tooltip/markup_gdi.h"
#include "skin/tooltip/tip_placement.h"

namespace skintip {

namespace {

// Name of the window property that holds the object pointer; Proc sets it at WM_NCCREATE and
// HandleMessage removes it at WM_NCDESTROY.
constexpr char kThisProperty[] = "this";

// A function-local static, so the shared instance is built on first use; it owns the shared window
// between start and stop.
std::unique_ptr<TooltipWindow>& Shared() {
  static std::unique_ptr<TooltipWindow> shared;
  return shared;
}
// Kept so that StopSharedTooltip unregisters the class with the same instance it was registered
// with.
HINSTANCE sharedInstance = nullptr;

// Size of one active frame piece, taken from its source rectangle. A missing piece or an empty
// image name counts as 0×0, and a reversed rectangle is clamped, so left 10 and right 4 give width
// 0.
SIZE PieceSize(const skinfile::SkinObject& o, int part) {
  int32_t offset = skinfile::FramePieceOffset(o, true, part);
  if (offset < 0) return {0, 0};
  skinfile::ImagePiece piece = o.Get<skinfile::ImagePiece>(offset);
  if (!piece.image[0]) return {0, 0};
  return {std::max(0, piece.right - piece.left), std::max(0, piece.bottom - piece.top)};
}

}  // namespace

// Objects of any other type yield the header defaults. For a tooltip object, the settings are its
// last three int32 values: show delay at end-12, hide delay at end-8 and placement at end-4.
// Placement is passed on unclamped.
TipSettings ReadTipSettings(const skinfile::SkinObject& o) {
  TipSettings s;
  if (o.Type() != skinfile::kTooltipType) return s;
  int32_t end = static_cast<int32_t>(o.values().size());
  s.showDelay = o.Get<int32_t>(end - 12);
  s.hideDelay = o.Get<int32_t>(end - 8);
  s.placement = o.Get<int32_t>(end - 4);
  // Delays from a file are kept sane: never negative, at most a minute.
  s.showDelay = std::min(std::max(s.showDelay, 0), 60000);
  s.hideDelay = std::min(std::max(s.hideDelay, 0), 60000);
  return s;
}

// The built-in style starts from the current system colours, and its active fill is then replaced
// with COLOR_INFOBK. style_ points at it until SetStyleObject picks another style.
TooltipWindow::TooltipWindow() {
  skinfile::SystemColors colors = skin::CurrentSystemColors();
  builtIn_ = skinfile::SkinObject::Create(skinfile::kTooltipType, colors);
  int32_t fill = skinfile::FrameColorOffset(*builtIn_, true);
  if (fill >= 0) builtIn_->Put<uint32_t>(fill, GetSysColor(COLOR_INFOBK));
  style_ = builtIn_.get();
  settings_ = ReadTipSettings(*builtIn_);
}

TooltipWindow::~TooltipWindow() { Destroy(); }

// The object pointer goes as the creation parameter so Proc can attach it at WM_NCCREATE; window_
// is set there, before CreateWindowExA returns. The window starts with zero size, and Show sizes
// it later.
bool TooltipWindow::Create(HINSTANCE instance, HWND owner) {
  window_ = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kTooltipClass, "", WS_POPUP, 0, 0, 0, 0, owner, nullptr,
                            instance, this);
  return window_ != nullptr;
}

// DestroyWindow leads to WM_NCDESTROY, which already clears window_; the assignment covers a
// handle that is already gone.
void TooltipWindow::Destroy() {
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
  window_ = nullptr;
}

// After this call, style_ is never null. The settings and the renderer's style text are refreshed
// from the chosen object on every call, so a skin object must stay alive while it is the style.
void TooltipWindow::SetStyleObject(const skinfile::SkinObject* object) {
  style_ = object && object->Type() == skinfile::kTooltipType ? object : builtIn_.get();
  settings_ = ReadTipSettings(*style_);
  renderer_.SetStyleText(style_->styleText);
}

void TooltipWindow::UseSkinStyle() {
  const skinfile::Skin* current = skin::Engine().current.get();
  SetStyleObject(current ? current->FindObjectByType(skinfile::kTooltipType) : nullptr);
}

// Restoring the built-in style means style_ no longer points into the outgoing skin.
void TooltipWindow::ForgetSkin() {
  Hide();
  owner_ = nullptr;
  SetStyleObject(nullptr);
}

// Frame pieces draw against the current skin only when a skin object is the style; the built-in
// style draws against emptySkin_.
const skinfile::Skin& TooltipWindow::StyleSkin() const {
  const skinfile::Skin* current = skin::Engine().current.get();
  return style_ != builtIn_.get() && current ? *current : emptySkin_;
}

// Unlike ShowAfterDelay, an empty string still reaches Show, which then only hides.
void TooltipWindow::ShowNow(const char* text, const POINT* at) {
  if (!text) return;
  text_ = text;
  if (at) anchor_ = *at;
  else GetCursorPos(&anchor_);
  Show();
}

void TooltipWindow::ShowAfterDelay(const std::string& text, const POINT* at) {
  if (at) anchor_ = *at;
  else GetCursorPos(&anchor_);
  Hide();
  text_ = text;
  if (text_.empty() || !window_) return;
  // showDelay is clamped to 0..60000 by ReadTipSettings, so the cast to UINT cannot wrap.
  SetTimer(window_, kShowTimer, static_cast<UINT>(settings_.showDelay), nullptr);
}

// Both timers are killed so a pending show cannot reopen the hint. Resetting tracking_ makes the
// next mouse move re-arm leave tracking.
void TooltipWindow::Hide() {
  if (!window_) return;
  ShowWindow(window_, SW_HIDE);
  KillTimer(window_, kShowTimer);
  KillTimer(window_, kHideTimer);
  tracking_ = false;
}

// Order matters. The owner is set first so OnTimer reads its TipText. The style is set before the
// delay starts so that the new style's showDelay is used.
void TooltipWindow::ShowFor(skin::SkinElement* owner, const skinfile::SkinObject* style, const std::string& text) {
  SetOwner(owner);
  SetStyleObject(style);
  ShowAfterDelay(text);
}

// Only the element that owns the hint can hide it, so a stale element cannot close another
// element's hint.
void TooltipWindow::HideFor(const skin::SkinElement* owner) {
  if (owner_ == owner) Hide();
}

// Clearing owner_ keeps OnTimer from calling TipText on an element that is going away.
void TooltipWindow::Forget(const skin::SkinElement* owner) {
  if (owner_ != owner) return;
  Hide();
  owner_ = nullptr;
}

// Left thickness is the middle-left width and top is the top-left height, for example. A 6×5
// top-left piece with a 4-wide middle-left piece gives left 4 and top 5.
RECT TooltipWindow::FrameThickness() const {
  return {PieceSize(*style_, skinfile::kMiddleLeft).cx, PieceSize(*style_, skinfile::kTopLeft).cy,
          PieceSize(*style_, skinfile::kMiddleRight).cx, PieceSize(*style_, skinfile::kBottomLeft).cy};
}

// Hide first resets both timers. The layout is measured in its own scope so the client DC is
// released before the window moves.
void TooltipWindow::Show() {
  Hide();
  if (!window_ || text_.empty()) return;
  MarkupLayout layout;
  {
    skindraw::WindowDc dc(window_, skindraw::WindowDc::kClient);
    GdiMeasure measure(dc.get());
    layout = renderer_.Layout(text_, measure);
  }
  RECT frame = FrameThickness();
  // Adds one spare pixel, which OnPaint leaves outside the text clip. A 120×16 layout with
  // thicknesses 4,5,4,3 gives a 129×25 window.
  int width = layout.width + 1 + frame.left + frame.right;
  int height = layout.height + 1 + frame.top + frame.bottom;
  // Falls back to the whole 16-bit coordinate range when no monitor information is available.
  PixelRect area = {-32768, -32768, 32767, 32767};
  HMONITOR monitor = MonitorFromPoint(anchor_, MONITOR_DEFAULTTONEAREST);
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (monitor && GetMonitorInfoA(monitor, &info))
    area = {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
  PixelRect r = PlaceTipInside(settings_.placement, anchor_.x, anchor_.y, width, height, area);
  // SWP_NOACTIVATE leaves focus with the application. The size change brings WM_NCCALCSIZE and
  // then WM_NCPAINT.
  SetWindowPos(window_, HWND_TOPMOST, r.left, r.top, width, height, SWP_NOCOPYBITS | SWP_SHOWWINDOW | SWP_NOACTIVATE);
  // No erase is needed, because WM_ERASEBKGND is swallowed and OnPaint covers the whole client.
  InvalidateRect(window_, nullptr, FALSE);
  SetTimer(window_, kHideTimer, static_cast<UINT>(settings_.hideDelay), nullptr);
}

// The show timer is one-shot, so it is killed on firing. The anchor becomes the cursor's current
// position, and an owner's text replaces the stored one; an empty result stays hidden.
void TooltipWindow::OnTimer(UINT_PTR id) {
  if (id == kHideTimer) {
    Hide();
  } else if (id == kShowTimer) {
    KillTimer(window_, kShowTimer);
    GetCursorPos(&anchor_);
    if (owner_) text_ = owner_->TipText();
    if (!text_.empty()) Show();
  }
}

// Fills the whole area with the frame colour, then draws each piece into its cell. Corner cells
// use their own piece widths, while sides and the middle use the thicknesses; cells with no area
// are skipped, for example when the window is narrower than tl plus tr.
void TooltipWindow::PaintFrame(HDC dc, int width, int height) const {
  const skinfile::Skin& skin = StyleSkin();
  RECT t = FrameThickness();
  int32_t fillOffset = skinfile::FrameColorOffset(*style_, true);
  // Uses the system info-background colour when the style has no fill field.
  COLORREF fill = fillOffset >= 0 ? style_->Get<uint32_t>(fillOffset) : GetSysColor(COLOR_INFOBK);
  skindraw::FillSolid(dc, {0, 0, width, height}, fill);
  int tr = PieceSize(*style_, skinfile::kTopRight).cx, br = PieceSize(*style_, skinfile::kBottomRight).cx;
  int bl = PieceSize(*style_, skinfile::kBottomLeft).cx, tl = PieceSize(*style_, skinfile::kTopLeft).cx;
  const RECT rects[skinfile::kPartCount] = {
      {0, 0, tl, t.top},
      {tl, 0, width - tr, t.top},
      {width - tr, 0, width, t.top},
      {0, t.top, t.left, height - t.bottom},
      {t.left, t.top, width - t.right, height - t.bottom},
      {width - t.right, t.top, width, height - t.bottom},
      {0, height - t.bottom, bl, height},
      {bl, height - t.bottom, width - br, height},
      {width - br, height - t.bottom, width, height},
  };
  for (int part = 0; part < skinfile::kPartCount; ++part) {
    int32_t offset = skinfile::FramePieceOffset(*style_, true, part);
    if (offset < 0 || rects[part].right <= rects[part].left || rects[part].bottom <= rects[part].top) continue;
    skindraw::DrawImagePiece(dc, rects[part], style_->Get<skinfile::ImagePiece>(offset), skin, fill, false);
  }
}

// For both forms of WM_NCCALCSIZE, lParam begins with the proposed window rectangle. The client is
// that rectangle inset by the frame, and std::max keeps it from turning inside out when the window
// is smaller than the frame.
LRESULT TooltipWindow::OnNcCalcSize(LPARAM lParam) {
  RECT* r = reinterpret_cast<RECT*>(lParam);
  RECT t = FrameThickness();
  r->left += t.left;
  r->top += t.top;
  r->right = std::max(r->left, r->right - t.right);
  r->bottom = std::max(r->top, r->bottom - t.bottom);
  return 0;
}

// When the size has changed, this paint only reshapes the window. SetWindowRgn with redraw true
// repaints it, and that later paint, at the stored size, takes the drawing path.
void TooltipWindow::OnNcPaint() {
  RECT w;
  GetWindowRect(window_, &w);
  int width = w.right - w.left, height = w.bottom - w.top;
  // storedRect_ starts empty, so the first showing always reshapes.
  if (width != storedRect_.right - storedRect_.left || height != storedRect_.bottom - storedRect_.top) {
    storedRect_ = w;
    // The frame's key-coloured pixels are left out of the window.
    uint32_t key;
    bool keyed;
    StyleSkin().Transparency(&key, &keyed);
    HRGN region = nullptr;
    // The region is traced from the frame painted into an off-screen bitmap of the window's size.
    // Without a key colour the region stays null, which makes the window rectangular again.
    if (keyed && width > 0 && height > 0) {
      skindraw::WindowDc screen(nullptr, skindraw::WindowDc::kClient);
      skindraw::MemoryCanvas canvas(screen.get(), width, height);
      if (canvas.Ready()) {
        PaintFrame(canvas.Dc(), width, height);
        region = skindraw::RegionFromBitmap(static_cast<HBITMAP>(GetCurrentObject(canvas.Dc(), OBJ_BITMAP)), key);
      }
    }
    SetWindowRgn(window_, region, TRUE);  // the system deletes the region it replaces
    return;
  }
  RECT t = FrameThickness();
  // When the style has no frame pieces there is nothing non-client to draw.
  if (t.left == 0 && t.top == 0 && t.right == 0 && t.bottom == 0) return;
  skindraw::WindowDc dc(window_);
  skindraw::MemoryCanvas canvas(dc.get(), width, height);
  if (!canvas.Ready()) return;
  PaintFrame(canvas.Dc(), width, height);
  // Excludes the client so that copying the whole canvas touches only the frame.
  ExcludeClipRect(dc.get(), t.left, t.top, width - t.right, height - t.bottom);
  canvas.CopyTo(dc.get());
}

void TooltipWindow::OnPaint() {
  RECT client;
  GetClientRect(window_, &client);
  skindraw::PaintDc dc(window_);
  // Everything is drawn off-screen and copied in one step. The client piece is drawn when the
  // style has one; otherwise the client is filled with the frame colour.
  skindraw::MemoryCanvas canvas(dc.get(), client.right, client.bottom);
  if (!canvas.Ready()) return;
  const skinfile::Skin& skin = StyleSkin();
  int32_t fillOffset = skinfile::FrameColorOffset(*style_, true);
  COLORREF fill = fillOffset >= 0 ? style_->Get<uint32_t>(fillOffset) : GetSysColor(COLOR_INFOBK);
  int32_t clientOffset = skinfile::FramePieceOffset(*style_, true, skinfile::kClient);
  if (clientOffset >= 0)
    skindraw::DrawImagePiece(canvas.Dc(), client, style_->Get<skinfile::ImagePiece>(clientOffset), skin, fill, true);
  else
    skindraw::FillSolid(canvas.Dc(), client, fill);
  GdiMeasure measure(canvas.Dc());
  MarkupLayout layout = renderer_.Layout(text_, measure);
  {
    skindraw::SavedDc saved(canvas.Dc());
    // Keeps the text off the last column and row, the spare pixel Show added.
    IntersectClipRect(canvas.Dc(), 0, 0, std::max(0L, client.right - 1), std::max(0L, client.bottom - 1));
    DrawMarkup(canvas.Dc(), layout, 0, 0, measure);
  }
  canvas.CopyTo(dc.get());
}

// Timer, mouse-move and mouse-leave messages fall through to DefWindowProcA after handling; the
// others return directly.
LRESULT TooltipWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCALCSIZE: return OnNcCalcSize(lParam);
    case WM_NCPAINT:
      OnNcPaint();
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND: return 1;
    // Every point of the hint is its client: the mouse leaving it anywhere hides it.
    case WM_NCHITTEST: return HTCLIENT;
    // Clicking the hint does not activate it or take focus.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_TIMER:
      OnTimer(wParam);
      break;
    case WM_MOUSEMOVE:
      // TrackMouseEvent asks for one WM_MOUSELEAVE. tracking_ stays true until Hide, so each
      // showing arms it again on the first move.
      if (!tracking_) {
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, window_, HOVER_DEFAULT};
        tracking_ = TrackMouseEvent(&track) != FALSE;
      }
      break;
    case WM_MOUSELEAVE:
      Hide();
      break;
    // The last message a window receives. Once the property is gone, later messages go straight to
    // DefWindowProcA, and window_ being null makes Hide and Destroy do nothing.
    case WM_NCDESTROY:
      RemovePropA(window_, kThisProperty);
      window_ = nullptr;
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window_, message, wParam, lParam);
}

// Messages that arrive before WM_NCCREATE find no property and get default handling. The catch
// keeps C++ exceptions from crossing the system's callback frames.
LRESULT CALLBACK TooltipWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetPropA(window, kThisProperty, create->lpCreateParams);
    static_cast<TooltipWindow*>(create->lpCreateParams)->window_ = window;
  }
  auto* self = static_cast<TooltipWindow*>(GetPropA(window, kThisProperty));
  if (!self) return DefWindowProcA(window, message, wParam, lParam);
  try {
    return self->HandleMessage(message, wParam, lParam);
  } catch (...) {
    return DefWindowProcA(window, message, wParam, lParam);
  }
}

bool RegisterTooltipClass(HINSTANCE instance) {
  WNDCLASSA wc = {};
  // CS_SAVEBITS lets the system restore the pixels under the popup. The null brush leaves all
  // painting to OnPaint.
  wc.style = CS_SAVEBITS | CS_CLASSDC;
  wc.lpfnWndProc = &TooltipWindow::Proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  wc.lpszClassName = kTooltipClass;
  if (RegisterClassA(&wc)) return true;
  // Already there from an earlier start in this process.
  WNDCLASSA existing;
  return GetClassInfoA(instance, kTooltipClass, &existing) != FALSE;
}

void UnregisterTooltipClass(HINSTANCE instance) { UnregisterClassA(kTooltipClass, instance); }

TooltipWindow* SharedTooltip() { return Shared().get(); }

// Repeat calls do nothing. The window is created before it is stored, so a failure leaves no
// shared instance.
bool StartSharedTooltip(HINSTANCE instance) {
  if (Shared()) return true;
  if (!RegisterTooltipClass(instance)) return false;
  auto tip = std::make_unique<TooltipWindow>();
  if (!tip->Create(instance, nullptr)) return false;
  Shared() = std::move(tip);
  sharedInstance = instance;
  skin::SetTipHost(Shared().get());
  return true;
}

// The host is unplugged first so elements stop calling in. reset destroys the window, and the
// class is unregistered only after that.
void StopSharedTooltip() {
  if (!Shared()) return;
  skin::SetTipHost(nullptr);
  Shared().reset();
  UnregisterTooltipClass(sharedInstance);
  sharedInstance = nullptr;
}

// No owner is set, so nothing replaces the text. The style is taken from the current skin on every
// call.
void ShowBarTip(const std::string& text, POINT screenPoint) {
  TooltipWindow* tip = SharedTooltip();
  if (!tip) return;
  tip->SetOwner(nullptr);
  tip->UseSkinStyle();
  tip->ShowNow(text.c_str(), &screenPoint);
}

void HideBarTip() {
  if (TooltipWindow* tip = SharedTooltip()) tip->Hide();
}

}  // namespace skintip
