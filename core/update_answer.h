#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace quornix {

// The 40-character text an update answer holds when a newer version exists.
extern const char kHandOffToken[];

bool ContainsHandOffToken(const std::string& answer);
std::string RemoveHandOffToken(std::string answer);

// One file of an update list: "name-size," (the size is free text, only shown).
struct UpdateEntry {
  std::string name;
  std::string size;
};

// No real version has this many files; a list naming more is refused whole.
constexpr size_t kMaxUpdateEntries = 1000;
// A name this long would be cut by the file list and the path buffers.
constexpr size_t kMaxUpdateNameBytes = 259;

// Entries in answer order. Each ends at a ","; text after the last "," is ignored.
// The name ends at the first "-"; an entry without "-" has an empty name.
// False (and no entries) when the list names more than kMaxUpdateEntries.
bool ParseUpdateEntries(const std::string& list, std::vector<UpdateEntry>& entries);

// A name the updater may install: inside the program directory and short enough to be
// handled whole.
bool IsInstallableUpdateName(const std::string& name);

}  // namespace quornix
