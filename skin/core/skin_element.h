#pragma once
// The root of every skinned thing: a bound skin object and a tooltip text.
#include <windows.h>

#include <string>

#include "skin/file/skin_object.h"

namespace skin {

class SkinElement {
 public:
  virtual ~SkinElement() = default;
  virtual void Paint(HDC dc) = 0;
  virtual void TakeObject(const skinfile::SkinObject* object) { object_ = object; }
  virtual std::string TipText() const { return tip_; }
  virtual void SetTipText(const std::string& text) { tip_ = text; }
  // The skin's default tooltip object (type 42), or null.
  virtual const skinfile::SkinObject* TipStyleObject() const { return nullptr; }
  virtual void HideTip();
  virtual void ShowTip();

  const skinfile::SkinObject* object() const { return object_; }

 protected:
  std::string tip_;
  const skinfile::SkinObject* object_ = nullptr;
};

}  // namespace skin
