// The real console on Linux: keys from the controlling terminal.
#pragma once

#include <string>

#include "platform/platform.h"

namespace fwplat {

class LinuxPlatform : public Platform {
public:
    // tty_path names the terminal that keys are read from.
    explicit LinuxPlatform(std::string tty_path = "/dev/tty");
    ~LinuxPlatform() override;

    int read_key() override;
    void sleep_ms(unsigned ms) override;
    std::time_t now() override;
    std::clock_t cpu_clock() override;
    bool stdout_is_terminal() override;

private:
    int read_byte(int timeout_ms);
    int translate_escape();

    std::string tty_path_;
    int pending_ = -1;  // second code of an extended key
};

}  // namespace fwplat
