/*
 * Skins check boxes and radio buttons from named fields of the skin object. Each look record, such
 * as NORMAL or SELECTED, has a background image, a box image and a text effect. Paint asks Look
 * which records fit the button's state, then draws the background or the parent's, the box from a
 * keyed image cached per record, and the label. A click updates the check word; an automatic radio
 * button instead checks itself and unchecks its group siblings.
 */
#include "skin/controls/check_box_skin.h"

#include <string>
#include <vector>

#include "skin/draw/gdi_draw.h"
#include "skin/draw/gdi_scoped.h"
#include "skin/file/object_types.h"

namespace skin {

namespace {

// Indexed by record number; record 1 with "BOXIMAGE" gives the field name "SELECTED.BOXIMAGE".
const char* const kRecordNames[skinctl::kRecordCount] = {
    "NORMAL", "SELECTED", "DISABLED", "GRAYEDNORMAL", "GRAYEDSELECTED", "HIGHLIGHTEDNORMAL", "HIGHLIGHTEDSELECTED",
};

std::string FieldName(int record, const char* field) { return std::string(kRecordNames[record]) + "." + field; }

}  // namespace

bool CheckBoxSkin::Radio() const { return Kind() == skinfile::kRadioButtonType; }

skinfile::ImagePiece CheckBoxSkin::Background(int record) const {
  return Field<skinfile::ImagePiece>(FieldName(record, "BACKGROUNDIMAGE").c_str());
}

skinfile::ImagePiece CheckBoxSkin::Box(int record) const {
  return Field<skinfile::ImagePiece>(FieldName(record, "BOXIMAGE").c_str());
}

skinfile::TextStyle CheckBoxSkin::Effect(int record) const {
  return Field<skinfile::TextStyle>(FieldName(record, "TEXTEFFECT").c_str());
}

skinctl::CheckLook CheckBoxSkin::Look() const {
  // CallSaved is not const, hence the cast; the pushed bit comes from the saved procedure's
  // BM_GETSTATE.
  LRESULT state = const_cast<CheckBoxSkin*>(this)->CallSaved(BM_GETSTATE, 0, 0);
  skinctl::CheckInputs in;
  in.radio = Radio();
  in.enabled = IsWindowEnabled(window_) != FALSE;
  in.pushed = (state & BST_PUSHED) != 0;
  in.focused = GetFocus() == window_;
  in.checked = CheckState() == skinctl::kChecked;
  in.pressed = Pressed();
  in.hovered = Hovered();
  return skinctl::ChooseCheckLook(
      in, [&](int record, bool box) { return HasImage(Skin(), box ? Box(record) : Background(record)); });
}

void CheckBoxSkin::Paint(HDC dc) {
  RECT client;
  GetClientRect(window_, &client);
  if (!object() || client.right <= 0 || client.bottom <= 0) return;
  skinctl::CheckLook look = Look();
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  // A TRANSPARENT object shows the parent's background, or the button face colour when that cannot
  // be painted.
  if (Field<int32_t>("TRANSPARENT")) {
    if (!PaintParentBackground(dc)) skindraw::FillSolid(dc, client, face);
  } else {
    skindraw::DrawImagePiece(dc, client, Background(look.background), Skin(), face, true);
  }
  skinfile::ImagePiece box = Box(look.box);
  // Without a box image, the layout gets a 0 x 0 box and no box is drawn.
  int boxWidth = HasImage(Skin(), box) ? box.right - box.left : 0;
  int boxHeight = HasImage(Skin(), box) ? box.bottom - box.top : 0;
  skinctl::CheckLayout layout = skinctl::LayOutCheck(Style(), {0, 0, client.right, client.bottom}, boxWidth, boxHeight);
  KeyedImage& image = boxes_[look.box];
  // The keyed image is built only when it does not already hold one of this size. OnObjectApplied
  // drops every cached image, so a newly applied object is drawn afresh.
  if (boxWidth > 0 && boxHeight > 0 && !image.Holds(boxWidth, boxHeight)) {
    COLORREF key = Key();
    RECT all = {0, 0, boxWidth, boxHeight};
    image.Build(dc, boxWidth, boxHeight, key,
                [&](HDC target) { skindraw::DrawImagePiece(target, all, box, Skin(), key, true); });
  }
  if (boxWidth > 0 && boxHeight > 0) image.Draw(dc, layout.box.left, layout.box.top);
  RECT text = {layout.text.left, layout.text.top, layout.text.right, layout.text.bottom};
  // The label is read up to 199 bytes.
  DrawLabel(dc, text, Effect(look.text), 199);
}

void CheckBoxSkin::ClickAction() {
  uint32_t style = Style();
  // An automatic radio button selects itself within its group instead of changing its own check
  // word.
  if ((style & 0xF) == skinctl::kAutoRadioButton) {
    SelectInGroup();
    return;
  }
  WORD word = static_cast<WORD>(GetWindowWord(window_, 0));
  WORD next = skinctl::ClickedCheckWord(style, word);
  // The next word comes from the style and the current word, and it is written only when it
  // differs.
  if (next != word) SetWindowWord(window_, 0, next);
}

void CheckBoxSkin::SelectInGroup() {
  SetCheckState(skinctl::kChecked);
  std::vector<HWND> siblings;
  std::vector<skinctl::RadioSibling> kinds;
  size_t self = 0;
  // Walks every sibling in z-order and records its WS_GROUP bit, whether its WM_GETDLGCODE answer
  // includes DLGC_RADIOBUTTON, and this control's position.
  for (HWND w = GetWindow(window_, GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w == window_) self = siblings.size();
    siblings.push_back(w);
    bool group = (GetWindowLongA(w, GWL_STYLE) & WS_GROUP) != 0;
    bool radio = (SendMessageA(w, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
    kinds.push_back({group, radio});
  }
  // Each pair from RadioGroupChecks is a sibling index and a check value, sent as BM_SETCHECK;
  // siblings destroyed in the meantime are skipped.
  for (const auto& check : skinctl::RadioGroupChecks(kinds, self))
    if (IsWindow(siblings[check.first])) SendMessageA(siblings[check.first], BM_SETCHECK, check.second, 0);
}

void CheckBoxSkin::OnObjectApplied() {
  for (KeyedImage& image : boxes_) image.Drop();
}

}  // namespace skin
