#pragma once
// Check boxes and radio buttons: seven records (normal, selected, disabled, grayed
// normal and selected, highlighted normal and selected), each a background, a box and
// a text effect, chosen with fallbacks by state; automatic types toggle, cycle or
// select their group on a click.
#include "skin/controls/button_family.h"
#include "skin/controls/control_layout.h"
#include "skin/controls/keyed_image.h"

namespace skin {

class CheckBoxSkin : public ButtonFamilySkin {
 public:
  using ButtonFamilySkin::ButtonFamilySkin;
  void Paint(HDC dc) override;

 protected:
  void ClickAction() override;
  void OnObjectApplied() override;

 private:
  bool Radio() const;
  skinfile::ImagePiece Background(int record) const;
  skinfile::ImagePiece Box(int record) const;
  skinfile::TextStyle Effect(int record) const;
  skinctl::CheckLook Look() const;
  // Checks this automatic radio button and unchecks the rest of its group.
  void SelectInGroup();

  KeyedImage boxes_[skinctl::kRecordCount];  // each record's box at its own size
};

}  // namespace skin
