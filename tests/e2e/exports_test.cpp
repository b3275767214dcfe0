// Both programs export the engine's interface by name, the names that
// programs/engine_exports.map lists and no others: the names are read from
// the dynamic symbol table of the built executables, the table the dynamic
// linker looks names up in, by the build's own nm.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// The names the executable defines in its dynamic symbol table, demangled
// ("CEngine::Run(short, char const*, char const*)", "vtable for CEngine",
// "de_en_engine").  A name with a version ("stdout@GLIBC_2.2.5") is the C
// library's, copied into the program for it: not the program's own; so is
// an object whose name begins with two underscores, the name space of the
// compiler's and the libraries' own (the sanitizers' runtime copies such
// objects into a program built with them).
std::set<std::string> exported_names(const std::string& program, std::string* error) {
    const std::string cmd = "'" FW_NM "' -D -C --defined-only '" + program + "' 2>&1";
    std::set<std::string> names;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) {
        *error = "cannot run " + cmd;
        return names;
    }
    std::string out;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p) != nullptr) out += buf;
    if (pclose(p) != 0) *error = cmd + ": " + out.substr(0, 200);
    // Lines of address, kind letter and name.
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const size_t kind = line.find(' ');
        if (kind == std::string::npos || kind + 3 > line.size()) continue;
        const std::string name = line.substr(kind + 3);
        const bool library_object = name.rfind("__", 0) == 0 && name.find('(') == std::string::npos;
        if (name.find('@') == std::string::npos && !library_object) names.insert(name);
    }
    if (error->empty() && names.empty()) *error = program + ": no dynamic symbols";
    return names;
}

// The names of the map's global part: the quoted C++ names and the plain
// names of global objects.
std::set<std::string> listed_names(std::string* error) {
    std::ifstream f(FW_SOURCE_DIR "/programs/engine_exports.map");
    std::stringstream ss;
    ss << f.rdbuf();
    std::string text =
        std::regex_replace(ss.str(), std::regex(R"(/\*[^*]*\*+([^/*][^*]*\*+)*/)"), "");
    const size_t local = text.find("local:");
    if (local == std::string::npos) *error = "the map has no local part";
    text = text.substr(0, local);
    std::set<std::string> names;
    const std::regex quoted(R"re("([^"]*)";)re");
    for (std::sregex_iterator m(text.begin(), text.end(), quoted), end; m != end; ++m)
        names.insert((*m)[1]);
    const std::string plain_part = std::regex_replace(text, quoted, "");
    const std::regex plain(R"((?:^|\n)\s*([A-Za-z_][A-Za-z0-9_]*);)");
    for (std::sregex_iterator m(plain_part.begin(), plain_part.end(), plain), end; m != end; ++m)
        names.insert((*m)[1]);
    if (error->empty() && names.empty()) *error = "the map lists no name";
    return names;
}

// A name up to its argument list.
std::string bare(const std::string& name) { return name.substr(0, name.find('(')); }

bool holds_name(const std::set<std::string>& names, const std::string& want) {
    for (const std::string& n : names)
        if (bare(n) == want) return true;
    return false;
}

// Names the interface holds: the engine facade, the program object with its
// kernel, handler table and settings accessors, and names of every family:
// code pages, queues and words, grammar codes and labels, dictionaries,
// finder, parser and generator.
const char* const kInterface[] = {
    "CDeEnEngine::OpenEngine",
    "CDeEnEngine::CloseEngine",
    "CDeEnEngine::Translate",
    "CDeEnEngine::_FindWord",
    "CDeEnEngine::_FindWordw",
    "CDeEnEngine::_ParseBullets",
    "CDeEnEngine::_GetParadigm",
    "vtable for CDeEnEngine",
    "typeinfo for CDeEnEngine",
    "de_en_engine",
    "CEngine::InitEngine",
    "CEngine::OpenKernel",
    "CEngine::CloseKernel",
    "CEngine::Run",
    "CEngine::HandleLine",
    "CEngine::TranslateSentence",
    "CEngine::ParseBullets",
    "CEngine::Shutdown",
    "CEngine::SaveQueueSet2",
    "CEngine::ReloadQueueSet1",
    "CEngine::GetMaxLines",
    "CEngine::GetLineLength",
    "CEngine::GetOutRight",
    "CEngine::SetOutRight",
    "CEngine::GetOptEW",
    "CEngine::GetNoHeader",
    "CEngine::SetLineIsSentence",
    "CEngine::GetSaveNewWords",
    "CEngine::GetLibDir",
    "CEngine::SetRunMode",
    "CEngine::GetTabEndsSentence",
    "CEngine::ModeLetter",
    "CEngine::NextOptionToken",
    "vtable for CEngine",
    "fw_comm_init_kernel",
    "SetFWEngine",
    "FWEngine",
    "FreeEngineHandler",
    "engine_handlers",
    "_isalpha",
    "_ansitooem",
    "enque_word",
    "clrtrans",
    "get_rgramc",
    "set_crgram",
    "GetLabMask",
    "CreateDictionarySystem",
    "dicopen",
    "dic_load",
    "dic_unload",
    "CFinder::FindWord",
    "CFinder::SetCurrentDicHandler",
    "CFinder::GetCurrentDicHandler",
    "typeinfo for CFinder",
    "CStrLex::First",
    "CParser::ParseBullets",
    "CParser::ReservedCheck",
    "CParser::NormalizeWord",
    "vtable for CParser",
    "CEnglishParser::CEnglishParser",
    "CEnglishParser::~CEnglishParser",
    "CEnGener::InflectWord",
};

// Names of the engine's own helpers and of a program's rule set: they stay
// inside.
const char* const kInside[] = {
    "RunRulePass",
    "install_word_rule_pass",
    "engine_main",
    "same_file",
    "dic_take_damage",
    "append_to_log",
    "identity_of_name",
    "missing_file_error",
    "settings_fields",
    "translit_letter_map",
    "rowcount::counter",
    "CEngine::FileClash",
    "CParser::RestoreWriterLayout",
    "main",
    "word_class_rules",
    "clause_mark_rules",
};

TEST(Exports, EachProgramExportsExactlyTheListedNames) {
    std::string error;
    const std::set<std::string> listed = listed_names(&error);
    ASSERT_TRUE(error.empty()) << error;
    for (const char* name : kInterface) EXPECT_TRUE(holds_name(listed, name)) << name;
    for (const char* name : kInside) EXPECT_FALSE(holds_name(listed, name)) << name;

    std::set<std::string> first;
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        const std::set<std::string> names =
            exported_names(FW_BIN_DIR "/" + std::string(program), &error);
        ASSERT_TRUE(error.empty()) << error;
        for (const std::string& name : listed)
            EXPECT_EQ(names.count(name), 1u) << "not exported: " << name;
        for (const std::string& name : names)
            EXPECT_EQ(listed.count(name), 1u) << "not listed: " << name;
        // The engine is linked whole: both export the same names, also those
        // only one of them calls.
        if (first.empty())
            first = names;
        else
            EXPECT_EQ(names, first);
    }
}

}  // namespace
