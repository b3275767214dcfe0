/*
 * Runs the program by handing its command line to engine_main, whose return value becomes the exit
 * status.
 */
#include "app/engine.h"

int main(int argc, char** argv) { return engine_main(argc, argv); }
