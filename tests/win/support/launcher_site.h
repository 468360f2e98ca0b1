#pragma once
#include "server/http_server.h"

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <utility>
#include <vector>

#include "support/process_fixture.h"

namespace testing_support {

// A vendor's server (an in-process demo server over a scratch folder) and a launcher
// installation pointed at it through server.ini.
class LauncherSite {
 public:
  LauncherSite();

  // The launcher's catalogue: files in the server's main folder and the list naming them.
  // Each file is (local path, content); listLines overrides the generated list when given.
  void SetCatalogue(const std::vector<std::pair<std::string, std::string>>& files,
                    const std::vector<std::string>& listLines = {});
  std::string CatalogueList() const;

  // A tool on the server: its list delivers datas\data.ini (run=probe.dll) and probe.dll.
  void PublishTool(const std::string& name);
  // A tool already installed, with power as given ("" leaves it out).
  void InstallTool(const std::string& name, const std::string& power, const std::string& module = "probe.dll");
  std::string ProbeLog(const std::string& tool) const;
  std::string ToolSetting(const std::string& tool, const char* key) const;

  ScratchProgramDir install;
  ScratchProgramDir site{ScratchProgramDir::NoPrograms{}};
  demo::HttpServer server{site.Path()};
};

// Items of the launcher's tool tree, read through handles only (they cross processes).
HWND ToolTree(HWND launcher);
HTREEITEM TreeRoot(HWND tree);
HTREEITEM TreeChild(HWND tree, int index);
int TreeCount(HWND tree);
// Selects the item and double-clicks the tree, as a user would.
void DoubleClickItem(HWND tree, HTREEITEM item);

}  // namespace testing_support
