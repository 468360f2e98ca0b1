#pragma once
namespace skin {
// Installs the calling thread's WH_CALLWNDPROC and WH_KEYBOARD hooks when it has none;
// 1, or the error code of the hook that could not be installed.
int InstallThreadHooks();
}  // namespace skin
