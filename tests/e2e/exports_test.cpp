// Both programs export the engine's functions and classes by name: the
// names are read from the dynamic symbol table of the built executables,
// the table the dynamic linker looks names up in, by the build's own nm.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

// The names the executable defines in its dynamic symbol table, demangled,
// each up to its argument list ("CEngine::Run", "vtable for CEngine").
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
    for (size_t at = 0; at < out.size();) {
        size_t end = out.find('\n', at);
        if (end == std::string::npos) end = out.size();
        const std::string line = out.substr(at, end - at);
        at = end + 1;
        const size_t kind = line.find(' ');
        if (kind == std::string::npos || kind + 3 > line.size()) continue;
        std::string name = line.substr(kind + 3);
        if (name.rfind("vtable for ", 0) != 0 && name.rfind("typeinfo for ", 0) != 0)
            name = name.substr(0, name.find('('));
        names.insert(name);
    }
    if (error->empty() && names.empty()) *error = program + ": no dynamic symbols";
    return names;
}

// The engine facade, the program object with its kernel and handler
// table, and names of every family of the engine's interface: code pages,
// queues and words, grammar codes and labels, dictionaries, finder,
// parser and generator.
const char* const kEngineNames[] = {
    "CDeEnEngine::OpenEngine",
    "CDeEnEngine::CloseEngine",
    "CDeEnEngine::Translate",
    "CDeEnEngine::_FindWord",
    "CDeEnEngine::_FindWordw",
    "CDeEnEngine::_ParseBullets",
    "vtable for CDeEnEngine",
    "typeinfo for CDeEnEngine",
    "CEngine::InitEngine",
    "CEngine::OpenKernel",
    "CEngine::CloseKernel",
    "CEngine::Run",
    "CEngine::HandleLine",
    "CEngine::TranslateSentence",
    "CEngine::ParseBullets",
    "CEngine::Shutdown",
    "vtable for CEngine",
    "fw_comm_init_kernel",
    "SetFWEngine",
    "FWEngine",
    "FreeEngineHandler",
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
    "CFinder::FindWord",
    "typeinfo for CFinder",
    "CParser::ParseBullets",
    "vtable for CParser",
    "CEnGener::InflectWord",
};

TEST(Exports, BothProgramsExportTheEngineByName) {
    std::set<std::string> first;
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        std::string error;
        const std::set<std::string> names =
            exported_names(FW_BIN_DIR "/" + std::string(program), &error);
        ASSERT_TRUE(error.empty()) << error;
        for (const char* name : kEngineNames) EXPECT_EQ(names.count(name), 1u) << name;
        // A program's own rule set stays inside it, and so do the helpers
        // behind the engine's interface.
        for (const std::string& name : names)
            for (const char* inside :
                 {"morvel::", "quiblex::", "RuleIndex::", "CompiledPattern::", "fwplat::"})
                EXPECT_NE(name.rfind(inside, 0), 0u) << name;
        // The engine is linked whole: the two export the same names of it,
        // also those that only one of them calls.
        if (first.empty()) {
            first = names;
            continue;
        }
        for (const char* name :
             {"CEngine::SaveQueueSet2", "CEngine::ReloadQueueSet1", "dic_unload"}) {
            EXPECT_EQ(first.count(name), 1u) << name;
            EXPECT_EQ(names.count(name), 1u) << name;
        }
    }
}

}  // namespace
