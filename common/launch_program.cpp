/*
 * Starts directory + file hidden through CreateProcessA and closes both returned handles at once,
 * so the caller never waits on the child.
 */
#include "common/launch_program.h"

#include <windows.h>

#include <vector>

namespace quornix {

bool LaunchProgram(const std::string& directory, const std::string& file, const std::string* argument) {
  std::string commandLine = argument ? file + " " + *argument : file;
  // CreateProcessA needs a writable command-line buffer, so it gets this copy.
  std::vector<char> buffer(commandLine.begin(), commandLine.end());
  buffer.push_back('\0');
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION process = {};
  std::string application = directory + file;
  if (!CreateProcessA(application.c_str(), buffer.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                      &startup, &process))
    return false;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace quornix
