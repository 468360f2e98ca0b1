// The numbers a skin draws with are outside input too. The fuzzer loads a skin (a
// container, or a bare payload that it wraps in one) and then lays out and draws every
// object as the skinners do, through the portable geometry onto a small canvas: image
// pieces, nine-part images in every layout mode, frame parts and elements, and the
// region runs of keyed pieces moved, tiled and scaled over their parts.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "skin/draw/nine_part.h"
#include "skin/file/frame_fields.h"
#include "skin/file/skin.h"
#include "skin/frame/frame_geometry.h"

namespace {

using skinimage::Image;
using skinimage::PixelRect;

constexpr uint32_t kFill = 0xFFFF00FF;

struct Painter {
  const skinfile::Skin& skin;
  Image& canvas;

  // The piece's image; null when it has none, which only fills and is not worth the time.
  const Image* ImageOf(const char* name) const {
    const skinfile::SkinObject* o = skin.FindImage(std::string(name, strnlen(name, 52)));
    return o && !o->image.empty() ? &o->image : nullptr;
  }
  PixelRect All() const { return {0, 0, canvas.width(), canvas.height()}; }

  void Piece(const skinfile::ImagePiece& p, const PixelRect& target) {
    if (const Image* image = ImageOf(p.image))
      skindraw::DrawPiece(canvas, target, image, {p.left, p.top, p.right, p.bottom}, p.mode, true, kFill);
  }

  void NinePart(const skinfile::NinePart& n, const PixelRect& target) {
    const Image* image = ImageOf(n.image);
    if (!image) return;
    for (bool frameOnly : {false, true})
      skindraw::DrawNinePart(canvas, target, image, {n.left, n.top, n.right, n.bottom},
                             {n.marginLeft, n.marginTop, n.marginRight, n.marginBottom}, n.mode, true, kFill,
                             frameOnly);
  }

  // Every image piece at the canvas and at its own source rectangle (an unchecked
  // target straight from the file); every nine-part image over the canvas.
  void Fields(const skinfile::SkinObject& o) {
    for (const skinfile::Field& f : o.schema().fields) {
      if (f.kind != skinfile::FieldKind::kData || f.offset < 0) continue;
      if (f.valueType == skinfile::kImagePieceValue) {
        auto p = o.Get<skinfile::ImagePiece>(f.offset);
        Piece(p, All());
        Piece(p, {p.left, p.top, p.right, p.bottom});
      } else if (f.valueType == skinfile::kNinePartValue) {
        NinePart(o.Get<skinfile::NinePart>(f.offset), All());
      }
    }
  }

  // A keyed piece's region placed on its part by the piece's mode, as a frame's region is.
  void Region(const skinfile::SkinObject& o, int32_t offset, const PixelRect& part) {
    auto resolved = o.resolved.find(offset);
    if (resolved == o.resolved.end() || !resolved->second.hasRegion) return;
    const auto& runs = resolved->second.region;
    const Image& image = resolved->second.image;
    int32_t mode = o.Get<skinfile::ImagePiece>(offset).mode;
    if (mode == skindraw::kCopy) {
      skindraw::OffsetRects(runs, part.left, part.top);
    } else if (mode == skindraw::kTile) {
      skindraw::TileRects(runs, image.width(), image.height(), part);
    } else {
      double fx = double(int64_t{part.right} - part.left) / image.width();
      double fy = double(int64_t{part.bottom} - part.top) / image.height();
      skindraw::ScaleRects(runs, fx, fy, part.left, part.top);
    }
  }

  void Frame(const skinfile::SkinObject& o) {
    if (!skinfile::HasFrame(o)) return;
    skinframe::Parts design;
    for (int i = 0; i < skinfile::kPartCount; ++i) {
      skinfile::Rect r = skinfile::FramePartRect(o, i);
      design[i] = {r.left, r.top, r.right, r.bottom};
    }
    skinframe::Parts parts = skinframe::LayoutParts(design, canvas.width(), canvas.height());
    skinframe::MarginsOf(design);
    for (bool active : {true, false})
      for (int part = 0; part < skinfile::kPartCount; ++part) {
        int32_t offset = skinfile::FramePieceOffset(o, active, part);
        Piece(o.Get<skinfile::ImagePiece>(offset), parts[part]);
        Region(o, offset, parts[part]);
      }
    for (bool active : {true, false})
      if (int32_t offset = skinfile::IconicImageOffset(o, active); offset >= 0)
        NinePart(o.Get<skinfile::NinePart>(offset), All());
    for (int y = -1; y <= canvas.height(); y += 3)
      for (int x = -1; x <= canvas.width(); x += 3) skinframe::HitTestParts(parts, x, y, x & 1, y & 1);
    for (const auto& entry : o.subObjects()) Element(*entry.second, design);
  }

  void Element(const skinfile::SkinObject& o, const skinframe::Parts& design) {
    if (!skinfile::IsFrameElement(o)) return;
    skinfile::ElementFields e = skinfile::ReadElement(o);
    PixelRect r = skinframe::PlaceElement({e.rect.left, e.rect.top, e.rect.right, e.rect.bottom}, e.anchors, design,
                                          canvas.width(), canvas.height());
    skinframe::ElementVisible(e.visibility, {});
    std::vector<int32_t> pieces;
    if (o.Type() == skinfile::kFrameButtonType) {
      skinfile::ButtonFields b = skinfile::ReadButton(o);
      pieces.assign(b.pieceOffset, b.pieceOffset + 4);
    } else {
      pieces.push_back(skinfile::ReadArea(o).pieceOffset);
    }
    for (int32_t offset : pieces) {
      if (offset < 0) continue;
      Piece(o.Get<skinfile::ImagePiece>(offset), r);
      Region(o, offset, r);
    }
  }

  // A shaped window takes its piece's size; the skinner refuses one beyond the cap.
  void Shaped(const skinfile::SkinObject& o) {
    if (o.Type() != skinfile::kShapedWindowType) return;
    skinfile::ShapedFields shaped = skinfile::ReadShaped(o);
    if (shaped.pieceOffset < 0) return;
    auto p = o.Get<skinfile::ImagePiece>(shaped.pieceOffset);
    if (!skinimage::CanvasFits(int64_t{p.right} - p.left, int64_t{p.bottom} - p.top)) return;
    Piece(p, {0, 0, p.right - p.left, p.bottom - p.top});
  }

  void Object(const skinfile::SkinObject& o) {
    Fields(o);
    Frame(o);
    Shaped(o);
    if (o.menuBar) Object(*o.menuBar);
    for (const auto& entry : o.subObjects()) Object(*entry.second);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  skinfile::Skin skin;
  if (!skin.LoadMemory(data, size)) {
    std::vector<uint8_t> container = skinfile::PackPayload(std::vector<uint8_t>(data, data + size));
    if (!skin.LoadMemory(container.data(), container.size())) return 0;
  }
  // The window size follows the input's length, so mutations try many sizes.
  Image canvas(1 + static_cast<int>(size % 97), 1 + static_cast<int>(size / 97 % 61), 0);
  Painter painter{skin, canvas};
  for (const auto& entry : skin.objects()) painter.Object(*entry.second);
  return 0;
}
