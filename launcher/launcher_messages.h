#pragma once
#include <windows.h>

// Private messages of the launcher's main window (numbers are part of the tool contract).
constexpr UINT WM_TRAYNOTIFY = WM_USER + 10;
constexpr UINT WM_LOADPLUGINS = WM_USER + 148;
constexpr UINT WM_UNLOADPLUGIN = WM_USER + 156;
constexpr UINT WM_REFRESHTREE = WM_USER + 158;
// Posted to itself: puts the open tools' windows back above the main window.
constexpr UINT WM_RAISETOOLS = WM_APP + 0x120;

constexpr UINT_PTR TRIM_TIMER_ID = 1001;
constexpr UINT kTrimPeriodMs = 60000;
constexpr UINT kAboutCommand = 0x10;
