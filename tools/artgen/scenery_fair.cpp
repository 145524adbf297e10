// The seaside, the fair, the winter square and the show ground.
#include "scenery.h"

#include <algorithm>
#include <cmath>

namespace artgen::scenery {

namespace {

double lineFor(double size) { return std::clamp(size / 60.0, 0.8, 2.0); }

// Scalloped edge from (x0, y) to (x1, y), scallops hanging `depth` down.
void scallops(cairo_t* cr, double x0, double x1, double y, int n, double depth)
{
    // Only appends curves to the current path, so the caller must already stand at (x0, y). Each
    // of the n spans has both control points 1.3·depth below the line, so a span's midpoint dips
    // 0.975·depth, since (3·1.3 + 3·1.3)/8 = 0.975. An n of zero appends nothing.
    const double sw = (x1 - x0) / n;
    for (int i = 0; i < n; ++i) {
        const double a = x0 + i * sw;
        cairo_curve_to(cr, a + sw * 0.1, y + depth * 1.3, a + sw * 0.9, y + depth * 1.3, a + sw, y);
    }
}

// A digit for the podium, stroked: 1, 2 or 3 in a box of `h` height.
void digit(cairo_t* cr, int d, double cx, double cy, double h)
{
    // Builds a path only; the caller sets colour and width and strokes it. The glyph box is 0.55·h
    // wide. Any d other than 1 or 2 falls to the default and draws a three.
    const double w = h * 0.55;
    switch (d) {
    case 1:
        cairo_move_to(cr, cx - w * 0.3, cy - h * 0.3);
        cairo_line_to(cr, cx + w * 0.05, cy - h / 2);
        cairo_line_to(cr, cx + w * 0.05, cy + h / 2);
        break;
    case 2:
        cairo_move_to(cr, cx - w / 2, cy - h * 0.25);
        cairo_curve_to(cr, cx - w / 2, cy - h * 0.6, cx + w / 2, cy - h * 0.6, cx + w / 2, cy - h * 0.22);
        cairo_curve_to(cr, cx + w / 2, cy, cx - w / 2, cy + h * 0.3, cx - w / 2, cy + h / 2);
        cairo_line_to(cr, cx + w / 2, cy + h / 2);
        break;
    default:
        cairo_move_to(cr, cx - w / 2, cy - h * 0.38);
        cairo_curve_to(cr, cx - w * 0.2, cy - h * 0.6, cx + w / 2, cy - h * 0.55, cx + w * 0.4, cy - h * 0.2);
        cairo_curve_to(cr, cx + w * 0.3, cy - h * 0.05, cx, cy - h * 0.02, cx - w * 0.1, cy - h * 0.02);
        // Starts a new subpath where the upper bowl ended, so the lower bowl is a separate stroke
        // rather than a join.
        cairo_move_to(cr, cx - w * 0.1, cy - h * 0.02);
        cairo_curve_to(cr, cx + w * 0.6, cy, cx + w * 0.6, cy + h * 0.5, cx, cy + h * 0.5);
        cairo_curve_to(cr, cx - w * 0.25, cy + h * 0.5, cx - w * 0.45, cy + h * 0.42, cx - w / 2, cy + h * 0.35);
        break;
    }
}

} // namespace

// Draws the ground shadow first, then the pole, the canopy panels and the finial, so each later
// piece covers the earlier ones.
void parasol(cairo_t* cr, const Look& look, Spot at, Rgb a, Rgb b)
{
    const double s = at.s, x = at.x, y = at.y;
    const double line = lineFor(70 * s);
    cairo_save(cr);
    groundShadow(cr, look, x + 10 * s, y, 55 * s, 8 * s, 0.3);
    cairo_move_to(cr, x, y);
    // The pole leans 4·s to the right over its 100·s height, and the canopy apex below uses that
    // same top point.
    cairo_line_to(cr, x + 4 * s, y - 100 * s);
    setColor(cr, look(hex(0xE8E0D0)));
    cairo_set_line_width(cr, 3 * s);
    cairo_stroke(cr);
    // The apex sits 110·s above the base and the canopy spans 2·r = 116·s across.
    const double tx = x + 4 * s, ty = y - 110 * s, r = 58 * s;
    const int panels = 8;
    // Gives the rim height at fraction t across the canopy: ty + 20·s + 9.1·s·sin(πt). That is ty
    // + 20·s at both ends and ty + 29.1·s in the middle, so the rim sags at the centre.
    auto edge = [&](double t) { return ty + 26 * s * std::sin(t * M_PI) * 0.35 + 20 * s; };
    // Each panel is a wedge from the apex to two rim points, with its lower edge bowed a further
    // 6·s down between them.
    for (int i = 0; i < panels; ++i) {
        const double t0 = static_cast<double>(i) / panels, t1 = (i + 1.0) / panels;
        const double px0 = tx - r + 2 * r * t0, px1 = tx - r + 2 * r * t1;
        cairo_move_to(cr, tx, ty);
        cairo_line_to(cr, px0, edge(t0));
        cairo_curve_to(cr, px0 + (px1 - px0) * 0.2, edge(t0) + 6 * s, px0 + (px1 - px0) * 0.8, edge(t1) + 6 * s, px1,
                       edge(t1));
        cairo_close_path(cr);
        // Even panels take colour a and odd panels take b. The shading runs from the apex to the
        // lowest point of the bowed rim.
        fillLit(cr, look, i % 2 ? b : a, ty, edge(0.5) + 6 * s, line, 0.2, 0.1);
    }
    // The finial is drawn after all eight panels so it sits on top of their meeting point.
    cairo_arc(cr, tx, ty - 2 * s, 3 * s, 0, 2 * M_PI);
    fillFlat(cr, look, pal::white, line * 0.6);
    cairo_restore(cr);
}

void beachHut(cairo_t* cr, const Look& look, Spot at, Rgb stripe)
{
    const double s = at.s, x = at.x, y = at.y;
    // The body is 80·s wide and 84·s tall, spanning x ± 40·s at its base line y.
    const double w = 80 * s, h = 84 * s;
    const double line = lineFor(70 * s);
    cairo_save(cr);
    groundShadow(cr, look, x + 8 * s, y, w * 0.7, 6 * s);
    cairo_rectangle(cr, x - w / 2, y - h, w, h);
    fillLit(cr, look, pal::white, y - h, y, line);
    // The nested save and clip confine the stripes to the body rectangle. The restore below drops
    // the clip before the roof is drawn.
    cairo_save(cr);
    cairo_rectangle(cr, x - w / 2, y - h, w, h);
    cairo_clip(cr);
    // Stripes are 8·s wide on a 16·s pitch. With w = 80·s they start at x−40, −24, −8, 8 and 24
    // (times s), giving five stripes, and the last one ends at x+32·s.
    for (double sx = x - w / 2; sx < x + w / 2; sx += 16 * s) {
        cairo_rectangle(cr, sx, y - h, 8 * s, h);
    }
    setColor(cr, look(stripe));
    cairo_fill(cr);
    cairo_restore(cr);
    // The roof triangle overhangs the body by 6·s on each side and peaks 30·s above it.
    cairo_move_to(cr, x - w / 2 - 6 * s, y - h + 2);
    cairo_line_to(cr, x, y - h - 30 * s);
    cairo_line_to(cr, x + w / 2 + 6 * s, y - h + 2);
    cairo_close_path(cr);
    fillLit(cr, look, pal::white, y - h - 30 * s, y - h, line);
    // The door is 28·s by 60·s and centred on x, shaded in a darker version of the stripe colour.
    roundedRect(cr, x - 14 * s, y - 60 * s, 28 * s, 60 * s, 3 * s);
    fillLit(cr, look, darker(stripe, 0.2), y - 60 * s, y, line);
    cairo_arc(cr, x + 8 * s, y - 30 * s, 2 * s, 0, 2 * M_PI);
    fillFlat(cr, look, pal::gold, 0.6);
    // The base plank is 8·s wider than the body, so it shows 4·s on each side.
    cairo_rectangle(cr, x - w / 2 - 4 * s, y - 4 * s, w + 8 * s, 6 * s);
    fillFlat(cr, look, hex(0xB0895E), line);
    cairo_restore(cr);
}

void sandcastle(cairo_t* cr, const Look& look, Spot at)
{
    // The base is a trapezoid, 68·s wide at the ground and 60·s wide at its top, 22·s up.
    const double s = at.s, x = at.x, y = at.y;
    const Rgb sand = hex(0xE6C27E);
    const double line = lineFor(50 * s);
    cairo_save(cr);
    groundShadow(cr, look, x, y, 36 * s, 5 * s);
    cairo_move_to(cr, x - 34 * s, y);
    cairo_line_to(cr, x - 30 * s, y - 22 * s);
    cairo_line_to(cr, x + 30 * s, y - 22 * s);
    cairo_line_to(cr, x + 34 * s, y);
    cairo_close_path(cr);
    fillLit(cr, look, sand, y - 22 * s, y, line);
    // Three towers stand at x−20·s, x and x+20·s. The middle one is 46·s tall and the outer two
    // are 36·s.
    for (int i = -1; i <= 1; ++i) {
        const double tx = x + i * 20 * s, th = (i == 0 ? 46 : 36) * s;
        cairo_move_to(cr, tx - 9 * s, y - 20 * s);
        cairo_line_to(cr, tx - 8 * s, y - th);
        // Three merlons on a 5.6·s pitch, each raised 4·s for its first half, run from tx−8·s to
        // tx+8.8·s. The next line then drops to tx+9·s at the base.
        for (int k = 0; k < 3; ++k) {
            const double cx0 = tx - 8 * s + k * 5.6 * s;
            cairo_line_to(cr, cx0, y - th - 4 * s);
            cairo_line_to(cr, cx0 + 2.8 * s, y - th - 4 * s);
            cairo_line_to(cr, cx0 + 2.8 * s, y - th);
            cairo_line_to(cr, cx0 + 5.6 * s, y - th);
        }
        cairo_line_to(cr, tx + 9 * s, y - 20 * s);
        cairo_close_path(cr);
        fillLit(cr, look, sand, y - th, y - 20 * s, line);
    }
    // The flagpole starts at y−50·s, which is exactly the top of the centre tower's merlons (46·s
    // + 4·s).
    cairo_move_to(cr, x, y - 50 * s);
    cairo_line_to(cr, x, y - 66 * s);
    setColor(cr, look(hex(0x8B5A2B)));
    cairo_set_line_width(cr, 1.2 * s);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y - 66 * s);
    cairo_line_to(cr, x + 12 * s, y - 62 * s);
    cairo_line_to(cr, x, y - 58 * s);
    cairo_close_path(cr);
    fillFlat(cr, look, hex(0xE0473B), 0.8);
    cairo_restore(cr);
}

void ferrisWheel(cairo_t* cr, const Look& look, double cx, double cy, double r, double groundY, std::uint32_t seed)
{
    // The generator is used only for the cabin colour picks further down.
    Rng rng(seed);
    const double line = lineFor(r * 0.6);
    const Rgb frame = hex(0xF3E9DA);
    const Rgb cabins[] = {hex(0xE0473B), hex(0xF7DE71), hex(0x3A7AB0), hex(0x5FA044), hex(0xF29E4C), hex(0xF4A9C0)};
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // legs
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + side * r * 0.55, groundY);
    }
    // A two-pass stroke: a wide dark stroke, then a stroke narrower by 2·line in the frame colour
    // on the path kept by stroke_preserve. This leaves an outline `line` wide on each side.
    setColor(cr, pal::cocoa, look.outlineAlpha());
    cairo_set_line_width(cr, r * 0.05 + line * 2);
    cairo_stroke_preserve(cr);
    setColor(cr, look(darker(frame, 0.1)));
    cairo_set_line_width(cr, r * 0.05);
    cairo_stroke(cr);
    // spokes and rims
    const int spokes = 16;
    // Sixteen spokes are placed π/8 (22.5°) apart and stroked as one path.
    for (int i = 0; i < spokes; ++i) {
        const double a = i * 2 * M_PI / spokes;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    setColor(cr, look(frame), 0.9);
    cairo_set_line_width(cr, std::max(1.0, r * 0.012));
    cairo_stroke(cr);
    // There are three rings: the outer rim, an inner rim at 0.93·r and a hub ring at 0.35·r. Each
    // gets the same outline-then-fill stroke as the legs.
    for (double rr : {r, r * 0.93, r * 0.35}) {
        cairo_arc(cr, cx, cy, rr, 0, 2 * M_PI);
        setColor(cr, pal::cocoa, look.outlineAlpha() * 0.8);
        cairo_set_line_width(cr, std::max(1.5, r * 0.03) + line);
        cairo_stroke_preserve(cr);
        setColor(cr, look(frame));
        cairo_set_line_width(cr, std::max(1.5, r * 0.03));
        cairo_stroke(cr);
    }
    if (look.lit()) {
        // When lit, 48 bulbs sit on the outer rim every 7.5°, each a glow with a small bright dot
        // on top.
        for (int i = 0; i < 48; ++i) {
            const double a = i * 2 * M_PI / 48;
            const double bx = cx + std::cos(a) * r, by = cy + std::sin(a) * r;
            glowSpot(cr, bx, by, r * 0.06, look.glow(hex(0xFFE08A)), 0.6);
            cairo_arc(cr, bx, by, std::max(1.0, r * 0.012), 0, 2 * M_PI);
            setColor(cr, look.glow(hex(0xFFF6D8)));
            cairo_fill(cr);
        }
    }
    // The hub disc is drawn after the spokes and rings so it covers where they meet.
    cairo_arc(cr, cx, cy, r * 0.07, 0, 2 * M_PI);
    fillFlat(cr, look, hex(0xE0473B), line);
    // cabins hang straight down from the rim
    const int n = 12;
    const double cw = r * 0.17, ch = r * 0.15;
    for (int i = 0; i < n; ++i) {
        // Twelve cabins are spaced π/6 apart, with every angle shifted by 0.13 rad.
        const double a = i * 2 * M_PI / n + 0.13;
        const double px = cx + std::cos(a) * r, py = cy + std::sin(a) * r;
        cairo_move_to(cr, px, py);
        // The hanger drops 0.3·ch straight down whatever the angle, so the cabins stay upright
        // rather than turning with the rim.
        cairo_line_to(cr, px, py + ch * 0.3);
        setColor(cr, look(hex(0x5A4A40)));
        cairo_set_line_width(cr, std::max(1.0, r * 0.01));
        cairo_stroke(cr);
        // The % 6 keeps the index inside the six-entry table whatever rng.below(2) adds to i.
        const Rgb c = cabins[(i + rng.below(2)) % 6];
        // a little roof and a rounded car
        cairo_move_to(cr, px - cw * 0.55, py + ch * 0.45);
        cairo_line_to(cr, px, py + ch * 0.15);
        cairo_line_to(cr, px + cw * 0.55, py + ch * 0.45);
        cairo_close_path(cr);
        fillFlat(cr, look, c, line * 0.7);
        roundedRect(cr, px - cw / 2, py + ch * 0.45, cw, ch, ch * 0.35);
        fillLit(cr, look, c, py + ch * 0.45, py + ch * 1.45, line * 0.7);
        cairo_rectangle(cr, px - cw * 0.32, py + ch * 0.6, cw * 0.64, ch * 0.35);
        setColor(cr, look.lit() ? look.glow(hex(0xFFD27A)) : look(hex(0xCFE6EE)));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void tent(cairo_t* cr, const Look& look, Spot at, double w, double h, Rgb a, Rgb b, bool flag)
{
    // Size comes from w and h rather than at.s. The wall top is 42% of h above y, and the peak is
    // the full h above y.
    const double x = at.x, y = at.y;
    const double line = lineFor(w * 0.4);
    const double wallTop = y - h * 0.42, peak = y - h;
    const int stripes = 8;
    cairo_save(cr);
    groundShadow(cr, look, x, y, w * 0.6, w * 0.05);
    // walls
    cairo_rectangle(cr, x - w / 2, wallTop, w, y - wallTop);
    fillLit(cr, look, b, wallTop, y, line);
    cairo_save(cr);
    cairo_rectangle(cr, x - w / 2, wallTop, w, y - wallTop);
    cairo_clip(cr);
    // Stripes i = 0, 2, 4 and 6 give four bands of colour a, each w/8 wide, over the base fill of
    // b.
    for (int i = 0; i < stripes; i += 2) {
        cairo_rectangle(cr, x - w / 2 + i * w / stripes, wallTop, w / stripes, y - wallTop);
    }
    setColor(cr, look(a));
    cairo_fill(cr);
    // A horizontal gradient painted inside the clip lightens the left edge, leaves the middle
    // unchanged and darkens the right edge.
    cairo_pattern_t* g = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
    addStop(g, 0, pal::white, 0.15);
    addStop(g, 0.5, pal::white, 0);
    addStop(g, 1, pal::cocoa, 0.25);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // the entrance, tied back
    const double ew = w * 0.22;
    cairo_move_to(cr, x - ew / 2, y);
    cairo_curve_to(cr, x - ew / 2, wallTop + (y - wallTop) * 0.3, x - ew * 0.1, wallTop + 4, x, wallTop + 4);
    cairo_curve_to(cr, x + ew * 0.1, wallTop + 4, x + ew / 2, wallTop + (y - wallTop) * 0.3, x + ew / 2, y);
    cairo_close_path(cr);
    setColor(cr, look.lit() ? look.glow(hex(0xE8A55A)) : look(darker(a, 0.6)));
    cairo_fill(cr);
    // roof: a cone with stripes radiating from the pole
    cairo_move_to(cr, x, peak);
    cairo_line_to(cr, x - w * 0.56, wallTop + 4);
    // There are ten scallops across 1.12·w, so the eave overhangs the walls by 0.06·w on each
    // side.
    scallops(cr, x - w * 0.56, x + w * 0.56, wallTop + 4, stripes + 2, w * 0.03);
    cairo_close_path(cr);
    fillLit(cr, look, b, peak, wallTop, line);
    cairo_save(cr);
    cairo_move_to(cr, x, peak);
    cairo_line_to(cr, x - w * 0.56, wallTop + 4);
    scallops(cr, x - w * 0.56, x + w * 0.56, wallTop + 4, stripes + 2, w * 0.03);
    cairo_close_path(cr);
    cairo_clip(cr);
    // Wedges i = 0, 2, 4, 6 and 8 colour five of the ten roof sectors. Each wedge reaches 0.1·w
    // below the wall top, so the clip, not the wedge, sets the scalloped bottom edge.
    for (int i = 0; i < stripes + 2; i += 2) {
        const double t0 = static_cast<double>(i) / (stripes + 2), t1 = (i + 1.0) / (stripes + 2);
        cairo_move_to(cr, x, peak);
        cairo_line_to(cr, x - w * 0.56 + t0 * w * 1.12, wallTop + w * 0.1);
        cairo_line_to(cr, x - w * 0.56 + t1 * w * 1.12, wallTop + w * 0.1);
        cairo_close_path(cr);
    }
    setColor(cr, look(a));
    cairo_fill(cr);
    cairo_pattern_t* rg = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
    addStop(rg, 0, pal::white, 0.2);
    addStop(rg, 0.5, pal::white, 0);
    addStop(rg, 1, pal::cocoa, 0.22);
    cairo_set_source(cr, rg);
    cairo_paint(cr);
    cairo_pattern_destroy(rg);
    cairo_restore(cr);
    // The outline is stroked last so it sits over the stripes and the shading.
    cairo_move_to(cr, x, peak);
    cairo_line_to(cr, x - w * 0.56, wallTop + 4);
    scallops(cr, x - w * 0.56, x + w * 0.56, wallTop + 4, stripes + 2, w * 0.03);
    cairo_close_path(cr);
    setColor(cr, pal::cocoa, look.outlineAlpha());
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // The pole rises 0.16·h above the peak, and the pennant hangs from its top toward +x in colour
    // a.
    if (flag) {
        cairo_move_to(cr, x, peak);
        cairo_line_to(cr, x, peak - h * 0.16);
        setColor(cr, look(hex(0x5A4A40)));
        cairo_set_line_width(cr, std::max(1.2, w * 0.012));
        cairo_stroke(cr);
        cairo_move_to(cr, x, peak - h * 0.16);
        cairo_curve_to(cr, x + w * 0.08, peak - h * 0.18, x + w * 0.1, peak - h * 0.1, x + w * 0.16, peak - h * 0.12);
        cairo_line_to(cr, x, peak - h * 0.08);
        cairo_close_path(cr);
        fillFlat(cr, look, a, line * 0.7);
    }
    cairo_restore(cr);
}

void carousel(cairo_t* cr, const Look& look, Spot at, std::uint32_t seed)
{
    Rng rng(seed);
    const double s = at.s, x = at.x, y = at.y;
    // The carousel is 200·s wide, which gives a platform half-width of 100·s.
    const double w = 200 * s;
    const double line = lineFor(80 * s);
    const Rgb horses[] = {pal::white, hex(0xF7DE71), hex(0xF4A9C0), hex(0xC9B08E)};
    cairo_save(cr);
    groundShadow(cr, look, x, y, w * 0.6, 10 * s);
    // platform
    ellipse(cr, x, y - 10 * s, w / 2, 14 * s);
    fillLit(cr, look, hex(0xB03A48), y - 24 * s, y + 4 * s, line);
    // inner drum
    cairo_rectangle(cr, x - 22 * s, y - 120 * s, 44 * s, 110 * s);
    fillLit(cr, look, hex(0xF7DE71), y - 120 * s, y - 10 * s, line);
    if (look.lit())
        glowSpot(cr, x, y - 70 * s, 120 * s, look.glow(hex(0xFFD27A)), 0.35);
    // poles and horses
    for (int i = 0; i < 5; ++i) {
        const double px = x - w * 0.4 + i * w * 0.2;
        cairo_move_to(cr, px, y - 14 * s);
        cairo_line_to(cr, px, y - 128 * s);
        setColor(cr, look(hex(0xE9C46A)));
        cairo_set_line_width(cr, 2.5 * s);
        cairo_stroke(cr);
        // Horse heights alternate between 50·s and 68·s above y, so neighbouring horses sit at
        // different heights.
        const double hy = y - (50 + (i % 2) * 18) * s;
        const int dir = 1;
        cairo_save(cr);
        // The translate and scale let the horse be drawn in unscaled units around (0, 0). A dir of
        // 1 keeps the scale positive in x.
        cairo_translate(cr, px, hy);
        cairo_scale(cr, dir * s, s);
        // a simple prancing horse
        ellipse(cr, 0, 0, 20, 9);
        cairo_move_to(cr, 14, -4);
        cairo_line_to(cr, 24, -22);
        cairo_line_to(cr, 32, -18);
        cairo_line_to(cr, 22, -2);
        cairo_close_path(cr);
        cairo_rectangle(cr, -16, 4, 4, 18);
        cairo_rectangle(cr, 12, 4, 4, 14);
        const Rgb hc = horses[rng.below(4)];
        // Line widths are taken in the scaled user space, so dividing by s keeps the outline at
        // `line` on the page. The tail's width of 3 below likewise becomes 3·s.
        fillLit(cr, look, hc, -22, 22, line / s);
        cairo_move_to(cr, -20, -2);
        cairo_curve_to(cr, -30, 0, -32, 10, -28, 16);
        setColor(cr, look(darker(hc, 0.4)));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_rectangle(cr, -6, -10, 10, 4);
        setColor(cr, look(hex(0xB03A48)));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // canopy
    const double cy = y - 128 * s;
    cairo_move_to(cr, x, cy - 60 * s);
    cairo_line_to(cr, x - w * 0.56, cy);
    scallops(cr, x - w * 0.56, x + w * 0.56, cy, 10, 6 * s);
    cairo_close_path(cr);
    fillLit(cr, look, pal::white, cy - 60 * s, cy, line);
    cairo_save(cr);
    cairo_move_to(cr, x, cy - 60 * s);
    cairo_line_to(cr, x - w * 0.56, cy);
    scallops(cr, x - w * 0.56, x + w * 0.56, cy, 10, 6 * s);
    cairo_close_path(cr);
    cairo_clip(cr);
    // Five red wedges fill alternate tenths of the 1.12·w canopy span, since 0.112·w = 1.12·w/10.
    for (int i = 0; i < 10; i += 2) {
        cairo_move_to(cr, x, cy - 60 * s);
        cairo_line_to(cr, x - w * 0.56 + i * w * 0.112, cy + 12 * s);
        cairo_line_to(cr, x - w * 0.56 + (i + 1) * w * 0.112, cy + 12 * s);
        cairo_close_path(cr);
    }
    setColor(cr, look(hex(0xE0473B)));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, x - w * 0.56, cy - 2 * s, w * 1.12, 8 * s);
    fillFlat(cr, look, hex(0xF7DE71), line);
    if (look.lit()) {
        // The 13 bulbs start at x − 0.54·w with a 0.09·w step, so the last one lands at x +
        // 0.54·w.
        for (int i = 0; i <= 12; ++i) {
            const double bx = x - w * 0.54 + i * w * 0.09;
            glowSpot(cr, bx, cy + 2 * s, 7 * s, look.glow(hex(0xFFE08A)), 0.7);
            cairo_arc(cr, bx, cy + 2 * s, 1.6 * s, 0, 2 * M_PI);
            setColor(cr, look.glow(hex(0xFFF8E0)));
            cairo_fill(cr);
        }
    }
    cairo_move_to(cr, x, cy - 60 * s);
    cairo_line_to(cr, x, cy - 76 * s);
    setColor(cr, look(hex(0x5A4A40)));
    cairo_set_line_width(cr, 1.5 * s);
    cairo_stroke(cr);
    cairo_move_to(cr, x, cy - 76 * s);
    cairo_line_to(cr, x + 14 * s, cy - 72 * s);
    cairo_line_to(cr, x, cy - 68 * s);
    cairo_close_path(cr);
    fillFlat(cr, look, hex(0x3A7AB0), 0.8);
    cairo_restore(cr);
}

void podium(cairo_t* cr, const Look& look, Spot at, double w)
{
    const double x = at.x, y = at.y;
    // There are three equal blocks of w/3, ordered second, first and third from left to right.
    // With w = 300 the blocks are 100 wide and 78, 114 and 54 tall.
    const double bw = w / 3;
    const double heights[3] = {w * 0.26, w * 0.38, w * 0.18}; // second, first, third
    const int places[3] = {2, 1, 3};
    const Rgb colours[3] = {hex(0xC9D2DA), hex(0xF7DE71), hex(0xD9955A)};
    const double line = lineFor(w * 0.3);
    cairo_save(cr);
    groundShadow(cr, look, x, y, w * 0.6, w * 0.05);
    for (int i = 0; i < 3; ++i) {
        const double bx = x - w / 2 + i * bw, h = heights[i];
        cairo_rectangle(cr, bx, y - h, bw, h);
        fillLit(cr, look, pal::white, y - h, y, line, 0.05, 0.15);
        // The top band covers 16% of each block's height in that place's colour.
        cairo_rectangle(cr, bx, y - h, bw, h * 0.16);
        fillFlat(cr, look, colours[i], line);
        cairo_arc(cr, bx + bw / 2, y - h * 0.5, bw * 0.24, 0, 2 * M_PI);
        fillLit(cr, look, colours[i], y - h * 0.5 - bw * 0.24, y - h * 0.5 + bw * 0.24, line);
        // The digit path is 0.26·bw tall and centred on the medallion. It is stroked by the lines
        // that follow, and the round cap and join are undone by the outer restore.
        digit(cr, places[i], bx + bw / 2, y - h * 0.5, bw * 0.26);
        setColor(cr, look(pal::cocoa));
        cairo_set_line_width(cr, std::max(1.5, bw * 0.05));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void trophy(cairo_t* cr, const Look& look, Spot at)
{
    const double s = at.s, x = at.x, y = at.y;
    const double line = lineFor(40 * s);
    cairo_save(cr);
    // Each handle ring is built twice because a stroke consumes its path: first a wide outline,
    // then the metal colour at 3·s.
    for (int side : {-1, 1}) {
        cairo_arc(cr, x + side * 12 * s, y - 30 * s, 6 * s, 0, 2 * M_PI);
        setColor(cr, pal::cocoa, look.outlineAlpha());
        cairo_set_line_width(cr, 3 * s + line * 2);
        cairo_stroke(cr);
        cairo_arc(cr, x + side * 12 * s, y - 30 * s, 6 * s, 0, 2 * M_PI);
        setColor(cr, look.glow(hex(0xE9C04A)));
        cairo_set_line_width(cr, 3 * s);
        cairo_stroke(cr);
    }
    // The base, stem and cup go into one path and are filled once. The cup runs from y−40·s down
    // to the stem top at y−16·s.
    cairo_rectangle(cr, x - 10 * s, y - 6 * s, 20 * s, 6 * s);
    cairo_rectangle(cr, x - 3 * s, y - 16 * s, 6 * s, 10 * s);
    cairo_move_to(cr, x - 14 * s, y - 40 * s);
    cairo_line_to(cr, x + 14 * s, y - 40 * s);
    cairo_curve_to(cr, x + 14 * s, y - 22 * s, x + 6 * s, y - 16 * s, x, y - 16 * s);
    cairo_curve_to(cr, x - 6 * s, y - 16 * s, x - 14 * s, y - 22 * s, x - 14 * s, y - 40 * s);
    cairo_close_path(cr);
    fillLit(cr, look, hex(0xF2C94C), y - 40 * s, y, line, 0.4, 0.25);
    // The highlight is drawn in plain white without the look, placed on the cup's upper left.
    ellipse(cr, x - 5 * s, y - 32 * s, 2.5 * s, 5 * s);
    setColor(cr, pal::white, 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
}

void rosette(cairo_t* cr, const Look& look, double cx, double cy, double r, Rgb colour)
{
    const double line = lineFor(r * 2);
    cairo_save(cr);
    // The two ribbon tails are mirror images selected by side. Each has a V-notched end about
    // 2.2·r below the centre.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * r * 0.15, cy);
        cairo_line_to(cr, cx + side * r * 0.6, cy + r * 2.1);
        cairo_line_to(cr, cx + side * r * 0.35, cy + r * 1.85);
        cairo_line_to(cr, cx + side * r * 0.1, cy + r * 2.2);
        cairo_line_to(cr, cx - side * r * 0.2, cy);
        cairo_close_path(cr);
        fillLit(cr, look, colour, cy, cy + r * 2.2, line);
    }
    const int pleats = 14;
    // There are 28 points every π/14, with odd points at 0.86·r and even points at r. Point 28
    // lands back on the starting angle at radius r, giving 14 pleats.
    cairo_move_to(cr, cx + r, cy);
    for (int i = 1; i <= pleats * 2; ++i) {
        const double a = i * M_PI / pleats;
        const double rr = i % 2 ? r * 0.86 : r;
        cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    fillLit(cr, look, colour, cy - r, cy + r, line);
    cairo_arc(cr, cx, cy, r * 0.55, 0, 2 * M_PI);
    fillLit(cr, look, pal::gold, cy - r * 0.55, cy + r * 0.55, line, 0.3, 0.15);
    cairo_restore(cr);
}

void floodlight(cairo_t* cr, const Look& look, Spot at, double beamAngle, double beamLength)
{
    // The mast is 260·s tall, and the beam and lamp head hang off its top.
    const double s = at.s, x = at.x, y = at.y;
    const double line = lineFor(60 * s);
    const double top = y - 260 * s;
    cairo_save(cr);
    // The beam is drawn first so the mast covers it. It is a wedge 0.24 rad wide around beamAngle,
    // and because cairo's y axis points down, positive angles turn clockwise on the page.
    if (look.lit()) {
        const double a0 = beamAngle - 0.12, a1 = beamAngle + 0.12;
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + std::cos(a0) * beamLength, top + std::sin(a0) * beamLength);
        cairo_line_to(cr, x + std::cos(a1) * beamLength, top + std::sin(a1) * beamLength);
        cairo_close_path(cr);
        // The radial gradient is centred on the mast top and fades from alpha 0.32 to nothing at
        // beamLength.
        cairo_pattern_t* g = cairo_pattern_create_radial(x, top, 0, x, top, beamLength);
        addStop(g, 0, look.glow(hex(0xFFF4D6)), 0.32);
        addStop(g, 1, look.glow(hex(0xFFF4D6)), 0.0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // lattice mast
    for (int side : {-1, 1}) {
        cairo_move_to(cr, x + side * 12 * s, y);
        cairo_line_to(cr, x + side * 4 * s, top);
    }
    // Braces rise every 22·s. The half-width 12 − 8t follows the legs, so each brace runs from the
    // left leg at one level to the right leg 22·s higher. With s = 1 this draws 12 braces.
    for (double ty = y; ty > top + 10 * s; ty -= 22 * s) {
        const double t0 = (y - ty) / (y - top), t1 = (y - ty + 22 * s) / (y - top);
        cairo_move_to(cr, x - (12 - 8 * t0) * s, ty);
        cairo_line_to(cr, x + (12 - 8 * t1) * s, ty - 22 * s);
    }
    setColor(cr, look(hex(0x4A4E58)));
    cairo_set_line_width(cr, 2 * s);
    cairo_stroke(cr);
    // the lamp head: a grid of four lamps
    roundedRect(cr, x - 22 * s, top - 18 * s, 44 * s, 26 * s, 3 * s);
    fillFlat(cr, look, hex(0x3A3E48), line);
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column (x ± 11·s) and i / 2 picks the row (top − 11·s or top + 1·s),
        // giving a 2×2 grid.
        const double lx = x - 11 * s + (i % 2) * 22 * s, ly = top - 11 * s + (i / 2) * 12 * s;
        cairo_arc(cr, lx, ly, 4.5 * s, 0, 2 * M_PI);
        setColor(cr, look.lit() ? look.glow(hex(0xFFFBEA)) : look(hex(0xC9D2DA)));
        cairo_fill(cr);
        if (look.lit())
            glowSpot(cr, lx, ly, 16 * s, look.glow(hex(0xFFF4D6)), 0.55);
    }
    cairo_restore(cr);
}

void showRing(cairo_t* cr, const Look& look, double x0, double x1, double y, double depth)
{
    // The ring spans x0 to x1, so x1 must exceed x0 and depth must be non-zero because both are
    // divided by.
    const double cx = (x0 + x1) / 2, rx = (x1 - x0) / 2;
    const double line = lineFor(depth * 2);
    // Returns y at both ends and y + depth at the middle. The max keeps sqrt from seeing a
    // negative value if x strays past the ends.
    auto at = [&](double x) { // the near half of an ellipse
        const double t = (x - cx) / rx;
        return y + depth * std::sqrt(std::max(0.0, 1 - t * t));
    };
    cairo_save(cr);
    for (int rail = 0; rail < 2; ++rail) {
        // The two rails sit 14 and 26 units above the curve. Their offset scales from 0.7 at the
        // ends to 1.0 at the nearest point, so the front of the ring looks taller.
        const double off = 14 + rail * 12;
        cairo_move_to(cr, x0, at(x0) - off);
        for (double x = x0; x <= x1; x += 6)
            cairo_line_to(cr, x, at(x) - off * (0.7 + 0.3 * (at(x) - y) / depth));
        setColor(cr, pal::cocoa, look.outlineAlpha());
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        setColor(cr, look(pal::white));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Posts are placed every 40 units from x0 + 10 and use the same 0.7–1.0 factor. A post is 34
    // tall at the centre and 23.8 tall at the ends.
    for (double x = x0 + 10; x < x1; x += 40) {
        const double k = 0.7 + 0.3 * (at(x) - y) / depth;
        cairo_rectangle(cr, x - 2.5 * k, at(x) - 34 * k, 5 * k, 34 * k);
        fillFlat(cr, look, pal::white, line);
    }
    cairo_restore(cr);
}

void snowman(cairo_t* cr, const Look& look, Spot at, Rgb scarf)
{
    const double s = at.s, x = at.x, y = at.y;
    const double line = lineFor(60 * s);
    const Rgb snow = hex(0xF7FAFF);
    cairo_save(cr);
    groundShadow(cr, look, x, y, 34 * s, 6 * s);
    // Each pair is {centre offset from y, radius} in units of s. The balls are centred 24, 58 and
    // 84 above y, with radii 26, 19 and 14.
    const double balls[3][2] = {{-24, 26}, {-58, 19}, {-84, 14}};
    for (const auto& b : balls) {
        cairo_arc(cr, x, y + b[0] * s, b[1] * s, 0, 2 * M_PI);
        // The gradient's inner point is shifted up and left by 0.4 of the radius, which puts the
        // light spot on the upper left of each ball.
        cairo_pattern_t* g = cairo_pattern_create_radial(x - b[1] * 0.4 * s, y + (b[0] - b[1] * 0.4) * s, 0, x,
                                                         y + b[0] * s, b[1] * s);
        addStop(g, 0, look(snow));
        addStop(g, 1, look(mix(snow, hex(0x9FB8DA), 0.5)));
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        setColor(cr, pal::cocoa, look.outlineAlpha() * 0.6);
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
    }
    // arms
    cairo_move_to(cr, x - 16 * s, y - 62 * s);
    cairo_line_to(cr, x - 42 * s, y - 78 * s);
    cairo_line_to(cr, x - 48 * s, y - 74 * s);
    cairo_move_to(cr, x + 16 * s, y - 62 * s);
    cairo_line_to(cr, x + 42 * s, y - 80 * s);
    cairo_move_to(cr, x + 34 * s, y - 74 * s);
    cairo_line_to(cr, x + 40 * s, y - 66 * s);
    setColor(cr, look(hex(0x6B4226)));
    cairo_set_line_width(cr, 2.5 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // scarf
    roundedRect(cr, x - 16 * s, y - 75 * s, 32 * s, 7 * s, 3 * s);
    cairo_rectangle(cr, x + 5 * s, y - 72 * s, 7 * s, 20 * s);
    fillLit(cr, look, scarf, y - 75 * s, y - 52 * s, line);
    // hat
    cairo_rectangle(cr, x - 15 * s, y - 99 * s, 30 * s, 4 * s);
    cairo_rectangle(cr, x - 10 * s, y - 118 * s, 20 * s, 20 * s);
    fillLit(cr, look, hex(0x2F2A30), y - 118 * s, y - 95 * s, line);
    cairo_rectangle(cr, x - 10 * s, y - 103 * s, 20 * s, 4 * s);
    setColor(cr, look(scarf));
    cairo_fill(cr);
    // face and buttons
    for (int side : {-1, 1}) {
        cairo_arc(cr, x + side * 5 * s, y - 88 * s, 1.8 * s, 0, 2 * M_PI);
        setColor(cr, look(hex(0x2F2A30)));
        cairo_fill(cr);
    }
    cairo_move_to(cr, x, y - 84 * s);
    cairo_line_to(cr, x + 14 * s, y - 82 * s);
    cairo_line_to(cr, x, y - 80 * s);
    cairo_close_path(cr);
    fillFlat(cr, look, hex(0xF29E4C), 0.8);
    // The buttons sit 50·s, 41·s and 32·s above y on the middle ball.
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, x, y - (50 - i * 9) * s, 2 * s, 0, 2 * M_PI);
        setColor(cr, look(hex(0x2F2A30)));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Takes no Look, so the colour is used as given, whatever look the scene has.
void firework(cairo_t* cr, double cx, double cy, double r, Rgb colour, std::uint32_t seed)
{
    Rng rng(seed);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    glowSpot(cr, cx, cy, r * 1.3, colour, 0.25);
    const int rays = 22;
    for (int i = 0; i < rays; ++i) {
        // Each of the 22 rays is jittered by up to ±0.06 rad from an even spacing. Each starts at
        // 0.25·r and ends between 0.8·r and 1.0·r.
        const double a = i * 2 * M_PI / rays + rng.range(-0.06, 0.06);
        const double r0 = r * 0.25, r1 = r * rng.range(0.8, 1.0);
        cairo_move_to(cr, cx + std::cos(a) * r0, cy + std::sin(a) * r0);
        // The tip is pushed 0.06·r downward, and the dot below uses the same point so it sits on
        // the end of the ray.
        cairo_line_to(cr, cx + std::cos(a) * r1, cy + std::sin(a) * r1 + r * 0.06);
        setColor(cr, colour, 0.75);
        cairo_set_line_width(cr, std::max(1.0, r * 0.025));
        cairo_stroke(cr);
        cairo_arc(cr, cx + std::cos(a) * r1, cy + std::sin(a) * r1 + r * 0.06, std::max(1.0, r * 0.03), 0, 2 * M_PI);
        setColor(cr, lighter(colour, 0.6));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

} // namespace artgen::scenery
