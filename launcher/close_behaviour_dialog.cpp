/*
 * The close-behaviour dialog loads three things into its buttons: the saved exit choice, the
 * ask-again flag and the real autorun state. It writes each change to the settings file as soon as
 * a button is clicked. A message table routes each button's BN_CLICKED through Dispatch to its
 * handler, and Choice gives the caller the last exit choice after DoModal.
 */
#include "launcher/close_behaviour_dialog.h"

#include "common/settings_store.h"
#include "launcher/autorun.h"
#include "launcher/resource.h"
#include "skin/engine/skin_engine.h"

namespace quornix {

using framework::After;

// Each row matches a WM_COMMAND by control id and BN_CLICKED and names the member function to
// call.
const framework::MessageEntry<CloseBehaviourDialog> CloseBehaviourDialog::kMessages[] = {
    {WM_COMMAND, IDC_CLOSE_EXIT, BN_CLICKED, &CloseBehaviourDialog::OnExitClicked, After::kHandled},
    {WM_COMMAND, IDC_CLOSE_HIDE, BN_CLICKED, &CloseBehaviourDialog::OnHideClicked, After::kHandled},
    {WM_COMMAND, IDC_CLOSE_REMEMBER, BN_CLICKED, &CloseBehaviourDialog::OnRememberClicked, After::kHandled},
    {WM_COMMAND, IDC_CLOSE_AUTORUN, BN_CLICKED, &CloseBehaviourDialog::OnAutorunClicked, After::kHandled},
};

CloseBehaviourDialog::CloseBehaviourDialog(HWND parent, std::string settingsFile)
    : Dialog(IDD_CLOSE_BEHAVIOUR, parent), settingsFile_(std::move(settingsFile)) {}

bool CloseBehaviourDialog::Checked(int id) const { return IsDlgButtonChecked(Handle(), id) == BST_CHECKED; }

bool CloseBehaviourDialog::OnInitDialog() {
  AttachWindowSkin(Handle(), "MiniDialog");
  // Any stored value other than "1", including no value at all, means hide.
  choice_ = SettingIs(settingsFile_, "exit", "1") ? "1" : "0";
  CheckDlgButton(Handle(), choice_ == "1" ? IDC_CLOSE_EXIT : IDC_CLOSE_HIDE, BST_CHECKED);
  CheckDlgButton(Handle(), IDC_CLOSE_REMEMBER, SettingIs(settingsFile_, "option", "1") ? BST_CHECKED : BST_UNCHECKED);
  // The box shows what the registry really holds, whatever autorun says.
  CheckDlgButton(Handle(), IDC_CLOSE_AUTORUN, StartsWithSystem() ? BST_CHECKED : BST_UNCHECKED);
  return true;
}

bool CloseBehaviourDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  return Dispatch(this, kMessages, message, wParam, lParam, result);
}

LRESULT CloseBehaviourDialog::OnExitClicked(WPARAM, LPARAM) {
  // Both radio handlers write the same key, so the last click decides. Here a checked box means
  // "1"; in the hide handler a checked box means "0".
  choice_ = Checked(IDC_CLOSE_EXIT) ? "1" : "0";
  WriteSetting(settingsFile_, "exit", choice_);
  return 0;
}

LRESULT CloseBehaviourDialog::OnHideClicked(WPARAM, LPARAM) {
  choice_ = Checked(IDC_CLOSE_HIDE) ? "0" : "1";
  WriteSetting(settingsFile_, "exit", choice_);
  return 0;
}

LRESULT CloseBehaviourDialog::OnRememberClicked(WPARAM, LPARAM) {
  // "1" means do not ask again. The launcher window asks on close only while this reads "0".
  WriteSetting(settingsFile_, "option", Checked(IDC_CLOSE_REMEMBER) ? "1" : "0");
  return 0;
}

LRESULT CloseBehaviourDialog::OnAutorunClicked(WPARAM, LPARAM) {
  bool wanted = Checked(IDC_CLOSE_AUTORUN);
  // If the registry could not be made to match, the box is set to the opposite state, which is the
  // one the registry now holds. Example: ticking it when neither Run key is writable leaves it
  // unticked and saves "0".
  bool now = SetStartWithSystem(wanted) ? wanted : !wanted;
  CheckDlgButton(Handle(), IDC_CLOSE_AUTORUN, now ? BST_CHECKED : BST_UNCHECKED);
  WriteSetting(settingsFile_, "autorun", now ? "1" : "0");
  return 0;
}

}  // namespace quornix
