/*
 * Replays queued keys and records every sleep instead of waiting.
 */
#include "platform/scripted_platform.h"

namespace fwplat {

int ScriptedPlatform::read_key() {
    ++keys_read;
    // Empty queue returns -1, as with no console.
    if (keys_.empty()) return -1;
    int k = keys_.front();
    keys_.pop_front();
    return k;
}

void ScriptedPlatform::sleep_ms(unsigned ms) { sleeps.push_back(ms); }

}  // namespace fwplat
