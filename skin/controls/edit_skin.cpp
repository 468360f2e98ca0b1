// Edits and rich edits: their own painting, with the skin's border, scroll bars and
// colours. A plain edit asks its parent for colours (WM_CTLCOLOREDIT, and
// WM_CTLCOLORSTATIC while read-only or disabled); a rich edit is told its back colour.
#include <windows.h>
#include <richedit.h>

#include "skin/controls/content_skins.h"
#include "skin/controls/scrolling_skin.h"
#include "skin/file/object_types.h"

namespace skin {

namespace {

class EditSkin : public ScrollingSkin {
 public:
  using ScrollingSkin::ScrollingSkin;

  bool Attach(HWND control) override {
    if (!ScrollingSkin::Attach(control)) return false;
    SetRichBackColour();
    return true;
  }

  HBRUSH ColourAnswer(UINT message, HDC dc) override {
    if (!HasObject() || (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORSTATIC)) return nullptr;
    skincontent::ColourAnswer answer = skincontent::EditColourAnswer(Colours(), message == WM_CTLCOLORSTATIC);
    SetBkColor(dc, answer.back);
    SetTextColor(dc, answer.text);
    return answer.disabledBrush ? disabledBrush_.get() : backBrush_.get();
  }

  void Paint(HDC dc) override {
    // Only asked for by a caller that wants the control's picture: its own.
    CallSaved(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  }

 protected:
  void OnObjectApplied() override {
    ScrollingSkin::OnObjectApplied();
    SetRichBackColour();
  }

 private:
  void SetRichBackColour() {
    if (Kind() != skinfile::kRichEditType || !window_ || !IsWindow(window_) || !HasObject()) return;
    CallSaved(EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(Colours().back));
  }
};

}  // namespace

ControlSkinner* MakeEditSkin(const ControlKind& kind) { return new EditSkin(kind); }

}  // namespace skin
