// The rows of the meaning-label table, in table order.  Rule numbers run
// through the blocks: 1-2 top level, 3-11 adjective block, 12 top level,
// 13-104 singular block, 105-3758 top level, 3759-4606 noun block,
// 4607-5639 verb block, 5640 top level (the last rule).  Rows are data: a
// further row goes in at its number with its block.  Conditions use the
// notation of meaning_labels.h.
//
// The table's own rows below (kGivenRows) are kept by hand;
// tools/wordnet_labels/README.md says which they are.  Every other row is
// written by tools/wordnet_labels/generate.py into label_table_generated.inc,
// which the CTest test wordnet_labels_generate writes afresh and compares.
#include <iterator>

#include "rules/morvel/meaning_labels.h"

namespace morvel {

namespace {

using B = LabelBlock;

// Builds a plain row from its number, block, condition and label. The literal zeros, nulls,
// kStandard, kNone and false leave every other feature off, and each helper below switches one of
// them on.
constexpr LabelRule R(int16_t no, LabelBlock block, const char* cond, const char* label) {
    // Aggregate initialisation fills LabelRule's fields by position in declaration order, so a
    // field added to or moved in LabelRule changes what these values land in, and this list has to
    // be changed with it.
    return LabelRule{
        no,      block, 0,   0, cond, label, nullptr, LabelFormat::kStandard, 0, LabelAppend::kNone,
        nullptr, false, true};
}
// Takes the row by value and returns a changed copy, as every helper here does. They can therefore
// nest around R(...), and kGivenRows stays a constant expression.
constexpr LabelRule wait(LabelRule r, uint16_t ms) {
    // label_word pauses this many milliseconds before printing the lines of a row it prints, and 0
    // means no pause. For example, wait(R(3008, ...), 1100) waits 1100 ms before the "ring" line.
    r.delay_ms = ms;
    return r;
}
// Sends the row's extra text to the meaning file: label_word picks that file when append is
// kMeaning.
constexpr LabelRule to_meaning(LabelRule r, const char* text) {
    // append and append_text work as a pair. label_word appends append_text whenever it is set, to
    // the file that append selects.
    r.append = LabelAppend::kMeaning;
    // The text is appended exactly as given, so the caller supplies its line end, as in "anger\n".
    // The pointer is kept in the table, so it has to be a string literal or something else that
    // lives as long.
    r.append_text = text;
    return r;
}
// Works like to_meaning, but writes to the theme file and always appends the same text, whatever
// the label. Rows 806 to 813 use it for both "spoil" and "worsen".
constexpr LabelRule to_theme(LabelRule r) {
    r.append = LabelAppend::kTheme;
    r.append_text = "negative\n";
    return r;
}
// In print_label_line, kNoBlank drops the blank before the first backslash and kTwoBlanks puts two
// blanks after "=>". For rule 107 on the word "bad", the line is " \bad\=>  bad".
constexpr LabelRule format(LabelRule r, LabelFormat f) {
    // The same format applies to both lines of a row that has two labels.
    r.format = f;
    return r;
}
// The block number is 1-based: label_word and compiled() read inner block block - 1, and 0 means
// the row belongs to no inner block. compiled() also adds the gate's required bits to an inner
// row's own bits when it indexes the row.
constexpr LabelRule inner(LabelRule r, uint8_t block, uint8_t branch) {
    r.inner = block;
    // A row of an inner block is read only when the block's gate holds and its branch matches:
    // branch 0 when the block's test holds, 1 when it fails. For example, rule 4181 (block 1,
    // branch 1) is read only where the gate holds and the test "num!=1" fails, that is, where num
    // is 1.
    r.branch = branch;
    return r;
}
// Adds a second label, printed on its own line right after the first. Rows 3904 and 3905 print
// "fruit" and then "tree", and label_word counts both lines in its result.
constexpr LabelRule two(LabelRule r, const char* second) {
    // When generated rows also hold, label_word lists this label together with the first label of
    // every held hand-made row. A generated row holding for the same word then skips printing that
    // label again.
    r.label2 = second;
    return r;
}
// A number rule has no label and sits in the singular block. label_word prints nothing for it.
// Instead it sets the word's number to 1 where the condition holds and to 0 where it does not, for
// the rows after it only, and it restores the original number once the walk ends.
constexpr LabelRule number_rule(int16_t no, const char* cond) {
    LabelRule r = R(no, B::kSingular, cond, nullptr);
    // compiled() collects these rows into number_rows. add_number_rows adds them to a word's
    // candidate rows only when the word's number is not 0 or the index already gave one of them.
    // Otherwise each one would fail and leave the number at 0 as it already is.
    r.number_rule = true;
    return r;
}

// Shared parts of conditions.
#define NEG_BITS                                                                            \
    "!w12.5; !w16.24; !w20.6; !w20.7; !w20.14; !w20.15; !w20.17; !w20.20; !w4.10; !w4.11; " \
    "!w4.12; !w8.0; !w8.8; !w8.10; !w8.16; !w8.19; !w8.21"
// Ends in "; " so that a row can append further conditions by string-literal concatenation. Rows
// 4748 to 4754 share it and split on next.cls=P into "see" (not P) and "look" (P).
#define SEE_LOOK "cls!=N; w8.19; !w8.11; !w8.27; !w8.28; !w12.4; !w12.30; "
// Also ends in "; ". It is the shared tail of the TELL, TALK, SAY and SPEAK prefixes, which differ
// only in what they require of the next word's class, text and w16.10 bit.
#define SPEECH "w4.11; !w8.11; !w8.27; !w8.28; !w12.4; "
// Has no trailing "; ", so it must come last in a condition, as in rows 808 and 809. Those two
// rows differ only in whether r2.1 is 1.
#define ROTTED "text=rotted,rottened,putrefied,decayed"

}  // namespace

// The hand-made rows; the rows generated from WordNet (word rows, and
// grammar-feature rows on the dictionary's class and category bits) are
// merged in by number below.
constexpr LabelRule kGivenRows[] = {
    R(1, B::kTop, "text=my,his", "ones own"),
    R(2, B::kTop,
      "text!=demonstration; end!=ubjection,ubjections; "
      "(end=bjection,bjections,xpostulation,emonstrance,emonstration | text=demur,gripe)",
      "objection"),

    format(R(3, B::kAdjective, "text=n501y,d614g,p314l", "illness - covid virus"),
           LabelFormat::kNoBlank),
    R(4, B::kAdjective, "term=!; text=piss off,buzz off,bugger off,fuck off,scram", "go away"),
    format(R(7, B::kAdjective, "r3.0=1", "taste"), LabelFormat::kNoBlank),
    to_meaning(R(8, B::kAdjective, "w12.4; w8.10", "angry"), "anger\n"),
    to_meaning(R(9, B::kAdjective, "w12.4; !w12.0; " NEG_BITS, "negative"), "negative\n"),
    R(10, B::kAdjective, "w20.2; w20.6", "following"),
    R(11, B::kAdjective, "w20.2; !w20.6", "speedy"),

    to_meaning(R(12, B::kTop, "text=unperturbed,unflurried,unflustered,unruffled", "calm"),
               "calm\n"),

    R(13, B::kSingular, "stem=evening,sunset,gloam,nightfa,twiligh,crepuscu", "evening"),
    R(16, B::kSingular, "stem=night^5m", "night"),
    R(17, B::kSingular, "stem=hole^4r,cavity,hollow,locule,loculu,cavum", "hole"),
    R(19, B::kSingular, "stem=nerve,neurol,neural,neuras", "nerve"),
    R(20, B::kSingular, "stem=nervo", "nerve"),
    R(25, B::kSingular, "stem=nightma", "nightmare"),
    R(29, B::kSingular, "(stem=work & !w16.29 | stem=labor,labou)", "work"),
    R(30, B::kSingular, "(stem=atom & text!=atom | stem=nuclear)", "atomic"),
    R(38, B::kSingular, "(stem=baby & !w16.10 | stem=infant^6r)", "baby"),
    R(56, B::kSingular, "stem=swine,pig^3emn,pork,hog^3gm", "pig"),
    R(88, B::kSingular, "stem=hydro,aqua,water", "water"),
    number_rule(89, "stem=cloud"),
    R(90, B::kSingular, "(stem=freez & !w16.25 | stem=froze,floe,frost,glaci,ice)", "ice"),
    R(97, B::kSingular, "stem=star^4cekltv,astral,celest,astro", "star"),

    R(106, B::kTop, "cls!=V; text=scrap,junk,spam,trash,rummage,slag,litter,rubbish", "rubbish"),
    format(R(107, B::kTop, "text=bad,evil,lousy,rotten", "bad"), LabelFormat::kTwoBlanks),
    R(109, B::kTop, "cls!=V; text=term", "term"),
    R(110, B::kTop, "cls=V; text=term", "term"),
    R(114, B::kTop, "(text=list,enumerate,index,catalogue | end=umeration)", "list"),
    R(127, B::kTop, "text=rush,hurry", "hurry"),
    R(128, B::kTop, "text=rushes,hurries", "hurry"),
    R(129, B::kTop, "r2.5!=1; (num=1 | per=1); text=rushing,hurrying", "hurry"),
    R(130, B::kTop, "num=0; per=3; r2.5=1; text=rushing,hurrying", "hurry"),
    R(131, B::kTop, "text=rushed,hurried", "hurry"),
    // Of rule 165 only the form "hoop" is known so far.
    R(165, B::kTop, "text=hoop", "net"),
    to_meaning(R(177, B::kTop,
                 "text=computerising,computerizing,digitalising,digitising,digitalizing,digitizing,"
                 "cybernating",
                 "computerising"),
               "computerising\n"),
    R(217, B::kTop, "end=osmopolitan", "world"),
    R(239, B::kTop, "w8.2; end=ete", "border"),
    R(240, B::kTop, "end=ebut,xtemporisation,xtemporization,remiere,erformance,pectacular",
      "performance"),
    R(422, B::kTop, "!w4.12; text=sit,perch,roost,hunker,lounge,seat", "sit"),
    R(426, B::kTop, "!w4.12; text=sat,perched,roosted,hunkered,lounged,seated", "sit"),
    to_theme(R(806, B::kTop, "text=rot,rotten,putrefy,decay", "spoil")),
    to_theme(R(807, B::kTop, "text=rots,rottens,putrefies,decays", "spoil")),
    to_theme(R(808, B::kTop, "r2.1!=1; " ROTTED, "spoil")),
    to_theme(R(809, B::kTop, "r2.1=1; " ROTTED, "spoil")),
    to_theme(
        R(810, B::kTop, "text=get critical,get worse,exacerbate,deteriorate,aggravate", "worsen")),
    to_theme(R(811, B::kTop, "text=exacerbates,deteriorates,aggravates,worsens", "worsen")),
    to_theme(R(812, B::kTop, "r2.1!=1; text=exacerbated,deteriorated,aggravated,worsened,spoiled",
               "worsen")),
    to_theme(
        R(813, B::kTop, "r2.1=1; text=exacerbated,deteriorated,aggravated,worsened", "worsen")),
    to_meaning(R(1666, B::kTop, "r2.16=1; end=isposal", "use"), "use\n"),
    // The second verb concept labelled "hurry"; of its forms only those of
    // "hurry" itself are known so far.
    R(1841, B::kTop, "text=hurry", "hurry"),
    R(1842, B::kTop, "text=hurries", "hurry"),
    R(1843, B::kTop, "r2.5!=1; (num=1 | per=1); text=hurrying", "hurry"),
    R(1844, B::kTop, "num=0; per=3; r2.5=1; text=hurrying", "hurry"),
    R(1845, B::kTop, "text=hurried", "hurry"),
    R(1950, B::kTop, "r2.17=1; text=jam,jams", "dessert"),
    wait(R(2262, B::kTop, "(text=wire | end=wire)", "wire"), 1300),
    R(2391, B::kTop, "stem=s; w12.25; end=s", "song"),
    R(2613, B::kTop, "r1.32=1; text=hands", "ownership"),
    // Of rule 2712 only the form "objects" is known so far.
    R(2712, B::kTop, "text=objects", "object"),
    wait(R(3008, B::kTop, "text=ring,hoop", "ring"), 1100),
    wait(R(3009, B::kTop, "text=rings", "ring"), 1200),
    wait(R(3010, B::kTop, "r2.5!=1; (num=1 | per=1); text=ringing", "ring"), 1200),
    wait(R(3011, B::kTop, "num=0; per=3; r2.5=1; text=ringing", "ring"), 1200),
    wait(R(3012, B::kTop, "text=rang", "ring"), 1100),
    wait(R(3013, B::kTop, "text=rung", "ring"), 1300),
    R(3756, B::kTop, "cls=N; num=1; text=objects", "object"),

    R(3759, B::kNoun, "w12.4; w4.10; !w8.11", "bad"),
    R(3760, B::kNoun, "w4.10; w4.26", "clever"),
    R(3761, B::kNoun, "w12.4; w4.10; w8.11", "stupid"),
    R(3762, B::kNoun, "w12.4; !w4.10; w8.11", "stupid"),
    R(3763, B::kNoun, "num=0; w16.12; w4.10", "sportsman"),
    R(3764, B::kNoun, "num=1; w16.12; w4.10", "sportsman"),
    R(3766, B::kNoun, "num=0; w12.10; !w20.28; w4.10", "chief"),
    R(3767, B::kNoun, "num=0; per=3; w20.27; w4.10", "ill"),
    R(3768, B::kNoun, "num=1; w20.27; w4.10", "ill"),
    R(3769, B::kNoun, "num=0; per=3; w12.10; w20.28; w4.10", "officer"),
    R(3770, B::kNoun, "num=1; w12.10; w20.28; w4.10", "officer"),
    to_meaning(R(3833, B::kNoun, "w12.4; " NEG_BITS, "negative"), "negative\n"),
    to_meaning(R(3881, B::kNoun, "num=0; w12.23", "mechanical part"), "mechanical part\n"),
    to_meaning(R(3882, B::kNoun, "num=1; w12.23", "mechanical part"), "mechanical part\n"),
    two(R(3904, B::kNoun, "num=0; w12.9; w16.1", "fruit"), "tree"),
    two(R(3905, B::kNoun, "num=1; w12.9; w16.1", "fruit"), "tree"),
    R(4002, B::kNoun, "stem=^0f; num=0; w16.12; !w4.10; !w8.29; !w12.26; !w16.11; !w16.13; !w20.10",
      "sport"),
    R(4016, B::kNoun, "stem=^0s; num=0; w20.11; !w4.10", "science"),
    wait(R(4041, B::kNoun, "num=0; w16.21", "construction"), 1500),
    wait(R(4042, B::kNoun, "num=1; w16.21", "construction"), 1700),
    format(R(4103, B::kNoun,
             "(text=rally,rallies,contest,race,races,contests | end=ournament,ournaments)",
             "competition"),
           LabelFormat::kNoBlank),
    to_meaning(R(4177, B::kNoun, "w12.28; !w16.26", "time"), "time\n"),
    inner(R(4180, B::kNoun, "", "agreement"), 1, 0),
    inner(R(4181, B::kNoun, "num=1", "agreement"), 1, 1),
    inner(R(4185, B::kNoun, "", "hit"), 2, 0),
    inner(R(4186, B::kNoun, "(w4.7 | num=1 | per=1)", "hit"), 2, 1),
    wait(R(4221, B::kNoun, "w16.28; end=gun", "gun"), 1100),
    wait(R(4241, B::kNoun, "end!=ngratitude; end=hankfulness,ratitude,ppreciativeness,ratefulness",
           "thank"),
         1200),
    wait(R(4256, B::kNoun, "(text=temperature | end=temperature)", "temperature"), 1900),
    wait(R(4258, B::kNoun, "(text=firm | end=firm)", "firm"), 1100),
    wait(R(4267, B::kNoun, "(text=year | end=year)", "year"), 1100),
    wait(R(4268, B::kNoun, "(text=years | end=years)", "year"), 1300),
    to_meaning(R(4307, B::kNoun, "r2.15=1; text=nerve", "courage"), "courage\n"),
    to_meaning(R(4383, B::kNoun, "r2.17=1; text=fell", "skin"), "skin\n"),
    wait(R(4454, B::kNoun, "text=place,position,dump,haunt,superpose,seat,site", "place"), 1200),
    to_meaning(
        R(4529, B::kNoun, "end=omputerization,igitisation,omputerisation", "computerization"),
        "computerization\n"),
    to_meaning(R(4530, B::kNoun, "end=isfortune,nhappiness,isery", "unhappiness"), "unhappiness\n"),
    wait(R(4593, B::kNoun, "end=nstallation", "installation"), 1350),
    wait(R(4606, B::kNoun, "text=britain,england,shcotland", "britain"), 1300),

    R(4607, B::kVerb, "cls!=N; per!=3; r2.1!=1; tns!=1; w12.4; w8.8", "injure"),
    R(4608, B::kVerb, "per=3; w12.4; w8.8", "injure"),
    R(4609, B::kVerb, "tns=1; w12.4; w8.8", "injure"),
    R(4610, B::kVerb, "cls!=N; per!=3; r2.1!=1; tns!=1; w8.11; w8.8", "break"),
    R(4611, B::kVerb, "per=3; tns!=1; w8.11; w8.8", "break"),
    R(4612, B::kVerb, "r2.1!=1; tns=1; w8.11; w8.8", "break"),
    R(4613, B::kVerb, "r2.1=1; tns=1; w8.11; w8.8", "break"),
    R(4616, B::kVerb, "w8.27; w8.8; (tns=1 | r2.1=1)", "destroy"),
    R(4748, B::kVerb, "next.cls!=P; " SEE_LOOK "per!=3; tns=0", "see"),
    R(4749, B::kVerb, "next.cls!=P; " SEE_LOOK "per=3; tns!=1", "see"),
    R(4750, B::kVerb, "next.cls!=P; " SEE_LOOK "tns=1; r2.1!=1", "see"),
    R(4751, B::kVerb, "next.cls!=P; " SEE_LOOK "tns=1; r2.1=1", "see"),
    R(4752, B::kVerb, "next.cls=P; " SEE_LOOK "per!=3; tns=0", "look"),
    R(4753, B::kVerb, "next.cls=P; " SEE_LOOK "per=3; r2.1!=1; tns!=1", "look"),
    R(4754, B::kVerb, "next.cls=P; " SEE_LOOK "tns!=0", "look"),
    R(4761, B::kVerb, "cls!=N; per!=3; tns!=1; w20.14; (w8.11 | w12.4)", "wet"),
    R(4830, B::kVerb, "cls=V; per!=3; tns=0; !w8.11; (w12.12 | r1.73=1)", "kill"),
#define TELL SPEECH "next.text!=with,without; (next.w16.10 | next.cls=MOR); "
    R(4855, B::kVerb, TELL "cls!=N; per!=3; tns!=1", "tell"),
    R(4856, B::kVerb, TELL "cls!=N; per=3; r2.1!=1; tns!=1", "tell"),
    R(4857, B::kVerb, TELL "tns=1", "tell"),
#define TALK "next.cls=P; next.!w16.10; " SPEECH "next.text!=with,without; "
    R(4858, B::kVerb, TALK "cls!=N; per!=3; tns!=1", "talk"),
    R(4859, B::kVerb, TALK "cls!=N; per=3; r2.1!=1; tns!=1", "talk"),
    R(4860, B::kVerb, TALK "tns=1", "talk"),
#define SAY "next.cls!=MOPR; next.!w16.10; " SPEECH
    R(4861, B::kVerb, SAY "cls!=N; per!=3; tns!=1", "say"),
    R(4862, B::kVerb, SAY "cls!=N; per=3; r2.1!=1; tns!=1", "say"),
    R(4863, B::kVerb, SAY "tns=1", "say"),
#define SPEAK "next.text=with,without; next.!w16.10; " SPEECH
    R(4864, B::kVerb, SPEAK "cls!=N; per!=3; tns!=1", "speak"),
    R(4865, B::kVerb, SPEAK "cls!=N; per=3; r2.1!=1; tns!=1", "speak"),
    R(4866, B::kVerb, SPEAK "tns=1; r2.1!=1", "speak"),
    R(4867, B::kVerb, SPEAK "tns=1; r2.1=1", "speak"),
    R(5019, B::kVerb, "per!=3; tns=0; (w8.17 | r2.3=1)", "cook"),
    R(5022, B::kVerb, "per!=3; tns=0; (w16.9 | r1.126=1)", "enrich"),
    R(5293, B::kVerb, "next.text!=for; text=head", "lead"),
    R(5294, B::kVerb, "next.text!=for; text=heads", "lead"),
    R(5295, B::kVerb, "next.text!=for; text=headed", "lead"),
    to_meaning(R(5639, B::kVerb, "w12.28; !w16.26", "time"), "time\n"),

    R(5640, B::kTop, "cls=#?", "unknown word"),
};

// ---- hook: generated rows (tools/wordnet_labels) ----
// Defines meaning_label_rules and meaning_label_rule_count: kGivenRows and
// the generated rows, merged by rule number.
#include "rules/morvel/label_table_generated.inc"
// ---- end of hook ----

// The two inner blocks of the noun block (rules 4180-4181 and 4185-4186).
const LabelInnerBlock meaning_label_inner_blocks[2] = {
    {"cls!=V; !w8.11; w8.25", "num!=1"},
    {"cls!=V; r2.1!=1; !w12.4; !w8.11; w8.21; !w8.28", "num=0"},
};

}  // namespace morvel
