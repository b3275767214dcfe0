// The program's dictionary system and its dictionary lists.
//
// A dictionary list is 10 entries {priority, owned name}; a NULL name ends
// a list as it is written, and an entry with a NULL name is empty (-C3
// sets entry 3 alone).  The command line (-C), the project reader and the
// default list all write the current list, which LoadDictionaries then
// loads into the system, entry by entry.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "app/engine.h"
#include "app/messages.h"
#include "dict/dicsys.h"
#include "text/listfile.h"
#include "text/util.h"

namespace {

const char* const kDefaultDictionaryNames[4] = {"basedeen.dic", "baseende.dic", "baseen.dig",
                                                "basede.dig"};

char upper_first(const char* text) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

bool has_separator(const char* name) { return std::strchr(name, '/') || std::strchr(name, '\\'); }

void free_list_names(DicListEntry* list) {
    if (!list) return;
    for (int i = 0; i < kDicListSlots; ++i) {
        std::free(list[i].name);
        list[i].name = nullptr;
    }
}

}  // namespace

short CEngine::CreateDicSystem(short mode) {
    dic_system = CreateDictionarySystem(mode, settings_block.direction());
    if (!dic_system) return 0;
    if (settings_block.program_kind() == 2 && !CreateDicLists()) {
        DestroyDictionarySystem(dic_system);
        dic_system = nullptr;
        return 0;
    }
    return 1;
}

void CEngine::DestroyDicSystem() {
    if (settings_block.program_kind() == 2) FreeDicLists();
    DestroyDictionarySystem(dic_system);
    dic_system = nullptr;
}

short CEngine::CreateDicLists() {
    for (int i = 0; i < kDicListCount; ++i) {
        if (!dic_lists[i]) {
            dic_lists[i] =
                static_cast<DicListEntry*>(std::calloc(kDicListSlots, sizeof(DicListEntry)));
            if (!dic_lists[i]) return 0;
        }
    }
    dic_list_main = dic_lists[0];
    dic_list_current = dic_list_main;
    return 1;
}

void CEngine::FreeDicLists() {
    // The names are freed with their lists, so nothing is left behind.
    for (int i = 0; i < kDicListCount; ++i) {
        free_list_names(dic_lists[i]);
        std::free(dic_lists[i]);
        dic_lists[i] = nullptr;
    }
    dic_list_main = dic_list_current = nullptr;
}

DictionarySystem* CEngine::GetDicSystem() { return dic_system; }

CListFile* CEngine::GetListFile() { return engine ? engine->list_file : nullptr; }

char* CEngine::GetDicGbuf() { return dic_system ? lt_dic_get_gbuf(dic_system) : nullptr; }
char* CEngine::GetDicEbuf() { return dic_system ? lt_dic_get_ebuf(dic_system) : nullptr; }

void CEngine::SetListEntry(int index, DicListEntry* list, const char* name) {
    if (!list || index < 0 || index >= kDicListEntries || !name) return;
    char path[kPathMax];
    if (std::snprintf(path, sizeof path, "%s%s", settings_block.lib_dir(), name) >=
        static_cast<int>(sizeof path))
        return;  // a path that does not fit is refused, never cut
    if (list[index].name) {
        if (dic_system) dic_unload(dic_system, list[index].name, 0);
        std::free(list[index].name);
    }
    list[index].name = fw_misc_strdup(path);
    std::free(list[index + 1].name);
    list[index + 1].name = nullptr;
}

short CEngine::OpenDefaultDictionaries(DicListEntry* list) {
    if (dictionaries_given == 0) {
        if (dic_list_main) {
            SetListEntry(0, dic_list_main, kDefaultDictionaryNames[0]);
            dic_list_main[0].priority = 0;
            SetListEntry(1, dic_list_main, kDefaultDictionaryNames[2]);
            dic_list_main[1].priority = 1;
        }
        LoadDictionaries(dic_list_current, 1);
    } else {
        // "-C3 c.dic" alone sets entry 3 beside the default dictionaries,
        // which keep the entries it does not name; "-C0 my.dic" takes the
        // place of the first.
        if (dictionary_defaults_kept && dic_list_current) {
            const struct {
                int index;
                const char* name;
            } defaults[] = {{0, kDefaultDictionaryNames[0]}, {1, kDefaultDictionaryNames[2]}};
            for (const auto& d : defaults) {
                DicListEntry& e = dic_list_current[d.index];
                char path[kPathMax];
                if (e.name || std::snprintf(path, sizeof path, "%s%s", settings_block.lib_dir(),
                                            d.name) >= static_cast<int>(sizeof path))
                    continue;
                e.name = fw_misc_strdup(path);
                e.priority = static_cast<uint8_t>(d.index);
            }
        }
        LoadDictionaries(list ? list : dic_list_current, 1);
    }
    RenumberDictionaries();
    subject_count = 0;
    return 1;
}

short CEngine::LoadDictionaries(DicListEntry* list, short report) {
    if (!list) list = dic_list_current;
    short result = 0;
    // An entry that holds no name is passed over: "-C3 c.dic" after a list
    // of one leaves entries 1 and 2 empty, and c.dic is loaded all the same.
    for (int i = 0; list && i < kDicListEntries; ++i) {
        if (!list[i].name) continue;
        char path[kPathMax];
        const char* name = list[i].name;
        bool fits = true;
        if (has_separator(name))
            fits = std::snprintf(path, sizeof path, "%s", name) < static_cast<int>(sizeof path);
        else
            fits = std::snprintf(path, sizeof path, "%s%s", settings_block.lib_dir(), name) <
                   static_cast<int>(sizeof path);
        DicFile* loaded = (fits && dic_system) ? dic_load(dic_system, static_cast<uint8_t>(i + 1),
                                                          path, list[i].priority)
                                               : nullptr;
        const std::string why = !fits         ? "the path is too long"
                                : !dic_system ? "no dictionary system"
                                              : dic_error_reason();
        // A project loads its list before the defaults are settled, so the
        // same file may be tried twice: it is reported once.
        if (!loaded && report) {
            // The message, then what the system or the file says is wrong.
            char message[kPathMax + 64];
            std::snprintf(
                message, sizeof message,
                run_message(kRunDictionaryNotLoaded, settings_block.messages_russian() != 0),
                fits ? path : name);
            if (ReportNotLoaded(fits ? path : name,
                                std::string(message) + (why.empty() ? "" : ": " + why)))
                result = 1;
        }
    }
    dictionaries_given = 0;
    dictionary_defaults_kept = false;
    dictionary_count = 0;
    return result;
}

bool CEngine::ReportNotLoaded(const std::string& shown, const std::string& message) {
    if (std::find(reported_dictionaries.begin(), reported_dictionaries.end(), shown) !=
        reported_dictionaries.end())
        return false;
    reported_dictionaries.push_back(shown);
    PrintMessage(message.c_str());
    ++dictionary_troubles;
    return true;
}

int CEngine::DictionaryTroubles() {
    ReportDictionaryDamage();
    return dictionary_troubles;
}

void CEngine::ReportDictionaryDamage() {
    if (dic_damage_count() == damage_seen) return;
    damage_seen = dic_damage_count();
    for (const DicDamage& d : dic_take_damage()) {
        std::fprintf(stderr, "\nDictionary %s is damaged: %s\n", d.name.c_str(), d.what.c_str());
        ++dictionary_troubles;
    }
}

void CEngine::RenumberDictionaries() {
    if (!dic_system) return;
    int16_t number = 1;
    QUE** queues[3] = {dic_system->queue1, dic_system->queue2, dic_system->queue3};
    for (QUE** q : queues) {
        for (QUE* e = q[0]; e; e = e->next) {
            e->prio = static_cast<uint8_t>(number);
            e->id = number;
            ++number;
        }
    }
}

namespace {

// Queue 1, 2 or 3 of the system.  The saved sets name queues 4 and 5, but
// the system keeps every dictionary in one of its three queues (dic_load
// sorts it by kind and language), so those two are always empty: NULL.
QUE** system_queue(DictionarySystem* sys, int queue) {
    switch (queue) {
        case 1:
            return sys->queue1;
        case 2:
            return sys->queue2;
        case 3:
            return sys->queue3;
        default:
            return nullptr;
    }
}

}  // namespace

int CEngine::FillListFromQueue(int start, DicListEntry* list, int queue) {
    if (!dic_system || !list) return start;
    QUE** q = system_queue(dic_system, queue);
    int i = start;
    for (QUE* e = q ? q[0] : nullptr; e && i < kDicListEntries; e = e->next, ++i) {
        DicFile* d = reinterpret_cast<DicFile*>(e);
        std::free(list[i].name);
        list[i].name = fw_misc_strdup(d->name);
        list[i].priority = d->mode;
    }
    if (i < kDicListSlots) {
        std::free(list[i].name);
        list[i].name = nullptr;
    }
    return i;
}

short CEngine::ListLoadedDictionaries(DicListEntry* list) {
    const short letter = settings_block.mode_letter();
    if (letter != 0 && letter != 'X') return 0;
    if (!list) list = dic_list_main;
    const int next = FillListFromQueue(0, list, 1);
    const char first = upper_first(settings_block.direction());
    if (first == 'E' || first == 'D' || first == 'P' || first == 'F')
        FillListFromQueue(next, list, 2);
    else
        FillListFromQueue(next, list, 3);
    return 0;
}

// Queues 4 and 5 never hold a dictionary (see system_queue): there is
// nothing to unload, and both stay empty.
short CEngine::UnloadQueues45() { return 0; }

namespace {

short save_queue_set(CEngine& e, DicListEntry* first, DicListEntry* second) {
    if (!first || !second) return 0;
    return static_cast<short>(e.FillListFromQueue(0, first, 4) | e.FillListFromQueue(0, second, 5));
}

short reload_queue_set(CEngine& e, DicListEntry* first, DicListEntry* second) {
    e.UnloadQueues45();
    if (!first || !second) return 0;
    const short from_second = e.LoadDictionaries(second, 1);
    return static_cast<short>(from_second | e.LoadDictionaries(first, 1));
}

}  // namespace

short CEngine::SaveQueueSet1() { return save_queue_set(*this, dic_lists[1], dic_lists[2]); }
short CEngine::ReloadQueueSet1() { return reload_queue_set(*this, dic_lists[1], dic_lists[2]); }
short CEngine::SaveQueueSet2() { return save_queue_set(*this, dic_lists[3], dic_lists[4]); }
short CEngine::ReloadQueueSet2() { return reload_queue_set(*this, dic_lists[3], dic_lists[4]); }

short CEngine::ParseDictionaryOption(const char* selector, const char* list) {
    DicListEntry* entries = dic_list_current;
    if (!entries || !selector || !list) return 0;
    static const char kCut[] = ";, \t)";
    const bool slot_form = std::isdigit(static_cast<unsigned char>(selector[0])) != 0;
    int index;
    if (slot_form) {
        index = selector[0] - '0';
        // Set alone, without a list given before it, the entry goes beside
        // the default dictionaries (see OpenDefaultDictionaries).
        if (dictionaries_given == 0) dictionary_defaults_kept = true;
    } else {
        dictionary_defaults_kept = false;
        if (dictionary_count == 0) {
            for (int i = 0; i < kDicListEntries; ++i) {
                if (entries[i].name) {
                    if (dic_system) dic_unload(dic_system, entries[i].name, 0);
                    std::free(entries[i].name);
                    entries[i].name = nullptr;
                }
            }
        }
        index = dictionary_count;
    }
    const char* p = list;
    while (*p && index < kDicListEntries) {
        while (*p && std::strchr(kCut, *p)) ++p;
        if (!*p) break;
        const char* b = p;
        while (*p && !std::strchr(kCut, *p)) ++p;
        const size_t len = static_cast<size_t>(p - b);
        if (len >= kPathMax) continue;  // a name that cannot be a path is passed over
        char item[kPathMax];
        std::memcpy(item, b, len);
        item[len] = '\0';
        if (entries[index].name) {
            if (dic_system) dic_unload(dic_system, entries[index].name, 0);
            std::free(entries[index].name);
            entries[index].name = nullptr;
        }
        int priority = 0;
        if (char* colon = std::strrchr(item, ':')) {
            *colon = '\0';
            priority = std::atoi(colon + 1);
        }
        entries[index].priority = static_cast<uint8_t>(priority);
        entries[index].name = fw_misc_strdup(item);
        if (slot_form) break;
        ++index;
        std::free(entries[index].name);
        entries[index].name = nullptr;
        ++dictionary_count;
    }
    // A list of more than ten keeps its first ten; they are the list in use
    // all the same, so the default list must not replace them.
    dictionaries_given = 1;
    if (!slot_form && index >= kDicListEntries) return 0;
    return 1;
}

void CEngine::FormatDictionaryOption(char* out, size_t out_size) {
    if (!out || out_size == 0) return;
    DicListEntry* entries = dic_list_current;
    if (!entries) return;
    char direction[5] = {0};
    std::strncpy(direction, settings_block.direction(), 4);
    for (char* c = direction; *c; ++c)
        *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    bool first = true;
    for (int i = 0; i < kDicListEntries; ++i) {
        if (!entries[i].name) continue;
        const size_t used = std::strlen(out);
        if (used + 1 >= out_size) return;
        if (first)
            std::snprintf(out + used, out_size - used, "\n-C%s %s:%d", direction, entries[i].name,
                          entries[i].priority);
        else
            std::snprintf(out + used, out_size - used, ";%s:%d", entries[i].name,
                          entries[i].priority);
        first = false;
    }
}

short CEngine::CreateListFile() {
    list_file = new (std::nothrow) CListFile(0);
    return list_file ? 1 : 0;
}

void CEngine::DeleteListFile() {
    delete list_file;
    list_file = nullptr;
}
