// The unnamed frame and frame-element fields sit where the published ones say they do,
// and survive a save and load.
#include "skin/file/frame_fields.h"

#include <gtest/gtest.h>

#include "skin/file/skin.h"

namespace skinfile {
namespace {

// A default-constructed SystemColors, passed to every SkinObject and Skin these tests create, so
// the loaded skin is built with the same colours as the saved one.
const SystemColors kColors;

// For object types 1 and 17, each helper offset must equal the offset the object reports for the
// matching named property. Type 1 uses the ACTIVEFRAME prefix and CAPTIONFONT, and type 17 uses
// FRAME and ITEM.FONT. The bool argument true selects the active look, and false selects the
// DEACTIVEFRAME properties.
TEST(FrameFields, FramePrefixOffsetsMatchThePublishedProperties) {
  for (int32_t type : {1, 17}) {
    auto o = SkinObject::Create(type, kColors);
    std::string prefix = type == 1 ? "ACTIVEFRAME." : "FRAME.";
    EXPECT_EQ(FramePieceOffset(*o, true, kTopLeft), o->OffsetOf(prefix + "TOPLEFT")) << type;
    EXPECT_EQ(FramePieceOffset(*o, true, kBottomRight), o->OffsetOf(prefix + "BOTTOMRIGHT")) << type;
    EXPECT_EQ(FrameColorOffset(*o, true), o->OffsetOf(prefix + "COLOR")) << type;
    EXPECT_EQ(CaptionFontOffset(*o), o->OffsetOf(type == 1 ? "CAPTIONFONT" : "ITEM.FONT")) << type;
  }
  auto frame = SkinObject::Create(1, kColors);
  EXPECT_EQ(FramePieceOffset(*frame, false, kMiddleRight), frame->OffsetOf("DEACTIVEFRAME.MIDDLERIGHT"));
  EXPECT_EQ(FrameColorOffset(*frame, false), frame->OffsetOf("DEACTIVEFRAME.COLOR"));
  // A type 4 object has no frame, so a piece lookup on it returns -1 as its not-found value. A
  // frame object is not counted as a frame element.
  auto button = SkinObject::Create(4, kColors);
  EXPECT_FALSE(HasFrame(*button));
  EXPECT_EQ(FramePieceOffset(*button, true, 0), -1);
  EXPECT_FALSE(IsFrameElement(*frame));
}

// The values are read from a newly created area with nothing written to it, so they are the
// defaults the object type supplies.
TEST(FrameFields, AreaDefaultsCaptionHitAndDifference) {
  auto area = SkinObject::Create(kFrameAreaType, kColors);
  AreaFields f = ReadArea(*area);
  EXPECT_EQ(f.hitCode, 2);
  EXPECT_EQ(f.combineMode, 1);
  EXPECT_EQ(f.replacesCaption, 0);
}

TEST(FrameFields, ShapedWindowDefaultsAreOpaqueAndInTheTaskbar) {
  auto shaped = SkinObject::Create(kShapedWindowType, kColors);
  ShapedFields f = ReadShaped(*shaped);
  EXPECT_EQ(f.alpha, 255);
  EXPECT_EQ(f.colorKey, 0xFFFFFFu);
  EXPECT_EQ(f.showInTaskbar, 1);
  // A type 1 object is not a shaped window, and its piece offset comes back as -1.
  EXPECT_EQ(ReadShaped(*SkinObject::Create(1, kColors)).pieceOffset, -1);
}

// The frame gets a middle-left rect, plus a button and an area as named sub-objects. It is saved
// to bytes, loaded into a second Skin, found by name, and each written field is read back.
TEST(FrameFields, FrameAndElementsRoundTripThroughAFile) {
  Skin skin(kColors);
  auto frame = SkinObject::Create(1, kColors);
  frame->SetName("Dialog");
  frame->Put(FramePartRectOffset(*frame, kMiddleLeft), Rect{0, 30, 4, 74});
  auto button = SkinObject::Create(kFrameButtonType, kColors);
  button->SetName("close");
  // The fields are given by position: rect, visibility, anchors, twoState and tip, in the order
  // the ReadElement checks below expect them.
  WriteElement(*button, {{80, 5, 95, 20}, 4, kAnchorRight, 1, "关闭"});
  WriteButton(*button, 1, 1234);
  auto area = SkinObject::Create(kFrameAreaType, kColors);
  area->SetName("logo");
  WriteArea(*area, {-1, 1, 1, 4});
  // AddSubObject takes ownership of the moved object. Both children must be attached before the
  // frame itself is moved into the skin.
  ASSERT_TRUE(frame->AddSubObject(std::move(button)));
  ASSERT_TRUE(frame->AddSubObject(std::move(area)));
  skin.Put(std::move(frame));

  std::vector<uint8_t> bytes = skin.Save();
  Skin loaded(kColors);
  ASSERT_TRUE(loaded.LoadMemory(bytes.data(), bytes.size()));
  const SkinObject* dialog = loaded.FindObject("Dialog");
  ASSERT_NE(dialog, nullptr);
  Rect left = FramePartRect(*dialog, kMiddleLeft);
  EXPECT_EQ(left.top, 30);
  EXPECT_EQ(left.right, 4);
  const SkinObject* close = dialog->FindSubObject("close");
  ASSERT_NE(close, nullptr);
  ElementFields e = ReadElement(*close);
  EXPECT_EQ(e.rect.left, 80);
  EXPECT_EQ(e.rect.bottom, 20);
  EXPECT_EQ(e.visibility, 4);
  EXPECT_EQ(e.anchors, kAnchorRight);
  EXPECT_EQ(e.twoState, 1);
  EXPECT_EQ(e.tip, "关闭");
  ButtonFields b = ReadButton(*close);
  EXPECT_EQ(b.action, 1);
  EXPECT_EQ(b.command, 1234);
  AreaFields a = ReadArea(*dialog->FindSubObject("logo"));
  EXPECT_EQ(a.replacesCaption, 1);
  EXPECT_EQ(a.hitCode, 1);
  EXPECT_EQ(a.combineMode, 4);
}

}  // namespace
}  // namespace skinfile
