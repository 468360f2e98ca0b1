/*
 * Picks the frame object that a skin file offers the gallery, and builds the default skin path.
 */
#include "tools/skinview/skin_choice.h"

#include "common/program_directory.h"
#include "skin/file/skin.h"

namespace skinview {

namespace {

constexpr int kFrameType = 1;

}  // namespace

std::string FrameObjectName(const std::string& skinPath) {
  skinfile::Skin skin;
  // A skin that cannot be loaded gives the same empty answer as one with no frame object.
  if (!skin.LoadFile(skinPath)) return "";
  const skinfile::SkinObject* dialog = skin.FindObject("Dialog");
  if (dialog && dialog->Type() == kFrameType) return "Dialog";
  const skinfile::SkinObject* first = skin.FindObjectByType(kFrameType);
  return first ? first->Name() : "";
}

std::string DefaultSkinPath() { return quornix::ProgramDirectory() + "skin\\skin.dll"; }

}  // namespace skinview
