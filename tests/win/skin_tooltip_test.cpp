// The engine's shared hint window under Wine: made at start and gone at stop, shown at
// the cursor where it fits, hidden by an empty text, by its hide delay and by the mouse
// leaving it, and shown for frame buttons and windows after the mouse rests on them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "skin/engine/skin_engine.h"
#include "skin/file/frame_fields.h"
#include "skin/file/skin.h"
#include "skin/tooltip/tooltip_window.h"
#include "support/process_fixture.h"
#include "support/test_skin.h"
#include "support/wait.h"

namespace {

using namespace skinfile;
using SkinObject = skinfile::SkinObject;
using testing_support::WaitFor;

// The frame test skin, with a hint object of the given delays when showDelay >= 0.
std::string WriteTipSkin(const testing_support::ScratchProgramDir& dir, const char* file, int showDelay,
                         int hideDelay, int placement = 0) {
  std::string base = testing_support::WriteSkin(dir, (std::string("base-") + file).c_str(), "Dialog", false);
  if (showDelay < 0) return base;
  Skin skin;
  EXPECT_TRUE(skin.LoadFile(base));
  auto tip = SkinObject::Create(kTooltipType, {});
  tip->SetName("tip");
  // The three delays are the last three 32-bit fields of the object's values: show at end-12, hide
  // at end-8 and placement at end-4. For a 40-byte block, these are offsets 28, 32 and 36.
  int32_t end = static_cast<int32_t>(tip->values().size());
  tip->Put<int32_t>(end - 12, showDelay);
  tip->Put<int32_t>(end - 8, hideDelay);
  tip->Put<int32_t>(end - 4, placement);
  tip->Put<uint32_t>(FrameColorOffset(*tip, true), RGB(255, 255, 200));
  tip->styleText = "body {font-size: 9pt}";
  skin.Put(std::move(tip));
  std::vector<uint8_t> bytes = skin.Save();
  dir.WriteFile(file, std::string(bytes.begin(), bytes.end()));
  return dir.File(file);
}

// Finds the first window of the class anywhere, so the checks assume the engine's single hint
// window.
HWND TipWindow() { return FindWindowA(skintip::kTooltipClass, nullptr); }
// False when the hint window does not exist at all.
bool TipVisible() { return TipWindow() && IsWindowVisible(TipWindow()); }
RECT TipRect() {
  RECT r = {};
  GetWindowRect(TipWindow(), &r);
  return r;
}
// Expected positions are checked against the nearest monitor's work area, not against the full
// screen.
RECT WorkArea(POINT p) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  GetMonitorInfoA(MonitorFromPoint(p, MONITOR_DEFAULTTONEAREST), &info);
  return info.rcWork;
}

// Puts the cursor at the point; false when the system would not.
bool MoveCursor(int x, int y) {
  // The move is polled for up to 3000 ms until GetCursorPos reports exactly the requested point.
  SetCursorPos(x, y);
  POINT p;
  return WaitFor([&] { return GetCursorPos(&p) && p.x == x && p.y == y; }, 3000);
}

class SkinTooltip : public ::testing::Test {
 protected:
  // The shared hint window is created by this start, so every test begins with it in place.
  void SetUp() override { ASSERT_EQ(StartSkinEngine(GetModuleHandleA(nullptr), "Demo", 0, 0), 1); }
  void TearDown() override {
    // The host is destroyed while the engine is still running.
    if (IsWindow(host)) DestroyWindow(host);
    StopSkinEngine();
  }
  HWND MakeHost() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "SkinTooltipHost";
    // After the first test the class is already registered and this call fails; the failure is
    // ignored because CreateWindowExA still finds the class.
    RegisterClassA(&wc);
    host = CreateWindowExA(0, "SkinTooltipHost", "host", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 100,
                           100, 320, 240, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    return host;
  }
  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
  HWND host = nullptr;
};

TEST_F(SkinTooltip, OneWindowFromStartToStopWithItsClassAndStyles) {
  HWND tip = TipWindow();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(GetClassLongA(tip, GCL_STYLE), static_cast<DWORD>(CS_SAVEBITS | CS_CLASSDC));
  EXPECT_EQ(GetWindowLongA(tip, GWL_STYLE) & WS_POPUP, static_cast<LONG>(WS_POPUP));
  LONG ex = GetWindowLongA(tip, GWL_EXSTYLE);
  EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(ex & WS_EX_TOPMOST);
  EXPECT_FALSE(IsWindowVisible(tip));
  EXPECT_EQ(GetWindowThreadProcessId(tip, nullptr), GetCurrentThreadId());
  // A second start on the same thread makes no second window.
  ASSERT_EQ(StartSkinEngine(GetModuleHandleA(nullptr), "Demo", 0, 0), 1);
  // Searches for another window of the class after the first one; null means only one exists.
  EXPECT_EQ(FindWindowExA(nullptr, tip, skintip::kTooltipClass, nullptr), nullptr);
  StopSkinEngine();
  EXPECT_FALSE(IsWindow(tip));
  WNDCLASSA wc;
  EXPECT_FALSE(GetClassInfoA(GetModuleHandleA(nullptr), skintip::kTooltipClass, &wc));
  // After stop, the window, its class and the shared object are all gone.
  EXPECT_EQ(skintip::SharedTooltip(), nullptr);
}

TEST_F(SkinTooltip, ShownBelowRightOfTheCursorAndHiddenByAnEmptyText) {
  POINT at = {300, 300};
  ASSERT_TRUE(MoveCursor(at.x, at.y));
  ASSERT_EQ(ShowSkinTip(0, "<b>提示</b> 文字", nullptr), 1);
  ASSERT_TRUE(TipVisible());
  RECT r = TipRect();
  // From a cursor at (300, 300), the hint's corner is at (302, 322): 2 pixels right and 22 pixels
  // down.
  EXPECT_EQ(r.left, at.x + 2);
  EXPECT_EQ(r.top, at.y + 22);
  EXPECT_GT(r.right - r.left, 20);
  EXPECT_EQ(skintip::SharedTooltip()->Text(), "<b>提示</b> 文字");

  // A null text changes nothing; an empty one hides; HideSkinTip hides.
  EXPECT_EQ(ShowSkinTip(0, nullptr, nullptr), 1);
  EXPECT_TRUE(TipVisible());
  EXPECT_EQ(ShowSkinTip(0, "", nullptr), 1);
  EXPECT_FALSE(TipVisible());
  ASSERT_EQ(ShowSkinTip(0, "again", nullptr), 1);
  EXPECT_TRUE(TipVisible());
  EXPECT_EQ(HideSkinTip(), 1);
  EXPECT_FALSE(TipVisible());
}

TEST_F(SkinTooltip, NearTheEdgesTheFirstPlaceThatFitsThenAboveLeft) {
  POINT probe = {300, 300};
  RECT work = WorkArea(probe);
  const char* text = "靠近屏幕边缘的提示";
  // Measure the hint once in open space.
  ASSERT_TRUE(MoveCursor(300, 300));
  ASSERT_EQ(ShowSkinTip(0, text, nullptr), 1);
  RECT open = TipRect();
  // The size is measured once and reused, so the cases rely on the hint's size not depending on
  // where it is shown.
  int w = open.right - open.left, h = open.bottom - open.top;
  struct Case {
    const char* where;
    POINT at;
    int left, top;  // expected, from the cursor
  } cases[] = {
      {"bottom-right corner: above-left", {work.right - 5, work.bottom - 5}, work.right - 5 - w - 2,
       work.bottom - 5 - 2 - h},
      {"right edge: below-left", {work.right - 5, work.top + 100}, work.right - 5 - w - 2, work.top + 122},
      {"bottom edge: right, centred", {work.left + 100, work.bottom - h / 2 - 10}, work.left + 102,
       work.bottom - h / 2 - 10 - h / 2},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(MoveCursor(c.at.x, c.at.y)) << c.where;
    ASSERT_EQ(ShowSkinTip(0, text, nullptr), 1);
    RECT r = TipRect();
    EXPECT_EQ(r.left, c.left) << c.where;
    EXPECT_EQ(r.top, c.top) << c.where;
    // Whichever placement is chosen, the hint must stay inside the work area.
    EXPECT_LE(r.bottom, work.bottom) << c.where;
    EXPECT_LE(r.right, work.right) << c.where;
  }
}

TEST_F(SkinTooltip, TheHideDelayEndsAHintWithoutMouseMovement) {
  // The built-in object: 8000 ms.
  ASSERT_TRUE(MoveCursor(200, 200));
  ASSERT_EQ(ShowSkinTip(0, "八秒后消失", nullptr), 1);
  // With no skin object loaded, the built-in hint settings apply.
  EXPECT_EQ(skintip::SharedTooltip()->Settings().hideDelay, 8000);
  ASSERT_TRUE(TipVisible());
  // The wait allows more than twice the 8000 ms hide delay.
  EXPECT_TRUE(WaitFor([] { return !TipVisible(); }, 20000));
  // A skin's object brings its own delay.
  ASSERT_EQ(OpenSkinFile(WriteTipSkin(dir, "quick.skin", 100, 300).c_str()), 1);
  ASSERT_EQ(ShowSkinTip(0, "很快消失", nullptr), 1);
  // The skin's hide delay of 300 ms is in force after the next show.
  EXPECT_EQ(skintip::SharedTooltip()->Settings().hideDelay, 300);
  ASSERT_TRUE(TipVisible());
  EXPECT_TRUE(WaitFor([] { return !TipVisible(); }, 5000));
}

TEST_F(SkinTooltip, MovingOntoTheHintAndOffHidesIt) {
  ASSERT_TRUE(MoveCursor(200, 200));
  ASSERT_EQ(ShowSkinTip(0, "移上来再移走", nullptr), 1);
  RECT r = TipRect();
  ASSERT_TRUE(MoveCursor((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  // Pumping for 2000 ms lets the engine handle the move onto the hint, which must keep it shown.
  testing_support::PumpMessages(nullptr, 2000);
  EXPECT_TRUE(TipVisible());
  ASSERT_TRUE(MoveCursor(r.right + 100, r.bottom + 100));
  // Long before the 8000 ms hide delay.
  EXPECT_TRUE(WaitFor([] { return !TipVisible(); }, 4000));
}

TEST_F(SkinTooltip, AFrameButtonShowsItsHintAfterTheHover) {
  ASSERT_EQ(OpenSkinFile(WriteTipSkin(dir, "tips.skin", 200, 8000).c_str()), 1);
  MakeHost();
  ASSERT_EQ(AttachWindowSkin(host, "Dialog"), 1);
  ASSERT_EQ(SetFrameButtonTip(host, "close", "<b>关闭</b>窗口"), 1);
  RECT w;
  GetWindowRect(host, &w);
  // The close button: 14 x 14 at 20 pixels from the right edge, 8 from the top.
  POINT over = {w.right - 20 + 7, w.top + 8 + 7};
  ASSERT_TRUE(MoveCursor(over.x, over.y));
  // The hit-test result is passed as the wParam of WM_NCMOUSEMOVE, as the system does for real
  // mouse moves.
  LRESULT hit = SendMessageA(host, WM_NCHITTEST, 0, MAKELPARAM(over.x, over.y));
  PostMessageA(host, WM_NCMOUSEMOVE, hit, MAKELPARAM(over.x, over.y));
  EXPECT_FALSE(TipVisible());  // not before the show delay
  ASSERT_TRUE(WaitFor(TipVisible, 5000));
  EXPECT_EQ(skintip::SharedTooltip()->Text(), "<b>关闭</b>窗口");
  RECT r = TipRect();
  // A frame button's hint uses the same +2 and +22 offsets from the cursor as ShowSkinTip.
  EXPECT_EQ(r.left, over.x + 2);
  EXPECT_EQ(r.top, over.y + 22);
  // Leaving the button takes the hint away.
  ASSERT_TRUE(MoveCursor(w.left + 100, w.top + 120));
  // The move lands in the client area, away from the close button.
  PostMessageA(host, WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
  EXPECT_TRUE(WaitFor([] { return !TipVisible(); }, 5000));
}

TEST_F(SkinTooltip, ASkinnedWindowShowsItsHintWhileTheMouseRestsOnIt) {
  ASSERT_EQ(OpenSkinFile(WriteTipSkin(dir, "tips.skin", 200, 8000).c_str()), 1);
  MakeHost();
  ASSERT_EQ(AttachWindowSkin(host, "Dialog"), 1);
  ASSERT_EQ(SetWindowTip(host, "窗口的提示"), 1);
  POINT inside = {150, 120};
  // The client point is converted to screen coordinates before the cursor is moved there.
  ClientToScreen(host, &inside);
  ASSERT_TRUE(MoveCursor(inside.x, inside.y));
  ASSERT_TRUE(WaitFor(TipVisible, 5000));
  EXPECT_EQ(skintip::SharedTooltip()->Text(), "窗口的提示");
  // An empty hint is no hint.
  HideSkinTip();
  ASSERT_EQ(SetWindowTip(host, ""), 1);
  // The cursor is moved to a new point so a fresh rest starts. The 1000 ms pump is well past the
  // skin's 200 ms show delay.
  ASSERT_TRUE(MoveCursor(inside.x + 40, inside.y + 10));
  testing_support::PumpMessages(nullptr, 1000);
  EXPECT_FALSE(TipVisible());
}

}  // namespace
