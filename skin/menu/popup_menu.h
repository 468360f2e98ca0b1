#pragma once
// The engine's popup menu window: copies the items of a menu handle, draws them from a
// popup-menu skin object (or a plain built-in look), tracks mouse and keyboard itself,
// opens submenus as further popups and hands the chosen command to the owner.
//
// The first popup of a menu is the root; it holds the mouse capture and passes mouse
// messages down its chain of open submenus. Keys go to the active popup.
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "skin/draw/gdi_scoped.h"
#include "skin/file/frame_fields.h"
#include "skin/file/skin.h"
#include "skin/frame/frame_geometry.h"
#include "skin/menu/menu_layout.h"

namespace skin {

constexpr char kPopupMenuClass[] = "VeltranixPopupMenuWnd";
constexpr UINT_PTR kSubmenuTimer = 1001;
constexpr UINT kSubmenuDelay = 500;

// The command -> image map and the three image lists (each may be null) of menu images.
struct MenuImages {
  struct Pair {
    UINT command;
    int image;
  };
  std::vector<Pair> map;
  HIMAGELIST normal = nullptr, hot = nullptr, disabled = nullptr;
  int Find(UINT command) const;
};

enum class MenuMode { kMenuBar = 0, kSystem = 1, kContext = 2 };

// One position of a menu, as read when the menu opens.
struct PopupItem {
  std::string text;  // with its '&' marks and, after a tab, the accelerator text
  UINT command = 0;  // 0xFFFFFFFF for an item that opens a submenu
  char mnemonic = 0;
  UINT state = 0;    // menu state bits (skinmenu::StateBits)
  bool ownerDraw = false, radio = false;
  ULONG_PTR data = 0;
  HMENU menu = nullptr;  // the menu the item was read from
  std::vector<PopupItem> submenu;
  HMENU submenuHandle = nullptr;
  bool hasSubmenu = false;
  bool hot = false;
};
using PopupItems = std::vector<PopupItem>;

// The items of a menu, submenus included (nesting is bounded so a menu that holds
// itself cannot recurse without end).
PopupItems ReadMenuItems(HMENU menu, int depth = 0);

// How a popup draws: the skin object's fields, or the built-in look without one.
struct MenuLook {
  const skinfile::Skin* skin = nullptr;
  const skinfile::SkinObject* object = nullptr;
  skinframe::Parts design{};
  LOGFONTA font{};
  COLORREF text = 0, disabledText = 0, hotText = 0;
  COLORREF activeColor = RGB(230, 230, 250), frameColor = 0, clientColor = RGB(255, 255, 255);
  COLORREF key = RGB(255, 0, 255);
  skinfile::NinePart active{}, separator{};
  skinfile::ImagePiece submenu{}, check{}, client{};
  skinfile::ImagePiece frame[skinfile::kPartCount]{};
  int borderLeft = 3, borderTop = 3, borderRight = 3, borderBottom = 3;
};
MenuLook LookOf(const skinfile::Skin* skin, const skinfile::SkinObject* object);

class PopupMenu {
 public:
  PopupMenu(HWND owner, PopupMenu* parent, MenuMode mode);
  ~PopupMenu();
  PopupMenu(const PopupMenu&) = delete;
  PopupMenu& operator=(const PopupMenu&) = delete;

  bool Create();
  // Root: reads the menu into items of its own. A child shows its parent item's list.
  void Load(HMENU menu);
  void ShareItems(PopupItems* items, HMENU source);
  void Apply(const MenuLook& look);
  void SetImages(const MenuImages& images) { images_ = images; }
  // Hands the chosen command back instead of posting it to the owner.
  void ReturnCommand() { returnCommand_ = true; }
  SIZE Measure();
  void MoveTo(const RECT& screen);
  void Show();
  void Hide();

  HWND Handle() const { return window_; }
  HWND Owner() const { return owner_; }
  MenuMode Mode() const { return mode_; }
  PopupMenu* Parent() const { return parent_; }
  PopupMenu* Child() const { return child_.get(); }
  PopupMenu* Root();
  bool Ended() const { return ended_; }
  UINT Chosen() const { return chosen_; }
  int Hot() const { return hot_; }
  int FirstVisible() const { return first_; }
  const PopupItems& Items() const { return *items_; }
  bool Scrolls() const { return Rows().scrolls; }
  // Item i's rectangle on the screen (as laid out now).
  RECT ItemScreenRect(int index) const;
  // The popup object behind a popup window, or null.
  static PopupMenu* FromWindow(HWND window);

  // Ends the menu loop: the owner hears that the menu closed.
  void EndLoop();
  // 0 outside, 1 a command went out, 2 the click stayed inside the menu.
  int Click(POINT client, bool left);
  // A hover at a client point; true when the point is inside this popup's window.
  bool MouseMove(POINT client);
  // WM_SKINMENU_KEY: an Alt+key or menu key from the keyboard hook.
  LRESULT MenuKey(WPARAM key, LPARAM flags);

  static bool RegisterWindowClass(HINSTANCE instance);
  static void UnregisterWindowClass(HINSTANCE instance);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc);
  void PaintItem(HDC dc, int index, RECT r);
  void OnKeyDown(WPARAM key);
  void OnTimer();
  void OnCommand(UINT command);
  void OnCloseSubmenu();
  void OpenSubmenu();
  void CloseChild();
  void SetHot(int index, bool byMouse);
  void Deliver(UINT command);
  void SelectForCommand(UINT command);
  void HookOwner(bool on);
  void RepaintItem(int index);
  // The content rectangle (inside the frame) in client co-ordinates.
  RECT Content() const;
  POINT ToContent(POINT client) const;
  skinmenu::ScrollLayout Rows() const;
  HMENU SourceMenu() const { return source_; }

  HWND owner_;
  PopupMenu* parent_;
  MenuMode mode_;
  HWND window_ = nullptr;
  HMENU source_ = nullptr;
  PopupItems own_;
  PopupItems* items_ = &own_;
  int hot_ = -1;
  int first_ = 0;
  int rowHeight_ = 18;
  bool ended_ = false;
  bool shown_ = false;
  bool returnCommand_ = false;
  bool closing_ = false;  // destroyed by its own object, not from outside
  UINT chosen_ = 0;
  std::unique_ptr<PopupMenu> child_;
  MenuImages images_;
  MenuLook look_;
  skindraw::OwnedFont font_, boldFont_;
  skindraw::MemoryCanvas canvas_;
};

// The work area of the monitor nearest the point.
RECT WorkAreaAt(POINT point);

// Opens a menu at (x, y) and runs its loop until it ends; the chosen command is posted
// to the owner (WM_COMMAND, or WM_SYSCOMMAND for the system menu) or, with
// `returnCommand`, given back (0 for none).
UINT RunPopupMenu(HMENU menu, const MenuLook& look, unsigned alignment, int x, int y, HWND owner, MenuMode mode,
                  const MenuImages* images, bool returnCommand);

}  // namespace skin
