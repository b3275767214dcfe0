#include "rules/common/text_rows.h"

#include <algorithm>

#include "rules/common/rule_actions.h"
#include "words/in_word.h"

void TextRows::add(uint16_t row, const char* list_text) {
    if (list_text == nullptr) return;
    // As ruleact::is_one_of reads a list: an empty list, or an empty last
    // alternative, holds nothing.
    std::string_view list(list_text);
    while (!list.empty()) {
        const size_t bar = list.find('|');
        std::string key(list.substr(0, bar));
        ruleact::fold_into(key, key.data());
        Rows& rows = rows_[key];
        if (rows.empty() || rows.back() != row) rows.push_back(row);
        if (bar == std::string_view::npos) return;
        list.remove_prefix(bar + 1);
    }
}

const TextRows::Rows* TextRows::rows_of(const in_word* w) const {
    if (w == nullptr || rows_.empty()) return nullptr;
    char key[sizeof w->text];
    const std::string_view text(w->text, ruleact::text_length(*w));
    return rows_of_folded(ruleact::fold_into(text, key));
}

int next_listed_row(const TextRows::Rows* rows, int done) {
    if (rows == nullptr) return -1;
    const auto at = std::upper_bound(rows->begin(), rows->end(), done,
                                     [](int d, uint16_t row) { return d < static_cast<int>(row); });
    return at != rows->end() ? *at : -1;
}
