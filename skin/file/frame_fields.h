#pragma once
// The frame and frame-element fields that carry no property name, read by meaning.
//
// Frame prefix (frame windows, popup menus, tooltips), from its first piece:
//   18 pieces (active 0-8, inactive 0-8), 9 design part rectangles, caption font,
//   two int32, active fill colour, inactive fill colour, int32, text style,
//   active iconic nine-part image, inactive iconic nine-part image.
// Item prefix (frame buttons, type 3, and frame areas, type 38): the design rectangle
//   is the common placement rectangle; after the normal-look piece come the visibility
//   condition, the anchor flags (1 right, 2 bottom), the two-state flag and the tooltip.
// Frame button own fields: hovered, pressed and disabled pieces, action, command id.
// Frame area own fields: replaces-caption flag, 20 reserved bytes, hit-test code
//   (default 2, caption), font, text style, text, int32, region-combine mode (default 1).
#include <cstdint>
#include <string>

#include "skin/file/object_types.h"
#include "skin/file/skin_object.h"

namespace skinfile {

enum FramePart { kTopLeft, kMiddleTop, kTopRight, kMiddleLeft, kClient, kMiddleRight, kBottomLeft, kBottomMiddle,
                 kBottomRight, kPartCount };

enum Anchor : int32_t { kAnchorRight = 1, kAnchorBottom = 2 };

// What a frame button does when clicked.
enum ButtonAction : int32_t {
  kPostCommand = 0,  // WM_COMMAND with the button's command id
  kClose = 1,
  kWindowIcon = 2,  // draws the window's icon
  kMaximize = 3,    // or restore
  kMinimize = 4,    // or restore
  kSystemMenu = 5,
};

// How a frame area's region goes into the window's region.
enum RegionCombine : int32_t { kCombineAnd = 0, kCombineDiff = 1, kCombineOr = 2, kCombineXor = 3, kCombineReplace = 4 };


// Offsets into the object's values; -1 when the object has no frame prefix.
int32_t FramePieceOffset(const SkinObject& o, bool active, int part);
int32_t FramePartRectOffset(const SkinObject& o, int part);
int32_t CaptionFontOffset(const SkinObject& o);
int32_t FrameColorOffset(const SkinObject& o, bool active);
int32_t IconicImageOffset(const SkinObject& o, bool active);

bool HasFrame(const SkinObject& o);
// Popup menu (type 17): its three item text styles after the frame prefix, of which
// only the colour is used: 0 normal, 1 disabled, 2 highlighted; -1 for other types.
int32_t MenuItemTextOffset(const SkinObject& o, int which);
Rect FramePartRect(const SkinObject& o, int part);  // all zero without a frame prefix

// Frame elements (types 3 and 38).
struct ElementFields {
  Rect rect{};
  int32_t visibility = 0;
  int32_t anchors = 0;
  int32_t twoState = 0;
  std::string tip;
};
struct ButtonFields {
  int32_t pieceOffset[4] = {-1, -1, -1, -1};  // normal, hovered, pressed, disabled
  int32_t action = 0;
  int32_t command = 0;
};
struct AreaFields {
  int32_t pieceOffset = -1;
  int32_t replacesCaption = 0;
  int32_t hitCode = 2;
  int32_t combineMode = 1;
};

// Shaped window (type 2): its image piece, then two reserved rectangles, the alpha
// value (255 opaque), the colour key of a translucent window and the taskbar flag.
struct ShapedFields {
  int32_t pieceOffset = -1;
  uint8_t alpha = 255;
  uint32_t colorKey = 0xFFFFFF;
  int32_t showInTaskbar = 1;
};
ShapedFields ReadShaped(const SkinObject& o);
void WriteShaped(SkinObject& o, const ShapedFields& fields);

bool IsFrameElement(const SkinObject& o);
ElementFields ReadElement(const SkinObject& o);
void WriteElement(SkinObject& o, const ElementFields& fields);
ButtonFields ReadButton(const SkinObject& o);
void WriteButton(SkinObject& o, int32_t action, int32_t command);
AreaFields ReadArea(const SkinObject& o);
void WriteArea(SkinObject& o, const AreaFields& fields);

}  // namespace skinfile
