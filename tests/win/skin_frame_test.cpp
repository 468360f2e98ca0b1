// Window skinners under Wine: frames, hit-testing, buttons, regions, skin changes and
// shaped windows, on real windows of this process.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "skin/engine/skin_engine.h"
#include "skin/file/frame_fields.h"
#include "skin/file/skin.h"
#include "support/message_spy.h"
#include "support/process_fixture.h"
#include "support/test_skin.h"
#include "support/wait.h"

namespace {

using namespace skinfile;

using testing_support::kBorder;
using testing_support::kCaption;
using testing_support::kFill;
using testing_support::WriteSkin;

using testing_support::ExpectSequence;
using testing_support::kDefWinProc;
using testing_support::kOptional;
using testing_support::kParent;
using testing_support::kPosted;
using testing_support::kWParam;
using testing_support::PumpMessages;

// The window's own procedure neither starts a modal move loop nor closes.
std::optional<LRESULT> StayPut(UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_SYSCOMMAND && ((wParam & 0xFFF0) == SC_MOVE || (wParam & 0xFFF0) == SC_CLOSE)) return 0;
  return std::nullopt;
}

class SkinFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(StartSkinEngine(GetModuleHandleA(nullptr), "Demo", 0, 0), 1);
  }
  void TearDown() override {
    own.reset();
    StopSkinEngine();
  }
  // A window whose own procedure (below the skinner) logs what reaches it.
  HWND Create(DWORD style, int width = 300, int height = 200) {
    own = std::make_unique<testing_support::LoggingParent>(log, style, RECT{100, 100, 100 + width, 100 + height},
                                                           StayPut);
    window = own->Window();
    SetWindowTextA(window, "Frame test");
    return window;
  }
  LRESULT HitAt(int x, int y) {
    RECT r;
    GetWindowRect(window, &r);
    return SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(r.left + x, r.top + y));
  }
  void ClickAt(int x, int y) {
    RECT r;
    GetWindowRect(window, &r);
    LPARAM at = MAKELPARAM(r.left + x, r.top + y);
    SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, at);
    SendMessageA(window, WM_NCLBUTTONUP, HTCAPTION, at);
    PumpMessages();
  }
  SIZE WindowSize() const {
    RECT r;
    GetWindowRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
  }

  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
  testing_support::MessageLog log;
  std::unique_ptr<testing_support::LoggingParent> own;
  HWND window = nullptr;
};

TEST_F(SkinFrame, AttachKeepsTheClientSizeAndDetachGivesTheWindowBack) {
  ASSERT_EQ(OpenSkinFile(WriteSkin(dir, "skin.dll", "Dialog", true).c_str()), 1);
  ASSERT_NE(Create(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU), nullptr);
  RECT client;
  GetClientRect(window, &client);
  LONG_PTR own = GetWindowLongPtrA(window, GWLP_WNDPROC);

  EXPECT_EQ(AttachWindowSkin(window, nullptr), 0);
  EXPECT_EQ(AttachWindowSkin(window, "Missing"), 0);
  ASSERT_EQ(AttachWindowSkin(window, "Dialog"), 1);
  EXPECT_EQ(AttachWindowSkin(window, "Dialog"), 0);  // already skinned
  RECT after;
  GetClientRect(window, &after);
  EXPECT_EQ(after.right, client.right);
  EXPECT_EQ(after.bottom, client.bottom);
  // 4-pixel sides, a 30-pixel top and a 6-pixel bottom around the same client area.
  EXPECT_EQ(WindowSize().cx, client.right + 8);
  EXPECT_EQ(WindowSize().cy, client.bottom + 36);
  EXPECT_NE(GetPropA(window, "OBJECT"), nullptr);
  EXPECT_NE(GetWindowLongPtrA(window, GWLP_WNDPROC), own);

  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  PumpMessages();
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  EXPECT_NE(GetWindowRgn(window, region), ERROR);
  EXPECT_FALSE(PtInRegion(region, 0, 0));  // the keyed pixel is cut out
  EXPECT_TRUE(PtInRegion(region, 10, 10));

  EXPECT_EQ(DetachWindowSkin(window), 1);
  EXPECT_EQ(DetachWindowSkin(window), 0);
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), own);
  EXPECT_EQ(GetPropA(window, "OBJECT"), nullptr);
  EXPECT_EQ(GetWindowRgn(window, region), ERROR);
  DeleteObject(region);
}

TEST_F(SkinFrame, PaintsTheFrameFromItsImagesAndFillsAClientWithoutOne) {
  ASSERT_EQ(OpenSkinFile(WriteSkin(dir, "skin.dll", "Dialog", false).c_str()), 1);
  ASSERT_NE(Create(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU), nullptr);
  ASSERT_EQ(AttachWindowSkin(window, "Dialog"), 1);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  PumpMessages();
  HDC dc = GetWindowDC(window);
  SIZE size = WindowSize();
  EXPECT_EQ(GetPixel(dc, size.cx / 2, 4), kCaption);
  EXPECT_EQ(GetPixel(dc, 1, size.cy / 2), kBorder);
  EXPECT_EQ(GetPixel(dc, size.cx / 2, size.cy - 2), kBorder);
  EXPECT_EQ(GetPixel(dc, size.cx / 2, size.cy / 2), kFill);
  ReleaseDC(window, dc);
  // Without the transparency flag the window keeps its rectangle.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(window, region), ERROR);
  DeleteObject(region);
}

// White caption text pixels between the left-hand and the right-hand buttons.
int CaptionTextPixels(HWND window) {
  HDC dc = GetWindowDC(window);
  RECT r;
  GetWindowRect(window, &r);
  int count = 0;
  for (int y = 2; y < 28; ++y)
    for (int x = 60; x < r.right - r.left - 60; ++x) count += GetPixel(dc, x, y) == RGB(255, 255, 255);
  ReleaseDC(window, dc);
  return count;
}

TEST_F(SkinFrame, SettingTheTextRepaintsTheCaptionAndAreasRepaintByName) {
  ASSERT_EQ(OpenSkinFile(WriteSkin(dir, "skin.dll", "Dialog", false).c_str()), 1);
  ASSERT_NE(Create(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU), nullptr);
  ASSERT_EQ(AttachWindowSkin(window, "Dialog"), 1);
  SetWindowTextA(window, "");
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  PumpMessages();
  EXPECT_EQ(CaptionTextPixels(window), 0);
  SetWindowTextA(window, "WWWW MMMM");
  PumpMessages([&] { return CaptionTextPixels(window) > 20; }, 3000);
  int written = CaptionTextPixels(window);
  EXPECT_GT(written, 20);
  SetWindowTextA(window, "WWWW MMMM WWWW MMMM");
  PumpMessages([&] { return CaptionTextPixels(window) > written; }, 3000);
  EXPECT_GT(CaptionTextPixels(window), written);

  EXPECT_EQ(RedrawFrameArea(window, "GRIP"), 1);
  EXPECT_EQ(RedrawFrameArea(window, "close"), 0);  // a button, not an area
  EXPECT_EQ(RedrawFrameArea(window, "missing"), 0);
  EXPECT_EQ(SetWindowTip(window, "提示"), 1);
  EXPECT_EQ(GetSkinnedMenu(window), nullptr);
}

TEST_F(SkinFrame, HitTestingSizesByCornersAndEdgesAndDragsByTheCaption) {
  ASSERT_EQ(OpenSkinFile(WriteSkin(dir, "skin.dll", "Dialog", false).c_str()), 1);
  ASSERT_NE(Create(WS_OVERLAPPEDWINDOW), nullptr);
  ASSERT_EQ(AttachWindowSkin(window, "Dialog"), 1);
  SIZE s = WindowSize();
  struct Case {
    int x, y;
    LRESULT code;
  } cases[] = {
      {2, 2, HTTOPLEFT},          {10, 20, HTCAPTION},           {s.cx / 2, 2, HTTOP},
      {s.cx / 2, 20, HTCAPTION},  {s.cx - 2, 2, HTTOPRIGHT},     {1, s.cy / 2, HTLEFT},
      {s.cx - 2, s.cy / 2, HTRIGHT}, {s.cx / 2, s.cy / 2, HTCLIENT}, {s.cx - 2, s.cy - 2, HTBOTTOMRIGHT},
      {s.cx - 15, s.cy - 3, HTBOTTOM}, {2, s.cy - 2, HTBOTTOMLEFT}, {s.cx / 2, s.cy - 3, HTBOTTOM},
      {s.cx - 20 + 5, 15, HTCAPTION},  // the close button
      {45, 45, HTCAPTION},             // the grip area
  };
  for (const Case& c : cases) EXPECT_EQ(HitAt(c.x, c.y), c.code) << c.x << "," << c.y;

  ShowWindow(window, SW_MAXIMIZE);
  PumpMessages();
  s = WindowSize();
  EXPECT_EQ(HitAt(2, 2), HTCAPTION);
  EXPECT_EQ(HitAt(1, s.cy / 2), HTNOWHERE);
  EXPECT_EQ(HitAt(s.cx - 2, s.cy - 2), HTNOWHERE);
}

TEST_F(SkinFrame, FrameButtonsFireTheirActionsWhileEnabled) {
  ASSERT_EQ(OpenSkinFile(WriteSkin(dir, "skin.dll", "Dialog", false).c_str()), 1);
  ASSERT_NE(Create(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU), nullptr);  // no maximise box
  ASSERT_EQ(AttachWindowSkin(window, "Dialog"), 1);
  ShowWindow(window, SW_SHOW);
  PumpMessages();
  SIZE s = WindowSize();
  log.Only({WM_COMMAND, WM_SYSCOMMAND});
  log.Clear();
  ClickAt(s.cx - 20 + 5, 15);  // close, 20 from the right
  ClickAt(30, 15);             // command 4321
  ClickAt(s.cx - 40 + 5, 15);  // maximise: the style has no maximise box, so there is no button
  ExpectSequence(log,
                 {{WM_SYSCOMMAND, kParent | kPosted | kWParam, SC_CLOSE},
                  {WM_COMMAND, kParent | kPosted | kWParam, 4321},
                  {WM_SYSCOMMAND, kParent | kDefWinProc | kOptional}},  // the caption's drag (SC_MOVE)
                 "close, command and no maximise");

  // With a maximise box the button is there and maximises.
  SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) | WS_MAXIMIZEBOX);
  log.Clear();
  ClickAt(s.cx - 40 + 5, 15);
  ExpectSequence(log, {{WM_SYSCOMMAND, kParent | kPosted | kWParam, SC_MAXIMIZE}}, "an enabled maximise");
  // Disabled, a press on it does nothing: no action, and no drag of the window.
  EXPECT_EQ(EnableFrameButton(window, "MAX", FALSE), 1);  // names ignore case
  log.Only({WM_COMMAND, WM_SYSCOMMAND, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK});
  log.Clear();
  ClickAt(s.cx - 40 + 5, 15);
  {
    RECT r;
    GetWindowRect(window, &r);
    SendMessageA(window, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(r.left + s.cx - 40 + 5, r.top + 15));
  }
  PumpMessages();
  ExpectSequence(log, {}, "a press and a double click on a disabled button");
  EXPECT_EQ(EnableFrameButton(window, "max", TRUE), 1);
  log.Only({WM_COMMAND, WM_SYSCOMMAND});
  EXPECT_EQ(EnableFrameButton(window, "nope", TRUE), 0);

  // After a click a close button shows its hovered look; maximise and minimise return to normal.
  int state = -1;
  EXPECT_EQ(GetFrameButtonState(window, "close", &state), 1);
  EXPECT_EQ(state, 0);
  EXPECT_EQ(GetFrameButtonState(window, "max", &state), 1);
  EXPECT_EQ(state, 3);
  EXPECT_EQ(SetFrameButtonState(window, "close", 2), 1);
  EXPECT_EQ(GetFrameButtonState(window, "close", &state), 1);
  EXPECT_EQ(state, 2);
  EXPECT_EQ(SetFrameButtonState(window, "close", 4), 0);
  // A two-state button switches between on (1) and off (3) with each click.
  log.Clear();
  ClickAt(50, 15);
  EXPECT_EQ(GetFrameButtonState(window, "pin", &state), 1);
  EXPECT_EQ(state, 1);
  ClickAt(50, 15);
  EXPECT_EQ(GetFrameButtonState(window, "pin", &state), 1);
  EXPECT_EQ(state, 3);
  ExpectSequence(log,
                 {{WM_COMMAND, kParent | kPosted | kWParam, 4322}, {WM_COMMAND, kParent | kPosted | kWParam, 4322}},
                 "two clicks on a two-state button");
  EXPECT_EQ(SetFrameButtonTip(window, "close", "关闭"), 1);
  EXPECT_EQ(SetFrameButtonTip(window, "missing", "x"), 0);
  EXPECT_EQ(GetFrameButtonState(GetDesktopWindow(), "close", &state), 0);
  EXPECT_EQ(GetSkinError(), SKINERR_NOT_FOUND);

  // A right click on the frame reaches neither the window nor a context menu.
  log.Only({WM_CONTEXTMENU, WM_NCRBUTTONDOWN});
  log.Clear();
  RECT r;
  GetWindowRect(window, &r);
  SendMessageA(window, WM_NCRBUTTONDOWN, HTCAPTION, MAKELPARAM(r.left + 50, r.top + 10));
  SendMessageA(window, WM_NCRBUTTONUP, HTCAPTION, MAKELPARAM(r.left + 50, r.top + 10));
  PumpMessages();
  ExpectSequence(log, {}, "a right click on the frame");
}

// The smallest size the frame allows keeps the buttons anchored left (to 58) clear of
// those anchored right (close 20 from the right edge, maximise 40) with a 4-pixel gap;
// a maximise button the style rules out takes no room.
TEST_F(SkinFrame, MinimumTrackSizeKeepsTheButtonsApart) {
  ASSERT_EQ(OpenSkinFile(WriteSkin(dir, "skin.dll", "Dialog", false).c_str()), 1);
  struct Case {
    DWORD style;
    LONG ownMinimum;  // what the window's own procedure asks for
    LONG width, height;
  } cases[] = {
      {WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 0, 58 + 4 + 20, 36},
      {WS_OVERLAPPEDWINDOW, 0, 58 + 4 + 40, 36},
      {WS_OVERLAPPEDWINDOW, 300, 300, 300},  // a larger minimum of the window's own stays
  };
  for (const Case& c : cases) {
    ASSERT_NE(Create(c.style), nullptr);
    ASSERT_EQ(AttachWindowSkin(window, "Dialog"), 1);
    MINMAXINFO info = {};
    info.ptMaxTrackSize = {2000, 2000};
    info.ptMinTrackSize = {c.ownMinimum, c.ownMinimum};
    SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, c.width) << std::hex << c.style;
    EXPECT_GE(info.ptMinTrackSize.y, c.height) << std::hex << c.style;
    DestroyWindow(window);
  }
}

// A button whose action the window cannot carry out is neither drawn nor hit: the caption
// under it drags, and it comes back when the style allows its action.
TEST_F(SkinFrame, ButtonsTheWindowCannotUseAreHidden) {
  ASSERT_EQ(OpenSkinFile(WriteSkin(dir, "skin.dll", "Dialog", false).c_str()), 1);
  ASSERT_NE(Create(WS_OVERLAPPED | WS_CAPTION), nullptr);  // not even a system menu
  ASSERT_EQ(AttachWindowSkin(window, "Dialog"), 1);
  ShowWindow(window, SW_SHOW);
  PumpMessages();
  SIZE s = WindowSize();
  HDC dc = GetWindowDC(window);
  // The caption colour where close and maximise would be drawn.
  EXPECT_EQ(GetPixel(dc, s.cx - 20 + 7, 15), kCaption);
  EXPECT_EQ(GetPixel(dc, s.cx - 40 + 7, 15), kCaption);
  ReleaseDC(window, dc);
  log.Only({WM_SYSCOMMAND});
  log.Clear();
  ClickAt(s.cx - 20 + 5, 15);
  PumpMessages();
  for (const auto& entry : log.Entries()) EXPECT_NE(entry.wParam & 0xFFF0, static_cast<WPARAM>(SC_CLOSE));

  SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) | WS_SYSMENU);
  PumpMessages();
  dc = GetWindowDC(window);
  EXPECT_NE(GetPixel(dc, s.cx - 20 + 7, 15), kCaption);  // close is back
  EXPECT_EQ(GetPixel(dc, s.cx - 40 + 7, 15), kCaption);  // maximise still has no box
  ReleaseDC(window, dc);
  log.Clear();
  ClickAt(s.cx - 20 + 5, 15);
  ExpectSequence(log, {{WM_SYSCOMMAND, kParent | kPosted | kWParam, SC_CLOSE}}, "close once the style allows it");
}

TEST_F(SkinFrame, SkinChangesRepointWindowsOrGiveThemBack) {
  ASSERT_EQ(OpenSkinFile(WriteSkin(dir, "a.dll", "Dialog", false).c_str()), 1);
  ASSERT_NE(Create(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU), nullptr);
  LONG_PTR own = GetWindowLongPtrA(window, GWLP_WNDPROC);
  ASSERT_EQ(AttachMenuFrameSkin(window, "shape"), 0);  // not a frame-window object
  ASSERT_EQ(AttachWindowSkin(window, "Dialog"), 1);
  // The name is gone, another object of the same type takes over.
  ASSERT_EQ(OpenSkinFile(WriteSkin(dir, "b.dll", "Other", false).c_str()), 1);
  EXPECT_NE(GetPropA(window, "OBJECT"), nullptr);
  EXPECT_EQ(WindowSize().cy - 36, [&] {
    RECT c;
    GetClientRect(window, &c);
    return static_cast<int>(c.bottom);
  }());
  // Neither the name nor the type: the window returns to the system look.
  ASSERT_EQ(OpenSkinFile(WriteSkin(dir, "c.dll", "Other", false, false).c_str()), 1);
  EXPECT_EQ(GetPropA(window, "OBJECT"), nullptr);
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), own);
  EXPECT_EQ(DetachWindowSkin(window), 0);
}

// A frame window with a menu gets the skinned frame and its menu bar; one without a
// menu gets the dialog frame.
TEST_F(SkinFrame, MenuFramesTakeTheMenuIntoTheirBar) {
  ASSERT_EQ(OpenSkinFile(WriteSkin(dir, "skin.dll", "Frame", false).c_str()), 1);
  ASSERT_NE(Create(WS_OVERLAPPEDWINDOW), nullptr);
  HMENU menu = CreateMenu();
  AppendMenuA(menu, MF_STRING, 1, "File");
  SetMenu(window, menu);
  ASSERT_EQ(AttachMenuFrameSkin(window, nullptr), 1);  // the skin's frame-window object
  EXPECT_EQ(GetSkinnedMenu(window), menu);
  EXPECT_EQ(GetMenu(window), nullptr);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_GT(WindowSize().cy, client.bottom + 36);  // the bar's row below the caption
  EXPECT_EQ(DetachWindowSkin(window), 1);
  EXPECT_EQ(GetMenu(window), menu);
  DestroyWindow(window);

  RECT before;
  ASSERT_NE(Create(WS_OVERLAPPEDWINDOW), nullptr);
  GetClientRect(window, &before);
  ASSERT_EQ(AttachMenuFrameSkin(window, "Frame"), 1);
  EXPECT_EQ(WindowSize().cx, before.right + 8);
  EXPECT_EQ(WindowSize().cy, before.bottom + 36);
}

TEST_F(SkinFrame, DestroyingASkinnedWindowEndsItsSkinner) {
  ASSERT_EQ(OpenSkinFile(WriteSkin(dir, "skin.dll", "Dialog", true).c_str()), 1);
  ASSERT_NE(Create(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU), nullptr);
  ASSERT_EQ(AttachWindowSkin(window, "Dialog"), 1);
  ShowWindow(window, SW_SHOW);
  PumpMessages();
  log.Clear();
  HWND gone = window;
  DestroyWindow(window);
  ASSERT_FALSE(log.Entries().empty());
  EXPECT_EQ(log.Entries().back().message, static_cast<UINT>(WM_NCDESTROY));  // the window's own procedure still ends it
  EXPECT_EQ(DetachWindowSkin(gone), 0);
}

// The dialog attach with a shaped-window object shapes the window as the shaped attach
// does (a tool names only its object); a window without a caption that drags itself by
// its face keeps doing so.
TEST_F(SkinFrame, DialogAttachWithAShapedObjectShapesTheWindow) {
  ASSERT_EQ(OpenSkinFile(WriteSkin(dir, "skin.dll", "Dialog", true).c_str()), 1);
  ASSERT_NE(Create(WS_POPUP, 160, 56), nullptr);
  ASSERT_EQ(AttachWindowSkin(window, "shape"), 1);
  ShowWindow(window, SW_SHOW);
  PumpMessages();
  EXPECT_EQ(WindowSize().cx, 60);
  EXPECT_EQ(WindowSize().cy, 40);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(window, region), ERROR);
  EXPECT_FALSE(PtInRegion(region, 0, 0));  // the key colour's corner is cut away
  EXPECT_TRUE(PtInRegion(region, 30, 20));
  DeleteObject(region);
  EXPECT_EQ(HitAt(30, 20), HTCLIENT);  // no caption: the window's own answer
  EXPECT_EQ(DetachWindowSkin(window), 1);
}

TEST_F(SkinFrame, ShapedWindowsTakeTheImageSizeAndAreDraggedAnywhere) {
  ASSERT_EQ(OpenSkinFile(WriteSkin(dir, "skin.dll", "Dialog", true).c_str()), 1);
  ASSERT_NE(Create(WS_OVERLAPPEDWINDOW), nullptr);
  LONG style = GetWindowLongA(window, GWL_STYLE);
  ASSERT_EQ(AttachShapedWindowSkin(window, nullptr), 1);  // the skin's shaped-window object
  ShowWindow(window, SW_SHOW);
  PumpMessages();
  EXPECT_EQ(WindowSize().cx, 60);
  EXPECT_EQ(WindowSize().cy, 40);
  EXPECT_EQ(GetWindowLongA(window, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX), 0);
  EXPECT_EQ(HitAt(30, 20), HTCAPTION);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(window, region), ERROR);
  EXPECT_FALSE(PtInRegion(region, 0, 0));
  EXPECT_TRUE(PtInRegion(region, 30, 20));
  DeleteObject(region);
  EXPECT_EQ(DetachWindowSkin(window), 1);
  EXPECT_EQ(GetWindowLongA(window, GWL_STYLE) & ~WS_VISIBLE, style & ~WS_VISIBLE);
}

// A skin whose top-left part and shaped-window piece are 65536 x 65537 pixels: the part
// is drawn as a missing image (the frame colour) and its region is the part rectangle;
// the shaped window keeps its own size. Painting ends, the heap stays whole.
TEST_F(SkinFrame, HugePartRectanglesFallBackToTheFrameColour) {
  Skin skin;
  std::string path = WriteSkin(dir, "skin.dll", "Dialog", true);
  ASSERT_TRUE(skin.LoadFile(path));
  const Rect huge = {0, 0, 65536, 65537};
  for (const char* name : {"Dialog", "shape"}) {
    auto object = skinfile::SkinObject::Create(name[0] == 'D' ? 1 : kShapedWindowType, {});
    const skinfile::SkinObject& loaded = *skin.FindObject(name);
    object->values() = loaded.values();
    if (name[0] == 'D') {
      object->Put(FramePartRectOffset(*object, kTopLeft), huge);
      object->Put(FramePieceOffset(*object, true, kTopLeft), ImagePiece{"frame", 0, 0, 65536, 65537, 1});
    } else {
      object->Put(kCommonPrefixSize, ImagePiece{"frame", 0, 0, 65536, 65537, 0});
    }
    skin.Put(std::move(object));
  }
  std::vector<uint8_t> bytes = skin.Save();
  dir.WriteFile("huge.dll", std::string(bytes.begin(), bytes.end()));
  ASSERT_EQ(OpenSkinFile(dir.File("huge.dll").c_str()), 1);

  ASSERT_NE(Create(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU), nullptr);
  ASSERT_EQ(AttachWindowSkin(window, "Dialog"), 1);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  PumpMessages();
  HDC dc = GetWindowDC(window);
  SIZE size = WindowSize();
  EXPECT_EQ(GetPixel(dc, size.cx / 2, 4), kCaption);
  EXPECT_EQ(GetPixel(dc, 1, size.cy / 2), kFill);
  ReleaseDC(window, dc);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(window, region), ERROR);
  EXPECT_TRUE(PtInRegion(region, 0, 0));  // the part's rectangle, key pixels included
  DeleteObject(region);
  DestroyWindow(window);

  ASSERT_NE(Create(WS_OVERLAPPEDWINDOW, 300, 200), nullptr);
  ASSERT_EQ(AttachShapedWindowSkin(window, "shape"), 1);
  ShowWindow(window, SW_SHOW);
  PumpMessages();
  EXPECT_EQ(WindowSize().cx, 300);
  EXPECT_EQ(WindowSize().cy, 200);
}

}  // namespace
