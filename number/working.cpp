#include "number/working.h"
#include "number/number.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace zolk {
namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A letter of a symbol at f[i], in bytes: an ASCII letter, or a Greek one (two bytes of
// UTF-8, U+0380 to U+03FF: σ, δ, λ, ρ); 0 for anything else.
std::size_t LetterLength(std::string_view f, std::size_t i) {
    if (IsLetter(f[i]))
        return 1;
    const auto lead = static_cast<unsigned char>(f[i]);
    if ((lead == 0xCE || lead == 0xCF) && i + 1 < f.size() &&
        (static_cast<unsigned char>(f[i + 1]) & 0xC0) == 0x80)
        return 2;
    return 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string TermText(const Term& term) {
    return term.entered ? EnteredText(term.value) : FormatExponent(term.value);
}

// Code points, not bytes: the symbols take two or three bytes each.
std::size_t Width(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string WithUnit(const std::string& value, Quantity quantity) {
    const std::string_view unit = UnitOf(quantity);
    // "—" stands for no value, which has no unit.
    return unit.empty() || value == "—" ? value : value + " " + std::string(unit);
}

// Longer lines would make a tooltip wider than the window.
constexpr std::size_t kLineWidth = 72;

// The words of a text at its blanks. Blanks inside parentheses join, so that a formula in a
// meaning stays on one line, unless the parenthesised piece would not fit on a line alone.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ') {
            depth += text[i] == '(' ? 1 : text[i] == ')' && depth > 0 ? -1 : 0;
            continue;
        }
        if (depth > 0 && i < text.size())
            continue;
        if (i == text.size() && start == i && i > 0)
            break; // nothing after a closing blank
        const std::string_view piece = text.substr(start, i - start);
        if (Width(piece) > kLineWidth && piece.find(' ') != std::string_view::npos) {
            for (std::size_t from = 0;;) {
                const std::size_t blank = piece.find(' ', from);
                words.push_back(piece.substr(from, blank - from));
                if (blank == std::string_view::npos)
                    break;
                from = blank + 1;
            }
        } else {
            words.push_back(piece);
        }
        start = i + 1;
    }
    return words;
}

// A sentence broken at blanks into lines of at most kLineWidth, where its words allow.
std::string Wrapped(const std::string& text) {
    std::string out;
    std::size_t lineStart = 0; // in out
    for (const std::string_view word : Words(text)) {
        const bool first = out.size() == lineStart;
        if (!first &&
            Width(std::string_view(out).substr(lineStart)) + 1 + Width(word) > kLineWidth) {
            out += '\n';
            lineStart = out.size();
        } else if (!first) {
            out += ' ';
        }
        out += word;
    }
    return out;
}

} // namespace

Working ResultWorking(std::string symbol, Quantity unit, double value, std::string result) {
    Working w;
    w.symbol = std::move(symbol);
    w.unit = unit;
    w.value = value;
    w.result = std::move(result);
    return w;
}

std::string EnteredText(double value) {
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

std::string Substituted(const Working& working) {
    const std::string& f = working.formula;
    std::string out;
    std::size_t i = 0;
    while (i < f.size()) {
        if (LetterLength(f, i) == 0) {
            out += f[i++];
            continue;
        }
        std::size_t end = i;
        while (end < f.size()) {
            const std::size_t letter = LetterLength(f, end);
            if (letter == 0 && !IsDigit(f[end]))
                break;
            end += letter == 0 ? 1 : letter;
        }
        const std::string_view symbol(f.data() + i, end - i);
        const Term* found = nullptr;
        for (const Term& term : working.terms)
            if (term.symbol == symbol)
                found = &term;
        out += found ? TermText(*found) : std::string(symbol);
        i = end;
    }
    return out;
}

std::string WorkingText(const Working& working, Prose prose) {
    const auto lines = [prose](const std::string& sentence) {
        return prose == Prose::Wrapped ? Wrapped(sentence) : sentence;
    };
    std::string text;
    const std::string result = WithUnit(working.result, working.unit);
    if (working.formula.empty()) {
        text = working.symbol + " = " + result;
    } else {
        const std::string parts[] = {working.formula, Substituted(working), result};
        std::string line = working.symbol;
        for (const std::string& part : parts)
            line += " = " + part;
        if (Width(line) <= kLineWidth) {
            text = line;
        } else {
            const std::string indent(Width(working.symbol), ' ');
            text = working.symbol + " = " + parts[0];
            for (std::size_t k = 1; k < std::size(parts); ++k)
                text += "\n" + indent + " = " + parts[k];
        }
    }
    // The conversion into the shown unit, a step of its own.
    // Appended piece by piece: GCC 12 warns (-Wrestrict) about a "\n" + temporary chain.
    if (!working.shownResult.empty()) {
        text += '\n';
        text.append(Width(working.symbol), ' ');
        text += " = ";
        text += working.shownResult;
        if (!working.shownUnit.empty()) {
            text += ' ';
            text += working.shownUnit;
        }
    }
    for (const Term& term : working.terms)
        if (!term.entered && !term.meaning.empty()) {
            text += '\n';
            text += lines(term.symbol + " = " + WithUnit(TermText(term), term.unit) + ": " +
                          term.meaning);
        }
    for (const std::string& note : working.notes) {
        text += '\n';
        text += lines(note);
    }
    return text;
}

} // namespace zolk
