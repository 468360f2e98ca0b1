#pragma once
// Message-sequence checks for real windows: a spy subclassed above whatever already
// handles a window (so it sees what a skinner passes on), a logging parent window, and
// ExpectSequence, which compares a log with an expected table.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// Flags of logged and expected messages.
enum MessageFlag : unsigned {
  kParent = 1,       // logged by a LoggingParent's own procedure
  kPosted = 2,       // taken from the queue, not sent
  kDefWinProc = 4,   // sent while a LoggingParent was inside DefWindowProcA
  kOptional = 8,     // expected only: may be missing
  kWParam = 16,      // expected only: wParam must match
  kLParam = 32,      // expected only: lParam must match
};

struct LoggedMessage {
  std::string role;  // who logged it, e.g. "button" or "parent"
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  unsigned flags;  // kParent, kPosted, kDefWinProc
};

struct ExpectedMessage {
  UINT message;
  unsigned flags = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// Messages logged by the spies and parents that write to it, in arrival order. By
// default it leaves out messages that come and go with the platform (WM_GETICON and
// the like); Only() narrows it to a set.
class MessageLog {
 public:
  MessageLog();
  ~MessageLog();
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;

  void Only(std::set<UINT> messages) { only_ = std::move(messages); }
  void Clear() { entries_.clear(); }
  void Add(const LoggedMessage& entry);

  const std::vector<LoggedMessage>& Entries() const { return entries_; }
  bool Contains(UINT message, WPARAM wParam) const;
  bool Contains(UINT message) const;

 private:
  std::vector<LoggedMessage> entries_;
  std::set<UINT> only_;
};

// Answers a message in place of the window's procedure; nullopt passes it on.
using MessageAnswer = std::function<std::optional<LRESULT>(UINT message, WPARAM wParam, LPARAM lParam)>;

// Subclasses `window` above its current procedure and logs every message under `role`;
// one spy per window. At destruction it gives the window its procedure back, or, when
// something has subclassed above it meanwhile, stays in the chain passing everything on.
class MessageSpy {
 public:
  MessageSpy(HWND window, MessageLog& log, std::string role, MessageAnswer answer = nullptr);
  ~MessageSpy();
  MessageSpy(const MessageSpy&) = delete;
  MessageSpy& operator=(const MessageSpy&) = delete;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND window_;
  MessageLog& log_;
  std::string role_;
  MessageAnswer answer_;
  WNDPROC next_;
};

// A window of its own class whose procedure logs every message with kParent, then
// answers through `answer` or DefWindowProcA. Top-level unless given a parent.
class LoggingParent {
 public:
  LoggingParent(MessageLog& log, DWORD style, RECT rect, MessageAnswer answer = nullptr, HWND parent = nullptr);
  ~LoggingParent();
  LoggingParent(const LoggingParent&) = delete;
  LoggingParent& operator=(const LoggingParent&) = delete;

  HWND Window() const { return window_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  MessageLog& log_;
  MessageAnswer answer_;
  HWND window_ = nullptr;
};

// Whether the log matches the expected table in order: optional entries may be missing,
// every other entry must appear with the same kParent, kPosted and kDefWinProc flags
// and, where asked, the same parameters; nothing else may be logged. On a mismatch
// the message lists both sequences.
::testing::AssertionResult SequenceMatches(const std::vector<LoggedMessage>& actual,
                                           const std::vector<ExpectedMessage>& expected);

// Adds a non-fatal failure naming `context` when the log does not match.
void ExpectSequence(const MessageLog& log, const std::vector<ExpectedMessage>& expected, const char* context);

// A readable name of a message ("WM_COMMAND", or its number).
std::string MessageName(UINT message);

}  // namespace testing_support
