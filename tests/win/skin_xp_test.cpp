// The XP path, in a program that Wine runs as Windows XP (its test setting gives this
// executable that version alone): engine start records the system button procedure,
// and a skinned button whose saved procedure reads back as a handle passes what it
// does not handle to that procedure.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/core/engine_state.h"
#include "skin/file/object_types.h"
#include "skin/file/skin.h"
#include "skin/core/window_registry.h"
#include "skin/engine/skin_engine.h"
#include "support/process_fixture.h"
#include "support/test_skin.h"
#include "support/wait.h"

namespace {

WNDPROC wideBelow = nullptr;
std::vector<UINT> wideSaw;

LRESULT CALLBACK WideProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  wideSaw.push_back(message);
  return CallWindowProcW(wideBelow, window, message, wParam, lParam);
}

// The frame test skin with a see-through check-box object.
std::string WriteXpSkin(const testing_support::ScratchProgramDir& dir) {
  skinfile::Skin skin;
  EXPECT_TRUE(skin.LoadFile(testing_support::WriteSkin(dir, "base.skin", "Dialog", false)));
  auto box = skinfile::SkinObject::Create(skinfile::kCheckBoxType, {});
  box->SetName("check");
  int32_t on = 1;
  box->SetProperty("TRANSPARENT", &on, 4);
  skin.Put(std::move(box));
  std::vector<uint8_t> bytes = skin.Save();
  dir.WriteFile("xp.skin", std::string(bytes.begin(), bytes.end()));
  return dir.File("xp.skin");
}

bool Saw(UINT message) {
  for (UINT m : wideSaw)
    if (m == message) return true;
  return false;
}

TEST(SkinXp, StartRecordsTheButtonProcedureAndButtonsPassThroughIt) {
  OSVERSIONINFOA version = {};
  version.dwOSVersionInfoSize = sizeof version;
  ASSERT_TRUE(GetVersionExA(&version));
  ASSERT_EQ(version.dwMajorVersion, 5u) << "the test setup gives this program Windows XP";
  ASSERT_EQ(version.dwMinorVersion, 1u);

  ASSERT_EQ(StartSkinEngine(GetModuleHandleA(nullptr), "Demo", 0, 0), 1);
  EXPECT_EQ(GetSkinError(), 0);
  EXPECT_EQ(skin::Engine().osCode, 7);
  ASSERT_NE(skin::Engine().xpButtonProc, nullptr);
  WNDCLASSA registered = {};
  EXPECT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), "Veltranix_XP_Compatible", &registered));

  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
  ASSERT_EQ(OpenSkinFile(WriteXpSkin(dir).c_str()), 1);
  HWND frame = CreateWindowExA(0, "STATIC", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  HWND button = CreateWindowExA(0, "BUTTON", "xp", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 10, 120, 24, frame,
                                reinterpret_cast<HMENU>(7), GetModuleHandleA(nullptr), nullptr);
  // A Unicode subclass: read through the ANSI entry point its procedure is a handle.
  wideBelow = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WideProc)));
  ASSERT_GE(static_cast<uintptr_t>(GetWindowLongPtrA(button, GWLP_WNDPROC)), 0xFFFF0000u);

  ASSERT_EQ(AttachWindowSkin(frame, "Dialog"), 1);
  ASSERT_NE(skin::FindSkinner(button), nullptr);

  // What the skinner passes on reaches the button procedure, not the handle's target.
  wideSaw.clear();
  SetWindowTextA(button, "新的");
  char text[16] = {};
  GetWindowTextA(button, text, sizeof text);
  EXPECT_STREQ(text, "新的");
  SendMessageA(button, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_CHECKED, BST_CHECKED);
  EXPECT_FALSE(Saw(WM_SETTEXT));
  EXPECT_FALSE(Saw(BM_GETSTATE));
  // So does the last message of the button.
  DestroyWindow(frame);
  EXPECT_FALSE(IsWindow(button));
  EXPECT_FALSE(Saw(WM_NCDESTROY));
  EXPECT_EQ(skin::FindSkinner(button), nullptr);
  StopSkinEngine();
}

}  // namespace
