// Program objects started one after another in one process: what the first
// was started with is not what the second finds.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "tests/pipeline/pipeline_fixture.h"
#include "tests/support/scoped_env.h"

namespace {

std::string as_folder(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

// The first engine reads the sample dictionaries; the second, started from
// the environment the process had, takes the folders that environment names
// (the program's own folder where it names none), never the first's.  A
// program the process runs inherits the same environment: a leftover FWLIB
// made the real program read the 600-word sample and call "factory" an
// unknown word.
TEST(EnginesInOneProcess, SecondTakesTheFoldersOfItsOwnEnvironment) {
    const std::string bin = as_folder(FW_BIN_DIR);
    const std::string own = as_folder(fwplat::program_dir());
    struct Case {
        const char *fwbin, *fwlib;
        std::string bin_dir, lib_dir;
    };
    const Case cases[] = {
        {FW_BIN_DIR, FW_BIN_DIR, bin, bin},  // the real dictionaries named
        {FW_BIN_DIR, nullptr, bin, bin},     // no FWLIB: those of the program folder
        {nullptr, nullptr, own, own},        // neither: the running program's folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("FWBIN=") + (c.fwbin ? c.fwbin : "(unset)") +
                     " FWLIB=" + (c.fwlib ? c.fwlib : "(unset)"));
        fwtest::ScopedEnv env;
        env.set("FWBIN", c.fwbin);
        env.set("FWLIB", c.fwlib);
        {
            pipetest::StartedEngine first;
            ASSERT_EQ(first.result, 0) << first.init_err;
            ASSERT_EQ(std::string(first.engine->settings_block.lib_dir()),
                      as_folder(FW_SAMPLE_DIC_DIR));
        }
        pipetest::StartedEngine second({}, nullptr);
        EXPECT_EQ(std::string(second.engine->settings_block.bin_dir()), c.bin_dir);
        EXPECT_EQ(std::string(second.engine->settings_block.lib_dir()), c.lib_dir);
    }
}

}  // namespace
