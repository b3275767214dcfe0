// A parser opened on an engine, bound to a test sentence.
#pragma once

#include <string>
#include <vector>

#include "app/engine.h"
#include "parser/parser.h"
#include "tests/support/sentence.h"

namespace parsertest {

// A sentence whose words have the given classes, one per byte (texts w1,
// w2, ...), between the two '*' brackets.
inline std::vector<fwtest::WordSpec> words_of_classes(const std::string& cls) {
    std::vector<fwtest::WordSpec> v;
    int k = 1;
    for (char c : cls)
        v.push_back(fwtest::W(static_cast<unsigned char>(c), "w" + std::to_string(k++)));
    return v;
}

template <class Parser>
struct Rig {
    CEngine engine{0, nullptr};
    Parser parser;

    Rig() { parser.OpenParser(&engine); }
    ~Rig() { parser.CloseParser(); }

    // Binds the parser to the sentence and builds its word array.
    int16_t bind(fwtest::Sentence& s) {
        parser.sentence = s.queue();
        return parser.RefreshWords();
    }
    std::string classes() const { return parser.classes; }
};

// Class letters of a queue in order.
inline std::string queue_classes(QUE** q) {
    std::string out;
    for (QUE* r = q[0]; r != nullptr; r = r->next) out += static_cast<char>(as_word(r)->cat);
    return out;
}

inline std::string queue_texts(QUE** q) {
    std::string out;
    for (QUE* r = q[0]; r != nullptr; r = r->next) {
        if (!out.empty()) out += ' ';
        out += as_word(r)->text;
    }
    return out;
}

}  // namespace parsertest
