/*
 * Answers a parent window's colour messages for content controls: the asking control's skinner
 * must be a scrolling skinner that hands back a brush, otherwise false leaves the message to
 * default handling.
 */
#include "skin/controls/content_colors.h"

#include "skin/controls/scrolling_skin.h"
#include "skin/core/window_registry.h"

namespace skin {

bool AnswerContentColour(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORLISTBOX && message != WM_CTLCOLORSTATIC) return false;
  HWND control = reinterpret_cast<HWND>(lParam);
  auto* skinner = control ? dynamic_cast<ScrollingSkin*>(FindSkinner(control)) : nullptr;
  if (!skinner) return false;
  HBRUSH brush = skinner->ColourAnswer(message, reinterpret_cast<HDC>(wParam));
  if (!brush) return false;
  *result = reinterpret_cast<LRESULT>(brush);
  return true;
}

}  // namespace skin
