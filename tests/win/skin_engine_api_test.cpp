#include "skin/engine/skin_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

// Until the engine's machinery exists, each operation fails honestly with "unsupported".
TEST(SkinEngineApi, UnbuiltOperationsFailWithUnsupported) {
  HWND w = GetDesktopWindow();
  RECT r = {0, 0, 10, 10};
  int i = 0;
  std::function<int()> calls[] = {
      [] { return StartSkinEngine(GetModuleHandleA(nullptr), "Demo", 0, 0); },
      [] { return OpenSkinFile("skin\\skin.dll"); },
      [] { return OpenSkinResource(nullptr, "SKIN", "SKIN"); },
      [=] { return AttachWindowSkin(w, "Dialog"); },
      [=] { return AttachMenuFrameSkin(w, nullptr); },
      [=] { return AttachShapedWindowSkin(w, "timer"); },
      [=] { return DetachWindowSkin(w); },
      [] { return SetDefaultDialogObject("MiniDialog"); },
      [=] { return RegisterSkinChangeNotify(w, 0); },
      [=] { return EnableSkinScrollbars(w, 3); },
      [=] { return EnableFrameButton(w, "close", FALSE); },
      [&] { return GetFrameButtonState(w, "close", &i); },
      [=] { return RedrawFrameArea(w, "caption"); },
      [] { return OpenPopupMenu(nullptr, 0, 0, 0, nullptr); },
      [] { return FindSkinObject("Dialog") != nullptr ? 1 : 0; },
      [] { return CreateObjectImageList("icons") != nullptr ? 1 : 0; },
      [&] { return DrawObjectImage(nullptr, "NORMAL.IMAGE", nullptr, &r); },
      [&] { return GetObjectInt(nullptr, "CONTROLID", &i); },
      [] { return ShowSkinTip(0, "tip", nullptr); },
      [] { return SkinReserved1(); },
      [] { return SkinReserved2(); },
  };
  int index = 0;
  for (auto& call : calls) {
    std::thread([&] {
      EXPECT_EQ(GetSkinError(), SKINERR_NONE) << index;
      EXPECT_EQ(call(), 0) << index;
      EXPECT_EQ(GetSkinError(), SKINERR_UNSUPPORTED) << index;
    }).join();
    ++index;
  }
}

TEST(SkinEngineApi, ErrorCodesArePerThread) {
  AttachWindowSkin(GetDesktopWindow(), "Dialog");
  ASSERT_EQ(GetSkinError(), SKINERR_UNSUPPORTED);
  int other = -1;
  std::thread([&] { other = GetSkinError(); }).join();
  EXPECT_EQ(other, SKINERR_NONE);
}

}  // namespace
