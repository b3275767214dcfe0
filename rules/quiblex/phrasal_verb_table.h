// The phrasal-verb table of table A codes 6 and 209: a verb form, the word
// that completes it (a particle, an adverb or a fixed object word) and what
// the pair means, written into the verb's English grammar bits.  Carried
// over row by row from the phrasal-verb listing and kept by hand.
//
// The rows are read by the fold both programs share
// (rules/common/phrasal_verbs.h), which says what the fields mean; the
// listing numbers no rows, so every id is 0.
#pragma once

#include "rules/common/phrasal_verbs.h"

namespace quiblex {

using PhrasalVerbRow = rulea::PhrasalVerbRow;
using rulea::kCode209;
using rulea::kCode6;

// Rows carried by code 6 (its table lists "team up" a second time, with the
// same effect, which changes nothing), by code 209, by both; rows with a
// rule of their own.
inline constexpr int phrasal_rows_code6 = 209;
inline constexpr int phrasal_rows_code209 = 192;
inline constexpr int phrasal_rows_both = 186;
inline constexpr int phrasal_special_rows = 13;

namespace detail {
using R = rulea::PhrasalRule;
// clang-format off
inline constexpr PhrasalVerbRow phrasal_verb_rows[] = {
    {0, "down", "back|backed|backing|backs", {{8, 0x800000}}, {{16, 0x20}}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "back|backed|backing|backs", {{16, 0x20}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "bail|bailed|bailing|bails", {{20, 0x40000}}, {{8, 0x80000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "together", "band|banded|bound|banding|bounds", {{8, 0x80}}, {{16, 0x80000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "apart", "bend|bends|bending|bent", {{8, 0x2000}}, {{8, 0x1000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "billet|billeted|billeting|billets", {{4, 0x800000}}, {{12, 0x40000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "apart|up", "blow|blew|blowing|blows|blown", {{24, 0x400}}, {{4, 0x80000000}, {8, 0x200000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "bow|bowed|bowing|bows", {{8, 0x100}}, {{16, 0x10000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "over", "bowl|bowled|bowling|bowls", {{8, 0x200000}}, {{12, 0x84000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "out|away|off", "branch|branched|branching|branches|break|broke|broken|breaking|breaks", {{8, 0x2800}}, {{8, 0x100}}, false, true, R::kNone, kCode6|kCode209},
    {0, "open", "break|broke|broken|breaking|breaks", {{12, 0x40000}}, {{8, 0x100}}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "break|broke|broken|breaking|breaks", {{12, 0x800}, {24, 0x400}}, {{8, 0x100}}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "bring|brings|bringing|brought", {{8, 0x8000000}, {12, 0x1}}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "aside|away|off", "brush|brushed|brushing|brushes", {{4, 0x800}, {8, 0x8000000}}, {{20, 0x80000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "buck|bucked|bucking|bucks", {{4, 0x400000}}, {{4, 0x800}}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "buck|bucked|bucking|bucks", {{4, 0x10000}, {8, 0x800}}, {{4, 0x800}}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "buckle|buckled|buckling|buckles", {{16, 0x20000000}}, {{8, 0x20}}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "bump|bumped|bumping|bumps", {{12, 0x1000}}, {{8, 0x400000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "open", "burst|bursting|bursts", {{12, 0x40000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "in", "but|butted|butting|buts", {{8, 0x800}, {20, 0x40}}, {{8, 0x20}, {12, 0x80000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "butter|buttered|buttering|butters", {{8, 0x10000200}}, {{16, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "call|called|calling|calls", {{8, 0x8000020}}, {{12, 0x2}}, false, true, R::kNone, kCode6|kCode209},
    {0, "out|off|through", "carry|carried|carrying|carries", {{8, 0x40000000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "on", "carry|carried|carrying|carries", {{8, 0x8}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "in", "check|checked|checking|checks", {{8, 0x800}, {20, 0x40}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "check|checked|checking|checks", {{8, 0x800000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "climb|climbed|climbing|climbs", {{20, 0x200000}}, {{12, 0x1}}, false, true, R::kNone, kCode6|kCode209},
    {0, "together", "club|clubbed|clubbing|clubs", {{8, 0x80}}, {{8, 0x200000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "conjure|conjured|conjuring|conjures", {{8, 0x40000000}}, {{12, 0x20000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "cordon|cordoned|cordoning|cordons", {{8, 0x10000020}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "cough|coughed|coughing|coughs", {{4, 0x800}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "favour|favor", "court|courted|courting|courts", {{8, 0x8080000}}, {{8, 0x10200}}, false, false, R::kNone, kCode6|kCode209},
    {0, "up", "crock|crocked|crocking|crocks", {{8, 0x900}}, {{4, 0x800}, {12, 0x80000000}, {20, 0x8}}, false, true, R::kNone, kCode6|kCode209},
    {0, "out|off", "cross|crossed|crossing|crosses", {{8, 0x8000020}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "curtain|curtained|curtaining|curtains", {{8, 0x2800}}, {{8, 0x10}}, false, true, R::kNone, kCode6|kCode209},
    {0, "budget|wage|wages|benefits|price|prices", "cut|cuts|cutting", {{20, 0x200000}}, {{8, 0x2000}}, false, false, R::kNone, kCode6},
    {0, "to|towards", "disposed", {{8, 0x200}}, {{20, 0x100000}}, true, false, R::kNone, kCode6},
    {0, "out", "dole|doled|doling|doles", {{8, 0x8000}}, {{8, 0x80000000}, {16, 0x20}}, false, true, R::kNone, kCode6|kCode209},
    {0, "crazy|insane", "drive|drove|driven|driving|drives", {{8, 0x400}, {12, 0x10}}, {{20, 0x40}}, false, true, R::kNone, kCode6|kCode209},
    {0, "off|out", "drive|drove|driven|driving|drives", {{8, 0x800000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "line", "drop|dropped|dropping|drops", {{12, 0x40000000}}, {{16, 0x100}}, false, false, R::kNone, kCode6|kCode209},
    {0, "hint", "drop|dropped|dropping|drops", {{4, 0x800}}, {{16, 0x100}}, false, false, R::kNone, kCode6|kCode209},
    {0, "on", "egg|egged|egging|eggs", {{8, 0x200800}}, {{8, 0x10}}, false, true, R::kNone, kCode6|kCode209},
    {0, "aside", "elbow|elbowed|elbowing|elbows", {{8, 0x200800}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "figure|figured|figuring|figures", {{8, 0x4000000}}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "job|work", "fire|fired|firing|fires", {{4, 0x400000}}, {{16, 0x10000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "away|off", "flake|flaked|flaking|flakes", {{8, 0x800}, {20, 0x100000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "open", "fling|flinged|flinging|flings", {{12, 0x40000}}, {{4, 0x400000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "flop|flopped|flopping|flops", {{4, 0x400000}}, {{20, 0x200000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "lines", "fluff|fluffed|fluffing|fluffs", {{8, 0x2000000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "fob|fobbed|fobbing|fobs", {{8, 0x8800}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "advice", "follow|followed|following|follows", {{4, 0x100000}}, {{20, 0x44}}, false, false, R::kNone, kCode6|kCode209},
    {0, "out", "fork|forked|forking|forks", {{8, 0x8000}}, {{8, 0x2000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "away", "fritter|frittered|frittering|fritters", {{8, 0x8000}}, {{8, 0x2000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "over", "gloss|glossed|glossing|glosses", {{8, 0x10}}, {{20, 0x8}}, false, true, R::kNone, kCode6|kCode209},
    {0, "palm", "grease|greased|greasing|greases", {{8, 0x80000000}}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "pieces", "hack|hacked|hacking|hacks", {{8, 0x2000}}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "death", "hack|hacked|hacking|hacks", {{12, 0x1000}}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "out", "hang|hanged|hung|hanging|hangs", {{8, 0x80000}, {12, 0x10}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "hang|hanged|hung|hanging|hangs", {{8, 0x820}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "heels", "haul|hauled|hauling|hauls", {{4, 0x800}, {12, 0x10}}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "mind", "had|has|have|having", {{8, 0x4000000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "hunt|hunted|hunting|hunts", {{8, 0x80800}}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "memory", "jog|jogged|jogging|jogs", {{4, 0x10000}, {8, 0x800}}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "bay", "keep|kept|keeping|keeps", {{8, 0x820}}, {{12, 0x4}}, false, true, R::kNone, kCode6|kCode209},
    {0, "mind", "keep|kept|keeping|keeps", {{8, 0x4000800}}, {{12, 0x4}}, false, true, R::kNone, kCode6|kCode209},
    {0, "shut", "keep|kept|keeping|keeps", {{8, 0x10000020}}, {{12, 0x4}}, false, true, R::kNone, kCode6|kCode209},
    {0, "eye", "keep|kept|keeping|keeps", {{8, 0x80000}}, {{12, 0x4}}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "kick|kicked|kicking|kicks", {{4, 0x400000}}, {{8, 0x200000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "open", "kick|kicked|kicking|kicks", {{12, 0x40000}}, {{8, 0x200000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "kick|kicked|kicking|kicks", {{12, 0x800}}, {{8, 0x200000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "knock|knocked|knocking|knocks", {{8, 0x20}}, {{8, 0x200000}, {12, 0x2}}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "ladle|ladled|ladles", {{8, 0x800}, {20, 0x100000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "behind", "lag|lagged|lags|lagging", {{20, 0x44}}, {}, false, false, R::kNone, kCode6},
    {0, "open", "lay|laid|laying|lays", {{12, 0x40000}}, {{4, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "eyes", "lay|laid|laying|lays", {{8, 0x80000}}, {{4, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "barren|waste", "lay|laid|laying|lays", {{8, 0x8000100}}, {{4, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "foundations", "lay|laid|laying|lays", {{12, 0x800}}, {{4, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "hands", "lay|laid|laying|lays", {{12, 0x4}}, {{4, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "lay|laid|laying|lays", {{4, 0x400000}}, {{4, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "lead|led|leading|leads", {{12, 0x800}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "over|at|in|against", "lead|leading|leads", {}, {}, true, false, R::kNone, kCode6|kCode209},
    {0, "adjar|open", "leave|left|leaving|leaves", {{12, 0x40000}}, {{8, 0x800000}, {16, 0x10}}, false, true, R::kNone, kCode6|kCode209},
    {0, "shut|closed", "leave|left|leaving|leaves", {{8, 0x10000020}}, {{8, 0x800000}, {16, 0x10}}, false, true, R::kNone, kCode6|kCode209},
    {0, "hand", "lend|lent|lending|lents", {{16, 0x20}}, {{8, 0x8000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "lock|locked|locking|locks", {{8, 0x820}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "bud", "nip|nipped|nipping|nips", {{8, 0x20}}, {{20, 0x20000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "on", "pass|passed|passing|passes", {{8, 0x8000}}, {{20, 0x40}}, false, true, R::kNone, kCode6},
    {0, "away", "pass|passed|passing|passes", {{8, 0x800}, {12, 0x1000}}, {{20, 0x40}}, false, true, R::kNone, kCode6},
    {0, "compliment|honour|honor", "pay|paid|paying|pays", {{8, 0x10000200}}, {{8, 0x80000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "visit|call", "pay|paid|paying|pays", {{8, 0x80000}, {12, 0x10}}, {{8, 0x80000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "pen|penned|pens|pent|penning", {{8, 0x10000020}}, {{12, 0x40000000}}, false, false, R::kNone, kCode209},
    {0, "out", "phase|phased|phasing|phases", {{8, 0x20}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "pick|picked|picking|picks", {{4, 0x10000000}}, {{8, 0x80}, {20, 0x100000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "together", "piece|pieced|piecing|pieces", {{8, 0x8000080}}, {{12, 0x20000000}}, false, false, R::kNone, kCode6},
    {0, "out", "plug|plugged|plugging|plugs", {{8, 0x800}, {20, 0x100000}}, {{8, 0x20}}, false, true, R::kNone, kCode6|kCode209},
    {0, "in", "plug|plugged|plugging|plugs", {{16, 0x40000000}}, {{8, 0x20}}, false, true, R::kNone, kCode6|kCode209},
    {0, "away", "plug|plugged|plugging|plugs", {{16, 0x20000000}}, {{8, 0x20}}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "pop|popped|popping|pops", {{8, 0x800000}}, {{12, 0x2}}, false, true, R::kNone, kCode6|kCode209},
    {0, "in", "pop|popped|popping|pops", {{8, 0x10000000}, {20, 0x40}}, {{12, 0x2}}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "pop|popped|popping|pops", {{8, 0x800}, {20, 0x40}}, {{12, 0x2}}, false, true, R::kNone, kCode6|kCode209},
    {0, "apart", "pull|pulled|pulling|pulls", {{8, 0x2800}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "shut", "pull|pulled|pulling|pulls", {{8, 0x10000020}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "pull|pulled|pulling|pulls", {{8, 0x820}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "dry", "pump|pumped|pumping|pumps", {{12, 0x10}, {20, 0x100000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "bullets", "pump|pumped|pumping|pumps", {{16, 0x10000000}}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "open", "push|pushed|pushing|pushes", {{12, 0x40000}}, {{8, 0x200000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "shut", "push|pushed|pushing|pushes", {{8, 0x10000020}}, {{8, 0x200000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "death", "push|pushed|pushing|pushes", {{12, 0x1000}}, {{8, 0x200000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "effect", "put|putting|puts", {{12, 0x800}}, {{4, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "asunder", "put|putting|puts", {{8, 0x2800}}, {{4, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "bars", "put|putting|puts", {{8, 0x10000020}}, {{4, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "practice", "put|putting|puts", {{12, 0x800}}, {{4, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "paper", "put|putting|puts", {{12, 0x40000000}}, {{4, 0x1000}}, false, false, R::kNone, kCode6|kCode209},
    {0, "spot|death|gallows", "put|putting|puts", {{12, 0x1000}}, {{4, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "raffle|raffled|raffling|raffles", {{8, 0x8800}}, {{12, 0x4000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "rake|raked|raking|rakes", {{4, 0x80000}}, {{8, 0x80}, {20, 0x40}}, false, true, R::kNone, kCode6|kCode209},
    {0, "in", "rein|reined|reining|reins", {{8, 0x820}}, {{12, 0x400}}, false, true, R::kNone, kCode6},
    {0, "off", "ring|rang|ringing|rung|rings", {{8, 0x20}}, {{12, 0x2}, {16, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "round|rounded|rounding|rounds", {{8, 0x80}}, {{8, 0x1000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "off|out", "rub|rubbed|rubbing|rubs", {{20, 0x80000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "rub|rubbed|rubbing|rubs", {{20, 0x800}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "rule|ruled|ruling|rules", {{8, 0x800}, {20, 0x100000}}, {{12, 0x400}}, false, true, R::kNone, kCode6},
    {0, "against", "rule|ruled|ruling|rules", {{4, 0x800}, {8, 0x8000000}}, {{12, 0x400}}, false, true, R::kNone, kCode6},
    {0, "dry", "run|ran|running|runs", {{12, 0x10}, {20, 0x100000}}, {{20, 0x40}}, false, true, R::kNone, kCode6|kCode209},
    {0, "high", "run|ran|running|runs", {{12, 0x1}}, {{20, 0x40}}, false, true, R::kNone, kCode6|kCode209},
    {0, "packing", "send|sent|sending|sends", {{8, 0x200800}}, {{4, 0x40000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "time", "serve|served|serving|serves", {{4, 0x800000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "alight|flames", "set|setting|sets", {{8, 0x100}}, {{4, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "free|large|loose", "set|setting|sets", {{20, 0x40000}}, {{4, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "off|sail", "set|setting|sets", {{8, 0x800000}}, {{4, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "out|forth", "set|setting|sets", {{12, 0x800}}, {{4, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "set|setting|sets", {{8, 0x40000000}}, {{4, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "apart", "set|setting|sets", {{8, 0x2800}}, {{4, 0x1000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "hash", "settle|settled|settling|settles", {{8, 0x20}}, {{4, 0x800000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "spot|dead", "shoot|shot|shooting|shoots", {{12, 0x1000}}, {{16, 0x10000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "up|upwards", "shoot|shot|shooting|shoots", {{12, 0x1}}, {{16, 0x10000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "door", "show|shown|showed|showing|shows", {{4, 0x400000}}, {{4, 0x80000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "show|shown|showed|showing|shows", {{8, 0x800}, {20, 0x40}}, {{4, 0x80000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "sign|signed|signing|signs", {{8, 0x800000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "single|singled|singling|singles", {{4, 0x10000000}}, {{8, 0x200000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "size|sized|sizing|sizes", {{8, 0x80000}}, {{12, 0x20000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "shut", "snap|snapped|snapping|snaps", {{8, 0x10000020}}, {{20, 0x100000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "sound|sounded|sounding|sounds", {{8, 0x80000}}, {{12, 0x2}}, false, true, R::kNone, kCode6|kCode209},
    {0, "life|time", "spare|spared|sparing|spares", {{8, 0x2000800}}, {{4, 0x1000}}, false, false, R::kNone, kCode6},
    {0, "life|time", "spare|spared|sparing|spares", {{20, 0x40000}}, {{4, 0x1000}}, false, true, R::kNone, kCode209},
    {0, "out", "spell|spelled|spellt|spelling|spells", {{4, 0x800}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "away|off", "spirit|spirited|spiriting|spirits", {{20, 0x100000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "spit|spat|spitting|spits", {{4, 0x400000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "splash|splashed|splashing|splashes", {{8, 0x800}, {20, 0x40}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "spoon|spooned|spooning|spoons", {{20, 0x100000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "death", "stab|stabbed|stabbing|stabs", {{12, 0x1000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "stack|stacked|stacking|stacks", {{8, 0x80}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "stamp|stamped|stamping|stamps", {{8, 0x20}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "step|stepped|stepping|steps", {{20, 0x4}}, {{12, 0x1}, {20, 0x40}}, false, false, R::kNone, kCode6|kCode209},
    {0, "down", "step|stepped|stepping|steps", {{8, 0x800000}}, {{20, 0x40}}, false, false, R::kNone, kCode6|kCode209},
    {0, "along", "string|strang|strung|stringing|strings", {{20, 0x40}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "string|strang|strung|stringing|strings", {{4, 0x1000}, {8, 0x800}, {12, 0x1000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "strip|stripped|stripping|strips", {{20, 0x100000}}, {{12, 0x20000000}}, false, false, R::kNone, kCode6|kCode209},
    {0, "dry", "suck|sucked|sucking|sucks", {{12, 0x10}, {20, 0x100000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "suss|sussed|sussing|susses", {{8, 0x80000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "past|along", "sweep|swept|sweeping|sweeps", {{20, 0x40}}, {{20, 0x80000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "on", "switch|switched|switching|switches", {{12, 0x800}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "switch|switched|switching|switches", {{8, 0x20}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "on", "tag|tagged|tagging|tags", {{4, 0x1000}}, {{12, 0x4000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "storm", "take|taken|took|taking|takes", {{12, 0x2000}}, {{20, 0x100000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "ride", "take|taken|took|taking|takes", {{12, 0x20000}}, {{20, 0x100000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "tart|tarted|tarting|tarts", {{20, 0x40000000}}, {{12, 0x80000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "team|teamed|teaming|teams", {{8, 0x80}}, {{16, 0x1000}}, false, true, R::kNone, kCode6},
    {0, "open", "tear|tore|torn|tearing|tears", {{12, 0x40000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "apart", "tell|told|telling|tells", {{8, 0x80000}}, {{4, 0x800}}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "tell|told|telling|tells", {{4, 0x800}, {12, 0x10}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "thrash|thrashed|thrashing|thrashes", {{4, 0x800}}, {{8, 0x200000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "aside|forward", "thrust|thrusted|thrusting|thrusts", {{8, 0x200800}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "tip|tipped|tipping|tips", {{4, 0x800}}, {{8, 0x80000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "top|topped|topping|tops", {{8, 0x20}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "back", "trace|traced|tracing|traces", {{20, 0x44}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "track|tracked|tracking|tracks", {{8, 0x80800}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "trip|tripped|tripping|trips", {{8, 0x8000000}, {20, 0x200000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "truss|trussed|trussing|trusses", {{12, 0x1000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "turf|turfed|turfing|turfs", {{4, 0x400000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "turn|turned|turning|turns", {{8, 0x800}, {20, 0x40}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "away|down", "turn|turned|turning|turns", {{4, 0x800}, {8, 0x8000000}}, {}, false, true, R::kNone, kCode6},
    {0, "off", "turn|turned|turning|turns", {{8, 0x820}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "on", "turn|turned|turning|turns", {{12, 0x800}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "in", "type|typed|typing|types", {{12, 0x40000000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "use|used|using|uses", {{20, 0x20000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "usher|ushered|ushering|ushers", {{20, 0x40000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "vote|voted|voting|votes", {{12, 0x1000}}, {{4, 0x10000000}, {8, 0x10000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "away|off|out", "walk|walked|walking|walks", {{8, 0x800000}}, {{20, 0x40}}, false, true, R::kNone, kCode6},
    {0, "in|up", "wall|walled|walling|walls", {{8, 0x10000020}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "ward|warded|warding|wards", {{8, 0x820}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "thin", "wear|wore|worn|wearing|wears", {{8, 0x20}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "down|out", "wear|wears|wearing|wore|worn", {{20, 0x200000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "weed|weeded|weeding|weeds", {{8, 0x2800}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "weigh|weighed|weighing|weighs", {{8, 0x40000800}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "whip|whipped|whipping|whips", {{8, 0x40020000}}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "away|off|out", "whisk|whisked|whisking|whisks", {{8, 0x800}, {20, 0x100000}}, {{20, 0x40}}, false, true, R::kNone, kCode6},
    {0, "out", "wipe|wiped|wiping|wipes", {{8, 0x8000100}}, {{20, 0x80000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "open", "wrench|wrenched|wrenching|wrenches", {{12, 0x40000}}, {{20, 0x40}}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "write|written|wrote|writing|writes", {{8, 0x8000020}}, {{12, 0x40000000}}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "zip|zipped|zipping|zips", {{8, 0x10000020}}, {{12, 0x40000000}}, false, true, R::kNone, kCode6|kCode209},
    // rows with a test or an effect of their own
    {0, "down", "pull|pulled|pulling|pulls", {{8, 0x900}}, {}, false, true, R::kBuildingFollows, kCode6},  // last word "down"; the successor or the word after it has w16 bit 0x800 or w16 bit 0x200000
    {0, "down", "pull|pulled|pulling|pulls", {{8, 0x800}, {20, 0x200000}}, {}, false, true, R::kClothingFollows, kCode6},  // last word "down"; the successor or the word after it has w8 bit 0x10 or w20 bit 0x40000000
    {0, "out", "pull|pulled|pulling|pulls", {}, {}, false, true, R::kMeansWithdraw, kCode6},  // last word "out"
    {0, "hands", "change|changed|changes|changing", {}, {}, false, false, R::kChangeHands, kCode6},  // last word "hands"
    {0, "", "raise|rear|parent|raises|rears|raising|rearing|parenting|parents|raised|reared|parented", {{8, 0x80}}, {{8, 0x40000000}, {12, 0x1}}, false, false, R::kLastMoneyLike, kCode6},  // no particle test; the last word has w16 bit 0x1, w12 bit 0x20000000 or w16 bit 0x20
    {0, "nerve", "have|has|had", {}, {}, false, false, R::kHaveTheNerve, kCode6},  // last word "nerve"; the successor's text is "the"
    {0, "off", "take|takes|took|taken|taking", {}, {}, false, false, R::kTakeTimeOff, kCode6},  // last word "off"; the successor has w12 bit 0x10000000
    {0, "", "evacuate|evacuated|evacuating|evacuates", {{12, 0x10}}, {{8, 0x800}}, false, false, R::kLastBodyPart, kCode6},  // no particle test; the last word has w12 bit 0x100
    {0, "", "fell", {{8, 0x2000}}, {{20, 0x200000}}, false, false, R::kLastTree, kCode6},  // no particle test; the last word has w12 bit 0x200
    {0, "", "turn|turned|turning|turns", {{4, 0x800}, {8, 0x8000000}}, {}, false, true, R::kAwayOrDown, kCode209},  // the last word is "away", or the successor's text is "down"
    {0, "", "walk|walked|walking|walks", {{8, 0x800000}}, {{20, 0x40}}, false, true, R::kAwayOffOrOut, kCode209},  // the last word is "away", or the successor's text is "off" or "out"
    {0, "", "whisk|whisked|whisking|whisks", {{8, 0x800}, {20, 0x100000}}, {{20, 0x40}}, false, true, R::kAwayOffOrOut, kCode209},  // the last word is "away", or the successor's text is "off" or "out"
    {0, "up", "give|gives|giving|gave|given", {{4, 0x800}, {8, 0x8000000}}, {{8, 0x8000}}, false, true, R::kNoPronounAfter, kCode209},  // last word "up"; the successor's class is not 'M'
};
// clang-format on
}  // namespace detail

using detail::phrasal_verb_rows;

static_assert(rulea::rows_well_formed(phrasal_verb_rows));

}  // namespace quiblex
