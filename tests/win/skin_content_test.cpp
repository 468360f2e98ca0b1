// The content controls under Wine: the parent's colour answers and who owns their
// brushes, the background that stays put while a list scrolls, border rings, tree
// selections with and without the focus, header item texts, combo box states, and a
// list view with its header.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/bmp_writer.h"
#include "skin/controls/scrolling_skin.h"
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
using SkinObject = skinfile::SkinObject;
using testing_support::MessageLog;
using testing_support::MessageSpy;
using testing_support::WaitFor;

// The colours of the test skin's content objects and of its image's parts.
constexpr COLORREF kBack = RGB(250, 240, 230);
// Colour B of each content object: the text colour set into the device context.
constexpr COLORREF kText = RGB(0, 0, 128);
// Colour C: the background given to read-only and disabled edits.
constexpr COLORREF kDisabled = RGB(210, 220, 200);
constexpr COLORREF kBorderRed = RGB(200, 0, 0);
constexpr COLORREF kActive = RGB(0, 0, 200);
constexpr COLORREF kInactive = RGB(200, 200, 0);
constexpr COLORREF kHeaderBack = RGB(0, 150, 150);
constexpr COLORREF kHeaderItem = RGB(150, 0, 150);
constexpr COLORREF kHeaderText = RGB(0, 0, 0);
// The combo thumb colours in image order: normal, hovered, pressed, disabled.
constexpr COLORREF kThumb[4] = {RGB(255, 128, 0), RGB(0, 255, 255), RGB(128, 0, 255), RGB(128, 128, 128)};
constexpr COLORREF kComboText = RGB(0, 90, 0);
constexpr COLORREF kComboDisabledText = RGB(255, 255, 255);
constexpr COLORREF kComboDisabledBack = RGB(60, 60, 60);

// The background piece: rows that differ from each other, so a shifted copy shows.
COLORREF BackgroundRow(int y) { return RGB(0, 40 + 2 * y, 60); }

// 140 x 100: border ring (0,0)-(20,20); tree items at (0,20) and (0,40); header parts at
// (0,60) and (0,80); combo thumbs at x 20-38, 20 rows each; background at (40,0)-(140,100).
std::vector<uint8_t> ContentBmp() {
  // Example: (50, 10) gives BackgroundRow(10) = RGB(0, 60, 60); (25, 45) gives kThumb[2]; (10, 65)
  // gives kHeaderBack.
  return quornix::Bmp24(140, 100, [](int x, int y) -> uint32_t {
    if (x >= 40) return BackgroundRow(y);
    // Thumbs occupy x 20..37 and y below 80, four rows of 20. The rest of the x 20..39 band is
    // filler.
    if (x >= 20) return x < 38 && y < 80 ? kThumb[y / 20] : RGB(1, 1, 1);
    if (y < 20) return kBorderRed;
    if (y < 40) return kActive;
    if (y < 60) return kInactive;
    if (y < 80) return kHeaderBack;
    return kHeaderItem;
  });
}

// Builds a nine-part piece from the "content" image with the same margin on all four sides.
NinePart Nine(Rect r, int margin) {
  NinePart n = {};
  std::strcpy(n.image, "content");
  n.left = r.left, n.top = r.top, n.right = r.right, n.bottom = r.bottom;
  n.marginLeft = n.marginTop = n.marginRight = n.marginBottom = margin;
  n.mode = 1;
  return n;
}

// Splits a COLORREF into the TextStyle's channels; every other field stays zero.
TextStyle Ink(COLORREF c) {
  TextStyle s = {};
  s.red = GetRValue(c), s.green = GetGValue(c), s.blue = GetBValue(c);
  return s;
}

// A failed ASSERT here leaves only this helper, not the calling test; the message names the
// rejected property.
void Set(SkinObject& o, const char* name, const void* value, size_t size) { ASSERT_TRUE(o.SetProperty(name, value, size)) << name; }

// Gives each content object back colour A, text colour B and disabled colour C. It adds the 20 x
// 20 red ring as BORDER with 2-pixel margins and, when asked, the 100 x 100 background piece.
std::unique_ptr<SkinObject> ContentObject(int32_t type, const char* name, bool background) {
  auto o = SkinObject::Create(type, {});
  o->SetName(name);
  o->Put(kColorAOffset, static_cast<uint32_t>(kBack));
  o->Put(kColorBOffset, static_cast<uint32_t>(kText));
  o->Put(kColorCOffset, static_cast<uint32_t>(kDisabled));
  NinePart border = Nine({0, 0, 20, 20}, 2);
  Set(*o, "BORDER", &border, sizeof border);
  if (background) {
    ImagePiece piece = {};
    std::strcpy(piece.image, "content");
    piece.left = 40, piece.top = 0, piece.right = 140, piece.bottom = 100, piece.mode = 2;
    Set(*o, "BACKGROUND", &piece, sizeof piece);
  }
  return o;
}

std::string WriteContentSkin(const testing_support::ScratchProgramDir& dir) {
  std::string base = testing_support::WriteSkin(dir, "content-base.skin", "Dialog", false);
  Skin skin;
  EXPECT_TRUE(skin.LoadFile(base));
  auto image = SkinObject::Create(kImageType, {});
  image->SetName("content");
  image->imageFormat = 1;
  image->imageData = ContentBmp();
  skin.Put(std::move(image));
  skin.Put(ContentObject(kEditType, "edit", false));
  // Only the list box and the tree get the background piece; the edit and the list view use colour
  // A alone.
  skin.Put(ContentObject(kListBoxType, "list", true));
  skin.Put(ContentObject(kListViewType, "listview", false));
  auto tree = ContentObject(kTreeViewType, "tree", true);
  // The tree's selected item uses the active block with focus and the inactive block without, each
  // with 3-pixel margins.
  NinePart active = Nine({0, 20, 20, 40}, 3), inactive = Nine({0, 40, 20, 60}, 3);
  Set(*tree, "ACTIVEITEM", &active, sizeof active);
  Set(*tree, "INACTIVEITEM", &inactive, sizeof inactive);
  TextStyle white = Ink(RGB(255, 255, 255)), black = Ink(RGB(0, 0, 0));
  Set(*tree, "ACTIVETEXT", &white, sizeof white);
  Set(*tree, "INACTIVETEXT", &black, sizeof black);
  skin.Put(std::move(tree));
  auto header = SkinObject::Create(kHeaderType, {});
  header->SetName("header");
  NinePart headerBack = Nine({0, 60, 20, 80}, 2), headerItem = Nine({0, 80, 20, 100}, 2);
  // The background margins are 6 on the left and 4 on the right; the header test expects text
  // between them.
  headerBack.marginLeft = 6, headerBack.marginRight = 4;
  Set(*header, "BACKGROUND", &headerBack, sizeof headerBack);
  Set(*header, "ITEM", &headerItem, sizeof headerItem);
  TextStyle headerInk = Ink(kHeaderText);
  Set(*header, "TEXTEFFECT", &headerInk, sizeof headerInk);
  skin.Put(std::move(header));
  auto combo = SkinObject::Create(kComboBoxType, {});
  combo->SetName("combo");
  // The red ring is stored just past the combo's font value as a nine-part piece.
  combo->Put(kControlFontOffset + static_cast<int32_t>(sizeof(FontValue)), Nine({0, 0, 20, 20}, 2));
  const char* thumbs[] = {"THUMB.NORMAL", "THUMB.HOVERED", "THUMB.PRESSED", "THUMB.DISABLED"};
  for (int i = 0; i < 4; ++i) {
    // Thumb i is cut from (20, 20i)-(38, 20i+20), the row of kThumb[i].
    NinePart thumb = Nine({20, 20 * i, 38, 20 * i + 20}, 2);
    Set(*combo, thumbs[i], &thumb, sizeof thumb);
  }
  uint32_t back = kBack, disabledBack = kComboDisabledBack, disabledText = kComboDisabledText;
  Set(*combo, "COLOR.BACKCOLOR", &back, 4);
  Set(*combo, "COLOR.DISABLEDBACKGROUND", &disabledBack, 4);
  Set(*combo, "COLOR.DISABLEDTEXT", &disabledText, 4);
  FontValue font = {};
  font.font.height = -12;
  std::strcpy(font.font.faceName, "Tahoma");
  font.color = kComboText;
  Set(*combo, "FONT", &font, sizeof font);
  skin.Put(std::move(combo));
  skin.Put(SkinObject::Create(kScrollBarType, {}));
  std::vector<uint8_t> bytes = skin.Save();
  dir.WriteFile("content.skin", std::string(bytes.begin(), bytes.end()));
  return dir.File("content.skin");
}

constexpr int kOwnerDrawnCombo = 23;
constexpr COLORREF kOwnerItem = RGB(10, 200, 30);

// Draws the items of the owner-drawn combo box in one colour.
LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Fills the whole item rectangle with kOwnerItem, and a new brush is made and deleted for each
  // item.
  if (message == WM_DRAWITEM && wParam == kOwnerDrawnCombo) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    HBRUSH brush = CreateSolidBrush(kOwnerItem);
    FillRect(item->hDC, &item->rcItem, brush);
    DeleteObject(brush);
    return TRUE;
  }
  if (message == WM_MEASUREITEM && wParam == kOwnerDrawnCombo) {
    // Every item of the owner-drawn combo is 16 pixels high.
    reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 16;
    return TRUE;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Pixels of a window as the screen shows them (window co-ordinates).
COLORREF ScreenPixel(HWND window, int x, int y, bool client = true) {
  POINT p = {x, y};
  if (client) {
    ClientToScreen(window, &p);
  } else {
    RECT r;
    GetWindowRect(window, &r);
    p.x += r.left;
    p.y += r.top;
  }
  HDC screen = GetDC(nullptr);
  COLORREF c = GetPixel(screen, p.x, p.y);
  ReleaseDC(nullptr, screen);
  return c;
}

// Covers top up to but not including bottom.
std::vector<COLORREF> Column(HWND window, int x, int top, int bottom) {
  std::vector<COLORREF> out;
  for (int y = top; y < bottom; ++y) out.push_back(ScreenPixel(window, x, y));
  return out;
}

// Column after column, so two blocks are equal only if every pixel is the same at the same place.
std::vector<COLORREF> Block(HWND window, int left, int right, int top, int bottom) {
  std::vector<COLORREF> out;
  for (int x = left; x < right; ++x) {
    std::vector<COLORREF> column = Column(window, x, top, bottom);
    out.insert(out.end(), column.begin(), column.end());
  }
  return out;
}

void Repaint(HWND window) {
  // RDW_FRAME repaints the non-client ring too, RDW_ALLCHILDREN the children; the pump lets queued
  // work finish before pixels are read.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
  testing_support::PumpMessages();
}

COLORREF BrushColour(HBRUSH brush) {
  LOGBRUSH lb = {};
  // Returns CLR_INVALID when GetObjectA fails, so a bad handle never matches a real colour.
  return GetObjectA(brush, sizeof lb, &lb) ? lb.lbColor : CLR_INVALID;
}

// Live GDI objects of the process: the system's count, or (Wine keeps none) the handles
// that name an object, found by their low word.
int LiveGdiObjects() {
  // Both counts compared in a test come from the same branch, since the system count is either
  // always zero or never zero in one run.
  DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  if (count) return static_cast<int>(count);
  int n = 0;
  // Counts each value below 0x10000 that GetObjectType recognises as any kind of GDI object.
  for (UINT_PTR v = 1; v < 0x10000; ++v) n += GetObjectType(reinterpret_cast<HGDIOBJ>(v)) != 0;
  return n;
}

class SkinContent : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(StartSkinEngine(GetModuleHandleA(nullptr), "Demo", 0, 0), 1);
    // Registers the tree view, list view, header and other common control classes used by these
    // tests.
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_WIN95_CLASSES | ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&init);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // The usual system-colour-plus-one form for a class background brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "SkinContentHost";
    RegisterClassA(&wc);
    ASSERT_EQ(OpenSkinFile(WriteContentSkin(dir).c_str()), 1);
    // Topmost, so no other window covers the host while ScreenPixel reads the screen.
    host = CreateWindowExA(WS_EX_TOPMOST, "SkinContentHost", "host",
                           WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | WS_CLIPCHILDREN, 40, 40, 460, 360,
                           nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(host, nullptr);
  }
  void TearDown() override {
    if (IsWindow(host)) DestroyWindow(host);
    StopSkinEngine();
  }
  HWND Child(const char* cls, DWORD style, int id, RECT r, DWORD exStyle = 0, const char* text = "") {
    HWND child = CreateWindowExA(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                                 r.bottom - r.top, host, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
    // Gives each child a stock font, so measured text sizes do not depend on the control's
    // default.
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return child;
  }
  void WearSkin() {
    ASSERT_EQ(AttachWindowSkin(host, "Dialog"), 1);
    // The pump lets the work queued by skinning run; the repaint then redraws everything with the
    // skin.
    testing_support::PumpMessages();  // the posted syncs
    Repaint(host);
  }
  // Null unless the control's skinner is a ScrollingSkin.
  skin::ScrollingSkin* Content(HWND control) { return dynamic_cast<skin::ScrollingSkin*>(skin::FindSkinner(control)); }

  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
  HWND host = nullptr;
};

TEST_F(SkinContent, ParentAnswersEditAndListColoursWithBrushesTheSkinnerOwns) {
  HWND edit = Child("Edit", WS_BORDER, 10, {10, 10, 150, 32}, 0, "text");
  HWND readOnly = Child("Edit", WS_BORDER | ES_READONLY, 11, {10, 40, 150, 62}, 0, "read");
  HWND disabled = Child("Edit", WS_BORDER | WS_DISABLED, 12, {10, 70, 150, 92}, 0, "off");
  HWND list = Child("ListBox", WS_BORDER | LBS_NOINTEGRALHEIGHT, 13, {10, 100, 150, 200});
  HWND plain = Child("Static", SS_LEFT, 14, {200, 10, 260, 30}, 0, "static");
  WearSkin();
  ASSERT_NE(Content(edit), nullptr);
  ASSERT_NE(Content(list), nullptr);

  // What the controls really ask while they paint, as the parent's procedure sees it.
  MessageLog log;
  // Only the three colour queries are recorded, and only those reaching the host's procedure.
  log.Only({WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC, WM_CTLCOLORLISTBOX});
  MessageSpy parent(host, log, "parent");
  for (HWND w : {edit, readOnly, disabled, list}) Repaint(w);
  EXPECT_TRUE(log.Contains(WM_CTLCOLOREDIT));
  EXPECT_TRUE(log.Contains(WM_CTLCOLORLISTBOX));
  // The read-only and disabled edits ask with WM_CTLCOLORSTATIC, not WM_CTLCOLOREDIT.
  for (HWND w : {readOnly, disabled}) {
    bool asked = false;
    for (const auto& e : log.Entries()) asked |= e.message == WM_CTLCOLORSTATIC && e.lParam == reinterpret_cast<LPARAM>(w);
    EXPECT_TRUE(asked);
  }

  // A memory DC receives the colours the host sets, without touching any real window.
  HDC dc = CreateCompatibleDC(nullptr);
  struct Case {
    UINT message;
    HWND control;
    COLORREF back;
  } cases[] = {{WM_CTLCOLOREDIT, edit, kBack},
               {WM_CTLCOLORSTATIC, readOnly, kDisabled},
               {WM_CTLCOLORSTATIC, disabled, kDisabled},
               {WM_CTLCOLORLISTBOX, list, kBack}};
  std::vector<HBRUSH> brushes;
  for (const Case& c : cases) {
    // Starting from unlikely colours shows that the answer really sets both.
    SetBkColor(dc, RGB(1, 2, 3));
    SetTextColor(dc, RGB(4, 5, 6));
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageA(host, c.message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(c.control)));
    // The read-only and disabled edits get colour C (kDisabled); the others get colour A (kBack).
    // All get colour B as text.
    EXPECT_EQ(BrushColour(brush), c.back) << c.message;
    EXPECT_EQ(GetBkColor(dc), c.back) << c.message;
    EXPECT_EQ(GetTextColor(dc), kText) << c.message;
    // The same brush every time: nothing is made per answer.
    for (int i = 0; i < 50; ++i)
      EXPECT_EQ(SendMessageA(host, c.message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(c.control)),
                reinterpret_cast<LRESULT>(brush));
    brushes.push_back(brush);
  }
  // A control without a content skinner gets the parent's own answer.
  LRESULT other = SendMessageA(host, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(plain));
  for (HBRUSH b : brushes) EXPECT_NE(other, reinterpret_cast<LRESULT>(b));
  DeleteDC(dc);

  // The edit's empty room shows the skin's back colour.
  RECT r;
  GetClientRect(edit, &r);
  // x = r.right - 3 is past the short text "text", so it shows the empty area of the edit.
  EXPECT_TRUE(WaitFor([&] { return ScreenPixel(edit, r.right - 3, r.bottom / 2) == kBack; }, 3000));

  // A new skin object makes new brushes and deletes the old ones; so does the end.
  ASSERT_EQ(OpenSkinFile(dir.File("content.skin").c_str()), 1);
  testing_support::PumpMessages();
  for (HBRUSH b : brushes) EXPECT_EQ(GetObjectType(b), 0u);
  HDC dc2 = CreateCompatibleDC(nullptr);
  auto fresh = reinterpret_cast<HBRUSH>(
      SendMessageA(host, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc2), reinterpret_cast<LPARAM>(edit)));
  DeleteDC(dc2);
  EXPECT_EQ(GetObjectType(fresh), static_cast<DWORD>(OBJ_BRUSH));
  // Detaching removes the skinners and, with them, the brushes they made.
  ASSERT_EQ(DetachWindowSkin(host), 1);
  EXPECT_EQ(GetObjectType(fresh), 0u);
}

TEST_F(SkinContent, ManyRepaintsLeaveNoGdiObjectsBehind) {
  HWND edit = Child("Edit", WS_BORDER, 10, {10, 10, 150, 32}, WS_EX_CLIENTEDGE, "text");
  HWND list = Child("ListBox", WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 13, {10, 40, 150, 160}, WS_EX_CLIENTEDGE);
  HWND tree = Child(WC_TREEVIEWA, TVS_HASLINES, 15, {160, 10, 300, 160}, WS_EX_CLIENTEDGE);
  for (int i = 0; i < 30; ++i) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
  TVINSERTSTRUCTA insert = {};
  insert.hParent = TVI_ROOT;
  insert.item.mask = TVIF_TEXT;
  insert.item.pszText = const_cast<char*>("node");
  // TVM_INSERTITEMA returns the new item, which becomes the caret so the tree draws a selection.
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
  WearSkin();
  SetFocus(tree);
  auto repaintAll = [&](int rounds) {
    for (int i = 0; i < rounds; ++i)
      for (HWND w : {edit, list, tree})
        RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
  };
  // The first rounds build the kept copies of skin pieces; the count is taken after them so only
  // later growth shows.
  repaintAll(3);  // drawn copies of skin pieces are made once and kept
  int before = LiveGdiObjects();
  repaintAll(200);
  int after = LiveGdiObjects();
  EXPECT_GT(before, 0);
  // A small allowance of 2 covers incidental objects; anything made per repaint would add
  // hundreds.
  EXPECT_LE(after, before + 2) << "GDI objects grew over 600 repaints";
}

TEST_F(SkinContent, ListBackgroundStaysWhileItemsScrollByWheelAndSelectedItemsStayOpaque) {
  HWND list = Child("ListBox", WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY, 13, {10, 10, 200, 170});
  for (int i = 0; i < 60; ++i) {
    std::string text = "row " + std::to_string(i);
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  WearSkin();
  RECT client;
  GetClientRect(list, &client);
  // Right of every item's text, so the column shows only background and selection.
  int x = client.right - 8;  // right of every item's text
  std::vector<COLORREF> before;
  // The top row must equal BackgroundRow(0), meaning the piece is drawn from its first row at the
  // client's top.
  ASSERT_TRUE(WaitFor([&] {
    before = Column(list, x, 0, client.bottom);
    return before.front() == BackgroundRow(0);
  }, 3000)) << std::hex << before.front();
  // The piece's rows differ, so a background drawn with an offset would not match before.
  EXPECT_NE(before.front(), before.back());  // the background is not one colour

  // A block over the item texts at the left, rows 0..39, compared after the scroll to show the
  // items moved.
  std::vector<COLORREF> textBefore = Block(list, 2, 60, 0, 40);
  // One wheel notch toward the user, which scrolls the list down.
  SendMessageA(list, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(60, 60));
  testing_support::PumpMessages();
  EXPECT_GT(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 0);
  EXPECT_EQ(Column(list, x, 0, client.bottom), before);      // the background did not move
  EXPECT_NE(Block(list, 2, 60, 0, 40), textBefore);  // the items did

  // The selected item is drawn in the highlight colour over the background.
  int top = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
  SendMessageA(list, LB_SETCURSEL, top + 1, 0);
  RECT item;
  SendMessageA(list, LB_GETITEMRECT, top + 1, reinterpret_cast<LPARAM>(&item));
  Repaint(list);
  // The selected row is filled with the system highlight colour even at the background column.
  EXPECT_EQ(ScreenPixel(list, x, (item.top + item.bottom) / 2), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), top + 1);

  // Keyboard and scroll-bar scrolling keep the background too.
  SendMessageA(list, WM_VSCROLL, SB_PAGEDOWN, 0);
  SendMessageA(list, WM_KEYDOWN, VK_NEXT, 0);
  testing_support::PumpMessages();
  Repaint(list);
  EXPECT_GT(SendMessageA(list, LB_GETTOPINDEX, 0, 0), top);
  std::vector<COLORREF> after = Column(list, x, 0, client.bottom);
  // Each pixel must be the background row at the same y or the highlight of the selected row if it
  // is in view.
  for (size_t y = 0; y < after.size(); ++y)
    EXPECT_TRUE(after[y] == before[y] || after[y] == GetSysColor(COLOR_HIGHLIGHT)) << y;
}

TEST_F(SkinContent, BorderRingComesFromTheSkinOnlyWhereTheControlHasAnEdge) {
  HWND edged = Child("ListBox", LBS_NOINTEGRALHEIGHT, 13, {10, 10, 150, 110}, WS_EX_CLIENTEDGE);
  HWND flat = Child("ListBox", LBS_NOINTEGRALHEIGHT, 14, {170, 10, 310, 110});
  WearSkin();
  RECT w;
  GetWindowRect(edged, &w);
  int width = w.right - w.left, height = w.bottom - w.top;
  // The edge width sets how deep into the window the ring should reach.
  int ex = GetSystemMetrics(SM_CXEDGE);
  struct Case {
    int x, y;
    bool red;
  } cases[] = {{0, 0, true},         {ex - 1, height / 2, true}, {width - 1, height - 1, true},
               {width / 2, 0, true}, {width / 2, height - 1, true}, {ex + 3, height / 2, false}};
  for (const Case& c : cases)
    EXPECT_TRUE(WaitFor([&] { return (ScreenPixel(edged, c.x, c.y, false) == kBorderRed) == c.red; }, 3000))
        << c.x << "," << c.y;
  // Without WS_EX_CLIENTEDGE no ring is drawn.
  EXPECT_NE(ScreenPixel(flat, 0, 0, false), kBorderRed);
}

TEST_F(SkinContent, TreeSelectionIsTheSkinsWithFocusOrShowSelAlwaysElseTheTreesOwn) {
  HWND plain = Child(WC_TREEVIEWA, TVS_HASLINES, 15, {10, 10, 200, 150});
  HWND always = Child(WC_TREEVIEWA, TVS_HASLINES | TVS_SHOWSELALWAYS, 16, {220, 10, 410, 150});
  HWND other = Child("Edit", WS_BORDER, 17, {10, 170, 100, 190});
  std::vector<HTREEITEM> items;
  for (HWND tree : {plain, always})
    for (const char* text : {"alpha", "beta", "gamma"}) {
      TVINSERTSTRUCTA insert = {};
      insert.hParent = TVI_ROOT;
      insert.hInsertAfter = TVI_LAST;
      insert.item.mask = TVIF_TEXT;
      insert.item.pszText = const_cast<char*>(text);
      items.push_back(reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert))));
    }
  // items[0..2] belong to plain and items[3..5] to always; each tree selects its "beta".
  SendMessageA(plain, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(items[1]));
  SendMessageA(always, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(items[4]));
  WearSkin();
  // TVM_GETITEMRECT takes the item handle in the first bytes of the RECT; TRUE asks for the text
  // rectangle only.
  auto textRect = [](HWND tree, HTREEITEM item) {
    RECT r = {};
    std::memcpy(&r, &item, sizeof item);
    SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r));
    return r;
  };
  auto corner = [&](HWND tree) {
    HTREEITEM selected = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    RECT r = textRect(tree, selected);
    Repaint(tree);
    // The pixel one in from the top-left of the selected item's text rectangle shows which
    // selection look is drawn.
    return ScreenPixel(tree, r.left + 1, r.top + 1);
  };
  // Focus on the edit, so neither tree has it.
  SetFocus(other);
  testing_support::PumpMessages();
  // Without the focus: the plain tree draws its selection itself, the other one the inactive look.
  COLORREF plainCorner = corner(plain);
  EXPECT_NE(plainCorner, kActive);
  EXPECT_NE(plainCorner, kInactive);
  EXPECT_EQ(corner(always), kInactive);
  // With the focus: the active look.
  SetFocus(plain);
  testing_support::PumpMessages();
  EXPECT_EQ(corner(plain), kActive);
  EXPECT_EQ(corner(always), kInactive);

  // A click selects the item under it (the tree's own data) and shows it active.
  RECT gamma = textRect(plain, items[2]);
  // The tree tracks the press until a button message arrives: the release waits in the queue.
  PostMessageA(plain, WM_LBUTTONUP, 0, MAKELPARAM(gamma.left + 3, (gamma.top + gamma.bottom) / 2));
  // The press is sent synchronously, after the release was posted, so the press's tracking finds
  // the release in the queue and ends.
  SendMessageA(plain, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(gamma.left + 3, (gamma.top + gamma.bottom) / 2));
  testing_support::PumpMessages();
  EXPECT_EQ(reinterpret_cast<HTREEITEM>(SendMessageA(plain, TVM_GETNEXTITEM, TVGN_CARET, 0)), items[2]);
  EXPECT_EQ(corner(plain), kActive);
  // The tree's own text colour is set to the skin's colour B.
  EXPECT_EQ(SendMessageA(plain, TVM_GETTEXTCOLOR, 0, 0), static_cast<LRESULT>(kText));
}

TEST_F(SkinContent, HeaderTextsSitInsideTheBackgroundMarginsByAlignment) {
  HWND header = Child(WC_HEADERA, HDS_BUTTONS | HDS_HORZ, 18, {10, 10, 400, 34});
  // Three 120-pixel items: left, centred and right aligned.
  const int formats[] = {HDF_LEFT, HDF_CENTER, HDF_RIGHT};
  for (int i = 0; i < 3; ++i) {
    HDITEMA item = {};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.cxy = 120;
    item.fmt = formats[i] | HDF_STRING;
    item.pszText = const_cast<char*>("Name");
    SendMessageA(header, HDM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  WearSkin();
  ASSERT_NE(skin::FindSkinner(header), nullptr);
  RECT client;
  GetClientRect(header, &client);
  // Right of the last item: the background.
  EXPECT_TRUE(WaitFor([&] { return ScreenPixel(header, 380, client.bottom / 2) == kHeaderBack; }, 3000));
  for (int i = 0; i < 3; ++i) {
    RECT r;
    SendMessageA(header, HDM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
    int first = -1, last = -1;
    // Scans each item for pixels of kHeaderText, three rows in from top and bottom, and keeps the
    // first and last x found.
    for (int x = r.left; x < r.right; ++x)
      for (int y = r.top + 3; y < r.bottom - 3; ++y)
        if (ScreenPixel(header, x, y) == kHeaderText) {
          if (first < 0) first = x;
          last = x;
        }
    ASSERT_GE(first, 0) << "no text in item " << i;
    // Near the item's bottom-left corner the item piece shows, not the background.
    EXPECT_EQ(ScreenPixel(header, r.left + 3, r.bottom - 3), kHeaderItem) << i;
    const int left = r.left + 6, right = r.right - 4;  // the background's margins
    EXPECT_GE(first, left);
    EXPECT_LT(last, right);
    if (formats[i] == HDF_LEFT) {
      EXPECT_LE(first, left + 2);
    } else if (formats[i] == HDF_RIGHT) {
      // For item 2 at 240..360, left = 246 and right = 356, so the text must end at 349 or later
      // and start after 301.
      EXPECT_GE(last, right - 7);
      EXPECT_GT(first, (left + right) / 2);
    } else {
      // For item 1 at 120..240, the text's midpoint must be within 3 of (126 + 236) / 2 = 181.
      EXPECT_NEAR((first + last) / 2, (left + right) / 2, 3);
    }
  }
}

TEST_F(SkinContent, ComboStatesHoverPressedDisabledAndNoTextWithoutSelection) {
  HWND combo = Child("ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL, 20, {10, 10, 170, 150});
  HWND dropDown = Child("ComboBox", CBS_DROPDOWN | WS_VSCROLL, 21, {190, 10, 350, 150});
  HWND simple = Child("ComboBox", CBS_SIMPLE, 22, {10, 200, 170, 300});
  for (HWND c : {combo, dropDown, simple})
    for (const char* text : {"first", "second"}) SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  WearSkin();
  ASSERT_NE(skin::FindSkinner(combo), nullptr);
  // A simple combo has no skinner.
  EXPECT_EQ(skin::FindSkinner(simple), nullptr);  // the system look stays
  COMBOBOXINFO info = {};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(combo, &info));
  EXPECT_NE(skin::FindSkinner(info.hwndList), nullptr);  // the drop-down list as a list box

  RECT c;
  GetClientRect(combo, &c);
  // Eight pixels from the right lies inside the skinned button column.
  const int buttonX = c.right - 8, midY = c.bottom / 2;
  // Counts ink pixels in the text area, left of the button, three pixels in from each side.
  auto textPixels = [&](COLORREF ink) {
    int n = 0;
    for (int x = 3; x < c.right - 22; ++x)
      for (int y = 3; y < c.bottom - 3; ++y) n += ScreenPixel(combo, x, y) == ink;
    return n;
  };
  auto settle = [&] {
    Repaint(combo);
  };
  settle();
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(ScreenPixel(combo, buttonX, midY), kThumb[0]);
  // With no selection the skin draws no item text at all.
  EXPECT_EQ(textPixels(kComboText), 0);  // no selection: no text
  SendMessageA(combo, CB_SETCURSEL, 1, 0);
  settle();
  EXPECT_GT(textPixels(kComboText), 0);
  // The red ring shows at client (1, 1).
  EXPECT_EQ(ScreenPixel(combo, 1, 1), kBorderRed);

  // Open, the list shows its items over the list box's background.
  SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
  testing_support::PumpMessages();
  EXPECT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
  RECT listClient;
  GetClientRect(info.hwndList, &listClient);
  Repaint(info.hwndList);
  COLORREF empty = ScreenPixel(info.hwndList, listClient.right - 4, 2);  // right of the first item's text
  // Every BackgroundRow colour has red 0 and blue 60 and differs only in green, so this accepts
  // any row of the background.
  EXPECT_TRUE(GetRValue(empty) == 0 && GetBValue(empty) == 60) << std::hex << empty;  // a background row
  SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
  testing_support::PumpMessages();

  // Hover over the button column, then press (the list opens), then release.
  SendMessageA(combo, WM_MOUSEMOVE, 0, MAKELPARAM(buttonX, midY));
  settle();
  EXPECT_EQ(ScreenPixel(combo, buttonX, midY), kThumb[1]);
  SendMessageA(combo, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(buttonX, midY));
  settle();
  EXPECT_EQ(ScreenPixel(combo, buttonX, midY), kThumb[2]);
  SendMessageA(combo, WM_LBUTTONUP, 0, MAKELPARAM(buttonX, midY));
  // Pressing opened the list, so it is closed before the normal thumb is read.
  SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
  settle();
  EXPECT_EQ(ScreenPixel(combo, buttonX, midY), kThumb[0]);
  // None of this input changed the selection made earlier.
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);

  // Disabled: the disabled thumb and the text in the disabled colour.
  EnableWindow(combo, FALSE);
  settle();
  EXPECT_EQ(ScreenPixel(combo, buttonX, midY), kThumb[3]);
  EXPECT_GT(textPixels(kComboDisabledText), 0);
  // Disabled text uses only the disabled colour, with no normal text pixels left.
  EXPECT_EQ(textPixels(kComboText), 0);

  // The drop-down combo's edit asks the combo for its colours.
  HDC dc = CreateCompatibleDC(nullptr);
  COMBOBOXINFO dropInfo = {};
  dropInfo.cbSize = sizeof dropInfo;
  ASSERT_TRUE(GetComboBoxInfo(dropDown, &dropInfo));
  // The query goes to the combo with its edit as lParam, the way the edit asks its parent. The
  // combo answers with a kBack brush.
  auto brush = reinterpret_cast<HBRUSH>(SendMessageA(dropDown, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                                     reinterpret_cast<LPARAM>(dropInfo.hwndItem)));
  EXPECT_EQ(BrushColour(brush), kBack);
  EXPECT_EQ(GetBkColor(dc), kBack);
  DeleteDC(dc);
}

TEST_F(SkinContent, OwnerDrawnComboKeepsItsItemAreaAndShowsTheSkinnedButton) {
  HWND combo = Child("ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL,
                     kOwnerDrawnCombo, {10, 10, 170, 150});
  SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  WearSkin();
  ASSERT_NE(skin::FindSkinner(combo), nullptr);
  RECT c;
  GetClientRect(combo, &c);
  Repaint(combo);
  // The owner's item fills the item area, while the skin draws the button and the ring.
  EXPECT_EQ(ScreenPixel(combo, 8, c.bottom / 2), kOwnerItem);     // the owner's item
  EXPECT_EQ(ScreenPixel(combo, c.right - 8, c.bottom / 2), kThumb[0]);  // the skin's button
  EXPECT_EQ(ScreenPixel(combo, 0, 0), kBorderRed);
}

TEST_F(SkinContent, ListViewTakesTheSkinColoursAndItsHeaderTheHeaderSkin) {
  HWND view = Child(WC_LISTVIEWA, LVS_REPORT, 30, {10, 10, 330, 230}, WS_EX_CLIENTEDGE);
  for (int i = 0; i < 2; ++i) {
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 120;
    column.pszText = const_cast<char*>(i ? "Size" : "Name");
    SendMessageA(view, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
  }
  // 100 rows so the view can scroll by pages.
  for (int row = 0; row < 100; ++row) {
    std::string text = "file " + std::to_string(row);
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(view, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
  WearSkin();
  // The list view's colours are set after skinning, so the test waits for the back colour to
  // arrive.
  EXPECT_TRUE(WaitFor([&] { return SendMessageA(view, LVM_GETBKCOLOR, 0, 0) == static_cast<LRESULT>(kBack); }, 3000));
  EXPECT_EQ(SendMessageA(view, LVM_GETTEXTCOLOR, 0, 0), static_cast<LRESULT>(kText));
  EXPECT_EQ(SendMessageA(view, LVM_GETTEXTBKCOLOR, 0, 0), static_cast<LRESULT>(kBack));
  // The list view's own header is skinned too.
  HWND header = reinterpret_cast<HWND>(SendMessageA(view, LVM_GETHEADER, 0, 0));
  ASSERT_NE(header, nullptr);
  ASSERT_NE(skin::FindSkinner(header), nullptr);
  RECT headerRect;
  GetClientRect(header, &headerRect);

  // Scrolling by pages moves the rows; the header and the empty room keep their looks.
  SendMessageA(view, WM_VSCROLL, SB_PAGEDOWN, 0);
  SendMessageA(view, WM_VSCROLL, SB_PAGEDOWN, 0);
  testing_support::PumpMessages();
  EXPECT_GT(SendMessageA(view, LVM_GETTOPINDEX, 0, 0), 0);
  Repaint(view);
  // x = 2 lies in the first header item, so it shows the item piece after scrolling.
  EXPECT_EQ(ScreenPixel(header, 2, headerRect.bottom / 2), kHeaderItem);
  RECT client;
  GetClientRect(view, &client);
  // The empty area at the bottom right keeps colour A.
  EXPECT_EQ(ScreenPixel(view, client.right - 6, client.bottom - 4), kBack);
  // A line left at the left end is swallowed.
  EXPECT_EQ(SendMessageA(view, WM_HSCROLL, SB_LINELEFT, 0), 0);
}

TEST_F(SkinContent, ScrollBarsGoToTheScrollBarEngineOrStayTheSystemsWhenItRefuses) {
  HWND list = Child("ListBox", WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 13, {10, 10, 150, 110}, WS_EX_CLIENTEDGE);
  for (int i = 0; i < 30; ++i) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
  // What the public operation says for a window like this one now.
  HWND probe = Child("ListBox", WS_VSCROLL, 99, {200, 10, 300, 110});
  bool engineTakes = EnableSkinScrollbars(probe, SB_BOTH) == 1;
  if (engineTakes) DisableSkinScrollbars(probe);
  DestroyWindow(probe);
  WearSkin();
  ASSERT_NE(Content(list), nullptr);
  // The content skinner must have taken the scroll bars exactly when the engine accepts them.
  EXPECT_EQ(Content(list)->ScrollBarsTaken(), engineTakes);
  if (!engineTakes) {
    // The system's bar still scrolls the list.
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE;
    EXPECT_TRUE(GetScrollInfo(list, SB_VERT, &info));
    EXPECT_GT(info.nMax, 0);
    SendMessageA(list, WM_VSCROLL, SB_LINEDOWN, 0);
    // One SB_LINEDOWN moves the top index from 0 to 1.
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 1);
  }
}

TEST_F(SkinContent, OwnerDrawnListsAndListViewsKeepTheSystemLook) {
  HWND ownerList = Child("ListBox", LBS_OWNERDRAWFIXED, 40, {10, 10, 100, 100});
  HWND ownerView = Child(WC_LISTVIEWA, LVS_REPORT | LVS_OWNERDRAWFIXED, 41, {110, 10, 200, 100});
  HWND list = Child("ListBox", 0, 42, {210, 10, 300, 100});
  WearSkin();
  EXPECT_EQ(skin::FindSkinner(ownerList), nullptr);
  EXPECT_EQ(skin::FindSkinner(ownerView), nullptr);
  // Only the list box without owner draw gets a skinner.
  EXPECT_NE(skin::FindSkinner(list), nullptr);
}

}  // namespace
