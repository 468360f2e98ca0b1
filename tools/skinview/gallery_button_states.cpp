/*
 * Paints the skin's button-family looks into a child window: six push-button faces on one row,
 * then seven check-box and seven radio records below. Each cell joins a record and a field into a
 * property name such as "NORMAL.IMAGE" and passes it, with the skin object, to the engine's draw
 * calls. Painting goes to an off-screen bitmap over the parent's skinned background, then reaches
 * the screen in one blit.
 */
#include "tools/skinview/gallery_button_states.h"

#include <string>

#include "skin/core/skin_messages.h"
#include "skin/engine/skin_engine.h"

namespace skinview {

namespace {

const char kClassName[] = "QuornixButtonStates";
// The push row spans 6 × (110 + 8) - 8 = 700 pixels and the box rows 7 × 130 = 910, so both fit
// inside the 948-pixel width.
constexpr int kWidth = 948, kFaceWidth = 110, kFaceHeight = 26, kRow = 20, kRecordWidth = 130;

struct Look {
  const char* record;
  const char* label;
};

const Look kPushLooks[] = {{"NORMAL", "普通"}, {"PRESSED", "按下"},      {"DEFAULT", "默认"},
                           {"FOCUSED", "焦点"}, {"HIGHLIGHTED", "悬停"}, {"DISABLED", "禁用"}};
const Look kCheckLooks[] = {{"NORMAL", "未选中"},       {"SELECTED", "选中"},
                            {"HIGHLIGHTEDNORMAL", "悬停"}, {"HIGHLIGHTEDSELECTED", "悬停选中"},
                            {"DISABLED", "禁用"},       {"GRAYEDNORMAL", "灰色未选"},
                            {"GRAYEDSELECTED", "灰色选中"}};

// One row of push-button looks, then a row of check-box and a row of radio records.
int PushTop() { return 0; }
// Push faces are 26 high, plus an 8-pixel gap, so the check-box row starts at 34 and the radio row
// at 34 + 20 + 2 = 56.
int CheckTop() { return kFaceHeight + 8; }

std::string Name(const char* record, const char* field) { return std::string(record) + "." + field; }

void DrawMissing(HDC dc, RECT r, const char* object) {
  std::string text = std::string("皮肤没有 ") + object + " 对象";
  DrawTextA(dc, text.c_str(), -1, &r, DT_LEFT | DT_TOP | DT_SINGLELINE);
}

void DrawPushLooks(HDC dc) {
  SkinObject* button = FindSkinObject("Button");
  // Without the object, the row shows one line of text naming it instead of faces.
  if (!button) return DrawMissing(dc, {0, PushTop(), kWidth, PushTop() + kRow}, "Button");
  for (int i = 0; i < 6; ++i) {
    int x = i * (kFaceWidth + 8), y = PushTop();
    RECT face = {x, y, x + kFaceWidth, y + kFaceHeight};
    DrawObjectNinePart(button, Name(kPushLooks[i].record, "IMAGE").c_str(), dc, &face);
    DrawObjectText(button, Name(kPushLooks[i].record, "TEXTEFFECT").c_str(), dc, &face, kPushLooks[i].label, -1,
                   DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

void DrawBoxLooks(HDC dc, const char* name, int y) {
  SkinObject* object = FindSkinObject(name);
  if (!object) return DrawMissing(dc, {0, y, kWidth, y + kRow}, name);
  for (int i = 0; i < 7; ++i) {
    int x = i * kRecordWidth;
    // The 13 × 13 box sits 3 pixels down to centre it in the 20-pixel row, and the label starts 4
    // pixels past it.
    RECT box = {x, y + 3, x + 13, y + 16};
    DrawObjectImage(object, Name(kCheckLooks[i].record, "BOXIMAGE").c_str(), dc, &box);
    RECT text = {x + 17, y, x + kRecordWidth - 4, y + kRow - 1};
    DrawObjectText(object, Name(kCheckLooks[i].record, "TEXTEFFECT").c_str(), dc, &text, kCheckLooks[i].label, -1,
                   DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  // Drawing goes to a memory bitmap of the client size and is copied in one BitBlt. Together with
  // the WM_ERASEBKGND answer below, the screen is touched only once per paint.
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // The skinned window's background, as its controls get it.
  if (!SendMessageA(GetParent(window), skin::WM_SKIN_PAINTBACKGROUND, reinterpret_cast<WPARAM>(dc),
                    reinterpret_cast<LPARAM>(window)))
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  HGDIOBJ font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  DrawPushLooks(dc);
  DrawBoxLooks(dc, "CheckBox", CheckTop());
  DrawBoxLooks(dc, "Radio", CheckTop() + kRow + 2);
  SelectObject(dc, font);
  BitBlt(screen, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
  // The bitmap is deselected before it is deleted, and the original font is restored before that.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  EndPaint(window, &paint);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint(window);
      return 0;
    // Returning 1 skips the default erase, because Paint covers the whole client area itself.
    case WM_ERASEBKGND: return 1;
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

// With the constants above this is 948 × (34 + 40 + 2) = 948 × 76.
SIZE ButtonStatesSize() { return {kWidth, CheckTop() + 2 * kRow + 2}; }

HWND CreateButtonStates(HWND parent, RECT r, int id) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = Procedure;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = kClassName;
  RegisterClassA(&wc);  // fails harmlessly when already registered
  return CreateWindowExA(0, kClassName, "", WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
}

}  // namespace skinview
