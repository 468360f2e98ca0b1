#pragma once
// The buttons and areas a skinned frame is decorated with, built from the frame
// object's sub-objects (types 3 and 38) and positioned in window co-ordinates.
#include <windows.h>

#include <string>
#include <vector>

#include "skin/file/frame_fields.h"
#include "skin/frame/frame_geometry.h"
#include "skin/core/skin_element.h"

namespace skin {

class SkinWindow;

class FrameElement : public SkinElement {
 public:
  explicit FrameElement(SkinWindow& owner) : owner_(owner) {}
  void TakeObject(const skinfile::SkinObject* object) override;
  const skinfile::SkinObject* TipStyleObject() const override;

  std::string Name() const { return object_ ? object_->Name() : std::string(); }
  void Place(const skinframe::Parts& designParts, int width, int height);
  // Where the element goes before placing: its design rectangle and anchors, and whether
  // it gives its place up in this window state.
  skinframe::ElementPlan Plan(const skinframe::WindowState& state) const;
  void PlaceAt(const skinimage::PixelRect& r) { rect_ = {r.left, r.top, r.right, r.bottom}; }
  virtual bool Visible(const skinframe::WindowState& state) const;
  const RECT& Rect() const { return rect_; }
  // Under the window-relative point (visible, and for buttons enabled and opaque there).
  virtual bool Hit(POINT point) const;
  virtual bool IsButton() const { return false; }
  // A window-relative mouse message; true when the element used it.
  virtual bool OnMouse(UINT message, POINT point) { return false; }
  // The element's share of the window region, in window co-ordinates (null: none).
  virtual HRGN Region() const;

 protected:
  SkinWindow& owner_;
  skinfile::ElementFields fields_;
  RECT rect_ = {};
};

class FrameButton : public FrameElement {
 public:
  using FrameElement::FrameElement;
  void TakeObject(const skinfile::SkinObject* object) override;
  void Paint(HDC dc) override;
  bool Visible(const skinframe::WindowState& state) const override;
  bool Hit(POINT point) const override;
  // Under the point whether enabled or not (a press there must not drag the window).
  bool Over(POINT point) const;
  bool IsButton() const override { return true; }
  bool OnMouse(UINT message, POINT point) override;

  int Action() const { return button_.action; }
  int State() const { return state_; }
  void SetState(int state) { state_ = state; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

 private:
  int LookIndex(const skinframe::WindowState& state) const;
  const skinfile::ImagePiece* Piece(int index) const;
  bool HasImage(int index) const;
  void Fire();

  skinfile::ButtonFields button_;
  int state_ = 3;
  bool enabled_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  std::vector<skinimage::PixelRect> region_;  // opaque pixels, relative to the button
  bool hasRegion_ = false;
};

class FrameArea : public FrameElement {
 public:
  using FrameElement::FrameElement;
  void TakeObject(const skinfile::SkinObject* object) override;
  void Paint(HDC dc) override;
  HRGN Region() const override;
  int HitCode() const { return area_.hitCode; }
  int CombineMode() const { return area_.combineMode; }
  bool ReplacesCaption() const { return area_.replacesCaption == 1; }

 private:
  skinfile::AreaFields area_;
};

}  // namespace skin
