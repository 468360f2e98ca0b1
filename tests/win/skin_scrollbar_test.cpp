// Skinned scroll bars under Wine: the window scroll-bar engine on real list boxes, edits
// and plain windows (the redirected functions, notifications, repeat, drags, pixels,
// giving the bars back), and the scroll-bar control skinner.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/bmp_writer.h"
#include "skin/controls/scrollbar_skin.h"
#include "skin/core/window_registry.h"
#include "skin/engine/skin_engine.h"
#include "skin/file/object_types.h"
#include "skin/file/skin.h"
#include "skin/scrollbar/scroll_redirect.h"
#include "skin/scrollbar/scroll_window.h"
#include "support/message_spy.h"
#include "support/process_fixture.h"
#include "support/test_skin.h"
#include "support/wait.h"

namespace {

using namespace skinfile;
using SkinObject = skinfile::SkinObject;
using testing_support::ExpectSequence;
using testing_support::kParent;
using testing_support::kLParam;
using testing_support::kWParam;
using testing_support::MessageLog;
using testing_support::MessageSpy;
using testing_support::PumpMessages;
using testing_support::WaitFor;

// Each part and state has its own colour, so one screen pixel read back shows which skin image
// drew that spot; the blocks are laid out side by side in this order.
constexpr COLORREF kArrow1 = RGB(200, 0, 0);
constexpr COLORREF kArrow2 = RGB(0, 0, 200);
constexpr COLORREF kTrack = RGB(0, 150, 0);
constexpr COLORREF kThumb = RGB(250, 200, 0);
constexpr COLORREF kArrow1Pressed = RGB(90, 0, 0);
constexpr COLORREF kArrow1Hot = RGB(255, 120, 120);
constexpr COLORREF kArrowDisabled = RGB(128, 128, 128);
// Width and height of each block in the scroll-bar image. It also becomes the skin's arrow length,
// bar width and minimum thumb length that the tests expect.
constexpr int kBlock = 16;

// The scroll-bar image: one 16 x 16 block of each colour, in this order.
const COLORREF kBlocks[] = {kArrow1, kArrow2, kTrack, kThumb, kArrow1Pressed, kArrow1Hot, kArrowDisabled};

// Cuts block number block out of the image "sb": left is block * 16 and right is left + 16, with
// top left at zero and bottom 16. For example, block 3 gives x 48..64, which is the thumb colour.
ImagePiece Piece(int block) {
  ImagePiece p = {};
  std::strcpy(p.image, "sb");
  p.left = block * kBlock;
  p.right = p.left + kBlock;
  p.bottom = kBlock;
  p.mode = 2;
  return p;
}

// Picks the same rectangle as Piece, but as a NinePart with mode 0. The track and thumb entries
// use it.
NinePart Nine(int block) {
  NinePart p = {};
  std::strcpy(p.image, "sb");
  p.left = block * kBlock;
  p.right = p.left + kBlock;
  p.bottom = kBlock;
  p.mode = 0;
  return p;
}

// Writes a state's parts twice, under the bare state name and under the name with a "V" in front,
// so both sets of entries get the same blocks. A negative block number leaves that part unwritten;
// PRESSED, for example, sets only ARROW1, to block 4.
void PutState(SkinObject& o, const std::string& state, int arrow1, int arrow2, int track, int thumb) {
  for (const char* prefix : {"", "V"}) {
    std::string name = prefix + state;
    if (arrow1 >= 0) o.Put(o.OffsetOf(name + ".ARROW1"), Piece(arrow1));
    if (arrow2 >= 0) o.Put(o.OffsetOf(name + ".ARROW2"), Piece(arrow2));
    if (track >= 0) o.Put(o.OffsetOf(name + ".SCROLLBAR"), Nine(track));
    if (thumb >= 0) o.Put(o.OffsetOf(name + ".THUMB"), Nine(thumb));
  }
}

// The frame test skin plus, when asked, a scroll-bar object drawn from kBlocks: its
// arrows are 16 high (so bars are 16 wide) and its thumb 16 long.
std::string WriteScrollSkin(const testing_support::ScratchProgramDir& dir, const char* file, bool withScrollBar) {
  // The base file gets a "base-" name so that the scroll and plain skins each build their own
  // without overwriting the other.
  std::string base = testing_support::WriteSkin(dir, (std::string("base-") + file).c_str(), "Dialog", false);
  // The loaded skin is rebuilt object by object into out, so new objects can be added and the
  // whole thing saved again. Each copy keeps its type, values and name, and each sub-object keeps
  // its type and values.
  Skin skin;
  EXPECT_TRUE(skin.LoadFile(base));
  Skin out;
  for (const auto& entry : skin.objects()) {
    auto copy = SkinObject::Create(entry.second->Type(), {});
    copy->values() = entry.second->values();
    copy->SetName(entry.first);
    for (const auto& sub : entry.second->subObjects()) {
      auto s = SkinObject::Create(sub.second->Type(), {});
      s->values() = sub.second->values();
      copy->AddSubObject(std::move(s));
    }
    out.Put(std::move(copy));
  }
  // Images are carried over by format and raw data, under their old names.
  for (const auto& entry : skin.images()) {
    auto copy = SkinObject::Create(kImageType, {});
    copy->SetName(entry.first);
    copy->imageFormat = entry.second->imageFormat;
    copy->imageData = entry.second->imageData;
    out.Put(std::move(copy));
  }
  // The plain skin skips this branch, so it has no "sb" image and no scroll-bar object; the engine
  // then falls back to its own look.
  if (withScrollBar) {
    auto image = SkinObject::Create(kImageType, {});
    image->SetName("sb");
    image->imageFormat = 1;
    // A strip seven blocks wide (112 x 16). Each pixel takes the colour of kBlocks[x / 16], so x =
    // 40 lands in block 2, the track green; the row is ignored.
    image->imageData = quornix::Bmp24(kBlock * 7, kBlock, [](int x, int) { return kBlocks[x / kBlock]; });
    out.Put(std::move(image));
    auto bar = SkinObject::Create(kScrollBarType, {});
    bar->SetName("scrollbar");
    // Normal state: arrows from blocks 0 and 1, track from block 2, thumb from block 3. The later
    // states override only the arrows they name.
    PutState(*bar, "NORMAL", 0, 1, 2, 3);
    PutState(*bar, "PRESSED", 4, -1, -1, -1);
    PutState(*bar, "HIGHLIGHTED", 5, -1, -1, -1);
    PutState(*bar, "DISABLED", 6, 6, -1, -1);
    // The gripper reuses the track block, so the corner between two bars reads as kTrack.
    bar->Put(bar->OffsetOf("GRIPPER"), Piece(2));
    out.Put(std::move(bar));
  }
  // The rebuilt skin is serialised, written into the scratch directory, and its full path returned
  // for OpenSkinFile.
  std::vector<uint8_t> bytes = out.Save();
  dir.WriteFile(file, std::string(bytes.begin(), bytes.end()));
  return dir.File(file);
}

// A plain window that answers WM_VSCROLL/WM_HSCROLL by doing nothing (the tests read
// what it was sent).
LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Sends every message to the default procedure. Scroll notifications therefore have no effect,
  // and only the spies see them.
  return DefWindowProcA(window, message, wParam, lParam);
}

// Reads from the whole-screen DC, so it sees whatever lies on top at that point. This is why test
// windows are made topmost.
COLORREF ScreenPixel(POINT p) {
  HDC screen = GetDC(nullptr);
  COLORREF c = GetPixel(screen, p.x, p.y);
  ReleaseDC(nullptr, screen);
  return c;
}

// The screen point of a window-relative point.
POINT OnScreen(HWND window, POINT p) {
  // Bar layouts and BarRect are in window coordinates (non-client included), so the window
  // rectangle's top-left is added.
  RECT r;
  GetWindowRect(window, &r);
  return {r.left + p.x, r.top + p.y};
}

// Integer midpoint. For example, a rect with left 1 and right 17 gives x 9.
POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A vertical bar's layout rectangles go through skinscroll::Transposed before being used as window
// coordinates. The track pixel check in the list-box test makes the same swap by hand.
RECT PartRect(const skinimage::PixelRect& along, bool vertical) {
  skinimage::PixelRect p = vertical ? skinscroll::Transposed(along) : along;
  return {p.left, p.top, p.right, p.bottom};
}

// The position in the system's own record (the engine's is served to everyone else).
int SystemPos(HWND window, int bar) {
  // Calls GetScrollInfo through skinscroll::System() so that the redirected version, which serves
  // the engine's record, is bypassed. It gives -1 if the system call fails.
  SCROLLINFO info = {sizeof info, SIF_POS, 0, 0, 0, 0, 0};
  return skinscroll::System().GetScrollInfo(window, bar, &info) ? info.nPos : -1;
}

// Non-client mouse messages carry screen coordinates, so the screen point is packed as it is.
LPARAM ScreenLParam(POINT p) { return MAKELPARAM(p.x, p.y); }

// WM_MOUSEMOVE and WM_LBUTTONUP carry client coordinates, so the screen point is converted first.
LPARAM ClientLParam(HWND window, POINT screen) {
  ScreenToClient(window, &screen);
  return MAKELPARAM(screen.x, screen.y);
}

// Each test starts the engine with the scroll skin open and ends by destroying its windows and
// stopping the engine.
class ScrollBars : public ::testing::Test {
 protected:
  // The return of RegisterClassA is not checked, so a registration left over from an earlier test
  // does not stop SetUp. Both skins are written, and only the one with the scroll-bar object is
  // opened.
  void SetUp() override {
    ASSERT_EQ(StartSkinEngine(GetModuleHandleA(nullptr), "Demo", 0, 0), 1);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = PlainProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "ScrollTestWindow";
    RegisterClassA(&wc);
    skinPath = WriteScrollSkin(dir, "scroll.skin", true);
    plainSkin = WriteScrollSkin(dir, "plain.skin", false);
    ASSERT_EQ(OpenSkinFile(skinPath.c_str()), 1);
  }
  // Windows are destroyed before StopSkinEngine; IsWindow skips the ones a test already destroyed.
  void TearDown() override {
    for (HWND w : windows)
      if (IsWindow(w)) DestroyWindow(w);
    StopSkinEngine();
  }
  // Top-level windows are 300 x 240 at (100,100) and topmost, so pixel reads see them. Children
  // get 200 x 140 at (10,10) with no topmost flag. The id goes in through the menu-handle
  // parameter.
  HWND Make(const char* cls, DWORD style, DWORD exStyle = 0, HWND parent = nullptr, int id = 0) {
    RECT r = parent ? RECT{10, 10, 210, 150} : RECT{100, 100, 400, 340};
    HWND w = CreateWindowExA(exStyle | (parent ? 0 : WS_EX_TOPMOST), cls, "", style | WS_VISIBLE, r.left, r.top,
                             r.right - r.left, r.bottom - r.top, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    windows.push_back(w);
    return w;
  }
  // A plain window with both bars, range 0..100 and page 10 on each.
  HWND PlainWithBars(DWORD exStyle = 0) {
    HWND w = Make("ScrollTestWindow", WS_POPUP | WS_BORDER | WS_VSCROLL | WS_HSCROLL, exStyle);
    SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 0, 0};
    SetScrollInfo(w, SB_VERT, &info, FALSE);
    SetScrollInfo(w, SB_HORZ, &info, FALSE);
    return w;
  }
  // The screen point at the middle of a part of a shown bar.
  POINT PartPoint(HWND window, int bar, int zone) {
    skinscroll::BarLayout l = skinscroll::BarLayoutOf(window, bar);
    const skinimage::PixelRect* part = zone == skinscroll::kFirstArrow    ? &l.firstArrow
                                       : zone == skinscroll::kSecondArrow ? &l.secondArrow
                                                                          : &l.thumb;
    return OnScreen(window, Centre(PartRect(*part, bar == SB_VERT)));
  }
  // Painting lands later than the call that asked for it, so the pixel is polled for up to five
  // seconds instead of read once.
  bool PixelBecomes(POINT p, COLORREF c) {
    return WaitFor([&] { return ScreenPixel(p) == c; }, 5000);
  }

  // Holds the written skin files for the fixture's lifetime.
  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
  std::string skinPath, plainSkin;
  // Every window Make created, for TearDown.
  std::vector<HWND> windows;
};

TEST_F(ScrollBars, AListBoxScrollsThroughTheEngine) {
  HWND list = Make("ListBox", WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT);
  for (int i = 0; i < 100; ++i) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
  // 3 is SB_BOTH. A list box with only WS_VSCROLL still gets a record for its vertical bar.
  ASSERT_EQ(EnableSkinScrollbars(list, 3), 1);
  skinscroll::ScrollWindowState* state = skinscroll::StateOf(list);
  ASSERT_NE(state, nullptr);
  // The state is also reachable as a window property; the test of giving bars back checks that it
  // is removed.
  EXPECT_EQ(GetPropA(list, "SkinScrollState"), state);
  // The skin's sizes: 16-pixel arrows and bar, a 16-pixel minimum thumb, the flat style.
  EXPECT_EQ(state->bars[SB_VERT].arrowLength, 16);
  EXPECT_EQ(state->bars[SB_VERT].barWidth, 16);
  EXPECT_EQ(state->bars[SB_VERT].minThumb, 16);
  EXPECT_EQ(state->bars[SB_VERT].drawStyle, 2);
  ASSERT_TRUE(state->bars[SB_VERT].shown);
  RECT window, client;
  GetWindowRect(list, &window);
  GetClientRect(list, &client);
  // The client area loses 2 pixels for the WS_BORDER (one per side) and 16 for the skin's bar. In
  // a 300-wide window that leaves 282.
  EXPECT_EQ(client.right, window.right - window.left - 2 - 16);

  // The list box's own SetScrollInfo reaches the record; the system's copy stays behind.
  SendMessageA(list, LB_SETTOPINDEX, 40, 0);
  EXPECT_EQ(state->bars[SB_VERT].values.pos, 40);
  EXPECT_EQ(GetScrollPos(list, SB_VERT), 40);
  SCROLLINFO info = {sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &info));
  EXPECT_EQ(info.nPos, 40);
  // 100 items give range 0..99.
  EXPECT_EQ(info.nMax, 99);
  EXPECT_EQ(SystemPos(list, SB_VERT), 0);

  // The wheel scrolls it too, and a line-down sent by the bar moves the list.
  SendMessageA(list, WM_VSCROLL, SB_LINEDOWN, 0);
  // The list box handles the line-down itself and reports its new top index back through the
  // redirected functions, so both read 41.
  EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 41);
  EXPECT_EQ(GetScrollPos(list, SB_VERT), 41);
  // A negative wheel delta scrolls toward later items. Wheel lParam is in screen coordinates.
  SendMessageA(list, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(window.left + 20, window.top + 20));
  EXPECT_GT(GetScrollPos(list, SB_VERT), 41);
  EXPECT_EQ(GetScrollPos(list, SB_VERT), SendMessageA(list, LB_GETTOPINDEX, 0, 0));

  // Drawn from the skin: the arrows, the track and the thumb in their colours.
  RedrawWindow(list, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_TRUE(PixelBecomes(PartPoint(list, SB_VERT, skinscroll::kFirstArrow), kArrow1));
  EXPECT_EQ(ScreenPixel(PartPoint(list, SB_VERT, skinscroll::kSecondArrow)), kArrow2);
  EXPECT_EQ(ScreenPixel(PartPoint(list, SB_VERT, skinscroll::kThumb)), kThumb);
  skinscroll::BarLayout l = skinscroll::BarLayoutOf(list, SB_VERT);
  // A vertical track sampled 8 pixels along from its start and 2 across, with the coordinates
  // swapped by hand into window space.
  EXPECT_EQ(ScreenPixel(OnScreen(list, {l.track.top + 8, l.track.left + 2})), kTrack);
}

TEST_F(ScrollBars, AnEditScrollsThroughTheEngine) {
  HWND edit = Make("Edit", WS_POPUP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL);
  std::string text;
  // 80 short lines make the multiline edit taller than its window, so the vertical bar has a
  // range.
  for (int i = 0; i < 80; ++i) text += "line\r\n";
  SetWindowTextA(edit, text.c_str());
  ASSERT_EQ(EnableSkinScrollbars(edit, SB_BOTH), 1);
  // Scrolling by 12 lines through the edit's own message must show up both in GetScrollPos and in
  // the engine's record.
  SendMessageA(edit, EM_LINESCROLL, 0, 12);
  int first = static_cast<int>(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
  EXPECT_EQ(first, 12);
  EXPECT_EQ(GetScrollPos(edit, SB_VERT), first);
  EXPECT_EQ(skinscroll::StateOf(edit)->bars[SB_VERT].values.pos, first);
  SendMessageA(edit, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(GetScrollPos(edit, SB_VERT), 13);
  EXPECT_EQ(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 13);
}

TEST_F(ScrollBars, ValuesAreClampedAndNullsRefused) {
  HWND w = PlainWithBars();
  ASSERT_EQ(EnableSkinScrollbars(w, 3), 1);
  skinscroll::ScrollWindowState* s = skinscroll::StateOf(w);
  ASSERT_NE(s, nullptr);
  // Taken over with the values the system had.
  EXPECT_EQ(s->bars[SB_VERT].values.max, 100);
  EXPECT_EQ(s->bars[SB_VERT].values.page, 10);
  // A position of 200 clamps to max - page + 1 = 91, and the call returns the previous position 0.
  // Then -7 clamps to 0 and returns 91.
  EXPECT_EQ(SetScrollPos(w, SB_VERT, 200, TRUE), 0);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 91);
  EXPECT_EQ(SetScrollPos(w, SB_VERT, -7, TRUE), 91);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 0);
  // The thumb is a tenth of the track, never shorter than the minimum.
  skinscroll::BarLayout l = skinscroll::BarLayoutOf(w, SB_VERT);
  EXPECT_GE(l.thumbLength, 16);
  EXPECT_NEAR(l.thumbLength, std::max(l.trackLength / 10, 16), 1);

  // Each row is a SetScrollInfo call with what the record must then hold. Rows 2 and 3: page 200
  // over range 0..100 is cut to 101 and pos to 0; only SIF_DISABLENOSCROLL keeps the bar. Row 4:
  // range 0..9 holds 10 values, which fit in page 10, so the bar goes. Row 5: pos 5 below min 10
  // is raised to 10.
  struct Case {
    UINT mask;
    int min, max;
    UINT page;
    int pos;
    int storedPos, storedPage;
    bool visible;
  } cases[] = {
      {SIF_ALL, 0, 100, 10, 50, 50, 10, true},
      {SIF_ALL, 0, 100, 200, 50, 0, 101, false},                       // a page larger than the range
      {SIF_ALL | SIF_DISABLENOSCROLL, 0, 100, 200, 50, 0, 101, true},  // kept, disabled
      {SIF_ALL, 0, 9, 10, 0, 0, 10, false},                            // the range fits in the page
      {SIF_ALL, 10, 20, 0, 5, 10, 0, true},
  };
  for (const Case& c : cases) {
    SCROLLINFO info = {sizeof info, c.mask, c.min, c.max, c.page, c.pos, 0};
    // SetScrollInfo returns the position after clamping, which is checked against storedPos.
    EXPECT_EQ(SetScrollInfo(w, SB_VERT, &info, TRUE), c.storedPos) << c.max << "/" << c.page;
    EXPECT_EQ(s->bars[SB_VERT].values.page, c.storedPage);
    EXPECT_EQ((s->bars[SB_VERT].flags & skinscroll::kVisible) != 0, c.visible) << c.max << "/" << c.page;
    // The window's WS_VSCROLL bit follows the record's visibility.
    EXPECT_EQ((GetWindowLongA(w, GWL_STYLE) & WS_VSCROLL) != 0, c.visible);
    EXPECT_EQ(s->bars[SB_VERT].shown, c.visible);
  }
  // Show-always keeps a bar with nothing to scroll.
  skinscroll::SetScrollShowAlways(w, SB_VERT, true);
  SCROLLINFO fits = {sizeof fits, SIF_ALL, 0, 5, 10, 0, 0};
  SetScrollInfo(w, SB_VERT, &fits, TRUE);
  EXPECT_TRUE(s->bars[SB_VERT].shown);

  // Null structures and out pointers give FALSE and leave the record alone.
  skinscroll::ScrollValues before = s->bars[SB_VERT].values;
  int min = 0, max = 0;
  EXPECT_FALSE(GetScrollInfo(w, SB_VERT, nullptr));
  EXPECT_EQ(SetScrollInfo(w, SB_VERT, nullptr, TRUE), 0);
  EXPECT_FALSE(GetScrollRange(w, SB_VERT, nullptr, &max));
  EXPECT_FALSE(GetScrollRange(w, SB_VERT, &min, nullptr));
  EXPECT_EQ(s->bars[SB_VERT].values.pos, before.pos);
  EXPECT_EQ(s->bars[SB_VERT].values.max, before.max);
  // The range is still the one set by the show-always call.
  EXPECT_TRUE(GetScrollRange(w, SB_VERT, &min, &max));
  EXPECT_EQ(max, 5);
  // EnableScrollBar: non-zero only when the arrow flags changed (both, for SB_BOTH).
  EXPECT_TRUE(EnableScrollBar(w, SB_VERT, ESB_DISABLE_UP));
  EXPECT_FALSE(EnableScrollBar(w, SB_VERT, ESB_DISABLE_UP));
  EXPECT_FALSE(EnableScrollBar(w, SB_BOTH, ESB_DISABLE_UP));
  EXPECT_EQ(s->bars[SB_HORZ].flags & 3, ESB_DISABLE_UP);
  // Sizes out of range are refused; a second take-over is refused with error 14.
  EXPECT_FALSE(skinscroll::SetScrollSizes(w, SB_BOTH, 0, 16));
  EXPECT_FALSE(skinscroll::SetScrollSizes(w, SB_BOTH, 16, 257));
  EXPECT_FALSE(skinscroll::SetScrollSizes(w, SB_BOTH, -9, 16));
  EXPECT_TRUE(skinscroll::SetScrollSizes(w, SB_BOTH, -2, 20));
  // The window is already taken over, so a second EnableSkinScrollbars returns 0 and sets the skin
  // error.
  EXPECT_EQ(EnableSkinScrollbars(w, 3), 0);
  EXPECT_EQ(GetSkinError(), SKINERR_SCROLLBAR_REFUSED);
}

TEST_F(ScrollBars, AnArrowPressSendsTheLineThenOnlyEndScroll) {
  HWND w = PlainWithBars();
  MessageLog log;
  log.Only({WM_VSCROLL, WM_HSCROLL});
  MessageSpy spy(w, log, "window");
  ASSERT_EQ(EnableSkinScrollbars(w, 3), 1);
  SetCursorPos(0, 0);  // away from the bar: no repeat can come
  // A press on the second arrow sends the line at once, marks the window as tracked and captures
  // the mouse until button-up.
  SendMessageA(w, WM_NCLBUTTONDOWN, HTVSCROLL, ScreenLParam(PartPoint(w, SB_VERT, skinscroll::kSecondArrow)));
  EXPECT_EQ(skinscroll::TrackedWindow(), w);
  EXPECT_EQ(GetCapture(), w);
  // Button-up ends the capture and sends only SB_ENDSCROLL; the cursor was moved away, so no
  // repeat line can come between.
  SendMessageA(w, WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(GetCapture(), nullptr);
  ExpectSequence(log, {{WM_VSCROLL, kWParam, SB_LINEDOWN}, {WM_VSCROLL, kWParam, SB_ENDSCROLL}}, "arrow");

  // The horizontal bar's first arrow and its track.
  log.Clear();
  SendMessageA(w, WM_NCLBUTTONDOWN, HTHSCROLL, ScreenLParam(PartPoint(w, SB_HORZ, skinscroll::kFirstArrow)));
  SendMessageA(w, WM_LBUTTONUP, 0, 0);
  skinscroll::BarLayout l = skinscroll::BarLayoutOf(w, SB_HORZ);
  // A horizontal layout needs no transposing. A point 5 pixels past the thumb's far end, halfway
  // across the bar, is in the track and pages down.
  SendMessageA(w, WM_NCLBUTTONDOWN, HTHSCROLL, ScreenLParam(OnScreen(w, {l.thumb.right + 5, (l.bar.top + l.bar.bottom) / 2})));
  SendMessageA(w, WM_LBUTTONUP, 0, 0);
  ExpectSequence(log,
                 {{WM_HSCROLL, kWParam, SB_LINEUP}, {WM_HSCROLL, kWParam, SB_ENDSCROLL},
                  {WM_HSCROLL, kWParam, SB_PAGEDOWN}, {WM_HSCROLL, kWParam, SB_ENDSCROLL}},
                 "horizontal arrow and page");

  // A disabled arrow does nothing.
  log.Clear();
  // With the down arrow disabled, the press starts no tracking and sends nothing, not even
  // SB_ENDSCROLL.
  EnableScrollBar(w, SB_VERT, ESB_DISABLE_DOWN);
  SendMessageA(w, WM_NCLBUTTONDOWN, HTVSCROLL, ScreenLParam(PartPoint(w, SB_VERT, skinscroll::kSecondArrow)));
  SendMessageA(w, WM_LBUTTONUP, 0, 0);
  ExpectSequence(log, {}, "disabled arrow");
  EXPECT_EQ(skinscroll::TrackedWindow(), nullptr);
}

TEST_F(ScrollBars, AThumbDragTracksThenSendsThumbPositionBeforeEndScroll) {
  HWND w = PlainWithBars();
  MessageLog log;
  log.Only({WM_VSCROLL});
  MessageSpy spy(w, log, "window");
  ASSERT_EQ(EnableSkinScrollbars(w, 3), 1);
  POINT grab = PartPoint(w, SB_VERT, skinscroll::kThumb);
  // A press on the thumb starts a drag rather than arrow tracking.
  SendMessageA(w, WM_NCLBUTTONDOWN, HTVSCROLL, ScreenLParam(grab));
  EXPECT_TRUE(skinscroll::StateOf(w)->dragging);
  POINT down = {grab.x, grab.y + 60};
  // A 60-pixel move down sets the track position only. The stored position stays 0 until the
  // window sets it itself.
  SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, ClientLParam(w, down));
  SCROLLINFO info = {sizeof info, SIF_TRACKPOS | SIF_POS, 0, 0, 0, 0, 0};
  GetScrollInfo(w, SB_VERT, &info);
  int track = info.nTrackPos;
  EXPECT_GT(track, 0);
  EXPECT_EQ(info.nPos, 0);  // the position is the window's to set
  // The same place again sends nothing new.
  SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, ClientLParam(w, down));
  // Release sends SB_THUMBPOSITION with the last track position, then SB_ENDSCROLL.
  SendMessageA(w, WM_LBUTTONUP, 0, ClientLParam(w, down));
  EXPECT_FALSE(skinscroll::StateOf(w)->dragging);
  ExpectSequence(log,
                 {{WM_VSCROLL, kWParam, MAKEWPARAM(SB_THUMBTRACK, track)},
                  {WM_VSCROLL, kWParam, MAKEWPARAM(SB_THUMBPOSITION, track)},
                  {WM_VSCROLL, kWParam, SB_ENDSCROLL}},
                 "drag");
}

TEST_F(ScrollBars, AThumbDraggedFarAwaySnapsBack) {
  HWND w = PlainWithBars();
  // Set before take-over, so the engine's record starts at 30.
  SetScrollPos(w, SB_VERT, 30, FALSE);
  MessageLog log;
  log.Only({WM_VSCROLL});
  MessageSpy spy(w, log, "window");
  ASSERT_EQ(EnableSkinScrollbars(w, 3), 1);
  RECT bar = skinscroll::BarRect(w, SB_VERT);
  POINT grab = PartPoint(w, SB_VERT, skinscroll::kThumb);
  SendMessageA(w, WM_NCLBUTTONDOWN, HTVSCROLL, ScreenLParam(grab));
  POINT moved = {grab.x, grab.y + 40};
  SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, ClientLParam(w, moved));
  SCROLLINFO info = {sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
  GetScrollInfo(w, SB_VERT, &info);
  int dragged = info.nTrackPos;
  EXPECT_GT(dragged, 30);
  // 24 pixels beside the bar still drags; 25 snaps back to 30.
  POINT screenBar = OnScreen(w, {bar.right, 0});
  SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, ClientLParam(w, {screenBar.x + 23, moved.y + 10}));
  GetScrollInfo(w, SB_VERT, &info);
  int beside = info.nTrackPos;
  EXPECT_GT(beside, dragged);
  // Outside the zone, the track position drops back to where the drag began (30), and a
  // SB_THUMBTRACK with 30 is sent.
  SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, ClientLParam(w, {screenBar.x + 25, moved.y + 10}));
  GetScrollInfo(w, SB_VERT, &info);
  EXPECT_EQ(info.nTrackPos, 30);
  // The release reports 30, not the farthest point reached.
  SendMessageA(w, WM_LBUTTONUP, 0, 0);
  ExpectSequence(log,
                 {{WM_VSCROLL, kWParam, MAKEWPARAM(SB_THUMBTRACK, dragged)},
                  {WM_VSCROLL, kWParam, MAKEWPARAM(SB_THUMBTRACK, beside)},
                  {WM_VSCROLL, kWParam, MAKEWPARAM(SB_THUMBTRACK, 30)},
                  {WM_VSCROLL, kWParam, MAKEWPARAM(SB_THUMBPOSITION, 30)},
                  {WM_VSCROLL, kWParam, SB_ENDSCROLL}},
                 "snap-back");
}

// Counts messages over waits: no timing is asserted beyond "more came" or "none came".
TEST_F(ScrollBars, HoldingAnArrowRepeatsAndPausesOffIt) {
  HWND w = PlainWithBars();
  MessageLog log;
  log.Only({WM_VSCROLL});
  MessageSpy spy(w, log, "window");
  ASSERT_EQ(EnableSkinScrollbars(w, 3), 1);
  // Counts only the SB_LINEDOWN entries logged so far.
  auto lines = [&] {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.wParam == SB_LINEDOWN;
    return n;
  };
  POINT arrow = PartPoint(w, SB_VERT, skinscroll::kSecondArrow);
  // The real cursor is placed on the arrow. The repeat ticks check where it actually is, unlike
  // the press test, which moves it away to stop them.
  ASSERT_TRUE(SetCursorPos(arrow.x, arrow.y));
  SendMessageA(w, WM_NCLBUTTONDOWN, HTVSCROLL, ScreenLParam(arrow));
  // The first line is sent during the press itself, before any tick.
  EXPECT_EQ(lines(), 1);  // once at once
  EXPECT_TRUE(WaitFor([&] { return lines() >= 5; }, 10000)) << lines();
  // Off the arrow the ticks send nothing.
  SetCursorPos(arrow.x - 150, arrow.y);
  SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, ClientLParam(w, {arrow.x - 150, arrow.y}));
  // The first 100 ms lets any tick already under way land before the count is taken. The next 500
  // ms must then add none.
  PumpMessages([] { return false; }, 100);
  int paused = lines();
  PumpMessages([] { return false; }, 500);
  EXPECT_EQ(lines(), paused);
  // Back on it, they resume.
  SetCursorPos(arrow.x, arrow.y);
  EXPECT_TRUE(WaitFor([&] { return lines() >= paused + 3; }, 10000));
  SendMessageA(w, WM_LBUTTONUP, 0, 0);
  // After release, no more lines may come, and the last thing logged is SB_ENDSCROLL.
  int released = lines();
  PumpMessages([] { return false; }, 300);
  EXPECT_EQ(lines(), released);
  ASSERT_FALSE(log.Entries().empty());
  EXPECT_EQ(log.Entries().back().wParam, WPARAM(SB_ENDSCROLL));
}

TEST_F(ScrollBars, HotAndPressedArrowsShowTheirImages) {
  HWND w = PlainWithBars();
  ASSERT_EQ(EnableSkinScrollbars(w, 3), 1);
  RedrawWindow(w, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  POINT arrow = PartPoint(w, SB_VERT, skinscroll::kFirstArrow);
  EXPECT_TRUE(PixelBecomes(arrow, kArrow1));
  SetCursorPos(arrow.x, arrow.y);
  // A non-client move over the arrow marks it hot, which draws block 5.
  SendMessageA(w, WM_NCMOUSEMOVE, HTVSCROLL, ScreenLParam(arrow));
  EXPECT_TRUE(PixelBecomes(arrow, kArrow1Hot));
  // Moves the position off 0 before the arrow is pressed.
  SetScrollPos(w, SB_VERT, 50, TRUE);
  // While the button is held, the arrow draws the pressed block 4.
  SendMessageA(w, WM_NCLBUTTONDOWN, HTVSCROLL, ScreenLParam(arrow));
  EXPECT_TRUE(PixelBecomes(arrow, kArrow1Pressed));
  SendMessageA(w, WM_LBUTTONUP, 0, 0);
  // Leaving the bar ends the hot look (the hot timer notices).
  SetCursorPos(0, 0);
  EXPECT_TRUE(PixelBecomes(arrow, kArrow1));
  // A window that cannot scroll draws its bar disabled.
  SCROLLINFO none = {sizeof none, SIF_ALL | SIF_DISABLENOSCROLL, 0, 5, 10, 0, 0};
  SetScrollInfo(w, SB_VERT, &none, TRUE);
  EXPECT_TRUE(PixelBecomes(arrow, kArrowDisabled));
}

TEST_F(ScrollBars, ALeftScrollBarWindowGetsItsBarOnTheLeft) {
  HWND w = PlainWithBars(WS_EX_LEFTSCROLLBAR);
  ASSERT_EQ(EnableSkinScrollbars(w, 3), 1);
  // WS_EX_LEFTSCROLLBAR is read at take-over.
  ASSERT_TRUE(skinscroll::StateOf(w)->leftScrollBar);
  RECT v = skinscroll::BarRect(w, SB_VERT), h = skinscroll::BarRect(w, SB_HORZ);
  // The vertical bar spans x 1..17, just inside the one-pixel border. The horizontal bar starts
  // where it ends.
  EXPECT_EQ(v.left, 1);  // inside the border
  EXPECT_EQ(v.right, 17);
  EXPECT_EQ(h.left, 17);
  RECT client;
  GetClientRect(w, &client);
  POINT origin = {0, 0};
  ClientToScreen(w, &origin);
  RECT window;
  GetWindowRect(w, &window);
  // The client area starts 17 pixels in: the 1-pixel border plus the 16-pixel bar.
  EXPECT_EQ(origin.x - window.left, 17);
  // The corner sits left, under the vertical bar, in the skin's gripper.
  EXPECT_TRUE(PixelBecomes(OnScreen(w, {v.left + 8, h.top + 8}), kTrack));
}

TEST_F(ScrollBars, WithoutAScrollBarObjectTheEngineDrawsItsOwnLook) {
  // Switches to the skin with no scroll-bar object before the window is taken over.
  ASSERT_EQ(OpenSkinFile(plainSkin.c_str()), 1);
  HWND w = PlainWithBars();
  ASSERT_EQ(EnableSkinScrollbars(w, 3), 1);
  // System sizes, and a bar that is neither left to the system nor skin-coloured.
  EXPECT_EQ(skinscroll::StateOf(w)->bars[SB_VERT].arrowLength, -1);
  RECT v = skinscroll::BarRect(w, SB_VERT);
  EXPECT_EQ(v.right - v.left, GetSystemMetrics(SM_CXVSCROLL));
  RedrawWindow(w, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  POINT arrow = PartPoint(w, SB_VERT, skinscroll::kFirstArrow);
  PumpMessages();
  // One pixel inside the bar's corner must not be the skin's arrow red.
  COLORREF c = ScreenPixel(OnScreen(w, {v.left + 1, v.top + 1}));
  EXPECT_NE(c, kArrow1);
  EXPECT_NE(ScreenPixel(arrow), RGB(255, 255, 255));  // not the white client
  // A skin with the object gives the listed windows its sizes at once.
  ASSERT_EQ(OpenSkinFile(skinPath.c_str()), 1);
  EXPECT_EQ(skinscroll::StateOf(w)->bars[SB_VERT].arrowLength, 16);
  EXPECT_EQ(skinscroll::StateOf(w)->bars[SB_VERT].minThumb, 16);
  ASSERT_EQ(OpenSkinFile(plainSkin.c_str()), 1);
  EXPECT_EQ(skinscroll::StateOf(w)->bars[SB_VERT].arrowLength, -1);
}

TEST_F(ScrollBars, DisablingGivesTheSystemItsBarsWithTheValues) {
  HWND w = PlainWithBars();
  // The window procedure before take-over, which giving back must restore.
  WNDPROC own = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(w, GWLP_WNDPROC));
  ASSERT_EQ(EnableSkinScrollbars(w, 3), 1);
  // Values changed while taken over must survive the hand-back: position 42 on the vertical bar
  // and page 20 on the horizontal.
  SetScrollPos(w, SB_VERT, 42, TRUE);
  SCROLLINFO page = {sizeof page, SIF_PAGE, 0, 0, 20, 0, 0};
  SetScrollInfo(w, SB_HORZ, &page, TRUE);
  ASSERT_EQ(DisableSkinScrollbars(w), 1);
  EXPECT_EQ(skinscroll::StateOf(w), nullptr);
  EXPECT_EQ(GetPropA(w, "SkinScrollState"), nullptr);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(w, GWLP_WNDPROC)), own);
  // Both the public call and the system's record now read 42, since the record was copied back to
  // the system.
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 42);
  EXPECT_EQ(SystemPos(w, SB_VERT), 42);
  SCROLLINFO info = {sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(w, SB_HORZ, &info));
  EXPECT_EQ(info.nPage, 20u);
  EXPECT_NE(GetWindowLongA(w, GWL_STYLE) & WS_VSCROLL, 0);
  // The system reserves its bars again.
  RECT window, client;
  GetWindowRect(w, &window);
  GetClientRect(w, &client);
  // Without the engine, the system's own bar width is taken from the client again.
  EXPECT_EQ(client.right, window.right - window.left - 2 - GetSystemMetrics(SM_CXVSCROLL));
  // Disabling again is harmless; taking over again works.
  EXPECT_EQ(DisableSkinScrollbars(w), 1);
  EXPECT_EQ(EnableSkinScrollbars(w, 3), 1);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 42);
}

TEST_F(ScrollBars, AModuleLoadedAfterStartGetsTheEngineValuesUntilStop) {
  HWND w = PlainWithBars();
  ASSERT_EQ(EnableSkinScrollbars(w, 3), 1);
  // The probe DLL loads after the engine started. It reaches the scroll functions through its
  // import table and through functions it looks up at run time, and both must reach the engine.
  HMODULE probe = LoadLibraryA((testing_support::BuildBinDir() + "scroll_probe.dll").c_str());
  ASSERT_NE(probe, nullptr);
  using Pos = int (*)(HWND, int);
  using SetPos = int (*)(HWND, int, int);
  using Info = BOOL (*)(HWND, int, SCROLLINFO*);
  auto importedPos = reinterpret_cast<Pos>(GetProcAddress(probe, "ProbeImportedPos"));
  auto importedSet = reinterpret_cast<SetPos>(GetProcAddress(probe, "ProbeImportedSetPos"));
  auto lookedUpInfo = reinterpret_cast<Info>(GetProcAddress(probe, "ProbeLookedUpInfo"));
  auto lookedUpSet = reinterpret_cast<SetPos>(GetProcAddress(probe, "ProbeLookedUpSetPos"));
  ASSERT_TRUE(importedPos && importedSet && lookedUpInfo && lookedUpSet);

  // 200 clamps to 91, and the previous position 0 is returned.
  EXPECT_EQ(importedSet(w, SB_VERT, 200), 0);
  EXPECT_EQ(skinscroll::StateOf(w)->bars[SB_VERT].values.pos, 91);
  EXPECT_EQ(importedPos(w, SB_VERT), 91);
  // Returns the previous position 91 and stores 33; the looked-up GetScrollInfo then reads 33
  // back.
  EXPECT_EQ(lookedUpSet(w, SB_VERT, 33), 91);
  SCROLLINFO info = {sizeof info, SIF_POS | SIF_PAGE, 0, 0, 0, 0, 0};
  ASSERT_TRUE(lookedUpInfo(w, SB_VERT, &info));
  EXPECT_EQ(info.nPos, 33);
  EXPECT_EQ(SystemPos(w, SB_VERT), 0);  // the system's own copy
  // Other windows and SB_CTL reach the system.
  HWND other = PlainWithBars();
  // This window was never taken over, so its call goes to the system, which stores 20.
  EXPECT_EQ(importedSet(other, SB_VERT, 20), 0);
  EXPECT_EQ(SystemPos(other, SB_VERT), 20);

  // At stop the bars go back with their values and the functions are the system's again.
  const BYTE* entry = reinterpret_cast<const BYTE*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetScrollInfo"));
  StopSkinEngine();
  EXPECT_FALSE(skinscroll::ScrollRedirectInstalled());
  EXPECT_EQ(skinscroll::StateOf(w), nullptr);
  // After stop, the engine's 33 has been handed to the system, and the probe's imported call reads
  // it there.
  EXPECT_EQ(importedPos(w, SB_VERT), 33);
  EXPECT_EQ(entry[0], 0x8B);  // the function starts as it did
  EXPECT_EQ(entry[1], 0xFF);
  // The looked-up set now reaches the system. It returns 33 and leaves 5 in the system's record.
  EXPECT_EQ(lookedUpSet(w, SB_VERT, 5), 33);
  EXPECT_EQ(SystemPos(w, SB_VERT), 5);
  FreeLibrary(probe);
}

TEST_F(ScrollBars, AWindowDestroyedWhileTakenOverLeavesNothingBehind) {
  HWND w = PlainWithBars();
  ASSERT_EQ(EnableSkinScrollbars(w, 3), 1);
  POINT arrow = PartPoint(w, SB_VERT, skinscroll::kSecondArrow);
  SetCursorPos(0, 0);
  // Starts arrow tracking. The cursor is away from the arrow, so only the first line is sent.
  SendMessageA(w, WM_NCLBUTTONDOWN, HTVSCROLL, ScreenLParam(arrow));
  // Destroying the window during tracking must end the tracking and drop the state.
  DestroyWindow(w);
  EXPECT_EQ(skinscroll::TrackedWindow(), nullptr);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 0);  // a gone window reaches the system, which fails
  // Pumps for 200 ms so any timer left for the gone window gets its chance to run.
  PumpMessages([] { return false; }, 200);
}

TEST_F(ScrollBars, TheEnginesOwnStyleChangesNeverReachTheWindow) {
  HWND w = PlainWithBars();
  MessageLog log;
  // Only frame calculations and style-change notices are logged.
  log.Only({WM_STYLECHANGED, WM_NCCALCSIZE});
  MessageSpy spy(w, log, "window");
  ASSERT_EQ(EnableSkinScrollbars(w, 3), 1);
  // The window measures itself without its bar styles; the engine's own changes of
  // them are swallowed.
  log.Clear();
  // SWP_FRAMECHANGED forces a WM_NCCALCSIZE. Style changes the engine makes around it must not
  // reach the window.
  SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
  RedrawWindow(w, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_TRUE(log.Contains(WM_NCCALCSIZE));
  EXPECT_FALSE(log.Contains(WM_STYLECHANGED));
  // The bar styles are still set on the window as seen from outside.
  EXPECT_NE(GetWindowLongA(w, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL), 0);
  // A style change of the host's own still arrives.
  SetWindowLongA(w, GWL_STYLE, GetWindowLongA(w, GWL_STYLE) | WS_TABSTOP);
  EXPECT_TRUE(log.Contains(WM_STYLECHANGED));
  // The bars answer the hit test; the client does not.
  EXPECT_EQ(SendMessageA(w, WM_NCHITTEST, 0, ScreenLParam(PartPoint(w, SB_VERT, skinscroll::kThumb))), HTVSCROLL);
  EXPECT_EQ(SendMessageA(w, WM_NCHITTEST, 0, ScreenLParam(PartPoint(w, SB_HORZ, skinscroll::kFirstArrow))), HTHSCROLL);
  EXPECT_EQ(SendMessageA(w, WM_NCHITTEST, 0, ScreenLParam(OnScreen(w, {20, 20}))), HTCLIENT);
}

TEST_F(ScrollBars, EachTakenOverWindowOwnsABarTip) {
  HWND w = PlainWithBars();
  ASSERT_EQ(EnableSkinScrollbars(w, 3), 1);
  HWND tip = skinscroll::StateOf(w)->tooltip;
  ASSERT_NE(tip, nullptr);
  char cls[64] = {};
  // The tip window's class must be the common-controls tooltip class, owned by the window, with
  // one tool.
  GetClassNameA(tip, cls, sizeof cls);
  EXPECT_STREQ(cls, TOOLTIPS_CLASSA);
  EXPECT_EQ(GetWindow(tip, GW_OWNER), w);
  EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
  // Giving the bars back destroys the tip.
  ASSERT_EQ(DisableSkinScrollbars(w), 1);
  EXPECT_FALSE(IsWindow(tip));
}

// The procedure that was in place when AboveProc was installed, which is the engine's subclass.
// AboveProc forwards every message to it.
WNDPROC belowAbove = nullptr;
LRESULT CALLBACK AboveProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(belowAbove, window, message, wParam, lParam);
}

// Given back while another subclass sits above the engine's: the chain stays whole and
// the system serves the window; taking it over again revives the engine's place.
TEST_F(ScrollBars, GivenBackUnderAnotherSubclassKeepsTheChain) {
  HWND w = PlainWithBars();
  ASSERT_EQ(EnableSkinScrollbars(w, 3), 1);
  // Puts AboveProc on top of the engine's subclass and keeps what it replaced.
  belowAbove = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AboveProc)));
  SetScrollPos(w, SB_VERT, 25, TRUE);
  ASSERT_EQ(DisableSkinScrollbars(w), 1);
  // AboveProc is not unhooked by the hand-back; it stays on top, and the engine stops acting below
  // it.
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(w, GWLP_WNDPROC)), &AboveProc);
  EXPECT_EQ(skinscroll::StateOf(w), nullptr);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 25);
  // After the hand-back, a new position goes to the system's own record.
  SetScrollPos(w, SB_VERT, 40, TRUE);
  EXPECT_EQ(SystemPos(w, SB_VERT), 40);
  // Text messages still pass through the whole chain to the default procedure.
  SetWindowTextA(w, "still");
  char text[16] = {};
  GetWindowTextA(w, text, sizeof text);
  EXPECT_STREQ(text, "still");
  // Taking over again under the same AboveProc works and starts from the system's 40.
  ASSERT_EQ(EnableSkinScrollbars(w, 3), 1);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 40);
  EXPECT_TRUE(skinscroll::StateOf(w)->bars[SB_VERT].shown);
  // Destroying the window removes the engine's state.
  DestroyWindow(w);
  EXPECT_EQ(skinscroll::StateOf(w), nullptr);
}

// ---- The scroll-bar control -------------------------------------------------------

class ScrollBarControl : public ScrollBars {
 protected:
  // The host logs what reaches it and is topmost so pixel reads see the control. The control is 16
  // x 200 when vertical and 200 x 16 when horizontal, at (20,20), with id 7. Range 0..100 and
  // position 50 are set before the skin is attached, so the skinner must pick them up.
  void MakeControl(DWORD style) {
    host = std::make_unique<testing_support::LoggingParent>(
        log, WS_POPUP | WS_VISIBLE, RECT{100, 100, 400, 340});
    HWND hostWindow = host->Window();
    SetWindowPos(hostWindow, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    control = CreateWindowExA(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | style, 20, 20,
                              style & SBS_VERT ? 16 : 200, style & SBS_VERT ? 200 : 16, hostWindow,
                              reinterpret_cast<HMENU>(7), GetModuleHandleA(nullptr), nullptr);
    SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_POS, 0, 100, 0, 50, 0};
    SetScrollInfo(control, SB_CTL, &info, TRUE);
    // Skinning the host gives the child scroll bar its skinner. The dynamic_cast confirms it is a
    // ScrollBarSkin.
    ASSERT_EQ(AttachWindowSkin(hostWindow, "Dialog"), 1);
    skinner = dynamic_cast<skin::ScrollBarSkin*>(skin::FindSkinner(control));
    ASSERT_NE(skinner, nullptr);
    ASSERT_TRUE(WaitFor([&] { return skinner->Synced(); }));
    // The filter and clear come after setup, so only the test's own notifications are compared.
    log.Only({WM_VSCROLL, WM_HSCROLL});
    log.Clear();
  }
  // x is 8, the middle of a 16-wide vertical control. along is the y coordinate.
  LPARAM At(int along) { return MAKELPARAM(8, along); }

  MessageLog log;
  std::unique_ptr<testing_support::LoggingParent> host;
  HWND control = nullptr;
  skin::ScrollBarSkin* skinner = nullptr;
};

TEST_F(ScrollBarControl, TakesTheValuesAndClampsThePosition) {
  MakeControl(SBS_VERT);
  EXPECT_EQ(skinner->Values().pos, 50);
  EXPECT_EQ(skinner->Values().max, 100);
  SCROLLINFO info = {sizeof info, SIF_POS, 0, 0, 0, 500, 0};
  // The page is 0, so the highest position is max itself: 500 clamps to 100.
  SendMessageA(control, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(SendMessageA(control, SBM_GETPOS, 0, 0), 100);
  SCROLLINFO read = {sizeof read, SIF_ALL, 0, 0, 0, 0, 0};
  EXPECT_TRUE(SendMessageA(control, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&read)));
  EXPECT_EQ(read.nPos, 100);
  EXPECT_EQ(GetScrollPos(control, SB_CTL), 100);
  // A range with nothing to divide: the thumb rests at the track start.
  SCROLLINFO flat = {sizeof flat, SIF_RANGE | SIF_POS, 7, 7, 0, 7, 0};
  SendMessageA(control, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&flat));
  skinscroll::ControlLayout l = skinner->Layout();
  ASSERT_TRUE(l.hasThumb);
  EXPECT_EQ(l.thumb.left, l.track.left);
}

TEST_F(ScrollBarControl, ArrowsAndThumbNotifyTheParent) {
  MakeControl(SBS_VERT);
  LPARAM self = reinterpret_cast<LPARAM>(control);
  // y 4 is inside the 16-pixel first arrow. The arrow's notifications carry the control's handle
  // as lParam.
  SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, At(4));
  SendMessageA(control, WM_LBUTTONUP, 0, At(4));
  skinscroll::ControlLayout l = skinner->Layout();
  int thumb = (l.thumb.left + l.thumb.right) / 2;
  // Pressing the thumb sends SB_THUMBTRACK with the current position 50 at once, before any move.
  SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, At(thumb));
  // Dragging to the last track pixel puts the track position near the top of the range, above 90.
  SendMessageA(control, WM_MOUSEMOVE, MK_LBUTTON, At(l.track.right - 1));
  int under = skinner->Values().trackPos;
  SendMessageA(control, WM_LBUTTONUP, 0, At(l.track.right - 1));
  ExpectSequence(log,
                 {{WM_VSCROLL, kParent | kWParam | kLParam, SB_LINEUP, self},
                  {WM_VSCROLL, kParent | kWParam | kLParam, SB_ENDSCROLL, self},
                  {WM_VSCROLL, kParent | kWParam, MAKEWPARAM(SB_THUMBTRACK, 50)},
                  {WM_VSCROLL, kParent | kWParam, MAKEWPARAM(SB_THUMBTRACK, under)},
                  {WM_VSCROLL, kParent | kWParam, MAKEWPARAM(SB_THUMBPOSITION, under)},
                  {WM_VSCROLL, kParent | kWParam, SB_ENDSCROLL}},
                 "control");
  EXPECT_GT(under, 90);
}

TEST_F(ScrollBarControl, HoldingAnArrowRepeatsWhileOnIt) {
  MakeControl(SBS_VERT);
  auto lines = [&] {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.wParam == SB_LINEDOWN;
    return n;
  };
  // y 195 is inside the second arrow, which runs from 184 to 200.
  SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, At(195));
  EXPECT_EQ(lines(), 1);
  EXPECT_TRUE(WaitFor([&] { return lines() >= 3; }, 10000));
  // y 100 is mid-track, where the ticks must stop adding lines.
  SendMessageA(control, WM_MOUSEMOVE, MK_LBUTTON, At(100));  // off the arrow
  int paused = lines();
  // 700 ms with the pointer off the arrow must add no lines.
  PumpMessages([] { return false; }, 700);
  EXPECT_EQ(lines(), paused);
  SendMessageA(control, WM_MOUSEMOVE, MK_LBUTTON, At(195));
  EXPECT_TRUE(WaitFor([&] { return lines() > paused; }, 10000));
  SendMessageA(control, WM_LBUTTONUP, 0, At(195));
  EXPECT_EQ(log.Entries().back().wParam, WPARAM(SB_ENDSCROLL));
}

TEST_F(ScrollBarControl, DisabledControlsUseTheDisabledImages) {
  MakeControl(SBS_HORZ);
  // The horizontal control sits at (20,20) in the host, so (28,28) is 8 pixels into the first
  // arrow. Adding 184 gives control x 192, inside the second arrow.
  POINT arrow = {28, 28};
  ClientToScreen(host->Window(), &arrow);
  EXPECT_TRUE(PixelBecomes(arrow, kArrow1));
  EXPECT_TRUE(PixelBecomes({arrow.x + 184, arrow.y}, kArrow2));
  // A disabled control draws both arrows from block 6. Enabling it again brings back the normal
  // block.
  EnableWindow(control, FALSE);
  EXPECT_TRUE(PixelBecomes(arrow, kArrowDisabled));
  EXPECT_TRUE(PixelBecomes({arrow.x + 184, arrow.y}, kArrowDisabled));
  EnableWindow(control, TRUE);
  EXPECT_TRUE(PixelBecomes(arrow, kArrow1));
}

}  // namespace
