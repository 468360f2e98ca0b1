// 便签: a notepad that docks to the right of the launcher and keeps its text.
#include <windows.h>

#include <string>

#include "tool_support.h"

namespace {

const char kClass[] = "QuornixNotesTool";
constexpr UINT_PTR kSaveTimer = 1;
// Typing saves once the user pauses this long.
constexpr UINT kSaveDelayMs = 500;
// Posted to itself when it opens: by then the host has skinned it (a skin refits the
// frame to keep the client size), so docking once more gives it the host's height.
constexpr UINT WM_DOCK = WM_APP + 1;
HMODULE module = nullptr;
// The text typed since the last save. Kept here, not only in the edit, so that it can
// still be written when the module goes away after its window (or with the process).
std::string unsavedText;
bool unsaved = false;

struct Notes {
  int slot;
  HWND host;
  HWND edit;
};

std::string NotesFile() { return tool::DirectoryOf(module) + "datas\\notes.txt"; }

void Load(HWND edit) {
  HANDLE file = CreateFileA(NotesFile().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD size = GetFileSize(file, nullptr);
  if (size != INVALID_FILE_SIZE && size < (1u << 20)) {
    std::string text(size, '\0');
    DWORD read = 0;
    if (size == 0 || ReadFile(file, &text[0], size, &read, nullptr)) SetWindowTextA(edit, text.c_str());
  }
  CloseHandle(file);
}

std::string TextOf(HWND edit) {
  int length = GetWindowTextLengthA(edit);
  std::string text(length + 1, '\0');
  GetWindowTextA(edit, &text[0], length + 1);
  text.resize(length);
  return text;
}

void Save(const std::string& text) {
  // Written beside and moved into place, so a crash never leaves half a note.
  std::string temp = NotesFile() + ".tmp";
  HANDLE file = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  if (ok && written == text.size()) MoveFileExA(temp.c_str(), NotesFile().c_str(), MOVEFILE_REPLACE_EXISTING);
  else DeleteFileA(temp.c_str());
}

void SaveIfChanged() {
  if (!unsaved) return;
  Save(unsavedText);
  unsaved = false;
}

void OnTextChanged(HWND window, HWND edit) {
  unsavedText = TextOf(edit);
  unsaved = true;
  SetTimer(window, kSaveTimer, kSaveDelayMs, nullptr);
}

// Docked: the launcher's right edge, its top and its height.
void Dock(HWND window, HWND host) {
  RECT r;
  GetWindowRect(host, &r);
  SetWindowPos(window, nullptr, r.right + 4, r.top, 240, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK NotesProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Notes* notes = tool::StateOf<Notes>(window, message, lParam);
  switch (message) {
    case WM_SIZE:
      if (notes && notes->edit) MoveWindow(notes->edit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_HOSTMOVED:
      tool::MoveBy(window, tool::TakeHostMove(lParam));
      return 0;
    case WM_HOSTSIZED:
    case WM_DOCK:
      if (notes) Dock(window, notes->host);
      return 0;
    case WM_COMMAND:
      if (notes && HIWORD(wParam) == EN_CHANGE) OnTextChanged(window, notes->edit);
      return 0;
    case WM_TIMER:
      KillTimer(window, kSaveTimer);
      SaveIfChanged();
      return 0;
    case WM_CLOSE:
      if (notes) tool::Close(window, module, kClass, notes->slot, notes->host);
      return 0;
    case WM_DESTROY:
      // Also when the launcher ends and takes its tools' windows with it.
      KillTimer(window, kSaveTimer);
      SaveIfChanged();
      return 0;
    case WM_NCDESTROY:
      delete notes;
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

extern "C" __declspec(dllexport) HWND __cdecl fnPlug(int slot, HWND host) {
  tool::RegisterToolClass(module, kClass, NotesProc, LoadCursor(nullptr, IDC_ARROW),
                          reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  Notes* notes = new Notes{slot, host, nullptr};
  HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, kClass, "便签", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                                0, 0, 240, 300, host, nullptr, module, notes);
  if (!window) {
    delete notes;
    return nullptr;
  }
  notes->edit = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
                                ES_WANTRETURN, 0, 0, 0, 0, window, nullptr, module, nullptr);
  SendMessageA(notes->edit, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  Load(notes->edit);
  Dock(window, host);
  PostMessageA(window, WM_DOCK, 0, 0);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  return window;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) module = instance;
  // Only plain file calls here: the window may be gone, and other threads with it.
  if (reason == DLL_PROCESS_DETACH) SaveIfChanged();
  return TRUE;
}
