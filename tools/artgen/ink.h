// Small drawing helpers shared by the character painters: smooth outlines
// through a handful of points, the inked fill of a part, and a deterministic
// scatter for spots and speckles.
#pragma once

#include "Paint.h"

#include <cstdint>
#include <initializer_list>

namespace artgen::ink {

struct Pt {
    double x, y;
};
inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
inline Pt lerp(Pt a, Pt b, double t) { return a + (b - a) * t; }

// A closed curve through the points (Catmull-Rom); `tension` 1 is round,
// lower values hug the polygon.
void smoothClosed(cairo_t* cr, std::initializer_list<Pt> pts, double tension = 1.0);
void smoothClosed(cairo_t* cr, const Pt* pts, int n, double tension = 1.0);
// An open curve through the points, for strokes.
void smoothOpen(cairo_t* cr, std::initializer_list<Pt> pts, double tension = 1.0);

// Sub-path of an ellipse turned by `angle` radians.
void turnedEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle);

// The inked look of a body part: a cocoa outline of width `line` showing
// outside the current path, then a fill that is lighter at the top and
// darker at the bottom between y0 and y1. The path is consumed.
void inkFill(cairo_t* cr, Rgb base, double line, double y0, double y1, double light = 0.18, double dark = 0.14);
// The same without the outline.
void softFill(cairo_t* cr, Rgb base, double y0, double y1, double light = 0.18, double dark = 0.14);
// Strokes the current path in cocoa (or `c`) with round ends; consumes it.
void inkLine(cairo_t* cr, double width, Rgb c = pal::cocoa, double alpha = 1.0);
// A stroked band (tail, strap): outline then fill along the current path.
void inkBand(cairo_t* cr, Rgb c, double width, double line);

// A soft oval shadow on the ground, centred on (cx, cy).
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.28);

// Deterministic numbers for scattering spots: the same seed, the same run.
struct Scatter {
    std::uint32_t state;
    explicit Scatter(std::uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    double next(); // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }
};

} // namespace artgen::ink

namespace artgen::ink {

// A closed outline around a cubic curve from p0 to p3 whose width shrinks
// from w0 to w1, with a round end: tails, hair locks, scarf ends.
void taperedCurve(cairo_t* cr, Pt p0, Pt c1, Pt c2, Pt p3, double w0, double w1);

// A cloud: circles of radius r (varying by `wobble`) along the polygon
// (closed or not), for curly coats and fluffy ruffs. Appends sub-paths.
void cloudAlong(cairo_t* cr, const Pt* pts, int n, double r, double step, double wobble, std::uint32_t seed,
                bool closed = true);

} // namespace artgen::ink
