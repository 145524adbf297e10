// Board images: the chips as game pieces, bonus chips, cells, chains, the
// wooden border pieces and piece glows.
#include "Painters.h"
#include "chips.h"

#include <cmath>

namespace artgen {

namespace {

// Deterministic scatter for grain and cracks.
struct Lcg {
    // The generator's whole state; seeding it with the same value always replays the same
    // sequence, so grain and cracks come out identical on every run.
    unsigned state;
    double next()
    {
        // Unsigned arithmetic wraps modulo 2^32, so the update needs no masking.
        state = state * 1664525u + 1013904223u;
        // Keeps the top 24 of the 32 bits and scales them into [0, 1); the largest state gives
        // 16777215 / 16777216, just under 1.
        return (state >> 8) / double(1u << 24);
    }
};

// Moves the origin so that a size x size drawing sits centred: a 42-px canvas with size 40 shifts
// by (1, 1); a smaller canvas gives a negative shift.
void centreIn(Canvas& c, double size)
{
    cairo_translate(c.cr, (c.width - size) / 2, (c.height - size) / 2);
}

void bomb(cairo_t* cr, int strength)
{
    // The body grows with strength: radius 12.3 at strength 1, 14.9 at strength 3.
    const double r = 11 + strength * 1.3;
    // The mix weight (strength - 1) / 2 runs 0, 0.5, 1 over strengths 1..3.
    const Rgb body = mix(hex(0x34405A), hex(0x5A3A6A), (strength - 1) / 2.0);
    cairo_new_path(cr);
    // Circle and cap rectangle go into one path so that paintShape fills them as a single shape
    // within the box around the circle.
    cairo_arc(cr, 19, 24, r, 0, 2 * M_PI);
    // the fuse cap
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, 22, 24 - r - 3.5, 7, 6);
    paintShape(cr, {body, 2.0, 0.6}, 19 - r, 24 - r, 19 + r, 24 + r);
    // fuse and its flame
    cairo_new_path(cr);
    cairo_move_to(cr, 25.5, 24 - r - 3);
    cairo_curve_to(cr, 28, 24 - r - 8, 33, 24 - r - 5, 33, 24 - r - 9);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // The flame sits one unit above the fuse's end point at (33, 24 - r - 9).
    const double fx = 33, fy = 24 - r - 10;
    // The gradient's outer radius equals the disc's radius below, so the flame fades to
    // transparent exactly at its edge.
    cairo_pattern_t* glow = cairo_pattern_create_radial(fx, fy, 0, fx, fy, 5 + strength);
    addStop(glow, 0, pal::white, 1);
    addStop(glow, 0.35, pal::gold, 1);
    addStop(glow, 1, pal::sunset, 0);
    cairo_arc(cr, fx, fy, 5 + strength, 0, 2 * M_PI);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // strength rings on the body
    for (int i = 0; i < strength; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 19, 24, r - 3.5 - i * 2.6, M_PI * 0.15, M_PI * 0.85);
        setColor(cr, mix(pal::gold, pal::white, i * 0.3), 0.95);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void crossArrows(cairo_t* cr, int strength)
{
    const Rgb base = mix(hex(0x3FA7E0), hex(0x7EE0F0), (strength - 1) / 2.0);
    cairo_save(cr);
    cairo_translate(cr, 20, 21);
    cairo_new_path(cr);
    for (int k = 0; k < 4; ++k) {
        // Each arrow is rotated from the same base transform. The saved state does not hold the
        // path, so the built outline survives the restore while the rotations never add up.
        cairo_save(cr);
        cairo_rotate(cr, k * M_PI / 2);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -2.6, 0);
        cairo_line_to(cr, -2.6, -10);
        cairo_line_to(cr, -6.8, -10);
        cairo_line_to(cr, 0, -17.5);
        cairo_line_to(cr, 6.8, -10);
        cairo_line_to(cr, 2.6, -10);
        cairo_line_to(cr, 2.6, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 5.5, 0, 2 * M_PI);
    // Restored before paintShape so that its box (2, 3, 38, 39) is read in the chip's own
    // coordinates, not those around (20, 21).
    cairo_restore(cr);
    paintShape(cr, {base, 2.0, 0.5}, 2, 3, 38, 39);
    for (int i = 0; i < strength; ++i) {
        cairo_new_path(cr);
        // Ring radii 3, 6.2 and 9.4 for strengths 1..3; the innermost is gold, the others white.
        cairo_arc(cr, 20, 21, 3 + i * 3.2, 0, 2 * M_PI);
        setColor(cr, i == 0 ? pal::gold : pal::white, 0.9);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
}

// Body spans x 6..33, y 9..34; the puzzle chip builds the path a second time rather than relying
// on what paintShape leaves behind.
void jigsawPath(cairo_t* cr)
{
    // a square body with a knob on top and right, sockets left and bottom
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 9);
    cairo_line_to(cr, 15, 9);
    cairo_arc(cr, 20, 6.5, 5, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(cr, 33, 9);
    cairo_line_to(cr, 33, 17);
    cairo_arc(cr, 35.5, 21.5, 4.6, -M_PI * 0.7, M_PI * 0.7);
    cairo_line_to(cr, 33, 34);
    cairo_line_to(cr, 24, 34);
    // arc_negative sweeps from 0 back to π through the upward direction, so the socket bites into
    // the body instead of bulging out; the left socket does the same toward +x.
    cairo_arc_negative(cr, 19.5, 34, 4.2, 0, M_PI);
    cairo_line_to(cr, 6, 34);
    cairo_line_to(cr, 6, 26);
    cairo_arc_negative(cr, 6, 21.5, 4.2, M_PI / 2, -M_PI / 2);
    cairo_close_path(cr);
}

// A fixed seed per tile kind keeps the cracks the same on every run. Each layer starts within ±4
// px of (21, 21) and has 5 + 2·layer arms of four 4–7 px segments, each turning by up to ±0.4 rad.
void cracks(cairo_t* cr, unsigned seed, int layers, double alpha)
{
    Lcg rng{seed};
    for (int layer = 0; layer < layers; ++layer) {
        const double cx = 21 + (rng.next() - 0.5) * 8, cy = 21 + (rng.next() - 0.5) * 8;
        const int arms = 5 + layer * 2;
        for (int a = 0; a < arms; ++a) {
            double ang = a * 2 * M_PI / arms + rng.next() * 0.6;
            double x = cx, y = cy;
            cairo_move_to(cr, x, y);
            for (int s = 0; s < 4; ++s) {
                ang += (rng.next() - 0.5) * 0.8;
                x += std::cos(ang) * (4 + rng.next() * 3);
                y += std::sin(ang) * (4 + rng.next() * 3);
                cairo_line_to(cr, x, y);
            }
        }
        setColor(cr, pal::white, alpha);
        cairo_set_line_width(cr, 1.6 - layer * 0.3);
        // All arms of a layer are one path: a wide white stroke, then a thin blue-grey line down
        // its middle.
        cairo_stroke_preserve(cr);
        setColor(cr, hex(0x4A6A80), alpha * 0.7);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
}

void cellBase(Canvas& c, Rgb top, Rgb bottom, double alpha)
{
    cairo_t* cr = c.cr;
    roundedRect(cr, 2, 2, 38, 38, 6);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 2, 0, 40);
    addStop(g, 0, top, alpha);
    addStop(g, 1, bottom, alpha);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, darker(bottom, 0.35), 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Kinds: 0 is a dashed outline only, 1 a plain cell, 2 and 3 breakable ice, with 3 cracked more
// heavily. alt swaps colours only, so kind 0 looks the same in both sets.
void tileKind(Canvas& c, int kind, bool alt)
{
    cairo_t* cr = c.cr;
    if (kind == 0) {
        roundedRect(cr, 3, 3, 36, 36, 6);
        const double dash[] = {4, 3};
        cairo_set_dash(cr, dash, 2, 0);
        setColor(cr, pal::cocoa, 0.7);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // Clears the dash again; without this, every later stroke on this context would come out
        // dashed.
        cairo_set_dash(cr, nullptr, 0, 0);
        return;
    }
    const Rgb light = alt ? hex(0xE9F3D8) : pal::cream;
    const Rgb shade = alt ? hex(0xC9DDB0) : pal::sand;
    if (kind == 1) {
        cellBase(c, light, shade, 0.92);
        return;
    }
    // breakable: ice blue glass over the cell, cracks thicker with two hits
    const Rgb ice = alt ? hex(0xB6E3C9) : hex(0xA9DAF0);
    cellBase(c, lighter(ice, 0.4), ice, 0.95);
    roundedRect(cr, 5, 5, 32, 14, 5);
    setColor(cr, pal::white, 0.35);
    cairo_fill(cr);
    // Seeds 79 (kind 2) and 110 (kind 3); kind 3 gets two crack layers, stronger alpha and an
    // extra white rim.
    cracks(cr, 17u + kind * 31u, kind == 3 ? 2 : 1, kind == 3 ? 0.95 : 0.8);
    if (kind == 3) {
        roundedRect(cr, 4, 4, 34, 34, 5);
        setColor(cr, pal::white, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// Frost around the edge of a cell that still has to be broken, drawn over
// its chip: a bright ice rim with crystals in the corners, where a round
// chip leaves the cell free, and a clear middle so the chip reads. Two hits
// left: a second, inner rim and bigger crystals.
void iceRim(Canvas& c, int hits)
{
    cairo_t* cr = c.cr;
    const Rgb ice = hex(0x5BB8E8), deep = hex(0x1F6E9E);
    const double w = hits == 2 ? 4.0 : 3.0;
    // Insetting by w/2 and shrinking by w keeps the light band's outer edge at 1.5 and 40.5
    // whatever w is; the dark stroke, two wider, pokes one pixel past it.
    roundedRect(cr, 1.5 + w / 2, 1.5 + w / 2, 39 - w, 39 - w, 6);
    setColor(cr, deep, 0.9);
    cairo_set_line_width(cr, w + 2);
    cairo_stroke_preserve(cr);
    setColor(cr, lighter(ice, 0.35));
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    if (hits == 2) {
        roundedRect(cr, 7, 7, 28, 28, 4);
        setColor(cr, pal::white, 0.75);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    // Corner crystals: a frosted triangle with a white glint.
    const double k = hits == 2 ? 11 : 8;
    // Rotating a quarter turn about (21, 21), the middle of a 42-px cell, copies the top-left
    // triangle into all four corners. The glint runs from x 4 to 2 + 0.55k, i.e. 6.4 for k = 8.
    for (int q = 0; q < 4; ++q) {
        cairo_save(cr);
        cairo_translate(cr, 21, 21);
        cairo_rotate(cr, q * M_PI / 2);
        cairo_translate(cr, -21, -21);
        cairo_new_path(cr);
        cairo_move_to(cr, 2, 2);
        cairo_line_to(cr, 2 + k, 2);
        cairo_line_to(cr, 2, 2 + k);
        cairo_close_path(cr);
        setColor(cr, lighter(ice, 0.55), 0.95);
        cairo_fill_preserve(cr);
        setColor(cr, deep);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // The stroke above cleared the path, so this move_to starts the glint as a fresh path.
        cairo_move_to(cr, 4, 4);
        cairo_line_to(cr, 2 + k * 0.55, 4);
        setColor(cr, pal::white);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void chainLinks(Canvas& c, int count)
{
    cairo_t* cr = c.cr;
    for (int k = 0; k < count; ++k) {
        cairo_save(cr);
        cairo_translate(cr, c.width / 2.0, c.height / 2.0);
        // Count 1 draws one diagonal; 2 adds the crossing one, and any further link repeats that
        // second angle.
        cairo_rotate(cr, k == 0 ? M_PI / 4 : -M_PI / 4);
        for (int i = -2; i <= 2; ++i) {
            // Links sit at x = -17, -8.5, 0, 8.5, 17. C++ gives -1 for -1 % 2, so testing against
            // zero marks both odd neighbours as side-on, drawn as thinner ellipses.
            const bool side = (i % 2) != 0;
            cairo_new_path(cr);
            if (side) ellipse(cr, i * 8.5, 0, 6.2, 2.4);
            else ellipse(cr, i * 8.5, 0, 6.2, 4.6);
            setColor(cr, hex(0x2E3236));
            cairo_set_line_width(cr, 4.4);
            // Three strokes of shrinking width on one path give a dark rim, a grey body and a
            // highlight.
            cairo_stroke_preserve(cr);
            setColor(cr, hex(0x9AA3AB));
            cairo_set_line_width(cr, 2.6);
            cairo_stroke_preserve(cr);
            setColor(cr, hex(0xE6ECF0), 0.9);
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
}

// The wooden border: a 7-px strip, rounded where pieces turn a corner.
constexpr double kStrip = 7;

void woodFill(cairo_t* cr)
{
    // The gradient runs over the full 42-px cell in user space, so neighbouring pieces shade
    // consistently wherever their strip lies.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 42, 42);
    addStop(g, 0, lighter(pal::wood, 0.15));
    addStop(g, 1, pal::wood);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, pal::grain, 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void framePiece(Canvas& c, int n)
{
    cairo_t* cr = c.cr;
    const double W = 42, S = kStrip;
    cairo_new_path(cr);
    switch (n) {
    // Straight strips reach one pixel past both cell edges so they overlap the next piece and
    // leave no seam.
    case 1: cairo_rectangle(cr, 0, -1, S, W + 2); break;              // occupied cell to the left
    case 2: cairo_rectangle(cr, W - S, -1, S, W + 2); break;          // to the right
    case 3: cairo_rectangle(cr, -1, 0, W + 2, S); break;              // above
    case 4: cairo_rectangle(cr, -1, W - S, W + 2, S); break;          // below
    // outer corners: a quarter ring around the board's corner
    case 5: cairo_arc(cr, W, W, S, M_PI, 1.5 * M_PI); cairo_line_to(cr, W, W); break;
    case 6: cairo_arc(cr, 0, W, S, 1.5 * M_PI, 2 * M_PI); cairo_line_to(cr, 0, W); break;
    case 7: cairo_arc(cr, 0, 0, S, 0, 0.5 * M_PI); cairo_line_to(cr, 0, 0); break;
    case 8: cairo_arc(cr, W, 0, S, 0.5 * M_PI, M_PI); cairo_line_to(cr, W, 0); break;
    // inner joints: a rounded block where two strips meet
    case 9: roundedRect(cr, W - S - 1, W - S - 1, S + 1, S + 1, 3); break;
    case 10: roundedRect(cr, 0, W - S - 1, S + 1, S + 1, 3); break;
    case 11: roundedRect(cr, 0, 0, S + 1, S + 1, 3); break;
    case 12: roundedRect(cr, W - S - 1, 0, S + 1, S + 1, 3); break;
    // Returning here skips close_path and woodFill, so 0 and any number above 12 leave the canvas
    // untouched.
    default: return;  // piece 0 is transparent
    }
    cairo_close_path(cr);
    woodFill(cr);
}

void glowRays(Canvas& c, int rays, double twist)
{
    cairo_t* cr = c.cr;
    const double cx = c.width / 2.0, cy = c.height / 2.0, R = c.width / 2.0;
    for (int i = 0; i < rays; ++i) {
        // Each ray is a wedge ±0.09 rad wide; Glow1 places 12 every 30°, Glow2 places 7 turned by
        // 0.3 rad.
        const double a = twist + i * 2 * M_PI / rays;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, R, a - 0.09, a + 0.09);
        cairo_close_path(cr);
    }
    // All wedges form one path, filled once with a gradient fading to clear at half the canvas
    // width.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, R);
    addStop(g, 0, pal::white, 0.95);
    addStop(g, 0.4, pal::gold, 0.55);
    addStop(g, 1, pal::gold, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

} // namespace

template <int N>
void paintBoardChip(Canvas& c)
{
    centreIn(c, 40);
    // N counts from 1, so paintBoardChip<1> paints allChipKinds[0].
    paintChip(c.cr, allChipKinds[N - 1], 40);
}

void paintPuzzleChip(Canvas& c)
{
    centreIn(c, 40);
    jigsawPath(c.cr);
    paintShape(c.cr, {pal::cream, 2.0, 0.5}, 4, 1, 40, 39);
    jigsawPath(c.cr);
    setColor(c.cr, pal::gold);
    cairo_set_line_width(c.cr, 2.2);
    cairo_stroke(c.cr);
}

template <int N>
void paintBonusChip(Canvas& c)
{
    centreIn(c, 40);
    // Numbers 1..3 are arrow chips of strength N, 4..6 bombs of strength N - 3.
    if (N <= 3) {
        crossArrows(c.cr, N);
    } else {
        bomb(c.cr, N - 3);
    }
}

template <int N>
void paintTile(Canvas& c)
{
    // The tens digit selects the alternative colour set: paintTile<12> is breakable kind 2 in the
    // alt colours.
    tileKind(c, N % 10, N >= 10);
}

template <int N>
void paintIceRim(Canvas& c)
{
    iceRim(c, N);
}
// The template bodies live only in this file, so only the numbers listed here can be linked from
// other files.
template void paintIceRim<1>(Canvas&);
template void paintIceRim<2>(Canvas&);

void paintChain(Canvas& c) { chainLinks(c, 1); }
void paintChain2(Canvas& c) { chainLinks(c, 2); }

template <int N>
void paintFramePiece(Canvas& c)
{
    framePiece(c, N);
}

void paintGlow1(Canvas& c) { glowRays(c, 12, 0); }
void paintGlow2(Canvas& c) { glowRays(c, 7, 0.3); }

template void paintBoardChip<1>(Canvas&);
template void paintBoardChip<2>(Canvas&);
template void paintBoardChip<3>(Canvas&);
template void paintBoardChip<4>(Canvas&);
template void paintBoardChip<5>(Canvas&);
template void paintBoardChip<6>(Canvas&);
template void paintBoardChip<7>(Canvas&);
template void paintBonusChip<1>(Canvas&);
template void paintBonusChip<2>(Canvas&);
template void paintBonusChip<3>(Canvas&);
template void paintBonusChip<4>(Canvas&);
template void paintBonusChip<5>(Canvas&);
template void paintBonusChip<6>(Canvas&);
template void paintTile<0>(Canvas&);
template void paintTile<1>(Canvas&);
template void paintTile<2>(Canvas&);
template void paintTile<3>(Canvas&);
template void paintTile<10>(Canvas&);
template void paintTile<11>(Canvas&);
template void paintTile<12>(Canvas&);
template void paintTile<13>(Canvas&);
template void paintFramePiece<0>(Canvas&);
template void paintFramePiece<1>(Canvas&);
template void paintFramePiece<2>(Canvas&);
template void paintFramePiece<3>(Canvas&);
template void paintFramePiece<4>(Canvas&);
template void paintFramePiece<5>(Canvas&);
template void paintFramePiece<6>(Canvas&);
template void paintFramePiece<7>(Canvas&);
template void paintFramePiece<8>(Canvas&);
template void paintFramePiece<9>(Canvas&);
template void paintFramePiece<10>(Canvas&);
template void paintFramePiece<11>(Canvas&);
template void paintFramePiece<12>(Canvas&);

} // namespace artgen
