// Tab controls, trackbars and rebars under their skinners: the controls keep their own
// logic (selection, hit-testing, position, bands), the skinners paint from the skin
// where the controls say things are, and what a skinner changed comes back on detach.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/bmp_writer.h"
#include "skin/controls/bar_layout.h"
#include "skin/controls/control_factory.h"
#include "skin/core/window_registry.h"
#include "skin/draw/gdi_draw.h"
#include "skin/engine/skin_engine.h"
#include "skin/file/skin.h"
#include "skin/file/skin_schema.h"
#include "support/message_spy.h"
#include "support/process_fixture.h"
#include "support/test_skin.h"
#include "support/wait.h"

namespace {

using namespace skinfile;
using SkinObject = skinfile::SkinObject;
using testing_support::WaitFor;

// One colour per part, each an 8 x 8 cell of the image "parts".
enum Cell { kNormal, kPressed, kDisabled, kHovered, kPage, kBack, kChannel, kThumbH, kThumbV, kBand, kTwoTone, kCells };
const COLORREF kColors[kCells] = {RGB(200, 30, 30),  RGB(30, 170, 30), RGB(90, 90, 90),  RGB(230, 200, 20),
                                  RGB(40, 200, 220), RGB(60, 60, 140), RGB(240, 130, 0), RGB(150, 40, 160),
                                  RGB(120, 80, 30),  RGB(20, 120, 120), RGB(0, 0, 0)};
// The two-tone cell: top half kTop, bottom half kBottom.
constexpr COLORREF kTop = RGB(250, 250, 120), kBottom = RGB(10, 60, 10);
constexpr COLORREF kBandText = RGB(255, 255, 255);
constexpr COLORREF kIcon = RGB(0, 90, 255);

std::vector<uint8_t> PartsBmp() {
  return quornix::Bmp24(8 * kCells, 8, [](int x, int y) {
    int cell = x / 8;
    if (cell == kTwoTone) return static_cast<uint32_t>(y < 4 ? kTop : kBottom);
    return static_cast<uint32_t>(kColors[cell]);
  });
}

NinePart CellImage(int cell) {
  NinePart n = {};
  std::strcpy(n.image, "parts");
  n.left = cell * 8;
  n.top = 0;
  n.right = n.left + 8;
  n.bottom = 8;
  n.mode = 1;  // everything stretched
  return n;
}

void SetNine(SkinObject& o, const char* name, int cell) {
  NinePart n = CellImage(cell);
  ASSERT_TRUE(o.SetProperty(name, &n, sizeof n)) << name;
}

// The frame test skin plus tab, trackbar and rebar objects drawn from "parts"; with
// `images` false the rebar has no images at all. `normalTab` picks the normal tab cell.
std::string WriteBarSkin(const testing_support::ScratchProgramDir& dir, const char* file, bool images,
                         int normalTab = kNormal) {
  std::string base = testing_support::WriteSkin(dir, (std::string("base-") + file).c_str(), "Dialog", false);
  Skin skin;
  EXPECT_TRUE(skin.LoadFile(base));
  auto tab = SkinObject::Create(kTabControlType, {});
  tab->SetName("tab");
  SetNine(*tab, "BACKGROUND", kBack);
  SetNine(*tab, "FRAME", kPage);
  SetNine(*tab, "NORMAL.TABIMAGE", normalTab);
  SetNine(*tab, "PRESSED.TABIMAGE", kPressed);
  SetNine(*tab, "DISABLED.TABIMAGE", kDisabled);
  SetNine(*tab, "HOVERED.TABIMAGE", kHovered);
  skin.Put(std::move(tab));
  auto track = SkinObject::Create(kTrackbarType, {});
  track->SetName("track");
  SetNine(*track, "BACKGROUND", kBack);
  SetNine(*track, "CHANNEL", kChannel);
  SetNine(*track, "THUMB.HORIZONTAL", kThumbH);
  SetNine(*track, "THUMB.VERTICAL", kThumbV);
  skin.Put(std::move(track));
  auto rebar = SkinObject::Create(kRebarType, {});
  rebar->SetName("rebar");
  if (images) {
    SetNine(*rebar, "BACKGROUND", kBack);
    SetNine(*rebar, "BANDIMAGE", kBand);
  }
  // The band text's style is stored right after the band image.
  TextStyle style = {};
  style.red = GetRValue(kBandText);
  style.green = GetGValue(kBandText);
  style.blue = GetBValue(kBandText);
  style.flags = 0x8004;
  rebar->Put(rebar->OffsetOf("BANDIMAGE") + static_cast<int32_t>(sizeof(NinePart)), style);
  skin.Put(std::move(rebar));
  // Push buttons get an object, so the see-through probe below is attached to them.
  auto button = SkinObject::Create(kPushButtonType, {});
  button->SetName("button");
  skin.Put(std::move(button));
  auto image = SkinObject::Create(kImageType, {});
  image->SetName("parts");
  image->imageFormat = 1;
  image->imageData = PartsBmp();
  skin.Put(std::move(image));
  std::vector<uint8_t> bytes = skin.Save();
  dir.WriteFile(file, std::string(bytes.begin(), bytes.end()));
  return dir.File(file);
}

// A control skinner that paints what lies behind it, for children of a tab control.
class SeeThrough : public skin::ControlSkinner {
 public:
  using ControlSkinner::ControlSkinner;
  void Paint(HDC dc) override {
    RECT r;
    GetClientRect(Handle(), &r);
    if (!PaintParentBackground(dc)) skindraw::FillSolid(dc, r, RGB(1, 2, 3));
  }
};
skin::ControlSkinner* MakeSeeThrough(const skin::ControlKind& kind) { return new SeeThrough(kind); }

class SkinBars : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(StartSkinEngine(GetModuleHandleA(nullptr), "Demo", 0, 0), 1);
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_COOL_CLASSES};
    InitCommonControlsEx(&init);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "SkinBarsHost";
    RegisterClassA(&wc);
    skinFile = WriteBarSkin(dir, "bars.skin", true);
    ASSERT_EQ(OpenSkinFile(skinFile.c_str()), 1);
    host = CreateWindowExA(0, "SkinBarsHost", "host", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE | WS_CLIPCHILDREN, 40,
                           40, 460, 360, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_EQ(AttachWindowSkin(host, "Dialog"), 1);
  }
  void TearDown() override {
    if (IsWindow(host)) DestroyWindow(host);
    StopSkinEngine();
  }
  HWND Child(HWND parent, const char* cls, DWORD style, int x, int y, int w, int h, int id) {
    HWND child = CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return child;
  }
  // The colour on screen at a client point of the window, once it was painted anew.
  static COLORREF ScreenPixel(HWND window, int x, int y) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    testing_support::PumpMessages(nullptr, 2000);
    POINT p = {x, y};
    ClientToScreen(window, &p);
    HDC screen = GetDC(nullptr);
    COLORREF c = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return c;
  }
  // Waits until the pixel shows the colour (painting under Wine may lag a moment).
  static bool Shows(HWND window, int x, int y, COLORREF color) {
    return WaitFor([&] { return ScreenPixel(window, x, y) == color; }, 5000);
  }
  static RECT TabRect(HWND tabs, int index) {
    RECT r = {};
    SendMessageA(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
    return r;
  }
  static void AddTabs(HWND tabs, std::initializer_list<const char*> texts) {
    int i = 0;
    for (const char* text : texts) {
      TCITEMA item = {};
      item.mask = TCIF_TEXT;
      item.pszText = const_cast<char*>(text);
      SendMessageA(tabs, TCM_INSERTITEMA, i++, reinterpret_cast<LPARAM>(&item));
    }
  }

  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
  std::string skinFile;
  HWND host = nullptr;
};

// Pixels of the colour inside a client rectangle of the window, as shown on screen.
int CountPixels(HWND window, const RECT& r, COLORREF color) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  testing_support::PumpMessages(nullptr, 2000);
  RECT s = r;
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&s), 2);
  HDC screen = GetDC(nullptr);
  int count = 0;
  for (int y = s.top; y < s.bottom; ++y)
    for (int x = s.left; x < s.right; ++x) count += GetPixel(screen, x, y) == color;
  ReleaseDC(nullptr, screen);
  return count;
}

// The client area as shown on screen, row by row.
std::vector<COLORREF> Capture(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  testing_support::PumpMessages(nullptr, 2000);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
  HDC screen = GetDC(nullptr);
  std::vector<COLORREF> pixels;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) pixels.push_back(GetPixel(screen, x, y));
  ReleaseDC(nullptr, screen);
  return pixels;
}

// A point inside a tab away from its text: near its left edge, half way down.
POINT BesideText(const RECT& r) { return {r.left + 3, (r.top + r.bottom) / 2}; }

TEST_F(SkinBars, TabsKeepSelectionAndHitTestingAndShowEachLook) {
  HWND tabs = Child(host, WC_TABCONTROLA, 0, 10, 10, 400, 120, 501);
  AddTabs(tabs, {"第一页", "第二页", "第三页"});
  ASSERT_NE(skin::FindSkinner(tabs), nullptr);
  EXPECT_EQ(skin::FindSkinner(tabs)->object()->Name(), "tab");

  // A click on the second tab selects it through the control, which tells its parent.
  testing_support::MessageLog log;
  log.Only({WM_NOTIFY});
  testing_support::MessageSpy spy(host, log, "host");
  RECT second = TabRect(tabs, 1);
  LPARAM at = MAKELPARAM((second.left + second.right) / 2, (second.top + second.bottom) / 2);
  SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(tabs, WM_LBUTTONUP, 0, at);
  EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(log.Contains(WM_NOTIFY, 501));
  RECT third = TabRect(tabs, 2);
  TCHITTESTINFO hit = {{(third.left + third.right) / 2, (third.top + third.bottom) / 2}, 0};
  EXPECT_EQ(SendMessageA(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 2);

  // Each tab in its look, at the place the control gives; the page in the frame colour.
  second = TabRect(tabs, 1);
  POINT p0 = BesideText(TabRect(tabs, 0)), p1 = BesideText(second);
  EXPECT_TRUE(Shows(tabs, p0.x, p0.y, kColors[kNormal]));
  EXPECT_TRUE(Shows(tabs, p1.x, p1.y, kColors[kPressed]));
  EXPECT_TRUE(Shows(tabs, 200, 90, kColors[kPage]));
  SendMessageA(tabs, TCM_HIGHLIGHTITEM, 2, MAKELPARAM(TRUE, 0));
  POINT p2 = BesideText(TabRect(tabs, 2));
  EXPECT_TRUE(Shows(tabs, p2.x, p2.y, kColors[kHovered]));
  SendMessageA(tabs, TCM_HIGHLIGHTITEM, 2, MAKELPARAM(FALSE, 0));
  EXPECT_TRUE(Shows(tabs, p2.x, p2.y, kColors[kNormal]));
  // The tab under the mouse is hot as well.
  POINT over = p2;
  ClientToScreen(tabs, &over);
  SetCursorPos(over.x + 10, over.y);
  EXPECT_TRUE(Shows(tabs, p2.x, p2.y, kColors[kHovered]));
  SetCursorPos(over.x, over.y + 300);
  EXPECT_TRUE(Shows(tabs, p2.x, p2.y, kColors[kNormal]));
  // Right of the last tab the background shows.
  RECT last = TabRect(tabs, 2);
  EXPECT_TRUE(Shows(tabs, last.right + 20, (last.top + last.bottom) / 2, kColors[kBack]));
  EnableWindow(tabs, FALSE);
  EXPECT_TRUE(Shows(tabs, p1.x, p1.y, kColors[kDisabled]));
  EXPECT_TRUE(Shows(tabs, p0.x, p0.y, kColors[kDisabled]));
}

TEST_F(SkinBars, TabsAtTheBottomShowTheSameImageUpsideDown) {
  ASSERT_EQ(OpenSkinFile(WriteBarSkin(dir, "twotone.skin", true, kTwoTone).c_str()), 1);
  HWND top = Child(host, WC_TABCONTROLA, 0, 10, 10, 400, 100, 502);
  HWND bottom = Child(host, WC_TABCONTROLA, TCS_BOTTOM, 10, 130, 400, 100, 503);
  for (HWND tabs : {top, bottom}) {
    AddTabs(tabs, {"甲", "乙"});
    SendMessageA(tabs, TCM_SETCURSEL, 0, 0);
  }
  RECT t = TabRect(top, 1), b = TabRect(bottom, 1);
  ASSERT_GT(b.top, 50);  // the control put them at the bottom
  EXPECT_TRUE(Shows(top, t.left + 3, t.top + 2, kTop));
  EXPECT_TRUE(Shows(top, t.left + 3, t.bottom - 2, kBottom));
  EXPECT_TRUE(Shows(bottom, b.left + 3, b.top + 2, kBottom));
  EXPECT_TRUE(Shows(bottom, b.left + 3, b.bottom - 2, kTop));
}

TEST_F(SkinBars, SideTabsShowTheImageTurnedTowardsThePage) {
  ASSERT_EQ(OpenSkinFile(WriteBarSkin(dir, "twotone.skin", true, kTwoTone).c_str()), 1);
  HWND left = Child(host, WC_TABCONTROLA, TCS_VERTICAL | TCS_MULTILINE, 10, 10, 200, 150, 508);
  HWND right = Child(host, WC_TABCONTROLA, TCS_VERTICAL | TCS_RIGHT | TCS_BOTTOM | TCS_MULTILINE, 220, 10, 200, 150,
                     509);
  for (HWND tabs : {left, right}) {
    AddTabs(tabs, {"甲", "乙"});
    SendMessageA(tabs, TCM_SETCURSEL, 0, 0);
  }
  // The image's top edge faces away from the page: left for left tabs, right for right ones.
  RECT l = TabRect(left, 1), r = TabRect(right, 1);
  ASSERT_GT(l.bottom - l.top, l.right - l.left);
  ASSERT_GT(r.left, 100);
  int ly = l.top + 3, ry = r.top + 3;
  EXPECT_TRUE(Shows(left, l.left + 2, ly, kTop));
  EXPECT_TRUE(Shows(left, l.right - 2, ly, kBottom));
  EXPECT_TRUE(Shows(right, r.right - 2, ry, kTop));
  EXPECT_TRUE(Shows(right, r.left + 2, ry, kBottom));
}

TEST_F(SkinBars, ATabTooNarrowForItsTextShowsItsIconAtTheLeftEdge) {
  HWND tabs = Child(host, WC_TABCONTROLA, TCS_FIXEDWIDTH, 10, 10, 400, 100, 504);
  SendMessageA(tabs, TCM_SETITEMSIZE, 0, MAKELPARAM(60, 24));
  HIMAGELIST icons = ImageList_Create(16, 16, ILC_COLOR24, 1, 1);
  HDC screen = GetDC(nullptr);
  HBITMAP square = CreateCompatibleBitmap(screen, 16, 16);
  ReleaseDC(nullptr, screen);
  {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, square);
    RECT all = {0, 0, 16, 16};
    skindraw::FillSolid(dc, all, kIcon);
    SelectObject(dc, old);
    DeleteDC(dc);
  }
  ImageList_Add(icons, square, nullptr);
  DeleteObject(square);
  SendMessageA(tabs, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(icons));
  TCITEMA item = {};
  item.mask = TCIF_TEXT | TCIF_IMAGE;
  item.pszText = const_cast<char*>("一个很长很长的选项卡名字");
  item.iImage = 0;
  SendMessageA(tabs, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  SendMessageA(tabs, TCM_INSERTITEMA, 1, reinterpret_cast<LPARAM>(&item));
  RECT r = TabRect(tabs, 1);  // not selected: its rectangle is the control's plain one
  ASSERT_EQ(r.right - r.left, 60);
  int middle = (r.top + r.bottom) / 2;
  EXPECT_TRUE(Shows(tabs, r.left + 1, middle, kIcon));
  EXPECT_TRUE(Shows(tabs, r.left + 14, middle, kIcon));
  ImageList_Destroy(icons);
}

TEST_F(SkinBars, ControlsOnATabPageShowWhatTheTabControlPaintsBehindThem) {
  skin::ScopedControlFactory buttons(kPushButtonType, &MakeSeeThrough);
  HWND tabs = Child(host, WC_TABCONTROLA, 0, 10, 10, 400, 160, 505);
  AddTabs(tabs, {"页"});
  HWND onPage = Child(tabs, "Button", BS_PUSHBUTTON, 100, 80, 80, 30, 506);
  RECT only = TabRect(tabs, 0);
  HWND onStrip = Child(tabs, "Button", BS_PUSHBUTTON, only.right + 40, only.top, 60, only.bottom - only.top - 2, 507);
  ASSERT_NE(skin::FindSkinner(onPage), nullptr);
  ASSERT_NE(skin::FindSkinner(onStrip), nullptr);
  EXPECT_TRUE(Shows(onPage, 10, 10, kColors[kPage]));
  EXPECT_TRUE(Shows(onStrip, 10, 5, kColors[kBack]));
}

TEST_F(SkinBars, TrackbarTicksAreHiddenWhileSkinnedAndComeBackAfterDetach) {
  HWND bar = Child(host, TRACKBAR_CLASSA, TBS_AUTOTICKS, 10, 10, 300, 40, 510);
  SendMessageA(bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
  ASSERT_NE(skin::FindSkinner(bar), nullptr);
  EXPECT_TRUE(GetWindowLongA(bar, GWL_STYLE) & TBS_NOTICKS);
  // Below the thumb, where ticks go, only the background shows while skinned.
  RECT thumb = {}, client;
  SendMessageA(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  GetClientRect(bar, &client);
  RECT ticks = {client.left, thumb.bottom, client.right, client.bottom};
  ASSERT_GT(ticks.bottom - ticks.top, 2);
  int area = (ticks.right - ticks.left) * (ticks.bottom - ticks.top);
  EXPECT_EQ(CountPixels(bar, ticks, kColors[kBack]), area);

  ASSERT_EQ(DetachWindowSkin(host), 1);
  EXPECT_EQ(skin::FindSkinner(bar), nullptr);
  EXPECT_FALSE(GetWindowLongA(bar, GWL_STYLE) & TBS_NOTICKS);
  // Only the tick bit goes back: the window stays visible as it became after attaching.
  EXPECT_TRUE(IsWindowVisible(bar));
  // It looks like a trackbar that was never skinned, ticks included, and not like one
  // without ticks.
  HWND plain = CreateWindowExA(0, "SkinBarsHost", "plain", WS_OVERLAPPED | WS_VISIBLE, 520, 40, 360, 200, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  HWND ticked = Child(plain, TRACKBAR_CLASSA, TBS_AUTOTICKS, 10, 10, 300, 40, 513);
  HWND bare = Child(plain, TRACKBAR_CLASSA, TBS_NOTICKS, 10, 60, 300, 40, 514);
  for (HWND reference : {ticked, bare}) SendMessageA(reference, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
  EXPECT_EQ(skin::FindSkinner(ticked), nullptr);
  std::vector<COLORREF> back = Capture(bar), withTicks = Capture(ticked), without = Capture(bare);
  EXPECT_NE(withTicks, without);
  EXPECT_EQ(back, withTicks);
  DestroyWindow(plain);
}

TEST_F(SkinBars, TrackbarThumbFollowsThePositionOfTheControl) {
  HWND bar = Child(host, TRACKBAR_CLASSA, 0, 10, 10, 300, 40, 511);
  SendMessageA(bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
  SendMessageA(bar, TBM_SETPOS, TRUE, 2);
  RECT thumb = {}, channel = {};
  SendMessageA(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  SendMessageA(bar, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
  int thumbX = (thumb.left + thumb.right) / 2, y = (thumb.top + thumb.bottom) / 2;
  EXPECT_TRUE(Shows(bar, thumbX, y, kColors[kThumbH]));
  EXPECT_TRUE(Shows(bar, channel.right - 20, (channel.top + channel.bottom) / 2, kColors[kChannel]));
  EXPECT_TRUE(Shows(bar, 2, 2, kColors[kBack]));

  // A click on the channel far right moves the thumb; the control decides by how much.
  LPARAM at = MAKELPARAM(channel.right - 5, (channel.top + channel.bottom) / 2);
  SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(bar, WM_LBUTTONUP, 0, at);
  LRESULT pos = SendMessageA(bar, TBM_GETPOS, 0, 0);
  EXPECT_GT(pos, 2);
  RECT moved = {};
  SendMessageA(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&moved));
  ASSERT_GT(moved.left, thumb.right);
  EXPECT_TRUE(Shows(bar, (moved.left + moved.right) / 2, y, kColors[kThumbH]));
  EXPECT_TRUE(Shows(bar, thumbX, (channel.top + channel.bottom) / 2, kColors[kChannel]));
}

// The thumb's hot look, as the skinner makes it from the thumb image.
COLORREF HotLook(COLORREF c) {
  uint32_t pixel = 0xFF000000u | GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
  uint32_t hot = skin::ThumbPixel(pixel, skin::ThumbLook::kHot, 0xFF00FF);
  return RGB(hot >> 16 & 0xFF, hot >> 8 & 0xFF, hot & 0xFF);
}

TEST_F(SkinBars, TrackbarThumbLightensUnderTheMouse) {
  HWND bar = Child(host, TRACKBAR_CLASSA, 0, 10, 10, 300, 40, 516);
  SendMessageA(bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
  SendMessageA(bar, TBM_SETPOS, TRUE, 5);
  RECT thumb = {};
  SendMessageA(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  POINT centre = {(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
  POINT screen = centre;
  ClientToScreen(bar, &screen);
  ASSERT_NE(HotLook(kColors[kThumbH]), kColors[kThumbH]);
  SetCursorPos(screen.x, screen.y);
  EXPECT_TRUE(Shows(bar, centre.x, centre.y, HotLook(kColors[kThumbH])));
  SetCursorPos(screen.x, screen.y + 200);
  EXPECT_TRUE(Shows(bar, centre.x, centre.y, kColors[kThumbH]));
}

TEST_F(SkinBars, VerticalTrackbarUsesTheVerticalThumb) {
  HWND bar = Child(host, TRACKBAR_CLASSA, TBS_VERT, 10, 10, 40, 240, 512);
  SendMessageA(bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
  SendMessageA(bar, TBM_SETPOS, TRUE, 7);
  RECT thumb = {};
  SendMessageA(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  ASSERT_GT(thumb.top, 100);
  EXPECT_TRUE(Shows(bar, (thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2, kColors[kThumbV]));
  EXPECT_TRUE(Shows(bar, 1, 2, kColors[kBack]));
}

TEST_F(SkinBars, RebarBandsShowTheirImageAndTextOnlyWhereThereIsText) {
  HWND rebar = Child(host, REBARCLASSNAMEA, RBS_VARHEIGHT | CCS_NODIVIDER | CCS_TOP, 0, 0, 0, 0, 520);
  const char* texts[] = {"带文字", ""};
  for (const char* text : texts) {
    REBARBANDINFOA band = {};
    band.cbSize = REBARBANDINFOA_V3_SIZE;
    band.fMask = RBBIM_TEXT | RBBIM_SIZE | RBBIM_CHILDSIZE | RBBIM_STYLE;
    band.fStyle = RBBS_NOGRIPPER;
    band.lpText = const_cast<char*>(text);
    band.cyMinChild = 24;
    band.cx = 200;
    SendMessageA(rebar, RB_INSERTBANDA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band));
  }
  ASSERT_NE(skin::FindSkinner(rebar), nullptr);
  ASSERT_EQ(SendMessageA(rebar, RB_GETBANDCOUNT, 0, 0), 2);
  // The control keeps its band texts.
  char text[64] = {};
  REBARBANDINFOA info = {};
  info.cbSize = REBARBANDINFOA_V3_SIZE;
  info.fMask = RBBIM_TEXT;
  info.lpText = text;
  info.cch = sizeof text;
  SendMessageA(rebar, RB_GETBANDINFOA, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_STREQ(text, "带文字");

  RECT withText = {}, without = {};
  SendMessageA(rebar, RB_GETRECT, 0, reinterpret_cast<LPARAM>(&withText));
  SendMessageA(rebar, RB_GETRECT, 1, reinterpret_cast<LPARAM>(&without));
  ASSERT_GT(withText.right - withText.left, 20);
  ASSERT_GT(without.right - without.left, 20);
  // Text shows as pixels other than the band image inside the band that has it.
  int withArea = (withText.right - withText.left) * (withText.bottom - withText.top);
  int band = CountPixels(rebar, withText, kColors[kBand]);
  EXPECT_GT(band, withArea / 2);
  EXPECT_GT(withArea - band, 10);
  EXPECT_GT(CountPixels(rebar, withText, kBandText), 0);
  int area = (without.right - without.left) * (without.bottom - without.top);
  EXPECT_EQ(CountPixels(rebar, without, kColors[kBand]), area);

  // A rebar object without images: button-face bands that still show their texts.
  ASSERT_EQ(OpenSkinFile(WriteBarSkin(dir, "plain.skin", false).c_str()), 1);
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  int faced = CountPixels(rebar, withText, face);
  EXPECT_GT(faced, withArea / 2);
  EXPECT_GT(withArea - faced, 10);
  EXPECT_EQ(CountPixels(rebar, without, face), area);
}

}  // namespace
