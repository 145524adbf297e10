// Draws the parametric dog of dog_model.h: body, legs, tail, head and the
// markings of each breed, then fits the drawing into the dog's picture.
#include "characters.h"
#include "dog_model.h"
#include "ink.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace artgen {

using namespace ink;

namespace dogmodel {

namespace {

constexpr Rgb white = hex(0xFBF7EF);
constexpr Rgb nearBlack = hex(0x2E2826);
constexpr Rgb mouthCol = hex(0x8E3A3A);
constexpr Rgb tongueCol = hex(0xEE7A93);
constexpr Rgb innerEar = hex(0xE9A3A6);

// Distance from the hip column to the front column. dogGeometry places hx at -bodyLen/2 and fx at
// +bodyLen/2, so this equals the breed's bodyLen, and the torso and marking shapes scale with it.
double len(const Geo& g) { return g.fx - g.hx; }

// Nine outline points for the torso, going from the withers back along the topline, round the
// rump, along the belly and up the chest. y grows downward, and the ground is at y = 0. A positive
// arch lifts the back by subtracting from y, tuck raises the belly point above the leg top at -L,
// and chest drops the chest point toward the ground.
std::array<Pt, 9> torsoPoints(const Geo& g, const Breed& b)
{
    const double T = g.topY, B = g.bodyH, L = g.legLen, n = len(g);
    return {{
        {g.fx - 0.08 * n, T},
        {g.hx + 0.45 * n, T + 0.03 * B - b.arch},
        {g.hx + 0.02 * n, T + 0.06 * B - b.arch * 0.4},
        {g.hx - 0.30 * B, T + 0.42 * B},
        {g.hx - 0.04 * B, -L + 0.10 * B},
        {g.hx + 0.45 * n, -L - b.tuck * B},
        {g.fx - 0.05 * n, -L + b.chest * B},
        {g.fx + 0.30 * B, T + 0.62 * B},
        {g.fx + 0.24 * B, T + 0.18 * B},
    }};
}

// A four-point band from the shoulders up to the underside of the head, built from both the body
// (T, B) and the head centre and radius (g.head, R). It joins the two, so it must be rebuilt
// whenever either moves.
std::array<Pt, 4> neckPoints(const Geo& g)
{
    const double T = g.topY, B = g.bodyH, R = g.R;
    return {{
        {g.fx - 0.28 * B, T + 0.25 * B},
        {g.head.x - 0.55 * R, g.head.y + 0.15 * R},
        {g.head.x + 0.30 * R, g.head.y + 0.75 * R},
        {g.fx + 0.34 * B, T + 0.52 * B},
    }};
}

// Near front leg at column x (the far one is the same, shifted).
void frontLeg(cairo_t* cr, const Geo& g, double dx, double dy)
{
    // x is the near leg's column and T its shoulder. dy moves the whole leg, foot included, up or
    // down: the far legs pass -2 so their feet sit just above the ground line. The leg runs from
    // the shoulder down to -0.45*w above dy.
    const double x = g.fx + dx, T = g.topY + dy, B = g.bodyH, L = g.legLen, w = g.legW;
    smoothClosed(cr,
                 {{x - 0.55 * w, T + 0.45 * B},
                  {x + 0.75 * w, T + 0.55 * B},
                  {x + 0.50 * w, dy - 0.40 * L},
                  {x + 0.45 * w, dy - 0.45 * w},
                  {x - 0.45 * w, dy - 0.45 * w},
                  {x - 0.52 * w, dy - 0.50 * L}},
                 0.8);
    // Paw: a flat ellipse 1.44 legW wide, pushed slightly forward of the column so the toes point
    // toward the head.
    ellipse(cr, x + 0.22 * w, dy - 0.40 * w, 0.72 * w, 0.40 * w);
}

void hindLeg(cairo_t* cr, const Geo& g, double dx, double dy)
{
    // Same column and offset rules as frontLeg, but anchored at the hip column hx.
    const double x = g.hx + dx, T = g.topY + dy, B = g.bodyH, L = g.legLen, w = g.legW;
    // Thigh: a tilted ellipse high on the hip that gives the hind leg its rounded haunch.
    turnedEllipse(cr, x + 0.06 * B, T + 0.58 * B, 0.40 * B, 0.46 * B, -0.35);
    // The shank bends backward: the hock point reaches 0.80 L down and 0.36 B behind the column
    // before the leg returns to the paw.
    smoothClosed(cr,
                 {{x + 0.30 * B, T + 0.70 * B},
                  {x + 0.20 * B, dy - 0.55 * L},
                  {x + 0.42 * w, dy - 0.45 * w},
                  {x - 0.50 * w, dy - 0.45 * w},
                  {x - 0.55 * w - 0.10 * L, dy - 0.38 * L},
                  {x - 0.36 * B, dy - 0.80 * L - 0.1 * B},
                  {x - 0.20 * B, T + 0.60 * B}},
                 0.8);
    ellipse(cr, x + 0.02 * w, dy - 0.40 * w, 0.72 * w, 0.40 * w);
}

// The show clip of a curly coat: a mane over chest and neck, a puff on the
// hip and bracelets round the ankles. Pass the far legs' offset to give them
// their own bracelets.
void cloudBall(cairo_t* cr, Pt c, double rx, double ry, double bump, std::uint32_t seed)
{
    // Ten points spaced every 36 degrees round the ellipse. They are the anchors cloudAlong hangs
    // its bumps on. The plain ellipse below fills the middle so the ball has no hole.
    Pt ring[10];
    for (int i = 0; i < 10; ++i)
        ring[i] = c + Pt{std::cos(i * M_PI / 5) * rx, std::sin(i * M_PI / 5) * ry};
    ellipse(cr, c.x, c.y, rx, ry);
    cloudAlong(cr, ring, 10, bump, bump * 1.1, 0.4, seed);
}

enum class Clip { Body, FarFront, FarHind };
// The Body part adds the mane and hip puff, then falls through to both bracelets at dx = 0.
// FarFront adds only the front bracelet and FarHind only the hind one, shifted by the far leg's
// dx. Each ball has its own fixed seed. All shapes are only appended to the current path, so the
// caller fills them together with the leg or body outline.
void poodleClip(cairo_t* cr, const Geo& g, Clip part, double dx)
{
    const double T = g.topY, B = g.bodyH, L = g.legLen, w = g.legW;
    if (part == Clip::Body) {
        cloudBall(cr, {g.fx + 0.05 * B, T + 0.32 * B}, 0.62 * B, 0.58 * B, 0.14 * B, 5);
        cloudBall(cr, {g.fx + 0.22 * B, T - 0.2 * B}, 0.42 * B, 0.5 * B, 0.13 * B, 6);
        cloudBall(cr, {g.hx + 0.02 * B, T + 0.42 * B}, 0.36 * B, 0.34 * B, 0.12 * B, 8);
    }
    if (part != Clip::FarHind)
        cloudBall(cr, {g.fx + dx + 0.05 * w, -0.32 * L}, 0.85 * w, 0.5 * w, 0.3 * w, 9);
    if (part != Clip::FarFront)
        cloudBall(cr, {g.hx + dx - 0.05 * w, -0.3 * L}, 0.85 * w, 0.5 * w, 0.3 * w, 10);
}

// Tail base: just behind and below the hip column on the topline. Every tail shape in paintTail is
// laid out as offsets from this point.
Pt tailRoot(const Geo& g) { return {g.hx - 0.20 * g.bodyH, g.topY + 0.16 * g.bodyH}; }

// Curl and Sickle tails lie over the hip, so paintDogModel draws them after the body. All other
// tails are drawn before it, behind the rump.
bool tailInFront(const Breed& b) { return b.tail == Tail::Curl || b.tail == Tail::Sickle; }

// Two short arcs beside the tip: the tail is wagging.
void wagLines(cairo_t* cr, Pt tip, double r, double from, double to, double line)
{
    // Two concentric arcs round the tip, the second 45% wider. For example, r = 12 gives radii 12
    // and 17.4. from and to are angles in radians; cairo measures them clockwise from the +x axis.
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, tip.x, tip.y, r + i * r * 0.45, from, to);
        inkLine(cr, line * 0.9, pal::cocoa, 0.75);
    }
}

void paintTail(cairo_t* cr, const Geo& g, const Breed& b, int dogId)
{
    // y0 and y1 give every tail fill the same vertical span, 60 above to 20 below the root.
    // Offsets multiplied by k stretch with the breed's tailLen. Those left unscaled, such as the
    // base offsets, the Stub and most of Pompom, keep a fixed size.
    const Pt r = tailRoot(g);
    const double B = g.bodyH, k = b.tailLen, line = g.line;
    const double y0 = r.y - 60, y1 = r.y + 20;
    Rgb col = b.fur;
    Pt tip = r;
    cairo_new_path(cr);
    switch (b.tail) {
    case Tail::Otter:
        tip = r + Pt{-52, -30} * k;
        taperedCurve(cr, r + Pt{10, 0}, r + Pt{-22, 6} * k, r + Pt{-44, 0} * k, tip, 0.30 * B, 0.11 * B);
        inkFill(cr, col, line, y0, y1);
        wagLines(cr, tip, 12, M_PI * 1.0, M_PI * 1.4, line);
        break;
    case Tail::Whip:
        tip = r + Pt{-64, -18} * k;
        taperedCurve(cr, r + Pt{8, 0}, r + Pt{-18, 30} * k, r + Pt{-60, 30} * k, tip, 0.15 * B, 0.05 * B);
        inkFill(cr, col, line, y0, y1);
        wagLines(cr, tip, 10, M_PI * 0.95, M_PI * 1.35, line);
        break;
    case Tail::Plume: {
        tip = r + Pt{-56, -14} * k;
        const Pt c1 = r + Pt{-20, 14} * k, c2 = r + Pt{-46, 12} * k;
        taperedCurve(cr, r + Pt{10, 0}, c1, c2, tip, 0.36 * B, 0.2 * B);
        inkFill(cr, col, line, y0, y1);
        // a few strokes of fur along the brush
        for (int i = 0; i < 3; ++i) {
            const double t = 0.3 + 0.2 * i, u = 1 - t;
            // The fur strokes sit at points on the tail's cubic Bezier with control points r, c1,
            // c2 and tip. At t = 0.5, u = 0.5, and the weights are 0.125, 0.375, 0.375 and 0.125.
            // The base is r rather than the r + {10, 0} given to taperedCurve, so the points lie
            // close to the drawn centreline but not exactly on it.
            const Pt p = r * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + tip * (t * t * t);
            cairo_new_path(cr);
            smoothOpen(cr, {p + Pt{6, 2}, p + Pt{-2, 5}, p + Pt{-10, 4}});
            // Very light fur (channel sum above 2.7) is darkened from sand instead of from itself,
            // so the strokes still show against it.
            inkLine(cr, 1.4, darker(col.r + col.g + col.b > 2.7 ? pal::sand : col, 0.35), 0.6);
        }
        if (dogId == 5 || dogId == 8 || dogId == 3) { // a white tip
            cairo_new_path(cr);
            turnedEllipse(cr, tip.x + 3, tip.y + 1, 0.14 * B, 0.10 * B, 0.3);
            softFill(cr, white, tip.y - 8, tip.y + 8);
        }
        wagLines(cr, tip, 13, M_PI * 1.0, M_PI * 1.4, line);
        break;
    }
    case Tail::Carrot: {
        tip = r + Pt{-14, -56} * k;
        taperedCurve(cr, r + Pt{8, 4}, r + Pt{-10, -12} * k, r + Pt{-20, -40} * k, tip, 0.22 * B, 0.09 * B);
        inkFill(cr, col, line, y0, y1);
        if (dogId == 12 || dogId == 14) { // hound tails end in white
            // The white end is clipped to a second, identical trace of the tail. A full circle can
            // then be painted at the tip without spilling outside the tail. Keep the two
            // taperedCurve calls in step.
            cairo_save(cr);
            cairo_new_path(cr);
            taperedCurve(cr, r + Pt{8, 4}, r + Pt{-10, -12} * k, r + Pt{-20, -40} * k, tip, 0.22 * B, 0.09 * B);
            cairo_clip(cr);
            cairo_new_path(cr);
            cairo_arc(cr, tip.x, tip.y, 0.22 * B, 0, 2 * M_PI);
            softFill(cr, white, tip.y - 10, tip.y + 10);
            cairo_restore(cr);
        }
        wagLines(cr, tip, 11, M_PI * 1.05, M_PI * 1.45, line);
        break;
    }
    case Tail::Stub:
        // The Stub ignores tailLen, so a stub tail keeps the same size on every breed.
        tip = r + Pt{-10, -8};
        turnedEllipse(cr, r.x - 4, r.y - 2, 0.14 * B, 0.10 * B, -0.6);
        inkFill(cr, col, line, y0, y1);
        wagLines(cr, tip, 9, M_PI * 1.0, M_PI * 1.4, line);
        break;
    case Tail::Pompom: {
        tip = r + Pt{-24, -40} * k;
        taperedCurve(cr, r + Pt{8, 4}, r + Pt{-6, -12}, r + Pt{-18, -28}, tip, 0.14 * B, 0.09 * B);
        inkFill(cr, darker(col, 0.05), line, y0, y1);
        cairo_new_path(cr);
        // The pompom ball is its own path and fill, so it covers the end of the darker shaft drawn
        // just before it.
        cloudBall(cr, tip, 0.24 * B, 0.24 * B, 0.1 * B, 7);
        inkFill(cr, col, line, tip.y - 20, tip.y + 20);
        wagLines(cr, tip + Pt{-4, -2}, 20, M_PI * 1.0, M_PI * 1.35, line);
        break;
    }
    case Tail::Curl: {
        // tight curl resting on the hip
        const Pt a = r + Pt{6, 2};
        // The curl has no separate tip. It ends 20 forward and 8 above the root, back over the
        // hip, and its wag lines are centred near the middle of the loop instead.
        taperedCurve(cr, a, a + Pt{-14, -26}, a + Pt{22, -34}, a + Pt{20, -10}, 0.22 * B, 0.12 * B);
        inkFill(cr, col, line, y0, y1);
        cairo_new_path(cr);
        smoothOpen(cr, {a + Pt{-2, -12}, a + Pt{6, -20}, a + Pt{14, -16}});
        inkLine(cr, line * 0.7, darker(col, 0.5), 0.7);
        wagLines(cr, a + Pt{4, -16}, 24, M_PI * 1.05, M_PI * 1.35, line);
        break;
    }
    case Tail::Sickle: {
        // A Fluffy tail is nearly twice as thick at the base (0.36 B against 0.2 B) and 2.5 times
        // as thick at the end.
        const double w0 = (b.coat == Coat::Fluffy ? 0.36 : 0.2) * B;
        const double w1 = (b.coat == Coat::Fluffy ? 0.2 : 0.08) * B;
        tip = r + Pt{14, -50} * k;
        const Pt a = r + Pt{8, 2};
        taperedCurve(cr, a, r + Pt{-34, -4} * k, r + Pt{-30, -56} * k, tip, w0, w1);
        if (b.coat == Coat::Fluffy || b.coat == Coat::Silky) {
            for (int i = 1; i <= 4; ++i) {
                // t runs 0.37, 0.54, 0.71 and 0.88. Each feather ellipse sits on a blend between
                // the tail's two control points, pulled toward the tip by t squared. The feathers
                // join the tail's path, so they fill as a single shape.
                const double t = 0.2 + i * 0.17;
                const Pt p = lerp(lerp(r + Pt{-34, -4} * k, r + Pt{-30, -56} * k, t), tip, t * t);
                turnedEllipse(cr, p.x - 0.1 * B, p.y, 0.16 * B, 0.09 * B, -0.6);
            }
        }
        inkFill(cr, col, line, tip.y - 10, r.y + 10);
        if (dogId == 11) { // husky: white under the brush
            cairo_save(cr);
            cairo_new_path(cr);
            taperedCurve(cr, a, r + Pt{-34, -4} * k, r + Pt{-30, -56} * k, tip, w0, w1);
            cairo_clip(cr);
            cairo_new_path(cr);
            // A narrower copy of the tail, shifted 6 to 10 units forward and down. Clipped to the
            // full tail, it leaves only a white strip along the brush's lower edge.
            taperedCurve(cr, a + Pt{6, 4}, r + Pt{-24, 4} * k, r + Pt{-18, -50} * k, tip + Pt{10, 4}, w0 * 0.6, w1 * 0.6);
            softFill(cr, white, tip.y, r.y);
            cairo_restore(cr);
        }
        wagLines(cr, tip, 13, M_PI * 1.2, M_PI * 1.6, line);
        break;
    }
    }
}

// The chest, belly and socks that many coats have in a second colour.
void underside(cairo_t* cr, const Geo& g, Rgb c, double chestOnly = 0)
{
    // chestOnly > 0 draws only a tilted chest ellipse scaled by that factor (0.6 to 0.95 in
    // bodyMarkings). Zero draws the full chest-and-belly shape. That shape runs down to y = 20,
    // below the ground, and relies on the caller's body clip to trim it.
    const double T = g.topY, B = g.bodyH, L = g.legLen, n = len(g);
    cairo_new_path(cr);
    if (chestOnly > 0) {
        turnedEllipse(cr, g.fx + 0.28 * B, T + 0.55 * B, 0.22 * B * chestOnly, 0.32 * B * chestOnly, -0.3);
    } else {
        smoothClosed(cr,
                     {{g.fx + 0.45 * B, T + 0.05 * B},
                      {g.fx + 0.05 * B, T + 0.55 * B},
                      {g.fx - 0.3 * n, -L + 0.12 * B},
                      {g.hx + 0.25 * B, -L + 0.02 * B},
                      {g.hx + 0.2 * B, 20},
                      {g.fx + 0.8 * B, 20}},
                     0.9);
    }
    softFill(cr, c, T, 0, 0.1, 0.08);
}

void socks(cairo_t* cr, const Geo& g, Rgb c, double height)
{
    cairo_new_path(cr);
    // A 400-wide band from the ground up to -height, spanning both leg columns. It only becomes
    // socks because the callers have clipped drawing to the leg or body silhouette first.
    cairo_rectangle(cr, g.hx - 120, -height, 400, height + 10);
    softFill(cr, c, -height, 0, 0.05, 0.1);
    cairo_new_path(cr);
    ink::smoothOpen(cr, {{g.hx - 120, -height}, {g.fx + 200, -height}});
}

void spots(cairo_t* cr, double x0, double y0, double x1, double y1, double r, int count, std::uint32_t seed, Rgb c)
{
    // Each spot takes a position inside the box, a radius between 0.55 and 1.15 times r, a
    // flattening of 0.75 to 1 and a random tilt, all from a Scatter with a fixed seed. Every spot
    // is filled at once in colour c.
    Scatter s(seed);
    for (int i = 0; i < count; ++i) {
        const double x = s.range(x0, x1), y = s.range(y0, y1);
        const double rr = r * s.range(0.55, 1.15);
        cairo_new_path(cr);
        turnedEllipse(cr, x, y, rr, rr * s.range(0.75, 1.0), s.range(0, M_PI));
        setColor(cr, c);
        cairo_fill(cr);
    }
}

// Markings on the body, drawn clipped to the body's silhouette.
void bodyMarkings(cairo_t* cr, int dogId, const Geo& g, const Breed& b)
{
    const double T = g.topY, B = g.bodyH, L = g.legLen, n = len(g);
    // Cases are chosen by dog id rather than by breed field. Ids not listed get no body markings.
    // Every case paints inside the body clip set up by paintDogModel, so shapes may run past the
    // outline.
    switch (dogId) {
    case 1: // lighter chest and belly
        underside(cr, g, b.light);
        break;
    case 2:
        underside(cr, g, hex(0xE9ECEF), 0.6);
        break;
    case 3:
    case 11:
        underside(cr, g, white);
        socks(cr, g, white, L * 0.8 + 4);
        break;
    case 4: { // brindle stripes, white chest and toes
        Scatter s(41);
        for (int i = 0; i < 16; ++i) {
            // Sixteen stripes spread evenly from 0.3 B behind the hip to 0.3 B past the front
            // column, each jittered by up to 3 units. For example, n = 120 and B = 50 gives a step
            // of 180/15 = 12.
            const double x = g.hx - 0.3 * B + i * (n + 0.6 * B) / 15 + s.range(-3, 3);
            cairo_new_path(cr);
            smoothOpen(cr, {{x - 4, T - 10}, {x + 3, T + 0.4 * B}, {x - 2, -L}});
            inkLine(cr, 2.2, darker(b.fur, 0.45), 0.55);
        }
        underside(cr, g, b.light, 0.8);
        socks(cr, g, b.light, 10);
        break;
    }
    case 5: // white collar, chest, socks
        underside(cr, g, white, 0.9);
        cairo_new_path(cr);
        // The white collar patch uses the collar's centre, length and angle from Geo, so it lines
        // up with the leather collar drawn later.
        turnedEllipse(cr, g.collar.x, g.collar.y, g.collarLen * 0.62, g.collarLen * 0.3, g.collarAngle);
        softFill(cr, white, g.collar.y - 20, g.collar.y + 20);
        socks(cr, g, white, L * 0.5);
        break;
    case 8: { // red-brown saddle and patches
        const Rgb patch = hex(0xB5652C);
        cairo_new_path(cr);
        smoothClosed(cr,
                     {{g.fx - 0.1 * n, T - 10},
                      {g.fx - 0.05 * n, T + 0.45 * B},
                      {g.hx + 0.5 * n, T + 0.62 * B},
                      {g.hx + 0.05 * n, T + 0.55 * B},
                      {g.hx - 0.4 * B, T + 0.3 * B},
                      {g.hx - 0.2 * B, T - 10}});
        softFill(cr, patch, T - 10, T + 0.6 * B);
        break;
    }
    case 9:
        // Seventy small spots over a box from behind the hip to past the chest, up to ground
        // level. The body clip keeps only those that land on the dog.
        spots(cr, g.hx - 0.4 * B, T - 20, g.fx + 0.6 * B, 0, 4.2, 70, 9, nearBlack);
        break;
    case 10:
    case 15:
        underside(cr, g, b.light);
        break;
    case 12:
    case 14: { // hound saddle
        underside(cr, g, white);
        socks(cr, g, white, L * 0.75 + 4);
        cairo_new_path(cr);
        smoothClosed(cr,
                     {{g.fx - 0.18 * n, T - 12},
                      {g.fx - 0.22 * n, T + 0.5 * B},
                      {g.hx + 0.45 * n, T + 0.66 * B},
                      {g.hx + 0.02 * n, T + 0.5 * B},
                      {g.hx - 0.35 * B, T + 0.25 * B},
                      {g.hx - 0.1 * B, T - 12}});
        // The saddle is painted after the white underside and socks so that it covers their upper
        // edges.
        softFill(cr, nearBlack, T - 10, T + 0.6 * B, 0.12, 0.05);
        break;
    }
    case 13: // pale furnishings on legs and belly
        underside(cr, g, b.light);
        socks(cr, g, b.light, L * 0.9);
        break;
    case 16: {
        cairo_new_path(cr);
        turnedEllipse(cr, g.hx + 0.4 * n, T + 0.25 * B, 0.38 * n, 0.3 * B, 0.05);
        softFill(cr, hex(0xDDAE6C), T, T + 0.5 * B);
        break;
    }
    case 17:
        underside(cr, g, white, 0.95);
        socks(cr, g, white, 12);
        break;
    case 18: {
        const Rgb patch = hex(0xD59A60);
        cairo_new_path(cr);
        turnedEllipse(cr, g.hx + 0.35 * n, T + 0.3 * B, 0.4 * n, 0.36 * B, 0.1);
        softFill(cr, patch, T, T + 0.6 * B);
        break;
    }
    case 19: {
        const Rgb patch = hex(0xC47E3E);
        cairo_new_path(cr);
        turnedEllipse(cr, g.hx + 0.05 * n, T + 0.3 * B, 0.32 * B, 0.34 * B, 0.3);
        softFill(cr, patch, T, T + 0.6 * B);
        break;
    }
    default:
        break;
    }
}

// Fur that gets its own shapes: the fluffy ruff, the wiry beard, the long
// silky skirt.
void coatExtras(cairo_t* cr, int dogId, const Geo& g, const Breed& b)
{
    const double T = g.topY, B = g.bodyH;
    if (b.coat == Coat::Silky) {
        // long hair falling to the floor in a bell, paws peeking out under it
        const double n = g.fx - g.hx;
        // 24 slots. The bell uses 4 top points, 13 hem points and 1 back point, 18 in all. Adding
        // hem points beyond 19 would overrun the array.
        Pt pts[24];
        int k = 0;
        pts[k++] = {g.hx - 0.2 * B, T + 0.2 * B};
        pts[k++] = {g.hx + 0.5 * n, T + 0.08 * B};
        pts[k++] = {g.fx + 0.3 * B, T + 0.25 * B};
        pts[k++] = {g.fx + 0.52 * B, T + 0.9 * B};
        // The hem runs from 0.68 B in front of the chest (x0) to 0.62 B behind the hip (x1).
        const double x0 = g.fx + 0.68 * B, x1 = g.hx - 0.62 * B;
        for (int i = 0; i <= 12; ++i)
            pts[k++] = {x0 + (x1 - x0) * i / 12, (i % 2) ? -3.0 : -9.0};
        pts[k++] = {g.hx - 0.48 * B, T + 0.9 * B};
        cairo_new_path(cr);
        smoothClosed(cr, pts, k, 0.75);
        // The skirt is filled as its own shape over the body and legs already drawn.
        inkFill(cr, b.fur, g.line, T, 0, 0.1, 0.16);
        cairo_save(cr);
        cairo_new_path(cr);
        // The skirt outline is traced again as a clip, so the saddle and hair strands stay inside
        // it.
        smoothClosed(cr, pts, k, 0.75);
        cairo_clip(cr);
        cairo_new_path(cr);
        turnedEllipse(cr, g.hx + 0.45 * n, T + 0.2 * B, 0.42 * n, 0.3 * B, 0.05);
        softFill(cr, hex(0xDDAE6C), T, T + 0.5 * B);
        for (int i = 0; i < 8; ++i) {
            const double t = i / 7.0;
            // Each strand starts at an even step along the back (xt, from hip to front) and ends
            // at the matching hem point counted the other way (xb, from x1 toward x0). The strands
            // therefore fan out under the body.
            const double xt = g.hx + t * n, xb = x1 + (x0 - x1) * t;
            cairo_new_path(cr);
            smoothOpen(cr, {{xt, T + 0.45 * B}, {(xt + xb) / 2 + 3, T + 1.0 * B}, {xb, -12}});
            inkLine(cr, 1.3, darker(b.fur, 0.3), 0.45);
        }
        cairo_restore(cr);
        // The paws are drawn after the clip is restored, so they sit over the hem and seem to peek
        // out from under the skirt.
        for (const double x : {g.fx + 0.3 * g.legW, g.hx + 0.1 * g.legW}) {
            cairo_new_path(cr);
            ellipse(cr, x, -0.3 * g.legW, 0.6 * g.legW, 0.32 * g.legW);
            inkFill(cr, b.fur, g.line * 0.8, -0.6 * g.legW, 0);
        }
    }
    if (b.coat == Coat::Fluffy) {
        // chest ruff: a fan of tufts under the head
        const Rgb ruff = (dogId == 11 || dogId == 5 || dogId == 3 || dogId == 8) ? white : lighter(b.fur, 0.2);
        const Pt c{g.fx + 0.26 * B, T + 0.22 * B};
        const double w = 0.3 * B;
        cairo_new_path(cr);
        turnedEllipse(cr, c.x, c.y, w * 0.85, w * 0.9, -0.3);
        for (int i = 0; i < 5; ++i) {
            // Five tufts spread over angles from -0.75 to about 0.77 radians around straight down.
            // Every odd tuft reaches 3 units lower, for a ragged edge.
            const double a = -0.75 + i * 0.38;
            const Pt base = c + Pt{std::sin(a) * w * 0.6, std::cos(a) * w * 0.5};
            const Pt tip = c + Pt{std::sin(a) * w * 1.0, std::cos(a) * w * 1.55 + (i % 2) * 3};
            taperedCurve(cr, base, lerp(base, tip, 0.35), lerp(base, tip, 0.7), tip, w * 0.55, 2.5);
        }
        // The body ellipse and all five tufts are on one path, so the ruff fills and outlines as a
        // single shape.
        inkFill(cr, ruff, g.line * 0.6, c.y - w, c.y + w * 1.5, 0.1, 0.12);
        for (int i = 0; i < 3; ++i) {
            const double x = c.x - w * 0.35 + i * w * 0.35;
            cairo_new_path(cr);
            smoothOpen(cr, {{x, c.y + w * 0.35}, {x + 2, c.y + w * 0.75}, {x - 1, c.y + w * 1.05}});
            inkLine(cr, 1.3, darker(ruff, 0.35), 0.45);
        }
    }
}

// The whole head: ears, skull, muzzle, mouth, eyes and the breed's
// markings on the face, in head-local units (origin at the skull centre).
} // namespace

Face faceFor(const Breed& b, double R)
{
    Face f;
    // All face measures scale with R and are in head-local units, with the skull centre at the
    // origin and +x toward the nose. For example, R = 40, muzzleLen = 0.5, muzzleW = 1, jowls = 0
    // gives mcx 17.2, mcy 17.6, mrx 25.2, mry about 12.5, and a nose at about (29.3, 11.1).
    f.mcx = R * (0.18 + 0.5 * b.muzzleLen);
    f.mcy = R * (0.40 + 0.08 * b.muzzleLen);
    f.mrx = R * (0.44 + 0.38 * b.muzzleLen) * b.muzzleW;
    // muzzleW widens mry only by its square root, so a wide muzzle does not get as deep as it gets
    // long.
    f.mry = R * 0.34 * (0.92 + 0.3 * b.jowls) * std::sqrt(b.muzzleW);
    f.nx = f.mcx + f.mrx * (0.28 + 0.4 * b.muzzleLen);
    f.ny = f.mcy - f.mry * 0.52;
    // Longer muzzles move both eyes back toward the skull. Each 0.1 of muzzleLen costs 0.008 R.
    const double shift = -0.08 * b.muzzleLen * R;
    f.eyeNear = {-0.30 * R + shift, -0.12 * R};
    f.eyeFar = {0.34 * R + shift, -0.15 * R};
    f.eyeRx = 0.215 * R * b.eyeScale;
    f.eyeRy = 0.25 * R * b.eyeScale;
    return f;
}

namespace {

void headPath(cairo_t* cr, const Breed& b, double R, const Face& f)
{
    const double j = b.jowls;
    ellipse(cr, 0, 0, R * b.skullW, R * 0.9);
    ellipse(cr, -0.42 * R, (0.32 + 0.2 * j) * R, 0.5 * R, 0.44 * R * (1 + 0.35 * j));
    ellipse(cr, 0.5 * R, (0.32 + 0.2 * j) * R, 0.48 * R, 0.42 * R * (1 + 0.35 * j));
    ellipse(cr, f.mcx, f.mcy, f.mrx, f.mry);
    if (j > 0.3) // hanging lips
        ellipse(cr, f.mcx - 0.05 * R, f.mcy + f.mry * 0.55, f.mrx * 0.85, f.mry * (0.5 + 0.4 * j));
}

void earPath(cairo_t* cr, const Breed& b, double R, bool nearSide)
{
    // Every x is multiplied by s, so one shape serves both sides. Near-side shapes come out at
    // negative x, on the left.
    const double s = nearSide ? -1 : 1; // near ear on the left
    const double l = b.earLen, w = b.earW;
    switch (b.ears) {
    case Ears::Floppy:
        smoothClosed(cr,
                     {{s * 0.42 * R, -0.86 * R},
                      {s * 0.90 * R, -0.66 * R},
                      {s * 1.14 * R * w, -0.12 * R},
                      {s * 1.08 * R * w, (0.46 * l + 0.12) * R},
                      {s * 0.80 * R, (0.66 * l + 0.08) * R},
                      {s * 0.64 * R, 0.14 * R * l},
                      {s * 0.58 * R, -0.45 * R}},
                     0.95);
        break;
    case Ears::Fluffy: {
        const Pt pts[] = {{s * 0.6 * R, -0.8 * R},
                          {s * 1.08 * R * w, -0.5 * R},
                          {s * 1.2 * R * w, (0.55 * l) * R},
                          {s * 0.86 * R, (0.85 * l) * R},
                          {s * 0.72 * R, 0.1 * R}};
        smoothClosed(cr, pts, 5, 0.9);
        // Curly ears get bumps along the same five outline points. Each side has its own seed, so
        // the two ears do not match bump for bump.
        if (b.coat == Coat::Curly)
            cloudAlong(cr, pts, 5, 0.17 * R, 0.2 * R, 0.5, nearSide ? 3 : 4);
        break;
    }
    case Ears::Prick:
    case Ears::Folded: {
        // The tip moves outward with ear width and upward with ear length. A Folded ear rises only
        // 70% as far. For example, w = 1, l = 1 puts a prick tip at x = 0.65 R, y = -1.6 R, and a
        // folded tip at y = -1.375 R.
        const double tipX = s * (0.55 + 0.45 * (w - 1) + 0.1) * R;
        const double tipY = -(0.85 + 0.75 * l * (b.ears == Ears::Folded ? 0.7 : 1.0)) * R;
        smoothClosed(cr,
                     {{s * 0.12 * R, -0.88 * R},
                      {lerp({s * 0.12 * R, -0.88 * R}, {tipX, tipY}, 0.55) + Pt{s * -0.06 * R, 0}},
                      {tipX, tipY},
                      {lerp({s * 0.86 * R * w, -0.30 * R}, {tipX, tipY}, 0.5) + Pt{s * 0.10 * R * w, 0}},
                      {s * 0.86 * R * w, -0.30 * R},
                      {s * 0.45 * R, -0.45 * R}},
                     0.45);
        break;
    }
    case Ears::Rose:
        // small flaps folded back and out at the top of the skull
        smoothClosed(cr,
                     {{s * 0.34 * R, -0.84 * R},
                      {s * 0.74 * R * w, -0.92 * R},
                      {s * 1.02 * R * w, -0.70 * R},
                      {s * 1.04 * R * w, -0.40 * R},
                      {s * 0.86 * R, -0.46 * R},
                      {s * 0.62 * R, -0.60 * R}},
                     0.7);
        break;
    }
}

void paintEar(cairo_t* cr, const Breed& b, double R, bool nearSide, double line)
{
    // The far ear is darkened by 0.12 so that it reads as farther away.
    const Rgb col = nearSide ? b.earCol : darker(b.earCol, 0.12);
    cairo_new_path(cr);
    earPath(cr, b, R, nearSide);
    inkFill(cr, col, line, -1.5 * R, R);
    const double s = nearSide ? -1 : 1;
    if (b.ears == Ears::Prick || b.ears == Ears::Folded) {
        // the pink inside of the ear
        cairo_save(cr);
        cairo_new_path(cr);
        earPath(cr, b, R, nearSide);
        cairo_clip(cr);
        const double l = b.earLen, w = b.earW;
        // This repeats earPath's tip formula exactly. If either changes, the inner ear and the
        // folded flap no longer meet the ear's tip.
        const Pt tip{s * (0.55 + 0.45 * (w - 1) + 0.1) * R, -(0.85 + 0.75 * l * (b.ears == Ears::Folded ? 0.7 : 1)) * R};
        cairo_new_path(cr);
        // The pink inside is a triangle reaching 80% of the way to the tip, clipped to the ear
        // outline so it cannot spill over the edge.
        smoothClosed(cr, {{s * 0.3 * R, -0.75 * R}, lerp({s * 0.3 * R, -0.75 * R}, tip, 0.8), {s * 0.72 * R * w, -0.4 * R}},
                     0.5);
        softFill(cr, nearSide ? innerEar : darker(innerEar, 0.15), tip.y, -0.4 * R);
        cairo_restore(cr);
        if (b.ears == Ears::Folded) {
            // the tip folds forward over the ear
            cairo_new_path(cr);
            const Pt base1 = lerp({s * 0.12 * R, -0.88 * R}, tip, 0.62), base2 = lerp({s * 0.86 * R * w, -0.3 * R}, tip, 0.58);
            // The flap hangs from points about 60% of the way up each side and bulges 0.32 R
            // downward. It is drawn outside the clip, so it may overlap the skull.
            smoothClosed(cr, {base1, base2, lerp(base1, base2, 0.5) + Pt{s * 0.06 * R, 0.32 * R}}, 0.5);
            inkFill(cr, darker(b.earCol, 0.1), line * 0.8, tip.y, base2.y + 0.3 * R);
        }
    } else if (b.ears == Ears::Fluffy && b.coat == Coat::Silky) {
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            const double x = s * (0.55 + i * 0.15) * R;
            smoothOpen(cr, {{x, -0.55 * R}, {x + s * 0.06 * R, 0.0}, {x - s * 0.02 * R, 0.6 * R * b.earLen}});
            inkLine(cr, line * 0.5, darker(b.earCol, 0.4), 0.5);
        }
    } else if (b.ears == Ears::Floppy && nearSide) {
        // a soft fold line down the ear
        cairo_new_path(cr);
        smoothOpen(cr, {{-0.76 * R, -0.5 * R}, {-0.9 * R, 0.0}, {-0.86 * R, 0.35 * R * b.earLen}});
        inkLine(cr, line * 0.6, darker(b.earCol, 0.45), 0.45);
    }
}

void paintEye(cairo_t* cr, const Breed& b, Pt c, double rx, double ry, double line)
{
    cairo_new_path(cr);
    ellipse(cr, c.x, c.y, rx, ry);
    inkFill(cr, white, line * 0.6, c.y - ry, c.y + ry, 0.0, 0.1);
    cairo_save(cr);
    cairo_new_path(cr);
    ellipse(cr, c.x, c.y, rx, ry);
    cairo_clip(cr);
    // The iris is 0.82 of the smaller radius and sits slightly below and toward the nose. It is
    // clipped to the eye white, so the edge of the eye hides any overhang.
    const double ir = std::min(rx, ry) * 0.82;
    const Pt ic = c + Pt{rx * 0.12, ry * 0.1};
    cairo_new_path(cr);
    cairo_arc(cr, ic.x, ic.y, ir, 0, 2 * M_PI);
    // The radial gradient's bright end is offset up-left of the iris centre, matching the side
    // where the larger catch-light sits.
    cairo_pattern_t* g = cairo_pattern_create_radial(ic.x - ir * 0.3, ic.y - ir * 0.3, ir * 0.1, ic.x, ic.y, ir);
    addStop(g, 0, lighter(b.eyeCol, 0.35));
    addStop(g, 1, darker(b.eyeCol, 0.35));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    cairo_arc(cr, ic.x, ic.y, ir * 0.58, 0, 2 * M_PI);
    setColor(cr, nearBlack);
    cairo_fill(cr);
    cairo_restore(cr);
    // two catch-lights make the eye look wet and friendly
    cairo_new_path(cr);
    // The catch-lights are drawn after the clip is restored, so they stay round even at the edge
    // of the eye.
    cairo_arc(cr, ic.x - ir * 0.38, ic.y - ir * 0.4, ir * 0.34, 0, 2 * M_PI);
    setColor(cr, pal::white);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, ic.x + ir * 0.35, ic.y + ir * 0.38, ir * 0.15, 0, 2 * M_PI);
    setColor(cr, pal::white, 0.9);
    cairo_fill(cr);
    // upper lid
    cairo_new_path(cr);
    // Cairo angles run clockwise with y pointing down, so 1.12 pi to 1.88 pi sweeps across the top
    // of the eye.
    cairo_arc(cr, c.x, c.y + ry * 0.1, rx * 1.02, M_PI * 1.12, M_PI * 1.88);
    inkLine(cr, line * 0.9);
    if (b.droopy) {
        cairo_new_path(cr);
        // A negative arc from 0.85 pi to 0.15 pi passes through 0.5 pi, the bottom of the eye.
        // This adds a lower rim.
        cairo_arc_negative(cr, c.x, c.y - ry * 0.15, rx * 1.0, M_PI * 0.85, M_PI * 0.15);
        inkLine(cr, line * 0.9, hex(0xC9605F), 0.9);
    }
}

void faceMarkings(cairo_t* cr, int dogId, const Breed& b, double R, const Face& f)
{
    // The three helpers each paint one soft-edged shape in head units. They depend on paintHead's
    // clip to the head outline to keep the marks on the face. muzzleIn scales the muzzle ellipse
    // by grow; values above 1 spread onto the cheeks.
    auto muzzleIn = [&](Rgb c, double grow) {
        cairo_new_path(cr);
        ellipse(cr, f.mcx, f.mcy + f.mry * 0.05, f.mrx * grow, f.mry * grow);
        softFill(cr, c, f.mcy - f.mry, f.mcy + f.mry, 0.1, 0.05);
    };
    auto blaze = [&](Rgb c, double w) {
        // A stripe from the forehead (0.02 R on either side of centre, widened by w) narrowing
        // down onto the top of the muzzle.
        cairo_new_path(cr);
        smoothClosed(cr,
                     {{0.02 * R, -0.95 * R},
                      {(0.02 + w) * R, -0.3 * R},
                      {f.mcx + f.mrx * 0.6, f.mcy - f.mry * 0.3},
                      {f.mcx - f.mrx * 0.6, f.mcy - f.mry * 0.1},
                      {(0.02 - w) * R, -0.3 * R}},
                     0.8);
        softFill(cr, c, -R, R, 0.05, 0.05);
    };
    auto patch = [&](Pt c, double rx, double ry, double a, Rgb col) {
        cairo_new_path(cr);
        turnedEllipse(cr, c.x, c.y, rx, ry, a);
        softFill(cr, col, c.y - ry, c.y + ry, 0.1, 0.1);
    };
    // The order matters inside each case: later patches cover earlier ones. For example, dog 8
    // paints its eye masks over the cheek patches, then the blaze and muzzle over both.
    switch (dogId) {
    case 1:
    case 7:
    case 15:
        muzzleIn(b.light, 0.95);
        break;
    case 2:
        muzzleIn(darker(b.fur, 0.25), 0.95);
        break;
    case 3:
        blaze(white, 0.12);
        muzzleIn(white, 1.0);
        break;
    case 4:
        muzzleIn(lighter(b.fur, 0.1), 0.9);
        break;
    case 5:
        blaze(white, 0.1);
        muzzleIn(white, 1.0);
        break;
    case 6:
        muzzleIn(b.light, 0.92);
        break;
    case 8: {
        const Rgb red = hex(0xB5652C), mask = hex(0x6A3C20);
        patch({-0.5 * R, -0.35 * R}, 0.55 * R, 0.5 * R, 0.3, red);
        patch({0.6 * R, -0.4 * R}, 0.45 * R, 0.45 * R, -0.3, red);
        patch(f.eyeNear, 0.3 * R, 0.28 * R, 0, mask);
        patch(f.eyeFar, 0.26 * R, 0.26 * R, 0, mask);
        blaze(white, 0.1);
        muzzleIn(white, 1.0);
        break;
    }
    case 9:
        // Twelve larger spots spread over the upper face, then the white muzzle, then six small
        // freckles within the muzzle's bounds on top of it.
        spots(cr, -R, -R, R, R * 0.2, 0.09 * R, 12, 19, nearBlack);
        muzzleIn(white, 0.9);
        spots(cr, f.mcx - f.mrx * 0.7, f.mcy - f.mry * 0.2, f.mcx + f.mrx * 0.6, f.mcy + f.mry * 0.6, 0.04 * R, 6, 23, nearBlack);
        break;
    case 10:
    case 17: {
        // black mask over the muzzle and round the eyes
        const Rgb mask = hex(0x3B302C);
        muzzleIn(mask, 1.08);
        if (dogId == 17)
            blaze(white, 0.06);
        cairo_new_path(cr);
        smoothOpen(cr, {{f.mcx - f.mrx * 0.2, -0.35 * R}, {f.mcx, -0.1 * R}, {f.mcx + f.mrx * 0.3, -0.32 * R}});
        inkLine(cr, 2.2, darker(b.fur, 0.5), 0.6); // forehead wrinkle
        break;
    }
    case 11: {
        // husky mask: dark cap and cheeks, white face
        const Rgb cap = darker(b.fur, 0.15);
        cairo_new_path(cr);
        smoothClosed(cr,
                     {{-0.95 * R, -0.1 * R},
                      {-0.6 * R, 0.45 * R},
                      {0.0, 0.0},
                      {0.7 * R, 0.4 * R},
                      {1.0 * R, -0.1 * R},
                      {0.2 * R, -1.0 * R}},
                     0.7);
        // The white face shape runs through the origin. The dark cap painted next covers its upper
        // half.
        softFill(cr, white, -R, R);
        cairo_new_path(cr);
        smoothClosed(cr,
                     {{-0.8 * R, -0.5 * R},
                      {-0.28 * R, -0.38 * R},
                      {0.05 * R, -0.2 * R},
                      {0.38 * R, -0.4 * R},
                      {0.85 * R, -0.5 * R},
                      {0.2 * R, -1.0 * R}},
                     0.8);
        softFill(cr, cap, -R, 0);
        // Two small white dots 0.32 R above each eye form the husky's eyebrow spots.
        patch({f.eyeNear.x + 0.02 * R, f.eyeNear.y - 0.32 * R}, 0.09 * R, 0.06 * R, 0.2, white);
        patch({f.eyeFar.x - 0.02 * R, f.eyeFar.y - 0.32 * R}, 0.08 * R, 0.055 * R, -0.2, white);
        muzzleIn(white, 1.0);
        break;
    }
    case 12:
    case 14:
        blaze(white, 0.1);
        muzzleIn(white, 1.0);
        break;
    case 13:
        muzzleIn(b.light, 0.95);
        break;
    case 16: {
        const Rgb gold = hex(0xDDAE6C);
        patch({-0.4 * R, -0.35 * R}, 0.42 * R, 0.5 * R, 0.2, gold);
        patch({0.45 * R, -0.4 * R}, 0.4 * R, 0.45 * R, -0.2, gold);
        blaze(white, 0.14);
        muzzleIn(b.light, 0.95);
        break;
    }
    case 18:
        patch({-0.45 * R, -0.3 * R}, 0.45 * R, 0.5 * R, 0.3, hex(0xD59A60));
        muzzleIn(white, 0.9);
        break;
    case 19: {
        const Rgb tan = hex(0xC47E3E);
        patch({-0.55 * R, -0.4 * R}, 0.48 * R, 0.5 * R, 0.4, tan);
        patch({0.6 * R, -0.42 * R}, 0.42 * R, 0.45 * R, -0.4, tan);
        muzzleIn(white, 0.95);
        break;
    }
    default:
        break;
    }
}

void paintHead(cairo_t* cr, int dogId, const Geo& g, const Breed& b)
{
    const double R = g.R, line = g.line;
    // Everything in the head is drawn in head-local units after translating to g.head and turning
    // by headTilt. dogHead reports g.head, the centre of this frame.
    const Face f = faceFor(b, R);
    cairo_save(cr);
    cairo_translate(cr, g.head.x, g.head.y);
    cairo_rotate(cr, headTilt);

    // upright ears both stand behind the skull; hanging ones only the far one
    paintEar(cr, b, R, false, line);
    // The near ear is drawn here only when upright, so it stands behind the skull too. Hanging
    // ears draw it last, over the side of the head.
    if (b.ears == Ears::Prick || b.ears == Ears::Folded)
        paintEar(cr, b, R, true, line);

    cairo_new_path(cr);
    headPath(cr, b, R, f);
    if (b.coat == Coat::Curly) { // topknot
        // The curly topknot is added to the head's path before the fill, so skull and topknot fill
        // and outline as one shape.
        const Pt top[] = {{-0.55 * R, -0.7 * R}, {0.0, -1.05 * R}, {0.55 * R, -0.72 * R}, {0.0, -0.5 * R}};
        cloudAlong(cr, top, 4, 0.26 * R, 0.2 * R, 0.4, 11);
    }
    inkFill(cr, b.fur, line, -R, R * 0.9);
    cairo_save(cr);
    cairo_new_path(cr);
    headPath(cr, b, R, f);
    // The outline is traced a second time as a clip. Face markings and the dome shading are
    // confined to the head, so the 4R square below only colours inside it.
    cairo_clip(cr);
    faceMarkings(cr, dogId, b, R, f);
    // a soft shade under the skull's dome, light on the forehead
    cairo_new_path(cr);
    cairo_rectangle(cr, -2 * R, -2 * R, 4 * R, 4 * R);
    cairo_pattern_t* sh = cairo_pattern_create_radial(-0.3 * R, -0.5 * R, 0.1 * R, 0, 0, 1.6 * R);
    addStop(sh, 0, pal::white, 0.22);
    addStop(sh, 0.5, pal::white, 0.0);
    addStop(sh, 1, pal::cocoa, 0.2);
    cairo_set_source(cr, sh);
    cairo_fill(cr);
    cairo_pattern_destroy(sh);
    cairo_restore(cr);

    // the stop between skull and muzzle, and the muzzle's upper edge
    cairo_new_path(cr);
    // The arc sweeps from 1.18 pi to 1.62 pi along the top of the muzzle ellipse, marking where
    // the muzzle meets the skull.
    cairo_arc(cr, f.mcx, f.mcy + f.mry * 0.1, f.mrx * 0.96, M_PI * 1.18, M_PI * 1.62);
    inkLine(cr, line * 0.55, darker(b.fur, 0.5), 0.45);

    if (b.coat == Coat::Curly) {
        for (int i = 0; i < 5; ++i) {
            cairo_new_path(cr);
            cairo_arc(cr, -0.35 * R + i * 0.17 * R, -0.78 * R + (i % 2) * 0.08 * R, 0.07 * R, 0.3, 2.6);
            inkLine(cr, 1.3, darker(b.fur, 0.35), 0.6);
        }
    }

    // mouth: open and smiling with the tongue out, or a closed smile
    const double mx = f.nx, my = f.ny + 0.18 * R;
    if (b.tongue) {
        cairo_new_path(cr);
        smoothClosed(cr,
                     {{mx - 0.30 * R, my + 0.02 * R},
                      {mx + 0.22 * R, my + 0.02 * R},
                      {mx + 0.12 * R, my + 0.24 * R},
                      {mx - 0.05 * R, my + 0.30 * R},
                      {mx - 0.24 * R, my + 0.2 * R}},
                     0.8);
        inkFill(cr, mouthCol, line * 0.8, my, my + 0.3 * R, 0.05, 0.2);
        cairo_new_path(cr);
        smoothClosed(cr,
                     {{mx - 0.18 * R, my + 0.12 * R},
                      {mx + 0.1 * R, my + 0.1 * R},
                      {mx + 0.1 * R, my + 0.36 * R},
                      {mx - 0.04 * R, my + 0.44 * R},
                      {mx - 0.18 * R, my + 0.34 * R}},
                     0.9);
        inkFill(cr, tongueCol, line * 0.8, my, my + 0.45 * R, 0.2, 0.15);
        cairo_new_path(cr);
        smoothOpen(cr, {{mx - 0.04 * R, my + 0.16 * R}, {mx - 0.04 * R, my + 0.32 * R}});
        inkLine(cr, line * 0.6, darker(tongueCol, 0.4), 0.8);
    }
    cairo_new_path(cr);
    // The two arcs meet at (mx, my - 0.04R), and the line down from the nose also ends there. All
    // three lines share one stroke.
    smoothOpen(cr, {{mx - 0.34 * R, my - 0.04 * R}, {mx - 0.16 * R, my + 0.04 * R}, {mx, my - 0.04 * R}});
    smoothOpen(cr, {{mx, my - 0.04 * R}, {mx + 0.14 * R, my + 0.03 * R}, {mx + 0.27 * R, my - 0.05 * R}});
    cairo_move_to(cr, f.nx, f.ny + 0.1 * R);
    cairo_line_to(cr, mx, my - 0.04 * R);
    inkLine(cr, line * 0.8);

    if (dogId == 18) {
        // the bulldog's roll over the nose and two teeth of the underbite
        cairo_new_path(cr);
        smoothOpen(cr, {{f.nx - 0.34 * R, f.ny - 0.12 * R}, {f.nx, f.ny - 0.3 * R}, {f.nx + 0.32 * R, f.ny - 0.14 * R}});
        inkLine(cr, line * 0.8, darker(b.fur, 0.45), 0.7);
        for (const double dx : {-0.17, 0.13}) {
            cairo_new_path(cr);
            // Teeth sit 0.17 R before and 0.13 R past the mouth centre, pointing up from the lip
            // line.
            smoothClosed(cr, {{mx + dx * R - 0.05 * R, my + 0.03 * R}, {mx + dx * R, my - 0.09 * R}, {mx + dx * R + 0.05 * R, my + 0.03 * R}}, 0.3);
            inkFill(cr, pal::white, line * 0.5, my - 0.1 * R, my + 0.03 * R, 0, 0.1);
        }
    }

    if (b.coat == Coat::Wiry) {
        // beard and bushy brows in the pale furnishings
        cairo_new_path(cr);
        smoothClosed(cr,
                     {{f.mcx - f.mrx * 0.9, f.mcy},
                      {f.mcx + f.mrx * 0.95, f.mcy - f.mry * 0.1},
                      {f.mcx + f.mrx * 0.8, f.mcy + f.mry * 1.6},
                      {f.mcx + f.mrx * 0.3, f.mcy + f.mry * 2.1},
                      {f.mcx - f.mrx * 0.2, f.mcy + f.mry * 1.9},
                      {f.mcx - f.mrx * 0.8, f.mcy + f.mry * 1.3}},
                     0.6);
        // The beard is drawn after the mouth, so on wiry dogs it covers the mouth lines under the
        // muzzle.
        inkFill(cr, b.light, line * 0.8, f.mcy, f.mcy + f.mry * 2);
        for (int i = 0; i < 5; ++i) {
            cairo_new_path(cr);
            const double x = f.mcx - f.mrx * 0.5 + i * f.mrx * 0.28;
            smoothOpen(cr, {{x, f.mcy + f.mry * 0.7}, {x + 1, f.mcy + f.mry * 1.3}, {x - 1, f.mcy + f.mry * 1.7}});
            inkLine(cr, 1.2, darker(b.light, 0.35), 0.6);
        }
    }

    // nose
    cairo_new_path(cr);
    // Short-muzzled breeds (muzzleLen below 0.2) get a nose 15% narrower.
    const double nw = 0.36 * R * (b.muzzleLen < 0.2 ? 0.85 : 1.0), nh = 0.24 * R;
    smoothClosed(cr,
                 {{f.nx - nw / 2, f.ny - nh * 0.35},
                  {f.nx, f.ny - nh * 0.55},
                  {f.nx + nw / 2, f.ny - nh * 0.35},
                  {f.nx + nw * 0.12, f.ny + nh * 0.45},
                  {f.nx - nw * 0.12, f.ny + nh * 0.45}},
                 0.9);
    inkFill(cr, b.noseCol, line * 0.7, f.ny - nh / 2, f.ny + nh / 2, 0.3, 0.1);
    cairo_new_path(cr);
    ellipse(cr, f.nx - nw * 0.15, f.ny - nh * 0.25, nw * 0.16, nh * 0.12);
    setColor(cr, pal::white, 0.7);
    cairo_fill(cr);

    // eyes and brows
    paintEye(cr, b, f.eyeFar, f.eyeRx * 0.86, f.eyeRy, line);
    paintEye(cr, b, f.eyeNear, f.eyeRx, f.eyeRy, line);
    if (b.coat == Coat::Wiry) {
        for (const Pt e : {f.eyeNear, f.eyeFar}) {
            cairo_new_path(cr);
            smoothClosed(cr,
                         {{e.x - 0.28 * R, e.y - 0.2 * R},
                          {e.x + 0.05 * R, e.y - 0.42 * R},
                          {e.x + 0.3 * R, e.y - 0.3 * R},
                          {e.x + 0.34 * R, e.y - 0.14 * R},
                          {e.x, e.y - 0.22 * R}},
                         0.6);
            inkFill(cr, b.light, line * 0.6, e.y - 0.4 * R, e.y);
        }
    } else {
        // Dogs 12, 14 and 5 get a separate fixed brow colour. All others get their fur darkened by
        // 0.45.
        const Rgb brow = (dogId == 12 || dogId == 14 || dogId == 5) ? hex(0xC98A4A) : darker(b.fur, 0.45);
        for (const Pt e : {f.eyeNear, f.eyeFar}) {
            cairo_new_path(cr);
            const double top = e.y - f.eyeRy - 0.1 * R;
            smoothOpen(cr, {{e.x - 0.16 * R, top + 0.04 * R}, {e.x, top - 0.03 * R}, {e.x + 0.14 * R, top + 0.02 * R}});
            inkLine(cr, line * 1.1, brow, 0.85);
        }
    }
    // rosy cheeks
    for (const Pt e : {f.eyeNear, f.eyeFar}) {
        cairo_new_path(cr);
        // The near eye sits at negative x, so its cheek shifts 0.08 R outward. The far cheek
        // shifts 0.12 R outward on the other side.
        ellipse(cr, e.x + (e.x < 0 ? -0.08 : 0.12) * R, e.y + 0.36 * R, 0.12 * R, 0.07 * R);
        setColor(cr, hex(0xF29E8E), 0.45);
        cairo_fill(cr);
    }

    // near ear over the side of the head
    if (b.ears == Ears::Floppy || b.ears == Ears::Fluffy || b.ears == Ears::Rose)
        paintEar(cr, b, R, true, line);
    // Pairs with the save before the translate and rotate, so nothing drawn later is in head
    // space.
    cairo_restore(cr);
}

} // namespace

Geo dogGeometry(const Breed& b)
{
    Geo g;
    // All lengths are in model units, with the ground at y = 0 and the body centred on x = 0.
    g.legLen = b.legLen;
    g.bodyH = b.bodyH;
    g.legW = b.legW;
    g.hx = -b.bodyLen / 2;
    g.fx = b.bodyLen / 2;
    // The top of the back sits a leg plus a body height above the ground. For example, legLen 40
    // and bodyH 50 give topY = -90.
    g.topY = -(b.legLen + b.bodyH);
    g.R = b.headR * 1.3; // cartoon dogs: big heads, big eyes
    // Worked example: bodyLen 120, bodyH 50, headR 30, neck 1. This gives R = 39 and up = 2.5 +
    // 19.5 = 22, so the head centre is (60 + 12.5 + 5.85, -90 - 22) = (78.35, -112).
    const double up = b.bodyH * 0.05 + g.R * 0.5 * b.neck;
    g.head = {g.fx + b.bodyH * 0.25 + g.R * 0.15 * b.neck, g.topY - up};
    // The head sits low on the shoulders, so the collar shows just under the
    // chin, seen edge-on: higher at the back of the neck, lower at the throat.
    g.collar = g.head + Pt{-0.2 * g.R, (0.86 + 0.15 * b.jowls) * g.R};
    g.collarAngle = 0.45;
    g.collarLen = g.R * 1.25;
    g.line = 3.0;
    return g;
}

void torsoPath(cairo_t* cr, const Geo& g, const Breed& b)
{
    // The nine torso points are joined into one smooth closed curve at tension 0.95.
    const auto t = torsoPoints(g, b);
    smoothClosed(cr, t.data(), int(t.size()), 0.95);
}

void bodyPath(cairo_t* cr, const Geo& g, const Breed& b)
{
    // Torso, neck, near front leg and near hind leg are all appended to one path. On curly dogs
    // the body clip pieces are added too, so one fill or clip covers the whole near silhouette.
    torsoPath(cr, g, b);
    const auto n = neckPoints(g);
    smoothClosed(cr, n.data(), int(n.size()), 0.8);
    frontLeg(cr, g, 0, 0);
    hindLeg(cr, g, 0, 0);
    if (b.coat == Coat::Curly)
        poodleClip(cr, g, Clip::Body, 0);
}

namespace {

void paintDogModel(cairo_t* cr, int dogId, bool dressed)
{
    // Painting follows back-to-front order: everything drawn later covers what came before. The
    // whole dog is built in model units, and callers scale and position it.
    const Breed b = dogBreed(dogId);
    const Geo g = dogGeometry(b);
    const double T = g.topY;

    // The ground shadow is centred between the leg columns and reaches 0.55 B past each end of the
    // body.
    groundShadow(cr, (g.hx + g.fx) / 2, -2, (g.fx - g.hx) / 2 + g.bodyH * 0.55, 7);

    if (!tailInFront(b))
        paintTail(cr, g, b, dogId);

    // far legs, a shade darker and a little offset
    const Rgb farCol = darker(b.fur, 0.18);
    // Pass 0 draws the far front leg and pass 1 the far hind leg. Each is shifted by about one leg
    // width and raised 2 units, then filled darker by 0.18.
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        if (i == 0)
            frontLeg(cr, g, 0.8 * g.legW, -2);
        else
            hindLeg(cr, g, 0.9 * g.legW, -2);
        if (b.coat == Coat::Curly)
            poodleClip(cr, g, i == 0 ? Clip::FarFront : Clip::FarHind, (i == 0 ? 0.8 : 0.9) * g.legW);
        inkFill(cr, farCol, g.line, T, 0);
        cairo_save(cr);
        cairo_new_path(cr);
        // The same leg is traced again as a clip, so the far-leg socks and spots can only land on
        // that leg.
        if (i == 0)
            frontLeg(cr, g, 0.8 * g.legW, -2);
        else
            hindLeg(cr, g, 0.9 * g.legW, -2);
        cairo_clip(cr);
        // These dog ids match the socks and spots bodyMarkings gives the near legs, darkened by
        // 0.12 to match the far-leg shade.
        if (dogId == 3 || dogId == 11 || dogId == 12 || dogId == 14)
            socks(cr, g, darker(white, 0.12), g.legLen * 0.75 + 4);
        else if (dogId == 5 || dogId == 13)
            socks(cr, g, darker(dogId == 13 ? b.light : white, 0.12), g.legLen * 0.5);
        else if (dogId == 4 || dogId == 17)
            socks(cr, g, darker(white, 0.12), 10);
        else if (dogId == 9)
            spots(cr, g.hx - 40, -g.legLen, g.fx + 60, 0, 3.5, 10, 31, nearBlack);
        cairo_restore(cr);
    }

    // body silhouette: torso, neck, near legs
    cairo_new_path(cr);
    bodyPath(cr, g, b);
    // The fill's vertical span runs from 10 above the back to the ground, matching the shade
    // gradient below.
    inkFill(cr, b.fur, g.line, T - 10, 0);
    cairo_save(cr);
    cairo_new_path(cr);
    bodyPath(cr, g, b);
    cairo_clip(cr);
    bodyMarkings(cr, dogId, g, b);
    // light along the back, shade towards the belly and feet
    cairo_new_path(cr);
    cairo_rectangle(cr, g.hx - 200, T - 200, 600, 400);
    // A vertical gradient from just above the back (T - 10) down to the ground. It brightens the
    // top quarter, leaves the middle clear, and darkens toward the feet. The 600 by 400 rectangle
    // only has to cover the clipped body.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, T - 10, 0, 0);
    addStop(shade, 0.0, pal::white, 0.22);
    addStop(shade, 0.25, pal::white, 0.0);
    addStop(shade, 0.7, pal::cocoa, 0.0);
    addStop(shade, 1.0, pal::cocoa, 0.16);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);

    // inner contours: the thigh, the elbow and the toes
    const double B = g.bodyH, L = g.legLen, w = g.legW;
    cairo_new_path(cr);
    // This is all one stroke: the thigh curve, the elbow line, and four short toe lines, two per
    // near paw.
    smoothOpen(cr, {{g.hx + 0.28 * B, T + 0.3 * B}, {g.hx + 0.46 * B, T + 0.65 * B}, {g.hx + 0.3 * B, T + 0.95 * B}});
    smoothOpen(cr, {{g.fx - 0.5 * w, T + 0.75 * B}, {g.fx - 0.52 * w, -0.5 * L}});
    for (const double x : {g.fx + 0.1 * w, g.fx + 0.45 * w, g.hx - 0.1 * w, g.hx + 0.25 * w}) {
        cairo_move_to(cr, x, -0.45 * w);
        cairo_line_to(cr, x + 1, -0.12 * w);
    }
    inkLine(cr, g.line * 0.75, pal::cocoa, 0.85);

    if (tailInFront(b))
        paintTail(cr, g, b, dogId);

    // Coat extras come after the tail and contours, so a silky skirt or fluffy ruff covers them.
    coatExtras(cr, dogId, g, b);

    if (dressed)
        paintOutfitBody(cr, dogId, g, b);

    // everyday collar with a name tag
    if (!(dressed && outfitHidesCollar(dogId))) {
        // Colours are picked by dogId % 5, so ids cycle through the five. For example, dog 7 gets
        // index 2.
        static constexpr Rgb collars[] = {hex(0xE0473B), hex(0xF29E4C), hex(0x5FA044), hex(0x4E8FD0),
                                          hex(0xD9568C)};
        cairo_save(cr);
        cairo_translate(cr, g.collar.x, g.collar.y);
        cairo_rotate(cr, g.collarAngle);
        cairo_new_path(cr);
        // Drawn in the collar's own rotated frame: a 9-unit-tall band, collarLen long, centred on
        // the collar point.
        roundedRect(cr, -g.collarLen / 2, -4.5, g.collarLen, 9, 4.5);
        inkFill(cr, collars[dogId % 5], g.line * 0.8, -5, 5, 0.3, 0.2);
        cairo_restore(cr);
        // The tag hangs 22% of collarLen along the collar's slope from its centre, then 8 units
        // lower. For example, with collarLen 48.75 and angle 0.45 the offset is about (9.6, 4.6) +
        // (0, 8).
        const Pt tag = g.collar + Pt{std::cos(g.collarAngle), std::sin(g.collarAngle)} * (g.collarLen * 0.22) +
                       Pt{0, 8};
        cairo_new_path(cr);
        cairo_arc(cr, tag.x, tag.y, 6, 0, 2 * M_PI);
        inkFill(cr, pal::gold, g.line * 0.7, tag.y - 6, tag.y + 6, 0.4, 0.2);
    }
    if (dressed)
        paintOutfitNeck(cr, dogId, g, b);

    // The head comes after body, collar and neck outfit, so it covers the top of the neck and
    // collar.
    paintHead(cr, dogId, g, b);
    if (dogId == 16)
        paintTopknot(cr, g, b, dressed);
    if (dressed)
        paintOutfitHead(cr, dogId, g, b);
}

// The mapping from model units to a dog's picture: uniform scale first, then translation by dx and
// dy.
struct Fit {
    double scale, dx, dy;
};

cairo_rectangle_t inkBox(int dogId, bool dressed)
{
    // A recording surface created with no extents is unbounded, so nothing the dog draws is cut
    // off before its ink extents are measured. The box is in unscaled model units.
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(rec);
    paintDogModel(cr, dogId, dressed);
    cairo_destroy(cr);
    cairo_rectangle_t r{};
    cairo_recording_surface_ink_extents(rec, &r.x, &r.y, &r.width, &r.height);
    cairo_surface_destroy(rec);
    return r;
}

// One transform for both pictures of a dog, so the dressed one lies exactly
// over the plain one: the plain dog leaves room above for a hat, and the
// dressed dog (hat and all) still fits the picture.
const Fit& fitFor(int dogId)
{
    // One slot per dog id, with index 0 unused. Callers must pass an id already clamped to
    // 1..kDogCount. call_once computes each fit once, on first use, even when several threads ask
    // at the same time.
    static Fit fits[kDogCount + 1];
    static std::once_flag once[kDogCount + 1];
    std::call_once(once[dogId], [dogId] {
        const cairo_rectangle_t plain = inkBox(dogId, false), dressed = inkBox(dogId, true);
        // The union of the plain and dressed boxes. A hat on the dressed dog widens this box, so
        // the plain dog is placed to leave room for it.
        const double x0 = std::min(plain.x, dressed.x), x1 = std::max(plain.x + plain.width, dressed.x + dressed.width);
        const double y0 = std::min(plain.y, dressed.y), y1 = std::max(plain.y + plain.height, dressed.y + dressed.height);
        const double W = dogWidth(dogId), H = dogHeight(dogId);
        const Breed b = dogBreed(dogId);
        // The smallest of three limits wins: width with 8 units of margin, height with 4, and the
        // plain dog at 82% of H. For example, a union of 320 by 270, a plain height of 250 and a
        // 200 by 160 picture give min(0.6, 0.578, 0.525) = 0.525, before b.size scales it further.
        double s = std::min({(W - 8) / (x1 - x0), (H - 4) / (y1 - y0), H * 0.82 / plain.height});
        s *= b.size;
        // This centres the union box on x = 0 and puts its lowest ink at y = -1. For example, x0 =
        // -150, x1 = 170, y1 = 10, s = 0.525 gives dx = -5.25 and dy = -6.25.
        fits[dogId] = {s, -(x0 + x1) / 2 * s, -y1 * s - 1};
    });
    return fits[dogId];
}

} // namespace
} // namespace dogmodel

void paintDog(cairo_t* cr, int dogId, bool dressed)
{
    // Clamping keeps the id inside fitFor's arrays. For example, 0 becomes 1 and anything above
    // kDogCount becomes kDogCount.
    dogId = std::clamp(dogId, 1, kDogCount);
    const dogmodel::Fit& f = dogmodel::fitFor(dogId);
    cairo_save(cr);
    cairo_translate(cr, f.dx, f.dy);
    cairo_scale(cr, f.scale, f.scale);
    dogmodel::paintDogModel(cr, dogId, dressed);
    cairo_restore(cr);
}

HeadSpot dogHead(int dogId)
{
    dogId = std::clamp(dogId, 1, kDogCount);
    const dogmodel::Fit& f = dogmodel::fitFor(dogId);
    const dogmodel::Geo g = dogmodel::dogGeometry(dogmodel::dogBreed(dogId));
    // The head centre and radius go through the same scale and translate as paintDog. headTilt
    // turns the head around that centre, so the centre itself is not affected.
    return {f.dx + g.head.x * f.scale, f.dy + g.head.y * f.scale, g.R * f.scale};
}

} // namespace artgen
