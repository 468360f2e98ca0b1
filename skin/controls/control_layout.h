#pragma once
// Where the simple controls put their parts and which look they show, kept apart from
// the window system: content placement by button style, the push-button look, the
// check-box and radio records with their fallbacks, the box and text of a check box,
// the click actions and radio groups, the group-box caption, the progress-bar values
// and bar, and the static control's content and text format. Style bits and text
// formats carry the window system's numbers.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "skin/image/image.h"

namespace skinctl {

using skinimage::PixelRect;

// Button types (style & 0xF) and style bits.
enum ButtonType : uint32_t {
  kPushButton = 0, kDefPushButton = 1, kCheckBox = 2, kAutoCheckBox = 3, kRadioButton = 4, k3State = 5,
  kAuto3State = 6, kGroupBox = 7, kUserButton = 8, kAutoRadioButton = 9, kPushBox = 0xA, kOwnerDraw = 0xB,
};
constexpr uint32_t kBsLeftText = 0x20, kBsIcon = 0x40, kBsBitmap = 0x80;
constexpr uint32_t kBsLeft = 0x100, kBsRight = 0x200, kBsCenter = 0x300;
constexpr uint32_t kBsTop = 0x400, kBsBottom = 0x800, kBsVCenter = 0xC00, kBsMultiline = 0x2000;

// Text formats.
constexpr uint32_t kDtCenter = 0x1, kDtRight = 0x2, kDtVCenter = 0x4, kDtWordBreak = 0x10, kDtSingleLine = 0x20;
constexpr uint32_t kDtNoPrefix = 0x800, kDtEditControl = 0x2000, kDtRtlReading = 0x20000;

// Check states (the low two bits of the button's state word).
enum CheckState : int { kUnchecked = 0, kChecked = 1, kIndeterminate = 2 };

inline int Width(const PixelRect& r) { return r.right - r.left; }
inline int Height(const PixelRect& r) { return r.bottom - r.top; }

// Check boxes and radio buttons start their content at the left; push buttons centre it.
bool IsCheckLike(uint32_t style);

// Where an element of w x h goes inside r by the button style.
PixelRect PlaceContent(uint32_t style, const PixelRect& r, int w, int h);

// The format a button's text is measured and drawn with.
uint32_t ButtonTextFormat(uint32_t style, bool rightToLeft);

// Push buttons: the six looks in the order the object stores them.
enum PushLook : int { kPushNormal, kPushPressed, kPushDefault, kPushFocused, kPushHighlighted, kPushDisabled };
struct PushInputs {
  bool disabled = false;
  bool pushed = false;       // BST_PUSHED of the control
  bool pressed = false;      // the mouse or Space is down on it
  bool hovered = false;
  bool hasHighlightImage = false;
  bool checked = false;      // BST_CHECKED of the control
  bool focused = false;
  bool isDefault = false;
};
PushLook ChoosePushLook(const PushInputs& in);

// Check boxes and radio buttons: the seven records in the order the object stores them.
enum CheckRecord : int {
  kRecNormal, kRecSelected, kRecDisabled, kRecGrayedNormal, kRecGrayedSelected, kRecHighlightedNormal,
  kRecHighlightedSelected, kRecordCount
};
struct CheckInputs {
  bool radio = false;
  bool enabled = true;
  bool pushed = false;   // BST_PUSHED of the control
  bool focused = false;
  bool checked = false;  // indeterminate counts as unchecked
  bool pressed = false;  // the mouse or Space is down on it
  bool hovered = false;
};
struct CheckLook {
  int background, box, text;  // records
};
// The records to draw from; `has` says whether a record's background (false) or box
// (true) image is present.
CheckLook ChooseCheckLook(const CheckInputs& in, const std::function<bool(int record, bool box)>& has);

// A check box's box and text area inside the content rectangle.
struct CheckLayout {
  PixelRect box, text;
};
CheckLayout LayOutCheck(uint32_t style, const PixelRect& content, int boxWidth, int boxHeight);

// The state word after a click completes on an automatic check box, 3-state box or radio
// button (bits other than the check state kept); other types keep the word.
uint16_t ClickedCheckWord(uint32_t style, uint16_t word);

// A radio button's siblings in window order: whether each starts a group (WS_GROUP)
// and whether it answers to radio-button dialog codes.
struct RadioSibling {
  bool group;
  bool radio;
};
// The check each radio of the clicked button's group is given: (sibling index, 1 or 0).
std::vector<std::pair<size_t, int>> RadioGroupChecks(const std::vector<RadioSibling>& siblings, size_t clicked);

// The group box's caption for a text of textWidth x textHeight (of "A" when empty) and
// the caption image's margins, and the top of its frame (the caption's middle).
PixelRect GroupCaptionRect(uint32_t style, const PixelRect& client, int textWidth, int textHeight, int marginLeft,
                           int marginTop, int marginRight, int marginBottom);
int GroupFrameTop(const PixelRect& caption);

// A progress bar's values while the skinner keeps them.
struct ProgressValues {
  int32_t minimum = 0, maximum = 0, position = 0, step = 1;

  // Each returns what the control answers: the old range as (old minimum, old maximum)
  // in the low and high 16 bits, or the old position or step.
  uint32_t SetRange(int32_t low, int32_t high);
  int32_t SetPos(int32_t value);
  int32_t DeltaPos(int32_t delta);
  int32_t SetStep(int32_t value);
  int32_t StepIt();
};
// The bar's length in a client of `width`: 0 for an empty or reversed range.
int BarLength(const ProgressValues& values, int width);
// Whole blocks of blockWidth in a bar of `length` (0 for blocks of no width).
int WholeBlocks(int length, int blockWidth);

// Static controls.
enum class StaticContent { kText, kIcon, kBitmap };
StaticContent StaticContentOf(uint32_t style);
uint32_t StaticTextFormat(uint32_t style, bool rightToLeft);

}  // namespace skinctl
