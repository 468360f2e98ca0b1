// Update answers come from the network: the parse and the name checks must hold for any bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/download_list.h"
#include "core/update_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string answer(reinterpret_cast<const char*>(data), size);
  // Removing the hand-off token must never create one, so a token left afterwards must also be in
  // the answer.
  std::string list = quornix::RemoveHandOffToken(answer);
  if (quornix::ContainsHandOffToken(list) && !quornix::ContainsHandOffToken(answer)) __builtin_trap();
  std::vector<quornix::UpdateEntry> entries;
  bool accepted = quornix::ParseUpdateEntries(list, entries);
  // A rejected answer leaves no entries, and an accepted one stays within the entry cap.
  if (entries.size() > quornix::kMaxUpdateEntries || (!accepted && !entries.empty())) __builtin_trap();
  for (const quornix::UpdateEntry& entry : entries) {
    // A parsed name never contains a comma or a dash.
    if (entry.name.find(',') != std::string::npos || entry.name.find('-') != std::string::npos) __builtin_trap();
    // A name judged installable must also fit the byte cap and pass the local path check.
    if (quornix::IsInstallableUpdateName(entry.name) &&
        (entry.name.size() > quornix::kMaxUpdateNameBytes || !quornix::IsSafeLocalPath(entry.name)))
      __builtin_trap();
  }
  return 0;
}
