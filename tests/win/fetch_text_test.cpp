#include "common/fetch_text.h"

#include "server/http_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/process_fixture.h"
#include "support/wait.h"

namespace quornix {
namespace {

using demo::Fault;

class FetchTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateDirectoryA(site.File("web").c_str(), nullptr);
    ASSERT_TRUE(server.Start());
  }
  std::string Url() { return "http://" + server.Host() + "/plugininstall/web/up.asp?ver=100"; }

  testing_support::ScratchProgramDir site{testing_support::ScratchProgramDir::NoPrograms{}};
  demo::HttpServer server{site.Path()};
};

TEST_F(FetchTextTest, AnswersUpToTheLimitArriveWholeLongerOnesFail) {
  struct Case {
    std::string body;
    bool ok;
    std::string text;
  } cases[] = {
      {"a.dll-1,\r\nb.exe-2,\n", true, "a.dll-1,b.exe-2,"},
      {std::string(kMaxFetchedTextBytes, 'x'), true, std::string(kMaxFetchedTextBytes, 'x')},
      {std::string(kMaxFetchedTextBytes + 1, 'x'), false, ""},
      {std::string(8 * kMaxFetchedTextBytes, 'x'), false, ""},
  };
  for (const Case& c : cases) {
    site.WriteFile("web\\up.txt", c.body);
    // The output is seeded so that a failing fetch is seen to clear it to an empty string rather
    // than leave it untouched.
    std::string text = "stale";
    EXPECT_EQ(TryFetchText(Url(), 10000, text), c.ok) << c.body.size();
    EXPECT_EQ(text, c.text) << c.body.size();
    // FetchText gives the same text on success and an empty string wherever TryFetchText fails.
    EXPECT_EQ(FetchText(Url(), 10000), c.text) << c.body.size();
  }
}

// A server that answers nothing, or stops in the middle of the body, fails the fetch
// instead of holding it for ever.
TEST_F(FetchTextTest, AStalledServerFails) {
  site.WriteFile("web\\up.txt", std::string(64 * 1024, 'x'));
  for (Fault fault : {Fault::kNoAnswer, Fault::kStallMidBody, Fault::kNotFound, Fault::kEmptyAnswer}) {
    // Faults are cleared first so that only this round's fault applies to up.asp.
    server.ClearFaults();
    server.SetFault("web/up.asp", fault);
    std::atomic<bool> done{false};
    bool ok = true;
    std::string text = "stale";
    std::thread fetch([&] {
      ok = TryFetchText(Url(), 100000, text);
      done = true;
    });
    bool returned = testing_support::WaitFor([&] { return done.load(); }, 2 * kFetchStallTimeoutMs);
    // The wait is bounded, so a fetch that hangs cannot hang the test. Stopping the server
    // releases the fetch so join returns, and the hang is still reported through returned.
    if (!returned) server.Stop();  // lets the fetch go so the thread can be joined
    fetch.join();
    EXPECT_TRUE(returned) << static_cast<int>(fault);
    EXPECT_FALSE(ok) << static_cast<int>(fault);
    EXPECT_EQ(text, "") << static_cast<int>(fault);
  }
}

}  // namespace
}  // namespace quornix
