/*
 * Declares the skinner for stand-alone scroll-bar controls. It keeps its own copy of range, page,
 * position and track position, filled when a posted sync message arrives, and answers scroll-bar
 * messages from it. Mouse input sets the zone and press state that Layout and Paint read, and
 * OnObjectApplied sets the part sizes from the skin.
 */
#pragma once
// The skinner of stand-alone scroll-bar controls (class "ScrollBar").
#include "skin/controls/control_skinner.h"
#include "skin/scrollbar/scroll_geometry.h"

namespace skin {

class ScrollBarSkin : public ControlSkinner {
 public:
  using ControlSkinner::ControlSkinner;
  bool Attach(HWND control) override;
  void Paint(HDC dc) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  bool Synced() const { return synced_; }
  const skinscroll::ScrollValues& Values() const { return values_; }
  skinscroll::ControlLayout Layout() const;

 protected:
  void OnObjectApplied() override;

 private:
  bool Vertical() const;
  int ZoneAt(LPARAM clientPoint) const;
  int PositionAt(LPARAM clientPoint) const;
  void Notify(int code, int pos);
  void Redraw();
  void ReadValues();
  LRESULT OnSetScrollInfo(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetScrollInfo(LPARAM lParam);
  void OnButtonDown(LPARAM lParam);
  void OnMouseMove(WPARAM wParam, LPARAM lParam);
  void OnButtonUp(LPARAM lParam);

  bool synced_ = false;
  skinscroll::ScrollValues values_;
  int zone_ = skinscroll::kControlNone;  // under the mouse, or pressed
  bool pressed_ = false;
  bool tracking_ = false;  // a mouse-leave is asked for
  // Last drag value drawn; moves that keep the same value skip the redraw.
  int lastTrack_ = 0;
  int arrowLength_ = 0, thumbLength_ = 0, insetBefore_ = 0, insetAfter_ = 0;
};

}  // namespace skin
