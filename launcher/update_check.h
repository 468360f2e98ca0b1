#pragma once
#include <windows.h>

#include <string>

#include "framework/dialog.h"

namespace quornix {

// "升级提示": asks whether to upgrade now. Runs on the update worker without an owner.
class UpdatePromptDialog : public framework::Dialog {
 public:
  UpdatePromptDialog();

 protected:
  bool OnInitDialog() override;
};

// The version query: "?ver=" + the version text without its dots (1.34 -> 134).
std::string UpdateQueryUrl(const std::string& serverHost, const std::string& versionText);

// Asks the server whether a newer version exists; when the user agrees, fetches
// update.exe, starts it with the version text and closes the main window.
DWORD WINAPI UpdateCheckWorker(void*);

}  // namespace quornix
