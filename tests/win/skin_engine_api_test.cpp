#include "skin/engine/skin_engine.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>
#include <utility>

#include "core/bmp_writer.h"
#include "skin/file/skin.h"
#include "support/process_fixture.h"
#include "support/test_skin.h"

namespace {

// Operations whose machinery is still to come fail honestly with "unsupported".
// Before start, the operations that need the engine say so (19); the others, and all of
// them once started, say they are not built (12).
TEST(SkinEngineApi, UnbuiltOperationsFailWithUnsupported) {
  HWND w = GetDesktopWindow();
  struct Case {
    std::function<int()> call;
    bool needsStart;
  } cases[] = {
      {[] { return SkinReserved1(); }, false},
      {[] { return SkinReserved2(); }, false},
  };
  for (bool started : {false, true}) {
    if (started) {
      ASSERT_EQ(StartSkinEngine(GetModuleHandleA(nullptr), "test", 0, 0), 1);
    }
    int index = 0;
    for (auto& c : cases) {
      std::thread([&] {
        EXPECT_EQ(GetSkinError(), SKINERR_NONE) << index;
        EXPECT_EQ(c.call(), 0) << index;
        int expected = c.needsStart && !started ? SKINERR_NOT_STARTED : SKINERR_UNSUPPORTED;
        EXPECT_EQ(GetSkinError(), expected) << index << " started " << started;
      }).join();
      ++index;
    }
  }
  StopSkinEngine();
}

// Each test runs in a process of its own, so this one sees the engine never started.
TEST(SkinEngineApi, OperationsBeforeStartFailWithNotStarted) {
  std::function<int()> calls[] = {
      [] { return OpenSkinFile("skin.dll"); },
      [] { return OpenSkinResource(nullptr, "SKIN", "SKIN"); },
      [] { return SetDefaultDialogObject("MiniDialog"); },
      [] { return ClearDefaultDialogObject(); },
      [] { return RegisterSkinChangeNotify(GetDesktopWindow(), 0); },
      [] { return UnregisterSkinChangeNotify(GetDesktopWindow()); },
      [] { return AttachWindowSkin(GetDesktopWindow(), "Dialog"); },
      [] { return AttachMenuFrameSkin(GetDesktopWindow(), nullptr); },
      [] { return AttachShapedWindowSkin(GetDesktopWindow(), "timer"); },
      [] { return DetachWindowSkin(GetDesktopWindow()); },
      [] { return EnableFrameButton(GetDesktopWindow(), "close", FALSE); },
      [] { return EnableSkinScrollbars(GetDesktopWindow(), 3); },
      [] { return DisableSkinScrollbars(GetDesktopWindow()); },
  };
  for (auto& call : calls) {
    EXPECT_EQ(call(), 0);
    EXPECT_EQ(GetSkinError(), SKINERR_NOT_STARTED);
  }
  StopSkinEngine();  // never started: nothing happens
  int other = -1;
  std::thread([&] { other = GetSkinError(); }).join();
  EXPECT_EQ(other, SKINERR_NONE);
}

// A skin file written by our own writer: a frame object, the skin information and an image list.
std::string WriteSkin(const testing_support::ScratchProgramDir& dir, int imageWidth) {
  skinfile::Skin skin;
  auto dialog = skinfile::SkinObject::Create(1, {});
  dialog->SetName("Dialog");
  skinfile::FontValue font = {};
  font.font.height = -12;
  font.color = 0x123456;
  dialog->SetProperty("CAPTIONFONT", &font, sizeof font);
  skin.Put(std::move(dialog));
  auto info = skinfile::SkinObject::Create(25, {});
  info->SetName("info");
  skin.Put(std::move(info));
  auto list = skinfile::SkinObject::Create(39, {});
  list->SetName("icons");
  skinfile::ImagePiece piece = {};
  std::strcpy(piece.image, "strip");
  piece.right = imageWidth;
  piece.bottom = 32;
  list->Put(skinfile::kCommonPrefixSize + 16, piece);
  skin.Put(std::move(list));
  auto image = skinfile::SkinObject::Create(skinfile::kImageType, {});
  image->SetName("strip");
  image->imageFormat = 1;
  image->imageData = quornix::Bmp24(imageWidth, 32, [](int, int) { return RGB(0x40, 0x40, 0x40); });
  skin.Put(std::move(image));
  std::vector<uint8_t> bytes = skin.Save();
  dir.WriteFile("skin.dll", std::string(bytes.begin(), bytes.end()));
  return dir.File("skin.dll");
}

LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER + 1) SetWindowLongPtrA(window, GWLP_USERDATA, GetWindowLongPtrA(window, GWLP_USERDATA) + 1);
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(SkinEngineApi, LoadsSkinsAndReadsObjects) {
  ASSERT_EQ(StartSkinEngine(GetModuleHandleA(nullptr), "Demo", 0, 0), 1);
  EXPECT_EQ(GetSkinError(), SKINERR_NONE);
  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};

  EXPECT_EQ(OpenSkinFile(dir.File("missing.dll").c_str()), 0);
  EXPECT_EQ(GetSkinError(), 4);
  EXPECT_EQ(FindSkinObject("Dialog"), nullptr);
  EXPECT_EQ(GetSkinError(), SKINERR_NOT_FOUND);

  WNDCLASSA wc = {};
  wc.lpfnWndProc = CountingProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "SkinChangeCounter";
  RegisterClassA(&wc);
  HWND window = CreateWindowA("SkinChangeCounter", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(RegisterSkinChangeNotify(window, 0), 1);
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), 1);  // 1025 sent at once

  std::string path = WriteSkin(dir, 64);
  ASSERT_EQ(OpenSkinFile(path.c_str()), 1);
  EXPECT_EQ(GetSkinError(), 0);
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), 2);  // and again after the load

  SkinObject* dialog = FindSkinObject("Dialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(FindSkinObject("dialog"), nullptr);
  LOGFONTA font;
  COLORREF color = 0;
  ASSERT_EQ(GetObjectFont(dialog, "captionfont", &font, &color), 1);
  EXPECT_EQ(font.lfHeight, -12);
  EXPECT_EQ(color, 0x123456u);
  int flag = -1;
  EXPECT_EQ(GetObjectFlag(dialog, "SKINCLIENT", &flag), 1);
  EXPECT_EQ(GetObjectInt(dialog, "SKINCLIENT", &flag), 0);  // a flag is not an integer
  int type = 0;
  EXPECT_EQ(GetObjectType(dialog, &type), 1);
  EXPECT_EQ(type, 1);

  SkinObject* info = FindSkinObject("info");
  int size = 0;
  EXPECT_EQ(GetObjectText(info, "AUTHOR", nullptr, &size), 0);
  EXPECT_EQ(size, 18);  // "Veltranix Builder" and its terminator
  char author[18];
  EXPECT_EQ(GetObjectText(info, "AUTHOR", author, &size), 1);
  EXPECT_STREQ(author, "Veltranix Builder");
  size = 51;
  char empty[51];
  EXPECT_EQ(GetObjectText(info, "EMAIL", empty, &size), 0);  // empty values are not copied
  EXPECT_EQ(size, 1);

  COLORREF key = 0;
  BOOL keyed = FALSE;
  GetSkinTransparency(&key, &keyed);
  EXPECT_EQ(key, 0xFF00FFu);
  EXPECT_TRUE(keyed);

  HIMAGELIST list = CreateObjectImageList("icons");
  ASSERT_NE(list, nullptr) << GetSkinError();
  EXPECT_EQ(ImageList_GetImageCount(list), 8);  // 64 x 32 in 16 x 16 cells: two rows of four
  ImageList_Destroy(list);
  EXPECT_EQ(CreateObjectImageList("Dialog"), nullptr);
  EXPECT_EQ(GetSkinError(), SKINERR_NOT_IMAGELIST);
  EXPECT_EQ(CreateObjectImageList("nope"), nullptr);
  EXPECT_EQ(GetSkinError(), SKINERR_NOT_FOUND);

  // An image narrower than one cell yields no whole image.
  ASSERT_EQ(OpenSkinFile(WriteSkin(dir, 8).c_str()), 1);
  EXPECT_EQ(CreateObjectImageList("icons"), nullptr);
  EXPECT_EQ(GetSkinError(), SKINERR_NO_WHOLE_IMAGE);

  // A failed load leaves the current skin as it was.
  dir.WriteFile("bad.dll", "not a skin");
  EXPECT_EQ(OpenSkinFile(dir.File("bad.dll").c_str()), 0);
  EXPECT_EQ(GetSkinError(), 5);
  EXPECT_NE(FindSkinObject("Dialog"), nullptr);

  StopSkinEngine();
  EXPECT_EQ(FindSkinObject("Dialog"), nullptr);
  DestroyWindow(window);
}

// A file whose first 4 bytes promise a 2 GB payload (and whose size makes that a possible
// expansion) cannot be held by a 32-bit process: a bad payload, not an exception.
TEST(SkinEngineApi, AHugePayloadClaimIsABadPayload) {
  ASSERT_EQ(StartSkinEngine(GetModuleHandleA(nullptr), "Demo", 0, 0), 1);
  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
  std::string bytes(4 + 8 * 1024 * 1024 + 64, '\0');
  const int32_t claimed = INT32_MAX;
  std::memcpy(&bytes[0], &claimed, 4);
  dir.WriteFile("huge.dll", bytes);
  EXPECT_EQ(OpenSkinFile(dir.File("huge.dll").c_str()), 0);
  EXPECT_EQ(GetSkinError(), 5);
  StopSkinEngine();
}

// A custom control's property takes its size from the file: a value too small for the
// reader fails as not found instead of being read past its end.
TEST(SkinEngineApi, ReadersRefuseValuesTooSmallForThem) {
  ASSERT_EQ(StartSkinEngine(GetModuleHandleA(nullptr), "Demo", 0, 0), 1);
  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
  skinfile::Skin skin;
  auto custom = skinfile::SkinObject::Create(100, {});
  custom->SetName("custom");
  const struct {
    const char* name;
    int32_t valueType;
    size_t size;
  } stored[] = {{"F", 0, 1}, {"C", 2, 1}, {"P", 3, 1}, {"N", 4, 1}, {"V", 5, 1}, {"G", 6, 1},
                {"I", 7, 1}, {"S", 9, 1}, {"T", 1, 0}, {"WHOLE", 2, 4}};
  for (const auto& p : stored) {
    skinfile::CustomProperty property;
    property.valueType = p.valueType;
    property.name = p.name;
    property.value.assign(p.size, 0x41);
    custom->customProperties.push_back(property);
  }
  skin.Put(std::move(custom));
  std::vector<uint8_t> bytes = skin.Save();
  dir.WriteFile("custom.dll", std::string(bytes.begin(), bytes.end()));
  ASSERT_EQ(OpenSkinFile(dir.File("custom.dll").c_str()), 1);
  SkinObject* object = FindSkinObject("custom");
  ASSERT_NE(object, nullptr);

  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT rect = {0, 0, 4, 4};
  LOGFONTA font;
  COLORREF color;
  DWORD raw;
  int number, size = 10;
  char text[10];
  const std::pair<const char*, std::function<int()>> readers[] = {
      {"font", [&] { return GetObjectFont(object, "F", &font, &color); }},
      {"colour", [&] { return GetObjectColor(object, "C", &color); }},
      {"image", [&] { return DrawObjectImage(object, "P", dc, &rect); }},
      {"nine-part", [&] { return DrawObjectNinePart(object, "N", dc, &rect); }},
      {"nine-part frame", [&] { return DrawObjectNinePartFrame(object, "N", dc, &rect); }},
      {"value", [&] { return GetObjectValue(object, "V", &raw); }},
      {"flag", [&] { return GetObjectFlag(object, "G", &number); }},
      {"int", [&] { return GetObjectInt(object, "I", &number); }},
      {"text style", [&] { return DrawObjectText(object, "S", dc, &rect, "x", 1, 0); }},
      {"text", [&] { return GetObjectText(object, "T", text, &size); }},
  };
  for (const auto& reader : readers) {
    EXPECT_EQ(CreateObjectImageList("custom"), nullptr);  // sets another code first
    ASSERT_EQ(GetSkinError(), SKINERR_NOT_IMAGELIST);
    EXPECT_EQ(reader.second(), 0) << reader.first;
    EXPECT_EQ(GetSkinError(), SKINERR_NOT_FOUND) << reader.first;
  }
  EXPECT_EQ(GetObjectColor(object, "whole", &color), 1);  // a value of the full size reads
  EXPECT_EQ(color, 0x41414141u);

  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  StopSkinEngine();
}

}  // namespace
