/*
 * Reads and writes skin object records as a flat byte stream, driven by each object's schema field
 * list. ByteReader clamps every read and skip to the bytes left, so a truncated file leaves values
 * partly read instead of reading past the end, and Count returns 0 once fewer than four bytes
 * remain. ReadRecord picks either the old push-button layout or the schema walk, then applies the
 * revision fix-ups and forces text terminators. Sub-objects and menu bars recurse through
 * ReadRecord with the depth raised by one. WriteRecord always emits the revision-13 layout, so a
 * record read at an older revision is saved in the newer form.
 */
#include "skin/file/record_io.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace skinfile {

namespace {

// Hostile files may nest sub-objects without end; real skins nest two or three deep.
constexpr int kMaxDepth = 32;
// Writing keeps only the fields present at this revision.
constexpr int kCurrentRevision = 13;

// A field exists for every revision within its inclusive range.
bool Present(const Field& f, int revision) { return revision >= f.minRevision && revision <= f.maxRevision; }

void ReadBytesInto(std::vector<uint8_t>& buffer, ByteReader& in, size_t size) {
  // The buffer is cleared first because ReadInto appends.
  buffer.clear();
  in.ReadInto(buffer, size);
}

std::string ReadText(ByteReader& in, size_t size) {
  // One extra zero byte ends the text even when all size bytes are nonzero, and the string stops
  // at the first zero.
  std::vector<char> text(size + 1, 0);
  in.Read(text.data(), size);
  return text.data();
}

void ReadCustomProperties(SkinObject& o, ByteReader& in) {
  // The Left check ends the loop once the input is empty, so a count larger than the data only
  // reads what is there.
  int32_t count = in.Count();
  for (int32_t i = 0; i < count && in.Left() > 0; ++i) {
    CustomProperty p;
    // Each property is its type, a 31-byte name, a 51-byte default text and a sized value,
    // followed by an optional sized text.
    in.Read(&p.valueType, 4);
    p.name = ReadText(in, 31);
    p.defaultText = ReadText(in, 51);
    int32_t size = in.Count();
    // A negative size reads nothing, and a size past the end reads only what is left.
    ReadBytesInto(p.value, in, std::min<size_t>(std::max(0, size), in.Left()));
    int32_t textLength = in.Count();
    if (textLength > 0) {
      std::vector<uint8_t> text;
      ReadBytesInto(text, in, std::min<size_t>(textLength, in.Left()));
      // The text stops at its first zero byte; hasText records that a sized text was stored even
      // when it is empty.
      p.text.assign(text.begin(), std::find(text.begin(), text.end(), 0));
      p.hasText = true;
    }
    o.customProperties.push_back(std::move(p));
  }
}

void ReadSubObjects(SkinObject& o, ByteReader& in, int revision, const SystemColors& colors, int depth,
                    std::vector<int32_t>* unknown) {
  int32_t count = in.Count();
  // Each child needs at least its four-byte type.
  for (int32_t i = 0; i < count && in.Left() >= 4; ++i) {
    int32_t type = in.Count();
    // At kMaxDepth or deeper every child is handled as unknown, which bounds the recursion.
    std::unique_ptr<SkinObject> child = depth < kMaxDepth ? SkinObject::Create(type, colors) : nullptr;
    if (!child) {  // unknown: only its type was read
      if (unknown) unknown->push_back(type);
      continue;
    }
    ReadRecord(*child, in, revision, colors, depth + 1, unknown);
    o.AddSubObject(std::move(child));  // a taken name keeps the first
  }
}

void ReadFields(SkinObject& o, ByteReader& in, int revision, const SystemColors& colors, int depth,
                std::vector<int32_t>* unknown) {
  for (const Field& f : o.schema().fields) {
    switch (f.kind) {
      case FieldKind::kData:
        if (!Present(f, revision)) break;
        // kDiscard fields are consumed without being stored.
        if (f.offset == kDiscard) in.Skip(f.size);
        else in.Read(o.values().data() + f.offset, f.size);
        break;
      case FieldKind::kSubObjects:
        ReadSubObjects(o, in, revision, colors, depth, unknown);
        break;
      case FieldKind::kMenuBar:
        // The four bytes before the menu bar are skipped; WriteRecord writes a zero there.
        in.Skip(4);
        // A menu bar is created and read whenever the schema lists one, replacing any earlier one.
        o.menuBar = SkinObject::Create(kMenuBarType, colors);
        ReadRecord(*o.menuBar, in, revision, colors, depth + 1, unknown);
        break;
      case FieldKind::kStyleText: {
        int32_t length = in.Count();
        std::vector<uint8_t> text;
        ReadBytesInto(text, in, std::min<size_t>(std::max(0, length), in.Left()));
        o.styleText.assign(text.begin(), text.end());
        break;
      }
      case FieldKind::kCustomProperties:
        ReadCustomProperties(o, in);
        break;
      case FieldKind::kImageData: {
        // The image format is read raw, followed by the sized image bytes clamped like the other
        // sized reads.
        in.Read(&o.imageFormat, 4);
        int32_t length = in.Count();
        ReadBytesInto(o.imageData, in, std::min<size_t>(std::max(0, length), in.Left()));
        break;
      }
    }
  }
}

// Before revision 7 a push button stores no control prefix; its font comes after the
// first of the two final int32, followed by two int32 where later files have one.
void ReadOldPushButton(SkinObject& o, ByteReader& in, int revision, const SystemColors& colors, int depth,
                       std::vector<int32_t>* unknown) {
  const std::vector<Field>& fields = o.schema().fields;
  size_t i = 0;
  for (; i < fields.size(); ++i) {
    const Field& f = fields[i];
    // Fields up to the sub-object list are read normally, and reading that list ends this phase.
    if (f.kind == FieldKind::kSubObjects) {
      ReadSubObjects(o, in, revision, colors, depth, unknown);
      break;
    }
    if (Present(f, revision)) in.Read(o.values().data() + f.offset, f.size);
  }
  // Skip the control prefix (font, nine-part image, rectangle, ids, flag).
  i += 1;
  while (i < fields.size() && fields[i].offset < o.OffsetOf("NORMAL.IMAGE")) ++i;
  // The last two fields are the two final int32; in these files the font sits between them and one
  // more int32 follows.
  size_t finalInts = fields.size() - 2;
  for (; i < finalInts; ++i)
    if (Present(fields[i], revision)) in.Read(o.values().data() + fields[i].offset, fields[i].size);
  in.Read(o.values().data() + fields[finalInts].offset, 4);
  in.Read(o.values().data() + kControlFontOffset, sizeof(FontValue));
  in.Read(o.values().data() + fields[finalInts + 1].offset, 4);
  // This is the extra int32 that these files carry.
  in.Skip(4);
}

void ResetStyles(SkinObject& o, const SystemColors& colors, const std::vector<std::string>& names,
                 bool colorFromFont) {
  // Each named style gets the system default. With colorFromFont the colour comes from the control
  // font, low byte first: 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF.
  TextStyle style = DefaultTextStyle(colors);
  if (colorFromFont) {
    uint32_t color = o.Get<FontValue>(kControlFontOffset).color;
    style.red = color & 0xFF;
    style.green = (color >> 8) & 0xFF;
    style.blue = (color >> 16) & 0xFF;
  }
  for (const std::string& name : names) o.Put(o.OffsetOf(name), style);
}

// For example, StateNames({"NORMAL"}, ".TEXTEFFECT") gives {"NORMAL.TEXTEFFECT"}.
std::vector<std::string> StateNames(std::initializer_list<const char*> states, const char* suffix) {
  std::vector<std::string> names;
  for (const char* s : states) names.push_back(std::string(s) + suffix);
  return names;
}

// What older revisions store differently from revision 13.
void ApplyRevisionRules(SkinObject& o, int r, const SystemColors& c) {
  const int32_t type = o.Type();
  // Only revision 6 has its control id zeroed.
  if (r == 6 && o.OffsetOf("CONTROLID") >= 0) o.Put<int32_t>(o.OffsetOf("CONTROLID"), 0);
  // Edit-family objects up to revision 10 take their three colours from the system colours.
  if (IsEditFamily(type) && r <= 10) {
    o.Put(kColorAOffset, c.window);
    o.Put(kColorBOffset, c.windowText);
    o.Put(kColorCOffset, c.buttonFace);
  }
  switch (type) {
    case 1:
    case 17:
    case 42:
      // Frame windows, popup menus and tooltips up to revision 8 reset their first text style.
      if (r <= 8) o.Put(o.schema().textStyles.front(), DefaultTextStyle(c));
      break;
    case 4:
      if (r < 9)
        ResetStyles(o, c, StateNames({"NORMAL", "PRESSED", "DEFAULT", "FOCUSED", "HIGHLIGHTED", "DISABLED"}, ".TEXTEFFECT"),
                    true);
      break;
    case 5:
    case 11:
      if (r < 9) {
        ResetStyles(o, c,
                    StateNames({"NORMAL", "SELECTED", "DISABLED", "GRAYEDNORMAL", "GRAYEDSELECTED", "HIGHLIGHTEDNORMAL",
                                "HIGHLIGHTEDSELECTED"},
                               ".TEXTEFFECT"),
                    false);
        o.Put<int32_t>(o.OffsetOf("TRANSPARENT"), 0);
      }
      break;
    case 6:
    case 33:
      if (r < 9) {
        o.Put(kColorAOffset, c.buttonFace);
        o.Put(kColorBOffset, c.buttonText);
      }
      // Before revision 11 the stored colours move to the disabled colours and the normal ones are
      // reset. Below revision 9, the disabled colours therefore take the button-face and
      // button-text values written just above.
      if (r < 11) {
        o.Put(o.OffsetOf("COLOR.DISABLEDBACKGROUND"), o.Get<uint32_t>(kColorAOffset));
        o.Put(o.OffsetOf("COLOR.DISABLEDTEXT"), o.Get<uint32_t>(kColorBOffset));
        o.Put(kColorAOffset, c.window);
        o.Put(kColorBOffset, c.windowText);
      }
      break;
    case 8:
      if (r < 9) {
        ResetStyles(o, c, {"TEXTEFFECT"}, false);
        o.Put<int32_t>(o.OffsetOf("TRANSPARENT"), 0);
      }
      break;
    case 14:
      if (r < 9) ResetStyles(o, c, {"TEXTEFFECT"}, true);
      break;
  }
}

}  // namespace

size_t ByteReader::Read(void* out, size_t size) {
  // Reads are clamped to what is left; the part of out beyond n is left unchanged.
  size_t n = std::min(size, left_);
  if (n) std::memcpy(out, data_, n);
  data_ += n;
  left_ -= n;
  return n;
}

void ByteReader::ReadInto(std::vector<uint8_t>& out, size_t size) {
  size_t n = std::min(size, left_);
  out.insert(out.end(), data_, data_ + n);
  data_ += n;
  left_ -= n;
}

void ByteReader::Skip(size_t size) {
  size_t n = std::min(size, left_);
  data_ += n;
  left_ -= n;
}

int32_t ByteReader::Count() {
  int32_t value = 0;
  // With fewer than four bytes left, this consumes them and returns 0, so loops driven by a count
  // end.
  if (left_ < 4) {
    Skip(left_);
    return 0;
  }
  Read(&value, 4);
  return value;
}

void ByteWriter::Write(const void* data, size_t size) {
  const uint8_t* p = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + size);
}

// Texts from a file are terminated whatever the file holds.
void TerminateTexts(SkinObject& o) {
  for (const Field& f : o.schema().fields) {
    if (f.kind != FieldKind::kData || f.offset < 0) continue;
    // Zeroing a fixed byte in each text, image and font field bounds later string reads even when
    // the file filled those fields completely.
    if (f.valueType == kTextValue) o.values()[f.offset + sizeof(TextValue) - 1] = 0;
    if (f.valueType == kImagePieceValue || f.valueType == kNinePartValue) o.values()[f.offset + 51] = 0;
    if (f.valueType == kFontValue) o.values()[f.offset + offsetof(LogFont, faceName) + 31] = 0;
  }
  // The name and the second text are not in the field list, so they are terminated here.
  o.values()[kNameOffset + sizeof(TextValue) - 1] = 0;
  o.values()[kSecondTextOffset + sizeof(TextValue) - 1] = 0;
}

void ReadRecord(SkinObject& object, ByteReader& in, int revision, const SystemColors& colors, int depth,
                std::vector<int32_t>* unknown) {
  // Only push buttons before revision 7 use the old layout.
  if (object.Type() == kPushButtonType && revision < 7) ReadOldPushButton(object, in, revision, colors, depth, unknown);
  else ReadFields(object, in, revision, colors, depth, unknown);
  // The revision rules run after reading, so they overwrite what the file stored.
  ApplyRevisionRules(object, revision, colors);
  // Terminators are written last, so neither a read nor a rule leaves a text open.
  TerminateTexts(object);
}

void WriteRecord(const SkinObject& o, ByteWriter& out) {
  for (const Field& f : o.schema().fields) {
    switch (f.kind) {
      case FieldKind::kData:
        // Fields absent at revision 13 and discarded fields are not written, which matches what a
        // revision-13 read expects.
        if (Present(f, kCurrentRevision) && f.offset != kDiscard) out.Write(o.values().data() + f.offset, f.size);
        break;
      case FieldKind::kSubObjects:
        // The count is followed by the type and record of each child, the order that
        // ReadSubObjects consumes.
        out.Int(static_cast<int32_t>(o.subObjects().size()));
        for (const auto& entry : o.subObjects()) {
          out.Int(entry.second->Type());
          WriteRecord(*entry.second, out);
        }
        break;
      case FieldKind::kMenuBar:
        // Four zero bytes stand where the reader skips four.
        out.Int(0);
        // This dereferences menuBar, so an object whose schema lists a menu bar must have one.
        WriteRecord(*o.menuBar, out);
        break;
      case FieldKind::kStyleText:
        out.Int(static_cast<int32_t>(o.styleText.size()));
        out.Write(o.styleText.data(), o.styleText.size());
        break;
      case FieldKind::kCustomProperties:
        out.Int(static_cast<int32_t>(o.customProperties.size()));
        for (const CustomProperty& p : o.customProperties) {
          char name[31] = {};
          char text[51] = {};
          // strncpy into a zeroed buffer one byte larger than the copy keeps both fields
          // terminated; longer strings are cut to 30 and 50 characters.
          std::strncpy(name, p.name.c_str(), sizeof name - 1);
          std::strncpy(text, p.defaultText.c_str(), sizeof text - 1);
          out.Int(p.valueType);
          out.Write(name, sizeof name);
          out.Write(text, sizeof text);
          out.Int(static_cast<int32_t>(p.value.size()));
          out.Write(p.value.data(), p.value.size());
          // The length counts the terminator, so an empty text with hasText is written as length 1
          // and reads back with hasText true.
          out.Int(p.hasText ? static_cast<int32_t>(p.text.size() + 1) : 0);
          if (p.hasText) out.Write(p.text.c_str(), p.text.size() + 1);
        }
        break;
      case FieldKind::kImageData:
        // The format, size and bytes go out in the order the reader expects.
        out.Int(o.imageFormat);
        out.Int(static_cast<int32_t>(o.imageData.size()));
        out.Write(o.imageData.data(), o.imageData.size());
        break;
    }
  }
}

}  // namespace skinfile
