// The real console on Linux: keys from the controlling terminal.
#pragma once

#include <termios.h>

#include <string>

#include "platform/platform.h"

namespace fwplat {

class LinuxPlatform : public Platform {
  public:
    // tty_path names the terminal that keys are read from; text_fd is the
    // descriptor the program reads its text from (-1: none, until
    // read_text_from() names one).  When text_fd is that same terminal, text
    // typed or pasted on it is left for the text reader: the key wait
    // returns at once as for the Enter key.
    explicit LinuxPlatform(std::string tty_path = "/dev/tty", int text_fd = -1);
    ~LinuxPlatform() override;

    int read_key() override;
    void sleep_ms(unsigned ms) override;
    std::time_t now() override;
    bool stdout_is_terminal() override;
    bool has_terminal() override;
    void read_text_from(int fd) override { text_fd_ = fd; }
    bool take_pasted_line(std::string* into) override;

  private:
    int read_byte(int timeout_ms);
    int translate_escape();
    bool reads_text_from(int fd) const;
    void take_paste(int fd, int first, const struct termios& normal);

    std::string tty_path_;
    int text_fd_;
    int pending_ = -1;         // second code of an extended key
    int terminal_ = -1;        // has_terminal() once found: 0 or 1
    std::string pasted_;       // text a key wait took from the terminal...
    size_t pasted_taken_ = 0;  // ...of which the text reader has this much
};

}  // namespace fwplat
