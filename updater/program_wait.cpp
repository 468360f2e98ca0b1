/*
 * Finds a process whose image path matches the given path, first by file name in a snapshot and
 * then by full module path. It waits for that process within one overall time limit, and searches
 * again after each exit in case another such process still runs.
 */
#include "updater/program_wait.h"

#include <psapi.h>
#include <tlhelp32.h>

namespace quornix {

namespace {

// With no separator, npos + 1 wraps to 0 and the whole string is returned.
std::string FileNameOf(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

// A process running `path`, opened for waiting; null when there is none.
HANDLE FindProcessRunning(const std::string& path) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return nullptr;
  const std::string name = FileNameOf(path);
  HANDLE found = nullptr;
  PROCESSENTRY32 entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more && !found; more = Process32Next(snapshot, &entry)) {
    if (lstrcmpiA(FileNameOf(entry.szExeFile).c_str(), name.c_str()) != 0) continue;
    // SYNCHRONIZE allows the wait, and the query and read rights allow GetModuleFileNameExA; a
    // process that cannot be opened is passed over.
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, entry.th32ProcessID);
    if (!process) continue;
    char image[MAX_PATH] = {};
    // Another folder's launcher is no concern of this update.
    if (GetModuleFileNameExA(process, nullptr, image, sizeof image) && lstrcmpiA(image, path.c_str()) == 0)
      found = process;
    else
      CloseHandle(process);
  }
  CloseHandle(snapshot);
  return found;
}

}  // namespace

bool WaitForProgramToEnd(const std::string& path, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  while (HANDLE process = FindProcessRunning(path)) {
    // Unsigned subtraction keeps the elapsed time right across a GetTickCount wrap.
    DWORD waited = GetTickCount() - start;
    // Each wait gets only what is left of the time limit; once it is used up, the result counts as
    // a timeout.
    DWORD result = waited < timeoutMs ? WaitForSingleObject(process, timeoutMs - waited) : WAIT_TIMEOUT;
    CloseHandle(process);
    // A timeout or a failed wait both give false.
    if (result != WAIT_OBJECT_0) return false;
  }
  return true;
}

}  // namespace quornix
