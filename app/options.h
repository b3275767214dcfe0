// The option table as the command line reads it (app/options.cpp), for the
// help and the tests that hold the help and the table to each other.
#pragma once

#include <string>
#include <vector>

struct OptionForm {
    std::string form;        // as the help writes it: -LI, -SE, -#+
    bool takes_value;        // the help writes a value after it (-LI n)
    bool two_letter_switch;  // a row of the two-letter switches: on, off with '-'
    std::string value;       // the value's name as the help writes it ("n": a number)
};

// Every form of every option letter's row, then every two-letter switch.
std::vector<OptionForm> option_forms();

// The option letters that have a row (upper case; other letters are
// accepted and ignored).
std::string option_letters();
