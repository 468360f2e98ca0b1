// The engine's popup menus under Wine: a real menu loop driven from a timer inside it,
// checked through the owner's message sequence, the popups' own items and a few pixels.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "skin/core/window_registry.h"
#include "skin/engine/skin_engine.h"
#include "skin/frame/dialog_skin.h"
#include "skin/file/frame_fields.h"
#include "skin/file/skin.h"
#include "skin/menu/popup_menu.h"
#include "support/message_spy.h"
#include "support/process_fixture.h"
#include "support/test_skin.h"
#include "support/wait.h"

namespace {

using skin::PopupMenu;
using testing_support::ExpectedMessage;
using testing_support::kParent;
using testing_support::kPosted;
using testing_support::kWParam;
using testing_support::LoggingParent;
using testing_support::MessageLog;

// The highlight colour written into the skin's menu object. TheActiveItemShowsTheSkinsHighlight
// reads it back from the screen next to the hot item, so it has to differ from kClient for that
// check to tell the hot row from a plain one.
constexpr COLORREF kActive = RGB(0, 180, 90);
// Only ever compared, never written into the skin: the colour expected left of the text of a row
// that is not hot.
constexpr COLORREF kClient = RGB(255, 255, 255);

// A skin with one popup-menu object whose highlight is a plain colour.
std::string WriteMenuSkin(const testing_support::ScratchProgramDir& dir) {
  // Builds the skin in memory and saves it to a file. The object gets the popup-menu type and the
  // name "Menu", so OpenPopupMenuWithObject finds "Menu" and reports SKINERR_NOT_FOUND for any
  // other name.
  skinfile::Skin skin;
  auto menu = skinfile::SkinObject::Create(skinfile::kPopupMenuType, {});
  menu->SetName("Menu");
  // The field is located by name through OffsetOf and holds the colour as a 32-bit value.
  menu->Put(menu->OffsetOf("ITEM.ACTIVECOLOR"), static_cast<uint32_t>(kActive));
  // A mid-grey style (128, 128, 128) with every other field zeroed, stored in the slot
  // MenuItemTextOffset gives for index 1.
  skinfile::TextStyle disabled = {};
  disabled.red = disabled.green = disabled.blue = 128;
  menu->Put(skinfile::MenuItemTextOffset(*menu, 1), disabled);
  skin.Put(std::move(menu));
  std::vector<uint8_t> bytes = skin.Save();
  // The saved bytes go into the scratch directory as menu.dll, and the full path is returned for
  // OpenSkinFile.
  dir.WriteFile("menu.dll", std::string(bytes.begin(), bytes.end()));
  return dir.File("menu.dll");
}

// EnumThreadWindows callback. It keeps only windows that PopupMenu::FromWindow maps to a popup and
// that are visible, so a hidden popup that still exists does not count. It always returns TRUE, so
// every window of the thread is visited.
BOOL CALLBACK CollectPopup(HWND window, LPARAM param) {
  PopupMenu* popup = PopupMenu::FromWindow(window);
  if (popup && IsWindowVisible(window)) reinterpret_cast<std::vector<PopupMenu*>*>(param)->push_back(popup);
  return TRUE;
}

// Every popup window of this thread that is shown, outermost first.
std::vector<PopupMenu*> OpenPopups() {
  // EnumThreadWindows hands windows over in the system's order, so this list is not yet outermost
  // first.
  std::vector<PopupMenu*> out;
  EnumThreadWindows(GetCurrentThreadId(), CollectPopup, reinterpret_cast<LPARAM>(&out));
  std::vector<PopupMenu*> chain;
  // Only a popup without a parent starts a chain, and the chain then follows Child() links. With
  // the root and one submenu shown the result is {root, submenu}: size 2, which is what
  // WaitOpen(2) waits for, and back() is the innermost popup.
  for (PopupMenu* p : out)
    if (!p->Parent())
      for (PopupMenu* q = p; q; q = q->Child()) chain.push_back(q);
  return chain;
}

// Null when no menu is shown. Most steps dereference the result without checking, so they rely on
// a WaitOpen step having passed first.
PopupMenu* RootPopup() {
  std::vector<PopupMenu*> open = OpenPopups();
  return open.empty() ? nullptr : open.front();
}

// Steps run on a thread timer while a menu loop runs; each returns true when done.
// A script that does not finish in time presses Escape so the loop ends, and fails.
class MenuScript {
 public:
  using Step = std::function<bool()>;
  // Registers itself as the one current script and starts a 15 ms thread timer. Because SetTimer
  // gets no window, Tick runs from whatever message loop the thread is in, including the menu loop
  // inside OpenPopupMenu. Only one script can be alive at a time, because current_ is a single
  // static.
  explicit MenuScript(std::vector<Step> steps) : steps_(std::move(steps)) {
    current_ = this;
    // The start of the 15-second deadline that Tick checks.
    started_ = GetTickCount();
    timer_ = SetTimer(nullptr, 0, 15, Tick);
  }
  // After this, later ticks find no script and do nothing, so a script cannot act on a menu opened
  // after its scope ends.
  ~MenuScript() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  // Holds only when every step has returned true. The timeout path moves next_ past the end, so a
  // script that timed out reports false.
  bool Finished() const { return next_ == steps_.size(); }

 private:
  // Each tick runs at most one step, and the script moves on only when that step returns true. A
  // step that returns false is therefore retried every 15 ms, and WaitOpen, Until, Pause and the
  // Mouse steps rely on this to wait.
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    MenuScript* s = current_;
    // busy_ stops reentry. If a step pumps messages or opens a nested loop, a tick fired inside it
    // returns at once and does not run the same step again.
    if (!s || s->busy_) return;
    s->busy_ = true;
    if (s->next_ < s->steps_.size() && s->steps_[s->next_]()) ++s->next_;
    // Out of time, or done with the menu still open: the menu is closed and the script fails.
    if (GetTickCount() - s->started_ > 15000 && !OpenPopups().empty()) {
      // steps_.size() + 1 can never equal steps_.size(), so Finished() stays false and Run reports
      // that the script did not run to its end. Because next_ is past the end, no further step
      // runs.
      s->next_ = s->steps_.size() + 1;
      PostMessageA(OpenPopups().front()->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
    }
    s->busy_ = false;
  }
  // The script the timer acts on; null outside any script's lifetime.
  static MenuScript* current_;
  std::vector<Step> steps_;
  // The index of the next step: equal to steps_.size() when done, and steps_.size() + 1 after a
  // timeout.
  size_t next_ = 0;
  DWORD started_ = 0;
  UINT_PTR timer_ = 0;
  bool busy_ = false;
};
MenuScript* MenuScript::current_ = nullptr;

// Script steps.
MenuScript::Step WaitOpen(size_t depth = 1) {
  // Done once exactly depth popups are shown. WaitOpen(2) after Right waits for the submenu to
  // appear, and WaitOpen(1) after Left or Escape waits for it to go.
  return [depth] { return OpenPopups().size() == depth; };
}
MenuScript::Step Key(WPARAM key) {
  // Returns false while no popup is shown, so the key is retried until the menu exists rather than
  // posted to nothing.
  return [key] {
    std::vector<PopupMenu*> open = OpenPopups();
    if (open.empty()) return false;
    // Keys go to the active popup: the innermost one.
    PostMessageA(open.back()->Handle(), WM_KEYDOWN, key, 0);
    return true;
  };
}
// Converts the centre of an item, in the popup at the given depth, to the root's client
// coordinates. Example: an item at (100,200)-(180,220) on screen has its centre at (140,210),
// which is then taken relative to the root's client origin. The caller must make sure that depth
// is below the number of open popups.
POINT ItemCenterInRoot(int depth, int item) {
  std::vector<PopupMenu*> open = OpenPopups();
  RECT r = open[depth]->ItemScreenRect(item);
  POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(open.front()->Handle(), &p);
  return p;
}
// The root holds the capture: every mouse message goes to it, in its client co-ordinates.
MenuScript::Step Mouse(UINT message, int depth, int item) {
  // Captures message, depth and item by value. It returns false until a popup at that depth
  // exists, so Mouse(..., 1, 0) waits for the submenu.
  return [=] {
    std::vector<PopupMenu*> open = OpenPopups();
    if (open.size() <= static_cast<size_t>(depth)) return false;
    POINT p = ItemCenterInRoot(depth, item);
    // A move carries no button flags, and every other message carries MK_LBUTTON.
    PostMessageA(open.front()->Handle(), message, message == WM_MOUSEMOVE ? 0 : MK_LBUTTON, MAKELPARAM(p.x, p.y));
    return true;
  };
}
// Posts to the root at a fixed screen point rather than at an item centre. This reaches scroll
// zones, bar items and the owner's client area, all in the root's client coordinates because the
// root holds the capture. wParam is always 0.
MenuScript::Step MouseAt(UINT message, POINT screen) {
  return [=] {
    PopupMenu* root = RootPopup();
    if (!root) return false;
    POINT p = screen;
    ScreenToClient(root->Handle(), &p);
    PostMessageA(root->Handle(), message, 0, MAKELPARAM(p.x, p.y));
    return true;
  };
}
// The step always completes, so a failing EXPECT is recorded and the script goes on. An ASSERT
// returns only from this lambda.
MenuScript::Step Check(std::function<void()> check) {
  return [check] {
    check();
    return true;
  };
}
// Waits until the condition holds.
MenuScript::Step Until(std::function<bool()> condition) { return condition; }
// The start time is taken on the first call, not when the step is built, because all steps are
// built before the menu opens. The shared_ptr keeps the start across copies of the std::function.
// A first reading of 0 counts as unset and is taken again.
MenuScript::Step Pause(DWORD ms) {
  auto start = std::make_shared<DWORD>(0);
  return [=] {
    if (!*start) *start = GetTickCount();
    return GetTickCount() - *start >= ms;
  };
}

// The command ids carried by WM_COMMAND or returned with TPM_RETURNCMD. kMnemonic belongs to the
// E&xit item and kGone to "Fish && Chips".
enum : UINT { kOpen = 101, kSave = 102, kGone = 103, kDeep = 201, kMnemonic = 104 };

// Open, a separator, a grayed Save, a submenu More (Deep), E&xit with accelerator text.
HMENU SampleMenu() {
  // Attached below with MF_POPUP, so the DestroyMenu of the root in TearDown also destroys this
  // submenu.
  HMENU more = CreatePopupMenu();
  AppendMenuA(more, MF_STRING, kDeep, "&Deep");
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, kOpen, "&Open");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | MF_GRAYED, kSave, "&Save");
  AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(more), "&More");
  // The tab starts accelerator text: the mnemonic comes from "&x" as 'X', never from the "Alt+F4"
  // part.
  AppendMenuA(menu, MF_STRING, kMnemonic, "E&xit\tAlt+F4");
  // "&&" is a literal ampersand, so this item has no mnemonic, and the first test expects 0 for
  // it.
  AppendMenuA(menu, MF_STRING, kGone, "Fish && Chips");
  return menu;
}
// Row indices count every item, the separator included, matching PopupMenu::Items(). kFishRow = 5
// is the sixth of the six items.
enum { kOpenRow = 0, kSeparatorRow = 1, kSaveRow = 2, kMoreRow = 3, kExitRow = 4, kFishRow = 5 };

class SkinMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    // The mouse, wherever an earlier program left it, must not rest on a menu: its hover
    // would move the active item under the keys the scripts press.
    SetCursorPos(0, 0);
    // Opening the skin file needs a started engine, and each ASSERT ends SetUp at the first
    // failure.
    ASSERT_EQ(StartSkinEngine(GetModuleHandleA(nullptr), "Demo", 0, 0), 1);
    ASSERT_EQ(OpenSkinFile(WriteMenuSkin(dir).c_str()), 1);
    // The filter keeps only messages that tests compare as sequences, so ExpectSequence sees an
    // exact list.
    log.Only({WM_INITMENUPOPUP, WM_MENUSELECT, WM_COMMAND, WM_SYSCOMMAND, WM_SKINMENU_ENDLOOP});
    log.Clear();
    menu = SampleMenu();
  }
  // The menu is destroyed before the engine stops, and it is whatever menu the test left in the
  // field.
  void TearDown() override {
    DestroyMenu(menu);
    StopSkinEngine();
  }
  // Runs the menu at (x, y) with the script; returns OpenPopupMenu's result.
  int Run(std::vector<MenuScript::Step> steps, UINT flags = 0, POINT at = {200, 200}) {
    int result = 0;
    {
      MenuScript script(std::move(steps));
      result = OpenPopupMenu(menu, flags, at.x, at.y, owner.Window());
      EXPECT_TRUE(script.Finished()) << "the script did not run to its end";
    }
    // The command is posted after the loop ends (ENDLOOP and then WM_COMMAND, both posted), so
    // Sent sees it only after this pump.
    testing_support::PumpMessages();  // the posted command arrives
    return result;
  }
  bool Sent(UINT command) const { return log.Contains(WM_COMMAND, command); }

  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
  MessageLog log;
  // System commands are only logged, so a chosen Close leaves the window for the checks.
  LoggingParent owner{log, WS_OVERLAPPEDWINDOW | WS_VISIBLE, {50, 50, 450, 350},
                      [](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
                        // Returning 0 handles every WM_SYSCOMMAND, so default processing never
                        // acts on SC_CLOSE. Everything else returns nullopt and goes to default
                        // handling.
                        if (message == WM_SYSCOMMAND) return 0;
                        return std::nullopt;
                      }};
  // Created in SetUp, replaced by the scrolling test, and destroyed in TearDown.
  HMENU menu = nullptr;
};

// Each test runs in a process of its own: here the engine was never started.
TEST(SkinMenuBeforeStart, OpeningAMenuNeedsAStartedEngine) {
  // The engine was never started here, so the call fails with 0 before any window is involved,
  // even with the desktop as owner.
  HMENU menu = SampleMenu();
  EXPECT_EQ(OpenPopupMenu(menu, 0, 10, 10, GetDesktopWindow()), 0);
  EXPECT_EQ(GetSkinError(), SKINERR_NOT_STARTED);
  DestroyMenu(menu);
}

TEST_F(SkinMenu, AClickDeliversTheCommandToTheOwnerAfterTheMenuCloses) {
  int result = Run({WaitOpen(), Check([] {
                      PopupMenu* root = RootPopup();
                      // Six items, because the separator is an item too.
                      ASSERT_EQ(root->Items().size(), 6u);
                      EXPECT_EQ(root->Items()[kExitRow].mnemonic, 'X');
                      EXPECT_EQ(root->Items()[kFishRow].mnemonic, 0);
                      EXPECT_TRUE(root->Items()[kMoreRow].hasSubmenu);
                      // Both bits are required, and other extended styles are masked away.
                      EXPECT_EQ(GetWindowLongA(root->Handle(), GWL_EXSTYLE) & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST),
                                WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
                    }),
                    Mouse(WM_MOUSEMOVE, 0, kOpenRow), Mouse(WM_LBUTTONDOWN, 0, kOpenRow)});
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(OpenPopups().empty());
  // The third entry is the closing notification: a flags word of 0xFFFF and item 0, which Windows
  // uses for a menu that has closed. kPosted marks the last two as posted, which places the
  // command after the loop has ended.
  testing_support::ExpectSequence(log,
                                  {{WM_INITMENUPOPUP, kParent | kWParam, reinterpret_cast<WPARAM>(menu)},
                                   {WM_MENUSELECT, kParent | kWParam, MAKEWPARAM(kOpen, MF_HILITE | MF_MOUSESELECT)},
                                   {WM_MENUSELECT, kParent | kWParam, 0xFFFF0000},
                                   {WM_SKINMENU_ENDLOOP, kParent | kPosted},
                                   {WM_COMMAND, kParent | kPosted | kWParam, kOpen}},
                                  "a click on Open");
}

TEST_F(SkinMenu, ClicksOnSeparatorsDisabledAndSubmenuItemsKeepTheMenuOpenAndSendNothing) {
  // A click on the separator, on the grayed Save or on More (which has a submenu) neither closes
  // the menu nor posts a command. Pause gives the posted clicks time to be handled before the root
  // is checked, and Escape then ends the loop.
  Run({WaitOpen(), Mouse(WM_LBUTTONDOWN, 0, kSeparatorRow), Mouse(WM_LBUTTONDOWN, 0, kSaveRow),
       Mouse(WM_LBUTTONDOWN, 0, kMoreRow), Pause(100), Check([] { EXPECT_NE(RootPopup(), nullptr); }),
       Key(VK_ESCAPE)});
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_FALSE(log.Contains(WM_COMMAND));
}

TEST_F(SkinMenu, UpAndDownWrapSkipSeparatorsAndStopOnDisabledItems) {
  std::vector<int> hots;
  // Each call makes a fresh Check step that stores the root's Hot() index at the moment the step
  // runs.
  auto record = [&] { return Check([&] { hots.push_back(RootPopup()->Hot()); }); };
  // The three Ups go from More (3) to Save (2), then to Open (0) past the separator at row 1, then
  // wrap to Fish (5). The final Return on Open ends the loop with kOpen.
  int result = Run({WaitOpen(), Key(VK_DOWN), record(), Key(VK_DOWN), record(), Key(VK_RETURN), Pause(50), record(),
                    Key(VK_DOWN), record(), Key(VK_RETURN), Pause(50), record(), Key(VK_UP), Key(VK_UP), Key(VK_UP),
                    record(), Key(VK_DOWN), record(), Key(VK_RETURN)},
                   TPM_RETURNCMD);
  // Open, Save (disabled, over the separator), Return does nothing, More, Return does
  // nothing, up past Open around to the last item, down around to the first.
  EXPECT_EQ(hots, (std::vector<int>{kOpenRow, kSaveRow, kSaveRow, kMoreRow, kMoreRow, kFishRow, kOpenRow}));
  EXPECT_EQ(result, static_cast<int>(kOpen));  // asked for, the choice comes back
  EXPECT_FALSE(log.Contains(WM_COMMAND));       // and is not posted
}

TEST_F(SkinMenu, MnemonicsDeliverAndAcceleratorTextIsNoMnemonic) {
  // 'S' matches Save's mnemonic, but the item is grayed, so the menu stays and the Check passes.
  // 'X' matches E&xit, and the tab text is never used as a mnemonic.
  Run({WaitOpen(), Key('S'), Pause(50), Check([] { EXPECT_NE(RootPopup(), nullptr); }),  // Save is grayed
       Key('X')});
  EXPECT_TRUE(Sent(kMnemonic));
  EXPECT_FALSE(Sent(kSave));
}

TEST_F(SkinMenu, HoveringASubmenuItemOpensItAfterTheDelayAndItsCommandReachesTheOwner) {
  DWORD hovered = 0, opened = 0;
  // Leaving More after 200 ms and waiting 700 ms checks that the pending open is cancelled. The
  // hover time is stored on the tick after the move is posted, and the open time on the tick after
  // the submenu appears, so the difference has 15 ms granularity.
  Run({WaitOpen(),
       // Moving away within the delay opens nothing.
       Mouse(WM_MOUSEMOVE, 0, kMoreRow), Pause(200), Mouse(WM_MOUSEMOVE, 0, kOpenRow), Pause(700),
       Check([] { EXPECT_EQ(OpenPopups().size(), 1u); }),
       Mouse(WM_MOUSEMOVE, 0, kMoreRow), Check([&] { hovered = GetTickCount(); }), WaitOpen(2),
       Check([&] {
         opened = GetTickCount();
         std::vector<PopupMenu*> open = OpenPopups();
         ASSERT_EQ(open[1]->Items().size(), 1u);
         EXPECT_EQ(open[1]->Items()[0].command, static_cast<UINT>(kDeep));
         // A submenu opened by hovering starts with no hot item (-1).
         EXPECT_EQ(open[1]->Hot(), -1);
         RECT parent, child;
         GetWindowRect(open[0]->Handle(), &parent);
         GetWindowRect(open[1]->Handle(), &child);
         // The submenu's left edge, in screen coordinates, equals the right edge of its More item.
         EXPECT_EQ(child.left, open[0]->ItemScreenRect(kMoreRow).right);  // beside its item
       }),
       // Back on the parent item the submenu stays.
       Mouse(WM_MOUSEMOVE, 0, kMoreRow), Pause(50), Check([] { EXPECT_EQ(OpenPopups().size(), 2u); }),
       Mouse(WM_MOUSEMOVE, 1, 0), Mouse(WM_LBUTTONDOWN, 1, 0)});
  // The submenu must not open sooner than 400 ms after the hover.
  EXPECT_GE(opened - hovered, 400u);
  EXPECT_TRUE(Sent(kDeep));
  EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(SkinMenu, RightOpensASubmenuAndLeftOrEscapeClosesOnlyIt) {
  // Three Ups from a fresh menu end on More, Right opens its submenu, and Left closes only that
  // submenu. Escape with the submenu open also closes only the submenu. The last Down makes Deep
  // hot, and Return delivers kDeep.
  Run({WaitOpen(), Key(VK_UP), Key(VK_UP), Key(VK_UP), Key(VK_RIGHT), WaitOpen(2), Key(VK_LEFT), WaitOpen(1), Key(VK_RIGHT),
       WaitOpen(2), Key(VK_ESCAPE), WaitOpen(1), Key(VK_RIGHT), WaitOpen(2), Key(VK_DOWN), Key(VK_RETURN)});
  EXPECT_TRUE(Sent(kDeep));
}

TEST_F(SkinMenu, MenusNearTheScreenEdgesStayInsideTheWorkArea) {
  // The menu is opened 5 px inside the bottom-right corner of the work area, so it has no room
  // below or to the right.
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  Run({WaitOpen(), Check([&] {
         RECT r;
         GetWindowRect(RootPopup()->Handle(), &r);
         // The root is moved back so that its right and bottom edges sit 2 px inside the work
         // area.
         EXPECT_EQ(r.right, work.right - 2);
         EXPECT_EQ(r.bottom, work.bottom - 2);
       }),
       Key(VK_UP), Key(VK_UP), Key(VK_UP), Key(VK_RIGHT), WaitOpen(2), Check([&] {
         std::vector<PopupMenu*> open = OpenPopups();
         RECT parent, child;
         GetWindowRect(open[0]->Handle(), &parent);
         GetWindowRect(open[1]->Handle(), &child);
         // With no room on the right, the submenu opens to the left of its parent, with at most
         // one pixel of overlap.
         EXPECT_LE(child.right, parent.left + 1);  // to the left of its parent
         EXPECT_LE(child.bottom, work.bottom - 1);
       }),
       Key(VK_ESCAPE), Key(VK_ESCAPE)},
      0, {work.right - 5, work.bottom - 5});
  EXPECT_FALSE(log.Contains(WM_COMMAND));
}

TEST_F(SkinMenu, AMenuTallerThanTheWorkAreaScrollsOneRowPerClickOnAnArrowZone) {
  // The sample menu from SetUp is destroyed and replaced, and TearDown then destroys the
  // replacement.
  DestroyMenu(menu);
  menu = CreatePopupMenu();
  // 150 rows are enough to be taller than the work area, and row i carries command 1000 + i.
  for (int i = 0; i < 150; ++i) AppendMenuA(menu, MF_STRING, 1000 + i, ("Row " + std::to_string(i)).c_str());
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  Run({WaitOpen(), Check([&] {
         PopupMenu* root = RootPopup();
         RECT r;
         GetWindowRect(root->Handle(), &r);
         EXPECT_GE(r.top, work.top);
         EXPECT_LE(r.bottom, work.bottom);
         EXPECT_TRUE(root->Scrolls());
         EXPECT_EQ(root->FirstVisible(), 0);
       }),
       [] {
         // The bottom edge of the window, inside the frame, is the down zone.
         RECT r;
         // The window rect is read when the step runs, because no root exists while the steps are
         // built. The MouseAt step is called at once, so while there is no root its false becomes
         // this step's result. Two clicks in the down zone take FirstVisible from 0 to 2.
         GetWindowRect(RootPopup()->Handle(), &r);
         return MouseAt(WM_LBUTTONDOWN, {(r.left + r.right) / 2, r.bottom - 5})();
       },
       [] {
         RECT r;
         GetWindowRect(RootPopup()->Handle(), &r);
         return MouseAt(WM_LBUTTONDOWN, {(r.left + r.right) / 2, r.bottom - 5})();
       },
       Pause(50), Check([] { EXPECT_EQ(RootPopup()->FirstVisible(), 2); }),
       [] {
         // A click 5 px below the top edge hits the up zone and scrolls back one row, from 2 to 1.
         RECT r;
         GetWindowRect(RootPopup()->Handle(), &r);
         return MouseAt(WM_LBUTTONDOWN, {(r.left + r.right) / 2, r.top + 5})();
       },
       Pause(50), Check([] { EXPECT_EQ(RootPopup()->FirstVisible(), 1); }),
       // The first visible row is Row 1 now.
       Mouse(WM_LBUTTONDOWN, 0, 1)},
      0, {10, work.top + 10});
  // Item 1 is Row 1 and posts 1001. Exactly one WM_COMMAND is expected, so the scrolling clicks
  // posted none.
  EXPECT_TRUE(Sent(1001));
  EXPECT_EQ(std::count_if(log.Entries().begin(), log.Entries().end(),
                          [](const auto& e) { return e.message == WM_COMMAND; }),
            1);
}

TEST_F(SkinMenu, OwnerDrawnItemsAreMeasuredAndDrawnByTheOwner) {
  // A second owner with its own log, so the measure and draw messages of the owner-drawn menu are
  // recorded apart from the fixture's log.
  MessageLog drawLog;
  drawLog.Only({WM_MEASUREITEM, WM_DRAWITEM});
  int drawn = 0;
  LoggingParent drawer(drawLog, WS_OVERLAPPEDWINDOW | WS_VISIBLE, {60, 60, 300, 300},
                       [&](UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
                         if (message == WM_MEASUREITEM) {
                           auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
                           m->itemWidth = 150;
                           m->itemHeight = 40;
                           return TRUE;
                         }
                         if (message == WM_DRAWITEM) {
                           auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
                           // Counts only menu draws of the item whose data is 77 and whose
                           // rectangle is 40 px high. This shows that the height from
                           // WM_MEASUREITEM was used.
                           if (d->CtlType == ODT_MENU && d->itemData == 77 && d->rcItem.bottom - d->rcItem.top == 40)
                             ++drawn;
                           return TRUE;
                         }
                         return std::nullopt;
                       });
  HMENU own = CreatePopupMenu();
  // With MF_OWNERDRAW, the last argument is the item data (77), not a string.
  AppendMenuA(own, MF_OWNERDRAW, 300, reinterpret_cast<const char*>(77));
  AppendMenuA(own, MF_STRING, 301, "Plain");
  // Built directly rather than through Run, because this menu's owner is drawer and not the
  // fixture's owner.
  MenuScript script({WaitOpen(), Pause(100), Key(VK_ESCAPE)});
  OpenPopupMenu(own, 0, 100, 100, drawer.Window());
  EXPECT_TRUE(script.Finished());
  DestroyMenu(own);
  EXPECT_TRUE(drawLog.Contains(WM_MEASUREITEM));
  EXPECT_GE(drawn, 1);
}

TEST_F(SkinMenu, TheActiveItemShowsTheSkinsHighlight) {
  COLORREF hot = 0, plain = 0;
  // The 100 ms pause lets the hovered row repaint before the pixels are read.
  Run({WaitOpen(), Mouse(WM_MOUSEMOVE, 0, kOpenRow), Pause(100), Check([&] {
         RECT r = RootPopup()->ItemScreenRect(kOpenRow);
         RECT other = RootPopup()->ItemScreenRect(kExitRow);
         HDC screen = GetDC(nullptr);
         // Left of the text: only the highlight or the client colour is there.
         hot = GetPixel(screen, r.left + 3, (r.top + r.bottom) / 2);
         plain = GetPixel(screen, other.left + 3, (other.top + other.bottom) / 2);
         ReleaseDC(nullptr, screen);
       }),
       Key(VK_ESCAPE)});
  EXPECT_EQ(hot, kActive);
  EXPECT_EQ(plain, kClient);
}

TEST_F(SkinMenu, NamedObjectsMustBePopupMenus) {
  // No object of that name exists in the skin, so the call returns 0 and the error is
  // SKINERR_NOT_FOUND.
  EXPECT_EQ(OpenPopupMenuWithObject(menu, "Nothing", 0, 10, 10, owner.Window(), nullptr, 0, nullptr, nullptr, nullptr),
            0);
  EXPECT_EQ(GetSkinError(), SKINERR_NOT_FOUND);
  EXPECT_EQ(OpenPopupMenu(nullptr, 0, 10, 10, owner.Window()), 0);
  // The owner has no skinner attached, so this also fails with SKINERR_NOT_FOUND.
  EXPECT_EQ(SetWindowMenuImages(owner.Window(), nullptr, 0, nullptr, nullptr, nullptr), 0);  // not skinned
  EXPECT_EQ(GetSkinError(), SKINERR_NOT_FOUND);
  // The script lives to the end of the test, and 'O' chooses Open. The command is posted, so it is
  // pumped before it is checked.
  MenuScript script({WaitOpen(), Key('O')});
  EXPECT_EQ(OpenPopupMenuWithObject(menu, "Menu", TPM_RIGHTALIGN, 300, 100, owner.Window(), nullptr, 0, nullptr,
                                    nullptr, nullptr),
            1);
  testing_support::PumpMessages();
  EXPECT_TRUE(Sent(kOpen));
}

TEST_F(SkinMenu, CheckedItemsShowTheCheckRatherThanTheirImage) {
  // A one-image list whose image is a solid red 16x16 bitmap. The bitmap is painted through a
  // memory DC and deselected before ImageList_Add, which copies it, so it can then be deleted.
  HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR24, 1, 1);
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP red = CreateCompatibleBitmap(screen, 16, 16);
  HGDIOBJ old = SelectObject(mem, red);
  RECT all = {0, 0, 16, 16};
  HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(mem, &all, brush);
  DeleteObject(brush);
  SelectObject(mem, old);
  DeleteDC(mem);
  ImageList_Add(images, red, nullptr);
  DeleteObject(red);
  ReleaseDC(nullptr, screen);
  // Image 0 goes to Open and to kGone (Fish). Open is then checked, so only Fish should show the
  // red image.
  MenuImagePair map[] = {{kOpen, 0}, {kGone, 0}};
  CheckMenuItem(menu, kOpen, MF_BYCOMMAND | MF_CHECKED);
  // redOnChecked starts true, so a Check that never ran makes EXPECT_FALSE fail rather than pass.
  bool redOnChecked = true, redOnPlain = false;
  // Scans up to the first 20 columns of the row, over its full height, and stops at the first pure
  // red pixel.
  auto hasRed = [](const RECT& r) {
    HDC dc = GetDC(nullptr);
    bool found = false;
    for (int x = r.left; x < r.left + 20 && !found; ++x)
      for (int y = r.top; y < r.bottom && !found; ++y) found = GetPixel(dc, x, y) == RGB(255, 0, 0);
    ReleaseDC(nullptr, dc);
    return found;
  };
  MenuScript script({WaitOpen(), Pause(100), Check([&] {
                       redOnChecked = hasRed(RootPopup()->ItemScreenRect(kOpenRow));
                       redOnPlain = hasRed(RootPopup()->ItemScreenRect(kFishRow));
                     }),
                     Key(VK_ESCAPE)});
  // A null object name and the fixture's owner, with two map entries and the red image list.
  OpenPopupMenuWithObject(menu, nullptr, 0, 100, 100, owner.Window(), map, 2, images, nullptr, nullptr);
  EXPECT_TRUE(script.Finished());
  ImageList_Destroy(images);
  EXPECT_FALSE(redOnChecked);
  EXPECT_TRUE(redOnPlain);
}

// Alt with a letter arrives through the keyboard hook as real input.
void AltKey(WORD key) {
  // Alt down, key down, key up, Alt up, in that order, in one SendInput call.
  INPUT in[4] = {};
  WORD keys[4] = {VK_MENU, key, key, VK_MENU};
  for (int i = 0; i < 4; ++i) {
    in[i].type = INPUT_KEYBOARD;
    in[i].ki.wVk = keys[i];
    in[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
  }
  SendInput(4, in, sizeof(INPUT));
}

TEST_F(SkinMenu, AltWithAnUnmatchedLetterClosesAContextMenuAndAMatchedOneChooses) {
  // The foreground moves to the popup so the real Alt input reaches this thread. Alt+X chooses
  // E&xit through the keyboard hook. The script ends with the Check, so the loop itself has to be
  // ended by the keys.
  Run({WaitOpen(), Pause(50), Check([] {
         SetForegroundWindow(RootPopup()->Handle());
         AltKey('X');
       })});
  EXPECT_TRUE(Sent(kMnemonic));
  log.Clear();
  // Alt+Q matches no item, so the context menu closes and no command is logged.
  Run({WaitOpen(), Pause(50), Check([] {
         SetForegroundWindow(RootPopup()->Handle());
         AltKey('Q');
       })});
  EXPECT_FALSE(log.Contains(WM_COMMAND));
}

// The owner's caption stays active while its menu is open, and its procedure is its own
// again afterwards, whether a frame skinner comes or goes meanwhile.
class SkinMenuOwner : public SkinMenu {
 protected:
  // Opens a second skin file with a frame object named "Dialog" for AttachWindowSkin. The owner's
  // window procedure is stored here, before any menu opens, so tests can compare against it.
  void SetUp() override {
    SkinMenu::SetUp();
    ASSERT_EQ(OpenSkinFile(testing_support::WriteSkin(dir, "frame.dll", "Dialog", false).c_str()), 1);
    own = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(owner.Window(), GWLP_WNDPROC));
  }
  // The window still hears what is sent to it and is activated normally.
  void ExpectWorking() {
    // The engine's SKIN_MENUOPEN property has to be gone. A custom message and a FALSE
    // WM_NCACTIVATE must both reach the logging procedure. The log filter stays narrowed for the
    // rest of the test.
    MessageLog probe;
    EXPECT_EQ(GetPropA(owner.Window(), "SKIN_MENUOPEN"), nullptr);
    log.Only({WM_USER + 77, WM_NCACTIVATE});
    log.Clear();
    SendMessageA(owner.Window(), WM_USER + 77, 1, 2);
    SendMessageA(owner.Window(), WM_NCACTIVATE, FALSE, 0);
    EXPECT_TRUE(log.Contains(WM_USER + 77, 1));
    EXPECT_TRUE(log.Contains(WM_NCACTIVATE, FALSE));
  }
  WNDPROC own = nullptr;
};

TEST_F(SkinMenuOwner, ADeactivationWhileTheMenuIsOpenKeepsTheCaptionActive) {
  log.Only({WM_NCACTIVATE});
  LRESULT answer = 0;
  Run({WaitOpen(), Check([&] {
         log.Clear();
         // Sent while the menu loop runs: the answer is TRUE and the FALSE activation never
         // reaches the owner's own procedure.
         answer = SendMessageA(owner.Window(), WM_NCACTIVATE, FALSE, 0);
       }),
       Key(VK_ESCAPE)});
  EXPECT_EQ(answer, TRUE);
  EXPECT_FALSE(log.Contains(WM_NCACTIVATE, FALSE));
  // After the loop, the window procedure is the same one stored in SetUp.
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(owner.Window(), GWLP_WNDPROC)), own);
  ExpectWorking();
}

TEST_F(SkinMenuOwner, AFrameSkinnerDetachedWhileTheMenuIsOpenLeavesTheWindowWorking) {
  ASSERT_EQ(AttachWindowSkin(owner.Window(), "Dialog"), 1);
  // The skinner is detached while the menu is still open, before Escape closes it.
  Run({WaitOpen(), Check([&] { EXPECT_EQ(DetachWindowSkin(owner.Window()), 1); }), Key(VK_ESCAPE)});
  ExpectWorking();
}

TEST_F(SkinMenuOwner, AFrameSkinnerAttachedWhileTheMenuIsOpenAndDetachedLaterLeavesTheWindowWorking) {
  // Attached during the loop and detached only after it; the window is checked after each change.
  Run({WaitOpen(), Check([&] { EXPECT_EQ(AttachWindowSkin(owner.Window(), "Dialog"), 1); }), Key(VK_ESCAPE)});
  ExpectWorking();
  EXPECT_EQ(DetachWindowSkin(owner.Window()), 1);
  ExpectWorking();
}

TEST_F(SkinMenuOwner, TheSystemMenuOpensWithAltSpaceAndSendsSysCommands) {
  ASSERT_EQ(AttachWindowSkin(owner.Window(), "Dialog"), 1);
  ShowWindow(owner.Window(), SW_SHOW);
  SetForegroundWindow(owner.Window());
  testing_support::PumpMessages();
  // Stays -1 until the Check finds the SC_CLOSE row, and the next step returns false until then.
  int closeRow = -1;
  MenuScript script({WaitOpen(), Check([&] {
                       PopupMenu* root = RootPopup();
                       EXPECT_EQ(root->Mode(), skin::MenuMode::kSystem);
                       for (size_t i = 0; i < root->Items().size(); ++i)
                         if (root->Items()[i].command == SC_CLOSE) closeRow = static_cast<int>(i);
                     }),
                     [&] { return closeRow >= 0 && Mouse(WM_MOUSEMOVE, 0, closeRow)(); },
                     [&] { return Mouse(WM_LBUTTONDOWN, 0, closeRow)(); }});
  // The script already exists, so its ticks run inside the system-menu loop that this real input
  // opens.
  AltKey(VK_SPACE);
  EXPECT_TRUE(testing_support::WaitFor([&] { return script.Finished() && OpenPopups().empty(); }, 20000));
  testing_support::PumpMessages();
  // The owner only logs WM_SYSCOMMAND, so the window is still there, and Close never arrives as a
  // WM_COMMAND.
  EXPECT_TRUE(log.Contains(WM_SYSCOMMAND, SC_CLOSE));
  EXPECT_FALSE(log.Contains(WM_COMMAND, SC_CLOSE));
}

// The window's own system-menu commands come along, and what it disabled stays disabled.
TEST_F(SkinMenuOwner, TheSystemMenuKeepsTheWindowsOwnItemsAndDisabledCommands) {
  ASSERT_EQ(AttachWindowSkin(owner.Window(), "Dialog"), 1);
  // Changes made to the window's own system menu: an added item 0x10 and a grayed SC_MINIMIZE,
  // which the skinned system menu has to carry over.
  HMENU system = GetSystemMenu(owner.Window(), FALSE);
  AppendMenuA(system, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(system, MF_STRING, 0x10, "About...");
  EnableMenuItem(system, SC_MINIMIZE, MF_BYCOMMAND | MF_GRAYED);
  bool about = false, minimizeDisabled = false;
  RECT window;
  GetWindowRect(owner.Window(), &window);
  POINT at = {};
  MenuScript script({WaitOpen(), Check([&] {
                       PopupMenu* root = RootPopup();
                       for (const skin::PopupItem& item : root->Items()) {
                         if (item.command == 0x10) about = true;
                         if (item.command == SC_MINIMIZE) minimizeDisabled = skinmenu::IsDisabled(item.state);
                       }
                       RECT r;
                       GetWindowRect(root->Handle(), &r);
                       at = {r.left, r.top};
                     }),
                     Key(VK_ESCAPE)});
  PostMessageA(owner.Window(), WM_SYSCOMMAND, SC_KEYMENU, ' ');  // Alt+Space as the system gives it
  EXPECT_TRUE(testing_support::WaitFor([&] { return script.Finished() && OpenPopups().empty(); }, 20000));
  EXPECT_TRUE(about);
  EXPECT_TRUE(minimizeDisabled);
  // The menu's top-left is 4 px right of the window's left edge and 30 px below its top.
  EXPECT_EQ(at.x, window.left + 4);   // under the caption, inside the left border
  EXPECT_EQ(at.y, window.top + 30);
}

// Frame windows with a skinned menu bar.
class SkinMenuBar : public SkinMenuOwner {
 protected:
  void SetUp() override {
    SkinMenuOwner::SetUp();
    // Bar order: File, separator, Edit, Help, grayed Gone. The skinned bar leaves the separator
    // out, so bar indices are 0 File, 1 Edit, 2 Help and 3 Gone.
    file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 401, "&Open");
    edit = CreatePopupMenu();
    AppendMenuA(edit, MF_STRING, 501, "&Copy");
    AppendMenuA(edit, MF_STRING, 502, "&Paste");
    bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenuA(bar, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
    AppendMenuA(bar, MF_STRING, 601, "&Help");
    AppendMenuA(bar, MF_STRING | MF_GRAYED, 602, "&Gone");
    SetMenu(owner.Window(), bar);
    // After this the frame holds the menu: GetMenu returns null until the skinner is detached.
    ASSERT_EQ(AttachMenuFrameSkin(owner.Window(), "Dialog"), 1);
    frame = dynamic_cast<skin::MenuFrameSkin*>(skin::FindSkinner(owner.Window()));
    ASSERT_NE(frame, nullptr);
    ShowWindow(owner.Window(), SW_SHOW);
    SetForegroundWindow(owner.Window());
    testing_support::PumpMessages();
  }
  void TearDown() override {
    // Detaching gives the menu back to the window, and SetMenu(nullptr) then releases it.
    // DestroyMenu(bar) also destroys the File and Edit popups attached to it.
    if (IsWindow(owner.Window()) && skin::FindSkinner(owner.Window())) DetachWindowSkin(owner.Window());
    SetMenu(owner.Window(), nullptr);
    DestroyMenu(bar);
    SkinMenuOwner::TearDown();
  }
  // A bar item's centre on the screen.
  POINT ItemPoint(int i) const {
    // Bar item rects are relative to the window's top-left corner, so adding the window rect's
    // origin gives a screen point.
    RECT r = frame->Bar()->Items()[i].rect, window;
    GetWindowRect(owner.Window(), &window);
    return {window.left + (r.left + r.right) / 2, window.top + (r.top + r.bottom) / 2};
  }
  HMENU bar = nullptr, file = nullptr, edit = nullptr;
  skin::MenuFrameSkin* frame = nullptr;
};

TEST_F(SkinMenuBar, TheFrameTakesTheMenuAndShowsItsItemsUnderTheCaption) {
  EXPECT_EQ(GetMenu(owner.Window()), nullptr);
  EXPECT_EQ(GetSkinnedMenu(owner.Window()), bar);
  const auto& items = frame->Bar()->Items();
  // Four items, because the separator is left out.
  ASSERT_EQ(items.size(), 4u);  // the separator is left out
  EXPECT_EQ(items[0].mnemonic, 'F');
  EXPECT_EQ(items[1].mnemonic, 'E');
  RECT window, client = {0, 0, 0, 0};
  GetWindowRect(owner.Window(), &window);
  // Mapping the point (0,0) gives the client origin in screen coordinates, which is compared with
  // the window's top.
  MapWindowPoints(owner.Window(), nullptr, reinterpret_cast<POINT*>(&client), 1);
  RECT barRect = frame->MenuBarRect();
  EXPECT_EQ(barRect.top, 30);  // under the caption
  // The client area starts below the caption (30 px) and the bar's height.
  EXPECT_EQ(client.top - window.top, 30 + (barRect.bottom - barRect.top));
  // The bar's hot look: its colour under the mouse.
  POINT at = ItemPoint(0);
  SendMessageA(owner.Window(), WM_NCMOUSEMOVE, HTMENU, MAKELPARAM(at.x, at.y));
  // State 1 is the hot look, set by the non-client mouse move.
  EXPECT_EQ(items[0].state, 1);
  EXPECT_EQ(DetachWindowSkin(owner.Window()), 1);
  EXPECT_EQ(GetMenu(owner.Window()), bar);  // given back
}

TEST_F(SkinMenuBar, ANarrowBarWrapsIntoASecondRowAndTheClientShrinks) {
  RECT before;
  GetClientRect(owner.Window(), &before);
  int oneRow = frame->MenuBarRect().bottom - frame->MenuBarRect().top;
  RECT window;
  GetWindowRect(owner.Window(), &window);
  // At a width of 110 the four items no longer fit on one row, and the bar wraps.
  SetWindowPos(owner.Window(), nullptr, 0, 0, 110, window.bottom - window.top, SWP_NOMOVE | SWP_NOZORDER);
  testing_support::PumpMessages();
  RECT r = frame->MenuBarRect();
  EXPECT_GT(r.bottom - r.top, oneRow);
  RECT after;
  GetClientRect(owner.Window(), &after);
  // The client loses exactly the bar's added height.
  EXPECT_EQ(before.bottom - after.bottom, (r.bottom - r.top) - oneRow);
}

TEST_F(SkinMenuBar, AnItemWithoutADropDownPostsItsCommandOnButtonDownAndAGrayedOneNothing) {
  log.Only({WM_COMMAND});
  log.Clear();
  POINT help = ItemPoint(2), gone = ItemPoint(3);
  // Gone (grayed) is clicked first and posts nothing. Help has no drop-down and posts 601 on
  // button down, so a pump is needed before the check.
  SendMessageA(owner.Window(), WM_NCLBUTTONDOWN, HTMENU, MAKELPARAM(gone.x, gone.y));
  SendMessageA(owner.Window(), WM_NCLBUTTONDOWN, HTMENU, MAKELPARAM(help.x, help.y));
  testing_support::PumpMessages();
  EXPECT_TRUE(log.Contains(WM_COMMAND, 601));
  EXPECT_FALSE(log.Contains(WM_COMMAND, 602));
}

TEST_F(SkinMenuBar, DropDownsFollowTheMouseAlongTheBarAndDeliverCommands) {
  std::vector<UINT> firstCommands;
  bool refused = false;
  POINT editPoint = ItemPoint(1);
  // Clicking File opens its drop-down (first command 401). While it is open, SetSkinnedMenu is
  // refused. Moving onto Edit switches to Edit's drop-down (501), and Down, Down, Return chooses
  // Paste (502).
  MenuScript script({WaitOpen(), Check([&] {
                       firstCommands.push_back(RootPopup()->Items()[0].command);
                       EXPECT_EQ(RootPopup()->Mode(), skin::MenuMode::kMenuBar);
                       EXPECT_EQ(frame->Bar()->OpenItem(), 0);
                       refused = SetSkinnedMenu(owner.Window(), bar) == 0;
                       RECT r;
                       GetWindowRect(RootPopup()->Handle(), &r);
                       RECT window;
                       GetWindowRect(owner.Window(), &window);
                       // The drop-down's left edge lines up with its bar item's left edge.
                       EXPECT_EQ(r.left, window.left + frame->Bar()->Items()[0].rect.left);  // below its bar item
                     }),
                     MouseAt(WM_MOUSEMOVE, editPoint),
                     Until([&] { return frame->Bar()->OpenItem() == 1 && RootPopup() != nullptr; }),
                     Check([&] { firstCommands.push_back(RootPopup()->Items()[0].command); }),
                     Key(VK_DOWN), Key(VK_DOWN), Key(VK_RETURN)});
  POINT at = ItemPoint(0);
  // The click is posted, so the menu loop runs from the message loop inside WaitFor's wait rather
  // than inside this call.
  PostMessageA(owner.Window(), WM_NCLBUTTONDOWN, HTMENU, MAKELPARAM(at.x, at.y));
  EXPECT_TRUE(testing_support::WaitFor([&] { return script.Finished() && !frame->Bar()->Tracking(); }, 20000));
  testing_support::PumpMessages();
  EXPECT_EQ(firstCommands, (std::vector<UINT>{401, 501}));
  EXPECT_TRUE(refused);  // no new menu while a drop-down is open
  EXPECT_TRUE(log.Contains(WM_COMMAND, 502));
  // Once tracking has ended, the same menu can be set again.
  EXPECT_EQ(SetSkinnedMenu(owner.Window(), bar), 1);
}

TEST_F(SkinMenuBar, AltWithAMnemonicOpensThatDropDownAndClickingTheOpenItemClosesIt) {
  bool hotAfter = false;
  // Alt+E opens Edit's drop-down. Clicking Edit's own bar item while it is open closes the
  // drop-down and leaves that item hot (state 1).
  MenuScript script({WaitOpen(), Check([&] { EXPECT_EQ(frame->Bar()->OpenItem(), 1); }),
                     [&] { return MouseAt(WM_LBUTTONDOWN, ItemPoint(1))(); }});
  AltKey('E');
  EXPECT_TRUE(testing_support::WaitFor([&] { return script.Finished() && !frame->Bar()->Tracking(); }, 20000));
  hotAfter = frame->Bar()->Items()[1].state == 1;
  EXPECT_TRUE(hotAfter);
  EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(SkinMenuBar, AClickOnTheClientClosesTheDropDownAndReachesTheClient) {
  log.Only({WM_LBUTTONDOWN, WM_COMMAND});
  log.Clear();
  // A point 30 px inside the client area, turned into screen coordinates for MouseAt.
  POINT inside = {30, 30};
  ClientToScreen(owner.Window(), &inside);
  MenuScript script({WaitOpen(), MouseAt(WM_LBUTTONDOWN, inside)});
  POINT at = ItemPoint(0);
  PostMessageA(owner.Window(), WM_NCLBUTTONDOWN, HTMENU, MAKELPARAM(at.x, at.y));
  EXPECT_TRUE(testing_support::WaitFor([&] { return script.Finished() && !frame->Bar()->Tracking(); }, 20000));
  testing_support::PumpMessages();
  // The click closes the drop-down and still reaches the owner as WM_LBUTTONDOWN, while no command
  // is posted.
  EXPECT_TRUE(log.Contains(WM_LBUTTONDOWN));
  EXPECT_FALSE(log.Contains(WM_COMMAND));
  EXPECT_TRUE(OpenPopups().empty());
}

}  // namespace
