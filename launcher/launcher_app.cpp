/*
 * Starts the application: OLE for the browser pane, the pane's window class, the paths and server
 * host, then a named mutex to detect an earlier instance. The first instance starts the skin
 * engine and runs the main window modally inside InitInstance. ExitInstance stops the skin engine
 * and undoes OLE.
 */
#include "launcher/launcher_app.h"

#include <ole2.h>

#include "common/program_directory.h"
#include "common/server_config.h"
#include "common/settings_store.h"
#include "framework/web_pane.h"
#include "launcher/launcher_window.h"
#include "launcher/window_placement.h"
#include "skin/engine/skin_engine.h"

namespace quornix {

namespace {
const char kMutexName[] = "tarnwick.exe";
}

std::string LauncherApp::SettingsPath() const { return SettingsFile(programDir_); }

bool LauncherApp::InitInstance() {
  // ExitInstance undoes OLE only when this call succeeded.
  oleStarted_ = SUCCEEDED(OleInitialize(nullptr));
  framework::RegisterWebPaneClass(Instance());

  programDir_ = ProgramDirectory();
  serverHost_ = quornix::ServerHost(programDir_);
  versionText_ = "1.34";

  mutex_ = CreateMutexA(nullptr, TRUE, kMutexName);
  // When the name already exists, CreateMutexA returns that mutex and sets ERROR_ALREADY_EXISTS,
  // so GetLastError has to be read straight after the call.
  if (GetLastError() == ERROR_ALREADY_EXISTS) return ActivateRunningInstance();

  StartSkinEngine(Instance(), "Demo", 0, 0);
  LauncherWindow window;
  window.DoModal();
  return false;
}

// A second start only brings the first instance's window back and ends.
bool LauncherApp::ActivateRunningInstance() {
  if (mutex_) {
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
    mutex_ = nullptr;
  }
  HWND running = FindWindowA(nullptr, LauncherWindow::kCaption);
  // If no window with the main caption is found, the saved "mini" flag is reset to "0".
  if (running) ShowAtSavedGeometry(running, SettingsPath());
  else WriteSetting(SettingsPath(), "mini", "0");
  return false;
}

int LauncherApp::ExitInstance() {
  StopSkinEngine();
  if (oleStarted_) OleUninitialize();
  return 0;
}

}  // namespace quornix
