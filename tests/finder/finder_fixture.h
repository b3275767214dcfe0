// Helpers of the finder tests: a program object with a dictionary system,
// small dictionaries made by the dictionary writer, an opened German
// finder and sentences built the way the tokeniser builds them.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/startup_errors.h"
#include "dict/dicsys.h"
#include "finder/finder.h"
#include "text/listfile.h"
#include "tools/dictwriter_lib.h"
#include "words/in_word.h"
#include "words/wordlist.h"

namespace findertest {

class ScratchDir {
  public:
    ScratchDir() {
        char pattern[] = "/tmp/findertest.XXXXXX";
        const char* made = mkdtemp(pattern);
        path_ = made ? made : "/tmp";
    }
    ~ScratchDir() {
        for (const std::string& f : files_) unlink(f.c_str());
        rmdir(path_.c_str());
    }
    std::string file(const std::string& name) {
        const std::string p = path_ + "/" + name;
        files_.push_back(p);
        return p;
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::vector<std::string> files_;
};

inline void write_text(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

// A sentence as the tokeniser leaves it: brackets ('*' with spacing '*'),
// words of class '?' with state 0, and one-character delimiters; tokens
// are separated by blanks in the description and get their positions as
// if separated by one blank in the text.
class TokenSentence {
  public:
    explicit TokenSentence(const std::string& text) {
        initque(q_);
        in_word* start = enque_dlm(q_, '*', '*');
        start->pos = 0;
        int pos = 0;
        size_t i = 0;
        while (i < text.size()) {
            while (i < text.size() && text[i] == ' ') ++i;
            if (i >= text.size()) break;
            size_t j = i;
            while (j < text.size() && text[j] != ' ') ++j;
            const std::string tok = text.substr(i, j - i);
            const unsigned char c0 = static_cast<unsigned char>(tok[0]);
            in_word* w;
            if (tok.size() == 1 && !std::isalnum(c0) && c0 < 0x80) {
                w = enque_dlm(q_, c0, ' ');
            } else {
                w = enque_word(q_, '?', tok.c_str());
                w->state = 0;
            }
            w->pos = static_cast<int16_t>(pos);
            pos += static_cast<int>(tok.size()) + 1;
            i = j;
        }
        in_word* end = enque_dlm(q_, '*', '*');
        end->pos = static_cast<int16_t>(pos);
    }
    ~TokenSentence() { clrtrans(q_); }
    TokenSentence(const TokenSentence&) = delete;
    TokenSentence& operator=(const TokenSentence&) = delete;

    QUE** queue() { return q_; }
    // Record i, counting the start bracket as 0.
    in_word* at(int i) {
        QUE* e = q_[0];
        for (int k = 0; e != nullptr && k < i; ++k) e = e->next;
        return as_word(e);
    }
    // The texts of the records between the brackets, joined by '|'.
    std::string texts() {
        std::string out;
        for (QUE* e = q_[0]; e != nullptr; e = e->next) {
            in_word* w = as_word(e);
            if (w->spacing == '*') continue;
            if (!out.empty()) out += '|';
            out += w->text;
        }
        return out;
    }
    int size() {
        int n = 0;
        for (QUE* e = q_[0]; e != nullptr; e = e->next) ++n;
        return n;
    }

  private:
    QUE* q_[2];
};

// An engine with its defaults and a dictionary system; dictionaries are
// added with add_dictionary (in priority order) and the German finder is
// opened with open_finder.
class FinderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.ClearSettings();
        engine.SetDefaultSettings();
        engine.settings_block.set_lib_dir((dir.path() + "/").c_str());
        ASSERT_EQ(engine.CreateDicSystem(1), 1);
        write_text(dir.file(kDePrefixListName), "an on\nauf up\nzu to\n");
    }
    void TearDown() override {
        finder.CloseFinder();
        engine.DestroyDicSystem();
        delete engine.list_file;
        engine.list_file = nullptr;
        for (int32_t i = 0; i < engine.word_list_count[1]; ++i) std::free(word_list[i].word);
        engine.word_lists[1] = nullptr;
        engine.word_list_capacity[1] = 0;
        engine.word_list_count[1] = 0;
        clear_missing_file();
    }

    void add_dictionary(const std::vector<std::string>& lines, bool check_lengths = true) {
        const std::string path = dir.file("d" + std::to_string(++dictionaries) + ".dic");
        std::string error;
        DictWriterOptions options;
        options.check_lengths = check_lengths;
        options.language = "EN";
        options.alphabet = 43;
        options.depth = 2;
        ASSERT_TRUE(dictwriter_write_file(lines, options, path, &error)) << error;
        ASSERT_NE(dic_load(engine.dic_system, static_cast<uint8_t>(dictionaries), path.c_str(), 0),
                  nullptr);
    }

    void open_finder() { ASSERT_EQ(finder.OpenFinder(&engine), 1); }

    // The engine-level prefix list that PrefAnalys reads.
    void engine_prefixes(const std::string& text) {
        const std::string path = dir.file("engine.pre");
        write_text(path, text);
        engine.list_file = new CListFile(0);
        ASSERT_EQ(engine.list_file->Load(path.c_str(), nullptr), 0);
    }

    // New words are recorded (the list holds 8).
    void record_new_words() {
        engine.word_lists[1] = word_list;
        engine.word_list_capacity[1] = 8;
        engine.word_list_count[1] = 0;
        engine.settings_block.set_opt_E(1);
        engine.settings_block.set_save_new_words(1);
    }
    std::vector<std::string> new_words() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < engine.word_list_count[1]; ++i) out.emplace_back(word_list[i].word);
        return out;
    }

    ScratchDir dir;
    CEngine engine{0, nullptr};
    CDeFinder finder;
    WordListEntry word_list[8] = {};
    int dictionaries = 0;
};

}  // namespace findertest
