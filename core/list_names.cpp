#include "core/list_names.h"

#include <map>

#include "core/code_page.h"

namespace quornix {

const char kStagingSuffix[] = ".download";
const char kCatalogueListSuffix[] = ".dow";
const char kUpdateSuffix[] = ".New";
const char kUpdaterAsideSuffix[] = ".old";

namespace {

// Stands for either slash: a byte no safe name holds, so it cannot join a lead byte before it.
constexpr char kSeparator = '\x01';

// The name as the file system tells names apart: ASCII letters in lower case, both
// slashes alike; the bytes of double-byte characters unchanged.
std::string FoldedName(const std::string& name) {
  std::string folded;
  for (size_t i = 0; i < name.size(); i += CharacterLength(name, i)) {
    if (CharacterLength(name, i) == 2) {
      folded.append(name, i, 2);
      continue;
    }
    char c = name[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '/' || c == '\\') c = kSeparator;
    folded += c;
  }
  return folded;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool HasSingleByte(const std::string& name, char wanted) {
  for (size_t i = 0; i < name.size(); i += CharacterLength(name, i))
    if (CharacterLength(name, i) == 1 && name[i] == wanted) return true;
  return false;
}

}  // namespace

int FirstTemporaryClash(const std::vector<std::string>& names, const std::vector<std::string>& temporarySuffixes) {
  // Folded name -> its first spelling; a map keeps long lists from costing n * n.
  std::map<std::string, const std::string*> spellings;
  for (size_t i = 0; i < names.size(); ++i) {
    std::string name = FoldedName(names[i]);
    if (HasSingleByte(names[i], '~')) return static_cast<int>(i);
    for (const std::string& suffix : temporarySuffixes)
      if (EndsWith(name, FoldedName(suffix))) return static_cast<int>(i);
    auto known = spellings.emplace(name, &names[i]);
    if (!known.second && *known.first->second != names[i]) return static_cast<int>(i);
  }
  return -1;
}

int FirstUnsafeEntry(const std::vector<DownloadEntry>& entries, const std::vector<std::string>& temporarySuffixes) {
  std::vector<std::string> names;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!IsSafeLocalPath(entries[i].localPath)) return static_cast<int>(i);
    names.push_back(entries[i].localPath);
  }
  return FirstTemporaryClash(names, temporarySuffixes);
}

bool IsSafeToolName(const std::string& name) {
  return IsSafeLocalPath(name) && !HasSingleByte(name, '\\') && !HasSingleByte(name, '/');
}

}  // namespace quornix
