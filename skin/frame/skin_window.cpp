/*
 * Implements the frame skinner shared by every skinned window. TakeObject turns the skin object's
 * button and area sub-objects into frame elements and copies the nine design part rectangles.
 * LayOut and PlaceElements then fit those parts and elements to the current window size. Drawing,
 * region building, mouse offering and the system menu all read the laid-out parts_ and the placed
 * elements, so the elements are placed again before each use. Attach and AttachChild register
 * control skinners for the child windows, and Detach removes them again. While style bits are
 * hidden for default processing, hidingStyle_ keeps buttonStyle_ at the window's real style.
 */
#include "skin/frame/skin_window.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "skin/controls/content_colors.h"
#include "skin/controls/control_factory.h"
#include "skin/core/class_kinds.h"
#include "skin/core/window_registry.h"
#include "skin/draw/gdi_draw.h"
#include "skin/draw/gdi_scoped.h"

namespace skin {

namespace {

skinimage::PixelRect ToPixels(const skinfile::Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

SkinWindow::~SkinWindow() = default;

void SkinWindow::TakeObject(const skinfile::SkinObject* object) {
  // The colour and flag passed to Transparency start at the defaults; transparent_ and key_ take
  // whatever values come back.
  SkinElement::TakeObject(object);
  uint32_t color = 0xFF00FF;
  bool enabled = false;
  Skin().Transparency(&color, &enabled);
  transparent_ = enabled;
  key_ = color;
  elements_.clear();
  if (!object) return;
  // Caption text is on again for each new object until one of its areas replaces it.
  captionText_ = true;
  for (const auto& entry : object->subObjects()) {
    const skinfile::SkinObject& sub = *entry.second;
    std::unique_ptr<FrameElement> element;
    if (sub.Type() == skinfile::kFrameButtonType) {
      element = std::make_unique<FrameButton>(*this);
    } else if (sub.Type() == skinfile::kFrameAreaType) {
      element = std::make_unique<FrameArea>(*this);
    }
    if (!element) continue;
    element->TakeObject(&sub);
    // Only FrameButton and FrameArea are made above, so a non-button is cast to FrameArea. Any one
    // area that replaces the caption turns caption text off for the whole frame.
    if (!element->IsButton() && static_cast<FrameArea*>(element.get())->ReplacesCaption()) captionText_ = false;
    elements_.push_back(std::move(element));
  }
  remembered_ = {};
  // Children are attached here only when a window is already attached; otherwise Attach does it.
  if (window_) AttachChildren(object);
  for (int i = 0; i < skinfile::kPartCount; ++i) design_[i] = ToPixels(skinfile::FramePartRect(*object, i));
  // parts_ holds the design rectangles until LayOut fits them to a real window size.
  parts_ = design_;
  if (window_) ReadButtonStyle();
}

RECT SkinWindow::WindowRect() const {
  RECT r = {};
  GetWindowRect(window_, &r);
  return r;
}

skinframe::WindowState SkinWindow::State() const {
  skinframe::WindowState s;
  // activeOverride_ of 0 or 1 forces the look; -1 asks the system whether the caption is active.
  s.iconic = IsIconic(window_) != FALSE;
  s.zoomed = IsZoomed(window_) != FALSE;
  if (activeOverride_ >= 0) {
    s.active = activeOverride_ != 0;
  } else {
    WINDOWINFO info = {};
    info.cbSize = sizeof info;
    s.active = GetWindowInfo(window_, &info) && info.dwWindowStatus == WS_ACTIVECAPTION;
  }
  s.enabled = IsWindowEnabled(window_) != FALSE;
  // The button flags come from buttonStyle_, not the live style, so hiding WS_SYSMENU during
  // default processing does not hide the buttons.
  s.sysMenu = (buttonStyle_ & WS_SYSMENU) != 0;
  s.maximizeBox = (buttonStyle_ & WS_MAXIMIZEBOX) != 0;
  s.minimizeBox = (buttonStyle_ & WS_MINIMIZEBOX) != 0;
  return s;
}

SIZE SkinWindow::LayOut() {
  RECT r = WindowRect();
  SIZE size = {r.right - r.left, r.bottom - r.top};
  parts_ = skinframe::LayoutParts(design_, size.cx, size.cy);
  return size;
}

void SkinWindow::PlaceElements(int width, int height) {
  skinframe::WindowState state = State();
  std::vector<skinframe::ElementPlan> plans;
  plans.reserve(elements_.size());
  // The plans follow element order, and each placed rectangle is given back to the element at the
  // same index.
  for (auto& element : elements_) plans.push_back(element->Plan(state));
  std::vector<skinimage::PixelRect> placed = skinframe::PlaceElements(plans, design_, width, height);
  for (size_t i = 0; i < elements_.size(); ++i) elements_[i]->PlaceAt(placed[i]);
}

skinframe::MinimumSize SkinWindow::MinimumSize() const {
  skinframe::WindowState state = State();
  std::vector<skinframe::ElementPlan> plans;
  for (auto& element : elements_) plans.push_back(element->Plan(state));
  skinframe::MinimumSize size = skinframe::MinimumFrameSize(plans, design_, kElementGap);
  // MenuBarRect is empty by default, so this adds nothing unless a subclass reports a menu bar.
  size.height += MenuBarRect().bottom - MenuBarRect().top;
  return size;
}

std::vector<skinimage::PixelRect> SkinWindow::ShownElementRects() const {
  skinframe::WindowState state = State();
  std::vector<skinimage::PixelRect> rects;
  for (auto& element : elements_) {
    if (!element->Visible(state)) continue;
    // Rect() is the rectangle from the last placement; nothing is placed again here.
    const RECT& r = element->Rect();
    rects.push_back({r.left, r.top, r.right, r.bottom});
  }
  return rects;
}

skinfile::ImagePiece SkinWindow::FramePiece(bool active, int part) const {
  // Without an object or a piece the result is an empty piece, whose empty image name later makes
  // DrawParts fall back.
  int32_t offset = object_ ? skinfile::FramePieceOffset(*object_, active, part) : -1;
  return offset < 0 ? skinfile::ImagePiece{} : object_->Get<skinfile::ImagePiece>(offset);
}

COLORREF SkinWindow::FrameColor(bool active) const {
  int32_t offset = object_ ? skinfile::FrameColorOffset(*object_, active) : -1;
  return offset < 0 ? GetSysColor(COLOR_BTNFACE) : object_->Get<uint32_t>(offset);
}

skinfile::NinePart SkinWindow::IconicImage(bool active) const {
  int32_t offset = object_ ? skinfile::IconicImageOffset(*object_, active) : -1;
  return offset < 0 ? skinfile::NinePart{} : object_->Get<skinfile::NinePart>(offset);
}

void SkinWindow::DrawFrame(HDC dc, bool active) {
  if (!object_) return;
  DrawParts(dc, active);
  DrawCaption(dc);
  AfterFrame(dc);
}

void SkinWindow::DrawParts(HDC dc, bool active) {
  if (!object_) return;
  const skinfile::Skin& skin = Skin();
  COLORREF fill = FrameColor(active);
  // The side parts are drawn first and the top and bottom rows over them. Part 4 is not in the
  // list, so it is never drawn here.
  static const int kOrder[] = {3, 5, 0, 1, 2, 6, 7, 8};
  bool iconic = IsIconic(window_) != FALSE;
  for (int part : kOrder) {
    // An iconic window draws no side parts.
    if (iconic && (part == 3 || part == 5)) continue;
    skinfile::ImagePiece piece = FramePiece(active, part);
    // An inactive part with no image of its own uses the active look's piece.
    if (!active && piece.image[0] == 0) piece = FramePiece(true, part);
    const skinimage::PixelRect& p = parts_[part];
    RECT target = {p.left, p.top, p.right, p.bottom};
    // Parts that the layout squeezed to zero or negative size are skipped.
    if (target.right > target.left && target.bottom > target.top)
      skindraw::DrawImagePiece(dc, target, piece, skin, fill, true);
  }
}

HRGN SkinWindow::BuildRegion() {
  // No region is built for a skin without transparency or for an unbound skinner.
  if (!transparent_ || !object_) return nullptr;
  RECT window = WindowRect();
  int width = window.right - window.left, height = window.bottom - window.top;
  bool hasIconic = IconicImage(true).image[0] != 0;
  // An iconic window with no iconic image gets a plain rectangle.
  if (IsIconic(window_) && !hasIconic) return CreateRectRgn(0, 0, width, height);
  skindraw::OwnedRegion result(CreateRectRgn(0, 0, 0, 0));
  for (int part = 0; part < skinfile::kPartCount; ++part) {
    const skinimage::PixelRect& p = parts_[part];
    if (p.right <= p.left || p.bottom <= p.top) continue;
    // Each part contributes its opaque pixels where known, and its full rectangle otherwise.
    skindraw::OwnedRegion piece(PartRegion(part));
    if (!piece) piece.Reset(CreateRectRgn(p.left, p.top, p.right, p.bottom));
    CombineRgn(result.get(), result.get(), piece.get(), RGN_OR);
  }
  CombineAreas(result.get(), width, height);
  // The caller receives ownership of the combined region.
  return result.Release();
}

HRGN SkinWindow::PartRegion(int part) const {
  // The active piece's region stands for both looks.
  int32_t offset = skinfile::FramePieceOffset(*object_, true, part);
  auto resolved = offset < 0 ? object_->resolved.end() : object_->resolved.find(offset);
  if (resolved == object_->resolved.end() || !resolved->second.hasRegion) return nullptr;
  const skinimage::PixelRect& p = parts_[part];
  skindraw::OwnedRegion source(skindraw::RegionFromRects(resolved->second.region));
  const skinimage::Image& image = resolved->second.image;
  switch (object_->Get<skinfile::ImagePiece>(offset).mode) {
    case skindraw::kCopy: {
      // In copy mode the image's region is moved to the part's corner and cut to the part.
      OffsetRgn(source.get(), p.left, p.top);
      skindraw::OwnedRegion clip(CreateRectRgn(p.left, p.top, p.right, p.bottom));
      CombineRgn(source.get(), source.get(), clip.get(), RGN_AND);
      return source.Release();
    }
    case skindraw::kTile:
      return skindraw::TileRegion(source.get(), image.width(), image.height(), {p.left, p.top, p.right, p.bottom});
    default: {
      // Stretch factor is laid-out size over image size; for example, a 10-pixel-wide image in a
      // 30-pixel part gives 3.0. An image with no width keeps a factor of 1.
      double fx = image.width() ? double(p.right - p.left) / image.width() : 1.0;
      double fy = image.height() ? double(p.bottom - p.top) / image.height() : 1.0;
      return skindraw::ScaleRegion(source.get(), fx, fy, p.left, p.top);
    }
  }
}

// A region given to SetWindowRgn belongs to the system, which also deletes the one it
// replaces; deleting either here would free a region twice.
void SkinWindow::CombineAreas(HRGN result, int width, int height) {
  // Elements are placed for this size first, so each area's rectangle matches the region being
  // built.
  PlaceElements(width, height);
  for (auto& element : elements_) {
    auto* area = dynamic_cast<FrameArea*>(element.get());
    if (!area) continue;
    skindraw::OwnedRegion own(area->Region());
    if (!own) continue;
    const RECT& r = area->Rect();
    switch (area->CombineMode()) {
      case skinfile::kCombineAnd: CombineRgn(result, result, own.get(), RGN_AND); break;
      case skinfile::kCombineDiff: CombineRgn(result, result, own.get(), RGN_DIFF); break;
      case skinfile::kCombineOr: CombineRgn(result, result, own.get(), RGN_OR); break;
      case skinfile::kCombineXor: CombineRgn(result, result, own.get(), RGN_XOR); break;
      case skinfile::kCombineReplace: {
        // The area's own pixels replace whatever the frame had in its rectangle.
        skindraw::OwnedRegion box(CreateRectRgn(r.left, r.top, r.right, r.bottom));
        // In replace mode, for example, a 20×10 area whose image is opaque only on its left half
        // first cuts the whole 20×10 box out, then adds back only that left half.
        CombineRgn(result, result, box.get(), RGN_DIFF);
        CombineRgn(result, result, own.get(), RGN_OR);
        break;
      }
      default: break;
    }
  }
}

void SkinWindow::SetRegion(HRGN region, bool redraw) {
  // region_ only records the region; per the note above, it is never deleted here.
  region_ = region;
  SetWindowRgn(window_, region, redraw);
}

bool SkinWindow::Attach(HWND window) {
  // window_ is set first because attaching children and reading the style both use it.
  window_ = window;
  AttachChildren(object_);
  ReadButtonStyle();
  if (!Skinner::Attach(window)) return false;
  // The non-client frame and the client area are repainted at once, but only when an object is
  // bound.
  if (object_) RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
  return true;
}

namespace {

// Every window below the window, depth first.
void CollectDescendants(HWND window, std::vector<HWND>* out) {
  // Each child is followed by all of its own descendants before its next sibling.
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    out->push_back(child);
    CollectDescendants(child, out);
  }
}

}  // namespace

void SkinWindow::Detach() {
  if (window_) {
    // The controls go with their frame; so do skinners that still name it as owner.
    std::vector<HWND> descendants;
    // Removal runs even when the window is not subclassed, so control skinners never outlive their
    // frame.
    CollectDescendants(window_, &descendants);
    for (HWND w : RegisteredWindows()) {
      Skinner* skinner = FindSkinner(w);
      if (skinner && skinner->OwnerWindow() == window_) descendants.push_back(w);
    }
    for (HWND w : descendants) RemoveSkinner(w);
  }
  if (!Subclassed()) return;
  KillTimer(window_, kButtonPollTimer);
  // Passing a null region gives the window back its rectangle. The system deletes the old region,
  // so only the record is cleared.
  if (!destroying_ && region_) SetWindowRgn(window_, nullptr, FALSE);
  region_ = nullptr;
  // The handle is kept for the frame refresh after the base detach.
  HWND window = window_;
  Skinner::Detach();
  if (!destroying_)
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void SkinWindow::AttachChildren(const skinfile::SkinObject* frameObject) {
  if (!window_) return;
  // Only direct children are walked here, because AttachChild recurses into each one.
  for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    AttachChild(child, frameObject);
}

namespace {

std::string ClassOf(HWND window) {
  char name[100] = {};
  // One character is left for the terminating zero.
  GetClassNameA(window, name, sizeof name - 1);
  return name;
}

}  // namespace

int SkinWindow::AttachChild(HWND child, const skinfile::SkinObject* frameObject) {
  // Grandchildren are attached before their parent, depth first.
  for (HWND grandchild = GetWindow(child, GW_CHILD); grandchild; grandchild = GetWindow(grandchild, GW_HWNDNEXT))
    AttachChild(grandchild, frameObject);
  HWND parent = GetParent(child);
  uint32_t style = static_cast<uint32_t>(GetWindowLongA(child, GWL_STYLE));
  const ControlKind* kind =
      FindControlKind(WindowKind(ClassOf(child), style, parent ? static_cast<uint32_t>(GetWindowLongA(parent, GWL_STYLE)) : 0));
  if (!kind) return 0;
  // The object for the child's control id is preferred; otherwise the first object of that type
  // anywhere in the skin is used.
  const skinfile::SkinObject* object = ControlSubObject(frameObject, kind->objectType, GetWindowLongA(child, GWL_ID));
  if (!object) object = Skin().FindObjectByType(kind->objectType);
  Skinner* existing = FindSkinner(child);
  if (!object) {
    // With no object left, a skinner this frame owns is removed, and one owned by another frame is
    // left alone.
    if (existing && existing->OwnerWindow() == window_) RemoveSkinner(child);
    return 1;
  }
  if (existing) {
    // An existing skinner is rebound only if this frame owns it.
    if (existing->OwnerWindow() == window_) existing->Bind(SkinResources(), object);
    return 1;
  }
  if (RefusesStyle(*kind, style)) return 1;
  std::unique_ptr<ControlSkinner> skinner(CreateControlSkinner(*kind));
  if (!skinner) return 1;  // no skinner for this kind yet: the system look stays
  skinner->SetOwner(window_);
  skinner->Bind(SkinResources(), object);
  ControlSkinner* raw = skinner.get();
  // If registration fails, the unique_ptr still owns the skinner and frees it. Once registration
  // succeeds, ownership passes to the registry.
  if (!RegisterSkinner(child, raw)) return 1;
  skinner.release();
  if (!raw->Attach(child)) {
    // Kept out by its parent, or it could not be subclassed.
    UnregisterSkinner(child);
    raw->Destroy();
  }
  // Any recognised kind yields 1, whether or not a skinner ended up attached.
  return 1;
}

// A button whose action the style rules out is not shown at all (and gives its place to
// the others), rather than shown greyed for good.
void SkinWindow::ReadButtonStyle() {
  // While hidingStyle_ is set, the temporary style is never recorded.
  if (window_ && !hidingStyle_) buttonStyle_ = GetWindowLongA(window_, GWL_STYLE);
}

LRESULT SkinWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SHOWWINDOW:
      BeforeShow(wParam, lParam);
      return CallSaved(message, wParam, lParam);
    case WM_SKIN_DETACHCHILD:
      // The registry owns the control skinners: nothing to drop here.
      return 0;
    case WM_SKINMENU_KEY: {
      LRESULT result = 0;
      if (OnMenuKey(wParam, lParam, &result)) return result;
      return MenuKey(wParam, lParam);
    }
    case WM_SYSCOMMAND:
      // Alt+Space, from the keyboard hook or from the window's default processing.
      if ((wParam & 0xFFF0) == SC_KEYMENU && lParam == ' ' && (GetWindowLongA(window_, GWL_STYLE) & WS_SYSMENU)) {
        ShowSystemMenuBelowCaption();
        return 0;
      }
      return Skinner::HandleMessage(message, wParam, lParam);
    case WM_STYLECHANGED: {
      // Default processing runs first; the button style is then re-read and the frame repainted,
      // but not for changes this class made while hiding bits.
      LRESULT result = CallSaved(message, wParam, lParam);
      if (static_cast<int>(wParam) == GWL_STYLE && !hidingStyle_) {
        ReadButtonStyle();
        RepaintFrame();
      }
      return result;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC: {
      LRESULT brush;
      // Content colours answer first; otherwise the message goes to the base class.
      if (AnswerContentColour(message, wParam, lParam, &brush)) return brush;
      return Skinner::HandleMessage(message, wParam, lParam);
    }
    default:
      return Skinner::HandleMessage(message, wParam, lParam);
  }
}

LRESULT SkinWindow::CallSavedWithStyle(UINT message, WPARAM wParam, LPARAM lParam, LONG style) {
  HWND window = window_;
  LONG saved = GetWindowLongA(window, GWL_STYLE);
  bool wasHiding = hidingStyle_;
  // The flag is raised before the style is set, because SetWindowLongA sends WM_STYLECHANGED and
  // ReadButtonStyle would otherwise record the hidden style. Saving wasHiding lets nested calls
  // restore the outer state.
  hidingStyle_ = true;
  SetWindowLongA(window, GWL_STYLE, style);
  LRESULT result = CallSaved(message, wParam, lParam);
  // The call may have destroyed the window (and this skinner with it).
  if (IsWindow(window)) {
    SetWindowLongA(window, GWL_STYLE, saved);
    hidingStyle_ = wasHiding;
  }
  return result;
}

LRESULT SkinWindow::CallSavedWithoutSysMenu(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallSavedWithStyle(message, wParam, lParam, GetWindowLongA(window_, GWL_STYLE) & ~WS_SYSMENU);
}

POINT SkinWindow::WindowPoint(LPARAM screenPoint) const {
  RECT r = WindowRect();
  // Casting through short sign-extends, so a screen x of -5 (0xFFFB in the low word) stays -5
  // before the window's left edge is subtracted.
  return {static_cast<short>(LOWORD(screenPoint)) - r.left, static_cast<short>(HIWORD(screenPoint)) - r.top};
}

bool SkinWindow::OfferToElements(UINT message, POINT point) {
  RECT r = WindowRect();
  // Elements are placed again for the current size before hit-testing.
  PlaceElements(r.right - r.left, r.bottom - r.top);
  skinframe::WindowState state = State();
  bool taken = false;
  // Every element hears every message, so buttons can drop their hover or pressed look.
  for (size_t i = 0; i < elements_.size(); ++i) {
    FrameElement* element = elements_[i].get();
    bool hit = element->Visible(state) && element->Hit(point);
    // A message counts as taken only for a visible button under the point that also handled it.
    if (element->OnMouse(message, point) && hit && element->IsButton()) taken = true;
    if (!IsWindow(window_)) return true;  // an action closed the window
  }
  return taken;
}

FrameElement* SkinWindow::FindElement(const std::string& name) const {
  for (const auto& element : elements_)
    if (lstrcmpiA(element->Name().c_str(), name.c_str()) == 0) return element.get();
  return nullptr;
}

// The element of the name and its other looks, named after it with a suffix after a dot
// ("close.inactive"), so that enabling or setting a button reaches all of its looks.
std::vector<FrameElement*> SkinWindow::FindElements(const std::string& name) const {
  std::vector<FrameElement*> found;
  for (const auto& element : elements_) {
    std::string own = element->Name();
    // For example, with name "close", the own name "close.inactive" is cut to "close" and matches;
    // "closer" is not cut and so does not match.
    if (own.size() > name.size() && own[name.size()] == '.') own.resize(name.size());
    if (lstrcmpiA(own.c_str(), name.c_str()) == 0) found.push_back(element.get());
  }
  return found;
}

void SkinWindow::RepaintFrame() {
  // A wParam of 1 asks for the whole frame to be repainted.
  if (window_) SendMessageA(window_, WM_NCPAINT, 1, 0);
}

void SkinWindow::ShowSystemMenu() {
  POINT cursor;
  GetCursorPos(&cursor);
  // The menu opens 2 pixels right of the cursor.
  ShowSystemMenuAt({cursor.x + 2, cursor.y});
}

void SkinWindow::ShowSystemMenuAt(POINT screen) {
  HMENU system = GetSystemMenu(window_, FALSE);
  if (!system) return;
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  bool zoomed = IsZoomed(window_) != FALSE, iconic = IsIconic(window_) != FALSE;
  auto add = [&](UINT command, bool enabled) {
    char text[400] = {};
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_TYPE;
    info.dwTypeData = text;
    info.cch = sizeof text;
    // Commands that the window's system menu lacks or has with no text are left out.
    if (!GetMenuItemInfoA(system, command, FALSE, &info) || text[0] == 0) return;
    // A command the window itself disabled in its system menu stays disabled.
    UINT state = GetMenuState(system, command, MF_BYCOMMAND);
    if (state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED))) enabled = false;
    AppendMenuA(menu, MF_STRING | (enabled ? 0 : MF_DISABLED | MF_GRAYED), command, text);
  };
  // Restore is enabled only when the window is maximised or minimised; size and move only when it
  // is neither.
  add(SC_RESTORE, zoomed || iconic);
  add(SC_SIZE, !zoomed && !iconic);
  add(SC_MOVE, !zoomed && !iconic);
  add(SC_MINIMIZE, !iconic);
  add(SC_MAXIMIZE, !zoomed);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  add(SC_CLOSE, true);
  if (GetWindowLongA(window_, GWL_EXSTYLE) & WS_EX_MDICHILD) {
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    add(SC_NEXTWINDOW, true);
  }
  // The window's own commands (an About item, say) come after a separator.
  bool separated = false;
  for (int i = 0, count = GetMenuItemCount(system); i < count; ++i) {
    UINT command = GetMenuItemID(system, i);
    // Separators (0), submenus (-1) and the standard system commands, which start at 0xF000, are
    // skipped, so only the window's own commands are added.
    if (command == 0 || command == static_cast<UINT>(-1) || command >= 0xF000) continue;
    if (!separated) AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    separated = true;
    add(command, true);
  }
  const skinfile::Skin& skin = Skin();
  MenuLook look = LookOf(&skin, skin.FindObjectByType(skinfile::kPopupMenuType));
  // Its commands reach the window as WM_SYSCOMMAND, posted by the popup.
  RunPopupMenu(menu, look, 0, screen.x, screen.y, window_, MenuMode::kSystem, &menuImages_, false);
  // The copy is destroyed once RunPopupMenu returns.
  DestroyMenu(menu);
}

bool SkinWindow::OnMenuKey(WPARAM key, LPARAM flags, LRESULT* result) {
  // Alt+Space: the system menu, opened once the keyboard hook has returned.
  if (key != VK_SPACE || !(flags & 0x20000000) || !(GetWindowLongA(window_, GWL_STYLE) & WS_SYSMENU)) return false;
  // Posting lets the keyboard hook return first. The posted SC_KEYMENU with ' ' then reaches the
  // WM_SYSCOMMAND case of HandleMessage, which opens the menu.
  PostMessageA(window_, WM_SYSCOMMAND, SC_KEYMENU, ' ');
  *result = 1;
  return true;
}

void SkinWindow::ShowSystemMenuBelowCaption() {
  RECT r = WindowRect();
  // The menu's corner is the left side part's right edge and the top-left part's bottom edge, in
  // screen coordinates.
  ShowSystemMenuAt({r.left + parts_[3].right, r.top + parts_[0].bottom});
}

}  // namespace skin
