// Sentences both programs write back unchanged, one to a line: the text of
// the runs whose streams, waits and stops are checked, where the analysis
// itself is not the point.
#pragma once

#include <cstddef>
#include <string>

namespace e2e {

inline constexpr const char* kPlainSentences[] = {
    "I do not know.",
    "You are never too old to learn.",
    "He often walks to the park.",
    "They went back home together.",
    "God is my witness.",
    "They plant trees.",
    "Light broke through the clouds.",
    "We waited an hour for a bus.",
    "John went home.",
    "He had to show his pass.",
    "He called it a disaster.",
    "Nobody came to the meeting.",
};

// The plain sentences, one to a line, repeats times over.
inline std::string plain_text(size_t repeats) {
    std::string text;
    for (size_t r = 0; r < repeats; ++r)
        for (const char* s : kPlainSentences) text += std::string(s) + "\n";
    return text;
}

}  // namespace e2e
