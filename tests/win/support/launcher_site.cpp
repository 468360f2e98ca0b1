/*
 * Builds a scratch vendor site and a launcher installation for tests. The constructor makes the
 * site's main folder, starts the demo server over the site and writes the install's server.ini
 * naming that server's host. SetCatalogue and PublishTool write files and pipe-separated download
 * lists ("local path|server path") into the site, InstallTool lays a tool out under the install's
 * plugin folder, and ProbeLog and ToolSetting read back what a run left there. The free functions
 * drive the launcher's tree view through window messages alone.
 */
#include "support/launcher_site.h"

#include <commctrl.h>

namespace testing_support {

namespace {
const char kMainFolder[] = "主程序";
const char kMainFolderEscaped[] = "%D6%F7%B3%CC%D0%F2";

// Keeps ASCII letters and digits and turns every other byte into %XX with upper-case hex; the c <
// 128 test forces escaping of high bytes whatever isalnum says for them. For example, "my tool"
// becomes "my%20tool".
std::string Escape(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    char hex[4];
    wsprintfA(hex, "%%%02X", c);
    out += isalnum(c) && c < 128 ? std::string(1, static_cast<char>(c)) : std::string(hex);
  }
  return out;
}
}  // namespace

LauncherSite::LauncherSite() {
  CreateDirectoryA(site.File(kMainFolder).c_str(), nullptr);
  // server.ini is written after Start, so it names the host of the running server.
  server.Start();
  install.WriteFile("server.ini", "[server]\r\nhost=" + server.Host() + "\r\n");
}

void LauncherSite::SetCatalogue(const std::vector<std::pair<std::string, std::string>>& files,
                                const std::vector<std::string>& listLines) {
  std::string list;
  for (const auto& file : files) {
    // With no backslash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // taken as the name.
    std::string name = file.first.substr(file.first.find_last_of('\\') + 1);
    site.WriteFile(std::string(kMainFolder) + "\\" + name, file.second);
    // A generated line is only added when the caller gives no list; given lines replace the
    // generated ones, but the files are still written.
    if (listLines.empty()) list += file.first + "|" + kMainFolderEscaped + "/" + name + "\n";
  }
  for (const std::string& line : listLines) list += line + "\n";
  site.WriteFile(std::string(kMainFolder) + "\\dow.txt", list);
}

std::string LauncherSite::CatalogueList() const { return site.ReadFile(std::string(kMainFolder) + "\\dow.txt"); }

void LauncherSite::PublishTool(const std::string& name) {
  CreateDirectoryA(site.File(name).c_str(), nullptr);
  // The server holds name\data.ini and name\probe.dll, while the list tells the launcher to place
  // them at plugin\name\datas\data.ini and plugin\name\probe.dll.
  site.WriteFile(name + "\\data.ini", "[0]\r\nrun=probe.dll\r\nskin=MiniDialog\r\n");
  CopyFileA((BuildBinDir() + "probe.dll").c_str(), site.File(name + "\\probe.dll").c_str(), FALSE);
  std::string escaped = Escape(name);
  site.WriteFile(name + "\\dow.txt", "plugin\\" + name + "\\datas\\data.ini|" + escaped + "/data.ini\n" + "plugin\\" +
                                         name + "\\probe.dll|" + escaped + "/probe.dll\n");
}

void LauncherSite::InstallTool(const std::string& name, const std::string& power, const std::string& module) {
  std::string dir = "plugin\\" + name;
  // CreateDirectoryA makes one level at a time, so the parents come first; an existing folder only
  // makes the call fail harmlessly.
  CreateDirectoryA(install.File("plugin").c_str(), nullptr);
  CreateDirectoryA(install.File(dir).c_str(), nullptr);
  CreateDirectoryA(install.File(dir + "\\datas").c_str(), nullptr);
  CopyFileA((BuildBinDir() + module).c_str(), install.File(dir + "\\" + module).c_str(), FALSE);
  std::string ini = "[0]\r\nrun=" + module + "\r\nskin=MiniDialog\r\n";
  if (!power.empty()) ini += "power=" + power + "\r\n";
  install.WriteFile(dir + "\\datas\\data.ini", ini);
}

std::string LauncherSite::ProbeLog(const std::string& tool) const {
  return install.ReadFile("plugin\\" + tool + "\\probe.log");
}

std::string LauncherSite::ToolSetting(const std::string& tool, const char* key) const {
  char value[256] = {};
  // Reads from section "0", with an empty string when the key is missing; values longer than 255
  // characters come back cut short.
  GetPrivateProfileStringA("0", key, "", value, sizeof value,
                           install.File("plugin\\" + tool + "\\datas\\data.ini").c_str());
  return value;
}

HWND ToolTree(HWND launcher) { return GetDlgItem(launcher, 1002); }

HTREEITEM TreeRoot(HWND tree) {
  return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
}

HTREEITEM TreeChild(HWND tree, int index) {
  HTREEITEM item = reinterpret_cast<HTREEITEM>(
      SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(TreeRoot(tree))));
  // Steps along the root's siblings-of-children list. A negative index gives the first child, and
  // an index past the end gives null.
  while (item && index-- > 0)
    item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)));
  return item;
}

int TreeCount(HWND tree) { return static_cast<int>(SendMessageA(tree, TVM_GETCOUNT, 0, 0)); }

void DoubleClickItem(HWND tree, HTREEITEM item) {
  // The selection is sent, so it is in place before the posted click reaches the tree. The click
  // point is fixed, whichever item is selected.
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
  PostMessageA(tree, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, 5));
  PostMessageA(tree, WM_LBUTTONUP, 0, MAKELPARAM(20, 5));
}

}  // namespace testing_support
