/*
 * Skips the program name, quoted or bare, and the blanks after it, returning the rest untouched.
 */
#include "core/command_line.h"

namespace quornix {

std::string CommandLineTail(const char* commandLine) {
  const char* p = commandLine;
  if (*p == '"') {
    ++p;
    while (*p && *p != '"') ++p;
    if (*p == '"') ++p;
  } else {
    while (*p && *p != ' ' && *p != '\t') ++p;
  }
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

}  // namespace quornix
