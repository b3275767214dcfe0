// Table A code 76: the word-feature table walked over one word.
//
// Every entry is tested in table order against the word as the entries
// before it left it, so a class letter given by one entry decides the class
// condition of the later ones.  The word array is rebuilt afterwards so that
// changed classes reach the class string.  A translation an entry gives
// ("sole" owner: "only", ten "bucks": "dollar") is the word's meaning for
// the later passes and the labels; the word is written as the writer wrote
// it.
#include "rules/morvel/word_features.h"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "parser/row_counter.h"
#include "rules/common/row_index.h"
#include "rules/common/rule_actions.h"
#include "rules/common/word_feature_tests.h"
#include "rules/morvel/action_helpers.h"
#include "rules/morvel/actions.h"
#include "rules/morvel/contraction_actions.h"
#include "rules/morvel/meaning_labels.h"
#include "text/codepage.h"
#include "words/gram.h"
#include "words/gram_bits.h"

namespace morvel {

namespace {

using namespace gram_bits;

// The text ends with one of the '|'-separated endings (case counts, within
// the word's length).
bool ends_with_one_of(const in_word& w, const char* list) {
    if (list == nullptr) return false;
    // As ruleact::ends_with reads the word: its length held to the buffer;
    // each ending cut to the word buffer.
    constexpr auto most = static_cast<int16_t>(sizeof w.text - 1);
    const int16_t held = w.len > most ? most : w.len;
    if (held < 0) return false;
    const auto len = static_cast<size_t>(held);
    const char* alt = list;
    for (;;) {
        const char* end = alt;
        while (*end != '\0' && *end != '|') ++end;
        size_t n = static_cast<size_t>(end - alt);
        if (n > kWordTextSize - 1) n = kWordTextSize - 1;
        if (n != 0 && len >= n && std::memcmp(w.text + len - n, alt, n) == 0) return true;
        if (*end == '\0') return false;
        alt = end + 1;
    }
}

bool first_upper(const in_word& w) { return _isupper(static_cast<unsigned char>(w.text[0])) != 0; }
bool first_lower(const in_word& w) { return _islower(static_cast<unsigned char>(w.text[0])) != 0; }

bool class_holds(FeatureClass c, unsigned char cat) {
    switch (c) {
        case FeatureClass::kAny:
            return true;
        case FeatureClass::kN:
            return cat == 'N';
        case FeatureClass::kV:
            return cat == 'V';
        case FeatureClass::kA:
            return cat == 'A';
        case FeatureClass::kHash:
            return cat == '#';
        case FeatureClass::kNotV:
            return cat != 'V';
        case FeatureClass::kNOrA:
            return cat == 'N' || cat == 'A';
    }
    return false;
}

// The listed texts and endings of every entry, read once: pieces of the
// entry's lists as text_is_one_of and ends_with_one_of take them.
struct EntryLists {
    uint32_t words_at = 0, words_end = 0;  // into pieces
    uint32_t endings_at = 0, endings_end = 0;
};
struct ListedPieces {
    std::vector<std::string_view> pieces;
    EntryLists entries[kWordFeatureCount];
};

const ListedPieces& listed_pieces() {
    static const ListedPieces& kept = *[] {
        auto* p = new ListedPieces;
        for (int i = 0; i < kWordFeatureCount; ++i) {
            const WordFeatureEntry& e = word_feature_entries[i];
            EntryLists& x = p->entries[i];
            x.words_at = static_cast<uint32_t>(p->pieces.size());
            // Whole texts: every piece but an empty last one.
            if (e.words != nullptr && e.words[0] != '\0') {
                RowIndex::each_piece(e.words, [&](std::string_view t) { p->pieces.push_back(t); });
                if (p->pieces.back().empty()) p->pieces.pop_back();
            }
            x.words_end = x.endings_at = static_cast<uint32_t>(p->pieces.size());
            // Endings: the pieces that are not empty, cut to the word buffer.
            RowIndex::each_piece(e.endings, [&](std::string_view t) {
                if (!t.empty()) p->pieces.push_back(t.substr(0, kWordTextSize - 1));
            });
            x.endings_end = static_cast<uint32_t>(p->pieces.size());
        }
        return p;
    }();
    return kept;
}

// The word's text and the length its ending tests read, taken once: no entry
// changes either.
struct WordText {
    size_t len;       // of the text, held to its buffer
    int16_t end_len;  // in_word::len held to the buffer; negative: no ending holds
};

bool words_hold(const WordFeatureEntry& e, const EntryLists& lists, const in_word& w,
                const WordText& t) {
    const std::vector<std::string_view>& pieces = listed_pieces().pieces;
    for (uint32_t k = lists.words_at; k < lists.words_end; ++k) {
        const std::string_view x = pieces[k];
        if (x.size() == t.len && ruleact::text_equals(&w, x.data(), x.size())) return true;
    }
    if (t.end_len >= 0) {
        const auto len = static_cast<size_t>(t.end_len);
        for (uint32_t k = lists.endings_at; k < lists.endings_end; ++k) {
            const std::string_view x = pieces[k];
            if (len >= x.size() && w.text[len - 1] == x.back() &&
                std::memcmp(w.text + len - x.size(), x.data(), x.size()) == 0)
                return true;
        }
    }
    switch (e.select) {
        case FeatureWords::kListed:
            return false;
        case FeatureWords::kAll:
            return true;
        case FeatureWords::kAmenityBits:
            return has(w, kBuilding) && (has(w, kMoney) || has(w, kLetterCyrSmallZhe) ||
                                         has(w, kLetterByteBD) || field(w, kFoodField) == 1);
        case FeatureWords::kNumberWord:
            return w.cat == 'I' || w.cat == 'H' || act::contains(w, 'I');
        case FeatureWords::kW16_11:
            return has(w, kBuilding);
        case FeatureWords::kW20_25:
            return has(w, kVehicle);
        case FeatureWords::kW12_5:
            return has(w, kAnimal);
    }
    return false;
}

bool cond_holds(const WordFeatureEntry& e, const in_word& w, const in_word& nx) {
    switch (e.cond) {
        case FeatureCond::kNone:
            return true;
        case FeatureCond::kNextIs:
            return text_is_one_of(nx, e.arg);
        case FeatureCond::kNextIsNot:
            return !text_is_one_of(nx, e.arg);
        case FeatureCond::kNextEndsWith:
            return ends_with_one_of(nx, e.arg);
        case FeatureCond::kTextEndsWith:
            return ends_with_one_of(w, e.arg);
        case FeatureCond::kUpper:
            return first_upper(w);
        case FeatureCond::kLower:
            return first_lower(w);
        case FeatureCond::kSMeansHasSet:
            return flag(w, kFlagSMeansHas) == 1;
        case FeatureCond::kSMeansHasClear:
            return flag(w, kFlagSMeansHas) != 1;
        case FeatureCond::kMCodeNot1Flag2_15Clear:
            return w.m_code != 1 && flag(w, kFlagSMeansHas) != 1;
        case FeatureCond::kFlag2_16W20_14W8_14:
            return flag(w, kFlagSMeansIs) == 1 && has(w, kDrink) && has(w, kAlcohol);
        case FeatureCond::kNextW12_28:
            return has(nx, kTime);
        case FeatureCond::kW16_25Upper:
            return has(w, kCountry) && first_upper(w);
        case FeatureCond::kW16_25W16_18:
            return has(w, kCountry) && has(w, kLetterByteD4);
        case FeatureCond::kNextArmsRace:
            return rulea::marks_arms_race(nx) || text_is_one_of(nx, e.arg);
        case FeatureCond::kW16_0:
            return has(w, kMoney);
        case FeatureCond::kW16_10OrW4_10:
            return rulea::names_name_or_person(w);
        case FeatureCond::kW16_10W16_25:
            return has(w, kName) && has(w, kCountry);
        case FeatureCond::kNextW16_25OrW12_19:
            return has(nx, kCountry) || has(nx, kRegion);
        case FeatureCond::kNextClassN:
            return nx.cat == 'N';
        case FeatureCond::kW20_29NextIs:
            return has(w, kCity) && text_is_one_of(nx, e.arg);
        case FeatureCond::kNextW16_29:
            return has(nx, kLetterSmallW);
        case FeatureCond::kNextW20_31:
            return has(nx, kRoom);
        case FeatureCond::kNextW12_28EndsWith:
            return has(nx, kTime) && ends_with_one_of(nx, e.arg);
    }
    return false;
}

void apply_effect(FeatureEffect effect, in_word& w, in_word& nx) {
    switch (effect) {
        case FeatureEffect::kNone:
            break;
        case FeatureEffect::kCat0A:
            w.cat0 = 'A';
            break;
        case FeatureEffect::kW4Bits45One:
            set_field(w, kPlantField, 1);
            break;
        case FeatureEffect::kW4Bits23One:
            set_field(w, kFoodField, 1);
            break;
        case FeatureEffect::kSetFlag2_15:
            set(w, kFlagSMeansHas);
            break;
        case FeatureEffect::kSetFlag2_6:
            set(w, kFlagAdjectival);
            break;
        case FeatureEffect::kSetFlag3_0:
            set(w, kFlagTaste);
            break;
        case FeatureEffect::kNumber1:
            w.number = 1;
            break;
        case FeatureEffect::kPrintAmenity:
            print_label_line(w, "amenity", LabelFormat::kStandard);
            break;
        case FeatureEffect::kPrintPrincipality:
            print_label_line(w, "principality", LabelFormat::kStandard);
            break;
        case FeatureEffect::kPrintSeason:
            print_label_line(w, "season", LabelFormat::kStandard);
            break;
        case FeatureEffect::kNextGrand:
            nx.cat = 'A';
            set(nx, kMoney);
            act::set_meaning(nx, "thousand");
            break;
        case FeatureEffect::kNextBucks:
            set(nx, kMoney);
            clear(nx, kAnimal | kContainer);
            clear(nx, kSpeech);
            act::set_meaning(nx, "dollar");
            break;
        case FeatureEffect::kNextTerm:
            clear(nx, kLetterByteBD);
            set(nx, kTime);
            break;
        case FeatureEffect::kNextRaceW20_25:
            clear(nx, kGroupOfPeople);
            clear(nx, kPerson);
            set(nx, kSportsman);
            break;
        case FeatureEffect::kNextRaceW12_5:
            clear(nx, kPerson);
            set(nx, kSportsman);
            break;
    }
}

// The entries by the words and endings they list; entries that take other
// words as well are always tried.
const RowIndex& word_feature_index() {
    static const RowIndex index = [] {
        RowIndex x;
        for (int i = 0; i < kWordFeatureCount; ++i) {
            const WordFeatureEntry& e = word_feature_entries[i];
            if (e.select != FeatureWords::kListed) {
                x.add_always(i);
                continue;
            }
            RowIndex::each_piece(e.words, [&](std::string_view t) { x.add_text(t, i); });
            // Endings are compared cut to the word buffer.
            RowIndex::each_piece(e.endings, [&](std::string_view t) {
                x.add_ending(t.substr(0, kWordTextSize - 1), i);
            });
        }
        return x;
    }();
    return index;
}

}  // namespace

int apply_word_features(in_word& w, in_word& nx) {
    static std::vector<int> rows;  // reused from word to word
    // No entry changes the text or the length its tests read.
    word_feature_index().rows_for_word(w, kWordFeatureCount, rows);
    const ListedPieces& listed = listed_pieces();
    constexpr auto most = static_cast<int16_t>(sizeof w.text - 1);
    const WordText text{ruleact::text_length(w), w.len > most ? most : w.len};
    int applied = 0;
    for (const int i : rows) {
        const WordFeatureEntry& e = word_feature_entries[i];
        if (!class_holds(e.cls, w.cat) || !words_hold(e, listed.entries[i], w, text) ||
            !cond_holds(e, w, nx))
            continue;
        rowcount::acted(word_feature_entries, i);
        for (const gram_bits::GramBits& b : e.set)
            if (b.mask != 0) gram_bits::set(w, b);
        for (const gram_bits::GramBits& b : e.clear)
            if (b.mask != 0) gram_bits::clear(w, b);
        if (e.new_class != 0) w.cat = e.new_class;
        if (e.new_tran != nullptr) act::set_meaning(w, e.new_tran);
        apply_effect(e.effect, w, nx);
        ++applied;
    }
    return applied;
}

// The word features (word_features_table.cpp) on one word of class Z N V A D H I P or #, with its
// successor in the sentence queue.
WalkStep table_a_76(CParser& p, const RuleMatch& m) {
    in_word* w = p.WordAt(m.start);
    int applied = 0;
    if (in_word* n = w != nullptr ? w->next_word() : nullptr) {
        applied = apply_word_features(*w, *n);
    } else if (w != nullptr) {
        in_word blank{};
        applied = apply_word_features(*w, blank);
    }
    // Only an entry that applied wrote anything.
    return ruleact::rebuilt_if(p, applied != 0, WalkStep::Resume());
}

}  // namespace morvel
