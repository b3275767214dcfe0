// quiblexw's three rule-pass tables: sizes, the make-up of each table and rows
// checked byte for byte.  Expected rows are written out here by hand; a code
// page 866 letter is written as its byte, whatever Latin letter it looks like.
#include "rules/quiblex/rule_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>

#include "tests/parser/rule_table_checks.h"
#include "tests/support/rule_listing.h"
#include "tests/support/rule_rows.h"

// The checks both programs' tables get.
#include "tests/support/rule_table_suite.inc"

namespace {

using ruletables::RuleTables;
using Shape = ruletables::TableShape;

const Shape kShapes[] = {
    {"A", word_class_rules, static_cast<int>(std::size(word_class_rules)), 602, 424, 178, 13, 156,
     1, 209},
    {"B", word_class_rules2, static_cast<int>(std::size(word_class_rules2)), 241, 134, 107, 22, 87,
     1, 122},
    {"C", clause_mark_rules, static_cast<int>(std::size(clause_mark_rules)), 103, 47, 56, 3, 40, 1,
     77},
};

using ruletest::Row;

// clang-format off
const Row kRows[] = {
    // table A: first and last rows, rows of this program only
    {'A', 0, "`o`~[-*]", ";", 0},
    {'A', 601, "NCR[\x92T]", "@&", 0},
    {'A', 2, "`there's`", "S", 0},
    {'A', 599, "[VEeuhY]<PT'SOIANRM>[PdADaN]", nullptr, 209},
    // two literals with nothing between them
    {'A', 7, "`like``even`", "JD", 0},
    {'A', 187, "H`day`N", "-", 0},
    // Cyrillic letters beside the Latin letters they look like
    {'A', 228, "[TOAIHPS]<dA\x8E\xEA>`bit`", "@$N", 0},
    {'A', 242, "[TSA\x8E\xEAO]<dA\x8E>`felt`", "@$N", 0},
    {'A', 447, "[#N\x87\xEB?SNRMeDJOQYUXx]", nullptr, 30},
    // letters above 0x7F in templates
    {'A', 332, "`first`<$>\xA7", "\xA3$C", 0},
    {'A', 360, "#[:*]#", "\x89\x89\x89", 0},
    // double quotes and blanks
    {'A', 295, "\xA2<KdDN'\">[ZV]", " $V", 120},
    {'A', 424, "'<$>'", "\"$\"", 0},
    {'A', 482, "\"<$>,\"E", "|$|=", 0},
    // a literal whose closing quote is an apostrophe, kept as written
    {'A', 55, "[EVue]`back'[Gg]P", "@D", 0},
    {'A', 56, "[SOMN]`close'P", "@D", 0},
    // a code with no action and no template
    {'A', 487, "V[NF?]", nullptr, 107},

    // table B: the end rows come in another order than morvelw's
    {'B', 0, "[NR]Z[Bb][Veu]", "@V", 0},
    {'B', 237, "GE[*;]", nullptr, 122},
    {'B', 238, "d[GE]", nullptr, 120},
    {'B', 239, "DG[*-]", "@F", 121},
    {'B', 240, ",EPN[;*]", "@e", 0},
    {'B', 7, "\x92<A>N", nullptr, 6},
    {'B', 38, "[()*:;,C_\xA7" "B\x89\"]<,kKdDG>[?Z]<Dgkpw>[TOSMi]", ".$V", 0},
    // the same pattern twice
    {'B', 34, "[SO]T", "O ", 0},
    {'B', 206, "[SO]T", nullptr, 114},
    {'B', 105, "Yv", nullptr, 54},
    {'B', 208, "Q[R\x89]", nullptr, 81},
    {'B', 228, "[AN]`raum`", nullptr, 112},

    // table C
    {'C', 0, "V,NV[*;:]", "@;", 0},
    {'C', 102, "CR", ";", 0},
    {'C', 38, "*\xA8~<;>,", "@J$;", 0},
    {'C', 42, "J[NZ]G[R*]", nullptr, 37},
    {'C', 75, "AR", nullptr, 4},
};
// clang-format on

const Shape& shape_of(char table) {
    for (const Shape& s : kShapes)
        if (s.name[0] == table) return s;
    return kShapes[0];
}

// Every row of the three tables against the rows as listed in the rule
// listing (tests/quiblex/listings/), field by field.  Table C is morvelw's,
// listed for this program too.
TEST(QuiblexRuleTables, EveryRowAsListed) {
    const std::string dir = FW_SOURCE_DIR "/tests/quiblex/listings/";
    ruletest::expect_table_as_listed("table A", word_class_rules, word_class_rule_count,
                                     ruletest::read_rule_listing(dir + "table_a.txt"));
    ruletest::expect_table_as_listed("table B", word_class_rules2, word_class_rule2_count,
                                     ruletest::read_rule_listing(dir + "table_b.txt"));
    ruletest::expect_table_as_listed("table C", clause_mark_rules, clause_mark_rule_count,
                                     ruletest::read_rule_listing(dir + "table_c.txt"));
}

TEST(QuiblexRuleTables, SampleRowsKeepTheirBytes) {
    for (const Row& want : kRows) {
        const Shape& s = shape_of(want.table);
        ruletest::expect_row(s.rows, s.count, want);
    }
}

INSTANTIATE_TEST_SUITE_P(Quiblex, RuleTables,
                         ::testing::Values(ruletables::ProgramTables{
                             "quiblexw", kShapes, {55, 56}}),
                         ruletables::program_name);

}  // namespace
