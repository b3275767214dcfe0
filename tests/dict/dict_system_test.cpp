// The dictionary system: queues, cursors, reuse, reload and unload.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dict/dicsys.h"
#include "dict_fixture.h"

namespace {

using dictest::ScratchDir;

// A Russian dictionary takes Russian headwords: "ab" in code page 866.
#define RU_AB "\xA0\xA1"

// Each test gets a fresh system and a scratch folder; TearDown hands the system to
// DestroyDictionarySystem. Tests that need a system without buffers make and destroy their own.
class DicSystem : public ::testing::Test {
  protected:
    void SetUp() override {
        // The first argument 1 asks for buffers: CreationWithAndWithoutBuffers checks that this
        // gives two distinct work buffers and a shared read buffer.
        sys_ = CreateDictionarySystem(1, "DEEN");
        ASSERT_NE(sys_, nullptr);
    }
    void TearDown() override { DestroyDictionarySystem(sys_); }

    // Writes a dictionary image of the given lines into the scratch folder and returns its path.
    // The kind and language go into the header, and the depth is always 2.
    std::string make(const std::string& name, const std::vector<std::string>& lines,
                     char kind = 'C', const std::string& language = "EN") {
        // Only the language's first letter picks the alphabet: "RU" gets 32 letters for code page
        // 866 headwords such as RU_AB, and every other language gets 26.
        DictWriterOptions o = dictest::options_for(language[0] == 'R' ? 32 : 26, 2);
        o.kind = kind;
        o.language = language;
        const std::string path = dir_.file(name);
        dictest::write_image(path, dictest::build_image(lines, o));
        // Every file starts at modification time 5000, so reloading sees it as unchanged until a
        // test sets 6000 or 7000.
        dictest::set_mtime(path, 5000);
        return path;
    }

    // Lists a queue in order. Passing 0 walks every dictionary with dic_que_next_back, and 1 to 3
    // walk one queue with dic_que_next. Both move the system's single iterator, so a walk
    // repositions it.
    std::vector<DicFile*> walk(int16_t which) {
        std::vector<DicFile*> out;
        for (DicFile* d = dic_que_first(sys_, which); d != nullptr;
             d = which == 0 ? dic_que_next_back(sys_) : dic_que_next(sys_)) {
            out.push_back(d);
        }
        return out;
    }

    ScratchDir dir_;
    DictionarySystem* sys_ = nullptr;
};

TEST_F(DicSystem, CreationWithAndWithoutBuffers) {
    EXPECT_EQ(sys_->use_buffers, 1);
    EXPECT_EQ(sys_->share_buffer, 1);
    EXPECT_STREQ(sys_->language, "DEEN");
    ASSERT_NE(lt_dic_get_gbuf(sys_), nullptr);
    ASSERT_NE(lt_dic_get_ebuf(sys_), nullptr);
    EXPECT_NE(lt_dic_get_gbuf(sys_), lt_dic_get_ebuf(sys_));
    // Writes the last byte, so the test relies on all kDicWorkBufferSize bytes belonging to the
    // buffer.
    lt_dic_get_gbuf(sys_)[kDicWorkBufferSize - 1] = 'x';  // the whole size is usable

    // Without buffers there are no work buffers and no read buffer, and the language code is cut
    // to four characters. A mode 0 dictionary then gets a buffer of its own (own_buffer 1) and
    // still answers look-ups.
    DictionarySystem* bare = CreateDictionarySystem(0, "TOOLONGCODE");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(lt_dic_get_gbuf(bare), nullptr);
    EXPECT_EQ(bare->read_buffer, nullptr);
    EXPECT_STREQ(bare->language, "TOOL");
    const std::string path = make("a.dic", {"ab*N ab"});
    DicFile* d = dic_load(bare, 1, path.c_str(), 0);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(dic_find(bare, bare->queue1, "ab", 0), "ab*N ab");
    EXPECT_EQ(d->own_buffer, 1);
    DestroyDictionarySystem(bare);
    // Destroying a null system must be accepted.
    DestroyDictionarySystem(nullptr);
}

// Mode 0 reads through the system's read buffer and owns none. Mode 1 keeps the whole body
// (whole_body 1) in a buffer apart from the read buffer.
TEST_F(DicSystem, FileModeDictionariesShareTheReadBuffer) {
    DicFile* file = dic_load(sys_, 1, make("f.dic", {"ab*N ab"}).c_str(), 0);
    DicFile* memory = dic_load(sys_, 2, make("m.dic", {"cd*N cd"}).c_str(), 1);
    ASSERT_NE(file, nullptr);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(file->buffer, sys_->read_buffer);
    EXPECT_EQ(file->own_buffer, 0);
    EXPECT_EQ(memory->whole_body, 1);
    EXPECT_NE(memory->buffer, sys_->read_buffer);
    EXPECT_EQ(dicopensys(nullptr, "f.dic", 0), nullptr);
}

// The cases expect kind 'C' in queue 1 whatever the language, 'S' with "RU" in queue 2, and 'T'
// and 'X' in queue 3. Each file must show up in its own queue and in no other.
TEST_F(DicSystem, KindAndLanguageChooseTheQueue) {
    struct Case {
        const char* name;
        char kind;
        const char* language;
        int16_t queue;
    } cases[] = {
        {"c_en.dic", 'C', "EN", 1}, {"c_ru.dic", 'C', "RU", 1}, {"s_ru.dic", 'S', "RU", 2},
        {"t_en.dic", 'T', "EN", 3}, {"x_de.dic", 'X', "DE", 3},
    };
    for (const Case& c : cases) {
        // A Russian dictionary needs code page 866 headwords, since the writer refuses Latin ones
        // in it.
        const std::string line = c.language[0] == 'R' ? RU_AB "*N ab" : "ab*N ab";
        const std::string path = make(c.name, {line}, c.kind, c.language);
        DicFile* d = dic_load(sys_, 5, path.c_str(), 1);
        ASSERT_NE(d, nullptr) << c.name;
        for (int16_t q : {1, 2, 3}) {
            const std::vector<DicFile*> members = walk(q);
            const bool in = std::find(members.begin(), members.end(), d) != members.end();
            EXPECT_EQ(in, q == c.queue) << c.name << " in queue " << q;
        }
    }
    // Walking queue 0 sees all five. There is no queue 4: dic_que_first returns null, and so does
    // dic_que_next after it.
    EXPECT_EQ(walk(0).size(), 5u);
    EXPECT_EQ(dic_que_first(sys_, 4), nullptr);
    EXPECT_EQ(dic_que_next(sys_), nullptr);
}

// The queue is ordered by priority, not by load order: 2, 7, 255. Priority 255 is recorded as 8 in
// both que.prio and que.id. With no cursor yet, a look-up is answered by the first in order.
TEST_F(DicSystem, PriorityOrdersTheQueues) {
    DicFile* late = dic_load(sys_, 7, make("late.dic", {"ab*N late"}).c_str(), 1);
    DicFile* early = dic_load(sys_, 2, make("early.dic", {"ab*N early"}).c_str(), 1);
    DicFile* last = dic_load(sys_, 255, make("last.dic", {"ab*N last"}).c_str(), 1);
    EXPECT_EQ(walk(1), (std::vector<DicFile*>{early, late, last}));
    EXPECT_EQ(walk(0), (std::vector<DicFile*>{early, late, last}));
    EXPECT_EQ(last->que.prio, 8);
    EXPECT_EQ(last->que.id, 8);
    EXPECT_STREQ(dic_find(sys_, sys_->queue1, "ab", 0), "ab*N early");
}

// After a hit, the answering dictionary becomes cursor1.current and is asked first next time, and
// cursor1.next is the one after it in queue order. Trace: "xy" is only in two, so current=two and
// next=three. Then "ab" comes from two, not one, and "cd", only in one, makes one current.
TEST_F(DicSystem, LastAnsweringDictionaryIsAskedFirst) {
    DicFile* first = dic_load(sys_, 1, make("one.dic", {"ab*N one", "cd*N one"}).c_str(), 1);
    DicFile* second = dic_load(sys_, 2, make("two.dic", {"ab*N two", "xy*N two"}).c_str(), 0);
    DicFile* third = dic_load(sys_, 3, make("three.dic", {"ab*N three"}).c_str(), 1);
    ASSERT_TRUE(first && second && third);

    EXPECT_STREQ(dic_find(sys_, sys_->queue1, "ab", 0), "ab*N one");
    EXPECT_STREQ(dic_find(sys_, sys_->queue1, "xy", 0), "xy*N two");
    EXPECT_EQ(sys_->cursor1.current, second);
    EXPECT_EQ(sys_->cursor1.next, third);
    // Now the second is asked first, then the others.
    EXPECT_STREQ(dic_find(sys_, sys_->queue1, "ab", 0), "ab*N two");
    EXPECT_STREQ(dic_find(sys_, sys_->queue1, "cd", 0), "cd*N one");
    EXPECT_EQ(sys_->cursor1.current, first);

    // Further entries of a word in the dictionaries after the one that answered.
    EXPECT_STREQ(dic_find(sys_, sys_->queue1, "ab", 0), "ab*N one");
    EXPECT_EQ(dic_get_next(sys_, sys_->queue1), second);
    EXPECT_STREQ(dicfind(second, "ab", 0), "ab*N two");
    EXPECT_EQ(dic_get_next(sys_, sys_->queue1), third);
    EXPECT_EQ(dic_get_next(sys_, sys_->queue1), nullptr);

    // dic_find_rest goes on from the current one, itself included.
    EXPECT_STREQ(dic_find_rest(sys_, sys_->queue1, "ab", 0), "ab*N three");
    EXPECT_STREQ(dic_find_rest(sys_, sys_->queue1, "xy", 0), nullptr);
    EXPECT_STREQ(dic_find_rest(sys_, sys_->queue1, "xy", 0), "xy*N two");

    // Nothing found: the cursor is cleared and dic_get_next has nowhere to go.
    EXPECT_EQ(dic_find(sys_, sys_->queue1, "zz", 0), nullptr);
    EXPECT_EQ(sys_->cursor1.current, nullptr);
    EXPECT_EQ(dic_get_next(sys_, sys_->queue1), nullptr);
}

// All three are loaded with priority 1 but land in different queues by kind and language. Each
// queue's hit moves only that queue's cursor.
TEST_F(DicSystem, EachQueueHasItsOwnCursor) {
    DicFile* primary = dic_load(sys_, 1, make("main.dic", {"ab*N main"}).c_str(), 1);
    DicFile* other = dic_load(sys_, 1, make("other.dic", {"ab*N other"}, 'T').c_str(), 1);
    DicFile* russian = dic_load(sys_, 1, make("ru.dic", {RU_AB "*N ru"}, 'S', "RU").c_str(), 1);
    EXPECT_STREQ(dic_find(sys_, sys_->queue3, "ab", 0), "ab*N other");
    EXPECT_STREQ(dic_find(sys_, sys_->queue2, RU_AB, 0), RU_AB "*N ru");
    EXPECT_STREQ(dic_find(sys_, sys_->queue1, "ab", 0), "ab*N main");
    EXPECT_EQ(sys_->cursor1.current, primary);
    EXPECT_EQ(sys_->cursor2.current, russian);
    EXPECT_EQ(sys_->cursor3.current, other);
}

// Loading a file again with the same mode returns the very same handle; the 0xEE marker shows it
// was not reopened. Mode 6 also returns the mode 1 handle.
TEST_F(DicSystem, LoadingAgainReusesUnlessTheFileOrModeChanged) {
    const std::string path = make("same.dic", {"ab*N ab"});
    DicFile* d = dic_load(sys_, 1, path.c_str(), 1);
    ASSERT_NE(d, nullptr);
    d->property = 0xEE;  // marks this very handle
    EXPECT_EQ(dic_load(sys_, 1, path.c_str(), 1), d);
    EXPECT_EQ(dic_load(sys_, 1, path.c_str(), 6), d);
    // Another folder, same base name in another case: the same dictionary.
    const std::string other = dir_.subdir("other") + "/SAME.DIC";
    EXPECT_EQ(dic_load(sys_, 1, other.c_str(), 1), d);
    EXPECT_EQ(dic_unload(sys_, "c:\\dics\\Same.dic", 1), d);

    // A changed file is opened again.
    dictest::set_mtime(path, 6000);
    DicFile* reopened = dic_load(sys_, 1, path.c_str(), 1);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->modified, 6000);
    EXPECT_EQ(reopened->property, 0);
    EXPECT_EQ(walk(0).size(), 1u);
    EXPECT_EQ(walk(1).size(), 1u);

    // Mode 0 always reopens; another mode than the handle's too.
    reopened->property = 0xEE;
    DicFile* again = dic_load(sys_, 1, path.c_str(), 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->property, 0);
    again->property = 0xEE;
    DicFile* memory = dic_load(sys_, 1, path.c_str(), 1);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->property, 0);
    EXPECT_EQ(memory->mode, 1);
    EXPECT_EQ(walk(0).size(), 1u);
}

// A failed load adds nothing to the queues. The error code is 202 after the image of 200 'x' bytes
// and 195 after the missing file. A null system gives null.
TEST_F(DicSystem, FailedLoadLeavesTheSystemAlone) {
    dic_load(sys_, 1, make("good.dic", {"ab*N ab"}).c_str(), 1);
    const std::string bad = dir_.file("bad.dic");
    dictest::write_image(bad, std::vector<unsigned char>(200, 'x'));
    EXPECT_EQ(dic_load(sys_, 2, bad.c_str(), 1), nullptr);
    EXPECT_EQ(fw_dict_dic_errno(), 202);
    EXPECT_EQ(dic_load(sys_, 2, "/nonexistent/x.dic", 1), nullptr);
    EXPECT_EQ(fw_dict_dic_errno(), 195);
    EXPECT_EQ(walk(0).size(), 1u);
    EXPECT_EQ(dic_load(nullptr, 1, bad.c_str(), 1), nullptr);
}

// The same priority gives the same id in queues 1 and 3, so unloading has to go by name. Kind 'H'
// lands in queue 3. Unloading with last argument 0 returns null, as does a name that isn't loaded,
// which changes nothing.
TEST_F(DicSystem, UnloadRemovesExactlyTheNamedDictionary) {
    // Equal priorities give equal ids in different queues.
    DicFile* primary = dic_load(sys_, 3, make("main.dic", {"ab*N main"}).c_str(), 1);
    DicFile* other = dic_load(sys_, 3, make("other.dic", {"ab*N other"}, 'T').c_str(), 0);
    DicFile* spare = dic_load(sys_, 3, make("spare.dic", {"ab*N spare"}, 'H').c_str(), 1);
    ASSERT_TRUE(primary && other && spare);
    ASSERT_EQ(primary->que.id, other->que.id);

    EXPECT_EQ(dic_unload(sys_, "other.dic", 0), nullptr);
    EXPECT_EQ(walk(0), (std::vector<DicFile*>{primary, spare}));
    EXPECT_EQ(walk(1), (std::vector<DicFile*>{primary}));
    EXPECT_EQ(walk(3), (std::vector<DicFile*>{spare}));
    EXPECT_STREQ(dic_find(sys_, sys_->queue1, "ab", 0), "ab*N main");
    EXPECT_STREQ(dic_find(sys_, sys_->queue3, "ab", 0), "ab*N spare");

    EXPECT_EQ(dic_unload(sys_, "spare.dic", 0), nullptr);
    EXPECT_TRUE(walk(3).empty());
    EXPECT_EQ(dic_find(sys_, sys_->queue3, "ab", 0), nullptr);
    EXPECT_EQ(dic_unload(sys_, "missing.dic", 0), nullptr);
    EXPECT_EQ(walk(0), (std::vector<DicFile*>{primary}));
}

// Unloading the cursor's current dictionary clears cursor1.current. Unloading the one the shared
// iterator stands on clears the iterator, so dic_que_next_back returns null. The next "cd" look-up
// starts over and reaches three.
TEST_F(DicSystem, NoCursorOrIteratorIsLeftOnAClosedDictionary) {
    DicFile* one = dic_load(sys_, 1, make("one.dic", {"ab*N one"}).c_str(), 1);
    DicFile* two = dic_load(sys_, 2, make("two.dic", {"cd*N two"}).c_str(), 1);
    DicFile* three = dic_load(sys_, 3, make("three.dic", {"ab*N three", "cd*N three"}).c_str(), 1);
    ASSERT_TRUE(one && two && three);

    // The cursor's current dictionary goes: the next look-up starts afresh.
    ASSERT_STREQ(dic_find(sys_, sys_->queue1, "cd", 0), "cd*N two");
    EXPECT_EQ(dic_que_first(sys_, 0), one);
    EXPECT_EQ(dic_que_next_back(sys_), two);  // the iterator stands on two
    dic_unload(sys_, "two.dic", 0);
    EXPECT_EQ(sys_->cursor1.current, nullptr);
    EXPECT_EQ(sys_->iterator, nullptr);
    EXPECT_EQ(dic_que_next_back(sys_), nullptr);
    EXPECT_STREQ(dic_find(sys_, sys_->queue1, "cd", 0), "cd*N three");

    // The cursor's next dictionary goes: next moves on past it.
    DicFile* four = dic_load(sys_, 4, make("four.dic", {"ab*N four"}).c_str(), 1);
    EXPECT_EQ(dic_find(sys_, sys_->queue1, "zz", 0), nullptr);
    ASSERT_STREQ(dic_find(sys_, sys_->queue1, "ab", 0), "ab*N one");
    EXPECT_EQ(sys_->cursor1.next, three);
    dic_unload(sys_, "three.dic", 0);
    EXPECT_EQ(sys_->cursor1.next, four);
    EXPECT_EQ(dic_get_next(sys_, sys_->queue1), four);

    // clr_dic_que empties every queue and clears both cursor fields.
    clr_dic_que(sys_);
    EXPECT_EQ(sys_->cursor1.current, nullptr);
    EXPECT_EQ(sys_->cursor1.next, nullptr);
    EXPECT_EQ(dic_find(sys_, sys_->queue1, "ab", 0), nullptr);
    EXPECT_TRUE(walk(0).empty());
    EXPECT_TRUE(walk(1).empty());
}

// fw_dict_clr_dic_que returns 1, having cleared the queues, when they must be loaded: when they
// are empty, when a dictionary is dirty, or when the language differs. It returns 0 and keeps them
// otherwise.
TEST_F(DicSystem, ReloadChecks) {
    EXPECT_EQ(fw_dict_clr_dic_que(sys_, "EN"), 1);  // empty: load them

    const std::string main_path = make("main.dic", {"ab*N main"});
    const std::string other_path = make("other.dic", {"ab*N other"}, 'T');
    dic_load(sys_, 1, main_path.c_str(), 1);
    dic_load(sys_, 1, other_path.c_str(), 0);
    EXPECT_EQ(is_dic_que_dirty(sys_), 0);
    EXPECT_EQ(fw_dict_clr_dic_que(sys_, "en"), 0);  // language compared ignoring case
    EXPECT_EQ(walk(0).size(), 2u);

    dictest::set_mtime(other_path, 7000);
    // The changed file is other.dic, kind 'T', so only queue 3 is dirty. is_dic_que_dirty covers
    // all queues.
    EXPECT_EQ(is_dic_que1_dirty(sys_, 1), 0);
    EXPECT_EQ(is_dic_que1_dirty(sys_, 3), 1);
    EXPECT_EQ(is_dic_que_dirty(sys_), 1);
    EXPECT_EQ(fw_dict_clr_dic_que(sys_, "EN"), 1);
    EXPECT_TRUE(walk(0).empty());

    dic_load(sys_, 1, main_path.c_str(), 1);
    EXPECT_EQ(fw_dict_clr_dic_que(sys_, "RU"), 1);  // another language: cleared
    EXPECT_TRUE(walk(0).empty());

    // A dictionary whose file is gone is dirty.
    const std::string gone = make("gone.dic", {RU_AB "*N gone"}, 'S', "RU");
    dic_load(sys_, 1, gone.c_str(), 0);
    EXPECT_EQ(is_dic_que1_dirty(sys_, 2), 0);
    // A dictionary whose file has been removed counts as dirty, just like a changed one.
    unlink(gone.c_str());
    EXPECT_EQ(is_dic_que1_dirty(sys_, 2), 1);
}

}  // namespace
