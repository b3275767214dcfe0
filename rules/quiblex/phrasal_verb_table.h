// The phrasal-verb table of table A codes 6 and 209: a verb form, the word
// that completes it (a particle, an adverb or a fixed object word) and what
// the pair means, written into the verb's English grammar bits.  Kept by
// hand; tests/quiblex/phrasal_verbs_test.cpp checks the rows and runs them
// on small sentences.
//
// The rows are read by the fold both programs share
// (rules/common/phrasal_verbs.h), which says what the fields mean; the rows
// are not numbered, so every id is 0.  Bits are named as words/gram_bits.h
// names them.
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
// Code 209 carries the 192 rows whose last field includes kCode209. Set against the count of rows
// carried by both codes, 192 − 186 = 6 rows belong to code 209 alone: "pen up", the second "spare
// life|time" row, and the four rule rows for turn, walk, whisk and "give up". Likewise 209 − 186 =
// 23 rows belong to code 6 alone. The "team up" entry is listed once here, so the duplicate in
// code 6's table is not counted. In all, the array should hold 209 + 192 − 186 = 215 rows.
inline constexpr int phrasal_rows_code209 = 192;
// These are the rows marked kCode6|kCode209, which either code's fold picks up. If a row gains or
// loses one of the two code bits, this count and one of the two counts above must change with it.
// For example, moving a row from kCode6|kCode209 to kCode6 alone lowers this count and
// phrasal_rows_code209 by one each. phrasal_rows_code6 stays the same.
inline constexpr int phrasal_rows_both = 186;
// These are the rows whose rule is not R::kNone, all placed after the "rows with a test or an
// effect of their own" marker. Nine of them carry code 6 (pull down twice, pull out, change hands,
// raise, nerve, take off, evacuate, fell). Four carry code 209 (turn, walk, whisk, give up). Turn,
// walk and whisk also have plain R::kNone rows under code 6 with their particles listed. Under
// code 209, the empty particle field hands the "away"/"down"/"off"/"out" test to the rule instead.
inline constexpr int phrasal_special_rows = 13;

namespace detail {
using R = rulea::PhrasalRule;
using namespace gram_bits;
// clang-format off
inline constexpr PhrasalVerbRow phrasal_verb_rows[] = {
    {0, "down", "back|backed|backing|backs", {kLetterCyrSmallYe}, {kLetterSmallZ}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "back|backed|backing|backs", {kLetterSmallZ}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "bail|bailed|bailing|bails", {kLetterSmallR}, {kPays}, false, true, R::kNone, kCode6|kCode209},
    {0, "together", "band|banded|bound|banding|bounds", {kGathers}, {kLetterSmallM}, false, true, R::kNone, kCode6|kCode209},
    {0, "apart", "bend|bends|bending|bent", {kLetterCyrSoft}, {kLetter2}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "billet|billeted|billeting|billets", {kLetterSemicolon}, {kLetterByteBD}, false, true, R::kNone, kCode6|kCode209},
    {0, "apart|up", "blow|blew|blowing|blows|blown", {kLetterExclamation}, {kLetterComma, kLetterCyrYa}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "bow|bowed|bowing|bows", {kInjured}, {kLetterW}, false, true, R::kNone, kCode6|kCode209},
    {0, "over", "bowl|bowled|bowling|bowls", {kLetterCyrYa}, {kLetterHash | kContainer}, false, true, R::kNone, kCode6|kCode209},
    {0, "out|away|off", "branch|branched|branching|branches|break|broke|broken|breaking|breaks", {kLetterPlus | kLetterCyrSoft}, {kInjured}, false, true, R::kNone, kCode6|kCode209},
    {0, "open", "break|broke|broken|breaking|breaks", {kDoor}, {kInjured}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "break|broke|broken|breaking|breaks", {kLetterA, kLetterExclamation}, {kInjured}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "bring|brings|bringing|brought", {kLetterRightBrace, kLetterCyrEl}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "aside|away|off", "brush|brushed|brushing|brushes", {kSpeech, kLetterRightBrace}, {kLetterCyrPe}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "buck|bucked|bucking|bucks", {kLetterCyrSmallPe}, {kSpeech}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "buck|bucked|bucking|bucks", {kLetterColon, kLetterPlus}, {kSpeech}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "buckle|buckled|buckling|buckles", {kLetterSmallW}, {kEnds}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "bump|bumped|bumping|bumps", {kKills}, {kLetter1}, false, true, R::kNone, kCode6|kCode209},
    {0, "open", "burst|bursting|bursts", {kDoor}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "in", "but|butted|butting|buts", {kLetterPlus, kLetterCyrSmallEn}, {kEnds, kContainer}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "butter|buttered|buttering|butters", {kLetterCyrSmallShcha | kLetterLeftBrace}, {kSportsman}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "call|called|calling|calls", {kEnds | kLetterRightBrace}, {kLetterCyrSmallO}, false, true, R::kNone, kCode6|kCode209},
    {0, "out|off|through", "carry|carried|carrying|carries", {kLetterCyrSmallSoft}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "on", "carry|carried|carrying|carries", {kLetterJ}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "in", "check|checked|checking|checks", {kLetterPlus, kLetterCyrSmallEn}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "check|checked|checking|checks", {kLetterCyrSmallYe}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "climb|climbed|climbing|climbs", {kLetterByteD6}, {kLetterCyrEl}, false, true, R::kNone, kCode6|kCode209},
    {0, "together", "club|clubbed|clubbing|clubs", {kGathers}, {kLetterCyrYa}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "conjure|conjured|conjuring|conjures", {kLetterCyrSmallSoft}, {kLetterCyrU}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "cordon|cordoned|cordoning|cordons", {kEnds | kLetterLeftBrace}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "cough|coughed|coughing|coughs", {kSpeech}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "favour|favor", "court|courted|courting|courts", {kSees | kLetterRightBrace}, {kLetterCyrSmallShcha | kLetterCyrSmallKa}, false, false, R::kNone, kCode6|kCode209},
    {0, "up", "crock|crocked|crocking|crocks", {kInjured | kLetterPlus}, {kSpeech, kContainer, kLetterByteB8}, false, true, R::kNone, kCode6|kCode209},
    {0, "out|off", "cross|crossed|crossing|crosses", {kEnds | kLetterRightBrace}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "curtain|curtained|curtaining|curtains", {kLetterPlus | kLetterCyrSoft}, {kLetterByteFD}, false, true, R::kNone, kCode6|kCode209},
    {0, "budget|wage|wages|benefits|price|prices", "cut|cuts|cutting", {kLetterByteD6}, {kLetterCyrSoft}, false, false, R::kNone, kCode6},
    {0, "to|towards", "disposed", {kLetterCyrSmallShcha}, {kLetterCyrE}, true, false, R::kNone, kCode6},
    {0, "out", "dole|doled|doling|doles", {kLetterCyrSmallZe}, {kPays, kLetterSmallZ}, false, true, R::kNone, kCode6|kCode209},
    {0, "crazy|insane", "drive|drove|driven|driving|drives", {kLetterCaret, kLetterCyrSmallYo}, {kLetterCyrSmallEn}, false, true, R::kNone, kCode6|kCode209},
    {0, "off|out", "drive|drove|driven|driving|drives", {kLetterCyrSmallYe}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "line", "drop|dropped|dropping|drops", {kLetterByteBD}, {kWater}, false, false, R::kNone, kCode6|kCode209},
    {0, "hint", "drop|dropped|dropping|drops", {kSpeech}, {kWater}, false, false, R::kNone, kCode6|kCode209},
    {0, "on", "egg|egged|egging|eggs", {kLetterPlus | kLetterCyrYa}, {kLetterByteFD}, false, true, R::kNone, kCode6|kCode209},
    {0, "aside", "elbow|elbowed|elbowing|elbows", {kLetterPlus | kLetterCyrYa}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "figure|figured|figuring|figures", {kLetterCyrA}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "job|work", "fire|fired|firing|fires", {kLetterCyrSmallPe}, {kLetterW}, false, true, R::kNone, kCode6|kCode209},
    {0, "away|off", "flake|flaked|flaking|flakes", {kLetterPlus, kLetterCyrE}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "open", "fling|flinged|flinging|flings", {kDoor}, {kLetterCyrSmallPe}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "flop|flopped|flopping|flops", {kLetterCyrSmallPe}, {kLetterByteD6}, false, true, R::kNone, kCode6|kCode209},
    {0, "lines", "fluff|fluffed|fluffing|fluffs", {kLetterCyrSmallSha}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "fob|fobbed|fobbing|fobs", {kLetterPlus | kLetterCyrSmallZe}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "advice", "follow|followed|following|follows", {kLetter0}, {kLetterByteF5 | kLetterCyrSmallEn}, false, false, R::kNone, kCode6|kCode209},
    {0, "out", "fork|forked|forking|forks", {kLetterCyrSmallZe}, {kLetterCyrSoft}, false, true, R::kNone, kCode6|kCode209},
    {0, "away", "fritter|frittered|frittering|fritters", {kLetterCyrSmallZe}, {kLetterCyrSoft}, false, true, R::kNone, kCode6|kCode209},
    {0, "over", "gloss|glossed|glossing|glosses", {kLetterByteFD}, {kLetterByteB8}, false, true, R::kNone, kCode6|kCode209},
    {0, "palm", "grease|greased|greasing|greases", {kPays}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "pieces", "hack|hacked|hacking|hacks", {kLetterCyrSoft}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "death", "hack|hacked|hacking|hacks", {kKills}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "out", "hang|hanged|hung|hanging|hangs", {kSees, kLetterCyrSmallYo}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "hang|hanged|hung|hanging|hangs", {kEnds | kLetterPlus}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "heels", "haul|hauled|hauling|hauls", {kSpeech, kLetterCyrSmallYo}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "mind", "had|has|have|having", {kLetterCyrA}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "hunt|hunted|hunting|hunts", {kLetterPlus | kSees}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "memory", "jog|jogged|jogging|jogs", {kLetterColon, kLetterPlus}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "bay", "keep|kept|keeping|keeps", {kEnds | kLetterPlus}, {kLetterSmallA}, false, true, R::kNone, kCode6|kCode209},
    {0, "mind", "keep|kept|keeping|keeps", {kLetterPlus | kLetterCyrA}, {kLetterSmallA}, false, true, R::kNone, kCode6|kCode209},
    {0, "shut", "keep|kept|keeping|keeps", {kEnds | kLetterLeftBrace}, {kLetterSmallA}, false, true, R::kNone, kCode6|kCode209},
    {0, "eye", "keep|kept|keeping|keeps", {kSees}, {kLetterSmallA}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "kick|kicked|kicking|kicks", {kLetterCyrSmallPe}, {kLetterCyrYa}, false, true, R::kNone, kCode6|kCode209},
    {0, "open", "kick|kicked|kicking|kicks", {kDoor}, {kLetterCyrYa}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "kick|kicked|kicking|kicks", {kLetterA}, {kLetterCyrYa}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "knock|knocked|knocking|knocks", {kEnds}, {kLetterCyrYa, kLetterCyrSmallO}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "ladle|ladled|ladles", {kLetterPlus, kLetterCyrE}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "behind", "lag|lagged|lags|lagging", {kLetterByteF5 | kLetterCyrSmallEn}, {}, false, false, R::kNone, kCode6},
    {0, "open", "lay|laid|laying|lays", {kDoor}, {kLetterByteD1}, false, true, R::kNone, kCode6|kCode209},
    {0, "eyes", "lay|laid|laying|lays", {kSees}, {kLetterByteD1}, false, true, R::kNone, kCode6|kCode209},
    {0, "barren|waste", "lay|laid|laying|lays", {kInjured | kLetterRightBrace}, {kLetterByteD1}, false, true, R::kNone, kCode6|kCode209},
    {0, "foundations", "lay|laid|laying|lays", {kLetterA}, {kLetterByteD1}, false, true, R::kNone, kCode6|kCode209},
    {0, "hands", "lay|laid|laying|lays", {kLetterSmallA}, {kLetterByteD1}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "lay|laid|laying|lays", {kLetterCyrSmallPe}, {kLetterByteD1}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "lead|led|leading|leads", {kLetterA}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "over|at|in|against", "lead|leading|leads", {}, {}, true, false, R::kNone, kCode6|kCode209},
    {0, "adjar|open", "leave|left|leaving|leaves", {kDoor}, {kLetterCyrSmallYe, kLetterSmallO}, false, true, R::kNone, kCode6|kCode209},
    {0, "shut|closed", "leave|left|leaving|leaves", {kEnds | kLetterLeftBrace}, {kLetterCyrSmallYe, kLetterSmallO}, false, true, R::kNone, kCode6|kCode209},
    {0, "hand", "lend|lent|lending|lents", {kLetterSmallZ}, {kLetterCyrSmallZe}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "lock|locked|locking|locks", {kEnds | kLetterPlus}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "bud", "nip|nipped|nipping|nips", {kEnds}, {kLetterCyrYery}, false, true, R::kNone, kCode6|kCode209},
    {0, "on", "pass|passed|passing|passes", {kLetterCyrSmallZe}, {kLetterCyrSmallEn}, false, true, R::kNone, kCode6},
    {0, "away", "pass|passed|passing|passes", {kLetterPlus, kKills}, {kLetterCyrSmallEn}, false, true, R::kNone, kCode6},
    {0, "compliment|honour|honor", "pay|paid|paying|pays", {kLetterCyrSmallShcha | kLetterLeftBrace}, {kPays}, false, true, R::kNone, kCode6|kCode209},
    {0, "visit|call", "pay|paid|paying|pays", {kSees, kLetterCyrSmallYo}, {kPays}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "pen|penned|pens|pent|penning", {kEnds | kLetterLeftBrace}, {kLetterByteBD}, false, false, R::kNone, kCode209},
    {0, "out", "phase|phased|phasing|phases", {kEnds}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "pick|picked|picking|picks", {kLetterUnderscore}, {kGathers, kLetterCyrE}, false, true, R::kNone, kCode6|kCode209},
    {0, "together", "piece|pieced|piecing|pieces", {kGathers | kLetterRightBrace}, {kLetterByteF3}, false, false, R::kNone, kCode6},
    {0, "out", "plug|plugged|plugging|plugs", {kLetterPlus, kLetterCyrE}, {kEnds}, false, true, R::kNone, kCode6|kCode209},
    {0, "in", "plug|plugged|plugging|plugs", {kRelative}, {kEnds}, false, true, R::kNone, kCode6|kCode209},
    {0, "away", "plug|plugged|plugging|plugs", {kLetterSmallW}, {kEnds}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "pop|popped|popping|pops", {kLetterCyrSmallYe}, {kLetterCyrSmallO}, false, true, R::kNone, kCode6|kCode209},
    {0, "in", "pop|popped|popping|pops", {kLetterLeftBrace, kLetterCyrSmallEn}, {kLetterCyrSmallO}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "pop|popped|popping|pops", {kLetterPlus, kLetterCyrSmallEn}, {kLetterCyrSmallO}, false, true, R::kNone, kCode6|kCode209},
    {0, "apart", "pull|pulled|pulling|pulls", {kLetterPlus | kLetterCyrSoft}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "shut", "pull|pulled|pulling|pulls", {kEnds | kLetterLeftBrace}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "pull|pulled|pulling|pulls", {kEnds | kLetterPlus}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "dry", "pump|pumped|pumping|pumps", {kLetterCyrSmallYo, kLetterCyrE}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "bullets", "pump|pumped|pumping|pumps", {kLetterW}, {}, false, false, R::kNone, kCode6|kCode209},
    {0, "open", "push|pushed|pushing|pushes", {kDoor}, {kLetterCyrYa}, false, true, R::kNone, kCode6|kCode209},
    {0, "shut", "push|pushed|pushing|pushes", {kEnds | kLetterLeftBrace}, {kLetterCyrYa}, false, true, R::kNone, kCode6|kCode209},
    {0, "death", "push|pushed|pushing|pushes", {kKills}, {kLetterCyrYa}, false, true, R::kNone, kCode6|kCode209},
    {0, "effect", "put|putting|puts", {kLetterA}, {kLetterByteD1}, false, true, R::kNone, kCode6|kCode209},
    {0, "asunder", "put|putting|puts", {kLetterPlus | kLetterCyrSoft}, {kLetterByteD1}, false, true, R::kNone, kCode6|kCode209},
    {0, "bars", "put|putting|puts", {kEnds | kLetterLeftBrace}, {kLetterByteD1}, false, true, R::kNone, kCode6|kCode209},
    {0, "practice", "put|putting|puts", {kLetterA}, {kLetterByteD1}, false, true, R::kNone, kCode6|kCode209},
    {0, "paper", "put|putting|puts", {kLetterByteBD}, {kLetterByteD1}, false, false, R::kNone, kCode6|kCode209},
    {0, "spot|death|gallows", "put|putting|puts", {kKills}, {kLetterByteD1}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "raffle|raffled|raffling|raffles", {kLetterPlus | kLetterCyrSmallZe}, {kLetterHash}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "rake|raked|raking|rakes", {kLetter7}, {kGathers, kLetterCyrSmallEn}, false, true, R::kNone, kCode6|kCode209},
    {0, "in", "rein|reined|reining|reins", {kEnds | kLetterPlus}, {kChief}, false, true, R::kNone, kCode6},
    {0, "off", "ring|rang|ringing|rung|rings", {kEnds}, {kLetterCyrSmallO, kSportsman}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "round|rounded|rounding|rounds", {kGathers}, {kLetter2}, false, true, R::kNone, kCode6|kCode209},
    {0, "off|out", "rub|rubbed|rubbing|rubs", {kLetterCyrPe}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "rub|rubbed|rubbing|rubs", {kLetterSmallS}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "rule|ruled|ruling|rules", {kLetterPlus, kLetterCyrE}, {kChief}, false, true, R::kNone, kCode6},
    {0, "against", "rule|ruled|ruling|rules", {kSpeech, kLetterRightBrace}, {kChief}, false, true, R::kNone, kCode6},
    {0, "dry", "run|ran|running|runs", {kLetterCyrSmallYo, kLetterCyrE}, {kLetterCyrSmallEn}, false, true, R::kNone, kCode6|kCode209},
    {0, "high", "run|ran|running|runs", {kLetterCyrEl}, {kLetterCyrSmallEn}, false, true, R::kNone, kCode6|kCode209},
    {0, "packing", "send|sent|sending|sends", {kLetterPlus | kLetterCyrYa}, {kLetterCyrYu}, false, true, R::kNone, kCode6|kCode209},
    {0, "time", "serve|served|serving|serves", {kLetterSemicolon}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "alight|flames", "set|setting|sets", {kInjured}, {kLetterByteD1}, false, true, R::kNone, kCode6|kCode209},
    {0, "free|large|loose", "set|setting|sets", {kLetterSmallR}, {kLetterByteD1}, false, true, R::kNone, kCode6|kCode209},
    {0, "off|sail", "set|setting|sets", {kLetterCyrSmallYe}, {kLetterByteD1}, false, true, R::kNone, kCode6|kCode209},
    {0, "out|forth", "set|setting|sets", {kLetterA}, {kLetterByteD1}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "set|setting|sets", {kLetterCyrSmallSoft}, {kLetterByteD1}, false, true, R::kNone, kCode6|kCode209},
    {0, "apart", "set|setting|sets", {kLetterPlus | kLetterCyrSoft}, {kLetterByteD1}, false, true, R::kNone, kCode6|kCode209},
    {0, "hash", "settle|settled|settling|settles", {kEnds}, {kLetterSemicolon}, false, true, R::kNone, kCode6|kCode209},
    {0, "spot|dead", "shoot|shot|shooting|shoots", {kKills}, {kLetterW}, false, true, R::kNone, kCode6|kCode209},
    {0, "up|upwards", "shoot|shot|shooting|shoots", {kLetterCyrEl}, {kLetterW}, false, true, R::kNone, kCode6|kCode209},
    {0, "door", "show|shown|showed|showing|shows", {kLetterCyrSmallPe}, {kLetter7}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "show|shown|showed|showing|shows", {kLetterPlus, kLetterCyrSmallEn}, {kLetter7}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "sign|signed|signing|signs", {kLetterCyrSmallYe}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "single|singled|singling|singles", {kLetterUnderscore}, {kLetterCyrYa}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "size|sized|sizing|sizes", {kSees}, {kLetterByteF3}, false, true, R::kNone, kCode6|kCode209},
    {0, "shut", "snap|snapped|snapping|snaps", {kEnds | kLetterLeftBrace}, {kLetterCyrE}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "sound|sounded|sounding|sounds", {kSees}, {kLetterCyrSmallO}, false, true, R::kNone, kCode6|kCode209},
    {0, "life|time", "spare|spared|sparing|spares", {kLetterPlus | kLetterCyrSmallSha}, {kLetterByteD1}, false, false, R::kNone, kCode6},
    {0, "life|time", "spare|spared|sparing|spares", {kLetterSmallR}, {kLetterByteD1}, false, true, R::kNone, kCode209},
    {0, "out", "spell|spelled|spellt|spelling|spells", {kSpeech}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "away|off", "spirit|spirited|spiriting|spirits", {kLetterCyrE}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "spit|spat|spitting|spits", {kLetterCyrSmallPe}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "splash|splashed|splashing|splashes", {kLetterPlus, kLetterCyrSmallEn}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "spoon|spooned|spooning|spoons", {kLetterCyrE}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "death", "stab|stabbed|stabbing|stabs", {kKills}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "stack|stacked|stacking|stacks", {kGathers}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "stamp|stamped|stamping|stamps", {kEnds}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "step|stepped|stepping|steps", {kLetterByteF5}, {kLetterCyrEl, kLetterCyrSmallEn}, false, false, R::kNone, kCode6|kCode209},
    {0, "down", "step|stepped|stepping|steps", {kLetterCyrSmallYe}, {kLetterCyrSmallEn}, false, false, R::kNone, kCode6|kCode209},
    {0, "along", "string|strang|strung|stringing|strings", {kLetterCyrSmallEn}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "string|strang|strung|stringing|strings", {kLetterByteD1, kLetterPlus, kKills}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "strip|stripped|stripping|strips", {kLetterCyrE}, {kLetterByteF3}, false, false, R::kNone, kCode6|kCode209},
    {0, "dry", "suck|sucked|sucking|sucks", {kLetterCyrSmallYo, kLetterCyrE}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "suss|sussed|sussing|susses", {kSees}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "past|along", "sweep|swept|sweeping|sweeps", {kLetterCyrSmallEn}, {kLetterCyrPe}, false, true, R::kNone, kCode6|kCode209},
    {0, "on", "switch|switched|switching|switches", {kLetterA}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "switch|switched|switching|switches", {kEnds}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "on", "tag|tagged|tagging|tags", {kLetterByteD1}, {kLetterHash}, false, true, R::kNone, kCode6|kCode209},
    {0, "storm", "take|taken|took|taking|takes", {kLetterCyrSha}, {kLetterCyrE}, false, true, R::kNone, kCode6|kCode209},
    {0, "ride", "take|taken|took|taking|takes", {kLetterCyrU}, {kLetterCyrE}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "tart|tarted|tarting|tarts", {kClothing}, {kContainer}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "team|teamed|teaming|teams", {kGathers}, {kSportsman}, false, true, R::kNone, kCode6},
    {0, "open", "tear|tore|torn|tearing|tears", {kDoor}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "apart", "tell|told|telling|tells", {kSees}, {kSpeech}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "tell|told|telling|tells", {kSpeech, kLetterCyrSmallYo}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "thrash|thrashed|thrashing|thrashes", {kSpeech}, {kLetterCyrYa}, false, true, R::kNone, kCode6|kCode209},
    {0, "aside|forward", "thrust|thrusted|thrusting|thrusts", {kLetterPlus | kLetterCyrYa}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "tip|tipped|tipping|tips", {kSpeech}, {kPays}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "top|topped|topping|tops", {kEnds}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "back", "trace|traced|tracing|traces", {kLetterByteF5 | kLetterCyrSmallEn}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "track|tracked|tracking|tracks", {kLetterPlus | kSees}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "trip|tripped|tripping|trips", {kLetterRightBrace, kLetterByteD6}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "truss|trussed|trussing|trusses", {kKills}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "turf|turfed|turfing|turfs", {kLetterCyrSmallPe}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "turn|turned|turning|turns", {kLetterPlus, kLetterCyrSmallEn}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "away|down", "turn|turned|turning|turns", {kSpeech, kLetterRightBrace}, {}, false, true, R::kNone, kCode6},
    {0, "off", "turn|turned|turning|turns", {kEnds | kLetterPlus}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "on", "turn|turned|turning|turns", {kLetterA}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "in", "type|typed|typing|types", {kLetterByteBD}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "use|used|using|uses", {kLetterCyrYery}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "usher|ushered|ushering|ushers", {kLetterSmallR}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "vote|voted|voting|votes", {kKills}, {kLetterUnderscore, kLetterCyrSmallKa}, false, true, R::kNone, kCode6|kCode209},
    {0, "away|off|out", "walk|walked|walking|walks", {kLetterCyrSmallYe}, {kLetterCyrSmallEn}, false, true, R::kNone, kCode6},
    {0, "in|up", "wall|walled|walling|walls", {kEnds | kLetterLeftBrace}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "ward|warded|warding|wards", {kEnds | kLetterPlus}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "thin", "wear|wore|worn|wearing|wears", {kEnds}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "down|out", "wear|wears|wearing|wore|worn", {kLetterByteD6}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "out", "weed|weeded|weeding|weeds", {kLetterPlus | kLetterCyrSoft}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "down", "weigh|weighed|weighing|weighs", {kLetterPlus | kLetterCyrSmallSoft}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "whip|whipped|whipping|whips", {kLetterByteFB | kLetterCyrSmallSoft}, {}, false, true, R::kNone, kCode6|kCode209},
    {0, "away|off|out", "whisk|whisked|whisking|whisks", {kLetterPlus, kLetterCyrE}, {kLetterCyrSmallEn}, false, true, R::kNone, kCode6},
    {0, "out", "wipe|wiped|wiping|wipes", {kInjured | kLetterRightBrace}, {kLetterCyrPe}, false, true, R::kNone, kCode6|kCode209},
    {0, "open", "wrench|wrenched|wrenching|wrenches", {kDoor}, {kLetterCyrSmallEn}, false, true, R::kNone, kCode6|kCode209},
    {0, "off", "write|written|wrote|writing|writes", {kEnds | kLetterRightBrace}, {kLetterByteBD}, false, true, R::kNone, kCode6|kCode209},
    {0, "up", "zip|zipped|zipping|zips", {kEnds | kLetterLeftBrace}, {kLetterByteBD}, false, true, R::kNone, kCode6|kCode209},
    // rows with a test or an effect of their own
    {0, "down", "pull|pulled|pulling|pulls", {kInjured | kLetterPlus}, {}, false, true, R::kBuildingFollows, kCode6},  // last word "down"; the successor or the word after it has kBuilding or kLetter4
    {0, "down", "pull|pulled|pulling|pulls", {kLetterPlus, kLetterByteD6}, {}, false, true, R::kClothingFollows, kCode6},  // last word "down"; the successor or the word after it has kLetterByteFD or kClothing
    {0, "out", "pull|pulled|pulling|pulls", {}, {}, false, true, R::kMeansWithdraw, kCode6},  // last word "out"
    {0, "hands", "change|changed|changes|changing", {}, {}, false, false, R::kChangeHands, kCode6},  // last word "hands"
    {0, "", "raise|rear|parent|raises|rears|raising|rearing|parenting|parents|raised|reared|parented", {kGathers}, {kLetterCyrSmallSoft, kLetterCyrEl}, false, false, R::kLastMoneyLike, kCode6},  // no particle test; the last word has kMoney, kLetterByteF3 or kLetterSmallZ
    {0, "nerve", "have|has|had", {}, {}, false, false, R::kHaveTheNerve, kCode6},  // last word "nerve"; the successor's text is "the"
    {0, "off", "take|takes|took|taken|taking", {}, {}, false, false, R::kTakeTimeOff, kCode6},  // last word "off"; the successor has kTime
    {0, "", "evacuate|evacuated|evacuating|evacuates", {kLetterCyrSmallYo}, {kLetterPlus}, false, false, R::kLastBodyPart, kCode6},  // no particle test; the last word has kBodyPart
    {0, "", "fell", {kLetterCyrSoft}, {kLetterByteD6}, false, false, R::kLastTree, kCode6},  // no particle test; the last word has kTree
    {0, "", "turn|turned|turning|turns", {kSpeech, kLetterRightBrace}, {}, false, true, R::kAwayOrDown, kCode209},  // the last word is "away", or the successor's text is "down"
    {0, "", "walk|walked|walking|walks", {kLetterCyrSmallYe}, {kLetterCyrSmallEn}, false, true, R::kAwayOffOrOut, kCode209},  // the last word is "away", or the successor's text is "off" or "out"
    {0, "", "whisk|whisked|whisking|whisks", {kLetterPlus, kLetterCyrE}, {kLetterCyrSmallEn}, false, true, R::kAwayOffOrOut, kCode209},  // the last word is "away", or the successor's text is "off" or "out"
    {0, "up", "give|gives|giving|gave|given", {kSpeech, kLetterRightBrace}, {kLetterCyrSmallZe}, false, true, R::kNoPronounAfter, kCode209},  // last word "up"; the successor's class is not 'M'
};
// clang-format on
}  // namespace detail

using detail::phrasal_verb_rows;

// phrasal_verb_rows is constexpr, so rulea::rows_well_formed runs at compile time over every row.
// Any row it rejects stops the build instead of reaching the fold at run time. A hand edit to this
// table is therefore checked by the compiler as well as by the phrasal-verb tests.
static_assert(rulea::rows_well_formed(phrasal_verb_rows));

}  // namespace quiblex
