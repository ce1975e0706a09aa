#pragma once
// How a result was made, as plain data: the formula in symbols, the values that went into it,
// the result as its label shows it, and what a reader must know besides. Texts are UTF-8 and
// use the real symbols (·, ², √, π, σ, δ); they read the same in a window and in plain text.
#include "number/quantity.h"

#include <string>
#include <vector>

namespace zolk {

// One symbol of a formula with its value. A value the user entered, or a constant of a table,
// is shown exactly (its shortest exact form); a value made on the way is shown in the result
// format, with what it is where that is not plain from its symbol.
struct Term {
    std::string symbol; // letters and digits, as the formula writes it
    double value = 0;
    bool entered = false;
    Quantity unit = Quantity::Ratio;
    std::string meaning; // shown under the working for made values; may be empty
};

struct Working {
    std::string symbol;  // left-hand side: "A", "σ", "δ"
    std::string formula; // right-hand side in symbols; empty when no formula was run
    std::vector<Term> terms;
    double value = 0;
    std::string result; // the value exactly as its label shows it
    Quantity unit = Quantity::Ratio;
    std::vector<std::string> notes; // approximations, and why a result is 0
    // Where the result is shown in another unit than the core's: its label text and unit,
    // written as the working's last step. Empty in the core's own units.
    std::string shownResult;
    std::string shownUnit;
};

// The result as its label shows it: in the shown unit where there is one.
inline const std::string& LabelText(const Working& working) {
    return working.shownResult.empty() ? working.result : working.shownResult;
}

// A working for a result, without its formula yet: its symbol, unit, value and label text.
Working ResultWorking(std::string symbol, Quantity unit, double value, std::string result);

// The formula with every term's symbol replaced by its value; a symbol is a run of letters
// (ASCII or Greek) and digits that starts with a letter, and only whole symbols are replaced.
std::string Substituted(const Working& working);

// How the meanings and notes are laid out: broken at blanks into lines of at most 72
// characters (a tooltip, plain text), or one line each for a page that wraps them itself.
enum class Prose { Wrapped, OneLine };

// The working as lines of text: "symbol = formula = substituted = result unit" on one line
// when it is short, else broken before each "=", then one line per made term that has a
// meaning, then the notes, laid out as prose says. Without a formula: "symbol = result unit"
// and the notes.
std::string WorkingText(const Working& working, Prose prose = Prose::Wrapped);

// A value shown as entered: the shortest text that reads back to the same double.
std::string EnteredText(double value);

} // namespace zolk
