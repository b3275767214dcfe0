// One of the two programs exactly as its executable runs, except for the
// console: every key wait is answered with the key named by FW_KEY (a key
// code: 13 for Enter, 1 for Ctrl+A) and pauses are not slept.  The fidelity
// check uses it to run the grammar passes, which only a key chooses, on
// every sentence of a long text in seconds.
#include <cstdlib>

#include "app/engine.h"
#include "platform/platform.h"

namespace {

class AnsweringPlatform : public fwplat::Platform {
public:
    explicit AnsweringPlatform(int key) : key_(key) {}
    int read_key() override { return key_; }
    void sleep_ms(unsigned) override {}
    std::time_t now() override { return std::time(nullptr); }
    std::clock_t cpu_clock() override { return std::clock(); }
    bool stdout_is_terminal() override { return false; }

private:
    int key_;
};

}  // namespace

int main(int argc, char** argv) {
    const char* key = std::getenv("FW_KEY");
    AnsweringPlatform platform(key != nullptr ? std::atoi(key) : 13);
    fwplat::set_current(&platform);
    const int result = engine_main(argc, argv);
    fwplat::set_current(nullptr);
    return result;
}
