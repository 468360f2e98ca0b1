#pragma once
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

// Entries in answer order. Each ends at a ","; text after the last "," is ignored.
// The name ends at the first "-"; an entry without "-" has an empty name.
std::vector<UpdateEntry> ParseUpdateEntries(const std::string& list);

}  // namespace quornix
