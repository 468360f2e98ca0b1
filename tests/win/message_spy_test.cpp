// The message-sequence checker itself: on a plain system button (no skin) and on
// hand-made logs, so that a checker that always agrees would fail here.
#include <windows.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/message_spy.h"
#include "support/wait.h"

namespace {

using namespace testing_support;

// The button's control id; the parent's WM_COMMAND carries it in the low word of wParam, which is
// why the expected entry is built with MAKEWPARAM(kButtonId, BN_CLICKED).
constexpr int kButtonId = 1001;
// A message in the WM_APP range has no meaning to the button or to the default procedure, so every
// log entry and answer for it comes from the test alone.
constexpr UINT kProbe = WM_APP + 7;

// Returns 0 for WM_CLOSE and nullopt for everything else; it is handed to the parent as its answer
// hook, in the same form the spy takes for its own answers.
std::optional<LRESULT> KeepOpen(UINT message, WPARAM, LPARAM) {
  return message == WM_CLOSE ? std::optional<LRESULT>(0) : std::nullopt;
}

// Filled from the return value of SetWindowLongPtrA, so it holds the spy's procedure that sat
// below Above; it must be set before any message reaches Above.
WNDPROC procedureBelowAbove = nullptr;

// Passes every message down unchanged, so once the spy is destroyed the button's messages still
// travel through the spy's old place in the chain.
LRESULT CALLBACK Above(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(procedureBelowAbove, window, message, wParam, lParam);
}

// Members are built in declaration order, so the log exists before the parent binds to it; each
// test gets a fresh log, parent and button.
class MessageSpyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(parent.Window(), nullptr);
    button = CreateWindowExA(0, "Button", "Click", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80, 24,
                             parent.Window(), reinterpret_cast<HMENU>(kButtonId), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(button, nullptr);
    // Creation and first-paint messages are handled here, before a test clears the log, so they do
    // not turn up in its sequences.
    PumpMessages();
  }

  MessageLog log;
  LoggingParent parent{log, WS_OVERLAPPEDWINDOW | WS_VISIBLE, {60, 60, 360, 260}, KeepOpen};
  HWND button = nullptr;
};

TEST_F(MessageSpyTest, AClickReachesTheParentAsBnClicked) {
  MessageSpy spy(button, log, "button");
  // Only these four kinds are kept, because focus, paint and other messages that a click also
  // causes would break the exact match.
  log.Only({BM_CLICK, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_COMMAND});
  log.Clear();
  SendMessageA(button, BM_CLICK, 0, 0);
  ExpectSequence(log,
                 {{BM_CLICK},
                  {WM_LBUTTONDOWN},
                  {WM_LBUTTONUP},
                  {WM_COMMAND, kParent | kWParam | kLParam, MAKEWPARAM(kButtonId, BN_CLICKED),
                   reinterpret_cast<LPARAM>(button)}},
                 "BM_CLICK");
  // The same log against a wrong expectation is reported, naming what was missing.
  EXPECT_NONFATAL_FAILURE(ExpectSequence(log,
                                         {{BM_CLICK},
                                          {WM_LBUTTONDOWN},
                                          {WM_LBUTTONUP},
                                          {WM_COMMAND, kParent | kWParam, MAKEWPARAM(kButtonId, BN_DOUBLECLICKED)}},
                                         "wrong notification"),
                          "expected WM_COMMAND");
}

TEST_F(MessageSpyTest, PostedAndDefaultProcedureMessagesAreMarked) {
  MessageSpy spy(button, log, "button");
  log.Only({kProbe, WM_SYSCOMMAND, WM_CLOSE});
  log.Clear();
  PostMessageA(button, kProbe, 1, 2);
  SendMessageA(button, kProbe, 3, 4);
  // The posted probe is logged only once messages are pumped, while the sent one runs the
  // procedure at once, so wParam 3 comes before wParam 1 in the expected order.
  ASSERT_TRUE(PumpMessages([&] { return log.Entries().size() >= 2; }, 5000));
  // The parent's default procedure turns SC_CLOSE into WM_CLOSE.
  SendMessageA(parent.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  ExpectSequence(log,
                 {{kProbe, kWParam, 3},
                  {kProbe, kPosted | kWParam | kLParam, 1, 2},
                  {WM_SYSCOMMAND, kParent | kWParam, SC_CLOSE},
                  {WM_CLOSE, kParent | kDefWinProc}},
                 "posted, sent and default-procedure messages");
}

TEST_F(MessageSpyTest, TheSpyGivesTheProcedureBackAndAnswersWhenAsked) {
  LONG_PTR own = GetWindowLongPtrA(button, GWLP_WNDPROC);
  {
    // Only kProbe is answered here, with 42; returning nullopt lets every other message reach the
    // button's own procedure.
    MessageSpy spy(button, log, "button", [](UINT message, WPARAM, LPARAM) {
      return message == kProbe ? std::optional<LRESULT>(42) : std::nullopt;
    });
    EXPECT_NE(GetWindowLongPtrA(button, GWLP_WNDPROC), own);
    EXPECT_EQ(SendMessageA(button, kProbe, 0, 0), 42);
    EXPECT_EQ(SendMessageA(button, WM_GETTEXTLENGTH, 0, 0), 5);  // "Click", from the button itself
  }
  // No one subclassed the button above the spy, so leaving the scope puts the original procedure
  // back.
  EXPECT_EQ(GetWindowLongPtrA(button, GWLP_WNDPROC), own);

  // Subclassed above the spy (as a skinner attached later would be): the spy's place
  // in the chain passes everything on after the spy is gone.
  {
    MessageSpy spy(button, log, "button");
    // The previous procedure returned here is the spy's, which Above forwards to.
    procedureBelowAbove =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Above)));
  }
  log.Clear();
  EXPECT_EQ(SendMessageA(button, WM_GETTEXTLENGTH, 0, 0), 5);
  // An empty log shows that the spy's leftover place only forwards messages and no longer records
  // them.
  EXPECT_TRUE(log.Entries().empty());
}

// Builds an entry from "window" with lParam 0; the flags mark how and where the message was
// delivered.
LoggedMessage Sent(UINT message, WPARAM wParam = 0, unsigned flags = 0) {
  return {"window", message, wParam, 0, flags};
}

TEST(SequenceMatches, ComparesInOrderWithFlagsAndParameters) {
  const std::vector<LoggedMessage> log = {Sent(WM_SETFOCUS), Sent(WM_COMMAND, 7, kParent),
                                          Sent(WM_TIMER, 1, kPosted)};
  struct Case {
    const char* what;
    std::vector<ExpectedMessage> expected;
    bool matches;
  } cases[] = {
      {"the same", {{WM_SETFOCUS}, {WM_COMMAND, kParent | kWParam, 7}, {WM_TIMER, kPosted}}, true},
      {"an optional one missing",
       {{WM_SETFOCUS}, {WM_PAINT, kOptional}, {WM_COMMAND, kParent}, {WM_TIMER, kPosted}, {WM_SIZE, kOptional}},
       true},
      {"another wParam", {{WM_SETFOCUS}, {WM_COMMAND, kParent | kWParam, 8}, {WM_TIMER, kPosted}}, false},
      {"not the parent's", {{WM_SETFOCUS}, {WM_COMMAND}, {WM_TIMER, kPosted}}, false},
      {"sent, not posted", {{WM_SETFOCUS}, {WM_COMMAND, kParent}, {WM_TIMER}}, false},
      {"by the default procedure", {{WM_SETFOCUS}, {WM_COMMAND, kParent | kDefWinProc}, {WM_TIMER, kPosted}}, false},
      {"one too many logged", {{WM_SETFOCUS}, {WM_COMMAND, kParent}}, false},
      {"one too many expected",
       {{WM_SETFOCUS}, {WM_COMMAND, kParent}, {WM_TIMER, kPosted}, {WM_PAINT}},
       false},
      {"another order", {{WM_COMMAND, kParent}, {WM_SETFOCUS}, {WM_TIMER, kPosted}}, false},
  };
  // Flags are compared both ways: a missing kParent fails just as an extra kDefWinProc does, while
  // entries marked kOptional may be absent.
  for (const Case& c : cases) EXPECT_EQ(static_cast<bool>(SequenceMatches(log, c.expected)), c.matches) << c.what;
}

TEST(SequenceMatches, AFailureListsBothSequences) {
  ::testing::AssertionResult result = SequenceMatches({Sent(WM_SETFOCUS)}, {{WM_KILLFOCUS}});
  ASSERT_FALSE(result);
  std::string text = result.message();
  EXPECT_NE(text.find("expected WM_KILLFOCUS at position 0"), std::string::npos) << text;
  EXPECT_NE(text.find("actual:\n    0: window WM_SETFOCUS"), std::string::npos) << text;
  // A message with no known name is shown as 0x followed by uppercase hex digits.
  EXPECT_EQ(MessageName(0x7FFF), "0x7FFF");
}

}  // namespace
