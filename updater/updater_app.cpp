#include "updater/updater_app.h"

#include "common/program_directory.h"
#include "common/server_config.h"
#include "core/command_line.h"
#include "skin/engine/skin_engine.h"
#include "updater/updater_window.h"

namespace quornix {

bool UpdaterApp::InitInstance() {
  commandLine_ = CommandLineTail(GetCommandLineA());
  target_.programDir = ProgramDirectory();
  target_.serverBaseUrl = "http://" + ServerHost(target_.programDir) + "/";
  // The copy of the updater that the last update moved aside.
  DeleteFileA((target_.programDir + "update.exe.old").c_str());

  StartSkinEngine(Instance(), "Demo", 0, 0);
  std::string skinFile = target_.programDir + "\\skin\\skin.dll";
  OpenSkinFile(skinFile.c_str());
  // Its own frame object: the launcher's carries buttons that post the launcher's commands.
  SetDefaultDialogObject("Updater");
  UpdaterWindow window;
  window.DoModal();
  return false;
}

int UpdaterApp::ExitInstance() {
  StopSkinEngine();
  return 0;
}

}  // namespace quornix
