/*
 * Builds throwaway program folders for end-to-end tests, and starts, finds and ends the launcher
 * process. ScratchProgramDir creates a uniquely named folder under the temp path and copies
 * programs into it from the build's folder. It gives file and INI access relative to that folder
 * and deletes the whole tree at destruction. ChildProcess holds the PROCESS_INFORMATION of one
 * started program and closes its handles in Kill. The launcher helpers find its window by caption
 * and end it with a posted command, then wait for the process.
 */
#include "support/process_fixture.h"

#include <shellapi.h>

#include <vector>

#include "support/wait.h"

namespace testing_support {

// The test program's own path, cut after the last backslash; without any backslash, npos + 1 wraps
// to 0 and the result is empty.
std::string BuildBinDir() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string dir = path;
  return dir.substr(0, dir.find_last_of('\\') + 1);
}

namespace {

// The process id and a counter keep folders apart across parallel test processes and repeated
// fixtures. An existing name only moves the counter on; any other failure returns "", which the
// destructor treats as nothing to remove.
std::string MakeUniqueDir() {
  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  static LONG counter = 0;
  for (;;) {
    char name[MAX_PATH];
    // Example: temp "C:\Temp\", process 1234 and counter 1 give "C:\Temp\quornix-test-1234-1\".
    wsprintfA(name, "%squornix-test-%lu-%ld\\", temp, GetCurrentProcessId(), InterlockedIncrement(&counter));
    if (CreateDirectoryA(name, nullptr)) return name;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return "";
  }
}

// SHFileOperationA takes a list of paths ended by two nulls; the trailing backslash is dropped so
// the folder itself is the item deleted.
void RemoveTree(const std::string& dir) {
  std::vector<char> from(dir.begin(), dir.end());
  if (!from.empty() && from.back() == '\\') from.pop_back();
  from.push_back('\0');
  from.push_back('\0');
  SHFILEOPSTRUCTA op = {};
  op.wFunc = FO_DELETE;
  op.pFrom = from.data();
  op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
  SHFileOperationA(&op);
}

}  // namespace

// A program name with a folder part, such as "skin\\skin.dll", gets that one folder level created
// before the copy; CopyFileA overwrites an existing file.
ScratchProgramDir::ScratchProgramDir(std::initializer_list<const char*> programs) : path_(MakeUniqueDir()) {
  CreateDirectoryA((path_ + "datas").c_str(), nullptr);
  for (const char* program : programs) {
    std::string name = program;
    size_t folder = name.find_last_of('\\');
    if (folder != std::string::npos) CreateDirectoryA((path_ + name.substr(0, folder)).c_str(), nullptr);
    CopyFileA((BuildBinDir() + name).c_str(), (path_ + name).c_str(), FALSE);
  }
}

ScratchProgramDir::~ScratchProgramDir() {
  if (!path_.empty()) RemoveTree(path_);
}

void ScratchProgramDir::WriteFile(const std::string& relative, const std::string& content) const {
  // CREATE_ALWAYS replaces any earlier content; a file that cannot be opened is silently left
  // alone.
  HANDLE file = CreateFileA(File(relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  ::WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
  CloseHandle(file);
}

std::string ScratchProgramDir::ReadFile(const std::string& relative) const {
  // Sharing writes lets the test read a file the launcher still holds open; the string is cut to
  // the bytes actually read.
  HANDLE file = CreateFileA(File(relative).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "";
  std::string content(GetFileSize(file, nullptr), '\0');
  DWORD read = 0;
  if (!content.empty()) ::ReadFile(file, &content[0], static_cast<DWORD>(content.size()), &read, nullptr);
  CloseHandle(file);
  content.resize(read);
  return content;
}

void ScratchProgramDir::SetSetting(const char* key, const char* value) const {
  WritePrivateProfileStringA("0", key, value, File("datas\\data.ini").c_str());
}

std::string ScratchProgramDir::Setting(const char* key) const {
  char value[256] = {};
  // A missing key reads as ""; longer values are cut to 255 characters.
  GetPrivateProfileStringA("0", key, "", value, sizeof value, File("datas\\data.ini").c_str());
  return value;
}

ChildProcess::~ChildProcess() { Kill(); }

bool ChildProcess::Start(const std::string& directory, const std::string& program, const std::string& arguments) {
  // The program path is quoted as the first argument. CreateProcessA may write into the command
  // line, hence the copy in a buffer. The working directory is the folder itself.
  std::string commandLine = "\"" + directory + program + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  std::vector<char> buffer(commandLine.begin(), commandLine.end());
  buffer.push_back('\0');
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  return CreateProcessA((directory + program).c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        directory.c_str(), &startup, &info_) != 0;
}

bool ChildProcess::WaitForExit(DWORD timeoutMs, DWORD* exitCode) {
  // A process that was never started counts as ended; exitCode is left untouched then.
  if (!info_.hProcess) return true;
  if (WaitForSingleObject(info_.hProcess, timeoutMs) != WAIT_OBJECT_0) return false;
  if (exitCode) GetExitCodeProcess(info_.hProcess, exitCode);
  return true;
}

bool ChildProcess::Running() const {
  return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

void ChildProcess::Kill() {
  if (!info_.hProcess) return;
  // A forced end gives exit code 1 and waits up to 5 s; the reset info_ makes a second Kill, or
  // the destructor, do nothing.
  if (Running()) {
    TerminateProcess(info_.hProcess, 1);
    WaitForSingleObject(info_.hProcess, 5000);
  }
  CloseHandle(info_.hProcess);
  CloseHandle(info_.hThread);
  info_ = {};
}

HWND FindLauncherWindow() { return FindWindowA(nullptr, "Vardeko工具2010"); }

HWND WaitForLauncherWindow(DWORD timeoutMs) {
  HWND window = nullptr;
  // A dialog turns visible only after its initialisation returned.
  WaitFor([&] { return (window = FindLauncherWindow()) != nullptr && IsWindowVisible(window); }, timeoutMs);
  return window;
}

bool CloseLauncher(ChildProcess& process, DWORD timeoutMs) {
  HWND window = FindLauncherWindow();
  // Without a window nothing is posted, but the wait still runs to its deadline.
  if (window) PostMessageA(window, WM_COMMAND, 32772, 0);  // the tray menu's "退出"
  return process.WaitForExit(timeoutMs);
}

}  // namespace testing_support
