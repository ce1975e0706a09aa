#include "font.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

namespace pictures {

namespace {

struct Glyph {
    char ch;
    std::vector<std::string_view> rows; // '#' is ink; all rows of a font have one height
    // The same glyph drawn at twice the size, for a device pixel ratio of 2: strokes of
    // two device pixels (the weight of the small one) with finer curves and slants. Row
    // 2r and 2r + 1 stand for row r. Empty: the small one, each pixel doubled.
    std::vector<std::string_view> rows2x = {};
};

// The rows of a glyph drawn as a raw string, one row a line after the opening line break.
std::vector<std::string_view> pictureRows(std::string_view picture) {
    std::vector<std::string_view> rows;
    picture.remove_prefix(1);
    for (std::size_t end; (end = picture.find('\n')) != std::string_view::npos;
         picture.remove_prefix(end + 1))
        rows.push_back(picture.substr(0, end));
    rows.push_back(picture);
    return rows;
}

// Lower case with a 5-pixel x-height and 2 pixels of ascender; digits are 5 high, like
// subscripts beside the letters.
const std::vector<Glyph>& labelGlyphs() {
    static const std::vector<Glyph> glyphs = {
        {'w', pictureRows(R"(
.....
.....
#...#
#...#
#.#.#
#.#.#
.#.#.)"),
         pictureRows(R"(
..........
..........
..........
..........
##......##
##......##
##......##
##..##..##
##..##..##
##..##..##
.##.##.##.
.##.##.##.
..##..##..
..##..##..)")},
        {'h', pictureRows(R"(
#...
#...
###.
#..#
#..#
#..#
#..#)"),
         pictureRows(R"(
##......
##......
##......
##......
##.###..
#######.
###...##
##....##
##....##
##....##
##....##
##....##
##....##
##....##)")},
        {'t', pictureRows(R"(
.#.
.#.
###
.#.
.#.
.#.
..#)"),
         pictureRows(R"(
..##..
..##..
..##..
..##..
######
######
..##..
..##..
..##..
..##..
..##..
..##..
..###.
...###)")},
        {'r', pictureRows(R"(
...
...
#.#
##.
#..
#..
#..)"),
         pictureRows(R"(
......
......
......
......
##..##
##.###
####..
###...
##....
##....
##....
##....
##....
##....)")},
        {'f', pictureRows(R"(
..#
.#.
###
.#.
.#.
.#.
.#.)"),
         pictureRows(R"(
...###
..##..
..##..
..##..
######
######
..##..
..##..
..##..
..##..
..##..
..##..
..##..
..##..)")},
        {'s', pictureRows(R"(
....
....
.###
#...
.##.
...#
###.)"),
         pictureRows(R"(
........
........
........
........
..#####.
.#######
##......
##......
.######.
.######.
......##
......##
#######.
.#####..)")},
        {'1', pictureRows(R"(
...
...
.#.
##.
.#.
.#.
###)"),
         pictureRows(R"(
......
......
......
......
..##..
.###..
####..
..##..
..##..
..##..
..##..
..##..
######
######)")},
        {'2', pictureRows(R"(
...
...
##.
..#
.#.
#..
###)"),
         pictureRows(R"(
......
......
......
......
#####.
######
....##
....##
...###
..###.
.###..
###...
######
######)")},
    };
    return glyphs;
}

const std::vector<Glyph>& capsGlyphs() {
    static const std::vector<Glyph> glyphs = {
        {'A', {".#.", "#.#", "###", "#.#", "#.#", "..."}},
        {'B', {"##.", "#.#", "##.", "#.#", "##.", "..."}},
        {'C', {".##", "#..", "#..", "#..", ".##", "..."}},
        {'D', {"##.", "#.#", "#.#", "#.#", "##.", "..."}},
        {'E', {"###", "#..", "##.", "#..", "###", "..."}},
        {'F', {"###", "#..", "##.", "#..", "#..", "..."}},
        {'G', {".##", "#..", "#.#", "#.#", ".##", "..."}},
        {'H', {"#.#", "#.#", "###", "#.#", "#.#", "..."}},
        {'I', {"###", ".#.", ".#.", ".#.", "###", "..."}},
        {'J', {"..#", "..#", "..#", "#.#", ".#.", "..."}},
        {'K', {"#.#", "#.#", "##.", "#.#", "#.#", "..."}},
        {'L', {"#..", "#..", "#..", "#..", "###", "..."}},
        {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#", "....."}},
        {'N', {"#..#", "##.#", "#.##", "#..#", "#..#", "...."}},
        {'O', {".#.", "#.#", "#.#", "#.#", ".#.", "..."}},
        {'P', {"##.", "#.#", "##.", "#..", "#..", "..."}},
        {'Q', {".#.", "#.#", "#.#", "##.", ".##", "..."}},
        {'R', {"##.", "#.#", "##.", "#.#", "#.#", "..."}},
        {'S', {".##", "#..", ".#.", "..#", "##.", "..."}},
        {'T', {"###", ".#.", ".#.", ".#.", ".#.", "..."}},
        {'U', {"#.#", "#.#", "#.#", "#.#", "###", "..."}},
        {'V', {"#.#", "#.#", "#.#", "#.#", ".#.", "..."}},
        {'W', {"#...#", "#...#", "#.#.#", "##.##", "#...#", "....."}},
        {'X', {"#.#", "#.#", ".#.", "#.#", "#.#", "..."}},
        {'Y', {"#.#", "#.#", ".#.", ".#.", ".#.", "..."}},
        {'Z', {"###", "..#", ".#.", "#..", "###", "..."}},
        {'0', {"###", "#.#", "#.#", "#.#", "###", "..."}},
        {'1', {".#.", "##.", ".#.", ".#.", "###", "..."}},
        {'2', {"##.", "..#", ".#.", "#..", "###", "..."}},
        {'3', {"##.", "..#", ".#.", "..#", "##.", "..."}},
        {'4', {"#.#", "#.#", "###", "..#", "..#", "..."}},
        {'5', {"###", "#..", "##.", "..#", "##.", "..."}},
        {'6', {".##", "#..", "###", "#.#", "###", "..."}},
        {'7', {"###", "..#", ".#.", ".#.", ".#.", "..."}},
        {'8', {"###", "#.#", "###", "#.#", "###", "..."}},
        {'9', {"###", "#.#", "###", "..#", "##.", "..."}},
        {'_', {"...", "...", "...", "...", "...", "###"}},
        {' ', {"..", "..", "..", "..", "..", ".."}},
    };
    return glyphs;
}

const Glyph& glyph(char ch, Font font) {
    const auto& glyphs = font == Font::Label ? labelGlyphs() : capsGlyphs();
    const auto it =
        std::find_if(glyphs.begin(), glyphs.end(), [ch](const Glyph& g) { return g.ch == ch; });
    if (it == glyphs.end()) {
        throw std::invalid_argument(std::string("no glyph for '") + ch + "'");
    }
    return *it;
}

} // namespace

std::vector<std::pair<int, int>> textPixels(std::string_view text, Font font) {
    std::vector<std::pair<int, int>> ink;
    int pen = 0;
    for (char ch : text) {
        const Glyph& g = glyph(ch, font);
        for (std::size_t row = 0; row < g.rows.size(); ++row) {
            for (std::size_t col = 0; col < g.rows[row].size(); ++col) {
                if (g.rows[row][col] == '#') {
                    ink.emplace_back(pen + int(col), int(row));
                }
            }
        }
        pen += int(g.rows[0].size()) + 1;
    }
    int left = INT_MAX, top = INT_MAX;
    for (const auto& [x, y] : ink) {
        left = std::min(left, x);
        top = std::min(top, y);
    }
    for (auto& [x, y] : ink) {
        x -= left;
        y -= top;
    }
    return ink;
}

Box textBox(std::string_view text, Font font) {
    Box box{0, 0, -1, -1};
    for (const auto& [x, y] : textPixels(text, font)) {
        box.right = std::max(box.right, x);
        box.bottom = std::max(box.bottom, y);
    }
    return box;
}

std::vector<std::pair<int, int>> textPixels2x(std::string_view text, Font font) {
    // Placed as the small text is: each glyph at twice its pen position, and the whole
    // moved by twice the small text's ink offset.
    std::vector<std::pair<int, int>> ink;
    int pen = 0;
    int left = INT_MAX, top = INT_MAX;
    for (char ch : text) {
        const Glyph& g = glyph(ch, font);
        for (std::size_t row = 0; row < g.rows.size(); ++row) {
            for (std::size_t col = 0; col < g.rows[row].size(); ++col) {
                if (g.rows[row][col] == '#') {
                    left = std::min(left, pen + int(col));
                    top = std::min(top, int(row));
                    if (g.rows2x.empty()) {
                        for (int k = 0; k < 4; ++k) {
                            ink.emplace_back(2 * (pen + int(col)) + k % 2, 2 * int(row) + k / 2);
                        }
                    }
                }
            }
        }
        for (std::size_t row = 0; row < g.rows2x.size(); ++row) {
            for (std::size_t col = 0; col < g.rows2x[row].size(); ++col) {
                if (g.rows2x[row][col] == '#') {
                    ink.emplace_back(2 * pen + int(col), int(row));
                }
            }
        }
        pen += int(g.rows[0].size()) + 1;
    }
    for (auto& [x, y] : ink) {
        x -= 2 * left;
        y -= 2 * top;
    }
    return ink;
}

void drawText(Canvas& canvas, int x, int y, std::string_view text, Colour c, Font font) {
    if (canvas.scale() == 2) {
        for (const auto& [i, j] : textPixels2x(text, font)) {
            canvas.setDevice(2 * x + i, 2 * y + j, c);
        }
        return;
    }
    for (const auto& [i, j] : textPixels(text, font)) {
        canvas.set(x + i, y + j, c);
    }
}

} // namespace pictures
