// Drop-down and drop-down-list combo boxes: border, text field, selected text and drop
// button from the skin, the button hovered and pressed with the mouse. The drop-down
// list is skinned as a list box; the edit of a drop-down combo asks the combo for its
// colours. Simple combos keep the system look (refused at attach).
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "skin/controls/content_geometry.h"
#include "skin/controls/content_skins.h"
#include "skin/controls/control_factory.h"
#include "skin/core/skin_messages.h"
#include "skin/core/window_registry.h"
#include "skin/draw/gdi_draw.h"
#include "skin/draw/gdi_scoped.h"
#include "skin/file/object_types.h"
#include "skin/file/skin_schema.h"

namespace skin {

namespace {

using skincontent::ButtonLook;
using skincontent::ComboText;
using skincontent::FieldFill;

// The control prefix's nine-part image (the combo's border) follows its font.
constexpr int32_t kBorderOffset = skinfile::kControlFontOffset + sizeof(skinfile::FontValue);

// Returns an all-zero info when the query fails, so callers only need to test hwndList and
// hwndItem for null and never the call's result.
COMBOBOXINFO ComboInfo(HWND combo) {
  COMBOBOXINFO info = {};
  info.cbSize = sizeof info;
  if (!GetComboBoxInfo(combo, &info)) info = {};
  return info;
}

RECT ToRect(const skincontent::PixelRect& r) { return {r.left, r.top, r.right, r.bottom}; }

class ComboBoxSkin : public ControlSkinner {
 public:
  using ControlSkinner::ControlSkinner;

  // Simple combos and variable-height owner-drawn combos are refused before the base attaches, so
  // they keep the system look; fixed-height owner-drawn combos are accepted and painted by
  // PaintOwnerDrawn.
  bool Attach(HWND control) override {
    uint32_t style = static_cast<uint32_t>(GetWindowLongA(control, GWL_STYLE));
    if (skincontent::RefusesCombo(style)) return false;
    ownerDraw_ = (style & skincontent::kComboOwnerDrawFixed) != 0;
    if (!ControlSkinner::Attach(control)) return false;
    // The list may not exist yet while the combo is being created.
    PostMessageA(control, WM_SKIN_ATTACHSYNC, 0, 0);
    return true;
  }

  // Owner-drawn combos keep their own item drawing with the skin's border and button around it;
  // every other accepted combo is painted wholly by PaintCombo.
  void Paint(HDC dc) override {
    RECT client;
    GetClientRect(window_, &client);
    if (ownerDraw_) PaintOwnerDrawn(dc, client);
    else PaintCombo(dc, client);
  }

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Without a skin object the control paints and erases through its saved procedure, while other
    // messages still pass through the base.
    if (!object())
      return message == WM_PAINT || message == WM_ERASEBKGND ? CallSaved(message, wParam, lParam)
                                                             : ControlSkinner::HandleMessage(message, wParam, lParam);
    // The handle is copied because a forwarded message can destroy the control; each case checks
    // IsWindow on this copy before touching the window again.
    HWND window = window_;
    switch (message) {
      case WM_SKIN_ATTACHSYNC:
        SkinDropList();
        return 0;
      case WM_PAINT:
        OnPaint();
        return 0;
      case WM_MOUSEMOVE: {
        LRESULT result = ControlSkinner::HandleMessage(message, wParam, lParam);
        if (!IsWindow(window)) return result;
        RECT c;
        GetClientRect(window, &c);
        // Hover is set only while the x coordinate is in the button column and the button is
        // neither hovered nor pressed, so moving the mouse never turns a press back into hover.
        // The cast to short keeps negative coordinates negative.
        if (skincontent::InButtonColumn({c.left, c.top, c.right, c.bottom}, Margins(),
                                        static_cast<short>(LOWORD(lParam))) &&
            state_ != skincontent::kButtonHover && state_ != skincontent::kButtonPressed)
          SetState(skincontent::kButtonHover);
        return result;
      }
      case WM_MOUSELEAVE:
        // The state is set directly, with no invalidate through SetState.
        state_ = skincontent::kButtonNormal;
        return ControlSkinner::HandleMessage(message, wParam, lParam);
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP: {
        // The control handles the click first; the button then redraws pressed on the down and
        // normal on the up.
        LRESULT result = CallSaved(message, wParam, lParam);
        if (IsWindow(window))
          SetState(message == WM_LBUTTONDOWN ? skincontent::kButtonPressed : skincontent::kButtonNormal);
        return result;
      }
      // Focus, enabled state and selection decide the field fill, the text colour and the button
      // look, so after the control handles these the whole combo is invalidated and repainted at
      // once.
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
      case WM_COMMAND:
      case WM_ENABLE:
      case CB_SELECTSTRING:
      case CB_SETCURSEL: {
        LRESULT result = CallSaved(message, wParam, lParam);
        if (IsWindow(window)) {
          InvalidateRect(window, nullptr, TRUE);
          UpdateWindow(window);
        }
        return result;
      }
      // Answers the edit of a drop-down combo, and its static colour message when it is read-only
      // or disabled, with the skin's colours; the brush stays owned by this skinner.
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORSTATIC: return reinterpret_cast<LRESULT>(EditColours(reinterpret_cast<HDC>(wParam)));
      default: return ControlSkinner::HandleMessage(message, wParam, lParam);
    }
  }

  int ButtonState() const { return state_; }

 protected:
  // The brushes are rebuilt each time an object is applied, so their colours follow the current
  // skin object.
  void OnObjectApplied() override {
    backBrush_.Reset(CreateSolidBrush(Colour("COLOR.BACKCOLOR")));
    disabledBrush_.Reset(CreateSolidBrush(Colour("COLOR.DISABLEDBACKGROUND")));
  }

 private:
  // A colour name missing from the object reads as 0 instead of failing.
  COLORREF Colour(const char* name) const {
    int32_t offset = object()->OffsetOf(name);
    return offset < 0 ? 0 : object()->Get<uint32_t>(offset);
  }
  skinfile::NinePart Nine(const char* name) const {
    int32_t offset = object()->OffsetOf(name);
    return offset < 0 ? skinfile::NinePart{} : object()->Get<skinfile::NinePart>(offset);
  }
  // Read at a fixed offset with no lookup, so every combo object must carry the control prefix
  // with its nine-part border.
  skinfile::NinePart Border() const { return object()->Get<skinfile::NinePart>(kBorderOffset); }
  // The border's margins place every part: margins of 2 on each side in a 100×20 client give inner
  // {2,2,98,18} and button {82,2,98,18}.
  skincontent::ComboMargins Margins() const {
    skinfile::NinePart b = Border();
    return {b.marginLeft, b.marginTop, b.marginRight, b.marginBottom};
  }
  // An empty name, or one the skin cannot find, counts as no image; DrawButton then falls back to
  // THUMB.NORMAL.
  bool HasImage(const skinfile::NinePart& n) const { return n.image[0] && Skin().FindImage(n.image) != nullptr; }
  bool Disabled() const { return !IsWindowEnabled(window_); }
  // Focus on a child, such as the edit of a drop-down combo, counts as focus on the combo.
  bool Focused() const {
    HWND focus = GetFocus();
    return focus && (focus == window_ || IsChild(window_, focus));
  }

  HBRUSH EditColours(HDC dc) {
    bool disabled = Disabled();
    SetBkColor(dc, Colour(disabled ? "COLOR.DISABLEDBACKGROUND" : "COLOR.BACKCOLOR"));
    SetTextColor(dc, Colour(disabled ? "COLOR.DISABLEDTEXT" : "COLOR.TEXTCOLOR"));
    return disabled ? disabledBrush_.get() : backBrush_.get();
  }

  // Repaints only on a real change, and at once through UpdateWindow, so each mouse move inside
  // the button column does not trigger a repaint.
  void SetState(int state) {
    if (state_ == state) return;
    state_ = state;
    InvalidateRect(window_, nullptr, FALSE);
    UpdateWindow(window_);
  }

  // The drop-down list is not found by the hooks (it is no child): skin it here.
  void SkinDropList() {
    COMBOBOXINFO info = ComboInfo(window_);
    // No list yet, or a list that already has a skinner, ends here, so a repeated sync message
    // never skins the list twice.
    if (!info.hwndList || FindSkinner(info.hwndList)) return;
    const ControlKind* kind = FindControlKind(skinfile::kListBoxType);
    const skinfile::SkinObject* listObject = Skin().FindObjectByType(skinfile::kListBoxType);
    if (!kind || !listObject) return;
    // Owner and resources are set before registering, and registering comes before Attach; each
    // failure undoes the steps before it, so the list is never left registered to a destroyed
    // skinner.
    ControlSkinner* list = CreateControlSkinner(*kind);
    if (!list) return;
    list->SetOwner(OwnerWindow());
    list->Bind(SkinResources(), listObject);
    if (!RegisterSkinner(info.hwndList, list)) {
      list->Destroy();
      return;
    }
    if (!list->Attach(info.hwndList)) {
      UnregisterSkinner(info.hwndList);
      list->Destroy();
    }
  }

  // Drawn into an off-screen canvas and copied in one step; the edit's rectangle is cut from the
  // window DC's clip so the copy leaves the self-painting edit untouched.
  void OnPaint() {
    RECT client;
    GetClientRect(window_, &client);
    skindraw::PaintDc dc(window_);
    skindraw::MemoryCanvas canvas(dc.get(), client.right, client.bottom);
    if (!canvas.Ready()) return;
    Paint(canvas.Dc());
    // The edit of a drop-down combo paints itself.
    COMBOBOXINFO info = ComboInfo(window_);
    if (info.hwndItem && info.hwndItem != window_ && IsWindowVisible(info.hwndItem)) {
      RECT edit;
      GetWindowRect(info.hwndItem, &edit);
      // Converts the edit's two screen corners into the combo's client coordinates.
      MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&edit), 2);
      ExcludeClipRect(dc.get(), edit.left, edit.top, edit.right, edit.bottom);
    }
    canvas.CopyTo(dc.get());
  }

  void DrawButton(HDC dc, const skincontent::ComboLayout& layout) {
    // The names follow ButtonLook's order, so the look's value indexes them directly.
    const char* names[] = {"THUMB.NORMAL", "THUMB.HOVERED", "THUMB.PRESSED", "THUMB.DISABLED"};
    ButtonLook look = skincontent::ComboButtonLook(Disabled(), state_);
    skinfile::NinePart image = Nine(names[static_cast<int>(look)]);
    if (!HasImage(image)) image = Nine("THUMB.NORMAL");
    uint32_t key = 0xFF00FF;
    bool keyed = false;
    // The skin's transparency colour, when it gives one, replaces the default key handed to the
    // keyed draw.
    Skin().Transparency(&key, &keyed);
    skindraw::DrawNinePartKeyed(dc, ToRect(layout.button), image, Skin(), key);
  }

  void PaintCombo(HDC dc, const RECT& client) {
    skincontent::PixelRect c = {client.left, client.top, client.right, client.bottom};
    skincontent::ComboLayout layout = skincontent::LayOutCombo(c, Margins());
    bool disabled = Disabled(), focused = Focused();
    skindraw::DrawNinePartFrame(dc, client, Border(), Skin(), Colour("COLOR.BACKCOLOR"), true);
    RECT inner = ToRect(layout.inner);
    FillRect(dc, &inner, disabled ? disabledBrush_.get() : backBrush_.get());
    // The low two style bits give the combo type; only a drop-down list draws its selected text
    // here, because a drop-down combo shows it in its edit.
    bool dropList = (GetWindowLongA(window_, GWL_STYLE) & 3) == skincontent::kComboDropDownList;
    RECT field = ToRect(layout.textField);
    if (dropList) {
      // Disabled wins over focus; an enabled field without focus gets no fill and shows the inner
      // back colour.
      FieldFill fill = skincontent::ComboFieldFill(focused, disabled);
      if (fill != FieldFill::kNone)
        skindraw::FillSolid(dc, field, Colour(fill == FieldFill::kFocus ? "COLOR.FOCUS" : "COLOR.DISABLEDBACKGROUND"));
      DrawSelectedText(dc, field, focused, disabled);
    }
    DrawButton(dc, layout);
  }

  void DrawSelectedText(HDC dc, const RECT& field, bool focused, bool disabled) {
    // Queried through the saved procedure; without a selection it returns CB_ERR, which makes
    // ComboTextLook return kNone before any text is read.
    int selected = static_cast<int>(CallSaved(CB_GETCURSEL, 0, 0));
    ComboText look = skincontent::ComboTextLook(selected != CB_ERR, focused, disabled);
    if (look == ComboText::kNone) return;
    int length = static_cast<int>(CallSaved(CB_GETLBTEXTLEN, selected, 0));
    if (length <= 0) return;
    // Room for the text plus a terminating zero.
    std::vector<char> text(static_cast<size_t>(length) + 1, 0);
    if (CallSaved(CB_GETLBTEXT, selected, reinterpret_cast<LPARAM>(text.data())) == CB_ERR) return;
    // Text without focus and enabled takes the colour of the control prefix's font.
    COLORREF ink = look == ComboText::kFocused    ? Colour("COLOR.FOCUSTEXTCOLOR")
                   : look == ComboText::kDisabled ? Colour("COLOR.DISABLEDTEXT")
                                                  : object()->Get<skinfile::FontValue>(skinfile::kControlFontOffset).color;
    HFONT font = reinterpret_cast<HFONT>(CallSaved(WM_GETFONT, 0, 0));
    skindraw::SavedDc saved(dc);
    if (font) SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ink);
    RECT r = field;
    // Indents the text 2 pixels from the field's left edge.
    r.left += 2;
    DrawTextA(dc, text.data(), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }

  // The control draws itself (its owner draws the item); the skin's border and button
  // go around it, and the item area stays the control's.
  void PaintOwnerDrawn(HDC dc, const RECT& client) {
    // The control paints into a separate canvas that is first filled with the back colour;
    // WM_PRINTCLIENT asks it to draw its client area there.
    skindraw::MemoryCanvas own(dc, client.right, client.bottom);
    if (!own.Ready()) return;
    FillRect(own.Dc(), &client, backBrush_.get());
    CallSaved(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(own.Dc()), PRF_CLIENT);
    skincontent::PixelRect c = {client.left, client.top, client.right, client.bottom};
    skincontent::ComboLayout layout = skincontent::LayOutCombo(c, Margins());
    skindraw::DrawNinePart(dc, client, Border(), Skin(), Colour("COLOR.BACKCOLOR"), true);
    RECT field = ToRect(layout.textField);
    // Only the text-field part of the control's own drawing is copied, so border and button always
    // come from the skin.
    BitBlt(dc, field.left, field.top, field.right - field.left, field.bottom - field.top, own.Dc(), field.left,
           field.top, SRCCOPY);
    DrawButton(dc, layout);
  }

  bool ownerDraw_ = false;
  // Holds a ButtonState value: normal, hover or pressed.
  int state_ = skincontent::kButtonNormal;
  skindraw::OwnedBrush backBrush_, disabledBrush_;
};

}  // namespace

// The combo box kind's entry in the factory table.
ControlSkinner* MakeComboBoxSkin(const ControlKind& kind) { return new ComboBoxSkin(kind); }

}  // namespace skin
