#pragma once
// A small indexed raster with the drawing primitives the pictures need. No antialiasing:
// every primitive sets whole pixels, so the output is the same on every machine.
//
// Coordinates: pixel (x, y) covers the square [x, x+1) x [y, y+1). Integer primitives
// (set, line, rectangles) address pixels; polygons and ellipses take continuous
// coordinates and fill the pixels whose centres lie inside.
//
// Scale: a canvas drawn for a device pixel ratio of 2 has two device pixels each way for
// every pixel of its coordinates. The drawing code stays the same: fills cover all the
// device pixels of their area, curves and slopes follow the finer grid, and lines and
// outlines stay one device pixel wide (on the top-left device pixel of each pixel they
// pass), so that at 200 % they are as thin and sharp as at 100 %. At scale 1 every
// primitive sets exactly the pixels it always set.
#include "palette.h"

#include <string>
#include <vector>

namespace pictures {

struct Point {
    double x, y;
};

struct Box {
    int left, top, right, bottom; // inclusive pixel bounds
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// The scale new canvases take: 1 unless a DrawingScale says otherwise.
int drawingScale();

// Sets the scale of the canvases made during its lifetime.
class DrawingScale {
  public:
    explicit DrawingScale(int scale);
    ~DrawingScale();
    DrawingScale(const DrawingScale&) = delete;
    DrawingScale& operator=(const DrawingScale&) = delete;

  private:
    int previous_;
};

class Canvas {
  public:
    Canvas(int width, int height, Colour background, int scale = drawingScale());

    int width() const { return width_; }
    int height() const { return height_; }
    int scale() const { return scale_; }
    Colour background() const { return background_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // The colour of a pixel: at scale 2 the first of its device pixels that is not the
    // background, so that a one-device-pixel line still marks the pixel it passes.
    Colour at(int x, int y) const;
    const std::vector<Colour>& pixels() const { return pixels_; } // device pixels, by rows

    int deviceWidth() const { return width_ * scale_; }
    int deviceHeight() const { return height_ * scale_; }
    Colour deviceAt(int x, int y) const { return pixels_[index(x, y)]; }
    void setDevice(int x, int y, Colour c); // ignores pixels outside the canvas

    void set(int x, int y, Colour c); // all device pixels of (x, y); ignores pixels outside
    void line(int x0, int y0, int x1, int y1, Colour c);
    void dashedLine(int x0, int y0, int x1, int y1, int on, int off, Colour c);
    void fillRect(int x, int y, int w, int h, Colour c);
    void rect(int x, int y, int w, int h, Colour c);
    void fillPolygon(const std::vector<Point>& points, Colour c);
    void fillEllipse(double cx, double cy, double rx, double ry, Colour c);
    void ellipse(double cx, double cy, double rx, double ry, Colour c);
    void fillCircle(double cx, double cy, double r, Colour c) { fillEllipse(cx, cy, r, r, c); }
    void circle(double cx, double cy, double r, Colour c) { ellipse(cx, cy, r, r, c); }

    // A filled arrowhead whose tip is pixel (x, y), pointing along (dx, dy).
    void arrowhead(int x, int y, double dx, double dy, Colour c, int length = 4);
    // A shaft from (x0, y0) to (x1, y1) with an arrowhead at (x1, y1).
    void arrow(int x0, int y0, int x1, int y1, Colour c, int head = 4);

    // Diagonal hatching (45 degrees, rising to the right) of a rectangle.
    void hatch(int x, int y, int w, int h, int pitch, Colour c);

    void replace(Colour from, Colour to);
    // Every pixel of colour c, drawn onto this canvas from another of the same size.
    void overlay(const Canvas& other, Colour c);
    int count(Colour c) const;
    // The row that holds the centroid of all pixels of colour c, and the device row that
    // holds it (at scale 2 the nearer of the row's two).
    int centroidRow(Colour c) const;
    int centroidDeviceRow(Colour c) const;
    // A horizontal line, one device pixel high, from column x0 to x1 on a device row.
    void lineOnDeviceRow(int x0, int x1, int deviceRow, Colour c);

  private:
    std::size_t index(int x, int y) const { return std::size_t(y) * deviceWidth() + x; }
    void deviceLine(int x0, int y0, int x1, int y1, int on, int off, Colour c);
    // The mean height of the centres of the device pixels of colour c, in device rows.
    double centroidY(Colour c) const;

    int width_;
    int height_;
    int scale_;
    Colour background_;
    std::vector<Colour> pixels_;
};

} // namespace pictures
