/*
 * Records the window messages that reach spied and parent windows into a MessageLog, and compares
 * that log with an expected table. While at least one MessageLog lives on the thread, a
 * WH_GETMESSAGE hook remembers the last message removed from the queue, so the next procedure call
 * with the same four values is flagged kPosted. Calls made while a LoggingParent is inside
 * DefWindowProcA are flagged kDefWinProc. MessageSpy replaces a window's procedure and finds
 * itself again through a window property; LoggingParent is a window class of its own whose
 * creation parameter carries the object. SequenceMatches walks the log and the table together,
 * skipping optional entries, and prints both on a mismatch.
 */
#include "support/message_spy.h"

#include <commctrl.h>

#include <cstdio>
#include <map>
#include <sstream>

namespace testing_support {

namespace {

// The last message this thread took from its queue; the next procedure call with the
// same message is its dispatch, so that call is logged as posted.
thread_local MSG takenFromQueue = {};
// Cleared once a dispatch has been matched, so a later sent message with the very same values is
// not also flagged as posted.
thread_local bool hasTaken = false;
// One hook per thread, shared by every MessageLog on it; logCount lets the first log install it
// and the last one remove it.
thread_local HHOOK getMessageHook = nullptr;
thread_local int logCount = 0;
// A depth counter rather than a bool, so that nested DefWindowProcA calls keep the flag until the
// outermost call returns.
thread_local int inDefWindowProc = 0;
// Procedures below spies that went away while not on top of their window.
thread_local std::map<HWND, WNDPROC> passOn;

// Only removals count: a peek that leaves the message queued is not yet followed by a dispatch.
LRESULT CALLBACK GetMessageHook(int code, WPARAM removal, LPARAM lParam) {
  if (code == HC_ACTION && removal == PM_REMOVE) {
    takenFromQueue = *reinterpret_cast<const MSG*>(lParam);
    hasTaken = true;
  }
  // Passes the message on so that other hooks on the thread still see it.
  return CallNextHookEx(getMessageHook, code, removal, lParam);
}

// Example: GetMessage removes WM_TIMER for window W, and DispatchMessage then calls W's procedure
// with the same wParam and lParam, so that call gets kPosted; a WM_TIMER later sent with identical
// values does not.
unsigned ArrivalFlags(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Applies to any logged window, so a spied child that is sent a message from inside its parent's
  // DefWindowProcA is flagged as well.
  unsigned flags = inDefWindowProc > 0 ? static_cast<unsigned>(kDefWinProc) : 0u;
  if (hasTaken && takenFromQueue.hwnd == window && takenFromQueue.message == message &&
      takenFromQueue.wParam == wParam && takenFromQueue.lParam == lParam) {
    hasTaken = false;
    flags |= kPosted;
  }
  return flags;
}

// Platform traffic that tests never mean to check.
bool IsNoise(UINT message) {
  // Consulted only while Only() has not been given a set; a message named in that set is logged
  // even when it is listed here.
  switch (message) {
    case WM_GETICON:
    case WM_GETOBJECT:
    case WM_TIMECHANGE:
    case WM_DEVICECHANGE:
    case WM_IME_SETCONTEXT:
    case WM_IME_NOTIFY:
    case 0x0093:  // undocumented menu-bar drawing messages
    case 0x0094:
    case 0x0095:
    case 0x0096:
    case 0x031F:  // WM_DWMNCRENDERINGCHANGED
      return true;
    default:
      return false;
  }
}

// The property names store the object pointer on the window; the class name is registered once per
// process and then reused.
const char kSpyProperty[] = "MessageSpy";
const char kParentProperty[] = "LoggingParent";
const char kParentClass[] = "TestLoggingParent";

// Parameters are printed in hex and only on request; the flags follow in a fixed order, e.g.
// "WM_COMMAND w=0x5 l=0x0 parent posted".
std::string Describe(UINT message, unsigned flags, WPARAM wParam, LPARAM lParam, bool showParams) {
  std::ostringstream out;
  out << MessageName(message);
  if (showParams) out << " w=0x" << std::hex << wParam << " l=0x" << lParam << std::dec;
  if (flags & kParent) out << " parent";
  if (flags & kPosted) out << " posted";
  if (flags & kDefWinProc) out << " defwinproc";
  if (flags & kOptional) out << " optional";
  return out.str();
}

// The flags are compared only on the bits a log can carry, because kOptional, kWParam and kLParam
// exist only in expectations. Example: {WM_COMMAND, kParent|kWParam, 5} matches a parent's
// WM_COMMAND with w=5 and any lParam, but not one that is also flagged kPosted.
bool Matches(const ExpectedMessage& e, const LoggedMessage& a) {
  const unsigned kind = kParent | kPosted | kDefWinProc;
  return e.message == a.message && (e.flags & kind) == (a.flags & kind) &&
         (!(e.flags & kWParam) || e.wParam == a.wParam) && (!(e.flags & kLParam) || e.lParam == a.lParam);
}

}  // namespace

// The hook is bound to the calling thread, so logs, spies and windows must all live on that one
// thread.
MessageLog::MessageLog() {
  if (logCount++ == 0)
    getMessageHook = SetWindowsHookExA(WH_GETMESSAGE, GetMessageHook, nullptr, GetCurrentThreadId());
}

MessageLog::~MessageLog() {
  // The handle check also covers a hook that failed to install.
  if (--logCount == 0 && getMessageHook) {
    UnhookWindowsHookEx(getMessageHook);
    getMessageHook = nullptr;
  }
}

void MessageLog::Add(const LoggedMessage& entry) {
  // An empty only_ means "log everything but noise"; otherwise exactly the listed messages are
  // kept.
  if (only_.empty() ? IsNoise(entry.message) : only_.count(entry.message) == 0) return;
  entries_.push_back(entry);
}

// A linear scan that ignores lParam, the flags and the role.
bool MessageLog::Contains(UINT message, WPARAM wParam) const {
  for (const LoggedMessage& e : entries_)
    if (e.message == message && e.wParam == wParam) return true;
  return false;
}

bool MessageLog::Contains(UINT message) const {
  for (const LoggedMessage& e : entries_)
    if (e.message == message) return true;
  return false;
}

MessageSpy::MessageSpy(HWND window, MessageLog& log, std::string role, MessageAnswer answer)
    : window_(window), log_(log), role_(std::move(role)), answer_(std::move(answer)) {
  // A second spy would find the first one's property and call itself for ever.
  EXPECT_EQ(GetPropA(window_, kSpyProperty), nullptr) << "one spy per window";
  // The property is set before the procedure is swapped, so the very first call to Procedure
  // already finds the spy.
  SetPropA(window_, kSpyProperty, this);
  // The old procedure is what SetWindowLongPtrA returns; it becomes the next link of the chain.
  next_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MessageSpy::Procedure)));
}

MessageSpy::~MessageSpy() {
  // After WM_NCDESTROY the property is gone, so a spy that outlives its window returns here
  // without touching anything.
  if (!IsWindow(window_) || GetPropA(window_, kSpyProperty) != this) return;
  // The procedure can be given back only while the spy is still on top; otherwise the window above
  // calls Procedure, which must keep forwarding through passOn.
  if (GetWindowLongPtrA(window_, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&MessageSpy::Procedure))
    SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(next_));
  else
    passOn[window_] = next_;  // someone subclassed above the spy: stay in the chain, logging nothing
  // With the property removed, Procedure takes its passOn path for this window.
  RemovePropA(window_, kSpyProperty);
}

LRESULT CALLBACK MessageSpy::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // One static procedure serves every spy; the spy is looked up on each call through the window's
  // property.
  auto* spy = static_cast<MessageSpy*>(GetPropA(window, kSpyProperty));
  if (!spy) {
    auto left = passOn.find(window);
    if (left == passOn.end()) return DefWindowProcA(window, message, wParam, lParam);
    WNDPROC next = left->second;
    // WM_NCDESTROY is the last message a window gets, so the entry is dropped then and a reused
    // handle cannot inherit it.
    if (message == WM_NCDESTROY) passOn.erase(left);
    return CallWindowProcA(next, window, message, wParam, lParam);
  }
  // The message is logged before the answer is asked for, so messages that answer_ stops still
  // appear in the log.
  spy->log_.Add({spy->role_, message, wParam, lParam, ArrivalFlags(window, message, wParam, lParam)});
  WNDPROC next = spy->next_;
  if (message == WM_NCDESTROY) RemovePropA(window, kSpyProperty);  // the spy outlives its window
  // An answer cuts the chain short, and the original procedure never sees the message.
  if (spy->answer_)
    if (std::optional<LRESULT> answer = spy->answer_(message, wParam, lParam)) return *answer;
  return CallWindowProcA(next, window, message, wParam, lParam);
}

LoggingParent::LoggingParent(MessageLog& log, DWORD style, RECT rect, MessageAnswer answer, HWND parent)
    : log_(log), answer_(std::move(answer)) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = &LoggingParent::Procedure;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // The colour index plus one is the platform's convention for naming a system-colour brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kParentClass;
  RegisterClassA(&wc);  // fails harmlessly when already registered
  // `this` travels as the creation parameter and is taken up in WM_NCCREATE. The rect becomes
  // origin plus size, e.g. {10,20,310,220} gives a 300 x 200 window at 10,20.
  window_ = CreateWindowExA(0, kParentClass, "Logging parent", style, rect.left, rect.top, rect.right - rect.left,
                            rect.bottom - rect.top, parent, nullptr, GetModuleHandleA(nullptr), this);
}

LoggingParent::~LoggingParent() {
  // The window may already be gone, for example destroyed together with its parent.
  if (IsWindow(window_)) DestroyWindow(window_);
}

LRESULT CALLBACK LoggingParent::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages that come before WM_NCCREATE find no property and go to DefWindowProcA unlogged.
  auto* self = static_cast<LoggingParent*>(GetPropA(window, kParentProperty));
  if (message == WM_NCCREATE) {
    self = static_cast<LoggingParent*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    SetPropA(window, kParentProperty, self);
  }
  if (!self) return DefWindowProcA(window, message, wParam, lParam);
  // kParent is always set here; this is what tells a parent's entries apart from a spy's entries.
  self->log_.Add({"parent", message, wParam, lParam, kParent | ArrivalFlags(window, message, wParam, lParam)});
  if (message == WM_NCDESTROY) RemovePropA(window, kParentProperty);
  if (self->answer_)
    if (std::optional<LRESULT> answer = self->answer_(message, wParam, lParam)) return *answer;
  // Only calls that fall through to DefWindowProcA raise the counter; messages answered by answer_
  // do not.
  ++inDefWindowProc;
  LRESULT result = DefWindowProcA(window, message, wParam, lParam);
  --inDefWindowProc;
  return result;
}

::testing::AssertionResult SequenceMatches(const std::vector<LoggedMessage>& actual,
                                           const std::vector<ExpectedMessage>& expected) {
  // a indexes the log and e the table; a log entry is consumed only when it matches.
  size_t a = 0, e = 0;
  std::string problem;
  while (e < expected.size() && problem.empty()) {
    if (a < actual.size() && Matches(expected[e], actual[a])) {
      ++a;
      ++e;
    } else if (expected[e].flags & kOptional) {
      ++e;
    } else {
      // Parameters appear in the problem only when the expectation checks them.
      problem = "expected " + Describe(expected[e].message, expected[e].flags, expected[e].wParam,
                                       expected[e].lParam, expected[e].flags & (kWParam | kLParam)) +
                (a < actual.size() ? " at position " + std::to_string(a) : " after the end of the log");
    }
  }
  // Every expectation was met, but entries remain in the log after the last one.
  if (problem.empty() && a < actual.size()) problem = "unexpected messages from position " + std::to_string(a);
  if (problem.empty()) return ::testing::AssertionSuccess();
  // Lists every logged entry with its index, role and parameters, followed by the whole expected
  // table.
  std::ostringstream out;
  out << problem << "\n  actual:\n";
  for (size_t i = 0; i < actual.size(); ++i)
    out << "    " << i << ": " << actual[i].role << " "
        << Describe(actual[i].message, actual[i].flags, actual[i].wParam, actual[i].lParam, true) << "\n";
  out << "  expected:\n";
  for (const ExpectedMessage& x : expected)
    out << "    " << Describe(x.message, x.flags, x.wParam, x.lParam, x.flags & (kWParam | kLParam)) << "\n";
  return ::testing::AssertionFailure() << out.str();
}

void ExpectSequence(const MessageLog& log, const std::vector<ExpectedMessage>& expected, const char* context) {
  EXPECT_TRUE(SequenceMatches(log.Entries(), expected)) << context;
}

// Looks the number up in a fixed table; any other message is printed as hex with at least four
// digits, e.g. WM_USER + 1 as "0x0401".
std::string MessageName(UINT message) {
  static const struct {
    UINT message;
    const char* name;
  } kNames[] = {
      {WM_CREATE, "WM_CREATE"},         {WM_DESTROY, "WM_DESTROY"},
      {WM_MOVE, "WM_MOVE"},             {WM_SIZE, "WM_SIZE"},
      {WM_ACTIVATE, "WM_ACTIVATE"},     {WM_SETFOCUS, "WM_SETFOCUS"},
      {WM_KILLFOCUS, "WM_KILLFOCUS"},   {WM_ENABLE, "WM_ENABLE"},
      {WM_SETTEXT, "WM_SETTEXT"},       {WM_GETTEXT, "WM_GETTEXT"},
      {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"}, {WM_PAINT, "WM_PAINT"},
      {WM_CLOSE, "WM_CLOSE"},           {WM_ERASEBKGND, "WM_ERASEBKGND"},
      {WM_SHOWWINDOW, "WM_SHOWWINDOW"}, {WM_SETCURSOR, "WM_SETCURSOR"},
      {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"}, {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
      {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"}, {WM_NOTIFY, "WM_NOTIFY"},
      {WM_SETFONT, "WM_SETFONT"},       {WM_GETFONT, "WM_GETFONT"},
      {WM_NCCREATE, "WM_NCCREATE"},     {WM_NCDESTROY, "WM_NCDESTROY"},
      {WM_NCCALCSIZE, "WM_NCCALCSIZE"}, {WM_NCHITTEST, "WM_NCHITTEST"},
      {WM_NCPAINT, "WM_NCPAINT"},       {WM_NCACTIVATE, "WM_NCACTIVATE"},
      {WM_GETDLGCODE, "WM_GETDLGCODE"}, {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"},
      {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"}, {WM_NCLBUTTONUP, "WM_NCLBUTTONUP"},
      {WM_NCRBUTTONDOWN, "WM_NCRBUTTONDOWN"}, {WM_NCRBUTTONUP, "WM_NCRBUTTONUP"},
      {WM_KEYDOWN, "WM_KEYDOWN"},       {WM_KEYUP, "WM_KEYUP"},
      {WM_CHAR, "WM_CHAR"},             {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
      {WM_SYSKEYUP, "WM_SYSKEYUP"},     {WM_SYSCHAR, "WM_SYSCHAR"},
      {WM_COMMAND, "WM_COMMAND"},       {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
      {WM_TIMER, "WM_TIMER"},           {WM_HSCROLL, "WM_HSCROLL"},
      {WM_VSCROLL, "WM_VSCROLL"},       {WM_INITMENU, "WM_INITMENU"},
      {WM_INITMENUPOPUP, "WM_INITMENUPOPUP"}, {WM_MENUSELECT, "WM_MENUSELECT"},
      {WM_ENTERIDLE, "WM_ENTERIDLE"},   {WM_UPDATEUISTATE, "WM_UPDATEUISTATE"},
      {WM_CTLCOLORBTN, "WM_CTLCOLORBTN"}, {WM_CTLCOLORSTATIC, "WM_CTLCOLORSTATIC"},
      {WM_CTLCOLOREDIT, "WM_CTLCOLOREDIT"}, {WM_CTLCOLORLISTBOX, "WM_CTLCOLORLISTBOX"},
      {WM_MOUSEMOVE, "WM_MOUSEMOVE"},   {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
      {WM_LBUTTONUP, "WM_LBUTTONUP"},   {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
      {WM_RBUTTONUP, "WM_RBUTTONUP"},   {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"},
      {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"}, {WM_MOUSELEAVE, "WM_MOUSELEAVE"},
      {WM_PRINT, "WM_PRINT"},           {WM_PRINTCLIENT, "WM_PRINTCLIENT"},
      {WM_CONTEXTMENU, "WM_CONTEXTMENU"}, {BM_GETCHECK, "BM_GETCHECK"},
      {BM_SETCHECK, "BM_SETCHECK"},     {BM_GETSTATE, "BM_GETSTATE"},
      {BM_SETSTATE, "BM_SETSTATE"},     {BM_SETSTYLE, "BM_SETSTYLE"},
      {BM_CLICK, "BM_CLICK"},
  };
  for (const auto& n : kNames)
    if (n.message == message) return n.name;
  // Sixteen bytes hold "0x", up to eight hex digits and the terminator.
  char number[16];
  std::snprintf(number, sizeof number, "0x%04X", message);
  return number;
}

}  // namespace testing_support
