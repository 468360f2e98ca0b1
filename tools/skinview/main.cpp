// skinview [skin file] [--shot FILE.bmp]: every control kind on one skinned window.
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "skin/engine/skin_engine.h"
#include "tools/skinview/gallery_window.h"
#include "tools/skinview/skin_choice.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  skinview::GalleryOptions options;
  for (int i = 1; i < __argc; ++i) {
    if (std::strcmp(__argv[i], "--shot") == 0 && i + 1 < __argc) options.shotPath = __argv[++i];
    else options.skinPath = __argv[i];
  }
  if (options.skinPath.empty()) options.skinPath = skinview::DefaultSkinPath();
  if (!StartSkinEngine(instance, "skinview", 0, 0)) return 3;
  int code = skinview::RunGallery(instance, options);
  StopSkinEngine();
  return code;
}
