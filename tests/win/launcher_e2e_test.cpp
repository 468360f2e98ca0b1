// The launcher as a user meets it: started in a scratch program directory and
// driven from here through window messages.
#include <gtest/gtest.h>

#include "support/process_fixture.h"
#include "support/wait.h"

namespace {

using testing_support::ChildProcess;
using testing_support::CloseLauncher;
using testing_support::ScratchProgramDir;
using testing_support::WaitFor;
using testing_support::WaitForLauncherWindow;

constexpr UINT kAboutCommand = 0x10;

RECT WindowRectOf(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return r;
}

std::string ChildText(HWND parent, int id) {
  HWND pane = GetDlgItem(parent, id);
  HWND view = GetWindow(pane, GW_CHILD);
  char text[512] = {};
  // GetWindowText does not ask another process's controls; WM_GETTEXT does.
  if (view) SendMessageA(view, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(testing_support::FindLauncherWindow(), nullptr) << "a launcher is still running";
    dir.WriteFile("server.ini", "[server]\r\nhost=127.0.0.1:9\r\n");  // no server: nothing to fetch
  }
  void TearDown() override {
    if (launcher.Running()) {
      EXPECT_TRUE(CloseLauncher(launcher));
    }
  }

  HWND Start() {
    EXPECT_TRUE(launcher.Start(dir.Path(), "quornix.exe"));
    return WaitForLauncherWindow();
  }

  ScratchProgramDir dir{};
  ChildProcess launcher;
};

TEST_F(Launcher, OpensItsMainWindowWithTheToolTreeAndPanes) {
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindowVisible(window));
  char className[64] = {};
  GetClassNameA(GetDlgItem(window, 1002), className, sizeof className);
  EXPECT_STREQ(className, "SysTreeView32");
  EXPECT_NE(GetDlgItem(window, 1003), nullptr);
  // The hidden pane is shrunk to nothing.
  RECT hidden = WindowRectOf(GetDlgItem(window, 1010));
  EXPECT_EQ(hidden.right - hidden.left, 0);
  EXPECT_EQ(hidden.bottom - hidden.top, 0);
  EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_APPWINDOW);
}

TEST_F(Launcher, RestoresSavedGeometryAndLaysOutItsChildren) {
  dir.SetSetting("winleft", "150");
  dir.SetSetting("wintop", "120");
  dir.SetSetting("winwidth", "700");
  dir.SetSetting("winheight", "500");
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  RECT r = WindowRectOf(window);
  EXPECT_EQ(r.left, 150);
  EXPECT_EQ(r.top, 120);
  EXPECT_EQ(r.right - r.left, 700);
  EXPECT_EQ(r.bottom - r.top, 500);

  RECT tree = WindowRectOf(GetDlgItem(window, 1002));
  EXPECT_EQ(tree.right - tree.left, 200);
  EXPECT_EQ(tree.bottom - tree.top, 500 - 40);
  RECT pane = WindowRectOf(GetDlgItem(window, 1003));
  EXPECT_EQ(pane.right - pane.left, 700 - 224);
  EXPECT_EQ(pane.bottom - pane.top, 500 - 36);

  // A new size lays the children out again.
  SetWindowPos(window, nullptr, 0, 0, 600, 400, SWP_NOMOVE | SWP_NOZORDER);
  pane = WindowRectOf(GetDlgItem(window, 1003));
  EXPECT_EQ(pane.right - pane.left, 600 - 224);
  EXPECT_EQ(pane.bottom - pane.top, 400 - 36);
}

// A first start has no saved geometry: the window keeps the size of its template.
TEST_F(Launcher, WithoutSavedGeometryKeepsItsTemplateSize) {
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  RECT r = WindowRectOf(window);
  EXPECT_GT(r.right - r.left, 400);
  EXPECT_GT(r.bottom - r.top, 250);
}

// Closed while hidden in the tray, the window was saved at (-w, -h).
TEST_F(Launcher, NegativeSavedLeftAndTopRestoreTo20) {
  dir.SetSetting("winleft", "-640");
  dir.SetSetting("wintop", "-480");
  dir.SetSetting("winwidth", "640");
  dir.SetSetting("winheight", "480");
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  RECT r = WindowRectOf(window);
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(r.right - r.left, 640);
  EXPECT_EQ(r.bottom - r.top, 480);
}

TEST_F(Launcher, SavesItsGeometryWhenClosed) {
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  MoveWindow(window, 77, 66, 555, 444, TRUE);
  ASSERT_TRUE(CloseLauncher(launcher));
  EXPECT_EQ(dir.Setting("winleft"), "77");
  EXPECT_EQ(dir.Setting("wintop"), "66");
  EXPECT_EQ(dir.Setting("winwidth"), "555");
  EXPECT_EQ(dir.Setting("winheight"), "444");
}

TEST_F(Launcher, CannotBeMadeSmallerThan100By100) {
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  SetWindowPos(window, nullptr, 0, 0, 30, 20, SWP_NOMOVE | SWP_NOZORDER);
  RECT r = WindowRectOf(window);
  EXPECT_EQ(r.right - r.left, 100);
  EXPECT_EQ(r.bottom - r.top, 100);
}

// Dialogs turn Enter and Esc into OK and Cancel; the launcher swallows both.
TEST_F(Launcher, EnterAndEscDoNothing) {
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  HWND tree = GetDlgItem(window, 1002);
  for (HWND target : {window, tree}) {
    for (WPARAM key : {VK_ESCAPE, VK_RETURN}) {
      PostMessageA(target, WM_KEYDOWN, key, 1);
      PostMessageA(target, WM_KEYUP, key, 0xC0000001);
    }
  }
  // Once a later message got through, the keys have been handled.
  EXPECT_EQ(SendMessageA(window, WM_NULL, 0, 0), 0);
  EXPECT_FALSE(WaitFor([&] { return !IsWindow(window); }, 1500));
  EXPECT_TRUE(launcher.Running());
}

// Menus belong to their process, so the system menu itself cannot be read from here:
// the item's text is checked in the program's resources, its command by its effect.
TEST_F(Launcher, SystemMenuAboutItemOpensTheAboutBox) {
  HMODULE program = LoadLibraryExA(dir.File("quornix.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(program, nullptr);
  char text[128] = {};
  EXPECT_GT(LoadStringA(program, 101, text, sizeof text), 0);
  EXPECT_STREQ(text, "关于 Vardeko工具(&A)...");
  FreeLibrary(program);

  HWND window = Start();
  ASSERT_NE(window, nullptr);
  // The About item opens the About box; OK closes it and gives the main window back.
  PostMessageA(window, WM_SYSCOMMAND, kAboutCommand, 0);
  HWND about = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (about = FindWindowA(nullptr, "关于 Vardeko工具")) != nullptr; }));
  PostMessageA(about, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(about); }));
  EXPECT_TRUE(IsWindowEnabled(window));
}

TEST_F(Launcher, SecondStartRaisesTheFirstAndExits) {
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  // As if hidden in the tray: off screen, invisible, mini = "1".
  ShowWindow(window, SW_HIDE);
  dir.SetSetting("mini", "1");
  dir.SetSetting("winleft", "-300");
  dir.SetSetting("wintop", "90");
  dir.SetSetting("winwidth", "620");
  dir.SetSetting("winheight", "410");

  ChildProcess second;
  ASSERT_TRUE(second.Start(dir.Path(), "quornix.exe"));
  DWORD code = 1234;
  ASSERT_TRUE(second.WaitForExit(20000, &code));
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(dir.Setting("mini"), "0");
  RECT r = WindowRectOf(window);
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.top, 90);
  EXPECT_EQ(r.right - r.left, 620);
  EXPECT_EQ(r.bottom - r.top, 410);
  EXPECT_EQ(testing_support::FindLauncherWindow(), window) << "the second start opened a window of its own";
}

TEST_F(Launcher, HiddenPageLoadsOnceWhenTjIsZero) {
  dir.WriteFile("datas\\tj.html", "<html><body>tj-marker</body></html>");
  struct Case {
    const char* tj;
    bool loads;
    const char* after;
  } cases[] = {{"0", true, "1"}, {"1", false, "1"}, {nullptr, false, ""}, {"00", false, "00"}};
  for (const Case& c : cases) {
    dir.SetSetting("tj", c.tj);
    HWND window = Start();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ChildText(window, 1010) == "tj-marker", c.loads) << (c.tj ? c.tj : "(missing)");
    EXPECT_EQ(dir.Setting("tj"), c.after);
    ASSERT_TRUE(CloseLauncher(launcher));
    launcher.Kill();
  }
}

}  // namespace
