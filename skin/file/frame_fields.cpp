/*
 * Turns the unnamed frame and frame-element fields of a skin object into byte offsets within its
 * values, and reads or writes them by meaning. Each offset is the schema's framePrefix or
 * itemPrefix plus fixed sizes of the layout types. A negative prefix yields -1, and then each
 * reader returns its struct's defaults and each writer does nothing. The readers and writers of
 * one group share the same constants, so changing a size here moves both.
 */
#include "skin/file/frame_fields.h"

#include <cstring>

namespace skinfile {

namespace {

constexpr int32_t kPieceSize = sizeof(ImagePiece);
// The active pieces 0-8 come first, followed by the inactive pieces 0-8.
constexpr int32_t kPiecesSize = 18 * kPieceSize;
constexpr int32_t kRectsSize = 9 * sizeof(Rect);
// The caption font follows the 18 pieces and the 9 part rectangles.
constexpr int32_t kFontOffset = kPiecesSize + kRectsSize;
// Skips the font and the two int32 (8 bytes) to reach the active fill colour; the inactive colour
// is 4 bytes further on.
constexpr int32_t kActiveColor = kFontOffset + sizeof(FontValue) + 8;
// Skips both colours and the int32 (12 bytes) and then the text style to reach the active iconic
// image; the inactive one follows it by one NinePart.
constexpr int32_t kIconicActive = kActiveColor + 12 + sizeof(TextStyle);

// Item prefix, from its piece.
constexpr int32_t kVisibility = kPieceSize;
// Visibility, anchors and the two-state flag are each one int32, so each is 4 bytes past the
// previous one.
constexpr int32_t kAnchors = kVisibility + 4;
constexpr int32_t kTwoState = kAnchors + 4;
constexpr int32_t kTip = kTwoState + 4;
constexpr int32_t kItemEnd = kTip + sizeof(TextValue);
// Frame button, after the item prefix.
constexpr int32_t kAction = kItemEnd + 3 * kPieceSize;
constexpr int32_t kCommand = kAction + 4;
// Frame area, after the item prefix.
constexpr int32_t kReplacesCaption = kItemEnd;
// The hit code comes after the replaces-caption int32 and the 20 reserved bytes.
constexpr int32_t kHitCode = kReplacesCaption + 4 + 20;
// After the hit code come the font, the text style, the text and one int32, and then the combine
// mode.
constexpr int32_t kCombineMode = kHitCode + 4 + sizeof(FontValue) + sizeof(TextStyle) + sizeof(TextValue) + 4;

int32_t FrameBase(const SkinObject& o) { return o.schema().framePrefix; }
int32_t ItemBase(const SkinObject& o) {
  int32_t type = o.Type();
  // Only frame buttons and frame areas get an item base; every other type gets -1 whatever its
  // schema holds.
  return type == kFrameButtonType || type == kFrameAreaType ? o.schema().itemPrefix : -1;
}

}  // namespace

bool HasFrame(const SkinObject& o) { return FrameBase(o) >= 0; }

int32_t FramePieceOffset(const SkinObject& o, bool active, int part) {
  if (!HasFrame(o) || part < 0 || part >= kPartCount) return -1;
  // Inactive parts sit 9 pieces after the active ones, so inactive kClient (part 4) is at the base
  // plus 13 pieces.
  return FrameBase(o) + ((active ? 0 : 9) + part) * kPieceSize;
}

int32_t FramePartRectOffset(const SkinObject& o, int part) {
  if (!HasFrame(o) || part < 0 || part >= kPartCount) return -1;
  return FrameBase(o) + kPiecesSize + part * static_cast<int32_t>(sizeof(Rect));
}

int32_t CaptionFontOffset(const SkinObject& o) { return HasFrame(o) ? FrameBase(o) + kFontOffset : -1; }

int32_t MenuItemTextOffset(const SkinObject& o, int which) {
  int32_t active = o.Type() == kPopupMenuType ? o.OffsetOf("ITEM.ACTIVECOLOR") : -1;
  if (active < 0 || which < 0 || which > 2) return -1;
  // The three styles lie just before ITEM.ACTIVECOLOR: which 0 is three styles back, and which 2
  // is one style back.
  return active - 3 * static_cast<int32_t>(sizeof(TextStyle)) + which * static_cast<int32_t>(sizeof(TextStyle));
}

int32_t FrameColorOffset(const SkinObject& o, bool active) {
  return HasFrame(o) ? FrameBase(o) + kActiveColor + (active ? 0 : 4) : -1;
}

int32_t IconicImageOffset(const SkinObject& o, bool active) {
  return HasFrame(o) ? FrameBase(o) + kIconicActive + (active ? 0 : static_cast<int32_t>(sizeof(NinePart))) : -1;
}

Rect FramePartRect(const SkinObject& o, int part) {
  int32_t offset = FramePartRectOffset(o, part);
  // Without a frame prefix, or with a part out of range, the rectangle comes back all zero.
  return offset < 0 ? Rect{} : o.Get<Rect>(offset);
}

ShapedFields ReadShaped(const SkinObject& o) {
  ShapedFields f;
  if (o.Type() != kShapedWindowType) return f;
  // The shaped image piece starts right after the common prefix.
  f.pieceOffset = kCommonPrefixSize;
  // Alpha follows the piece and the two rectangles; the colour key sits at +1 and the taskbar flag
  // at +5, with no padding between them.
  int32_t alpha = f.pieceOffset + kPieceSize + 2 * static_cast<int32_t>(sizeof(Rect));
  f.alpha = o.Get<uint8_t>(alpha);
  f.colorKey = o.Get<uint32_t>(alpha + 1);
  f.showInTaskbar = o.Get<int32_t>(alpha + 5);
  return f;
}

void WriteShaped(SkinObject& o, const ShapedFields& f) {
  if (o.Type() != kShapedWindowType) return;
  int32_t alpha = kCommonPrefixSize + kPieceSize + 2 * static_cast<int32_t>(sizeof(Rect));
  o.Put(alpha, f.alpha);
  o.Put(alpha + 1, f.colorKey);
  o.Put(alpha + 5, f.showInTaskbar);
}

bool IsFrameElement(const SkinObject& o) { return ItemBase(o) >= 0; }

ElementFields ReadElement(const SkinObject& o) {
  ElementFields f;
  int32_t base = ItemBase(o);
  if (base < 0) return f;
  // The element's rectangle is the common placement rectangle, not a field of the item prefix.
  f.rect = o.Get<Rect>(kPlacementOffset);
  f.visibility = o.Get<int32_t>(base + kVisibility);
  f.anchors = o.Get<int32_t>(base + kAnchors);
  f.twoState = o.Get<int32_t>(base + kTwoState);
  const char* tip = reinterpret_cast<const char*>(o.values().data() + base + kTip);
  // strnlen bounds the scan to one TextValue, so a tip with no zero byte is still read only from
  // inside its field.
  f.tip.assign(tip, strnlen(tip, sizeof(TextValue)));
  return f;
}

void WriteElement(SkinObject& o, const ElementFields& f) {
  int32_t base = ItemBase(o);
  if (base < 0) return;
  o.Put(kPlacementOffset, f.rect);
  o.Put(base + kVisibility, f.visibility);
  o.Put(base + kAnchors, f.anchors);
  o.Put(base + kTwoState, f.twoState);
  TextValue tip{};
  // A tip as long as the field or longer is cut to size-1 bytes, so the zeroed last byte of tip
  // always ends it.
  std::memcpy(tip.text, f.tip.data(), f.tip.size() < sizeof tip.text ? f.tip.size() : sizeof tip.text - 1);
  o.Put(base + kTip, tip);
}

ButtonFields ReadButton(const SkinObject& o) {
  ButtonFields f;
  int32_t base = ItemBase(o);
  if (base < 0 || o.Type() != kFrameButtonType) return f;
  // The normal look is the piece at the base, and the hovered, pressed and disabled pieces follow
  // the item prefix one piece apart: i = 2 gives base + kItemEnd + one piece.
  for (int i = 0; i < 4; ++i) f.pieceOffset[i] = base + (i == 0 ? 0 : kItemEnd + (i - 1) * kPieceSize);
  f.action = o.Get<int32_t>(base + kAction);
  f.command = o.Get<int32_t>(base + kCommand);
  return f;
}

void WriteButton(SkinObject& o, int32_t action, int32_t command) {
  int32_t base = ItemBase(o);
  if (base < 0 || o.Type() != kFrameButtonType) return;
  o.Put(base + kAction, action);
  o.Put(base + kCommand, command);
}

AreaFields ReadArea(const SkinObject& o) {
  AreaFields f;
  int32_t base = ItemBase(o);
  if (base < 0 || o.Type() != kFrameAreaType) return f;
  // An area's only piece is its normal-look piece at the item base.
  f.pieceOffset = base;
  f.replacesCaption = o.Get<int32_t>(base + kReplacesCaption);
  f.hitCode = o.Get<int32_t>(base + kHitCode);
  f.combineMode = o.Get<int32_t>(base + kCombineMode);
  return f;
}

void WriteArea(SkinObject& o, const AreaFields& f) {
  int32_t base = ItemBase(o);
  if (base < 0 || o.Type() != kFrameAreaType) return;
  o.Put(base + kReplacesCaption, f.replacesCaption);
  o.Put(base + kHitCode, f.hitCode);
  o.Put(base + kCombineMode, f.combineMode);
}

}  // namespace skinfile
