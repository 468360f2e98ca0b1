/*
 * Replaces installed files with their downloaded copies. Renew moves an installed file to its
 * aside name and then moves the copy in. SwapInDownloadedFiles records each success so that a
 * later failure can undo them all with PutBack. RemoveSwapLeftovers deletes both helper names
 * afterwards.
 */
#include "updater/file_swap.h"

#include <windows.h>

namespace quornix {

namespace {

DWORD AttributesOf(const std::string& path) { return GetFileAttributesA(path.c_str()); }
bool IsFile(DWORD attributes) {
  // False for a missing path as well as for a directory.
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Move(const std::string& from, const std::string& to) {
  // Replacing lets a stale aside or download name be overwritten; write-through returns only once
  // the move is on disk.
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

struct Renewed {
  std::string path;
  // Whether an installed file was moved aside, so PutBack knows to restore it.
  bool hadOld;
};

// The new copy goes back to its download name and the old one returns.
void PutBack(const Renewed& file) {
  // With no old file, moving the new copy back leaves the path absent, as it was before.
  Move(file.path, DownloadedCopyPath(file.path));
  if (file.hadOld) Move(AsidePath(file.path), file.path);
}

bool AlreadyRenewed(const std::vector<Renewed>& renewed, const std::string& path) {
  for (const Renewed& file : renewed)
    if (lstrcmpiA(file.path.c_str(), path.c_str()) == 0) return true;
  return false;
}

// Moves one file's copy in; on failure the installed file is as it was.
bool Renew(const std::string& path, bool* hadOld) {
  DWORD installed = AttributesOf(path);
  *hadOld = installed != INVALID_FILE_ATTRIBUTES;
  if (!IsFile(AttributesOf(DownloadedCopyPath(path)))) return false;
  // An installed directory at the path, or a failed move aside, fails with nothing moved.
  if (*hadOld && (!IsFile(installed) || !Move(path, AsidePath(path)))) return false;
  if (Move(DownloadedCopyPath(path), path)) return true;
  // The move in failed, so the aside file goes back to its name.
  if (*hadOld) Move(AsidePath(path), path);
  return false;
}

}  // namespace

std::string DownloadedCopyPath(const std::string& path) { return path + ".New"; }
std::string AsidePath(const std::string& path) { return path + ".old"; }

int SwapInDownloadedFiles(const std::vector<std::string>& paths, const std::function<void(size_t)>& starting) {
  std::vector<Renewed> renewed;
  for (size_t i = 0; i < paths.size(); ++i) {
    if (starting) starting(i);
    // A duplicate still reaches `starting`, but is not swapped again.
    if (AlreadyRenewed(renewed, paths[i])) continue;
    bool hadOld = false;
    if (Renew(paths[i], &hadOld)) {
      renewed.push_back({paths[i], hadOld});
      continue;
    }
    // Undone newest first, in reverse of the order they were renewed.
    for (auto file = renewed.rbegin(); file != renewed.rend(); ++file) PutBack(*file);
    return static_cast<int>(i);
  }
  return -1;
}

void RemoveSwapLeftovers(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    // Delete failures, such as a name that was never made, are ignored.
    DeleteFileA(DownloadedCopyPath(path).c_str());
    DeleteFileA(AsidePath(path).c_str());
  }
}

}  // namespace quornix
