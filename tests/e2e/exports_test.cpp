// Both programs export the engine's interface by name, the names that
// programs/engine_exports.map lists and no others, and that list holds the
// whole interface: every member of every family written down below, and
// none of the engine's own helpers.  The names are read from the dynamic
// symbol table of the built executables, the table the dynamic linker looks
// names up in, by the build's own nm.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The names the executable defines in its dynamic symbol table, demangled
// ("CEngine::Run(short, char const*, char const*)", "vtable for CEngine",
// "de_en_engine").  A name with a version ("stdout@GLIBC_2.2.5") is the C
// library's, copied into the program for it: not the program's own; so is
// an object whose name begins with two underscores, the name space of the
// compiler's and the libraries' own (the sanitizers' runtime copies such
// objects into a program built with them).
std::set<std::string> exported_names(const std::string& program, std::string* error) {
    // The build supplies FW_NM as a string literal, which is pasted into the command. -D reads the
    // dynamic symbol table, -C demangles, and --defined-only drops names the program only imports,
    // so each line left is something the executable itself provides. The quotes keep a path with
    // spaces in one piece. 2>&1 folds nm's complaints into the same stream, so they reach the
    // error text below.
    const std::string cmd = "'" FW_NM "' -D -C --defined-only '" + program + "' 2>&1";
    std::set<std::string> names;
    // popen runs the command through the shell. A null result means the process could not be
    // started at all. If nm starts and then fails, pclose reports that instead.
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) {
        *error = "cannot run " + cmd;
        return names;
    }
    // The whole output is gathered before any parsing, so pclose's status is known first. fgets
    // stops at a newline or after 4095 bytes, so a long demangled name may arrive in pieces, but
    // appending every piece rebuilds the text unchanged.
    std::string out;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p) != nullptr) out += buf;
    // A nonzero status sets the error to the first 200 characters nm printed; with stderr folded
    // in, that is usually its message. Parsing still goes on, and the empty-set check below leaves
    // this first error in place.
    if (pclose(p) != 0) *error = cmd + ": " + out.substr(0, 200);
    // Lines of address, kind letter and name.
    std::istringstream lines(out);
    // Each line reads like "0000000000401234 T de_en_engine". The first space ends the address,
    // the kind letter sits one past it, and the name starts three past it, after a second space.
    // For that line kind is 16 and the name starts at 19. A line with no space, or too short to
    // reach a name, is skipped.
    for (std::string line; std::getline(lines, line);) {
        const size_t kind = line.find(' ');
        if (kind == std::string::npos || kind + 3 > line.size()) continue;
        const std::string name = line.substr(kind + 3);
        // Two leading underscores mark a library object only when the demangled name has no
        // argument list. A C++ function keeps its parentheses and so stays, which the interface
        // list below relies on for its __-prefixed names such as __strlwr.
        const bool library_object = name.rfind("__", 0) == 0 && name.find('(') == std::string::npos;
        if (name.find('@') == std::string::npos && !library_object) names.insert(name);
    }
    // Reporting an empty table as an error stops the tests at one clear message instead of one
    // failure per expected name. An earlier error from popen or nm takes precedence over this one.
    if (error->empty() && names.empty()) *error = program + ": no dynamic symbols";
    return names;
}

// The names of the map's global part: the quoted C++ names and the plain
// names of global objects.
std::set<std::string> listed_names(std::string* error) {
    // The map's path comes from the build's FW_SOURCE_DIR. If the file cannot be opened, nothing
    // is read and the text stays empty, so the search for the local part below reports the error.
    std::ifstream f(FW_SOURCE_DIR "/programs/engine_exports.map");
    std::stringstream ss;
    ss << f.rdbuf();
    std::string text =
        std::regex_replace(ss.str(), std::regex(R"(/\*[^*]*\*+([^/*][^*]*\*+)*/)"), "");
    // In a version script, everything after local: is hidden; only the text before it names
    // exports. Without local: the error is set, and substr with npos keeps the whole text. The
    // names are still collected, but the test stops on the error.
    const size_t local = text.find("local:");
    if (local == std::string::npos) *error = "the map has no local part";
    text = text.substr(0, local);
    std::set<std::string> names;
    // A quoted entry, as written inside an extern "C++" block, ends in a quote and a semicolon.
    // The capture is the text between the quotes. So the map must spell each C++ name exactly as
    // nm -C prints it, parameters included, for the first test's exact comparison to match.
    const std::regex quoted(R"re("([^"]*)";)re");
    for (std::sregex_iterator m(text.begin(), text.end(), quoted), end; m != end; ++m)
        names.insert((*m)[1]);
    // The quoted entries are removed before the plain scan. Otherwise an identifier followed by a
    // semicolon inside a quoted signature could be caught a second time as a plain name.
    const std::string plain_part = std::regex_replace(text, quoted, "");
    // A plain name must be the first thing on its line and end in a semicolon, as in "
    // de_en_engine;". Lines such as "global:", "extern "C++" {" and "};" have no identifier
    // directly followed by a semicolon, so they are skipped. Without a multiline flag ^ matches
    // only at the very start of the text, hence the newline alternative. A second name on the same
    // line is not caught.
    const std::regex plain(R"((?:^|\n)\s*([A-Za-z_][A-Za-z0-9_]*);)");
    for (std::sregex_iterator m(plain_part.begin(), plain_part.end(), plain), end; m != end; ++m)
        names.insert((*m)[1]);
    // The error is set only if nothing earlier went wrong, so a missing local part stays the
    // reported cause.
    if (error->empty() && names.empty()) *error = "the map lists no name";
    return names;
}

// A name up to its argument list.
std::string bare(const std::string& name) { return name.substr(0, name.find('(')); }

// Compares bare forms, so a wanted name matches any of its overloads. For example, bare cuts
// "CEngine::Run(short, char const*, char const*)" to "CEngine::Run", while a name with no
// parenthesis, like "main", is compared whole because find yields npos. The comparison is exact,
// so "main" does not match "engine_main".
bool holds_name(const std::set<std::string>& names, const std::string& want) {
    for (const std::string& n : names)
        if (bare(n) == want) return true;
    return false;
}

// The engine's interface, family by family: every function, class member and
// global object that makes it up, named up to the argument list (a name
// stands for all its overloads).  This is what the interface must hold,
// written down on its own: a name that the map leaves out, and so neither
// program exports, is missing here too.
struct Family {
    // The family's label, printed with any member found missing so the failure says which part of
    // the interface it belongs to.
    const char* name;
    // A raw string of members named up to their argument lists. interface_names splits it on white
    // space, so line breaks and indentation carry no meaning.
    const char* members;  // separated by white space
};

// Each member is checked by bare name only, so any one exported overload satisfies it. A name
// listed in two families, or both here and among the accessors, fails the duplicate check of the
// second test.
const Family kFamilies[] = {
    {"code pages, character classes, compares, transcription and transliteration", R"(
         GetDeConsonant GetDeVowel GetEnConsonant GetEnVowel GetRuConsonant GetRuVowel
         InvertLanguages IsDeConsonant IsDeVowel IsEnConsonant IsEnVowel IsRuConsonant
         IsRuVoiceLessConsonant IsRuVoicedConsonant IsRuVowel IsSourceApostrophe IsSourceComma
         IsSourceDash IsSourcePunct IsSourceQmark IsUCharAlpha ToRuVoiceLessConsonant
         ToRuVoicedConsonant __strlwr __strupr __tolower __toupper _ansitoiso _ansitokoi8
         _ansitooem _isalnum _isalpha _iscntrl _isdigit _islower _isotoansi _isotooem _isspace
         _isupper _isxdigit _koi8toansi _koi8tooem _mactooem _oemtoansi _oemtoiso _oemtokoi8
         _oemtomac _ruansitooem _ruoemtoansi fw_codr_accompare fw_codr_ansi_ee fw_codr_ansi_oe
         fw_codr_ansi_ss fw_codr_base_member fw_codr_create_spec_chars fw_codr_get_internal_code
         fw_codr_is_buf_ru_language fw_codr_is_language fw_codr_is_spec_char fw_codr_oem_ee
         fw_codr_oem_ss fw_codr_taccompare fw_locl_is_de_language fw_locl_is_en_language
         fw_locl_is_ru_language fw_locl_language fw_word_is_rus_language isansialnum isansialpha
         isansilower isansiupper isapostrophe ischalpha ischlower ischpunct ischupper iscomma
         isdash isoemalnum isoemalpha isoemlower isoemupper isqmark isruansialnum isruansialpha
         isruansilower isruansiupper isruoemalnum isruoemalpha isruoemlower isruoemupper isrvowel
         isvowel lat_oem_abc_index lat_oem_index_abc latin_index_order latin_pairs_ansi
         latin_pairs_oem ru_oem_abc_index ru_oem_index_abc russian_letters stransilwr
         stransitoiso stransitokoi8 stransitooem stransiupr strdicansitooem strdicoemtoansi
         strisotoansi strisotooem strkoi8toansi strkoi8tooem strlat strlat_char strlatcase
         strlatcase_char strlatx strlatx_char strmactooem stroemacmp stroemaicmp stroemancmp
         stroemanicmp stroemicmp stroemlwr stroemnicmp stroemtoansi stroemtoiso stroemtokoi8
         stroemtomac stroemupr strruansilwr strruansitooem strruansiupr strrumactooem
         strruoemicmp strruoemlwr strruoemnicmp strruoemtoansi strruoemtomac strruoemupr strrus
         strrus_char strruscase strruscase_char toansilower toansiupper tooemlower tooemupper
         toruansilower toruansiupper toruoemlower toruoemupper xliterate xliterate_letter
)"},
    {"the tokenizer, list files and word buffers", R"(
         ChangeWord _LoadBuffer _SaveBuffer fw_comm_find_word_in_buffer fw_comm_find_word_in_list
         CFindBuffer::Add CFindBuffer::Allocate CFindBuffer::Clear CFindBuffer::Concat
         CFindBuffer::Find CFindBuffer::First CFindBuffer::Free CFindBuffer::GetBuffer
         CFindBuffer::GetCorrected CFindBuffer::GetModified CFindBuffer::GetWordFor
         CFindBuffer::GetWordTo CFindBuffer::Load CFindBuffer::Next CFindBuffer::Replace
         CFindBuffer::Save CFindBuffer::SetBuffer CFindBuffer::SetCorrected
         CFindBuffer::SetModified CListFile::AllocateList CListFile::Find CListFile::First
         CListFile::FreeList CListFile::GetCurrentItem CListFile::GetList CListFile::GetWord
         CListFile::GetWordFor CListFile::GetWordTo CListFile::Load CListFile::Next
         CListFile::_LoadList CStrLex::First CStrLex::Get CStrLex::LastBegin CStrLex::LastEnd
         CStrLex::LastLen CStrLex::Next CStrLex::SetPic
)"},
    {"file, memory, number and text utilities", R"(
         GetExt GetFileName HasWildCards Message_Box MsgBox SetExt beep convert_lnumber
         convert_number fw_misc_calloc fw_misc_file_close fw_misc_file_copy fw_misc_file_create
         fw_misc_file_fclose fw_misc_file_fopen fw_misc_file_fseek fw_misc_file_ftell
         fw_misc_file_lseek fw_misc_file_open fw_misc_file_read fw_misc_file_rename
         fw_misc_file_tell fw_misc_file_unlink fw_misc_file_write fw_misc_flflush fw_misc_free
         fw_misc_malloc fw_misc_not_empty_file fw_misc_realloc fw_misc_strdup hex_to_byte
         init_header insfst isflex isiflex msg_box set_pathsep split_path strcatrn
)"},
    {"queues and word records", R"(
         GetExtSyn GetInf GetNextPart change_seg change_wrd clrmque clrque clrtrans clrwque
         copysynw del_did_in_que del_in_que delque deque deque_back did_in_que enque enque_back
         enque_dlm enque_prio enque_prio_back enque_word enque_word2 enque_word2r er_get_rgram_gt
         free_mm free_wrd fw_wrds_get_max_words fw_wrds_set_max_words get_tran_wc get_tran_wcr
         id_in_que in_wordlex initque insert_wrd move_seg re_get_egram_gt skipsem skipsemr swab1
         wrdsemcmp
)"},
    {"grammar codes, word attributes and their writers", R"(
         c_case er_get_wgram er_set_egram er_set_rgram er_set_vgram get_equ get_rgramc
         get_semantics re_get_wgram re_set_egram re_set_rgram re_set_vgram set_crgram
         set_semantics wnprintf wrque wrsegs x_case xv_syn
)"},
    {"semantic labels and word lists", R"(
         GetLabMask LookupLabel SetWordLabelMask get_sem1 get_sem1r print_tab save_entry save_new
         save_rus sem_parse skipsems skipsemsr srt_tab
)"},
    {"dictionary files and the dictionary system", R"(
         ArtLenX CreateDictionarySystem DestroyDictionarySystem GetDataX2 GetDataX2Mem GetDataX3
         GetDataX3Mem GetDataXFile GetDataXMem Index0 Index1 IsValidLetterForIndex1
         IsValidWordBegin LetterNumberX LetterOffsetX OffsetX PrintAllOffsets SetDataX2Mem
         SetDataX3Mem SetDataXMem clr_dic_que dic_find dic_find_rest dic_get_next dic_load
         dic_open_file_header dic_que_first dic_que_next dic_que_next_back dic_unload dicclose
         dicfind dicnext dicopen dicopensys fw_dict_chk_csd fw_dict_clr_dic_que fw_dict_dic_errno
         fw_dict_errno fw_dict_is_valid_char fw_dict_is_valid_char1
         fw_dict_is_valid_en_word_begin fw_dict_is_valid_ru_word_begin fw_dict_set_csd
         fw_word_set_dic_properties is_dic_que1_dirty is_dic_que_dirty lt_dic_get_ebuf
         lt_dic_get_gbuf
)"},
    {"the kernel and the engine-handler table", R"(
         FWEngine FreeEngineHandler FreeHandler GetNewEngineHandler GetNewHandler SetFWEngine
         engine_handlers fw_comm_free_kernel fw_comm_init_kernel fw_data_free fw_data_init
         kernel_dic_system kernel_engine kernel_settings
)"},
    {"the program object: start-up, options, projects, dictionaries, word files, messages", R"(
         CheckProjectHeader MakeFileName ProjectHeaderChecksum common_messages press_key_messages
         project_stamp run_messages_en run_messages_ru ui_messages_en ui_messages_ru
         CEngine::ApplyProjectBody CEngine::AskYesNoCancel CEngine::BindSettings
         CEngine::BuildProjectBody CEngine::BuildProjectHeader CEngine::ClearSettings
         CEngine::Close CEngine::CloseKernel CEngine::CloseLogFiles CEngine::CreateDicLists
         CEngine::CreateDicSystem CEngine::CreateFindBuffers CEngine::DeleteFindBuffers
         CEngine::DeriveProjectFileNames CEngine::DestroyDicSystem CEngine::FillListFromQueue
         CEngine::Finish CEngine::FormatDictionaryOption CEngine::FormatStatistics
         CEngine::FreeDicLists CEngine::FreeLabelTables CEngine::GetActiveDirection
         CEngine::GetChangesBuffer CEngine::GetCommandResult CEngine::GetDicEbuf
         CEngine::GetDicGbuf CEngine::GetDicSystem CEngine::GetDirection
         CEngine::GetDirectionCopy CEngine::GetInputCodeName CEngine::GetInputMargins
         CEngine::GetLabelCount CEngine::GetListFile CEngine::GetOutputCodeName
         CEngine::GetOutputMargins CEngine::GetSettingsBlock CEngine::GetSourceLanguage
         CEngine::GetStopWordsBuffer CEngine::GetTargetLanguage CEngine::Init CEngine::InitEngine
         CEngine::IsActiveSourceLanguage CEngine::IsDeLanguage CEngine::IsEnLanguage
         CEngine::IsRuLanguage CEngine::IsSourceLanguage CEngine::IsStopWord
         CEngine::IsTargetLanguage CEngine::ListLoadedDictionaries CEngine::LoadCurrentProject
         CEngine::LoadDictionaries CEngine::LoadProject CEngine::LogUnknownWord
         CEngine::LogUnknownWord2 CEngine::NextOptionToken CEngine::NormaliseConsoleNames
         CEngine::OpenDefaultDictionaries CEngine::OpenKernel CEngine::OpenLogFiles
         CEngine::ParseDictionaryOption CEngine::ParseNameList CEngine::PrintMessage
         CEngine::ProcessCommandLine CEngine::ProcessOptionLine CEngine::ReadOptionFile
         CEngine::ReadProject CEngine::ReloadQueueSet1 CEngine::ReloadQueueSet2
         CEngine::RenumberDictionaries CEngine::ResetLabelTable CEngine::ResetSession
         CEngine::ResetStatistics CEngine::Run CEngine::SaveProject CEngine::SaveProjectAs
         CEngine::SaveQueueSet1 CEngine::SaveQueueSet2 CEngine::SetActiveDirection
         CEngine::SetDefaultFileNames CEngine::SetDefaultSettings CEngine::SetDirection
         CEngine::SetDirectionCopy CEngine::SetDirectionText CEngine::SetDirectories
         CEngine::SetFindText CEngine::SetInputCodeByLetter CEngine::SetInputMargins
         CEngine::SetListEntry CEngine::SetOption CEngine::SetOutputCodeByLetter
         CEngine::SetOutputMargins CEngine::SetTargetText CEngine::ShowBanner
         CEngine::ShowTextFile CEngine::Shutdown CEngine::SwitchActiveForWord
         CEngine::SwitchCopyForWord CEngine::UnloadQueues45 CEngine::WriteProject
         CEngine::WriteSourceText CEngine::WriteTargetText CEngine::WriteTrailer
)"},
    {"finders", R"(
         CDeFinder::ContinueSearchAfterMorphAnalys CDeFinder::ConvertAccent
         CDeFinder::DefUnknownWord CDeFinder::GetGram CDeFinder::HandleWc CDeFinder::IsSynMorphOk
         CDeFinder::MorphAnalys CDeFinder::MorphCorr CDeFinder::MorphCorr1 CDeFinder::OpenFinder
         CDeFinder::SetDicMode CDeFinder::WcMorphCorr CDeFinder::WordMorphFlexFound
         CDeFinder::XLiterate CFinder::CloseFinder CFinder::ContinueSearchAfterMorphAnalys
         CFinder::ContrAnalys CFinder::ConvertAccent CFinder::DefUnknownWord
         CFinder::DefineFindWc CFinder::FindWc CFinder::FindWcw CFinder::FindWord
         CFinder::FindWordComb CFinder::FindWords CFinder::FindWordsw CFinder::FindWordw
         CFinder::GetAccent CFinder::GetCurrentDicHandler CFinder::GetGram CFinder::GetModel
         CFinder::GetSource CFinder::HandleWc CFinder::IsSynMorphOk CFinder::MorphAnalys
         CFinder::MorphCorr CFinder::MorphCorr1 CFinder::MorphMerge CFinder::OpenFinder
         CFinder::PrefAnalys CFinder::PrefAnalysCorr CFinder::SetAccent
         CFinder::SetCurrentDicHandler CFinder::SetDicMode CFinder::SetDicQue CFinder::StrLwr
         CFinder::WcMorphCorr CFinder::WordMorphFlexFound CFinder::XLiterate CFinder::lexcmp
         CFinder::strflx CFinder::stricmp
)"},
    {"parser classes and their tables", R"(
         UngroupWords bullet_patterns grammar1_final_rules grammar1_group_rules grammar1_rules
         grammar3_rules grammar3_segment_rules question_rules segment_rules
         CEnglishParser::ApplyWordRules CEnglishParser::GrammarPass1 CEnglishParser::GrammarPass3
         CEnglishParser::QuestionTransform CEnglishParser::ReorderSegments
         CEnglishParser::WordPatternPass CParser::AllInSet CParser::AnyInSet
         CParser::ApplyTemplate CParser::ApplyWordRules CParser::ApplyWordTemplate
         CParser::BuildWordArray CParser::CloseParser CParser::GrammarPass1 CParser::GrammarPass3
         CParser::GroupPhrases CParser::GroupSegments CParser::GroupSentencePhrases
         CParser::GroupSentenceSegments CParser::GroupSentenceWords CParser::GroupWords
         CParser::InsertGroup CParser::InsertWord CParser::IsRuLetter CParser::MatchAlternatives
         CParser::MatchAlternativesInSpan CParser::MatchGroups CParser::MatchPattern
         CParser::MatchWords CParser::MoveGroups CParser::MoveGroups2 CParser::MoveWords
         CParser::MoveWords2 CParser::NormalizeWord CParser::OpenParser CParser::Parse
         CParser::ParseBullets CParser::PrepareClasses CParser::QuestionTransform
         CParser::RefreshWords CParser::ReorderSegments CParser::ReservedCheck
         CParser::ReservedHook CParser::ReservedPass1 CParser::ReservedPass2
         CParser::SetWordClass CParser::SetWordClassAfterGap CParser::SwapGroups
         CParser::SwapWords CParser::UngroupQue CParser::UngroupSentence CParser::WordClassCorr
         CParser::WordEquals CParser::WordPatternPass CPhraseParser::GroupPhrases
         CPhraseParser::GroupSegments CPhraseParser::NormalizeWord CPhraseParser::PrepareClasses
)"},
    {"generator classes", R"(
         CEnGener::DoubleFinalConsonant CEnGener::ExpandTranslation CEnGener::InflectAlternatives
         CEnGener::InflectWord CEnGener::ResolveAlternative CEnGener::SelectVariant
         CGener::CloseGener CGener::ExpandTranslation CGener::FormPass CGener::HandleHWord
         CGener::InflectAlternatives CGener::InflectWord CGener::OpenGener CGener::SelectVariant
         CGener::TranslatePass
)"},
    {"the engine facade and the text pipeline", R"(
         de_en_engine CDeEnEngine::CloseEngine CDeEnEngine::OpenEngine CDeEnEngine::Translate
         CDeEnEngine::_FindWord CDeEnEngine::_FindWordw CDeEnEngine::_GetParadigm
         CDeEnEngine::_ParseBullets CEngine::ActiveAnsiToOem CEngine::ActiveOemToAnsi
         CEngine::AnsiToSourceOutput CEngine::AnsiToTargetOutput CEngine::AssembleOutputText
         CEngine::ClassifyToken CEngine::ConvertAccent CEngine::ConvertInput
         CEngine::ConvertOutput CEngine::ConvertTargetOutput CEngine::DetectInputCodePage
         CEngine::DetectLanguage CEngine::FindSentenceEnd CEngine::GetParadigm
         CEngine::GetTabEndsSentence CEngine::HandleLine CEngine::IsAbbreviation
         CEngine::IsGluedSentenceEnd CEngine::IsLeadingPunct CEngine::IsNoSentenceStart
         CEngine::IsSentenceStart CEngine::IsSourceAlpha CEngine::IsSourceLower
         CEngine::IsSourceUpper CEngine::IsTargetAlpha CEngine::IsTargetLower
         CEngine::IsTargetUpper CEngine::IsTrailingPunct CEngine::KeepLayout
         CEngine::KernelReserved CEngine::MeasureLine CEngine::ModeLetter CEngine::OpenInputFile
         CEngine::OpenOutputFile CEngine::OutputToAnsi CEngine::ParseBullets CEngine::ReadConsole
         CEngine::ReadInputFile CEngine::SetDicHandler CEngine::SetTabEndsSentence
         CEngine::SourceAnsiToIso CEngine::SourceAnsiToKoi8 CEngine::SourceAnsiToMac
         CEngine::SourceAnsiToOem CEngine::SourceIsoToAnsi CEngine::SourceIsoToOem
         CEngine::SourceKoi8ToAnsi CEngine::SourceKoi8ToOem CEngine::SourceMacToOem
         CEngine::SourceOemToAnsi CEngine::SourceOemToIso CEngine::SourceOemToKoi8
         CEngine::SourceOemToMac CEngine::SplitSentences CEngine::StrAnsiLwrSource
         CEngine::StrAnsiLwrTarget CEngine::StrAnsiUprSource CEngine::StrAnsiUprTarget
         CEngine::StrLwrSource CEngine::StrLwrTarget CEngine::StrUprSource CEngine::StrUprTarget
         CEngine::TargetAnsiToIso CEngine::TargetAnsiToKoi8 CEngine::TargetAnsiToMac
         CEngine::TargetAnsiToOem CEngine::TargetIsoToAnsi CEngine::TargetKoi8ToAnsi
         CEngine::TargetMacToAnsi CEngine::TargetOemToAnsi CEngine::TargetOemToIso
         CEngine::TargetOemToKoi8 CEngine::TargetOemToMac CEngine::ToSourceLower
         CEngine::ToSourceUpper CEngine::ToTargetLower CEngine::ToTargetUpper
         CEngine::TokeniseSentence CEngine::TranslateLines CEngine::TranslateSentence
         CEngine::WriteOutputLine CEngine::WriteSentence CEngine::WriteSourceLines
         CEngine::WriteText CEngine::WriteToOutputFile
)"},
};

// The classes of the interface, each with its constructors, destructor,
// virtual table and type information.
const char* const kClasses[] = {
    "CStrLex", "CListFile",     "CFindBuffer",    "CEngine", "CFinder",  "CDeFinder",
    "CParser", "CPhraseParser", "CEnglishParser", "CGener",  "CEnGener", "CDeEnEngine",
};

// The Get/Set family of CEngine over the settings record: CamelCase field
// names with a getter and a setter, with a getter only, with a setter only.
const char* const kSettingPairs = R"(
    HelpRussian MessagesRussian InputCodePage OutputCodePage NoHeader ModeLetter ProgramKind
    RunMode ProjectState SaveInput InitArg1 InitArg4 InitArg13 OptST OptE OptMM CapitalsLetter
    DictionaryPath PrefixListName StopWordsName InputKind InputName OutputName ProjectPath BinDir
    LibDir HelpFile StartDir TmpDir UnknownLogName UnknownLog2Name ChangesName SpellListName
    ThirdPath ProjectSaveMode OptQ OptQq Beep OptSI EchoOutput OptFL WriteSource OptWO
    WordPerLine OptP OptEE Reserved4736 OptM SaveNewWords OptUW OptAR SemanticLabels OutLeft
    OutRight Transliterate OptL OptLA InLeft InRight OptSM AllAlternatives OptWM NoParse
    ShowHeader Reserved4782 OptAt LineIsSentence OptEW SeparatorWidth UseSubjects ClassFilterOn
    ClassFilter SaveClasses NoTranslateOpen NoTranslateClose AltOpen AltClose StatCounts
    StatFound StatPercent StatSpeed StatTime StatCharge PriceText AutoSwitch LinesRead
    LinesWritten CharsRead Words Sentences UnknownWords UnknownSentences StartTime LastTime
    TranslateSeconds ElapsedSeconds Reserved162 Reserved164 Reserved184 Reserved196 Reserved202
    Reserved208 Reserved210 Reserved218 Reserved258 Reserved260 Reserved5642 Reserved5734
    Reserved5741 Reserved5745 Reserved5747 Reserved5749 Reserved262
)";
// Fields with a getter but no setter: each word gets only the CEngine::Get prefix.
const char* const kSettingGetters =
    "MaxLines LineLength Separator Reserved198 InputNamePtr OutputNamePtr";
// The one field with a setter and no getter, so only CEngine::SetPricePerWord is expected.
const char* const kSettingSetters = "PricePerWord";

// Every name the interface must hold, each with the family it belongs to.
std::vector<std::pair<std::string, std::string>> interface_names() {
    // Holds pairs of full expected name and family label. It is a vector rather than a set, so a
    // name produced twice survives to be caught by the duplicate check instead of being merged
    // silently.
    std::vector<std::pair<std::string, std::string>> names;
    // Splits the text on white space and puts the prefix in front of each word. For example,
    // "HelpRussian" with "CEngine::Get" becomes "CEngine::GetHelpRussian".
    auto add_words = [&](const char* text, const std::string& prefix, const std::string& family) {
        std::istringstream words(text);
        for (std::string w; words >> w;) names.emplace_back(prefix + w, family);
    };
    for (const Family& f : kFamilies) add_words(f.members, "", f.name);
    // Each class adds four names as nm -C prints them. The constructor and destructor appear as
    // "CEngine::CEngine" and "CEngine::~CEngine", whose bare forms cover every overload. The other
    // two are the "vtable for" and "typeinfo for" objects. Twelve classes give 48 names.
    for (const char* c : kClasses) {
        const std::string cls = c;
        for (const std::string& n :
             {cls + "::" + cls, cls + "::~" + cls, "vtable for " + cls, "typeinfo for " + cls})
            names.emplace_back(n, "classes");
    }
    // Every pair name is added twice, once with each prefix, while the getter-only and setter-only
    // lists take just one prefix each.
    add_words(kSettingPairs, "CEngine::Get", "settings accessors");
    add_words(kSettingPairs, "CEngine::Set", "settings accessors");
    add_words(kSettingGetters, "CEngine::Get", "settings accessors");
    add_words(kSettingSetters, "CEngine::Set", "settings accessors");
    return names;
}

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

// Compares the map and each program's table as full demangled names, parameters included, in both
// directions. An exported overload the map omits, or a listed signature that no longer exists,
// fails here even when the bare-name test passes.
TEST(Exports, EachProgramExportsExactlyTheListedNames) {
    std::string error;
    const std::set<std::string> listed = listed_names(&error);
    // An unreadable map stops the test before any program is examined, since every comparison
    // below would fail for the same reason.
    ASSERT_TRUE(error.empty()) << error;

    // Holds the first program's names, so the second program can be compared with them as a whole.
    std::set<std::string> first;
    // SCOPED_TRACE adds the program name to each failure reported within the loop body.
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        // FW_BIN_DIR is where the build puts both executables. error is shared across the loop,
        // but exported_names only ever sets it. The assertion below has already ended the test if
        // it was set, so each call starts with it empty.
        const std::set<std::string> names =
            exported_names(FW_BIN_DIR "/" + std::string(program), &error);
        ASSERT_TRUE(error.empty()) << error;
        // count on a set is 0 or 1; 0 means a listed name is missing from the program's table.
        for (const std::string& name : listed)
            EXPECT_EQ(names.count(name), 1u) << "not exported: " << name;
        // The reverse direction: anything the program exports beyond the map, once the library
        // names are dropped, fails here.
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

// Checks the interface by bare name against the list written in this file, independent of the map.
// It catches a name dropped from both the map and the programs, which the first test cannot see.
TEST(Exports, EachProgramExportsTheWholeInterfaceAndNoHelper) {
    // Every expected name must be unique. insert returns false as its second member when the name
    // is already present, so each extra occurrence is reported, such as a family member that the
    // accessor lists also produce.
    const auto wanted = interface_names();
    std::set<std::string> seen;
    for (const auto& [name, family] : wanted)
        EXPECT_TRUE(seen.insert(name).second) << "named twice: " << name;

    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        // Declared inside the loop, unlike in the first test, so each program starts with a fresh
        // error.
        std::string error;
        const std::set<std::string> names =
            exported_names(FW_BIN_DIR "/" + std::string(program), &error);
        ASSERT_TRUE(error.empty()) << error;
        std::set<std::string> bare_names;
        // Bare forms collapse overloads, so a count of one means at least one overload of the
        // wanted name is exported.
        for (const std::string& n : names) bare_names.insert(bare(n));
        for (const auto& [name, family] : wanted)
            EXPECT_EQ(bare_names.count(name), 1u)
                << "not exported: " << name << " (" << family << ")";
        // Helpers are matched by bare name too, so a helper is reported whichever overload is
        // exported. The "rowcount::counter", CEngine and CParser entries check that member
        // functions stay hidden as well as free ones.
        for (const char* name : kInside)
            EXPECT_FALSE(holds_name(names, name)) << "exported: " << name;
    }
}

}  // namespace
