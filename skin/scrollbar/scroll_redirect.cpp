#include "skin/scrollbar/scroll_redirect.h"

#include <cstring>

#include "skin/scrollbar/scroll_window.h"

namespace skinscroll {

namespace {

// How a function's start was patched, so it can be put back byte for byte.
enum class PatchKind {
  kNone,
  // "mov edi, edi" after five bytes of padding: a long jump in the padding and a short
  // jump back to it over the two-byte no-op; the system's code goes on at entry + 2.
  kHotPatch,
  // The function is a jump through a pointer (an import thunk) or a direct jump: its
  // first five bytes become our jump; the system's code is where it jumped to.
  kJumpThunk,
};

struct Patch {
  const char* name;
  void* replacement;
  void** original;  // the System() slot
  BYTE* entry = nullptr;
  PatchKind kind = PatchKind::kNone;
  BYTE saved[7] = {};
};

SystemScrollFunctions systemFunctions = {};
bool installed = false;

BOOL WINAPI RedirectEnableScrollBar(HWND window, UINT bar, UINT arrows) {
  ScrollWindowState* state = bar != SB_CTL ? StateOf(window) : nullptr;
  return state ? EngineEnableScrollBar(window, state, bar, arrows) : System().EnableScrollBar(window, bar, arrows);
}

BOOL WINAPI RedirectGetScrollInfo(HWND window, int bar, LPSCROLLINFO info) {
  ScrollWindowState* state = bar != SB_CTL ? StateOf(window) : nullptr;
  return state ? EngineGetScrollInfo(state, bar, info) : System().GetScrollInfo(window, bar, info);
}

int WINAPI RedirectGetScrollPos(HWND window, int bar) {
  ScrollWindowState* state = bar != SB_CTL ? StateOf(window) : nullptr;
  return state ? EngineGetScrollPos(state, bar) : System().GetScrollPos(window, bar);
}

BOOL WINAPI RedirectGetScrollRange(HWND window, int bar, LPINT min, LPINT max) {
  ScrollWindowState* state = bar != SB_CTL ? StateOf(window) : nullptr;
  return state ? EngineGetScrollRange(state, bar, min, max) : System().GetScrollRange(window, bar, min, max);
}

int WINAPI RedirectSetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw) {
  ScrollWindowState* state = bar != SB_CTL ? StateOf(window) : nullptr;
  return state ? EngineSetScrollInfo(window, state, bar, info, redraw) : System().SetScrollInfo(window, bar, info, redraw);
}

int WINAPI RedirectSetScrollPos(HWND window, int bar, int pos, BOOL redraw) {
  ScrollWindowState* state = bar != SB_CTL ? StateOf(window) : nullptr;
  return state ? EngineSetScrollPos(window, state, bar, pos, redraw) : System().SetScrollPos(window, bar, pos, redraw);
}

BOOL WINAPI RedirectSetScrollRange(HWND window, int bar, int min, int max, BOOL redraw) {
  ScrollWindowState* state = bar != SB_CTL ? StateOf(window) : nullptr;
  return state ? EngineSetScrollRange(window, state, bar, min, max, redraw)
               : System().SetScrollRange(window, bar, min, max, redraw);
}

BOOL WINAPI RedirectShowScrollBar(HWND window, int bar, BOOL show) {
  ScrollWindowState* state = bar != SB_CTL ? StateOf(window) : nullptr;
  return state ? EngineShowScrollBar(window, state, bar, show) : System().ShowScrollBar(window, bar, show);
}

Patch patches[] = {
    {"EnableScrollBar", reinterpret_cast<void*>(&RedirectEnableScrollBar),
     reinterpret_cast<void**>(&systemFunctions.EnableScrollBar)},
    {"GetScrollInfo", reinterpret_cast<void*>(&RedirectGetScrollInfo),
     reinterpret_cast<void**>(&systemFunctions.GetScrollInfo)},
    {"GetScrollPos", reinterpret_cast<void*>(&RedirectGetScrollPos),
     reinterpret_cast<void**>(&systemFunctions.GetScrollPos)},
    {"GetScrollRange", reinterpret_cast<void*>(&RedirectGetScrollRange),
     reinterpret_cast<void**>(&systemFunctions.GetScrollRange)},
    {"SetScrollInfo", reinterpret_cast<void*>(&RedirectSetScrollInfo),
     reinterpret_cast<void**>(&systemFunctions.SetScrollInfo)},
    {"SetScrollPos", reinterpret_cast<void*>(&RedirectSetScrollPos),
     reinterpret_cast<void**>(&systemFunctions.SetScrollPos)},
    {"SetScrollRange", reinterpret_cast<void*>(&RedirectSetScrollRange),
     reinterpret_cast<void**>(&systemFunctions.SetScrollRange)},
    {"ShowScrollBar", reinterpret_cast<void*>(&RedirectShowScrollBar),
     reinterpret_cast<void**>(&systemFunctions.ShowScrollBar)},
};

HMODULE User32() { return GetModuleHandleA("user32.dll"); }

void LoadSystemFunctions() {
  if (systemFunctions.GetScrollInfo) return;
  for (Patch& p : patches) *p.original = reinterpret_cast<void*>(GetProcAddress(User32(), p.name));
}

// Writes bytes into code, making the page writable for the moment.
bool WriteCode(BYTE* at, const BYTE* bytes, size_t size) {
  DWORD old = 0;
  if (!VirtualProtect(at, size, PAGE_EXECUTE_READWRITE, &old)) return false;
  std::memcpy(at, bytes, size);
  VirtualProtect(at, size, old, &old);
  FlushInstructionCache(GetCurrentProcess(), at, size);
  return true;
}

void JumpTo(BYTE out[5], const BYTE* from, const void* to) {
  out[0] = 0xE9;
  int32_t rel = static_cast<int32_t>(reinterpret_cast<const BYTE*>(to) - (from + 5));
  std::memcpy(out + 1, &rel, 4);
}

bool IsPadding(const BYTE* p, int count) {
  for (int i = 0; i < count; ++i)
    if (p[i] != 0x90 && p[i] != 0xCC) return false;
  return true;
}

bool ApplyPatch(Patch& p) {
  BYTE* entry = reinterpret_cast<BYTE*>(*p.original);
  if (!entry) return false;
  p.entry = entry;
  if (entry[0] == 0x8B && entry[1] == 0xFF && IsPadding(entry - 5, 5)) {
    std::memcpy(p.saved, entry - 5, 7);
    BYTE jump[5];
    JumpTo(jump, entry - 5, p.replacement);
    if (!WriteCode(entry - 5, jump, 5)) return false;
    const BYTE back[2] = {0xEB, 0xF9};  // jmp short entry - 5
    if (!WriteCode(entry, back, 2)) {
      WriteCode(entry - 5, p.saved, 5);
      return false;
    }
    *p.original = entry + 2;
    p.kind = PatchKind::kHotPatch;
    return true;
  }
  void* target = nullptr;
  if (entry[0] == 0xFF && entry[1] == 0x25) {
    void** slot;
    std::memcpy(&slot, entry + 2, 4);
    target = *slot;
  } else if (entry[0] == 0xE9) {
    int32_t rel;
    std::memcpy(&rel, entry + 1, 4);
    target = entry + 5 + rel;
  }
  if (!target) return false;
  std::memcpy(p.saved, entry, 5);
  BYTE jump[5];
  JumpTo(jump, entry, p.replacement);
  if (!WriteCode(entry, jump, 5)) return false;
  *p.original = target;
  p.kind = PatchKind::kJumpThunk;
  return true;
}

void UndoPatch(Patch& p) {
  switch (p.kind) {
    case PatchKind::kHotPatch:
      WriteCode(p.entry, p.saved + 5, 2);  // the short jump first: nothing enters the padding after
      WriteCode(p.entry - 5, p.saved, 5);
      break;
    case PatchKind::kJumpThunk: WriteCode(p.entry, p.saved, 5); break;
    case PatchKind::kNone: break;
  }
  if (p.kind != PatchKind::kNone) *p.original = p.entry;
  p.kind = PatchKind::kNone;
}

}  // namespace

const SystemScrollFunctions& System() {
  LoadSystemFunctions();
  return systemFunctions;
}

int InstallScrollRedirect() {
  LoadSystemFunctions();
  int count = 0;
  for (Patch& p : patches) {
    if (p.kind == PatchKind::kNone) ApplyPatch(p);
    if (p.kind != PatchKind::kNone) ++count;
  }
  installed = true;
  return count;
}

void RemoveScrollRedirect() {
  for (Patch& p : patches) UndoPatch(p);
  installed = false;
}

bool ScrollRedirectInstalled() { return installed; }

}  // namespace skinscroll
