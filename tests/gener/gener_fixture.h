// A program object with cleared settings, an English generator opened on
// it, and word records made in its sentence queue (or alone).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/kernel.h"
#include "gener/gener.h"
#include "words/in_word.h"
#include "words/labels.h"

namespace gentest {

class GenerTest : public ::testing::Test {
  protected:
    GenerTest() : eng(0, nullptr) {
        eng.ClearSettings();
        eng.settings_block.set_class_filter_on(1);
        eng.settings_block.set_class_filter("VN");
        initque(eng.sentence_queue);
        saved_kernel_ = kernel_engine;
        kernel_engine = &eng;
        gen.OpenGener(&eng);
    }
    ~GenerTest() override {
        clrtrans(eng.sentence_queue);
        for (in_word* w : loose_) {
            free_wrd(w);
            std::free(w);
        }
        for (LabelRecord*& t : eng.label_tables) {
            std::free(t);
            t = nullptr;
        }
        kernel_engine = saved_kernel_;
    }

    EngineSettings& set() { return eng.settings_block; }

    // A word record of class `cat` with a translation text, state 3 and
    // cat0 = cat_en = cat; in the sentence queue when queued.
    in_word* word(unsigned char cat, const std::string& tran, const char* source = "src",
                  bool queued = false) {
        in_word* w = enque_word(queued ? eng.sentence_queue : nullptr, '?', source);
        EXPECT_NE(w, nullptr);
        w->cat = w->cat0 = w->cat_en = cat;
        w->state = 3;
        std::strncpy(w->tranbuf, tran.c_str(), sizeof w->tranbuf - 1);
        w->tran = w->tranbuf;
        if (!queued) loose_.push_back(w);
        return w;
    }
    in_word* queued(unsigned char cat, const std::string& tran, const char* source = "src") {
        return word(cat, tran, source, true);
    }
    in_word* delimiter(unsigned char ch) { return enque_dlm(eng.sentence_queue, ch, '*'); }

    void make_label_tables() {
        for (auto& t : eng.label_tables) {
            t = static_cast<LabelRecord*>(std::calloc(kLabelTableRecords, sizeof(LabelRecord)));
        }
        eng.label_counts[0] = eng.label_counts[1] = 0;
    }

    // Records of the sentence queue in order.
    std::vector<in_word*> records() {
        std::vector<in_word*> out;
        for (QUE* q = eng.sentence_queue[0]; q != nullptr; q = q->next) out.push_back(as_word(q));
        return out;
    }
    // The chain of alternative records of a word, texts in order.
    static std::vector<std::string> alt_texts(const in_word* w) {
        std::vector<std::string> out;
        for (const in_word* a = w->alts; a != nullptr; a = a->alts) out.emplace_back(a->tran);
        return out;
    }

    CEngine eng;
    CEnGener gen;

  private:
    CEngine* saved_kernel_ = nullptr;
    std::vector<in_word*> loose_;
};

}  // namespace gentest
