// skinview [skin file] [--shot FILE.bmp]: every control kind on one skinned window.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/skinview_options.h"
#include "skin/engine/skin_engine.h"
#include "tools/skinview/gallery_window.h"
#include "tools/skinview/skin_choice.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // The +1 skips the program name in __argv.
  quornix::SkinViewOptions options =
      quornix::ParseSkinViewArguments(std::vector<std::string>(__argv + 1, __argv + __argc));
  if (!options.valid) {
    // The usage box appears only when no shot path was parsed, so a shot run fails with code 4 and
    // no box.
    if (options.shotPath.empty())
      MessageBoxA(nullptr, "skinview [皮肤文件] [--shot 图片.bmp]", "皮肤画廊", MB_OK | MB_ICONINFORMATION);
    return 4;
  }
  if (options.skinPath.empty()) options.skinPath = skinview::DefaultSkinPath();
  // The engine must be running before the gallery is made, and is stopped only after the loop
  // ends; code 3 means it failed to start.
  if (!StartSkinEngine(instance, "skinview", 0, 0)) return 3;
  int code = skinview::RunGallery(instance, options);
  StopSkinEngine();
  return code;
}
