// Reading and writing project files (layout in app/project.h).
#include "app/project.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "app/engine.h"
#include "app/messages.h"
#include "dict/dicsys.h"
#include "platform/platform.h"
#include "text/codepage.h"
#include "text/util.h"

int32_t project_stamp = 0;

namespace {

// ---- little-endian fields ----

uint16_t get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t get32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
void put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Copies a text field of `field` bytes into `out` (out_size bytes), cut
// at the field's last byte so that a name without its terminator still
// ends inside its field.
void copy_field(char* out, size_t out_size, const uint8_t* field, size_t field_size) {
    size_t n = 0;
    const size_t limit = (field_size - 1 < out_size - 1) ? field_size - 1 : out_size - 1;
    while (n < limit && field[n]) {
        out[n] = static_cast<char>(field[n]);
        ++n;
    }
    std::memset(out + n, 0, out_size - n);
}

void put_field(uint8_t* field, size_t field_size, const char* text) {
    std::memset(field, 0, field_size);
    if (!text) return;
    const size_t n = ::strnlen(text, field_size - 1);
    std::memcpy(field, text, n);
}

bool iequal(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) !=
            std::toupper(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

bool istarts_with(const char* text, const char* prefix) {
    for (; *prefix; ++text, ++prefix)
        if (!*text || std::toupper(static_cast<unsigned char>(*text)) !=
                          std::toupper(static_cast<unsigned char>(*prefix)))
            return false;
    return true;
}

// The file-name part: after the last '/' or '\'.
const char* file_part(const char* path) {
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\') name = p + 1;
    return name;
}

// The directory part, separator included ("" when there is none).
std::string dir_part(const char* path) {
    return std::string(path, static_cast<size_t>(file_part(path) - path));
}

// A path that lies under old_dir takes new_dir in its place.  A result
// that would not fit is not made (the path stays as it was).
bool rebase_under(char* path, size_t size, const std::string& old_dir, const std::string& new_dir) {
    if (old_dir.empty() || !istarts_with(path, old_dir.c_str())) return false;
    const std::string moved = new_dir + (path + old_dir.size());
    if (moved.size() >= size) return false;
    std::memcpy(path, moved.c_str(), moved.size() + 1);
    return true;
}

// Upper-cases the file-name part of a path in place.
void upper_file_part(char* path) { stroemupr(const_cast<char*>(file_part(path))); }

// ---- checks of a body before it is applied ----

// The values that options check: each is offered to SetOption as the
// option that sets it would be written, so that a project holds exactly
// the ranges the command line holds.  A negative value is outside every
// one of these ranges.
struct OptionForm {
    size_t offset;
    const char* format;  // printf form of the option, %d the value
    int adjust;          // added to the stored value (-LS stores plus 1)
};

const OptionForm kCheckedOptions[] = {
    {EngineSettings::off_out_right, "-R %d", 0}, {EngineSettings::off_in_right, "-RI%d", 0},
    {EngineSettings::off_in_left, "-LI%d", 0},   {EngineSettings::off_out_left, "-LO%d", 0},
    {EngineSettings::off_max_lines, "-LH%d", 0}, {EngineSettings::off_line_length, "-LS%d", -1},
    {EngineSettings::off_opt_EW, "-EW %d", 0},
};

// A code mode is accepted when its name, given to the option, sets the
// same mode again.  The caller puts the settings back.
bool code_mode_accepted(CEngine& e, int16_t stored, bool input) {
    if (input)
        e.SetInputCodePage(stored);
    else
        e.SetOutputCodePage(stored);
    const std::string token = std::string(input ? "-FI " : "-FO ") +
                              (input ? e.GetInputCodeName() : e.GetOutputCodeName());
    e.SetOption(token.c_str());
    return (input ? e.GetInputCodePage() : e.GetOutputCodePage()) == stored;
}

bool stored_values_in_range(CEngine& e, const EngineSettings& stored) {
    const EngineSettings saved = e.settings_block;
    bool ok = true;
    for (const OptionForm& f : kCheckedOptions) {
        const int value = stored.get_short(f.offset) + f.adjust;
        char token[32];
        std::snprintf(token, sizeof token, f.format, value);
        if (value < 0 || e.SetOption(token) != 0 ||
            e.settings_block.get_short(f.offset) != stored.get_short(f.offset)) {
            ok = false;
            break;
        }
    }
    if (ok) {
        // The separator width: "-ES-" for none, else the width.
        const int width = stored.separator_width();
        char token[32];
        if (width == 0)
            std::snprintf(token, sizeof token, "-ES-");
        else
            std::snprintf(token, sizeof token, "-ES %d", width);
        ok = width >= 0 && e.SetOption(token) == 0 && e.settings_block.separator_width() == width;
    }
    ok = ok && code_mode_accepted(e, stored.input_code_mode(), true) &&
         code_mode_accepted(e, stored.output_code_mode(), false);
    e.settings_block = saved;
    return ok;
}

// The strings area of a body: the dictionary option text and, when the
// stored settings keep the input, the last input line.  Both must end
// inside the area; a non-empty option text must reach the list start.
struct StringsArea {
    const char* text = nullptr;  // the dictionary option text
    size_t text_length = 0;
    const char* input_line = nullptr;  // NULL unless save_input is stored
};

bool find_strings(const ProjectBody& body, bool save_input, StringsArea* out) {
    const uint8_t* b = body.bytes;
    const size_t e = get16(b + kProjectBodyOffStringsLength);
    if (body.size < kProjectBodyOffStrings || e > body.size - kProjectBodyOffStrings) return false;
    const char* area = reinterpret_cast<const char*>(b + kProjectBodyOffStrings);
    const char* end = static_cast<const char*>(std::memchr(area, 0, e));
    if (!end) return false;
    out->text = area;
    out->text_length = static_cast<size_t>(end - area);
    if (out->text_length != 0 && out->text_length < kProjectStringsList) return false;
    if (save_input) {
        const size_t at = out->text_length + 1;
        if (at >= e || !std::memchr(area + at, 0, e - at)) return false;
        out->input_line = area + at;
    }
    return true;
}

bool body_has_signature(const ProjectBody& body) {
    return body.size >= 2 && get16(body.bytes) == kProjectBodySignature;
}

// A stored settings record with every text field and subject slot ended
// inside its field.
void read_stored_settings(const ProjectBody& body, EngineSettings* stored) {
    stored->read_from(body.bytes + kProjectBodyOffSettings);
    for (size_t i = 0; i < settings_field_count; ++i) {
        const SettingsField& f = settings_fields[i];
        if (f.kind == SettingKind::Text) stored->text_at(f.offset)[f.size - 1] = '\0';
    }
    for (int list = 0; list < 4; ++list)
        for (size_t slot = 0; slot < 16; ++slot)
            stored->subject_list(
                list)[slot * EngineSettings::kSubjectSlot + EngineSettings::kSubjectSlot - 1] =
                '\0';
}

void free_body(ProjectBody*& body) {
    if (!body) return;
    std::free(body->bytes);
    delete body;
    body = nullptr;
}

}  // namespace

// ---- free functions ----

uint16_t ProjectHeaderChecksum(const uint8_t* header) {
    uint32_t sum = 0;
    for (size_t i = 0; i < kProjectChecksummed; ++i) sum += header[i];
    return static_cast<uint16_t>(sum & 0xFFFF);
}

short CheckProjectHeader(const uint8_t* header) {
    return get16(header + kProjectOffChecksum) == ProjectHeaderChecksum(header) ? 1 : 0;
}

bool IsProjectFileName(const char* name) {
    if (!name) return false;
    const char* dot = std::strrchr(file_part(name), '.');
    return dot && iequal(dot + 1, "PRO");
}

void MakeFileName(const char* base, char* out, const char* extension, size_t out_size) {
    if (!out || out_size == 0 || !extension) return;
    const char* dot = std::strrchr(file_part(out), '.');
    if (dot && iequal(dot + 1, extension)) {
        upper_file_part(out);
        return;
    }
    std::string name = (!base || iequal(base, "UNTITLED") || std::strcmp(base, "*.*") == 0)
                           ? "UNTITLED.OUT"
                           : base;
    const size_t name_start = static_cast<size_t>(file_part(name.c_str()) - name.c_str());
    const size_t last_dot = name.rfind('.');
    if (last_dot != std::string::npos && last_dot >= name_start) name.erase(last_dot);
    name += '.';
    name += extension;
    if (name.size() >= out_size) return;  // a name that does not fit is not made
    std::memcpy(out, name.c_str(), name.size() + 1);
    upper_file_part(out);
}

// ---- reading ----

short CEngine::LoadProject(const char* name_in) {
    if (!IsProjectFileName(name_in)) return 0;
    const std::string copy = name_in;  // the name may be the project-path field itself
    const char* name = copy.c_str();
    // A name that the project-path field cannot hold whole would name
    // another file once cut.
    if (std::strlen(name) >= EngineSettings::size_project_path)
        return project_error = kProjectFileError;
    settings_block.set_project_path(name);
    const short result = ReadProject(settings_block.project_path());
    if (result != 0) return result;
    LoadDictionaries(dic_list_current, 1);
    dictionaries_given = 1;
    BindSettings();
    LoadWordFiles();
    return 0;
}

short CEngine::LoadCurrentProject() { return LoadProject(settings_block.project_path()); }

short CEngine::ReadProject(const char* name_in) {
    // The name may point into the settings, which the body replaces.
    const std::string copy = name_in ? name_in : "";
    const char* name = name_in ? copy.c_str() : nullptr;
    project_error = 0;
    free_body(project_body);
    auto fail = [&](FILE* f, short code) {
        if (f) std::fclose(f);
        free_body(project_body);
        project_error = code;
        return code;
    };

    FILE* f = name ? fwplat::fopen_named(name, "rb") : nullptr;
    if (!f) return fail(nullptr, kProjectFileError);
    if (std::fseek(f, 0, SEEK_END) != 0) return fail(f, kProjectFileError);
    const long file_length = std::ftell(f);
    if (file_length < 0 || std::fseek(f, 0, SEEK_SET) != 0) return fail(f, kProjectFileError);

    uint8_t* header = project_header;
    if (std::fread(header, 1, kProjectHeaderSize, f) != kProjectHeaderSize ||
        std::memcmp(header, kProjectSignature, kProjectSignatureLength) != 0)
        return fail(f, kProjectBadFile);
    if (get16(header + kProjectOffVersion) != kProjectVersion) return fail(f, kProjectBadVersion);

    copy_field(subject_en, sizeof subject_en, header + kProjectOffSubjectEn, kProjectSubjectField);
    copy_field(subject_ru, sizeof subject_ru, header + kProjectOffSubjectRu, kProjectSubjectField);
    if (project_stamp == 0) {
        project_stamp = static_cast<int32_t>(get32(header + kProjectOffStamp));
        copy_field(prompt_text, kProjectPromptMax + 1, header + kProjectOffPrompt,
                   kProjectPromptMax + 1);
    }

    // A body must be there, and can be no longer than its fixed part and
    // the largest strings area; a file that says it is longer than it is
    // was cut short.
    const long body_length = file_length - static_cast<long>(kProjectHeaderSize);
    if (body_length <= 0 || static_cast<unsigned long>(body_length) > kProjectBodyMax)
        return fail(f, kProjectBadFile);
    const uint32_t stated = get32(header + kProjectOffLength);
    if (stated > static_cast<uint32_t>(file_length)) return fail(f, kProjectBadFile);

    project_body = new (std::nothrow) ProjectBody;
    if (!project_body) return fail(f, kProjectNoMemory);
    project_body->size = static_cast<size_t>(body_length);
    project_body->bytes = static_cast<uint8_t*>(std::calloc(project_body->size + 1, 1));
    if (!project_body->bytes) return fail(f, kProjectNoMemory);
    if (std::fread(project_body->bytes, 1, project_body->size, f) != project_body->size)
        return fail(f, kProjectBadFile);

    // A body without its signature is no body: the file would otherwise be
    // taken for the input text it names.
    if (!body_has_signature(*project_body)) return fail(f, kProjectBadFile);
    if (project_body->size < kProjectBodyOffStrings) return fail(f, kProjectBadFile);
    EngineSettings stored;
    read_stored_settings(*project_body, &stored);
    StringsArea strings;
    if (!find_strings(*project_body, stored.save_input() != 0, &strings))
        return fail(f, kProjectBadFile);
    // Every writer stores a direction of four letters; the list's
    // place in the strings area depends on it.
    if (std::strlen(stored.direction()) != 4 || !stored_values_in_range(*this, stored))
        return fail(f, kProjectBadFile);

    ApplyProjectBody();
    DeriveProjectFileNames(name);
    put16(project_body->bytes, 0);
    free_body(project_body);
    std::fclose(f);
    return 0;
}

void CEngine::ApplyProjectBody() {
    EngineSettings& s = settings_block;
    char direction[5] = {0};
    std::strncpy(direction, s.direction(), 4);
    if (project_body && body_has_signature(*project_body)) {
        EngineSettings stored;
        read_stored_settings(*project_body, &stored);
        StringsArea strings;
        if (!find_strings(*project_body, stored.save_input() != 0, &strings))
            return;  // checked by ReadProject

        // 1.-2. The project has moved when the stored project name has the
        // same file name in another directory.
        const std::string current_path = s.project_path();
        const char* stored_path = stored.project_path();
        const bool moved =
            iequal(file_part(current_path.c_str()), file_part(stored_path)) &&
            !iequal(dir_part(current_path.c_str()).c_str(), dir_part(stored_path).c_str());
        const std::string program_dir = s.bin_dir();
        const std::string old_dir = dir_part(stored_path);
        const std::string new_dir = dir_part(current_path.c_str());
        const std::string old_lib = stored.lib_dir();

        // 3. The stored record over the settings, but for the counters and
        // times, which stay this run's: a run counts itself alone.
        stored.set_project_state(0);
        stored.keep_run_counters(s);
        s = stored;

        // 4. Re-basing: the program's own directories are those of the
        // running program; paths that lay in the project's old folder
        // (or in the old dictionary folder) follow it to its new place.
        if (moved) {
            SetDirectories(program_dir.c_str());
            s.set_project_path(current_path.c_str());
            const std::string new_lib = s.lib_dir();
            for (size_t off :
                 {EngineSettings::off_dictionary_path, EngineSettings::off_second_path}) {
                char* path = s.text_at(off);
                if (!*file_part(path)) continue;
                if (rebase_under(path, kPathMax, old_dir, new_dir) ||
                    rebase_under(path, kPathMax, old_lib, new_lib))
                    continue;
                const std::string rebased = std::string(s.bin_dir()) + file_part(path);
                if (rebased.size() < kPathMax) s.put_text(off, kPathMax, rebased.c_str());
            }
            rebase_under(s.input_name(), EngineSettings::size_input_name, old_dir, new_dir);
        }

        // 5.
        input_position =
            static_cast<int32_t>(get32(project_body->bytes + kProjectBodyOffInputPosition));
        BindSettings();
        s.set_reserved_274(0);

        // 6. The dictionary list, loaded anew by LoadProject.
        if (strings.text_length != 0) {
            const char d = strings.text[kProjectStringsDirection];
            if (d == 'R' || d == 'E' || d == 'D' || d == 'F' || d == 'P')
                std::memcpy(direction, strings.text + kProjectStringsDirection, 4);
            else
                std::strncpy(direction, s.direction(), 4);
            dictionary_count = 0;
            ParseDictionaryOption(direction, strings.text + kProjectStringsList);
        } else {
            std::strncpy(direction, s.direction(), 4);
        }
        if (moved && dic_list_current) {
            const std::string new_lib = s.lib_dir();
            for (int i = 0; i < kDicListEntries && dic_list_current[i].name; ++i) {
                char path[kPathMax];
                if (std::strlen(dic_list_current[i].name) >= sizeof path) continue;
                std::strcpy(path, dic_list_current[i].name);
                if (rebase_under(path, sizeof path, old_dir, new_dir) ||
                    rebase_under(path, sizeof path, old_lib, new_lib)) {
                    if (char* copy = fw_misc_strdup(path)) {
                        std::free(dic_list_current[i].name);
                        dic_list_current[i].name = copy;
                    }
                }
            }
        }
        if (dic_system) clr_dic_que(dic_system);

        // 7. The last input line.
        if (strings.input_line && line_buffer) {
            std::strncpy(line_buffer, strings.input_line, kLineBufferSize - 1);
            line_buffer[kLineBufferSize - 1] = '\0';
        }
    }
    std::memset(language_pair, 0, sizeof language_pair);
    std::memcpy(language_pair, direction, 4);
}

void CEngine::DeriveProjectFileNames(const char* name) {
    if (!name) return;
    EngineSettings& s = settings_block;
    const char* base = file_part(name);
    for (size_t off :
         {EngineSettings::off_unknown_log_name, EngineSettings::off_unknown_log2_name}) {
        char* field = s.text_at(off);
        const char* ext = GetExt(field);
        const std::string extension = ext ? ext : "";
        char out[kPathMax];
        SetExt(out, base, extension.c_str(), sizeof out);
        stroemupr(out);
        s.put_text(off, kPathMax, out);
    }
    if (s.dictionary_path()[0] == '\0') {
        // The project's folder, the first four characters of its file name
        // and the direction, with the extension .dic.
        std::string path = dir_part(name);
        std::string stem(base, ::strnlen(base, 4));
        const size_t dot = stem.find('.');
        if (dot != std::string::npos) stem.erase(dot);
        const std::string file =
            stem + std::string(s.direction(), ::strnlen(s.direction(), 4)) + ".dic";
        path += file;
        if (path.size() < kPathMax) {
            s.set_dictionary_path(path.c_str());
            upper_file_part(s.dictionary_path());
        }
    }
}

// ---- writing ----

void CEngine::BuildProjectHeader(uint8_t* header, short kind, int32_t stamp) {
    std::memset(header, 0, kProjectHeaderSize);
    std::memcpy(header, kProjectSignature, kProjectSignatureLength);
    put_field(header + kProjectOffSubjectEn, kProjectSubjectField, subject_en);
    put_field(header + kProjectOffSubjectRu, kProjectSubjectField, subject_ru);
    header[kProjectOffEof] = 0x1A;
    header[kProjectOffKind] = static_cast<uint8_t>(kind);
    put16(header + kProjectOffVersion, kProjectVersion);
    put32(header + kProjectOffStamp, static_cast<uint32_t>(stamp));
    put_field(header + kProjectOffPrompt, kProjectPromptMax + 1, prompt_text);
    put16(header + kProjectOffChecksum, ProjectHeaderChecksum(header));
    put32(header + kProjectOffLength, 0);
}

void CEngine::BuildProjectBody(short with_input, uint16_t strings_length, const char* list_text) {
    if (!project_body || project_body->size < kProjectBodyFixed + strings_length) return;
    uint8_t* b = project_body->bytes;
    settings_block.write_to(b + kProjectBodyOffSettings);
    // A project keeps a configuration, not a run: no counters or times.
    std::memset(b + kProjectBodyOffSettings + EngineSettings::off_run_counters, 0,
                EngineSettings::size_run_counters);
    put16(b + kProjectBodyOffStringsLength, strings_length);
    uint8_t* area = b + kProjectBodyOffStrings;
    const size_t list_length =
        list_text ? ::strnlen(list_text, strings_length ? strings_length - 1u : 0u) : 0;
    if (list_length) std::memcpy(area, list_text, list_length);
    area[list_length] = 0;
    if (settings_block.save_input() && with_input) {
        put32(b + kProjectBodyOffInputPosition, static_cast<uint32_t>(input_position));
        const size_t at = list_length + 1;
        const char* line = line_buffer ? line_buffer : "";
        if (at < strings_length) {
            const size_t n = ::strnlen(line, strings_length - at - 1);
            std::memcpy(area + at, line, n);
            area[at + n] = 0;
        }
    }
    put16(b, kProjectBodySignature);
}

short CEngine::WriteProject(short kind, int32_t stamp, const char* name) {
    project_error = 0;
    const int fd = name ? fwplat::open_named(name, O_WRONLY | O_CREAT | O_TRUNC, 0600) : -1;
    if (fd < 0) return project_error = kProjectFileError;
    auto fail = [&](short code) {
        ::close(fd);
        free_body(project_body);
        return project_error = code;
    };

    BuildProjectHeader(project_header, kind, stamp);
    if (::write(fd, project_header, kProjectHeaderSize) != static_cast<ssize_t>(kProjectHeaderSize))
        return fail(kProjectFileError);

    // The dictionary option text goes through the dictionary system's
    // work text, as the command line's does.
    char own_text[kDicWorkBufferSize];
    char* list_text = GetDicEbuf();
    size_t list_size = kDicWorkBufferSize;
    if (!list_text) list_text = own_text;
    list_text[0] = '\0';
    FormatDictionaryOption(list_text, list_size);
    size_t e = std::strlen(list_text) + 1;
    if (settings_block.save_input())
        e += (line_buffer ? ::strnlen(line_buffer, kLineBufferSize - 1) : 0) + 1;

    free_body(project_body);
    project_body = new (std::nothrow) ProjectBody;
    if (!project_body) return fail(kProjectNoMemory);
    project_body->size = kProjectBodyFixed + e;
    project_body->bytes = static_cast<uint8_t*>(std::calloc(project_body->size + 1, 1));
    if (!project_body->bytes) return fail(kProjectNoMemory);
    BuildProjectBody(kind, static_cast<uint16_t>(e), list_text);

    const ssize_t body_size = static_cast<ssize_t>(project_body->size);
    if (::write(fd, project_body->bytes, project_body->size) != body_size)
        return fail(kProjectFileError);
    put32(project_header + kProjectOffLength,
          static_cast<uint32_t>(kProjectHeaderSize + project_body->size));
    if (::lseek(fd, 0, SEEK_SET) != 0 ||
        ::write(fd, project_header, kProjectHeaderSize) != static_cast<ssize_t>(kProjectHeaderSize))
        return fail(kProjectFileError);
    free_body(project_body);
    if (::close(fd) != 0) return project_error = kProjectFileError;
    return 0;
}

short CEngine::SaveProject(short mode) {
    BindSettings();
    DeriveProjectFileNames(settings_block.project_path());
    if (mode != 0) settings_block.set_project_save_mode(mode);
    const std::string path = settings_block.project_path();
    return SaveProjectAs(mode, path.c_str(), settings_block.output_name());
}

short CEngine::SaveProjectAs(short kind, const char* path, const char* output_name) {
    const int16_t save_mode = settings_block.project_save_mode();
    if (save_mode == 0 || !path) return 0;
    const bool named_project = IsProjectFileName(path);
    if (save_mode != 1 && !named_project) return 0;
    char target[kPathMax];
    std::snprintf(target, sizeof target, "%s", path);
    if (!named_project) {
        const char* base =
            (output_name && iequal(output_name, "UNTITLED")) ? "UNTITLED.OUT" : output_name;
        target[0] = '\0';
        MakeFileName(base, target, "PRO", sizeof target);
        if (!target[0]) return 0;
    }
    return WriteProject(kind, 0, target);
}
