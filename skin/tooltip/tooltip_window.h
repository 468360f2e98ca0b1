#pragma once
// The one hint window of the process: created when the engine starts, destroyed when it
// stops. Frame buttons and skinned windows show their hints in it after the show delay;
// the host and the scroll bars show texts in it at once.
#include <windows.h>

#include <string>

#include "skin/core/skin_element.h"
#include "skin/file/skin.h"
#include "skin/tooltip/markup.h"

namespace skintip {

constexpr char kTooltipClass[] = "VeltranixTooltip32";
constexpr UINT_PTR kShowTimer = 1000;
constexpr UINT_PTR kHideTimer = 1010;

// What a type-42 object holds beyond its frame.
struct TipSettings {
  int32_t showDelay = 1000, hideDelay = 8000, placement = 0;
};
TipSettings ReadTipSettings(const skinfile::SkinObject& object);

class TooltipWindow : public skin::TipHost {
 public:
  TooltipWindow();
  ~TooltipWindow() override;
  TooltipWindow(const TooltipWindow&) = delete;
  TooltipWindow& operator=(const TooltipWindow&) = delete;

  bool Create(HINSTANCE instance, HWND owner);
  void Destroy();
  HWND Handle() const { return window_; }

  // A type-42 object becomes the style (its style text goes to the renderer); anything
  // else selects the built-in one.
  void SetStyleObject(const skinfile::SkinObject* object);
  // The current skin's tooltip object, or the built-in one.
  void UseSkinStyle();
  // The skin is about to change: the hint goes and the built-in style takes over.
  void ForgetSkin();
  void SetOwner(skin::SkinElement* owner) { owner_ = owner; }
  // Shows the text at once at the point (the cursor when null); a null text does nothing.
  void ShowNow(const char* text, const POINT* at = nullptr);
  // Hides, then shows the text after the show delay; an empty text only hides.
  void ShowAfterDelay(const std::string& text, const POINT* at = nullptr);
  void Hide();

  const std::string& Text() const { return text_; }
  const TipSettings& Settings() const { return settings_; }

  void ShowFor(skin::SkinElement* owner, const skinfile::SkinObject* style, const std::string& text) override;
  void HideFor(const skin::SkinElement* owner) override;
  void Forget(const skin::SkinElement* owner) override;

  // The class's procedure: finds the object in the property "this".
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Show();
  void OnTimer(UINT_PTR id);
  void OnNcPaint();
  void OnPaint();
  LRESULT OnNcCalcSize(LPARAM lParam);
  // Piece sizes of the frame: left, top, right, bottom thickness.
  RECT FrameThickness() const;
  // The frame and client background of a window of the size.
  void PaintFrame(HDC dc, int width, int height) const;
  const skinfile::Skin& StyleSkin() const;

  HWND window_ = nullptr;
  std::unique_ptr<skinfile::SkinObject> builtIn_;
  skinfile::Skin emptySkin_;
  const skinfile::SkinObject* style_ = nullptr;
  TipSettings settings_;
  std::string text_;
  POINT anchor_ = {};
  skin::SkinElement* owner_ = nullptr;
  bool tracking_ = false;
  RECT storedRect_ = {};
  MarkupRenderer renderer_;
};

// Registered at engine start (false: error 1), unregistered at stop.
bool RegisterTooltipClass(HINSTANCE instance);
void UnregisterTooltipClass(HINSTANCE instance);

// The engine's hint window, or null while the engine is stopped.
TooltipWindow* SharedTooltip();
// Made and plugged in as the elements' hint host at engine start; gone at stop.
bool StartSharedTooltip(HINSTANCE instance);
void StopSharedTooltip();

// For the scroll bars: shows a text in the shared window at a screen point at once, or
// hides it. Nothing while the engine is stopped.
void ShowBarTip(const std::string& text, POINT screenPoint);
void HideBarTip();

}  // namespace skintip
