// A platform for running a program's main body over a text without a
// person: every key wait is answered at once with one key, the pauses are
// skipped, and there is no terminal to read from.  The benchmark's drivers
// and the rule-reach tool run the programs through it.
#pragma once

#include <unistd.h>

#include <ctime>

#include "platform/platform.h"

namespace fwplat {

class BatchPlatform : public Platform {
  public:
    // `key`: the code every key wait returns (-1: none, as without a
    // terminal).
    explicit BatchPlatform(int key) : key_(key) {}
    int read_key() override { return key_; }
    void sleep_ms(unsigned) override {}
    std::time_t now() override { return std::time(nullptr); }
    bool stdout_is_terminal() override { return isatty(STDOUT_FILENO) == 1; }
    // No terminal: the label pauses, which wait only for a person, are skipped.
    bool has_terminal() override { return false; }

  private:
    int key_;
};

}  // namespace fwplat
