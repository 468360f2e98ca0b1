#pragma once
#include <string>

#include "framework/dialog.h"

namespace quornix {

// "设置 当按下关闭按钮时": what the close button does, whether to ask again, and
// whether to start with the system. Every click is saved at once.
class CloseBehaviourDialog : public framework::Dialog {
 public:
  CloseBehaviourDialog(HWND parent, std::string settingsFile);
  // "1": exit; "0": hide to the tray.
  const std::string& Choice() const { return choice_; }

 protected:
  bool OnInitDialog() override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  LRESULT OnExitClicked(WPARAM wParam, LPARAM lParam);
  LRESULT OnHideClicked(WPARAM wParam, LPARAM lParam);
  LRESULT OnRememberClicked(WPARAM wParam, LPARAM lParam);
  LRESULT OnAutorunClicked(WPARAM wParam, LPARAM lParam);
  bool Checked(int id) const;

  std::string settingsFile_;
  std::string choice_ = "0";
  static const framework::MessageEntry<CloseBehaviourDialog> kMessages[];
};

}  // namespace quornix
