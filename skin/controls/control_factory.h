#pragma once
// Which skinner a control kind gets. A kind without one keeps the system look.
#include "skin/controls/control_skinner.h"

namespace skin {

using ControlFactory = ControlSkinner* (*)(const ControlKind& kind);

// A new skinner for a control of the kind, or null while the kind has none.
ControlSkinner* CreateControlSkinner(const ControlKind& kind);

// Gives a kind another factory for a scope (null: none); for tests of the base.
class ScopedControlFactory {
 public:
  ScopedControlFactory(int kind, ControlFactory factory);
  ~ScopedControlFactory();
  ScopedControlFactory(const ScopedControlFactory&) = delete;
  ScopedControlFactory& operator=(const ScopedControlFactory&) = delete;

 private:
  int kind_;
  bool had_;
  ControlFactory previous_;
};

}  // namespace skin
