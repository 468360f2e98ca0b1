#include "skin/engine/class_kinds.h"

#include <gtest/gtest.h>

namespace skin {
namespace {

TEST(ClassKinds, ButtonsByStyle) {
  struct Case {
    uint32_t style;
    int kind;
  } cases[] = {{0, 4}, {1, 4}, {9, 11}, {4, 11}, {6, 5}, {2, 5}, {3, 5}, {5, 5}, {7, 8}, {0x50010007, 8}, {8, 4}};
  for (const Case& c : cases) EXPECT_EQ(WindowKind("Button", c.style, 0), c.kind) << c.style;
}

TEST(ClassKinds, Table) {
  EXPECT_EQ(WindowKind("SysTreeView32", 0, 0), 29);
  EXPECT_EQ(WindowKind("AfxControlBar70sud", 0, 0), 24);
  EXPECT_EQ(WindowKind("AfxControlBar42", 0, 0), 24);
  EXPECT_EQ(WindowKind("Link Window", 0, 0), 41);
  EXPECT_EQ(WindowKind("edit", 0, 0), 0);  // class names are exact
  EXPECT_EQ(WindowKind("#32770", 0, 0), 0);
  EXPECT_EQ(WindowKind("GroupBox", 0, 0), 8);
  // A combo box's list: a list box only for a simple combo box (style CBS_SIMPLE, 1).
  EXPECT_EQ(WindowKind("ComboLBox", 0, 0x50000001), 9);
  EXPECT_EQ(WindowKind("ComboLBox", 0, 0x50000002), 0);
  EXPECT_EQ(WindowKind("ComboLBox", 0, 0x50000003), 0);
}

}  // namespace
}  // namespace skin
