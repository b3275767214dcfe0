// Start-up in its fixed order: directories, the command line, the
// console-or-file decision, and what InitEngine resets; then shutdown.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/kernel.h"
#include "dict/dicsys.h"
#include "tests/app/app_fixture.h"
#include "tests/support/scoped_env.h"
#include "text/findbuffer.h"
#include "text/util.h"

namespace {

using apptest::TempDir;
using apptest::write_required_files;
using Env = fwtest::ScopedEnv;

// A program object started from a command line, its messages captured.
class Started {
  public:
    // Prepends the program name as argv[0] and ends the list with a null, as main receives it.
    // argv_ points into the strings of args_, so args_ must not change afterwards. Only the stderr
    // written by InitEngine is captured.
    explicit Started(std::vector<std::string> args) : args_(std::move(args)) {
        args_.insert(args_.begin(), "morvelw");
        for (auto& a : args_) argv_.push_back(a.data());
        argv_.push_back(nullptr);
        engine = new CEngine(static_cast<int>(args_.size()), argv_.data());
        testing::internal::CaptureStderr();
        result = engine->InitEngine(0, 2, 0, 0);
        err = testing::internal::GetCapturedStderr();
    }
    // The engine is shut down before it is deleted, and fw_data_free releases the global
    // dictionary data, so each Started begins without data left over from the one before.
    ~Started() {
        engine->Shutdown();
        delete engine;
        fw_data_free();
    }
    CEngine* engine;
    // InitEngine's return value: negative for a bad command line.
    short result;
    // All stderr text written during InitEngine.
    std::string err;

  private:
    // Owns the argument strings, with argv_ pointing into them; it is filled in the constructor
    // before argv_ takes its pointers.
    std::vector<std::string> args_;
    std::vector<char*> argv_;
};

// A trailing '/' is added only when missing: FWBIN gets one, while FWLIB keeps its own single one.
// The help file and the project path are built from the bin directory. The start directory must be
// non-empty and end in '/'.
TEST(Directories, FromTheEnvironmentEachWithOneSeparator) {
    TempDir dir;
    Env env;
    env.set("FWBIN", dir.path().c_str());
    env.set("FWLIB", (dir.path() + "/lib/").c_str());
    env.set("FWTMP", "/var/tmp");
    CEngine e(0, nullptr);
    e.ClearSettings();
    e.SetDefaultSettings();
    e.SetDirectories("prog");
    EXPECT_EQ(std::string(e.GetBinDir()), dir.path() + "/");
    EXPECT_EQ(std::string(e.GetLibDir()), dir.path() + "/lib/");
    EXPECT_STREQ(e.GetTmpDir(), "/var/tmp/");
    EXPECT_EQ(std::string(e.GetHelpFile()), dir.path() + "/belkoeng.hlp");
    EXPECT_EQ(std::string(e.GetProjectPath()), dir.path() + "/common.pro");
    const std::string start = e.GetStartDir();
    ASSERT_FALSE(start.empty());
    EXPECT_EQ(start.back(), '/');
}

// help_russian is set both before and after SetDefaultSettings, so it is 1 when SetDirectories
// runs. The help file then is belko.hlp rather than belkoeng.hlp, as in the test above. Without
// the variables, lib falls back to the bin directory and tmp to the start directory.
TEST(Directories, WithoutTheEnvironmentTheProgramFolderServes) {
    // Unset and empty are the same: an empty FWBIN would mean the root folder.
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(value ? "empty" : "unset");
        Env env;
        env.set("FWBIN", value);
        env.set("FWLIB", value);
        env.set("FWTMP", value);
        CEngine e(0, nullptr);
        e.ClearSettings();
        e.settings_block.set_help_russian(1);
        e.SetDefaultSettings();
        e.settings_block.set_help_russian(1);
        e.SetDirectories(nullptr);
        const std::string bin = e.GetBinDir();
        EXPECT_EQ(bin, fwplat::program_dir() + "/");
        EXPECT_EQ(std::string(e.GetLibDir()), bin);
        EXPECT_STREQ(e.GetTmpDir(), e.GetStartDir());
        EXPECT_EQ(std::string(e.GetHelpFile()), bin + "belko.hlp");
    }
}

// Each argument given by position is one name, blanks and all; words
// starting with '@', '#' or '+' take no file slot; options still take the
// next argument as their value.
TEST(Startup, NamesByPositionKeepTheirBounds) {
    // opts.txt holds "-X", which the "@" argument reads as more options. In the last case three
    // names are given by position: the first two become input and output, and the third is
    // reported as a bad option with a negative result. In the third case the words starting with
    // '#' and '+' leave the output at CON.
    TempDir dir;
    Env env;
    env.set("FWLIB", dir.path().c_str());
    write_required_files(dir);
    dir.write("opts.txt", "-X\n");
    struct Case {
        std::vector<std::string> args;
        short result;
        const char* input_name;
        const char* output_name;
    };
    const Case cases[] = {
        {{"my story.txt", "result.txt", "-N"}, 1, "my story.txt", "result.txt"},
        {{"@" + dir.path() + "/opts.txt", "story.txt", "result.txt"}, 1, "story.txt", "result.txt"},
        {{"#stop.lst", "+pref.pre", "story.txt"}, 1, "story.txt", "CON"},
        {{"in.txt", "-R", "72", "-O", "out file.txt"}, 1, "in.txt", "out file.txt"},
        {{"my", "story.txt", "result.txt"}, -1, "my", "story.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        Started s(c.args);
        EXPECT_EQ(s.result >= 0 ? 1 : -1, c.result) << s.err;
        EXPECT_STREQ(s.engine->settings_block.input_name(), c.input_name);
        EXPECT_STREQ(s.engine->settings_block.output_name(), c.output_name);
        if (c.result < 0) {
            EXPECT_NE(s.err.find("Bad option: result.txt\n"), std::string::npos) << s.err;
        }
    }
    {
        // The -X read from the options file turns transliteration on.
        Started with_file({"@" + dir.path() + "/opts.txt", "story.txt"});
        EXPECT_EQ(with_file.engine->settings_block.transliterate(), 1);
    }
    {
        // "-R" takes the next argument, so out_right becomes 72.
        Started joined({"in.txt", "-R", "72"});
        EXPECT_EQ(joined.engine->settings_block.out_right(), 72);
    }
}

// No arguments, or "*.*" as the output, mean the console, which is named CON. The '<' and '>'
// prefixes are stripped from names. A '>' name gives open mode 'N' after -N, while '>>' keeps 'A'.
// "con" given to -O counts as a file, and so does each "-" given as a name. Each case gives the
// flag pair and mode that InitEngine leaves.
TEST(Startup, ConsoleOrFileByName) {
    TempDir dir;
    Env env;
    env.set("FWLIB", dir.path().c_str());  // no dictionaries: only messages
    write_required_files(dir);
    struct Case {
        std::vector<std::string> args;
        int input_from_file, output_to_file;
        const char* input_name;
        const char* output_name;
        char open_mode;
    };
    const Case cases[] = {
        {{}, 0, 0, "CON", "CON", 'A'},
        {{"in.txt"}, 1, 0, "in.txt", "CON", 'A'},
        {{"in.txt", "out.txt"}, 1, 1, "in.txt", "out.txt", 'A'},
        {{"in.txt", "*.*"}, 1, 1, "in.txt", "CON", 'A'},
        {{"/abs/in.txt", "/abs/out.txt"}, 1, 1, "/abs/in.txt", "/abs/out.txt", 'A'},
        {{"-I", "<in.txt"}, 1, 0, "in.txt", "CON", 'A'},
        {{"-O", "con"}, 0, 1, "CON", "con", 'A'},
        {{"-N", "-O", ">out.txt"}, 0, 1, "CON", "out.txt", 'N'},
        {{"-N", "-O", ">>out.txt"}, 0, 1, "CON", "out.txt", 'A'},
        {{"-", "-", "-X"}, 1, 1, "CON", "CON", 'A'},
    };
    for (const Case& c : cases) {
        Started s(c.args);
        std::string what;
        for (const auto& a : c.args) what += a + " ";
        ASSERT_EQ(s.result, 0) << what << s.err;
        EXPECT_EQ(s.engine->input_from_file, c.input_from_file) << what;
        EXPECT_EQ(s.engine->output_to_file, c.output_to_file) << what;
        EXPECT_STREQ(s.engine->GetInputName(), c.input_name) << what;
        EXPECT_STREQ(s.engine->GetOutputName(), c.output_name) << what;
        EXPECT_EQ(s.engine->GetOutputOpenMode(), c.open_mode) << what;
        // Output to a file must set OptWO; otherwise the output stream is stdout itself.
        if (c.output_to_file) {
            EXPECT_EQ(s.engine->GetOptWO(), 1) << what;
        } else {
            EXPECT_EQ(s.engine->output_file, stdout) << what;
        }
    }
}

// With FWLIB empty of dictionaries, the default pair basedeen.dic and baseen.dig is tried for each
// of these command lines. Each failure is reported with its full path and the system error text.
// DictionaryTroubles counts both, and the second list entry keeps priority 1.
TEST(Startup, DefaultDictionariesAreLoadedForAnyInputThatIsNoProject) {
    TempDir dir;
    Env env;
    env.set("FWLIB", dir.path().c_str());
    write_required_files(dir);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"in.txt"}, {"-I", "in.txt"}}) {
        Started s(args);
        ASSERT_EQ(s.result, 0);
        EXPECT_NE(s.err.find("\nDictionary " + dir.path() +
                             "/basedeen.dic Not Loaded: No such file or directory\n"),
                  std::string::npos)
            << s.err;
        EXPECT_NE(s.err.find("\nDictionary " + dir.path() +
                             "/baseen.dig Not Loaded: No such file or directory\n"),
                  std::string::npos);
        EXPECT_EQ(s.engine->DictionaryTroubles(), 2);
        ASSERT_NE(s.engine->dic_list_main, nullptr);
        EXPECT_EQ(s.engine->dic_list_main[1].priority, 1);
    }
    {
        // -MR switches messages to Russian, and a -CDEEN list replaces the defaults, so basedeen
        // is never mentioned.
        Started s({"-MR", "-CDEEN", "own.dic:3"});
        ASSERT_EQ(s.result, 0);
        // "Словарь ... не загружен" in code page 866, for the given list only.
        EXPECT_NE(s.err.find("\x91\xAB\xAE\xA2\xA0\xE0\xEC " + dir.path() + "/own.dic \xAD\xA5"),
                  std::string::npos);
        EXPECT_EQ(s.err.find("basedeen"), std::string::npos);
    }
}

TEST(Startup, BadCommandLineShowsHelpThenBadArgument) {
    TempDir dir;
    dir.write("razuzuda.diz", "* hidden\nUsage: test help\n");
    write_required_files(dir);
    Env env;
    env.set("FWBIN", dir.path().c_str());
    env.set("FWLIB", nullptr);
    {
        Started s({"-?", "-R", "20"});
        EXPECT_EQ(s.result, -1);
        EXPECT_EQ(s.engine->command_result, 2);
        EXPECT_EQ(s.err, "Bad option: -R 20\nUsage: test help\nBad argument\n");
        EXPECT_EQ(s.err.find("No memory"), std::string::npos);
    }
    {
        Started s({"-H"});
        EXPECT_GE(s.result, 0);
        EXPECT_EQ(s.engine->help_requested, 1);
        EXPECT_EQ(s.err, "Usage: test help\n");
    }
}

// After InitEngine the engine is registered under handler 0, reachable through FWEngine(0) and
// kernel_engine. Its program kind is 2, the second argument InitEngine received, and its lists and
// tables are allocated. Shutdown sets the handler to -1, clears the registration and nulls its
// pointers.
TEST(Startup, RegisteredAndResetAfterInit) {
    TempDir dir;
    Env env;
    env.set("FWLIB", dir.path().c_str());
    write_required_files(dir);
    Started s({"-X"});
    ASSERT_EQ(s.result, 0);
    EXPECT_EQ(s.engine->handler_id, 0);
    EXPECT_EQ(FWEngine(0), s.engine);
    EXPECT_EQ(kernel_engine, s.engine);
    EXPECT_EQ(s.engine->GetProgramKind(), 2);
    EXPECT_EQ(s.engine->GetNoHeader(), 0);
    EXPECT_EQ(s.engine->GetSaveInput(), 0);
    EXPECT_EQ(s.engine->GetRunMode(), 0);
    EXPECT_STREQ(s.engine->subject_en, "Common");
    EXPECT_NE(s.engine->list_file, nullptr);
    EXPECT_NE(s.engine->stop_words, nullptr);
    EXPECT_NE(s.engine->label_tables[0], nullptr);
    EXPECT_STREQ(s.engine->end_string, "\n");
    s.engine->Shutdown();
    EXPECT_EQ(s.engine->handler_id, -1);
    EXPECT_EQ(FWEngine(0), nullptr);
    EXPECT_EQ(s.engine->dic_system, nullptr);
    EXPECT_EQ(s.engine->list_file, nullptr);
    EXPECT_EQ(s.engine->line_items, nullptr);
}

// -LS 3072 gives a line length of 3073, one more than the text for the terminator. Each of the 25
// items (-LH) must take 3072 characters plus a terminator. items[25].text is null, ending the
// array.
TEST(Startup, ParagraphBuffersHoldTheLargestOptionValues) {
    TempDir dir;
    Env env;
    env.set("FWLIB", dir.path().c_str());
    write_required_files(dir);
    Started s({"-LH", "25", "-LS", "3072"});
    ASSERT_EQ(s.result, 0);
    EXPECT_EQ(s.engine->GetMaxLines(), 25);
    EXPECT_EQ(s.engine->GetLineLength(), 3073);
    LineItem* items = s.engine->line_items;
    ASSERT_NE(items, nullptr);
    for (int i = 0; i < 25; ++i) {
        ASSERT_NE(items[i].text, nullptr) << i;
        std::memset(items[i].text, 'x', 3072);
        items[i].text[3072] = '\0';
    }
    EXPECT_EQ(items[25].text, nullptr);
}

// words.not exists only in FWLIB and is still read from there. Matches are whole words: a shorter
// prefix, an empty word or null give 0. SetFindText puts a CR/LF-separated text in place of the
// file's words, and null brings them back.
TEST(Startup, WordFilesComeFromTheLibraryDirectoryWhenNotHere) {
    TempDir dir;
    dir.write("words.not", "Smith\nIBM");
    Env env;
    env.set("FWLIB", dir.path().c_str());
    write_required_files(dir);
    Started s({});
    ASSERT_EQ(s.result, 0);
    EXPECT_EQ(s.engine->IsStopWord("Smith"), 1);
    EXPECT_EQ(s.engine->IsStopWord("IBM"), 1);
    EXPECT_EQ(s.engine->IsStopWord("Smit"), 0);
    EXPECT_EQ(s.engine->IsStopWord(""), 0);
    EXPECT_EQ(s.engine->IsStopWord(nullptr), 0);
    char text[] = "\r\nOnly\r\n";
    s.engine->SetFindText(text);
    EXPECT_EQ(s.engine->IsStopWord("Only"), 1);
    EXPECT_EQ(s.engine->IsStopWord("Smith"), 0);
    s.engine->SetFindText(nullptr);
    // A list changed after it was read is read anew: in place and by adding.
    EXPECT_EQ(s.engine->IsStopWord("Jones"), 0);
    s.engine->GetStopWordsBuffer()->Add("Jones");
    EXPECT_EQ(s.engine->IsStopWord("Jones"), 1);
    s.engine->SetFindText(text);
    EXPECT_EQ(s.engine->IsStopWord("Only"), 1);
    text[2] = 'E';
    EXPECT_EQ(s.engine->IsStopWord("Only"), 0);
    EXPECT_EQ(s.engine->IsStopWord("Enly"), 1);
    s.engine->SetFindText(nullptr);
}

}  // namespace

namespace {

// Dictionaries made by the project's dictionary writer, when it is built.
bool write_dictionary(const std::string& dir, const std::string& name, const std::string& kind) {
    // Returns false, and the caller skips, when the writer is not executable, the entries file
    // cannot be written or the command fails. The entries file is the name plus ".txt". The paths
    // are single-quoted for the shell, and all output is discarded.
    const std::string writer = std::string(FW_BIN_DIR) + "/dictwriter";
    if (access(writer.c_str(), X_OK) != 0) return false;
    const std::string entries = dir + "/" + name + ".txt";
    FILE* f = std::fopen(entries.c_str(), "w");
    if (!f) return false;
    std::fputs("house*N\nwalk*V\n", f);
    std::fclose(f);
    const std::string cmd = "'" + writer + "' -k " + kind + " '" + entries + "' '" + dir + "/" +
                            name + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// Kind C dictionaries go to queue 1 and kind G to queue 3. Defaults are numbered from 1:
// basedeen.dic is read from file (mode 0) and baseen.dig is held in memory (mode 1). With mode
// letter 'T' the listing returns nothing; with 0 it gives full paths, and the caller frees each
// name.
TEST(Startup, DefaultDictionariesLoadAndAreNumbered) {
    TempDir dir;
    if (!write_dictionary(dir.path(), "basedeen.dic", "C") ||
        !write_dictionary(dir.path(), "baseen.dig", "C") ||
        !write_dictionary(dir.path(), "other.dic", "G"))
        GTEST_SKIP() << "the dictionary writer is not built";
    Env env;
    env.set("FWLIB", dir.path().c_str());
    write_required_files(dir);
    {
        Started s({});
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(s.err.find("Not Loaded"), std::string::npos) << s.err;
        DictionarySystem* sys = s.engine->dic_system;
        ASSERT_NE(sys, nullptr);
        QUE* first = sys->queue1[0];
        ASSERT_NE(first, nullptr);
        ASSERT_NE(first->next, nullptr);
        EXPECT_EQ(first->id, 1);
        EXPECT_EQ(first->next->id, 2);
        EXPECT_EQ(first->next->prio, 2);
        EXPECT_EQ(reinterpret_cast<DicFile*>(first)->mode, 0);        // file mode
        EXPECT_EQ(reinterpret_cast<DicFile*>(first->next)->mode, 1);  // held in memory

        // The loaded dictionaries written back into a list, in queue order,
        // each with its access mode as priority.
        DicListEntry list[kDicListSlots] = {};
        s.engine->settings_block.set_mode_letter('T');
        EXPECT_EQ(s.engine->ListLoadedDictionaries(list), 0);
        EXPECT_EQ(list[0].name, nullptr);
        s.engine->settings_block.set_mode_letter(0);
        EXPECT_EQ(s.engine->ListLoadedDictionaries(list), 0);
        ASSERT_NE(list[0].name, nullptr);
        ASSERT_NE(list[1].name, nullptr);
        EXPECT_EQ(std::string(list[0].name), dir.file("basedeen.dic"));
        EXPECT_EQ(list[1].priority, 1);
        EXPECT_EQ(list[2].name, nullptr);
        for (auto& e : list) std::free(e.name);
    }
    {
        // A path with a separator is loaded as it is; numbers run on across
        // the queues.
        Started s({"-CDEEN", dir.file("basedeen.dic") + ";other.dic"});
        // A full path is loaded as given. other.dic lands in queue 3 with id 2, the numbering
        // running on from queue 1.
        ASSERT_EQ(s.result, 0);
        EXPECT_EQ(s.err.find("Not Loaded"), std::string::npos) << s.err;
        DictionarySystem* sys = s.engine->dic_system;
        ASSERT_NE(sys->queue1[0], nullptr);
        ASSERT_NE(sys->queue3[0], nullptr);
        EXPECT_EQ(sys->queue1[0]->id, 1);
        EXPECT_EQ(sys->queue3[0]->id, 2);
    }
}

// The two saved sets of dictionary lists.  The system keeps every
// dictionary in its queues 1 to 3, so the queues 4 and 5 that the sets save
// are empty: a save empties the set's lists and a reload loads what they
// name, the second list first, leaving the loaded dictionaries loaded.
TEST(Startup, SavedDictionarySets) {
    TempDir dir;
    if (!write_dictionary(dir.path(), "basedeen.dic", "C") ||
        !write_dictionary(dir.path(), "baseen.dig", "C") ||
        !write_dictionary(dir.path(), "other.dic", "G"))
        GTEST_SKIP() << "the dictionary writer is not built";
    Env env;
    env.set("FWLIB", dir.path().c_str());
    write_required_files(dir);
    Started s({"-CDEEN", "basedeen.dic;other.dic"});
    ASSERT_EQ(s.result, 0);
    DictionarySystem* sys = s.engine->dic_system;
    ASSERT_NE(sys->queue1[0], nullptr);
    ASSERT_NE(sys->queue3[0], nullptr);
    // Walks every loaded dictionary through next_back and strips the directory and its '/' from
    // each name.
    const auto loaded = [&] {
        std::string names;
        for (QUE* e = sys->all[0]; e; e = e->next_back)
            names +=
                std::string(reinterpret_cast<DicFile*>(e)->name).substr(dir.path().size() + 1) +
                " ";
        return names;
    };
    EXPECT_EQ(loaded(), "basedeen.dic other.dic ");

    // Queue 4 is not queue 3: it holds nothing.
    DicListEntry list[kDicListSlots] = {};
    // Filling from the empty queue 4 removes the old entry and returns 0, while queue 3 yields its
    // single entry.
    list[0].name = fw_misc_strdup("old.dic");
    EXPECT_EQ(s.engine->FillListFromQueue(0, list, 4), 0);
    EXPECT_EQ(list[0].name, nullptr);
    EXPECT_EQ(s.engine->FillListFromQueue(0, list, 3), 1);
    ASSERT_NE(list[0].name, nullptr);
    EXPECT_EQ(std::string(list[0].name), dir.file("other.dic"));
    for (auto& e : list) std::free(e.name);

    // A save writes the empty queues over what the set named.
    s.engine->SetListEntry(0, s.engine->dic_lists[1], "old.dic");
    s.engine->SetListEntry(0, s.engine->dic_lists[2], "older.dic");
    // Saving set 1 writes the empty queues 4 and 5 over lists 1 and 2. Unloading those queues
    // leaves every loaded dictionary in place.
    EXPECT_EQ(s.engine->SaveQueueSet1(), 0);
    EXPECT_EQ(s.engine->dic_lists[1][0].name, nullptr);
    EXPECT_EQ(s.engine->dic_lists[2][0].name, nullptr);
    EXPECT_EQ(s.engine->UnloadQueues45(), 0);
    EXPECT_EQ(loaded(), "basedeen.dic other.dic ");

    // A reload loads the second list, then the first, and reports what
    // cannot be loaded.
    s.engine->SetListEntry(0, s.engine->dic_lists[3], "missing-first.dic");
    // List 3 names two dictionaries and list 4 one. The error for list 4 comes first, and
    // baseen.dig, which exists, is appended to the loaded ones.
    s.engine->SetListEntry(1, s.engine->dic_lists[3], "baseen.dig");
    s.engine->dic_lists[3][1].priority = 1;
    s.engine->SetListEntry(0, s.engine->dic_lists[4], "missing-second.dic");
    testing::internal::CaptureStderr();
    EXPECT_EQ(s.engine->ReloadQueueSet2(), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    const size_t second = err.find("Dictionary " + dir.file("missing-second.dic") + " Not Loaded");
    const size_t first = err.find("Dictionary " + dir.file("missing-first.dic") + " Not Loaded");
    ASSERT_NE(second, std::string::npos) << err;
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_LT(second, first);
    EXPECT_EQ(loaded(), "basedeen.dic other.dic baseen.dig ");
    // An empty set loads nothing and reports nothing.
    EXPECT_EQ(s.engine->ReloadQueueSet1(), 0);
    EXPECT_EQ(loaded(), "basedeen.dic other.dic baseen.dig ");
}

}  // namespace
