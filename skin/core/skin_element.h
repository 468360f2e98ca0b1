#pragma once
// The root of every skinned thing: a bound skin object and a tooltip text.
#include <windows.h>

#include <string>

#include "skin/file/skin_object.h"

namespace skin {

class SkinElement;

// The shared hint window as the elements see it.
class TipHost {
 public:
  virtual ~TipHost() = default;
  // Shows the element's hint after the style object's show delay.
  virtual void ShowFor(SkinElement* owner, const skinfile::SkinObject* style, const std::string& text) = 0;
  // Hides the hint when it is the element's.
  virtual void HideFor(const SkinElement* owner) = 0;
  // The element goes away: it is no longer asked for its text.
  virtual void Forget(const SkinElement* owner) = 0;
};
void SetTipHost(TipHost* host);
TipHost* CurrentTipHost();

class SkinElement {
 public:
  virtual ~SkinElement();
  virtual void Paint(HDC dc) = 0;
  virtual void TakeObject(const skinfile::SkinObject* object) { object_ = object; }
  virtual std::string TipText() const { return tip_; }
  virtual void SetTipText(const std::string& text) { tip_ = text; }
  // The skin's default tooltip object (type 42), or null.
  virtual const skinfile::SkinObject* TipStyleObject() const { return nullptr; }
  // Hides the shared hint when it is this element's.
  virtual void HideTip();
  // Shows this element's hint in the shared window after the delay (not when empty).
  virtual void ShowTip();

  const skinfile::SkinObject* object() const { return object_; }

 protected:
  std::string tip_;
  const skinfile::SkinObject* object_ = nullptr;
};

}  // namespace skin
