// The command line, option tokens and option files.
//
// The arguments before the first one that starts with '-' are names given
// by position, each argument one name (blanks included).  The rest are
// joined with one blank and cut into tokens: a token
// starts at the start of the line or at a '-' that follows white space and
// runs up to the white space before the next such '-'.  A token that starts
// with '-' is an option; any other token (an absolute path starting with '/'
// included) is a group of positional names.  An option that reads no value
// (a switch such as -N or -SE-) takes no argument after it: the arguments
// that follow it up to the next option are names given by position again.
// SetOption results: 0 accepted, 2 bad value, 3 price without text, 4
// missing file or directory name.
//
// An option file holds one option, or a group of names, a line, passed
// whole to SetOption; '*' starts a comment line.  A file that cannot be
// read, a bad option or a name too many in it, a file that names itself and
// files nested deeper than 8 end the command line as a bad option on the
// command line does.
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/messages.h"
#include "app/project.h"
#include "platform/platform.h"
#include "text/util.h"

namespace {

constexpr size_t kCommandLineMax = 511;
constexpr size_t kTokenMax = 271;
constexpr size_t kOptionFileLineMax = 267;
constexpr size_t kWordMax = 259;
constexpr int kOptionFileDepthMax = 8;

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool iequal(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (upper(*a) != upper(*b)) return false;
    return *a == *b;
}

// "on/off by c3": '-' switches off, anything else (or nothing) on.
int16_t on_off(char c3) { return c3 == '-' ? 0 : 1; }

int16_t code_mode_by_name(const char* name) {
    static const char* const names[] = {"ansi", "mac", "koi8", "iso", "qwerty", "html"};
    for (int i = 0; i < 6; ++i)
        if (iequal(name, names[i])) return static_cast<int16_t>(i + 1);
    return 0;
}

// Files of option files being read, to stop an option file that names
// itself (directly or through others) from being read without end.
std::vector<std::string> option_files_open;

// Whether the option `arg` (a whole argument or word, starting with '-')
// reads nothing after its own characters: a word that follows it is then
// no value of it.  The options that read a value (a name, a number, a list,
// a marker), and those that read the character after their letters when it
// is missing (-TU; -ES and -EW without their sign), are not switches.
// Letters the program does not know keep what follows, as they always did.
bool is_switch(const char* arg) {
    const char c1 = upper(arg[1]);
    const char c2 = arg[1] ? upper(arg[2]) : '\0';
    const char c3 = c2 ? arg[3] : '\0';
    switch (c1) {
        case 'N':
        case 'X':
        case 'G':
        case '@':
        case '?':
        case 'A':
        case 'Q':
        case 'U':
        case 'B':
        case 'M':
        case 'W':
        case 'H':
        case '\\':
            return true;
        case 'T':
            return c2 != 'U' || c3 != '\0';
        case 'E':
            return (c2 != 'S' && c2 != 'W') || c3 == '+' || c3 == '-';
        case 'S':
            return c2 != 'L';
        case 'F':
            return c2 != 'I' && c2 != 'O';
        case 'L':
            return c2 == 'A' || c2 == '-' || c2 == '+';
        case 'P':
            return c2 == '-' || c2 == '+';
        default:
            return false;
    }
}

// Whether a word can only be a name (or an option file, stop-word file or
// prefix list): it does not start an option.
bool is_name_word(const char* arg) { return arg[0] != '-'; }

void note_bad_option(char (&out)[272], const char* text) {
    if (!out[0]) std::snprintf(out, sizeof out, "%s", text);
}

std::string file_identity(const char* name) {
    struct stat st;
    if (stat(name, &st) == 0) return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    return name;
}

}  // namespace

short CEngine::ProcessCommandLine() {
    bad_option[0] = '\0';
    int i = 1;
    // Names given by position come first; each argument is one name, blanks
    // and all.
    for (; i < argc && argv && argv[i] && is_name_word(argv[i]); ++i)
        if (const short r = TakeNameArgument(argv[i]); r != 0) return r;
    // Options and their values are joined with one blank and cut into
    // tokens again, so that an option's value may follow it as the next
    // argument.  After a switch, the arguments up to the next option are
    // names by position.
    size_t joined = 0;  // the length of the options' part, as one line
    for (int k = i; k < argc && argv && argv[k]; ++k)
        joined += (k > i ? 1 : 0) + std::strlen(argv[k]);
    if (joined > kCommandLineMax) {
        note_bad_option(bad_option, "(the options are longer than 511 characters)");
        return 2;
    }
    std::string line;
    auto apply_line = [&]() -> short {
        std::vector<char> buf(line.begin(), line.end());
        buf.push_back('\0');
        line.clear();
        return ProcessOptionLine(buf.data());
    };
    bool after_switch = false;
    for (; i < argc && argv && argv[i]; ++i) {
        const char* arg = argv[i];
        if (after_switch && is_name_word(arg)) {
            // The options so far apply first, then the names, in order.
            if (!line.empty())
                if (const short r = apply_line(); r != 0) return r;
            if (const short r = TakeNameArgument(arg); r != 0) return r;
            continue;
        }
        if (!line.empty()) line += ' ';
        line += arg;
        after_switch = !is_name_word(arg) && is_switch(arg);
    }
    return line.empty() ? 0 : apply_line();
}

short CEngine::TakeNameArgument(const char* arg) {
    const short r = std::strlen(arg) > kWordMax ? 2 : SetPositionalName(arg);
    if (r != 0 && r != kProjectRefused) note_bad_option(bad_option, arg);
    return r;
}

short CEngine::ProcessOptionLine(char* line) {
    if (!line || !*line) return 0;
    size_t n = std::strlen(line);
    if (n && line[n - 1] == '\n') line[--n] = '\0';
    if (n && line[n - 1] == '\r') line[--n] = '\0';

    const char* p = line;
    while (*p && is_space(*p)) ++p;
    while (*p) {
        // A remainder of a single character is no token (a lone '-' at the
        // very end of the line is ignored).
        if (p[1] == '\0') break;
        const char* next = p + 1;
        while (*next && !(*next == '-' && is_space(next[-1]))) ++next;
        const char* end = *next ? next - 1 : next;  // less the one blank before the next option
        // Trailing white space carries no meaning in a name or a value.
        while (end > p && is_space(end[-1])) --end;
        const size_t len = static_cast<size_t>(end - p);
        char token[kTokenMax + 1];
        const size_t kept = len > kTokenMax ? kTokenMax : len;
        std::memcpy(token, p, kept);
        token[kept] = '\0';
        const short r = len > kTokenMax ? 2 : SetOption(token);
        if (r != 0) {
            if (r != kProjectRefused) note_bad_option(bad_option, token);
            return r;
        }
        p = next;
    }
    return 0;
}

short CEngine::ReadOptionFile(const char* name) {
    if (!name || !*name) return 0;
    const std::string id = file_identity(name);
    // A file read already further up would be read without end, and files
    // nested deeper than the limit are taken for such a loop: both are
    // refused like a bad option.
    for (const std::string& open : option_files_open) {
        if (open == id) {
            std::fprintf(stderr, "Option file %s is read already: it names itself\n", name);
            return 2;
        }
    }
    if (option_files_open.size() >= kOptionFileDepthMax) {
        std::fprintf(stderr, "Option file %s is nested deeper than %d option files\n", name,
                     kOptionFileDepthMax);
        return 2;
    }
    FILE* f = fwplat::fopen_named(name, "r");
    // A stop signal that ended the open ends the command line; the run says
    // it stopped.
    if (!f && fwplat::stop_signal() != 0) return kProjectRefused;
    // A folder or a device (/dev/zero) is no option file: it has no lines
    // to end.
    struct stat st = {};
    if (f && (fstat(fileno(f), &st) != 0 || S_ISDIR(st.st_mode) || S_ISCHR(st.st_mode) ||
              S_ISBLK(st.st_mode))) {
        std::fclose(f);
        f = nullptr;
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    }
    if (!f) {
        report_file_error(ui_messages_en[kUiErrorOpening], errno, name);
        return 2;
    }
    option_files_open.push_back(id);
    short result = 0;
    std::string line;
    int c = 0;
    while (result == 0 && c != EOF) {
        line.clear();
        // A line longer than its limit is read no further than that.
        while ((c = std::fgetc(f)) != EOF && c != '\n' && line.size() <= kOptionFileLineMax + 1)
            line += static_cast<char>(c);
        if (c != EOF && c != '\n') {
            note_bad_option(bad_option, "(a line of an option file is longer than 267 characters)");
            result = 2;
            break;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > kOptionFileLineMax) {
            note_bad_option(bad_option, "(a line of an option file is longer than 267 characters)");
            result = 2;
            break;
        }
        if (!line.empty() && line[0] == '*') continue;
        result = ApplyOptionFileLine(line);
    }
    option_files_open.pop_back();
    std::fclose(f);
    return result;
}

short CEngine::ApplyOptionFileLine(const std::string& line) {
    // The line is one option, or one group of names, as a token of the
    // command line is: the blanks around it mean nothing.
    size_t begin = 0, end = line.size();
    while (begin < end && is_space(line[begin])) ++begin;
    while (end > begin && is_space(line[end - 1])) --end;
    if (begin == end) return 0;
    const std::string token = line.substr(begin, end - begin);
    const short r = SetOption(token.c_str());
    if (r != 0 && r != kProjectRefused) note_bad_option(bad_option, token.c_str());
    return r;
}

short CEngine::SetOption(const char* token) {
    if (!token) return 0;
    EngineSettings& s = settings_block;

    if (token[0] != '-') {
        // Positional names, cut at blanks and tabs.
        const char* p = token;
        for (;;) {
            while (*p == ' ' || *p == '\t') ++p;
            if (!*p) return 0;
            const char* b = p;
            while (*p && *p != ' ' && *p != '\t') ++p;
            const size_t len = static_cast<size_t>(p - b);
            char word[kWordMax + 1];
            const size_t kept = len > kWordMax ? kWordMax : len;
            std::memcpy(word, b, kept);
            word[kept] = '\0';
            const short r = len > kWordMax ? 2 : SetPositionalName(word);
            // The name at fault is named, not its whole group.
            if (r != 0 && r != kProjectRefused) note_bad_option(bad_option, word);
            if (r != 0) return r;
        }
    }

    const size_t len = std::strlen(token);
    const char c1 = token[1];
    if (c1 == '\0') {
        // A lone '-': the console, as input first, then as output.
        if (!input_from_file) {
            SetInputName("-");
            input_from_file = 1;
        } else if (!output_to_file) {
            SetOutputName("-");
            output_to_file = 1;
        } else {
            return 2;
        }
        return 0;
    }
    const char c2 = token[2];
    const char c3 = c2 ? token[3] : '\0';
    const char u2 = upper(c2);
    const char u3 = upper(c3);
    // The text from the k-th character after the '-' (the option letter is
    // character 0); empty when the token is shorter.
    auto value_at = [&](size_t k) -> const char* {
        return len >= 1 + k ? token + 1 + k : token + len;
    };
    auto number_at = [&](size_t k) -> long {
        return static_cast<long>(convert_lnumber(value_at(k)));
    };
    // A name for a fixed field: empty or too long is refused.
    auto name_fits = [&](const char* v) { return std::strlen(v) <= kWordMax; };

    switch (upper(c1)) {
        case 'I': {
            if (!c2 || !c3) return 4;
            const char* v = value_at(2);
            if (!name_fits(v)) return 2;
            if (short r = 0; SetListWord(v, &r)) return r;
            // The same as the name given by position: a project sets its own
            // dictionaries, any other input keeps the default list.
            return TakeInputName(v, v[0] != '-');
        }
        case 'O': {
            if (!c2) return 4;
            if (c2 == '+') {
                s.set_project_save_mode(1);
            } else if (c2 == '-') {
                s.set_project_save_mode(0);
            } else {
                const char* v = value_at(2);
                if (!*v) return 4;
                if (!name_fits(v)) return 2;
                SetOutputName(v);
                output_to_file = 1;
            }
            return 0;
        }
        case 'D': {
            if (!c2 || !c3) return 4;
            const char* v = value_at(2);
            if (std::strlen(v) + 1 > kWordMax) return 2;  // room for the separator
            SetLibDir(v);
            return 0;
        }
        case 'J': {
            if (!c2 || !c3) return 4;
            const char* v = value_at(2);
            if (!name_fits(v)) return 2;
            s.set_dictionary_path(v);
            return 0;
        }
        case 'R': {
            const long n = number_at(2);
            if (u2 == 'I') {
                if (n < 0 || n > 3072) return 2;
                s.set_in_right(static_cast<int16_t>(n));
            } else {
                if (n < 25 || n > 3072) return 2;
                s.set_out_right(static_cast<int16_t>(n));
            }
            return 0;
        }
        case '$': {
            if (!c2 || !c3) return 3;
            const char* v = token + 2;
            if (is_space(*v)) ++v;
            if (std::strlen(v) >= EngineSettings::size_price_text) return 2;
            SetPriceText(v);
            return 0;
        }
        case 'T':
            if (u2 == 'U')
                s.set_capitals_letter(
                    c3 == '-' ? 0 : static_cast<int16_t>(static_cast<unsigned char>(u3)));
            else
                s.set_mode_letter('T');
            return 0;
        case 'A':
            if (u2 == 'M')
                s.set_semantic_labels(on_off(c3));
            else if (u2 == 'R')
                s.set_opt_AR(on_off(c3));
            else
                s.set_output_open_mode('A');
            return 0;
        case 'N':
            s.set_output_open_mode('N');
            return 0;
        case 'L': {
            if (u2 == 'A') {
                s.set_opt_LA(on_off(c3));
                return 0;
            }
            if (c2 == '-') {
                s.set_opt_L(0);
                return 0;
            }
            if (c2 == '+' || !c2 || !c3) {
                s.set_opt_L(1);
                return 0;
            }
            if (is_space(c2)) {
                if ((c3 == 'E' || c3 == 'R') && token[4] != '\0') {
                    char* d = s.direction();
                    d[0] = c3;
                    d[1] = token[4];
                    return 0;
                }
                return 2;
            }
            const long n = number_at(2);
            switch (u2) {
                case 'I':
                    if (n < 0 || n > 3072) return 2;
                    s.set_in_left(static_cast<int16_t>(n));
                    return 0;
                case 'O':
                    if (n < 0 || n > 3072) return 2;
                    s.set_out_left(static_cast<int16_t>(n));
                    return 0;
                case 'E':
                    s.set_end_line(static_cast<int32_t>(n - 1));
                    return 0;
                case 'B':
                    s.set_start_line(static_cast<int32_t>(n - 1));
                    return 0;
                case 'H':
                    if (n < 5 || n > kMaxLinesLimit) return 2;
                    s.set_max_lines(static_cast<int16_t>(n));
                    return 0;
                case 'S':
                    if (n < 81 || n > kLineLengthLimit - 1) return 2;
                    s.set_line_length(static_cast<int16_t>(n + 1));
                    return 0;
                default:
                    return 2;
            }
        }
        case 'C': {
            if (!c2 || !c3) return 0;
            const bool list_form = (u2 == 'E' || u2 == 'R' || u2 == 'D' || u2 == 'F' ||
                                    std::isdigit(static_cast<unsigned char>(c2)) || is_space(c2)) &&
                                   std::strchr(token, '.') != nullptr;
            if (list_form) {
                ParseDictionaryOption(value_at(1), value_at(5));
            } else if (u2 == 'E') {
                s.set_end_column(static_cast<int32_t>(number_at(2) - 1));
            } else if (u2 == 'B') {
                s.set_start_column(static_cast<int32_t>(number_at(2) - 1));
            }
            return 0;
        }
        case 'P':
            if (c2 == '-')
                s.set_opt_P(0);
            else if (!c2 || !c3 || c2 == '+')
                s.set_opt_P(1);
            else if (u2 == 'E')
                s.set_input_end(static_cast<int32_t>(number_at(2)));
            else
                s.set_input_start(static_cast<int32_t>(number_at(2)));
            return 0;
        case 'Q':
            if (c2 == '-')
                s.set_opt_Q(0);
            else if (c2 == '?')
                s.set_opt_Qq(on_off(c3));
            else
                s.set_opt_Q(1);
            return 0;
        case '#': {
            if (c2 == '-')
                s.set_class_filter_on(0);
            else if (c2 == '+' || is_space(c2))
                s.set_class_filter_on(1);
            if (!c2 || !c3) return 2;
            const char* v = value_at(2);
            if (iequal(v, "all")) {
                s.set_class_filter("");
            } else {
                if (std::strlen(v) >= EngineSettings::size_class_filter) return 2;
                s.set_class_filter(v);
            }
            return 0;
        }
        case 'U':
            if (c2 == '-')
                s.set_save_new_words(0);
            else if (u2 == 'W')
                s.set_opt_UW(on_off(c3));
            else
                s.set_save_new_words(1);
            return 0;
        case 'S':
            switch (u2) {
                case 'I':
                    s.set_opt_SI(on_off(c3));
                    break;
                case 'O':
                    s.set_echo_output(on_off(c3));
                    break;
                case 'E':
                    s.set_show_header(on_off(c3));
                    break;
                case 'M':
                    s.set_opt_SM(on_off(c3));
                    break;
                case 'T':
                    s.set_opt_ST(on_off(c3));
                    break;
                case 'L': {
                    if (c3 == '-')
                        s.set_use_subjects(0);
                    else if (c3 == '+' || is_space(c3))
                        s.set_use_subjects(1);
                    const char after = c3 ? token[4] : '\0';
                    if (after && is_space(after))
                        ParseNameList(token + 4, nullptr);
                    else
                        s.subject_list(0)[0] = '\0';
                    break;
                }
                default:
                    s.set_opt_ST(1);
                    break;
            }
            return 0;
        case 'W':
            switch (u2) {
                case 'I':
                    s.set_write_source(on_off(c3));
                    break;
                case 'W':
                    s.set_echo_output(on_off(c3));
                    break;
                case 'O':
                    s.set_opt_WO(on_off(c3));
                    break;
                case 'M':
                    s.set_opt_WM(on_off(c3));
                    break;
                default:
                    s.set_opt_WO(on_off(c3));
                    break;
            }
            return 0;
        case 'E':
            if (u2 == 'E') {
                if (c3 == '-') {
                    s.set_opt_EE(0);
                } else {
                    s.set_opt_E(1);
                    s.set_opt_EE(1);
                }
            } else if (u2 == 'S') {
                long n;
                if (!c3 || c3 == '+')
                    n = 6;
                else if (c3 == '-')
                    n = 0;
                else
                    n = number_at(3);
                if (n != 0 && (n < 3 || n > 15)) return 2;
                if (c3 != '-' && n == 0) return 2;
                SetSeparatorWidth(static_cast<short>(n));
            } else if (u2 == 'W') {
                long n;
                if (!c3 || c3 == '+')
                    n = 5;
                else if (c3 == '-')
                    n = 0;
                else
                    n = number_at(3);
                if (n < 0 || n > 32767) return 2;
                s.set_opt_EW(static_cast<int16_t>(n));
            } else {
                s.set_opt_E(c2 == '-' ? 0 : 1);
            }
            return 0;
        case 'M':
            if (u2 == 'M')
                s.set_opt_MM(on_off(c3));
            else if (u2 == 'A')
                s.set_all_alternatives(on_off(c3));
            else if (c2 == '-')
                s.set_opt_M(0);
            else if (u2 == 'R')
                s.set_messages_russian(1);
            else if (u2 == 'E')
                s.set_messages_russian(0);
            else
                s.set_opt_M(1);
            return 0;
        case 'X':
            s.set_transliterate(c2 == '-' ? 0 : 1);
            return 0;
        case 'B':
            if (c2 == '-')
                s.set_beep(0);
            else if (u2 == 'I')
                ;
            else if (u2 == 'W')
                s.set_opt_BW(on_off(c3));
            else
                s.set_beep(1);
            return 0;
        case 'F':
            if (c2 == '-')
                s.set_word_per_line(0);
            else if (u2 == 'L')
                s.set_opt_FL(on_off(c3));
            else if (u2 == 'I')
                s.set_input_code_mode(code_mode_by_name(value_at(3)));
            else if (u2 == 'O')
                s.set_output_code_mode(code_mode_by_name(value_at(3)));
            else
                s.set_word_per_line(1);
            return 0;
        case 'G':
            s.set_no_parse(c2 == '-' ? 1 : 0);
            return 0;
        case '@':
            s.set_opt_at(c2 == '-' ? 0 : 1);
            return 0;
        case '\\':
            if (u2 == 'N')
                s.set_line_is_sentence(on_off(c3));
            else if (u2 == 'T')
                s.set_tab_ends_sentence(on_off(c3));
            else
                s.set_line_is_sentence(0);
            return 0;
        case '{':
        case '}':
        case '<':
        case '>': {
            if (!c2) return 0;
            const char marker[3] = {c2, c3, '\0'};
            if (c1 == '{') s.set_alt_open(marker);
            if (c1 == '}') s.set_alt_close(marker);
            if (c1 == '<') s.set_no_translate_open(marker);
            if (c1 == '>') s.set_no_translate_close(marker);
            return 0;
        }
        case 'H':
            if (u2 == 'R')
                s.set_help_russian(1);
            else if (u2 == 'E')
                s.set_help_russian(0);
            else
                help_requested = 1;
            return 0;
        case '?':
            help_requested = 1;
            return 0;
        default:
            return 0;  // K, V, Y, Z and other characters: accepted, ignored
    }
}

short CEngine::RefuseProject(const char* name, short code) {
    const int error = errno;
    // A stop signal that ended the open is no fault of the project.
    if (fwplat::stop_signal() != 0) return kProjectRefused;
    const char* reason = "it cannot be read";
    if (code == kProjectFileError && error != 0) reason = std::strerror(error);
    if (code == kProjectBadFile) reason = "it is not a project file, or it is damaged";
    if (code == kProjectBadVersion) reason = "it was written by another version";
    if (code == kProjectNoMemory) reason = "no memory";
    std::fprintf(stderr, "Project %s not loaded: %s\n", name, reason);
    return kProjectRefused;
}

bool CEngine::SetListWord(const char* word, short* result) {
    EngineSettings& s = settings_block;
    *result = 0;
    if (word[0] == '@')
        *result = ReadOptionFile(word + 1);
    else if (word[0] == '#')
        s.set_stop_words_name(word + 1);
    else if (word[0] == '+')
        s.set_prefix_list_name(word + 1);
    else
        return false;
    return true;
}

short CEngine::TakeInputName(const char* name, bool may_be_project) {
    SetInputName(name);
    input_from_file = 1;
    if (!may_be_project) return 0;
    errno = 0;
    command_result = LoadProject(name);
    if (command_result != 0) return RefuseProject(name, command_result);
    dictionary_count = 0;
    subject_count = 0;
    return 0;
}

short CEngine::SetPositionalName(const char* word) {
    if (!word || !*word) return 0;
    if (short r = 0; SetListWord(word, &r)) return r;
    if (!input_from_file) return TakeInputName(word, true);
    if (output_to_file) {
        // A third name is a mistake (a name with blanks left unquoted, say);
        // taking any of the words as a file could overwrite the wrong one.
        return 2;
    }
    SetOutputName(word);
    output_to_file = 1;
    return 0;
}

short CEngine::ParseNameList(const char* text, char* list) {
    if (!list) {
        list = settings_block.subject_list(0);
        subject_list2 = settings_block.subject_list(2);
    }
    static const char kCut[] = ";, \t)";
    const char* p = text ? text : "";
    while (*p && std::strchr(kCut, *p)) ++p;
    if (!*p) {
        list[0] = '\0';
        return 0;
    }
    constexpr int kNames = 15;
    if (subject_count == 0) std::memset(list, 0, kNames * EngineSettings::kSubjectSlot);
    while (*p) {
        const char* b = p;
        while (*p && !std::strchr(kCut, *p)) ++p;
        if (p > b && subject_count < kNames) {
            size_t n = static_cast<size_t>(p - b);
            if (n > EngineSettings::kSubjectSlot - 1) n = EngineSettings::kSubjectSlot - 1;
            char* slot = list + subject_count * EngineSettings::kSubjectSlot;
            std::memcpy(slot, b, n);
            slot[n] = '\0';
            ++subject_count;
        }
        while (*p && std::strchr(kCut, *p)) ++p;
    }
    return 1;
}
