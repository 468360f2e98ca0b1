#pragma once
#include <string>
#include <vector>

namespace quornix {

// One line of a download list ("dow.txt"): local path|remote path.
struct DownloadEntry {
  std::string localPath;   // relative to the program directory; empty when the line has no "|"
  std::string remotePath;  // relative to "/plugininstall/", used in the URL unchanged
  std::string shownName;   // the remote path's text after its last "/"
};

DownloadEntry ParseDownloadLine(const std::string& line);

// Lines as text-mode reading gives them: split at "\n", a "\r" before it dropped,
// no line after a final "\n"; blank lines are kept (they name nothing and fail).
std::vector<std::string> SplitTextLines(const std::string& text);

std::vector<DownloadEntry> ParseDownloadList(const std::string& text);

// True when a path from the network stays inside the program directory: relative,
// non-empty, no drive or stream colon, no "." or ".." segment, no empty segment, no
// device name (con, nul, com1 ...).
bool IsSafeLocalPath(const std::string& path);

}  // namespace quornix
