#pragma once
#include <string>

namespace quornix {

// Drive and directory of the running executable, always ending in "\".
std::string ProgramDirectory();

}  // namespace quornix
