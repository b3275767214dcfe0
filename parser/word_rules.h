// The hook through which a program supplies its rule pass.
//
// CEnglishParser::ApplyWordRules runs the parser's own word_rule_pass when
// set, else the one installed here, else returns 0 (so Parse runs no grammar
// pass).  A program variant installs its pass once, before the first
// sentence, for example from a namespace-scope initialiser in its own code:
//
//   static const bool installed = (install_word_rule_pass(&my_rule_pass), true);
//
// The pass returns the code of the key read after the sentence's report
// line, or 0 when it leaves early; it walks its tables with WalkRuleTable
// (parser/rule_walk.h).
#pragma once

#include "parser/parser.h"

// Installs the process-wide rule pass (null removes it) and returns the one
// it replaces.
WordRulePass install_word_rule_pass(WordRulePass pass);
WordRulePass installed_word_rule_pass();
