// Test helper: environment variables set for a while and put back as they
// were when the object goes (set again, or unset where they were unset).
// The environment is the whole process's and every program the process
// runs inherits it: a variable a test sets and leaves is seen by the tests
// after it, whatever order they run in.
//
//   fwtest::ScopedEnv env;
//   env.set("FWLIB", dir.c_str());
//   env.set("FWTMP", nullptr);  // unset while `env` lives
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace fwtest {

class ScopedEnv {
  public:
    ScopedEnv() = default;
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() { restore(); }

    // Sets `name` to `value`, or unsets it for a null `value`.
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? old : "", old != nullptr});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    // Puts every variable back as it was before its first `set`.
    void restore() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had)
                setenv(it->name.c_str(), it->value.c_str(), 1);
            else
                unsetenv(it->name.c_str());
        }
        saved_.clear();
    }

  private:
    struct Saved {
        std::string name, value;
        bool had;
    };
    std::vector<Saved> saved_;
};

}  // namespace fwtest
