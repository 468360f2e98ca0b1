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

  // The panes fill the client area with the same 4-pixel margin on every side and between
  // them, whatever the frame around the client is.
  auto expectLaidOut = [&](const char* when) {
    RECT client;
    GetClientRect(window, &client);
    RECT tree = WindowRectOf(GetDlgItem(window, 1002)), pane = WindowRectOf(GetDlgItem(window, 1003));
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&tree), 2);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&pane), 2);
    EXPECT_EQ(tree.left, 4) << when;
    EXPECT_EQ(tree.top, 4) << when;
    EXPECT_EQ(tree.right - tree.left, 200) << when;
    EXPECT_EQ(pane.left - tree.right, 4) << when;
    EXPECT_EQ(client.right - pane.right, 4) << when;
    EXPECT_EQ(pane.top, 4) << when;
    EXPECT_EQ(tree.bottom, pane.bottom) << when;
    EXPECT_EQ(client.bottom - pane.bottom, 4) << when;
  };
  expectLaidOut("at the saved size");
  // A new size lays the children out again.
  SetWindowPos(window, nullptr, 0, 0, 600, 400, SWP_NOMOVE | SWP_NOZORDER);
  expectLaidOut("after a resize");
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

// Hidden in the tray: off screen at (-w, -h), invisible, and remembered for the next start.
bool HiddenInTray(HWND window) {
  RECT r = WindowRectOf(window);
  return !IsWindowVisible(window) && r.left == -(r.right - r.left) && r.top == -(r.bottom - r.top);
}

TEST_F(Launcher, FreshSettingsCloseHidesToTheTrayAndTheNextStartBeginsHidden) {
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  PostMessageA(window, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return HiddenInTray(window); }));
  // The setting is written right after the window hides.
  EXPECT_TRUE(WaitFor([&] { return dir.Setting("mini") == "1"; })) << dir.Setting("mini");
  EXPECT_TRUE(launcher.Running());
  ASSERT_TRUE(CloseLauncher(launcher));  // "退出" while hidden saves the off-screen place
  EXPECT_EQ(dir.Setting("winleft").substr(0, 1), "-");
  launcher.Kill();

  ASSERT_TRUE(launcher.Start(dir.Path(), "quornix.exe"));
  ASSERT_TRUE(WaitFor([&] {
    window = testing_support::FindLauncherWindow();
    return window && HiddenInTray(window);
  }));
  // A double-click on the tray icon shows it again at (20, 20), its saved place corrected.
  PostMessageA(window, WM_USER + 10, 130, WM_LBUTTONDBLCLK);
  EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(window) && WindowRectOf(window).left == 20; }));
  EXPECT_EQ(WindowRectOf(window).top, 20);
  EXPECT_EQ(dir.Setting("mini"), "0");
}

TEST_F(Launcher, ShowMainWindowUsesTheSavedGeometryPutBackOnScreen) {
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  dir.SetSetting("winleft", "5000");
  dir.SetSetting("wintop", "300");
  dir.SetSetting("winwidth", "500");
  dir.SetSetting("winheight", "350");
  PostMessageA(window, WM_COMMAND, 5001, 0);  // hide to the tray
  ASSERT_TRUE(WaitFor([&] { return HiddenInTray(window); }));
  PostMessageA(window, WM_COMMAND, 32771, 0);  // "显示主窗口"
  ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(window) && WindowRectOf(window).left >= 0; }));
  RECT r = WindowRectOf(window);
  EXPECT_EQ(r.left, GetSystemMetrics(SM_CXSCREEN) - 500);
  EXPECT_EQ(r.top, 300);
  EXPECT_EQ(r.right - r.left, 500);
  EXPECT_EQ(r.bottom - r.top, 350);
}

TEST_F(Launcher, TrayRightClickOpensTheMenu) {
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  PostMessageA(window, WM_USER + 10, 130, WM_RBUTTONUP);
  // The skin engine's popup menu shows it, not the system's.
  const char* kPopupClass = "VeltranixPopupMenuWnd";
  HWND menu = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (menu = FindWindowA(kPopupClass, nullptr)) != nullptr && IsWindowVisible(menu); }));
  EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
  RECT r;
  GetWindowRect(menu, &r);
  EXPECT_GT(r.bottom - r.top, 30);  // two rows and the frame
  PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(menu); }));
  // Another icon's notification is not ours.
  PostMessageA(window, WM_USER + 10, 131, WM_RBUTTONUP);
  EXPECT_FALSE(WaitFor([&] { return (menu = FindWindowA(kPopupClass, nullptr)) != nullptr && IsWindowVisible(menu); }, 1000));
}

// Down to the second item and Return: "退出" ends the program.
TEST_F(Launcher, TrayMenuExitEndsTheProgram) {
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  PostMessageA(window, WM_USER + 10, 130, WM_RBUTTONUP);
  HWND menu = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    return (menu = FindWindowA("VeltranixPopupMenuWnd", nullptr)) != nullptr && IsWindowVisible(menu);
  }));
  for (WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN}) PostMessageA(menu, WM_KEYDOWN, key, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(window); }));
}

HWND WaitForCloseQuestion() {
  HWND dialog = nullptr;
  WaitFor([&] { return (dialog = FindWindowA(nullptr, "设置 当按下关闭按钮时")) != nullptr && IsWindowVisible(dialog); });
  return dialog;
}

bool IsChecked(HWND dialog, int id) { return SendMessageA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// option "0" asks at every close; clicks are saved at once, even when the question is cancelled.
TEST_F(Launcher, CloseQuestionSavesClicksAtOnce) {
  dir.SetSetting("option", "0");
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  PostMessageA(window, WM_CLOSE, 0, 0);
  HWND dialog = WaitForCloseQuestion();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(IsChecked(dialog, 1006));
  SendMessageA(GetDlgItem(dialog, 1007), BM_CLICK, 0, 0);
  EXPECT_EQ(dir.Setting("exit"), "1");
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(dir.Setting("exit"), "1");

  // Asked again; remembering the choice and OK ends the program (choice: exit).
  PostMessageA(window, WM_CLOSE, 0, 0);
  dialog = WaitForCloseQuestion();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(IsChecked(dialog, 1007));
  SendMessageA(GetDlgItem(dialog, 1005), BM_CLICK, 0, 0);
  EXPECT_EQ(dir.Setting("option"), "1");
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  EXPECT_TRUE(launcher.WaitForExit(15000));
}

TEST_F(Launcher, StartWithSystemFollowsTheCheckBox) {
  const char kRun[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
  auto registered = [&] {
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
      char value[1024] = {};
      DWORD size = sizeof value;
      HKEY key;
      if (RegOpenKeyExA(root, kRun, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) continue;
      LONG got = RegQueryValueExA(key, "tarnwick", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
      RegCloseKey(key);
      if (got == ERROR_SUCCESS) return std::string(value);
    }
    return std::string();
  };
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  PostMessageA(window, WM_COMMAND, 5000, 0);
  HWND dialog = WaitForCloseQuestion();
  ASSERT_NE(dialog, nullptr);
  bool before = IsChecked(dialog, 1008);
  EXPECT_EQ(before, !registered().empty());
  SendMessageA(GetDlgItem(dialog, 1008), BM_CLICK, 0, 0);
  EXPECT_EQ(dir.Setting("autorun"), before ? "0" : "1");
  std::string path = registered();
  if (before) {
    EXPECT_EQ(path, "");
  } else {
    EXPECT_NE(path.find("quornix.exe"), std::string::npos) << path;
  }
  SendMessageA(GetDlgItem(dialog, 1008), BM_CLICK, 0, 0);
  EXPECT_EQ(registered().empty(), !before);
  EXPECT_EQ(dir.Setting("autorun"), before ? "1" : "0");
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));
}

// With the shipped skin the main window wears the "Dialog" frame, and its frame buttons
// reach the launcher's own commands: settings (5000) opens the close-behaviour dialog,
// minimise (5001) hides the window to the tray.
TEST(SkinnedLauncher, FrameButtonsOpenTheSettingsAndHideToTheTray) {
  ASSERT_EQ(testing_support::FindLauncherWindow(), nullptr) << "a launcher is still running";
  ScratchProgramDir dir{{"quornix.exe", "skin\\skin.dll"}};
  dir.WriteFile("server.ini", "[server]\r\nhost=127.0.0.1:9\r\n");
  ChildProcess launcher;
  ASSERT_TRUE(launcher.Start(dir.Path(), "quornix.exe"));
  HWND window = WaitForLauncherWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_NE(GetPropA(window, "OBJECT"), nullptr);
  // 4-pixel sides, a 30-pixel caption row and a 4-pixel bottom around the client area.
  RECT frame = WindowRectOf(window), client;
  GetClientRect(window, &client);
  EXPECT_EQ(frame.right - frame.left - client.right, 8);
  EXPECT_EQ(frame.bottom - frame.top - client.bottom, 34);

  auto click = [&](int fromRight) {
    RECT r = WindowRectOf(window);
    LPARAM at = MAKELPARAM(r.right - fromRight + 9, r.top + 15);
    PostMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, at);
    PostMessageA(window, WM_NCLBUTTONUP, HTCAPTION, at);
  };
  // No maximise box: no maximise button, and the buttons beside it close up.
  click(66);  // settings
  HWND settings = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    return (settings = FindWindowA(nullptr, "设置 当按下关闭按钮时")) != nullptr && IsWindowVisible(settings);
  }));
  EXPECT_NE(GetPropA(settings, "OBJECT"), nullptr);  // "MiniDialog"
  PostMessageA(settings, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(settings); }));

  click(46);  // minimise
  EXPECT_TRUE(WaitFor([&] {
    RECT r = WindowRectOf(window);
    return r.left == -(r.right - r.left) && !IsWindowVisible(window);
  }));
  EXPECT_TRUE(CloseLauncher(launcher));
}

// With the shipped skin the notes tool docks at exactly the main window's height (also
// after the skin refitted its frame), the clock takes the skin's round face through the
// same attach, and both stay above the main window; hidden to the tray, nothing of the
// launcher or the notes is left on the screen.
TEST(SkinnedLauncher, ToolsDockAtItsHeightTheClockIsRoundAndBothStayAbove) {
  ASSERT_EQ(testing_support::FindLauncherWindow(), nullptr) << "a launcher is still running";
  ScratchProgramDir dir{{"quornix.exe", "skin\\skin.dll"}};
  dir.WriteFile("server.ini", "[server]\r\nhost=127.0.0.1:9\r\n");
  dir.WriteFile("datas\\data.ini", "[0]\r\noption=1\r\nexit=1\r\n");
  struct Tool {
    const char* name;
    const char* module;
    const char* skin;
  } tools[] = {{"便签", "notes.dll", "MiniDialog"}, {"时钟", "clock.dll", "timer"}};
  CreateDirectoryA(dir.File("plugin").c_str(), nullptr);
  for (const Tool& t : tools) {
    std::string folder = std::string("plugin\\") + t.name;
    CreateDirectoryA(dir.File(folder).c_str(), nullptr);
    CreateDirectoryA(dir.File(folder + "\\datas").c_str(), nullptr);
    ASSERT_TRUE(CopyFileA((testing_support::BuildBinDir() + t.module).c_str(),
                          dir.File(folder + "\\" + t.module).c_str(), FALSE));
    dir.WriteFile(folder + "\\datas\\data.ini",
                  std::string("[0]\r\nrun=") + t.module + "\r\npower=on\r\nskin=" + t.skin + "\r\n");
  }
  ChildProcess launcher;
  ASSERT_TRUE(launcher.Start(dir.Path(), "quornix.exe"));
  HWND window = WaitForLauncherWindow();
  ASSERT_NE(window, nullptr);
  HWND notes = nullptr, clock = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    notes = FindWindowA(nullptr, "便签");
    clock = FindWindowA(nullptr, "时钟");
    return notes && clock && IsWindowVisible(notes) && IsWindowVisible(clock) && GetPropA(clock, "OBJECT");
  }));
  RECT host = WindowRectOf(window);
  RECT n = {};
  EXPECT_TRUE(WaitFor([&] {
    n = WindowRectOf(notes);
    return n.top == host.top && n.bottom == host.bottom;
  })) << n.top << ".." << n.bottom << " against " << host.top << ".." << host.bottom;

  // The clock is the skin's 120-pixel face, cut round.
  RECT c = WindowRectOf(clock);
  EXPECT_EQ(c.right - c.left, 120);
  EXPECT_EQ(c.bottom - c.top, 120);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(clock, region), ERROR);
  struct Point {
    int x, y;
    bool inside;
  } points[] = {{60, 60, true}, {60, 3, true}, {3, 60, true}, {2, 2, false}, {117, 117, false}, {110, 10, false}};
  for (const Point& p : points) EXPECT_EQ(PtInRegion(region, p.x, p.y) != FALSE, p.inside) << p.x << "," << p.y;
  DeleteObject(region);

  // Owned tools above their owner, also after the owner came to the front.
  auto above = [](HWND upper, HWND lower) {
    for (HWND w = GetWindow(lower, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV))
      if (w == upper) return true;
    return false;
  };
  EXPECT_TRUE(WaitFor([&] { return above(clock, window) && above(notes, window); }));
  SetForegroundWindow(window);
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_TRUE(WaitFor([&] { return above(clock, window) && above(notes, window); }));
  // Real clicks on the caption, then inside the client area of the window already active:
  // Wine can put the window over its tools then.
  auto click = [](int x, int y) {
    SetCursorPos(x, y);
    for (DWORD flags : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
      INPUT in = {};
      in.type = INPUT_MOUSE;
      in.mi.dwFlags = flags;
      SendInput(1, &in, sizeof in);
    }
    Sleep(700);
  };
  RECT frame = WindowRectOf(window);
  click((frame.left + frame.right) / 2, frame.top + 12);
  click((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
  EXPECT_TRUE(WaitFor([&] { return above(clock, window) && above(notes, window); }));

  // Hidden to the tray, the notes follow the window off the screen, not a pixel left.
  PostMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(window); }));
  EXPECT_TRUE(WaitFor([&] {
    RECT r = WindowRectOf(notes);
    return r.bottom <= 0 || r.right <= 0;
  }));
  EXPECT_TRUE(CloseLauncher(launcher));
}

}  // namespace
