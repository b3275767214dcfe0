#define LABEL_CASES(X) \
    X(sport) X(music)
// the table [0] runs, [1 the sentence
#include "words/que.h"
#include "app/engine.h"
