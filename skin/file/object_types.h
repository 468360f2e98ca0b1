#pragma once
// The skin object types: the kind of window (or part of one) an object skins.
// Portable: every layer of the engine names types by these.
#include <cstdint>

namespace skinfile {

enum ObjectType : int32_t {
  kFrameWindowType = 1,  // frame window with menu bar
  kShapedWindowType = 2,
  kFrameButtonType = 3,  // sub-object of a frame
  kPushButtonType = 4,
  kCheckBoxType = 5,
  kComboBoxType = 6,
  kEditType = 7,
  kGroupBoxType = 8,
  kListBoxType = 9,
  kProgressBarType = 10,
  kRadioButtonType = 11,
  kScrollBarType = 12,
  kTrackbarType = 13,
  kStaticType = 14,
  kStatusBarType = 15,
  kTabControlType = 16,
  kPopupMenuType = 17,
  kImageType = 18,
  kPlainType = 19,
  kToolbarType = 23,
  kControlBarType = 24,
  kSkinInfoType = 25,
  kIpAddressType = 26,
  kUpDownType = 27,
  kListViewType = 28,
  kTreeViewType = 29,
  kRichEditType = 30,
  kDateTimePickerType = 31,
  kComboBoxExType = 33,
  kMonthCalendarType = 35,
  kRebarType = 36,
  kHeaderType = 37,
  kFrameAreaType = 38,  // sub-object of a frame
  kImageListType = 39,
  kAnimationType = 40,
  kLinkType = 41,  // skinned with static-text objects
  kTooltipType = 42,
  kCustomControlType = 100,
};

}  // namespace skinfile
