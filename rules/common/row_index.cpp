/*
 * Finds, for a word, the candidate rule rows worth testing, so the walk need not try every row.
 * Rows are registered by folded full text, by ending, by leading bytes, by a grammar bit with
 * further bit masks, or as always tried. rows_for gathers the matching lists, sorts and
 * deduplicates them, then merges in the rows that do not depend on the text. Two caches sit in
 * front of this, one per text and ending length and one per grammar record; each is an
 * open-addressed table emptied wholesale when half full, and the add_ calls also empty it. In
 * plain search mode rows_for_word returns every row instead.
 */
#include "rules/common/row_index.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "dict/search_mode.h"
#include "rules/common/rule_actions.h"
#include "words/gram.h"

namespace {
// A lead of two to RowIndex::kLeadBytes bytes: its length, then its bytes.
uint64_t lead_key(std::string_view lead) {
    // The length sits in the low byte and byte i in byte i + 1, so "ab" gives 2 | 'a' << 8 | 'b'
    // << 16, and leads of different lengths differ in the low byte.
    uint64_t k = lead.size();
    for (size_t i = 0; i < lead.size(); ++i)
        k |= static_cast<uint64_t>(static_cast<unsigned char>(lead[i])) << (8 * (i + 1));
    return k;
}

// The lead up to a NUL, at most RowIndex::kLeadBytes bytes.
std::string_view lead_bytes(std::string_view lead) {
    size_t n = 0;
    while (n < lead.size() && n < RowIndex::kLeadBytes && lead[n] != '\0') ++n;
    return lead.substr(0, n);
}

uint16_t pair_key(std::string_view lead) {
    // Reads two bytes, so callers pass at least two; the first byte is the low one.
    return static_cast<uint16_t>(static_cast<unsigned char>(lead[0]) |
                                 (static_cast<unsigned char>(lead[1]) << 8));
}
}  // namespace

uint32_t RowIndex::Lists::hash(std::string_view s) {
    // Per byte, xor into the state and then multiply by a fixed odd constant; text_rows reuses
    // this for its own cache.
    uint32_t h = 2166136261u;
    for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// The slot of `key`, or the free slot where it would go.
size_t RowIndex::Lists::slot_of(std::string_view key, uint32_t hash) const {
    // The slot count is a power of two, as reserve makes it, and at most half the slots are used,
    // so the probe always reaches a free slot and ends.
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        // A list number of 0 marks a free slot; other numbers are one-based indexes into lists_.
        if (s.list == 0) return i;
        if (s.hash == hash && s.len == key.size() &&
            std::memcmp(texts_.data() + s.at, key.data(), key.size()) == 0)
            return i;
    }
}

void RowIndex::Lists::reserve(size_t keys) {
    // Grows to the smallest power of two, from 16 up, that is at least twice the key count: 9 keys
    // give 32 slots. A table already that large is left as it is.
    size_t want = 16;
    while (want < keys * 2) want *= 2;
    if (want <= slots_.size()) return;
    lists_.reserve(keys);
    std::vector<Slot> old = std::move(slots_);
    // Old entries are placed again by their stored hash, so no key text is hashed again.
    slots_.assign(want, Slot{0, 0, 0, 0});
    for (const Slot& s : old) {
        if (s.list == 0) continue;
        size_t i = s.hash & (want - 1);
        while (slots_[i].list != 0) i = (i + 1) & (want - 1);
        slots_[i] = s;
    }
}

void RowIndex::Lists::add(std::string_view key, int row) {
    // Growing before the insert keeps the table at most half full, which slot_of's probe needs.
    if ((lists_.size() + 1) * 2 > slots_.size()) reserve(lists_.size() + 1);
    const uint32_t h = hash(key);
    Slot& s = slots_[slot_of(key, h)];
    if (s.list == 0) {
        s = Slot{h, static_cast<uint32_t>(texts_.size()), static_cast<uint32_t>(key.size()),
                 static_cast<uint32_t>(lists_.size() + 1)};
        texts_.append(key);
        lists_.push_back(Chain{0, 0});
    }
    Chain& c = lists_[s.list - 1];
    // A row added to one key twice in a row is stored once; the same row added after a different
    // row is stored again.
    if (c.last != 0 && nodes_[c.last - 1].row == row) return;
    // Nodes are one-based as well, and appending at the chain's tail keeps a key's rows in the
    // order they were added.
    nodes_.push_back(Node{row, 0});
    const auto at = static_cast<uint32_t>(nodes_.size());
    if (c.last != 0) {
        nodes_[c.last - 1].next = at;
    } else {
        c.first = at;
    }
    c.last = at;
}

bool RowIndex::Lists::take(std::string_view key, std::vector<int>& out) const {
    if (slots_.empty()) return false;
    const Slot& s = slots_[slot_of(key, hash(key))];
    if (s.list == 0) return false;
    for (uint32_t at = lists_[s.list - 1].first; at != 0; at = nodes_[at - 1].next)
        out.push_back(nodes_[at - 1].row);
    return true;
}

std::string RowIndex::folded(std::string_view s) {
    std::string f(s);
    for (char& ch : f) ch = static_cast<char>(ruleact::ascii_lower(static_cast<unsigned char>(ch)));
    return f;
}

void RowIndex::add(std::vector<int>& list, int row) {
    // Only a repeat of the last row is skipped, so adding rows in ascending order keeps each list
    // sorted and free of duplicates.
    if (list.empty() || list.back() != row) list.push_back(row);
}

void RowIndex::add_text(std::string_view text, int row) {
    forget_seen();
    char buf[64];
    // Texts longer than the 64-byte buffer are folded through a heap string instead.
    if (text.size() > sizeof buf) {
        by_text_.add(folded(text), row);
        return;
    }
    by_text_.add(ruleact::fold_into(text, buf), row);
}

void RowIndex::add_ending(std::string_view ending, int row) {
    if (ending.empty()) return;  // an empty ending is never found
    forget_seen();
    by_ending_.add(ending, row);
    longest_ending_ = std::max(longest_ending_, ending.size());
    // The last byte, the last two bytes and the length are recorded so that text_rows_anew can
    // skip lookups that no ending could answer.
    const size_t n = ending.size();
    ending_last_[static_cast<unsigned char>(ending[n - 1])] = true;
    if (n >= 2) ending_last_two_[pair_key(ending.substr(n - 2))] = true;
    // Lengths 1 to 63 each have a bit; any longer ending only sets long_endings_, after which
    // every length of 64 or more is tried.
    if (n < 64) {
        ending_lengths_ |= uint64_t{1} << n;
    } else {
        long_endings_ = true;
    }
}

void RowIndex::add_lead(std::string_view lead, int row) {
    // Bytes after a NUL or past kLeadBytes are ignored; a lead that is empty after this adds
    // nothing.
    lead = lead_bytes(lead);
    if (lead.empty()) return;
    forget_seen();
    if (lead.size() == 1) {
        add(by_byte_[static_cast<unsigned char>(lead[0])], row);
    } else {
        add(by_lead_[lead_key(lead)], row);
        // Marks the first two bytes, so rows_for probes the longer leads only when some lead
        // begins with them.
        lead_pairs_[pair_key(lead)] = true;
    }
}

void RowIndex::add_bit(int bit, int row, const GramRecord* set, const GramRecord* clear) {
    if (bit < 0 || bit >= kGramWordCount * 32) return;
    forget_grams();
    forget_seen();
    // The bit lists are allocated with the first bit row, one list per bit of the grammar words;
    // rows_for takes an empty by_bit_ to mean there are no bit rows.
    if (by_bit_.empty()) by_bit_.resize(kGramWordCount * 32);
    std::vector<BitRow>& list = by_bit_[static_cast<size_t>(bit)];
    // A second add of the same row for the same bit is dropped, together with its masks.
    if (!list.empty() && list.back().row == row) return;
    BitRow r{row, static_cast<uint32_t>(masks_.size()), 0};
    // Masks are kept only when both records are given; a grammar word that is zero in both is
    // skipped, so the row covers just the words it tests.
    if (set != nullptr && clear != nullptr) {
        for (int j = 0; j < kGramWordCount; ++j) {
            const uint32_t s = gram_word_at(*set, j), c = gram_word_at(*clear, j);
            if (s == 0 && c == 0) continue;
            masks_.push_back(WordMask{static_cast<uint32_t>(j), s, c});
            ++r.mask_count;
        }
    }
    list.push_back(r);
}

void RowIndex::add_always(int row) {
    add(always_, row);
    // The per-grammar cache begins every row list with always_, so that cache has to be rebuilt.
    forget_grams();
    forget_seen();
}

namespace {

constexpr size_t kSeenSlots = 16384;          // a power of two
constexpr size_t kSeenMost = kSeenSlots / 2;  // texts kept before the table is emptied
constexpr size_t kSeenLongest = 255;          // longer texts are not kept

}  // namespace

void RowIndex::forget_seen() const {
    // Returns at once when nothing is cached, so a run of add_ calls clears the table at most
    // once.
    if (seen_count_ == 0) return;
    std::fill(seen_.begin(), seen_.end(), Seen{});
    seen_keys_.clear();
    seen_rows_.clear();
    seen_count_ = 0;
}

void RowIndex::rows_for(std::string_view text, std::string_view end_region, std::string_view lead,
                        std::vector<int>& out, const GramRecord* gram) const {
    out.clear();
    text_rows(text, end_region, out);
    // text_rows yields one sorted list, so it counts as one list.
    int lists = out.empty() ? 0 : 1;  // sorted lists taken into `out`
    const auto take = [&out, &lists](const std::vector<int>& list) {
        if (list.empty()) return;
        out.insert(out.end(), list.begin(), list.end());
        ++lists;
    };
    lead = lead_bytes(lead);
    if (!lead.empty()) {
        take(by_byte_[static_cast<unsigned char>(lead[0])]);
        // Every prefix from length 2 up to the lead's length is looked up, so a row keyed by "ab"
        // is found for the lead "abc" as well as for "ab".
        if (lead.size() >= 2 && lead_pairs_[pair_key(lead)]) {
            for (size_t n = 2; n <= lead.size(); ++n)
                if (auto it = by_lead_.find(lead_key(lead.substr(0, n))); it != by_lead_.end())
                    take(it->second);
        }
    }
    // With at most one list taken, the rows are already sorted and unique, so the sort is skipped.
    if (lists > 1) {
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
    // The rows that do not depend on the text: those always tried, and those
    // keyed by bits the grammar words have, kept per grammar record.
    const int* base = always_.data();
    size_t base_len = always_.size();
    // Without a grammar record, or with no bit rows registered, the base is just the always-tried
    // rows.
    if (gram != nullptr && !by_bit_.empty()) {
        const GramSeen& g = gram_rows_of(*gram);
        base = gram_rows_.data() + g.rows_at;
        base_len = g.rows_len;
    }
    if (out.empty()) {
        out.assign(base, base + base_len);
    } else if (base_len != 0) {
        // merged_ is a member reused across calls, and after the swap it holds out's old buffer.
        // Example: out {2, 5} and base {0, 5} merge to {0, 2, 5, 5} and then to {0, 2, 5}.
        merged_.resize(out.size() + base_len);
        std::merge(out.begin(), out.end(), base, base + base_len, merged_.begin());
        merged_.erase(std::unique(merged_.begin(), merged_.end()), merged_.end());
        out.swap(merged_);
    }
}

namespace {
constexpr size_t kGramSlots = 4096;           // a power of two
constexpr size_t kGramMost = kGramSlots / 2;  // grammar records kept before the table is emptied
}  // namespace

void RowIndex::forget_grams() const {
    if (gram_count_ == 0) return;
    std::fill(gram_seen_.begin(), gram_seen_.end(), GramSeen{});
    gram_rows_.clear();
    gram_count_ = 0;
}

const RowIndex::GramSeen& RowIndex::gram_rows_of(const GramRecord& gram) const {
    GramWords key;
    // The key is the record's grammar words, mixed into a 64-bit hash by xor and multiply.
    uint64_t h = 0x9E3779B97F4A7C15u;
    for (int k = 0; k < kGramWordCount; ++k) {
        key[static_cast<size_t>(k)] = gram_word_at(gram, k);
        h = (h ^ key[static_cast<size_t>(k)]) * 0x100000001B3u;
    }
    // Folds high bits down, since only the low twelve bits pick the slot.
    h ^= h >> 29;
    if (gram_seen_.empty()) gram_seen_.assign(kGramSlots, GramSeen{});
    size_t i = h & (kGramSlots - 1);
    for (;; i = (i + 1) & (kGramSlots - 1)) {
        const GramSeen& s = gram_seen_[i];
        // A free slot ends the probe, and the table is kept under half full, so the probe always
        // meets one.
        if (!s.used) break;
        if (s.hash == h && s.gram == key) return s;
    }
    // At kGramMost records the whole table is emptied, rather than one entry evicted, and the new
    // record takes its home slot.
    if (gram_count_ >= kGramMost) {
        forget_grams();
        i = h & (kGramSlots - 1);  // the table is empty now
    }
    // gram_rows_ may reallocate below, so a caller takes its data() only after this returns, as
    // rows_for does.
    const size_t at = gram_rows_.size();
    // The cached list is the always-tried rows plus the bit rows that fit, sorted and deduplicated
    // and found again through rows_at and rows_len.
    gram_rows_.insert(gram_rows_.end(), always_.begin(), always_.end());
    bit_rows(gram, gram_rows_);
    const auto from = gram_rows_.begin() + static_cast<std::ptrdiff_t>(at);
    std::sort(from, gram_rows_.end());
    gram_rows_.erase(std::unique(from, gram_rows_.end()), gram_rows_.end());
    GramSeen& s = gram_seen_[i];
    s.used = true;
    s.hash = h;
    s.gram = key;
    s.rows_at = static_cast<uint32_t>(at);
    s.rows_len = static_cast<uint32_t>(gram_rows_.size() - at);
    ++gram_count_;
    return s;
}

// Kept per text where the ending region is the text's own beginning, as
// both actions pass it.
void RowIndex::text_rows(std::string_view text, std::string_view end_region,
                         std::vector<int>& out) const {
    // Caching needs end_region to start at text and be no longer than it; then the text and the
    // ending length fix both inputs. Texts over 255 bytes skip the cache.
    if (end_region.data() != text.data() || end_region.size() > text.size() ||
        text.size() > kSeenLongest) {
        text_rows_anew(text, end_region, out);
        return;
    }
    uint32_t h = Lists::hash(text);
    // The ending length is mixed in, so "walking" with an ending region of 7 bytes and with one of
    // 4 bytes get separate entries.
    h = (h ^ static_cast<uint32_t>(end_region.size())) * 16777619u;
    if (seen_.empty()) seen_.assign(kSeenSlots, Seen{});
    size_t i = h & (kSeenSlots - 1);
    for (;; i = (i + 1) & (kSeenSlots - 1)) {
        const Seen& s = seen_[i];
        if (!s.used) break;
        if (s.hash == h && s.len == text.size() && s.end_len == end_region.size() &&
            std::memcmp(seen_keys_.data() + s.key_at, text.data(), text.size()) == 0) {
            const auto from = seen_rows_.begin() + s.rows_at;
            out.insert(out.end(), from, from + s.rows_len);
            return;
        }
    }
    // New rows are appended after whatever out already holds, and only that part, from at onward,
    // is copied into the cache.
    const size_t at = out.size();
    text_rows_anew(text, end_region, out);
    // At kSeenMost texts the table is emptied, and the new entry takes its home slot.
    if (seen_count_ >= kSeenMost) {
        forget_seen();
        i = h & (kSeenSlots - 1);  // the table is empty now
    }
    Seen& s = seen_[i];
    s.used = true;
    s.hash = h;
    s.len = static_cast<uint16_t>(text.size());
    s.end_len = static_cast<uint16_t>(end_region.size());
    s.key_at = static_cast<uint32_t>(seen_keys_.size());
    s.rows_at = static_cast<uint32_t>(seen_rows_.size());
    s.rows_len = static_cast<uint32_t>(out.size() - at);
    seen_keys_.append(text);
    seen_rows_.insert(seen_rows_.end(), out.begin() + static_cast<std::ptrdiff_t>(at), out.end());
    ++seen_count_;
}

void RowIndex::text_rows_anew(std::string_view text, std::string_view end_region,
                              std::vector<int>& out) const {
    // Rows are appended from at onward; what out held before is left alone.
    const size_t at = out.size();
    int lists = 0;  // lists appended to `out`
    if (!by_text_.empty()) {
        char buf[128];
        std::string long_text;
        std::string_view key;
        if (text.size() <= sizeof buf) {
            key = ruleact::fold_into(text, buf);
        } else {
            long_text = folded(text);
            key = long_text;
        }
        if (by_text_.take(key, out)) ++lists;
    }
    const size_t n = end_region.size();
    // Lookups run only when some ending ends in the region's last byte.
    if (n >= 1 && ending_last_[static_cast<unsigned char>(end_region[n - 1])]) {
        const bool two = n >= 2 && ending_last_two_[pair_key(end_region.substr(n - 2))];
        for (size_t e = 1; e <= n && e <= longest_ending_; ++e) {
            // When no ending ends in the region's last two bytes, only a one-byte ending can
            // match.
            if (e >= 2 && !two) break;
            // Example: the endings "ing" and "s" mark lengths 1 and 3, so for "walking" length 1
            // looks up "g", length 2 is skipped by its bit, and length 3 finds "ing".
            if (e < 64 ? ((ending_lengths_ >> e) & 1u) == 0 : !long_endings_) continue;
            if (by_ending_.take(end_region.substr(n - e), out)) ++lists;
        }
    }
    // Only several lists can interleave or repeat rows, and the sort covers just the rows appended
    // here.
    if (lists > 1) {
        const auto from = out.begin() + static_cast<std::ptrdiff_t>(at);
        std::sort(from, out.end());
        out.erase(std::unique(from, out.end()), out.end());
    }
}

// The rows keyed by a bit the grammar words have set, whose further bits
// they also have.
void RowIndex::bit_rows(const GramRecord& gram, std::vector<int>& out) const {
    for (int k = 0; k < kGramWordCount; ++k) {
        // w &= w - 1 drops the lowest set bit, so each set bit of each word is visited once, as
        // bit k * 32 plus its index. by_bit_ must already be allocated, which rows_for checks
        // first.
        for (uint32_t w = gram_word_at(gram, k); w != 0; w &= w - 1) {
            for (const BitRow& r : by_bit_[static_cast<size_t>(k * 32 + std::countr_zero(w))]) {
                bool fits = true;
                for (uint32_t j = r.first_mask; j < r.first_mask + r.mask_count && fits; ++j) {
                    const WordMask& x = masks_[j];
                    const uint32_t g = gram_word_at(gram, static_cast<int>(x.word));
                    // The row fits when, in each mask word, the grammar has every bit of set and
                    // none of clear; a row with no masks always fits.
                    fits = (g & x.set) == x.set && (g & x.clear) == 0;
                }
                if (fits) out.push_back(r.row);
            }
        }
    }
}

void RowIndex::all_rows(int count, std::vector<int>& out) {
    out.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) out[static_cast<size_t>(i)] = i;
}

void RowIndex::rows_for_word(const in_word& w, int count, std::vector<int>& out) const {
    // In plain search mode every row from 0 to count - 1 is a candidate, in order.
    if (fwsearch::plain()) {
        all_rows(count, out);
        return;
    }
    int16_t len = w.len;
    // The ending region is the word's text up to len, capped at kWordTextSize - 1 and kept at 0 or
    // more; it starts at w.text, as the text_rows cache requires.
    if (len > kWordTextSize - 1) len = kWordTextSize - 1;
    rows_for(std::string_view(w.text, ruleact::text_length(w)),
             std::string_view(w.text, len > 0 ? static_cast<size_t>(len) : 0), {}, out);
}
