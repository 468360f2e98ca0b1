#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/web_pane.h"
#include "framework/worker.h"
#include "support/process_fixture.h"

namespace {

using framework::After;

constexpr UINT kPing = WM_APP + 1;
constexpr UINT kFinish = WM_APP + 2;

// A dialog that records what reached its handlers, then ends itself on kFinish.
class ProbeDialog : public framework::Dialog {
 public:
  ProbeDialog() : Dialog(200, nullptr) {}

  std::vector<std::string> seen;
  bool swallowPings = false;
  std::string htmlFile;

 protected:
  bool OnInitDialog() override {
    seen.push_back("init");
    if (!htmlFile.empty()) framework::WebPaneNavigate(Item(301), htmlFile.c_str());
    PostMessageA(Handle(), kPing, 1, 0);
    PostMessageA(Handle(), WM_COMMAND, MAKEWPARAM(300, BN_CLICKED), 0);
    PostMessageA(Handle(), WM_COMMAND, MAKEWPARAM(300, BN_SETFOCUS), 0);  // same id, other code: no match
    PostMessageA(Handle(), kFinish, 0, 0);
    return true;
  }
  bool PreTranslateMessage(MSG& msg) override {
    if (msg.message == kPing && swallowPings) {
      seen.push_back("swallowed");
      return true;
    }
    return false;
  }
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  LRESULT OnPing(WPARAM, LPARAM) {
    seen.push_back("ping");
    return 0;
  }
  LRESULT OnButton(WPARAM, LPARAM) {
    seen.push_back("button");
    return 0;
  }
  LRESULT OnPageLoaded(WPARAM, LPARAM) {
    char text[256] = {};
    GetWindowTextA(GetWindow(Item(301), GW_CHILD), text, sizeof text);
    seen.push_back(std::string("page:") + text);
    return 0;
  }
  LRESULT OnFinish(WPARAM, LPARAM) {
    EndDialog(42);
    return 0;
  }
  static const framework::MessageEntry<ProbeDialog> kTable[];
};

const framework::MessageEntry<ProbeDialog> ProbeDialog::kTable[] = {
    {kPing, 0, 0, &ProbeDialog::OnPing, After::kHandled},
    {WM_COMMAND, 300, BN_CLICKED, &ProbeDialog::OnButton, After::kHandled},
    {WM_COMMAND, 301, framework::kWebPaneDocumentComplete, &ProbeDialog::OnPageLoaded, After::kHandled},
    {kFinish, 0, 0, &ProbeDialog::OnFinish, After::kHandled},
};

bool ProbeDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  return Dispatch(this, kTable, message, wParam, lParam, result);
}

class Framework : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(framework::RegisterWebPaneClass(GetModuleHandleA(nullptr))); }
};

TEST_F(Framework, ModalDialogDispatchesItsMessageTableAndReturnsTheResult) {
  ProbeDialog dialog;
  EXPECT_EQ(dialog.DoModal(), 42);
  EXPECT_EQ(dialog.seen, (std::vector<std::string>{"init", "ping", "button"}));
  EXPECT_EQ(dialog.Handle(), nullptr);
}

TEST_F(Framework, PreTranslationRunsBeforeDispatch) {
  ProbeDialog dialog;
  dialog.swallowPings = true;
  EXPECT_EQ(dialog.DoModal(), 42);
  EXPECT_EQ(dialog.seen, (std::vector<std::string>{"init", "swallowed", "button"}));
}

// Without an HTML engine (as here) the pane shows the page's text and still reports the load.
TEST_F(Framework, WebPaneShowsPageTextWithoutBrowser) {
  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
  dir.WriteFile("page.html", "<html><head><title>T</title><script>x()</script></head><body><p>主程序 &amp; 工具</p></body></html>");
  ProbeDialog dialog;
  dialog.htmlFile = dir.File("page.html");
  EXPECT_EQ(dialog.DoModal(), 42);
  ASSERT_GE(dialog.seen.size(), 2u);
  EXPECT_EQ(dialog.seen[1], "page:主程序 & 工具");
}

DWORD WINAPI RecordThread(void* argument) {
  *static_cast<DWORD*>(argument) = GetCurrentThreadId();
  return 7;
}

TEST_F(Framework, StartWorkerRunsOnAnotherThread) {
  DWORD workerThread = 0;
  HANDLE thread = framework::StartWorker(RecordThread, &workerThread);
  ASSERT_NE(thread, nullptr);
  ASSERT_EQ(WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeThread(thread, &code);
  CloseHandle(thread);
  EXPECT_EQ(code, 7u);
  EXPECT_NE(workerThread, 0u);
  EXPECT_NE(workerThread, GetCurrentThreadId());
}

}  // namespace
