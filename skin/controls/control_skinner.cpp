/*
 * Decides which skin object a control gets and applies it. Attach lets the parent refuse skinning,
 * then prefers the owner's sub-object whose CONTROLID matches the control's id over the object it
 * would otherwise have. Following that object's AUTOSKINFONT and AUTOPLACE integers, it posts the
 * skin font and moves the control. The control's own font is saved through a posted
 * WM_SKIN_SAVEFONT handled later in HandleMessage; fontState_ tracks this, and the font is sent
 * back on detach or when a later object does not ask for the skin font. Painting goes through the
 * kept canvas_, erasing is swallowed and hover is tracked with TME_LEAVE.
 */
#include "skin/controls/control_skinner.h"

#include <commctrl.h>

#include <cstring>
#include <utility>

#include "skin/core/skin_messages.h"
#include "skin/core/window_registry.h"
#include "skin/draw/gdi_scoped.h"
#include "skin/file/skin_schema.h"

namespace skin {

namespace {

int32_t ReadInt(const skinfile::SkinObject& object, const char* name) {
  skinfile::PropertyValue value;
  if (!object.FindProperty(name, &value) || value.size < sizeof(int32_t)) return 0;
  int32_t result;
  std::memcpy(&result, value.data, sizeof result);
  return result;
}

bool AutoPlace(const skinfile::SkinObject& object) { return ReadInt(object, "AUTOPLACE") != 0; }
bool AutoSkinFont(const skinfile::SkinObject& object) { return ReadInt(object, "AUTOSKINFONT") != 0; }

}  // namespace

// Checking FindProperty first keeps a sub-object with no CONTROLID, which ReadInt would read as 0,
// from matching a control whose id is 0.
const skinfile::SkinObject* ControlSubObject(const skinfile::SkinObject* owner, int32_t type, int32_t id) {
  if (!owner) return nullptr;
  for (const auto& entry : owner->subObjects()) {
    const skinfile::SkinObject& sub = *entry.second;
    skinfile::PropertyValue value;
    if (sub.Type() == type && sub.FindProperty("CONTROLID", &value) && ReadInt(sub, "CONTROLID") == id) return &sub;
  }
  return nullptr;
}

// The owner's skinner is looked up from owner_ on each call; with no owner window, no skinner for
// it or no attached control, there is no sub-object.
const skinfile::SkinObject* ControlSkinner::MatchingSubObject() const {
  Skinner* owner = owner_ ? FindSkinner(owner_) : nullptr;
  if (!owner || !window_) return nullptr;
  return ControlSubObject(owner->object(), kind_.objectType, GetWindowLongA(window_, GWL_ID));
}

bool ControlSkinner::Attach(HWND control) {
  int32_t id = GetWindowLongA(control, GWL_ID);
  HWND parent = GetParent(control);
  if (parent && SendMessageA(parent, WM_SKIN_QUERYSKIP, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(control)))
    return false;
  // window_ must be set before MatchingSubObject, which reads the control's id through it.
  window_ = control;
  const skinfile::SkinObject* match = MatchingSubObject();
  if (match) {
    // The base TakeObject is called directly rather than the override, so ApplyObject's font and
    // placement steps do not run before the control is subclassed.
    SkinElement::TakeObject(match);
    OnObjectApplied();
  }
  if (!Skinner::Attach(control)) {
    // On failure window_ is cleared again so the skinner holds no control.
    window_ = nullptr;
    return false;
  }
  const skinfile::SkinObject* applied = object();
  // With a match, the font is posted with redraw only when no move follows. For example,
  // AUTOSKINFONT=1 and AUTOPLACE=0 posts WM_SETFONT with redraw 1. Without a match, only the
  // applied object's AUTOSKINFONT counts.
  if (match) {
    if (AutoSkinFont(*match)) GiveSkinFont(!AutoPlace(*match));
    if (AutoPlace(*match)) MoveToPlacement(*match);
  } else if (applied && AutoSkinFont(*applied)) {
    GiveSkinFont(true);
  }
  RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  return true;
}

void ControlSkinner::TakeObject(const skinfile::SkinObject* object) { ApplyObject(object); }

// OnObjectApplied runs exactly once on each path, after the final object (the matching sub-object
// when there is one) is in place.
void ControlSkinner::ApplyObject(const skinfile::SkinObject* object) {
  SkinElement::TakeObject(object);
  if (!window_ || !IsWindow(window_)) {
    OnObjectApplied();
    return;
  }
  const skinfile::SkinObject* match = MatchingSubObject();
  if (match) SkinElement::TakeObject(match);
  OnObjectApplied();
  // A sub-object that places the control returns here; the MoveWindow repaint stands in for the
  // full redraw below.
  if (match && AutoPlace(*match)) {
    if (AutoSkinFont(*match)) GiveSkinFont(false);
    MoveToPlacement(*match);
    return;
  }
  const skinfile::SkinObject* applied = this->object();
  // An object without AUTOSKINFONT gives the control its own font back, so a skin change does not
  // leave the previous skin's font on it.
  if (applied && AutoSkinFont(*applied)) GiveSkinFont(false);
  else GiveFontBack(false);
  RedrawWindow(window_, nullptr, nullptr,
               RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

void ControlSkinner::GiveSkinFont(bool redraw) {
  if (!kind_.takesSkinFont || !window_) return;
  const SkinFonts* fonts = SkinResources().fonts;
  HFONT font = fonts && object() ? fonts->FontOf(object()) : nullptr;
  if (!font) return;
  // Posted, so the control's own font is remembered before the skin's replaces it.
  if (fontState_ == FontState::kOwn) {
    // kSaving keeps a second GiveSkinFont, made before the save message arrives, from posting
    // another save that could record the skin's font as the control's own.
    fontState_ = FontState::kSaving;
    PostMessageA(window_, WM_SKIN_SAVEFONT, 0, 0);
  }
  PostMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

void ControlSkinner::GiveFontBack(bool redraw) {
  // State and savedFont_ are reset in every case, so a WM_SKIN_SAVEFONT still queued finds kOwn
  // and is ignored. The font is sent back only if it was actually saved and the control is not
  // being destroyed.
  bool saved = fontState_ == FontState::kSaved;
  fontState_ = FontState::kOwn;
  HFONT font = std::exchange(savedFont_, nullptr);
  if (saved && kind_.takesSkinFont && window_ && IsWindow(window_) && !destroying_)
    SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

void ControlSkinner::MoveToPlacement(const skinfile::SkinObject& object) {
  // MoveWindow wants width and height: a stored {10,20,110,45} puts a 100 x 25 control at (10,20).
  skinfile::Rect r = object.Get<skinfile::Rect>(skinfile::kPlacementOffset);
  MoveWindow(window_, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void ControlSkinner::Detach() {
  // The font goes back first, while window_ is still set; window_ is copied so the final
  // invalidate does not depend on what the base detach leaves in it.
  GiveFontBack(true);
  HWND window = window_;
  Skinner::Detach();
  if (window && IsWindow(window) && !destroying_) InvalidateRect(window, nullptr, TRUE);
}

void ControlSkinner::OnNcDestroy() {
  // The owner is told about the ending child before the base handling, while window_ still names
  // it.
  if (owner_ && IsWindow(owner_))
    SendMessageA(owner_, WM_SKIN_DETACHCHILD, reinterpret_cast<WPARAM>(window_), 0);
  Skinner::OnNcDestroy();
}

bool ControlSkinner::PaintParentBackground(HDC dc) {
  HWND parent = GetParent(window_);
  return parent && SendMessageA(parent, WM_SKIN_PAINTBACKGROUND, reinterpret_cast<WPARAM>(dc),
                                reinterpret_cast<LPARAM>(window_)) != 0;
}

void ControlSkinner::ShowParentThrough() {
  // The screen rectangle is mapped into the parent's client coordinates, and UpdateWindow paints
  // the parent immediately rather than when its queue gets to it.
  SetWindowLongA(window_, GWL_EXSTYLE, GetWindowLongA(window_, GWL_EXSTYLE) | WS_EX_TRANSPARENT);
  HWND parent = GetParent(window_);
  if (!parent) return;
  RECT r;
  GetWindowRect(window_, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  InvalidateRect(parent, &r, TRUE);
  UpdateWindow(parent);
}

LRESULT ControlSkinner::CallSavedHidden(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND window = window_;
  LONG style = GetWindowLongA(window, GWL_STYLE);
  // WS_VISIBLE is cleared only if it was set, and restored only if the window still exists,
  // because the call may destroy the control.
  if (style & WS_VISIBLE) SetWindowLongA(window, GWL_STYLE, style & ~WS_VISIBLE);
  LRESULT result = CallSaved(message, wParam, lParam);
  if ((style & WS_VISIBLE) && IsWindow(window))
    SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) | WS_VISIBLE);
  return result;
}

COLORREF ControlSkinner::Key() const {
  uint32_t key;
  bool on;
  Skin().Transparency(&key, &on);
  return key;
}

void ControlSkinner::RepaintNow() {
  if (!window_ || !IsWindow(window_)) return;
  RECT client;
  GetClientRect(window_, &client);
  skindraw::WindowDc dc(window_, skindraw::WindowDc::kClient);
  canvas_.Fit(dc.get(), client.right, client.bottom);
  // If the canvas cannot be prepared, nothing is drawn or copied.
  if (!canvas_.Ready()) return;
  Paint(canvas_.Dc());
  canvas_.CopyTo(dc.get());
}

void ControlSkinner::OnPaint() {
  RECT client;
  GetClientRect(window_, &client);
  skindraw::PaintDc dc(window_);
  canvas_.Fit(dc.get(), client.right, client.bottom);
  if (!canvas_.Ready()) return;
  Paint(canvas_.Dc());
  canvas_.CopyTo(dc.get());
}

void ControlSkinner::OnMouseMove() {
  if (hovered_) return;
  // TME_LEAVE asks for one WM_MOUSELEAVE; hovered_ stops the request from repeating on every move
  // until that leave resets it.
  TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, window_, HOVER_DEFAULT};
  _TrackMouseEvent(&track);
  hovered_ = true;
  InvalidateRect(window_, nullptr, FALSE);
  UpdateWindow(window_);
}

LRESULT ControlSkinner::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
    // Reporting the background as erased keeps the control from being cleared before its
    // off-screen picture is copied over it.
    case WM_ERASEBKGND: return 1;
    case WM_UPDATEUISTATE: return 0;
    case WM_MOUSEMOVE: {
      // The handle is copied because OnMouseMove paints and the control may be gone afterwards.
      HWND window = window_;
      OnMouseMove();
      return IsWindow(window) ? CallSaved(message, wParam, lParam) : 0;
    }
    case WM_MOUSELEAVE:
      hovered_ = false;
      InvalidateRect(window_, nullptr, FALSE);
      UpdateWindow(window_);
      return 0;
    case WM_SKIN_SAVEFONT:
      // Only a save this skinner posted is acted on. Posted messages keep their order, so
      // WM_GETFONT runs before the queued WM_SETFONT with the skin's font.
      if (fontState_ == FontState::kSaving) {
        savedFont_ = reinterpret_cast<HFONT>(CallSaved(WM_GETFONT, 0, 0));
        fontState_ = FontState::kSaved;
      }
      return 0;
    default: return Skinner::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace skin
