/*
 * Splits the executable's full path and keeps drive plus directory, adding a trailing backslash
 * when _splitpath gives none.
 */
#include "common/program_directory.h"

#include <windows.h>

#include <cstdlib>

namespace quornix {

std::string ProgramDirectory() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  char drive[_MAX_DRIVE] = {};
  char directory[_MAX_DIR] = {};
  _splitpath(path, drive, directory, nullptr, nullptr);
  std::string result = std::string(drive) + directory;
  if (result.empty() || result.back() != '\\') result += '\\';
  return result;
}

}  // namespace quornix
