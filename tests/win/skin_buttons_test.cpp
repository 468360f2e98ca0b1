// Push buttons, check boxes, radio buttons, group boxes, statics and progress bars
// skinned on a skinned frame, driven with real messages: what the control keeps
// (BM_GETCHECK, PBM_GETPOS), what its parent is told, and a few pixels of each look.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/bmp_writer.h"
#include "skin/controls/button_family.h"
#include "skin/controls/progress_skin.h"
#include "skin/core/skin_messages.h"
#include "skin/core/window_registry.h"
#include "skin/engine/skin_engine.h"
#include "skin/file/object_types.h"
#include "skin/file/skin.h"
#include "skin/file/skin_schema.h"
#include "support/message_spy.h"
#include "support/process_fixture.h"
#include "support/test_skin.h"
#include "support/wait.h"

namespace {

using namespace skinfile;
using testing_support::LoggingParent;
using testing_support::MessageLog;
using testing_support::WaitFor;

// One colour per look, so a pixel tells which look is drawn.
const COLORREF kPushColors[6] = {RGB(200, 0, 0),  RGB(0, 0, 200),  RGB(0, 120, 120),
                                 RGB(120, 0, 120), RGB(200, 200, 0), RGB(90, 90, 90)};
// One colour per entry of kRecords, in the same order. Box i is drawn at x = i * kBox in the
// bottom strip, so a pixel from BoxPixel names the record that was used.
const COLORREF kBoxColors[7] = {RGB(250, 250, 250), RGB(10, 10, 10), RGB(128, 64, 0), RGB(64, 128, 0),
                                RGB(0, 64, 128),    RGB(128, 0, 64), RGB(64, 0, 128)};
// Fills the bottom strip from x = 70 on, the block the group box's FRAMEIMAGE is cut from.
constexpr COLORREF kFrameLine = RGB(0, 0, 255);
// The progress object's BACKCOLOR; it shows wherever no bar is drawn.
constexpr COLORREF kTrough = RGB(10, 10, 60);
// The progress object's PROGRESSCOLOR, the colour of the filled part.
constexpr COLORREF kBar = RGB(250, 120, 0);
// Width and height of each box block in the image.
constexpr int kBox = 10;
// kNoGrayed and kNoGrayedNoDisabledBox are the CONTROLID values of the frame's check-box
// sub-objects. kKeptOut is the only id for which the fixture's parent answers WM_SKIN_QUERYSKIP
// with true.
enum : int { kNoGrayed = 2002, kNoGrayedNoDisabledBox = 2003, kKeptOut = 2099 };

// 120 x 32: the six push looks as 20 x 20 blocks (the normal one with 3 x 3 magenta
// corners), the seven boxes as 10 x 10 blocks below them, a 12 x 12 frame block.
std::vector<uint8_t> ControlsBmp() {
  // Example: (45, 5) lies in look 2 and gives kPushColors[2]; (25, 25) gives kBoxColors[2]; (105,
  // 25) gives kFrameLine.
  return quornix::Bmp24(120, 32, [](int x, int y) -> uint32_t {
    if (y < 20) {
      int look = x / 20, lx = x % 20;
      // Only the normal look has key-coloured 3 x 3 corners: lx and y in 0..2 or 17..19. The
      // corner test later expects them to be cut out of the button's window region.
      bool corner = look == 0 && (lx < 3 || lx >= 17) && (y < 3 || y >= 17);
      return corner ? testing_support::kKey : kPushColors[look];
    }
    // x / kBox maps 0..69 to the seven box blocks.
    if (x < 70) return kBoxColors[x / kBox];
    return kFrameLine;
  });
}

// Builds a nine-part piece cut from the "controls" image with the same margin on all four sides.
NinePart Nine(Rect r, int margin) {
  NinePart n = {};
  std::strcpy(n.image, "controls");
  n.left = r.left;
  n.top = r.top;
  n.right = r.right;
  n.bottom = r.bottom;
  n.marginLeft = n.marginTop = n.marginRight = n.marginBottom = margin;
  n.mode = 1;
  return n;
}

// Builds an image piece cut from the "controls" image without margins.
ImagePiece Piece(Rect r) {
  ImagePiece p = {};
  std::strcpy(p.image, "controls");
  p.left = r.left;
  p.top = r.top;
  p.right = r.right;
  p.bottom = r.bottom;
  return p;
}

// Property prefixes for the push looks, in the order of kPushColors.
const char* const kPushLooks[6] = {"NORMAL", "PRESSED", "DEFAULT", "FOCUSED", "HIGHLIGHTED", "DISABLED"};
// Property prefixes for the box records, in the order of kBoxColors.
const char* const kRecords[7] = {"NORMAL",       "SELECTED",          "DISABLED",           "GRAYEDNORMAL",
                                 "GRAYEDSELECTED", "HIGHLIGHTEDNORMAL", "HIGHLIGHTEDSELECTED"};

// A check-box or radio object with the boxes of every record except those left out.
std::unique_ptr<skinfile::SkinObject> BoxObject(int32_t type, const char* name, std::vector<std::string> leftOut) {
  auto object = skinfile::SkinObject::Create(type, {});
  object->SetName(name);
  int32_t on = 1;
  // TRANSPARENT is stored as a 4-byte integer set to 1.
  object->SetProperty("TRANSPARENT", &on, 4);
  for (int i = 0; i < 7; ++i) {
    bool missing = false;
    // leftOut holds full property names such as "DISABLED.BOXIMAGE", so the record name is
    // compared with the suffix added.
    for (const std::string& out : leftOut) missing |= out == std::string(kRecords[i]) + ".BOXIMAGE";
    if (missing) continue;
    // Record i takes the rectangle (i*10, 20)-(i*10+10, 30). For example, i = 4 gives
    // (40,20)-(50,30), which is coloured kBoxColors[4].
    ImagePiece box = Piece({i * kBox, 20, i * kBox + kBox, 20 + kBox});
    object->SetProperty((std::string(kRecords[i]) + ".BOXIMAGE").c_str(), &box, sizeof box);
  }
  return object;
}

std::string WriteButtonSkin(const testing_support::ScratchProgramDir& dir) {
  std::string base = testing_support::WriteSkin(dir, "base.skin", "Dialog", false);
  Skin skin;
  EXPECT_TRUE(skin.LoadFile(base));
  auto frame = skinfile::SkinObject::Create(kFrameWindowType, {});
  // A new frame object takes over every value of the base skin's Dialog object, so the sub-objects
  // below are added to a copy.
  frame->values() = skin.FindObject("Dialog")->values();
  // Check boxes whose skin lacks the grayed records, and one whose DISABLED has no box.
  for (int id : {kNoGrayed, kNoGrayedNoDisabledBox}) {
    std::vector<std::string> out = {"GRAYEDNORMAL.BOXIMAGE", "GRAYEDSELECTED.BOXIMAGE"};
    // This id also loses its DISABLED box, so a disabled checked box of this kind has neither
    // grayed nor disabled records to use.
    if (id == kNoGrayedNoDisabledBox) out.push_back("DISABLED.BOXIMAGE");
    auto sub = BoxObject(kCheckBoxType, id == kNoGrayed ? "noGrayed" : "noDisabledBox", out);
    int32_t controlId = id;
    // CONTROLID pairs the sub-object with the child that has this id. That is how the disabled-box
    // test gets different looks for ids that share one class.
    sub->SetProperty("CONTROLID", &controlId, 4);
    frame->AddSubObject(std::move(sub));
  }
  skin.Put(std::move(frame));

  auto push = skinfile::SkinObject::Create(kPushButtonType, {});
  push->SetName("push");
  for (int i = 0; i < 6; ++i) {
    // Look i is cut from x = i*20 with 4-pixel margins, so the 3-pixel magenta corners of look 0
    // fall inside the fixed corner parts.
    NinePart look = Nine({i * 20, 0, i * 20 + 20, 20}, 4);
    push->SetProperty((std::string(kPushLooks[i]) + ".IMAGE").c_str(), &look, sizeof look);
  }
  skin.Put(std::move(push));
  skin.Put(BoxObject(kCheckBoxType, "check", {}));
  skin.Put(BoxObject(kRadioButtonType, "radio", {}));

  auto group = skinfile::SkinObject::Create(kGroupBoxType, {});
  group->SetName("group");
  int32_t on = 1;
  group->SetProperty("TRANSPARENT", &on, 4);
  // The group frame comes from the 12 x 12 block at (100,20) with 4-pixel margins.
  NinePart line = Nine({100, 20, 112, 32}, 4);
  group->SetProperty("FRAMEIMAGE", &line, sizeof line);
  skin.Put(std::move(group));

  auto text = skinfile::SkinObject::Create(kStaticType, {});
  text->SetName("static");
  skin.Put(std::move(text));

  auto progress = skinfile::SkinObject::Create(kProgressBarType, {});
  progress->SetName("progress");
  // Both colours are stored as 4-byte COLORREF values.
  COLORREF trough = kTrough, bar = kBar;
  progress->SetProperty("BACKCOLOR", &trough, 4);
  progress->SetProperty("PROGRESSCOLOR", &bar, 4);
  skin.Put(std::move(progress));

  auto image = skinfile::SkinObject::Create(kImageType, {});
  image->SetName("controls");
  image->imageFormat = 1;
  image->imageData = ControlsBmp();
  skin.Put(std::move(image));
  // The skin is written to buttons.skin and its path returned, for SetUp to pass to OpenSkinFile.
  std::vector<uint8_t> bytes = skin.Save();
  dir.WriteFile("buttons.skin", std::string(bytes.begin(), bytes.end()));
  return dir.File("buttons.skin");
}

class SkinButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    // The engine has to be running before a skin file is opened or a window is skinned.
    ASSERT_EQ(StartSkinEngine(GetModuleHandleA(nullptr), "Demo", 0, 0), 1);
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_PROGRESS_CLASS};
    // Registers the progress class so the PROGRESS_CLASSA children can be created.
    InitCommonControlsEx(&init);
    // The real cursor stays away, so no control is hovered unless a test says so.
    SetCursorPos(1270, 1010);
    ASSERT_EQ(OpenSkinFile(WriteButtonSkin(dir).c_str()), 1);
    // Only WM_COMMAND is recorded, because Clicks counts nothing else.
    log.Only({WM_COMMAND});
    parent = std::make_unique<LoggingParent>(
        log, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, RECT{20, 20, 420, 340},
        [](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
          // Only the kKeptOut child is refused; for every other message the lambda returns
          // nullopt, leaving the parent's normal handling.
          if (message == skin::WM_SKIN_QUERYSKIP) return wParam == kKeptOut;
          return std::nullopt;
        });
  }
  void TearDown() override {
    // The parent and its children go before the engine stops.
    parent.reset();
    StopSkinEngine();
  }
  HWND Child(const char* cls, const char* text, DWORD style, int id, RECT r) {
    HWND child = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                                 r.bottom - r.top, parent->Window(),
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    // Every child gets DEFAULT_GUI_FONT; the group box test measures the same font to find where
    // the frame line lies.
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return child;
  }
  // Skins the frame (and with it every child made so far), shows it as a host does
  // after skinning, and lets posted work arrive.
  void Skin() {
    // Skins the frame by the base skin's Dialog object; the returned value must be 1.
    ASSERT_EQ(AttachWindowSkin(parent->Window(), "Dialog"), 1);
    ShowWindow(parent->Window(), SW_SHOW);
    UpdateWindow(parent->Window());
    testing_support::PumpMessages(nullptr, 3000);
    // Clearing after the pump means Clicks sees only notifications caused by the test's own input.
    log.Clear();
  }
  static COLORREF Pixel(HWND control, int x, int y) {
    HDC dc = GetDC(control);
    COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(control, dc);
    return color;
  }
  // The pixel in the middle of a check box's box (boxes sit at the left, centred).
  static COLORREF BoxPixel(HWND control) {
    RECT r;
    GetClientRect(control, &r);
    // For example, a 20-pixel-high check box is read at (5, 10), the middle of its box.
    return Pixel(control, kBox / 2, r.bottom / 2);
  }
  // Both messages are sent, not posted, so the control has handled the whole click before this
  // returns.
  static void Click(HWND control, int x = 5, int y = 5) {
    SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }
  int Clicks(HWND control) {
    // Pumping first lets any notification still queued reach the parent. Only entries whose lParam
    // is this control and whose notification code is BN_CLICKED count.
    testing_support::PumpMessages(nullptr, 2000);
    int count = 0;
    for (const auto& entry : log.Entries())
      if (entry.lParam == reinterpret_cast<LPARAM>(control) && HIWORD(entry.wParam) == BN_CLICKED) ++count;
    return count;
  }
  static skin::ButtonFamilySkin* Family(HWND control) {
    // The result is null when the control has no skinner or a skinner of another kind.
    return dynamic_cast<skin::ButtonFamilySkin*>(skin::FindSkinner(control));
  }

  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
  MessageLog log;
  std::unique_ptr<LoggingParent> parent;
};

TEST_F(SkinButtons, APressReleasedOutsideSendsNothingAndDraggingBackShowsPressed) {
  HWND button = Child("Button", "确定", BS_PUSHBUTTON, 1001, {20, 20, 120, 50});
  Skin();
  ASSERT_NE(Family(button), nullptr);
  const int x = 10, y = 15;  // left of the text
  EXPECT_EQ(Pixel(button, x, y), kPushColors[0]);
  SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  EXPECT_TRUE(Family(button)->Pressed());
  EXPECT_EQ(Pixel(button, x, y), kPushColors[1]);
  // Dragging out while the button is held drops the pressed look. The press is still being
  // tracked, so moving back in restores it.
  SendMessageA(button, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-20, -20));
  EXPECT_FALSE(Family(button)->Pressed());
  EXPECT_EQ(Pixel(button, x, y), kPushColors[3]);  // focused by the press, no longer pressed
  SendMessageA(button, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
  EXPECT_EQ(Pixel(button, x, y), kPushColors[1]);  // back inside: pressed again
  SendMessageA(button, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 300));
  // The release happens outside the button, so the capture ends and no BN_CLICKED is sent.
  SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(300, 300));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Clicks(button), 0);
  EXPECT_EQ(Pixel(button, x, y), kPushColors[3]);
  // A full click inside still counts exactly once.
  Click(button);
  EXPECT_EQ(Clicks(button), 1);
}

TEST_F(SkinButtons, PushButtonLooksFollowDefaultDisabledAndHover) {
  HWND normal = Child("Button", "普通", BS_PUSHBUTTON, 1001, {20, 20, 120, 50});
  HWND preferred = Child("Button", "默认", BS_DEFPUSHBUTTON, 1002, {20, 60, 120, 90});
  HWND disabled = Child("Button", "禁用", BS_PUSHBUTTON | WS_DISABLED, 1003, {20, 100, 120, 130});
  Skin();
  // Normal, default and disabled buttons show looks 0, 2 and 5.
  EXPECT_EQ(Pixel(normal, 10, 15), kPushColors[0]);
  EXPECT_EQ(Pixel(preferred, 10, 15), kPushColors[2]);
  EXPECT_EQ(Pixel(disabled, 10, 15), kPushColors[5]);
  // A style change makes another button the default one.
  SendMessageA(preferred, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  SendMessageA(normal, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  // The pump lets any repaint the style change queued take place before reading.
  testing_support::PumpMessages(nullptr, 1000);
  EXPECT_EQ(Pixel(normal, 10, 15), kPushColors[2]);
  EXPECT_EQ(Pixel(preferred, 10, 15), kPushColors[0]);
  // Hover shows the highlighted image; leaving takes it away.
  SendMessageA(preferred, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(Pixel(preferred, 10, 15), kPushColors[4]);
  SendMessageA(preferred, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(Pixel(preferred, 10, 15), kPushColors[0]);
  // Enabling repaints at once.
  EnableWindow(disabled, TRUE);
  EXPECT_EQ(Pixel(disabled, 10, 15), kPushColors[0]);
}

TEST_F(SkinButtons, SpaceTogglesACheckBoxOnKeyUpAndClicksOnce) {
  HWND box = Child("Button", "复选", BS_AUTOCHECKBOX, 1010, {20, 20, 160, 40});
  Skin();
  SetFocus(box);
  // The key-down alone leaves the check state unchanged and sends no notification.
  SendMessageA(box, WM_KEYDOWN, VK_SPACE, 0x00390001);
  EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(BoxPixel(box), kBoxColors[1]);  // held down: the SELECTED look
  EXPECT_EQ(Clicks(box), 0);
  // The matching key-up toggles the state and sends one BN_CLICKED.
  SendMessageA(box, WM_KEYUP, VK_SPACE, 0xC0390001);
  EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(Clicks(box), 1);
  // Focus plus checked gives record 6, HIGHLIGHTEDSELECTED.
  EXPECT_EQ(BoxPixel(box), kBoxColors[6]);  // focused and checked
  // A key-up without its key-down does nothing.
  SendMessageA(box, WM_KEYUP, VK_SPACE, 0xC0390001);
  EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(Clicks(box), 1);
}

TEST_F(SkinButtons, AThreeStateBoxCyclesAndItsIndeterminateStateLooksUnchecked) {
  HWND box = Child("Button", "三态", BS_AUTO3STATE, 1011, {20, 20, 160, 40});
  Skin();
  // BS_AUTO3STATE goes unchecked, checked, indeterminate and back to unchecked, one step per
  // click.
  Click(box);
  ASSERT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  COLORREF checked = BoxPixel(box);
  Click(box);
  ASSERT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_INDETERMINATE);
  COLORREF indeterminate = BoxPixel(box);
  Click(box);
  ASSERT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(BoxPixel(box), kBoxColors[5]);  // focused, unchecked
  // The indeterminate box is drawn with the same record as a focused unchecked one, record 5.
  EXPECT_EQ(indeterminate, kBoxColors[5]);
  EXPECT_EQ(checked, kBoxColors[6]);
  EXPECT_EQ(Clicks(box), 3);
  // BM_SETCHECK keeps the bits of the state word it does not own.
  SendMessageA(box, BM_SETSTATE, TRUE, 0);
  SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(SendMessageA(box, BM_GETSTATE, 0, 0) & (BST_PUSHED | BST_CHECKED), BST_PUSHED | BST_CHECKED);
}

TEST_F(SkinButtons, AnAutomaticRadioUnchecksOnlyItsGroup) {
  // A group runs from a WS_GROUP control up to the next one, so first, second, check and third
  // form one group and other starts a new one.
  HWND first = Child("Button", "一", BS_AUTORADIOBUTTON | WS_GROUP, 1020, {20, 20, 160, 40});
  HWND second = Child("Button", "二", BS_AUTORADIOBUTTON, 1021, {20, 40, 160, 60});
  HWND check = Child("Button", "勾", BS_AUTOCHECKBOX, 1022, {20, 60, 160, 80});
  HWND third = Child("Button", "三", BS_AUTORADIOBUTTON, 1023, {20, 80, 160, 100});
  HWND other = Child("Button", "另一组", BS_AUTORADIOBUTTON | WS_GROUP, 1024, {20, 100, 160, 120});
  Skin();
  SendMessageA(first, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(third, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(other, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
  // Clicking second has to uncheck first and third, skip the check box and leave other alone.
  Click(second);
  EXPECT_EQ(SendMessageA(second, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(first, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(third, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(other, BM_GETCHECK, 0, 0), BST_CHECKED);  // another group
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);  // not a radio
  // first is unchecked and unfocused, so it shows record 0; other is checked and unfocused, so it
  // shows record 1.
  EXPECT_EQ(BoxPixel(first), kBoxColors[0]);
  EXPECT_EQ(BoxPixel(other), kBoxColors[1]);
  EXPECT_EQ(Clicks(second), 1);
}

TEST_F(SkinButtons, HeldDownAnUncheckedRadioKeepsItsLookAndACheckBoxShowsSelected) {
  HWND radio = Child("Button", "单选", BS_AUTORADIOBUTTON | WS_GROUP, 1030, {20, 20, 160, 40});
  HWND box = Child("Button", "复选", BS_AUTOCHECKBOX | WS_GROUP, 1031, {20, 50, 160, 70});
  Skin();
  // While held, the radio shows no pending change; it checks only on release.
  SendMessageA(radio, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(SendMessageA(radio, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(BoxPixel(radio), kBoxColors[5]);  // focused by the press, still unchecked
  SendMessageA(radio, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(SendMessageA(radio, BM_GETCHECK, 0, 0), BST_CHECKED);
  SendMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  // A held check box shows record 1, SELECTED, before its state changes.
  EXPECT_EQ(BoxPixel(box), kBoxColors[1]);
  SendMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(SkinButtons, DisabledCheckedBoxesFallBackToDisabledThenSelected) {
  struct Case {
    int id;
    COLORREF box;
  } cases[] = {{2001, kBoxColors[4]}, {kNoGrayed, kBoxColors[2]}, {kNoGrayedNoDisabledBox, kBoxColors[1]}};
  std::vector<HWND> boxes;
  int y = 20;
  for (const Case& c : cases) {
    // Each box is 20 pixels high, placed 30 pixels below the previous one.
    boxes.push_back(Child("Button", "禁用", BS_AUTOCHECKBOX | WS_DISABLED, c.id, {20, y, 160, y + 20}));
    y += 30;
  }
  Skin();
  for (size_t i = 0; i < boxes.size(); ++i) {
    SendMessageA(boxes[i], BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessageA(boxes[i], BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(BoxPixel(boxes[i]), cases[i].box) << cases[i].id;
  }
}

TEST_F(SkinButtons, ProgressRangeZeroShowsNoBarAndStepItStopsAtTheMaximum) {
  HWND bar = Child(PROGRESS_CLASSA, "", 0, 1040, {20, 20, 220, 40});
  HWND vertical = Child(PROGRESS_CLASSA, "", PBS_VERTICAL, 1041, {240, 20, 260, 120});
  // The ranges and position are set before skinning, so the skinner has to take them over from the
  // control.
  SendMessageA(bar, PBM_SETRANGE32, 0, 0);
  SendMessageA(vertical, PBM_SETRANGE32, 0, 10);
  SendMessageA(vertical, PBM_SETPOS, 5, 0);
  Skin();
  auto* skinner = dynamic_cast<skin::ProgressSkin*>(skin::FindSkinner(bar));
  ASSERT_NE(skinner, nullptr);
  // Emulating() is awaited because the skinner may take over the control's values after
  // AttachWindowSkin returns.
  ASSERT_TRUE(WaitFor([&] { return skinner->Emulating(); }, 5000));
  RECT client;
  GetClientRect(bar, &client);
  EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 0);
  // With range 0..0 no bar is drawn, so x = 2 shows the trough.
  EXPECT_EQ(Pixel(bar, 2, client.bottom / 2), kTrough);  // range 0..0: no bar
  // PBM_SETRANGE32 returns the old range packed low word low, high word high: 0 and 0.
  EXPECT_EQ(SendMessageA(bar, PBM_SETRANGE32, 0, 10), MAKELONG(0, 0));
  // PBM_SETSTEP returns the old step, 10, which the skinner read from the control. The new step is
  // 3.
  EXPECT_EQ(SendMessageA(bar, PBM_SETSTEP, 3, 0), 10);  // the control's own step, learnt
  EXPECT_EQ(SendMessageA(bar, PBM_SETPOS, 9, 0), 0);
  // STEPIT returns the old position 9. 9 + 3 = 12 is clamped to the maximum 10.
  EXPECT_EQ(SendMessageA(bar, PBM_STEPIT, 0, 0), 9);
  EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 10);
  EXPECT_EQ(SendMessageA(bar, PBM_STEPIT, 0, 0), 10);
  EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 10);  // stays at the maximum
  // At the maximum the bar reaches the right edge.
  EXPECT_EQ(Pixel(bar, client.right - 2, client.bottom / 2), kBar);
  PBRANGE range = {};
  // With TRUE the return value is the low limit and the structure gets both limits.
  EXPECT_EQ(SendMessageA(bar, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range)), 0);
  EXPECT_EQ(range.iHigh, 10);
  // The previous bar colour is reported as CLR_DEFAULT.
  EXPECT_EQ(SendMessageA(bar, PBM_SETBARCOLOR, 0, RGB(1, 2, 3)), static_cast<LRESULT>(CLR_DEFAULT));

  // A vertical bar grows from the bottom.
  auto* standing = dynamic_cast<skin::ProgressSkin*>(skin::FindSkinner(vertical));
  ASSERT_TRUE(standing && WaitFor([&] { return standing->Emulating(); }, 5000));
  GetClientRect(vertical, &client);
  EXPECT_EQ(SendMessageA(vertical, PBM_GETPOS, 0, 0), 5);
  // Position 5 of 0..10 fills the lower half, so a pixel near the bottom is bar and one near the
  // top is trough.
  EXPECT_EQ(Pixel(vertical, client.right / 2, client.bottom - 3), kBar);
  EXPECT_EQ(Pixel(vertical, client.right / 2, 3), kTrough);

  // Let go, the control has the values the skinner kept.
  ASSERT_EQ(DetachWindowSkin(parent->Window()), 1);
  EXPECT_EQ(skin::FindSkinner(bar), nullptr);
  // After detaching, the control reports position 10, and PBM_GETRANGE with FALSE returns the high
  // limit 10. Both come from the skinner's values.
  EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 10);
  EXPECT_EQ(SendMessageA(bar, PBM_GETRANGE, FALSE, 0), 10);
}

TEST_F(SkinButtons, AGroupBoxWithoutTextDrawsItsFrameFromTheMiddleOfOneLine) {
  HWND group = Child("Button", "", BS_GROUPBOX, 1050, {20, 20, 220, 120});
  HWND inside = Child("Button", "框内", BS_AUTOCHECKBOX | WS_GROUP, 1051, {40, 60, 160, 80});
  Skin();
  // The group skin's TRANSPARENT property shows as WS_EX_TRANSPARENT on the control.
  EXPECT_TRUE(GetWindowLongA(group, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
  HDC dc = GetDC(group);
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SIZE line;
  // The frame line lies at half the font's line height, measured with the font every child was
  // given. For example, cy = 13 puts it at y = 6.
  GetTextExtentPoint32A(dc, "A", 1, &line);
  ReleaseDC(group, dc);
  RedrawWindow(group, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  int top = line.cy / 2;
  EXPECT_EQ(Pixel(group, 100, top), kFrameLine);
  // One row above the line the frame's client fill shows through the transparent group box.
  EXPECT_EQ(Pixel(group, 100, top - 1), testing_support::kFill);
  EXPECT_EQ(Pixel(group, 2, top), kFrameLine);  // no caption gap without text
  // The control inside stays on top of the box.
  EXPECT_EQ(BoxPixel(inside), kBoxColors[0]);
}

TEST_F(SkinButtons, AButtonIsNotClickableInItsMagentaCorners) {
  HWND button = Child("Button", "角", BS_PUSHBUTTON, 1060, {20, 20, 120, 50});
  Skin();
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  // GetWindowRgn returns ERROR when the window has no region, so this also checks that skinning
  // set one.
  ASSERT_NE(GetWindowRgn(button, region), ERROR);
  // The 3 x 3 key corners of the 100 x 30 button are cut out: (0,0) and (99,29) lie outside, (3,3)
  // inside.
  EXPECT_FALSE(PtInRegion(region, 0, 0));
  EXPECT_FALSE(PtInRegion(region, 99, 29));
  EXPECT_TRUE(PtInRegion(region, 3, 3));
  EXPECT_TRUE(PtInRegion(region, 50, 15));
  DeleteObject(region);
  POINT corner = {0, 0}, middle = {50, 15};
  ClientToScreen(button, &corner);
  ClientToScreen(button, &middle);
  // Hit testing follows the region: a click on a cut corner goes to the window behind it.
  EXPECT_NE(WindowFromPoint(corner), button);
  EXPECT_EQ(WindowFromPoint(middle), button);
  // A new size cuts the new corners.
  SetWindowPos(button, nullptr, 0, 0, 150, 40, SWP_NOMOVE | SWP_NOZORDER);
  region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(button, region), ERROR);
  EXPECT_FALSE(PtInRegion(region, 149, 39));
  EXPECT_TRUE(PtInRegion(region, 146, 36));
  DeleteObject(region);
}

TEST_F(SkinButtons, StaticsAndButtonsShowTheSkinnedClientAroundThem) {
  HWND text = Child("Static", "文字", SS_LEFT, 1070, {20, 20, 200, 40});
  // Its id is kKeptOut, so the parent's WM_SKIN_QUERYSKIP answer keeps it unskinned.
  HWND kept = Child("Static", "留下", SS_LEFT, kKeptOut, {20, 50, 200, 70});
  HWND ownerDraw = Child("Button", "自绘", BS_OWNERDRAW, 1071, {20, 80, 120, 100});
  HWND ownerDrawStatic = Child("Static", "", SS_OWNERDRAW, 1072, {20, 110, 120, 130});
  Skin();
  EXPECT_NE(skin::FindSkinner(text), nullptr);
  EXPECT_EQ(skin::FindSkinner(kept), nullptr);
  EXPECT_EQ(skin::FindSkinner(ownerDraw), nullptr);  // owner-draw keeps its owner's look
  EXPECT_EQ(skin::FindSkinner(ownerDrawStatic), nullptr);
  // Right of the text, the frame's client shows through; the kept-out static is painted
  // with it too.
  EXPECT_EQ(Pixel(text, 170, 10), testing_support::kFill);
  // The kept-out static is repainted with erase to show that it also paints with the frame's
  // client fill.
  RedrawWindow(kept, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  EXPECT_EQ(Pixel(kept, 170, 10), testing_support::kFill);
  HDC dc = GetDC(text);
  // The frame answers a skinned static's colour query with the stock null brush, so nothing is
  // filled behind its text.
  EXPECT_EQ(SendMessageA(parent->Window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                         reinterpret_cast<LPARAM>(text)),
            reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH)));
  ReleaseDC(text, dc);
  // New text repaints at once, on the same background.
  SetWindowTextA(text, "新的文字");
  EXPECT_EQ(Pixel(text, 170, 10), testing_support::kFill);
}

}  // namespace
