#include "text/codepage.h"
#  include "parser/search_mode.h"
