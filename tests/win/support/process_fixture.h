#pragma once
#include <windows.h>

#include <string>

namespace testing_support {

// Directory of the running test program (ends in "\"); the programs under test are built beside it.
std::string BuildBinDir();

// A fresh program directory under %TEMP% with copies of the named programs and an
// empty datas\ folder; removed again at destruction.
class ScratchProgramDir {
 public:
  struct NoPrograms {};
  // Copies the named files of the build's program folder (sub-folders such as
  // "skin\\skin.dll" included).
  explicit ScratchProgramDir(std::initializer_list<const char*> programs = {"quornix.exe"});
  explicit ScratchProgramDir(NoPrograms) : ScratchProgramDir(std::initializer_list<const char*>()) {}
  ~ScratchProgramDir();
  ScratchProgramDir(const ScratchProgramDir&) = delete;
  ScratchProgramDir& operator=(const ScratchProgramDir&) = delete;

  const std::string& Path() const { return path_; }  // ends in "\"
  std::string File(const std::string& relative) const { return path_ + relative; }
  void WriteFile(const std::string& relative, const std::string& content) const;
  std::string ReadFile(const std::string& relative) const;
  // Raw INI access to datas\data.ini, section "0", independent of the code under test.
  void SetSetting(const char* key, const char* value) const;
  std::string Setting(const char* key) const;

 private:
  std::string path_;
};

// A started program; ended at destruction (politely first, then by force).
class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Start(const std::string& directory, const std::string& program, const std::string& arguments = "");
  bool WaitForExit(DWORD timeoutMs, DWORD* exitCode = nullptr);
  bool Running() const;
  void Kill();
  DWORD Id() const { return info_.dwProcessId; }

 private:
  PROCESS_INFORMATION info_ = {};
};

// The launcher's main window, found by its caption as a second start finds it.
HWND FindLauncherWindow();
// Waits until the launcher's window is up and initialised (visible); null on time-out.
HWND WaitForLauncherWindow(DWORD timeoutMs = 30000);

// Ends the launcher as its tray menu does and waits for its process to end.
bool CloseLauncher(ChildProcess& process, DWORD timeoutMs = 15000);

}  // namespace testing_support
