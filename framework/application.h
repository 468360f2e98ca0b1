#pragma once
#include <windows.h>

namespace framework {

// One per program. WinMain hands control to Run(), which calls InitInstance;
// a program that runs its main window modally returns false from there, so no
// message loop of the framework's own runs, then ExitInstance ends the process.
class Application {
 public:
  Application();
  virtual ~Application();

  static Application* Current() { return current_; }

  int Run(HINSTANCE instance);
  HINSTANCE Instance() const { return instance_; }
  HWND MainWindow() const { return mainWindow_; }
  void SetMainWindow(HWND window) { mainWindow_ = window; }

 protected:
  virtual bool InitInstance() = 0;
  virtual int ExitInstance() { return 0; }

 private:
  static Application* current_;
  HINSTANCE instance_ = nullptr;
  HWND mainWindow_ = nullptr;
};

}  // namespace framework
