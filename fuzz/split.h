#pragma once
// Splits a fuzz input into a few leading code bytes and texts separated by '\n'.
#include <array>
#include <cstdint>
#include <string_view>

namespace fuzzcheck {

// At most kMaxTexts texts: the targets need no more (the working target 15), and a fixed array
// costs the search no allocation per input.
inline constexpr std::size_t kMaxTexts = 16;

inline std::array<std::string_view, kMaxTexts> SplitTexts(std::string_view data,
                                                          std::size_t count) {
    std::array<std::string_view, kMaxTexts> texts{};
    std::size_t n = 0;
    while (n + 1 < count) {
        const std::size_t end = data.find('\n');
        if (end == std::string_view::npos)
            break;
        texts[n++] = data.substr(0, end);
        data.remove_prefix(end + 1);
    }
    texts[n] = data;
    return texts;
}

} // namespace fuzzcheck
