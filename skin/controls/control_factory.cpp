/*
 * Maps control kinds to skinner factories through one table built on first use.
 * CreateControlSkinner looks a kind up and calls its factory; ScopedControlFactory swaps a kind's
 * entry for its lifetime and, on destruction, puts back the old one or erases the entry. Check
 * boxes and radio buttons share one skinner, as do edits and rich edits.
 */
#include "skin/controls/control_factory.h"

#include <map>

#include "skin/controls/check_box_skin.h"
#include "skin/controls/content_skins.h"
#include "skin/controls/group_box_skin.h"
#include "skin/controls/progress_skin.h"
#include "skin/controls/push_button_skin.h"
#include "skin/controls/rebar_skin.h"
#include "skin/controls/scrollbar_skin.h"
#include "skin/controls/static_skin.h"
#include "skin/controls/tab_skin.h"
#include "skin/controls/trackbar_skin.h"
#include "skin/file/object_types.h"

namespace skin {

namespace {

template <typename T>
ControlSkinner* Make(const ControlKind& kind) {
  return new T(kind);
}

// One row per kind that has a skinner: the kind and its factory, e.g.
// {kPushButtonType, &Make<PushButtonSkin>}.
std::map<int, ControlFactory>& Factories() {
  // A function-local static, built on the first call and shared by every lookup and scoped
  // override.
  static std::map<int, ControlFactory> factories = {
      {skinfile::kPushButtonType, &Make<PushButtonSkin>},
      {skinfile::kCheckBoxType, &Make<CheckBoxSkin>},
      {skinfile::kRadioButtonType, &Make<CheckBoxSkin>},
      {skinfile::kGroupBoxType, &Make<GroupBoxSkin>},
      {skinfile::kStaticType, &Make<StaticSkin>},
      {skinfile::kProgressBarType, &Make<ProgressSkin>},
      {skinfile::kScrollBarType, &Make<ScrollBarSkin>},
      {skinfile::kTabControlType, &MakeTabSkin},
      {skinfile::kTrackbarType, &MakeTrackbarSkin},
      {skinfile::kRebarType, &MakeRebarSkin},
      {skinfile::kEditType, &MakeEditSkin},
      {skinfile::kRichEditType, &MakeEditSkin},
      {skinfile::kListBoxType, &MakeListBoxSkin},
      {skinfile::kIpAddressType, &MakeIpAddressSkin},
      {skinfile::kListViewType, &MakeListViewSkin},
      {skinfile::kTreeViewType, &MakeTreeViewSkin},
      {skinfile::kHeaderType, &MakeHeaderSkin},
      {skinfile::kComboBoxType, &MakeComboBoxSkin},
  };
  return factories;
}

}  // namespace

ControlSkinner* CreateControlSkinner(const ControlKind& kind) {
  auto it = Factories().find(kind.kind);
  // A missing kind or a null factory, which a scoped override may set, yields null and leaves the
  // control unskinned.
  return it == Factories().end() || !it->second ? nullptr : it->second(kind);
}

ScopedControlFactory::ScopedControlFactory(int kind, ControlFactory factory) : kind_(kind) {
  auto it = Factories().find(kind);
  // Records whether the kind had an entry, so the destructor knows whether to restore or erase; a
  // null previous factory is restored as null. Overrides of one kind must end in reverse order.
  had_ = it != Factories().end();
  previous_ = had_ ? it->second : nullptr;
  Factories()[kind] = factory;
}

ScopedControlFactory::~ScopedControlFactory() {
  if (had_) Factories()[kind_] = previous_;
  else Factories().erase(kind_);
}

}  // namespace skin
