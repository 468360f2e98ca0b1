#pragma once
#include <string>

namespace quornix {

// Starts directory + file hidden, without a console window. The command line is the
// file name, followed by " " + argument when an argument is given. True when started.
bool LaunchProgram(const std::string& directory, const std::string& file, const std::string* argument = nullptr);

}  // namespace quornix
