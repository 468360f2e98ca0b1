#pragma once
// The engine's private window messages: between the hooks, the skinners, the popup
// menus and the hosts. Their numbers are a contract; never renumber them.
#include <windows.h>

namespace skin {

// Popup menus.
constexpr UINT WM_SKINMENU_LCLICKOUTSIDE = 6024;
constexpr UINT WM_SKINMENU_RCLICKOUTSIDE = 6025;
constexpr UINT WM_SKINMENU_MOUSEOUTSIDE = 6026;
constexpr UINT WM_SKINMENU_ENDLOOP = 6027;
constexpr UINT WM_SKINMENU_CLOSESUBMENU = 6032;
constexpr UINT WM_SKINMENU_COMMAND = 6033;
constexpr UINT WM_SKINMENU_KEY = 6036;  // wParam: virtual key, or -1 for Alt itself
constexpr UINT WM_SKINMENU_OPENBAR = 6070;  // to a menu-bar frame: open bar item wParam

// Frames and controls.
constexpr UINT WM_SKIN_MDICHILDGONE = 6028;      // an MDI child tells its frame it went away
constexpr UINT WM_SKIN_SCROLLBARSYNC = 6029;     // a scrolling control hands its bars to the engine
constexpr UINT WM_SKIN_ATTACHSYNC = 6030;        // a control skinner reads its control's state
constexpr UINT WM_SKIN_PROGRESSSYNC = 6031;      // a progress bar takes over its control's values
constexpr UINT WM_SKIN_DETACHCHILD = 6035;       // wParam: a child whose skinner goes away
constexpr UINT WM_SKIN_PAINTBACKGROUND = 6037;   // wParam: DC of the control's client; lParam: control
constexpr UINT WM_SKIN_SAVEFONT = 6038;          // a control skinner remembers its control's font
constexpr UINT WM_SKIN_QUERYSKIP = WM_APP + 1000;  // 33768, to a parent: non-zero keeps a control unskinned

}  // namespace skin
