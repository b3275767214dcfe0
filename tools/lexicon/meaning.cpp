// Meaning letters: the grammar letters that the rules read as a meaning
// (person, animal, building, country, kill, drink, ...), given to WordNet
// lemmas by the synsets of their leading senses and the hypernyms above
// them.  tools/lexicon/README.md gives every row with the rules that decided
// it.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <unordered_map>

#include "tools/lexicon/lexicon.h"

namespace lexicon {

namespace {

// Which senses of a lemma may give a letter.
enum class Senses : uint8_t {
    kFirst,    // the most frequent sense only ("star": the celestial body, not the actor)
    kLeading,  // also the second and third when tagged at least a quarter as often as
               // the first ("chicken": the meat, then the bird)
};

struct Target {
    Pos pos;
    const char* letters;  // bytes of the engine's text, all in the noun group
    Senses senses;
    const char* anchors;  // "lemma.N": the N-th sense of lemma in index.*; blank-separated
    const char* except;   // a sense below one of these does not count
    const char* words;    // lemmas that take the letters whatever their senses
    const char* what;     // for the error message
};

// Grammar letters (the letter table of the grammar codes) and the gram_en
// bits they set, by meaning; the README tells which rules read each one.
// Letters of a noun and of a verb reading are given by separate rows: ';' is
// "companion" on a noun and "live" on a verb, '+' "farm animal, doctor" on a
// noun and "die" (with the kill letter) on a verb.
const Target kTargets[] = {
    // ---- nouns ----
    {kNoun, "H", Senses::kFirst, "person.1 human_being.1 people.1", "", "", "person"},
    {kNoun, "M", Senses::kFirst, "male_person.1", "", "", "male"},
    {kNoun, "F", Senses::kFirst, "female_person.1", "", "", "female"},
    {kNoun, "\x9A", Senses::kLeading, "animal.1", "hominid.1", "", "animal"},
    {kNoun, "\x84", Senses::kLeading, "bird.1", "", "", "bird"},
    {kNoun, "\x94", Senses::kLeading, "insect.1", "", "", "insect"},
    {kNoun, "\xF4", Senses::kLeading, "fish.1", "", "", "fish"},
    {kNoun, "+", Senses::kLeading,
     "livestock.1 domestic_animal.1 cattle.1 domestic_fowl.1 sheep.1 goat.1 swine.1 horse.1 "
     "medical_practitioner.1",
     "", "", "farm animal, doctor"},
    {kNoun, "\xE5", Senses::kLeading, "body_part.1", "", "", "body part"},
    {kNoun, "B", Senses::kLeading,
     "building.1 establishment.4 institution.2 educational_institution.1", "", "", "building"},
    {kNoun, "C", Senses::kLeading, "country.1 country.2", "", "", "country"},
    {kNoun, "\xE3", Senses::kLeading, "city.1 town.1 municipality.1", "", "", "city"},
    {kNoun, ";", Senses::kFirst, "friend.1 companion.1 neighbor.1 associate.1 spouse.1", "", "",
     "companion"},
    {kNoun, "\x8A", Senses::kLeading, "beverage.1", "", "water", "drink"},
    {kNoun, "\xE6", Senses::kLeading, "alcohol.1", "", "", "alcoholic drink"},
    {kNoun, "x", Senses::kLeading, "relative.1", "", "", "relative"},
    {kNoun, "V", Senses::kLeading, "plant.2", "", "", "plant"},
    {kNoun, "\xE4", Senses::kLeading, "tree.1", "", "", "tree"},
    {kNoun, "f", Senses::kLeading, "edible_fruit.1", "", "", "fruit"},
    {kNoun, "y", Senses::kLeading, "money.1 monetary_unit.1 currency.1 fund.1", "", "", "money"},
    {kNoun, "\x8E", Senses::kLeading, "room.1", "", "", "room"},
    {kNoun, "\xA2", Senses::kLeading, "door.1 gate.1 entrance.1 doorway.1 window.1 exit.1", "", "",
     "door, gate"},
    {kNoun, "\x81", Senses::kLeading, "container.1", "wheeled_vehicle.1", "", "container"},
    {kNoun, "k", Senses::kLeading, "clothing.1", "", "", "clothing"},
    {kNoun, "\xA3", Senses::kLeading, "fabric.1", "", "", "cloth"},
    {kNoun, "\xEA", Senses::kLeading, "jewelry.1 gem.2 precious_metal.1", "", "", "precious thing"},
    {kNoun, "G", Senses::kFirst, "social_group.1 people.1 gathering.1", "", "", "group of people"},
    {kNoun, "\xE0", Senses::kLeading, "geographical_area.1 forest.1 field.1", "", "", "region"},
    {kNoun, "\x88", Senses::kLeading, "body_of_water.1", "", "water", "water"},
    {kNoun, "R", Senses::kFirst, "religious_person.1 believer.2", "", "", "religious person"},
    {kNoun, "\x95", Senses::kFirst, "inhabitant.1 national.1", "", "", "inhabitant, nationality"},
    {kNoun, "E", Senses::kFirst, "educational_institution.1 school.2 education.1", "", "", "study"},
    // persons the meaning labels name with the person letter
    {kNoun, "p", Senses::kFirst, "athlete.1 player.1", "", "", "sportsman"},
    {kNoun, "\xE1", Senses::kFirst, "leader.1", "", "", "chief"},
    {kNoun,
     "\xE1"
     "8",
     Senses::kFirst, "military_officer.1", "", "", "officer"},
    {kNoun, "q", Senses::kFirst, "sick_person.1", "", "", "ill"},
    // ---- adjectives: a head synset and its satellites ----
    {kAdj, "\xD7", Senses::kLeading, "poor.2 poor.3", "", "", "poor"},
    {kAdj, "\xA1", Senses::kLeading, "injured.1 broken.1 damaged.1", "", "", "injured, broken"},
    // ---- verbs ----
    {kVerb, "\xE2", Senses::kLeading, "kill.1", "", "", "kill"},
    {kVerb, "\xE2+", Senses::kLeading, "die.1", "", "", "die"},
    {kVerb, ";", Senses::kFirst, "live.1 reside.1 reside.2", "", "", "live, reside"},
    {kVerb, "\x8A", Senses::kLeading, "drink.1 drink.2", "", "", "drink"},
    {kVerb, "\xA4", Senses::kLeading, "pay.1 pay.3 buy.1 sell.1 spend.2", "", "", "pay, buy"},
    {kVerb, "t", Senses::kFirst, "say.1 tell.2 talk.1 talk.2 talk.3", "", "", "say, tell"},
    {kVerb, "g", Senses::kLeading, "gather.1 assemble.3 reap.1 pick.2 collect.1", "", "", "gather"},
    {kVerb, "\x91\xF1", Senses::kLeading, "visit.1 visit.2 visit.3", "", "", "visit"},
    {kVerb, "e", Senses::kLeading, "end.1 end.2 finish.1", "", "", "end"},
    {kVerb, "E", Senses::kLeading, "study.2 learn.1", "", "study", "study"},
    {kVerb, "\xA1+", Senses::kLeading, "break.2 break.3 tear.1", "", "", "break"},
    {kVerb, "\xA1\xF1", Senses::kLeading, "injure.1 hurt.2 injure.3", "", "", "injure"},
    {kVerb, "\xA1}", Senses::kLeading, "destroy.1 destroy.2", "", "", "destroy"},
    {kVerb, "\xA1", Senses::kLeading, "damage.1", "", "", "damage"},
};
constexpr int kTargetCount = static_cast<int>(std::size(kTargets));
static_assert(kTargetCount <= 64, "the reach of a synset is kept in 64 bits");

std::vector<std::string> words_of(const char* list) {
    std::vector<std::string> out;
    for (const char* p = list; *p != '\0';) {
        while (*p == ' ') ++p;
        const char* end = p;
        while (*end != '\0' && *end != ' ') ++end;
        if (end > p) out.emplace_back(p, end);
        p = end;
    }
    return out;
}

// Whether sense `i` (0 = the most frequent) of a lemma may give a letter.
bool sense_counts(const Lemma& l, size_t i, Senses senses) {
    if (i == 0) return true;
    if (senses == Senses::kFirst || i > 2) return false;
    const int first = l.counts.empty() ? 0 : l.counts[0];
    return first > 0 && l.counts[i] > 0 && 4 * l.counts[i] >= first;
}

// The targets whose anchors a synset is at or below, and those whose
// exceptions it is at or below.
struct Reach {
    uint64_t in = 0;
    uint64_t out = 0;
};

class Walk {
  public:
    Walk(const WordNet& wn, Pos pos) : wn_(wn), pos_(pos) {}

    void anchor(long synset, int target, bool except) {
        Reach& r = own_[synset];
        (except ? r.out : r.in) |= uint64_t{1} << target;
    }

    // The synset's own anchors and those of every hypernym above it.
    Reach reach(long synset) {
        if (const auto it = memo_.find(synset); it != memo_.end()) return it->second;
        memo_[synset] = Reach{};  // a loop in the data ends here
        Reach r;
        if (const auto it = own_.find(synset); it != own_.end()) r = it->second;
        if (pos_ == kAdj) {
            // A satellite is similar to its head synset.
            if (const auto it = wn_.similar.find(synset); it != wn_.similar.end()) {
                for (long head : it->second)
                    if (const auto h = own_.find(head); h != own_.end()) {
                        r.in |= h->second.in;
                        r.out |= h->second.out;
                    }
            }
        } else if (const auto up = wn_.hypernyms[pos_].find(synset);
                   up != wn_.hypernyms[pos_].end()) {
            for (long h : up->second) {
                const Reach above = reach(h);
                r.in |= above.in;
                r.out |= above.out;
            }
        }
        memo_[synset] = r;
        return r;
    }

  private:
    const WordNet& wn_;
    Pos pos_;
    std::unordered_map<long, Reach> own_;
    std::unordered_map<long, Reach> memo_;
};

}  // namespace

bool assign_meanings(WordNet& wn, std::string& error) {
    for (Pos pos : {kNoun, kVerb, kAdj}) {
        Walk walk(wn, pos);
        std::unordered_map<std::string, uint64_t> listed;  // lemma -> targets named in `words`
        for (int t = 0; t < kTargetCount; ++t) {
            const Target& target = kTargets[t];
            if (target.pos != pos) continue;
            for (const bool except : {false, true}) {
                for (const std::string& a : words_of(except ? target.except : target.anchors)) {
                    const size_t dot = a.rfind('.');
                    const auto it = wn.lemmas[pos].find(a.substr(0, dot));
                    const int sense = dot == std::string::npos ? 0 : std::atoi(a.c_str() + dot + 1);
                    if (it == wn.lemmas[pos].end() || sense < 1 ||
                        sense > static_cast<int>(it->second.synsets.size())) {
                        error = std::string("meaning \"") + target.what + "\": no synset " + a;
                        return false;
                    }
                    walk.anchor(it->second.synsets[sense - 1], t, except);
                }
            }
            for (const std::string& w : words_of(target.words)) listed[w] |= uint64_t{1} << t;
        }
        for (auto& [lemma, l] : wn.lemmas[pos]) {
            uint64_t found = 0;
            if (const auto it = listed.find(lemma); it != listed.end()) found = it->second;
            for (size_t i = 0; i < l.synsets.size() && i < 3; ++i) {
                const Reach r = walk.reach(l.synsets[i]);
                const uint64_t here = r.in & ~r.out;
                if (here == 0) continue;
                for (int t = 0; t < kTargetCount; ++t)
                    if ((here >> t & 1) != 0 && sense_counts(l, i, kTargets[t].senses))
                        found |= uint64_t{1} << t;
            }
            l.meaning.clear();
            for (int t = 0; t < kTargetCount; ++t) {
                if ((found >> t & 1) == 0) continue;
                for (const char* c = kTargets[t].letters; *c != '\0'; ++c)
                    if (l.meaning.find(*c) == std::string::npos) l.meaning += *c;
            }
        }
    }
    return true;
}

}  // namespace lexicon
