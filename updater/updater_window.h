#pragma once
#include "framework/dialog.h"

namespace quornix {

// "自动升级程序": the list of files being renewed and the progress of the whole update.
class UpdaterWindow : public framework::Dialog {
 public:
  UpdaterWindow();

 protected:
  bool OnInitDialog() override;
  bool PreTranslateMessage(MSG& msg) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam);
  LRESULT OnClose(WPARAM wParam, LPARAM lParam);
  LRESULT OnPaint(WPARAM wParam, LPARAM lParam);
  LRESULT OnQueryDragIcon(WPARAM wParam, LPARAM lParam);
  void InsertColumns(HWND list);

  HICON icon_;
  static const framework::MessageEntry<UpdaterWindow> kMessages[];
};

}  // namespace quornix
