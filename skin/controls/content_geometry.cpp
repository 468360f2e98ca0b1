/*
 * Geometry and choice functions for the content skinners, computed from style bits, metrics and
 * rectangles without calling the window system; the skinners read these values from their windows
 * and draw what comes back. Each rectangle built by InsideBorder, LayOutHeaderItem or LayOutCombo
 * is clamped so that its right and bottom never fall below its left and top.
 */
#include "skin/controls/content_geometry.h"

#include <algorithm>

#include "skin/file/object_types.h"

namespace skincontent {

// The edges add up: a client edge and a static edge with edge metrics of 2 and 2 give a thickness
// of 3 and 3.
Thickness BorderThickness(uint32_t exStyle, const BorderMetrics& m) {
  Thickness t = {0, 0};
  if (exStyle & kExClientEdge) {
    t.x += m.edgeX;
    t.y += m.edgeY;
  }
  if (exStyle & kExDlgModalFrame) {
    t.x += m.dialogFrame;
    t.y += m.dialogFrame;
  }
  if (exStyle & kExStaticEdge) {
    t.x += 1;
    t.y += 1;
  }
  return t;
}

PixelRect InsideBorder(int width, int height, Thickness border) {
  PixelRect r = {border.x, border.y, width - border.x, height - border.y};
  r.right = std::max(r.left, r.right);
  r.bottom = std::max(r.top, r.bottom);
  return r;
}

// Only codes 1 and 5 through 7 qualify, and only when the skin has scroll bars.
bool TakesOverScrollBars(int osCode, bool skinHasScrollBars) {
  return skinHasScrollBars && (osCode == 1 || (osCode >= 5 && osCode <= 7));
}

bool ComposesContent(int kind) {
  return kind == skinfile::kListBoxType || kind == skinfile::kTreeViewType || kind == skinfile::kIpAddressType;
}

bool RefusesListBox(uint32_t style, bool comboList) {
  return !comboList && (style & (kListBoxOwnerDrawFixed | kListBoxOwnerDrawVariable)) != 0;
}

bool RefusesListView(uint32_t style) { return (style & kListViewOwnerDrawFixed) != 0; }

// The low two bits give the combo type; simple combos and variable owner-drawn ones are refused.
bool RefusesCombo(uint32_t style) { return (style & 3) == kComboSimple || (style & kComboOwnerDrawVariable) != 0; }

// A selection without focus is drawn only with the show-selection-always style; otherwise the
// control draws it.
SelectionLook TreeSelectionLook(bool hasSelection, bool focused, uint32_t style) {
  if (!hasSelection) return SelectionLook::kControl;
  if (focused) return SelectionLook::kActive;
  return (style & kTreeShowSelAlways) ? SelectionLook::kInactive : SelectionLook::kControl;
}

ColourAnswer EditColourAnswer(const ContentColours& colours, bool readOnlyOrDisabled) {
  if (readOnlyOrDisabled) return {colours.disabled, colours.text, true};
  return {colours.back, colours.text, false};
}

HeaderItemLayout LayOutHeaderItem(const PixelRect& item, int marginLeft, int marginRight, int itemFormat,
                                  bool pressed) {
  HeaderItemLayout out = {};
  out.shift = pressed ? 1 : 0;
  // A pressed item shifts the whole text rectangle one pixel right and down.
  out.text = {item.left + marginLeft + out.shift, item.top + out.shift, item.right - marginRight + out.shift,
              item.bottom + out.shift};
  out.format = kTextSingleLine | kTextVCenter | kTextWordEllipsis;
  if ((itemFormat & 3) == kHeaderCenter) out.format |= kTextCenter;
  else if ((itemFormat & 3) == kHeaderRight) out.format |= kTextRight;
  out.arrow = (itemFormat & (kHeaderSortUp | kHeaderSortDown)) != 0;
  out.arrowUp = (itemFormat & kHeaderSortUp) != 0;
  // For item {0,0,100,20}, margins 4 and 4 and a sort flag: text right is 96, the arrow takes
  // {88,6,96,14} and the text shrinks to right 84.
  if (out.arrow) {
    // The arrow sits at the right end of the text room; the text gives way when it fits.
    int right = out.text.right;
    int top = out.text.top + (out.text.bottom - out.text.top - kSortArrowSize) / 2;
    out.arrowRect = {right - kSortArrowSize, top, right, top + kSortArrowSize};
    out.text.right = std::max(out.text.left, right - kSortArrowSize - 4);
  }
  // Keeps the width from going negative when the margins are wider than the item.
  out.text.right = std::max(out.text.left, out.text.right);
  return out;
}

ComboLayout LayOutCombo(const PixelRect& c, const ComboMargins& m) {
  ComboLayout out;
  out.inner = {c.left + m.left, c.top + m.top, c.right - m.right, c.bottom - m.bottom};
  // The button's left is measured from the client edge rather than the margin: a 100-wide client
  // with right margin 2 gives a button from 82 to 98.
  out.button = {c.right - kComboButtonWidth, c.top + m.top, c.right - m.right, c.bottom - m.bottom};
  // The text field sits 1 pixel inside the margins and stops 2 pixels short of the button.
  out.textField = {c.left + m.left + 1, c.top + m.top + 1, out.button.left - 2, c.bottom - m.bottom - 1};
  for (PixelRect* r : {&out.inner, &out.button, &out.textField}) {
    r->right = std::max(r->left, r->right);
    r->bottom = std::max(r->top, r->bottom);
  }
  return out;
}

bool InButtonColumn(const PixelRect& c, const ComboMargins& m, int x) {
  // For a 100-wide client with right margin 2, x from 84 through 97 counts as over the button.
  return x >= c.right - kComboButtonHotWidth && x < c.right - m.right;
}

ButtonLook ComboButtonLook(bool disabled, int state) {
  if (disabled) return ButtonLook::kDisabled;
  if (state == kButtonHover) return ButtonLook::kHovered;
  if (state == kButtonPressed) return ButtonLook::kPressed;
  return ButtonLook::kNormal;
}

ComboText ComboTextLook(bool hasSelection, bool focused, bool disabled) {
  if (!hasSelection) return ComboText::kNone;
  if (disabled) return ComboText::kDisabled;
  return focused ? ComboText::kFocused : ComboText::kNormal;
}

FieldFill ComboFieldFill(bool focused, bool disabled) {
  if (disabled) return FieldFill::kDisabled;
  return focused ? FieldFill::kFocus : FieldFill::kNone;
}

}  // namespace skincontent
