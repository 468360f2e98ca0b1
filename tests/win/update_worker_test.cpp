// The updater's pass against a real list view and an in-process server.
#include "updater/update_worker.h"

#include "server/http_server.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <atomic>
#include <thread>

#include "common/fetch_text.h"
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
    std::atomic<bool> done{false};
    std::thread worker([&] {
      outcome = RunUpdate(target, list, progress);
      done = true;
    });
    bool finished = WaitFor([&] { return done.load(); }, 90000);
    if (!finished) server.Stop();  // lets a stuck pass go so the thread can be joined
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
  UpdateOutcome outcome = UpdateOutcome::kRenewed;
  HWND list = nullptr;
  HWND progress = nullptr;
};

const std::string kToken = kHandOffToken;

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Whatever goes wrong, the folder ends with the old version or the new one, never a mix,
// and no download or moved-aside copy is left behind.
TEST_F(UpdatePass, AnUpdateIsWholeOrNotAtAll) {
  using demo::Fault;
  struct Case {
    const char* what;
    Fault fault;                // on b.exe's download
    bool dIsBlocked;            // d.dat, replaced last, is a folder that no file can replace
    UpdateOutcome outcome;
    std::vector<const char*> statuses;  // rows c.txt, b.exe, a.dll, d.dat
  } cases[] = {
      {"all arrive", Fault::kNone, false, UpdateOutcome::kRenewed, {"更新完成", "更新完成", "更新完成", "更新完成"}},
      {"404", Fault::kNotFound, false, UpdateOutcome::kKeptOld, {"下载完成", "下载失败", "下载完成", "下载完成"}},
      {"cut", Fault::kCutMidBody, false, UpdateOutcome::kKeptOld, {"下载完成", "下载失败", "下载完成", "下载完成"}},
      {"closed unanswered", Fault::kEmptyAnswer, false, UpdateOutcome::kKeptOld,
       {"下载完成", "下载失败", "下载完成", "下载完成"}},
      {"stalled body", Fault::kStallMidBody, false, UpdateOutcome::kKeptOld,
       {"下载完成", "下载失败", "下载完成", "下载完成"}},
      // c.txt, b.exe and a.dll were already swapped in when d.dat failed: all go back.
      {"last one cannot be replaced", Fault::kNone, true, UpdateOutcome::kKeptOld,
       {"下载完成", "下载完成", "下载完成", "更新失败"}},
  };
  Answer(kToken + "d.dat-1,a.dll-3,b.exe-5,c.txt-4,");
  site.WriteFile("主程序\\a.dll", "new");
  site.WriteFile("主程序\\b.exe", std::string(8192, 'b'));
  site.WriteFile("主程序\\c.txt", "newc");
  site.WriteFile("主程序\\d.dat", "d");
  for (const Case& c : cases) {
    ListView_DeleteAllItems(list);
    server.ClearFaults();
    server.SetFault("b.exe", c.fault);
    install.WriteFile("a.dll", "old");
    install.WriteFile("b.exe", "old b");
    DeleteFileA(install.File("c.txt").c_str());  // new in this version
    DeleteFileA(install.File("d.dat").c_str());
    RemoveDirectoryA(install.File("d.dat").c_str());
    if (c.dIsBlocked) CreateDirectoryA(install.File("d.dat").c_str(), nullptr);
    Run();
    EXPECT_EQ(outcome, c.outcome) << c.what;
    std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 4u) << c.what;
    const char* names[] = {"c.txt", "b.exe", "a.dll", "d.dat"};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(rows[i].name, names[i]) << c.what;
      EXPECT_EQ(rows[i].status, c.statuses[i]) << c.what << " " << names[i];
      EXPECT_FALSE(Exists(install.File(std::string(names[i]) + ".New"))) << c.what << " " << names[i];
      EXPECT_FALSE(Exists(install.File(std::string(names[i]) + ".old"))) << c.what << " " << names[i];
    }
    bool renewed = c.outcome == UpdateOutcome::kRenewed;
    EXPECT_EQ(install.ReadFile("a.dll"), renewed ? "new" : "old") << c.what;
    EXPECT_EQ(install.ReadFile("b.exe"), renewed ? std::string(8192, 'b') : "old b") << c.what;
    EXPECT_EQ(Exists(install.File("c.txt")), renewed) << c.what;
    EXPECT_EQ(SendMessageA(progress, PBM_GETPOS, 0, 0), 100) << c.what;
  }
  // The last entry of the list is fetched first, from the main folder.
  std::vector<std::string> requests = server.Requests();
  ASSERT_GE(requests.size(), 5u);
  EXPECT_EQ(requests[0], "web/up.asp?ver=100");
  EXPECT_EQ(requests[1], "主程序/c.txt");
  EXPECT_EQ(requests[4], "主程序/d.dat");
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

// No rows and no request beyond the query when the list cannot be had whole.
TEST_F(UpdatePass, AnUnreadableListListsNothing) {
  std::string tooMany;
  for (size_t i = 0; i <= kMaxUpdateEntries; ++i) tooMany += "f" + std::to_string(i) + "-1,";
  struct Case {
    const char* what;
    std::string baseUrl;  // empty: this test's server
    std::string answer;
  } cases[] = {
      {"unreachable server", "http://127.0.0.1:9/", ""},
      {"too many files", "", kToken + tooMany},
      {"answer over the limit", "", kToken + "a.dll-1," + std::string(kMaxFetchedTextBytes, ' ')},
  };
  for (const Case& c : cases) {
    target.serverBaseUrl = c.baseUrl.empty() ? "http://" + server.Host() + "/" : c.baseUrl;
    Answer(c.answer);
    Run();
    EXPECT_EQ(outcome, UpdateOutcome::kListUnreadable) << c.what;
    EXPECT_TRUE(Rows().empty()) << c.what;
  }
  for (const std::string& request : server.Requests()) EXPECT_EQ(request, "web/up.asp?ver=100");
}

// Refused too: a name the list view would cut to 259 bytes and install under the cut name.
TEST_F(UpdatePass, NamesLeavingTheProgramDirectoryOrTooLongAreRefused) {
  Answer(kToken + "..\\evil.dll-1,C:\\evil.dll-1,sub/../../evil.dll-1," + std::string(300, 'n') + "-1,");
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

}  // namespace
}  // namespace quornix
