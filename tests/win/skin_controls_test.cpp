// The skinner core and the control-skinner base under Wine: re-entrant destruction,
// subclass chains, which object a control gets, placement, fonts, and nothing thrown
// reaching a host's window procedure.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "skin/controls/control_factory.h"
#include "skin/core/engine_state.h"
#include "skin/file/object_types.h"
#include "skin/core/skinner.h"
#include "skin/core/window_registry.h"
#include "skin/draw/gdi_draw.h"
#include "skin/engine/skin_engine.h"
#include "skin/file/frame_fields.h"
#include "skin/file/skin.h"
#include "skin/file/skin_schema.h"
#include "support/message_spy.h"
#include "support/process_fixture.h"
#include "support/test_skin.h"
#include "support/wait.h"

namespace {

using namespace skinfile;
using SkinObject = skinfile::SkinObject;
using skin::ControlKind;
using skin::ControlSkinner;
using skin::FindSkinner;
using skin::Skinner;
using testing_support::ExpectedMessage;
using testing_support::ExpectSequence;
using testing_support::kPosted;
using testing_support::kWParam;
using testing_support::MessageLog;
using testing_support::MessageSpy;
using testing_support::WaitFor;

constexpr COLORREF kProbeColor = RGB(1, 2, 3);

// A control skinner that paints one colour, or throws from its paint when asked.
class ProbeSkinner : public ControlSkinner {
 public:
  using ControlSkinner::ControlSkinner;
  static inline bool throwOnPaint = false;
  static inline bool seeThrough = false;
  void Paint(HDC dc) override {
    if (throwOnPaint) throw std::bad_alloc();
    RECT r;
    GetClientRect(Handle(), &r);
    if (!seeThrough || !PaintParentBackground(dc)) skindraw::FillSolid(dc, r, kProbeColor);
  }
};

ControlSkinner* MakeProbe(const ControlKind& kind) { return new ProbeSkinner(kind); }

// The host window: keeps control id 1005 out of skinning, and destroys itself from
// inside a message when asked.
UINT destroyOn = 0;
LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == skin::WM_SKIN_QUERYSKIP) return wParam == 1005;
  if (destroyOn && message == destroyOn) {
    destroyOn = 0;
    DestroyWindow(window);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

int32_t One = 1;

std::unique_ptr<skinfile::SkinObject> ControlObject(int32_t type, const char* name, bool skinFont, int fontHeight) {
  auto object = SkinObject::Create(type, {});
  object->SetName(name);
  int32_t flag = skinFont ? 1 : 0;
  object->SetProperty("AUTOSKINFONT", &flag, 4);
  FontValue font = {};
  font.font.height = fontHeight;
  std::strcpy(font.font.faceName, "Tahoma");
  object->SetProperty("FONT", &font, sizeof font);
  return object;
}

// The frame test skin plus: a system-menu button "sys"; a push-button sub-object for
// the control with id 1 that places it at `okPlace`; default push-button and progress
// objects, the button's with the skin font when `buttonFont` is set.
std::string WriteControlSkin(const testing_support::ScratchProgramDir& dir, const char* file, Rect okPlace,
                             bool buttonFont) {
  std::string base = testing_support::WriteSkin(dir, (std::string("base-") + file).c_str(), "Dialog", false);
  Skin skin;
  EXPECT_TRUE(skin.LoadFile(base));
  auto frame = SkinObject::Create(skinfile::kFrameWindowType, {});
  // Copy the frame: its fields and its sub-objects, then add ours.
  const SkinObject* loaded = skin.FindObject("Dialog");
  frame->values() = loaded->values();
  for (const auto& entry : loaded->subObjects()) {
    auto copy = SkinObject::Create(entry.second->Type(), {});
    copy->values() = entry.second->values();
    frame->AddSubObject(std::move(copy));
  }
  auto sys = SkinObject::Create(kFrameButtonType, {});
  sys->SetName("sys");
  WriteElement(*sys, {{4, 8, 18, 22}, 0, 0, 0, "sys"});
  WriteButton(*sys, kSystemMenu, 0);
  frame->AddSubObject(std::move(sys));
  auto ok = ControlObject(skinfile::kPushButtonType, "ok", false, -11);
  ok->SetProperty("CONTROLID", &One, 4);
  ok->SetProperty("AUTOPLACE", &One, 4);
  ok->Put(kPlacementOffset, okPlace);
  frame->AddSubObject(std::move(ok));
  skin.Put(std::move(frame));
  skin.Put(ControlObject(skinfile::kPushButtonType, "button", buttonFont, -20));
  skin.Put(ControlObject(skinfile::kProgressBarType, "progress", true, -20));
  std::vector<uint8_t> bytes = skin.Save();
  dir.WriteFile(file, std::string(bytes.begin(), bytes.end()));
  return dir.File(file);
}

class SkinControls : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(StartSkinEngine(GetModuleHandleA(nullptr), "Demo", 0, 0), 1);
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&init);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "SkinControlsHost";
    RegisterClassA(&wc);
    first = WriteControlSkin(dir, "first.skin", {10, 10, 90, 40}, true);
    second = WriteControlSkin(dir, "second.skin", {20, 50, 110, 80}, false);
    ASSERT_EQ(OpenSkinFile(first.c_str()), 1);
    baseline = Skinner::LiveCount();
  }
  void TearDown() override {
    if (IsWindow(host)) DestroyWindow(host);
    StopSkinEngine();
    EXPECT_EQ(Skinner::DeletedInUse(), 0);
  }
  HWND MakeHost() {
    host = CreateWindowExA(0, "SkinControlsHost", "host", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 50,
                           50, 320, 240, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    return host;
  }
  HWND Child(const char* cls, DWORD style, int id, int x, int y) {
    HWND child = CreateWindowExA(0, cls, "child", WS_CHILD | WS_VISIBLE | style, x, y, 60, 24, host,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return child;
  }
  HFONT SkinFontOf(const char* name) {
    const SkinObject* object = skin::Engine().current->FindObject(name);
    return object ? skin::Engine().fonts->FontOf(object) : nullptr;
  }
  static RECT PlaceInParent(HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }

  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
  std::string first, second;
  HWND host = nullptr;
  int baseline = 0;
};

TEST_F(SkinControls, ParentKeepsAControlOutAndSubObjectsPlaceTheirControl) {
  skin::ScopedControlFactory buttons(skinfile::kPushButtonType, &MakeProbe);
  MakeHost();
  HWND ok = Child("Button", BS_PUSHBUTTON, 1, 200, 150);
  HWND kept = Child("Button", BS_PUSHBUTTON, 1005, 200, 10);
  HWND sibling = Child("Button", BS_PUSHBUTTON, 1006, 200, 40);
  MessageLog log;
  log.Only({skin::WM_SKIN_QUERYSKIP});
  MessageSpy parent(host, log, "parent");
  ASSERT_EQ(AttachWindowSkin(host, "Dialog"), 1);

  // Each control asks its parent once, with its id.
  EXPECT_EQ(log.Entries().size(), 3u);
  for (WPARAM id : {1, 1005, 1006}) EXPECT_TRUE(log.Contains(skin::WM_SKIN_QUERYSKIP, id)) << id;
  EXPECT_EQ(FindSkinner(kept), nullptr);
  ASSERT_NE(FindSkinner(sibling), nullptr);
  ASSERT_NE(FindSkinner(ok), nullptr);
  EXPECT_STREQ(FindSkinner(ok)->object()->Name().c_str(), "ok");
  EXPECT_STREQ(FindSkinner(sibling)->object()->Name().c_str(), "button");
  RECT r = PlaceInParent(ok);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 10);
  EXPECT_EQ(r.right, 90);
  EXPECT_EQ(r.bottom, 40);

  // The skinned control paints from its skinner; the one kept out paints itself.
  UpdateWindow(host);
  HDC screen = GetDC(nullptr);
  POINT inside = {5, 5};
  ClientToScreen(sibling, &inside);
  EXPECT_TRUE(WaitFor([&] {
    RedrawWindow(sibling, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return GetPixel(screen, inside.x, inside.y) == kProbeColor;
  }, 5000));
  POINT keptInside = {5, 5};
  ClientToScreen(kept, &keptInside);
  EXPECT_NE(GetPixel(screen, keptInside.x, keptInside.y), kProbeColor);
  ReleaseDC(nullptr, screen);

  // A skin change places the control again, where the new skin says.
  ASSERT_EQ(OpenSkinFile(second.c_str()), 1);
  r = PlaceInParent(ok);
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.top, 50);
  EXPECT_EQ(r.right, 110);
  EXPECT_EQ(r.bottom, 80);
  EXPECT_EQ(FindSkinner(kept), nullptr);
}

TEST_F(SkinControls, SkinFontsAreGivenAndGivenBackButNeverToProgressBars) {
  skin::ScopedControlFactory buttons(skinfile::kPushButtonType, &MakeProbe);
  skin::ScopedControlFactory progress(skinfile::kProgressBarType, &MakeProbe);
  MakeHost();
  HWND button = Child("Button", BS_PUSHBUTTON, 1006, 200, 40);
  HWND bar = Child(PROGRESS_CLASSA, 0, 50, 10, 150);
  // Spies below the skinners: what reaches the controls' own procedures.
  MessageLog barLog, buttonLog;
  barLog.Only({WM_SETFONT});
  buttonLog.Only({WM_GETFONT, WM_SETFONT});
  MessageSpy barSpy(bar, barLog, "progress");
  MessageSpy buttonSpy(button, buttonLog, "button");
  HFONT own = reinterpret_cast<HFONT>(SendMessageA(button, WM_GETFONT, 0, 0));
  buttonLog.Clear();
  ASSERT_EQ(AttachWindowSkin(host, "Dialog"), 1);
  ASSERT_NE(FindSkinner(bar), nullptr);

  HFONT skinFont = SkinFontOf("button");
  ASSERT_NE(skinFont, nullptr);
  EXPECT_TRUE(WaitFor([&] { return buttonLog.Contains(WM_SETFONT); }));
  // The control's own font is read before the skin's is posted to it.
  ExpectSequence(buttonLog,
                 {{WM_GETFONT}, {WM_SETFONT, kPosted | kWParam, reinterpret_cast<WPARAM>(skinFont)}},
                 "skin font given");
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(button, WM_GETFONT, 0, 0)), skinFont);

  // The second skin's push-button object has no skin font: the control's own comes back.
  ASSERT_EQ(OpenSkinFile(second.c_str()), 1);
  EXPECT_TRUE(WaitFor([&] { return reinterpret_cast<HFONT>(SendMessageA(button, WM_GETFONT, 0, 0)) == own; }));
  ASSERT_EQ(OpenSkinFile(first.c_str()), 1);
  WaitFor([&] { return reinterpret_cast<HFONT>(SendMessageA(button, WM_GETFONT, 0, 0)) != own; }, 3000);

  ExpectSequence(barLog, {}, "no font for progress bars");
  // Detaching the frame gives every control back, own font included.
  ASSERT_EQ(DetachWindowSkin(host), 1);
  EXPECT_EQ(FindSkinner(button), nullptr);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(button, WM_GETFONT, 0, 0)), own);
  ExpectSequence(barLog, {}, "no font for progress bars, even given back");
  EXPECT_EQ(Skinner::LiveCount(), baseline);
}

TEST_F(SkinControls, AnExceptionInASkinnerNeverReachesTheHost) {
  skin::ScopedControlFactory buttons(skinfile::kPushButtonType, &MakeProbe);
  MakeHost();
  HWND button = Child("Button", BS_PUSHBUTTON, 1006, 200, 40);
  ASSERT_EQ(AttachWindowSkin(host, "Dialog"), 1);
  ProbeSkinner::throwOnPaint = true;
  RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ProbeSkinner::throwOnPaint = false;
  EXPECT_EQ(GetSkinError(), SKINERR_OUT_OF_MEMORY);
  // No paint loop, and the control goes on working.
  EXPECT_FALSE(GetUpdateRect(button, nullptr, FALSE));
  SendMessageA(button, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("still"));
  char text[16] = {};
  GetWindowTextA(button, text, sizeof text);
  EXPECT_STREQ(text, "still");
}

TEST_F(SkinControls, SeeThroughControlsShowTheirParentsBackgroundAndTrackTheMouse) {
  skin::ScopedControlFactory buttons(skinfile::kPushButtonType, &MakeProbe);
  MakeHost();
  HWND button = Child("Button", BS_PUSHBUTTON, 1006, 200, 40);
  ASSERT_EQ(AttachWindowSkin(host, "Dialog"), 1);
  auto* skinner = static_cast<ControlSkinner*>(FindSkinner(button));
  ASSERT_NE(skinner, nullptr);
  ProbeSkinner::seeThrough = true;
  // The frame's client is filled with its fill colour; the control shows that, not its own.
  POINT inside = {5, 5};
  ClientToScreen(button, &inside);
  HDC screen = GetDC(nullptr);
  EXPECT_TRUE(WaitFor([&] {
    RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return GetPixel(screen, inside.x, inside.y) == testing_support::kFill;
  }, 5000));
  ReleaseDC(nullptr, screen);
  ProbeSkinner::seeThrough = false;
  // Erasing is left to the paint; hover is tracked until the mouse leaves.
  HDC dc = GetDC(button);
  EXPECT_EQ(SendMessageA(button, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
  ReleaseDC(button, dc);
  EXPECT_FALSE(skinner->Hovered());
  SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(skinner->Hovered());
  SendMessageA(button, WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(skinner->Hovered());
}

// A host that destroys its window from inside a message the skinner passed on: the
// skinner goes only when its own call returns.
TEST_F(SkinControls, AWindowDestroyedInsideItsSkinnersMessage) {
  for (UINT message : {UINT(WM_NCACTIVATE), UINT(WM_SETTEXT)}) {
    MakeHost();
    ASSERT_EQ(AttachWindowSkin(host, "Dialog"), 1);
    ASSERT_EQ(Skinner::LiveCount(), baseline + 1);
    destroyOn = message;
    if (message == WM_NCACTIVATE) SendMessageA(host, WM_NCACTIVATE, TRUE, 0);
    else SetWindowTextA(host, "gone");
    EXPECT_FALSE(IsWindow(host)) << message;
    EXPECT_EQ(Skinner::LiveCount(), baseline) << message;
    EXPECT_EQ(Skinner::DeletedInUse(), 0) << message;
    EXPECT_EQ(FindSkinner(host), nullptr);
  }
}

void CALLBACK EndMenuAndDestroy(HWND window, UINT, UINT_PTR timer, DWORD) {
  KillTimer(window, timer);
  EndMenu();
  DestroyWindow(window);
}

TEST_F(SkinControls, AFrameButtonWhoseActionDestroysTheWindow) {
  MakeHost();
  ASSERT_EQ(AttachWindowSkin(host, "Dialog"), 1);
  // The system-menu button runs the menu's loop; the window goes while it runs.
  SetTimer(host, 1, 200, EndMenuAndDestroy);
  RECT r;
  GetWindowRect(host, &r);
  SendMessageA(host, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(r.left + 10, r.top + 15));
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(host); }, 10000));
  EXPECT_EQ(Skinner::LiveCount(), baseline);
  EXPECT_EQ(Skinner::DeletedInUse(), 0);
}

WNDPROC belowAbove = nullptr;
int aboveSaw = 0;
LRESULT CALLBACK AboveProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ++aboveSaw;
  return CallWindowProcA(belowAbove, window, message, wParam, lParam);
}

// Detaching a skinner with another subclass above it leaves the chain whole.
TEST_F(SkinControls, DetachUnderAnotherSubclassKeepsTheChain) {
  MakeHost();
  ASSERT_EQ(AttachWindowSkin(host, "Dialog"), 1);
  belowAbove = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AboveProc)));
  ASSERT_EQ(DetachWindowSkin(host), 1);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(host, GWLP_WNDPROC)), &AboveProc);
  EXPECT_EQ(FindSkinner(host), nullptr);
  aboveSaw = 0;
  SetWindowTextA(host, "through");
  char text[16] = {};
  GetWindowTextA(host, text, sizeof text);
  EXPECT_STREQ(text, "through");
  EXPECT_GT(aboveSaw, 0);

  // Attaching again takes the pass-through's place rather than stacking a second one.
  ASSERT_EQ(AttachWindowSkin(host, "Dialog"), 1);
  EXPECT_NE(FindSkinner(host), nullptr);
  EXPECT_EQ(Skinner::LiveCount(), baseline + 1);
  DestroyWindow(host);
  EXPECT_EQ(Skinner::LiveCount(), baseline);
}

TEST_F(SkinControls, AttachingWithANameTheSkinLacksIsNotFound) {
  MakeHost();
  EXPECT_EQ(AttachWindowSkin(host, "NoSuchObject"), 0);
  EXPECT_EQ(GetSkinError(), SKINERR_NOT_FOUND);
  EXPECT_EQ(FindSkinner(host), nullptr);
}

}  // namespace
