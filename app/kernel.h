// The kernel's process-wide registry: the current engine (whose settings,
// dictionary system and label tables the plain C functions use when they
// are given no engine), the engine-handler table, and a pool of 256
// one-byte slots from which handles are taken by bit.
#pragma once

#include <cstdint>

class CEngine;
class EngineSettings;
struct DictionarySystem;

extern CEngine* kernel_engine;
extern EngineSettings* kernel_settings;
extern DictionarySystem* kernel_dic_system;

struct EngineHandler {
    CEngine* engine;
    uint8_t value;
    uint8_t in_use;
};

// The handler table, created by fw_data_init; NULL when none.  Only entries
// 0 and 1 are ever used, whatever size it was created with.
extern EngineHandler* engine_handlers;

short fw_comm_init_kernel(CEngine* engine);
short fw_comm_free_kernel();
short fw_data_init(short n);
short fw_data_free();
short GetNewEngineHandler();
short SetFWEngine(CEngine* engine, uint8_t value);
CEngine* FWEngine(short h);
short FreeEngineHandler(short h);
short GetNewHandler(short mask);
short FreeHandler(short mask, short slot);

// Test hook: empties the slot pool (all 256 bytes to zero), as at program
// start.
void fw_reset_handler_pool();
