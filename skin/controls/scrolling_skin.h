#pragma once
// The base of the controls that scroll their own content (edits, list boxes, list
// views, tree views, IP-address controls). The control keeps its own rendering; the
// skinner changes three things: list boxes, trees and address controls are composed
// over the skin's BACKGROUND image (fixed while the content scrolls), the border ring
// comes from BORDER, and the scroll bars go to the window scroll-bar engine. Its
// colours (back, text, disabled) answer the parent's colour messages.
#include <windows.h>

#include "skin/controls/content_geometry.h"
#include "skin/controls/control_skinner.h"
#include "skin/draw/gdi_scoped.h"
#include "skin/file/value_types.h"

namespace skin {

class ScrollingSkin : public ControlSkinner {
 public:
  using ControlSkinner::ControlSkinner;
  ~ScrollingSkin() override;

  bool Attach(HWND control) override;
  void Detach() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Composes the content over the background into a DC of the client size.
  void Paint(HDC dc) override;

  // The parent's answer to the control's colour message: sets the DC's colours and
  // gives a brush this skinner owns, or null when the control does not ask that way.
  virtual HBRUSH ColourAnswer(UINT message, HDC dc);

  skincontent::ContentColours Colours() const;
  bool ScrollBarsTaken() const { return scrollBarsTaken_; }

 protected:
  // False keeps a control of this style in the system look.
  virtual bool Accepts(HWND) const { return true; }
  // The colour the control fills its empty background with; those pixels show the skin
  // background after composing.
  virtual COLORREF KeyColour() const { return GetSysColor(COLOR_WINDOW); }
  // Draws over the composed content (a tree's selection).
  virtual void PaintOver(HDC) {}
  void OnObjectApplied() override;
  // WM_SKIN_ATTACHSYNC: the control takes the skin's colours.
  virtual void OnAttachSync() {}

  // The control's own handling with WS_VISIBLE hidden, so it moves no pixels itself.
  LRESULT CallHidden(UINT message, WPARAM wParam, LPARAM lParam);
  // CallHidden (or a plain call when `hide` is false), then a full redraw when the
  // bar's position moved.
  LRESULT CallScrolling(UINT message, WPARAM wParam, LPARAM lParam, int bar, bool hide = true);
  void RedrawAll();
  void InvalidateAndUpdate();

  bool HasObject() const { return object() != nullptr; }
  bool HasBorderImage() const;
  bool GetNinePart(const char* name, skinfile::NinePart* out) const;
  bool GetPiece(const char* name, skinfile::ImagePiece* out) const;
  bool HasImage(const char* imageName) const;

  skindraw::OwnedBrush backBrush_, disabledBrush_;

 private:
  void OnScrollBarSync();
  void OnNcPaint(HRGN update);
  void OnPaintMessage();
  void DrawBackground(HDC dc, const RECT& client);

  bool scrollBarsTaken_ = false;
  bool syncPosted_ = false;
};

int ScrollPosition(HWND window, int bar);

}  // namespace skin
