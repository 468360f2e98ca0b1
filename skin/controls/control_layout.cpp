/*
 * Layout and state rules for the button-family, group box, progress and static skinners: where
 * contents, boxes and captions go, which look or record a state picks, how automatic buttons
 * change on a click, and how progress values move. The free functions map style bits and
 * rectangles to results; only ProgressValues keeps state, and its setters keep position inside the
 * range.
 */
#include "skin/controls/control_layout.h"

#include <algorithm>
#include <climits>

namespace skinctl {

namespace {

// The low four style bits give the button type.
uint32_t TypeOf(uint32_t style) { return style & 0xF; }

// Takes a 64-bit value, so a sum beyond the 32-bit range clamps rather than wraps.
int32_t Clamp(int64_t value, int32_t low, int32_t high) {
  if (value > high) value = high;
  if (value < low) value = low;
  return static_cast<int32_t>(value);
}

}  // namespace

bool IsCheckLike(uint32_t style) {
  uint32_t type = TypeOf(style);
  // A style with bit 2 or bit 4 set, or an automatic check box or radio type, counts as
  // check-like.
  return (style & 2) || (style & 4) || type == kAutoCheckBox || type == kAutoRadioButton;
}

PixelRect PlaceContent(uint32_t style, const PixelRect& r, int w, int h) {
  int x = r.left, y = r.top;
  uint32_t horizontal = style & kBsCenter;
  if (w < Width(r)) {
    // With no horizontal bits, check-like buttons keep their content on the left while others
    // centre it. In r {0,0,100,20} with w 40, centred gives x 30 and right gives 60; content as
    // wide as r or wider stays at the left and top.
    if (horizontal == kBsCenter || (horizontal == 0 && !IsCheckLike(style))) x = r.left + (Width(r) - w) / 2;
    else if (horizontal == kBsRight) x = r.right - w;
  }
  if (h < Height(r)) {
    uint32_t vertical = style & kBsVCenter;
    if (vertical == kBsBottom) y = r.bottom - h;
    else if (vertical != kBsTop) y = r.top + (Height(r) - h) / 2;
  }
  return {x, y, x + w, y + h};
}

uint32_t ButtonTextFormat(uint32_t style, bool rightToLeft) {
  // Multiline text breaks words in edit-control style; single-line text is centred.
  uint32_t format = (style & kBsMultiline) ? kDtWordBreak | kDtEditControl : kDtCenter;
  return rightToLeft ? format | kDtRtlReading : format;
}

// The order sets priority: disabled beats all, press beats hover, and hover counts only when the
// skin has a highlight image, ahead of checked, focused and default.
PushLook ChoosePushLook(const PushInputs& in) {
  if (in.disabled) return kPushDisabled;
  if (in.pushed || in.pressed) return kPushPressed;
  if (in.hovered && in.hasHighlightImage) return kPushHighlighted;
  if (in.checked) return kPushPressed;
  if (in.focused) return kPushFocused;
  if (in.isDefault) return kPushDefault;
  return kPushNormal;
}

namespace {

// The first present record of the list; the second (or only) one when none is.
int FirstPresent(std::initializer_list<int> records, bool box, const std::function<bool(int, bool)>& has) {
  // With {kRecHighlightedSelected, kRecSelected, kRecNormal} and none present, the result is
  // kRecSelected; a one-entry list returns its only record.
  for (int record : records)
    if (has(record, box)) return record;
  return records.size() > 1 ? *(records.begin() + 1) : *records.begin();
}

}  // namespace

// Each look names a record for the background, one for the box and one for the text effect; has
// reports whether a record holds the background (box false) or the box (box true). Only the effect
// record is taken without a fallback.
CheckLook ChooseCheckLook(const CheckInputs& in, const std::function<bool(int record, bool box)>& has) {
  auto pushedLook = [&] {
    return CheckLook{FirstPresent({kRecSelected, kRecNormal}, false, has), kRecSelected, kRecSelected};
  };
  auto focusedChecked = [&] {
    return CheckLook{FirstPresent({kRecHighlightedSelected, kRecSelected, kRecNormal}, false, has),
                     FirstPresent({kRecHighlightedSelected, kRecSelected}, true, has), kRecHighlightedSelected};
  };
  auto focusedUnchecked = [&] {
    return CheckLook{FirstPresent({kRecHighlightedNormal, kRecNormal}, false, has),
                     FirstPresent({kRecHighlightedNormal, kRecNormal}, true, has), kRecHighlightedNormal};
  };
  if (!in.enabled) {
    if (in.checked) {
      if (in.radio)
        return {FirstPresent({kRecGrayedSelected, kRecSelected}, false, has),
                FirstPresent({kRecGrayedSelected, kRecSelected}, true, has), kRecGrayedSelected};
      return {FirstPresent({kRecGrayedSelected, kRecDisabled, kRecNormal}, false, has),
              FirstPresent({kRecGrayedSelected, kRecDisabled, kRecSelected}, true, has), kRecGrayedSelected};
    }
    return {FirstPresent({kRecGrayedNormal, kRecDisabled, kRecNormal}, false, has),
            FirstPresent({kRecGrayedNormal, kRecDisabled, kRecNormal}, true, has), kRecGrayedNormal};
  }
  // A check box held down shows what a click will make of it; a radio keeps its look.
  if (in.pushed || (!in.radio && in.pressed && !in.checked)) return pushedLook();
  if (in.focused) return in.checked ? focusedChecked() : focusedUnchecked();
  // A checked button under the mouse takes the same highlighted look as a focused one.
  if (in.checked) return in.hovered ? focusedChecked() : pushedLook();
  return in.hovered ? focusedUnchecked() : CheckLook{kRecNormal, kRecNormal, kRecNormal};
}

CheckLayout LayOutCheck(uint32_t style, const PixelRect& content, int boxWidth, int boxHeight) {
  uint32_t vertical = style & kBsVCenter;
  int top = vertical == kBsTop      ? content.top
            : vertical == kBsBottom ? content.bottom - boxHeight
                                    : content.top + (Height(content) - boxHeight) / 2;
  CheckLayout layout;
  if (style & kBsLeftText) {
    layout.box = {content.right - boxWidth, top, content.right, top + boxHeight};
    layout.text = {content.left, content.top, layout.box.left, content.bottom};
  } else {
    layout.box = {content.left, top, content.left + boxWidth, top + boxHeight};
    // With the box on the left, the text starts 2 pixels past it; with left text, it ends at the
    // box.
    layout.text = {layout.box.right + 2, content.top, content.right, content.bottom};
  }
  if (layout.text.right < layout.text.left) layout.text.right = layout.text.left;
  return layout;
}

uint16_t ClickedCheckWord(uint32_t style, uint16_t word) {
  // The low two bits are the check state; the other bits pass through unchanged.
  uint16_t state = word & 3, rest = word & ~3u;
  switch (TypeOf(style)) {
    case kAutoCheckBox: return rest | (state == kUnchecked ? kChecked : kUnchecked);
    // A three-state button cycles unchecked, checked, indeterminate and back to unchecked; any
    // other state also goes to unchecked.
    case kAuto3State: return rest | (state == kUnchecked ? kChecked : state == kChecked ? kIndeterminate : kUnchecked);
    case kAutoRadioButton: return rest | kChecked;
    default: return word;
  }
}

// Walks back from the clicked sibling to the nearest group start (or index 0), then forward until
// the next group start; only radio siblings get entries, 1 for the clicked one. Siblings [group
// radio, radio, group radio] with click 1 give (0,0) and (1,1); an index out of range gives an
// empty list.
std::vector<std::pair<size_t, int>> RadioGroupChecks(const std::vector<RadioSibling>& siblings, size_t clicked) {
  std::vector<std::pair<size_t, int>> checks;
  if (clicked >= siblings.size()) return checks;
  size_t start = clicked;
  while (start > 0 && !siblings[start].group) --start;
  for (size_t i = start; i < siblings.size(); ++i) {
    if (i > start && siblings[i].group) break;
    if (siblings[i].radio) checks.emplace_back(i, i == clicked ? 1 : 0);
  }
  return checks;
}

PixelRect GroupCaptionRect(uint32_t style, const PixelRect& client, int textWidth, int textHeight, int marginLeft,
                           int marginTop, int marginRight, int marginBottom) {
  int width = textWidth + marginLeft + marginRight;
  int height = textHeight + marginTop + marginBottom;
  PixelRect r = {0, client.top, 0, client.top + height};
  uint32_t horizontal = style & kBsCenter;
  if (horizontal == kBsRight) {
    r.left = std::max(client.left + 2, client.right - width - 4);
    r.right = client.right - 4;
  } else if (horizontal == kBsCenter) {
    r.left = client.left + (Width(client) - width) / 2;
    r.right = r.left + width;
  } else {
    // A left caption starts at x 4 whatever client.left is, and stops 2 pixels inside the right
    // edge.
    r.left = 4;
    r.right = std::min(width + 4, client.right - 2);
  }
  if (r.right < r.left) r.right = r.left;
  return r;
}

// The frame line runs through the caption's vertical middle.
int GroupFrameTop(const PixelRect& caption) { return caption.top + Height(caption) / 2; }

uint32_t ProgressValues::SetRange(int32_t low, int32_t high) {
  // The old range comes back packed, the minimum's low 16 bits below the maximum shifted left by
  // 16; the position is then clamped into the new range.
  uint32_t old = (static_cast<uint32_t>(minimum) & 0xFFFF) | (static_cast<uint32_t>(maximum) << 16);
  minimum = low;
  maximum = high;
  if (position < minimum) position = minimum;
  if (position > maximum) position = maximum;
  return old;
}

int32_t ProgressValues::SetPos(int32_t value) {
  int32_t old = position;
  // An inverted range pins the position to the minimum.
  position = maximum < minimum ? minimum : Clamp(value, minimum, maximum);
  return old;
}

// A step or delta that would pass either end stops there: no wrap-around.
int32_t ProgressValues::DeltaPos(int32_t delta) {
  int32_t old = position;
  // On an inverted range a delta leaves the position as it is.
  if (maximum >= minimum) position = Clamp(int64_t(position) + delta, minimum, maximum);
  return old;
}

int32_t ProgressValues::SetStep(int32_t value) { return std::exchange(step, value); }

int32_t ProgressValues::StepIt() { return DeltaPos(step); }

int BarLength(const ProgressValues& v, int width) {
  if (v.maximum <= v.minimum || width <= 0) return 0;
  // Minimum 0, maximum 200, position 50 and width 120 give 30; the 64-bit product keeps large
  // ranges from overflowing.
  int64_t length = (int64_t(v.position) - v.minimum) * width / (int64_t(v.maximum) - v.minimum);
  return static_cast<int>(std::clamp<int64_t>(length, 0, width));
}

// A length of 30 with 7-pixel blocks gives 4 whole blocks; zero or negative widths give none.
int WholeBlocks(int length, int blockWidth) { return blockWidth > 0 && length > 0 ? length / blockWidth : 0; }

StaticContent StaticContentOf(uint32_t style) {
  // The icon test runs first, so a style that meets both masks counts as an icon.
  if ((style & 3) == 3) return StaticContent::kIcon;
  if ((style & 0xE) == 0xE) return StaticContent::kBitmap;
  return StaticContent::kText;
}

uint32_t StaticTextFormat(uint32_t style, bool rightToLeft) {
  constexpr uint32_t kSsCenter = 1, kSsRight = 2, kSsSimple = 0xB, kSsNoPrefix = 0x80, kSsCenterImage = 0x200,
                     kSsEditControl = 0x2000;
  // The low five style bits give the static type.
  uint32_t type = style & 0x1F, format = 0;
  if (type == kSsCenter) format |= kDtCenter;
  if (type == kSsRight) format |= kDtRight;
  if (style & kSsCenterImage) format |= kDtVCenter | kDtSingleLine;
  if (style & kSsNoPrefix) format |= kDtNoPrefix;
  // Single line when both bits of 0xC are set or the type is simple, word break otherwise; the
  // edit-control bit below adds word break even to a single line.
  format |= (style & 0xC) == 0xC || type == kSsSimple ? kDtSingleLine : kDtWordBreak;
  if (style & kSsEditControl) format |= kDtWordBreak | kDtEditControl;
  if (rightToLeft) format |= kDtRtlReading;
  return format;
}

}  // namespace skinctl
