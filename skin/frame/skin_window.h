#pragma once
// The base of every window skinner: lays out the frame parts and elements of its skin
// object, builds the window's region, and attaches control skinners to the window's
// children. Subclassing itself is the Skinner core's.
#include <windows.h>

#include <memory>
#include <vector>

#include "skin/core/skin_messages.h"
#include "skin/core/skinner.h"
#include "skin/file/skin.h"
#include "skin/frame/frame_elements.h"
#include "skin/frame/frame_geometry.h"
#include "skin/menu/popup_menu.h"

namespace skin {

constexpr UINT_PTR kButtonPollTimer = 0x5B01;  // hover polling of frame buttons, 100 ms
constexpr int kElementGap = 4;  // between the caption text and the elements, and between elements

class SkinWindow : public Skinner {
 public:
  SkinWindow() = default;
  ~SkinWindow() override;

  void Paint(HDC) override {}
  void TakeObject(const skinfile::SkinObject* object) override;

  virtual HMENU Menu() const { return GetMenu(window_); }
  virtual bool SetSkinMenu(HMENU menu) { return SetMenu(window_, menu) != FALSE; }
  virtual LRESULT MenuKey(WPARAM, LPARAM) { return 0; }
  virtual int Reserved() { return 0; }
  virtual RECT WindowRect() const;
  virtual void DrawClientBackground(HDC) {}
  // The parts, then the caption, then the after-frame hook.
  virtual void DrawFrame(HDC dc, bool active);
  void Detach() override;
  bool Attach(HWND window) override;
  virtual void BeforeShow(WPARAM, LPARAM) {}
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  virtual RECT MenuBarRect() const { return {}; }
  virtual void AfterFrame(HDC) {}
  virtual HRGN BuildRegion();
  virtual void DrawCaption(HDC) {}

  bool Transparent() const { return transparent_; }
  COLORREF TransparentColor() const { return key_; }
  skinframe::WindowState State() const;
  FrameElement* FindElement(const std::string& name) const;
  // Every element of that name (a skin may give a button one look per active state).
  std::vector<FrameElement*> FindElements(const std::string& name) const;
  // The smallest window at which the frame's parts and elements do not overlap.
  skinframe::MinimumSize MinimumSize() const;
  // Repaints the frame (and with it the frame elements) now.
  virtual void RepaintFrame();
  // The engine-built system menu in the engine's popup, at the cursor or at a point.
  void ShowSystemMenu();
  void ShowSystemMenuAt(POINT screen);
  void ShowSystemMenuBelowCaption();
  // The menu images of SetWindowMenuImages, shown in this window's menus.
  const MenuImages& MenuImageSet() const { return menuImages_; }
  void SetMenuImageSet(const MenuImages& images) { menuImages_ = images; }
  // Menu keys every frame answers itself (Alt+Space); false leaves the key to MenuKey.
  bool OnMenuKey(WPARAM key, LPARAM flags, LRESULT* result);
  // Attaches every child (and its children) as a control with the object's sub-objects.
  void AttachChildren(const skinfile::SkinObject* frameObject);
  // Attaches one child (its own children first) with the skin object its kind and
  // control id select; 0 when the class is not skinned.
  int AttachChild(HWND child, const skinfile::SkinObject* frameObject);

 protected:
  // Default processing with style bits hidden, so the system draws nothing of its frame.
  LRESULT CallSavedWithStyle(UINT message, WPARAM wParam, LPARAM lParam, LONG style);
  LRESULT CallSavedWithoutSysMenu(UINT message, WPARAM wParam, LPARAM lParam);
  // The nine frame parts (sides left out while iconic) as laid out now.
  void DrawParts(HDC dc, bool active);
  // Lays the parts out for the current window size; returns the window size.
  SIZE LayOut();
  // Offers a window-relative mouse message to every element; true when a frame button
  // under the point took it.
  bool OfferToElements(UINT message, POINT point);
  POINT WindowPoint(LPARAM screenPoint) const;
  void PlaceElements(int width, int height);
  // The elements shown now, as last placed.
  std::vector<skinimage::PixelRect> ShownElementRects() const;
  void SetRegion(HRGN region, bool redraw);
  // The object's frame piece and fill colour; empty and button face for objects
  // without a frame (a window may be skinned with an object of any type).
  skinfile::ImagePiece FramePiece(bool active, int part) const;
  COLORREF FrameColor(bool active) const;
  skinfile::NinePart IconicImage(bool active) const;
  // A frame part's share of the region from its image's opaque pixels, placed by the
  // piece's mode; null when the part has no such region.
  HRGN PartRegion(int part) const;
  // Combines every frame area's region into the result by the area's combine mode.
  void CombineAreas(HRGN result, int width, int height);
  // Notes what the window's style lets its buttons do (see State()).
  void ReadButtonStyle();

  skinframe::Parts design_{};
  skinframe::Parts parts_{};
  std::vector<std::unique_ptr<FrameElement>> elements_;
  RECT remembered_ = {};
  bool captionText_ = true;
  bool transparent_ = false;
  COLORREF key_ = 0xFF00FF;
  HRGN region_ = nullptr;  // the region set on the window; the system owns it
  int activeOverride_ = -1;  // the active look while WM_NCACTIVATE is being answered
  MenuImages menuImages_;
  // The style as the window has it, not as it is while bits are hidden for default processing.
  LONG buttonStyle_ = WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX;
  bool hidingStyle_ = false;
};

}  // namespace skin
