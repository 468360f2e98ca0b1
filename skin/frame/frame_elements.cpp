/*
 * Gives the frame's decorations their behaviour. Each element reads its fields from its skin
 * object, is placed in window co-ordinates through the shared geometry helpers, and then paints,
 * hit-tests and supplies its share of the window region for the owning window. Buttons add a small
 * state machine driven by OnMouse: hover, press and release change state_, LookIndex turns state_
 * into one of four image pieces, and a completed click posts the button's action to the owner
 * window. Areas only paint their piece, and may give a shaped region built from that piece's
 * opaque pixels.
 */
#include "skin/frame/frame_elements.h"

#include "skin/draw/gdi_draw.h"
#include "skin/frame/skin_window.h"

namespace skin {

namespace {

// Half-open test: a point on the right or bottom edge counts as outside, as with GDI rectangles.
bool InRect(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The runs are relative to the button, so callers subtract the button's origin before asking.
bool InRuns(const std::vector<skinimage::PixelRect>& runs, int x, int y) {
  for (const auto& r : runs)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  return false;
}

}  // namespace

// Frame elements in general.

void FrameElement::TakeObject(const skinfile::SkinObject* object) {
  SkinElement::TakeObject(object);
  // A null object resets the fields to their defaults, so an element can be emptied and filled
  // again.
  fields_ = object ? skinfile::ReadElement(*object) : skinfile::ElementFields{};
  tip_ = fields_.tip;
}

void FrameElement::Place(const skinframe::Parts& designParts, int width, int height) {
  skinimage::PixelRect design = {fields_.rect.left, fields_.rect.top, fields_.rect.right, fields_.rect.bottom};
  // An anchored element keeps its design distance from the window's right or bottom edge; its size
  // stays the design size.
  skinimage::PixelRect r = skinframe::PlaceElement(design, fields_.anchors, designParts, width, height);
  rect_ = {r.left, r.top, r.right, r.bottom};
}

skinframe::ElementPlan FrameElement::Plan(const skinframe::WindowState& state) const {
  skinframe::ElementPlan plan;
  plan.design = {fields_.rect.left, fields_.rect.top, fields_.rect.right, fields_.rect.bottom};
  plan.anchors = fields_.anchors;
  // A button whose action the window's styles rule out, such as close without a system menu, is
  // marked removed so that the elements of its row can close the gap in PlaceElements.
  plan.removed = IsButton() && !skinframe::ActionPossible(static_cast<const FrameButton*>(this)->Action(), state);
  return plan;
}

bool FrameElement::Visible(const skinframe::WindowState& state) const {
  return skinframe::ElementVisible(fields_.visibility, state);
}

bool FrameElement::Hit(POINT point) const { return InRect(rect_, point); }

const skinfile::SkinObject* FrameElement::TipStyleObject() const { return owner_.TipStyleObject(); }

// Each call returns a new region, which the caller owns and must delete.
HRGN FrameElement::Region() const { return CreateRectRgn(rect_.left, rect_.top, rect_.right, rect_.bottom); }

// Frame buttons.

void FrameButton::TakeObject(const skinfile::SkinObject* object) {
  FrameElement::TakeObject(object);
  button_ = object ? skinfile::ReadButton(*object) : skinfile::ButtonFields{};
  region_.clear();
  hasRegion_ = false;
  // The pixel region is only kept for transparent frames, where Over uses it to ignore points
  // outside the button's opaque pixels.
  if (!object || !owner_.Transparent()) return;
  // The hit region: the hovered look, else the pressed look, else the normal one.
  for (int index : {1, 2, 0}) {
    auto found = object->resolved.find(button_.pieceOffset[index]);
    if (found == object->resolved.end() || found->second.image.empty()) continue;
    region_ = found->second.region;
    hasRegion_ = found->second.hasRegion;
    break;
  }
}

const skinfile::ImagePiece* FrameButton::Piece(int index) const {
  if (!object_ || button_.pieceOffset[index] < 0) return nullptr;
  // The piece lies inside the object's raw value bytes at the stored offset; a negative offset
  // means the button has no such piece.
  return reinterpret_cast<const skinfile::ImagePiece*>(object_->values().data() + button_.pieceOffset[index]);
}

bool FrameButton::HasImage(int index) const {
  const skinfile::ImagePiece* piece = Piece(index);
  // An image name that is empty, or one the skin cannot find, counts as missing.
  return piece && piece->image[0] && owner_.Skin().FindImage(piece->image);
}

void FrameButton::Paint(HDC dc) {
  if (button_.action == skinfile::kWindowIcon) {
    skindraw::DrawWindowIcon(owner_.Handle(), dc, {rect_.left, rect_.top});
    return;
  }
  int index = LookIndex(owner_.State());
  // A missing look falls back to the normal piece, and with no normal piece to the system
  // push-button face, so a button without images still shows.
  if (!HasImage(index)) index = 0;
  if (!HasImage(index)) {
    RECT r = rect_;
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH);
    return;
  }
  const skinfile::ImagePiece& piece = *Piece(index);
  if (owner_.Transparent())
    skindraw::DrawImagePieceKeyed(dc, rect_, piece, owner_.Skin(), owner_.TransparentColor());
  else
    skindraw::DrawImagePiece(dc, rect_, piece, owner_.Skin(), GetSysColor(COLOR_BTNFACE), true);
}

// Pieces: 0 normal, 1 hovered, 2 pressed, 3 disabled. Disabled (the button, or the whole
// window while a modal dialog runs) wins, then a press held over the button, then a
// two-state button's hover, then the look of the state.
int FrameButton::LookIndex(const skinframe::WindowState& state) const {
  if (!enabled_ || !state.enabled) return 3;
  if (pressed_ && hovered_) return 2;
  if (fields_.twoState && hovered_) return 1;
  // state_ 0 gives the hover look and 1 the pressed look (for a two-state button, its held-down
  // look); 3, the initial value, and any other value show the normal piece.
  if (state_ == 0) return 1;
  if (state_ == 1) return 2;
  return 0;
}

bool FrameButton::Visible(const skinframe::WindowState& state) const {
  return skinframe::ButtonShown(fields_.visibility, button_.action, state);
}

bool FrameButton::Over(POINT point) const {
  if (!InRect(rect_, point)) return false;
  return !hasRegion_ || InRuns(region_, point.x - rect_.left, point.y - rect_.top);
}

bool FrameButton::Hit(POINT point) const { return enabled_ && Over(point); }

bool FrameButton::OnMouse(UINT message, POINT point) {
  bool over = Visible(owner_.State()) && Hit(point);
  int before = state_;
  bool wasHovered = hovered_, wasPressed = pressed_;
  switch (message) {
    case WM_MOUSEMOVE:
      if (over) {
        hovered_ = true;
        // If a press that began on this button is still held, coming back over it shows the
        // pressed look again (state_ 1); otherwise the hover look.
        if (!fields_.twoState) state_ = pressed_ && (GetKeyState(VK_LBUTTON) & 0x8000) ? 1 : 0;
        // The timer is restarted on each move over the button, because SetTimer with the same
        // identifier replaces the pending one.
        SetTimer(owner_.Handle(), kButtonPollTimer, 100, nullptr);
        if (!wasHovered) ShowTip();
      } else if (hovered_) {
        // The cursor has left: back to the normal look.
        hovered_ = false;
        if (!fields_.twoState && state_ != 2) state_ = 3;
        // pressed_ survives while the left button is held, so a drag out and back in can still end
        // in a click.
        if (!(GetKeyState(VK_LBUTTON) & 0x8000)) pressed_ = false;
        HideTip();
      }
      break;
    case WM_LBUTTONDOWN:
      if (!over) break;
      HideTip();
      // The system-menu button acts on the press itself and returns at once, without taking a
      // pressed look.
      if (button_.action == skinfile::kSystemMenu) {
        Fire();
        return true;
      }
      pressed_ = true;
      hovered_ = true;
      if (!fields_.twoState) state_ = 1;
      break;
    case WM_LBUTTONUP:
      // A release clicks only when the press began on this button and the release is over it.
      if (!over || !pressed_) {
        // Released elsewhere: a one-state button lets go of its pressed look.
        if (pressed_ && !fields_.twoState && state_ == 1) state_ = 3;
        pressed_ = false;
        break;
      }
      pressed_ = false;
      if (fields_.twoState) {
        // A two-state button toggles between held down (1) and normal (3) on each click.
        state_ = state_ == 1 ? 3 : 1;
      } else {
        // After maximise or minimise the window changes under the cursor, so the look returns to
        // normal; other buttons stay hovered (0).
        state_ = button_.action == skinfile::kMaximize || button_.action == skinfile::kMinimize ? 3 : 0;
      }
      // The click returns before the shared repaint check at the end, so the repaint is requested
      // here.
      if (state_ != before) owner_.RepaintFrame();
      Fire();
      return true;
    case WM_LBUTTONDBLCLK:
      if (over && button_.action == skinfile::kSystemMenu) {
        // A double click on the system-menu button closes the window, as on a standard caption
        // icon.
        PostMessageA(owner_.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
      }
      break;
    default:
      break;
  }
  if (state_ != before || hovered_ != wasHovered || pressed_ != wasPressed) owner_.RepaintFrame();
  return over;
}

void FrameButton::Fire() {
  HWND window = owner_.Handle();
  switch (button_.action) {
    // The actions are posted rather than sent, so they run after the current mouse message has
    // been handled.
    case skinfile::kPostCommand: PostMessageA(window, WM_COMMAND, static_cast<WPARAM>(button_.command), 0); break;
    case skinfile::kClose: PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    case skinfile::kMaximize:
      // Maximise and minimise act as toggles and restore a window that is already in that state.
      PostMessageA(window, WM_SYSCOMMAND, IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE, 0);
      break;
    case skinfile::kMinimize:
      PostMessageA(window, WM_SYSCOMMAND, IsIconic(window) ? SC_RESTORE : SC_MINIMIZE, 0);
      break;
    case skinfile::kSystemMenu: owner_.ShowSystemMenu(); break;
    default: break;
  }
}

// Frame areas.

void FrameArea::TakeObject(const skinfile::SkinObject* object) {
  FrameElement::TakeObject(object);
  area_ = object ? skinfile::ReadArea(*object) : skinfile::AreaFields{};
}

void FrameArea::Paint(HDC dc) {
  if (!object_ || area_.pieceOffset < 0) return;
  // The piece is read by value from the object's values at the area's offset; an empty image name
  // draws nothing.
  auto piece = object_->Get<skinfile::ImagePiece>(area_.pieceOffset);
  if (!piece.image[0]) return;
  if (owner_.Transparent())
    skindraw::DrawImagePieceKeyed(dc, rect_, piece, owner_.Skin(), owner_.TransparentColor());
  else
    skindraw::DrawImagePiece(dc, rect_, piece, owner_.Skin(), 0, false);
}

HRGN FrameArea::Region() const {
  if (object_) {
    auto found = object_->resolved.find(area_.pieceOffset);
    if (found != object_->resolved.end() && found->second.hasRegion) {
      // The piece's opaque-pixel runs are relative to the area, so the region is moved to the
      // area's place in the window.
      HRGN region = skindraw::RegionFromRects(found->second.region);
      OffsetRgn(region, rect_.left, rect_.top);
      return region;
    }
  }
  // Without a shaped piece, the area's share is its whole rectangle.
  return FrameElement::Region();
}

}  // namespace skin
