// A user's dictionary of word combinations, made with the built dictwriter
// and named with -CDEEN, beside the sample dictionaries and alone: every
// word of the sentence is written back.  The parts of a word-by-word entry
// keep their words, in Latin letters as in Russian ones, and a gap word
// ('~' in the headword) is written where it stood.  Both programs, with an
// ordinary key and with Ctrl+A (drive_morvelw and drive_quiblexw answer
// every key wait).  The glue byte of ANSI text stays beside its word.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace {

using e2e::TempDir;

// Russian words in code page 866: "polozhit'" (put) and "na" (on).
#define kPolozhit "\xAF\xAE\xAB\xAE\xA6\xA8\xE2\xEC"
#define kNa "\xAD\xA0"

struct Case {
    const char* entry;     // the user's dictionary, one entry line
    const char* sentence;  // the input
    const char* beside;    // written back beside the sample dictionaries
    const char* alone;     // written back with the user's dictionary alone; null: not run so
    const char* options = "";
};

TEST(CombinationEntries, EveryWordOfTheSentenceIsWrittenBack) {
    const Case cases[] = {
        // Parts in Latin letters: "it" and "now" were all that came back,
        // then nothing but "now".
        {"put ~ on*WVput~Pon", "Put it on now.", "Put it on now.", "Put it on now."},
        {"put on*WVputPon", "Put on now.", "Put on now.", "Put on now."},
        // A gap word that no part places goes back where it stood.
        {"put ~ on*WVputPon", "Put it on now.", "Put it on now.", "Put it on now."},
        // One record for the words: the gap word is written inside it.
        {"take ~ off*V[]take off", "Take it off now.", "Take it off now.", "Take it off now."},
        {"take ~ off*V[]take off", "Take IT off now.", "Take IT off now.", "Take IT off now."},
        // Alone, "takes" is found through its stem "take", which begins the
        // entry: its words come back as the writer wrote them, the gap
        // word's capital included.
        {"take ~ off*V[]take off", "He takes John off now.", "He takes John off now.",
         "He takes John off now."},
        // A number is no gap word for one record: the words are looked up
        // one by one.
        {"take ~ off*V[]take off", "Take 5 off now.", "Take 5 off now.", "Take 5 off now."},
        // Parts in Russian letters are written as before.
        {"put ~ on*WV" kPolozhit "~P" kNa, "Put it on now.", kPolozhit " it " kNa " now.", nullptr},
        // The glue byte of ANSI text beside the words of one record stays
        // where it stood (it went after the record's last word, or was
        // lost with the words joined to the first).
        {"take off*V[]take off", "Take\x1f off now.", "Take\x1f off now.", "Take\x1f off now.",
         "-FI ansi -FO ansi"},
        {"take ~ off*V[]take off", "\x1fTake \x1fit\x1f \x1foff\x1f now.",
         "\x1fTake \x1fit\x1f \x1foff\x1f now.", "\x1fTake \x1fit\x1f \x1foff\x1f now.",
         "-FI ansi -FO ansi"},
    };
    const std::string lists[] = {"user.dic:1;basedeen.dic;baseen.dig", "user.dic:1"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " / " + c.sentence);
        TempDir dir;
        const std::string lib = dir.path() + "/lib";
        std::filesystem::create_directory(lib);
        for (const auto& e : std::filesystem::directory_iterator(FW_SAMPLE_DIC_DIR))
            std::filesystem::copy_file(e.path(), lib + "/" + e.path().filename().string());
        dir.write("entries.txt", std::string(c.entry) + "\n");
        ASSERT_EQ(e2e::shell_in(dir, e2e::bin("dictwriter") + " entries.txt lib/user.dic"), 0);
        dir.write("in.txt", std::string(c.sentence) + "\n");
        for (const std::string& list : lists) {
            const char* want = list == lists[0] ? c.beside : c.alone;
            if (want == nullptr) continue;
            for (const char* program : {"morvelw", "quiblexw"}) {
                for (const char* key : {"13", "1"}) {
                    SCOPED_TRACE(std::string(program) + " --key " + key + " -CDEEN " + list);
                    const e2e::ShellRun r = e2e::run_program(
                        dir, "drive_" + std::string(program),
                        "--key " + std::string(key) + " in.txt out.txt -SE- -N -CDEEN '" + list +
                            "' " + c.options,
                        "</dev/null >/dev/null 2>stderr.txt", e2e::fwlib(lib));
                    ASSERT_NE(r.status, -1) << r.command;
                    EXPECT_EQ(r.status, 0) << r.err;
                    EXPECT_EQ(dir.read("out.txt"), std::string(want) + "\n");
                }
            }
        }
    }
}

}  // namespace
