/*
 * Tests WindowKind, which maps a class name and style to a skin kind number (0 for none), and
 * FindControlKind, which returns that kind's row or null. It also tests RefusesStyle, which says
 * whether a row declines a style. The third WindowKind argument is set here only for ComboLBox.
 */
#include "skin/core/class_kinds.h"

#include <gtest/gtest.h>

namespace skin {
namespace {

TEST(ClassKinds, ButtonsByStyle) {
  struct Case {
    uint32_t style;
    int kind;
  } cases[] = {{0, 4}, {1, 4}, {9, 11}, {4, 11}, {6, 5}, {2, 5}, {3, 5}, {5, 5}, {7, 8}, {0x50010007, 8}, {8, 4},
                 {0xB, 4}, {0x5001000B, 4}};  // owner-draw: a push button, which refuses it
  // Only the low four style bits choose the button kind: 0x50010007 maps like 7, and 0x5001000B
  // like 0xB.
  for (const Case& c : cases) EXPECT_EQ(WindowKind("Button", c.style, 0), c.kind) << c.style;
}

TEST(ClassKinds, Table) {
  EXPECT_EQ(WindowKind("SysTreeView32", 0, 0), 29);
  // Both AfxControlBar names, despite their different suffixes, map to 24.
  EXPECT_EQ(WindowKind("AfxControlBar70sud", 0, 0), 24);
  EXPECT_EQ(WindowKind("AfxControlBar42", 0, 0), 24);
  EXPECT_EQ(WindowKind("Link Window", 0, 0), 41);
  EXPECT_EQ(WindowKind("edit", 0, 0), 0);  // class names are exact
  EXPECT_EQ(WindowKind("#32770", 0, 0), 0);
  EXPECT_EQ(WindowKind("GroupBox", 0, 0), 8);
  // A combo box's list: a list box only for a simple combo box (style CBS_SIMPLE, 1).
  EXPECT_EQ(WindowKind("ComboLBox", 0, 0x50000001), 9);
  // Drop-down (2) and drop-down list (3) combo styles leave the list as kind 0.
  EXPECT_EQ(WindowKind("ComboLBox", 0, 0x50000002), 0);
  EXPECT_EQ(WindowKind("ComboLBox", 0, 0x50000003), 0);
}

TEST(ClassKinds, RowsOfKinds) {
  struct Case {
    int kind, objectType;
    bool takesFont;
  } cases[] = {{4, 4, true}, {10, 10, false}, {12, 12, false}, {13, 13, false}, {27, 27, false},
               {41, 14, true}, {29, 29, true}, {24, 24, true}};
  for (const Case& c : cases) {
    const ControlKind* row = FindControlKind(c.kind);
    ASSERT_NE(row, nullptr) << c.kind;
    // Each row's objectType equals its kind, except Link Window's 41, which uses 14.
    EXPECT_EQ(row->objectType, c.objectType) << c.kind;
    EXPECT_EQ(row->takesSkinFont, c.takesFont) << c.kind;
  }
  EXPECT_EQ(FindControlKind(0), nullptr);
  EXPECT_EQ(FindControlKind(17), nullptr);  // popup menus are not controls
}

TEST(ClassKinds, RefusedStyles) {
  struct Case {
    int kind;
    uint32_t style;
    bool refused;
  } cases[] = {
      {4, 0x0, false},  {4, 0x1, false},  {4, 0xB, true},   {4, 0x5000000B, true},  // owner-draw buttons
      {14, 0x0, false}, {14, 0x1, false}, {14, 0xB, true},  {14, 0xD, true},       // simple, owner-draw
      {14, 0xF, true},  {14, 0xE, false}, {14, 0x3, false}, {10, 0xFFFF, false},
      {16, 0x2000, true}, {16, 0x52002000, true}, {16, 0x1000, false}, {16, 0x282, false},  // owner-draw tabs
  };
  // FindControlKind is dereferenced unchecked, so only kinds with rows appear here. High window
  // bits leave the answer unchanged, as 0x5000000B and 0x52002000 show.
  for (const Case& c : cases) EXPECT_EQ(RefusesStyle(*FindControlKind(c.kind), c.style), c.refused) << c.kind << " " << c.style;
}

}  // namespace
}  // namespace skin
