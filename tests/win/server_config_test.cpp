#include "common/server_config.h"

#include <gtest/gtest.h>

#include "support/process_fixture.h"

namespace quornix {
namespace {

TEST(ServerConfig, CompiledDefaultWithoutServerIni) {
  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
  EXPECT_EQ(ServerHost(dir.Path()), "127.0.0.1:8360");
}

TEST(ServerConfig, ServerIniOverridesTheDefault) {
  testing_support::ScratchProgramDir dir{testing_support::ScratchProgramDir::NoPrograms{}};
  dir.WriteFile("server.ini", "[server]\r\nhost=127.0.0.1:9471\r\n");
  EXPECT_EQ(ServerHost(dir.Path()), "127.0.0.1:9471");
  // An empty host= line counts as absent, so the compiled default comes back.
  dir.WriteFile("server.ini", "[server]\r\nhost=\r\n");
  EXPECT_EQ(ServerHost(dir.Path()), "127.0.0.1:8360");
}

TEST(ServerConfig, Url) { EXPECT_EQ(ServerUrl("h:1", "/plugininstall/x"), "http://h:1/plugininstall/x"); }

}  // namespace
}  // namespace quornix
