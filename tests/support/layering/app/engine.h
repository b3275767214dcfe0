#include "words/que.h"
