// The engine's thread hooks under Wine: new dialogs skinned by the default dialog
// object, menu keys, and keys of disabled accelerators swallowed. Keys are real input.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "skin/engine/skin_engine.h"
#include "skin/file/skin.h"
#include "support/message_spy.h"
#include "support/process_fixture.h"
#include "support/wait.h"

namespace {

std::string WriteFrameSkin(const testing_support::ScratchProgramDir& dir) {
  skinfile::Skin skin;
  auto frame = skinfile::SkinObject::Create(1, {});
  frame->SetName("Dialog");
  skin.Put(std::move(frame));
  std::vector<uint8_t> bytes = skin.Save();
  dir.WriteFile("skin.dll", std::string(bytes.begin(), bytes.end()));
  return dir.File("skin.dll");
}

// Sends the keys as real input, then a Shift press as the last one: once its release
// arrives, everything before it has gone through the hooks.
void Keys(const testing_support::MessageLog& log, std::initializer_list<std::pair<WORD, bool>> keys) {
  std::vector<INPUT> inputs;
  auto add = [&](WORD key, bool down) {
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = key;
    in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    inputs.push_back(in);
  };
  for (const auto& key : keys) add(key.first, key.second);
  add(VK_SHIFT, true);
  add(VK_SHIFT, false);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  EXPECT_TRUE(testing_support::PumpMessages([&] { return log.Contains(WM_KEYUP, VK_SHIFT); }, 5000));
}

class SkinHooks : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(StartSkinEngine(GetModuleHandleA(nullptr), "Demo", 0, 0), 1);
    ASSERT_EQ(OpenSkinFile(WriteFrameSkin(dir).c_str()), 1);
  }
  void TearDown() override { StopSkinEngine(); }
  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
};

INT_PTR CALLBACK EmptyDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

HWND CreateEmptyDialog() {
  struct {
    DLGTEMPLATE t;
    WORD menu, cls, title;
  } tmpl = {};
  tmpl.t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  tmpl.t.cx = 100;
  tmpl.t.cy = 60;
  return CreateDialogIndirectA(GetModuleHandleA(nullptr), &tmpl.t, nullptr, EmptyDialogProc);
}

TEST_F(SkinHooks, NewDialogsTakeTheDefaultDialogObject) {
  HWND plain = CreateEmptyDialog();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(GetPropA(plain, "OBJECT"), nullptr);
  ASSERT_EQ(SetDefaultDialogObject("Dialog"), 1);
  HWND skinned = CreateEmptyDialog();
  ASSERT_NE(skinned, nullptr);
  EXPECT_NE(GetPropA(skinned, "OBJECT"), nullptr);
  ASSERT_EQ(ClearDefaultDialogObject(), 1);
  HWND again = CreateEmptyDialog();
  EXPECT_EQ(GetPropA(again, "OBJECT"), nullptr);
  for (HWND w : {plain, skinned, again}) DestroyWindow(w);
}

TEST_F(SkinHooks, MenuKeysGoToTheSkinnerAndDisabledAcceleratorsAreSwallowed) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "SkinHooksTest";
  RegisterClassA(&wc);
  HMENU menu = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING | MF_GRAYED, 100, "Save");
  AppendMenuA(file, MF_STRING, 101, "Duplicate");
  AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "File");
  HWND window = CreateWindowExA(0, "SkinHooksTest", "Hooks", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200,
                                nullptr, menu, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(AttachWindowSkin(window, "Dialog"), 1);
  // Above the skinner, so it sees what the engine sends the skinned window; it answers
  // menu keys as a menu bar would: the key was used (and the system's menu loop never starts).
  testing_support::MessageLog log;
  log.Only({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SKINMENU_KEY});
  testing_support::MessageSpy spy(window, log, "frame", [](UINT message, WPARAM, LPARAM) {
    return message == WM_SKINMENU_KEY ? std::optional<LRESULT>(1) : std::nullopt;
  });
  ACCEL accels[] = {{FCONTROL | FVIRTKEY, 'S', 100}, {FCONTROL | FVIRTKEY, 'D', 101}};
  HACCEL table = CreateAcceleratorTableA(accels, 2);
  ASSERT_EQ(SetWindowAccelerators(window, table), 1);
  SetForegroundWindow(window);
  SetFocus(window);
  ASSERT_TRUE(testing_support::WaitFor([&] { return GetActiveWindow() == window; }, 3000));

  log.Clear();
  Keys(log, {{VK_CONTROL, true}, {'S', true}, {'S', false}, {'D', true}, {'D', false}, {VK_CONTROL, false}});
  EXPECT_FALSE(log.Contains(WM_KEYDOWN, 'S'));  // its command is grayed
  EXPECT_TRUE(log.Contains(WM_KEYDOWN, 'D'));

  log.Clear();
  Keys(log, {{VK_F10, true}, {VK_F10, false}});
  EXPECT_TRUE(log.Contains(WM_SKINMENU_KEY, VK_F10));
  EXPECT_FALSE(log.Contains(WM_SYSKEYDOWN, VK_F10));  // a used menu key goes no further

  log.Clear();
  Keys(log, {{VK_MENU, true}, {VK_MENU, false}});
  EXPECT_TRUE(log.Contains(WM_SKINMENU_KEY, static_cast<WPARAM>(-1)));
  EXPECT_FALSE(log.Contains(WM_SYSKEYUP, VK_MENU));  // releasing Alt never reaches the window
  EXPECT_FALSE(log.Contains(WM_KEYUP, VK_MENU));

  DestroyAcceleratorTable(table);
  DestroyWindow(window);
}

}  // namespace
