// The rule-pass driver shared by both programs.
#include "rules/common/rule_pass.h"

#include "dict/search_mode.h"
#include "platform/platform.h"
#include "words/gramwrite.h"

int32_t RunRulePass(CEnglishParser& parser, const WordRuleSet& rules,
                    const RulePassOptions& options) {
    parser.RefreshWords();
    // The debug writer writes nothing: only the plain search pays for it.
    if (options.debug_queue && fwsearch::plain() && parser.sentence != nullptr)
        wrque(parser.sentence);
    parser.PrepareClasses();

    if (!WalkRuleTable(parser, rules.word_classes, 0)) return 0;
    if (!WalkRuleTable(parser, rules.word_classes2, 0)) return 0;

    // From here the array holds one entry per phrase group.
    if (parser.sentence != nullptr)
        parser.word_count = parser.GroupPhrases(parser.sentence, parser.words, parser.classes);
    if (!WalkRuleTable(parser, rules.clause_marks, options.clause_bound_less)) return 0;

    parser.UngroupSentence();
    parser.RefreshWords();

    // The class string of a long sentence does not fit the writer's work
    // buffer; wnprintf writes it whole all the same.
    wnprintf("\n  Parts-of-Speech=%s\n", parser.classes != nullptr ? parser.classes : "");
    return fwplat::getch_noecho();
}
