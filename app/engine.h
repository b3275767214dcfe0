// CEngine: the program object.  It owns everything configurable (the
// embedded settings record) and everything a run needs: the dictionary
// system, the engine facade of the kernel, the word files, the label tables,
// the sentence word queue, the files and the work buffers of the pipeline.
//
// Life: constructed from argc/argv (settings undefined) -> InitEngine
// (settings cleared, Init builds everything, registered in the handler
// table) -> Run unless help was asked for -> Shutdown -> deleted.
//
// The virtual operations, in the order of their slots:
// 0 destructor, 1 SetDefaultSettings, 2 SetDefaultFileNames, 3 BindSettings,
// 4 Init, 5 Close, 6 OpenKernel, 7 CloseKernel, 8 Finish, 9 Run,
// 10 WriteSourceText, 11 WriteTargetText, 12 SetOption.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/run_files.h"
#include "app/settings.h"
#include "text/whole_lines.h"
#include "words/que.h"
#include "words/word_context.h"

class CStrLex;
class CListFile;
class CFindBuffer;
class CDeEnEngine;
struct DictionarySystem;
struct LabelRecord;
struct WordListEntry;
struct ProjectBody;
struct in_word;

// One entry of a dictionary list: load priority and an owned copy of the
// path (NULL ends the list).
struct DicListEntry {
    uint8_t priority;
    char* name;
};

// A dictionary list holds 10 entries; two more slots keep the terminating
// NULL name written after entry 9 inside the block.
constexpr int kDicListEntries = 10;
constexpr int kDicListSlots = 12;
constexpr int kDicListCount = 5;  // main, first saved set (2), second saved set (2)

// Result of SetOption and the command line beyond the bad-value codes 2, 3
// and 4: a project named as the input could not be read (already said on
// the error stream), or a stop signal came while an option or project file
// was opened; the run does not start.
constexpr short kProjectRefused = 5;

// Lines up to this length are tokenised when measured.
constexpr int kMeasuredLineMax = 80;

// One gathered input line of the paragraph being built (pipeline).
struct LineItem {
    int16_t length;       // as handed to the line handler, final LF included
    int16_t indent;       // column of the first token; 0 for a blank line
    int16_t text_start;   // column where translation starts (after a bullet)
    int16_t token_count;  // records the tokeniser made of it when measured
    char* text;           // own buffer of line_length bytes; NULL in the spare item
    // The column at which the writer's line ends, counted from the margin
    // without its LF: a rest of a line keeps the end of the line it is the
    // rest of, and a piece of a long line counts the pieces before it.
    int16_t end_column;
    // When the measuring stopped once the line's first records were known,
    // token_count holds only those, and the line as measured waits here to
    // be counted whole before the settings can change (see
    // CompleteTokenCounts).
    bool count_pending;
    char counted_line[kMeasuredLineMax + 2];
};

// Sizes fixed by the program: the pipeline's line buffers, and the largest
// paragraph and line that the options -LH and -LS can ask for.  The line
// items and their texts are allocated for the largest values, because the
// kernel opens before the command line is read.
constexpr int kLineBufferSize = 2049;
// The joined text of one sentence: lines of a paragraph are gathered up to
// this many characters (a long sentence is analysed in pieces that the word
// array holds, and written whole).
constexpr int kSentenceTextSize = 16385;
constexpr int kWorkText512 = 512;
constexpr int kMaxLinesLimit = 25;
constexpr int kLineLengthLimit = 3073;  // -LS 3072, stored plus 1
constexpr int kLabelTableRecords = 33;

// The lines a reader of the run (pipeline/run_loop.cpp) has read past the
// one the line handler holds, for the look for the marker that closes a
// no-translate span: they are handed to the line handler in turn, before
// any line read after them.
class LinesAhead {
  public:
    virtual ~LinesAhead() = default;
    // Which no-translate marker comes first in the lines not yet handed on
    // (see CEngine::FirstSpanMarker): the lines are read for it as far as
    // needed, up to the end of the input or kReadAheadLimit bytes of it read;
    // 0 when neither comes first within them.
    virtual int first_span_marker() = 0;
};
// How many bytes of the input the look for a span's close marker reads
// at most, however many lines they make: a span whose close marker comes
// on a line that begins after them is read as one that none closes.
constexpr size_t kReadAheadLimit = size_t{1} << 20;

class CEngine : public WordContext {
  public:
    CEngine(int argc, char** argv);
    virtual ~CEngine();  // slot 0: back to start_dir, tokenizer released

    // ---- virtual operations, in slot order ----
    virtual short SetDefaultSettings();                                              // 1
    virtual void SetDefaultFileNames(const char* direction);                         // 2
    virtual void BindSettings();                                                     // 3
    virtual short Init(const char* argv0, int ignored);                              // 4
    virtual void Close();                                                            // 5
    virtual short OpenKernel();                                                      // 6 (pipeline)
    virtual void CloseKernel();                                                      // 7 (pipeline)
    virtual void Finish(const char* input_name, const char* output_name);            // 8 (pipeline)
    virtual int Run(short unused, const char* input_name, const char* output_name);  // 9 (pipeline)
    virtual void WriteSourceText(const char* text);  // 10 (pipeline)
    virtual void WriteTargetText(const char* text);  // 11 (pipeline)
    virtual short SetOption(const char* token);      // 12

    // ---- start-up and shutdown ----
    // Parts of Init: the engine-level prefix list object, the two word
    // files, and the console-or-file decision for input and output.
    short CreateListFile();
    void DeleteListFile();
    void LoadWordFiles();
    void DecideConsoleOrFile();
    // Thirteen 16-bit arguments; main passes 0 for all but program_kind (2).
    // Returns the engine-handler slot, or -1 on failure.
    short InitEngine(short init_arg1, short program_kind, short mode_letter, short init_arg4,
                     short a5 = 0, short a6 = 0, short a7 = 0, short a8 = 0, short a9 = 0,
                     short a10 = 0, short a11 = 0, short a12 = 0, short init_arg13 = 0);
    short SetDirectories(const char* argv0);
    short Shutdown();
    short GetCommandResult() const;
    // An input or output name that begins with '-' or holds '*' or '?'
    // becomes "CON" (the console).
    void NormaliseConsoleNames(short which);
    void ResetSession();  // pipeline
    // Opens the engine facade that OpenKernel made (pipeline).  Called once
    // the command line has named the dictionary folder, where the finder
    // reads its prefix list; 0 when that fails (the missing file noted).
    short OpenFacade();

    // ---- settings record ----
    void ClearSettings();
    EngineSettings* GetSettingsBlock();
    void ResetStatistics();

    // ---- command line and option files ----
    short ProcessCommandLine();
    short ProcessOptionLine(char* line);
    // The option-line tokenizer.  A text starts a new walk (after its
    // leading white space); null goes on where the last call ended.  A token
    // begins there, or at a character of `starters` that follows white
    // space, and runs up to the white space before the next such character
    // or to the end of the text; white space at its end is not part of it.
    // A remainder of one character is no token.  The token is copied into
    // `token` (cut to token_size - 1 characters); the result points to its
    // first character in the text, or is null when no token is left.
    const char* NextOptionToken(const char* text, const char* starters, char* token,
                                size_t token_size);
    // One name given by position: a word starting with '@' reads an option
    // file, '#' names the stop-word file, '+' the prefix list; any other
    // word takes the input slot, then the output slot.  0, 2 for a name
    // when both slots are taken, or kProjectRefused.
    short SetPositionalName(const char* word);
    // A word starting with '@' (option file), '#' (stop-word file) or '+'
    // (prefix list) is applied and true returned, with the option file's
    // result in *result (4 for the character alone, which names no file);
    // any other word is left.
    bool SetListWord(const char* word, short* result);
    // A command-line argument given by position: SetPositionalName, the
    // argument named as the bad option when refused.
    short TakeNameArgument(const char* arg);
    // The input name; with may_be_project a project file of that name is
    // loaded.  0, or kProjectRefused.
    short TakeInputName(const char* name, bool may_be_project);
    // Says on the error stream why the project `name` was not loaded
    // (`code` from LoadProject); returns kProjectRefused.
    short RefuseProject(const char* name, short code);
    // Applies an option file line by line: 0, or the first refusal (2 also
    // for a file that cannot be read, said with the system's reason, for a
    // line longer than 267 characters, for a file already being read (one
    // that names itself) and for files nested deeper than 8, each said),
    // with the option named in bad_option.
    short ReadOptionFile(const char* name);
    // One line of an option file: one option, or one group of names, passed
    // whole to SetOption.
    short ApplyOptionFileLine(const std::string& line);
    short ParseDictionaryOption(const char* selector, const char* list);
    short ParseNameList(const char* text, char* list);
    void FormatDictionaryOption(char* out, size_t out_size);
    // ---- project files (app/project.cpp) ----
    // An input name with the extension PRO (any case) is read as a project:
    // 0 for any other name (nothing touched), else the project's result.
    short LoadProject(const char* name);
    short LoadCurrentProject();
    // Reads and applies a project file; 0, 195, 196, 202 or 205.
    short ReadProject(const char* name);
    // Applies the body in project_body (already checked by ReadProject).
    void ApplyProjectBody();
    void DeriveProjectFileNames(const char* name);
    // The 176 header bytes (file length 0).  REQUIRES: 176 bytes.
    void BuildProjectHeader(uint8_t* header, short kind, int32_t stamp);
    // Fills project_body (6281 + strings_length bytes) from the settings,
    // the dictionary option text `list_text` and, when with_input is
    // non-zero and save_input is set, the input position and line_buffer.
    void BuildProjectBody(short with_input, uint16_t strings_length, const char* list_text);
    short WriteProject(short kind, int32_t stamp, const char* name);
    short SaveProject(short mode);
    short SaveProjectAs(short kind, const char* path, const char* output_name);

    // ---- dictionary system, lists and word files ----
    short CreateDicSystem(short mode);
    void DestroyDicSystem();
    short CreateDicLists();
    void FreeDicLists();
    DictionarySystem* GetDicSystem();
    char* GetDicGbuf();
    char* GetDicEbuf();
    void SetListEntry(int index, DicListEntry* list, const char* name);
    short OpenDefaultDictionaries(DicListEntry* list);
    short LoadDictionaries(DicListEntry* list, short report);
    // Says on the error stream each dictionary a search found damaged since
    // the last call (once for each); cheap when there is none.
    void ReportDictionaryDamage();
    // Dictionaries not loaded, dictionaries found damaged and word files
    // that are there but not loaded, so far (the damage not yet said is
    // said first): a run with any ends with status 1.
    int DictionaryTroubles();
    // Says that the file shown (a dictionary, a word file) is not loaded,
    // with message, once a run, and counts it as a trouble.  False when it
    // was said before.
    bool ReportNotLoaded(const std::string& shown, const std::string& message);
    void RenumberDictionaries();
    // Writes the dictionaries of queue 1, 2 or 3 into the list from entry
    // `start` on and ends the list after them; any other queue is empty.
    // Returns the next free index.
    int FillListFromQueue(int start, DicListEntry* list, int queue);
    short ListLoadedDictionaries(DicListEntry* list);
    // The two saved sets (lists 1 and 2, lists 3 and 4 of dic_lists): a save
    // writes queues 4 and 5 into the set's two lists; a reload unloads queues
    // 4 and 5 and loads the set's second list, then its first, reporting
    // what fails (1 when something failed).  The system never puts a
    // dictionary into queues 4 or 5, so a save leaves both lists empty and a
    // reload loads what the lists name into queues 1 to 3.
    short UnloadQueues45();
    short SaveQueueSet1();
    short ReloadQueueSet1();
    short SaveQueueSet2();
    short ReloadQueueSet2();
    short CreateFindBuffers();
    void DeleteFindBuffers();
    CFindBuffer* GetStopWordsBuffer();
    CFindBuffer* GetChangesBuffer();
    void SetFindText(char* text);
    short IsStopWord(const char* word);

    // ---- banner, statistics, help, label tables ----
    void ShowBanner(const char* input_name, const char* output_name);
    void WriteTrailer(const char* input_name, const char* output_name);
    short FormatStatistics(char* out, size_t out_size);
    short ShowTextFile(const char* name);
    void PrintMessage(const char* text);
    short AskYesNoCancel(const char* text);
    short ResetLabelTable(short index);
    void FreeLabelTables();
    short GetLabelCount(short index) const;

    // ---- what the word layer reads and keeps (app/word_context.cpp) ----
    LabelRecord* label_table(int t) override;
    uint32_t& label_count(int t) override;
    bool labels_on() const override;
    WordListEntry* word_list(int i) override;
    int32_t word_list_room(int i) const override;
    int32_t& word_list_size(int i) override;
    const char* saved_classes() const override;
    bool keeps_new_words() const override;
    const char* direction_text() const override;
    QUE*& sentence_last() override;

    // ---- unknown-word logs ----
    short OpenLogFiles();
    void CloseLogFiles();
    short LogUnknownWord(const char* word);
    short LogUnknownWord2(const char* word, char letter);

    // ---- languages and direction ----
    short IsRuLanguage(const char* code);
    short IsEnLanguage(const char* code);
    short IsDeLanguage(const char* code);
    short IsSourceLanguage(const char* name);
    short IsTargetLanguage(const char* name);
    short IsActiveSourceLanguage(const char* name);
    const char* GetSourceLanguage(char* out);
    const char* GetTargetLanguage(char* out);
    char* GetDirection(char* out);
    char* GetDirectionCopy(char* out);
    char* GetActiveDirection(char* out);
    short SetDirection(const char* text);
    short SetDirectionCopy(const char* text);
    short SetActiveDirection(const char* text);
    void SetDirectionText(const char* text);
    void SetTargetText(const char* text);
    short SwitchActiveForWord(const char* word);
    short SwitchCopyForWord(const char* word);

    // ---- accessor family: GetX / SetX for the settings fields ----
#define FW_ENGINE_GET_1(Camel, field, type) type Get##Camel() const;
#define FW_ENGINE_GET_0(Camel, field, type)
#define FW_ENGINE_SET_1(Camel, field, type) void Set##Camel(type v);
#define FW_ENGINE_SET_0(Camel, field, type)
#define FW_ENGINE_GETTEXT_1(Camel, field) char* Get##Camel();
#define FW_ENGINE_GETTEXT_0(Camel, field)
#define FW_ENGINE_SETTEXT_1(Camel, field) void Set##Camel(const char* v);
#define FW_ENGINE_SETTEXT_0(Camel, field)
#include "app/engine_accessors.inc"

    // Accessors with more than a store.
    short SetSeparatorWidth(short n);  // only 0 and 3..15 are taken
    void SetPriceText(const char* text);
    void SetPricePerWord(float v);
    void SetOptWO(short v);  // opt_WO and saved_WO together
    // Stores the setting and puts TAB into (or takes it out of) the
    // sentence-end set (pipeline/sentence_end.cpp).
    void SetTabEndsSentence(int16_t on);
    void SetStartDir(const char* dir);
    void SetBinDir(const char* dir);
    void SetLibDir(const char* dir);
    void SetHelpFile(const char* name);
    void SetTmpDir(const char* dir);
    void SetInputName(const char* name);
    void SetOutputName(const char* name);
    void SetSaveClasses(const char* text);
    char* GetDictionaryPath();
    void SetDictionaryPath(const char* text);
    char* GetPrefixListName();
    void SetPrefixListName(const char* text);
    char* GetStopWordsName();
    void SetStopWordsName(const char* text);
    const char* GetInputNamePtr() const;
    const char* GetOutputNamePtr() const;
    short ModeLetter() const;  // GetModeLetter
    // "%04d %04d" of the left and right margins; out holds 10 bytes.
    void GetInputMargins(char* out);
    void GetOutputMargins(char* out);
    short SetInputMargins(const char* text);
    short SetOutputMargins(const char* text);
    const char* GetInputCodeName() const;
    const char* GetOutputCodeName() const;
    void SetInputCodeByLetter(const char* name);
    void SetOutputCodeByLetter(const char* name);
    CListFile* GetListFile();

    // ---- fields, in the declared order of the program object ----
    int argc{};
    char** argv{};
    char* argv0{};
    int init_arg{};
    short handler_id{};  // -1 when not registered
    CEngine* engine{};   // the object itself
    EngineSettings settings_block;
    EngineSettings* settings{};  // points at settings_block
    DictionarySystem* dic_system{};
    char* dictionary_path{};  // these five point into settings_block
    char* prefix_list_name{};
    char* stop_words_name{};
    char* subject_list{};    // subject list 0
    char* subject_list2{};   // subject list 2
    CListFile* list_file{};  // engine-level prefix list
    CFindBuffer* stop_words{};
    CFindBuffer* changes{};
    char* find_text{};
    // What IsStopWord last read from its list: the text, and which bytes
    // begin one of its lines.  A word that begins no line is not looked for.
    std::string stop_text_seen;
    bool stop_first_bytes[256]{};
    FILE* input_file{};
    FILE* output_file{};
    // The output file that OpenOutputFile opened (not the console's
    // standard output), written in whole lines: it is appended to, by runs
    // side by side too.  An output_file set otherwise is written through
    // its stream.
    WholeLines output_lines;
    FILE* unknown_log{};
    FILE* unknown_log2{};
    short end_of_input{};
    short console_tty{};
    short input_from_file{};
    short output_to_file{};
    int32_t input_position{};
    char* line_buffer{};  // 2049 bytes, from OpenKernel
    short command_result{};
    short project_error{};
    // Set by -? and -H; read by Init and main.
    int16_t help_requested{};
    // The five dictionary lists exist while the dictionary system of a
    // program of kind 2 exists (CreateDicLists); the command line, the
    // project reader and FormatDictionaryOption work on the current list,
    // which is the main list.
    DicListEntry* dic_lists[kDicListCount]{};
    DicListEntry* dic_list_main{};
    DicListEntry* dic_list_current{};
    // The option or name that ended the command line (shown before the
    // help), empty when none.
    char bad_option[272]{};
    // Dictionaries and word files already reported as not loaded (each is
    // said once).
    std::vector<std::string> reported_dictionaries;
    int dictionary_troubles{};  // see DictionaryTroubles
    uint64_t damage_seen{};     // dic_damage_count() when last reported
    uint8_t project_header[176]{};
    ProjectBody* project_body{};
    char language_pair[5]{};
    char subject_en[31]{};
    char subject_ru[31]{};  // code page 1251
    LabelRecord* label_tables[2]{};
    uint32_t label_counts[2]{};
    WordListEntry* word_lists[5]{};  // never allocated in this program
    int32_t word_list_capacity[5]{};
    int32_t word_list_count[5]{};
    int32_t word_list_extra[5]{};
    short block_flags[5]{};
    QUE* sentence_queue[2]{};
    QUE* scratch_queue[2]{};
    // Tokenizer over " \t\f\v\n"; owned, created by the constructor and
    // released by the destructor.
    CStrLex* lexer{};
    short line_state[7]{};
    void* work_buffers[9]{};
    short paragraph_state[3]{};
    short glue_count{};
    char glue_before[3]{};
    char glue_after[3]{};
    uint8_t glue_flag{};
    int32_t glue_offsets[3]{};
    short dictionaries_given{};
    // The list was given by -C<n> alone ("-C3 c.dic"): the entries no option
    // named keep the default dictionaries.
    bool dictionary_defaults_kept{};
    const char* option_token_next{};  // where NextOptionToken goes on; null: no walk
    short dictionary_count{};
    short subject_count{};

    // The settings' two buffer pointers and two name pointers: the slots of
    // the record stay 0, the pointers live here.
    void* extra_buffer1{};
    void* extra_buffer2{};
    char* input_name_ptr{};
    char* output_name_ptr{};

    // ---- pipeline members (sizes fixed when the kernel opens) ----
    char* sentence_text{};   // kSentenceTextSize
    char* output_text{};     // 2049
    char* rest_indent{};     // 512
    char* end_string{};      // 512, zeroed
    char* indent_buffer{};   // 2049
    char* rest_buffer{};     // line_length
    LineItem* line_items{};  // kMaxLinesLimit + 1 records
    char* line_texts{};      // (kMaxLinesLimit + 1) x kLineLengthLimit
    short line_count{};
    short sentence_lines{};
    short continues_line{};
    short no_translate_block{};
    short no_translate_span{};
    short marker_seen{};
    short block_transliterate{};
    std::string block_line;  // the pieces read so far of a long transcribed block line
    short span_transliterate{};
    char pending_glue[4]{};  // the glue waiting for the next record: kGlueHeld bytes
    char* sentence_end{};

    // ---- text pipeline (pipeline/): members added by the pipeline ----
    short sentence_flagged{};  // the sentence had an unknown word or printed alternatives
    // The C library error number of the first failed write or close of the
    // run's output, or of standard output or the error stream beside it (0:
    // none); the run stops at it and ends with -1.
    int output_error{};
    // The stream that failed, as the message names it, when it was not the
    // output: "(standard output)" beside an output file, "(error stream)".
    const char* failed_stream{};
    short layout_column{};  // output column reached by the layout-keeping output
    // A line longer than the line buffer is handed to the line handler in
    // pieces.  The line handed on goes on a physical line that started in
    // the piece before it: it starts no line, so it is no control line and
    // opens with no list marker.
    bool line_started_before = false;
    // The physical line of the line handed on goes on in the next piece.
    bool line_goes_on_after = false;
    // Output lines of the layout-keeping output beyond the sentence's own
    // line items (each ends in LF, the last one in the end string).  The
    // items after the sentence's own may already hold the next line.
    std::string layout_more;
    // The output text of the sentence being written, whole, however long.
    std::string sentence_output;
    std::string output_log_pending;  // see AppendOutputLog
    bool output_line_open = false;   // the output's last text did not end its line
    // Memory ran out during the run: it stopped where it was, its files
    // ended in whole lines, and the program says "No memory".
    bool memory_ran_out = false;
    // Run, without the watch for memory running out.
    int RunFiles(const char* input_name, const char* output_name);
    // Memory ran out outside the line handler: the run's files are ended in
    // whole lines and closed.
    void CloseRunOutOfMemory();

    // Engine facade forwarders (pipeline/kernel.cpp).
    short ParseBullets(QUE** queue, short* column);
    void SetDicHandler(void* handler);
    short ConvertAccent(const char* word, char* out);
    short GetParadigm(short a, short b, const char* text, short c, short d, char* out);
    short KernelReserved();  // returns 0; nothing calls it

    // Run loop (pipeline/run_loop.cpp).
    // Opens the output (made when missing, *made then true) without cutting
    // it: -N cuts it once it is known to be no other file of the run.
    short OpenOutputFile(const char* name, bool* made);
    short OpenInputFile(const char* name, const char* unused);
    void CloseInputFile();
    // The logs the run may append to: the program's own, input.txt for the
    // console, the unknown-word logs with -U.
    std::vector<const char*> RunLogNames() const;
    // Opens each of the run's logs that exists and keeps it for the run
    // (AppendLog::keep), so that the check of the run's files compares the
    // file the lines will go to.  False when a stop signal ended an open.
    bool KeepExistingLogs();
    // The file the run reads: the input file, or the one behind standard input.
    FileIdentity InputIdentity() const;
    // A file of the run in one of its roles, named as a refusal names it:
    // as the subject, then as the object ("Output file x is the log x").
    struct RunRole {
        std::string subject;
        std::string object;
        FileIdentity id;
        bool standard_output = false;  // standard output as the run's output
    };
    // The files of the run: what it reads first, then every file it writes
    // (the output, or standard output for the console, then each log).
    // Once `opened`, the input, the output and the logs kept open are known
    // by their open files, a log not made yet by the file its name will
    // make; before that, by their names.
    std::vector<RunRole> RunRoles(const char* input_name, const char* output_name,
                                  bool opened) const;
    // Before anything is written: a file this run writes (the output or
    // standard output, a log, and standard output and the error stream
    // beside them) that is the file it reads, or two files it writes that
    // are one file (standard output and the error stream excepted).  Once
    // `opened`, every file of the run is compared; before that, only FIFOs,
    // found by their names.  The two roles, as the refusal says them
    // ("Output file x is the log x"); empty when every file has a role of
    // its own.
    std::string FileClash(const char* input_name, const char* output_name, bool opened) const;
    // Refuses the run for the clash: says so on the error stream unless the
    // error stream is a file of the run, which a refused run leaves as it
    // was; standard output, when it is one, takes nothing more either.
    void RefuseRun(const std::string& clash, const char* input_name, const char* output_name,
                   bool opened) const;
    // A write that failed on standard output or the error stream (flushed
    // first when `flush`) is kept in output_error, naming the stream, unless
    // a failure is kept already.
    void CheckConsoleStreams(bool flush);
    short ReadInputFile(short mode);
    short ReadConsole();
    // Hands every line that `read` gives (read(line, full, taken): false at
    // the end; `full`: the physical line goes on in the next; `taken`: the
    // bytes of the input read for the line) to the line
    // handler, converted, until the end, a failed write or a stop signal;
    // the look for a span's close marker reads on through `read`, and says
    // on the terminal that it holds the text where waits_for_person() says
    // a person types the next line.  Memory running out ends it too
    // (memory_ran_out).
    void HandleLines(const std::function<bool(std::string&, bool&, size_t&)>& read, short mode,
                     const std::function<bool()>& waits_for_person = nullptr);
    void HandleEachLine(const std::function<bool(std::string&, bool&, size_t&)>& read, short mode,
                        const std::function<bool()>& waits_for_person);
    short DetectInputCodePage(const char* text);
    short DetectLanguage(const char* text);

    // Output writers (pipeline/writers.cpp).
    void WriteText(const char* text);
    // Appends a sentence line's text to output.txt (the syntactic parser
    // program's log): the pieces of a long line are held until the line
    // ends, or until the run ends (at_end).
    void AppendOutputLog(const char* text, bool at_end);
    void WriteToOutputFile(const char* text);
    short WriteSentence(short mode, short with_end, const char* end, short count);
    void WriteSourceLines(short with_end, short count);
    void WriteOutputLine(const char* end, short count);
    // Flushes the output; a failure is kept in output_error.
    void CheckOutput();
    // Writes out what the output file holds and closes it: 0, or the error
    // number of the first write or close that failed.
    int CloseOutputFile();

    // Line handling and sentences (pipeline/lines.cpp, pipeline/sentences.cpp).
    short HandleLine(char* line, short length, short mode);
    short MeasureLine(short length, char* line);
    // Counts every line whose measuring stopped early (LineItem), with the
    // settings it was measured with: called before an option line applies.
    void CompleteTokenCounts();
    int gathered_length() const;  // characters the gathered lines add to a sentence
    short SplitSentences(char* line, short mode, short result);
    // Ends a no-translate span (and its transcription).
    void EndOpenSpan();
    // At the end of a paragraph: ends a span still open unless a close
    // marker closes it, that is, unless the first no-translate marker ahead
    // (in `text`, the line that follows, when not null, then in the lines
    // not yet handled) closes a span rather than opening one.
    void EndUnclosedSpan(const char* text);
    // The first no-translate marker of a line (converted), as the tokeniser
    // reads a line of an open span: kSpanCloses for a token that closes a
    // span ("~}", "london~}", "~}),"), kSpanOpens for one that opens one
    // after marks or none ("{~", "({~"); 0 when the line holds neither.  A
    // control line that opens a block (`starts_line`: the line starts a
    // physical line) sets *in_block, and the block's lines are passed over
    // until the line that closes it, which closes a span too.
    int FirstSpanMarker(const char* line, bool starts_line, bool* in_block);
    static constexpr int kSpanOpens = 1;
    static constexpr int kSpanCloses = 2;
    // The run's reader while it reads (null otherwise).
    LinesAhead* lines_ahead = nullptr;
    short TranslateLines(short mode, short count, short terminator);
    short TranslateSentence(char* text, QUE** queue, short terminator, short mode);

    // Code-mode conversion (pipeline/codemode.cpp).
    char* ConvertInput(const char* text, char* out);
    char* ConvertOutput(const char* text, char* out);
    char* ConvertTargetOutput(const char* text, char* out);
    char* OutputToAnsi(const char* text, char* out);
    char* AnsiToTargetOutput(const char* text, char* out);
    char* AnsiToSourceOutput(const char* text, char* out);
    char* SourceAnsiToOem(const char* text, char* out);
    char* TargetAnsiToOem(const char* text, char* out);
    char* ActiveAnsiToOem(const char* text, char* out);
    char* SourceOemToAnsi(const char* text, char* out);
    char* TargetOemToAnsi(const char* text, char* out);
    char* ActiveOemToAnsi(const char* text, char* out);
    char* SourceMacToOem(const char* text, char* out);
    char* SourceOemToMac(const char* text, char* out);
    char* TargetOemToMac(const char* text, char* out);
    char* SourceAnsiToMac(const char* text, char* out);
    char* TargetAnsiToMac(const char* text, char* out);
    char* TargetMacToAnsi(const char* text, char* out);
    char* SourceKoi8ToAnsi(const char* text, char* out);
    char* TargetKoi8ToAnsi(const char* text, char* out);
    char* SourceKoi8ToOem(const char* text, char* out);
    char* SourceAnsiToKoi8(const char* text, char* out);
    char* TargetAnsiToKoi8(const char* text, char* out);
    char* SourceOemToKoi8(const char* text, char* out);
    char* TargetOemToKoi8(const char* text, char* out);
    char* SourceIsoToAnsi(const char* text, char* out);
    char* TargetIsoToAnsi(const char* text, char* out);
    char* SourceIsoToOem(const char* text, char* out);
    char* SourceAnsiToIso(const char* text, char* out);
    char* TargetAnsiToIso(const char* text, char* out);
    char* SourceOemToIso(const char* text, char* out);
    char* TargetOemToIso(const char* text, char* out);
    short IsSourceAlpha(int c);
    bool SourceIsRussian();  // which letters IsSourceAlpha and its kin read
    short IsTargetAlpha(int c);
    short IsSourceLower(int c);
    short IsTargetLower(int c);
    short IsSourceUpper(int c);
    short IsTargetUpper(int c);
    int ToSourceUpper(int c);
    int ToSourceLower(int c);
    int ToTargetUpper(int c);
    int ToTargetLower(int c);
    char* StrUprSource(char* text);
    char* StrLwrSource(char* text);
    char* StrUprTarget(char* text);
    char* StrLwrTarget(char* text);
    char* StrAnsiUprSource(char* text);
    char* StrAnsiLwrSource(char* text);
    char* StrAnsiUprTarget(char* text);
    char* StrAnsiLwrTarget(char* text);

    // Sentence end finder (pipeline/sentence_end.cpp).  The end buffer
    // holds at least 16 bytes.
    char* FindSentenceEnd(const char* text, char* end);
    short IsSentenceStart(const char* s);
    short IsNoSentenceStart(const char* s);
    short IsGluedSentenceEnd(const char* text, const char* mark);
    short IsAbbreviation(const char* text, const char* mark);

    // Tokeniser (pipeline/tokeniser.cpp).
    // Measuring (mode '='), a positive `enough_records` stops the walk before
    // the next token once a word is counted and the queue holds that many
    // records; *stopped tells whether it did.
    short TokeniseSentence(char* text, QUE** queue, short mode, int enough_records = 0,
                           bool* stopped = nullptr);
    in_word* ClassifyToken(QUE** queue, char* word, short* count, short pos);
    short IsLeadingPunct(const char* token);
    // Whether token[0..length) opens a no-translate span with `open`: at its
    // start ("{~") or after the marks the tokeniser cuts off it ("({~").
    bool OpensSpan(const char* token, size_t length, const char* open);
    short IsTrailingPunct(const char* token, const char* at);
    // Whether a dash at a line end, after word[0..length), breaks a word:
    // the word is letters and the next line (`next_line`, blanks before it
    // passed over) begins with a letter.  The tokeniser joins such a word
    // with its rest, and the line end is no paragraph's end.
    bool BreaksWordAtLineEnd(const char* word, size_t length, const char* next_line);

    // Output text (pipeline/output_text.cpp).
    short AssembleOutputText(QUE** queue, char* out, short mode);
    // The same, appended to a text that grows as needed.
    void AppendOutputText(QUE** queue, std::string& out, short mode);
    short KeepLayout(char* text, const char* end, short count);
    // ---- end of the pipeline's members ----
};

// The engine facade of the process; NULL when there is none.
extern CDeEnEngine* de_en_engine;

// Program entry shared by both executables.
int engine_main(int argc, char** argv);
