// Trackbar and rebar geometry, and the trackbar object's stored and published orders.
#include <gtest/gtest.h>

#include <cstring>

#include "skin/controls/bar_layout.h"
#include "skin/file/skin_object.h"
#include "skin/image/image.h"

namespace {

using skin::PixelRect;

TEST(BarLayout, SidewaysRectanglesLandBackUprightAfterTurning) {
  // Mark an upright rectangle on a sideways canvas, turn it by 270 degrees, and find it.
  const int width = 7, height = 11;
  struct Case {
    PixelRect upright;
  } cases[] = {{{0, 0, 7, 11}}, {{1, 2, 4, 9}}, {{6, 10, 7, 11}}, {{0, 5, 7, 6}}};
  for (const Case& c : cases) {
    PixelRect s = skin::SidewaysRect(c.upright, height);
    skinimage::Image canvas(height, width, 0);
    for (int y = s.top; y < s.bottom; ++y)
      for (int x = s.left; x < s.right; ++x) canvas.at(x, y) = 1;
    skinimage::Image turned = canvas.Rotate270();
    ASSERT_EQ(turned.width(), width);
    ASSERT_EQ(turned.height(), height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        bool inside = x >= c.upright.left && x < c.upright.right && y >= c.upright.top && y < c.upright.bottom;
        ASSERT_EQ(turned.at(x, y), inside ? 1u : 0u) << x << "," << y;
      }
    EXPECT_EQ(skin::UprightRect(s, height), c.upright);
  }
}

TEST(BarLayout, ThumbChoice) {
  using skin::ThumbChoice;
  struct Case {
    bool vertical, hasVertical, hasHorizontal;
    ThumbChoice choice;
  } cases[] = {
      {false, true, true, ThumbChoice::kHorizontal},       {false, true, false, ThumbChoice::kNone},
      {true, true, false, ThumbChoice::kVertical},         {true, false, true, ThumbChoice::kHorizontalTurned},
      {true, false, false, ThumbChoice::kHorizontalTurned},  // turned button face
  };
  for (const Case& c : cases) EXPECT_EQ(skin::ChooseThumb(c.vertical, c.hasVertical, c.hasHorizontal), c.choice);
}

TEST(BarLayout, HotThumbsAreLighterAndPressedOnesDarker) {
  using skin::ThumbLook;
  const uint32_t key = 0xFF00FF;
  struct Case {
    uint32_t pixel;
    ThumbLook look;
    uint32_t out;
  } cases[] = {
      {0xFF204080, ThumbLook::kNormal, 0xFF204080},
      {0xFF204080, ThumbLook::kHot, 0xFF576F9F},  // 0x20 + 0xDF / 4, 0x40 + 0xBF / 4, 0x80 + 0x7F / 4
      {0xFF204080, ThumbLook::kPressed, 0xFF1A3467},  // less a fifth
      {0xFFFF00FF, ThumbLook::kHot, 0xFFFF00FF},   // the key stays see-through
      {0x00FF00FF, ThumbLook::kPressed, 0x00FF00FF},
      {0xFFFFFFFF, ThumbLook::kHot, 0xFFFFFFFF},
      {0xFF000000, ThumbLook::kPressed, 0xFF000000},
  };
  for (const Case& c : cases) EXPECT_EQ(skin::ThumbPixel(c.pixel, c.look, key), c.out) << std::hex << c.pixel;
  // A darkened pixel that would become the key is nudged off it.
  EXPECT_NE(skin::ThumbPixel(0xFF3F3F3F, ThumbLook::kPressed, 0x333333) & 0xFFFFFF, 0x333333u);
}

TEST(BarLayout, BandTextKeepsTheBandsRightEdge) {
  struct Case {
    PixelRect band;
    skin::BandMargins m;
    PixelRect text;
  } cases[] = {
      {{0, 0, 200, 26}, {12, 3, 4, 3}, {12, 3, 200, 23}},
      {{10, 30, 80, 50}, {0, 0, 0, 0}, {10, 30, 80, 50}},
      {{0, 0, 8, 6}, {12, 4, 0, 4}, {12, 4, 12, 4}},  // margins wider than the band
  };
  for (const Case& c : cases) EXPECT_EQ(skin::BandTextRect(c.band, c.m), c.text);
}

// The trackbar stores its horizontal thumb first and its vertical one last, but
// publishes TRANSPARENT, BACKGROUND, CHANNEL, THUMB.VERTICAL, THUMB.HORIZONTAL.
TEST(BarLayout, TrackbarThumbsStoredAndPublishedOrders) {
  auto o = skinfile::SkinObject::Create(skinfile::kTrackbarType, {});
  ASSERT_TRUE(o);
  std::vector<std::string> published;
  for (const auto& p : o->schema().properties) published.push_back(p.name);
  std::vector<std::string> tail(published.end() - 5, published.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"TRANSPARENT", "BACKGROUND", "CHANNEL", "THUMB.VERTICAL",
                                             "THUMB.HORIZONTAL"}));
  int32_t horizontal = o->OffsetOf("THUMB.HORIZONTAL"), channel = o->OffsetOf("CHANNEL"),
          vertical = o->OffsetOf("THUMB.VERTICAL");
  EXPECT_LT(horizontal, channel);
  EXPECT_LT(channel, vertical);
  // Reading by name gives what was stored at each place.
  skinfile::NinePart v{}, h{};
  std::strcpy(v.image, "vthumb");
  std::strcpy(h.image, "hthumb");
  ASSERT_TRUE(o->SetProperty("THUMB.VERTICAL", &v, sizeof v));
  ASSERT_TRUE(o->SetProperty("THUMB.HORIZONTAL", &h, sizeof h));
  EXPECT_STREQ(o->Get<skinfile::NinePart>(vertical).image, "vthumb");
  EXPECT_STREQ(o->Get<skinfile::NinePart>(horizontal).image, "hthumb");
}

}  // namespace
