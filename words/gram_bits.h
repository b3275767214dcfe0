// The grammar bits, fields and rule flags that code tests, by name, and the
// one vocabulary for testing and setting them.
//
// A grammar bit is a bit of a word's GramRecord (words/gram_record.h), most
// of them set by one letter of a grammar code (words/gram_tables.cpp has the
// whole letter table).  A bit is named after what it means where that is
// known (tools/lexicon/README.md, "Meaning letters", says how the dictionary
// gives those letters), and after the letter that sets it otherwise:
//
//   kPerson          w4 bit 10, the letter 'H' (person)
//   kLetterCyrSha    w12 bit 13, the letter Ш (0x98), whose meaning no rule
//                    tells
//
// Some bits no letter of our dictionaries sets: the rows of the rule tables
// read (and set) them.  Those are named after what the rows do with them,
// or after the letter the grammar-code writer gives them.
//
//   has(w, kPerson)                  the bit is set in w's English record
//   has(w, kAnimal | kInsect)        every bit of the set (one word only)
//   has_any(w, kAnimal | kInsect)    some bit of the set
//   set(w, kPerson), clear(w, ...)
//   copy_bits(to, from, kW36Mark27 | kW36Mark28)
//   field(w, kPlantField) == 1       a field of more than one bit
//
// `w` is a GramRecord, an in_word (its English record, gram_en) or an
// in_word pointer: a null pointer is no word, whose every test is false and
// which takes no write.  The Russian record is reached as w.gram_ru.
//
// Rule flags are the one-byte flags of in_word that the rule tables set and
// test, one byte of one of its blocks (rule_flags2[15] is byte 15 of the
// second block); they are named at the end:
//
//   flag(w, kFlagSMeansHas) == 1     the byte (0 for no word)
//   set(w, kFlagSMeansHas)           the byte := 1
#pragma once

#include <bit>
#include <cstdint>

#include "words/gram.h"
#include "words/gram_record.h"
#include "words/in_word.h"

namespace gram_bits {

// Bits of one word of a grammar record: `place` is the word's byte place
// (0, 4, ..., 40 for w0 .. w40), `mask` the bits.
struct GramBits {
    uint8_t place;
    uint32_t mask;
};

// Bit `bit` of the word at byte place `place`.
constexpr GramBits gram_bit(int place, int bit) {
    return {static_cast<uint8_t>(place), uint32_t{1} << bit};
}

// Bits of the same word taken together.  Only for named constants: bits of
// two words do not combine, and such a use does not compile.
consteval GramBits operator|(GramBits a, GramBits b) {
    if (a.place != b.place) throw "bits of two words of the record";
    return {a.place, a.mask | b.mask};
}

inline uint32_t& word_of(GramRecord& g, GramBits b) { return gram_word_at(g, b.place / 4); }
inline uint32_t word_of(const GramRecord& g, GramBits b) { return gram_word_at(g, b.place / 4); }

// Every bit of `b` is set.
inline bool has(const GramRecord& g, GramBits b) { return (word_of(g, b) & b.mask) == b.mask; }
// Some bit of `b` is set.
inline bool has_any(const GramRecord& g, GramBits b) { return (word_of(g, b) & b.mask) != 0; }
inline void set(GramRecord& g, GramBits b) { word_of(g, b) |= b.mask; }
inline void clear(GramRecord& g, GramBits b) { word_of(g, b) &= ~b.mask; }

// A word's English record.
inline bool has(const in_word& w, GramBits b) { return has(w.gram_en, b); }
inline bool has_any(const in_word& w, GramBits b) { return has_any(w.gram_en, b); }
inline void set(in_word& w, GramBits b) { set(w.gram_en, b); }
inline void clear(in_word& w, GramBits b) { clear(w.gram_en, b); }

// The English record of a word that may not be there.
inline bool has(const in_word* w, GramBits b) { return w != nullptr && has(w->gram_en, b); }
inline bool has_any(const in_word* w, GramBits b) { return w != nullptr && has_any(w->gram_en, b); }
inline void set(in_word* w, GramBits b) {
    if (w != nullptr) set(w->gram_en, b);
}
inline void clear(in_word* w, GramBits b) {
    if (w != nullptr) clear(w->gram_en, b);
}

// The bits of `b` as they are in `from`, the other bits of `to` kept.
inline void copy_bits(GramRecord& to, const GramRecord& from, GramBits b) {
    word_of(to, b) = (word_of(to, b) & ~b.mask) | (word_of(from, b) & b.mask);
}
inline void copy_bits(in_word& to, const in_word& from, GramBits b) {
    copy_bits(to.gram_en, from.gram_en, b);
}

// A field of `width` bits from bit `shift` of the word at `place`.
struct GramField {
    uint8_t place;
    uint8_t shift;
    uint8_t width;
    constexpr uint32_t mask() const { return ((uint32_t{1} << width) - 1) << shift; }
};

inline uint32_t field(const GramRecord& g, GramField f) {
    return (gram_word_at(g, f.place / 4) & f.mask()) >> f.shift;
}
inline void set_field(GramRecord& g, GramField f, uint32_t value) {
    uint32_t& w = gram_word_at(g, f.place / 4);
    w = (w & ~f.mask()) | ((value << f.shift) & f.mask());
}
inline uint32_t field(const in_word& w, GramField f) { return field(w.gram_en, f); }
inline void set_field(in_word& w, GramField f, uint32_t value) { set_field(w.gram_en, f, value); }
// 0 for no word.
inline uint32_t field(const in_word* w, GramField f) {
    return w != nullptr ? field(w->gram_en, f) : 0;
}
inline void set_field(in_word* w, GramField f, uint32_t value) {
    if (w != nullptr) set_field(w->gram_en, f, value);
}

// The field made of the bits of `b`, a run of bits of one word (kPlantBits
// is kPlantField).
constexpr GramField as_field(GramBits b) {
    return {b.place, static_cast<uint8_t>(std::countr_zero(b.mask)),
            static_cast<uint8_t>(std::popcount(b.mask))};
}
// The bits of the word that hold `value` in the field `f`.
constexpr uint32_t field_value_bits(GramField f, uint32_t value) {
    return (value << f.shift) & f.mask();
}

// ---- fields ----

inline constexpr GramField kGenderField{4, 0, 2};  // 1 'M', 2 'F'
// Value 1 from 'X' of the noun group: food ("broil", "jam").
inline constexpr GramField kFoodField{4, 2, 2};
// Value 1 from 'V': a plant.
inline constexpr GramField kPlantField{4, 4, 2};
inline constexpr GramField kPersonField{4, 8, 2};  // person 1 to 3
// The bits of the food and plant fields, for rows that clear or set a
// field whole.
inline constexpr GramBits kFoodBits{4, kFoodField.mask()};
inline constexpr GramBits kPlantBits{4, kPlantField.mask()};
// The case a verb governs ('C' of the verb group): a bit a case, nominative
// to prepositional, as in in_word::cases.
inline constexpr GramField kGovernedField{28, 0, 6};
inline constexpr GramField kSecondGovernedField{28, 24, 6};
// The link letter: the code page 866 small letter after '&'.
inline constexpr GramField kLinkLetterField{36, 15, 8};
// The number after '&' (0 to 31).
inline constexpr GramField kLinkNumberField{40, 2, 5};

// ---- w0 ----

inline constexpr GramBits kLetterDot = gram_bit(0, 3);  // '.'

// ---- w4 ----

inline constexpr GramBits kMale = gram_bit(4, 0);      // 'M' (gender 1): a male person
inline constexpr GramBits kFemale = gram_bit(4, 1);    // 'F' (gender 2): a female person
inline constexpr GramBits kSingular = gram_bit(4, 6);  // 'S'
inline constexpr GramBits kPlural = gram_bit(4, 7);    // 'P'
inline constexpr GramBits kPerson = gram_bit(4, 10);   // 'H': a person ("who", "teacher")
// 't': a verb of speech (say, tell, talk), and a noun whose verb is one.
inline constexpr GramBits kSpeech = gram_bit(4, 11);
inline constexpr GramBits kLetterByteD1 = gram_bit(4, 12);      // 0xD1 (noun and verb groups)
inline constexpr GramBits kLetterCyrSmallI = gram_bit(4, 13);   // и (0xA8)
inline constexpr GramBits kLetter6 = gram_bit(4, 14);           // '6'
inline constexpr GramBits kLetterColon = gram_bit(4, 16);       // ':'
inline constexpr GramBits kLetterSmallI = gram_bit(4, 17);      // 'i'
inline constexpr GramBits kLetterSmallL = gram_bit(4, 18);      // 'l' (verb group)
inline constexpr GramBits kLetter7 = gram_bit(4, 19);           // '7'
inline constexpr GramBits kLetter0 = gram_bit(4, 20);           // '0'
inline constexpr GramBits kLetterCyrEr = gram_bit(4, 21);       // Р (0x90), noun and verb groups
inline constexpr GramBits kLetterCyrSmallPe = gram_bit(4, 22);  // п (0xAF)
// ';': a companion (friend, neighbour, spouse) on a noun; to live or reside
// on a verb.
inline constexpr GramBits kLetterSemicolon = gram_bit(4, 23);
inline constexpr GramBits kLetterCyrGhe = gram_bit(4, 24);       // Г (0x83)
inline constexpr GramBits kLetterByteFC = gram_bit(4, 25);       // 0xFC
inline constexpr GramBits kLetterCyrSmallZhe = gram_bit(4, 27);  // ж (0xA6)
inline constexpr GramBits kLetterUnderscore = gram_bit(4, 28);   // '_'
inline constexpr GramBits kLetterCyrYu = gram_bit(4, 30);        // Ю (0x9E)
inline constexpr GramBits kLetterComma = gram_bit(4, 31);        // ','

// ---- w8 ----

inline constexpr GramBits kLetterSmallN = gram_bit(8, 0);  // 'n'
inline constexpr GramBits kLetterByteD0 = gram_bit(8, 2);  // 0xD0
inline constexpr GramBits kLetterJ = gram_bit(8, 3);       // 'J'
inline constexpr GramBits kLetterByteFD = gram_bit(8, 4);  // 0xFD
inline constexpr GramBits kEnds = gram_bit(8, 5);          // 'e': a verb of ending (end, finish)
inline constexpr GramBits kInhabitant = gram_bit(8, 6);    // Х (0x95): an inhabitant, a national
// 'g': a verb of gathering (gather, collect, harvest).
inline constexpr GramBits kGathers = gram_bit(8, 7);
// б (0xA1): injured, broken (adjectives); damage (verbs).
inline constexpr GramBits kInjured = gram_bit(8, 8);
inline constexpr GramBits kLetterCyrSmallShcha = gram_bit(8, 9);  // щ (0xE9)
inline constexpr GramBits kLetterCaret = gram_bit(8, 10);         // '^'
// '+': a farm animal or a doctor on a noun; on a verb, with kKills "die",
// with kInjured "break".
inline constexpr GramBits kLetterPlus = gram_bit(8, 11);
inline constexpr GramBits kLetterCyrSoft = gram_bit(8, 13);     // Ь (0x9C)
inline constexpr GramBits kAlcohol = gram_bit(8, 14);           // ц (0xE6): an alcoholic drink
inline constexpr GramBits kLetterCyrSmallZe = gram_bit(8, 15);  // з (0xA7)
inline constexpr GramBits kLetterCyrSmallKa = gram_bit(8, 16);  // к (0xAA)
inline constexpr GramBits kLetterByteFB = gram_bit(8, 17);      // 0xFB (verb group)
// С (0x91): see, look; with kLetterCyrSmallYo, visit.
inline constexpr GramBits kSees = gram_bit(8, 19);
inline constexpr GramBits kLetterO = gram_bit(8, 20);             // 'O'
inline constexpr GramBits kLetterCyrYa = gram_bit(8, 21);         // Я (0x9F)
inline constexpr GramBits kLetter1 = gram_bit(8, 22);             // '1'
inline constexpr GramBits kLetterCyrSmallYe = gram_bit(8, 23);    // е (0xA5)
inline constexpr GramBits kLetter2 = gram_bit(8, 24);             // '2'
inline constexpr GramBits kLetterCyrSmallSha = gram_bit(8, 25);   // ш (0xE8)
inline constexpr GramBits kLetterCyrA = gram_bit(8, 26);          // А (0x80)
inline constexpr GramBits kLetterRightBrace = gram_bit(8, 27);    // '}' (with kInjured: destroy)
inline constexpr GramBits kLetterLeftBrace = gram_bit(8, 28);     // '{'
inline constexpr GramBits kStudy = gram_bit(8, 29);               // 'E': study, school
inline constexpr GramBits kLetterCyrSmallSoft = gram_bit(8, 30);  // ь (0xEC)
inline constexpr GramBits kPays = gram_bit(8, 31);                // д (0xA4): pay, buy, sell

// ---- w12 ----

inline constexpr GramBits kLetterCyrEl = gram_bit(12, 0);      // Л (0x8B)
inline constexpr GramBits kLetterCyrSmallO = gram_bit(12, 1);  // о (0xAE)
inline constexpr GramBits kLetterSmallA = gram_bit(12, 2);     // 'a'
inline constexpr GramBits kInsect = gram_bit(12, 3);           // Ф (0x94)
// ё (0xF1): with kSees a visit, with kInjured to injure.
inline constexpr GramBits kLetterCyrSmallYo = gram_bit(12, 4);
inline constexpr GramBits kAnimal = gram_bit(12, 5);         // Ъ (0x9A): an animal, not a person
inline constexpr GramBits kLetterCyrChe = gram_bit(12, 6);   // Ч (0x97)
inline constexpr GramBits kLetterByteB7 = gram_bit(12, 7);   // 0xB7
inline constexpr GramBits kBodyPart = gram_bit(12, 8);       // х (0xE5)
inline constexpr GramBits kTree = gram_bit(12, 9);           // ф (0xE4)
inline constexpr GramBits kChief = gram_bit(12, 10);         // с (0xE1): a chief, a leader
inline constexpr GramBits kLetterA = gram_bit(12, 11);       // 'A'
inline constexpr GramBits kKills = gram_bit(12, 12);         // т (0xE2): kill (die with '+')
inline constexpr GramBits kLetterCyrSha = gram_bit(12, 13);  // Ш (0x98)
inline constexpr GramBits kFish = gram_bit(12, 15);          // 0xF4
inline constexpr GramBits kLetterCyrU = gram_bit(12, 17);    // У (0x93)
inline constexpr GramBits kDoor = gram_bit(12, 18);         // в (0xA2): a door, a gate, an opening
inline constexpr GramBits kRegion = gram_bit(12, 19);       // р (0xE0): a region, land
inline constexpr GramBits kLetterCyrTe = gram_bit(12, 20);  // Т (0x92), noun and verb groups
inline constexpr GramBits kLetterCyrSmallYa = gram_bit(12, 21);  // я (0xEF)
inline constexpr GramBits kLetterY = gram_bit(12, 22);           // 'Y'
inline constexpr GramBits kLetterI = gram_bit(12, 24);           // 'I' of the noun group
inline constexpr GramBits kLetterTilde = gram_bit(12, 25);       // '~'
inline constexpr GramBits kLetterHash = gram_bit(12, 26);        // '#' (noun and verb groups)
inline constexpr GramBits kLetterCyrTse = gram_bit(12, 27);      // Ц (0x96)
inline constexpr GramBits kTime = gram_bit(12, 28);              // 'T': a noun of time
inline constexpr GramBits kLetterByteF3 = gram_bit(12, 29);      // 0xF3
inline constexpr GramBits kLetterByteBD = gram_bit(12, 30);      // 0xBD
inline constexpr GramBits kContainer = gram_bit(12, 31);         // Б (0x81)

// ---- w16 ----

inline constexpr GramBits kMoney = gram_bit(16, 0);         // 'y'
inline constexpr GramBits kFruit = gram_bit(16, 1);         // 'f' (noun and adjective groups)
inline constexpr GramBits kLetterSmallC = gram_bit(16, 2);  // 'c'
inline constexpr GramBits kLetterSmallO = gram_bit(16, 4);  // 'o'
inline constexpr GramBits kLetterSmallZ = gram_bit(16, 5);  // 'z' (not the pronoun group)
inline constexpr GramBits kLetterSmallD = gram_bit(16, 6);  // 'd'
inline constexpr GramBits kLetterZ = gram_bit(16, 7);       // 'Z'
inline constexpr GramBits kWater = gram_bit(16, 8);         // И (0x88): water, a body of water
inline constexpr GramBits kLetterCyrEm = gram_bit(16, 9);   // М (0x8C)
inline constexpr GramBits kName = gram_bit(16, 10);         // 'N' of the noun group: a name
inline constexpr GramBits kBuilding = gram_bit(16, 11);   // 'B': a building, premises, institution
inline constexpr GramBits kSportsman = gram_bit(16, 12);  // 'p'
inline constexpr GramBits kLetterCyrVe = gram_bit(16, 14);      // В (0x82) of the noun group
inline constexpr GramBits kReligious = gram_bit(16, 15);        // 'R': a religious person
inline constexpr GramBits kLetterCyrSmallA = gram_bit(16, 16);  // а (0xA0)
inline constexpr GramBits kLetterByteD4 = gram_bit(16, 18);     // 0xD4
inline constexpr GramBits kLetterByteC6 = gram_bit(16, 20);     // 0xC6
inline constexpr GramBits kLetter4 = gram_bit(16, 21);          // '4'
inline constexpr GramBits kLetterSmallH = gram_bit(16, 23);     // 'h'
inline constexpr GramBits kLetterD = gram_bit(16, 24);          // 'D'
inline constexpr GramBits kCountry = gram_bit(16, 25);          // 'C' of the noun group
inline constexpr GramBits kLetterW = gram_bit(16, 28);          // 'W'
inline constexpr GramBits kLetterSmallW = gram_bit(16, 29);     // 'w'
inline constexpr GramBits kRelative = gram_bit(16, 30);         // 'x' (not the pronoun group)
inline constexpr GramBits kLetterSmallM = gram_bit(16, 31);     // 'm' of the noun group

// ---- w20 ----

inline constexpr GramBits kPoor = gram_bit(20, 0);              // 0xD7: poor (adjectives)
inline constexpr GramBits kLetterByteD3 = gram_bit(20, 1);      // 0xD3
inline constexpr GramBits kLetterByteF5 = gram_bit(20, 2);      // 0xF5
inline constexpr GramBits kLetterByteB8 = gram_bit(20, 3);      // 0xB8
inline constexpr GramBits kPrecious = gram_bit(20, 4);          // ъ (0xEA): jewels, precious metal
inline constexpr GramBits kCloth = gram_bit(20, 5);             // г (0xA3)
inline constexpr GramBits kLetterCyrSmallEn = gram_bit(20, 6);  // н (0xAD)
inline constexpr GramBits kBird = gram_bit(20, 7);              // Д (0x84)
inline constexpr GramBits kLetterByteF8 = gram_bit(20, 8);      // 0xF8
inline constexpr GramBits kLetterK = gram_bit(20, 9);           // 'K' of the noun group
inline constexpr GramBits kGroupOfPeople = gram_bit(20, 10);    // 'G'
inline constexpr GramBits kLetterSmallS = gram_bit(20, 11);     // 's'
inline constexpr GramBits kLetterL = gram_bit(20, 12);          // 'L' of the noun group
inline constexpr GramBits kLetterByteDD = gram_bit(20, 13);     // 0xDD
inline constexpr GramBits kDrink = gram_bit(20, 14);            // К (0x8A): a drink, to drink
inline constexpr GramBits kLetterBackquote = gram_bit(20, 16);  // '`'
inline constexpr GramBits kLetterCyrYery = gram_bit(20, 17);    // Ы (0x9B)
inline constexpr GramBits kLetterSmallR = gram_bit(20, 18);     // 'r'
inline constexpr GramBits kLetterCyrPe = gram_bit(20, 19);      // П (0x8F)
inline constexpr GramBits kLetterCyrE = gram_bit(20, 20);       // Э (0x9D)
inline constexpr GramBits kLetterByteD6 = gram_bit(20, 21);     // 0xD6
inline constexpr GramBits kLetterCyrSmallYery = gram_bit(20, 22);  // ы (0xEB)
// No letter of ours sets it; the grammar passes read it on the word after
// "most".
inline constexpr GramBits kW20Mark23 = gram_bit(20, 23);
inline constexpr GramBits kLetterSmallB = gram_bit(20, 24);  // 'b'
inline constexpr GramBits kVehicle = gram_bit(20, 25);       // 'v'
// The mark the pattern element '@' matches (parser/parser.h).
inline constexpr GramBits kAtMark = gram_bit(20, 26);
inline constexpr GramBits kIll = gram_bit(20, 27);       // 'q': an ill person
inline constexpr GramBits kLetter8 = gram_bit(20, 28);   // '8' (with kChief: an officer)
inline constexpr GramBits kCity = gram_bit(20, 29);      // у (0xE3): a city, a town
inline constexpr GramBits kClothing = gram_bit(20, 30);  // 'k'
inline constexpr GramBits kRoom = gram_bit(20, 31);      // О (0x8E)

// ---- w24 ----
// Bits 7 to 13 and 20 give the word's one-byte attributes when its grammar
// is read (words/attrib.cpp); rules set them to have the word read so.

inline constexpr GramBits kLetterSmallJ = gram_bit(24, 0);    // 'j'
inline constexpr GramBits kLetterCyrYe = gram_bit(24, 2);     // Е (0x85)
inline constexpr GramBits kLetterCyrShcha = gram_bit(24, 3);  // Щ (0x99)
// No letter of ours sets it; the word-feature table gives it to the names of
// the seasons.
inline constexpr GramBits kSeason = gram_bit(24, 4);
// Set by the grammar passes on the word they take for a clause's verb
// (before 'J' or 'L'); a 'Z' word with it is a verb, not a noun.
inline constexpr GramBits kClauseVerb = gram_bit(24, 6);
inline constexpr GramBits kGivesTf = gram_bit(24, 7);             // tf 1
inline constexpr GramBits kGivesTense1 = gram_bit(24, 8);         // tense 1; the verb group's '<'
inline constexpr GramBits kGivesVFlag = gram_bit(24, 9);          // v_flag 1
inline constexpr GramBits kLetterExclamation = gram_bit(24, 10);  // '!': m_code bit 2
inline constexpr GramBits kGivesHFlag = gram_bit(24, 11);         // h_flag 1
inline constexpr GramBits kLetterGreater = gram_bit(24, 12);      // '>': tense 2
inline constexpr GramBits kNumberLetterS =
    gram_bit(24, 13);                                       // 'S' of the number group: m_code bit 1
inline constexpr GramBits kGivesMCode1 = gram_bit(24, 20);  // m_code bit 0; the pronoun group's 'R'
// Rows read these three together with the letters of A and L; no letter of
// ours sets them.
inline constexpr GramBits kW24Mark21 = gram_bit(24, 21);
inline constexpr GramBits kPronounLetterT = gram_bit(24, 22);  // the pronoun group's 'T'
inline constexpr GramBits kW24Mark23 = gram_bit(24, 23);
// tf 1 (unless bit 25); on a 'u' word the tense it has is kept.
inline constexpr GramBits kGivesTfAgain = gram_bit(24, 24);
inline constexpr GramBits kClearsTf = gram_bit(24, 25);  // tf 0 (unless bit 24)
// No letter of ours sets it; with it a verb after a subject takes the
// subject's tense.
inline constexpr GramBits kW24Mark26 = gram_bit(24, 26);
inline constexpr GramBits kClearsMCode1 = gram_bit(24, 27);  // m_code bit 0 cleared
// 'K' of the adjective group, the pronoun group's 'K': a negation ("no",
// "neither"); tf 1.
inline constexpr GramBits kNegation = gram_bit(24, 29);

// ---- w28 ----

inline constexpr GramBits kPronounLetterI = gram_bit(28, 7);        // the pronoun group's 'I'
inline constexpr GramBits kPronounLetterSmallX = gram_bit(28, 16);  // 'x' of the pronoun group
inline constexpr GramBits kPronounLetterSmallZ = gram_bit(28, 18);  // 'z' of the pronoun group
// Marks no letter of ours sets, read by rows of the tables and by the word
// forms.
inline constexpr GramBits kW28Mark21 = gram_bit(28, 21);
inline constexpr GramBits kW28Mark22 = gram_bit(28, 22);
inline constexpr GramBits kW28Mark30 = gram_bit(28, 30);
inline constexpr GramBits kW28Mark31 = gram_bit(28, 31);

// ---- w32 ----
// No letter of ours sets bits 0 to 27 (but for the adjective letter 'N' of
// one program, bit 9): the rows of the rule tables read them, and set some.
// A "reading" bit is the class the rows give the word where it has it.

inline constexpr GramBits kPronounLetterQuestion = gram_bit(32, 0);  // the pronoun group's '?'
inline constexpr GramBits kW32Mark1 = gram_bit(32, 1);               // tf 0
inline constexpr GramBits kW32Mark2 = gram_bit(32, 2);
inline constexpr GramBits kW32Mark3 = gram_bit(32, 3);  // v_flag and tf 0
inline constexpr GramBits kW32Mark5 = gram_bit(32, 5);
inline constexpr GramBits kW32Mark6 = gram_bit(32, 6);
inline constexpr GramBits kLReading = gram_bit(32, 7);  // class 'l'
inline constexpr GramBits kAdjectiveReading =
    gram_bit(32, 8);  // class 'A'; the pronoun group's 'A'
// Class 'N'; the other program's adjective letter 'N' (words/gram.h).
inline constexpr GramBits kNounReading = gram_bit(32, 9);
inline constexpr GramBits kAdverbReading = gram_bit(32, 10);       // class 'D'
inline constexpr GramBits kPrepositionReading = gram_bit(32, 11);  // class 'P'
inline constexpr GramBits kW32Mark12 = gram_bit(32, 12);
inline constexpr GramBits kW32Mark13 = gram_bit(32, 13);
inline constexpr GramBits kW32Mark14 = gram_bit(32, 14);
inline constexpr GramBits kW32Mark15 = gram_bit(32, 15);
// The two bits of a past form: a word with either is read as a verb of the
// past.
inline constexpr GramBits kPastForm18 = gram_bit(32, 18);
inline constexpr GramBits kPastForm19 = gram_bit(32, 19);
inline constexpr GramBits kPastForms = kPastForm18 | kPastForm19;
inline constexpr GramBits kW32Mark20 = gram_bit(32, 20);
inline constexpr GramBits kW32Mark21 = gram_bit(32, 21);
// Class 'v', the -s form of a verb; the pronoun group's 'i'.
inline constexpr GramBits kVerbSReading = gram_bit(32, 22);
inline constexpr GramBits kW32Mark23 = gram_bit(32, 23);
// A capitalised word taken for a name.
inline constexpr GramBits kCapitalised = gram_bit(32, 24);
inline constexpr GramBits kW32Mark25 = gram_bit(32, 25);
inline constexpr GramBits kW32Mark27 = gram_bit(32, 27);
// 'S' of the noun group ('-P' too): a noun in the singular only.
inline constexpr GramBits kSingularNoun = gram_bit(32, 31);

// ---- w36 ----

inline constexpr GramBits kPluralNoun = gram_bit(36, 0);         // 'P' of the noun group
inline constexpr GramBits kLetterSmallFVerb = gram_bit(36, 2);   // 'f' of the verb group
inline constexpr GramBits kMinusLetterSmallF = gram_bit(36, 3);  // '-f' of the verb group
// Marks no letter of ours sets, read by rows of the tables.
inline constexpr GramBits kW36Mark4 = gram_bit(36, 4);
inline constexpr GramBits kW36Mark11 = gram_bit(36, 11);
inline constexpr GramBits kW36Mark12 = gram_bit(36, 12);
inline constexpr GramBits kW36Mark13 = gram_bit(36, 13);
inline constexpr GramBits kW36Mark23 = gram_bit(36, 23);
inline constexpr GramBits kW36Mark27 = gram_bit(36, 27);
inline constexpr GramBits kW36Mark28 = gram_bit(36, 28);
// The case a preposition governs, after '&': Р, Д, В, then Т and П in w40
// (Р, В and Т written as letters).
inline constexpr GramBits kLinkCaseEr = gram_bit(36, 29);
inline constexpr GramBits kLinkCaseDe = gram_bit(36, 30);
inline constexpr GramBits kLinkCaseVe = gram_bit(36, 31);

// ---- w40 ----

inline constexpr GramBits kLinkCaseTe = gram_bit(40, 0);
inline constexpr GramBits kLinkCasePe = gram_bit(40, 1);

// ---- rule flags ----

// The blocks of one-byte rule flags of in_word: rule_flags (positions 1 to
// 159 of the run after h_letter), rule_flags2 (161 to 178), rule_flags4 (187
// to 190) and rule_flags3 (outside the run).
enum class FlagBlock : uint8_t { kFirst, kSecond, kThird, kFourth };

// Byte `index` of one block.
struct RuleFlag {
    FlagBlock block;
    uint8_t index;
};

inline uint8_t& flag(in_word& w, RuleFlag f) {
    switch (f.block) {
        case FlagBlock::kFirst:
            return w.rule_flags[f.index];
        case FlagBlock::kSecond:
            return w.rule_flags2[f.index];
        case FlagBlock::kThird:
            return w.rule_flags3[f.index];
        case FlagBlock::kFourth:
            break;
    }
    return w.rule_flags4[f.index];
}
inline uint8_t flag(const in_word& w, RuleFlag f) { return flag(const_cast<in_word&>(w), f); }
inline uint8_t flag(const in_word* w, RuleFlag f) { return w != nullptr ? flag(*w, f) : 0; }
inline void set(in_word& w, RuleFlag f) { flag(w, f) = 1; }
inline void set(in_word* w, RuleFlag f) {
    if (w != nullptr) set(*w, f);
}

// rule_flags[32]: "hands" after a form of "change" (the ownership sense).
inline constexpr RuleFlag kFlagChangeHands{FlagBlock::kFirst, 32};
// rule_flags[44] and [45]: a 'V' word not written as a present form; no
// row of ours sets them.
inline constexpr RuleFlag kFlagNotPresentA{FlagBlock::kFirst, 44};
inline constexpr RuleFlag kFlagNotPresentB{FlagBlock::kFirst, 45};
// rule_flags[46]: a word written as a base form of a verb.
inline constexpr RuleFlag kFlagVerbBase{FlagBlock::kFirst, 46};
// rule_flags[73]: "dispatch" of an animal or a person: to kill.
inline constexpr RuleFlag kFlagKillSense{FlagBlock::kFirst, 73};
// rule_flags[126]: a verb of gaining money or goods (inherit, win, earn).
inline constexpr RuleFlag kFlagGainSense{FlagBlock::kFirst, 126};
// rule_flags2[0]: an -ing form agreed with its subject after an auxiliary
// (the second of the two agreement rows).
inline constexpr RuleFlag kFlagIngAgreed2{FlagBlock::kSecond, 0};
// rule_flags2[1]: a verb form after an auxiliary.
inline constexpr RuleFlag kFlagAfterAuxiliary{FlagBlock::kSecond, 1};
// rule_flags2[3]: a verb of preparing food (the cooking sense).
inline constexpr RuleFlag kFlagCookSense{FlagBlock::kSecond, 3};
// rule_flags2[5]: an -ing form agreed with its subject after an auxiliary
// (it has taken the subject's person and number), and that auxiliary.
inline constexpr RuleFlag kFlagIngAgreed{FlagBlock::kSecond, 5};
// rule_flags2[6]: a word read as an adjective before a noun ("sole").
inline constexpr RuleFlag kFlagAdjectival{FlagBlock::kSecond, 6};
// rule_flags2[12] to [14], from the word's bits: an insect; a bird, a
// fish, an animal or a person; a building, a room or a Ч word.
inline constexpr RuleFlag kFlagInsectKind{FlagBlock::kSecond, 12};
inline constexpr RuleFlag kFlagAnimateKind{FlagBlock::kSecond, 13};
inline constexpr RuleFlag kFlagPlaceKind{FlagBlock::kSecond, 14};
// rule_flags2[15]: "'s" of the word reads as "has" (and other rows' "the
// verb sense was chosen" mark).
inline constexpr RuleFlag kFlagSMeansHas{FlagBlock::kSecond, 15};
// rule_flags2[16]: "'s" reads as "is" before an -ing form, "'d" as the modal.
inline constexpr RuleFlag kFlagSMeansIs{FlagBlock::kSecond, 16};
// rule_flags2[17]: the sense of a word of two senses was chosen ("jam" the
// food, "club" the card).
inline constexpr RuleFlag kFlagSenseChosen{FlagBlock::kSecond, 17};
// rule_flags4[2] and [3]: set by rows of the word lists.
inline constexpr RuleFlag kFlagListed189{FlagBlock::kFourth, 2};
inline constexpr RuleFlag kFlagListed190{FlagBlock::kFourth, 3};
// rule_flags3[0]: a word of taste ("sweet", "sour").
inline constexpr RuleFlag kFlagTaste{FlagBlock::kThird, 0};

}  // namespace gram_bits
