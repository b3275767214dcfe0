// The command line, option tokens and option files.
//
// The arguments before the first one that starts with '-' are names given
// by position, each argument one name (blanks included).  The rest are
// joined with one blank and cut into tokens: a token
// starts at the start of the line or at a '-' that follows white space and
// runs up to the white space before the next such '-'.  A token that starts
// with '-' is an option; any other token (an absolute path starting with '/'
// included) is a group of positional names.  An option that reads no value
// (a switch such as -N or -SE-, a letter the programs do not know) takes no
// argument after it: the arguments that follow it up to the next option are
// names given by position again.  A lone '-' followed by more arguments is
// the console at once (see console_name), so that a name after it is the
// file it names.
// SetOption results: 0 accepted, 2 bad value, 3 price without text, 4
// missing file or directory name.
//
// An option file holds one option, or a group of names, a line, passed
// whole to SetOption; '*' starts a comment line.  In a token, the names
// after a lone '-' or after a letter the programs do not know are names
// by position, as on the command line.  A file that cannot be
// read, a bad option or a name too many in it, a file that names itself and
// files nested deeper than 8 end the command line as a bad option on the
// command line does.
#include "app/options.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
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

// A code-page name, in any case; any other name (none included) is the
// default code page, 0.
int16_t code_mode_by_name(std::string_view name) {
    static constexpr std::string_view names[] = {"ansi", "mac", "koi8", "iso", "qwerty", "html"};
    const auto same = [name](std::string_view known) {
        if (known.size() != name.size()) return false;
        for (size_t i = 0; i < known.size(); ++i)
            if (upper(name[i]) != upper(known[i])) return false;
        return true;
    };
    for (size_t i = 0; i < std::size(names); ++i)
        if (same(names[i])) return static_cast<int16_t>(i + 1);
    return 0;
}

// Files of option files being read, to stop an option file that names
// itself (directly or through others) from being read without end.
std::vector<std::string> option_files_open;

// Whether the input slot holds a project file that was loaded (its
// settings given, the text still to be named by -I), for this command line.
bool input_is_project = false;

// ---- the options ----
//
// An option token as the handlers read it: c1 is the option letter (the
// character after the '-'), c2 and c3 the two characters after it (c3 only
// where there is a c2; '\0' where the token ends), u2 the first of them
// upper-cased.  REQUIRES: the token starts with '-'.
struct Option {
    explicit Option(const char* text)
        : token(text),
          len(std::strlen(text)),
          c1(text[1]),
          c2(c1 ? text[2] : '\0'),
          c3(c2 ? text[3] : '\0'),
          u2(upper(c2)) {}

    // The text from the k-th character after the '-' (the option letter is
    // character 0); empty when the token is shorter.  Most values are read
    // at 2, which skips the character between the letters and the value:
    // "-R 72" reads 72, "-R72" only 2.
    const char* value_at(size_t k) const { return len >= 1 + k ? token + 1 + k : token + len; }

    // The one word written at k, the blanks before it skipped (empty when
    // nothing is written there): false when a further word follows it,
    // which would be a name lost.  The options whose value is one word by
    // nature (a number, a code-page name, a language, a letter) read it so.
    bool word_at(size_t k, std::string_view* word) const {
        const char* v = value_at(k);
        while (is_space(*v)) ++v;
        const char* end = v;
        while (*end && !is_space(*end)) ++end;
        for (const char* rest = end; *rest; ++rest)
            if (!is_space(*rest)) return false;
        *word = std::string_view(v, static_cast<size_t>(end - v));
        return true;
    }

    // The number written at k, as word_at reads it: false when the text
    // there is no number, so that the option is refused: it does not begin
    // with a digit (a hexadecimal digit after '$'; a decimal one after a
    // sign), as a name does (out.txt, o9.txt), or a further word follows the
    // number.  Other characters after the digits (5x) are reported one by
    // one and the number before them counts, as convert_lnumber reads it.
    bool number_at(size_t k, long* n) const {
        std::string_view v;
        if (!word_at(k, &v)) return false;
        const bool hex = v.starts_with('$');
        std::string_view digits = v.substr(hex ? 1 : 0);
        if (!hex && (digits.starts_with('+') || digits.starts_with('-'))) digits.remove_prefix(1);
        if (digits.empty()) return false;
        const auto first = static_cast<unsigned char>(digits.front());
        if (hex ? std::isxdigit(first) == 0 : std::isdigit(first) == 0) return false;
        *n = static_cast<long>(convert_lnumber(v.data()));
        return true;
    }

    const char* token;
    size_t len;
    char c1, c2, c3, u2;
};

bool in_range(long n, long low, long high) { return n >= low && n <= high; }

// A name for a fixed field: a longer one is refused.
bool name_fits(const char* v) { return std::strlen(v) <= kWordMax; }

// Options of two letters that switch one setting: on, or off when '-'
// follows them.  They are looked up before the handler of their first
// letter, whose other forms never read the same second letter.
struct TwoLetterSwitch {
    char letter, second;  // upper case
    size_t field;         // the offset of the short it sets in the settings record
    // The field holds "off" (opt_XY_off: a switch on by default, whose field
    // must be 0 by default): -XY sets it to 0, -XY- to 1.
    bool holds_off = false;
};

constexpr TwoLetterSwitch kTwoLetterSwitches[] = {
    {'A', 'M', EngineSettings::off_semantic_labels},
    {'A', 'R', EngineSettings::off_opt_AR},
    {'B', 'W', EngineSettings::off_opt_BW},
    {'F', 'L', EngineSettings::off_opt_FL},
    {'L', 'A', EngineSettings::off_opt_LA},
    {'M', 'A', EngineSettings::off_all_alternatives},
    {'M', 'M', EngineSettings::off_opt_MM},
    {'Q', '?', EngineSettings::off_opt_Qq},
    {'S', 'E', EngineSettings::off_show_header},
    {'S', 'I', EngineSettings::off_opt_SI},
    {'S', 'M', EngineSettings::off_opt_SM},
    {'S', 'O', EngineSettings::off_echo_output},
    {'S', 'T', EngineSettings::off_opt_ST},
    {'U', 'W', EngineSettings::off_opt_UW},
    {'W', 'I', EngineSettings::off_write_source},
    {'W', 'M', EngineSettings::off_opt_WM},
    {'W', 'O', EngineSettings::off_opt_WO},
    {'W', 'W', EngineSettings::off_echo_output},
    {'\\', 'N', EngineSettings::off_line_is_sentence},
    {'\\', 'T', EngineSettings::off_tab_ends_sentence},
};

// The handlers of the option letters: each applies the rest of its forms
// and returns SetOption's result.

// -I name: the input, as the same name given by position (a project file
// sets its own dictionaries, any other input keeps the default list); a
// name starting with '@', '#' or '+' is read as that word by position.
// The blanks before the name are none of it: -I- o2.txt reads o2.txt.
// The name is the rest of the option, blanks included, as -O's is.  An
// input named already (by position, by a lone '-' or by an earlier -I) is
// refused, naming both: one of the two names would be dropped.  A project
// file named first is no such input: its settings are loaded, and -I
// names the text it reads.
short input_file(CEngine& e, const Option& o) {
    if (!o.c2 || !o.c3) return 4;
    const char* v = o.value_at(2);
    while (is_space(*v)) ++v;
    if (!*v) return 4;
    if (!name_fits(v)) return 2;
    if (short r = 0; e.SetListWord(v, &r)) return r;
    if (e.input_from_file && !input_is_project) {
        if (!e.bad_option[0])
            std::snprintf(e.bad_option, sizeof e.bad_option, "%s (the input is %s already)",
                          o.token, e.settings_block.input_name());
        return 2;
    }
    return e.TakeInputName(v, v[0] != '-');
}

// -O name: the output; -O+ and -O- switch the saving of the project.
short output_file(CEngine& e, const Option& o) {
    if (!o.c2) return 4;
    if (o.c2 == '+' || o.c2 == '-') {
        e.settings_block.set_project_save_mode(o.c2 == '+' ? 1 : 0);
        return 0;
    }
    const char* v = o.value_at(2);
    if (!*v) return 4;
    if (!name_fits(v)) return 2;
    e.SetOutputName(v);
    e.output_to_file = 1;
    return 0;
}

// The name at 2 of -D and -J, the blanks before it skipped as -I does:
// -D- dir reads dir.  Null when there is none.  The name may hold blanks.
const char* folder_name(const Option& o) {
    if (!o.c2 || !o.c3) return nullptr;
    const char* v = o.value_at(2);
    while (is_space(*v)) ++v;
    return *v ? v : nullptr;
}

// -D folder: the folder of the dictionaries and word files.
short library_folder(CEngine& e, const Option& o) {
    const char* v = folder_name(o);
    if (!v) return 4;
    if (std::strlen(v) + 1 > kWordMax) return 2;  // room for the separator
    e.SetLibDir(v);
    return 0;
}

// -J path: the dictionary path.
short dictionary_path(CEngine& e, const Option& o) {
    const char* v = folder_name(o);
    if (!v) return 4;
    if (!name_fits(v)) return 2;
    e.settings_block.set_dictionary_path(v);
    return 0;
}

// -R n: the output's right margin, 25 to 3072; -RI n: the input's, 0 to
// 3072.
short right_margin(CEngine& e, const Option& o) {
    EngineSettings& s = e.settings_block;
    long n = 0;
    if (!o.number_at(2, &n)) return 2;
    if (o.u2 == 'I') {
        if (!in_range(n, 0, 3072)) return 2;
        s.set_in_right(static_cast<int16_t>(n));
    } else {
        if (!in_range(n, 25, 3072)) return 2;
        s.set_out_right(static_cast<int16_t>(n));
    }
    return 0;
}

// -$ text: the price per word, as written for the statistics and as a
// number.
short price(CEngine& e, const Option& o) {
    if (!o.c2 || !o.c3) return 3;
    const char* v = o.token + 2;
    if (is_space(*v)) ++v;
    if (std::strlen(v) >= EngineSettings::size_price_text) return 2;
    e.SetPriceText(v);
    return 0;
}

// -TU and a letter: the capitals letter (-TU- clears it, -TU alone too);
// -T: the mode letter 'T'.  The letter is the first character of the word
// glued to -TU (-TUx), or a word of one character after a blank (-TU x):
// a longer word there (-TU out.txt) or a further word is refused, as it
// would be a name lost.
short mode_and_capitals(CEngine& e, const Option& o) {
    EngineSettings& s = e.settings_block;
    if (o.u2 != 'U') {
        s.set_mode_letter('T');
        return 0;
    }
    std::string_view word;
    if (!o.word_at(2, &word)) return 2;
    if (is_space(o.c3) && word.size() != 1) return 2;
    const char letter = word.empty() ? '\0' : word[0];
    s.set_capitals_letter(
        letter == '-' ? 0 : static_cast<int16_t>(static_cast<unsigned char>(upper(letter))));
    return 0;
}

// -A: the output is appended to.
short append_output(CEngine& e, const Option&) {
    e.settings_block.set_output_open_mode('A');
    return 0;
}

// -N: the output is made anew.
short new_output(CEngine& e, const Option&) {
    e.settings_block.set_output_open_mode('N');
    return 0;
}

// -L, -L+ and -L-: switch L; -L, a blank and a language code starting with
// E or R (as written): the source language, the direction's first two
// letters; -LI n and -LO n: the input's and the output's left margins, 0 to
// 3072; -LB n and -LE n: the first and the last line read; -LH n: lines
// per paragraph, 5 to 25; -LS n: the line length, 81 to 3072.
short lines_and_left_margins(CEngine& e, const Option& o) {
    EngineSettings& s = e.settings_block;
    if (o.c2 == '-' || o.c2 == '+' || !o.c2 || !o.c3) {
        s.set_opt_L(o.c2 == '-' ? 0 : 1);
        return 0;
    }
    if (is_space(o.c2)) {
        // The language is one word, its first two letters read; one letter
        // would cut the direction short.
        std::string_view language;
        if (!o.word_at(2, &language) || language.size() < 2 ||
            (language[0] != 'E' && language[0] != 'R'))
            return 2;
        char* d = s.direction();
        d[0] = language[0];
        d[1] = language[1];
        return 0;
    }
    long n = 0;
    if (!o.number_at(2, &n)) return 2;
    switch (o.u2) {
        case 'I':
            if (!in_range(n, 0, 3072)) return 2;
            s.set_in_left(static_cast<int16_t>(n));
            return 0;
        case 'O':
            if (!in_range(n, 0, 3072)) return 2;
            s.set_out_left(static_cast<int16_t>(n));
            return 0;
        case 'E':
            s.set_end_line(static_cast<int32_t>(n - 1));
            return 0;
        case 'B':
            s.set_start_line(static_cast<int32_t>(n - 1));
            return 0;
        case 'H':
            if (!in_range(n, 5, kMaxLinesLimit)) return 2;
            s.set_max_lines(static_cast<int16_t>(n));
            return 0;
        case 'S':
            if (!in_range(n, 81, kLineLengthLimit - 1)) return 2;
            s.set_line_length(static_cast<int16_t>(n + 1));
            return 0;
        default:
            return 2;
    }
}

// -C with a direction (or a slot digit, or a blank) and a list holding a
// '.': the dictionaries, the list from the fifth character after the C;
// -CB n and -CE n: the start and end columns.  A direction is four letters
// (-CENDE), so -CE with a blank or a digit after it is the end column,
// whatever follows: -CE 5 out.txt is refused, not a dictionary out.txt.
short columns_and_dictionaries(CEngine& e, const Option& o) {
    if (!o.c2 || !o.c3) return 0;
    EngineSettings& s = e.settings_block;
    const bool end_column =
        o.u2 == 'E' && (is_space(o.c3) || std::isdigit(static_cast<unsigned char>(o.c3)));
    const bool list_form = !end_column &&
                           (o.u2 == 'E' || o.u2 == 'R' || o.u2 == 'D' || o.u2 == 'F' ||
                            std::isdigit(static_cast<unsigned char>(o.c2)) || is_space(o.c2)) &&
                           std::strchr(o.token, '.') != nullptr;
    if (list_form) {
        e.ParseDictionaryOption(o.value_at(1), o.value_at(5));
        return 0;
    }
    if (o.u2 != 'E' && o.u2 != 'B') return 0;
    long n = 0;
    if (!o.number_at(2, &n)) return 2;
    if (o.u2 == 'E')
        s.set_end_column(static_cast<int32_t>(n - 1));
    else
        s.set_start_column(static_cast<int32_t>(n - 1));
    return 0;
}

// -P, -P+ and -P-: switch P; -P n: where reading starts in the input;
// -PE n: how many characters of it are read.
short input_window(CEngine& e, const Option& o) {
    EngineSettings& s = e.settings_block;
    if (o.c2 == '-') {
        s.set_opt_P(0);
        return 0;
    }
    if (!o.c2 || !o.c3 || o.c2 == '+') {
        s.set_opt_P(1);
        return 0;
    }
    long n = 0;
    if (!o.number_at(2, &n)) return 2;
    if (o.u2 == 'E')
        s.set_input_end(static_cast<int32_t>(n));
    else
        s.set_input_start(static_cast<int32_t>(n));
    return 0;
}

// -Q, -Q+ and -Q-: switch Q.
short switch_q(CEngine& e, const Option& o) {
    e.settings_block.set_opt_Q(o.c2 == '-' ? 0 : 1);
    return 0;
}

// -#+ and -#-: the word-class filter on or off, its letters kept; -# and
// the class letters: the classes it keeps ("all", in any case, empties
// them), -#- and the letters: the classes it leaves out.
short class_filter(CEngine& e, const Option& o) {
    EngineSettings& s = e.settings_block;
    if (o.c2 == '-')
        s.set_class_filter_on(0);
    else if (o.c2 == '+' || is_space(o.c2))
        s.set_class_filter_on(1);
    if ((o.c2 == '-' || o.c2 == '+') && !o.c3) return 0;
    if (!o.c2 || !o.c3) return 2;
    const char* v = o.value_at(2);
    if (iequal(v, "all")) {
        s.set_class_filter("");
        return 0;
    }
    if (std::strlen(v) >= EngineSettings::size_class_filter) return 2;
    s.set_class_filter(v);
    return 0;
}

// -U and -U-: unknown words logged or not.
short unknown_words(CEngine& e, const Option& o) {
    e.settings_block.set_save_new_words(o.c2 == '-' ? 0 : 1);
    return 0;
}

// -SL+ or -SL- (subjects used or not), then, after a blank, the subject
// names (list 0); with no blank after the sign the list is emptied.  Any
// other -S: switch ST on.
short subjects(CEngine& e, const Option& o) {
    EngineSettings& s = e.settings_block;
    if (o.u2 != 'L') {
        s.set_opt_ST(1);
        return 0;
    }
    if (o.c3 == '-')
        s.set_use_subjects(0);
    else if (o.c3 == '+' || is_space(o.c3))
        s.set_use_subjects(1);
    const char after = o.c3 ? o.token[4] : '\0';
    if (after && is_space(after))
        e.ParseNameList(o.token + 4, nullptr);
    else
        s.subject_list(0)[0] = '\0';
    return 0;
}

// Any -W but its two-letter switches: switch WO.
short switch_wo(CEngine& e, const Option& o) {
    e.settings_block.set_opt_WO(on_off(o.c3));
    return 0;
}

// -ES, -EW: the number at 3; `plain` with no sign after the letters or
// '+', 0 with '-'.  False when the text at 3 is no number.
bool number_or_sign(const Option& o, long plain, long* n) {
    if (!o.c3 || o.c3 == '+') {
        *n = plain;
        return true;
    }
    if (o.c3 == '-') {
        *n = 0;
        return true;
    }
    return o.number_at(3, n);
}

// -E and -E-: switch E; -EE: switches E and EE on (-EE- only EE off);
// -ES n: the separator's width, 3 to 15, 6 without a number (-ES-: none);
// -EW n: the indentation column of the paragraph-break test, 5 without a
// number (-EW-: 0).
short separator_and_e(CEngine& e, const Option& o) {
    EngineSettings& s = e.settings_block;
    switch (o.u2) {
        case 'E':
            if (o.c3 != '-') s.set_opt_E(1);
            s.set_opt_EE(o.c3 == '-' ? 0 : 1);
            return 0;
        case 'S': {
            long n = 0;
            if (!number_or_sign(o, 6, &n)) return 2;
            if (o.c3 != '-' && !in_range(n, 3, 15)) return 2;
            e.SetSeparatorWidth(static_cast<short>(n));
            return 0;
        }
        case 'W': {
            long n = 0;
            if (!number_or_sign(o, 5, &n)) return 2;
            if (!in_range(n, 0, 32767)) return 2;
            s.set_opt_EW(static_cast<int16_t>(n));
            return 0;
        }
        default:
            s.set_opt_E(o.c2 == '-' ? 0 : 1);
            return 0;
    }
}

// -M and -M-: switch M; -MR and -ME: the messages in Russian or English.
short messages(CEngine& e, const Option& o) {
    EngineSettings& s = e.settings_block;
    if (o.c2 == '-')
        s.set_opt_M(0);
    else if (o.u2 == 'R')
        s.set_messages_russian(1);
    else if (o.u2 == 'E')
        s.set_messages_russian(0);
    else
        s.set_opt_M(1);
    return 0;
}

// -X and -X-: the output transliterated or not.
short transliterate(CEngine& e, const Option& o) {
    e.settings_block.set_transliterate(o.c2 == '-' ? 0 : 1);
    return 0;
}

// -B and -B-: the beep at the end of a run; -BI changes nothing.
short beep(CEngine& e, const Option& o) {
    if (o.u2 != 'I') e.settings_block.set_beep(o.c2 == '-' ? 0 : 1);
    return 0;
}

// -FI code and -FO code: the input's and the output's code modes ("ansi",
// "mac", "koi8", "iso", "qwerty", "html"; any other name OEM), the name one
// word at 3 (a further word is refused); -F and -F-: one output item per
// word or not.
short code_modes_and_words_per_line(CEngine& e, const Option& o) {
    EngineSettings& s = e.settings_block;
    if (o.c2 == '-') {
        s.set_word_per_line(0);
        return 0;
    }
    if (o.u2 != 'I' && o.u2 != 'O') {
        s.set_word_per_line(1);
        return 0;
    }
    std::string_view name;
    if (!o.word_at(3, &name)) return 2;
    if (o.u2 == 'I')
        s.set_input_code_mode(code_mode_by_name(name));
    else
        s.set_output_code_mode(code_mode_by_name(name));
    return 0;
}

// -G: parsing; -G-: none (the words as written).
short parsing(CEngine& e, const Option& o) {
    e.settings_block.set_no_parse(o.c2 == '-' ? 1 : 0);
    return 0;
}

// -@ and -@-: switch @.
short switch_at(CEngine& e, const Option& o) {
    e.settings_block.set_opt_at(o.c2 == '-' ? 0 : 1);
    return 0;
}

// Any -\ but its two-letter switches: a line is no sentence of its own.
short line_not_sentence(CEngine& e, const Option&) {
    e.settings_block.set_line_is_sentence(0);
    return 0;
}

// -{, -}, -<, -> and one or two characters: the markers of alternative
// translations and of text left untranslated.
short marker(CEngine& e, const Option& o) {
    if (!o.c2) return 0;
    EngineSettings& s = e.settings_block;
    const char text[3] = {o.c2, o.c3, '\0'};
    if (o.c1 == '{') s.set_alt_open(text);
    if (o.c1 == '}') s.set_alt_close(text);
    if (o.c1 == '<') s.set_no_translate_open(text);
    if (o.c1 == '>') s.set_no_translate_close(text);
    return 0;
}

// -HR and -HE: the help in Russian or English; any other -H: the help is
// shown.
short help(CEngine& e, const Option& o) {
    if (o.u2 == 'R' || o.u2 == 'E')
        e.settings_block.set_help_russian(o.u2 == 'R' ? 1 : 0);
    else
        e.help_requested = 1;
    return 0;
}

// -?: the help is shown.
short help_asked(CEngine& e, const Option&) {
    e.help_requested = 1;
    return 0;
}

bool always(const Option&) { return true; }
bool never(const Option&) { return false; }

struct OptionRow {
    char letter;  // upper case
    short (*apply)(CEngine&, const Option&);
    // Whether the option, as written, is a switch: it reads nothing after
    // its own characters, so that a word after it on the command line is a
    // name by position (see is_switch).
    bool (*is_switch)(const Option&);
    // The forms the handler reads, as the help writes them, '|' between
    // two; a form that reads a value is followed by a blank and the value's
    // name ("-LI n"), "n" for a number (read by Option::number_at, which
    // refuses a value with no digit or with a word after it); "code", "EN"
    // and "letter" for the other values that are one word by nature (read
    // by Option::word_at, which refuses a word after them).  The
    // two-letter switches of the letter are rows of kTwoLetterSwitches and
    // not listed here.  The help's test and the command line's test read
    // this.
    const char* forms;
};

// One row for each option letter.  The letters that are not here (K, V,
// Y, Z and any other character) are accepted and ignored.
constexpr OptionRow kOptionRows[] = {
    {'I', input_file, never, "-I name"},
    {'O', output_file, [](const Option& o) { return o.c2 == '+' || o.c2 == '-'; },
     "-O name|-O+|-O-"},
    {'D', library_folder, never, "-D dir"},
    {'J', dictionary_path, never, "-J path"},
    {'R', right_margin, never, "-R n|-RI n"},
    {'$', price, never, "-$ text"},
    // -TU reads the character after it, also when it is the blank before
    // the next word.
    {'T', mode_and_capitals, [](const Option& o) { return o.u2 != 'U' || o.c3 != '\0'; },
     "-T|-TU letter|-TU-"},
    {'A', append_output, always, "-A"},
    {'N', new_output, always, "-N"},
    {'L', lines_and_left_margins, [](const Option& o) { return o.c2 == '-' || o.c2 == '+'; },
     "-L EN|-L+|-L-|-LI n|-LO n|-LB n|-LE n|-LH n|-LS n"},
    {'C', columns_and_dictionaries, never, "-C list|-CB n|-CE n"},
    {'P', input_window, [](const Option& o) { return o.c2 == '-' || o.c2 == '+'; },
     "-P n|-P+|-P-|-PE n"},
    {'Q', switch_q, always, "-Q|-Q+|-Q-"},
    // -#+ and -#- alone keep the letters; glued to them (-#-VN) or after a
    // blank (-# VN) the letters are the value.
    {'#', class_filter, [](const Option& o) { return (o.c2 == '-' || o.c2 == '+') && !o.c3; },
     "-# letters|-#+|-#-"},
    {'U', unknown_words, always, "-U|-U-"},
    // -SL and -SL- alone read no names (-SL+ and a list does).
    {'S', subjects,
     [](const Option& o) {
         return o.u2 != 'L' || o.c3 == '\0' || (o.c3 == '-' && o.token[4] == '\0');
     },
     "-SL+ a,b,c|-SL-"},
    {'W', switch_wo, always, ""},
    // -ES and -EW without their sign read the character after them.
    {'E', separator_and_e,
     [](const Option& o) { return (o.u2 != 'S' && o.u2 != 'W') || o.c3 == '+' || o.c3 == '-'; },
     "-E|-E-|-EE|-EE-|-ES n|-ES-|-EW n"},
    {'M', messages, always, "-M|-M-|-ME|-MR"},
    {'X', transliterate, always, "-X|-X-"},
    {'B', beep, always, "-B|-B-|-BI"},
    {'F', code_modes_and_words_per_line, [](const Option& o) { return o.u2 != 'I' && o.u2 != 'O'; },
     "-F|-F-|-FI code|-FO code"},
    {'G', parsing, always, "-G|-G-"},
    {'@', switch_at, always, "-@"},
    {'\\', line_not_sentence, always, "-\\"},
    // A marker's characters are glued to its letter: nothing after the
    // argument is read.
    {'{', marker, always, "-{xy"},
    {'}', marker, always, "-}xy"},
    {'<', marker, always, "-<xy"},
    {'>', marker, always, "->xy"},
    {'H', help, always, "-H|-HE|-HR"},
    {'?', help_asked, always, "-?"},
};

const OptionRow* option_row(char c1) {
    const char letter = upper(c1);
    for (const OptionRow& row : kOptionRows)
        if (row.letter == letter) return &row;
    return nullptr;
}

// The two-letter switch the option is, or null.
const TwoLetterSwitch* two_letter_switch(const Option& o) {
    for (const TwoLetterSwitch& sw : kTwoLetterSwitches)
        if (sw.letter == upper(o.c1) && sw.second == o.u2) return &sw;
    return nullptr;
}

// Whether the option `arg` (a whole argument or word, starting with '-')
// reads nothing after its own characters: a word that follows it is then
// no value of it.  The options that read a value (a name, a number, a
// list), and those that read the character after their letters when it is
// missing (-TU; -ES and -EW without their sign), are not switches.  Every
// two-letter switch is one, whatever its letter's row says, and so is a
// letter the programs do not know: it reads nothing.
bool is_switch(const char* arg) {
    const Option o(arg);
    if (two_letter_switch(o)) return true;
    const OptionRow* row = option_row(o.c1);
    return row == nullptr || row->is_switch(o);
}

bool is_lone_dash(const char* arg) { return arg[0] == '-' && arg[1] == '\0'; }

// A lone '-': the console, as input first, then as output; 2 when both are
// taken.
short console_name(CEngine& e) {
    if (!e.input_from_file) {
        e.SetInputName("-");
        e.input_from_file = 1;
    } else if (!e.output_to_file) {
        e.SetOutputName("-");
        e.output_to_file = 1;
    } else {
        return 2;
    }
    return 0;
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

// Names given by position in one token, cut at blanks and tabs; the name
// at fault is named, not its whole group.
short positional_names(CEngine& e, const char* token) {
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
        const short r = len > kWordMax ? 2 : e.SetPositionalName(word);
        if (r != 0 && r != kProjectRefused) note_bad_option(e.bad_option, word);
        if (r != 0) return r;
    }
}

}  // namespace

short CEngine::ProcessCommandLine() {
    bad_option[0] = '\0';
    input_is_project = false;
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
        // The options so far apply first, then the names (or the console),
        // in order.
        if (after_switch && is_name_word(arg)) {
            if (!line.empty())
                if (const short r = apply_line(); r != 0) return r;
            if (const short r = TakeNameArgument(arg); r != 0) return r;
            continue;
        }
        // A lone '-' with more after it is the console now: joined to the
        // words after it, it would be one option whose letter is a blank.
        // (A lone '-' at the very end stays no option at all.)
        if (is_lone_dash(arg) && i + 1 < argc && argv[i + 1]) {
            if (!line.empty())
                if (const short r = apply_line(); r != 0) return r;
            if (const short r = SetOption(arg); r != 0) {
                note_bad_option(bad_option, arg);
                return r;
            }
            after_switch = true;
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

    // One character more than a token may hold tells a longer one.
    char token[kTokenMax + 2];
    for (const char* at = NextOptionToken(line, "-", token, sizeof token); at != nullptr;
         at = NextOptionToken(nullptr, "-", token, sizeof token)) {
        const bool too_long = std::strlen(token) > kTokenMax;
        if (too_long) token[kTokenMax] = '\0';
        // An option that reads further lines (an option file) walks them
        // with the same tokenizer: this walk goes on where it was.
        const char* const resume = option_token_next;
        const short r = too_long ? 2 : SetOption(token);
        option_token_next = resume;
        if (r != 0) {
            option_token_next = nullptr;
            if (r != kProjectRefused) note_bad_option(bad_option, token);
            return r;
        }
    }
    return 0;
}

const char* CEngine::NextOptionToken(const char* text, const char* starters, char* token,
                                     size_t token_size) {
    if (token != nullptr && token_size > 0) token[0] = '\0';
    const char* p = text != nullptr ? text : option_token_next;
    if (p == nullptr) return nullptr;
    if (text != nullptr)
        while (*p && is_space(*p)) ++p;
    // A remainder of a single character is no token (a lone '-' at the very
    // end of the line is ignored).
    if (p[0] == '\0' || p[1] == '\0') {
        option_token_next = nullptr;
        return nullptr;
    }
    const auto starts = [starters](char c) {
        return c != '\0' && starters != nullptr && std::strchr(starters, c) != nullptr;
    };
    const char* next = p + 1;
    while (*next && !(starts(*next) && is_space(next[-1]))) ++next;
    // Less the one blank before the next option; trailing white space
    // carries no meaning in a name or a value.
    const char* end = *next ? next - 1 : next;
    while (end > p && is_space(end[-1])) --end;
    if (token != nullptr && token_size > 0) {
        const size_t len = static_cast<size_t>(end - p);
        const size_t kept = len < token_size ? len : token_size - 1;
        std::memcpy(token, p, kept);
        token[kept] = '\0';
    }
    option_token_next = next;
    return p;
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
        // A stop signal that ended the read (a FIFO whose writer stopped
        // mid-line) ends the command line: the part read is no option.
        if (c == EOF && fwplat::stop_signal() != 0) {
            result = kProjectRefused;
            break;
        }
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

// A token is a group of names given by position, a lone '-' (the console),
// a two-letter switch, or an option found by its letter in kOptionRows.
short CEngine::SetOption(const char* token) {
    if (!token) return 0;
    if (token[0] != '-') return positional_names(*this, token);
    if (token[1] == '\0') return console_name(*this);
    // "- name": the console, and the name after it is the file it names.
    if (is_space(token[1])) {
        if (const short r = console_name(*this); r != 0) return r;
        return positional_names(*this, token + 1);
    }
    const Option o(token);
    if (const TwoLetterSwitch* sw = two_letter_switch(o)) {
        const int16_t on = on_off(o.c3);
        settings_block.put_short(sw->field, sw->holds_off ? static_cast<int16_t>(1 - on) : on);
        return 0;
    }
    if (const OptionRow* row = option_row(o.c1)) return row->apply(*this, o);
    // A letter the programs do not know is ignored; the names after it (in
    // a line of an option file) are names.
    const char* rest = token;
    while (*rest && !is_space(*rest)) ++rest;
    return positional_names(*this, rest);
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
    // '@', '#' or '+' alone names no file: a bad option, as -I alone is.
    if ((word[0] == '@' || word[0] == '#' || word[0] == '+') && word[1] == '\0')
        *result = 4;
    else if (word[0] == '@')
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
    input_is_project = false;
    if (!may_be_project) return 0;
    errno = 0;
    command_result = LoadProject(name);
    if (command_result != 0) return RefuseProject(name, command_result);
    input_is_project = IsProjectFileName(name);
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

std::vector<OptionForm> option_forms() {
    std::vector<OptionForm> forms;
    for (const OptionRow& row : kOptionRows) {
        for (const char* p = row.forms; *p;) {
            const char* end = std::strchr(p, '|');
            if (!end) end = p + std::strlen(p);
            const std::string text(p, static_cast<size_t>(end - p));
            const size_t blank = text.find(' ');
            const bool value = blank != std::string::npos;
            forms.push_back(
                {text.substr(0, blank), value, false, value ? text.substr(blank + 1) : ""});
            p = *end ? end + 1 : end;
        }
    }
    for (const TwoLetterSwitch& sw : kTwoLetterSwitches)
        forms.push_back({std::string{'-', sw.letter, sw.second}, false, true, ""});
    return forms;
}

std::string option_letters() {
    std::string letters;
    for (const OptionRow& row : kOptionRows) letters += row.letter;
    return letters;
}
