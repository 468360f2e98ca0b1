#pragma once
// The skin gallery's command line: [skin file] [--shot FILE.bmp] [--open-menu], in any
// order; --open-menu takes the shot with the sample popup menu and a submenu open.
#include <string>
#include <vector>

namespace quornix {

struct SkinViewOptions {
  std::string skinPath;  // empty: the default skin beside the program
  std::string shotPath;  // set: save the window's picture there and end
  bool openMenu = false;  // the shot shows the popup menu open (the whole screen)
  bool valid = true;     // false for an unknown option, a second skin or --shot without a file
};

SkinViewOptions ParseSkinViewArguments(const std::vector<std::string>& arguments);

}  // namespace quornix
