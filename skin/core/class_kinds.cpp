/*
 * Maps a window's class name, and for buttons its style, to a skin object type, and finds the row
 * that describes each kind. The kind rows are the single source. A name map built from them on
 * first use serves WindowKind, while FindControlKind and RefusesStyle read the rows directly.
 * WindowKind returns 0 for names it does not know.
 */
#include "skin/core/class_kinds.h"

#include <map>

#include "skin/file/object_types.h"

namespace skin {

namespace {

using namespace skinfile;  // the object types

// Style masks that make a row refuse a window when all their bits are set (see RefusesStyle).
constexpr uint32_t kOwnerDrawButton = 0xB;
constexpr uint32_t kSimpleStatic = 0xB, kOwnerDrawStatic = 0xD;
constexpr uint32_t kOwnerDrawTab = 0x2000;

// One row per kind. The kinds without a skinner of their own keep the system look.
const ControlKind kKinds[] = {
    {"Button", kPushButtonType, kPushButtonType, true, {kOwnerDrawButton, 0}},
    {"CheckBox", kCheckBoxType, kCheckBoxType, true, {0, 0}},
    {"ComboBox", kComboBoxType, kComboBoxType, true, {0, 0}},
    {"Edit", kEditType, kEditType, true, {0, 0}},
    {"GroupBox", kGroupBoxType, kGroupBoxType, true, {0, 0}},
    {"ListBox", kListBoxType, kListBoxType, true, {0, 0}},
    {"msctls_progress32", kProgressBarType, kProgressBarType, false, {0, 0}},
    {"Radio", kRadioButtonType, kRadioButtonType, true, {0, 0}},
    {"ScrollBar", kScrollBarType, kScrollBarType, false, {0, 0}},
    {"msctls_trackbar32", kTrackbarType, kTrackbarType, false, {0, 0}},
    {"Static", kStaticType, kStaticType, true, {kSimpleStatic, kOwnerDrawStatic}},
    {"msctls_statusbar32", kStatusBarType, kStatusBarType, true, {0, 0}},
    {"SysTabControl32", kTabControlType, kTabControlType, true, {kOwnerDrawTab, 0}},
    {"ToolbarWindow32", kToolbarType, kToolbarType, true, {0, 0}},
    {"AfxControlBar", kControlBarType, kControlBarType, true, {0, 0}},
    {"SysIPAddress32", kIpAddressType, kIpAddressType, true, {0, 0}},
    {"msctls_updown32", kUpDownType, kUpDownType, false, {0, 0}},
    {"SysListView32", kListViewType, kListViewType, true, {0, 0}},
    {"SysTreeView32", kTreeViewType, kTreeViewType, true, {0, 0}},
    {"RICHEDIT", kRichEditType, kRichEditType, true, {0, 0}},
    {"SysDateTimePick32", kDateTimePickerType, kDateTimePickerType, true, {0, 0}},
    {"SysMonthCal32", kMonthCalendarType, kMonthCalendarType, true, {0, 0}},
    {"ReBarWindow32", kRebarType, kRebarType, true, {0, 0}},
    {"SysHeader32", kHeaderType, kHeaderType, true, {0, 0}},
    {"SysAnimate32", kAnimationType, kAnimationType, true, {0, 0}},
    {"Link Window", kLinkType, kStaticType, true, {0, 0}},
};

const std::map<std::string, int>& ClassTable() {
  // Built once, on the first call, from the class names of the kind rows.
  static const std::map<std::string, int> table = [] {
    std::map<std::string, int> t;
    for (const ControlKind& row : kKinds) t[row.className] = row.kind;
    t.erase("AfxControlBar");  // only its suffixed names are classes
    // Two versions times eight suffixes give 16 names, e.g. AfxControlBar70ud.
    for (const char* version : {"42", "70"})
      for (const char* suffix : {"", "d", "u", "ud", "s", "sd", "su", "sud"})
        t[std::string("AfxControlBar") + version + suffix] = skinfile::kControlBarType;
    return t;
  }();
  return table;
}

}  // namespace

std::string ButtonLookupName(uint32_t style) {
  // An owner-draw button has the check-box bits too; it is a push button that keeps
  // its owner's look, not a check box drawn over it.
  if ((style & 0xF) == 0xB) return "Button";
  // The checks run in order, so the first match wins; e.g. 7 is a group box, 6 a check box (bit 2
  // set), 9 a radio (all of 9's bits set), and 0 or 8 a plain button.
  if ((style & 7) == 7) return "GroupBox";
  if ((style & 2) == 2 || (style & 3) == 3 || (style & 5) == 5) return "CheckBox";
  if ((style & 4) == 4 || (style & 9) == 9) return "Radio";
  return "Button";
}

int WindowKind(const std::string& className, uint32_t style, uint32_t parentStyle) {
  // The list counts as a list box only when the parent style has bit 0 set and bit 1 clear; e.g.
  // parent style 1 gives a list box, while 2 or 3 give 0.
  if (className == "ComboLBox") return (parentStyle & 1) && (parentStyle & 3) != 3 ? skinfile::kListBoxType : 0;
  std::string name = className == "Button" ? ButtonLookupName(style) : className;
  auto it = ClassTable().find(name);
  return it == ClassTable().end() ? 0 : it->second;
}

const ControlKind* FindControlKind(int kind) {
  // The first row with the kind is returned, or null when none matches.
  for (const ControlKind& row : kKinds)
    if (row.kind == kind) return &row;
  return nullptr;
}

bool RefusesStyle(const ControlKind& row, uint32_t style) {
  // Zero masks are ignored; e.g. the Static row's 0xB and 0xD refuse styles 0xB and 0xF but not
  // 0x9.
  for (uint32_t mask : row.refusedStyles)
    if (mask && (style & mask) == mask) return true;
  return false;
}

}  // namespace skin
