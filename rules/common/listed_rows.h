// The rows of a table that both programs hold in one source, in one merged
// order: each row with an id of its own and the programs that list it.  Each
// program's array is the rows it lists, in source order, selected at compile
// time; a row's position in a program's array (the number the rule walk and
// the reach report count by) follows from the source, never written by hand.
//
// An id names a row for good: it does not change when rows are inserted,
// moved or removed, and is never given to another row.  A new row takes an
// id no row of its table has.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace rulerows {

// The programs that list a row.
enum class In : uint8_t { both, morvelw, quiblexw };
using enum In;  // the tables' sources write `both`, `morvelw`, `quiblexw`

// The program whose array is selected.
enum class Program : uint8_t { morvelw, quiblexw };

template <class Row>
struct Listed {
    int id;
    In in;
    Row row;
};

constexpr bool listed_in(In in, Program p) {
    switch (in) {
        case In::both:
            return true;
        case In::morvelw:
            return p == Program::morvelw;
        case In::quiblexw:
            return p == Program::quiblexw;
    }
    return false;
}

// How many rows of `rows` program `p` lists.
template <class Row, std::size_t N>
constexpr int listed_count(const Listed<Row> (&rows)[N], Program p) {
    int n = 0;
    for (const Listed<Row>& r : rows) n += listed_in(r.in, p) ? 1 : 0;
    return n;
}

// The rows program `p` lists, in source order; an array longer than that
// ends with value-initialised rows (a rule table's end entry: null pattern).
template <std::size_t Size, class Row, std::size_t N>
constexpr std::array<Row, Size> select_rows(const Listed<Row> (&rows)[N], Program p) {
    std::array<Row, Size> out{};
    std::size_t k = 0;
    for (const Listed<Row>& r : rows)
        if (listed_in(r.in, p)) out[k++] = r.row;
    return out;
}

// The ids of the rows program `p` lists, by their position in its array.
template <std::size_t Count, class Row, std::size_t N>
constexpr std::array<int, Count> select_ids(const Listed<Row> (&rows)[N], Program p) {
    std::array<int, Count> out{};
    std::size_t k = 0;
    for (const Listed<Row>& r : rows)
        if (listed_in(r.in, p)) out[k++] = r.id;
    return out;
}

// The id that two rows of `rows` share (the first such), or -1.
template <class Row, std::size_t N>
constexpr int shared_id(const Listed<Row> (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t k = i + 1; k < N; ++k)
            if (rows[i].id == rows[k].id) return rows[i].id;
    return -1;
}

// The build's check that no two rows of the table `Rows` share an id, given
// SharedId = shared_id(Rows) (listed_rows.cpp): when two do, the compiler
// names the table and the id in "IdsUnique<table, id>" as it reports the
// failed assertion.
template <const auto& Rows, int SharedId>
struct IdsUnique {
    static_assert(SharedId < 0,
                  "two rows of a table share an id: the table and the id are those of "
                  "IdsUnique<table, id> above; the newer row takes an id no row of the table "
                  "has had");
    static constexpr bool value = SharedId < 0;
};

// The position of the row `id` in a program's array, given its ids; -1 when
// the program does not list it.
constexpr int position_of(std::span<const int> ids, int id) {
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) return static_cast<int>(i);
    return -1;
}

// The row `id` of a program's array, given the array and its ids;
// std::out_of_range when the program does not list it.
template <class Row>
const Row& row_by_id(std::span<const Row> rows, std::span<const int> ids, int id) {
    const int at = position_of(ids, id);
    if (at < 0) throw std::out_of_range("no row with this id in the program's table");
    return rows[static_cast<std::size_t>(at)];
}

}  // namespace rulerows
