#include "skin/frame/skin_window.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "skin/draw/gdi_draw.h"
#include "skin/engine/class_kinds.h"
#include "skin/engine/engine_state.h"
#include "skin/engine/skin_engine.h"
#include "skin/engine/window_registry.h"

namespace skin {

namespace {

const char kObjectProperty[] = "OBJECT";

skinimage::PixelRect ToPixels(const skinfile::Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

LRESULT CALLBACK SkinnedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* skinner = static_cast<SkinWindow*>(GetPropA(window, kObjectProperty));
  if (!skinner) return DefWindowProcA(window, message, wParam, lParam);
  return skinner->HandleMessage(message, wParam, lParam);
}

SkinWindow::~SkinWindow() = default;

void SkinWindow::TakeObject(const skinfile::SkinObject* object) {
  SkinElement::TakeObject(object);
  uint32_t color = 0xFF00FF;
  bool enabled = false;
  Engine().current->Transparency(&color, &enabled);
  transparent_ = enabled;
  key_ = color;
  elements_.clear();
  if (!object) return;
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
    if (!element->IsButton() && static_cast<FrameArea*>(element.get())->ReplacesCaption()) captionText_ = false;
    elements_.push_back(std::move(element));
  }
  remembered_ = {};
  if (window_) AttachChildren(object);
  for (int i = 0; i < skinfile::kPartCount; ++i) design_[i] = ToPixels(skinfile::FramePartRect(*object, i));
  parts_ = design_;
  if (window_) EnableButtonsFromStyle();
}

void SkinWindow::OnNcDestroy() {
  destroying_ = true;
  HWND window = window_;
  WNDPROC saved = saved_;
  RemoveSkinner(window);  // deletes this skinner
  if (saved) CallWindowProcA(saved, window, WM_NCDESTROY, 0, 0);
}

RECT SkinWindow::WindowRect() const {
  RECT r = {};
  GetWindowRect(window_, &r);
  return r;
}

skinframe::WindowState SkinWindow::State() const {
  skinframe::WindowState s;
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
  return s;
}

SIZE SkinWindow::LayOut() {
  RECT r = WindowRect();
  SIZE size = {r.right - r.left, r.bottom - r.top};
  parts_ = skinframe::LayoutParts(design_, size.cx, size.cy);
  return size;
}

void SkinWindow::PlaceElements(int width, int height) {
  for (auto& element : elements_) element->Place(design_, width, height);
}

skinfile::ImagePiece SkinWindow::FramePiece(bool active, int part) const {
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
  const skinfile::Skin& skin = *Engine().current;
  COLORREF fill = FrameColor(active);
  static const int kOrder[] = {3, 5, 0, 1, 2, 6, 7, 8};
  bool iconic = IsIconic(window_) != FALSE;
  for (int part : kOrder) {
    if (iconic && (part == 3 || part == 5)) continue;
    skinfile::ImagePiece piece = FramePiece(active, part);
    if (!active && piece.image[0] == 0) piece = FramePiece(true, part);
    const skinimage::PixelRect& p = parts_[part];
    RECT target = {p.left, p.top, p.right, p.bottom};
    if (target.right > target.left && target.bottom > target.top)
      skindraw::DrawImagePiece(dc, target, piece, skin, fill, true);
  }
}

HRGN SkinWindow::BuildRegion() {
  if (!transparent_ || !object_) return nullptr;
  RECT window = WindowRect();
  int width = window.right - window.left, height = window.bottom - window.top;
  bool hasIconic = IconicImage(true).image[0] != 0;
  if (IsIconic(window_) && !hasIconic) return CreateRectRgn(0, 0, width, height);
  HRGN result = CreateRectRgn(0, 0, 0, 0);
  for (int part = 0; part < skinfile::kPartCount; ++part) {
    const skinimage::PixelRect& p = parts_[part];
    if (p.right <= p.left || p.bottom <= p.top) continue;
    int32_t offset = skinfile::FramePieceOffset(*object_, true, part);
    auto resolved = offset < 0 ? object_->resolved.end() : object_->resolved.find(offset);
    HRGN piece = nullptr;
    if (resolved != object_->resolved.end() && resolved->second.hasRegion) {
      HRGN source = skindraw::RegionFromRects(resolved->second.region);
      int mode = object_->Get<skinfile::ImagePiece>(offset).mode;
      const skinimage::Image& image = resolved->second.image;
      if (mode == 0) {
        piece = source;
        OffsetRgn(piece, p.left, p.top);
        HRGN clip = CreateRectRgn(p.left, p.top, p.right, p.bottom);
        CombineRgn(piece, piece, clip, RGN_AND);
        DeleteObject(clip);
      } else if (mode == 1) {
        piece = skindraw::TileRegion(source, image.width(), image.height(), {p.left, p.top, p.right, p.bottom});
        DeleteObject(source);
      } else {
        double fx = image.width() ? double(p.right - p.left) / image.width() : 1.0;
        double fy = image.height() ? double(p.bottom - p.top) / image.height() : 1.0;
        piece = skindraw::ScaleRegion(source, fx, fy, p.left, p.top);
        DeleteObject(source);
      }
    }
    if (!piece) piece = CreateRectRgn(p.left, p.top, p.right, p.bottom);
    CombineRgn(result, result, piece, RGN_OR);
    DeleteObject(piece);
  }
  CombineAreas(result, width, height);
  return result;
}

// A region given to SetWindowRgn belongs to the system, which also deletes the one it
// replaces; deleting either here would free a region twice.
void SkinWindow::CombineAreas(HRGN result, int width, int height) {
  for (auto& element : elements_) {
    auto* area = dynamic_cast<FrameArea*>(element.get());
    if (!area) continue;
    area->Place(design_, width, height);
    HRGN own = area->Region();
    if (!own) continue;
    const RECT& r = area->Rect();
    switch (area->CombineMode()) {
      case 0: CombineRgn(result, result, own, RGN_AND); break;
      case 1: CombineRgn(result, result, own, RGN_DIFF); break;
      case 2: CombineRgn(result, result, own, RGN_OR); break;
      case 3: CombineRgn(result, result, own, RGN_XOR); break;
      case 4: {
        HRGN box = CreateRectRgn(r.left, r.top, r.right, r.bottom);
        CombineRgn(result, result, box, RGN_DIFF);
        CombineRgn(result, result, own, RGN_OR);
        DeleteObject(box);
        break;
      }
      default: break;
    }
    DeleteObject(own);
  }
}

void SkinWindow::SetRegion(HRGN region, bool redraw) {
  region_ = region;
  SetWindowRgn(window_, region, redraw);
}

LONG_PTR SkinWindow::Attach(HWND window) {
  window_ = window;
  AttachChildren(object_);
  saved_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
  SetPropA(window, kObjectProperty, this);
  EnableButtonsFromStyle();
  LONG_PTR result = SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SkinnedWindowProc));
  if (!result) {
    saved_ = nullptr;
    RemovePropA(window, kObjectProperty);
  }
  if (result && object_) RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
  return result;
}

void SkinWindow::Detach() {
  for (HWND child = window_ ? GetWindow(window_, GW_CHILD) : nullptr; child; child = GetWindow(child, GW_HWNDNEXT)) {
    // Depth first: the child's own children go with it.
    std::vector<HWND> stack = {child};
    while (!stack.empty()) {
      HWND w = stack.back();
      stack.pop_back();
      RemoveSkinner(w);
      children_.erase(w);
      for (HWND c = GetWindow(w, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) stack.push_back(c);
    }
  }
  for (const auto& entry : children_) RemoveSkinner(entry.first);
  children_.clear();
  if (!saved_) return;
  KillTimer(window_, kButtonPollTimer);
  if (!destroying_ && region_) SetWindowRgn(window_, nullptr, FALSE);
  region_ = nullptr;
  SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(saved_));
  if (!destroying_)
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  RemovePropA(window_, kObjectProperty);
  saved_ = nullptr;
  window_ = nullptr;
}

void SkinWindow::AttachChildren(const skinfile::SkinObject* frameObject) {
  if (!window_) return;
  for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    AttachChild(child, frameObject);
}

namespace {

std::string ClassOf(HWND window) {
  char name[100] = {};
  GetClassNameA(window, name, sizeof name - 1);
  return name;
}

// The skinner of a control kind. The control skinners are not part of this engine
// yet: every kind keeps the system look until its skinner is plugged in here.
SkinWindow* CreateControlSkinner(int) { return nullptr; }

}  // namespace

int SkinWindow::AttachChild(HWND child, const skinfile::SkinObject* frameObject) {
  for (HWND grandchild = GetWindow(child, GW_CHILD); grandchild; grandchild = GetWindow(grandchild, GW_HWNDNEXT))
    AttachChild(grandchild, frameObject);
  HWND parent = GetParent(child);
  int kind = WindowKind(ClassOf(child), static_cast<uint32_t>(GetWindowLongA(child, GWL_STYLE)),
                        parent ? static_cast<uint32_t>(GetWindowLongA(parent, GWL_STYLE)) : 0);
  if (kind == 0) return 0;
  int objectKind = kind == 41 ? 14 : kind;
  const skinfile::SkinObject* object = nullptr;
  if (frameObject) {
    int32_t id = GetWindowLongA(child, GWL_ID);
    for (const auto& entry : frameObject->subObjects()) {
      skinfile::PropertyValue value;
      if (entry.second->Type() != objectKind || !entry.second->FindProperty("CONTROLID", &value) || value.size < 4)
        continue;
      int32_t controlId;
      std::memcpy(&controlId, value.data, 4);
      if (controlId == id) {
        object = entry.second.get();
        break;
      }
    }
  }
  if (!object) object = Engine().current->FindObjectByType(objectKind);
  auto entry = children_.find(child);
  if (object) {
    if (entry == children_.end()) {
      SkinWindow* skinner = CreateControlSkinner(kind);
      if (!skinner) return 1;
      if (!RegisterSkinner(child, skinner)) {
        delete skinner;
        return 1;
      }
      skinner->TakeObject(object);
      children_[child] = skinner;
      skinner->Attach(child);
    } else if (FindSkinner(child) == entry->second && entry->second->Handle() == child) {
      entry->second->TakeObject(object);
    } else {
      children_.erase(entry);
    }
  } else if (entry != children_.end()) {
    children_.erase(entry);
    RemoveSkinner(child);
  }
  return 1;
}

void SkinWindow::EnableButtonsFromStyle() {
  LONG style = GetWindowLongA(window_, GWL_STYLE);
  for (auto& element : elements_) {
    auto* button = dynamic_cast<FrameButton*>(element.get());
    if (!button) continue;
    switch (button->Action()) {
      case 1:
      case 5: button->SetEnabled((style & WS_SYSMENU) != 0); break;
      case 3: button->SetEnabled((style & WS_MAXIMIZEBOX) != 0); break;
      case 4: button->SetEnabled((style & WS_MINIMIZEBOX) != 0); break;
      default: break;
    }
  }
}

LRESULT SkinWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!saved_) return DefWindowProcA(window_, message, wParam, lParam);
  switch (message) {
    case WM_SHOWWINDOW:
      BeforeShow(wParam, lParam);
      return CallSaved(message, wParam, lParam);
    case WM_NCDESTROY:
      OnNcDestroy();
      return 0;
    case WM_SKIN_DETACHCHILD:
      children_.erase(reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_SKINMENU_KEY:
      return MenuKey(wParam, lParam);
    default:
      return CallSaved(message, wParam, lParam);
  }
}

LRESULT SkinWindow::CallSaved(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!saved_) return DefWindowProcA(window_, message, wParam, lParam);
  return CallWindowProcA(saved_, window_, message, wParam, lParam);
}

LRESULT SkinWindow::CallSavedWithStyle(UINT message, WPARAM wParam, LPARAM lParam, LONG style) {
  HWND window = window_;
  LONG saved = GetWindowLongA(window, GWL_STYLE);
  SetWindowLongA(window, GWL_STYLE, style);
  LRESULT result = CallSaved(message, wParam, lParam);
  // The call may have destroyed the window (and this skinner with it).
  if (IsWindow(window)) SetWindowLongA(window, GWL_STYLE, saved);
  return result;
}

LRESULT SkinWindow::CallSavedWithoutSysMenu(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallSavedWithStyle(message, wParam, lParam, GetWindowLongA(window_, GWL_STYLE) & ~WS_SYSMENU);
}

POINT SkinWindow::WindowPoint(LPARAM screenPoint) const {
  RECT r = WindowRect();
  return {static_cast<short>(LOWORD(screenPoint)) - r.left, static_cast<short>(HIWORD(screenPoint)) - r.top};
}

bool SkinWindow::OfferToElements(UINT message, POINT point) {
  RECT r = WindowRect();
  PlaceElements(r.right - r.left, r.bottom - r.top);
  skinframe::WindowState state = State();
  bool taken = false;
  // Every element hears every message, so buttons can drop their hover or pressed look.
  for (size_t i = 0; i < elements_.size(); ++i) {
    FrameElement* element = elements_[i].get();
    bool hit = element->Visible(state) && element->Hit(point);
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

void SkinWindow::RepaintFrame() {
  if (window_) SendMessageA(window_, WM_NCPAINT, 1, 0);
}

void SkinWindow::ShowSystemMenu() {
  HMENU system = GetSystemMenu(window_, FALSE);
  if (!system) return;
  HMENU menu = CreatePopupMenu();
  bool zoomed = IsZoomed(window_) != FALSE, iconic = IsIconic(window_) != FALSE;
  auto add = [&](UINT command, bool enabled) {
    char text[400] = {};
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_TYPE;
    info.dwTypeData = text;
    info.cch = sizeof text;
    if (!GetMenuItemInfoA(system, command, FALSE, &info) || text[0] == 0) return;
    AppendMenuA(menu, MF_STRING | (enabled ? 0 : MF_DISABLED | MF_GRAYED), command, text);
  };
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
  POINT cursor;
  GetCursorPos(&cursor);
  // The engine's own popup menus are not built yet; the system shows this one.
  UINT command = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, cursor.x + 2, cursor.y, 0, window_, nullptr);
  DestroyMenu(menu);
  if (command) PostMessageA(window_, WM_SYSCOMMAND, command, 0);
}

}  // namespace skin
