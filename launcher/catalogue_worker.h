#pragma once
#include <windows.h>

#include <string>

namespace quornix {

// Refreshes the launcher's own files from the server once per start. Every file of a
// new list is fetched beside its target first; only when all arrived do they replace
// the installed ones, and only then does the new list replace datas\dow.txt. A failed
// pass changes nothing and is tried again at the next start.
// Returns true when new files were installed (the tree should then be rebuilt).
bool RefreshCatalogue(const std::string& programDir, const std::string& serverHost);

// Thread procedure: RefreshCatalogue, then WM_REFRESHTREE to the main window.
DWORD WINAPI CatalogueWorker(void*);

}  // namespace quornix
