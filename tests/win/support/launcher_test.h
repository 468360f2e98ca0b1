#pragma once
#include <gtest/gtest.h>

#include "support/launcher_site.h"
#include "support/process_fixture.h"

namespace testing_support {

// A test that runs the launcher of a LauncherSite and ends it afterwards.
class LauncherSiteTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(FindLauncherWindow(), nullptr) << "a launcher is still running"; }
  void TearDown() override {
    if (launcher.Running()) {
      EXPECT_TRUE(CloseLauncher(launcher));
    }
  }
  HWND Start() {
    EXPECT_TRUE(launcher.Start(site.install.Path(), "quornix.exe"));
    return WaitForLauncherWindow();
  }
  void Restart() {
    ASSERT_TRUE(CloseLauncher(launcher));
    launcher.Kill();
  }

  LauncherSite site;
  ChildProcess launcher;
};

}  // namespace testing_support
