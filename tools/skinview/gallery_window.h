#pragma once
#include <windows.h>

#include <string>

namespace skinview {

struct GalleryOptions {
  std::string skinPath;  // skin file to wear
  std::string shotPath;  // when set: save the window's picture there and end
};

// Shows the gallery window until it is closed (or its picture is saved) and returns
// the exit code: 0, or non-zero when the window or its picture could not be made.
// The skin engine must be started on this thread.
int RunGallery(HINSTANCE instance, const GalleryOptions& options);

}  // namespace skinview
