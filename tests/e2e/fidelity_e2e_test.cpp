// English written back as it came in, through the real executables (see
// written_back.h).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/shell_run.h"
#include "tests/e2e/written_back.h"
#include "text/translit.h"

namespace {

using e2e::Line;

// Sentences that came back changed before, and what the rules mean to change
// (a contraction written out in full).
const Line kLines[] = {
    {"I do not know.", nullptr},
    {"You are never too old to learn.", nullptr},
    {"He often walks to the park.", nullptr},
    {"They went back home together.", nullptr},
    {"She only wanted to help, and she always did.", nullptr},
    {"God is my witness.", nullptr},
    {"They plant trees.", nullptr},
    {"Thousands of people brought about the change.", nullptr},
    {"Light broke through the clouds.", nullptr},
    {"I saw a zebra and a (big) dog.", nullptr},
    {"We waited an hour for a bus.", nullptr},
    {"John went home.", nullptr},
    {"The man's dog walks.", nullptr},
    {"He had to show his pass.", nullptr},
    // Rows that take a dash or an article out of the parse leave its text:
    // "[SO]T", "-T" and "I-[ZNA]".
    {"He called it a disaster.", nullptr},
    {"The car -- a gift from his father -- was his pride.", nullptr},
    {"Take one a day.", nullptr},
    {"She was sad -- a friend had left.", nullptr},
    {"They arrived for a three-day state visit.", nullptr},
    {"The road a--b is closed.", nullptr},
    {"He left (quickly). The man runs.", nullptr},
    {"He left (quickly). the man runs.", nullptr},
    {"The woman's walks.", nullptr},
    {"None of the windows had been opened for years.", nullptr},
    {"Nobody came to the meeting.", nullptr},
    {"It's the dog's fault, not mine.", "It is the dog's fault, not mine."},
    {"It's hard to say.", "It is hard to say."},
    {"There's a letter for you.", "There is a letter for you."},
    {"I don't think we'll finish before dark.", "I do not think we will finish before dark."},
    // "'re" stands for "are" after a question word too.
    {"Where're you going tonight?", "Where are you going tonight?"},
    {"Who're you?", "Who are you?"},
    {"What're they doing?", nullptr},
    // A "<" or ">" after a verb stays: on its own, glued to the number and
    // opening a key name.
    {"The value is < 5.", nullptr},
    {"Her blood pressure is > normal.", nullptr},
    {"The value was >= 5.", nullptr},
    {"On some machines this is <Ctrl>-<Alt>-<Del>.", nullptr},
    // The pronoun "i" takes its capital; the letter in a notation does not.
    {"i think so.", "I think so."},
    {"Use (~i) to see installed packages.", nullptr},
    // A verb after "be" keeps the writer's form.
    {"Be welcome in our home.", nullptr},
    {"Be kind to him.", nullptr},
    {"Be careful.", nullptr},
    // A particle folded into its phrasal verb right before a mark stays.
    {"She turned the light on.", nullptr},
    {"Turn the radio on, then wait.", nullptr},
    // The meaning a phrasal verb or a collocation reads in a verb
    // ("withdraw", "dismiss", "criticize") leaves the writer's words.
    {"He pulled the troops out.", nullptr},
    {"They pull their money out every year.", nullptr},
    {"He was fired from his job.", nullptr},
    {"The critics panned the film.", nullptr},
    // A plural noun opening a sentence that a grammar pass reads as a verb
    // keeps its ending.
    {"Shares rose sharply.", nullptr},
    {"Talks continued today.", nullptr},
    // A quantifier read as a noun keeps its form.
    {"Many of them agreed.", nullptr},
    {"Several of them left early.", nullptr},
    // "'d" before a base-form verb is the modal, before a participle "had".
    {"She'd move if she could.", "She would move if she could."},
    {"He'd like tea, but they'd seen it.", "He would like tea, but they had seen it."},
    // A word a grammar pass reads as an -ing form keeps the writer's form.
    {"He doesn't like fish.", "He does not like fish."},
    // A meaning label that reads "cloud" as a mass changes neither the article
    // nor the verb.
    {"There was not a cloud in the sky.", nullptr},
    {"A dark cloud is coming.", nullptr},
    {"The old man walked slowly along the river bank.", nullptr},
    // "one" after an adjective stays, before a mark too.
    {"The new model is cheaper than the old one.", nullptr},
    {"The recipe serves four people, or two very hungry ones.", nullptr},
    {"She is one of the most talented writers in the country.", nullptr},
    // An adverb moved on to the next word keeps its place after a quote or a
    // bracket, and its capital.
    {"\"Just half a cup, please,\" said the bishop.", nullptr},
    {"He said, \"Then take it out.\"", nullptr},
    {"Several birds (mostly sparrows) were nesting in the gutter.", nullptr},
    // A name written in small letters takes its capital; a noun that is also
    // written in small letters is no name ("java", "bill", "mark", "jack"),
    // nor is a kind of thing called after its place ("stilton").
    {"He went to london on friday with mary.", "He went to London on Friday with Mary."},
    {"The paris office closed.", "The Paris office closed."},
    {"We drank java and ate stilton with jack and bill.", nullptr},
    {"He made his mark.", nullptr},
    {"Install the ca-certificates package for java.", nullptr},
    {"The recipe calls for cheddar, stilton and brie.", nullptr},
    // The capital goes on the name as the dictionary holds it, standing as
    // a word of its own: not on a form of it, nor on another word of that
    // spelling ("Sellers", "Wells"), nor inside a token; the writer's own
    // capitals stay.
    {"The sellers and the wells are here.", nullptr},
    {"The logos and the resellers are new.", nullptr},
    {"We meet on fridays.", nullptr},
    {"Keep your Eye on the Ball.", nullptr},
    {"Look in /usr/include/linux for it.", nullptr},
    {"Add -I/usr/src/linux/include to the flags.", nullptr},
    {"The util-linux package runs on linux.", "The util-linux package runs on Linux."},
    {"Push it later to 'maint'.", nullptr},
    {"It went in (merged later to maint).", nullptr},
    {"I met him in (london) and in 'paris'.", "I met him in (London) and in 'Paris'."},
    {"We saw london's parks.", "We saw London's parks."},
    // "i" is the pronoun before its verb, an adverb or a comma, also where
    // the passes read it as an object; an option, a variable.
    {"To print values in IEC units -i switch is used.", nullptr},
    {"Two integers i and j match exactly i times.", nullptr},
    {"You and i really agree.", "You and I really agree."},
    // A word found with its accents folded keeps the writer's letters.
    {"I left my r\x82sum\x82 at the caf\x82.", nullptr},
    // A name before a comma gets no blank after it.
    {"Henry, come here.", nullptr},
    {"John and Mary, sit down.", nullptr},
    // An "X-free" or "X-like" compound stays as written, once.
    {"You get a royalty-free license.", nullptr},
    {"The sugar-free cake is good.", nullptr},
    {"He is child-like.", nullptr},
    {"She moved with cat-like grace.", nullptr},
    {"He was a god-like figure in the town.", nullptr},
    // A backquote that opens or closes a quote is written back as typed.
    {"Run `make' now.", nullptr},
    {"Type `ls` and (`pwd`).", nullptr},
    // A personal pronoun's "'s" or "'d": the word right after it tells "has"
    // from "is" and "had" from "would"; a participle that is also an
    // adjective is "is" unless an object follows.
    {"He's eaten the cake.", "He has eaten the cake."},
    {"It's been raining.", "It has been raining."},
    {"She's going.", "She is going."},
    {"It's been three weeks since then.", "It has been three weeks since then."},
    {"He's had enough.", "He has had enough."},
    {"She'd been working there for years.", "She had been working there for years."},
    {"I'd like two tickets.", "I would like two tickets."},
    {"We'd hoped to see it, but it's closed.", "We had hoped to see it, but it is closed."},
    {"She's finished the report.", "She has finished the report."},
    {"He's right behind you.", "He is right behind you."},
    {"He's like a function.", "He is like a function."},
    {"He's come home.", "He has come home."},
    {"Tell me how's it going.", "Tell me how is it going."},
    // A contraction written out keeps the words between it and its verb.
    {"Don't ever count on having both at once.", "Do not ever count on having both at once."},
    {"They don't really count on us.", "They do not really count on us."},
    // "'d" is "would" before a base form, also past an adverb, and "had"
    // before a participle and in "had better".
    {"She'd be happy.", "She would be happy."},
    {"She'd never go.", "She would never go."},
    {"I'd probably settle for less.", "I would probably settle for less."},
    {"I'd like that.", "I would like that."},
    {"He'd better go.", "He had better go."},
    {"She'd left before noon.", "She had left before noon."},
    {"They'd rather stay at home.", "They would rather stay at home."},
    // "'s" before a participle: "is" where it is a passive, "has" where it
    // takes an object, a clause or an infinitive of its own, and after a
    // person where nothing follows ("He's gone").
    {"It's called a war.", "It is called a war."},
    {"It's said that he left.", "It is said that he left."},
    {"Note that it's recommended to install such package.",
     "Note that it is recommended to install such package."},
    {"It's expected that for each change you will include a test.",
     "It is expected that for each change you will include a test."},
    {"It's known to fail.", "It is known to fail."},
    {"She's learned to say no to him.", "She has learned to say no to him."},
    {"She's already left a note.", "She has already left a note."},
    {"He's gone.", "He has gone."},
    {"She's never been there.", "She has never been there."},
    // A clause after the participle: after a person a perfect, but a
    // feeling is an adjective and a verb of two objects reads either way.
    {"She's said that he left.", "She has said that he left."},
    {"She's decided that we stay.", "She has decided that we stay."},
    {"He's convinced that he is right.", "He is convinced that he is right."},
    {"She's pleased that it worked.", "She is pleased that it worked."},
    {"He's told that he must go.", nullptr},
    // Where the words do not tell the reading, or the word is no
    // contraction, it stays as the writer wrote it.
    {"We weighed the why's and the how's of it.", nullptr},
    {"Command output show rate object identifier, it's type and rate values.", nullptr},
    {"Restart the server to let it reread it's configuration.", nullptr},
    {"If it's installed system-wide, users need not enable it.", nullptr},
    {"It's considered a classic, but he's considered a fool.",
     "It is considered a classic, but he's considered a fool."},
    {"He'd come home late.", nullptr},
    {"Why don't you use GNU autoconf?", nullptr},
    {"He is always late, isn't he?", nullptr},
    // Nor before a subject that is no pronoun: after "why" and the like,
    // or opening a question, before a noun phrase or a pronoun such as
    // "this" or "that"; an order still has its "not".
    {"Why doesn't Memcheck find the array overruns?", nullptr},
    {"Doesn't the program run? Don't feel bad.", "Doesn't the program run? Do not feel bad."},
    {"Wouldn't this be a great world?", nullptr},
    {"Isn't that where the fruit is?", nullptr},
    {"Aren't these yours? Isn't this book great?", nullptr},
    {"It is good, isn't it?", nullptr},
    {"It doesn't this time.", "It does not this time."},
    {"What doesn't work?", "What does not work?"},
    {"Where're you going tonight?", "Where are you going tonight?"},
    {"Who're you?", "Who are you?"},
    // A word a rule re-classes keeps its text: "was" after a pronoun and
    // before an ordinal, "i" joined by a hyphen, a noun's number.
    {"He was the seventh son.", nullptr},
    {"You're the first person I've told.", "You are the first person I have told."},
    {"They moved to i-Connect.Net today.", nullptr},
    {"\"I will never forget what you did for me,\" she told him.", nullptr},
    {"Forward any letters to our new address.", nullptr},
    {"They cut jobs at its factory in Derby.", nullptr},
    // A noun keeps the number the writer gave it, whatever a pass reads in
    // it ("have questions" as "have questioned", "are objects" as a
    // participle, "to Tests" as a verb), and so does a writer's verb that
    // the dictionary also knows as a plural noun.
    {"I have questions about it.", nullptr},
    {"We have doubts.", nullptr},
    {"Valid flags are objects, misc, signals, dnd, and plugsocket.", nullptr},
    {"You may have questions about it.", nullptr},
    {"The files have links to other files.", nullptr},
    {"They have walks every day.", nullptr},
    {"See Arguments to Tests for more.", nullptr},
    {"Because the addresses might contains spaces, this output is not suitable.", nullptr},
    {"They really count on us.", nullptr},
    // A word read as an adverb and moved on to the next word keeps its text:
    // a participle after an adverb ("is already set"), a noun ("also
    // support"), an adverb before a word with a prefix cut off, and a word
    // written as it came, which stays with its prefix.
    {"Set by xzless unless it is already set in the environment.", nullptr},
    {"Self tests are still run under valgrind by default on Linux.", nullptr},
    {"This property is typically set to the value of \"A\" by macOS conventions.", nullptr},
    {"This is only present for consistency.", nullptr},
    {"There is also support for merging and splitting recording files.", nullptr},
    {"The paths are only prepended to item filenames.", nullptr},
    {"They thanked him for readilly handing it over.", nullptr},
    {"Invoking it non-interactively is fine.", nullptr},
    // An adverb moved on to the next word goes along when that word is
    // moved on in turn, stays before a word written in its source form, and
    // keeps its capitals; a participle after "to be" keeps its place.
    {"The dog ran quickly on and on.", nullptr},
    {"Perhaps, but I doubt it.", nullptr},
    {"The count was wrong, so we had to count again.", nullptr},
    {"In the sciences, we are now uniquely priviledged to sit side by side with giants.", nullptr},
    {"Is a computer language with goto's totally Wirth-less?", nullptr},
    {"I want to REALLY go and prove it.", nullptr},
    {"The captain ordered the sails to be lowered as the storm approached.", nullptr},
    // "be" after a past form read as an adverb keeps its text.
    {"It'll be evened be volcanics today.", "It will be evened be volcanics today."},
    {"He was evened be nice.", nullptr},
    // A past form after a word no dictionary knows stays behind it.
    {"The zorbix painted is blue.", nullptr},
    {"The frobnicator installed will run.", nullptr},
    {"They were driven out of the cityre driven out will not be able to come.", nullptr},
    // A word read as a form of another headword is written as the writer
    // wrote it: not a near word of the dictionary, nor a name without its
    // plural, nor a form the word forms cannot make.
    {"Das ist nicht gut, Walt.", nullptr},
    {"The Tooks and the Czechs came.", nullptr},
    {"The hors d'oeuvres were cold.", nullptr},
    {"He was an old vant.", nullptr},
    {"It was a protoplasmal mass.", nullptr},
    {"The NIS server is down.", nullptr},
    {"The commonest case mods are the best.", nullptr},
    {"\"Whither dost thou go?\" asked the salesman.", nullptr},
    // The writer's noun takes no plural ending beside its split "'s".
    {"The Prime Minister's wife opened the exhibition.", nullptr},
    {"One day Jack's parent said to him, \"Go.\"", nullptr},
    // Capitals as the writer wrote them, letter by letter: mixed-case
    // words, hyphenated parts, a prefix the dictionary look-up cut off
    // ("non-Un" of "non-Unix"), the first word of a sentence.
    {"The SoupCon was good.", nullptr},
    {"It uses non-Unix mail data.", nullptr},
    {"It runs on non-Unix-like systems.", nullptr},
    {"Non-Unix-like systems need anti-Overclock tools.", nullptr},
    {"He is anti-American and pre-Columbian.", nullptr},
    {"It runs on macOS and iOS.", nullptr},
    {"The All-Time record fell.", nullptr},
    {"Rome-London is far.", nullptr},
    {"Read the HOW-TOs first.", nullptr},
    {"The commonest case mods have LEDs.", nullptr},
    {"May all your PUSHes be POPped.", nullptr},
    {"I DON'T KNOW WHY.", "I DO NOT KNOW WHY."},
    {"God is great, and Al Capone knew it.", nullptr},
    {"The Eye of the storm passed.", nullptr},
    {"Murderous men came.", nullptr},
    // An ellipsis ends its line's sentence, three dots or the character, with
    // its closing quote; the blank the writer put before it stays.
    {"He waited ...", nullptr},
    {"He waited \xE2\x80\xA6", nullptr},
    {"\"I guess they will come back next week...\"", nullptr},
    {"Of such oppositions are holy wars made....", nullptr},
    {"Wait... now it works.", nullptr},
    // A word longer than the word record holds is written whole.
    {"See https://example.org/docs/reference/library/components/storage/index.html#section-one for "
     "more.",
     nullptr},
    {"The Donaudampfschifffahrtselektrizitaetenhauptbetriebswerkbauunterbeamtengesellschaft was "
     "founded.",
     nullptr},
    // quiblexw writes "let's" out also where it reads it as a noun.
    {"\"Let's go,\" she said.", nullptr, "\"Let us go,\" she said."},
    {"He said, \"Let's go.\"", nullptr, "He said, \"Let us go.\""},
    // "There" opens no order: both programs write "there're" out, and the
    // "are" they make takes no ending after it ("There ares" with Ctrl+A).
    {"There're old people.", "There are old people."},
    // A mark standing alone between words ends no sentence and stays where
    // it stood, with the blank the writer put before it; the number word a
    // rule adds after "v1.4.3" writes no blank.
    {"Type cd . and press Enter.", nullptr},
    {"He paused . . . and then spoke.", nullptr},
    {"What ?. the man asked.", nullptr},
    {"The ?: operator is like an if statement.", nullptr},
    {"The last field is ., and the rest is empty.", nullptr},
    {"Really ?! We won.", nullptr},
    {"He waited . and then left.", nullptr},
    {"It was popular between v1.4.3 and v1.5.3 era.", nullptr},
    // A mark opening a word that a grammar pass takes out of the parse stays
    // on the word.
    {"It &as pop where did the children put the keys?", nullptr},
};

TEST(Fidelity, SentencesComeBackAsTheyCameIn) { e2e::expect_written_back(kLines); }

// With parsing off no rule writes a contraction out: each comes back whole,
// as the writer wrote it, never its first half alone.
const Line kUnparsedLines[] = {
    {"I didn't know.", nullptr},
    {"He's here, I'm sure we'll manage, and they'd seen it.", nullptr},
    {"We won't go, they can't stay and you couldn't either.", nullptr},
    {"It's been raining, hasn't it?", nullptr},
    {"DON'T count on it; She'd never go.", nullptr},
    {"The man's dog isn't here and the cats aren't either.", nullptr},
    // A word whose alternative reads as the word itself gets no brackets.
    {"It's needed when publishing or changing package permissions.", nullptr},
    {"Log a message with severity 'WARNING' on the root logger.", nullptr},
    {"Message objects implement part of the `mapping' interface.", nullptr},
};

TEST(Fidelity, WithParsingOffContractionsComeBackWhole) {
    e2e::expect_written_back_unparsed(kUnparsedLines);
}

// Clauses of long sentences, as written and as the rules write them back:
// contractions, which grow as they are written out, an article chosen by
// its next word, and marks standing alone between words.
struct Clause {
    const char* in;
    const char* out;
};
const Clause kContractionClauses[] = {
    {"we don't know why the old mill isn't open", "we do not know why the old mill is not open"},
    {"they'll say that I'm late again", "they will say that I am late again"},
    {"a child gave a apple to the teacher", "a child gave an apple to the teacher"},
    {"he paused . . . and then we'll wait", "he paused . . . and then we will wait"},
    {"you can't stop what we're doing", "you can not stop what we are doing"},
    {"she's been here and it's late", "she has been here and it is late"},
    {"type cd . and press Enter", "type cd . and press Enter"},
    {"what ?. the man asked", "what ?. the man asked"},
};
const Clause kPlainClauses[] = {
    {"the old man saw a dog in the park", "the old man saw a dog in the park"},
    {"a child gave a apple to the teacher", "a child gave an apple to the teacher"},
    {"we walked along the river to the mill", "we walked along the river to the mill"},
};

// Words that no rule changes, each after a blank, `size` (4 or more)
// characters in all.
std::string filler(size_t size) {
    const char* const last[] = {" now", " then", " again", " always"};
    std::string fill;
    while (fill.size() + 8 <= size) fill += " now";
    return fill + last[size - fill.size() - 4];
}

// A sentence of exactly `size` characters made of the clauses, and what the
// rules make of it; its end must come back whole.
std::pair<std::string, std::string> long_sentence(size_t size, const Clause* clauses,
                                                  size_t count) {
    const std::string end = " and she put an apple and an orange on the table near the window.";
    std::string in = "The story goes on", out = in;
    for (size_t i = 0;; ++i) {
        const Clause& c = clauses[i % count];
        if (in.size() + 2 + std::strlen(c.in) + end.size() + 4 > size) break;
        in += std::string(", ") + c.in;
        out += std::string(", ") + c.out;
    }
    const std::string fill = filler(size - in.size() - end.size());
    return {in + fill + end, out + fill + end};
}

// A sentence longer than the word array or the output line holds comes back
// whole, on one line: no word, mark or half of a contraction lost, no word
// cut.  It is analysed in pieces, cut after a comma where there is one, else
// between two words, else inside a token that is longer than a piece
// ("0-1-2-...").  The sizes: around the output line of 2,047 characters,
// which the contractions written out outgrow, and a line of 10,000.
TEST(Fidelity, LongSentencesComeBackWhole) {
    const struct {
        size_t size;
        bool contractions;
    } kSentences[] = {
        {500, true}, {1850, true}, {2000, true}, {2010, false}, {2030, true}, {10000, true},
    };
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& s : kSentences) {
        texts.push_back(
            s.contractions
                ? long_sentence(s.size, kContractionClauses, std::size(kContractionClauses))
                : long_sentence(s.size, kPlainClauses, std::size(kPlainClauses)));
        ASSERT_EQ(texts.back().first.size(), s.size);
    }
    std::string no_comma = "The list runs on", dashes = "Dial 0", commas = "See a";
    for (int i = 0; i < 80; ++i) no_comma += " and the old man saw a dog";
    no_comma += " in the park.";
    for (int i = 1; i < 700; ++i) dashes += "-" + std::to_string(i % 10);
    dashes += " now.";
    for (int i = 1; i < 600; ++i) commas += ",a";
    commas += " here.";
    const Line lines[] = {
        {texts[0].first.c_str(), texts[0].second.c_str()},
        {texts[1].first.c_str(), texts[1].second.c_str()},
        {texts[2].first.c_str(), texts[2].second.c_str()},
        {texts[3].first.c_str(), texts[3].second.c_str()},
        {texts[4].first.c_str(), texts[4].second.c_str()},
        {texts[5].first.c_str(), texts[5].second.c_str()},
        {no_comma.c_str(), nullptr},
        {dashes.c_str(), nullptr},
        {commas.c_str(), nullptr},
    };
    e2e::expect_written_back(lines);
}

// A line longer than the line buffer is read in pieces of at most 2,047
// characters.  In each case the first piece, cut at its last blank, would
// end right before `after`.  The end of a piece is no line end and the
// start of the next no line start: no mark before the cut ends the sentence
// (" . ", "e.g.", ":", "?."), no list marker, number before a word or option
// line after it opens a paragraph of its own, and the sentence comes back
// whole on one line.
TEST(Fidelity, PiecesOfALongLineAreNoLines) {
    const struct {
        const char* before;
        const char* after;
        const char* out_after;  // null: `after` unchanged
    } kCuts[] = {
        {"type cd .", "and press the key now.", nullptr},
        {"He paused . . .", "and then spoke.", nullptr},
        {"What ?.", "the man asked.", nullptr},
        {"the list e.g.", "the old man and the dog.", nullptr},
        {"he said:", "the man went home.", nullptr},
        {"he counted", "12 apples and three pears in the box.", nullptr},
        {"he said", "- and then she left the room.", nullptr},
        {"he said", "-- a friend had left.", nullptr},
        {"we saw", "(a) the dog and (b) the cat.", nullptr},
        {"he wrote", "1) the first and 2) the second.", nullptr},
        // Inside a line the marks open a span of text left as it is.
        {"he said", "{~-G- now the man went home.", "-G- now the man went home."},
    };
    constexpr size_t kPiece = 2047;
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& c : kCuts) {
        const std::string after = c.after;
        const size_t at = kPiece - after.find(' ');  // the blank after its first token falls out
        const std::string head = "The story goes on";
        const std::string in_head =
            head + filler(at - head.size() - std::strlen(c.before) - 2) + " " + c.before + " ";
        ASSERT_EQ(in_head.size(), at);
        texts.push_back({in_head + after, in_head + (c.out_after ? c.out_after : c.after)});
    }
    Line lines[std::size(kCuts)] = {};
    for (size_t i = 0; i < texts.size(); ++i)
        lines[i] = {texts[i].first.c_str(), texts[i].second.c_str()};
    e2e::expect_written_back(lines);
}

// A run without blanks longer than a piece comes back byte for byte: no
// blank put inside a word at a piece end, and a dash at a piece end no
// word broken at a line end (which joined the halves and lost what did not
// fit the joined word: "aaa-bbb." came back as 363 of its 4,202
// characters).  The runs: a dash right at the end of the first piece, a
// list of numbered items, one of identifiers, a query of 22,004
// characters, longer than a paragraph holds, and a word of 10,400 letters.
TEST(Fidelity, RunsWithoutBlanksComeBackByteForByte) {
    const auto cut_to = [](std::string run, size_t size) {
        run.resize(size - 1);
        return run + ".";
    };
    const std::string dash_at_piece_end =
        std::string(2046, 'a') + "-" + std::string(2154, 'b') + ".";
    std::string items;
    for (int i = 0; i < 700; ++i) items += (i ? ",item-" : "item-") + std::to_string(i);
    items += ".";
    std::string ids, query;
    unsigned x = 12345;
    for (int i = 0; ids.size() < 8100; ++i) {
        char id[40];
        x = x * 1103515245u + 12345u;
        std::snprintf(id, sizeof id, "%s%08x-%04x-4%03x-a%03x-%08x%04x", i ? "," : "", x, x >> 16,
                      x & 0xFFF, (x >> 8) & 0xFFF, x ^ 0x5A5A5A5Au, x >> 20);
        ids += id;
    }
    for (int i = 0; query.size() < 22100; ++i)
        query += "&key-" + std::to_string(i) + "=value-" + std::to_string(i * 7) + "-x";
    std::string letters;
    while (letters.size() < 10400) letters += "abcdefghijklmnopqrstuvwxyz";
    const std::string word = "See " + letters + " here.";
    const std::string runs[] = {dash_at_piece_end, items, cut_to(ids, 8007), cut_to(query, 22004),
                                word};
    const size_t sizes[] = {4202, 6190, 8007, 22004, 10400 + 10};
    Line lines[std::size(runs)] = {};
    for (size_t i = 0; i < std::size(runs); ++i) {
        ASSERT_EQ(runs[i].size(), sizes[i]);
        lines[i] = {runs[i].c_str(), nullptr};
    }
    e2e::expect_written_back(lines);
}

// With -F the output keeps the source's lines and breaks them at blanks
// to the width; a run without blanks longer than a line text holds (3,072
// characters) has a line to itself, whole (it was cut into lines of 3,069
// characters, "...,ite" and "m-342,..."): alone on its line, after a word
// (a line of its own beyond the source's), and on a line read in pieces
// with a line of its paragraph after it, which keeps its place.
TEST(Fidelity, LayoutKeepsARunLongerThanALineTextWhole) {
    std::string items;
    for (int i = 0; i < 700; ++i) items += (i ? ",item-" : "item-") + std::to_string(i);
    std::string letters;
    while (letters.size() < 10400) letters += "abcdefghijklmnopqrstuvwxyz";
    const std::string in[] = {items + ".", "See " + letters + " here.",
                              "The list " + items + "\nand the dog went home."};
    const std::string out[] = {items + ".", "See\n" + letters + "\nhere.",
                               "The list\n" + items + "\nand the dog went home."};
    const Line lines[] = {{in[0].c_str(), out[0].c_str()},
                          {in[1].c_str(), out[1].c_str()},
                          {in[2].c_str(), out[2].c_str()}};
    e2e::TempDir dir;
    std::string text;
    for (const Line& l : lines) text += std::string(l.in) + "\n";
    dir.write("in.txt", text);
    for (const char* program : {"morvelw", "quiblexw"}) {
        SCOPED_TRACE(program);
        e2e::expect_lines(lines, program, e2e::written_back_with(program, "-F", dir));
    }
}

// A word broken by a dash at a line end is joined only when the dash ends a
// word of letters and the next line begins with a letter; otherwise both
// lines come back as written, their marks where they stood (the halves were
// joined across the marks: "She shouted \"\" stopand then ran away.").
TEST(Fidelity, DashAtALineEndJoinsOnlyAWordBrokenThere) {
    const Line lines[] = {
        {"She shouted \"stop-\"\nand then ran away.", "She shouted \"stop-\" and then ran away."},
        {"I was going to say-\n\"never mind\" to him.",
         "I was going to say- \"never mind\" to him."},
        {"Look at the x-\n(see below) here.", "Look at the x- (see below) here."},
        {"The pre-\n[sic] text stays.", "The pre- [sic] text stays."},
        {"It is well-\n\"known\" today.", "It is well- \"known\" today."},
        {"It was a 2-\nway street.", "It was a 2- way street."},
        {"It was an exam-\nple of the work.", "It was an example of the work."},
        {"The well-\nknown dog ran.", "The well-known dog ran."},
    };
    e2e::expect_written_back(lines);
}

// A "{~" span that no "~}" closes ends with its paragraph, here where the
// line ends with its sentence (it turned every later word of the text into
// Russian letters); no word inside a span is lost, "The" included, whose
// transcription is empty.
TEST(Fidelity, AnUnclosedSpanEndsWithItsParagraph) {
    const auto russian = [](const char* word) {
        char t[96];
        xliterate(t, word, 1, sizeof t);
        return std::string(t);
    };
    const std::string first = "We saw the " + russian("dog") + " " + russian("and") + " the " +
                              russian("cat") + ". The " + russian("man") + " " + russian("left") +
                              ".";
    const std::string closed = "The " + russian("man") + " left.";
    const std::string wrapped = "He met " + russian("Ivan") + " " + russian("Petrov") + " " +
                                russian("at") + " " + russian("noon") + ".";
    const Line lines[] = {
        {"We saw {~= the dog and the cat. The man left.", first.c_str()},
        {"The cat and the dog.", nullptr},
        {"{~=The man~} left.", closed.c_str()},
        {"He met {~=Ivan\nPetrov at noon.", wrapped.c_str()},
        {"Then he went home.", nullptr},
    };
    e2e::expect_written_back(lines);
}

// The paragraph gathered before a no-translate block is written before the
// block's lines: it waited for the paragraph's end, while the block's lines
// went out at once ("it is mine, london" came before "Keep it. London is
// big").
TEST(Fidelity, ANoTranslateBlockComesAfterTheTextBeforeIt) {
    const Line lines[] = {
        {"Keep it. london is big\n{~", "Keep it. London is big"},
        {"it is mine, london\n~}", "it is mine, london"},
        {"We saw london, and\nleft it\n{~", "We saw London, and left it"},
        {"then london, as it stands.", nullptr},
    };
    e2e::expect_written_back(lines);
}

// Words between the no-translate marks come back as they stand, the marks
// left out: no contraction written out ("I don't know" came back "I do not
// know"), no capital added at the start of a sentence or on a name, no word
// lost to the grammar passes (with Ctrl+A, quiblexw wrote "Look at the."
// for "Look at the {~ a ~}."); after a list marker as anywhere (the span
// was not read there: "1) {~ london ~} now." came back "1) {~ London
// now."), across the lines of a paragraph, and with marks glued to the
// markers ("({~ it's mine ~})" came back "({~ it is mine )", "~}," kept the
// span open, "~}{~x" opened none); a closed span also across the line ends
// that end a paragraph.
TEST(Fidelity, SpanWordsAreWrittenAsTheyStand) {
    char russian[16];
    xliterate(russian, "london", 1, sizeof russian);
    const std::string transcribed = std::string("1) ") + russian + " now.";
    const Line lines[] = {
        {"Keep {~ I don't know ~} now.", "Keep I don't know now."},
        {"We said {~ we'll see ~} then.", "We said we'll see then."},
        {"He said {~it's done~} twice.", "He said it's done twice."},
        {"{~ london is big ~} and so it is.", "london is big and so it is."},
        {"We flew to {~ london ~} on {~ friday ~}.", "We flew to london on friday."},
        {"Look at the {~ a ~}.", "Look at the a."},
        {"1) {~ london ~} now.", "1) london now."},
        {"- {~ we'll see ~} now.", "- we'll see now."},
        {"2. {~ i don't know ~} now.", "2. i don't know now."},
        {"3) He said {~ it's done ~} twice.", "3) He said it's done twice."},
        {"{~ 4) london ~} now.", "4) london now."},
        {"- {~ I don't know\nlondon ~} today.", "- I don't know london today."},
        // A marker glued to marks, alone after a list marker on its line:
        // the line was taken for one without words and written as it
        // stood, so the span never opened ("- \xb3{~" came back as it
        // stood, then "I do not know London today.") or never closed.
        {"- \xb3{~\nI don't know\nlondon ~} today.", "- \xb3\nI don't know london today."},
        {"* ({~\nwe'll see\nparis ~} now.", "* (we'll see paris now."},
        {"2. \xc4{~\ni don't know\nlondon ~} now.", "2. \xc4i don't know london now."},
        {"1) \"{~\nit's mine\n~}\" now.", "1) \"it's mine\" now."},
        {"Keep {~ it's\nlondon\n3) (~})\nI know london.", "Keep it's london\n3) () I know London."},
        {"1) {~= london ~} now.", transcribed.c_str()},
        // Marks glued to the markers: the span opens after the marks before
        // "{~" and closes at a "~}" that marks follow.
        {"{~ it's mine ~}, he said.", "it's mine, he said."},
        {"He said ({~ it's mine ~}) and left.", "He said (it's mine) and left."},
        {"She said \"{~we'll see~}\" twice.", "She said \"we'll see\" twice."},
        {"We flew to {~london~}. then it rained.", "We flew to london. then it rained."},
        // Marks that pair as no markers come back as written: a close
        // marker that closes no span, and an open marker that shares its
        // "~" with a close marker ("{~}"); they were dropped ("on *{.Keep",
        // "He said } now.", and "({~x~})" came back "({~x)").
        {"A stray ~}, here.", nullptr},
        {"on *{~}.Keep {~ I do ~} here.", "on *{~}.Keep I do here."},
        {"He said {~} now, ({~}) and london~}.", "He said {~} now, ({~}) and London~}."},
        {"He said ({~x~}) now.", "He said (x) now."},
        {"We {~ saw {~} the ~} dog.", "We saw {~} the dog."},
        // An open marker glued to a close marker before it: the span was
        // not read, its marker written ("He said {~x London now.", "{~I do
        // not know now."); a "{~-" inside a line opens a span too.
        {"He said ~}{~x london ~} now.", "He said ~}x london now."},
        {"~}{~I don't know ~} now.", "~}I don't know now."},
        {"It had never been seen ~}{~-:){M2 \x02 ~ london ~} we ~}, go.",
         "It had never been seen ~}-:){M2 \x02 ~ london we ~}, go."},
        // A closed span across a line that ends its sentence and a list
        // item (an empty line: TextBytes.ClosedSpanGoesOnAcrossEmptyLines):
        // its words on the later lines were read as any words, and its
        // close marker dropped as a stray one ("it is an apple in London
        // now.", "Paris now.", "2) Paris now.").
        {"Keep {~ this.\nit's a apple in london ~} now.",
         "Keep this.\nit's a apple in london now."},
        {"We saw {~ london.\nparis ~} now.", "We saw london.\nparis now."},
        {"1) {~ london\n2) paris ~} now.", "1) london\n2) paris now."},
    };
    e2e::expect_written_back(lines);
}

// A word the replacement list makes longer than a word record holds is
// written whole, as a long word of the text is; it was cut to 83
// characters ("We concatenate" came back "We con" and 80 "x", "enate"
// lost).  Inside a word, a word of its own, and a value of 5,000 bytes; the
// list is `changes.cha` of the folder the programs run in, without a
// terminal and with every key wait answered by Ctrl+A.
TEST(Fidelity, AReplacementIsWrittenWhole) {
    const std::string x90(90, 'x');
    const std::string b5000(5000, 'b');
    const struct {
        std::string list;
        std::string in;
        std::string out;
    } kCases[] = {
        {"cat=" + x90, "We concatenate the files.", "We con" + x90 + "enate the files."},
        {"cat=" + x90, "The cat sat.", "The " + x90 + " sat."},
        {"a=" + b5000, "The cat sat on a mat and ate bananas.",
         "The c" + b5000 + "t s" + b5000 + "t on " + b5000 + " m" + b5000 + "t " + b5000 + "nd " +
             b5000 + "te b" + b5000 + "n" + b5000 + "n" + b5000 + "s."},
    };
    // Runs of one letter as their length, for a readable failure.
    const auto squeezed = [](const std::string& s) {
        std::string out;
        for (size_t i = 0; i < s.size();) {
            size_t j = i;
            while (j < s.size() && s[j] == s[i]) ++j;
            out += j - i > 8 ? "<" + std::to_string(j - i) + " " + s[i] + ">" : s.substr(i, j - i);
            i = j;
        }
        return out;
    };
    const std::string runs[] = {
        "setsid -w " + e2e::bin("morvelw"),
        "setsid -w " + e2e::bin("quiblexw"),
        e2e::bin("drive_morvelw") + " --key 1",
        e2e::bin("drive_quiblexw") + " --key 1",
    };
    for (const auto& c : kCases) {
        for (const std::string& run : runs) {
            SCOPED_TRACE(squeezed(c.list) + " " + run);
            e2e::TempDir dir;
            dir.write("changes.cha", c.list + "\n");
            dir.write("in.txt", c.in + "\n");
            const std::string cmd = run + " in.txt out.txt -SE- -N </dev/null >/dev/null 2>&1";
            ASSERT_EQ(e2e::shell_in(dir, cmd), 0) << cmd;
            EXPECT_EQ(squeezed(dir.read("out.txt")), squeezed(c.out + "\n"));
        }
    }
}

}  // namespace
