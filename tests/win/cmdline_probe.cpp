// Stands in for a program another one starts: records how it was started in
// <own name>.started beside itself ("command line|show-window|flags"), then ends; while
// <own name>.linger exists (at most two minutes) it keeps running first.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);
  std::string record = std::string(GetCommandLineA()) + "|" + std::to_string(startup.wShowWindow) + "|" +
                       std::to_string(startup.dwFlags);
  // Written under another name and moved into place, so a test that sees the file sees it whole.
  std::string started = std::string(path) + ".started", writing = started + ".writing";
  HANDLE file = CreateFileA(writing.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
  CloseHandle(file);
  MoveFileExA(writing.c_str(), started.c_str(), MOVEFILE_REPLACE_EXISTING);
  std::string linger = std::string(path) + ".linger";
  for (DWORD start = GetTickCount();
       GetFileAttributesA(linger.c_str()) != INVALID_FILE_ATTRIBUTES && GetTickCount() - start < 120000;)
    Sleep(50);
  return 0;
}
