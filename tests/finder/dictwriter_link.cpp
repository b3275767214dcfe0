// The finder tests build their dictionaries with the dictionary writer;
// its library is linked only into the dictionary tests, so its source is
// compiled into this test program as well.
#include "tools/dictwriter_lib.cpp"
