#pragma once
#include <string>
#include <vector>

#include "skin/file/skin.h"

namespace skintool {

// What a skin author would want to know, one UTF-8 line each: pieces whose image is
// missing, source rectangles outside their image, margins larger than their rectangle,
// and object types the loader met but could not read.
std::vector<std::string> CheckSkin(const skinfile::Skin& skin);

}  // namespace skintool
