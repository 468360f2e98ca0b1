/*
 * Builds the LauncherApp on the stack and returns what its Run returns as the process exit code.
 */
#include <windows.h>

#include "launcher/launcher_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  quornix::LauncherApp app;
  return app.Run(instance);
}
