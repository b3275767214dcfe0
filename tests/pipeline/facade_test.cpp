// The engine facade: one per process, opened with the kernel, running the
// components over the sentence word queue.
#include <gtest/gtest.h>

#include <string>

#include "pipeline/pipeline.h"
#include "tests/pipeline/pipeline_fixture.h"

namespace {

TEST(Facade, OpenedWithTheKernel) {
    pipetest::StartedEngine s;
    ASSERT_NE(de_en_engine, nullptr);
    EXPECT_EQ(de_en_engine->opened, 1);
    // Opening an open facade closes it first and opens it again.
    EXPECT_EQ(de_en_engine->OpenEngine(s.engine), 1);
    EXPECT_EQ(de_en_engine->opened, 1);
    EXPECT_EQ(de_en_engine->_GetParadigm(1, 2, "x", 3, 4, nullptr), -1);
    EXPECT_EQ(s.engine->GetParadigm(0, 0, nullptr, 0, 0, nullptr), -1);
    EXPECT_EQ(s.engine->KernelReserved(), 0);
}

// A part that fails leaves the facade not open; the parts opened before it
// stay open and a later open succeeds again.
TEST(Facade, FailingFinderLeavesTheFacadeClosed) {
    pipetest::StartedEngine s;
    ASSERT_NE(de_en_engine, nullptr);
    const std::string lib = s.engine->settings_block.lib_dir();
    s.engine->SetLibDir("/nonexistent-folder/");
    testing::internal::CaptureStderr();
    EXPECT_EQ(de_en_engine->OpenEngine(s.engine), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(de_en_engine->opened, 0);
    s.engine->SetLibDir(lib.c_str());
    EXPECT_EQ(de_en_engine->OpenEngine(s.engine), 1);
    EXPECT_EQ(de_en_engine->opened, 1);
}

TEST(Facade, ClosedWithTheKernel) {
    { pipetest::StartedEngine s; }
    EXPECT_EQ(de_en_engine, nullptr);
}

// With parsing switched off the sentence is looked up and translated word
// by word: no word forms are made, and a word is written in the form of its
// text that the writer used, without the markers between the forms.
TEST(Facade, NoParseSkipsParserReorderingAndForms) {
    {
        // One program object at a time: the facade is one per process.
        pipetest::StartedEngine parsed;
        parsed.feed("The children sat.\n");
        // The dictionary gives "child3children": the form pass takes the
        // form behind the marker.
        const std::string with_forms = parsed.take_output();
        EXPECT_NE(with_forms.find("children"), std::string::npos) << with_forms;
        EXPECT_EQ(with_forms.find('3'), std::string::npos) << with_forms;
    }

    pipetest::StartedEngine plain({"-G-"});
    ASSERT_EQ(plain.engine->settings_block.no_parse(), 1);
    plain.feed("The children sat.\n");
    const std::string without = plain.take_output();
    // Without the form pass the form the writer used is kept, without the
    // markers of the others.
    EXPECT_NE(without.find("The children sat."), std::string::npos) << without;
    EXPECT_EQ(without.find('3'), std::string::npos) << without;
}

}  // namespace
