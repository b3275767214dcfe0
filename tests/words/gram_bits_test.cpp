// The named grammar bits point at the bits their letters set, and the one
// vocabulary reads and writes only the bits and bytes it names.
#include "words/gram_bits.h"

#include <gtest/gtest.h>

#include <memory>

#include "words/gram.h"

namespace {

using namespace gram_bits;

// Reads one code under class code cat with the kMorvel letters into a zeroed record and returns
// only that record. get_rgramc also fills the semantic word, out class and link letters, but they
// are dropped here, so every call starts from an all-clear record.
GramRecord read_code(const char* text, unsigned char cat) {
    GramRecord rec{};
    uint32_t sem = 0;
    unsigned char out_cat = 0;
    char link[2] = {0, 0};
    get_rgramc(text, &out_cat, &rec, &sem, cat, link, GramLetterSet::kMorvel);
    return rec;
}

// A code of one letter read under its group sets the named bit, and that
// bit alone in its word.
TEST(GramBits, NamesAreTheBitsTheirLettersSet) {
    // Each row pairs a code text, the class code it is read under, and the GramBits name expected
    // to cover the single bit its letter sets.
    struct Case {
        const char* code;
        unsigned char cat;
        GramBits name;
    };
    const Case cases[] = {
        {"H]", 'N', kPerson},
        {"T]", 'N', kTime},
        {"B]", 'N', kBuilding},
        {"N]", 'N', kName},
        {"G]", 'N', kGroupOfPeople},
        {"\x9A]", 'N', kAnimal},        // Ъ
        {"\x94]", 'N', kInsect},        // Ф
        {"\xE3]", 'N', kCity},          // у
        {"\x95]", 'N', kInhabitant},    // Х
        {"\x98]", 'N', kLetterCyrSha},  // Ш
        {"t]", 'V', kSpeech},
        {"e]", 'V', kEnds},
        {"f]", 'V', kLetterSmallFVerb},
        {"-f]", 'V', kMinusLetterSmallF},
        // Letters the rows of the rule tables name.
        {"\xD1]", 'N', kLetterByteD1},
        {"\xA8]", 'N', kLetterCyrSmallI},
        {"6]", 'N', kLetter6},
        {"\xAF]", 'N', kLetterCyrSmallPe},
        {"\x83]", 'N', kLetterCyrGhe},
        {"\xA6]", 'N', kLetterCyrSmallZhe},
        {"_]", 'N', kLetterUnderscore},
        {"\x9E]", 'N', kLetterCyrYu},
        {",]", 'N', kLetterComma},
        {"n]", 'N', kLetterSmallN},
        {"\xD0]", 'N', kLetterByteD0},
        {"\xFD]", 'N', kLetterByteFD},
        {"\x9C]", 'N', kLetterCyrSoft},
        {"1]", 'N', kLetter1},
        {"2]", 'N', kLetter2},
        {"}]", 'N', kLetterRightBrace},
        {"{]", 'N', kLetterLeftBrace},
        {"\xAE]", 'N', kLetterCyrSmallO},
        {"\xB7]", 'N', kLetterByteB7},
        {"A]", 'N', kLetterA},
        {"\x93]", 'N', kLetterCyrU},
        {"\x92]", 'N', kLetterCyrTe},
        {"I]", 'N', kLetterI},
        {"c]", 'N', kLetterSmallC},
        {"\x82]", 'N', kLetterCyrVe},
        {"\xD4]", 'N', kLetterByteD4},
        {"\xC6]", 'N', kLetterByteC6},
        {"4]", 'N', kLetter4},
        {"h]", 'N', kLetterSmallH},
        {"D]", 'N', kLetterD},
        {"w]", 'N', kLetterSmallW},
        {"\xD3]", 'N', kLetterByteD3},
        {"K]", 'N', kLetterK},
        {"\xDD]", 'N', kLetterByteDD},
        {"r]", 'N', kLetterSmallR},
        {"\x8F]", 'N', kLetterCyrPe},
        {"\xD6]", 'N', kLetterByteD6},
        {"\xEB]", 'N', kLetterCyrSmallYery},
        {"j]", 'N', kLetterSmallJ},
    };
    // has checks that the named bit is set, and word_of compares the whole word holding it with
    // the name's mask, so any other bit set in that word fails the row; SCOPED_TRACE tags failures
    // with the code text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const GramRecord rec = read_code(c.code, c.cat);
        EXPECT_TRUE(has(rec, c.name));
        EXPECT_EQ(word_of(rec, c.name), c.name.mask);
    }
}

// Under 'N', 'S' and 'P' each set two named bits, and the singular reading must set none of
// kPastForms.
TEST(GramBits, NounNumberLettersSetBothTheirBits) {
    const GramRecord singular = read_code("S]", 'N');
    EXPECT_TRUE(has(singular, kSingular));
    EXPECT_TRUE(has(singular, kSingularNoun));
    EXPECT_FALSE(has_any(singular, kPastForms));
    const GramRecord plural = read_code("P]", 'N');
    EXPECT_TRUE(has(plural, kPlural));
    EXPECT_TRUE(has(plural, kPluralNoun));
}

// field returns a multi-bit value: 'M' gives gender 1 and 'F' gives 2, while 'X' gives food 1 and
// leaves the plant field 0, so those two fields do not share bits.
TEST(GramBits, FieldsReadTheValuesTheirLettersGive) {
    EXPECT_EQ(field(read_code("M]", 'N'), kGenderField), 1u);
    EXPECT_EQ(field(read_code("F]", 'N'), kGenderField), 2u);
    EXPECT_EQ(field(read_code("X]", 'N'), kFoodField), 1u);
    EXPECT_EQ(field(read_code("V]", 'N'), kPlantField), 1u);
    EXPECT_EQ(field(read_code("X]", 'N'), kPlantField), 0u);
    // A field written as its bits reads and writes the same field.
    EXPECT_EQ(field(read_code("V]", 'N'), as_field(kPlantBits)), 1u);
    EXPECT_EQ(field(read_code("X]", 'N'), as_field(kFoodBits)), 1u);
    // field_value_bits places the value 1 at the food field's position, which must equal exactly
    // the bits 'X' leaves under the kFoodBits mask of w4.
    EXPECT_EQ(read_code("X]", 'N').w4 & kFoodBits.mask, field_value_bits(as_field(kFoodBits), 1));
}

// has needs every bit of a combined name and has_any needs one, so kAnimal alone passes has for
// itself but fails it for kAnimal | kInsect.
TEST(GramBits, HasWantsEveryBitHasAnySome) {
    GramRecord rec{};
    set(rec, kAnimal);
    EXPECT_TRUE(has(rec, kAnimal));
    EXPECT_FALSE(has(rec, kAnimal | kInsect));
    EXPECT_TRUE(has_any(rec, kAnimal | kInsect));
    EXPECT_FALSE(has_any(rec, kInsect | kTree));
    // The same bit number of another word is another bit.
    EXPECT_FALSE(has(rec, gram_bit(16, 5)));
}

// With w12 all ones, clearing kAnimal | kInsect drops exactly 0x28 (bits 3 and 5) and leaves w16
// at 0x5. Setting kMoney leaves w16 at 0x5, while kWater adds bit 8, giving 0x105.
TEST(GramBits, SetAndClearTouchOnlyTheirBits) {
    GramRecord rec{};
    rec.w12 = 0xFFFFFFFFu;
    rec.w16 = 0x5u;
    clear(rec, kAnimal | kInsect);
    EXPECT_EQ(rec.w12, 0xFFFFFFFFu & ~0x28u);
    EXPECT_EQ(rec.w16, 0x5u);
    set(rec, kMoney);
    EXPECT_EQ(rec.w16, 0x5u);
    set(rec, kWater);
    EXPECT_EQ(rec.w16, 0x105u);
}

// Only masked bits move: mark 27 ends clear because from lacks it, and mark 28 arrives. to's own
// bit 0 stays, and from's bit 1 is not copied, giving kW36Mark28.mask | 0x1.
TEST(GramBits, CopyBitsTakesOnlyTheNamedBitsFromTheOther) {
    GramRecord to{}, from{};
    to.w36 = kW36Mark27.mask | 0x1u;
    from.w36 = kW36Mark28.mask | 0x2u;
    copy_bits(to, from, kW36Mark27 | kW36Mark28);
    EXPECT_EQ(to.w36, kW36Mark28.mask | 0x1u);
}

// Starting from w4 all ones, writing 1 into kPersonField leaves 0x200 as the only clear bit.
// Writing 6 (binary 110) into the gender field keeps only its low bits, so it reads back 2, and
// every w4 bit outside mask 0x3 stays as before.
TEST(GramBits, FieldWriteKeepsTheRestOfTheWord) {
    GramRecord rec{};
    rec.w4 = 0xFFFFFFFFu;
    set_field(rec, kPersonField, 1);
    EXPECT_EQ(field(rec, kPersonField), 1u);
    EXPECT_EQ(rec.w4, 0xFFFFFFFFu & ~0x200u);
    // A value wider than the field loses its high bits, not its neighbours.
    set_field(rec, kGenderField, 6);
    EXPECT_EQ(field(rec, kGenderField), 2u);
    EXPECT_EQ(rec.w4 & ~0x3u, 0xFFFFFFFFu & ~0x203u);
}

// set on an in_word writes its gram_en record and leaves gram_ru zero. A link number of 31 reads
// back whole, so that field holds at least five bits.
TEST(GramBits, WordsReachTheirEnglishRecordAndNoWordIsFalse) {
    auto w = std::make_unique<in_word>();
    set(*w, kPerson);
    EXPECT_EQ(w->gram_en.w4, kPerson.mask);
    EXPECT_EQ(w->gram_ru.w4, 0u);
    EXPECT_TRUE(has(w.get(), kPerson));
    clear(w.get(), kPerson);
    EXPECT_FALSE(has(*w, kPerson));
    set_field(w.get(), kLinkNumberField, 31);
    EXPECT_EQ(field(*w, kLinkNumberField), 31u);

    // For null, the reading overloads give false or 0, and the writing overloads are called on
    // null, so the test expects them to return without touching memory.
    const in_word* none = nullptr;
    EXPECT_FALSE(has(none, kPerson));
    EXPECT_FALSE(has_any(none, kPerson | kMale));
    EXPECT_EQ(field(none, kGenderField), 0u);
    EXPECT_EQ(flag(none, kFlagSMeansHas), 0);
    in_word* nothing = nullptr;
    set(nothing, kPerson);
    clear(nothing, kPerson);
    set(nothing, kFlagSMeansHas);
    set_field(nothing, kGenderField, 1);
}

// A rule flag is the byte the numbered run gives its position.
TEST(GramBits, RuleFlagsAreTheirPositionsInTheRun) {
    // Each row pairs a RuleFlag name with the position rule_flag is expected to map it to.
    struct Case {
        RuleFlag name;
        int position;
    };
    const Case cases[] = {
        {kFlagChangeHands, 33},  {kFlagNotPresentA, 45},     {kFlagNotPresentB, 46},
        {kFlagVerbBase, 47},     {kFlagKillSense, 74},       {kFlagGainSense, 127},
        {kFlagIngAgreed2, 161},  {kFlagAfterAuxiliary, 162}, {kFlagCookSense, 164},
        {kFlagIngAgreed, 166},   {kFlagAdjectival, 167},     {kFlagInsectKind, 173},
        {kFlagAnimateKind, 174}, {kFlagPlaceKind, 175},      {kFlagSMeansHas, 176},
        {kFlagSMeansIs, 177},    {kFlagSenseChosen, 178},    {kFlagListed189, 189},
        {kFlagListed190, 190},
    };
    // set must write 1 at rule_flag(position) and flag must read it back. Zeroing that byte
    // directly must then make flag read 0, proving that name and position reach the same byte. A
    // fresh in_word per row keeps earlier flags out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        auto w = std::make_unique<in_word>();
        set(*w, c.name);
        EXPECT_EQ(*w->rule_flag(c.position), 1);
        EXPECT_EQ(flag(*w, c.name), 1);
        *w->rule_flag(c.position) = 0;
        EXPECT_EQ(flag(w.get(), c.name), 0);
    }
    // kFlagTaste has no position in the run checked above; set writes it to rule_flags3[0].
    auto w = std::make_unique<in_word>();
    set(w.get(), kFlagTaste);
    EXPECT_EQ(w->rule_flags3[0], 1);
}

}  // namespace
