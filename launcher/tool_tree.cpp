/*
 * Fills and reads the tool tree view. RebuildToolTree clears the tree, adds the fixed root, one
 * child per line of a list file, then expands the root. SelectedLabel reads back the selected
 * item's text, and ReadTextFile loads a whole file into a string.
 */
#include "launcher/tool_tree.h"

#include "core/download_list.h"

namespace quornix {

const char kToolTreeRoot[] = "小工具列表";

namespace {

HTREEITEM InsertItem(HWND tree, HTREEITEM parent, const std::string& text) {
  TVINSERTSTRUCTA insert = {};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  insert.item.pszText = const_cast<char*>(text.c_str());
  insert.item.iImage = 0;
  insert.item.iSelectedImage = 1;
  return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

}  // namespace

bool ReadTextFile(const std::string& path, std::string& content) {
  // The sharing flags let the file be read while another handle writes, renames or deletes it.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD size = GetFileSize(file, nullptr);
  // An unknown size or one of 16 MiB or more is refused.
  bool ok = size != INVALID_FILE_SIZE && size < (16u << 20);
  if (ok) {
    content.assign(size, '\0');
    DWORD read = 0;
    // An empty file is not read, since content has no first byte then.
    ok = size == 0 || (ReadFile(file, &content[0], size, &read, nullptr) && read == size);
  }
  CloseHandle(file);
  return ok;
}

bool RebuildToolTree(HWND tree, const std::string& listFile) {
  // TVI_ROOT removes every item in the tree.
  SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  HTREEITEM root = InsertItem(tree, TVI_ROOT, kToolTreeRoot);
  std::string list;
  // The root is inserted first, so a missing file leaves only the root, unexpanded, and returns
  // false.
  if (!ReadTextFile(listFile, list)) return false;
  for (const std::string& line : SplitTextLines(list)) {
    InsertItem(tree, root, line);
    Sleep(1);  // yields while a long list fills in
  }
  SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
  return true;
}

std::string SelectedLabel(HWND tree, HTREEITEM* item) {
  *item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
  // With no selection, item is null and the label empty.
  if (!*item) return "";
  char text[260] = {};
  TVITEMA tv = {};
  tv.mask = TVIF_TEXT;
  tv.hItem = *item;
  tv.pszText = text;
  // A label longer than 259 characters comes back cut short.
  tv.cchTextMax = sizeof text;
  SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tv));
  return text;
}

}  // namespace quornix
