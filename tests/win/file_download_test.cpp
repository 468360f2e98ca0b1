/*
 * Exercises DownloadFile against a demo HttpServer rooted in one scratch directory, writing into a
 * second one. A success must create missing folders and report the full size as the progress
 * total. It must also leave no ".download" staging file beside the target. Every failure, injected
 * with SetFault or caused by a missing path, must keep any earlier file at the target and remove
 * the staging file. A silent server is asked exactly twice, a cancel flag ends a slow body early,
 * and each repeated download reaches the server.
 */
#include "common/file_download.h"

#include "server/http_server.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/process_fixture.h"

namespace quornix {
namespace {

using demo::Fault;

class FileDownload : public ::testing::Test {
 protected:
  void SetUp() override {
    site.WriteFile("big.bin", std::string(64 * 1024, 'b'));
    site.WriteFile("small.txt", "fresh");
    ASSERT_TRUE(server.Start());
  }
  std::string Url(const std::string& path) { return "http://" + server.Host() + "/plugininstall/" + path; }

  testing_support::ScratchProgramDir site{testing_support::ScratchProgramDir::NoPrograms{}};
  testing_support::ScratchProgramDir install{testing_support::ScratchProgramDir::NoPrograms{}};
  demo::HttpServer server{site.Path()};
};

TEST_F(FileDownload, WritesTheFileAndLeavesNoStagingBehind) {
  unsigned long lastTotal = 0;
  // Neither "deep" nor "er" exists in the install directory, so the download has to create both.
  ASSERT_TRUE(DownloadFile(Url("big.bin"), install.File("deep\\er\\big.bin"),
                           [&](unsigned long, unsigned long total) { lastTotal = total; }));
  EXPECT_EQ(install.ReadFile("deep\\er\\big.bin"), std::string(64 * 1024, 'b'));
  // The staging file is the target's name plus ".download".
  EXPECT_EQ(GetFileAttributesA(install.File("deep\\er\\big.bin.download").c_str()), INVALID_FILE_ATTRIBUTES);
  // Only the last progress call is kept, and its total must be the full 64 KiB body, 65536 bytes.
  EXPECT_EQ(lastTotal, 64u * 1024);
}

// A server that takes the request and never answers: the download is given up after a
// while, tried once more, and then reported as failed instead of waiting for ever.
TEST_F(FileDownload, AServerThatNeverAnswersIsGivenUpAfterOneRetry) {
  install.WriteFile("small.txt", "old");
  server.SetFault("small.txt", Fault::kNoAnswer);
  EXPECT_FALSE(DownloadFile(Url("small.txt"), install.File("small.txt")));
  // Two requests are the first attempt and its single retry.
  EXPECT_EQ(server.CountRequests("small.txt"), 2);
  EXPECT_EQ(install.ReadFile("small.txt"), "old");
}

// Whatever goes wrong, the file already in place keeps its content.
TEST_F(FileDownload, FailuresLeaveThePreviousFileUntouched) {
  struct Case {
    const char* name;
    Fault fault;
  } cases[] = {{"404", Fault::kNotFound}, {"cut", Fault::kCutMidBody}, {"empty", Fault::kEmptyAnswer}};
  for (const Case& c : cases) {
    // Faults are cleared so that each case runs with its own fault alone on big.bin.
    server.ClearFaults();
    server.SetFault("big.bin", c.fault);
    install.WriteFile("big.bin", "previous");
    EXPECT_FALSE(DownloadFile(Url("big.bin"), install.File("big.bin"))) << c.name;
    EXPECT_EQ(install.ReadFile("big.bin"), "previous") << c.name;
    EXPECT_EQ(GetFileAttributesA(install.File("big.bin.download").c_str()), INVALID_FILE_ATTRIBUTES) << c.name;
  }
  install.WriteFile("missing.txt", "previous");
  EXPECT_FALSE(DownloadFile(Url("no/such/file.txt"), install.File("missing.txt")));
  EXPECT_EQ(install.ReadFile("missing.txt"), "previous");
}

TEST_F(FileDownload, CancelStopsASlowDownload) {
  server.SetFault("big.bin", Fault::kSlowBody);
  std::atomic<bool> cancel{false};
  std::thread canceller([&] {
    // The flag is raised 300 ms after the download has begun reading a body that takes 25 s.
    Sleep(300);
    cancel = true;
  });
  DWORD start = GetTickCount();
  EXPECT_FALSE(DownloadFile(Url("big.bin"), install.File("big.bin"), nullptr, &cancel));
  canceller.join();
  EXPECT_LT(GetTickCount() - start, 10000u) << "the whole slow body (25 s) was waited for";
  // A cancelled download with no earlier file leaves nothing at the target.
  EXPECT_EQ(GetFileAttributesA(install.File("big.bin").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FileDownload, RepeatedDownloadsReachTheServer) {
  ASSERT_TRUE(DownloadFile(Url("small.txt"), install.File("a.txt")));
  site.WriteFile("small.txt", "newer");
  ASSERT_TRUE(DownloadFile(Url("small.txt"), install.File("a.txt")));
  EXPECT_EQ(install.ReadFile("a.txt"), "newer");
  // Two counted requests show that the second call went to the server and returned the updated
  // content.
  EXPECT_EQ(server.CountRequests("small.txt"), 2);
}

}  // namespace
}  // namespace quornix
