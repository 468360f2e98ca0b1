#pragma once
// Where a skinned tab control puts things: which side its tabs are on, the page left
// under them, the state look of each tab and where a tab's icon and text go. Portable:
// the skinner reads the rectangles from the control and draws what this says.
#include <cstdint>
#include <vector>

#include "skin/image/image.h"

namespace skin {

using skinimage::PixelRect;

enum class TabSide { kTop, kBottom, kLeft, kRight };

// TCS_VERTICAL | TCS_RIGHT | TCS_BOTTOM together: right; TCS_VERTICAL: left;
// TCS_BOTTOM: bottom; otherwise top.
TabSide TabSideOf(uint32_t style);

// The client rectangle less the tabs: the page edge goes to the tabs' inner edge, one
// pixel into them so the selected tab joins the page.
PixelRect TabPageRect(const PixelRect& client, const std::vector<PixelRect>& tabs, TabSide side);

// The state records of the skin object, in the order it stores them.
enum TabLook { kTabNormal = 0, kTabPressed = 1, kTabDisabled = 2, kTabHovered = 3 };

struct TabFacts {
  bool controlDisabled;
  bool selected;
  bool buttons;        // TCS_BUTTONS
  bool buttonPressed;  // TCIS_BUTTONPRESSED
  bool highlighted;    // TCIS_HIGHLIGHTED
};
TabLook TabLookOf(const TabFacts& facts);

// The icon and text rectangles of a tab's content in R. An icon (iw x ih, none when
// iw or ih is 0) and the text (w x h) are centred together with a 4-pixel gap; when R is
// too narrow for both, the icon sits at R's left and the text takes what is left (the
// caller ends it with an ellipsis). The icon is centred vertically in R when it fits.
struct TabContent {
  bool hasIcon;
  PixelRect icon;
  PixelRect text;
};
TabContent LayoutTabContent(const PixelRect& r, int textWidth, int textHeight, int iconWidth, int iconHeight);

// A rectangle in a client of the given height, turned upside down (tabs at the bottom
// are drawn from the top images mirrored top to bottom).
PixelRect MirrorRows(const PixelRect& r, int height);

}  // namespace skin
