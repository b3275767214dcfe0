// The complete meaning-label table: hand-made rows and the word rows
// generated from WordNet, merged by number.  Its shape (numbers, blocks,
// label lines, the order in which labels are first used) and, label by
// label, a word that the walk actually labels with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/scripted_platform.h"
#include "rules/morvel/corrections_b.h"
#include "rules/morvel/meaning_labels.h"
#include "tests/rules/label_blocks.h"
#include "tests/support/sentence.h"

namespace morvel {
// Written with the generated rows: one word per label, in the order of the
// label list, as a short sentence; null where none is listed.
extern const char* const meaning_label_samples[kMeaningLabelCount];
}  // namespace morvel

using namespace morvel;

namespace {

using labeltest::block_of_number;

TEST(LabelTableShape, EveryNumberOnceInItsBlock) {
    ASSERT_EQ(meaning_label_rule_count, kMeaningLabelRules);
    std::map<LabelBlock, int> per_block;
    int lines = 0;
    for (int i = 0; i < meaning_label_rule_count; ++i) {
        const LabelRule& r = meaning_label_rules[i];
        ASSERT_EQ(r.no, i + 1);
        EXPECT_EQ(r.block, block_of_number(r.no)) << r.no;
        ASSERT_NE(r.cond, nullptr) << r.no;
        ++per_block[r.block];
        lines += (r.label != nullptr) + (r.label2 != nullptr);
    }
    EXPECT_EQ(per_block[LabelBlock::kTop], 3658);
    EXPECT_EQ(per_block[LabelBlock::kAdjective], 9);
    EXPECT_EQ(per_block[LabelBlock::kSingular], 92);
    EXPECT_EQ(per_block[LabelBlock::kNoun], 848);
    EXPECT_EQ(per_block[LabelBlock::kVerb], 1033);
    EXPECT_EQ(lines, 5641);
}

TEST(LabelTableShape, LabelsAreFirstUsedInTheOrderOfTheList) {
    std::vector<std::string> first_use;
    std::set<std::string> seen;
    for (int i = 0; i < meaning_label_rule_count; ++i) {
        for (const char* l : {meaning_label_rules[i].label, meaning_label_rules[i].label2})
            if (l != nullptr && seen.insert(l).second) first_use.push_back(l);
    }
    ASSERT_EQ(first_use.size(), static_cast<size_t>(kMeaningLabelCount));
    for (int k = 0; k < kMeaningLabelCount; ++k)
        ASSERT_EQ(first_use[static_cast<size_t>(k)], meaning_label_list[k]) << "label " << k;
}

// The kinds of rules whose counts the word rows keep: verb concepts (their
// pair of -ing rules), pasts split by the auxiliary flag, rules of endings
// alone, sense-stem rules and next-word rules.
TEST(LabelTableShape, KindCounts) {
    auto starts = [](const std::string& s, const char* p) { return s.rfind(p, 0) == 0; };
    int ing_pairs = 0, split_pasts = 0, endings_only = 0, stems = 0, next_word = 0;
    for (int i = 0; i < meaning_label_rule_count; ++i) {
        const LabelRule& r = meaning_label_rules[i];
        const std::string cond = r.cond;
        // The -ing forms (exclusions and the -ing forms of compounds as
        // endings in some concepts), then the same forms when progressive.
        const std::string not_progressive = "r2.5!=1; (num=1 | per=1); ";
        const size_t ing = cond.find(not_progressive);
        if (ing != std::string::npos) {
            ++ing_pairs;
            ASSERT_LT(i + 1, meaning_label_rule_count);
            const LabelRule& progressive = meaning_label_rules[i + 1];
            EXPECT_EQ(
                std::string(progressive.cond),
                std::string(cond).replace(ing, not_progressive.size(), "num=0; per=3; r2.5=1; "))
                << r.no;
            EXPECT_STREQ(progressive.label, r.label) << r.no;
        }
        // A past of word forms split in two, one label: the forms may differ
        // a little ("spoiled" only without the auxiliary).
        auto has = [](const char* c, const char* part) { return std::strstr(c, part) != nullptr; };
        if (has(r.cond, "r2.1=1; ") && has(r.cond, "text=") && i > 0 &&
            has(meaning_label_rules[i - 1].cond, "r2.1!=1; ") &&
            has(meaning_label_rules[i - 1].cond, "text=") &&
            std::string(meaning_label_rules[i - 1].label) == r.label)
            ++split_pasts;
        bool only_endings = !cond.empty();
        for (size_t p = 0; p < cond.size();) {
            size_t q = cond.find(';', p);
            if (q == std::string::npos) q = cond.size();
            std::string item = cond.substr(p, q - p);
            while (!item.empty() && item.front() == ' ') item.erase(0, 1);
            only_endings = only_endings && (starts(item, "end=") || starts(item, "end!="));
            p = q + 1;
        }
        endings_only += only_endings;
        stems += cond.find("stem=") != std::string::npos;
        next_word += cond.find("next.") != std::string::npos;
    }
    EXPECT_EQ(ing_pairs, 587);
    EXPECT_EQ(split_pasts, 43);
    EXPECT_EQ(endings_only, 226);
    EXPECT_EQ(stems, 96);  // 95 sense-stem rules and the number rule
    EXPECT_EQ(next_word, 23);
}

// Each rule counted under the first kind that fits: the number rule, sense
// stems, the terminator, the next word, then by the word tests it makes.
enum class RuleKind {
    kNumber,
    kStem,
    kTerminator,
    kNextWord,
    kWordForm,        // one of a set of whole texts
    kWordFormEnding,  // texts and endings only
    kEnding,          // endings only
    kFurtherTests,    // texts and/or endings with other tests
    kGrammarFeature,  // no text test at all
};

// The word tests of a rule with further tests: texts, endings or both.
enum class WordTests { kNone, kTexts, kEndings, kBoth };

RuleKind kind_of(const LabelRule& r, WordTests* word_tests = nullptr) {
    if (r.number_rule) return RuleKind::kNumber;
    std::vector<std::string> atoms;
    std::string cur;
    for (const char* p = r.cond;; ++p) {
        if (*p == '\0' || std::strchr(";|&()", *p) != nullptr) {
            const size_t b = cur.find_first_not_of(' ');
            if (b != std::string::npos) atoms.push_back(cur.substr(b));
            cur.clear();
            if (*p == '\0') break;
        } else {
            cur += *p;
        }
    }
    auto any = [&](auto pred) { return std::any_of(atoms.begin(), atoms.end(), pred); };
    auto starts = [](const std::string& s, const char* p) { return s.rfind(p, 0) == 0; };
    if (any([&](const std::string& a) { return starts(a, "stem="); })) return RuleKind::kStem;
    if (any([&](const std::string& a) { return starts(a, "term="); })) return RuleKind::kTerminator;
    if (any([&](const std::string& a) { return starts(a, "next."); })) return RuleKind::kNextWord;
    const bool texts = any([&](const std::string& a) { return starts(a, "text"); });
    const bool endings = any([&](const std::string& a) { return starts(a, "end"); });
    const bool others =
        any([&](const std::string& a) { return !starts(a, "text") && !starts(a, "end"); });
    if (!texts && !endings) return RuleKind::kGrammarFeature;
    if (word_tests != nullptr)
        *word_tests =
            texts && endings ? WordTests::kBoth : (texts ? WordTests::kTexts : WordTests::kEndings);
    if (others) return RuleKind::kFurtherTests;
    if (!endings) {
        const bool plain = !any([&](const std::string& a) { return starts(a, "text!="); });
        return plain ? RuleKind::kWordForm : RuleKind::kWordFormEnding;
    }
    return texts ? RuleKind::kWordFormEnding : RuleKind::kEnding;
}

// The whole texts (of the word and of the next word) and the endings that a
// condition names, exclusions among them.
void names_of(const std::string& cond, std::set<std::string>& texts,
              std::set<std::string>& endings) {
    for (size_t p = 0; p < cond.size(); ++p) {
        if (p > 0 && std::strchr(" (;|&.", cond[p - 1]) == nullptr) continue;
        std::set<std::string>* into = nullptr;
        size_t q = p;
        if (cond.compare(p, 4, "text") == 0) {
            into = &texts;
            q += 4;
        } else if (cond.compare(p, 3, "end") == 0) {
            into = &endings;
            q += 3;
        } else {
            continue;
        }
        if (q < cond.size() && cond[q] == '!') ++q;
        if (q >= cond.size() || cond[q] != '=') continue;
        const size_t e = cond.find_first_of(";|&)", q + 1);
        const std::string list = cond.substr(q + 1, e == std::string::npos ? e : e - q - 1);
        for (size_t a = 0; a <= list.size();) {
            size_t b = list.find(',', a);
            if (b == std::string::npos) b = list.size();
            std::string item = list.substr(a, b - a);
            while (!item.empty() && item.back() == ' ') item.pop_back();
            into->insert(item);
            a = b + 1;
        }
    }
}

TEST(LabelTableShape, RuleKinds) {
    std::map<RuleKind, int> kinds;
    std::map<LabelBlock, int> features;
    std::map<WordTests, int> further;
    std::set<std::string> texts, endings;
    for (int i = 0; i < meaning_label_rule_count; ++i) {
        const LabelRule& r = meaning_label_rules[i];
        WordTests w = WordTests::kNone;
        const RuleKind k = kind_of(r, &w);
        ++kinds[k];
        if (k == RuleKind::kGrammarFeature) ++features[r.block];
        if (k == RuleKind::kFurtherTests) ++further[w];
        names_of(r.cond, texts, endings);
    }
    EXPECT_EQ(kinds[RuleKind::kNumber], 1);
    EXPECT_EQ(kinds[RuleKind::kStem], 95);
    EXPECT_EQ(kinds[RuleKind::kTerminator], 1);
    EXPECT_EQ(kinds[RuleKind::kNextWord], 23);
    EXPECT_EQ(kinds[RuleKind::kGrammarFeature], 913);
    // Among them the adjective block's five, the last rule, and the two
    // rules of the noun block that only inherit their inner block's test.
    EXPECT_EQ(features[LabelBlock::kAdjective], 5);
    EXPECT_EQ(features[LabelBlock::kNoun], 446);
    EXPECT_EQ(features[LabelBlock::kVerb], 461);
    EXPECT_EQ(features[LabelBlock::kTop], 1);
    EXPECT_EQ(features[LabelBlock::kSingular], 0);
    EXPECT_EQ(kinds[RuleKind::kWordForm], 1800);
    EXPECT_EQ(kinds[RuleKind::kWordFormEnding], 1054);
    EXPECT_EQ(kinds[RuleKind::kEnding], 226);
    EXPECT_EQ(kinds[RuleKind::kFurtherTests], 1527);
    EXPECT_EQ(further[WordTests::kTexts], 1161);
    EXPECT_EQ(further[WordTests::kBoth], 327);
    EXPECT_EQ(further[WordTests::kEndings], 39);
    EXPECT_EQ(texts.size(), 11652u);
    EXPECT_EQ(endings.size(), 2397u);
}

// Texts are lower case and free of the notation's separators, and every
// generated condition compiles.
TEST(LabelTableShape, ConditionsCompileAndTextsAreLowerCase) {
    for (int i = 0; i < meaning_label_rule_count; ++i) {
        const LabelRule& r = meaning_label_rules[i];
        const Condition c(r.cond);
        EXPECT_TRUE(c.ok()) << r.no << ": " << c.error();
        const std::string cond = r.cond;
        for (size_t p = cond.find("text="); p != std::string::npos; p = cond.find("text=", p + 1))
            for (size_t q = p + 5; q < cond.size() && cond[q] != ';' && cond[q] != '|' &&
                                   cond[q] != ')' && cond[q] != '&';
                 ++q)
                EXPECT_FALSE(cond[q] >= 'A' && cond[q] <= 'Z') << r.no << ": " << cond;
    }
}

// Runs the walk over one word; returns the printed lines.
std::string label_lines(fwtest::Sentence& s, int sense = -1) {
    sense_position = static_cast<int16_t>(sense);
    testing::internal::CaptureStdout();
    label_word(*s.at(1), s.at(1)->next_word(), '.', nullptr, nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    sense_position = -1;
    return out;
}

bool has_label(const std::string& out, const std::string& label) {
    size_t p = 0;
    while ((p = out.find("\\=> ", p)) != std::string::npos) {
        size_t b = p + 4;
        while (b < out.size() && out[b] == ' ') ++b;
        const size_t e = out.find('\n', b);
        if (out.compare(b, e - b, label) == 0) return true;
        p = e;
    }
    return false;
}

// Labels whose rows test grammar features, flags, endings or phrases that
// the one-word sample form does not carry: a word for each, by hand.
struct Fixture {
    const char* label;
    std::vector<fwtest::WordSpec> words;
};

std::vector<Fixture> fixtures() {
    using fwtest::W;
    return {
        {"sit", {W('V', "perched")}},
        {"mechanical part", {W('N', "gear").bits(12, 0x800000)}},
        {"musical instrument", {W('N', "musical instrument")}},
        {"martial art", {W('N', "martial art")}},
        {"science", {W('N', "physics").tr("a").bits(20, 0x800)}},
        {"vegetarian food", {W('N', "vegetarian food")}},
        {"fish dish", {W('N', "fish dish")}},
        {"construction", {W('N', "building").bits(16, 0x200000)}},
        {"military building", {W('N', "military building")}},
        {"competition", {W('N', "tournaments")}},
        {"agreement", {W('N', "accord").bits(8, 0x2000000)}},
        {"temperature", {W('N', "temperature")}},
        {"year", {W('N', "year")}},
        {"courage", {W('N', "nerve").flag(176)}},
        {"computerization", {W('N', "computerization")}},
        {"unhappiness", {W('N', "unhappiness")}},
        {"installation", {W('N', "installation")}},
        {"fall ill", {W('V', "fall ill")}},
        {"play music", {W('V', "play music")}},
        {"song", {W('N', "songs").tr("s").bits(12, 1u << 25)}},
        {"punctuation mark", {W('N', "punctuation mark")}},
        {"list", {W('N', "catalogue")}},
        {"unknown word", {W('?', "blorf")}},
    };
}

class LabelCoverage : public ::testing::Test {
  protected:
    fwplat::ScriptedPlatform platform_;
    fwplat::ScopedPlatform guard_{platform_};
};

TEST_F(LabelCoverage, EveryLabelIsPrintedForAWord) {
    std::map<std::string, std::vector<fwtest::WordSpec>> by_hand;
    for (const Fixture& f : fixtures()) by_hand[f.label] = f.words;
    std::vector<std::string> missing;
    int from_samples = 0;
    for (int k = 0; k < kMeaningLabelCount; ++k) {
        const std::string label = meaning_label_list[k];
        std::string out;
        if (meaning_label_samples[k] != nullptr) {
            fwtest::Sentence s(meaning_label_samples[k]);
            out = label_lines(s);
            ++from_samples;
        } else if (by_hand.count(label) != 0) {
            fwtest::Sentence s(by_hand[label]);
            out = label_lines(s);
        } else {
            missing.push_back(label + " (no word)");
            continue;
        }
        if (!has_label(out, label))
            missing.push_back(label + " <- " +
                              (meaning_label_samples[k] ? meaning_label_samples[k] : "fixture"));
    }
    std::string list;
    for (const std::string& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " labels never printed:" << list;
    // Nearly every label has a plain word from the generated rows.
    EXPECT_GE(from_samples, kMeaningLabelCount - static_cast<int>(fixtures().size()));
}

// Common words through the generated rows: nouns with their plurals, the
// five verb forms with the flag tests of the -ing forms and of the past,
// adjectives, the adjective block and the sense stems of the singular block.
TEST_F(LabelCoverage, CommonWordsGetTheirLabels) {
    struct Case {
        const char* words;
        int sense;
        std::vector<const char*> labels;  // printed
        std::vector<const char*> not_labels;
    };
    const Case cases[] = {
        {"N:marriage", -1, {"marriage"}, {}},
        {"N:matrimony", -1, {"marriage"}, {}},
        {"N:marriages{n1}", -1, {"marriage"}, {}},
        {"N:wedlock", -1, {"marriage"}, {}},
        {"A:marital", -1, {"marriage"}, {}},
        {"N:marital", -1, {}, {"marriage"}},  // the adjective block wants A or D
        {"V:rushed", -1, {"hurry"}, {}},
        {"N:teachers{n1}", -1, {"teacher"}, {}},
        {"N:teacher", -1, {"teacher"}, {}},
        {"V:teacher", -1, {}, {"teacher"}},  // the noun block refuses a verb
        {"V:discussed{t1}", -1, {"discuss"}, {}},
        {"V:discusses{p3}", -1, {"discuss"}, {}},
        {"V:discussing{n1}", -1, {"discuss"}, {}},
        {"V:discussing{p3,f166}", -1, {"discuss"}, {}},
        {"V:discussing{p3}", -1, {}, {"discuss"}},  // neither -ing rule
        {"V:discussing{n1,p3,f166}", -1, {}, {"discuss"}},
        // plurals in -men ("chairwomans" before)
        {"N:chairwomen{n1}", -1, {"chair"}, {}},
        {"N:chairwomans{n1}", -1, {}, {"chair"}},
        {"V:beaten", -1, {"beat"}, {}},
        {"V:beaten{f162}", -1, {"beat"}, {}},
        // a family ending with the words that share it as exclusions
        {"A:accurate", -1, {"accurate"}, {}},
        {"A:inaccurate", -1, {}, {"accurate"}},
        {"N:savour", -1, {"taste"}, {}},
        {"N:flavour", -1, {}, {"taste"}},
        // a compound's head does not take in the words it merely ends
        {"V:appoint", -1, {"appoint"}, {}},
        {"V:disappoint", -1, {}, {"appoint"}},
        // compounds' heads: "remember" is no "member"; a head that ends
        // nouns of other classes holds for its own class only
        {"N:member", -1, {"member"}, {}},
        {"V:remember", -1, {}, {"member"}},
        {"N:counterweight{w8:0x1000,w12:0x10000}", -1, {"weight"}, {}},
        {"N:counterweight", -1, {}, {"weight"}},
        // a noun enters the verb block by its ending in -ing; the class bits
        // of its verb reading give it no verb label
        {"V:cooling{p3,w16:0x120000}", -1, {"change"}, {}},
        {"N:cooling{p3,w16:0x120000}", -1, {}, {"change"}},
        // the -ing forms of a verb's compounds
        {"V:predetermining{n1}", -1, {"determine"}, {}},
        {"V:predetermining{p3}", -1, {}, {"determine"}},
        {"N:x=drum_roll", -1, {"drum"}, {}},
        {"N:x=drum_roll{n1}", -1, {}, {"drum"}},  // stems only in the singular block
        // a stem that is a whole word does not run on into longer words
        {"N:x=corn", -1, {"corn"}, {}},
        {"N:x=corner", -1, {}, {"corn"}},
        // a plural's family ending that ends other words' plurals is left out
        {"N:cervices{n1}", -1, {"neck"}, {}},
        {"N:services{n1}", -1, {}, {"neck"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        fwtest::Sentence s(c.words);
        const std::string out = label_lines(s, c.sense);
        for (const char* l : c.labels) EXPECT_TRUE(has_label(out, l)) << l << " in\n" << out;
        for (const char* l : c.not_labels) EXPECT_FALSE(has_label(out, l)) << l << " in\n" << out;
    }
}

}  // namespace
