// A program's own main body with every key wait answered by one key, for the
// tests that need an answer no terminal can give them (Ctrl+A runs the
// grammar passes).  Pauses are skipped; the clock is the real one.
//
//   keyed_morvelw KEY program arguments...
//
// KEY is the key code (1 for Ctrl+A, 13 for Enter).  Run it with FWBIN set to
// the folder of the real programs, so that it finds their data files.
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "app/engine.h"
#include "platform/platform.h"

namespace {

class KeyPlatform : public fwplat::Platform {
  public:
    explicit KeyPlatform(int key) : key_(key) {}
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
    if (argc < 2) return 2;
    KeyPlatform platform(std::atoi(argv[1]));
    fwplat::set_current(&platform);
    std::vector<char*> args{argv[0]};
    for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    const int result = engine_main(static_cast<int>(args.size()) - 1, args.data());
    fwplat::set_current(nullptr);
    return result;
}
