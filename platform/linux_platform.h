// The real console on Linux: keys from the controlling terminal.
#pragma once

#include <string>

#include "platform/platform.h"

namespace fwplat {

class LinuxPlatform : public Platform {
  public:
    // tty_path names the terminal that keys are read from; text_fd is the
    // descriptor the program reads its text from.  When text_fd is that
    // same terminal, text already typed or pasted on it is left for the
    // text reader: the key wait returns at once as for the Enter key.
    explicit LinuxPlatform(std::string tty_path = "/dev/tty", int text_fd = 0);
    ~LinuxPlatform() override;

    int read_key() override;
    void sleep_ms(unsigned ms) override;
    std::time_t now() override;
    bool stdout_is_terminal() override;
    bool has_terminal() override;

  private:
    int read_byte(int timeout_ms);
    int translate_escape();
    bool text_waiting(int fd, bool canonical) const;

    std::string tty_path_;
    int text_fd_;
    int pending_ = -1;   // second code of an extended key
    int terminal_ = -1;  // has_terminal() once found: 0 or 1
};

}  // namespace fwplat
