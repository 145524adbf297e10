// The gardens, fields, lake and woods around the town, and a few things
// that fly over it.
#include "scenery.h"

#include <algorithm>
#include <cmath>

namespace artgen::scenery {

namespace {

// Turns a drawing's size into a line width: size / 60, held between 0.8 and 2.0. A size of 30
// gives 0.5, raised to 0.8; 90 gives 1.5; 150 gives 2.5, capped at 2.0.
double lineFor(double size) { return std::clamp(size / 60.0, 0.8, 2.0); }

} // namespace

void sunflower(cairo_t* cr, const Look& look, Spot at, double height, std::uint32_t seed)
{
    // The random draws happen in a fixed order. The first is the head's sideways offset, and the
    // next sixteen place the eight seed dots.
    Rng rng(seed);
    // Everything scales from a 120-unit reference stalk. A height of 240 gives s = 2, and a height
    // of 60 gives s = 0.5.
    const double s = height / 120.0;
    const double line = lineFor(50 * s);
    // The head sits straight above the base but drifts up to 6·s to either side, so a row of
    // sunflowers does not stand perfectly vertical.
    const double hx = at.x + rng.range(-6, 6) * s, hy = at.y - height;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, at.x, at.y);
    // The first control point is directly above the base, so the stalk leaves the ground
    // vertically. It then bends over to reach the possibly offset head from below.
    cairo_curve_to(cr, at.x, at.y - height * 0.5, hx, hy + height * 0.3, hx, hy);
    setColor(cr, pal::cocoa, look.outlineAlpha());
    cairo_set_line_width(cr, 4 * s + line * 2);
    // The stalk is stroked twice. The first stroke is dark and wider by 2·line, and it keeps the
    // path. The green stroke on top is 4·s wide, so a border of width line shows on each side.
    cairo_stroke_preserve(cr);
    setColor(cr, look(hex(0x4E8C3A)));
    cairo_set_line_width(cr, 4 * s);
    cairo_stroke(cr);
    const double ls = std::min(s, 1.3); // leaves stay leaf-sized on giant stalks
    for (int side : {-1, 1}) {
        // The left leaf sits at 45% of the height and the right one at 30%, so the pair is not
        // mirrored.
        const double ly = at.y - height * (side < 0 ? 0.45 : 0.3);
        cairo_move_to(cr, at.x, ly);
        // Each leaf goes out 30·ls to its side and curves back to the stalk. Multiplying by side
        // flips the same shape to the left or the right.
        cairo_curve_to(cr, at.x + side * 14 * ls, ly - 14 * ls, at.x + side * 26 * ls, ly - 4 * ls, at.x + side * 30 * ls,
                       ly + 2 * ls);
        cairo_curve_to(cr, at.x + side * 20 * ls, ly + 6 * ls, at.x + side * 8 * ls, ly + 4 * ls, at.x, ly);
        cairo_close_path(cr);
        fillLit(cr, look, hex(0x5FA044), ly - 12 * ls, ly + 6 * ls, line);
    }
    const int petals = 14;
    // The head has its own cap of 1.6, separate from the 1.3 leaf cap, so very tall stalks keep a
    // moderately sized head.
    const double hs = std::min(s, 1.6);
    for (int i = 0; i < petals; ++i) {
        const double a = i * 2 * M_PI / petals;
        // Each petal is built in coordinates translated to the head and rotated by its angle.
        // Restoring right after only undoes the transform, so all fourteen ellipses stay in the
        // path and are filled together below.
        cairo_save(cr);
        cairo_translate(cr, hx, hy);
        cairo_rotate(cr, a);
        ellipse(cr, 14 * hs, 0, 9 * hs, 4 * hs);
        cairo_restore(cr);
    }
    // The fill range of ±22·hs roughly spans the petal ring: the petals are centred 14·hs out and
    // are 9·hs long.
    fillLit(cr, look, hex(0xF5C542), hy - 22 * hs, hy + 22 * hs, line);
    cairo_arc(cr, hx, hy, 9 * hs, 0, 2 * M_PI);
    fillLit(cr, look, hex(0x7A4A24), hy - 9 * hs, hy + 9 * hs, line);
    for (int i = 0; i < 8; ++i) {
        // Eight dark seed dots are scattered inside a ±5·hs square around the centre, which keeps
        // them within the 9·hs disc.
        cairo_arc(cr, hx + rng.range(-5, 5) * hs, hy + rng.range(-5, 5) * hs, 1.2 * hs, 0, 2 * M_PI);
        setColor(cr, look(hex(0x4A2A14)));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void pumpkin(cairo_t* cr, const Look& look, Spot at)
{
    const double s = at.s, x = at.x, y = at.y;
    const double line = lineFor(40 * s);
    groundShadow(cr, look, x, y, 22 * s, 4 * s);
    // The order −1, 1, 0 draws the two side lobes first. The wider, lighter middle lobe then
    // overlaps both.
    for (int i : {-1, 1, 0}) {
        ellipse(cr, x + i * 8 * s, y - 12 * s, (i == 0 ? 11 : 10) * s, 12 * s);
        fillLit(cr, look, i == 0 ? hex(0xF08A30) : hex(0xE07A28), y - 24 * s, y, line);
    }
    // The stem starts just below the top of the lobes, at y − 23·s against a lobe top of y − 24·s,
    // and curls to the right.
    cairo_move_to(cr, x, y - 23 * s);
    cairo_curve_to(cr, x + 1 * s, y - 28 * s, x + 4 * s, y - 30 * s, x + 6 * s, y - 30 * s);
    setColor(cr, look(hex(0x5A7A30)));
    cairo_set_line_width(cr, 3 * s);
    cairo_stroke(cr);
}

void cabbage(cairo_t* cr, const Look& look, Spot at)
{
    const double s = at.s, x = at.x, y = at.y;
    const double line = lineFor(30 * s);
    for (int i = 0; i < 5; ++i) {
        // The angles run π, 5π/4, 3π/2, 7π/4 and 2π. Because y grows downward, sin is at most zero
        // here, so the five leaves fan across the upper half from left, over the top, to right.
        const double a = M_PI + i * M_PI / 4;
        ellipse(cr, x + std::cos(a) * 9 * s, y - 6 * s + std::sin(a) * 5 * s, 8 * s, 5 * s);
        fillLit(cr, look, hex(0x6FAA58), y - 14 * s, y, line);
    }
    // The lighter heart is drawn last so it covers the inner ends of all five leaves.
    cairo_arc(cr, x, y - 9 * s, 7 * s, 0, 2 * M_PI);
    fillLit(cr, look, hex(0x9ACB7A), y - 16 * s, y - 2 * s, line);
}

void greenhouse(cairo_t* cr, const Look& look, Spot at, double w, double h)
{
    // at.x is the centre of the greenhouse, so x0 is its left edge. The sill and shadow use fixed
    // pixel sizes and do not scale with w or h.
    const double x0 = at.x - w / 2, y = at.y;
    const double wallH = h * 0.62;
    const double line = lineFor(w * 0.4);
    cairo_save(cr);
    groundShadow(cr, look, at.x, y, w * 0.6, 6);
    cairo_rectangle(cr, x0, y - 10, w, 10);
    fillLit(cr, look, hex(0xC9A27A), y - 10, y, line);
    // This outline is used twice: once for the glass fill and once for the final outline stroke.
    // It starts at the top of the 10-unit sill, so the sill stays outside the glass.
    auto glassPath = [&]() {
        cairo_move_to(cr, x0, y - 10);
        cairo_line_to(cr, x0, y - wallH);
        cairo_line_to(cr, at.x, y - h);
        cairo_line_to(cr, x0 + w, y - wallH);
        cairo_line_to(cr, x0 + w, y - 10);
        cairo_close_path(cr);
    };
    glassPath();
    // The gradient runs diagonally from the top-left of the roof to the bottom-right corner, and
    // every stop is partly transparent.
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y - h, x0 + w, y);
    addStop(g, 0, look(hex(0xE6F4F6)), 0.9);
    addStop(g, 0.5, look(hex(0xA8D0C8)), 0.85);
    addStop(g, 1, look(hex(0x8CB8B0)), 0.9);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // plants inside, seen through the glass
    Rng rng(static_cast<std::uint32_t>(w));
    // Plants are placed every 18 units from 14 in until 10 from the right wall. With w = 100 they
    // fall at offsets 14, 32, 50, 68 and 86, which makes five plants.
    for (double px = x0 + 14; px < x0 + w - 10; px += 18) {
        ellipse(cr, px, y - 24 - rng.range(0, 10), 10, 12);
        setColor(cr, look(hex(0x5FA044)), 0.6);
        cairo_fill(cr);
        if (rng.chance(0.5)) {
            cairo_arc(cr, px + 3, y - 28, 3, 0, 2 * M_PI);
            setColor(cr, look(hex(0xE0473B)), 0.8);
            cairo_fill(cr);
        }
    }
    // white glazing bars
    for (double px = x0; px <= x0 + w + 0.5; px += w / 6) {
        cairo_move_to(cr, px, y - 10);
        // t is the distance from the centre as a fraction of the half width, so each bar rises to
        // the roof line. At the centre t = 0 and the bar reaches the ridge at y − h. At the walls
        // t = 1 and it stops at y − wallH. At w/6 from the left, t = 2/3 and the bar tops out a
        // third of the way up the roof slope.
        const double t = std::abs(px - at.x) / (w / 2);
        cairo_line_to(cr, px, y - wallH - (h - wallH) * (1 - t));
    }
    // Two horizontal bars, one at the eaves and one at half the wall height, join the same path so
    // all the bars are stroked in one call.
    cairo_move_to(cr, x0, y - wallH);
    cairo_line_to(cr, x0 + w, y - wallH);
    cairo_move_to(cr, x0, y - wallH * 0.5);
    cairo_line_to(cr, x0 + w, y - wallH * 0.5);
    setColor(cr, look(pal::white));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // shine
    cairo_move_to(cr, x0 + w * 0.1, y - 14);
    cairo_line_to(cr, x0 + w * 0.3, y - wallH);
    cairo_line_to(cr, x0 + w * 0.36, y - wallH);
    cairo_line_to(cr, x0 + w * 0.16, y - 14);
    cairo_close_path(cr);
    setColor(cr, pal::white, 0.35);
    cairo_fill(cr);
    // The glass is outlined last so its edge sits over the plants, the bars and the shine.
    glassPath();
    setColor(cr, pal::cocoa, look.outlineAlpha());
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void barn(cairo_t* cr, const Look& look, Spot at, double w, double h)
{
    // This is a gambrel shape. The walls rise to 55% of h, the roof breaks at 18% and 82% of the
    // width at 85% of h, and it peaks at the centre.
    const double x0 = at.x - w / 2, y = at.y;
    const double wallH = h * 0.55;
    const double line = lineFor(w * 0.4);
    const Rgb red = hex(0xB8442E);
    cairo_save(cr);
    // The shadow is shifted 10 units to the right of the barn's centre.
    groundShadow(cr, look, at.x + 10, y, w * 0.65, 8);
    auto shape = [&]() {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x0, y - wallH);
        cairo_line_to(cr, x0 + w * 0.18, y - h * 0.85);
        cairo_line_to(cr, at.x, y - h);
        cairo_line_to(cr, x0 + w * 0.82, y - h * 0.85);
        cairo_line_to(cr, x0 + w, y - wallH);
        cairo_line_to(cr, x0 + w, y);
        cairo_close_path(cr);
    };
    shape();
    fillLit(cr, look, red, y - h, y, line, 0.12, 0.2);
    // The plank lines are clipped to the barn's outline so the vertical strokes stop at the roof
    // edges. The inner save and restore drop the clip again before the trim is drawn.
    cairo_save(cr);
    shape();
    cairo_clip(cr);
    for (double px = x0 + 10; px < x0 + w; px += 10) {
        cairo_move_to(cr, px, y);
        cairo_line_to(cr, px, y - h);
    }
    setColor(cr, look(darker(red, 0.3)), 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    // roof trim
    cairo_move_to(cr, x0 - 6, y - wallH + 4);
    cairo_line_to(cr, x0 + w * 0.18, y - h * 0.85);
    cairo_line_to(cr, at.x, y - h - 4);
    cairo_line_to(cr, x0 + w * 0.82, y - h * 0.85);
    cairo_line_to(cr, x0 + w + 6, y - wallH + 4);
    setColor(cr, pal::cocoa, look.outlineAlpha());
    cairo_set_line_width(cr, 8 + line * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, look(pal::white));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // big door with the white X
    const double dw = w * 0.42, dh = wallH * 0.82;
    cairo_rectangle(cr, at.x - dw / 2, y - dh, dw, dh);
    fillLit(cr, look, darker(red, 0.1), y - dh, y, line);
    for (int half = 0; half < 2; ++half) {
        const double hx = at.x - dw / 2 + half * dw / 2;
        cairo_rectangle(cr, hx + 3, y - dh + 3, dw / 2 - 6, dh - 6);
        cairo_move_to(cr, hx + 3, y - dh + 3);
        cairo_line_to(cr, hx + dw / 2 - 3, y - 3);
        cairo_move_to(cr, hx + dw / 2 - 3, y - dh + 3);
        cairo_line_to(cr, hx + 3, y - 3);
    }
    setColor(cr, look(pal::white));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // hayloft
    const double lw = w * 0.2;
    cairo_rectangle(cr, at.x - lw / 2, y - h * 0.8, lw, lw * 0.8);
    fillFlat(cr, look, hex(0x4A2A1A), line);
    // Five short slanted strokes rise from the bottom of the loft to 45% of its width, and they
    // show as straw inside the opening.
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, at.x - lw / 2 + 3 + i * lw * 0.2, y - h * 0.8 + lw * 0.8);
        cairo_line_to(cr, at.x - lw / 2 + 6 + i * lw * 0.2, y - h * 0.8 + lw * 0.45);
    }
    setColor(cr, look(hex(0xE9C46A)));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, at.x - lw / 2, y - h * 0.8, lw, lw * 0.8);
    setColor(cr, look(pal::white));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    if (look.snow) {
        // The snow generator is seeded from the width, so barns of equal width get the same snow
        // edge. The cap covers the middle 60% of the roof, just above its break line.
        Rng srng(static_cast<std::uint32_t>(w));
        snowCap(cr, look, x0 + w * 0.2, x0 + w * 0.8, y - h * 0.86, 6, srng);
    }
    cairo_restore(cr);
}

void hayBale(cairo_t* cr, const Look& look, Spot at)
{
    const double s = at.s, x = at.x, y = at.y;
    const double line = lineFor(50 * s);
    const Rgb hay = hex(0xE2B84E);
    groundShadow(cr, look, x + 6 * s, y, 34 * s, 5 * s);
    // The body runs from x − 30·s to x + 14·s. The lighter end face is an ellipse centred on that
    // right edge.
    roundedRect(cr, x - 30 * s, y - 40 * s, 44 * s, 40 * s, 8 * s);
    fillLit(cr, look, hay, y - 40 * s, y, line);
    ellipse(cr, x + 14 * s, y - 20 * s, 14 * s, 20 * s);
    fillLit(cr, look, lighter(hay, 0.15), y - 40 * s, y, line);
    // With r = 4, 8 and 12 the loop draws three rings on the end face. It stops when r reaches 16.
    for (double r = 4; r < 13; r += 4) {
        ellipse(cr, x + 14 * s, y - 20 * s, r * s * 0.7, r * s);
        setColor(cr, look(darker(hay, 0.25)), 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // Three vertical twine lines are drawn, at 10·s, 20·s and 30·s from the left edge.
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, x - 30 * s + i * 10 * s, y - 38 * s);
        cairo_line_to(cr, x - 30 * s + i * 10 * s, y - 2 * s);
    }
    setColor(cr, look(darker(hay, 0.2)), 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void sheep(cairo_t* cr, const Look& look, Spot at, int dir)
{
    const double s = at.s;
    // Drawing below happens after scaling by s, which multiplies stroke widths by s as well.
    // Dividing here keeps the on-screen width at lineFor(40·s). For example, with s = 2 the value
    // becomes 1.33 / 2 = 0.67, and it is scaled back to 1.33.
    const double line = lineFor(40 * s) / s;
    cairo_save(cr);
    // The shadow is drawn before the translate and scale, so it uses page coordinates.
    groundShadow(cr, look, at.x, at.y, 24 * s, 3 * s);
    cairo_translate(cr, at.x, at.y);
    // dir is used as a horizontal scale. With 1 the head is at +x; with −1 the whole sheep is
    // mirrored.
    cairo_scale(cr, dir * s, s);
    for (double lx : {-12.0, -5.0, 8.0, 14.0}) {
        cairo_rectangle(cr, lx - 1.8, -14, 3.6, 14);
        fillFlat(cr, look, hex(0x3A3030), line);
    }
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7;
        // Starting a new sub-path for each circle stops cairo from joining the end of one arc to
        // the start of the next. The seven overlapping circles, spread round a 15-by-8 ellipse,
        // are then filled as one fleece.
        cairo_new_sub_path(cr);
        cairo_arc(cr, std::cos(a) * 15, -24 + std::sin(a) * 8, 8, 0, 2 * M_PI);
    }
    fillLit(cr, look, hex(0xF7F2EA), -36, -12, line);
    ellipse(cr, 22, -28, 6, 7.5);
    fillFlat(cr, look, hex(0x3A3030), line);
    ellipse(cr, 18, -32, 4.5, 2);
    fillFlat(cr, look, hex(0x3A3030), line * 0.6);
    cairo_arc(cr, 24, -30, 1, 0, 2 * M_PI);
    setColor(cr, look(pal::white));
    cairo_fill(cr);
    cairo_restore(cr);
}

void reeds(cairo_t* cr, const Look& look, double x0, double x1, double y, double height, Rng& rng)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // One reed is drawn per 5 units of span, so 100 units gives 20 reeds. If x1 is not greater
    // than x0, n is at most zero and nothing is drawn.
    const int n = static_cast<int>((x1 - x0) / 5);
    for (int i = 0; i < n; ++i) {
        // rng comes from the caller and advances with every draw, so the caller's later draws
        // depend on how many reeds were drawn here. Each reed is 50–100% of height tall and leans
        // up to a quarter of its own height.
        const double x = rng.range(x0, x1), h = height * rng.range(0.5, 1.0), lean = rng.range(-0.25, 0.25) * h;
        cairo_move_to(cr, x, y);
        // The first control point is straight above the base, so each reed leaves the ground
        // upright and only bends toward its lean near the tip.
        cairo_curve_to(cr, x, y - h * 0.5, x + lean * 0.5, y - h * 0.8, x + lean, y - h);
        setColor(cr, look(rng.chance(0.5) ? hex(0x6A8A3A) : hex(0x8AA04A)));
        cairo_set_line_width(cr, rng.range(1.2, 2.4));
        cairo_stroke(cr);
        if (rng.chance(0.3)) { // a bulrush head
            ellipse(cr, x + lean, y - h, 2.4, 7);
            setColor(cr, look(hex(0x6B4226)));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void duck(cairo_t* cr, const Look& look, Spot at, int dir)
{
    const double s = at.s;
    // The width is divided by s for the same reason as in sheep, because the scale below also
    // multiplies stroke widths.
    const double line = lineFor(30 * s) / s;
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, dir * s, s);
    ellipse(cr, 0, -6, 12, 6.5);
    fillLit(cr, look, hex(0xB89A70), -12, 0, line);
    cairo_arc(cr, 9, -15, 5, 0, 2 * M_PI);
    fillLit(cr, look, hex(0x3E7A5A), -20, -10, line);
    cairo_move_to(cr, 13, -15);
    cairo_line_to(cr, 19, -13);
    cairo_line_to(cr, 13, -12);
    cairo_close_path(cr);
    fillFlat(cr, look, hex(0xF2B23C), line * 0.6);
    cairo_arc(cr, 10, -16, 0.9, 0, 2 * M_PI);
    setColor(cr, look(pal::cocoa));
    cairo_fill(cr);
    // The short pale stroke just below the body, from −16 to 16, is the waterline. There is no
    // ground shadow.
    cairo_move_to(cr, -16, 1);
    cairo_line_to(cr, 16, 1);
    setColor(cr, look.glow(pal::white), 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void mushroom(cairo_t* cr, const Look& look, Spot at, Rgb cap)
{
    const double s = at.s, x = at.x, y = at.y;
    const double line = lineFor(30 * s);
    // The stem top at y − 12·s lies above the cap's flat base at y − 10·s, so the cap hides the
    // top of the stem.
    roundedRect(cr, x - 3.5 * s, y - 12 * s, 7 * s, 12 * s, 3 * s);
    fillLit(cr, look, hex(0xF3E6CF), y - 12 * s, y, line);
    cairo_move_to(cr, x - 11 * s, y - 10 * s);
    cairo_curve_to(cr, x - 11 * s, y - 24 * s, x + 11 * s, y - 24 * s, x + 11 * s, y - 10 * s);
    cairo_close_path(cr);
    fillLit(cr, look, cap, y - 22 * s, y - 10 * s, line);
    for (int i = 0; i < 3; ++i) {
        // The spots sit at −5·s, 0 and +5·s. The middle one (i = 1) is raised by a further 3·s.
        cairo_arc(cr, x + (i - 1) * 5 * s, y - (15 + (i % 2) * 3) * s, 1.6 * s, 0, 2 * M_PI);
        setColor(cr, look(pal::white));
        cairo_fill(cr);
    }
}

void fallenLog(cairo_t* cr, const Look& look, Spot at, double length)
{
    const double s = at.s, x = at.x, y = at.y;
    // r is the log's radius, so the body is 2·r tall and the cut end is centred at y − r.
    const double r = 13 * s;
    const double line = lineFor(40 * s);
    groundShadow(cr, look, x, y, length * 0.55, 4 * s);
    roundedRect(cr, x - length / 2, y - 2 * r, length, 2 * r, r * 0.4);
    fillLit(cr, look, hex(0x8B5A2B), y - 2 * r, y, line);
    for (int i = 0; i < 4; ++i) {
        // Four bark dashes, each length/6 long, start 10 units in and are spaced length/4.5 apart.
        // They alternate between heights of 1.4·r and 1.2·r.
        cairo_move_to(cr, x - length / 2 + 10 + i * length / 4.5, y - r * (1.4 - 0.2 * (i % 2)));
        cairo_line_to(cr, x - length / 2 + 10 + i * length / 4.5 + length / 6, y - r * (1.4 - 0.2 * (i % 2)));
    }
    setColor(cr, look(hex(0x5E3B1A)), 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The cut face is an ellipse at the right end. A thinner inner ring is drawn on it below.
    ellipse(cr, x + length / 2, y - r, r * 0.55, r);
    fillLit(cr, look, hex(0xD9A870), y - 2 * r, y, line);
    ellipse(cr, x + length / 2, y - r, r * 0.3, r * 0.55);
    setColor(cr, look(hex(0xB07A40)), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (look.snow) {
        // The snow generator is seeded from the log's x position, truncated to an integer.
        Rng srng(static_cast<std::uint32_t>(x));
        snowCap(cr, look, x - length / 2, x + length / 2, y - 2 * r + 1, 4 * s, srng);
    }
}

// Takes no Look, so the colour is used exactly as passed.
void lightShafts(cairo_t* cr, double x, double y, double spread, double length, int count, Rgb colour, double alpha,
                 std::uint32_t seed)
{
    Rng rng(seed);
    cairo_save(cr);
    for (int i = 0; i < count; ++i) {
        const double sx = x + rng.range(-spread, spread);
        const double w0 = rng.range(8, 20), w1 = w0 * rng.range(2.5, 4);
        // Every shaft leans right. Its bottom edge is shifted by 35% of the length, so 200 units
        // of length shifts it by 70.
        const double dx = length * 0.35;
        cairo_move_to(cr, sx, y);
        cairo_line_to(cr, sx + w0, y);
        // Each shaft is a trapezoid. The top edge is 8–20 units wide, and the bottom edge is 2.5–4
        // times as wide.
        cairo_line_to(cr, sx + dx + w1, y + length);
        cairo_line_to(cr, sx + dx, y + length);
        cairo_close_path(cr);
        // A vertical gradient fades each shaft from a random 50–100% of alpha at the top to
        // nothing at the bottom.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + length);
        addStop(g, 0, colour, alpha * rng.range(0.5, 1.0));
        addStop(g, 1, colour, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
}

void hotAirBalloon(cairo_t* cr, const Look& look, double cx, double cy, double r, Rgb a, Rgb b)
{
    const double line = lineFor(r * 1.2);
    cairo_save(cr);
    // The envelope runs from a mouth 0.7·r wide at cy + 1.05·r up to the crown at cy − r. The
    // control points bulge it out to 1.1·r on each side.
    auto envelope = [&]() {
        cairo_move_to(cr, cx - r * 0.35, cy + r * 1.05);
        cairo_curve_to(cr, cx - r * 1.1, cy + r * 0.3, cx - r * 1.1, cy - r, cx, cy - r);
        cairo_curve_to(cr, cx + r * 1.1, cy - r, cx + r * 1.1, cy + r * 0.3, cx + r * 0.35, cy + r * 1.05);
        cairo_close_path(cr);
    };
    envelope();
    fillLit(cr, look, a, cy - r, cy + r, line);
    // Clipping to the envelope lets the stripes and the radial shading below spill freely without
    // leaving the balloon. The paint call covers only the clipped area.
    cairo_save(cr);
    envelope();
    cairo_clip(cr);
    // i takes the values −2, 0 and 2, which gives three gores. Each narrows from 0.24·r at the
    // crown to 0.08·r at the mouth. The side gores bow outward in the direction of i.
    for (int i = -2; i <= 2; i += 2) {
        const double x0 = cx + i * r * 0.28;
        cairo_move_to(cr, x0 - r * 0.12, cy - r);
        cairo_curve_to(cr, x0 + i * r * 0.2 - r * 0.14, cy - r * 0.3, x0 + i * r * 0.12 - r * 0.1, cy + r * 0.4,
                       cx + i * r * 0.06 - r * 0.04, cy + r * 1.05);
        cairo_line_to(cr, cx + i * r * 0.06 + r * 0.04, cy + r * 1.05);
        cairo_curve_to(cr, x0 + i * r * 0.12 + r * 0.1, cy + r * 0.4, x0 + i * r * 0.2 + r * 0.14, cy - r * 0.3,
                       x0 + r * 0.12, cy - r);
        cairo_close_path(cr);
    }
    setColor(cr, look(b));
    cairo_fill(cr);
    // The shading is brightest at the upper left and clear by the middle. It darkens slightly
    // toward the rim.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, 0, cx, cy, r * 1.2);
    addStop(g, 0, pal::white, 0.35);
    addStop(g, 0.5, pal::white, 0.0);
    addStop(g, 1, pal::cocoa, 0.2);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    envelope();
    setColor(cr, pal::cocoa, look.outlineAlpha());
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // ropes and basket
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * r * 0.33, cy + r * 1.05);
        cairo_line_to(cr, cx + side * r * 0.2, cy + r * 1.4);
    }
    setColor(cr, look(hex(0x5A4A40)));
    // The rope width follows r but never drops below 0.8.
    cairo_set_line_width(cr, std::max(0.8, r * 0.03));
    cairo_stroke(cr);
    // The basket hangs from 1.38·r to 1.68·r below the centre, just under where the ropes end at
    // 1.4·r.
    roundedRect(cr, cx - r * 0.22, cy + r * 1.38, r * 0.44, r * 0.3, r * 0.05);
    fillLit(cr, look, hex(0xB0743E), cy + r * 1.38, cy + r * 1.68, line);
    cairo_restore(cr);
}

void balloons(cairo_t* cr, const Look& look, double x, double y, double s, std::uint32_t seed)
{
    Rng rng(seed);
    const Rgb colours[] = {hex(0xE0473B), hex(0xF7DE71), hex(0x3A7AB0), hex(0x5FA044), hex(0xF4A9C0),
                           hex(0x9C7BD0)};
    cairo_save(cr);
    for (int i = 0; i < 6; ++i) {
        // All six strings start at the knot (x, y). Each balloon is up to 28·s to either side and
        // 55–90·s above it.
        const double bx = x + rng.range(-28, 28) * s, by = y - rng.range(55, 90) * s;
        cairo_move_to(cr, x, y);
        // The string ends at by + 13·s, which is the bottom of a balloon whose vertical radius is
        // 13·s.
        cairo_curve_to(cr, x, y - 20 * s, bx, by + 30 * s, bx, by + 13 * s);
        setColor(cr, look(hex(0x8A7A70)));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        ellipse(cr, bx, by, 10 * s, 13 * s);
        // The colour index starts at i and is shifted by a random draw. Taking it modulo 6 wraps
        // it back into the six-entry table, so two balloons can share a colour.
        fillLit(cr, look, colours[(i + rng.below(3)) % 6], by - 13 * s, by + 13 * s, lineFor(30 * s), 0.3, 0.15);
        ellipse(cr, bx - 3.5 * s, by - 5 * s, 2.5 * s, 4 * s);
        setColor(cr, pal::white, 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void carriage(cairo_t* cr, const Look& look, Spot at, double w, Rgb colour, bool engine)
{
    // Unlike the buildings, at.x here is the left edge of the carriage, and w runs to the right
    // from it.
    const double s = at.s, x = at.x, y = at.y;
    const double h = 90 * s;
    const double line = lineFor(80 * s);
    cairo_save(cr);
    // wheels and frame
    for (double wx : {x + w * 0.15, x + w * 0.3, x + w * 0.7, x + w * 0.85}) {
        cairo_arc(cr, wx, y - 10 * s, 10 * s, 0, 2 * M_PI);
        fillFlat(cr, look, hex(0x3A3330), line);
        cairo_arc(cr, wx, y - 10 * s, 4 * s, 0, 2 * M_PI);
        setColor(cr, look(hex(0x8A8A88)));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x + 4 * s, y - 24 * s, w - 8 * s, 8 * s);
    fillFlat(cr, look, hex(0x3A3330), line);
    if (engine) {
        // boiler, cab and funnel
        roundedRect(cr, x + w * 0.35, y - h * 1.0, w * 0.6, h * 0.76, h * 0.3);
        fillLit(cr, look, colour, y - h, y - 24 * s, line);
        cairo_rectangle(cr, x + w * 0.05, y - h * 1.15, w * 0.34, h * 0.91);
        fillLit(cr, look, colour, y - h * 1.15, y - 24 * s, line);
        cairo_rectangle(cr, x + w * 0.02, y - h * 1.22, w * 0.4, h * 0.1);
        fillFlat(cr, look, hex(0x3A3330), line);
        cairo_rectangle(cr, x + w * 0.12, y - h * 1.02, w * 0.18, h * 0.32);
        // The cab window gets a warm glow colour when the look is lit, and pale glass otherwise.
        setColor(cr, look.lit() ? look.glow(hex(0xFFD27A)) : look(hex(0xCFE6EE)));
        cairo_fill(cr);
        cairo_rectangle(cr, x + w * 0.74, y - h * 1.38, w * 0.1, h * 0.4);
        fillLit(cr, look, hex(0x3A3330), y - h * 1.38, y - h, line);
        cairo_rectangle(cr, x + w * 0.72, y - h * 1.42, w * 0.14, h * 0.08);
        fillFlat(cr, look, hex(0xE9C46A), line);
        // The four smoke puffs climb and grow above the funnel. Their alpha falls from 0.7 to
        // 0.34.
        for (int i = 0; i < 4; ++i) {
            cairo_arc(cr, x + w * (0.76 + i * 0.05), y - h * (1.6 + i * 0.2), h * (0.12 + i * 0.06), 0, 2 * M_PI);
            setColor(cr, look.glow(pal::white), 0.7 - i * 0.12);
            cairo_fill(cr);
        }
        cairo_arc(cr, x + w * 0.96, y - h * 0.6, h * 0.08, 0, 2 * M_PI);
        fillFlat(cr, look, hex(0xFFF4D0), line);
        cairo_rectangle(cr, x + w * 0.35, y - h * 0.52, w * 0.6, h * 0.06);
        setColor(cr, look(hex(0xE9C46A)));
        cairo_fill(cr);
    } else {
        // The coach body ends 22·s above the rails, so it clears the wheels and the chassis.
        roundedRect(cr, x, y - h - 22 * s, w, h, 8 * s);
        fillLit(cr, look, colour, y - h - 22 * s, y - 22 * s, line);
        cairo_move_to(cr, x - 2, y - h - 20 * s);
        cairo_curve_to(cr, x + w * 0.2, y - h - 34 * s, x + w * 0.8, y - h - 34 * s, x + w + 2, y - h - 20 * s);
        cairo_close_path(cr);
        fillFlat(cr, look, hex(0x5A5458), line);
        // Windows are about 40·s apart, with at least two. For w = 200 and s = 1, n = 5, each slot
        // is 180 / 5 = 36 wide and each window is 30 wide.
        const int n = std::max(2, static_cast<int>(w / (40 * s)));
        for (int i = 0; i < n; ++i) {
            const double wx = x + 10 * s + i * (w - 20 * s) / n;
            roundedRect(cr, wx + 3 * s, y - h - 12 * s, (w - 20 * s) / n - 6 * s, h * 0.4, 4 * s);
            setColor(cr, look.lit() ? look.glow(hex(0xFFD27A)) : look(hex(0xCFE6EE)));
            cairo_fill_preserve(cr);
            setColor(cr, pal::cocoa, look.outlineAlpha() * 0.7);
            cairo_set_line_width(cr, line * 0.7);
            cairo_stroke(cr);
        }
        cairo_rectangle(cr, x, y - h * 0.45 - 22 * s, w, 4 * s);
        setColor(cr, look(hex(0xE9C46A)));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void telescope(cairo_t* cr, const Look& look, Spot at)
{
    const double s = at.s, x = at.x, y = at.y;
    const double line = lineFor(50 * s);
    groundShadow(cr, look, x, y, 14 * s, 3 * s);
    cairo_rectangle(cr, x - 3 * s, y - 60 * s, 6 * s, 60 * s);
    fillLit(cr, look, hex(0x3E6A58), y - 60 * s, y, line);
    cairo_rectangle(cr, x - 8 * s, y - 6 * s, 16 * s, 6 * s);
    fillFlat(cr, look, hex(0x3E6A58), line);
    cairo_save(cr);
    // The tube pivots 8·s above the top of the pole. The small negative rotation lifts its +x end.
    cairo_translate(cr, x, y - 68 * s);
    cairo_rotate(cr, -0.25);
    roundedRect(cr, -30 * s, -7 * s, 42 * s, 14 * s, 5 * s);
    fillLit(cr, look, hex(0x4F8A70), -7 * s, 7 * s, line);
    // The wider gold ring is at the lower −x end, and the small dark cap is at the raised +x end.
    roundedRect(cr, -36 * s, -9 * s, 8 * s, 18 * s, 3 * s);
    fillFlat(cr, look, hex(0xE9C46A), line);
    roundedRect(cr, 10 * s, -5 * s, 8 * s, 10 * s, 2 * s);
    fillFlat(cr, look, hex(0x3A3330), line);
    cairo_restore(cr);
}

void shed(cairo_t* cr, const Look& look, Spot at, double w, double h, Rgb colour)
{
    // The walls take 70% of h, and the roof rises above them to y − h. The plank lines are a fixed
    // 9 units apart.
    const double x0 = at.x - w / 2, y = at.y;
    const double wallH = h * 0.7;
    const double line = lineFor(w * 0.4);
    cairo_save(cr);
    groundShadow(cr, look, at.x + 8, y, w * 0.6, 6);
    cairo_rectangle(cr, x0, y - wallH, w, wallH);
    fillLit(cr, look, colour, y - wallH, y, line);
    for (double px = x0 + 9; px < x0 + w; px += 9) {
        cairo_move_to(cr, px, y - wallH);
        cairo_line_to(cr, px, y);
    }
    setColor(cr, look(darker(colour, 0.3)), 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The roof triangle overhangs each wall by 8 and is filled before the door and window, so its
    // lower edge lies under them.
    cairo_move_to(cr, x0 - 8, y - wallH + 2);
    cairo_line_to(cr, at.x, y - h);
    cairo_line_to(cr, x0 + w + 8, y - wallH + 2);
    cairo_close_path(cr);
    fillLit(cr, look, hex(0x5A5458), y - h, y - wallH, line);
    if (look.snow) {
        // As with the barn, the snow is seeded from the width. It runs along the eaves rather than
        // the ridge.
        Rng srng(static_cast<std::uint32_t>(w));
        snowCap(cr, look, x0 - 6, x0 + w + 6, y - wallH + 1, 6, srng);
    }
    const double dw = w * 0.3;
    cairo_rectangle(cr, x0 + w * 0.12, y - wallH * 0.82, dw, wallH * 0.82);
    fillLit(cr, look, darker(colour, 0.25), y - wallH, y, line);
    // The gold knob sits 80% of the way across the door, a little below the middle of the wall.
    cairo_arc(cr, x0 + w * 0.12 + dw * 0.8, y - wallH * 0.42, 2, 0, 2 * M_PI);
    fillFlat(cr, look, pal::gold, 0.6);
    window(cr, look, x0 + w * 0.58, y - wallH * 0.75, w * 0.26, wallH * 0.32, pal::white, true, true, false, colour,
           static_cast<std::uint32_t>(x0));
    cairo_restore(cr);
}

void decorateFir(cairo_t* cr, const Look& look, Spot at, double height, std::uint32_t seed)
{
    Rng rng(seed);
    const Rgb baubles[] = {hex(0xE0473B), hex(0xF7DE71), hex(0x3A7AB0), hex(0xF4A9C0), pal::white};
    const double h = height;
    cairo_save(cr);
    // a garland of lights zigzagging down
    for (int i = 0; i < 4; ++i) {
        // The four garland runs cover t from 0.15 to 0.95 in steps of 0.2. A point at t lies at y
        // − h·(1 − 0.95·t) and is 0.3·h·t from the centre, which traces a cone.
        const double t0 = 0.15 + i * 0.2, t1 = t0 + 0.2;
        const double y0 = at.y - h * (1.0 - t0 * 0.95), y1 = at.y - h * (1.0 - t1 * 0.95);
        const double w0 = h * 0.3 * t0, w1 = h * 0.3 * t1;
        // The side alternates, so each run ends where the next begins. Run 0 ends at +w1, and run
        // 1 starts at +w0 with the same value, which gives one continuous zigzag.
        const int dir = i % 2 ? 1 : -1;
        stringLights(cr, look, at.x + dir * w0, y0, at.x - dir * w1, y1, h * 0.04, 7, seed + i);
    }
    for (int i = 0; i < 16; ++i) {
        // Baubles are kept within 0.26·h·t of the centre, just inside the garland's 0.3·h·t. This
        // keeps them on the tree.
        const double t = rng.range(0.2, 0.95);
        const double by = at.y - h * (1.0 - t * 0.95);
        const double bx = at.x + rng.range(-1, 1) * h * 0.26 * t;
        cairo_arc(cr, bx, by, h * 0.022, 0, 2 * M_PI);
        fillLit(cr, look, rng.pick(baubles), by - h * 0.02, by + h * 0.02, 0.8, 0.4, 0.2);
    }
    // the star
    const double sx = at.x, sy = at.y - h * 1.04, r = h * 0.06;
    if (look.lit())
        glowSpot(cr, sx, sy, r * 4, look.glow(hex(0xFFE08A)), 0.6);
    cairo_move_to(cr, sx, sy - r);
    // Together with the first point, this makes ten vertices. They alternate between the full
    // radius and 45% of it, every π/5 starting straight up, which gives a five-pointed star.
    for (int i = 1; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        cairo_line_to(cr, sx + std::cos(a) * rr, sy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    fillLit(cr, look.lit() ? look.at(0) : look, pal::gold, sy - r, sy + r, 1.2, 0.4, 0.1);
    cairo_restore(cr);
}

} // namespace artgen::scenery
