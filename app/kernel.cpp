/*
 * Keeps the process-wide kernel pointers and the engine-handler table, and hands out slot numbers
 * from a 256-byte pool in which each bit of a byte is claimed on its own. fw_data_init makes the
 * table and GetNewEngineHandler claims bit 1 of a slot. SetFWEngine records the engine only for
 * slots 0 and 1, FWEngine looks it up, and FreeEngineHandler clears both the entry and the bit.
 */
#include "app/kernel.h"

#include <cstdlib>

#include "app/engine.h"

CEngine* kernel_engine = nullptr;
EngineSettings* kernel_settings = nullptr;
DictionarySystem* kernel_dic_system = nullptr;
EngineHandler* engine_handlers = nullptr;

namespace {
uint8_t handler_pool[256];
}

short fw_comm_init_kernel(CEngine* engine) {
    if (!engine) return 0;
    kernel_engine = engine;
    kernel_dic_system = engine->dic_system;
    kernel_settings = engine->settings;
    return 1;
}

// The three kernel pointers stay as they are.
short fw_comm_free_kernel() { return 0; }

short fw_data_init(short n) {
    // An existing table is kept as it is and n is then ignored; calloc leaves every entry with
    // in_use 0.
    if (engine_handlers) return 1;
    // Entries 0 and 1 are written whatever n says, so the table never has
    // fewer than two.
    if (n < 2) n = 2;
    engine_handlers =
        static_cast<EngineHandler*>(std::calloc(static_cast<size_t>(n), sizeof(EngineHandler)));
    return engine_handlers ? 1 : 0;
}

short fw_data_free() {
    std::free(engine_handlers);
    engine_handlers = nullptr;
    return 0;
}

// Claims the first slot whose byte has none of the mask's bits, setting them; only the low eight
// bits of mask count, and -1 means all 256 slots hold them.
short GetNewHandler(short mask) {
    const uint8_t m = static_cast<uint8_t>(mask);
    for (int i = 0; i < 256; ++i) {
        if ((handler_pool[i] & m) == 0) {
            handler_pool[i] |= m;
            return static_cast<short>(i);
        }
    }
    return -1;
}

short FreeHandler(short mask, short slot) {
    if (slot >= 0 && slot < 256)
        handler_pool[slot] &= static_cast<uint8_t>(~static_cast<uint8_t>(mask));
    return slot;
}

short GetNewEngineHandler() {
    if (!engine_handlers) fw_data_init(2);
    if (!engine_handlers) return -1;
    return GetNewHandler(1);
}

short SetFWEngine(CEngine* engine, uint8_t value) {
    if (!engine) return -1;
    const short h = GetNewEngineHandler();
    // A handle of 2 or more, or -1, is returned with no entry recorded.
    if (h == 0 || h == 1) engine_handlers[h] = EngineHandler{engine, value, 1};
    return h;
}

CEngine* FWEngine(short h) {
    if (engine_handlers && (h == 0 || h == 1) && engine_handlers[h].in_use == 1)
        return engine_handlers[h].engine;
    return nullptr;
}

short FreeEngineHandler(short h) {
    if (engine_handlers && (h == 0 || h == 1)) {
        engine_handlers[h] = EngineHandler{nullptr, 0, 0};
        FreeHandler(1, h);
    }
    return h;
}

void fw_reset_handler_pool() {
    for (auto& b : handler_pool) b = 0;
}
