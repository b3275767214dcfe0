// No test waits for a person or for time: unless a test installs a platform
// of its own, keys read as "no console" (-1) and sleeps are only recorded,
// also when the tests run on a developer's terminal.
#include <gtest/gtest.h>

#include "platform/scripted_platform.h"

namespace {

class NoConsole : public ::testing::Environment {
  public:
    void SetUp() override { fwplat::set_current(&platform_); }
    void TearDown() override { fwplat::set_current(nullptr); }

  private:
    fwplat::ScriptedPlatform platform_;
};

[[maybe_unused]] ::testing::Environment* const no_console =
    ::testing::AddGlobalTestEnvironment(new NoConsole);

}  // namespace
