#pragma once
// The dialog-frame skinner: paints a window's frame, caption and client background
// from a frame object. A window without a dialog frame only gets its client painted.
#include "skin/draw/gdi_scoped.h"
#include "skin/frame/skin_window.h"
#include "skin/menu/menu_bar.h"

namespace skin {

class DialogSkin : public SkinWindow {
 public:
  void TakeObject(const skinfile::SkinObject* object) override;
  bool Attach(HWND window) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void DrawCaption(HDC dc) override;

 protected:
  bool Framed() const { return (savedStyle_ & (WS_DLGFRAME | DS_MODALFRAME)) != 0; }
  bool Resizable() const;
  void ResizeToFit();
  LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
  void OnNcPaint(WPARAM wParam);
  LRESULT OnNcHitTest(LPARAM lParam);
  LRESULT OnNcActivate(WPARAM wParam, LPARAM lParam);
  LRESULT OnEraseBackground(HDC dc);
  LRESULT OnPaintChildBackground(HDC childDc, HWND child);
  // WM_CTLCOLORSTATIC and WM_CTLCOLORBTN of statics and buttons: no box of the
  // system's colour around them on the skinned client.
  LRESULT OnControlColor(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnNcButton(UINT message, WPARAM wParam, LPARAM lParam);
  void OnButtonPoll();
  bool OverShownButton(POINT point);
  LRESULT OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam);
  void DrawIconicLook();
  void BuildBackground();
  // The client part drawn over the whole client area.
  void PaintBackground(HDC dc, int width, int height, COLORREF fill, bool* stretched);

  // The drawn frame parts, per active look, kept until the size, the iconic state or the
  // object changes; and the off-screen image every frame paint goes through.
  struct FrameImage {
    skindraw::MemoryCanvas image;
    bool iconic = false;
  };
  void PaintFrameImage(HDC dc, SIZE size, bool active);
  // The top, left, right and bottom strips of the frame.
  void CopyStrips(HDC dest, HDC source, SIZE size);

  LONG savedStyle_ = 0;
  FrameImage frameImages_[2];
  skindraw::MemoryCanvas paintImage_;
  skindraw::OwnedFont captionFont_;
  skindraw::MemoryCanvas background_;
  skindraw::OwnedBrush backgroundBrush_;  // made from background_ when a control asks for it
  RECT backgroundWindow_ = {};  // the window rectangle the cache was built for
  bool fullRedrawPending_ = false;
};

class ShapedWindowSkin : public DialogSkin {
 public:
  void TakeObject(const skinfile::SkinObject* object) override;
  bool Attach(HWND window) override;
  void Detach() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void RepaintFrame() override;

 private:
  void Shape();
  POINT ClientToWindow(LPARAM clientPoint) const;

  LONG savedExStyle_ = 0;
  bool captionDrag_ = false;
};

// A frame window with a skinned menu bar: the window's menu is taken from the system
// and drawn, tracked and opened by the bar under the caption.
class MenuFrameSkin : public DialogSkin {
 public:
  void TakeObject(const skinfile::SkinObject* object) override;
  bool Attach(HWND window) override;
  void Detach() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  HMENU Menu() const override;
  bool SetSkinMenu(HMENU menu) override;
  LRESULT MenuKey(WPARAM key, LPARAM flags) override;
  RECT MenuBarRect() const override;
  void AfterFrame(HDC dc) override;
  MenuBar* Bar() const { return bar_.get(); }

 private:
  void UseLook();
  void FitBar();

  std::unique_ptr<MenuBar> bar_;
  int barHeight_ = 0;
};

}  // namespace skin
