/*
 * Walks every top-level object of a loaded skin, then its menu bar and sub-objects recursively,
 * and collects one UTF-8 finding per problem in image-piece and nine-part fields: a missing or
 * pixel-less image, an empty source rectangle or one outside its image, and negative or oversized
 * margins. Unknown object types from the loader are listed before any object is checked.
 */
#include "tools/skintool/skin_check.h"

#include <cstring>

#include "tools/skintool/text_encoding.h"

namespace skintool {

using namespace skinfile;

namespace {

std::string RectText(int32_t l, int32_t t, int32_t r, int32_t b) {
  return "(" + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," + std::to_string(b) + ")";
}

// The published name of the field at the offset, or where it lies.
std::string FieldName(const SkinObject& o, int32_t offset) {
  // Matches by byte offset, so a field with no schema property still gets a readable location.
  for (const Property& p : o.schema().properties)
    if (p.offset == offset) return p.name;
  return "unnamed field at " + std::to_string(offset);
}

void CheckObject(const Skin& skin, const SkinObject& o, const std::string& path, std::vector<std::string>& out) {
  for (const Field& f : o.schema().fields) {
    if (f.kind != FieldKind::kData || f.offset < 0) continue;
    if (f.valueType != kImagePieceValue && f.valueType != kNinePartValue) continue;
    NinePart n = {};
    // An image piece fills only the leading bytes of the zeroed NinePart, so its margin fields
    // stay zero.
    std::memcpy(&n, o.values().data() + f.offset, f.valueType == kNinePartValue ? sizeof(NinePart) : sizeof(ImagePiece));
    if (!n.image[0]) continue;  // not set
    std::string where = path + ": " + FieldName(o, f.offset);
    // The stored name may fill the field with no terminator, so strnlen bounds it; the raw CP936
    // name is used for the lookup and the converted one only in messages.
    std::string imageName = Cp936ToUtf8(std::string(n.image, strnlen(n.image, sizeof n.image)));
    const SkinObject* image = skin.FindImage(n.image);
    if (!image) {
      out.push_back(where + " names image '" + imageName + "', which the skin does not have");
      continue;
    }
    int w = image->image.width(), h = image->image.height();
    if (image->image.empty()) {
      out.push_back(where + " names image '" + imageName + "', which has no pixels");
    } else if (n.left < 0 || n.top < 0 || n.right > w || n.bottom > h || n.right <= n.left || n.bottom <= n.top) {
      out.push_back(where + " cuts " + RectText(n.left, n.top, n.right, n.bottom) + " out of '" + imageName + "' (" +
                    std::to_string(w) + "x" + std::to_string(h) + ")");
    }
    // Checked even when the rectangle was already reported: with rect (0,0,20,20), margins
    // (12,0,10,0) add to 22 across and are reported.
    if (f.valueType == kNinePartValue &&
        (n.marginLeft + n.marginRight > n.right - n.left || n.marginTop + n.marginBottom > n.bottom - n.top ||
         n.marginLeft < 0 || n.marginTop < 0 || n.marginRight < 0 || n.marginBottom < 0))
      out.push_back(where + " has margins " + RectText(n.marginLeft, n.marginTop, n.marginRight, n.marginBottom) +
                    " larger than its rectangle " + RectText(n.left, n.top, n.right, n.bottom));
  }
  // Paths grow with each level, for example 'main/menu bar/File'.
  if (o.menuBar) CheckObject(skin, *o.menuBar, path + "/menu bar", out);
  for (const auto& entry : o.subObjects()) CheckObject(skin, *entry.second, path + "/" + Cp936ToUtf8(entry.first), out);
}

}  // namespace

std::vector<std::string> CheckSkin(const Skin& skin) {
  std::vector<std::string> out;
  for (int32_t type : skin.unknownTypes()) out.push_back("object of unknown type " + std::to_string(type) + " skipped");
  for (const auto& entry : skin.objects()) CheckObject(skin, *entry.second, Cp936ToUtf8(entry.first), out);
  return out;
}

}  // namespace skintool
