// Skin objects for the host: look-up, property readers, drawing and image lists.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "skin/core/engine_state.h"
#include "skin/core/skin_errors.h"
#include "skin/draw/gdi_draw.h"
#include "skin/draw/gdi_scoped.h"
#include "skin/engine/skin_engine.h"

namespace {

using skin::Engine;

// A host SkinObject handle is the engine's own object pointer reinterpreted, which is exactly how
// FindSkinObject makes it.
const skinfile::SkinObject* Inner(const SkinObject* object) {
  return reinterpret_cast<const skinfile::SkinObject*>(object);
}

// The property's bytes when it exists with exactly the reader's value type and holds the
// `size` bytes the reader takes. A custom property's size comes from the file: one too
// small for the reader counts as not found.
bool Property(SkinObject* object, const char* name, int32_t valueType, size_t size, skinfile::PropertyValue* value) {
  // A missing object, name or property, or a mismatched value type, fails without touching the
  // thread error. Only a value that is too short, or has no data, records SKINERR_NOT_FOUND.
  if (!object || !name || !Inner(object)->FindProperty(name, value) || value->valueType != valueType) return false;
  if (value->size < size || !value->data) {
    skin::SetThreadError(SKINERR_NOT_FOUND);
    return false;
  }
  return true;
}

// ReadValue copies exactly sizeof(T) bytes. GetObjectColor, for example, takes the first 4 bytes
// of a colour property, and any extra bytes in the file are ignored.
template <class T>
int ReadValue(SkinObject* object, const char* name, int32_t valueType, T* out) {
  skinfile::PropertyValue value;
  // A null out pointer fails only after the property is found, so a short property still records
  // its error.
  if (!Property(object, name, valueType, sizeof *out, &value) || !out) return 0;
  std::memcpy(out, value.data, sizeof *out);
  return 1;
}

const skinfile::Skin& Current() { return *Engine().current; }

}  // namespace

SkinObject* FindSkinObject(const char* objectName) {
  return skin::Guarded(static_cast<SkinObject*>(nullptr), [&]() -> SkinObject* {
    // A null name is treated as not found.
    const skinfile::SkinObject* found = objectName ? Current().FindObject(objectName) : nullptr;
    if (!found) skin::SetThreadError(SKINERR_NOT_FOUND);
    // The handle points into the skin that is current now. ApplySkin destroys that skin when
    // another is opened, so the handle does not survive a skin change.
    return reinterpret_cast<SkinObject*>(const_cast<skinfile::SkinObject*>(found));
  });
}

int GetSkinTransparency(COLORREF* color, BOOL* enabled) {
  return skin::Guarded(0, [&] {
    uint32_t key;
    bool on;
    // This always succeeds, and either output may be null.
    Current().Transparency(&key, &on);
    if (color) *color = key;
    if (enabled) *enabled = on;
    return 1;
  });
}

int GetObjectFont(SkinObject* object, const char* property, LOGFONTA* font, COLORREF* color) {
  return skin::Guarded(0, [&] {
    skinfile::PropertyValue value;
    // The value must hold a whole FontValue: a LOGFONTA followed directly by a 4-byte text colour,
    // which are copied separately.
    if (!Property(object, property, skinfile::kFontValue, sizeof(skinfile::FontValue), &value)) return 0;
    if (font) std::memcpy(font, value.data, sizeof(LOGFONTA));
    if (color) std::memcpy(color, value.data + sizeof(LOGFONTA), 4);
    return 1;
  });
}
int GetObjectColor(SkinObject* o, const char* p, COLORREF* v) {
  return skin::Guarded(0, [&] {
    return ReadValue(o, p, skinfile::kColorValue, v);
  });
}
int GetObjectValue(SkinObject* o, const char* p, DWORD* v) {
  return skin::Guarded(0, [&] {
    return ReadValue(o, p, skinfile::kRawValue, v);
  });
}
int GetObjectFlag(SkinObject* o, const char* p, int* v) {
  return skin::Guarded(0, [&] {
    return ReadValue(o, p, skinfile::kFlagValue, v);
  });
}
int GetObjectInt(SkinObject* o, const char* p, int* v) {
  return skin::Guarded(0, [&] {
    return ReadValue(o, p, skinfile::kIntValue, v);
  });
}

int GetObjectText(SkinObject* object, const char* property, char* buffer, int* size) {
  return skin::Guarded(0, [&] {
    skinfile::PropertyValue value;
    // A text needs room for its terminator at least.
    if (!size || !Property(object, property, skinfile::kTextValue, 1, &value)) return 0;
    const char* text = reinterpret_cast<const char*>(value.data);
    // strnlen is bounded by the value's size, so text without a terminator stays in range. "Tab"
    // stored in 8 bytes gives needed = 4.
    int needed = static_cast<int>(strnlen(text, value.size)) + 1;
    // A null buffer works as a size query. Empty text gives needed 1 and always fails with *size
    // set to 1.
    if (!buffer || *size < needed || needed == 1) {
      *size = needed;
      return 0;
    }
    std::memcpy(buffer, text, needed - 1);
    buffer[needed - 1] = 0;
    return 1;
  });
}

int DrawObjectImage(SkinObject* object, const char* property, HDC dc, const RECT* rect) {
  return skin::Guarded(0, [&] {
    skinfile::ImagePiece piece;
    if (!dc || !rect || !ReadValue(object, property, skinfile::kImagePieceValue, &piece)) return 0;
    COLORREF key;
    BOOL keyed;
    // Transparency is read through the public reader, so the current skin's key colour decides
    // keyed or plain drawing.
    GetSkinTransparency(&key, &keyed);
    if (keyed) skindraw::DrawImagePieceKeyed(dc, *rect, piece, Current(), key);
    else skindraw::DrawImagePiece(dc, *rect, piece, Current(), 0, false);
    return 1;
  });
}

int DrawObjectNinePart(SkinObject* object, const char* property, HDC dc, const RECT* rect) {
  return skin::Guarded(0, [&] {
    skinfile::NinePart nine;
    if (!dc || !rect || !ReadValue(object, property, skinfile::kNinePartValue, &nine)) return 0;
    COLORREF key;
    BOOL keyed;
    GetSkinTransparency(&key, &keyed);
    if (keyed) skindraw::DrawNinePartKeyed(dc, *rect, nine, Current(), key);
    else skindraw::DrawNinePart(dc, *rect, nine, Current(), 0, false);
    return 1;
  });
}

int DrawObjectNinePartFrame(SkinObject* object, const char* property, HDC dc, const RECT* rect) {
  return skin::Guarded(0, [&] {
    skinfile::NinePart nine;
    if (!dc || !rect || !ReadValue(object, property, skinfile::kNinePartValue, &nine)) return 0;
    // The frame form ignores the skin's transparency and always draws unkeyed.
    skindraw::DrawNinePartFrame(dc, *rect, nine, Current(), 0, false);
    return 1;
  });
}

int DrawObjectText(SkinObject* object, const char* property, HDC dc, const RECT* rect, const char* text, int length,
                   UINT format) {
  return skin::Guarded(0, [&] {
    skinfile::TextStyle style;
    // The length and format are passed to DrawShadowText unchanged.
    if (!dc || !rect || !text || !ReadValue(object, property, skinfile::kTextStyleValue, &style)) return 0;
    skindraw::DrawShadowText(dc, *rect, style, text, length, format);
    return 1;
  });
}

HIMAGELIST CreateObjectImageList(const char* objectName) {
  return skin::Guarded(static_cast<HIMAGELIST>(nullptr), [&]() -> HIMAGELIST {
    const skinfile::SkinObject* object = objectName ? Current().FindObject(objectName) : nullptr;
    if (!object) {
      skin::SetThreadError(SKINERR_NOT_FOUND);
      return nullptr;
    }
    if (object->Type() != skinfile::kImageListType) {
      skin::SetThreadError(SKINERR_NOT_IMAGELIST);
      return nullptr;
    }
    // After the common prefix, the image-list object holds cell width, cell height, depth index
    // and grow count as 4-byte ints, followed by the image piece at +16.
    const int32_t base = skinfile::kCommonPrefixSize;
    int cellWidth = object->Get<int32_t>(base), cellHeight = object->Get<int32_t>(base + 4);
    int depth = object->Get<int32_t>(base + 8), grow = object->Get<int32_t>(base + 12);
    skinfile::ImagePiece piece = object->Get<skinfile::ImagePiece>(base + 16);
    const skinfile::SkinObject* image = Current().FindImage(std::string(piece.image, strnlen(piece.image, 52)));
    if (!image) {
      skin::SetThreadError(SKINERR_NOT_FOUND);
      return nullptr;
    }
    // Cell counts come from the whole image, not the piece. A 64x32 image with 16x16 cells gives 4
    // columns and 2 rows, for an initial size of 8. A cell size of zero or less gives 0 and fails.
    int columns = cellWidth > 0 ? image->image.width() / cellWidth : 0;
    int rows = cellHeight > 0 ? image->image.height() / cellHeight : 0;
    if (columns == 0 || rows == 0) {
      skin::SetThreadError(SKINERR_NO_WHOLE_IMAGE);
      return nullptr;
    }
    static const UINT kDepths[] = {ILC_COLOR, ILC_COLORDDB, ILC_COLOR4, ILC_COLOR8, ILC_COLOR16, ILC_COLOR24, ILC_COLOR32};
    // Depth 5 maps to ILC_COLOR24, and any index outside 0 to 6 also falls back to 24-bit. A mask
    // is always requested.
    UINT flags = (depth >= 0 && depth <= 6 ? kDepths[depth] : ILC_COLOR24) | ILC_MASK;
    HIMAGELIST list = ImageList_Create(cellWidth, cellHeight, flags, columns * rows, grow);
    if (!list) {
      skin::SetThreadError(SKINERR_IMAGELIST_CREATE);
      return nullptr;
    }
    // The mask colour is the object's colour C, as the transparent colour is elsewhere.
    COLORREF mask = object->Get<uint32_t>(skinfile::kColorCOffset);
    // Each row is a strip cellHeight tall, spanning the piece from left to right and starting at
    // piece.top. ImageList_AddMasked splits each strip into cell-width images. Empty strips are
    // skipped, so the list can end up with fewer rows.
    for (int r = 0; r < rows; ++r) {
      skinimage::Image strip =
          image->image.Crop(piece.left, piece.top + r * cellHeight, piece.right, piece.top + (r + 1) * cellHeight);
      if (strip.empty()) continue;
      skindraw::OwnedBitmap bitmap(skindraw::ImageToBitmap(strip));
      ImageList_AddMasked(list, bitmap.get(), mask);
    }
    return list;
  });
}

int GetObjectType(SkinObject* object, int* type) {
  return skin::Guarded(0, [&] {
    if (!object) return 0;
    // This succeeds for any non-null object, even when the output pointer is null, and likewise
    // for the field readers below.
    if (type) *type = Inner(object)->Type();
    return 1;
  });
}

int GetObjectName(SkinObject* object, char* name51) {
  return skin::Guarded(0, [&] {
    if (!object) return 0;
    // lstrcpynA keeps at most 50 characters plus the terminator, which is why the buffer must hold
    // 51.
    if (name51) lstrcpynA(name51, Inner(object)->Name().c_str(), 51);
    return 1;
  });
}

int GetObjectColors(SkinObject* object, COLORREF* a, COLORREF* b, COLORREF* c) {
  return skin::Guarded(0, [&] {
    if (!object) return 0;
    const skinfile::SkinObject* o = Inner(object);
    if (a) *a = o->Get<uint32_t>(skinfile::kColorAOffset);
    if (b) *b = o->Get<uint32_t>(skinfile::kColorBOffset);
    if (c) *c = o->Get<uint32_t>(skinfile::kColorCOffset);
    return 1;
  });
}

int GetObjectSecondText(SkinObject* object, char* text51) {
  return skin::Guarded(0, [&] {
    if (!object) return 0;
    // The text is read straight from the object's value bytes and stops at its terminator or after
    // 50 characters.
    if (text51) lstrcpynA(text51, reinterpret_cast<const char*>(Inner(object)->values().data() + skinfile::kSecondTextOffset), 51);
    return 1;
  });
}

int GetObjectPlacement(SkinObject* object, RECT* placement, BOOL* autoPlace) {
  return skin::Guarded(0, [&] {
    if (!object) return 0;
    const skinfile::SkinObject* o = Inner(object);
    if (placement) {
      // The file's Rect is converted to a RECT field by field.
      skinfile::Rect r = o->Get<skinfile::Rect>(skinfile::kPlacementOffset);
      *placement = {r.left, r.top, r.right, r.bottom};
    }
    // The stored int is returned as a BOOL as is, so any non-zero value means automatic placement.
    if (autoPlace) *autoPlace = o->Get<int32_t>(skinfile::kAutoPlaceOffset);
    return 1;
  });
}
