// A platform for tests: keys come from a list (then -1), sleeps are
// recorded and never slept, and the clock stands still unless moved.
#pragma once

#include <ctime>
#include <deque>
#include <vector>

#include "platform/platform.h"

namespace fwplat {

class ScriptedPlatform : public Platform {
  public:
    ScriptedPlatform() = default;
    explicit ScriptedPlatform(std::vector<int> keys) : keys_(keys.begin(), keys.end()) {}

    void push_key(int k) { keys_.push_back(k); }

    int read_key() override;
    void sleep_ms(unsigned ms) override;
    std::time_t now() override { return now_; }
    bool stdout_is_terminal() override { return tty_; }
    bool has_terminal() override { return terminal_; }

    std::vector<unsigned> sleeps;  // every sleep asked for, in order
    int keys_read = 0;             // how many keys were asked for

    std::time_t now_ = 1700000000;  // a fixed moment
    bool tty_ = false;
    bool terminal_ = false;  // a controlling terminal: pauses are taken

  private:
    std::deque<int> keys_;
};

// Installs a platform for the lifetime of the guard, then puts back the one
// that was installed before.
class ScopedPlatform {
  public:
    explicit ScopedPlatform(Platform& p) : previous_(installed()) { set_current(&p); }
    ~ScopedPlatform() { set_current(previous_); }
    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;

  private:
    Platform* previous_;
};

}  // namespace fwplat
