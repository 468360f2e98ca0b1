#pragma once
#include <memory>
#include <string>

#include "framework/dialog.h"
#include "launcher/plugin_download.h"

namespace quornix {

// "下载对话框": downloads one tool. Ends with OK once every file arrived; "取消", or
// closing it before the download finished, stops the worker and ends with cancel.
class PluginDownloadDialog : public framework::Dialog {
 public:
  PluginDownloadDialog(HWND parent, const std::string& escapedName, const std::string& toolName);

 protected:
  bool OnInitDialog() override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void OnCancel() override;

 private:
  LRESULT OnTimer(WPARAM wParam, LPARAM lParam);
  LRESULT OnClose(WPARAM wParam, LPARAM lParam);
  LRESULT OnDestroy(WPARAM wParam, LPARAM lParam);

  std::shared_ptr<PluginDownloadJob> job_;
  static const framework::MessageEntry<PluginDownloadDialog> kMessages[];
};

}  // namespace quornix
