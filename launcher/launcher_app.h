/*
 * The application object: it holds the program directory, server host and version text for the
 * rest of the launcher and can be reached from anywhere through Get.
 */
#pragma once
#include <string>

#include "framework/application.h"

namespace quornix {

class LauncherApp : public framework::Application {
 public:
  // Valid only while the current application is a LauncherApp, because the cast is unchecked.
  static LauncherApp* Get() { return static_cast<LauncherApp*>(Current()); }

  // Written once at start, before any worker runs; read-only afterwards.
  const std::string& ProgramDir() const { return programDir_; }
  const std::string& ServerHost() const { return serverHost_; }
  const std::string& VersionText() const { return versionText_; }
  std::string SettingsPath() const;

 protected:
  bool InitInstance() override;
  int ExitInstance() override;

 private:
  bool ActivateRunningInstance();

  std::string programDir_;
  std::string serverHost_;
  std::string versionText_;
  // Handle to the named mutex. The first instance keeps it open; a second instance releases and
  // closes it before returning.
  HANDLE mutex_ = nullptr;
  bool oleStarted_ = false;
};

}  // namespace quornix
