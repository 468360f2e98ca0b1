/*
 * Turns the gallery's argument list into SkinViewOptions in one pass. A problem only clears valid
 * and parsing goes on, so the caller must check valid after the call.
 */
#include "core/skinview_options.h"

namespace quornix {

SkinViewOptions ParseSkinViewArguments(const std::vector<std::string>& arguments) {
  SkinViewOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--shot" && i + 1 < arguments.size() && !arguments[i + 1].empty()) {
      options.shotPath = arguments[++i];
    } else if (argument == "--open-menu") {
      options.openMenu = true;
    } else if (argument.rfind("--", 0) == 0 || argument.empty() || !options.skinPath.empty()) {
      options.valid = false;
    } else {
      options.skinPath = argument;
    }
  }
  if (options.openMenu && options.shotPath.empty()) options.valid = false;
  return options;
}

}  // namespace quornix
