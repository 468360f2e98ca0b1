/*
 * Reads and writes a Run-key value holding this program's path, trying the machine-wide key first
 * and the current user's second. A value counts only when it is a string equal, ignoring case, to
 * this executable's path, so an entry pointing at another copy reads as off.
 */
#include "launcher/autorun.h"

#include <windows.h>

#include <string>

namespace quornix {

namespace {

const char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const char kValueName[] = "tarnwick";

std::string ProgramPath() {
  char path[1024] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  return path;
}

bool HasValue(HKEY root) {
  HKEY key;
  if (RegOpenKeyExA(root, kRunKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
  char data[1024] = {};
  // One byte is held back so the buffer stays null-terminated even when the stored string has no
  // terminator.
  DWORD size = sizeof data - 1;
  DWORD type = 0;
  bool found = RegQueryValueExA(key, kValueName, nullptr, &type, reinterpret_cast<BYTE*>(data), &size) == ERROR_SUCCESS &&
               type == REG_SZ && lstrcmpiA(data, ProgramPath().c_str()) == 0;
  RegCloseKey(key);
  return found;
}

bool SetValue(HKEY root, bool on) {
  HKEY key;
  if (RegCreateKeyExA(root, kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return false;
  LONG result;
  if (on) {
    std::string path = ProgramPath();
    result = RegSetValueExA(key, kValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                            static_cast<DWORD>(path.size()));
  } else {
    result = RegDeleteValueA(key, kValueName);
    // Deleting a value that does not exist counts as success, so turning off where nothing was set
    // is not a failure.
    if (result == ERROR_FILE_NOT_FOUND) result = ERROR_SUCCESS;
  }
  RegCloseKey(key);
  return result == ERROR_SUCCESS;
}

}  // namespace

bool StartsWithSystem() { return HasValue(HKEY_LOCAL_MACHINE) || HasValue(HKEY_CURRENT_USER); }

bool SetStartWithSystem(bool on) {
  if (on) {
    // The user's key is tried only when the machine's key cannot be written to.
    if (!SetValue(HKEY_LOCAL_MACHINE, true)) SetValue(HKEY_CURRENT_USER, true);
  } else {
    // Either place may hold it from an earlier run.
    SetValue(HKEY_LOCAL_MACHINE, false);
    SetValue(HKEY_CURRENT_USER, false);
  }
  // Success is judged by reading back rather than by the write results. Turning on succeeds when
  // either key holds the path; turning off succeeds only when neither does.
  return StartsWithSystem() == on;
}

}  // namespace quornix
