// The application icon: a black I-section with its yellow bending axis on a silver tile.
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pictures {

Canvas iconPicture(int size) {
    if (size < 16 || size > 256) {
        throw std::invalid_argument("icon size");
    }
    Canvas c(size, size, Silver, 1);
    // Flanges, web and axis scaled from the 32-pixel design, drawn at each size: odd heights
    // keep the axis on the middle row; the frame and the axis grow one pixel per 32.
    int margin, flange, web, height, stroke = 1;
    if (size == 32) {
        margin = 5, flange = 4, web = 5, height = 21;
    } else if (size == 16) {
        margin = 2, flange = 2, web = 2, height = 11;
    } else {
        const double s = size / 32.0;
        stroke = std::max(1, int(std::lround(s)));
        margin = int(std::lround(5 * s));
        flange = int(std::lround(4 * s));
        height = int(std::lround(21 * s)) | 1;
        web = int(std::lround(5 * s));
    }
    for (int i = 0; i < stroke; ++i) {
        c.rect(i, i, size - 2 * i, size - 2 * i, Gray);
    }
    // The 32-pixel design stands one pixel left of the middle; the larger ones are centred.
    int width = size - 2 * margin - (size == 32 ? 1 : 0);
    if (size != 32 && size != 16 && (width - web) % 2 != 0) {
        ++web; // centred exactly
    }
    const int left = margin, top = (size - height) / 2;
    c.fillRect(left, top, width, flange, Black);
    c.fillRect(left, top + height - flange, width, flange, Black);
    c.fillRect(left + (width - web) / 2, top, web, height, Black);
    const int axis = top + height / 2;
    c.fillRect(stroke, axis - (stroke - 1) / 2, size - 2 * stroke, stroke, Yellow);
    return c;
}

} // namespace pictures
