// The phrasal-verb table of table A codes 6 and 209: a verb form, the word
// that completes it (a particle, an adverb or a fixed object word) and what
// the pair means, written into the verb's English grammar bits.  Carried
// over row by row from the phrasal-verb listing and kept by hand.
//
// A row holds when the last matched word's text is one of `particles` ('|'
// between alternatives, ASCII case ignored) and the verb's text one of
// `forms`.  A row whose `special` is not 0 has a test or an effect of its
// own (phrasal_verbs.cpp, by that number); an empty `particles` means the
// row's own test replaces the particle test.
#pragma once

#include <cstdint>

namespace quiblex {

// Bits `mask` of the grammar word at byte place `place` of gram_en.
struct GramMask {
    uint8_t place;
    uint32_t mask;
};

// Which of the two actions carries a row.
inline constexpr uint8_t kCode6 = 1;
inline constexpr uint8_t kCode209 = 2;

struct PhrasalVerbRow {
    const char* forms;
    const char* particles;
    GramMask set[3];
    GramMask clear[3];
    bool flag_176;      // the verb's rule_flag_176 becomes 1
    bool deletes_last;  // the last matched word gets the blank class
    uint8_t codes;      // kCode6, kCode209 or both
    uint8_t special;    // 0, or the number of the row's own rule
};

// Rows carried by code 6 (its table lists "team up" a second time, with the
// same effect, which changes nothing), by code 209, by both; rows with a
// rule of their own.
inline constexpr int phrasal_rows_code6 = 209;
inline constexpr int phrasal_rows_code209 = 192;
inline constexpr int phrasal_rows_both = 186;
inline constexpr int phrasal_special_rows = 13;

// clang-format off
inline constexpr PhrasalVerbRow phrasal_verb_rows[] = {
    {"back|backed|backing|backs", "down", {{8, 0x800000}}, {{16, 0x20}}, false, true, kCode6|kCode209, 0},
    {"back|backed|backing|backs", "up", {{16, 0x20}}, {}, false, true, kCode6|kCode209, 0},
    {"bail|bailed|bailing|bails", "out", {{20, 0x40000}}, {{8, 0x80000000}}, false, true, kCode6|kCode209, 0},
    {"band|banded|bound|banding|bounds", "together", {{8, 0x80}}, {{16, 0x80000000}}, false, true, kCode6|kCode209, 0},
    {"bend|bends|bending|bent", "apart", {{8, 0x2000}}, {{8, 0x1000000}}, false, true, kCode6|kCode209, 0},
    {"billet|billeted|billeting|billets", "out", {{4, 0x800000}}, {{12, 0x40000000}}, false, true, kCode6|kCode209, 0},
    {"blow|blew|blowing|blows|blown", "apart|up", {{24, 0x400}}, {{4, 0x80000000}, {8, 0x200000}}, false, true, kCode6|kCode209, 0},
    {"bow|bowed|bowing|bows", "down", {{8, 0x100}}, {{16, 0x10000000}}, false, true, kCode6|kCode209, 0},
    {"bowl|bowled|bowling|bowls", "over", {{8, 0x200000}}, {{12, 0x84000000}}, false, true, kCode6|kCode209, 0},
    {"branch|branched|branching|branches|break|broke|broken|breaking|breaks", "out|away|off", {{8, 0x2800}}, {{8, 0x100}}, false, true, kCode6|kCode209, 0},
    {"break|broke|broken|breaking|breaks", "open", {{12, 0x40000}}, {{8, 0x100}}, false, true, kCode6|kCode209, 0},
    {"break|broke|broken|breaking|breaks", "out", {{12, 0x800}, {24, 0x400}}, {{8, 0x100}}, false, true, kCode6|kCode209, 0},
    {"bring|brings|bringing|brought", "up", {{8, 0x8000000}, {12, 0x1}}, {}, false, false, kCode6|kCode209, 0},
    {"brush|brushed|brushing|brushes", "aside|away|off", {{4, 0x800}, {8, 0x8000000}}, {{20, 0x80000}}, false, true, kCode6|kCode209, 0},
    {"buck|bucked|bucking|bucks", "off", {{4, 0x400000}}, {{4, 0x800}}, false, true, kCode6|kCode209, 0},
    {"buck|bucked|bucking|bucks", "up", {{4, 0x10000}, {8, 0x800}}, {{4, 0x800}}, false, true, kCode6|kCode209, 0},
    {"buckle|buckled|buckling|buckles", "down", {{16, 0x20000000}}, {{8, 0x20}}, false, true, kCode6|kCode209, 0},
    {"bump|bumped|bumping|bumps", "off", {{12, 0x1000}}, {{8, 0x400000}}, false, true, kCode6|kCode209, 0},
    {"burst|bursting|bursts", "open", {{12, 0x40000}}, {}, false, true, kCode6|kCode209, 0},
    {"but|butted|butting|buts", "in", {{8, 0x800}, {20, 0x40}}, {{8, 0x20}, {12, 0x80000000}}, false, true, kCode6|kCode209, 0},
    {"butter|buttered|buttering|butters", "up", {{8, 0x10000200}}, {{16, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"call|called|calling|calls", "off", {{8, 0x8000020}}, {{12, 0x2}}, false, true, kCode6|kCode209, 0},
    {"carry|carried|carrying|carries", "out|off|through", {{8, 0x40000000}}, {}, false, true, kCode6|kCode209, 0},
    {"carry|carried|carrying|carries", "on", {{8, 0x8}}, {}, false, true, kCode6|kCode209, 0},
    {"check|checked|checking|checks", "in", {{8, 0x800}, {20, 0x40}}, {}, false, true, kCode6|kCode209, 0},
    {"check|checked|checking|checks", "out", {{8, 0x800000}}, {}, false, true, kCode6|kCode209, 0},
    {"climb|climbed|climbing|climbs", "down", {{20, 0x200000}}, {{12, 0x1}}, false, true, kCode6|kCode209, 0},
    {"club|clubbed|clubbing|clubs", "together", {{8, 0x80}}, {{8, 0x200000}}, false, true, kCode6|kCode209, 0},
    {"conjure|conjured|conjuring|conjures", "up", {{8, 0x40000000}}, {{12, 0x20000}}, false, true, kCode6|kCode209, 0},
    {"cordon|cordoned|cordoning|cordons", "off", {{8, 0x10000020}}, {}, false, true, kCode6|kCode209, 0},
    {"cough|coughed|coughing|coughs", "up", {{4, 0x800}}, {}, false, true, kCode6|kCode209, 0},
    {"court|courted|courting|courts", "favour|favor", {{8, 0x8080000}}, {{8, 0x10200}}, false, false, kCode6|kCode209, 0},
    {"crock|crocked|crocking|crocks", "up", {{8, 0x900}}, {{4, 0x800}, {12, 0x80000000}, {20, 0x8}}, false, true, kCode6|kCode209, 0},
    {"cross|crossed|crossing|crosses", "out|off", {{8, 0x8000020}}, {}, false, true, kCode6|kCode209, 0},
    {"curtain|curtained|curtaining|curtains", "off", {{8, 0x2800}}, {{8, 0x10}}, false, true, kCode6|kCode209, 0},
    {"cut|cuts|cutting", "budget|wage|wages|benefits|price|prices", {{20, 0x200000}}, {{8, 0x2000}}, false, false, kCode6, 0},
    {"disposed", "to|towards", {{8, 0x200}}, {{20, 0x100000}}, true, false, kCode6, 0},
    {"dole|doled|doling|doles", "out", {{8, 0x8000}}, {{8, 0x80000000}, {16, 0x20}}, false, true, kCode6|kCode209, 0},
    {"drive|drove|driven|driving|drives", "crazy|insane", {{8, 0x400}, {12, 0x10}}, {{20, 0x40}}, false, true, kCode6|kCode209, 0},
    {"drive|drove|driven|driving|drives", "off|out", {{8, 0x800000}}, {}, false, true, kCode6|kCode209, 0},
    {"drop|dropped|dropping|drops", "line", {{12, 0x40000000}}, {{16, 0x100}}, false, false, kCode6|kCode209, 0},
    {"drop|dropped|dropping|drops", "hint", {{4, 0x800}}, {{16, 0x100}}, false, false, kCode6|kCode209, 0},
    {"egg|egged|egging|eggs", "on", {{8, 0x200800}}, {{8, 0x10}}, false, true, kCode6|kCode209, 0},
    {"elbow|elbowed|elbowing|elbows", "aside", {{8, 0x200800}}, {}, false, true, kCode6|kCode209, 0},
    {"figure|figured|figuring|figures", "out", {{8, 0x4000000}}, {}, false, false, kCode6|kCode209, 0},
    {"fire|fired|firing|fires", "job|work", {{4, 0x400000}}, {{16, 0x10000000}}, false, true, kCode6|kCode209, 0},
    {"flake|flaked|flaking|flakes", "away|off", {{8, 0x800}, {20, 0x100000}}, {}, false, true, kCode6|kCode209, 0},
    {"fling|flinged|flinging|flings", "open", {{12, 0x40000}}, {{4, 0x400000}}, false, true, kCode6|kCode209, 0},
    {"flop|flopped|flopping|flops", "down", {{4, 0x400000}}, {{20, 0x200000}}, false, true, kCode6|kCode209, 0},
    {"fluff|fluffed|fluffing|fluffs", "lines", {{8, 0x2000000}}, {}, false, true, kCode6|kCode209, 0},
    {"fob|fobbed|fobbing|fobs", "off", {{8, 0x8800}}, {}, false, true, kCode6|kCode209, 0},
    {"follow|followed|following|follows", "advice", {{4, 0x100000}}, {{20, 0x44}}, false, false, kCode6|kCode209, 0},
    {"fork|forked|forking|forks", "out", {{8, 0x8000}}, {{8, 0x2000}}, false, true, kCode6|kCode209, 0},
    {"fritter|frittered|frittering|fritters", "away", {{8, 0x8000}}, {{8, 0x2000}}, false, true, kCode6|kCode209, 0},
    {"gloss|glossed|glossing|glosses", "over", {{8, 0x10}}, {{20, 0x8}}, false, true, kCode6|kCode209, 0},
    {"grease|greased|greasing|greases", "palm", {{8, 0x80000000}}, {}, false, false, kCode6|kCode209, 0},
    {"hack|hacked|hacking|hacks", "pieces", {{8, 0x2000}}, {}, false, false, kCode6|kCode209, 0},
    {"hack|hacked|hacking|hacks", "death", {{12, 0x1000}}, {}, false, false, kCode6|kCode209, 0},
    {"hang|hanged|hung|hanging|hangs", "out", {{8, 0x80000}, {12, 0x10}}, {}, false, true, kCode6|kCode209, 0},
    {"hang|hanged|hung|hanging|hangs", "up", {{8, 0x820}}, {}, false, true, kCode6|kCode209, 0},
    {"haul|hauled|hauling|hauls", "heels", {{4, 0x800}, {12, 0x10}}, {}, false, false, kCode6|kCode209, 0},
    {"had|has|have|having", "mind", {{8, 0x4000000}}, {}, false, true, kCode6|kCode209, 0},
    {"hunt|hunted|hunting|hunts", "down", {{8, 0x80800}}, {}, false, false, kCode6|kCode209, 0},
    {"jog|jogged|jogging|jogs", "memory", {{4, 0x10000}, {8, 0x800}}, {}, false, false, kCode6|kCode209, 0},
    {"keep|kept|keeping|keeps", "bay", {{8, 0x820}}, {{12, 0x4}}, false, true, kCode6|kCode209, 0},
    {"keep|kept|keeping|keeps", "mind", {{8, 0x4000800}}, {{12, 0x4}}, false, true, kCode6|kCode209, 0},
    {"keep|kept|keeping|keeps", "shut", {{8, 0x10000020}}, {{12, 0x4}}, false, true, kCode6|kCode209, 0},
    {"keep|kept|keeping|keeps", "eye", {{8, 0x80000}}, {{12, 0x4}}, false, true, kCode6|kCode209, 0},
    {"kick|kicked|kicking|kicks", "out", {{4, 0x400000}}, {{8, 0x200000}}, false, true, kCode6|kCode209, 0},
    {"kick|kicked|kicking|kicks", "open", {{12, 0x40000}}, {{8, 0x200000}}, false, true, kCode6|kCode209, 0},
    {"kick|kicked|kicking|kicks", "off", {{12, 0x800}}, {{8, 0x200000}}, false, true, kCode6|kCode209, 0},
    {"knock|knocked|knocking|knocks", "out", {{8, 0x20}}, {{8, 0x200000}, {12, 0x2}}, false, true, kCode6|kCode209, 0},
    {"ladle|ladled|ladles", "out", {{8, 0x800}, {20, 0x100000}}, {}, false, true, kCode6|kCode209, 0},
    {"lag|lagged|lags|lagging", "behind", {{20, 0x44}}, {}, false, false, kCode6, 0},
    {"lay|laid|laying|lays", "open", {{12, 0x40000}}, {{4, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"lay|laid|laying|lays", "eyes", {{8, 0x80000}}, {{4, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"lay|laid|laying|lays", "barren|waste", {{8, 0x8000100}}, {{4, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"lay|laid|laying|lays", "foundations", {{12, 0x800}}, {{4, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"lay|laid|laying|lays", "hands", {{12, 0x4}}, {{4, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"lay|laid|laying|lays", "off", {{4, 0x400000}}, {{4, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"lead|led|leading|leads", "off", {{12, 0x800}}, {}, false, true, kCode6|kCode209, 0},
    {"lead|leading|leads", "over|at|in|against", {}, {}, true, false, kCode6|kCode209, 0},
    {"leave|left|leaving|leaves", "adjar|open", {{12, 0x40000}}, {{8, 0x800000}, {16, 0x10}}, false, true, kCode6|kCode209, 0},
    {"leave|left|leaving|leaves", "shut|closed", {{8, 0x10000020}}, {{8, 0x800000}, {16, 0x10}}, false, true, kCode6|kCode209, 0},
    {"lend|lent|lending|lents", "hand", {{16, 0x20}}, {{8, 0x8000}}, false, true, kCode6|kCode209, 0},
    {"lock|locked|locking|locks", "out", {{8, 0x820}}, {}, false, true, kCode6|kCode209, 0},
    {"nip|nipped|nipping|nips", "bud", {{8, 0x20}}, {{20, 0x20000}}, false, true, kCode6|kCode209, 0},
    {"pass|passed|passing|passes", "on", {{8, 0x8000}}, {{20, 0x40}}, false, true, kCode6, 0},
    {"pass|passed|passing|passes", "away", {{8, 0x800}, {12, 0x1000}}, {{20, 0x40}}, false, true, kCode6, 0},
    {"pay|paid|paying|pays", "compliment|honour|honor", {{8, 0x10000200}}, {{8, 0x80000000}}, false, true, kCode6|kCode209, 0},
    {"pay|paid|paying|pays", "visit|call", {{8, 0x80000}, {12, 0x10}}, {{8, 0x80000000}}, false, true, kCode6|kCode209, 0},
    {"pen|penned|pens|pent|penning", "up", {{8, 0x10000020}}, {{12, 0x40000000}}, false, false, kCode209, 0},
    {"phase|phased|phasing|phases", "out", {{8, 0x20}}, {}, false, true, kCode6|kCode209, 0},
    {"pick|picked|picking|picks", "out", {{4, 0x10000000}}, {{8, 0x80}, {20, 0x100000}}, false, true, kCode6|kCode209, 0},
    {"piece|pieced|piecing|pieces", "together", {{8, 0x8000080}}, {{12, 0x20000000}}, false, false, kCode6, 0},
    {"plug|plugged|plugging|plugs", "out", {{8, 0x800}, {20, 0x100000}}, {{8, 0x20}}, false, true, kCode6|kCode209, 0},
    {"plug|plugged|plugging|plugs", "in", {{16, 0x40000000}}, {{8, 0x20}}, false, true, kCode6|kCode209, 0},
    {"plug|plugged|plugging|plugs", "away", {{16, 0x20000000}}, {{8, 0x20}}, false, true, kCode6|kCode209, 0},
    {"pop|popped|popping|pops", "off", {{8, 0x800000}}, {{12, 0x2}}, false, true, kCode6|kCode209, 0},
    {"pop|popped|popping|pops", "in", {{8, 0x10000000}, {20, 0x40}}, {{12, 0x2}}, false, true, kCode6|kCode209, 0},
    {"pop|popped|popping|pops", "up", {{8, 0x800}, {20, 0x40}}, {{12, 0x2}}, false, true, kCode6|kCode209, 0},
    {"pull|pulled|pulling|pulls", "apart", {{8, 0x2800}}, {}, false, true, kCode6|kCode209, 0},
    {"pull|pulled|pulling|pulls", "shut", {{8, 0x10000020}}, {}, false, true, kCode6|kCode209, 0},
    {"pull|pulled|pulling|pulls", "up", {{8, 0x820}}, {}, false, true, kCode6|kCode209, 0},
    {"pump|pumped|pumping|pumps", "dry", {{12, 0x10}, {20, 0x100000}}, {}, false, true, kCode6|kCode209, 0},
    {"pump|pumped|pumping|pumps", "bullets", {{16, 0x10000000}}, {}, false, false, kCode6|kCode209, 0},
    {"push|pushed|pushing|pushes", "open", {{12, 0x40000}}, {{8, 0x200000}}, false, true, kCode6|kCode209, 0},
    {"push|pushed|pushing|pushes", "shut", {{8, 0x10000020}}, {{8, 0x200000}}, false, true, kCode6|kCode209, 0},
    {"push|pushed|pushing|pushes", "death", {{12, 0x1000}}, {{8, 0x200000}}, false, true, kCode6|kCode209, 0},
    {"put|putting|puts", "effect", {{12, 0x800}}, {{4, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"put|putting|puts", "asunder", {{8, 0x2800}}, {{4, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"put|putting|puts", "bars", {{8, 0x10000020}}, {{4, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"put|putting|puts", "practice", {{12, 0x800}}, {{4, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"put|putting|puts", "paper", {{12, 0x40000000}}, {{4, 0x1000}}, false, false, kCode6|kCode209, 0},
    {"put|putting|puts", "spot|death|gallows", {{12, 0x1000}}, {{4, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"raffle|raffled|raffling|raffles", "off", {{8, 0x8800}}, {{12, 0x4000000}}, false, true, kCode6|kCode209, 0},
    {"rake|raked|raking|rakes", "up", {{4, 0x80000}}, {{8, 0x80}, {20, 0x40}}, false, true, kCode6|kCode209, 0},
    {"rein|reined|reining|reins", "in", {{8, 0x820}}, {{12, 0x400}}, false, true, kCode6, 0},
    {"ring|rang|ringing|rung|rings", "off", {{8, 0x20}}, {{12, 0x2}, {16, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"round|rounded|rounding|rounds", "up", {{8, 0x80}}, {{8, 0x1000000}}, false, true, kCode6|kCode209, 0},
    {"rub|rubbed|rubbing|rubs", "off|out", {{20, 0x80000}}, {}, false, true, kCode6|kCode209, 0},
    {"rub|rubbed|rubbing|rubs", "up", {{20, 0x800}}, {}, false, true, kCode6|kCode209, 0},
    {"rule|ruled|ruling|rules", "out", {{8, 0x800}, {20, 0x100000}}, {{12, 0x400}}, false, true, kCode6, 0},
    {"rule|ruled|ruling|rules", "against", {{4, 0x800}, {8, 0x8000000}}, {{12, 0x400}}, false, true, kCode6, 0},
    {"run|ran|running|runs", "dry", {{12, 0x10}, {20, 0x100000}}, {{20, 0x40}}, false, true, kCode6|kCode209, 0},
    {"run|ran|running|runs", "high", {{12, 0x1}}, {{20, 0x40}}, false, true, kCode6|kCode209, 0},
    {"send|sent|sending|sends", "packing", {{8, 0x200800}}, {{4, 0x40000000}}, false, true, kCode6|kCode209, 0},
    {"serve|served|serving|serves", "time", {{4, 0x800000}}, {}, false, true, kCode6|kCode209, 0},
    {"set|setting|sets", "alight|flames", {{8, 0x100}}, {{4, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"set|setting|sets", "free|large|loose", {{20, 0x40000}}, {{4, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"set|setting|sets", "off|sail", {{8, 0x800000}}, {{4, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"set|setting|sets", "out|forth", {{12, 0x800}}, {{4, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"set|setting|sets", "up", {{8, 0x40000000}}, {{4, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"set|setting|sets", "apart", {{8, 0x2800}}, {{4, 0x1000}}, false, true, kCode6|kCode209, 0},
    {"settle|settled|settling|settles", "hash", {{8, 0x20}}, {{4, 0x800000}}, false, true, kCode6|kCode209, 0},
    {"shoot|shot|shooting|shoots", "spot|dead", {{12, 0x1000}}, {{16, 0x10000000}}, false, true, kCode6|kCode209, 0},
    {"shoot|shot|shooting|shoots", "up|upwards", {{12, 0x1}}, {{16, 0x10000000}}, false, true, kCode6|kCode209, 0},
    {"show|shown|showed|showing|shows", "door", {{4, 0x400000}}, {{4, 0x80000}}, false, true, kCode6|kCode209, 0},
    {"show|shown|showed|showing|shows", "up", {{8, 0x800}, {20, 0x40}}, {{4, 0x80000}}, false, true, kCode6|kCode209, 0},
    {"sign|signed|signing|signs", "off", {{8, 0x800000}}, {}, false, true, kCode6|kCode209, 0},
    {"single|singled|singling|singles", "out", {{4, 0x10000000}}, {{8, 0x200000}}, false, true, kCode6|kCode209, 0},
    {"size|sized|sizing|sizes", "up", {{8, 0x80000}}, {{12, 0x20000000}}, false, true, kCode6|kCode209, 0},
    {"snap|snapped|snapping|snaps", "shut", {{8, 0x10000020}}, {{20, 0x100000}}, false, true, kCode6|kCode209, 0},
    {"sound|sounded|sounding|sounds", "out", {{8, 0x80000}}, {{12, 0x2}}, false, true, kCode6|kCode209, 0},
    {"spare|spared|sparing|spares", "life|time", {{8, 0x2000800}}, {{4, 0x1000}}, false, false, kCode6, 0},
    {"spare|spared|sparing|spares", "life|time", {{20, 0x40000}}, {{4, 0x1000}}, false, true, kCode209, 0},
    {"spell|spelled|spellt|spelling|spells", "out", {{4, 0x800}}, {}, false, true, kCode6|kCode209, 0},
    {"spirit|spirited|spiriting|spirits", "away|off", {{20, 0x100000}}, {}, false, true, kCode6|kCode209, 0},
    {"spit|spat|spitting|spits", "out", {{4, 0x400000}}, {}, false, true, kCode6|kCode209, 0},
    {"splash|splashed|splashing|splashes", "down", {{8, 0x800}, {20, 0x40}}, {}, false, true, kCode6|kCode209, 0},
    {"spoon|spooned|spooning|spoons", "up", {{20, 0x100000}}, {}, false, true, kCode6|kCode209, 0},
    {"stab|stabbed|stabbing|stabs", "death", {{12, 0x1000}}, {}, false, true, kCode6|kCode209, 0},
    {"stack|stacked|stacking|stacks", "up", {{8, 0x80}}, {}, false, true, kCode6|kCode209, 0},
    {"stamp|stamped|stamping|stamps", "out", {{8, 0x20}}, {}, false, true, kCode6|kCode209, 0},
    {"step|stepped|stepping|steps", "up", {{20, 0x4}}, {{12, 0x1}, {20, 0x40}}, false, false, kCode6|kCode209, 0},
    {"step|stepped|stepping|steps", "down", {{8, 0x800000}}, {{20, 0x40}}, false, false, kCode6|kCode209, 0},
    {"string|strang|strung|stringing|strings", "along", {{20, 0x40}}, {}, false, true, kCode6|kCode209, 0},
    {"string|strang|strung|stringing|strings", "up", {{4, 0x1000}, {8, 0x800}, {12, 0x1000}}, {}, false, true, kCode6|kCode209, 0},
    {"strip|stripped|stripping|strips", "off", {{20, 0x100000}}, {{12, 0x20000000}}, false, false, kCode6|kCode209, 0},
    {"suck|sucked|sucking|sucks", "dry", {{12, 0x10}, {20, 0x100000}}, {}, false, true, kCode6|kCode209, 0},
    {"suss|sussed|sussing|susses", "out", {{8, 0x80000}}, {}, false, true, kCode6|kCode209, 0},
    {"sweep|swept|sweeping|sweeps", "past|along", {{20, 0x40}}, {{20, 0x80000}}, false, true, kCode6|kCode209, 0},
    {"switch|switched|switching|switches", "on", {{12, 0x800}}, {}, false, true, kCode6|kCode209, 0},
    {"switch|switched|switching|switches", "off", {{8, 0x20}}, {}, false, true, kCode6|kCode209, 0},
    {"tag|tagged|tagging|tags", "on", {{4, 0x1000}}, {{12, 0x4000000}}, false, true, kCode6|kCode209, 0},
    {"take|taken|took|taking|takes", "storm", {{12, 0x2000}}, {{20, 0x100000}}, false, true, kCode6|kCode209, 0},
    {"take|taken|took|taking|takes", "ride", {{12, 0x20000}}, {{20, 0x100000}}, false, true, kCode6|kCode209, 0},
    {"tart|tarted|tarting|tarts", "up", {{20, 0x40000000}}, {{12, 0x80000000}}, false, true, kCode6|kCode209, 0},
    {"team|teamed|teaming|teams", "up", {{8, 0x80}}, {{16, 0x1000}}, false, true, kCode6, 0},
    {"tear|tore|torn|tearing|tears", "open", {{12, 0x40000}}, {}, false, true, kCode6|kCode209, 0},
    {"tell|told|telling|tells", "apart", {{8, 0x80000}}, {{4, 0x800}}, false, true, kCode6|kCode209, 0},
    {"tell|told|telling|tells", "off", {{4, 0x800}, {12, 0x10}}, {}, false, true, kCode6|kCode209, 0},
    {"thrash|thrashed|thrashing|thrashes", "out", {{4, 0x800}}, {{8, 0x200000}}, false, true, kCode6|kCode209, 0},
    {"thrust|thrusted|thrusting|thrusts", "aside|forward", {{8, 0x200800}}, {}, false, true, kCode6|kCode209, 0},
    {"tip|tipped|tipping|tips", "off", {{4, 0x800}}, {{8, 0x80000000}}, false, true, kCode6|kCode209, 0},
    {"top|topped|topping|tops", "off", {{8, 0x20}}, {}, false, true, kCode6|kCode209, 0},
    {"trace|traced|tracing|traces", "back", {{20, 0x44}}, {}, false, true, kCode6|kCode209, 0},
    {"track|tracked|tracking|tracks", "down", {{8, 0x80800}}, {}, false, true, kCode6|kCode209, 0},
    {"trip|tripped|tripping|trips", "up", {{8, 0x8000000}, {20, 0x200000}}, {}, false, true, kCode6|kCode209, 0},
    {"truss|trussed|trussing|trusses", "up", {{12, 0x1000}}, {}, false, true, kCode6|kCode209, 0},
    {"turf|turfed|turfing|turfs", "out", {{4, 0x400000}}, {}, false, true, kCode6|kCode209, 0},
    {"turn|turned|turning|turns", "out", {{8, 0x800}, {20, 0x40}}, {}, false, true, kCode6|kCode209, 0},
    {"turn|turned|turning|turns", "away|down", {{4, 0x800}, {8, 0x8000000}}, {}, false, true, kCode6, 0},
    {"turn|turned|turning|turns", "off", {{8, 0x820}}, {}, false, true, kCode6|kCode209, 0},
    {"turn|turned|turning|turns", "on", {{12, 0x800}}, {}, false, true, kCode6|kCode209, 0},
    {"type|typed|typing|types", "in", {{12, 0x40000000}}, {}, false, true, kCode6|kCode209, 0},
    {"use|used|using|uses", "up", {{20, 0x20000}}, {}, false, true, kCode6|kCode209, 0},
    {"usher|ushered|ushering|ushers", "out", {{20, 0x40000}}, {}, false, true, kCode6|kCode209, 0},
    {"vote|voted|voting|votes", "down", {{12, 0x1000}}, {{4, 0x10000000}, {8, 0x10000}}, false, true, kCode6|kCode209, 0},
    {"walk|walked|walking|walks", "away|off|out", {{8, 0x800000}}, {{20, 0x40}}, false, true, kCode6, 0},
    {"wall|walled|walling|walls", "in|up", {{8, 0x10000020}}, {}, false, true, kCode6|kCode209, 0},
    {"ward|warded|warding|wards", "off", {{8, 0x820}}, {}, false, true, kCode6|kCode209, 0},
    {"wear|wore|worn|wearing|wears", "thin", {{8, 0x20}}, {}, false, true, kCode6|kCode209, 0},
    {"wear|wears|wearing|wore|worn", "down|out", {{20, 0x200000}}, {}, false, true, kCode6|kCode209, 0},
    {"weed|weeded|weeding|weeds", "out", {{8, 0x2800}}, {}, false, true, kCode6|kCode209, 0},
    {"weigh|weighed|weighing|weighs", "down", {{8, 0x40000800}}, {}, false, true, kCode6|kCode209, 0},
    {"whip|whipped|whipping|whips", "up", {{8, 0x40020000}}, {}, false, true, kCode6|kCode209, 0},
    {"whisk|whisked|whisking|whisks", "away|off|out", {{8, 0x800}, {20, 0x100000}}, {{20, 0x40}}, false, true, kCode6, 0},
    {"wipe|wiped|wiping|wipes", "out", {{8, 0x8000100}}, {{20, 0x80000}}, false, true, kCode6|kCode209, 0},
    {"wrench|wrenched|wrenching|wrenches", "open", {{12, 0x40000}}, {{20, 0x40}}, false, true, kCode6|kCode209, 0},
    {"write|written|wrote|writing|writes", "off", {{8, 0x8000020}}, {{12, 0x40000000}}, false, true, kCode6|kCode209, 0},
    {"zip|zipped|zipping|zips", "up", {{8, 0x10000020}}, {{12, 0x40000000}}, false, true, kCode6|kCode209, 0},
    // rows with a test or an effect of their own
    {"pull|pulled|pulling|pulls", "down", {{8, 0x900}}, {}, false, true, kCode6, 1},  // last word "down"; the successor or the word after it has w16 bit 0x800 or w16 bit 0x200000
    {"pull|pulled|pulling|pulls", "down", {{8, 0x800}, {20, 0x200000}}, {}, false, true, kCode6, 2},  // last word "down"; the successor or the word after it has w8 bit 0x10 or w20 bit 0x40000000
    {"pull|pulled|pulling|pulls", "out", {}, {}, false, true, kCode6, 3},  // last word "out"
    {"change|changed|changes|changing", "hands", {}, {}, false, false, kCode6, 4},  // last word "hands"
    {"raise|rear|parent|raises|rears|raising|rearing|parenting|parents|raised|reared|parented", "", {{8, 0x80}}, {{8, 0x40000000}, {12, 0x1}}, false, false, kCode6, 5},  // no particle test; the last word has w16 bit 0x1, w12 bit 0x20000000 or w16 bit 0x20
    {"have|has|had", "nerve", {}, {}, false, false, kCode6, 6},  // last word "nerve"; the successor's text is "the"
    {"take|takes|took|taken|taking", "off", {}, {}, false, false, kCode6, 7},  // last word "off"; the successor has w12 bit 0x10000000
    {"evacuate|evacuated|evacuating|evacuates", "", {{12, 0x10}}, {{8, 0x800}}, false, false, kCode6, 8},  // no particle test; the last word has w12 bit 0x100
    {"fell", "", {{8, 0x2000}}, {{20, 0x200000}}, false, false, kCode6, 9},  // no particle test; the last word has w12 bit 0x200
    {"turn|turned|turning|turns", "", {{4, 0x800}, {8, 0x8000000}}, {}, false, true, kCode209, 10},  // the last word is "away", or the successor's text is "down"
    {"walk|walked|walking|walks", "", {{8, 0x800000}}, {{20, 0x40}}, false, true, kCode209, 11},  // the last word is "away", or the successor's text is "off" or "out"
    {"whisk|whisked|whisking|whisks", "", {{8, 0x800}, {20, 0x100000}}, {{20, 0x40}}, false, true, kCode209, 12},  // the last word is "away", or the successor's text is "off" or "out"
    {"give|gives|giving|gave|given", "up", {{4, 0x800}, {8, 0x8000000}}, {{8, 0x8000}}, false, true, kCode209, 13},  // last word "up"; the successor's class is not 'M'
};
// clang-format on

}  // namespace quiblex
