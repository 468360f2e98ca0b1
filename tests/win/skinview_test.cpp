// The skin gallery as a person starts it: with the default skin beside it, every
// control kind on a skinned frame that fits the screen, and --shot saving its picture.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "skin/file/skin.h"
#include "skin/file/value_types.h"
#include "skin/image/image.h"
#include "support/process_fixture.h"
#include "tools/skinview/gallery_ids.h"
#include "support/wait.h"

namespace {

using testing_support::BuildBinDir;
using testing_support::ChildProcess;

HWND WaitForGallery(const ChildProcess& process) {
  HWND found = nullptr;
  testing_support::WaitFor([&] {
    found = FindWindowA("QuornixSkinGallery", nullptr);
    DWORD owner = 0;
    if (found) GetWindowThreadProcessId(found, &owner);
    return found && owner == process.Id() && IsWindowVisible(found);
  });
  return found;
}

BOOL CALLBACK AddClassName(HWND child, LPARAM classes) {
  char name[64] = {};
  GetClassNameA(child, name, sizeof name);
  reinterpret_cast<std::set<std::string>*>(classes)->insert(name);
  return TRUE;
}

// A visible top-level window of the class that belongs to the process.
HWND VisibleWindowOf(const ChildProcess& process, const char* className) {
  for (HWND w = FindWindowExA(nullptr, nullptr, className, nullptr); w;
       w = FindWindowExA(nullptr, w, className, nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner == process.Id() && IsWindowVisible(w)) return w;
  }
  return nullptr;
}

std::set<std::string> DescendantClasses(HWND window) {
  std::set<std::string> classes;
  EnumChildWindows(window, AddClassName, reinterpret_cast<LPARAM>(&classes));
  return classes;
}

// The colour (0xRRGGBB) of the skin's frame image inside the named piece of "Dialog".
uint32_t FramePieceColor(const skinfile::Skin& skin, const char* property, int x, int y) {
  const skinfile::SkinObject* dialog = skin.FindObject("Dialog");
  skinfile::PropertyValue value;
  if (!dialog || !dialog->FindProperty(property, &value) || value.size != sizeof(skinfile::ImagePiece)) return ~0u;
  skinfile::ImagePiece piece;
  std::memcpy(&piece, value.data, sizeof piece);
  const skinfile::SkinObject* image = skin.FindImage(piece.image);
  if (!image || image->image.empty()) return ~0u;
  return image->image.at(piece.left + x, piece.top + y) & 0xFFFFFF;
}

TEST(SkinView, ShowsEveryControlKindOnASkinnedFrameAndSavesItsPicture) {
  SIZE size;
  {
    ChildProcess gallery;
    ASSERT_TRUE(gallery.Start(BuildBinDir(), "skinview.exe"));
    HWND window = WaitForGallery(gallery);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(GetPropA(window, "OBJECT"), nullptr);  // the frame wears the skin
    EXPECT_EQ(GetMenu(window), nullptr);  // the skinned menu bar holds the menu
    std::set<std::string> classes = DescendantClasses(window);
    for (const char* kind : {"Button", "Static", "Edit", "ListBox", "ComboBox", "ScrollBar", "msctls_progress32",
                             "msctls_trackbar32", "msctls_updown32", "msctls_statusbar32", "SysListView32",
                             "SysHeader32", "SysTreeView32", "SysTabControl32", "ReBarWindow32", "ToolbarWindow32",
                             "SysIPAddress32", "SysDateTimePick32"})
      EXPECT_EQ(classes.count(kind), 1u) << kind;

    // The tip shows, or the status bar says why not; the popup menu (the engine's or,
    // while it has none, the system's) opens and closes with Escape.
    HWND status = GetDlgItem(window, skinview::kIdStatusBar);
    PostMessageA(GetDlgItem(window, skinview::kIdTipButton), BM_CLICK, 0, 0);
    EXPECT_TRUE(testing_support::WaitFor(
        [&] {
          return VisibleWindowOf(gallery, "VeltranixTooltip32") != nullptr ||
                 LOWORD(SendMessageA(status, SB_GETTEXTLENGTHA, 1, 0)) > 0;
        },
        10000));
    PostMessageA(GetDlgItem(window, skinview::kIdPopupMenuButton), BM_CLICK, 0, 0);
    HWND menu = nullptr;
    EXPECT_TRUE(testing_support::WaitFor(
        [&] { return (menu = VisibleWindowOf(gallery, "VeltranixPopupMenuWnd")) != nullptr; }, 10000));
    PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(testing_support::WaitFor([&] { return !IsWindowVisible(menu); }, 10000));

    RECT r;
    GetWindowRect(window, &r);
    size = {r.right - r.left, r.bottom - r.top};
    EXPECT_LE(size.cx, 1024);
    EXPECT_LE(size.cy, 768);
    PostMessageA(window, WM_CLOSE, 0, 0);
    DWORD code = 99;
    ASSERT_TRUE(gallery.WaitForExit(30000, &code));
    EXPECT_EQ(code, 0u);
  }

  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
  ChildProcess shot;
  ASSERT_TRUE(shot.Start(BuildBinDir(), "skinview.exe", "--shot \"" + dir.File("shot.bmp") + "\""));
  DWORD code = 99;
  ASSERT_TRUE(shot.WaitForExit(60000, &code));
  EXPECT_EQ(code, 0u);
  std::string bytes = dir.ReadFile("shot.bmp");
  skinimage::Image picture;
  ASSERT_TRUE(skinimage::DecodeBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), picture));
  EXPECT_EQ(picture.width(), size.cx);
  EXPECT_EQ(picture.height(), size.cy);
  std::set<uint32_t> colours(picture.pixels().begin(), picture.pixels().end());
  EXPECT_GT(colours.size(), 50u);  // controls and text, not a blank window

  // The left edge and the caption come from the skin's frame image, active or not.
  skinfile::Skin skin;
  ASSERT_TRUE(skin.LoadFile(BuildBinDir() + "skin\\skin.dll"));
  struct Probe {
    int x, y;
    const char* active;
    const char* inactive;
    int pieceX, pieceY;
  } probes[] = {
      {2, size.cy / 2, "ACTIVEFRAME.MIDDLELEFT", "DEACTIVEFRAME.MIDDLELEFT", 2, 0},
      {size.cx / 2, 10, "ACTIVEFRAME.MIDDLETOP", "DEACTIVEFRAME.MIDDLETOP", 0, 10},
  };
  for (const Probe& p : probes) {
    uint32_t seen = picture.at(p.x, p.y) & 0xFFFFFF;
    EXPECT_TRUE(seen == FramePieceColor(skin, p.active, p.pieceX, p.pieceY) ||
                seen == FramePieceColor(skin, p.inactive, p.pieceX, p.pieceY))
        << p.active << ": 0x" << std::hex << seen;
  }
}

}  // namespace
