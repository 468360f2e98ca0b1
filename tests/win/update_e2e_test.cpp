// The update as a user meets it: the launcher's question, update.exe's window, the
// files renewed and the launcher started again.
#include "support/launcher_test.h"

#include <gtest/gtest.h>

#include "core/update_answer.h"
#include "support/process_fixture.h"
#include "support/wait.h"

namespace {

using namespace testing_support;

const std::string kToken = quornix::kHandOffToken;
const char kUpdaterTitle[] = "自动升级程序-正在读取文件 请不要关闭 1.34";

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class Updater : public ::testing::Test {
 protected:
  void SetUp() override {
    site.install.WriteFile("placeholder", "");
    CopyFileA((BuildBinDir() + "update.exe").c_str(), site.install.File("update.exe").c_str(), FALSE);
    CopyFileA((BuildBinDir() + "cmdline_probe.exe").c_str(), site.install.File("quornix.exe").c_str(), FALSE);
    CreateDirectoryA(site.site.File("web").c_str(), nullptr);
  }
  LauncherSite site;
  ChildProcess updater;
};

TEST_F(Updater, RenewsTheFilesAndStartsTheLauncherHidden) {
  site.site.WriteFile("web\\up.txt", kToken + "a.dll-3,sub\\b.dat-4,");
  site.site.WriteFile("主程序\\a.dll", "new");
  CreateDirectoryA(site.site.File("主程序\\sub").c_str(), nullptr);
  site.site.WriteFile("主程序\\sub\\b.dat", "newb");
  site.install.WriteFile("a.dll", "old");
  ASSERT_TRUE(updater.Start(site.install.Path(), "update.exe", "1.34"));
  // Done: the window stays a moment saying so, and that the launcher starts again.
  HWND done = nullptr;
  EXPECT_TRUE(WaitFor([&] { return (done = FindWindowA(nullptr, "自动升级程序-更新完成,正在重新启动主程序")) != nullptr; }, 60000));
  EXPECT_FALSE(Exists(site.install.File("quornix.exe.started")));
  DWORD code = 99;
  ASSERT_TRUE(updater.WaitForExit(60000, &code));
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(site.install.ReadFile("a.dll"), "new");
  EXPECT_EQ(site.install.ReadFile("sub\\b.dat"), "newb");
  EXPECT_FALSE(Exists(site.install.File("a.dll.New")));
  ASSERT_TRUE(WaitFor([&] { return Exists(site.install.File("quornix.exe.started")); }));
  EXPECT_EQ(site.install.ReadFile("quornix.exe.started"), "quornix.exe|0|1");  // SW_HIDE, STARTF_USESHOWWINDOW
}

TEST_F(Updater, UnreachableServerRestartsTheLauncher) {
  site.install.WriteFile("server.ini", "[server]\r\nhost=127.0.0.1:9\r\n");
  ASSERT_TRUE(updater.Start(site.install.Path(), "update.exe", "1.34"));
  DWORD code = 99;
  ASSERT_TRUE(updater.WaitForExit(60000, &code));
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(WaitFor([&] { return Exists(site.install.File("quornix.exe.started")); }));
}

// The updater renews its own file: it moves itself aside and the update completes.
TEST_F(Updater, ReplacesItsOwnFile) {
  site.site.WriteFile("web\\up.txt", kToken + "update.exe-9,");
  site.site.WriteFile("主程序\\update.exe", "the next updater");
  ASSERT_TRUE(updater.Start(site.install.Path(), "update.exe", "1.34"));
  ASSERT_TRUE(updater.WaitForExit(60000));
  EXPECT_EQ(site.install.ReadFile("update.exe"), "the next updater");
  EXPECT_FALSE(Exists(site.install.File("update.exe.New")));
  EXPECT_TRUE(WaitFor([&] { return Exists(site.install.File("quornix.exe.started")); }));
}

// The launcher that handed over may still be ending: its file is replaced only after it
// has gone, and the new one is what starts again.
TEST_F(Updater, WaitsForTheLauncherToEndBeforeReplacingIt) {
  std::string probe = site.install.ReadFile("quornix.exe");
  std::string next = probe + "next version";  // trailing bytes: the same program, another file
  site.site.WriteFile("web\\up.txt", kToken + "quornix.exe-9,");
  site.site.WriteFile("主程序\\quornix.exe", next);
  site.install.WriteFile("quornix.exe.linger", "");
  ChildProcess launcher;
  ASSERT_TRUE(launcher.Start(site.install.Path(), "quornix.exe"));
  ASSERT_TRUE(WaitFor([&] { return Exists(site.install.File("quornix.exe.started")); }));
  DeleteFileA(site.install.File("quornix.exe.started").c_str());

  ASSERT_TRUE(updater.Start(site.install.Path(), "update.exe", "1.34"));
  ASSERT_TRUE(WaitFor([&] { return Exists(site.install.File("quornix.exe.New")); }));
  EXPECT_FALSE(updater.WaitForExit(1500)) << "replaced while the launcher still ran";
  EXPECT_EQ(site.install.ReadFile("quornix.exe"), probe);

  DeleteFileA(site.install.File("quornix.exe.linger").c_str());
  ASSERT_TRUE(launcher.WaitForExit(20000));
  ASSERT_TRUE(updater.WaitForExit(60000));
  EXPECT_EQ(site.install.ReadFile("quornix.exe"), next);
  EXPECT_TRUE(WaitFor([&] { return Exists(site.install.File("quornix.exe.started")); }));
}

// A server that takes the query and never answers: the updater gives up, says so in its
// window and starts the launcher again.
TEST_F(Updater, GivesUpOnAQueryThatGetsNoAnswer) {
  site.server.SetFault("web/up.asp", demo::Fault::kNoAnswer);
  site.install.WriteFile("a.dll", "old");
  ASSERT_TRUE(updater.Start(site.install.Path(), "update.exe", "1.34"));
  ASSERT_TRUE(WaitFor([&] { return FindWindowA(nullptr, kUpdaterTitle) != nullptr; }));
  EXPECT_TRUE(WaitFor([&] { return FindWindowA(nullptr, "自动升级程序-无法读取升级列表,程序未改动") != nullptr; }, 45000));
  ASSERT_TRUE(updater.WaitForExit(20000));
  EXPECT_TRUE(WaitFor([&] { return Exists(site.install.File("quornix.exe.started")); }));
  EXPECT_EQ(site.install.ReadFile("a.dll"), "old");
}

TEST_F(Updater, OpensCentredShowsTheVersionIgnoresEnterAndEscAndCanBeClosed) {
  site.site.WriteFile("web\\up.txt", kToken + "a.dll-3,");
  site.site.WriteFile("主程序\\a.dll", std::string(64 * 1024, 'n'));
  site.server.SetFault("a.dll", demo::Fault::kSlowBody);
  site.install.WriteFile("a.dll", "old");
  ASSERT_TRUE(updater.Start(site.install.Path(), "update.exe", "1.34"));
  HWND window = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (window = FindWindowA(nullptr, kUpdaterTitle)) != nullptr && IsWindowVisible(window); }));
  // Centred on the work area, not at its corner over a task bar.
  RECT work, r;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  GetWindowRect(window, &r);
  EXPECT_NEAR(r.left - work.left, work.right - r.right, 1);
  EXPECT_NEAR(r.top - work.top, work.bottom - r.bottom, 1);
  for (WPARAM key : {VK_RETURN, VK_ESCAPE}) PostMessageA(window, WM_KEYDOWN, key, 1);
  EXPECT_EQ(SendMessageA(window, WM_NULL, 0, 0), 0);
  EXPECT_FALSE(updater.WaitForExit(1000));
  // Closing while the file downloads ends the updater without starting the launcher.
  PostMessageA(window, WM_CLOSE, 0, 0);
  ASSERT_TRUE(updater.WaitForExit(20000));
  EXPECT_EQ(site.install.ReadFile("a.dll"), "old");
  EXPECT_FALSE(Exists(site.install.File("quornix.exe.started")));
}

class UpdateCheck : public LauncherSiteTest {
 protected:
  void SetUp() override {
    LauncherSiteTest::SetUp();
    CreateDirectoryA(site.site.File("web").c_str(), nullptr);
    // The server's update.exe stands in for the updater and records how it was started.
    CopyFileA((BuildBinDir() + "cmdline_probe.exe").c_str(), site.site.File("主程序\\update.exe").c_str(), FALSE);
  }
  HWND WaitForPrompt() {
    HWND prompt = nullptr;
    WaitFor([&] { return (prompt = FindWindowA(nullptr, "升级提示")) != nullptr && IsWindowVisible(prompt); });
    return prompt;
  }
};

TEST_F(UpdateCheck, AnswerWithoutTheTokenNeverAsks) {
  site.site.WriteFile("web\\up.txt", "no update today " + kToken.substr(1));
  ASSERT_NE(Start(), nullptr);
  ASSERT_TRUE(WaitFor([&] { return site.server.CountRequests("up.asp?ver=134") == 1; }));
  EXPECT_FALSE(WaitFor([&] { return FindWindowA(nullptr, "升级提示") != nullptr; }, 1500));
}

// True when a is above b in the z-order of top-level windows.
bool Above(HWND a, HWND b) {
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w == a) return true;
    if (w == b) return false;
  }
  return false;
}

// The question stays above the launcher and its tools, also above a tool opened after it.
TEST_F(UpdateCheck, PromptStaysAboveTheTools) {
  site.site.WriteFile("web\\up.txt", kToken);
  site.InstallTool("时钟", "on", "clock.dll");
  site.InstallTool("t1", "off");
  site.install.WriteFile("datas\\nlist.txt", "t1\n");
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  HWND prompt = WaitForPrompt();
  ASSERT_NE(prompt, nullptr);
  HWND clock = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (clock = FindWindowA(nullptr, "时钟")) != nullptr && IsWindowVisible(clock); }));
  HWND tree = ToolTree(window);
  ASSERT_TRUE(WaitFor([&] { return TreeCount(tree) == 2; }));
  DoubleClickItem(tree, TreeChild(tree, 0));
  HWND tool = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (tool = FindWindowA("QuornixProbeTool", nullptr)) != nullptr; }));
  EXPECT_TRUE(Above(prompt, clock));
  EXPECT_TRUE(Above(prompt, tool));
  EXPECT_TRUE(Above(prompt, window));
  PostMessageA(prompt, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(prompt); }));
}

TEST_F(UpdateCheck, LaterChangesNothing) {
  site.site.WriteFile("web\\up.txt", "<html>" + kToken + "</html>");
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  HWND prompt = WaitForPrompt();
  ASSERT_NE(prompt, nullptr);
  // The question has no owner: the main window stays usable meanwhile.
  EXPECT_EQ(GetWindow(prompt, GW_OWNER), nullptr);
  EXPECT_TRUE(IsWindowEnabled(window));
  PostMessageA(prompt, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(prompt); }));
  EXPECT_FALSE(WaitFor([&] { return site.server.CountRequests("update.exe") > 0; }, 1000));
  char caption[256] = {};
  GetWindowTextA(window, caption, sizeof caption);
  EXPECT_STREQ(caption, "Vardeko工具2010");
}

// The hand-off ends the launcher whatever its close button does: hiding it to the tray
// would keep its file in use and its window in the way of the restarted launcher.
TEST_F(UpdateCheck, UpgradeHandsOverToTheUpdaterAndEndsTheLauncher) {
  struct Case {
    const char* key;
    const char* value;
  } cases[] = {{"exit", nullptr}, {"option", "0"}, {"exit", "1"}};
  site.site.WriteFile("web\\up.txt", "<html>" + kToken + "</html>");
  for (const Case& c : cases) {
    std::string what = std::string(c.key) + "=" + (c.value ? c.value : "(none)");
    site.install.SetSetting(c.key, c.value);
    DeleteFileA(site.install.File("update.exe.started").c_str());
    HWND window = Start();
    ASSERT_NE(window, nullptr) << what;
    HWND prompt = WaitForPrompt();
    ASSERT_NE(prompt, nullptr) << what;
    PostMessageA(prompt, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_TRUE(WaitFor([&] { return Exists(site.install.File("update.exe.started")); }, 20000)) << what;
    EXPECT_EQ(site.install.ReadFile("update.exe.started"), "update.exe 1.34|0|1");
    EXPECT_TRUE(launcher.WaitForExit(20000)) << what << ": the launcher did not end";
    EXPECT_EQ(FindWindowA(nullptr, "设置 当按下关闭按钮时"), nullptr);
    if (launcher.Running()) Restart();
    site.install.SetSetting(c.key, nullptr);
  }
}

// With the default close setting the whole road: the launcher hands over and ends, the
// updater renews quornix.exe and starts the new one.
TEST_F(UpdateCheck, AnUpdateTakesEffect) {
  const std::string next = BuildBinDir() + "cmdline_probe.exe";
  CopyFileA((BuildBinDir() + "update.exe").c_str(), site.site.File("主程序\\update.exe").c_str(), FALSE);
  CopyFileA(next.c_str(), site.site.File("主程序\\quornix.exe").c_str(), FALSE);
  site.site.WriteFile("web\\up.txt", kToken + "quornix.exe-9,");
  ASSERT_NE(Start(), nullptr);
  HWND prompt = WaitForPrompt();
  ASSERT_NE(prompt, nullptr);
  PostMessageA(prompt, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  EXPECT_TRUE(launcher.WaitForExit(20000));
  ASSERT_TRUE(WaitFor([&] { return Exists(site.install.File("quornix.exe.started")); }, 60000));
  EXPECT_EQ(site.install.ReadFile("quornix.exe"), site.site.ReadFile("主程序\\quornix.exe"));
  EXPECT_FALSE(Exists(site.install.File("quornix.exe.New")));
  EXPECT_FALSE(Exists(site.install.File("quornix.exe.old")));
}

}  // namespace
