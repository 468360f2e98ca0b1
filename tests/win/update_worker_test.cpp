// The updater's pass against a real list view and an in-process server.
#include "updater/update_worker.h"

#include "server/http_server.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <thread>

#include "core/update_answer.h"
#include "support/process_fixture.h"
#include "support/wait.h"

namespace quornix {
namespace {

using testing_support::ScratchProgramDir;
using testing_support::WaitFor;

struct Row {
  std::string name, size, status;
  bool operator==(const Row& o) const { return name == o.name && size == o.size && status == o.status; }
};
std::ostream& operator<<(std::ostream& out, const Row& r) { return out << r.name << "|" << r.size << "|" << r.status; }

class UpdatePass : public ::testing::Test {
 protected:
  void SetUp() override {
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_POPUP | LVS_REPORT, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    progress = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_POPUP, 0, 0, 100, 10, nullptr, nullptr, nullptr, nullptr);
    SendMessageA(progress, PBM_SETRANGE32, 0, 100);
    for (int i = 0; i < 3; ++i) {
      LVCOLUMNA column = {};
      column.mask = LVCF_WIDTH | LVCF_SUBITEM;
      column.cx = 80;
      column.iSubItem = i;
      SendMessageA(list, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
    }
    CreateDirectoryA(site.File("主程序").c_str(), nullptr);
    CreateDirectoryA(site.File("web").c_str(), nullptr);
    ASSERT_TRUE(server.Start());
    target.programDir = install.Path();
    target.serverBaseUrl = "http://" + server.Host() + "/";
  }
  void TearDown() override {
    DestroyWindow(list);
    DestroyWindow(progress);
  }

  // Runs the pass on a worker, as the updater does, while this thread serves the list.
  void Run() {
    bool done = false;
    std::thread worker([&] {
      RunUpdate(target, list, progress);
      done = true;
    });
    bool finished = WaitFor([&] { return done; }, 60000);
    worker.join();
    ASSERT_TRUE(finished);
  }

  std::vector<Row> Rows() {
    std::vector<Row> rows;
    int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char cells[3][MAX_PATH] = {};
      for (int c = 0; c < 3; ++c) ListView_GetItemText(list, i, c, cells[c], MAX_PATH);
      rows.push_back({cells[0], cells[1], cells[2]});
    }
    return rows;
  }

  void Answer(const std::string& text) { site.WriteFile("web\\up.txt", text); }

  ScratchProgramDir install{ScratchProgramDir::NoPrograms{}};
  ScratchProgramDir site{ScratchProgramDir::NoPrograms{}};
  demo::HttpServer server{site.Path()};
  UpdateTarget target;
  HWND list = nullptr;
  HWND progress = nullptr;
};

const std::string kToken = kHandOffToken;

// One file arrives and replaces its old copy, one fails to download, one cannot be replaced.
TEST_F(UpdatePass, EachRowEndsWithItsOwnOutcome) {
  Answer(kToken + "a.dll-3,b.exe-5,c.txt-4,");
  site.WriteFile("主程序\\a.dll", "new");
  site.WriteFile("主程序\\c.txt", "newc");
  install.WriteFile("a.dll", "old");
  install.WriteFile("b.exe", "old b");
  CreateDirectoryA(install.File("c.txt").c_str(), nullptr);  // a folder: no file can take its place
  Run();
  EXPECT_EQ(Rows(), (std::vector<Row>{{"c.txt", "4", "更新失败"}, {"b.exe", "5", "下载失败"}, {"a.dll", "3", "更新完成"}}));
  EXPECT_EQ(install.ReadFile("a.dll"), "new");
  EXPECT_EQ(install.ReadFile("b.exe"), "old b");
  EXPECT_EQ(install.ReadFile("c.txt.New"), "newc");
  EXPECT_EQ(GetFileAttributesA(install.File("a.dll.New").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA(install.File("b.exe.New").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(SendMessageA(progress, PBM_GETPOS, 0, 0), 100);
  // The last entry of the list is fetched first, from the main folder.
  std::vector<std::string> requests = server.Requests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0], "web/up.asp?ver=100");
  EXPECT_EQ(requests[1], "主程序/c.txt");
  EXPECT_EQ(requests[3], "主程序/a.dll");
}

TEST_F(UpdatePass, ParsesTheAnswerAsListed) {
  struct Case {
    std::string answer;
    std::vector<Row> rows;
  } cases[] = {
      {kToken + "a.dll-1024,b.exe-2048,", {{"b.exe", "2048", "下载失败"}, {"a.dll", "1024", "下载失败"}}},
      {kToken + "a.dll-1024,b.exe-2048", {{"a.dll", "1024", "下载失败"}}},
      {kToken + "\r\na.dll-1024,\r\nb.exe-2048,\r\n", {{"b.exe", "2048", "下载失败"}, {"a.dll", "1024", "下载失败"}}},
      {"a.dll-1024," + kToken, {{"a.dll", "1024", "下载失败"}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    ListView_DeleteAllItems(list);
    Answer(c.answer);
    Run();
    EXPECT_EQ(Rows(), c.rows) << c.answer;
  }
}

TEST_F(UpdatePass, UnreachableServerListsNothing) {
  target.serverBaseUrl = "http://127.0.0.1:9/";
  Run();
  EXPECT_TRUE(Rows().empty());
}

TEST_F(UpdatePass, NamesLeavingTheProgramDirectoryAreRefused) {
  Answer(kToken + "..\\evil.dll-1,C:\\evil.dll-1,sub/../../evil.dll-1,");
  site.WriteFile("evil.dll", "evil");
  Run();
  for (const Row& row : Rows()) EXPECT_EQ(row.status, "下载失败") << row.name;
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(GetFileAttributesA(install.File("..\\evil.dll.New").c_str()), INVALID_FILE_ATTRIBUTES);
}

// A name that is another's temporary name (or another spelling of a name) makes the
// whole list unsafe: nothing is fetched or replaced, and the row says why.
TEST_F(UpdatePass, NamesMeetingTemporaryNamesInstallNothing) {
  site.WriteFile("主程序\\a.dll", "new");
  site.WriteFile("主程序\\a.dll.New", "wrong");
  struct Case {
    const char* answer;
    const char* unsafe;
  } cases[] = {
      {"a.dll-3,a.dll.New-5,", "a.dll.New"},
      {"a.dll.New-5,a.dll-3,", "a.dll.New"},
      {"A.DLL.NEW-5,a.dll-3,", "A.DLL.NEW"},
      {"a.dll-3,update.exe.old-1,", "update.exe.old"},
      {"a.dll-3,A.dll-3,", "a.dll"},
  };
  for (const Case& c : cases) {
    ListView_DeleteAllItems(list);
    install.WriteFile("a.dll", "old");
    Answer(kToken + c.answer);
    size_t before = server.Requests().size();
    Run();
    EXPECT_EQ(install.ReadFile("a.dll"), "old") << c.answer;
    EXPECT_EQ(server.Requests().size(), before + 1) << c.answer;  // the answer, no file
    int unsafeRows = 0;
    for (const Row& row : Rows()) {
      bool unsafe = row.status == "文件名不安全";
      unsafeRows += unsafe;
      EXPECT_TRUE(unsafe || row.status == "下载失败") << c.answer << " " << row;
      EXPECT_TRUE(!unsafe || row.name == c.unsafe) << c.answer << " " << row;
    }
    EXPECT_EQ(unsafeRows, 1) << c.answer;
  }
}

TEST_F(UpdatePass, CutDownloadKeepsTheInstalledFile) {
  Answer(kToken + "a.dll-3,");
  site.WriteFile("主程序\\a.dll", std::string(8192, 'n'));
  install.WriteFile("a.dll", "old");
  server.SetFault("a.dll", demo::Fault::kCutMidBody);
  Run();
  EXPECT_EQ(Rows(), (std::vector<Row>{{"a.dll", "3", "下载失败"}}));
  EXPECT_EQ(install.ReadFile("a.dll"), "old");
  EXPECT_EQ(GetFileAttributesA(install.File("a.dll.New").c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace quornix
