// One of the two programs run through its own main body, with the key wait
// answered at once and the pauses skipped, for the whole-program benchmark
// and for the check that the indexed searches write what the plain ones do.
//
//   drive_morvelw [--ctrl-a | --key N] [--plain] program arguments...
//
// --ctrl-a answers every key wait with Ctrl+A (the grammar passes run),
// --key N with the key code N (13 for Enter); without either the wait
// returns at once as it does without a terminal.
// --plain makes the rule and label walks try every rule at every place.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "app/engine.h"
#include "dict/search_mode.h"
#include "platform/batch_platform.h"
#include "platform/platform.h"

namespace {

constexpr int kCtrlA = 1;

}  // namespace

int main(int argc, char** argv) {
    int key = -1;
    std::vector<char*> args{argv[0]};
    int i = 1;
    for (; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ctrl-a") == 0) {
            key = kCtrlA;
        } else if (std::strcmp(argv[i], "--key") == 0 && i + 1 < argc) {
            key = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--plain") == 0) {
            fwsearch::set_plain(true);
        } else {
            break;
        }
    }
    for (; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    fwplat::BatchPlatform platform(key);
    fwplat::set_current(&platform);
    const int result = engine_main(static_cast<int>(args.size()) - 1, args.data());
    fwplat::set_current(nullptr);
    return result;
}
