#pragma once
// The base of every window skinner: subclasses its window through one shared window
// procedure (the skinner pointer lives in the window property "OBJECT"), lays out the
// frame parts and elements of its skin object and paints the frame off screen.
#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "skin/file/skin.h"
#include "skin/frame/frame_elements.h"
#include "skin/frame/frame_geometry.h"
#include "skin/frame/skin_element.h"

namespace skin {

constexpr UINT WM_SKIN_PAINTBACKGROUND = 6037;
constexpr UINT_PTR kButtonPollTimer = 0x5B01;  // hover polling of frame buttons, 100 ms

LRESULT CALLBACK SkinnedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

class SkinWindow : public SkinElement {
 public:
  SkinWindow() = default;
  ~SkinWindow() override;
  SkinWindow(const SkinWindow&) = delete;
  SkinWindow& operator=(const SkinWindow&) = delete;

  void Paint(HDC) override {}
  void TakeObject(const skinfile::SkinObject* object) override;

  virtual HMENU Menu() const { return GetMenu(window_); }
  virtual bool SetSkinMenu(HMENU menu) { return SetMenu(window_, menu) != FALSE; }
  virtual LRESULT MenuKey(WPARAM, LPARAM) { return 0; }
  virtual bool CanStayWithoutObject() const { return false; }
  virtual void OnNcDestroy();
  virtual int Reserved() { return 0; }
  virtual RECT WindowRect() const;
  virtual void DrawClientBackground(HDC) {}
  // The parts, then the caption, then the after-frame hook.
  virtual void DrawFrame(HDC dc, bool active);
  virtual void Detach();
  virtual LONG_PTR Attach(HWND window);
  virtual void BeforeShow(WPARAM, LPARAM) {}
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  virtual RECT MenuBarRect() const { return {}; }
  virtual void AfterFrame(HDC) {}
  virtual HRGN BuildRegion();
  virtual void DrawCaption(HDC) {}

  HWND Handle() const { return window_; }
  bool Subclassed() const { return saved_ != nullptr; }
  bool Transparent() const { return transparent_; }
  COLORREF TransparentColor() const { return key_; }
  skinframe::WindowState State() const;
  FrameElement* FindElement(const std::string& name) const;
  // Repaints the frame (and with it the frame elements) now.
  virtual void RepaintFrame();
  // The engine-built system menu at the cursor.
  void ShowSystemMenu();
  // Child windows attached as controls (the skinners are owned by the registry).
  void AttachChildren(const skinfile::SkinObject* frameObject);
  // Attaches one child (its own children first) with the skin object its kind and
  // control id select; 0 when the class is not skinned.
  int AttachChild(HWND child, const skinfile::SkinObject* frameObject);
  void DropChild(HWND child) { children_.erase(child); }

 protected:
  LRESULT CallSaved(UINT message, WPARAM wParam, LPARAM lParam);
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
  void SetRegion(HRGN region, bool redraw);
  // The object's frame piece and fill colour; empty and button face for objects
  // without a frame (a window may be skinned with an object of any type).
  skinfile::ImagePiece FramePiece(bool active, int part) const;
  COLORREF FrameColor(bool active) const;
  skinfile::NinePart IconicImage(bool active) const;
  // Combines every frame area's region into the result by the area's combine mode.
  void CombineAreas(HRGN result, int width, int height);
  void EnableButtonsFromStyle();

  skinframe::Parts design_{};
  skinframe::Parts parts_{};
  HWND window_ = nullptr;
  WNDPROC saved_ = nullptr;
  std::vector<std::unique_ptr<FrameElement>> elements_;
  std::map<HWND, SkinWindow*> children_;
  RECT remembered_ = {};
  bool destroying_ = false;
  bool captionText_ = true;
  bool transparent_ = false;
  COLORREF key_ = 0xFF00FF;
  HRGN region_ = nullptr;  // the region set on the window; the system owns it
  int activeOverride_ = -1;  // the active look while WM_NCACTIVATE is being answered
};

}  // namespace skin
