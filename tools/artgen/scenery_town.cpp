// The town's buildings and street furniture.
#include "scenery.h"

#include <algorithm>
#include <cmath>

namespace artgen::scenery {

namespace {

// Draws the buildings and street furniture of a town scene with cairo. House and shopFront lay out
// a whole facade: roof, wall, brick courses and a grid of window() calls, plus a door() and, for
// shops, a fascia, display window, goodsIcon() goods and an awning(). hangingSign and stall reuse
// goodsIcon, and stall also reuses awning and stringLights; the other furniture functions stand
// alone. Each random choice comes from an Rng built from the caller's seed, and sub-parts get
// their own Rng from an offset seed so they do not use up draws from the parent's sequence. The
// Look argument decides night lighting (lit()), snow, depth fading and outline alpha.
const Rgb windowLight = hex(0xFFD27A);
const Rgb glassDay = hex(0x9FC9DA);

// Outline width grows with the drawn size: size / 60 clamped to [0.8, 2.0]. For example, size 90
// gives 1.5, and size 30 gives 0.5, which is raised to 0.8.
double lineFor(double size) { return std::clamp(size / 60.0, 0.8, 2.0); }

// A point on a hanging string between two ends.
void sagPoint(double x0, double y0, double x1, double y1, double sag, double t, double& x, double& y)
{
    // Interpolates linearly from (x0,y0) at t=0 to (x1,y1) at t=1, then adds a parabolic drop.
    x = x0 + (x1 - x0) * t;
    // The term sag*4t(1-t) is zero at both ends and reaches exactly sag at t=0.5, where 4*0.5*0.5
    // = 1. Cairo's y axis points down, so a positive sag hangs below the straight line.
    y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
}

// Strokes horizontal tile courses across the full x0..x1 span. Callers clip to the roof outline
// first, so the lines are trimmed to the sloping edges.
void roofTiles(cairo_t* cr, const Look& look, Rgb roof, double top, double bottom, double x0, double x1)
{
    setColor(cr, look(darker(roof, 0.25)), 0.55);
    cairo_set_line_width(cr, 1);
    // Courses run every 7 px upward from 6 px above the eaves while still below the top. With
    // top=100 and bottom=130, lines fall at 124, 117, 110 and 103. All of them go out in one
    // stroke.
    for (double y = bottom - 6; y > top; y -= 7) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
    }
    cairo_stroke(cr);
}

} // namespace

// Paints one window in back-to-front order: shutters, night glow, frame, glass, curtains, daylight
// streak, glazing bars, outline, sill, flower box, then snow on the sill. x, y, w and h describe
// the glass itself, and the frame, sill and shutters extend outside that box.
void window(cairo_t* cr, const Look& look, double x, double y, double w, double h, Rgb frame, bool curtains,
            bool flowerBox, bool shutters, Rgb shutterColour, std::uint32_t seed)
{
    Rng rng(seed);
    const double line = lineFor(w);
    // At night about three windows in four are lit. This is the first draw from rng, so it comes
    // before the curtain colour pick and the pick sequence depends on it.
    const bool lit = look.lit() && rng.chance(0.75);
    cairo_save(cr);
    if (shutters) {
        for (int side : {-1, 1}) {
            // Each shutter is 0.4w wide and set 0.02w clear of the glass. The left one starts at x
            // - 0.42w and the right one at x + 1.02w.
            const double sx = side < 0 ? x - w * 0.42 : x + w + w * 0.02;
            cairo_rectangle(cr, sx, y, w * 0.4, h);
            fillLit(cr, look, shutterColour, y, y + h, line);
            // Louvre slats are spaced 0.1h apart, from 0.12h down to just above 0.9h, and each
            // side is stroked on its own.
            for (double ly = y + h * 0.12; ly < y + h * 0.9; ly += h * 0.1) {
                cairo_move_to(cr, sx + w * 0.06, ly);
                cairo_line_to(cr, sx + w * 0.34, ly);
            }
            setColor(cr, look(darker(shutterColour, 0.35)), 0.7);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    // The glow is painted before the frame and glass, so it shows only as a halo around them.
    if (lit)
        glowSpot(cr, x + w / 2, y + h / 2, std::max(w, h) * 1.1, look.glow(windowLight), 0.22);
    // frame
    cairo_rectangle(cr, x - w * 0.07, y - w * 0.07, w * 1.14, h + w * 0.14);
    fillFlat(cr, look, frame, line);
    // glass
    cairo_rectangle(cr, x, y, w, h);
    // The gradient runs diagonally, from the top-left corner towards a point 0.4w across at the
    // bottom. Lit windows ramp between two warm tones; daylight glass goes light, then mid, then
    // dark.
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w * 0.4, y + h);
    if (lit) {
        addStop(g, 0, look.glow(lighter(windowLight, 0.3)));
        addStop(g, 1, look.glow(darker(windowLight, 0.12)));
    } else {
        addStop(g, 0, look(lighter(glassDay, 0.35)));
        addStop(g, 0.5, look(glassDay));
        addStop(g, 1, look(darker(glassDay, 0.35)));
    }
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (curtains) {
        const Rgb curtainColours[] = {hex(0xE0473B), hex(0xF7DE71), hex(0xF4A9C0), hex(0x5FA044), hex(0xFFFDF8)};
        // The colour is picked only when curtains are drawn, so turning curtains on or off changes
        // the rng sequence for this seed.
        const Rgb cc = rng.pick(curtainColours);
        for (int side : {-1, 1}) {
            const double ex = side < 0 ? x : x + w;
            cairo_move_to(cr, ex, y);
            // Each curtain starts at its own edge, runs 0.32w inward along the top, curves back to
            // 0.14w in at the bottom, and closes along the edge. Multiplying by side mirrors the
            // left shape onto the right.
            cairo_line_to(cr, ex - side * w * 0.32, y);
            cairo_curve_to(cr, ex - side * w * 0.22, y + h * 0.4, ex - side * w * 0.08, y + h * 0.6, ex - side * w * 0.14,
                           y + h);
            cairo_line_to(cr, ex, y + h);
            cairo_close_path(cr);
            setColor(cr, lit ? look.glow(mix(cc, windowLight, 0.3)) : look(cc));
            cairo_fill(cr);
        }
    }
    // reflection streak in daylight
    if (!lit) {
        cairo_move_to(cr, x + w * 0.15, y + h);
        cairo_line_to(cr, x + w * 0.55, y);
        cairo_line_to(cr, x + w * 0.72, y);
        cairo_line_to(cr, x + w * 0.32, y + h);
        cairo_close_path(cr);
        // The white streak fades as look.depth rises. At depth 1 its alpha is zero.
        setColor(cr, pal::white, 0.22 * (1 - look.depth));
        cairo_fill(cr);
    }
    // glazing bars
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    // The bars cross at the horizontal centre and 0.45h down. Their width is at least 1.2 px and
    // otherwise 7% of the window width.
    cairo_move_to(cr, x, y + h * 0.45);
    cairo_line_to(cr, x + w, y + h * 0.45);
    setColor(cr, look(frame));
    cairo_set_line_width(cr, std::max(1.2, w * 0.07));
    cairo_stroke(cr);
    // The glass rectangle is outlined again after the bars, so the outline sits on top of them.
    cairo_rectangle(cr, x, y, w, h);
    setColor(cr, pal::cocoa, look.outlineAlpha() * 0.8);
    cairo_set_line_width(cr, line * 0.8);
    cairo_stroke(cr);
    // sill
    cairo_rectangle(cr, x - w * 0.14, y + h + w * 0.04, w * 1.28, w * 0.1);
    fillFlat(cr, look, frame, line);
    // The flower bed is drawn before the box, so the box covers the lower ends of the plants. The
    // box hangs 0.14w below the glass, under the sill.
    if (flowerBox) {
        const double bx = x - w * 0.08, by = y + h + w * 0.14, bw = w * 1.16, bh = w * 0.2;
        // A separate Rng from seed+7 keeps the flowers from using up draws from rng.
        Rng frng(seed + 7);
        // The number of plants grows with width: int(w/6)+2, so w=30 gives 7.
        flowerBed(cr, look, bx + 3, bx + bw - 3, by + 2, w * 0.35, static_cast<int>(w / 6) + 2, frng);
        roundedRect(cr, bx, by, bw, bh, 2);
        fillLit(cr, look, hex(0xB5553C), by, by + bh, line);
    }
    // Snow sits on the sill top at y + h + 0.04w. It has its own Rng (seed+3) for the same reason
    // as the flowers.
    if (look.snow) {
        Rng srng(seed + 3);
        snowCap(cr, look, x - w * 0.14, x + w * 1.14, y + h + w * 0.04, w * 0.08, srng);
    }
    cairo_restore(cr);
}

// Draws an arched door with a light surround, an optional glass fanlight, two recessed panels, a
// knob and a step. The bottom of the door is at y + h.
void door(cairo_t* cr, const Look& look, double x, double y, double w, double h, Rgb colour, bool glass)
{
    const double line = lineFor(w * 1.5);
    cairo_save(cr);
    // frame and arch
    cairo_move_to(cr, x - w * 0.1, y + h);
    cairo_line_to(cr, x - w * 0.1, y + w * 0.5);
    // In cairo's y-down space an arc from PI to 2PI passes over the top. This surround has radius
    // 0.6w around (x + w/2, y + 0.5w), so its crown is at y - 0.1w.
    cairo_arc(cr, x + w / 2, y + w * 0.5, w * 0.6, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + w * 1.1, y + h);
    cairo_close_path(cr);
    fillFlat(cr, look, hex(0xF3E6CF), line);
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w * 0.5);
    // The door leaf uses radius 0.5w about the same centre, so its crown touches y and leaves a
    // 0.1w band of the surround showing all round.
    cairo_arc(cr, x + w / 2, y + w * 0.5, w * 0.5, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    fillLit(cr, look, colour, y, y + h, line);
    const bool lit = look.lit();
    if (glass) {
        // The fanlight runs from 0.45h up into an arc of radius 0.32w. Its fill is warm at night
        // and sky-tinted by day, and the same path is kept for the outline stroke.
        cairo_move_to(cr, x + w * 0.18, y + h * 0.45);
        cairo_line_to(cr, x + w * 0.18, y + w * 0.5);
        cairo_arc(cr, x + w / 2, y + w * 0.5, w * 0.32, M_PI, 2 * M_PI);
        cairo_line_to(cr, x + w * 0.82, y + h * 0.45);
        cairo_close_path(cr);
        setColor(cr, lit ? look.glow(windowLight) : look(glassDay));
        cairo_fill_preserve(cr);
        setColor(cr, pal::cocoa, look.outlineAlpha() * 0.7);
        cairo_set_line_width(cr, line * 0.7);
        cairo_stroke(cr);
    }
    // panels
    for (int i = 0; i < 2; ++i) {
        // The two panels sit at 0.15w and 0.53w across and 0.58h down, each 0.32w by 0.32h.
        roundedRect(cr, x + w * (0.15 + i * 0.38), y + h * 0.58, w * 0.32, h * 0.32, 2);
        setColor(cr, look(darker(colour, 0.2)), 0.8);
        cairo_set_line_width(cr, std::max(1.0, w * 0.04));
        cairo_stroke(cr);
    }
    // The knob is placed on the right at 0.82w and 0.55h, with a radius of at least 1.2 px.
    cairo_arc(cr, x + w * 0.82, y + h * 0.55, std::max(1.2, w * 0.05), 0, 2 * M_PI);
    fillFlat(cr, look, pal::gold, 0.6);
    // step
    cairo_rectangle(cr, x - w * 0.18, y + h - w * 0.06, w * 1.36, w * 0.1);
    fillLit(cr, look, hex(0xC9B8A0), y + h - w * 0.06, y + h + w * 0.04, line);
    cairo_restore(cr);
}

// Draws a striped canvas awning seen from the front, hung from a rail at y. Its bottom edge is
// scalloped, and it is 12 px wider than w at depth below y. a colours the even stripes and b the
// odd ones.
void awning(cairo_t* cr, const Look& look, double x, double y, double w, double depth, Rgb a, Rgb b)
{
    const double line = lineFor(w * 0.6);
    // The stripe count is round(w/22), but never fewer than 3. For w=110 there are 5 stripes; each
    // covers 22 px at the top and (110+12)/5 = 24.4 px at the bottom.
    const int stripes = std::max(3, static_cast<int>(std::round(w / 22)));
    const double sw = (w + 12) / stripes;
    // The bottom band starts 6 px left of x and ends 6 px right of x + w, which gives the
    // forward-sloping look.
    const double x0 = x - 6;
    cairo_save(cr);
    // shadow thrown on the wall below
    cairo_pattern_t* sh = cairo_pattern_create_linear(0, y + depth, 0, y + depth * 2.0);
    addStop(sh, 0, pal::cocoa, 0.3 * (1 - look.depth));
    addStop(sh, 1, pal::cocoa, 0);
    cairo_set_source(cr, sh);
    cairo_rectangle(cr, x, y + depth, w, depth);
    cairo_fill(cr);
    cairo_pattern_destroy(sh);
    // the sloping canvas seen from the front: a band widening downwards
    auto outlinePath = [&]() {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
        // The path goes from the bottom-right corner leftward, one semicircle per stripe. Arcs
        // from 0 to PI pass through the bottom in y-down space, so each scallop hangs below y +
        // depth.
        cairo_line_to(cr, x0 + stripes * sw, y + depth);
        for (int i = stripes; i > 0; --i) {
            const double sx = x0 + i * sw;
            cairo_arc(cr, sx - sw / 2, y + depth, sw / 2, 0, M_PI);
        }
        cairo_close_path(cr);
    };
    // The outline is stroked at twice the line width before any fill. The stripes are then drawn
    // clipped to the same path, so they cover the inner half of the stroke and only the outer half
    // stays as the outline.
    outlinePath();
    setColor(cr, pal::cocoa, look.outlineAlpha());
    cairo_set_line_width(cr, line * 2);
    cairo_stroke(cr);
    cairo_save(cr);
    // stroke used up the path, so it is rebuilt here to serve as the clip.
    outlinePath();
    cairo_clip(cr);
    for (int i = 0; i < stripes; ++i) {
        cairo_move_to(cr, x + (i * sw - 6) * (w / (w + 12)) + 6 * 0, y);
        // Each stripe is a trapezoid from its slice of the top edge (w/stripes) to its slice of
        // the wider bottom (sw). It extends sw below y + depth so it fills the scallops; the clip
        // trims the excess.
        const double tx0 = x + i * (w / stripes), tx1 = x + (i + 1) * (w / stripes);
        const double bx0 = x0 + i * sw, bx1 = x0 + (i + 1) * sw;
        // This clears the path, so only the trapezoid built below is filled.
        cairo_new_path(cr);
        cairo_move_to(cr, tx0, y);
        cairo_line_to(cr, tx1, y);
        cairo_line_to(cr, bx1, y + depth + sw);
        cairo_line_to(cr, bx0, y + depth + sw);
        cairo_close_path(cr);
        setColor(cr, look(i % 2 ? b : a));
        cairo_fill(cr);
    }
    // the fold where the slope meets the valance, and light on top
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + depth + sw / 2);
    addStop(g, 0, pal::white, 0.25);
    addStop(g, 0.7, pal::white, 0.0);
    addStop(g, 0.72, pal::cocoa, 0.12);
    addStop(g, 1, pal::cocoa, 0.2);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // rail
    cairo_rectangle(cr, x - 2, y - 3, w + 4, 4);
    fillFlat(cr, look, hex(0x4A3A30), line * 0.6);
    cairo_restore(cr);
}

// Draws a small emblem for one kind of Goods, centred at (cx, cy) within roughly a size × size
// box. s is the half-size that every case scales by. No case handles other values, so they draw
// nothing.
void goodsIcon(cairo_t* cr, const Look& look, double cx, double cy, double size, Goods goods)
{
    const double s = size / 2;
    // The outline width follows the icon size (size/24), clamped to [0.7, 1.8].
    const double line = std::clamp(size / 24, 0.7, 1.8);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (goods) {
    case Goods::Bakery: // a loaf with slashes
        ellipse(cr, cx, cy, s, s * 0.55);
        fillLit(cr, look, hex(0xD9963E), cy - s * 0.55, cy + s * 0.55, line);
        // Three slashes at -0.45s, 0 and +0.45s, each leaning from upper-left to lower-right, go
        // out in one stroke.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx + i * s * 0.45 - s * 0.12, cy - s * 0.3);
            cairo_line_to(cr, cx + i * s * 0.45 + s * 0.12, cy + s * 0.1);
        }
        setColor(cr, look(hex(0xF6D9A0)));
        cairo_set_line_width(cr, line * 1.3);
        cairo_stroke(cr);
        break;
    case Goods::Butcher: { // a bone
        cairo_new_path(cr);
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) {
                // Each end knob starts a new sub-path, so cairo does not join it with a line from
                // the previous arc. All four knobs and the shaft are filled together.
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx + sx * s * 0.72, cy + sy * s * 0.22, s * 0.28, 0, 2 * M_PI);
            }
        cairo_rectangle(cr, cx - s * 0.72, cy - s * 0.2, s * 1.44, s * 0.4);
        fillLit(cr, look, hex(0xFFF6E6), cy - s * 0.5, cy + s * 0.5, line);
        break;
    }
    case Goods::Florist: {
        for (int k = 0; k < 5; ++k) {
            // Five petals sit 72° apart. The first is at -PI/2, which is straight up in y-down
            // coordinates.
            const double a = -M_PI / 2 + k * 2 * M_PI / 5;
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + std::cos(a) * s * 0.5, cy + std::sin(a) * s * 0.5, s * 0.42, 0, 2 * M_PI);
        }
        fillLit(cr, look, hex(0xF08AAE), cy - s, cy + s, line);
        cairo_arc(cr, cx, cy, s * 0.3, 0, 2 * M_PI);
        fillFlat(cr, look, hex(0xF7DE71), line);
        break;
    }
    case Goods::Grooming: { // scissors over a comb
        roundedRect(cr, cx - s * 0.9, cy + s * 0.35, s * 1.8, s * 0.32, s * 0.08);
        fillFlat(cr, look, hex(0x7EC8E3), line);
        // Comb teeth are spaced 0.22s apart and hang below the spine, from 0.67s to 0.9s under the
        // centre.
        for (double tx = cx - s * 0.75; tx < cx + s * 0.8; tx += s * 0.22) {
            cairo_move_to(cr, tx, cy + s * 0.67);
            cairo_line_to(cr, tx, cy + s * 0.9);
        }
        setColor(cr, look(hex(0x4C8FAA)));
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
        // Each blade crosses from an upper corner to just below the centre on the opposite side.
        // Its ring handle is stroked in red at the lower end of that side.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, cx + side * s * 0.55, cy - s * 0.85);
            cairo_line_to(cr, cx - side * s * 0.3, cy + s * 0.05);
            setColor(cr, look(hex(0xC9D2DA)));
            cairo_set_line_width(cr, s * 0.16);
            cairo_stroke(cr);
            cairo_arc(cr, cx - side * s * 0.42, cy + s * 0.12, s * 0.2, 0, 2 * M_PI);
            setColor(cr, look(hex(0xE0473B)));
            cairo_set_line_width(cr, s * 0.1);
            cairo_stroke(cr);
        }
        break;
    }
    case Goods::Cafe: {
        cairo_move_to(cr, cx - s * 0.6, cy - s * 0.3);
        cairo_line_to(cr, cx + s * 0.5, cy - s * 0.3);
        cairo_curve_to(cr, cx + s * 0.5, cy + s * 0.5, cx + s * 0.3, cy + s * 0.6, cx - s * 0.05, cy + s * 0.6);
        cairo_curve_to(cr, cx - s * 0.4, cy + s * 0.6, cx - s * 0.6, cy + s * 0.5, cx - s * 0.6, cy - s * 0.3);
        cairo_close_path(cr);
        fillLit(cr, look, hex(0xFFF6E6), cy - s * 0.3, cy + s * 0.6, line);
        // The handle is a half-ring on the cup's right side, from -PI/2 to PI/2, so it bulges
        // outward.
        cairo_arc(cr, cx + s * 0.6, cy, s * 0.2, -M_PI / 2, M_PI / 2);
        setColor(cr, look(hex(0xFFF6E6)));
        cairo_set_line_width(cr, s * 0.12);
        cairo_stroke(cr);
        // Two S-shaped steam wisps, 0.3s apart, rise above the rim.
        for (int i = 0; i < 2; ++i) {
            cairo_move_to(cr, cx - s * 0.2 + i * s * 0.3, cy - s * 0.45);
            cairo_curve_to(cr, cx - s * 0.35 + i * s * 0.3, cy - s * 0.65, cx - s * 0.05 + i * s * 0.3, cy - s * 0.75,
                           cx - s * 0.2 + i * s * 0.3, cy - s * 0.95);
        }
        setColor(cr, look(pal::white), 0.8);
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
        break;
    }
    case Goods::Books: {
        const Rgb spines[] = {hex(0xB03A48), hex(0x3A7AB0), hex(0x5FA044), hex(0xF29E4C)};
        for (int i = 0; i < 4; ++i) {
            // Odd-numbered spines are 0.1s taller and start 0.1s higher, which staggers the row of
            // books.
            cairo_rectangle(cr, cx - s * 0.8 + i * s * 0.4, cy - s * (0.6 + 0.1 * (i % 2)), s * 0.36, s * (1.3 + 0.1 * (i % 2)));
            fillLit(cr, look, spines[i], cy - s, cy + s, line);
        }
        break;
    }
    case Goods::Fish: {
        cairo_move_to(cr, cx - s * 0.9, cy);
        cairo_curve_to(cr, cx - s * 0.4, cy - s * 0.6, cx + s * 0.3, cy - s * 0.5, cx + s * 0.55, cy);
        // The tail is a notch: lines run out to 0.95s above and below the axis and back to the
        // body's tip at 0.55s.
        cairo_line_to(cr, cx + s * 0.95, cy - s * 0.35);
        cairo_line_to(cr, cx + s * 0.95, cy + s * 0.35);
        cairo_line_to(cr, cx + s * 0.55, cy);
        cairo_curve_to(cr, cx + s * 0.3, cy + s * 0.5, cx - s * 0.4, cy + s * 0.6, cx - s * 0.9, cy);
        cairo_close_path(cr);
        fillLit(cr, look, hex(0x7EB8D0), cy - s * 0.5, cy + s * 0.5, line);
        cairo_arc(cr, cx - s * 0.55, cy - s * 0.08, s * 0.08, 0, 2 * M_PI);
        setColor(cr, look(pal::cocoa));
        cairo_fill(cr);
        break;
    }
    case Goods::Toys: {
        cairo_arc(cr, cx, cy, s * 0.75, 0, 2 * M_PI);
        fillLit(cr, look, hex(0xE0473B), cy - s, cy + s, line);
        // The highlight is a lens. Part of the ball's right rim (±0.6 rad) is closed by a reversed
        // arc of a circle centred 1.1s to the right.
        cairo_arc(cr, cx, cy, s * 0.75, -0.6, 0.6);
        cairo_arc_negative(cr, cx + s * 1.1, cy, s * 0.55, M_PI - 0.2, M_PI + 0.2);
        cairo_close_path(cr);
        setColor(cr, look(pal::white));
        cairo_fill(cr);
        // The yellow band is a thick stroke along the ball's left rim only.
        cairo_arc(cr, cx, cy, s * 0.75, M_PI - 0.6, M_PI + 0.6);
        setColor(cr, look(hex(0xF7DE71)));
        cairo_set_line_width(cr, s * 0.25);
        cairo_stroke(cr);
        break;
    }
    case Goods::Sweets: {
        // The stick is stroked before the candy disc, so the disc covers its upper end.
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx, cy + s);
        setColor(cr, look(pal::cream));
        cairo_set_line_width(cr, s * 0.14);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy - s * 0.15, s * 0.65, 0, 2 * M_PI);
        fillLit(cr, look, hex(0xF4A9C0), cy - s, cy + s * 0.5, line);
        // The swirl is drawn as rings of radius 0.15s, 0.31s and 0.47s, each an open arc of 1.4PI.
        // new_sub_path stops the next ring from being joined to this one.
        for (double r = s * 0.15; r < s * 0.6; r += s * 0.16) {
            cairo_arc(cr, cx, cy - s * 0.15, r, 0.3, 0.3 + M_PI * 1.4);
            cairo_new_sub_path(cr);
        }
        setColor(cr, look(pal::white));
        cairo_set_line_width(cr, s * 0.08);
        cairo_stroke(cr);
        break;
    }
    case Goods::Vet: {
        // The green cross is made of two rectangles filled in a single pass.
        cairo_arc(cr, cx, cy, s * 0.9, 0, 2 * M_PI);
        fillLit(cr, look, pal::white, cy - s, cy + s, line);
        cairo_rectangle(cr, cx - s * 0.18, cy - s * 0.55, s * 0.36, s * 1.1);
        cairo_rectangle(cr, cx - s * 0.55, cy - s * 0.18, s * 1.1, s * 0.36);
        setColor(cr, look(hex(0x4FA05A)));
        cairo_fill(cr);
        break;
    }
    }
    cairo_restore(cr);
}

// Draws a wall-mounted hanging sign. dir is the side the arm reaches towards: +1 for right, -1 for
// left. (x, y) is the wall fixing point of the arm.
void hangingSign(cairo_t* cr, const Look& look, double x, double y, double size, int dir, Rgb board, Goods goods)
{
    const double line = lineFor(size);
    const double armLen = size * 1.1;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // iron bracket with a curl
    cairo_move_to(cr, x, y);
    // The straight arm is 1.1 × size long. The curved brace starts 0.45 × size lower on the wall
    // and meets the arm about 0.7 × size out.
    cairo_line_to(cr, x + dir * armLen, y);
    cairo_move_to(cr, x, y + size * 0.45);
    cairo_curve_to(cr, x + dir * size * 0.3, y + size * 0.1, x + dir * size * 0.5, y + 2, x + dir * size * 0.7, y);
    setColor(cr, look(hex(0x3A3330)));
    cairo_set_line_width(cr, std::max(1.2, size * 0.07));
    cairo_stroke(cr);
    // The board hangs slightly beyond the middle of the arm. With size 40 and dir +1, the arm is
    // 44 px long and the board centre is at x + 24.2 + 4 = x + 28.2.
    const double cx = x + dir * (armLen * 0.55 + size * 0.1), top = y + size * 0.12;
    // Two short hangers at ±0.3 × size drop from the arm to the board top, 0.12 × size below it.
    cairo_move_to(cr, cx - size * 0.3, y);
    cairo_line_to(cr, cx - size * 0.3, top);
    cairo_move_to(cr, cx + size * 0.3, y);
    cairo_line_to(cr, cx + size * 0.3, top);
    setColor(cr, look(hex(0x3A3330)));
    cairo_set_line_width(cr, std::max(0.8, size * 0.03));
    cairo_stroke(cr);
    // The board is size wide and 0.82 × size tall. An inner gold border sits inside it, and the
    // icon goes at the board's centre at 0.55 × size.
    roundedRect(cr, cx - size * 0.5, top, size, size * 0.82, size * 0.18);
    fillLit(cr, look, board, top, top + size * 0.82, line);
    roundedRect(cr, cx - size * 0.42, top + size * 0.08, size * 0.84, size * 0.66, size * 0.12);
    setColor(cr, look(pal::gold), 0.8);
    cairo_set_line_width(cr, std::max(0.8, size * 0.03));
    cairo_stroke(cr);
    goodsIcon(cr, look, cx, top + size * 0.41, size * 0.55, goods);
    cairo_restore(cr);
}

// Draws a shop building on the ground line y with height h. The back layers come first (chimney,
// gable roof or parapet), then the wall and bricks, then upper-floor windows, then the shop unit
// along the bottom: panel, fascia sign, door, display window with goods, stall board, and awning.
// The order of rng draws is fixed (window choices, door side, icon sizes, awning colour), so
// reordering the calls changes the picture produced by a given seed.
void shopFront(cairo_t* cr, const Look& look, double x, double y, double w, double h, const Facade& f, Goods goods,
               std::uint32_t seed)
{
    Rng rng(seed);
    const double line = lineFor(w * 0.5);
    const double top = y - h;
    cairo_save(cr);
    // roof behind the wall
    if (f.gable) {
        // The gable rises 0.42w above the wall top.
        const double peak = top - w * 0.42;
        // The chimney is drawn before the roof, so the roof covers its base.
        if (f.chimney) {
            cairo_rectangle(cr, x + w * 0.68, peak + w * 0.06, w * 0.11, w * 0.3);
            fillLit(cr, look, hex(0xA9503A), peak, top, line);
            cairo_rectangle(cr, x + w * 0.66, peak + w * 0.03, w * 0.15, w * 0.05);
            fillFlat(cr, look, hex(0x7A4A3A), line);
        }
        // The roof triangle overhangs the wall by 0.06w on each side and reaches 0.04w above the
        // peak. The wall-coloured triangle drawn next is inset by 0.1w, which leaves a band of
        // roof showing.
        cairo_move_to(cr, x - w * 0.06, top + 2);
        cairo_line_to(cr, x + w / 2, peak - w * 0.04);
        cairo_line_to(cr, x + w * 1.06, top + 2);
        cairo_close_path(cr);
        fillLit(cr, look, f.roof, peak, top, line);
        cairo_move_to(cr, x + w * 0.06, top);
        cairo_line_to(cr, x + w / 2, peak + w * 0.06);
        cairo_line_to(cr, x + w * 0.94, top);
        cairo_close_path(cr);
        fillLit(cr, look, f.wall, peak, top, line);
        // round gable window
        const double gy = top - w * 0.13;
        cairo_arc(cr, x + w / 2, gy, w * 0.07, 0, 2 * M_PI);
        fillFlat(cr, look, f.trim, line);
        cairo_arc(cr, x + w / 2, gy, w * 0.05, 0, 2 * M_PI);
        setColor(cr, look.lit() ? look.glow(windowLight) : look(glassDay));
        cairo_fill(cr);
        if (look.snow) {
            Rng srng(seed + 11);
            cairo_save(cr);
            // This moves the origin to the roof apex and rotates it along the slope to the right
            // eave: atan2(0.46w, 0.56w), which matches the slope's run of 0.56w and drop of about
            // 0.46w. scale(-1,1) mirrors the same cap onto the left slope. Each cap runs along the
            // local x axis for the slope length less 2 px.
            cairo_translate(cr, x + w / 2, peak - w * 0.04);
            for (int side : {-1, 1}) {
                cairo_save(cr);
                cairo_scale(cr, side, 1);
                cairo_rotate(cr, std::atan2(w * 0.46, w * 0.56));
                snowCap(cr, look, 0, std::hypot(w * 0.56, w * 0.46) - 2, 2, w * 0.05, srng);
                cairo_restore(cr);
            }
            cairo_restore(cr);
        }
    } else if (f.chimney) {
        // Without a gable, the chimney stands directly above the parapet.
        cairo_rectangle(cr, x + w * 0.7, top - w * 0.22, w * 0.1, w * 0.24);
        fillLit(cr, look, hex(0xA9503A), top - w * 0.22, top, line);
    }
    // the wall
    cairo_rectangle(cr, x, top, w, h);
    // The wall is drawn over any roof or chimney bases.
    fillLit(cr, look, f.wall, top, y, line, 0.1, 0.12);
    if (f.bricks) {
        cairo_save(cr);
        cairo_rectangle(cr, x, top, w, h);
        cairo_clip(cr);
        setColor(cr, look(darker(f.wall, 0.18)), 0.35);
        cairo_set_line_width(cr, 1);
        int row = 0;
        // Brick courses are 7 px apart. Vertical joints are every 16 px, shifted 8 px on odd rows,
        // and each joint reaches up to the course above. Everything is clipped to the wall and
        // stroked once.
        for (double by = top + 6; by < y; by += 7, ++row) {
            cairo_move_to(cr, x, by);
            cairo_line_to(cr, x + w, by);
            for (double bx = x + (row % 2) * 8; bx < x + w; bx += 16) {
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx, by - 7);
            }
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // cornice or parapet
    if (!f.gable) {
        // A flat-roofed shop gets a 16 px cornice 5 px wider than the wall on each side, capped
        // with a 7 px coping in the roof colour.
        cairo_rectangle(cr, x - 5, top - 16, w + 10, 16);
        fillLit(cr, look, f.trim, top - 16, top, line);
        cairo_rectangle(cr, x - 2, top - 22, w + 4, 7);
        fillFlat(cr, look, f.roof, line);
        if (look.snow) {
            Rng srng(seed + 5);
            snowCap(cr, look, x - 2, x + w + 2, top - 22, 6, srng);
        }
    } else {
        cairo_rectangle(cr, x - 3, top, w + 6, 6);
        fillFlat(cr, look, f.trim, line);
    }

    // upper floors
    const double shopH = std::min(h * 0.45, 140.0);
    const double upperTop = top + 10, upperBottom = y - shopH - 14;
    // There is one window column per roughly 85 px of width, and at least one. For w=200,
    // round(2.35) gives 2 columns.
    const int cols = std::max(1, static_cast<int>(std::round(w / 85)));
    // Dividing by max(1, floors) avoids dividing by zero. With floors 0 the loop below draws no
    // upper windows.
    const double floorH = (upperBottom - upperTop) / std::max(1, f.floors);
    // A window is at most 46% of its column width and 55% of the floor height. Its height is
    // capped at 62% of the floor and 1.5 times its width.
    const double ww = std::min(w / cols * 0.46, floorH * 0.55), wh = std::min(floorH * 0.62, ww * 1.5);
    for (int fl = 0; fl < f.floors; ++fl) {
        // Each window is centred in its column and placed 40% of the way down the spare height of
        // its floor.
        const double wy = upperTop + fl * floorH + (floorH - wh) * 0.4;
        for (int c = 0; c < cols; ++c) {
            const double wx = x + (c + 0.5) * w / cols - ww / 2;
            // Each window gets a seed derived from the shop seed, its floor and its column. This
            // varies lighting, curtains and the sill snow from window to window. Unsigned
            // arithmetic wraps on overflow.
            window(cr, look, wx, wy, ww, wh, f.trim, rng.chance(0.6), f.flowerBoxes && rng.chance(0.6), f.shutters,
                   f.accent, seed * 31 + fl * 7 + c);
        }
    }

    // the shop
    const double sy = y - shopH;
    // The shop panel is inset 4 px on each side of the wall.
    cairo_rectangle(cr, x + 4, sy, w - 8, shopH);
    fillLit(cr, look, f.accent, sy, y, line);
    // fascia with the sign
    const double fasciaH = shopH * 0.2;
    // The fascia is 20% of the shop height and starts 4 px above the shop top. It is a darker
    // shade of the accent colour.
    cairo_rectangle(cr, x + 2, sy - 4, w - 4, fasciaH + 4);
    fillLit(cr, look, darker(f.accent, 0.2), sy - 4, sy + fasciaH, line);
    // The cream name plaque covers the middle half of the fascia, and the icon fills 72% of the
    // fascia height.
    roundedRect(cr, x + w * 0.25, sy, w * 0.5, fasciaH - 4, 3);
    fillFlat(cr, look, pal::cream, line * 0.7);
    goodsIcon(cr, look, x + w * 0.5, sy + fasciaH / 2 - 2, fasciaH * 0.72, goods);
    // The two flourish lines are 0.1w long at ±0.16w from the centre and are stroked together.
    for (int side : {-1, 1}) { // small gold flourishes either side of the icon
        const double fx = x + w * 0.5 + side * w * 0.16;
        cairo_move_to(cr, fx - w * 0.05, sy + fasciaH / 2 - 2);
        cairo_line_to(cr, fx + w * 0.05, sy + fasciaH / 2 - 2);
    }
    setColor(cr, look(hex(0xB08A3A)));
    cairo_set_line_width(cr, std::max(1.0, fasciaH * 0.08));
    cairo_stroke(cr);

    // window and door, side by side
    const bool doorLeft = rng.chance(0.5);
    // The door is at most 24% of the width and 42% of the shop height. It runs from 10 px below
    // the fascia down to the ground.
    const double dw = std::min(w * 0.24, shopH * 0.42), dh = shopH - fasciaH - 10;
    const double dx = doorLeft ? x + 12 : x + w - 12 - dw;
    const double wx0 = doorLeft ? dx + dw + 10 : x + 12, wx1 = doorLeft ? x + w - 12 : dx - 10;
    // The display glass starts 14 px below the fascia and stops 18% of the shop height above the
    // ground. The stall board fills the space under it.
    const double wy0 = sy + fasciaH + 14, wy1 = y - shopH * 0.18;
    door(cr, look, dx, y - dh, dw, dh, darker(f.accent, 0.35), true);
    cairo_rectangle(cr, wx0, wy0, wx1 - wx0, wy1 - wy0);
    const bool lit = look.lit();
    cairo_pattern_t* g = cairo_pattern_create_linear(wx0, wy0, wx1, wy1);
    if (lit) {
        addStop(g, 0, look.glow(lighter(windowLight, 0.25)));
        addStop(g, 1, look.glow(darker(windowLight, 0.1)));
    } else {
        addStop(g, 0, look(hex(0x5E7F8E)));
        addStop(g, 1, look(hex(0x3E5563)));
    }
    cairo_set_source(cr, g);
    // fill_preserve keeps the rectangle so the same path can be outlined next.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, pal::cocoa, look.outlineAlpha());
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // The night glow is added after the glass outline, so it spills softly over the frame and
    // wall.
    if (lit)
        glowSpot(cr, (wx0 + wx1) / 2, (wy0 + wy1) / 2, (wx1 - wx0) * 0.9, look.glow(windowLight), 0.25);
    // goods on a shelf in the window
    const double shelfY = wy1 - (wy1 - wy0) * 0.22;
    cairo_rectangle(cr, wx0, shelfY, wx1 - wx0, 3);
    setColor(cr, look(hex(0xC9A27A)));
    cairo_fill(cr);
    // Icon size is the smaller of 38% of the glass height and the width / 3.4. The count fits one
    // icon per 1.25 icon widths. For glass 120×80, icon = min(30.4, 35.3) = 30.4, so n =
    // int(120/38) = 3.
    const double icon = std::min((wy1 - wy0) * 0.38, (wx1 - wx0) / 3.4);
    const int n = std::max(1, static_cast<int>((wx1 - wx0) / (icon * 1.25)));
    for (int i = 0; i < n; ++i) {
        const double ix = wx0 + (i + 0.5) * (wx1 - wx0) / n;
        goodsIcon(cr, look, ix, shelfY - icon * 0.45, icon * rng.range(0.8, 1.0), goods);
    }
    // reflection
    if (!lit) {
        // The daylight reflection streak is clipped to the glass so it cannot spill onto the
        // frame.
        cairo_save(cr);
        cairo_rectangle(cr, wx0, wy0, wx1 - wx0, wy1 - wy0);
        cairo_clip(cr);
        cairo_move_to(cr, wx0 + (wx1 - wx0) * 0.2, wy1);
        cairo_line_to(cr, wx0 + (wx1 - wx0) * 0.5, wy0);
        cairo_line_to(cr, wx0 + (wx1 - wx0) * 0.62, wy0);
        cairo_line_to(cr, wx0 + (wx1 - wx0) * 0.32, wy1);
        cairo_close_path(cr);
        setColor(cr, pal::white, 0.16 * (1 - look.depth));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // stall board under the window
    cairo_rectangle(cr, wx0 - 4, wy1, wx1 - wx0 + 8, y - wy1);
    // The stall board is 4 px wider than the glass on each side and runs down to the ground.
    fillLit(cr, look, darker(f.accent, 0.15), wy1, y, line);
    // awning over the window
    const Rgb awningB = rng.chance(0.5) ? pal::cream : pal::white;
    // The awning spans the window plus 6 px on each side and hangs just below the fascia. Its
    // stripes alternate the accent colour with cream or white, chosen at random.
    awning(cr, look, wx0 - 6, sy + fasciaH + 2, wx1 - wx0 + 12, shopH * 0.18, f.accent, awningB);
    cairo_restore(cr);
}

// Draws a house on the ground line y: an optional chimney, a roof that is either a gable end or a
// long eaves roof, the wall with optional bricks, a door, and a window grid. doorAt < 0 puts the
// door near the left, > 0 near the right, and 0 in the middle. The ground-floor windows that would
// overlap the door are left out.
void house(cairo_t* cr, const Look& look, double x, double y, double w, double h, const Facade& f, int doorAt,
           std::uint32_t seed)
{
    Rng rng(seed);
    const double line = lineFor(w * 0.5);
    const double top = y - h;
    cairo_save(cr);
    if (f.chimney) {
        // The chimney sits at 0.22w or 0.7w. It is drawn before the roof so the roof covers its
        // base.
        const double cx = x + w * (rng.chance(0.5) ? 0.22 : 0.7);
        cairo_rectangle(cr, cx, top - w * 0.38, w * 0.1, w * 0.3);
        fillLit(cr, look, hex(0xA9503A), top - w * 0.38, top, line);
        cairo_rectangle(cr, cx - w * 0.02, top - w * 0.41, w * 0.14, w * 0.045);
        fillFlat(cr, look, hex(0x7A4A3A), line);
    }
    if (f.gable) {
        const double peak = top - w * 0.5;
        auto roofPath = [&]() {
            cairo_move_to(cr, x - w * 0.08, top + 3);
            cairo_line_to(cr, x + w / 2, peak);
            cairo_line_to(cr, x + w * 1.08, top + 3);
            cairo_close_path(cr);
        };
        // The roof is filled first. Then the same path is rebuilt as a clip so the tile lines stay
        // inside the roof.
        roofPath();
        fillLit(cr, look, f.roof, peak, top, line);
        cairo_save(cr);
        roofPath();
        cairo_clip(cr);
        roofTiles(cr, look, f.roof, peak, top, x - w * 0.08, x + w * 1.08);
        cairo_restore(cr);
        // The gable wall triangle is inset 0.04w from the wall edges and its top sits 0.08w below
        // the roof peak, which leaves a rim of roof showing.
        cairo_move_to(cr, x + w * 0.04, top);
        cairo_line_to(cr, x + w / 2, peak + w * 0.08);
        cairo_line_to(cr, x + w * 0.96, top);
        cairo_close_path(cr);
        fillLit(cr, look, f.wall, peak, top, line);
        // The attic window is 0.16w by 0.14w, centred in the gable. It has no curtains, flower box
        // or shutters, and its seed is offset from the house seed.
        window(cr, look, x + w / 2 - w * 0.08, top - w * 0.2, w * 0.16, w * 0.14, f.trim, false, false, false,
               f.accent, seed + 99);
        if (look.snow) {
            Rng srng(seed + 17);
            cairo_save(cr);
            cairo_translate(cr, x + w / 2, peak);
            for (int side : {-1, 1}) {
                cairo_save(cr);
                cairo_scale(cr, side, 1);
                // This places the snow the same way as the shop gable: rotated to the slope from
                // the apex (0.58w across, 0.5w down) and mirrored by scale(-1,1) for the other
                // side.
                cairo_rotate(cr, std::atan2(w * 0.5, w * 0.58));
                snowCap(cr, look, 0, std::hypot(w * 0.58, w * 0.5) - 2, 2, w * 0.05, srng);
                cairo_restore(cr);
            }
            cairo_restore(cr);
        }
    } else { // a long roof, seen from the eaves side
        // The eaves roof is a trapezoid 0.32w tall. It overhangs 0.07w at each end and its ridge
        // is inset 0.12w from the wall edges.
        const double rh = w * 0.32;
        auto roofPath = [&]() {
            cairo_move_to(cr, x - w * 0.07, top + 3);
            cairo_line_to(cr, x + w * 0.12, top - rh);
            cairo_line_to(cr, x + w * 0.88, top - rh);
            cairo_line_to(cr, x + w * 1.07, top + 3);
            cairo_close_path(cr);
        };
        roofPath();
        fillLit(cr, look, f.roof, top - rh, top, line);
        cairo_save(cr);
        roofPath();
        cairo_clip(cr);
        roofTiles(cr, look, f.roof, top - rh, top, x - w * 0.07, x + w * 1.07);
        cairo_restore(cr);
        if (look.snow) {
            Rng srng(seed + 13);
            // Snow covers the ridge and upper slope. Its lower edge is a curve that droops to
            // about half the roof height.
            cairo_move_to(cr, x - w * 0.05, top - rh * 0.1);
            cairo_line_to(cr, x + w * 0.12, top - rh - 4);
            cairo_line_to(cr, x + w * 0.88, top - rh - 4);
            cairo_line_to(cr, x + w * 1.05, top - rh * 0.1);
            cairo_curve_to(cr, x + w * 0.7, top - rh * 0.55, x + w * 0.3, top - rh * 0.45, x - w * 0.05, top - rh * 0.1);
            cairo_close_path(cr);
            setColor(cr, look(hex(0xF7FAFF)));
            cairo_fill(cr);
        }
    }
    cairo_rectangle(cr, x, top, w, h);
    fillLit(cr, look, f.wall, top, y, line, 0.1, 0.14);
    if (f.bricks) {
        cairo_save(cr);
        cairo_rectangle(cr, x, top, w, h);
        cairo_clip(cr);
        setColor(cr, look(darker(f.wall, 0.18)), 0.3);
        cairo_set_line_width(cr, 1);
        int row = 0;
        for (double by = top + 6; by < y; by += 7, ++row) {
            cairo_move_to(cr, x, by);
            cairo_line_to(cr, x + w, by);
            for (double bx = x + (row % 2) * 8; bx < x + w; bx += 16) {
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx, by - 7);
            }
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // the door and the windows around it
    const double dw = std::min(w * 0.2, h * 0.3), dh = std::min(h * 0.5, dw * 2.0);
    // The door is at most 20% of the width and 30% of the height, and its height is at most half
    // the wall and twice its own width. Its position follows doorAt: 0.12w in, 0.12w from the
    // right edge, or centred.
    const double dx = doorAt < 0 ? x + w * 0.12 : doorAt > 0 ? x + w * 0.88 - dw : x + w / 2 - dw / 2;
    // The door's glass panel choice is drawn from rng before any window, so it comes early in the
    // sequence.
    door(cr, look, dx, y - dh, dw, dh, f.accent, rng.chance(0.5));
    // The ground floor counts as a storey, so the wall is split into floors + 1 bands. fl ==
    // floors is the ground floor.
    const double storey = h / (f.floors + 1);
    const double ww = std::min(w * 0.2, storey * 0.55), wh = std::min(storey * 0.6, ww * 1.3);
    for (int fl = 0; fl <= f.floors; ++fl) {
        const double wy = top + fl * storey + (storey - wh) * 0.42;
        // The house uses truncation (w/70), not rounding. For w=150 that gives 2 columns.
        const int cols = std::max(1, static_cast<int>(w / 70));
        for (int c = 0; c < cols; ++c) {
            const double wx = x + (c + 0.5) * w / cols - ww / 2;
            // On the ground floor, a window within 6 px of the door's horizontal span is skipped.
            if (fl == f.floors && wx + ww > dx - 6 && wx < dx + dw + 6)
                continue; // the door is there
            window(cr, look, wx, wy, ww, wh, f.trim, rng.chance(0.6), f.flowerBoxes && rng.chance(0.5), f.shutters,
                   f.accent, seed * 17 + fl * 5 + c);
        }
    }
    cairo_restore(cr);
}

// Draws a street lamp at the spot (x, y) scaled by s. The base is 18s tall, the pole reaches 112s,
// the lantern glass spans 114s–140s, the cap reaches 150s, and the finial is at 152s.
void lampPost(cairo_t* cr, const Look& look, Spot at, bool lit)
{
    const double s = at.s, x = at.x, y = at.y;
    const Rgb iron = hex(0x2F4A40);
    const double line = lineFor(60 * s);
    cairo_save(cr);
    groundShadow(cr, look, x, y, 14 * s, 3 * s);
    // The wide glow is painted first, so the post and lantern show on top of it.
    if (lit)
        glowSpot(cr, x, y - 128 * s, 90 * s, look.glow(hex(0xFFD88A)), 0.45);
    // base, pole, collar
    cairo_move_to(cr, x - 9 * s, y);
    cairo_line_to(cr, x - 6 * s, y - 18 * s);
    cairo_line_to(cr, x + 6 * s, y - 18 * s);
    cairo_line_to(cr, x + 9 * s, y);
    cairo_close_path(cr);
    fillLit(cr, look, iron, y - 18 * s, y, line);
    cairo_rectangle(cr, x - 2.6 * s, y - 112 * s, 5.2 * s, 96 * s);
    fillLit(cr, look, iron, y - 112 * s, y, line);
    cairo_rectangle(cr, x - 5 * s, y - 114 * s, 10 * s, 5 * s);
    fillFlat(cr, look, iron, line);
    // lantern: cap, glass, finial
    cairo_move_to(cr, x - 8 * s, y - 114 * s);
    cairo_line_to(cr, x - 11 * s, y - 140 * s);
    cairo_line_to(cr, x + 11 * s, y - 140 * s);
    cairo_line_to(cr, x + 8 * s, y - 114 * s);
    cairo_close_path(cr);
    // A lit lantern gets a flat warm fill and an outline. An unlit one gets a pale glass fill with
    // its shading set over the lantern's height.
    if (lit) {
        setColor(cr, look.glow(hex(0xFFE6A6)));
        cairo_fill_preserve(cr);
        setColor(cr, pal::cocoa, look.outlineAlpha());
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
    } else {
        fillLit(cr, look, hex(0xE9EEF0), y - 140 * s, y - 114 * s, line, 0.3, 0.2);
    }
    cairo_move_to(cr, x, y - 114 * s);
    cairo_line_to(cr, x, y - 140 * s);
    setColor(cr, look(iron));
    cairo_set_line_width(cr, 1.2 * s);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 15 * s, y - 140 * s);
    cairo_line_to(cr, x, y - 150 * s);
    cairo_line_to(cr, x + 15 * s, y - 140 * s);
    cairo_close_path(cr);
    fillFlat(cr, look, iron, line);
    cairo_arc(cr, x, y - 152 * s, 2.5 * s, 0, 2 * M_PI);
    fillFlat(cr, look, iron, line * 0.6);
    // The small, strong glow is added after the cap, so it sits over the lantern glass.
    if (lit)
        glowSpot(cr, x, y - 127 * s, 22 * s, look.glow(hex(0xFFF4D0)), 0.8);
    if (look.snow) {
        // The snow is seeded from the x position, so a lamp at the same spot gets the same snow.
        Rng srng(static_cast<std::uint32_t>(x));
        snowCap(cr, look, x - 15 * s, x + 15 * s, y - 141 * s, 4 * s, srng);
    }
    cairo_restore(cr);
}

// Draws a fence from x0 to x1, standing on y and height tall. It is either white-picket style or
// rail-and-post style.
void fence(cairo_t* cr, const Look& look, double x0, double x1, double y, double height, Rgb colour, bool picket)
{
    const double line = lineFor(height * 1.2);
    cairo_save(cr);
    if (picket) {
        // Pickets are 0.2h wide with 0.1h gaps. The two rails are drawn first so the pickets cover
        // them.
        const double pw = height * 0.2, gap = height * 0.1;
        for (int rail = 0; rail < 2; ++rail) {
            const double ry = y - height * (0.3 + rail * 0.38);
            cairo_rectangle(cr, x0, ry, x1 - x0, height * 0.1);
            fillFlat(cr, look, darker(colour, 0.12), line);
        }
        // A picket starts wherever px < x1, so the last one can reach up to one picket width past
        // x1.
        for (double px = x0; px < x1; px += pw + gap) {
            cairo_move_to(cr, px, y);
            cairo_line_to(cr, px, y - height * 0.85);
            cairo_line_to(cr, px + pw / 2, y - height);
            cairo_line_to(cr, px + pw, y - height * 0.85);
            cairo_line_to(cr, px + pw, y);
            cairo_close_path(cr);
            fillLit(cr, look, colour, y - height, y, line, 0.2, 0.15);
            // Each picket gets its own small ellipse of snow just under its point.
            if (look.snow) {
                ellipse(cr, px + pw / 2, y - height * 0.9, pw * 0.6, pw * 0.3);
                setColor(cr, look(hex(0xF7FAFF)));
                cairo_fill(cr);
            }
        }
    } else {
        const double post = height * 0.16;
        for (int rail = 0; rail < 2; ++rail) {
            // The rails sit at 0.35h and 0.8h above the ground and are 0.12h thick.
            const double ry = y - height * (0.35 + rail * 0.45);
            cairo_rectangle(cr, x0, ry, x1 - x0, height * 0.12);
            fillLit(cr, look, colour, ry, ry + height * 0.12, line);
        }
        // Posts are spaced 1.4h apart and drawn after the rails, so they stand in front of them.
        for (double px = x0; px < x1; px += height * 1.4) {
            cairo_rectangle(cr, px, y - height, post, height);
            fillLit(cr, look, darker(colour, 0.1), y - height, y, line);
        }
        if (look.snow) {
            // Snow lies on the upper rail and is seeded from x0, so the same fence position gets
            // the same snow.
            Rng srng(static_cast<std::uint32_t>(x0 * 3));
            snowCap(cr, look, x0, x1, y - height * 0.8, height * 0.08, srng);
        }
    }
    cairo_restore(cr);
}

// Draws a park bench at the spot, scaled by s: two iron legs 72s apart, two backrest slats and a
// seat.
void bench(cairo_t* cr, const Look& look, Spot at)
{
    const double s = at.s, x = at.x, y = at.y;
    const double line = lineFor(60 * s);
    const Rgb woodC = hex(0xB0743E), iron = hex(0x3A3A38);
    cairo_save(cr);
    groundShadow(cr, look, x, y, 50 * s, 5 * s);
    for (int side : {-1, 1}) {
        cairo_rectangle(cr, x + side * 36 * s - 3 * s, y - 40 * s, 6 * s, 40 * s);
        fillFlat(cr, look, iron, line);
    }
    for (int i = 0; i < 2; ++i) { // backrest
        // The slats sit at 56s and 46s above the ground. Both use the same 60s–40s shading span,
        // so the shading continues across them.
        roundedRect(cr, x - 45 * s, y - (56 - i * 10) * s, 90 * s, 6 * s, 2 * s);
        fillLit(cr, look, woodC, y - 60 * s, y - 40 * s, line);
    }
    // The seat is slightly wider and lighter than the backrest and sits 27s above the ground.
    roundedRect(cr, x - 47 * s, y - 27 * s, 94 * s, 7 * s, 2 * s); // seat
    fillLit(cr, look, lighter(woodC, 0.1), y - 27 * s, y - 20 * s, line);
    if (look.snow) {
        Rng srng(static_cast<std::uint32_t>(x));
        snowCap(cr, look, x - 46 * s, x + 46 * s, y - 27 * s, 4 * s, srng);
    }
    cairo_restore(cr);
}

// Draws a tapered flower pot with six plants at the spot, scaled by s. The plants use an Rng from
// the seed.
void flowerPot(cairo_t* cr, const Look& look, Spot at, Rgb pot, std::uint32_t seed)
{
    Rng rng(seed);
    const double s = at.s, x = at.x, y = at.y;
    groundShadow(cr, look, x, y, 15 * s, 3 * s);
    // The flowers are drawn before the pot, so the pot and its rim cover the lower stems.
    flowerBed(cr, look, x - 12 * s, x + 12 * s, y - 18 * s, 22 * s, 6, rng);
    cairo_move_to(cr, x - 13 * s, y - 20 * s);
    cairo_line_to(cr, x + 13 * s, y - 20 * s);
    cairo_line_to(cr, x + 10 * s, y);
    cairo_line_to(cr, x - 10 * s, y);
    cairo_close_path(cr);
    fillLit(cr, look, pot, y - 20 * s, y, lineFor(40 * s));
    cairo_rectangle(cr, x - 14 * s, y - 22 * s, 28 * s, 5 * s);
    fillFlat(cr, look, lighter(pot, 0.1), lineFor(40 * s));
}

// Draws a dry-stone wall of three stone courses from x0 to x1, topped with a coping. rng is taken
// by reference, so the stones and snow advance the caller's sequence.
void wall(cairo_t* cr, const Look& look, double x0, double x1, double y, double height, Rgb stone, Rng& rng)
{
    const double line = lineFor(height);
    cairo_save(cr);
    cairo_rectangle(cr, x0, y - height, x1 - x0, height);
    // A darker backing shows through the gaps between the inset stones, like mortar.
    fillFlat(cr, look, darker(stone, 0.3), line);
    const double rh = height / 3;
    for (int r = 0; r < 3; ++r) {
        // Odd courses start 0.7 of a course height in, so the joints do not line up. Each stone's
        // width is a random 1.2–2.2 course heights.
        for (double sx = x0 + (r % 2) * rh * 0.7; sx < x1; ) {
            const double sw = rh * rng.range(1.2, 2.2);
            // Stones are inset by 1 px on each side. The last stone in a course is clipped to x1
            // by the min.
            roundedRect(cr, sx + 1, y - height + r * rh + 1, std::min(sw, x1 - sx) - 2, rh - 2, rh * 0.25);
            // Each stone's colour is the base stone blended by a random amount with a lighter or
            // darker shade.
            fillLit(cr, look, mix(stone, rng.chance(0.5) ? lighter(stone, 0.2) : darker(stone, 0.1), rng.next()),
                    y - height + r * rh, y - height + (r + 1) * rh, 0, 0.2, 0.15);
            sx += sw;
        }
    }
    cairo_rectangle(cr, x0 - 3, y - height - 6, x1 - x0 + 6, 7);
    fillLit(cr, look, lighter(stone, 0.15), y - height - 6, y - height, line);
    // The snow uses the caller's rng after all the stones, so how many stones were drawn affects
    // the snow shape.
    if (look.snow)
        snowCap(cr, look, x0 - 3, x1 + 3, y - height - 6, 6, rng);
    cairo_restore(cr);
}

// Draws a street clock on a post, scaled by s. The face is centred 104s above the ground; the
// hands are fixed and do not show a real time.
void clockPost(cairo_t* cr, const Look& look, Spot at)
{
    const double s = at.s, x = at.x, y = at.y;
    const double line = lineFor(60 * s);
    const Rgb iron = hex(0x2F4A40);
    groundShadow(cr, look, x, y, 14 * s, 3 * s);
    cairo_rectangle(cr, x - 3.5 * s, y - 90 * s, 7 * s, 90 * s);
    fillLit(cr, look, iron, y - 90 * s, y, line);
    cairo_rectangle(cr, x - 8 * s, y - 12 * s, 16 * s, 12 * s);
    fillFlat(cr, look, iron, line);
    // The iron case has a radius of 19s, and the face has a radius of 15s, which leaves a 4s rim.
    cairo_arc(cr, x, y - 104 * s, 19 * s, 0, 2 * M_PI);
    fillLit(cr, look, iron, y - 123 * s, y - 85 * s, line);
    cairo_arc(cr, x, y - 104 * s, 15 * s, 0, 2 * M_PI);
    // The face is lit warm at night and cream by day.
    setColor(cr, look.lit() ? look.glow(hex(0xFFF2CC)) : look(pal::cream));
    cairo_fill(cr);
    // There are twelve hour ticks, 30° apart, each from radius 12s to 14s.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, x + std::cos(a) * 12 * s, y - 104 * s + std::sin(a) * 12 * s);
        cairo_line_to(cr, x + std::cos(a) * 14 * s, y - 104 * s + std::sin(a) * 14 * s);
    }
    // Both hands are added to the same path as the ticks and stroked together at 1.4s. One hand
    // points straight up; the other points right and slightly down.
    cairo_move_to(cr, x, y - 104 * s);
    cairo_line_to(cr, x, y - 114 * s);
    cairo_move_to(cr, x, y - 104 * s);
    cairo_line_to(cr, x + 7 * s, y - 101 * s);
    setColor(cr, look(pal::cocoa));
    cairo_set_line_width(cr, 1.4 * s);
    cairo_stroke(cr);
}

// Draws a string sagging between two points with flags triangular flags hanging from it. The flag
// colours cycle through six colours starting at a random offset.
void bunting(cairo_t* cr, const Look& look, double x0, double y0, double x1, double y1, double sag, int flags,
             std::uint32_t seed)
{
    Rng rng(seed);
    const Rgb colours[] = {hex(0xE0473B), hex(0xF7DE71), hex(0x3A7AB0), hex(0x5FA044), hex(0xF29E4C),
                           hex(0xF4A9C0)};
    const int offset = rng.below(6);
    cairo_save(cr);
    cairo_move_to(cr, x0, y0);
    // The string is drawn as a 24-segment polyline through sagPoint.
    for (int i = 1; i <= 24; ++i) {
        double x, y;
        sagPoint(x0, y0, x1, y1, sag, i / 24.0, x, y);
        cairo_line_to(cr, x, y);
    }
    setColor(cr, look(hex(0x6A5A50)));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    const double len = std::hypot(x1 - x0, y1 - y0);
    // Each flag is 72% of its share of the straight-line span. With len 300 and 10 flags, fw =
    // 21.6.
    const double fw = len / flags * 0.72;
    for (int i = 0; i < flags; ++i) {
        // Each flag covers the middle 72% of its slot, with 14% gaps on each side. For flag 0 of
        // 10, that is t from 0.014 to 0.086.
        const double t0 = (i + 0.14) / flags, t1 = t0 + 0.72 / flags;
        double ax, ay, bx, by;
        sagPoint(x0, y0, x1, y1, sag, t0, ax, ay);
        sagPoint(x0, y0, x1, y1, sag, t1, bx, by);
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        // The point hangs 1.15 × fw below the midpoint of the top edge, with a random sideways
        // jitter of up to ±1.5 px.
        cairo_line_to(cr, (ax + bx) / 2 + rng.range(-1.5, 1.5), (ay + by) / 2 + fw * 1.15);
        cairo_close_path(cr);
        // Neighbouring flags take consecutive colours from the offset. The outline width follows
        // flag size, clamped to [0.7, 1.4].
        fillLit(cr, look, colours[(i + offset) % 6], std::min(ay, by), std::max(ay, by) + fw, std::clamp(fw / 14, 0.7, 1.4));
    }
    cairo_restore(cr);
}

// Draws a sagging wire between two points with bulbs evenly spaced along it. At night the bulbs
// glow; by day they are flat.
void stringLights(cairo_t* cr, const Look& look, double x0, double y0, double x1, double y1, double sag, int bulbs,
                  std::uint32_t seed)
{
    Rng rng(seed);
    const Rgb colours[] = {hex(0xFFE08A), hex(0xFF9E7A), hex(0xFFF4D0), hex(0x9EE0FF), hex(0xFFB8E0)};
    cairo_save(cr);
    cairo_move_to(cr, x0, y0);
    for (int i = 1; i <= 24; ++i) {
        double x, y;
        sagPoint(x0, y0, x1, y1, sag, i / 24.0, x, y);
        cairo_line_to(cr, x, y);
    }
    setColor(cr, look(hex(0x3A3330)));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The bulb radius is 13% of the spacing, clamped to [1.6, 4.5]. For a 240 px run with 12 bulbs
    // that gives 2.6.
    const double r = std::clamp(std::hypot(x1 - x0, y1 - y0) / bulbs * 0.13, 1.6, 4.5);
    for (int i = 0; i < bulbs; ++i) {
        double x, y;
        // Bulbs sit at the centre of each slot, (i + 0.5) / bulbs along the wire, and hang one
        // radius below it.
        sagPoint(x0, y0, x1, y1, sag, (i + 0.5) / bulbs, x, y);
        // The colour index moves forward by 0 or 1 at random, so neighbouring bulbs usually differ
        // but can match.
        const Rgb c = colours[(i + rng.below(2)) % 5];
        if (look.lit()) {
            // The halo is five radii wide and drawn before the bulb. The bulb itself is a lighter
            // tint of its colour.
            glowSpot(cr, x, y + r, r * 5, look.glow(c), 0.45);
            cairo_arc(cr, x, y + r, r, 0, 2 * M_PI);
            setColor(cr, look.glow(lighter(c, 0.6)));
            cairo_fill(cr);
        } else {
            cairo_arc(cr, x, y + r, r, 0, 2 * M_PI);
            fillFlat(cr, look, c, 0.7);
        }
    }
    cairo_restore(cr);
}

// Draws a market stall centred on the spot: back cloth, posts, goods on a counter, and a striped
// awning on top. At night it adds a string of lights. The stall is w wide and 0.95w tall.
void stall(cairo_t* cr, const Look& look, Spot at, double w, Rgb a, Rgb b, Goods goods, std::uint32_t seed)
{
    Rng rng(seed);
    const double s = at.s, x = at.x, y = at.y;
    const double h = w * 0.95;
    const double line = lineFor(w * 0.5);
    cairo_save(cr);
    groundShadow(cr, look, x, y, w * 0.6, w * 0.05);
    // back cloth, then the posts in front of its edges
    cairo_rectangle(cr, x - w * 0.44, y - h * 0.75, w * 0.88, h * 0.4);
    setColor(cr, look(darker(b, 0.15)));
    cairo_fill(cr);
    for (int side : {-1, 1}) {
        cairo_rectangle(cr, x + side * w * 0.45 - 3 * s, y - h, 6 * s, h);
        fillLit(cr, look, hex(0x8B5A2B), y - h, y, line);
    }
    // counter with goods
    const double cy = y - h * 0.38;
    const double icon = w * 0.16;
    // Four goods icons are 0.22w apart, centred on x, with sizes varied by rng. They are drawn
    // before the counter so its front covers their lower halves.
    for (int i = 0; i < 4; ++i)
        goodsIcon(cr, look, x - w * 0.33 + i * w * 0.22, cy - icon * 0.4, icon * rng.range(0.85, 1.0), goods);
    cairo_rectangle(cr, x - w * 0.48, cy, w * 0.96, h * 0.38);
    fillLit(cr, look, hex(0xC08550), cy, y, line);
    // Plank lines start 8 px in from the counter's left edge and repeat every 9s.
    for (double px = x - w * 0.48 + 8; px < x + w * 0.48; px += 9 * s) {
        cairo_move_to(cr, px, cy + 3);
        cairo_line_to(cr, px, y - 2);
    }
    setColor(cr, look(hex(0x8B5A2B)), 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The awning hangs from the tops of the posts, w wide and 0.2 of the stall height deep.
    awning(cr, look, x - w * 0.5, y - h, w, h * 0.2, a, b);
    if (look.lit())
        stringLights(cr, look, x - w * 0.5, y - h * 0.8 + 4, x + w * 0.5, y - h * 0.8 + 4, 6, 6, seed);
    cairo_restore(cr);
}

} // namespace artgen::scenery
