// IP-address controls: the control's dots composed over the skin background; its four
// edits ask it for their colours, which it answers from the skin.
#include "skin/controls/content_skins.h"
#include "skin/controls/scrolling_skin.h"

namespace skin {

namespace {

class IpAddressSkin : public ScrollingSkin {
 public:
  using ScrollingSkin::ScrollingSkin;

  HBRUSH ColourAnswer(UINT message, HDC dc) override {
    if (!HasObject() || (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORSTATIC)) return nullptr;
    skincontent::ColourAnswer answer = skincontent::EditColourAnswer(Colours(), message == WM_CTLCOLORSTATIC);
    SetBkColor(dc, answer.back);
    SetTextColor(dc, answer.text);
    return answer.disabledBrush ? disabledBrush_.get() : backBrush_.get();
  }

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC) {
      HBRUSH brush = ColourAnswer(message, reinterpret_cast<HDC>(wParam));
      if (brush) return reinterpret_cast<LRESULT>(brush);
    }
    return ScrollingSkin::HandleMessage(message, wParam, lParam);
  }
};

}  // namespace

ControlSkinner* MakeIpAddressSkin(const ControlKind& kind) { return new IpAddressSkin(kind); }

}  // namespace skin
