/*
 * Shared handling for skinners of controls that draw and scroll their own content. Attach posts
 * WM_SKIN_SCROLLBARSYNC, whose handler may hand the window's scroll bars to the scroll-bar engine;
 * they are handed back on Detach or WM_NCDESTROY. Colours and the BACKGROUND and BORDER pieces are
 * read from the skin object. For composing kinds, WM_PAINT has the control render into a memory
 * canvas through WM_PRINTCLIENT and lays that over the background with the key colour left out.
 * WM_NCPAINT lets the control paint inside its border, then draws the border ring itself.
 */
#include "skin/controls/scrolling_skin.h"

#include <cstring>

#include "skin/core/engine_state.h"
#include "skin/core/skin_errors.h"
#include "skin/core/skin_messages.h"
#include "skin/draw/gdi_draw.h"
#include "skin/file/object_types.h"
#include "skin/file/skin_schema.h"
#include "skin/scrollbar/scroll_engine.h"

namespace skin {

namespace {

using skincontent::ContentColours;

// Copies the property's raw bytes into out only when the object exists, has the property and the
// property holds at least sizeof(T) bytes; on false, out is left as it was.
template <class T>
bool ReadProperty(const skinfile::SkinObject* object, const char* name, T* out) {
  skinfile::PropertyValue value;
  if (!object || !object->FindProperty(name, &value) || value.size < sizeof(T)) return false;
  std::memcpy(out, value.data, sizeof(T));
  return true;
}

}  // namespace

// Position of the window's own bar, or 0 when GetScrollInfo fails, so a missing bar reads as
// position 0.
int ScrollPosition(HWND window, int bar) {
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_POS;
  return GetScrollInfo(window, bar, &info) ? info.nPos : 0;
}

ScrollingSkin::~ScrollingSkin() = default;

// Without an object, the window, window-text and button-face system colours serve as back, text
// and disabled. With one, the three colours are read from fixed offsets in the object.
ContentColours ScrollingSkin::Colours() const {
  const skinfile::SkinObject* o = object();
  if (!o) return {GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_BTNFACE)};
  return {o->Get<uint32_t>(skinfile::kColorAOffset), o->Get<uint32_t>(skinfile::kColorBOffset),
          o->Get<uint32_t>(skinfile::kColorCOffset)};
}

bool ScrollingSkin::GetNinePart(const char* name, skinfile::NinePart* out) const {
  return ReadProperty(object(), name, out);
}

bool ScrollingSkin::GetPiece(const char* name, skinfile::ImagePiece* out) const {
  return ReadProperty(object(), name, out);
}

bool ScrollingSkin::HasImage(const char* imageName) const {
  return imageName[0] && SkinResources().skin && Skin().FindImage(imageName) != nullptr;
}

bool ScrollingSkin::HasBorderImage() const {
  skinfile::NinePart border;
  return GetNinePart("BORDER", &border) && HasImage(border.image);
}

// Accepts is checked before the base attach, so a refused control is left unattached.
bool ScrollingSkin::Attach(HWND control) {
  if (!Accepts(control)) return false;
  if (!ControlSkinner::Attach(control)) return false;
  syncPosted_ = PostMessageA(control, WM_SKIN_SCROLLBARSYNC, 0, 0) != FALSE;
  return true;
}

void ScrollingSkin::Detach() {
  if (scrollBarsTaken_ && window_ && IsWindow(window_)) TakeScrollBarsBack(window_);
  scrollBarsTaken_ = false;
  ControlSkinner::Detach();
}

void ScrollingSkin::OnObjectApplied() {
  ContentColours c = Colours();
  // New brushes first; the old ones go when replaced.
  backBrush_.Reset(CreateSolidBrush(c.back));
  disabledBrush_.Reset(CreateSolidBrush(c.disabled));
  // A new skin's bar sizes reach taken-over bars from the engine after the load.
}

// Does nothing once the bars are taken or while no skin is loaded. The bars count as taken only
// when the hand-over reports success and the SkinScrollState property is on the window.
// SWP_FRAMECHANGED then makes the window recompute its frame for the new bars.
void ScrollingSkin::OnScrollBarSync() {
  if (scrollBarsTaken_ || !SkinResources().skin) return;
  bool hasBars = Skin().FindObjectByType(skinfile::kScrollBarType) != nullptr;
  if (!skincontent::TakesOverScrollBars(Engine().osCode, hasBars)) return;
  // A refusal leaves the system's bars.
  scrollBarsTaken_ = HandScrollBarsOver(window_, SB_BOTH) == SKINERR_NONE &&
                     GetPropA(window_, "SkinScrollState") != nullptr;
  if (scrollBarsTaken_) SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Only edit and list-box colour messages are answered. The brush stays owned by backBrush_ and is
// replaced at the next OnObjectApplied.
HBRUSH ScrollingSkin::ColourAnswer(UINT message, HDC dc) {
  if (!HasObject()) return nullptr;
  if (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORLISTBOX) return nullptr;
  ContentColours c = Colours();
  SetBkColor(dc, c.back);
  SetTextColor(dc, c.text);
  return backBrush_.get();
}

// An invisible window is called plainly. The IsWindow check covers a control that its own handling
// destroyed. Only WS_VISIBLE is put back, onto whatever style the call left.
LRESULT ScrollingSkin::CallHidden(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND window = window_;
  LONG style = GetWindowLongA(window, GWL_STYLE);
  if (!(style & WS_VISIBLE)) return CallSaved(message, wParam, lParam);
  SetWindowLongA(window, GWL_STYLE, style & ~WS_VISIBLE);
  LRESULT result = CallSaved(message, wParam, lParam);
  if (IsWindow(window)) SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) | WS_VISIBLE);
  return result;
}

// The bar position is compared before and after the call; only a change triggers the full redraw,
// frame included, so the skinned bars and background follow the content.
LRESULT ScrollingSkin::CallScrolling(UINT message, WPARAM wParam, LPARAM lParam, int bar, bool hide) {
  if (!HasObject()) return CallSaved(message, wParam, lParam);
  HWND window = window_;
  int before = ScrollPosition(window, bar);
  LRESULT result = hide ? CallHidden(message, wParam, lParam) : CallSaved(message, wParam, lParam);
  if (IsWindow(window) && ScrollPosition(window, bar) != before) RedrawAll();
  return result;
}

void ScrollingSkin::RedrawAll() {
  if (window_ && IsWindow(window_))
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}

void ScrollingSkin::InvalidateAndUpdate() {
  if (!window_ || !IsWindow(window_)) return;
  InvalidateRect(window_, nullptr, TRUE);
  UpdateWindow(window_);
}

void ScrollingSkin::DrawBackground(HDC dc, const RECT& client) {
  skinfile::ImagePiece background;
  ContentColours c = Colours();
  // The BACKGROUND piece is drawn only when its image exists in the skin; otherwise the back
  // colour is a flat fill.
  if (GetPiece("BACKGROUND", &background) && HasImage(background.image))
    skindraw::DrawImagePiece(dc, client, background, Skin(), c.back, true);
  else
    skindraw::FillSolid(dc, client, c.back);
}

void ScrollingSkin::Paint(HDC dc) {
  RECT client;
  GetClientRect(window_, &client);
  if (client.right <= 0 || client.bottom <= 0) return;
  // The control renders its content over the background into a buffer of its own ...
  skindraw::MemoryCanvas content(dc, client.right, client.bottom);
  if (!content.Ready()) return;
  DrawBackground(content.Dc(), client);
  // PRF_CLIENT asks the control for its client area only.
  CallSaved(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(content.Dc()), PRF_CLIENT);
  // ... which goes over the background again with its empty pixels left out, so the
  // background shows there and stays where it is whatever the content's scroll.
  DrawBackground(dc, client);
  skindraw::StretchBlitTransparent(dc, 0, 0, client.right, client.bottom, content.Dc(), 0, 0, client.right,
                                   client.bottom, KeyColour());
  PaintOver(dc);
}

// Background, content and overlay are built in a canvas and copied once, so they appear in one
// step.
void ScrollingSkin::OnPaintMessage() {
  RECT client;
  GetClientRect(window_, &client);
  skindraw::PaintDc dc(window_);
  skindraw::MemoryCanvas canvas(dc.get(), client.right, client.bottom);
  if (!canvas.Ready()) return;
  Paint(canvas.Dc());
  canvas.CopyTo(dc.get());
}

// Border thickness comes from the extended style and the system edge sizes. The control paints
// first, through a region limited to the inside of the border and to the update region. An update
// of 1 means the whole window and is not combined.
void ScrollingSkin::OnNcPaint(HRGN update) {
  RECT window;
  GetWindowRect(window_, &window);
  int width = window.right - window.left, height = window.bottom - window.top;
  skincontent::Thickness t = skincontent::BorderThickness(
      static_cast<uint32_t>(GetWindowLongA(window_, GWL_EXSTYLE)),
      {GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE), GetSystemMetrics(SM_CXDLGFRAME)});
  skincontent::PixelRect inside = skincontent::InsideBorder(width, height, t);
  {
    // The control paints only what lies inside the border (its scroll bars included).
    skindraw::OwnedRegion inner(CreateRectRgn(window.left + inside.left, window.top + inside.top,
                                              window.left + inside.right, window.top + inside.bottom));
    if (update && update != reinterpret_cast<HRGN>(1)) CombineRgn(inner.get(), inner.get(), update, RGN_AND);
    CallSaved(WM_NCPAINT, reinterpret_cast<WPARAM>(inner.get()), 0);
  }
  // With no border thickness there is no ring to draw.
  if (t.x == 0 && t.y == 0) return;
  skinfile::NinePart border;
  GetNinePart("BORDER", &border);
  skindraw::WindowDc dc(window_);
  skindraw::MemoryCanvas canvas(dc.get(), width, height);
  if (!canvas.Ready()) return;
  RECT whole = {0, 0, width, height};
  // The ring is drawn on a window-sized canvas and copied with the inside clipped out, so the
  // control's client and scroll bars stay as the control painted them.
  skindraw::DrawNinePartFrame(canvas.Dc(), whole, border, Skin(), Colours().back, true);
  skindraw::SavedDc saved(dc.get());
  ExcludeClipRect(dc.get(), inside.left, inside.top, inside.right, inside.bottom);
  canvas.CopyTo(dc.get());
}

LRESULT ScrollingSkin::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SKIN_SCROLLBARSYNC:
      OnScrollBarSync();
      return 0;
    case WM_SKIN_ATTACHSYNC:
      if (HasObject()) OnAttachSync();
      return 0;
    case WM_NCPAINT:
      if (!HasObject() || !HasBorderImage()) return CallSaved(message, wParam, lParam);
      OnNcPaint(reinterpret_cast<HRGN>(wParam));
      return 0;
    case WM_PAINT:
      // A DC in wParam is a caller's paint request, answered by the control itself.
      if (!HasObject() || !skincontent::ComposesContent(Kind()) || wParam) return CallSaved(message, wParam, lParam);
      OnPaintMessage();
      return 0;
    case WM_ERASEBKGND:
      // Returning 1 claims the erase, since Paint draws the background itself.
      if (!HasObject() || !skincontent::ComposesContent(Kind())) return CallSaved(message, wParam, lParam);
      return 1;
    // These go straight to the control, bypassing the base skinner.
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
    case WM_UPDATEUISTATE: return CallSaved(message, wParam, lParam);
    // The bars are handed back before the base skinner's own teardown.
    case WM_NCDESTROY:
      if (scrollBarsTaken_) TakeScrollBarsBack(window_);
      scrollBarsTaken_ = false;
      return ControlSkinner::HandleMessage(message, wParam, lParam);
    default: return ControlSkinner::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace skin
