/*
 * The modal About dialog, which only applies its skin during initialisation.
 */
#pragma once
#include "framework/dialog.h"

namespace quornix {

class AboutDialog : public framework::Dialog {
 public:
  explicit AboutDialog(HWND parent);

 protected:
  bool OnInitDialog() override;
};

}  // namespace quornix
