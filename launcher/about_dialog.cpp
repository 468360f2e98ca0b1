/*
 * Opens the About box from its dialog template and skins it in the style used for small dialogs.
 */
#include "launcher/about_dialog.h"

#include "launcher/resource.h"
#include "skin/engine/skin_engine.h"

namespace quornix {

AboutDialog::AboutDialog(HWND parent) : Dialog(IDD_ABOUTBOX, parent) {}

bool AboutDialog::OnInitDialog() {
  AttachWindowSkin(Handle(), "MiniDialog");
  return true;
}

}  // namespace quornix
