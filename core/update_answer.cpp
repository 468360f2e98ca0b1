/*
 * Text helpers for the updater's server answer. They find and strip the hand-off token, split the
 * comma-separated file list into name and size pairs, and check a file name before it is
 * installed.
 */
#include "core/update_answer.h"

#include "core/download_list.h"

namespace quornix {

const char kHandOffToken[] = "ANSXKA46332736896453791826263836018430RC";

bool ContainsHandOffToken(const std::string& answer) { return answer.find(kHandOffToken) != std::string::npos; }

std::string RemoveHandOffToken(std::string answer) {
  const std::string token = kHandOffToken;
  // Each erase moves the rest of the text down to at, so the next search starts there and every
  // copy is removed.
  for (size_t at = answer.find(token); at != std::string::npos; at = answer.find(token, at)) answer.erase(at, token.size());
  return answer;
}

bool ParseUpdateEntries(const std::string& list, std::vector<UpdateEntry>& entries) {
  entries.clear();
  size_t start = 0;
  for (size_t comma = list.find(',', start); comma != std::string::npos; comma = list.find(',', start)) {
    // Checked before adding, so exactly 1000 entries pass and a 1001st comma refuses the list. The
    // clear keeps a partial list from escaping.
    if (entries.size() == kMaxUpdateEntries) {
      entries.clear();
      return false;
    }
    std::string entry = list.substr(start, comma - start);
    start = comma + 1;
    size_t dash = entry.find('-');
    // Example: "a.dll-12KB," gives name "a.dll" and size "12KB". "readme," gives an empty name and
    // size "readme".
    if (dash == std::string::npos) entries.push_back({"", entry});
    else entries.push_back({entry.substr(0, dash), entry.substr(dash + 1)});
  }
  return true;
}

bool IsInstallableUpdateName(const std::string& name) {
  return name.size() <= kMaxUpdateNameBytes && IsSafeLocalPath(name);
}

}  // namespace quornix
