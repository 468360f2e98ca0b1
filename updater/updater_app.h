#pragma once
#include <string>

#include "framework/application.h"
#include "updater/update_worker.h"

namespace quornix {

class UpdaterApp : public framework::Application {
 public:
  static UpdaterApp* Get() { return static_cast<UpdaterApp*>(Current()); }

  // Written once at start, before the worker runs; read-only afterwards.
  const std::string& CommandLineText() const { return commandLine_; }
  const UpdateTarget& Target() const { return target_; }

 protected:
  bool InitInstance() override;
  int ExitInstance() override;

 private:
  std::string commandLine_;
  UpdateTarget target_;
};

}  // namespace quornix
