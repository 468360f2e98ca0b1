/*
 * Tests the framework layer on a real message loop. ProbeDialog posts itself a fixed series of
 * messages from OnInitDialog, records which handlers in its static message table run, and ends
 * with 42 on kFinish. The tests check that DoModal returns the EndDialog value and clears the
 * handle, and that PreTranslateMessage sees posted messages before dispatch. They check where a
 * dialog with an owner lands in the work area. They also check that a web pane without an HTML
 * engine shows a page's text and reports the load, and that StartWorker runs a function on another
 * thread.
 */
#include <gtest/gtest.h>

#include <cstdlib>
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
  explicit ProbeDialog(HWND owner = nullptr) : Dialog(200, owner) {}

  std::vector<std::string> seen;
  // Recorded in OnFinish, because after DoModal returns the window is gone.
  RECT placed = {};  // where the dialog was while it ran
  bool swallowPings = false;
  std::string htmlFile;

 protected:
  bool OnInitDialog() override {
    seen.push_back("init");
    if (!htmlFile.empty()) framework::WebPaneNavigate(Item(301), htmlFile.c_str());
    // Posting queues these messages behind init in this order. kFinish, posted last, ends the
    // dialog only after the other three have been handled, which keeps seen predictable.
    PostMessageA(Handle(), kPing, 1, 0);
    PostMessageA(Handle(), WM_COMMAND, MAKEWPARAM(300, BN_CLICKED), 0);
    PostMessageA(Handle(), WM_COMMAND, MAKEWPARAM(300, BN_SETFOCUS), 0);  // same id, other code: no match
    PostMessageA(Handle(), kFinish, 0, 0);
    return true;
  }
  // Returning true consumes the message, so OnPing never runs and "swallowed" takes the place of
  // "ping".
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
    // Without an HTML engine, the page text is expected in the pane's first child window.
    GetWindowTextA(GetWindow(Item(301), GW_CHILD), text, sizeof text);
    seen.push_back(std::string("page:") + text);
    return 0;
  }
  LRESULT OnFinish(WPARAM, LPARAM) {
    GetWindowRect(Handle(), &placed);
    EndDialog(42);
    return 0;
  }
  static const framework::MessageEntry<ProbeDialog> kTable[];
};

// kPing is posted with wParam 1 yet reaches OnPing, so the zero id and code do not narrow the
// match for these application messages. Only the WM_COMMAND entries depend on the control id and
// notification code.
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
  // After DoModal the dialog object no longer holds a window handle.
  EXPECT_EQ(dialog.Handle(), nullptr);
}

TEST_F(Framework, PreTranslationRunsBeforeDispatch) {
  ProbeDialog dialog;
  dialog.swallowPings = true;
  EXPECT_EQ(dialog.DoModal(), 42);
  EXPECT_EQ(dialog.seen, (std::vector<std::string>{"init", "swallowed", "button"}));
}

// A dialog with an owner opens centred on it, inside the owner's work area; with the owner
// hidden (the launcher in the tray sits at minus its size) it centres on the work area.
TEST_F(Framework, DialogsCentreOnTheirOwnerInsideTheWorkArea) {
  RECT work;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  struct Case {
    int left, top, width, height;
    bool visible;
    const char* what;
  } cases[] = {
      {100, 100, 560, 380, true, "centred on the owner"},
      {static_cast<int>(work.right) - 200, 100, 560, 380, true, "owner running off the right edge"},
      {100, static_cast<int>(work.bottom) - 60, 560, 380, true, "owner running off the bottom"},
      {-560, -380, 560, 380, false, "owner hidden in the tray"},
  };
  for (const Case& c : cases) {
    // The hidden case sits at minus its own size, so its rectangle lies wholly off screen.
    HWND owner = CreateWindowExA(0, "STATIC", "owner", WS_POPUP | (c.visible ? WS_VISIBLE : 0), c.left, c.top,
                                 c.width, c.height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(owner, nullptr);
    ProbeDialog dialog(owner);
    EXPECT_EQ(dialog.DoModal(), 42);
    DestroyWindow(owner);
    const RECT& d = dialog.placed;
    int w = d.right - d.left, h = d.bottom - d.top;
    ASSERT_GT(w, 0) << c.what;
    EXPECT_GE(d.left, work.left) << c.what;
    EXPECT_GE(d.top, work.top) << c.what;
    EXPECT_LE(d.right, work.right) << c.what;
    EXPECT_LE(d.bottom, work.bottom) << c.what;
    // A hidden owner is replaced by the work area as the rectangle to centre on.
    RECT o = c.visible ? RECT{c.left, c.top, c.left + c.width, c.top + c.height} : work;
    int centreX = (o.left + o.right) / 2, centreY = (o.top + o.bottom) / 2;
    // This predicts whether a centred dialog would overflow the right edge. With the owner at
    // work.right - 200, 560 wide, and a 300 wide dialog, the right edge would be work.right + 230,
    // so the dialog must sit flush with work.right instead. The tolerance of 1 absorbs integer
    // halving.
    bool insideX = o.left + (o.right - o.left - w) / 2 + w <= work.right;
    bool insideY = o.top + (o.bottom - o.top - h) / 2 + h <= work.bottom;
    if (insideX) {
      EXPECT_LE(std::abs((d.left + d.right) / 2 - centreX), 1) << c.what;
    } else {
      EXPECT_EQ(d.right, work.right) << c.what;
    }
    if (insideY) {
      EXPECT_LE(std::abs((d.top + d.bottom) / 2 - centreY), 1) << c.what;
    } else {
      EXPECT_EQ(d.bottom, work.bottom) << c.what;
    }
  }
}

// Without an HTML engine (as here) the pane shows the page's text and still reports the load.
TEST_F(Framework, WebPaneShowsPageTextWithoutBrowser) {
  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
  // The title, the script and the tags must not show, and &amp; must become '&'.
  dir.WriteFile("page.html", "<html><head><title>T</title><script>x()</script></head><body><p>主程序 &amp; 工具</p></body></html>");
  ProbeDialog dialog;
  dialog.htmlFile = dir.File("page.html");
  EXPECT_EQ(dialog.DoModal(), 42);
  ASSERT_GE(dialog.seen.size(), 2u);
  // seen[0] is "init". The load report lands next, ahead of the ping posted after WebPaneNavigate.
  EXPECT_EQ(dialog.seen[1], "page:主程序 & 工具");
}

// The exit code 7 shows that the function itself ran, and the stored id shows which thread ran it.
DWORD WINAPI RecordThread(void* argument) {
  *static_cast<DWORD*>(argument) = GetCurrentThreadId();
  return 7;
}

TEST_F(Framework, StartWorkerRunsOnAnotherThread) {
  DWORD workerThread = 0;
  HANDLE thread = framework::StartWorker(RecordThread, &workerThread);
  ASSERT_NE(thread, nullptr);
  // Bounded at 10 s so that a worker that never finishes fails the test instead of hanging it.
  ASSERT_EQ(WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeThread(thread, &code);
  CloseHandle(thread);
  EXPECT_EQ(code, 7u);
  EXPECT_NE(workerThread, 0u);
  // A thread id differing from the test's own proves the function did not run inline.
  EXPECT_NE(workerThread, GetCurrentThreadId());
}

}  // namespace
