#pragma once
// The value types of skin object properties, laid out byte for byte as in memory and
// in the skin file (little-endian, no padding).
#include <cstddef>
#include <cstdint>

namespace skinfile {

enum ValueType : int32_t {
  kFontValue = 0,
  kTextValue = 1,
  kColorValue = 2,
  kImagePieceValue = 3,
  kNinePartValue = 4,
  kRawValue = 5,
  kFlagValue = 6,
  kIntValue = 7,
  kTextStyleValue = 9,
};

#pragma pack(push, 1)
// Mirrors LOGFONTA.
struct LogFont {
  int32_t height, width, escapement, orientation, weight;
  uint8_t italic, underline, strikeOut, charSet, outPrecision, clipPrecision, quality, pitchAndFamily;
  char faceName[32];
};
struct FontValue {
  LogFont font;
  uint32_t color;
};
struct TextValue {
  char text[51];
};
struct ImagePiece {
  char image[52];
  int32_t left, top, right, bottom;
  int32_t mode;  // 0 copy, 1 tile, else stretch
};
struct NinePart {
  char image[52];
  int32_t left, top, right, bottom;
  int32_t marginLeft, marginTop, marginRight, marginBottom;
  int32_t mode;  // layout mode 0-8
};
struct TextStyle {
  int8_t shadowX, shadowY;
  uint8_t unused2, unused3;
  uint8_t red, green, blue, unused7;
  uint8_t shadowRed, shadowGreen, shadowBlue, unused11;
  int32_t flags;  // bit 0: draw the shadow
};
struct Rect {
  int32_t left, top, right, bottom;
};
#pragma pack(pop)

static_assert(sizeof(LogFont) == 60, "LOGFONTA layout");
static_assert(sizeof(FontValue) == 64, "font value");
static_assert(sizeof(TextValue) == 51, "text value");
static_assert(sizeof(ImagePiece) == 72, "image piece");
static_assert(sizeof(NinePart) == 88, "nine-part image");
static_assert(sizeof(TextStyle) == 16, "text style");
static_assert(sizeof(Rect) == 16, "rectangle");
static_assert(offsetof(ImagePiece, left) == 52 && offsetof(NinePart, marginLeft) == 68, "piece offsets");

// The size a value of the type occupies; 0 for an unknown type.
size_t ValueSize(int32_t type);

// System colours an object's defaults are made from (0x00BBGGRR), injected by the host.
struct SystemColors {
  uint32_t buttonFace = 0xF0F0F0, buttonText = 0x000000, buttonShadow = 0xA0A0A0;
  uint32_t window = 0xFFFFFF, windowText = 0x000000, grayText = 0x6D6D6D;
  uint32_t highlight = 0xD77800, highlightText = 0xFFFFFF;
  uint32_t inactiveCaption = 0xDBCDBF, activeCaption = 0xD1B499, captionText = 0x000000;
};

}  // namespace skinfile
