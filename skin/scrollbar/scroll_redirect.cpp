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
  // Five bytes replaced by our jump: an export that only jumped on (the system's code
  // is its target), or a system-call stub whose first instruction moved to a trampoline.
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

// The engine's record when it serves this window's bar; a scroll-bar control's own
// bar (SB_CTL) always stays with the system.
ScrollWindowState* EngineRecord(HWND window, int bar) { return bar != SB_CTL ? StateOf(window) : nullptr; }

BOOL WINAPI RedirectEnableScrollBar(HWND window, UINT bar, UINT arrows) {
  ScrollWindowState* state = EngineRecord(window, bar);
  return state ? EngineEnableScrollBar(window, state, bar, arrows) : System().EnableScrollBar(window, bar, arrows);
}

BOOL WINAPI RedirectGetScrollInfo(HWND window, int bar, LPSCROLLINFO info) {
  ScrollWindowState* state = EngineRecord(window, bar);
  return state ? EngineGetScrollInfo(state, bar, info) : System().GetScrollInfo(window, bar, info);
}

int WINAPI RedirectGetScrollPos(HWND window, int bar) {
  ScrollWindowState* state = EngineRecord(window, bar);
  return state ? EngineGetScrollPos(state, bar) : System().GetScrollPos(window, bar);
}

BOOL WINAPI RedirectGetScrollRange(HWND window, int bar, LPINT min, LPINT max) {
  ScrollWindowState* state = EngineRecord(window, bar);
  return state ? EngineGetScrollRange(state, bar, min, max) : System().GetScrollRange(window, bar, min, max);
}

int WINAPI RedirectSetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw) {
  ScrollWindowState* state = EngineRecord(window, bar);
  return state ? EngineSetScrollInfo(window, state, bar, info, redraw) : System().SetScrollInfo(window, bar, info, redraw);
}

int WINAPI RedirectSetScrollPos(HWND window, int bar, int pos, BOOL redraw) {
  ScrollWindowState* state = EngineRecord(window, bar);
  return state ? EngineSetScrollPos(window, state, bar, pos, redraw) : System().SetScrollPos(window, bar, pos, redraw);
}

BOOL WINAPI RedirectSetScrollRange(HWND window, int bar, int min, int max, BOOL redraw) {
  ScrollWindowState* state = EngineRecord(window, bar);
  return state ? EngineSetScrollRange(window, state, bar, min, max, redraw)
               : System().SetScrollRange(window, bar, min, max, redraw);
}

BOOL WINAPI RedirectShowScrollBar(HWND window, int bar, BOOL show) {
  ScrollWindowState* state = EngineRecord(window, bar);
  return state ? EngineShowScrollBar(window, state, bar, show) : System().ShowScrollBar(window, bar, show);
}

// One row of the table; the redirect must have the system function's exact type.
template <typename Function>
Patch Row(const char* name, Function* redirect, Function** original) {
  return {name, reinterpret_cast<void*>(redirect), reinterpret_cast<void**>(original)};
}

Patch patches[] = {
    Row("EnableScrollBar", &RedirectEnableScrollBar, &systemFunctions.EnableScrollBar),
    Row("GetScrollInfo", &RedirectGetScrollInfo, &systemFunctions.GetScrollInfo),
    Row("GetScrollPos", &RedirectGetScrollPos, &systemFunctions.GetScrollPos),
    Row("GetScrollRange", &RedirectGetScrollRange, &systemFunctions.GetScrollRange),
    Row("SetScrollInfo", &RedirectSetScrollInfo, &systemFunctions.SetScrollInfo),
    Row("SetScrollPos", &RedirectSetScrollPos, &systemFunctions.SetScrollPos),
    Row("SetScrollRange", &RedirectSetScrollRange, &systemFunctions.SetScrollRange),
    Row("ShowScrollBar", &RedirectShowScrollBar, &systemFunctions.ShowScrollBar),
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

// Where a function's code really is: an exported stub that only jumps on (through a
// pointer, or after a two-byte no-op frame) is followed to its target. Under Wine the
// user32 exports of several of the eight are such stubs into win32u, which user32's
// own controls call directly.
BYTE* FollowJumps(BYTE* code) {
  static const BYTE kStubFrame[] = {0x8B, 0xFF, 0x55, 0x8B, 0xEC, 0x5D, 0xFF, 0x25};
  for (int hops = 0; code && hops < 4; ++hops) {
    void** slot = nullptr;
    if (std::memcmp(code, kStubFrame, sizeof kStubFrame) == 0) std::memcpy(&slot, code + 8, 4);
    else if (code[0] == 0xFF && code[1] == 0x25) std::memcpy(&slot, code + 2, 4);
    if (slot) {
      code = static_cast<BYTE*>(*slot);
      continue;
    }
    if (code[0] == 0xE9) {
      int32_t rel;
      std::memcpy(&rel, code + 1, 4);
      code = code + 5 + rel;
      continue;
    }
    break;
  }
  return code;
}

// Executable room for the first instruction of patched system-call stubs and a jump
// back; allocated once and kept, so a call still running through it never faults.
BYTE* TrampolineFor(size_t index) {
  static BYTE* block = static_cast<BYTE*>(VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READWRITE));
  return block ? block + index * 16 : nullptr;
}

bool HotPatch(Patch& p, BYTE* at) {
  if (!(at[0] == 0x8B && at[1] == 0xFF && IsPadding(at - 5, 5))) return false;
  std::memcpy(p.saved, at - 5, 7);
  BYTE jump[5];
  JumpTo(jump, at - 5, p.replacement);
  if (!WriteCode(at - 5, jump, 5)) return false;
  const BYTE back[2] = {0xEB, 0xF9};  // jmp short at - 5
  if (!WriteCode(at, back, 2)) {
    WriteCode(at - 5, p.saved, 5);
    return false;
  }
  p.entry = at;
  *p.original = at + 2;
  p.kind = PatchKind::kHotPatch;
  return true;
}

// A system-call stub starts with "mov eax, number": that instruction moves to a
// trampoline that jumps back after it; our jump takes its place.
bool MovePatch(Patch& p, BYTE* at, size_t index) {
  BYTE* trampoline = TrampolineFor(index);
  if (at[0] != 0xB8 || !trampoline) return false;
  std::memcpy(trampoline, at, 5);
  JumpTo(trampoline + 5, trampoline + 5, at + 5);
  FlushInstructionCache(GetCurrentProcess(), trampoline, 10);
  std::memcpy(p.saved, at, 5);
  BYTE jump[5];
  JumpTo(jump, at, p.replacement);
  if (!WriteCode(at, jump, 5)) return false;
  p.entry = at;
  *p.original = trampoline;
  p.kind = PatchKind::kJumpThunk;
  return true;
}

// An export that is itself a jump: replaced by ours; the system's code is its target.
bool ThunkPatch(Patch& p, BYTE* at) {
  BYTE* target = FollowJumps(at);
  if (target == at) return false;
  std::memcpy(p.saved, at, 5);
  BYTE jump[5];
  JumpTo(jump, at, p.replacement);
  if (!WriteCode(at, jump, 5)) return false;
  p.entry = at;
  *p.original = target;
  p.kind = PatchKind::kJumpThunk;
  return true;
}

bool ApplyPatch(Patch& p, size_t index) {
  BYTE* entry = static_cast<BYTE*>(*p.original);
  if (!entry) return false;
  BYTE* code = FollowJumps(entry);
  // The code itself first, so callers that skip the export are caught too.
  if (code != entry && (HotPatch(p, code) || MovePatch(p, code, index))) return true;
  return HotPatch(p, entry) || ThunkPatch(p, entry);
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
  size_t index = 0;
  for (Patch& p : patches) {
    if (p.kind == PatchKind::kNone) {
      *p.original = reinterpret_cast<void*>(GetProcAddress(User32(), p.name));
      ApplyPatch(p, index);
    }
    if (p.kind != PatchKind::kNone) ++count;
    ++index;
  }
  installed = true;
  return count;
}

void RemoveScrollRedirect() {
  for (Patch& p : patches) UndoPatch(p);
  systemFunctions = {};
  LoadSystemFunctions();
  installed = false;
}

bool ScrollRedirectInstalled() { return installed; }

}  // namespace skinscroll
