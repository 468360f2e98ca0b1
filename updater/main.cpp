/*
 * Runs the updater application and returns the exit code from Run.
 */
#include <windows.h>

#include "updater/updater_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  quornix::UpdaterApp app;
  return app.Run(instance);
}
