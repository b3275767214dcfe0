#include "parser/parser.h"
#include "gener/gener.h"
#include "tests/sentence.h"
