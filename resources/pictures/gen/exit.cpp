// The exit image, 25 x 25: a gray X on black, its tips and inner corners navy; pressed,
// the same X on a silver square with rounded corners.
#include "pictures.h"

#include <cstdlib>

namespace pictures {

namespace {

constexpr int kSize = 25;
constexpr int kLow = 5, kHigh = 19; // the X spans these rows and columns
constexpr int kMid = 12;

// Whether the point (u, v) lies on the X: two bars three pixels wide between the rows and
// columns kLow and kHigh. At scale 1 pixel (x, y) is tested at its centre (x + 0.5, y + 0.5).
bool onX(double u, double v) {
    if (u < kLow || u >= kHigh + 1 || v < kLow || v >= kHigh + 1) {
        return false;
    }
    return std::abs(u - v) < 1.5 || std::abs(u + v - 2 * kMid - 1) < 1.5;
}

// Each device pixel by its centre, so that the bars' edges follow the finer grid.
template <typename Inside> void fillDevice(Canvas& c, Colour colour, Inside inside) {
    const double s = c.scale();
    for (int y = 0; y < c.deviceHeight(); ++y) {
        for (int x = 0; x < c.deviceWidth(); ++x) {
            if (inside((x + 0.5) / s, (y + 0.5) / s)) {
                c.setDevice(x, y, colour);
            }
        }
    }
}

void drawX(Canvas& c) {
    fillDevice(c, Gray, onX);
    // Edge pixels in navy: the two outer pixels of each of the four tips, and the three
    // pixels round the upper and the lower inner corner where the bars meet.
    const int tips[][2] = {{kLow, kLow + 1},   {kLow + 1, kLow},  {kHigh, kLow + 1},
                           {kHigh - 1, kLow},  {kLow, kHigh - 1}, {kLow + 1, kHigh},
                           {kHigh, kHigh - 1}, {kHigh - 1, kHigh}};
    for (const auto& p : tips) {
        c.set(p[0], p[1], Navy);
    }
    for (int side : {-1, 1}) {
        c.set(kMid - 1, kMid + 2 * side, Navy);
        c.set(kMid, kMid + side, Navy);
        c.set(kMid + 1, kMid + 2 * side, Navy);
    }
}

} // namespace

std::vector<Picture> exitPictures() {
    Canvas up(kSize, kSize, Black);
    drawX(up);

    Canvas down(kSize, kSize, Black);
    const double radius = 4;
    fillDevice(down, Silver, [radius](double u, double v) {
        // Distance into a corner region, measured from the centre of its rounding; at
        // scale 1, (x, y) for pixel (x, y).
        const double x = u - 0.5, y = v - 0.5, far = kSize - 1 - radius;
        const double dx = x < radius ? radius - x : (x > far ? x - far : 0);
        const double dy = y < radius ? radius - y : (y > far ? y - far : 0);
        return dx * dx + dy * dy <= radius * radius;
    });
    drawX(down);
    return {{"EXIT_UP", up}, {"EXIT_DN", down}};
}

} // namespace pictures
