#pragma once
#include <windows.h>

#include "core/skinview_options.h"

namespace skinview {

// Shows the gallery window until it is closed (or its picture is saved) and returns
// the exit code: 0, or non-zero when the window or its picture could not be made.
// The skin engine must be started on this thread.
int RunGallery(HINSTANCE instance, const quornix::SkinViewOptions& options);

}  // namespace skinview
