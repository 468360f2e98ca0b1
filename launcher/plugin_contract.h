#pragma once
// The contract between the launcher and its tool modules (plug-in DLLs under plugin\<tool>\).
#include <windows.h>

// Exported by every tool module: opens the tool's window and returns it (null for none).
// slot: the tool's slot number 0-19, written back as pluginid when it closes.
// host: the launcher's main window. C calling convention.
typedef HWND(__cdecl* FnPlug)(int slot, HWND host);
#define QUORNIX_PLUG_ENTRY "fnPlug"

// Sent to every open tool after each move of the launcher window. lParam points at a
// HostMovedText holding "dx,dy"; the tool owns it and frees it with FreeHostMovedText.
constexpr UINT WM_HOSTMOVED = WM_USER + 150;
// Posted to every open tool after each resize of the launcher window.
constexpr UINT WM_HOSTSIZED = WM_USER + 152;
// Sent or posted by a tool that closes, after it wrote its slot as pluginid into the
// launcher's datas\data.ini; the launcher releases the module about 2 s later. pluginid is
// read when the request arrives: a posted one may find another tool's slot there by then.
constexpr UINT WM_UNLOADPLUGIN = WM_USER + 156;

// A single pointer to the text, allocated with the text in one block on the process
// heap, so a module built with any compiler and runtime can free it.
struct HostMovedText {
  const char* text;
};

inline HostMovedText* NewHostMovedText(const char* text) {
  size_t length = lstrlenA(text) + 1;
  HostMovedText* object =
      static_cast<HostMovedText*>(HeapAlloc(GetProcessHeap(), 0, sizeof(HostMovedText) + length));
  if (!object) return nullptr;
  char* copy = reinterpret_cast<char*>(object + 1);
  CopyMemory(copy, text, length);
  object->text = copy;
  return object;
}

inline void FreeHostMovedText(HostMovedText* object) {
  if (object) HeapFree(GetProcessHeap(), 0, object);
}
