/*
 * Writes a small skin file with the project's own skin writer. WriteSkin assembles an optional
 * frame with nine part rectangles, image pieces, four buttons, a drag area and a caption font. It
 * then adds a shaped-window object, an info object carrying the transparency flag and key colour,
 * and the image object holding a generated bitmap. The result is saved to bytes and written into
 * the scratch folder. Every piece refers to the image by the name "frame", so the image object
 * must carry that name.
 */
#include "support/test_skin.h"

#include <cstring>
#include <memory>
#include <vector>

#include "core/bmp_writer.h"
#include "skin/file/frame_fields.h"
#include "skin/file/skin.h"

namespace testing_support {

using namespace skinfile;

namespace {

// A 100 x 80 frame image: caption rows blue, the rest dark, the top-left pixel keyed.
std::vector<uint8_t> FrameBmp() {
  // The 30 caption rows match the 30-pixel top row of kDesign.
  return quornix::Bmp24(100, 80, [](int x, int y) { return x == 0 && y == 0 ? kKey : y < 30 ? kCaption : kBorder; });
}

// The name is copied into a fixed field of the piece; the names passed here are short.
ImagePiece Piece(const char* image, Rect r, int mode = 0) {
  ImagePiece p = {};
  std::strcpy(p.image, image);
  p.left = r.left;
  p.top = r.top;
  p.right = r.right;
  p.bottom = r.bottom;
  p.mode = mode;
  return p;
}

// Nine rectangles indexed by part: columns split at 20 and 80 in the top and bottom rows and at 4
// and 96 in the middle row; rows split at 30 and 74. This gives 4-pixel sides, a 30-pixel top and
// a 6-pixel bottom on the 100 x 80 image.
const Rect kDesign[9] = {{0, 0, 20, 30},  {20, 0, 80, 30},  {80, 0, 100, 30}, {0, 30, 4, 74},  {4, 30, 96, 74},
                         {96, 30, 100, 74}, {0, 74, 20, 80}, {20, 74, 80, 80}, {80, 74, 100, 80}};

// The element record carries the rectangle, the anchors and the name; the button record carries
// the action and the command.
std::unique_ptr<skinfile::SkinObject> Button(const char* name, Rect rect, int anchors, int action, int command) {
  auto b = skinfile::SkinObject::Create(kFrameButtonType, {});
  b->SetName(name);
  WriteElement(*b, {rect, 0, anchors, 0, name});
  WriteButton(*b, action, command);
  return b;
}

}  // namespace

// The frame has no CLIENT image: its client is filled with kFill.
std::string WriteSkin(const ScratchProgramDir& dir, const char* file, const char* frameName, bool transparency,
                      bool withFrame) {
  Skin skin;
  if (withFrame) {
    auto frame = skinfile::SkinObject::Create(1, {});
    frame->SetName(frameName);
    // Every part gets its rectangle, but only the non-client parts get a piece cut from the same
    // rectangle of the image, which leaves the client to the fill colour.
    for (int part = 0; part < kPartCount; ++part) {
      frame->Put(FramePartRectOffset(*frame, part), kDesign[part]);
      if (part != kClient) frame->Put(FramePieceOffset(*frame, true, part), Piece("frame", kDesign[part], 2));
    }
    frame->Put(FrameColorOffset(*frame, true), kFill);
    frame->AddSubObject(Button("close", {80, 8, 94, 22}, kAnchorRight, 1, 0));
    frame->AddSubObject(Button("max", {60, 8, 74, 22}, kAnchorRight, 3, 0));
    frame->AddSubObject(Button("cmd", {24, 8, 38, 22}, 0, 0, 4321));
    auto pin = Button("pin", {44, 8, 58, 22}, 0, 0, 4322);
    WriteElement(*pin, {{44, 8, 58, 22}, 0, 0, 1, "pin"});  // two-state
    frame->AddSubObject(std::move(pin));
    // An area over the client that drags the window and leaves the region alone.
    auto area = skinfile::SkinObject::Create(kFrameAreaType, {});
    area->SetName("grip");
    WriteElement(*area, {{40, 40, 50, 50}, 0, 0, 0, ""});
    WriteArea(*area, {-1, 0, HTCAPTION, 5});
    frame->AddSubObject(std::move(area));
    FontValue font = {};
    font.font.height = -14;
    font.font.weight = 700;
    font.color = RGB(255, 255, 255);
    frame->SetProperty("CAPTIONFONT", &font, sizeof font);
    skin.Put(std::move(frame));
  }
  auto shape = skinfile::SkinObject::Create(kShapedWindowType, {});
  shape->SetName("shape");
  // The shape is cut from the top-left 60 x 40 of the same image.
  shape->Put(kCommonPrefixSize, Piece("frame", {0, 0, 60, 40}));
  skin.Put(std::move(shape));
  auto info = skinfile::SkinObject::Create(25, {});
  info->SetName("info");
  // Stored as a 4-byte integer property.
  int32_t flag = transparency ? 1 : 0;
  info->SetProperty("USETRANSPARENTCOLOR", &flag, 4);
  // The key colour is the colour of pixel (0,0) of the image.
  info->Put(kColorCOffset, static_cast<uint32_t>(kKey));
  skin.Put(std::move(info));
  auto image = skinfile::SkinObject::Create(kImageType, {});
  image->SetName("frame");
  image->imageFormat = 1;
  image->imageData = FrameBmp();
  skin.Put(std::move(image));
  // WriteFile fails silently, so the returned path may name a file that was never written.
  std::vector<uint8_t> bytes = skin.Save();
  dir.WriteFile(file, std::string(bytes.begin(), bytes.end()));
  return dir.File(file);
}

}  // namespace testing_support
