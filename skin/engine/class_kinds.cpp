/*
 * Maps a window class name and its styles to an integer skin kind, with 0 for any class not in a
 * fixed name table. A "Button" window is first renamed by its style bits, and a "ComboLBox" is
 * decided by its parent's style alone. The table is built once, on first use, and is read-only
 * after that.
 */
#include "skin/engine/class_kinds.h"

#include <map>

namespace skin {

namespace {

const std::map<std::string, int>& ClassTable() {
  static const std::map<std::string, int> table = [] {
    std::map<std::string, int> t = {
        {"msctls_statusbar32", 15}, {"ToolbarWindow32", 23}, {"Static", 14},      {"Button", 4},
        {"GroupBox", 8},            {"Radio", 11},           {"CheckBox", 5},     {"ScrollBar", 12},
        {"msctls_progress32", 10},  {"msctls_updown32", 27}, {"msctls_trackbar32", 13}, {"ComboBox", 6},
        {"SysTabControl32", 16},    {"Edit", 7},             {"SysListView32", 28}, {"ListBox", 9},
        {"SysTreeView32", 29},      {"RICHEDIT", 30},        {"SysIPAddress32", 26}, {"SysHeader32", 37},
        {"ReBarWindow32", 36},      {"SysAnimate32", 40},    {"Link Window", 41}, {"SysMonthCal32", 35},
        {"SysDateTimePick32", 31},
    };
    // Two versions times eight suffixes give 16 names, such as "AfxControlBar70sud", and every one
    // of them maps to kind 24.
    for (const char* version : {"42", "70"})
      for (const char* suffix : {"", "d", "u", "ud", "s", "sd", "su", "sud"})
        t[std::string("AfxControlBar") + version + suffix] = 24;
    return t;
  }();
  return table;
}

}  // namespace

std::string ButtonLookupName(uint32_t style) {
  // The tests run in this order, and the first match wins. Style 7 gives GroupBox, style 3 gives
  // CheckBox through its bit 2, and style 0 gives Button.
  if ((style & 7) == 7) return "GroupBox";
  if ((style & 2) == 2 || (style & 3) == 3 || (style & 5) == 5) return "CheckBox";
  // Style 9 fails every CheckBox test, because 9&2 is 0, 9&3 is 1 and 9&5 is 1. It then matches
  // 9&9 here and gives Radio.
  if ((style & 4) == 4 || (style & 9) == 9) return "Radio";
  return "Button";
}

int WindowKind(const std::string& className, uint32_t style, uint32_t parentStyle) {
  // Parent style 1 gives kind 9 (list box), while parent style 3 or 0 gives 0.
  if (className == "ComboLBox") return (parentStyle & 1) && (parentStyle & 3) != 3 ? 9 : 0;
  std::string name = className == "Button" ? ButtonLookupName(style) : className;
  auto it = ClassTable().find(name);
  // Names missing from the table, including unknown classes, give 0.
  return it == ClassTable().end() ? 0 : it->second;
}

}  // namespace skin
