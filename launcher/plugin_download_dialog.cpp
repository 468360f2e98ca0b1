/*
 * Shows one tool download. OnInitDialog creates the tool's folders, starts the worker with its own
 * shared_ptr to the job, and polls it every 50 ms. Each tick copies the latest status and permille
 * to the controls, and success posts WM_CLOSE, which ends with IDOK. Closing earlier sets cancel
 * and ends with IDCANCEL.
 */
#include "launcher/plugin_download_dialog.h"

#include <commctrl.h>

#include "common/file_download.h"
#include "framework/worker.h"
#include "launcher/launcher_app.h"
#include "launcher/resource.h"
#include "skin/engine/skin_engine.h"

namespace quornix {

namespace {
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollPeriodMs = 50;
}  // namespace

using framework::After;

const framework::MessageEntry<PluginDownloadDialog> PluginDownloadDialog::kMessages[] = {
    {WM_TIMER, 0, 0, &PluginDownloadDialog::OnTimer, After::kHandled},
    {WM_CLOSE, 0, 0, &PluginDownloadDialog::OnClose, After::kHandled},
    {WM_DESTROY, 0, 0, &PluginDownloadDialog::OnDestroy, After::kDefault},
};

PluginDownloadDialog::PluginDownloadDialog(HWND parent, const std::string& escapedName, const std::string& toolName)
    : Dialog(IDD_PLUGIN_DOWNLOAD, parent), job_(std::make_shared<PluginDownloadJob>()) {
  LauncherApp* app = LauncherApp::Get();
  job_->programDir = app->ProgramDir();
  job_->serverHost = app->ServerHost();
  job_->escapedName = escapedName;
  job_->toolName = toolName;
}

bool PluginDownloadDialog::OnInitDialog() {
  AttachWindowSkin(Handle(), "MiniDialog");
  // plugin\ itself may not exist yet in a fresh installation.
  CreateParentFolders(job_->programDir + "plugin\\" + job_->toolName + "\\datas\\");
  // Same 0-1000 range as permille, so the value is passed to the bar unscaled.
  SendDlgItemMessageA(Handle(), IDC_DOWNLOAD_PROGRESS, PBM_SETRANGE32, 0, 1000);

  HANDLE worker = framework::StartWorker(PluginDownloadWorker, new std::shared_ptr<PluginDownloadJob>(job_));
  if (!worker) {
    MessageBoxA(Handle(), "创建发送线程失败!", nullptr, MB_OK);
    // No timer is started; marking the job failed makes a later close end with IDCANCEL.
    job_->state = PluginDownloadJob::State::kFailed;
    return true;
  }
  // The worker is never waited on, so its handle is closed at once.
  CloseHandle(worker);
  SetTimer(Handle(), kPollTimer, kPollPeriodMs, nullptr);
  return true;
}

bool PluginDownloadDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  return Dispatch(this, kMessages, message, wParam, lParam, result);
}

LRESULT PluginDownloadDialog::OnTimer(WPARAM, LPARAM) {
  std::string status;
  if (job_->TakeStatus(status)) SetDlgItemTextA(Handle(), IDC_DOWNLOAD_STATUS, status.c_str());
  SendDlgItemMessageA(Handle(), IDC_DOWNLOAD_PROGRESS, PBM_SETPOS, job_->permille, 0);
  // Either end stops polling, but only success closes the dialog; a failure stays open showing its
  // status.
  if (job_->state != PluginDownloadJob::State::kRunning) KillTimer(Handle(), kPollTimer);
  if (job_->state == PluginDownloadJob::State::kSucceeded) PostMessageA(Handle(), WM_CLOSE, 0, 0);
  return 0;
}

// Closing after every file arrived is the normal end (OK); closing earlier gives up the download.
LRESULT PluginDownloadDialog::OnClose(WPARAM, LPARAM) {
  if (job_->state == PluginDownloadJob::State::kSucceeded) EndDialog(IDOK);
  else OnCancel();
  return 0;
}

void PluginDownloadDialog::OnCancel() {
  job_->cancel = true;
  EndDialog(IDCANCEL);
}

LRESULT PluginDownloadDialog::OnDestroy(WPARAM, LPARAM) {
  KillTimer(Handle(), kPollTimer);
  // Any destruction before success sets cancel, so a worker still running stops and discards what
  // it staged.
  job_->cancel = job_->cancel || job_->state != PluginDownloadJob::State::kSucceeded;
  return 0;
}

}  // namespace quornix
