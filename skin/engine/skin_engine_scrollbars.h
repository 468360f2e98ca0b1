#pragma once
// The scroll-bar side of the engine's life cycle: the function redirection from start
// to stop, and the skin's sizes for every window whose bars the engine draws.
namespace skin {

// At start: redirects the scroll-bar functions on systems the engine serves.
void StartScrollBars();
// At stop: gives every taken-over window its bars back and removes the redirection.
void StopScrollBars();
// After a skin load: the new skin's sizes for every listed window still there.
void RefreshScrollBarSizes();

}  // namespace skin
