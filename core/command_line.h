#pragma once
#include <string>

namespace quornix {

// The command-line tail: everything after the program name (quoted or not) and the
// blanks behind it, exactly as given.
std::string CommandLineTail(const char* commandLine);

}  // namespace quornix
