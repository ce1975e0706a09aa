#pragma once
// What every fuzz target checks beyond "no crash": results are finite, every formatted
// result is a well-formed number text, and every working is well-formed UTF-8 that ends in
// its label's text.
#include "number/working.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzcheck {

[[noreturn]] inline void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "check failed: %s: %s\n", what, detail.c_str());
    std::abort();
}

inline void Require(bool ok, const char* what, const std::string& detail = {}) {
    if (!ok)
        Fail(what, detail);
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// -?d.dddE[+-]dd(d)
inline bool IsExponentText(const std::string& t) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-')
        ++i;
    if (t.size() < i + 9 || !IsDigit(t[i]) || t[i + 1] != '.')
        return false;
    for (std::size_t k = i + 2; k < i + 5; ++k)
        if (!IsDigit(t[k]))
            return false;
    if (t[i + 5] != 'E' || (t[i + 6] != '+' && t[i + 6] != '-'))
        return false;
    const std::size_t digits = t.size() - (i + 7);
    if (digits < 2 || digits > 3)
        return false;
    for (std::size_t k = i + 7; k < t.size(); ++k)
        if (!IsDigit(t[k]))
            return false;
    return true;
}

// -?d+.d
inline bool IsFixedText(const std::string& t) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-')
        ++i;
    const std::size_t start = i;
    while (i < t.size() && IsDigit(t[i]))
        ++i;
    return i > start && i + 2 == t.size() && t[i] == '.' && IsDigit(t[i + 1]);
}

// The value's text is made only on failure: formatting it for every check would cost the
// search most of its speed.
inline void RequireFinite(double v, const char* what) {
    if (!std::isfinite(v))
        Fail(what, std::to_string(v));
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing
// above U+10FFFF.
inline bool IsUtf8(const std::string& t) {
    std::size_t i = 0;
    while (i < t.size()) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        std::size_t n = 0;
        unsigned long cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        for (std::size_t k = 1; k <= n; ++k) {
            if (i + k >= t.size())
                return false;
            const unsigned char d = static_cast<unsigned char>(t[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        const unsigned long least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

// The working of a result shown as label: its result is the label's text, its text is
// UTF-8 and shows the label's text after an "=".
inline void RequireWorking(const zolk::Working& working, const std::string& label) {
    Require(working.result == label, "the working's result is the label", working.result);
    const std::string text = zolk::WorkingText(working);
    Require(IsUtf8(text), "the working is UTF-8", text);
    Require(text.find("= " + label) != std::string::npos, "the working shows the label", text);
}

} // namespace fuzzcheck
