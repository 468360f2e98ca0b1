/*
 * Keeps the one current Application and runs its life cycle. Run sets up the common controls and
 * calls InitInstance, pumping messages until WM_QUIT only when that succeeds. ExitInstance's value
 * becomes the exit code.
 */
#include "framework/application.h"

#include <commctrl.h>

namespace framework {

Application* Application::current_ = nullptr;

Application::Application() { current_ = this; }

Application::~Application() {
  if (current_ == this) current_ = nullptr;
}

int Application::Run(HINSTANCE instance) {
  instance_ = instance;
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES | ICC_PROGRESS_CLASS | ICC_TREEVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  if (InitInstance()) {
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  return ExitInstance();
}

}  // namespace framework
