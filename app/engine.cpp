// The program object's spine: construction, InitEngine/Init in their fixed
// order, the directories, the console-or-file decision, Close and Shutdown.
#include "app/engine.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "app/kernel.h"
#include "app/messages.h"
#include "app/run_files.h"
#include "platform/platform.h"
#include "text/strlex.h"
#include "text/util.h"

namespace {
const char kLexerDelimiters[] = " \t\f\v\n";

// A folder named by the environment; an empty value counts as unset.
const char* env_folder(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value ? value : nullptr;
}
}  // namespace

CEngine::CEngine(int argc_in, char** argv_in) {
    // Every field starts zeroed (their initialisers), although InitEngine
    // is what clears the settings record; a CEngine deleted before
    // InitEngine then changes to no directory.
    lexer = new CStrLex("");
    argc = argc_in;
    argv = argv_in;
    argv0 = (argv_in && argc_in > 0) ? argv_in[0] : nullptr;
    init_arg = 0;
    settings = &settings_block;
    handler_id = -1;
    engine = this;
}

CEngine::~CEngine() {
    const char* dir = settings_block.start_dir();
    if (dir[0] != '\0' && chdir(dir) != 0) {
        // The start directory may have gone; nothing else to do on the way out.
    }
    delete lexer;
    lexer = nullptr;
    FreeDicLists();  // left when the dictionary system was never destroyed
}

short CEngine::InitEngine(short init_arg1, short program_kind, short mode_letter, short init_arg4,
                          short, short, short, short, short, short, short, short,
                          short init_arg13) {
    ClearSettings();
    settings_block.set_program_kind(program_kind);
    settings_block.set_mode_letter(mode_letter);
    settings_block.set_init_arg1(init_arg1);
    settings_block.set_init_arg4(init_arg4);
    if (Init(argv0, init_arg) == 0) return -1;
    handler_id = SetFWEngine(this, static_cast<uint8_t>(program_kind & 0xFF));
    if (handler_id == -1) return -1;
    // After the command line: these fields are 0 for the run even when a
    // project file it loaded carried others, so no option may set one
    // (app/README.md, "Start-up").
    EngineSettings& s = settings_block;
    s.set_project_state(0);
    s.set_save_input(0);
    s.set_run_mode(0);
    s.set_no_header(0);
    s.set_reserved_196(0);
    s.set_reserved_202(0);
    s.set_reserved_208(0);
    s.set_reserved_210(0);
    s.set_reserved_218(0);
    s.set_reserved_258(0);
    s.set_reserved_260(0);
    s.set_init_arg13(init_arg13);
    return handler_id;
}

short CEngine::Init(const char* argv0_in, int /*ignored*/) {
    // 1. Run-time fields.
    list_file = nullptr;
    stop_words = nullptr;
    changes = nullptr;
    find_text = nullptr;
    input_file = output_file = unknown_log = unknown_log2 = nullptr;
    end_of_input = console_tty = input_from_file = output_to_file = 0;
    input_position = 0;
    command_result = 0;
    project_error = 0;
    project_body = nullptr;
    dictionaries_given = dictionary_count = subject_count = 0;
    label_tables[0] = label_tables[1] = nullptr;
    label_counts[0] = label_counts[1] = 0;
    for (int i = 0; i < 5; ++i) {
        word_lists[i] = nullptr;
        word_list_capacity[i] = word_list_count[i] = word_list_extra[i] = 0;
        block_flags[i] = 0;
    }
    for (auto& v : line_state) v = 0;
    for (auto& v : work_buffers) v = nullptr;
    for (auto& v : paragraph_state) v = 0;
    glue_count = 0;
    std::memset(glue_before, 0, sizeof glue_before);
    std::memset(glue_after, 0, sizeof glue_after);
    glue_flag = 0;
    for (auto& v : glue_offsets) v = 0;
    line_buffer = nullptr;
    sentence_text = output_text = rest_indent = end_string = indent_buffer = rest_buffer = nullptr;
    line_items = nullptr;
    line_texts = nullptr;
    sentence_end = nullptr;
    std::memset(language_pair, 0, sizeof language_pair);
    std::strncpy(language_pair, settings_block.direction(), 4);
    std::memset(subject_en, 0, sizeof subject_en);
    std::strcpy(subject_en, "Common");
    std::memset(subject_ru, 0, sizeof subject_ru);
    std::strcpy(subject_ru, subject_ru_text);
    lexer->SetPic(kLexerDelimiters);
    initque(sentence_queue);
    initque(scratch_queue);

    // 2.-5. Defaults, directories, dictionary system, kernel.
    SetDefaultSettings();
    SetDirectories(argv0_in);
    if (!CreateDicSystem(1)) return 0;
    if (!OpenKernel()) {
        DestroyDicSystem();
        return 0;
    }

    // 6.-7. Command line, help.
    char help_path[EngineSettings::size_bin_dir + 16];
    std::snprintf(help_path, sizeof help_path, "%s%s", settings_block.bin_dir(), "razuzuda.diz");
    command_result = ProcessCommandLine();
    if (command_result == kProjectRefused) return 0;  // said why already
    if (command_result != 0) {
        if (bad_option[0]) std::fprintf(stderr, "Bad option: %s\n", bad_option);
        ShowTextFile(help_path);
        std::fputs("Bad argument\n", stderr);
        return 0;
    }
    if (help_requested) {
        ShowTextFile(help_path);
        return 1;
    }

    // 8.
    if (settings_block.project_path()[0] == '\0') {
        char path[EngineSettings::size_project_path + 16];
        std::snprintf(path, sizeof path, "%s%s", settings_block.start_dir(), "common.pro");
        settings_block.set_project_path(path);
    }

    // The facade opens once the command line has named the dictionary
    // folder (FWLIB, -D or a project): the finder reads its prefix list
    // there, as every other file of that folder is read.
    if (!OpenFacade()) return 0;

    // 9. The program's lists and word files.
    if (settings_block.program_kind() == 2) {
        if (!CreateListFile()) return 0;
        OpenDefaultDictionaries(nullptr);
        LoadWordFiles();
        NormaliseConsoleNames(1);
        ResetSession();
    }

    // 10.
    DecideConsoleOrFile();
    return 1;
}

void CEngine::NormaliseConsoleNames(short /*which*/) {
    auto normalise = [](char* name) {
        if (name[0] == '-' || std::strchr(name, '*') || std::strchr(name, '?'))
            std::strcpy(name, "CON");
    };
    normalise(settings_block.input_name());
    normalise(settings_block.output_name());
}

namespace {
bool names_a_file(const char* name, bool flag_set) {
    if (name[0] == '-') return false;
    if (flag_set) return true;
    return name[0] != '\0' && std::strcmp(name, "*.*") != 0 && !fwplat::is_console_name(name);
}
}  // namespace

void CEngine::DecideConsoleOrFile() {
    char* out = settings_block.output_name();
    if (names_a_file(out, output_to_file != 0)) {
        output_to_file = 1;
        SetOptWO(1);
        if (out[0] == '>') {
            std::memmove(out, out + 1, std::strlen(out));
            if (out[0] == '>') {
                std::memmove(out, out + 1, std::strlen(out));
                settings_block.set_output_open_mode('A');
            }
        }
    } else {
        console_tty = fwplat::stdout_is_tty() ? 1 : 0;
        output_file = stdout;
        output_to_file = 0;
    }
    char* in = settings_block.input_name();
    if (names_a_file(in, input_from_file != 0)) {
        input_from_file = 1;
        if (in[0] == '<') std::memmove(in, in + 1, std::strlen(in));
    } else {
        input_from_file = 0;
    }
}

short CEngine::SetDirectories(const char* argv0_in) {
    EngineSettings& s = settings_block;
    char cwd[EngineSettings::size_start_dir];
    if (!getcwd(cwd, sizeof cwd - 1)) cwd[0] = '\0';
    SetStartDir(cwd);
    s.set_tmp_dir(s.start_dir());

    // The program directory is where the running executable lies; FWBIN
    // overrides it.  The text of argv0 is only a fallback for a system that
    // cannot tell.
    if (const char* env = env_folder("FWBIN")) {
        SetBinDir(env);
    } else {
        const std::string exe_dir = fwplat::program_dir();
        if (!exe_dir.empty()) {
            SetBinDir(exe_dir.c_str());
        } else if (argv0_in) {
            char dir[EngineSettings::size_bin_dir];
            std::snprintf(dir, sizeof dir, "%s", argv0_in);
            const char* dot = std::strrchr(dir, '.');
            if (dot && strcasecmp(dot + 1, "exe") == 0) {
                char* cut = std::strrchr(dir, '/');
                if (!cut) cut = std::strrchr(dir, '\\');
                if (cut) cut[1] = '\0';
            }
            SetBinDir(dir);
        } else {
            SetBinDir(s.start_dir());
        }
    }

    if (const char* env = env_folder("FWLIB"))
        SetLibDir(env);
    else
        SetLibDir(s.bin_dir());
    if (const char* env = env_folder("FWTMP")) SetTmpDir(env);

    char path[EngineSettings::size_help_file + 16];
    std::snprintf(path, sizeof path, "%s%s", s.bin_dir(),
                  s.help_russian() ? "belko.hlp" : "belkoeng.hlp");
    s.set_help_file(path);
    if (s.project_path()[0] == '\0') {
        std::snprintf(path, sizeof path, "%s%s", s.bin_dir(), "common.pro");
        s.set_project_path(path);
    }
    return 1;
}

void CEngine::Close() {
    DestroyDicSystem();
    dic_system = nullptr;
    std::free(extra_buffer1);
    std::free(extra_buffer2);
    extra_buffer1 = extra_buffer2 = nullptr;
    CloseKernel();
    DeleteListFile();
}

short CEngine::GetCommandResult() const { return command_result; }

short CEngine::Shutdown() {
    Close();
    FreeEngineHandler(handler_id);
    handler_id = -1;
    return 0;
}
