/*
 * Builds the curve and fill helpers that the character and scene painters use. The shape builders
 * only add sub-paths to the cairo context's current path. inkFill, softFill, inkLine and inkBand
 * then stroke or fill that path and use it up. smoothClosed and taperedCurve turn every outline
 * the same way via turn, so parts filled together under the winding rule merge instead of cutting
 * holes. Scatter gives repeatable pseudo-random numbers, so cloudAlong and spot scattering come
 * out the same on every run.
 */
#include "ink.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen::ink {

namespace {
// Twice the signed area; positive when the points turn the way cairo_arc
// does. Every closed sub-path is made to turn that way, so overlapping parts
// of one silhouette add up under the winding rule instead of cutting holes.
double turn(const Pt* p, int n)
{
    // Shoelace sum. The square (0,0),(1,0),(1,1),(0,1) gives 0+1+1+0 = 2, twice its area, and is
    // positive because on cairo's y-down screen that square runs clockwise, like cairo_arc.
    double a = 0;
    for (int i = 0; i < n; ++i)
        a += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    return a;
}
} // namespace

void smoothClosed(cairo_t* cr, const Pt* src, int n, double tension)
{
    // The points are copied so that reversing them never touches the caller's array. p[0] is read
    // unconditionally, so at least one point is needed.
    std::vector<Pt> p(src, src + n);
    if (turn(p.data(), n) < 0)
        std::reverse(p.begin(), p.end());
    // Catmull-Rom to Bezier: each control point sits a sixth of the neighbour-to-neighbour chord
    // away from its end point. Tension 0 puts the control points on the ends, giving the straight
    // polygon.
    const double k = tension / 6.0;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (int i = 0; i < n; ++i) {
        // Indices wrap modulo n, so the seam at p[0] gets real neighbours and stays smooth. Adding
        // n before the modulo keeps i-1 from going negative.
        const Pt p0 = p[(i - 1 + n) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
        const Pt c1 = p1 + (p2 - p0) * k, c2 = p2 - (p3 - p1) * k;
        // Each segment ends at p2, so after n segments the curve is back at p[0].
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

void smoothClosed(cairo_t* cr, std::initializer_list<Pt> pts, double tension)
{
    smoothClosed(cr, pts.begin(), static_cast<int>(pts.size()), tension);
}

void smoothOpen(cairo_t* cr, std::initializer_list<Pt> pts, double tension)
{
    // Open strokes have no winding to fix, so unlike smoothClosed the points are not reordered.
    const std::vector<Pt> p(pts);
    const int n = static_cast<int>(p.size());
    const double k = tension / 6.0;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (int i = 0; i + 1 < n; ++i) {
        // At the ends the missing neighbour is clamped to the end point itself. At i = 0 this
        // gives c1 = p1 + (p2 - p1)·k, a tangent aimed straight at the next point.
        const Pt p0 = p[i > 0 ? i - 1 : 0], p1 = p[i], p2 = p[i + 1], p3 = p[i + 2 < n ? i + 2 : n - 1];
        const Pt c1 = p1 + (p2 - p0) * k, c2 = p2 - (p3 - p1) * k;
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
    }
}

void turnedEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle)
{
    // Cairo keeps the path across save and restore but not the matrix. The arc is fixed in device
    // space while scaled, and later strokes use the caller's unscaled matrix.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    // Positive angles turn the same way as a positive turn(), so ellipses merge with the other
    // outlines.
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void softFill(cairo_t* cr, Rgb base, double y0, double y1, double light, double dark)
{
    // The gradient runs vertically between y0 and y1 in user space, whatever the shape's own
    // extent.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(g, 0.0, lighter(base, light));
    addStop(g, 0.5, base);
    addStop(g, 1.0, darker(base, dark));
    cairo_set_source(cr, g);
    // The fill rule is set here and not restored afterwards.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void inkFill(cairo_t* cr, Rgb base, double line, double y0, double y1, double light, double dark)
{
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // A line of 0 skips the outline, for flat shapes such as the sun's disc.
    if (line > 0) {
        setColor(cr, pal::cocoa);
        // The stroke is centred on the path and the fill then covers its inner half. A line of 2
        // becomes a 4-wide stroke, of which 2 stays visible outside.
        cairo_set_line_width(cr, line * 2);
        cairo_stroke_preserve(cr);
    }
    softFill(cr, base, y0, y1, light, dark);
    cairo_restore(cr);
}

void inkLine(cairo_t* cr, double width, Rgb c, double alpha)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    setColor(cr, c, alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void inkBand(cairo_t* cr, Rgb c, double width, double line)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width + 2 * line);
    setColor(cr, pal::cocoa);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    setColor(cr, c);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha)
{
    cairo_save(cr);
    // A unit circle under a scale by rx, ry turns the radial gradient into an ellipse that matches
    // the shadow's shape.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    addStop(g, 0.0, pal::cocoa, alpha);
    addStop(g, 0.6, pal::cocoa, alpha * 0.6);
    addStop(g, 1.0, pal::cocoa, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

double Scatter::next()
{
    // Xorshift32 step. The shifts 13, 17 and 5 give a full-period sequence as long as the state is
    // non-zero.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The top 24 bits are divided by 2^24. The largest value, 2^24 - 1, still gives less than 1.
    return (state >> 8) / double(1u << 24);
}

} // namespace artgen::ink

namespace artgen::ink {

namespace {
Pt bezier(Pt p0, Pt c1, Pt c2, Pt p3, double t)
{
    const double u = 1 - t;
    // Bernstein form: t = 0 yields p0 and t = 1 yields p3 exactly.
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t);
}
} // namespace

void taperedCurve(cairo_t* cr, Pt p0, Pt c1, Pt c2, Pt p3, double w0, double w1)
{
    // 24 steps give 25 samples on each side of the centre line.
    constexpr int n = 24;
    Pt left[n + 1], right[n + 1];
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        // The tangent comes from a finite difference over t ± 0.01, clamped to [0, 1], so the ends
        // use one-sided differences.
        const Pt a = bezier(p0, c1, c2, p3, std::max(0.0, t - 0.01));
        const Pt b = bezier(p0, c1, c2, p3, std::min(1.0, t + 0.01));
        Pt d = b - a;
        const double len = std::hypot(d.x, d.y);
        // If the samples coincide (degenerate control points), the direction falls back to +x
        // instead of dividing by zero.
        d = len > 0 ? d * (1 / len) : Pt{1, 0};
        const Pt nrm{-d.y, d.x};
        const Pt c = bezier(p0, c1, c2, p3, t);
        // Half-width changes linearly along t. With w0 = 14 and w1 = 3, t = 0.5 gives 4.25 on each
        // side.
        const double w = (w0 + (w1 - w0) * t) / 2;
        left[i] = c + nrm * w;
        right[i] = c - nrm * w;
    }
    std::vector<Pt> outline(left, left + n + 1);
    const Pt tip = bezier(p0, c1, c2, p3, 1.0);
    const double ang = std::atan2(left[n].y - tip.y, left[n].x - tip.x);
    // The cap starts at the left end and steps back by π/8. At i = 4 it points along the tangent,
    // and i = 8 would land on right[n], which the next loop adds.
    for (int i = 1; i < 8; ++i) { // round tip, through the point straight ahead
        const double a = ang - M_PI * i / 8;
        outline.push_back(tip + Pt{std::cos(a), std::sin(a)} * (w1 / 2));
    }
    // The right side is walked backwards so that left, cap and right form one unbroken loop of 57
    // points.
    for (int i = n; i >= 0; --i)
        outline.push_back(right[i]);
    if (turn(outline.data(), int(outline.size())) < 0)
        std::reverse(outline.begin(), outline.end());
    cairo_new_sub_path(cr);
    cairo_move_to(cr, outline[0].x, outline[0].y);
    for (size_t i = 1; i < outline.size(); ++i)
        cairo_line_to(cr, outline[i].x, outline[i].y);
    cairo_close_path(cr);
}

void cloudAlong(cairo_t* cr, const Pt* pts, int n, double r, double step, double wobble, std::uint32_t seed, bool closed)
{
    Scatter s(seed);
    // An open polygon skips the wrap-around segment from the last point back to the first.
    for (int i = 0; i < (closed ? n : n - 1); ++i) {
        const Pt a = pts[i], b = pts[(i + 1) % n];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        // Each segment gets at least one circle. Circles sit at j/k, so a segment's end point is
        // left to the next segment, and an open polygon's last point gets none. Length 50 with
        // step 12 gives 4 circles at 0, 12.5, 25 and 37.5.
        const int k = std::max(1, int(len / step));
        for (int j = 0; j < k; ++j) {
            const Pt c = lerp(a, b, double(j) / k);
            // The radius varies within ±wobble/2. With r = 10 and wobble = 0.4 it ranges from 8 up
            // to just under 12.
            const double rr = r * (1 + wobble * (s.next() - 0.5));
            cairo_new_sub_path(cr);
            cairo_arc(cr, c.x, c.y, rr, 0, 2 * M_PI);
            cairo_close_path(cr);
        }
    }
}

} // namespace artgen::ink
