// The kernel's current engine, the engine-handler table and the slot pool.
#include "app/kernel.h"

#include <gtest/gtest.h>

#include "app/engine.h"

namespace {

// The handler table and the slot pool are global. They are emptied before and after each test so
// that no test sees handles left by another. The three engines are used only as distinct pointers.
class HandlerTable : public ::testing::Test {
  protected:
    void SetUp() override {
        fw_data_free();
        fw_reset_handler_pool();
    }
    void TearDown() override {
        fw_data_free();
        fw_reset_handler_pool();
    }
    CEngine a{0, nullptr};
    CEngine b{0, nullptr};
    CEngine c{0, nullptr};
};

// With a table of two entries, a third SetFWEngine still returns handle 2 but stores nothing. The
// entry keeps the value passed with the engine and marks itself in use. A null engine gives -1.
TEST_F(HandlerTable, OnlyTheFirstTwoHandlesStoreAnEngine) {
    ASSERT_EQ(fw_data_init(2), 1);
    EXPECT_EQ(SetFWEngine(&a, 2), 0);
    EXPECT_EQ(SetFWEngine(&b, 2), 1);
    EXPECT_EQ(SetFWEngine(&c, 2), 2);
    EXPECT_EQ(FWEngine(0), &a);
    EXPECT_EQ(FWEngine(1), &b);
    EXPECT_EQ(FWEngine(2), nullptr);
    EXPECT_EQ(engine_handlers[0].value, 2);
    EXPECT_EQ(engine_handlers[1].in_use, 1);
    EXPECT_EQ(SetFWEngine(nullptr, 2), -1);
}

// A handle beyond the table is returned unchanged and frees nothing. A freed handle is the first
// one taken again.
TEST_F(HandlerTable, FreeingAHandleMakesItTheNextOne) {
    fw_data_init(2);
    SetFWEngine(&a, 2);
    SetFWEngine(&b, 2);
    EXPECT_EQ(FreeEngineHandler(5), 5);
    EXPECT_EQ(FWEngine(0), &a);
    EXPECT_EQ(FreeEngineHandler(0), 0);
    EXPECT_EQ(FWEngine(0), nullptr);
    EXPECT_EQ(SetFWEngine(&c, 2), 0);
    EXPECT_EQ(FWEngine(0), &c);
}

// The pool has 256 slots, numbered 0 to 255. Slots 0 and 1 are taken, freed and taken again, then
// the loop takes 2 to 255. The 257th request gets -1.
TEST_F(HandlerTable, PoolSlotsAreTakenByBit) {
    fw_data_init(2);
    EXPECT_EQ(SetFWEngine(&a, 2), 0);  // slot 0, bit 1
    EXPECT_EQ(GetNewHandler(2), 0);    // the other bit of the same byte
    EXPECT_EQ(GetNewHandler(2), 1);
    EXPECT_EQ(FreeHandler(2, 0), 0);
    EXPECT_EQ(GetNewHandler(2), 0);
    EXPECT_EQ(FreeHandler(2, 300), 300);  // outside the pool: nothing
    for (int i = 2; i < 256; ++i) ASSERT_EQ(GetNewHandler(2), i);
    EXPECT_EQ(GetNewHandler(2), -1);
}

// fw_data_init on an existing table returns 1 and keeps the same table.
TEST_F(HandlerTable, TableIsCreatedOnceAndOnDemand) {
    EXPECT_EQ(FWEngine(0), nullptr);
    EXPECT_EQ(SetFWEngine(&a, 1), 0);  // creates the table itself
    ASSERT_NE(engine_handlers, nullptr);
    EngineHandler* first = engine_handlers;
    EXPECT_EQ(fw_data_init(7), 1);
    EXPECT_EQ(engine_handlers, first);
    fw_data_free();
    EXPECT_EQ(engine_handlers, nullptr);
    EXPECT_EQ(FreeEngineHandler(0), 0);  // no table: nothing to free
}

TEST_F(HandlerTable, ATableAskedWithOneEntryStillHoldsHandleOne) {
    ASSERT_EQ(fw_data_init(1), 1);
    EXPECT_EQ(SetFWEngine(&a, 2), 0);
    EXPECT_EQ(SetFWEngine(&b, 2), 1);
    EXPECT_EQ(FWEngine(1), &b);
}

TEST(Kernel, CurrentEngineTakesItsSettingsAndDictionarySystem) {
    EXPECT_EQ(fw_comm_init_kernel(nullptr), 0);
    CEngine e(0, nullptr);
    EXPECT_EQ(fw_comm_init_kernel(&e), 1);
    EXPECT_EQ(kernel_engine, &e);
    EXPECT_EQ(kernel_settings, &e.settings_block);
    EXPECT_EQ(kernel_dic_system, e.dic_system);
    fw_comm_free_kernel();
    EXPECT_EQ(kernel_engine, &e);  // freeing leaves the pointers as they are
    // These globals still point at e, which ends with this test, so they are cleared by hand.
    kernel_engine = nullptr;
    kernel_settings = nullptr;
}

}  // namespace
