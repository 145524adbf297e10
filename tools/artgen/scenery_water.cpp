// Water and what floats on it or stands by it.
#include "scenery.h"

#include <algorithm>
#include <cmath>

namespace artgen::scenery {

namespace {

double lineFor(double size) { return std::clamp(size / 60.0, 0.8, 2.0); }

} // namespace

// Paints a vertical gradient from far at the top to near at the bottom, then random ripple arcs,
// then white glints when the look is not lit. All drawing is clipped to the rectangle, and the
// save/restore pair gives the clip and line cap back to the caller. The draws advance the caller's
// rng, so anything drawn after this with the same rng depends on how many draws happened here.
void water(cairo_t* cr, const Look& look, double x, double y, double w, double h, Rgb far, Rgb near, Rng& rng)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    // The top stop goes through look.at with depth raised by 0.2, while the bottom uses the plain
    // look.
    addStop(g, 0, look.at(look.depth + 0.2)(far));
    addStop(g, 1, look(near));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // ripples: short strokes that grow and spread toward the front
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // One ripple per 500 square units: a 200 by 100 rectangle gets 40 ripples and 10 glints. A
    // zero or negative area draws none.
    const int count = static_cast<int>(w * h / 500);
    for (int i = 0; i < count; ++i) {
        // t sets the ripple's height in the band. Raising it to 0.8 lifts values below 1 (0.5
        // becomes about 0.57), so ripples crowd toward the bottom, the front.
        const double t = std::pow(rng.next(), 0.8);
        const double ry = y + t * h;
        const double rx = x + rng.next() * w;
        // Length is 6 at the top edge and between 21 and 42 at the bottom, depending on the random
        // factor.
        const double len = 6 + t * 30 * rng.range(0.5, 1.2);
        cairo_move_to(cr, rx - len / 2, ry);
        // Both control points sit 1.5 + 2t above the ends, so front ripples bow up more than far
        // ones.
        cairo_curve_to(cr, rx - len / 4, ry - 1.5 - t * 2, rx + len / 4, ry - 1.5 - t * 2, rx + len / 2, ry);
        // About 55% of ripples are light at alpha 0.5; the rest are darker at 0.35.
        const bool lightRipple = rng.chance(0.55);
        setColor(cr, lightRipple ? look.glow(lighter(near, 0.55)) : look(darker(near, 0.25)),
                 lightRipple ? 0.5 : 0.35);
        cairo_set_line_width(cr, 0.8 + t * 1.6);
        cairo_stroke(cr);
    }
    // glints of sky
    if (!look.lit()) {
        for (int i = 0; i < count / 4; ++i) {
            // Glints fall only in the upper 70% of the band.
            const double gx = x + rng.next() * w, gy = y + rng.next() * h * 0.7;
            cairo_move_to(cr, gx - 3, gy);
            cairo_line_to(cr, gx + 3, gy);
            setColor(cr, pal::white, rng.range(0.35, 0.8));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

// Draws in a local frame moved to the spot and scaled by s, with dir as the x sign, so dir = -1
// mirrors the boat. Its own Rng built from seed picks the cabin and sail colours, so the same seed
// gives the same boat.
void boat(cairo_t* cr, const Look& look, Spot at, BoatKind kind, Rgb hull, int dir, std::uint32_t seed)
{
    Rng rng(seed);
    const double s = at.s;
    // Widths are passed as line / s because the stroke is drawn under the s scale. Dividing keeps
    // the on-screen width at line.
    const double line = lineFor(70 * s);
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, dir * s, s);
    // everything below is drawn facing right with the water line at y = 0
    double len = 140, hh = 22;
    if (kind == BoatKind::Narrow) {
        len = 230;
        hh = 18;
    } else if (kind == BoatKind::Rowing) {
        len = 100;
        hh = 16;
    }
    const double l2 = len / 2;
    // reflection and shadow on the water
    cairo_save(cr);
    // The y scale of 0.35 flattens the ellipse: centre y 6 and radius 12 become 2.1 and 4.2. The
    // path stays in device space after the restore, so the fill below still matches it.
    cairo_scale(cr, 1, 0.35);
    ellipse(cr, 0, 6, l2 * 1.05, 12);
    cairo_restore(cr);
    // The shadow fades out with depth: alpha is 0.18 at depth 0 and 0 at depth 1.
    setColor(cr, pal::cocoa, 0.18 * (1 - look.depth));
    cairo_fill(cr);
    // The hull runs from the stern top (-l2, -hh), rising to the bow at 1.35·hh, down to a keel at
    // y = 3, just under the water line.
    cairo_move_to(cr, -l2, -hh);
    cairo_curve_to(cr, -l2 * 0.3, -hh * 0.85, l2 * 0.5, -hh * 0.95, l2 + 6, -hh * 1.35);
    cairo_curve_to(cr, l2 * 0.95, -hh * 0.4, l2 * 0.8, 0, l2 * 0.6, 3);
    cairo_line_to(cr, -l2 * 0.85, 3);
    cairo_curve_to(cr, -l2 * 0.97, 0, -l2, -hh * 0.5, -l2, -hh);
    cairo_close_path(cr);
    // Gets the hull's top and bottom y, -1.35·hh and 3.
    fillLit(cr, look, hull, -hh * 1.35, 3, line / s);
    // gunwale stripe
    cairo_move_to(cr, -l2 + 1, -hh + 4);
    // The stripe repeats the hull's top curve about 4 units lower.
    cairo_curve_to(cr, -l2 * 0.3, -hh * 0.85 + 4, l2 * 0.5, -hh * 0.95 + 4, l2 + 2, -hh * 1.35 + 5);
    setColor(cr, look(kind == BoatKind::Narrow ? hex(0xF7DE71) : pal::white));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    switch (kind) {
    case BoatKind::Rowing: {
        cairo_move_to(cr, -10, -hh - 2);
        cairo_line_to(cr, 30, -hh + 14);
        setColor(cr, look(hex(0xB0743E)));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        break;
    }
    case BoatKind::Narrow: {
        // a long low cabin with round windows and pots on the roof
        const Rgb cabin = rng.chance(0.5) ? hex(0x3E7A5A) : hex(0x8E2F3C);
        // For len 230, the cabin spans x -75 to 85. The roof below overhangs it by 4 on each side.
        roundedRect(cr, -l2 + 40, -hh - 34, len - 70, 36, 4);
        fillLit(cr, look, cabin, -hh - 34, -hh, line / s);
        cairo_rectangle(cr, -l2 + 36, -hh - 38, len - 62, 6);
        fillFlat(cr, look, hex(0x2F2A28), line / s);
        // For len 230, windows fall at -57, -29, -1, 27 and 55, which is five windows.
        for (double wx = -l2 + 58; wx < l2 - 40; wx += 28) {
            cairo_arc(cr, wx, -hh - 18, 6.5, 0, 2 * M_PI);
            fillFlat(cr, look, hex(0xF7DE71), line / s);
            cairo_arc(cr, wx, -hh - 18, 4.5, 0, 2 * M_PI);
            // Panes glow warm when the look is lit and are pale blue otherwise.
            setColor(cr, look.lit() ? look.glow(hex(0xFFD27A)) : look(hex(0x7FA9BA)));
            cairo_fill(cr);
        }
        for (int i = 0; i < 3; ++i) {
            // Each pot gets seed + i, so the three differ but repeat for the same boat seed.
            flowerPot(cr, look, {-l2 + 70 + i * 40.0, -hh - 38, 0.55}, hex(0xB5553C), seed + i);
        }
        // tiller
        cairo_move_to(cr, -l2 + 4, -hh);
        cairo_line_to(cr, -l2 - 4, -hh - 22);
        setColor(cr, look(hex(0x2F2A28)));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        break;
    }
    // The mast is 130 tall; the white sail sits to its right, and a red or orange sail hangs to
    // its left.
    case BoatKind::Sail: {
        cairo_move_to(cr, 0, -hh);
        cairo_line_to(cr, 0, -hh - 130);
        setColor(cr, look(hex(0x8B5A2B)));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        cairo_move_to(cr, 4, -hh - 126);
        cairo_curve_to(cr, 40, -hh - 80, 58, -hh - 40, 62, -hh - 10);
        cairo_line_to(cr, 4, -hh - 10);
        cairo_close_path(cr);
        fillLit(cr, look, pal::white, -hh - 126, -hh, line / s, 0.1, 0.12);
        cairo_move_to(cr, -4, -hh - 110);
        cairo_curve_to(cr, -26, -hh - 70, -40, -hh - 40, -46, -hh - 12);
        cairo_line_to(cr, -4, -hh - 12);
        cairo_close_path(cr);
        fillLit(cr, look, rng.chance(0.5) ? hex(0xE0473B) : hex(0xF29E4C), -hh - 110, -hh, line / s, 0.15, 0.15);
        // pennant
        cairo_move_to(cr, 0, -hh - 130);
        cairo_line_to(cr, 16, -hh - 126);
        cairo_line_to(cr, 0, -hh - 122);
        cairo_close_path(cr);
        // A width of 1 in local units, which scales with s, unlike the line / s used elsewhere.
        fillFlat(cr, look, hex(0x3A7AB0), 1);
        break;
    }
    case BoatKind::Fishing: {
        roundedRect(cr, -30, -hh - 40, 42, 42, 4);
        fillLit(cr, look, pal::white, -hh - 40, -hh, line / s);
        cairo_rectangle(cr, -34, -hh - 46, 50, 8);
        fillFlat(cr, look, hex(0xB03A48), line / s);
        cairo_rectangle(cr, -22, -hh - 32, 10, 12);
        cairo_rectangle(cr, -6, -hh - 32, 10, 12);
        setColor(cr, look.lit() ? look.glow(hex(0xFFD27A)) : look(hex(0x7FA9BA)));
        cairo_fill(cr);
        // Three open subpaths, a mast and two stays, share the single stroke below.
        cairo_move_to(cr, 35, -hh);
        cairo_line_to(cr, 35, -hh - 90);
        cairo_move_to(cr, 35, -hh - 80);
        cairo_line_to(cr, 75, -hh - 8);
        cairo_move_to(cr, 35, -hh - 80);
        cairo_line_to(cr, -5, -hh - 46);
        setColor(cr, look(hex(0x5A4A40)));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // floats on the rail
        for (int i = 0; i < 3; ++i) {
            // Floats sit at x -50, -38 and -26, on the stern side.
            cairo_arc(cr, -50 + i * 12, -hh + 6, 4, 0, 2 * M_PI);
            fillFlat(cr, look, hex(0xF29E4C), 1);
        }
        break;
    }
    }
    cairo_restore(cr);
}

// Draws in this order: the shaded inside of the arch, a patch of daylight, the stone body with the
// arch cut out, bricks, voussoirs, the arch outline, the railing and, if there is snow, a cap. The
// body is filled after the inside, so the inside shows only through the hole.
void bridge(cairo_t* cr, const Look& look, double x0, double x1, double deckY, double waterY, Rgb stone)
{
    const double w = x1 - x0, cx = (x0 + x1) / 2;
    // For x0 0, x1 200, deckY 100 and waterY 200, the arch is 124 wide and 78 tall.
    const double archW = w * 0.62, archH = (waterY - deckY) * 0.78;
    const double line = lineFor(w * 0.3);
    cairo_save(cr);
    // Builds the outline: the sides, a deck whose control points rise 14, then along the water to
    // the arch's right foot. In the scaled frame, arc_negative from 0 to π runs up over the arch
    // top. Closing the path back to x0 leaves the arch as a hole.
    auto body = [&]() {
        cairo_move_to(cr, x0, waterY);
        cairo_line_to(cr, x0, deckY);
        cairo_curve_to(cr, x0 + w * 0.3, deckY - 14, x1 - w * 0.3, deckY - 14, x1, deckY);
        cairo_line_to(cr, x1, waterY);
        cairo_line_to(cr, cx + archW / 2, waterY);
        cairo_save(cr);
        cairo_translate(cr, cx, waterY);
        cairo_scale(cr, archW / 2, archH);
        cairo_arc_negative(cr, 0, 0, 1, 0, M_PI);
        cairo_restore(cr);
        cairo_close_path(cr);
    };
    // the dark inside of the arch
    cairo_save(cr);
    cairo_translate(cr, cx, waterY);
    cairo_scale(cr, archW / 2, archH);
    // In the y-down frame, π to 2π is the upper half-ellipse. close_path adds the water-line
    // chord.
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
    // the shade under the arch fades toward the water, which shows through
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, waterY - archH, 0, waterY);
    addStop(shade, 0, look(darker(stone, 0.7)));
    // Alpha drops from 1 to 0.9 to 0.45 toward the water, so the water shows through at the
    // bottom.
    addStop(shade, 0.6, look(darker(stone, 0.6)), 0.9);
    addStop(shade, 1, look(darker(stone, 0.5)), 0.45);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    // daylight at the far end of the arch
    cairo_save(cr);
    cairo_translate(cr, cx, waterY);
    // The far opening is 60% of the arch's half-width and 45% of its height.
    cairo_scale(cr, archW * 0.3, archH * 0.45);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
    cairo_pattern_t* far = cairo_pattern_create_linear(0, waterY - archH * 0.45, 0, waterY);
    addStop(far, 0, look.light.skyMid, 0.5);
    addStop(far, 1, look.light.haze, 0.7);
    cairo_set_source(cr, far);
    cairo_fill(cr);
    cairo_pattern_destroy(far);
    body();
    fillLit(cr, look, stone, deckY - 14, waterY, line, 0.12, 0.18);
    // bricks
    cairo_save(cr);
    // Rebuilding the body as a clip keeps the brick lines on the stone and out of the arch hole.
    body();
    cairo_clip(cr);
    setColor(cr, look(darker(stone, 0.28)), 0.45);
    cairo_set_line_width(cr, 1);
    int row = 0;
    // Rows are 8 apart. Odd rows shift their joints by 9 with joints every 18, which gives a
    // running bond.
    for (double by = deckY - 12; by < waterY; by += 8, ++row) {
        cairo_move_to(cr, x0, by);
        cairo_line_to(cr, x1, by);
        for (double bx = x0 + (row % 2) * 9; bx < x1; bx += 18) {
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx, by + 8);
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // voussoirs round the arch
    for (int i = 0; i <= 12; ++i) {
        const double a = M_PI + i * M_PI / 12;
        const double ix = cx + std::cos(a) * archW / 2, iy = waterY + std::sin(a) * archH;
        const double ox = cx + std::cos(a) * (archW / 2 + 12), oy = waterY + std::sin(a) * (archH + 12);
        cairo_move_to(cr, ix, iy);
        cairo_line_to(cr, ox, oy);
    }
    setColor(cr, look(darker(stone, 0.35)), 0.7);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, waterY);
    cairo_scale(cr, archW / 2 + 12, archH + 12);
    // The outer edge is left unclosed, so no line is stroked along the water.
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, pal::cocoa, look.outlineAlpha() * 0.7);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // railing on the deck
    const Rgb iron = hex(0x2F3A40);
    // Works out to deckY - 10.5·4t(1-t). This matches the deck curve at both ends and at its 10.5
    // peak in the middle.
    auto deckAt = [&](double x) {
        const double t = (x - x0) / w;
        return deckY - 14 * 3 * t * (1 - t) * 4 / 3 * 0.75;
    };
    cairo_move_to(cr, x0, deckY - 26);
    // The last point is the last 6-step at or below x1, which can be up to 6 short of it.
    for (double x = x0; x <= x1; x += 6)
        cairo_line_to(cr, x, deckAt(x) - 26);
    setColor(cr, look(iron));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Balusters every 9 run from the rail down to 2 above the deck.
    for (double x = x0 + 4; x < x1; x += 9) {
        cairo_move_to(cr, x, deckAt(x) - 26);
        cairo_line_to(cr, x, deckAt(x) - 2);
    }
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // End posts are 36 tall with a round cap set 2 above them.
    for (double x : {x0 + 4, x1 - 4}) {
        cairo_rectangle(cr, x - 5, deckAt(x) - 36, 10, 36);
        fillLit(cr, look, lighter(stone, 0.1), deckAt(x) - 36, deckAt(x), line);
        cairo_arc(cr, x, deckAt(x) - 38, 5, 0, 2 * M_PI);
        fillFlat(cr, look, lighter(stone, 0.1), line);
    }
    if (look.snow) {
        // Seeding from the truncated x0 gives the same snow on every render of the same bridge.
        Rng srng(static_cast<std::uint32_t>(x0));
        snowCap(cr, look, x0 - 4, x1 + 4, deckAt(cx) - 26, 5, srng);
    }
    cairo_restore(cr);
}

// Piles every 38 from x0 + 6 reach 4 below the water, each with a pale ring at its base. Braces, a
// plank deck with joints every 10, and optional snow follow.
void pier(cairo_t* cr, const Look& look, double x0, double x1, double y, double waterY)
{
    const Rgb woodC = hex(0x9A6A3E);
    const double line = lineFor((waterY - y) * 2);
    cairo_save(cr);
    for (double px = x0 + 6; px < x1; px += 38) {
        cairo_rectangle(cr, px - 4, y, 8, waterY - y + 4);
        fillLit(cr, look, darker(woodC, 0.2), y, waterY, line);
        ellipse(cr, px, waterY + 4, 9, 2.5);
        setColor(cr, look.glow(pal::white), 0.35);
        cairo_fill(cr);
    }
    cairo_move_to(cr, x0, y + 14);
    // Braces run from each pile's top down to the next pile near the water. They stop where a
    // brace would pass x1 - 38.
    for (double px = x0 + 6; px < x1 - 38; px += 38) {
        cairo_move_to(cr, px, y + 12);
        cairo_line_to(cr, px + 38, waterY - 6);
    }
    setColor(cr, look(darker(woodC, 0.3)));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, x0, y - 6, x1 - x0, 10);
    fillLit(cr, look, woodC, y - 6, y + 4, line);
    for (double px = x0 + 10; px < x1; px += 10) {
        cairo_move_to(cr, px, y - 5);
        cairo_line_to(cr, px, y + 3);
    }
    setColor(cr, look(darker(woodC, 0.3)), 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    if (look.snow) {
        Rng srng(static_cast<std::uint32_t>(x0));
        snowCap(cr, look, x0, x1, y - 6, 4, srng);
    }
    cairo_restore(cr);
}

// Every size is a multiple of s measured up from the base (x, y). When lit, the beam is painted
// first, so the tower covers its root.
void lighthouse(cairo_t* cr, const Look& look, Spot at, bool lit)
{
    const double s = at.s, x = at.x, y = at.y;
    const double line = lineFor(90 * s);
    cairo_save(cr);
    if (lit) {
        // The beam fans leftward 420·s from the lamp height of 186·s. Its horizontal gradient
        // fades alpha from 0.5 to 0.
        cairo_move_to(cr, x, y - 186 * s);
        cairo_line_to(cr, x - 420 * s, y - 236 * s);
        cairo_line_to(cr, x - 420 * s, y - 150 * s);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x - 420 * s, 0);
        addStop(g, 0, look.glow(hex(0xFFF0B0)), 0.5);
        addStop(g, 1, look.glow(hex(0xFFF0B0)), 0.0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        glowSpot(cr, x, y - 186 * s, 60 * s, look.glow(hex(0xFFE08A)), 0.6);
    }
    // A trapezoid 60·s wide at the base, 36·s at the top and 170·s tall, built again for the fill,
    // the clip and the outline.
    auto tower = [&]() {
        cairo_move_to(cr, x - 30 * s, y);
        cairo_line_to(cr, x - 18 * s, y - 170 * s);
        cairo_line_to(cr, x + 18 * s, y - 170 * s);
        cairo_line_to(cr, x + 30 * s, y);
        cairo_close_path(cr);
    };
    tower();
    fillLit(cr, look, pal::white, y - 170 * s, y, line);
    cairo_save(cr);
    tower();
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        // Three red bands 24·s tall, with tops at 54·s, 104·s and 154·s. They are wider than the
        // tower and trimmed by the clip.
        const double by = y - (30 + i * 50) * s;
        cairo_rectangle(cr, x - 40 * s, by - 24 * s, 80 * s, 24 * s);
    }
    setColor(cr, look(hex(0xD2453A)));
    cairo_fill(cr);
    // Painted inside the clip, this lightens the left side and darkens the right side.
    cairo_pattern_t* g = cairo_pattern_create_linear(x - 30 * s, 0, x + 30 * s, 0);
    addStop(g, 0, pal::white, 0.25);
    addStop(g, 0.5, pal::white, 0.0);
    addStop(g, 1, pal::cocoa, 0.25);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    tower();
    setColor(cr, pal::cocoa, look.outlineAlpha());
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    cairo_rectangle(cr, x - 26 * s, y - 176 * s, 52 * s, 7 * s);
    fillFlat(cr, look, hex(0x2F3A40), line);
    // When lit, the lamp room takes the beam colour; otherwise it gets pale glass.
    cairo_rectangle(cr, x - 13 * s, y - 200 * s, 26 * s, 24 * s);
    if (lit) {
        setColor(cr, look.glow(hex(0xFFF0B0)));
        cairo_fill(cr);
    } else {
        fillLit(cr, look, hex(0xBFE3EE), y - 200 * s, y - 176 * s, line);
    }
    cairo_move_to(cr, x - 18 * s, y - 200 * s);
    cairo_line_to(cr, x, y - 218 * s);
    cairo_line_to(cr, x + 18 * s, y - 200 * s);
    cairo_close_path(cr);
    fillFlat(cr, look, hex(0xD2453A), line);
    cairo_rectangle(cr, x - 5 * s, y - 40 * s, 10 * s, 16 * s);
    fillFlat(cr, look, hex(0x2F3A40), line * 0.7);
    cairo_restore(cr);
}

// Two curves meet at (x, y) as wings. stroke_preserve keeps the path, so a thinner white stroke
// lies over a wider dark one and leaves a dark edge.
void gull(cairo_t* cr, const Look& look, double x, double y, double s)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, x - 14 * s, y - 2 * s);
    cairo_curve_to(cr, x - 9 * s, y - 8 * s, x - 4 * s, y - 6 * s, x, y);
    cairo_curve_to(cr, x + 4 * s, y - 6 * s, x + 9 * s, y - 8 * s, x + 14 * s, y - 2 * s);
    setColor(cr, look(hex(0x5A6470)));
    cairo_set_line_width(cr, 3.2 * s);
    cairo_stroke_preserve(cr);
    setColor(cr, look(pal::white));
    cairo_set_line_width(cr, 1.6 * s);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace artgen::scenery
