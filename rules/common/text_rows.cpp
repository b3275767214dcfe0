/*
 * Builds and searches the index of word texts to table rows. add splits a '|' list, folds each
 * text, and records its length and first byte in the bit masks that may_list tests before any
 * look-up. It then appends the row to that text's list. Texts sit in a linear-probing hash table
 * whose slots point into one shared key string and into lists_.
 */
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
        if (key.size() < 64)
            lengths_ |= uint64_t{1} << key.size();
        else
            long_texts_ = true;
        if (!key.empty()) {
            const auto first = static_cast<unsigned char>(key[0]);
            firsts_[first >> 6] |= uint64_t{1} << (first & 63);
        }
        Rows& rows = rows_for(key);
        // A row is pushed once per text even when its list names that text twice ("no|NO" folds to
        // one key), and rows arrive in table order. So each list stays strictly ascending, as the
        // binary search in next_listed_row needs.
        if (rows.empty() || rows.back() != row) rows.push_back(row);
        if (bar == std::string_view::npos) return;
        list.remove_prefix(bar + 1);
    }
}

const TextRows::Rows* TextRows::rows_of(const in_word* w) const {
    if (w == nullptr) return nullptr;
    const size_t n = ruleact::text_length(*w);
    if (!may_list(n, ruleact::ascii_lower(static_cast<unsigned char>(w->text[0])))) return nullptr;
    char key[sizeof w->text];
    return find(ruleact::fold_into(std::string_view(w->text, n), key));
}

TextRows::Rows& TextRows::rows_for(std::string_view text) {
    if (const Rows* rows = find(text)) return lists_[static_cast<size_t>(rows - lists_.data())];
    // Kept at most half full.
    if ((lists_.size() + 1) * 2 > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        for (const Slot& s : old) {
            if (s.list == 0) continue;
            // Reinsertion uses the stored hash, so no key is hashed again; probing is linear, as
            // in find.
            size_t i = s.hash & mask_;
            while (slots_[i].list != 0) i = (i + 1) & mask_;
            slots_[i] = s;
        }
    }
    const uint64_t h = hash_of(text);
    size_t i = h & mask_;
    while (slots_[i].list != 0) i = (i + 1) & mask_;
    slots_[i] = Slot{h, static_cast<uint32_t>(keys_.size()), static_cast<uint32_t>(text.size()),
                     static_cast<uint32_t>(lists_.size() + 1)};
    keys_.append(text);
    lists_.emplace_back();
    return lists_.back();
}

int next_listed_row(const TextRows::Rows* rows, int done) {
    if (rows == nullptr) return -1;
    // upper_bound finds the first row above done, so done = -1 yields the first row of the list.
    const auto at = std::upper_bound(rows->begin(), rows->end(), done,
                                     [](int d, uint16_t row) { return d < static_cast<int>(row); });
    return at != rows->end() ? *at : -1;
}
