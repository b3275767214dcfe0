// The plain search.  The dictionary look-up, the rule walk and the label
// walk find what they need through indexes and compiled patterns; the plain
// search reads every entry and tries every rule at every place, writes the
// same, and stays for the check that says so (bench/drive_program).  It
// lives here, with its lowest user, so that every layer above can read it.
#pragma once

namespace fwsearch {

inline bool g_plain_search = false;

inline bool plain() { return g_plain_search; }
inline void set_plain(bool on) { g_plain_search = on; }

}  // namespace fwsearch
