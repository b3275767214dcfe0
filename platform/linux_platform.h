// The real console on Linux: keys from the controlling terminal.
#pragma once

#include <signal.h>
#include <termios.h>

#include <cstdio>
#include <deque>
#include <string>

#include "platform/platform.h"

namespace fwplat {

class LinuxPlatform : public Platform {
  public:
    // tty_path names the terminal that keys are read from; text is the
    // stream the program reads its text from (nullptr: none, until
    // read_text_from() names one).  When text is read from that same
    // terminal, what the terminal holds is parted at the key wait: keys
    // answer waits, text is left to the text reader.
    explicit LinuxPlatform(std::string tty_path = "/dev/tty", FILE* text = nullptr);
    ~LinuxPlatform() override;

    int read_key() override;
    void sleep_ms(unsigned ms) override;
    std::time_t now() override;
    bool stdout_is_terminal() override;
    bool has_terminal() override;
    void read_text_from(FILE* f) override;
    bool take_pasted_line(FILE* f, std::string* into) override;
    bool text_waits_for_person(FILE* f) override;
    void show_text_prompt(const std::string& text) override;

  private:
    // How the editing of a line begun by a paste ended (edit_line()).
    enum class Edited {
        kLine,        // Enter: the line ends in its line end
        kAsItStands,  // Ctrl+D: the line goes on with what it gives
        kEnd,         // Ctrl+D on an empty line, or the terminal gone: the text ends there
        kStopped,     // a stop signal
    };

    bool reads_text_from(int fd) const;
    bool text_from_terminal();
    bool take_keys_ahead(int fd);
    bool take_key(FILE* f, int c, bool enter_is_key);
    int read_byte(int timeout_ms, sig_atomic_t* resumes_seen = nullptr);
    void read_waiting(std::string* into);
    void read_typed_ahead(std::string* into);
    int wait_in_key_mode(int fd, bool text_here);
    void part(const std::string& raw, size_t typed_before, const struct termios& normal,
              bool text_here, std::string* shown);
    Edited edit_line(std::string* line);
    bool take_edited_line(std::string* into);
    void push_key(const std::string& bytes);
    int next_key();

    std::string tty_path_;
    FILE* text_;
    int text_terminal_ = -1;         // whether text_ is the terminal, once found: 0 or 1
    int terminal_ = -1;              // has_terminal() once found: 0 or 1
    std::deque<int> keys_;           // codes of keys taken and not yet asked for
    std::string pasted_;             // text a key wait took from the terminal...
    size_t pasted_taken_ = 0;        // ...of which the text reader has this much
    bool pasted_line_open_ = false;  // the last of it taken ends in no line end
    bool text_ended_ = false;        // the end was typed on a line begun so
};

}  // namespace fwplat
