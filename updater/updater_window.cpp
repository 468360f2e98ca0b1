/*
 * The update dialog: on opening it adds an About item to the system menu, sets its icons, centres
 * itself on the work area and hands its file list and progress bar to the update worker. It then
 * builds the list's three columns, sets the bar's range and marks the title before starting the
 * worker thread, which runs from then on by itself. A close request is honoured only if
 * ClaimUpdateClose grants it, and Enter and Esc are swallowed. Messages are routed through the
 * kMessages table to the handlers below.
 */
#include "updater/updater_window.h"

#include <commctrl.h>

#include "core/window_geometry.h"
#include "framework/window_helpers.h"
#include "framework/worker.h"
#include "updater/resource.h"
#include "updater/update_worker.h"
#include "updater/updater_app.h"

namespace quornix {

using framework::After;

namespace {
// System menu command ids must keep their low four bits clear, so 0x10 survives the 0xFFF0 mask in
// OnSysCommand.
constexpr UINT kAboutCommand = 0x10;

// The template has no place of its own and would open at (0,0), over a task bar at the top or left.
void CentreOnWorkArea(HWND window) {
  RECT work, r;
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) || !GetWindowRect(window, &r)) return;
  // The work area is passed as left, top, width and height, so it is converted from the right and
  // bottom edges.
  WindowGeometry g = CentredIn(r.right - r.left, r.bottom - r.top,
                               {work.left, work.top, work.right - work.left, work.bottom - work.top});
  SetWindowPos(window, nullptr, g.left, g.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
}  // namespace

const framework::MessageEntry<UpdaterWindow> UpdaterWindow::kMessages[] = {
    {WM_SYSCOMMAND, 0, 0, &UpdaterWindow::OnSysCommand, After::kHandled},
    {WM_CLOSE, 0, 0, &UpdaterWindow::OnClose, After::kHandled},
    {WM_PAINT, 0, 0, &UpdaterWindow::OnPaint, After::kHandled},
    {WM_QUERYDRAGICON, 0, 0, &UpdaterWindow::OnQueryDragIcon, After::kHandled},
};

UpdaterWindow::UpdaterWindow()
    : Dialog(IDD_UPDATER_WINDOW, nullptr), icon_(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME))) {}

bool UpdaterWindow::OnInitDialog() {
  UpdaterApp* app = UpdaterApp::Get();
  framework::AppendAboutItem(Handle(), IDS_ABOUTBOX, kAboutCommand);
  framework::SetWindowIcons(Handle(), icon_);
  app->SetMainWindow(Handle());
  CentreOnWorkArea(Handle());

  HWND list = Item(IDC_FILE_LIST);
  HWND progress = Item(IDC_UPDATE_PROGRESS);
  // This must come before StartWorker, since the worker takes its window, list and progress bar
  // from what is published here.
  PublishUpdateWindow(&app->Target(), Handle(), list, progress);
  InsertColumns(list);
  // 0-100 is the range RunUpdate's progress reports expect.
  SendMessageA(progress, PBM_SETRANGE32, 0, 100);

  char caption[256] = {};
  GetWindowTextA(Handle(), caption, sizeof caption);
  std::string title = std::string(caption) + "-正在读取文件 请不要关闭 " + app->CommandLineText();
  SetWindowTextA(Handle(), title.c_str());

  // The handle is closed at once; the thread keeps running and ends the process itself.
  if (HANDLE worker = framework::StartWorker(UpdateWorker)) CloseHandle(worker);
  else MessageBoxA(Handle(), "创建发送线程失败!", nullptr, MB_OK);
  return true;
}

void UpdaterWindow::InsertColumns(HWND list) {
  struct Column {
    const char* header;
    int width;
  } columns[] = {{"文件名", 200}, {"大小", 70}, {"下载状态", 70}};
  // 3 is the number of entries in columns.
  for (int i = 0; i < 3; ++i) {
    LVCOLUMNA column = {};
    column.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.fmt = LVCFMT_LEFT;
    column.cx = columns[i].width;
    column.pszText = const_cast<char*>(columns[i].header);
    column.iSubItem = i;
    SendMessageA(list, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
  }
  // Read first so that LVS_EX_GRIDLINES is added to the list's existing extended styles rather
  // than replacing them.
  DWORD style = static_cast<DWORD>(SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
  SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style | LVS_EX_GRIDLINES);
}

bool UpdaterWindow::PreTranslateMessage(MSG& msg) {
  // Neither Enter nor Esc may end the update window.
  if (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE)) return true;
  return Dialog::PreTranslateMessage(msg);
}

bool UpdaterWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  return Dispatch(this, kMessages, message, wParam, lParam, result);
}

LRESULT UpdaterWindow::OnSysCommand(WPARAM wParam, LPARAM lParam) {
  // The system uses the low four bits of wParam, so they are masked off before comparing.
  if ((wParam & 0xFFF0) == kAboutCommand) {
    framework::Dialog about(IDD_ABOUTBOX, Handle());
    about.DoModal();
    return 0;
  }
  return DefWindowProcA(Handle(), WM_SYSCOMMAND, wParam, lParam);
}

// Closing shows the window minimised first, then ends it as a cancel: the process ends
// without restarting the launcher. It is refused while the files are swapped (a moment).
LRESULT UpdaterWindow::OnClose(WPARAM, LPARAM) {
  // Returning without EndDialog leaves the window open while the files are being swapped.
  if (!ClaimUpdateClose()) return 0;
  ShowWindow(Handle(), SW_SHOWMINIMIZED);
  EndDialog(IDCANCEL);
  return 0;
}

LRESULT UpdaterWindow::OnPaint(WPARAM wParam, LPARAM lParam) {
  if (framework::PaintIconWhenMinimised(Handle(), icon_)) return 0;
  return DefWindowProcA(Handle(), WM_PAINT, wParam, lParam);
}

LRESULT UpdaterWindow::OnQueryDragIcon(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(icon_); }

}  // namespace quornix
