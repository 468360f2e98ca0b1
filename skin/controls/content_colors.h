#pragma once
// The colours a skinned window hands its content controls (edits, list boxes and the
// lists of combo boxes) when they ask before painting.
#include <windows.h>

namespace skin {

// WM_CTLCOLOREDIT, WM_CTLCOLORLISTBOX and WM_CTLCOLORSTATIC (read-only and disabled
// edits): true with the brush in *result when the asking control has a content
// skinner; the brush belongs to that skinner.
bool AnswerContentColour(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

}  // namespace skin
