// CStrLex: cuts a NUL-terminated text into tokens separated by runs of
// delimiter characters.  The one tokenizer of the engine: option files,
// command lines, list files, dictionary texts, parser patterns and the
// sentence tokeniser all walk their texts with it.
//
// The object neither copies nor owns the text or the delimiter set: both
// must stay alive and unchanged while a walk is under way.  A walk is one
// First and any number of Next calls; after the last token every Next
// returns null until First starts a new walk.
//
// The sentence tokeniser walks every token with the short members below:
// they are inline, and strlex.cpp gives each a body of its own for the
// engine's exported interface.
#pragma once

#include <cstddef>
#include <cstdint>

class CStrLex {
  public:
    // Blank, CR, LF, TAB, FF and VT.
    static const char kDefaultPic[];

    // A null set selects the default set.
    explicit CStrLex(const char* pic = nullptr);
    virtual ~CStrLex();

    // Replaces the delimiter set (null: the default); the scan position
    // stays where it is.
    void SetPic(const char* pic);

    // Finds the next token: from the start of `text`, or, for a null text,
    // where the last token ended.  Returns a pointer to the token's first
    // character in the text, or null when there is none.  When `token` is
    // given it receives a NUL-terminated copy of the token, cut to
    // token_size - 1 characters (an empty string when there is no token);
    // LastLen still gives the whole length.
    char* Get(const char* text, char* token, size_t token_size);
    char* Get(const char* text) { return Get(text, nullptr, 0); }

    // Get with a text: starts a new walk.
    char* First(const char* text, char* token, size_t token_size) {
        return Get(text, token, token_size);
    }
    char* First(const char* text) { return Get(text, nullptr, 0); }

    // Get with a null text: the token after the last one.
    char* Next(char* token, size_t token_size) { return Get(nullptr, token, token_size); }
    char* Next() { return Get(nullptr, nullptr, 0); }

    // The same with a token array whose size the compiler knows.
    template <size_t N>
    char* First(const char* text, char (&token)[N]) {
        return Get(text, token, N);
    }
    template <size_t N>
    char* Next(char (&token)[N]) {
        return Get(nullptr, token, N);
    }

    // The last token's first character (null when the last call found none),
    // the delimiter after it (null when the token ran to the end of the text
    // or none was found), and its length (kept when no token is found;
    // a token longer than INT16_MAX reports INT16_MAX).
    char* LastBegin() const { return const_cast<char*>(last_begin); }
    char* LastEnd() const { return const_cast<char*>(last_end); }
    int16_t LastLen() const { return last_len; }

  private:
    bool IsDelimiter(char c) const {
        const auto b = static_cast<unsigned char>(c);
        return (delimiters[b >> 6] >> (b & 63)) & 1;
    }
    // Reads the delimiter set into `delimiters`.
    void LoadPic();

    // The bytes of the delimiter set, one bit each (NUL never), read from
    // `pic` when it is set and at the start of every walk.
    uint64_t delimiters[4] = {0, 0, 0, 0};
    const char* last_begin = nullptr;
    const char* last_end = nullptr;
    int16_t last_len = 0;
    const char* pic;
};
