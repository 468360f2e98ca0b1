/*
 * Splits list text into lines, parses each as local|remote plus a shown name, and checks local
 * paths segment by segment over code page 936 characters.
 */
#include "core/download_list.h"

#include "core/code_page.h"

namespace quornix {

DownloadEntry ParseDownloadLine(const std::string& line) {
  DownloadEntry entry;
  size_t bar = line.find('|');
  // A line without "|" gives an empty local path, which IsSafeLocalPath rejects.
  if (bar == std::string::npos) {
    entry.remotePath = line;
  } else {
    entry.localPath = line.substr(0, bar);
    entry.remotePath = line.substr(bar + 1);
  }
  // For "dir/sub/x.zip" the shown name is "x.zip"; a path without "/" is shown whole.
  size_t slash = entry.remotePath.find_last_of('/');
  entry.shownName = slash == std::string::npos ? entry.remotePath : entry.remotePath.substr(slash + 1);
  return entry;
}

std::vector<std::string> SplitTextLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    // After a final "\n", start equals the size and the loop ends, so no empty last line is added;
    // "a\n\nb" gives "a", "", "b".
    start = end + 1;
  }
  return lines;
}

std::vector<DownloadEntry> ParseDownloadList(const std::string& text) {
  std::vector<DownloadEntry> entries;
  for (const std::string& line : SplitTextLines(text)) entries.push_back(ParseDownloadLine(line));
  return entries;
}

namespace {

// "nul", "COM1.txt", "con .log": the system takes such a name, whatever its extension, for a device.
bool IsDeviceName(const std::string& segment) {
  // The base is the text before the first dot with trailing blanks dropped, so "con .log" is
  // checked as "CON".
  std::string base = segment.substr(0, segment.find('.'));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"})
    if (base == device) return true;
  // COM1 to COM9 and LPT1 to LPT9 match; COM0 and COM10 pass.
  return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) && base[3] >= '1' &&
         base[3] <= '9';
}

}  // namespace

bool IsSafeLocalPath(const std::string& path) {
  if (path.empty() || path[0] == '\\' || path[0] == '/') return false;
  // Code page 936 trail bytes can be '\\' (0x5C): walk by characters, not bytes.
  std::string segment;
  auto segmentOk = [&segment] {
    return !segment.empty() && segment != "." && segment != ".." && !IsDeviceName(segment);
  };
  for (size_t i = 0; i < path.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(path[i]);
    // Both bytes of a double-byte character join the segment unchecked, so a 0x5C trail byte never
    // splits it.
    if (CharacterLength(path, i) == 2) {
      segment += path[i];
      segment += path[++i];
      continue;
    }
    // A colon would name a drive or stream; control bytes are refused too.
    if (c == ':' || c < 0x20) return false;
    if (c == '\\' || c == '/') {
      if (!segmentOk()) return false;
      segment.clear();
      continue;
    }
    segment += static_cast<char>(c);
  }
  if (!segmentOk()) return false;
  // "a.. " and trailing dots or blanks name the same file as without them on Windows.
  char last = path.back();
  return last != '.' && last != ' ';
}

}  // namespace quornix
