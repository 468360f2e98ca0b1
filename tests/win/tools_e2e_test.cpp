// The launcher's tools: catalogue refresh, tool download and plugin hosting, end to end
// against an in-process demo server that can be told to fail.
#include "support/launcher_test.h"

#include <gtest/gtest.h>
#include "support/process_fixture.h"
#include "support/wait.h"

namespace {

using demo::Fault;
using namespace testing_support;

constexpr UINT WM_UNLOADPLUGIN = WM_USER + 156;

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Leftovers of an interrupted download anywhere below the folder.
bool HasStagingFiles(const std::string& dir) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((dir + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  bool any = false;
  do {
    std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) any = any || HasStagingFiles(dir + name + "\\");
    else if (name.size() > 9 && name.compare(name.size() - 9, 9, ".download") == 0) any = true;
  } while (!any && FindNextFileA(search, &found));
  FindClose(search);
  return any;
}

class Tools : public LauncherSiteTest {
 protected:
  // Starts the launcher with the tool 便签 on the server (its module served with the
  // fault given) and double-clicks it in the tree. Returns the launcher's window.
  HWND StartAndDoubleClickPublishedTool(Fault moduleFault) {
    site.SetCatalogue({{"datas\\nlist.txt", "便签\n"}, {"datas\\softindex.html", "<p>x</p>"}});
    site.PublishTool("便签");
    site.server.SetFault("probe.dll", moduleFault);
    HWND window = Start();
    if (!window) return nullptr;
    HWND tree = ToolTree(window);
    if (!WaitFor([&] { return TreeCount(tree) == 2; })) return nullptr;
    DoubleClickItem(tree, TreeChild(tree, 0));
    return window;
  }
  // The dialog once it is up: a window is found before it is shown.
  HWND WaitForDownloadDialog() {
    HWND dialog = nullptr;
    WaitFor([&] { return (dialog = FindWindowA(nullptr, "下载对话框")) != nullptr && IsWindowVisible(dialog); });
    return dialog;
  }

  // Writes the tool list, has the launcher rebuild its tree from it and returns the tree
  // once it shows every line (null when it does not).
  HWND ShowToolList(HWND window, const std::string& list, int lines) {
    site.install.WriteFile("datas\\nlist.txt", list);
    PostMessageA(window, WM_USER + 158, 0, 0);
    HWND tree = ToolTree(window);
    return WaitFor([&] { return TreeCount(tree) == lines + 1; }) ? tree : nullptr;
  }

  // The catalogue worker has asked for the list once more than before.
  void WaitForListRequest(int before) {
    ASSERT_TRUE(WaitFor([&] { return site.server.CountRequests("dow.txt") > before; }));
  }
};

const std::vector<std::pair<std::string, std::string>> kCatalogue = {
    {"datas\\nlist.txt", "便签\n时钟\n计算器\n"},
    {"datas\\softindex.html", "<html><body><p>小工具目录</p></body></html>"},
};

TEST_F(Tools, FirstStartFetchesTheCatalogueAndRebuildsTheTree) {
  site.SetCatalogue(kCatalogue);
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  HWND tree = ToolTree(window);
  ASSERT_TRUE(WaitFor([&] { return TreeCount(tree) == 4; })) << TreeCount(tree);
  EXPECT_EQ(site.install.ReadFile("datas\\dow.txt"), site.CatalogueList());
  EXPECT_EQ(site.install.ReadFile("datas\\nlist.txt"), kCatalogue[0].second);
  EXPECT_EQ(site.install.ReadFile("datas\\softindex.html"), kCatalogue[1].second);
  EXPECT_FALSE(HasStagingFiles(site.install.Path()));
  // The catalogue pane shows the fresh page.
  HWND view = GetWindow(GetDlgItem(window, 1003), GW_CHILD);
  char text[256] = {};
  ASSERT_TRUE(WaitFor([&] {
    SendMessageA(view, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return std::string(text) == "小工具目录";
  })) << text;
}

TEST_F(Tools, WithoutAToolListTheTreeHoldsOnlyTheRoot) {
  site.server.SetFault("dow.txt", Fault::kNotFound);
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  WaitForListRequest(0);
  EXPECT_EQ(TreeCount(ToolTree(window)), 1);
  EXPECT_FALSE(Exists(site.install.File("datas\\dow.txt")));
}

// A list with the same content fetches nothing; one of the same size but other content does.
TEST_F(Tools, ListChangesAreDetectedByContent) {
  site.SetCatalogue(kCatalogue);
  site.install.WriteFile("datas\\dow.txt", site.CatalogueList());
  site.install.WriteFile("datas\\nlist.txt", "installed\n");
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  WaitForListRequest(0);
  ASSERT_TRUE(WaitFor([&] { return Exists(site.install.File("datas\\dow.txt.dow")); }));
  EXPECT_FALSE(WaitFor([&] { return site.server.CountRequests("nlist.txt") > 0; }, 1500));
  Restart();

  std::string sameSize = site.CatalogueList();
  sameSize[sameSize.find("nlist")] = 'N';  // same length, other content
  site.install.WriteFile("datas\\dow.txt", sameSize);
  ASSERT_NE(Start(), nullptr);
  ASSERT_TRUE(WaitFor([&] { return site.install.ReadFile("datas\\dow.txt") == site.CatalogueList(); }));
  EXPECT_EQ(site.install.ReadFile("datas\\nlist.txt"), kCatalogue[0].second);
}

// A failed entry changes nothing on disk; the next start tries the whole list again.
TEST_F(Tools, FailedEntryLeavesTheOldListAndFilesAndIsRetried) {
  site.SetCatalogue(kCatalogue);
  site.install.WriteFile("datas\\dow.txt", "old list\n");
  site.install.WriteFile("datas\\nlist.txt", "old tools\n");
  site.install.WriteFile("datas\\softindex.html", "old page");
  for (Fault fault : {Fault::kNotFound, Fault::kCutMidBody, Fault::kEmptyAnswer}) {
    site.server.ClearFaults();
    site.server.SetFault("softindex.html", fault);
    int before = site.server.CountRequests("softindex.html");
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return site.server.CountRequests("softindex.html") > before; }))
        << ::testing::PrintToString(site.server.Requests());
    EXPECT_FALSE(WaitFor([&] { return site.install.ReadFile("datas\\dow.txt") != "old list\n"; }, 1500));
    EXPECT_EQ(site.install.ReadFile("datas\\nlist.txt"), "old tools\n");
    EXPECT_EQ(site.install.ReadFile("datas\\softindex.html"), "old page");
    EXPECT_FALSE(HasStagingFiles(site.install.Path()));
    Restart();
  }
  site.server.ClearFaults();
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitFor([&] { return site.install.ReadFile("datas\\dow.txt") == site.CatalogueList(); }));
  EXPECT_EQ(site.install.ReadFile("datas\\softindex.html"), kCatalogue[1].second);
  EXPECT_TRUE(WaitFor([&] { return TreeCount(ToolTree(window)) == 4; }));
}

// Also names where a download is staged: the staged list entry would be installed in its place.
TEST_F(Tools, UnsafeListLinesInstallNothing) {
  const char* lines[] = {"..\\outside.txt|%D6%F7%B3%CC%D0%F2/nlist.txt", "C:\\outside.txt|%D6%F7%B3%CC%D0%F2/nlist.txt",
                         "datas\\..\\..\\outside.txt|%D6%F7%B3%CC%D0%F2/nlist.txt",
                         "datas\\nlist.txt.download|%D6%F7%B3%CC%D0%F2/softindex.html",
                         "DATAS\\NLIST.TXT.Download|%D6%F7%B3%CC%D0%F2/softindex.html",
                         "datas\\dow.txt.dow|%D6%F7%B3%CC%D0%F2/softindex.html"};
  site.install.WriteFile("datas\\nlist.txt", "old tools\n");
  for (const char* line : lines) {
    site.SetCatalogue({{"datas\\nlist.txt", "new\n"}, {"datas\\softindex.html", "wrong"}},
                      {"datas\\nlist.txt|%D6%F7%B3%CC%D0%F2/nlist.txt", line});
    int before = site.server.CountRequests("dow.txt");
    ASSERT_NE(Start(), nullptr);
    WaitForListRequest(before);
    ASSERT_TRUE(WaitFor([&] { return Exists(site.install.File("datas\\dow.txt.dow")); }));
    EXPECT_FALSE(WaitFor([&] { return Exists(site.install.File("datas\\dow.txt")); }, 1500)) << line;
    EXPECT_EQ(site.install.ReadFile("datas\\nlist.txt"), "old tools\n") << line;
    EXPECT_FALSE(Exists(site.install.File("..\\outside.txt"))) << line;
    EXPECT_FALSE(HasStagingFiles(site.install.Path()));
    Restart();
  }
}

// Double-clicking a tool that is not installed downloads it, then opens it in slot 0.
TEST_F(Tools, DoubleClickDownloadsThenOpensATool) {
  HWND window = StartAndDoubleClickPublishedTool(Fault::kNone);
  ASSERT_NE(window, nullptr);
  HWND tree = ToolTree(window);
  ASSERT_TRUE(WaitFor([&] { return FindWindowA(nullptr, "probe-0") != nullptr; }));
  EXPECT_EQ(site.ProbeLog("便签").substr(0, 18), "open 0 host-active");
  // The tool is marked open once its entry returned.
  EXPECT_TRUE(WaitFor([&] { return site.ToolSetting("便签", "power") == "on"; }));
  EXPECT_TRUE(Exists(site.install.File("plugin\\便签\\dow.txt")));
  EXPECT_FALSE(HasStagingFiles(site.install.Path()));
  EXPECT_EQ(FindWindowA(nullptr, "下载对话框"), nullptr);

  // A second double-click on the open tool does nothing.
  DoubleClickItem(tree, TreeChild(tree, 0));
  EXPECT_FALSE(WaitFor([&] { return FindWindowA(nullptr, "probe-1") != nullptr; }, 1500));
  // Nor does one on the root.
  DoubleClickItem(tree, TreeRoot(tree));
  EXPECT_FALSE(WaitFor([&] { return FindWindowA(nullptr, "下载对话框") != nullptr; }, 1000));
  EXPECT_EQ(SendMessageA(window, WM_NULL, 0, 0), 0);
}

TEST_F(Tools, ToolWithAnEmptyListClosesTheDialogWithOk) {
  site.SetCatalogue({{"datas\\nlist.txt", "空\n"}, {"datas\\softindex.html", "<p>x</p>"}});
  CreateDirectoryA(site.site.File("空").c_str(), nullptr);
  site.site.WriteFile("空\\dow.txt", "");
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  HWND tree = ToolTree(window);
  ASSERT_TRUE(WaitFor([&] { return TreeCount(tree) == 2; }));
  DoubleClickItem(tree, TreeChild(tree, 0));
  ASSERT_TRUE(WaitFor([&] { return Exists(site.install.File("plugin\\空\\dow.txt")); }));
  EXPECT_TRUE(WaitFor([&] { return FindWindowA(nullptr, "下载对话框") == nullptr; }));
  EXPECT_TRUE(Exists(site.install.File("plugin\\空\\datas")));
  // Nothing to open: the tool is not marked open.
  EXPECT_EQ(site.ToolSetting("空", "power"), "");
}

std::string StatusText(HWND dialog) {
  char text[128] = {};
  SendMessageA(GetDlgItem(dialog, 1009), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

TEST_F(Tools, FailedToolDownloadShowsWhichFileFailedAndInstallsNothing) {
  // A missing module; cut bodies are covered where downloads are tested on their own.
  ASSERT_NE(StartAndDoubleClickPublishedTool(Fault::kNotFound), nullptr);
  HWND dialog = WaitForDownloadDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(IsWindowVisible(dialog));
  EXPECT_TRUE(WaitFor([&] { return StatusText(dialog) == "probe.dll下载失败"; }))
      << StatusText(dialog) << " " << ::testing::PrintToString(site.server.Requests());
  // The list's first file arrived but is not installed without the module.
  EXPECT_FALSE(Exists(site.install.File("plugin\\便签\\datas\\data.ini")));
  EXPECT_FALSE(HasStagingFiles(site.install.Path()));
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));
  EXPECT_EQ(site.ToolSetting("便签", "power"), "");
}

// A tool list naming a file where another is staged, or one file twice under other
// spellings, says so and installs nothing.
TEST_F(Tools, ToolListNamingAStagingFileInstallsNothing) {
  site.SetCatalogue({{"datas\\nlist.txt", "便签\n"}, {"datas\\softindex.html", "<p>x</p>"}});
  site.PublishTool("便签");
  const std::string published = site.site.ReadFile("便签\\dow.txt");
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  HWND tree = ToolTree(window);
  ASSERT_TRUE(WaitFor([&] { return TreeCount(tree) == 2; }));
  const char* lines[] = {"plugin\\便签\\probe.dll.download|%B1%E3%C7%A9/data.ini",
                         "PLUGIN\\便签\\PROBE.DLL|%B1%E3%C7%A9/data.ini"};
  for (const char* line : lines) {
    site.site.WriteFile("便签\\dow.txt", published + line + "\n");
    DoubleClickItem(tree, TreeChild(tree, 0));
    HWND dialog = WaitForDownloadDialog();
    ASSERT_NE(dialog, nullptr) << line;
    const std::string local = std::string(line).substr(0, std::string(line).find('|'));
    EXPECT_TRUE(WaitFor([&] { return StatusText(dialog) == "文件名不安全 " + local; }))
        << StatusText(dialog);
    EXPECT_EQ(site.server.CountRequests("probe.dll"), 0) << line;
    EXPECT_FALSE(Exists(site.install.File("plugin\\便签\\probe.dll"))) << line;
    EXPECT_FALSE(Exists(site.install.File("plugin\\便签\\datas\\data.ini"))) << line;
    EXPECT_FALSE(HasStagingFiles(site.install.Path()));
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));
  }
  EXPECT_EQ(FindWindowA(nullptr, "probe-0"), nullptr);
}

TEST_F(Tools, CancelStopsTheDownloadAndOpensNothing) {
  HWND window = StartAndDoubleClickPublishedTool(Fault::kSlowBody);
  ASSERT_NE(window, nullptr);
  HWND dialog = WaitForDownloadDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitFor([&] { return StatusText(dialog) == "正在下载probe.dll请稍候..."; })) << StatusText(dialog);
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));
  EXPECT_EQ(SendMessageA(window, WM_NULL, 0, 0), 0);  // the launcher answers at once
  EXPECT_TRUE(WaitFor([&] { return !HasStagingFiles(site.install.Path()); }));
  EXPECT_FALSE(Exists(site.install.File("plugin\\便签\\probe.dll")));
  EXPECT_FALSE(Exists(site.install.File("plugin\\便签\\datas\\data.ini")));
  EXPECT_EQ(FindWindowA(nullptr, "probe-0"), nullptr);
}

// Tools left open reopen at start; the k-th tool folder takes slot k (files do not count).
TEST_F(Tools, ReopensToolsInFolderOrderAndReusesAnUnloadedSlot) {
  site.InstallTool("t0", "on");
  site.InstallTool("t1", "off");  // closed, still takes slot 1
  CreateDirectoryA(site.install.File("plugin\\t2-empty").c_str(), nullptr);
  site.install.WriteFile("plugin\\a-plain-file", "not a tool");
  site.InstallTool("t3", "on");
  site.InstallTool("t4", "on");
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitFor([&] { return FindWindowA(nullptr, "probe-4") != nullptr; }));
  EXPECT_NE(FindWindowA(nullptr, "probe-0"), nullptr);
  EXPECT_NE(FindWindowA(nullptr, "probe-3"), nullptr);
  EXPECT_EQ(site.ProbeLog("t1"), "");

  // t3 closes: it writes pluginid = 3 and asks to be unloaded; its module goes ~2 s later.
  PostMessageA(FindWindowA(nullptr, "probe-3"), WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return site.ProbeLog("t3").find("unloaded") != std::string::npos; }));
  EXPECT_EQ(site.install.Setting("pluginid"), "3");
  EXPECT_EQ(site.ToolSetting("t3", "power"), "off");

  // t1 is opened next: slots 0 and 4 are taken, 1 is free and comes first.
  HWND tree = ShowToolList(window, "t1\nt3\n", 2);
  ASSERT_NE(tree, nullptr);
  DoubleClickItem(tree, TreeChild(tree, 0));
  ASSERT_TRUE(WaitFor([&] { return FindWindowA(nullptr, "probe-1") != nullptr; }));
  DoubleClickItem(tree, TreeChild(tree, 1));
  ASSERT_TRUE(WaitFor([&] { return FindWindowA(nullptr, "probe-2") != nullptr; }))
      << "slot 2 is free since the empty folder opened nothing";
}

// Two tools closing at once both have their modules let go and their slots freed.
TEST_F(Tools, ToolsClosingTogetherAreAllUnloaded) {
  site.InstallTool("t0", "on");
  site.InstallTool("t1", "on");
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitFor([&] { return FindWindowA(nullptr, "probe-0") && FindWindowA(nullptr, "probe-1"); }));
  PostMessageA(FindWindowA(nullptr, "probe-0"), WM_CLOSE, 0, 0);
  PostMessageA(FindWindowA(nullptr, "probe-1"), WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitFor([&] {
    return site.ProbeLog("t0").find("unloaded") != std::string::npos &&
           site.ProbeLog("t1").find("unloaded") != std::string::npos;
  })) << site.ProbeLog("t0") << site.ProbeLog("t1");
  // Slot 0 is free again: the next tool opened takes it.
  HWND tree = ShowToolList(window, "t1\n", 1);
  ASSERT_NE(tree, nullptr);
  DoubleClickItem(tree, TreeChild(tree, 0));
  EXPECT_TRUE(WaitFor([&] { return FindWindowA(nullptr, "probe-0") != nullptr; }));
}

// A request naming the slot of a tool whose window still lives (a wrong pluginid) leaves
// that tool loaded and working.
TEST_F(Tools, UnloadRequestForALiveToolKeepsIt) {
  site.InstallTool("t0", "on");
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  HWND tool = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (tool = FindWindowA(nullptr, "probe-0")) != nullptr; }));
  site.install.SetSetting("pluginid", "0");
  SendMessageA(window, WM_UNLOADPLUGIN, 0, 0);
  EXPECT_FALSE(WaitFor([&] { return site.ProbeLog("t0").find("unloaded") != std::string::npos; }, 3500));
  SetWindowPos(window, nullptr, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_TRUE(WaitFor([&] { return site.ProbeLog("t0").find("moved") != std::string::npos; }));
  EXPECT_TRUE(IsWindow(tool));
}

// Labels come from the network and name folders: one that would leave plugin\ (or name a
// folder below another) is shown but neither downloaded nor opened. Nor is a module whose
// run leaves its tool's folder.
TEST_F(Tools, UnsafeLabelsAndModuleNamesOpenNothing) {
  const char* labels[] = {"..\\..\\escaped", "sub\\tool", "C:tool", "tool."};
  // What a launcher without the check left there would hide the fault.
  RemoveDirectoryA(site.install.File("..\\escaped\\datas").c_str());
  RemoveDirectoryA(site.install.File("..\\escaped").c_str());
  std::string list;
  for (const char* label : labels) list += std::string(label) + "\n";
  site.install.WriteFile("datas\\nlist.txt", list);
  site.server.SetFault("dow.txt", Fault::kNotFound);  // the catalogue keeps this list
  site.InstallTool("t0", "on");
  site.InstallTool("t1", "on");
  CopyFileA((BuildBinDir() + "probe.dll").c_str(), site.install.File("probe.dll").c_str(), FALSE);
  site.install.WriteFile("plugin\\t0\\datas\\data.ini", "[0]\r\nrun=..\\..\\probe.dll\r\npower=on\r\n");
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  // t1 opens in the same pass that refused t0's module.
  ASSERT_TRUE(WaitFor([&] { return FindWindowA(nullptr, "probe-1") != nullptr; }));
  EXPECT_EQ(FindWindowA(nullptr, "probe-0"), nullptr);
  EXPECT_FALSE(Exists(site.install.File("probe.log")));

  HWND tree = ToolTree(window);
  ASSERT_TRUE(WaitFor([&] { return TreeCount(tree) == 5; }));
  for (int i = 0; i < 4; ++i) {
    DoubleClickItem(tree, TreeChild(tree, i));
    EXPECT_FALSE(WaitFor([&] { return FindWindowA(nullptr, "下载对话框") != nullptr; }, 1500)) << labels[i];
  }
  EXPECT_FALSE(Exists(site.install.File("..\\escaped")));
  EXPECT_FALSE(Exists(site.install.File("plugin\\sub")));
  for (const std::string& request : site.server.Requests())
    EXPECT_TRUE(request.find("tool") == std::string::npos && request.find("escaped") == std::string::npos) << request;
  EXPECT_EQ(SendMessageA(window, WM_NULL, 0, 0), 0);
}

TEST_F(Tools, ToolsHearOfMovesAndResizes) {
  site.InstallTool("t0", "on");
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitFor([&] { return FindWindowA(nullptr, "probe-0") != nullptr; }));
  RECT r;
  GetWindowRect(window, &r);
  // Without saved geometry the window was never moved, so the first report is absolute.
  SetWindowPos(window, nullptr, 130, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SetWindowPos(window, nullptr, 140, 85, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SetWindowPos(window, nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER);
  ASSERT_TRUE(WaitFor([&] { return site.ProbeLog("t0").find("sized") != std::string::npos; }));
  std::string log = site.ProbeLog("t0");
  EXPECT_NE(log.find("moved 130,90\nmoved 10,-5\n"), std::string::npos) << log;
}

TEST_F(Tools, TwentyFirstToolIsRefused) {
  for (int i = 0; i < 21; ++i) site.InstallTool("t" + std::string(i < 10 ? "0" : "") + std::to_string(i), i < 20 ? "on" : "off");
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitFor([&] { return FindWindowA(nullptr, "probe-19") != nullptr; }));
  HWND tree = ShowToolList(window, "t20\n", 1);
  ASSERT_NE(tree, nullptr);
  DoubleClickItem(tree, TreeChild(tree, 0));
  EXPECT_FALSE(WaitFor([&] { return site.ProbeLog("t20") != ""; }, 1500));
  EXPECT_EQ(site.ToolSetting("t20", "power"), "off");
  EXPECT_EQ(SendMessageA(window, WM_NULL, 0, 0), 0);
}

// The example tools load into the launcher and show their windows.
TEST_F(Tools, ExampleToolsOpenTheirWindows) {
  site.InstallTool("便签", "on", "notes.dll");
  site.InstallTool("时钟", "on", "clock.dll");
  HWND window = Start();
  ASSERT_NE(window, nullptr);
  HWND notes = nullptr, clock = nullptr;
  // A tool's window exists a moment before its tool shows it.
  ASSERT_TRUE(WaitFor([&] {
    notes = FindWindowA(nullptr, "便签");
    clock = FindWindowA(nullptr, "时钟");
    return notes && clock && IsWindowVisible(notes) && IsWindowVisible(clock);
  }));
  RECT before;
  GetWindowRect(clock, &before);
  RECT host;
  GetWindowRect(window, &host);
  SetWindowPos(window, nullptr, host.left + 30, host.top + 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RECT after;
  ASSERT_TRUE(WaitFor([&] {
    GetWindowRect(clock, &after);
    return after.left == before.left + 30 && after.top == before.top + 20;
  }));
  // Closing a tool records it closed and lets its module go.
  PostMessageA(notes, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(notes); }));
  EXPECT_EQ(site.ToolSetting("便签", "power"), "off");
}

// The notes tool saves while the user types and keeps what was typed when the launcher ends.
TEST_F(Tools, NotesKeepWhatWasTyped) {
  site.InstallTool("便签", "on", "notes.dll");
  ASSERT_NE(Start(), nullptr);
  HWND notes = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (notes = FindWindowA(nullptr, "便签")) != nullptr && IsWindowVisible(notes); }));
  HWND edit = FindWindowExA(notes, nullptr, "Edit", nullptr);
  ASSERT_NE(edit, nullptr);
  const std::string saved = "plugin\\便签\\datas\\notes.txt";
  for (char c : std::string("abc")) PostMessageA(edit, WM_CHAR, c, 1);
  EXPECT_TRUE(WaitFor([&] { return site.install.ReadFile(saved) == "abc"; })) << site.install.ReadFile(saved);

  // Typed just before the launcher ends, within the pause that would save it.
  PostMessageA(edit, WM_CHAR, 'd', 1);
  char text[16] = {};
  ASSERT_TRUE(WaitFor([&] {
    SendMessageA(edit, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return std::string(text) == "abcd";
  }));
  ASSERT_TRUE(CloseLauncher(launcher));
  EXPECT_EQ(site.install.ReadFile(saved), "abcd");
}

}  // namespace
