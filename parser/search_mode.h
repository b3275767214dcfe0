// The rule walk and the label walk look rules up through indexes and
// compiled patterns.  The plain search, every rule tried at every place,
// writes the same and stays for the check that says so (bench/drive_program).
#pragma once

namespace fwsearch {

inline bool g_plain_search = false;

inline bool plain() { return g_plain_search; }
inline void set_plain(bool on) { g_plain_search = on; }

}  // namespace fwsearch
