#pragma once
// The geometry and choices of the content controls (edits, lists, trees, headers and
// combo boxes), kept apart from the window system: border thickness, which look a
// selection or a drop button takes, where header texts and combo parts go, and which
// colours a control's parent hands out.
#include <cstdint>

#include "skin/image/image.h"

namespace skincontent {

using skinimage::PixelRect;

// Style bits as the window system numbers them.
constexpr uint32_t kExDlgModalFrame = 0x1, kExClientEdge = 0x200, kExStaticEdge = 0x20000;
constexpr uint32_t kTreeShowSelAlways = 0x20;
constexpr uint32_t kComboSimple = 1, kComboDropDown = 2, kComboDropDownList = 3;
constexpr uint32_t kComboOwnerDrawFixed = 0x10, kComboOwnerDrawVariable = 0x20;
constexpr uint32_t kListBoxOwnerDrawFixed = 0x10, kListBoxOwnerDrawVariable = 0x20;
constexpr uint32_t kListViewOwnerDrawFixed = 0x400;
// Header item formats and text formats.
constexpr int kHeaderRight = 1, kHeaderCenter = 2, kHeaderSortDown = 0x200, kHeaderSortUp = 0x400;
constexpr uint32_t kTextCenter = 0x1, kTextRight = 0x2, kTextVCenter = 0x4, kTextSingleLine = 0x20,
                   kTextWordEllipsis = 0x40000;

struct Thickness {
  int x, y;
};
// System metrics the border is measured with: the 3-D edge and the dialog frame.
struct BorderMetrics {
  int edgeX, edgeY, dialogFrame;
};
// How far the control's border reaches in from its window edge.
Thickness BorderThickness(uint32_t exStyle, const BorderMetrics& metrics);
// The window rectangle (at 0, 0) less the border: what the control paints itself.
PixelRect InsideBorder(int width, int height, Thickness border);

// The window scroll-bar engine takes a control's bars on NT systems (XP and the later
// ones, which report no version code of their own) when the skin draws scroll bars.
bool TakesOverScrollBars(int osCode, bool skinHasScrollBars);

// Which control kinds compose their content over the skin background (the others keep
// their own painting and are skinned through colours, border and scroll bars).
bool ComposesContent(int kind);

// A list box or list view that keeps the system look for its style; the drop-down list
// of a combo box is always skinned.
bool RefusesListBox(uint32_t style, bool comboList);
bool RefusesListView(uint32_t style);
bool RefusesCombo(uint32_t style);

// The tree view's selection: left to the control, or drawn in the active (focused) or
// inactive look.
enum class SelectionLook { kControl, kActive, kInactive };
SelectionLook TreeSelectionLook(bool hasSelection, bool focused, uint32_t style);

// Colours of a content control: back, text and disabled (0x00BBGGRR).
struct ContentColours {
  uint32_t back, text, disabled;
};
// What the parent answers for a control's colour message: the DC's colours and which
// of the two brushes (the back colour's or the disabled colour's).
struct ColourAnswer {
  uint32_t back, text;
  bool disabledBrush;
};
// An edit that is read-only or disabled asks through its static colour message.
ColourAnswer EditColourAnswer(const ContentColours& colours, bool readOnlyOrDisabled);

// Header items: the text rectangle (inside the item, narrowed by the background's
// left and right margins and by the sort arrow), its format, and the arrow's place.
struct HeaderItemLayout {
  PixelRect text;
  uint32_t format;
  bool arrow, arrowUp;
  PixelRect arrowRect;  // a square the arrow is drawn centred in
  int shift;            // the pressed item's content moves right and down by this
};
constexpr int kSortArrowSize = 8;
HeaderItemLayout LayOutHeaderItem(const PixelRect& item, int marginLeft, int marginRight, int itemFormat,
                                  bool pressed);

// Combo boxes: the drop button is 18 pixels wide; the mouse counts as over it from 16
// pixels inside the right edge.
constexpr int kComboButtonWidth = 18, kComboButtonHotWidth = 16;
struct ComboMargins {
  int left, top, right, bottom;
};
struct ComboLayout {
  PixelRect inner;      // inside the border
  PixelRect textField;  // where the selected text goes
  PixelRect button;     // the drop button
};
ComboLayout LayOutCombo(const PixelRect& client, const ComboMargins& margins);
bool InButtonColumn(const PixelRect& client, const ComboMargins& margins, int x);

enum class ButtonLook { kNormal, kHovered, kPressed, kDisabled };
enum ButtonState { kButtonNormal = 0, kButtonHover = 1, kButtonPressed = 2 };
ButtonLook ComboButtonLook(bool disabled, int state);

// The selected text of a combo: none without a selection, else in its focused,
// disabled or normal colour.
enum class ComboText { kNone, kFocused, kDisabled, kNormal };
ComboText ComboTextLook(bool hasSelection, bool focused, bool disabled);
// The text field's fill: none (the back colour shows), the focus or the disabled colour.
enum class FieldFill { kNone, kFocus, kDisabled };
FieldFill ComboFieldFill(bool focused, bool disabled);

}  // namespace skincontent
