// The jigsaw pictures: each dog, dressed up, in a little scene of its own
// that fits its outfit and its story (a parade street, autumn woods, the
// beach, a fire station, a snowy square, a stage...). Distant layers are
// paler rather than blurred, which keeps the pictures quick to draw.
#include "characters.h"
#include "ink.h"

#include <algorithm>
#include <cmath>

namespace artgen {

using namespace ink;

namespace {

// The scenes mix S with literal pixel coordinates, so changing kJigsawSize moves only the parts
// written in terms of S.
constexpr double S = kJigsawSize;
// Colours used by several scenes alongside the shared pal colours. They are constexpr so that the
// static constexpr colour tables below can hold them.
constexpr Rgb red = hex(0xE0473B), pinkC = hex(0xEE8AB0), navy = hex(0x3F5A8A), purple = hex(0x8E6BC0),
              mustard = hex(0xE0A83A), blue = hex(0x4E8FD0), cream = hex(0xFBF5E8), brick = hex(0xB8644A);

void rect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double a = 1)
{
    // Every helper starts a new path, so leftover sub-paths from an earlier step can never join
    // its fill.
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    setColor(cr, c, a);
    cairo_fill(cr);
}

void vGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom)
{
    cairo_new_path(cr);
    // The band always spans the full width, and its gradient spans exactly the band: the top
    // colour at y0, the bottom colour at y1.
    cairo_rectangle(cr, 0, y0, S, y1 - y0);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(g, 0, top);
    addStop(g, 1, bottom);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void sun(cairo_t* cr, double x, double y, double r, Rgb c = pal::gold)
{
    cairo_new_path(cr);
    // The glow reaches 2.6 times the disc's radius and fades from half opacity at the disc's edge
    // to nothing at its rim.
    cairo_arc(cr, x, y, r * 2.6, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, r, x, y, r * 2.6);
    addStop(g, 0, c, 0.5);
    addStop(g, 1, c, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    // A line of 0 gives the disc no outline. The 0.5 lightening makes its top strongly brighter.
    inkFill(cr, c, 0, y - r, y + r, 0.5, 0.05);
}

void cloud(cairo_t* cr, double x, double y, double s, double a = 0.95)
{
    cairo_new_path(cr);
    // The three puffs go into one path and get one fill, so the cloud shades as a single shape.
    // The factor s scales every offset and radius, and a is its opacity.
    ellipse(cr, x, y, 34 * s, 14 * s);
    ellipse(cr, x - 16 * s, y - 8 * s, 18 * s, 15 * s);
    ellipse(cr, x + 10 * s, y - 14 * s, 20 * s, 18 * s);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - 30 * s, 0, y + 14 * s);
    addStop(g, 0, pal::white, a);
    addStop(g, 1, hex(0xE3EEF5), a);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A rolling band of land from y down to the bottom of the picture.
void hills(cairo_t* cr, double y, double amp, double waves, double phase, Rgb c, double line = 0)
{
    cairo_new_path(cr);
    // The land starts and ends 5 px below the picture. Its bottom edge then lies outside the clip
    // and leaves no antialiased seam along the last row.
    cairo_move_to(cr, 0, S + 5);
    for (int x = 0; x <= int(S); x += 8)
        cairo_line_to(cr, x, y + amp * std::sin(x / S * waves * 2 * M_PI + phase));
    cairo_line_to(cr, S, S + 5);
    cairo_close_path(cr);
    // The gradient spans the highest crest, y - amp, to 120 px below the base line, so deeper
    // ground ends darker.
    if (line > 0)
        inkFill(cr, c, line, y - amp, y + 120, 0.12, 0.12);
    else
        softFill(cr, c, y - amp, y + 120, 0.1, 0.1);
}

void treeRound(cairo_t* cr, double x, double y, double s, Rgb leaf, double line = 2)
{
    // (x, y) is the trunk's foot and s scales everything. The trunk is drawn first, so the crown
    // covers its top.
    cairo_new_path(cr);
    roundedRect(cr, x - 5 * s, y - 40 * s, 10 * s, 42 * s, 3 * s);
    inkFill(cr, hex(0x8B5A2B), line, y - 40 * s, y);
    cairo_new_path(cr);
    ellipse(cr, x, y - 58 * s, 30 * s, 28 * s);
    ellipse(cr, x - 18 * s, y - 46 * s, 18 * s, 16 * s);
    ellipse(cr, x + 18 * s, y - 46 * s, 18 * s, 16 * s);
    inkFill(cr, leaf, line, y - 86 * s, y - 30 * s, 0.2, 0.2);
}

void treePine(cairo_t* cr, double x, double y, double s, Rgb c, bool snow, double line = 2)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 4 * s, y - 12 * s, 8 * s, 14 * s);
    inkFill(cr, hex(0x7A4B2A), line, y - 12 * s, y);
    // Tiers go from the bottom up, each 22·s higher and 7·s narrower than the last, and each
    // covers the one below. At s = 1 the tier tops sit at y-36, y-58 and y-80, with half-widths
    // 30, 23 and 16.
    for (int i = 0; i < 3; ++i) {
        const double top = y - (36 + i * 22) * s, w = (30 - i * 7) * s;
        cairo_new_path(cr);
        // A tension of 0.15 keeps the triangle's corners nearly sharp while still softening them.
        smoothClosed(cr, {{x, top - 16 * s}, {x + w, top + 20 * s}, {x - w, top + 20 * s}}, 0.15);
        inkFill(cr, c, line, top - 16 * s, top + 20 * s, 0.15, 0.15);
        if (snow) {
            cairo_new_path(cr);
            // The snow cap is a smaller four-point shape hanging from the tier's apex, and lies
            // inside the tier.
            smoothClosed(cr, {{x, top - 16 * s}, {x + w * 0.45, top + 2 * s}, {x, top - 2 * s}, {x - w * 0.45, top + 3 * s}}, 0.4);
            softFill(cr, pal::white, top - 16 * s, top + 4 * s, 0, 0.05);
        }
    }
}

void house(cairo_t* cr, double x, double base, double w, double h, Rgb wall, Rgb roof, double line = 2.2)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, x, base - h, w, h);
    inkFill(cr, wall, line, base - h, base, 0.12, 0.1);
    cairo_new_path(cr);
    // The roof overhangs the walls by 8 px on each side and rises 0.45 of the width.
    cairo_move_to(cr, x - 8, base - h);
    cairo_line_to(cr, x + w / 2, base - h - w * 0.45);
    cairo_line_to(cr, x + w + 8, base - h);
    cairo_close_path(cr);
    inkFill(cr, roof, line, base - h - w * 0.45, base - h, 0.2, 0.1);
    for (int i = 0; i < 2; ++i) {
        // Windows start at 18% and 64% of the width and are 20% wide. With w = 86 they start 15.5
        // px and 55 px in and are 17.2 px wide.
        const double wx = x + w * (0.18 + i * 0.46), wy = base - h * 0.78;
        cairo_new_path(cr);
        roundedRect(cr, wx, wy, w * 0.2, h * 0.26, 2);
        inkFill(cr, hex(0xFFE9A8), line * 0.7, wy, wy + h * 0.26, 0.3, 0.1);
        cairo_new_path(cr);
        // The glazing bar runs down the middle of each window.
        cairo_move_to(cr, wx + w * 0.1, wy);
        cairo_line_to(cr, wx + w * 0.1, wy + h * 0.26);
        inkLine(cr, 1.4, pal::cocoa, 0.8);
    }
}

void bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int flags, std::uint32_t seed)
{
    static constexpr Rgb cols[] = {red, pal::gold, blue, pal::leaf, pinkC, pal::sunset};
    // The string sags as a parabola. 4t(1-t) reaches 1 at t = 0.5, so the middle hangs exactly
    // `sag` px below the straight line between the ends.
    auto at = [&](double t) { return Pt{x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)}; };
    cairo_new_path(cr);
    for (int i = 0; i <= 30; ++i) {
        const Pt p = at(i / 30.0);
        if (i == 0)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
    }
    inkLine(cr, 1.6, pal::cocoa, 0.9);
    for (int i = 0; i < flags; ++i) {
        // Each flag covers the middle 80% of its share of the string and hangs its point 22 px
        // below the midpoint of its top edge.
        const Pt a = at((i + 0.1) / flags), b = at((i + 0.9) / flags);
        const Pt tip = (a + b) * 0.5 + Pt{0, 22};
        cairo_new_path(cr);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_close_path(cr);
        // The seed only rotates the colour cycle here, so two strings in one scene can start on
        // different colours.
        inkFill(cr, cols[(i + seed) % 6], 1.4, a.y, tip.y, 0.3, 0.1);
    }
}

void fence(cairo_t* cr, double y, double h, Rgb c)
{
    // The rails go down first so that the pickets cover them. They sit at a quarter and two thirds
    // of the height.
    rect(cr, 0, y + h * 0.25, S, 7, darker(c, 0.1));
    rect(cr, 0, y + h * 0.65, S, 7, darker(c, 0.1));
    // Pickets stand every 26 px and are 14 wide, with a point 6 px tall on top.
    for (double x = 6; x < S; x += 26) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y + h);
        cairo_line_to(cr, x, y + 6);
        cairo_line_to(cr, x + 7, y);
        cairo_line_to(cr, x + 14, y + 6);
        cairo_line_to(cr, x + 14, y + h);
        cairo_close_path(cr);
        inkFill(cr, c, 1.6, y, y + h, 0.2, 0.1);
    }
}

void flowers(cairo_t* cr, double y0, double y1, int n, std::uint32_t seed, bool big = false)
{
    static constexpr Rgb cols[] = {red, pal::gold, pinkC, pal::white, purple, pal::sunset};
    Scatter s(seed);
    for (int i = 0; i < n; ++i) {
        // Each flower draws x, y and then its colour in that order. Changing the order or the
        // count of calls shifts every later flower for the same seed.
        const double x = s.range(0, S), y = s.range(y0, y1);
        // Radius grows from 0.7 to 1.2 times the base going down the band, so nearer flowers are
        // larger. The max guards a zero-height band. A big flower at y1 has radius 8.4.
        const double r = (big ? 7 : 4.5) * (0.7 + 0.5 * (y - y0) / std::max(1.0, y1 - y0));
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 1, y + r * 2.5);
        // The stem is drawn before the petals so that the petals cover its top.
        inkLine(cr, 1.6, pal::leaf);
        cairo_new_path(cr);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + std::cos(a) * r * 0.7, y + std::sin(a) * r * 0.7, r * 0.55, 0, 2 * M_PI);
        }
        // range(0, 5.99) truncates to 0..5, covering all six colours.
        setColor(cr, cols[int(s.range(0, 5.99))]);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r * 0.35, 0, 2 * M_PI);
        setColor(cr, pal::gold);
        cairo_fill(cr);
    }
}

enum class Bits { Leaves, Snow, Confetti, Petals, Stars, Rain, Bubbles };

void scatterBits(cairo_t* cr, Bits kind, int n, std::uint32_t seed, double y0 = 0, double y1 = S)
{
    Scatter s(seed);
    static constexpr Rgb leafCols[] = {pal::sunset, red, mustard, hex(0xB5401F)};
    static constexpr Rgb confCols[] = {red, pal::gold, blue, pal::leaf, pinkC, purple};
    for (int i = 0; i < n; ++i) {
        // Every kind draws the same four numbers per item, so a seed places items the same way
        // whatever the kind. Colours cycle by index instead of by random draw.
        const double x = s.range(0, S), y = s.range(y0, y1), a = s.range(0, M_PI), r = s.range(0.7, 1.3);
        cairo_new_path(cr);
        switch (kind) {
        case Bits::Leaves:
            turnedEllipse(cr, x, y, 7 * r, 3.5 * r, a);
            inkFill(cr, leafCols[i % 4], 1.2, y - 5, y + 5, 0.3, 0.1);
            break;
        case Bits::Snow:
            cairo_arc(cr, x, y, 2.6 * r, 0, 2 * M_PI);
            setColor(cr, pal::white, 0.9);
            cairo_fill(cr);
            break;
        case Bits::Confetti:
            turnedEllipse(cr, x, y, 5 * r, 2.2 * r, a);
            setColor(cr, confCols[i % 6]);
            cairo_fill(cr);
            break;
        case Bits::Petals:
            turnedEllipse(cr, x, y, 5 * r, 3 * r, a);
            setColor(cr, i % 3 ? hex(0xF8C8D8) : pal::white, 0.95);
            cairo_fill(cr);
            break;
        case Bits::Stars:
            for (int k = 0; k < 8; ++k) {
                // Eight vertices at 45° steps, alternating between radius 4r and 1.3r, make a
                // four-pointed sparkle.
                const double rr = (k % 2) ? 1.3 * r : 4 * r, b = k * M_PI / 4;
                if (k == 0)
                    cairo_move_to(cr, x + rr * std::cos(b), y + rr * std::sin(b));
                else
                    cairo_line_to(cr, x + rr * std::cos(b), y + rr * std::sin(b));
            }
            cairo_close_path(cr);
            setColor(cr, i % 3 ? pal::gold : pal::white, 0.9);
            cairo_fill(cr);
            break;
        case Bits::Rain:
            cairo_move_to(cr, x, y);
            // Each raindrop is a short streak leaning left, with its length scaled by r.
            cairo_line_to(cr, x - 3, y + 12 * r);
            inkLine(cr, 1.5, pal::white, 0.55);
            break;
        case Bits::Bubbles:
            cairo_arc(cr, x, y, 5 * r, 0, 2 * M_PI);
            setColor(cr, pal::white, 0.35);
            cairo_fill_preserve(cr);
            inkLine(cr, 1.2, pal::white, 0.8);
            break;
        }
    }
}

void lampPost(cairo_t* cr, double x, double base, double h, bool lit)
{
    // The glow is painted before the post, so the lamp head sits on top of its own light.
    if (lit) {
        cairo_new_path(cr);
        cairo_arc(cr, x, base - h, 46, 0, 2 * M_PI);
        cairo_pattern_t* g = cairo_pattern_create_radial(x, base - h, 4, x, base - h, 46);
        addStop(g, 0, pal::gold, 0.6);
        addStop(g, 1, pal::gold, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    cairo_new_path(cr);
    roundedRect(cr, x - 3.5, base - h, 7, h, 3);
    inkFill(cr, hex(0x3E4A52), 1.8, base - h, base);
    cairo_new_path(cr);
    // The head is a rounded diamond from 22 px above the post top to 4 px below it.
    smoothClosed(cr, {{x - 10, base - h - 2}, {x, base - h - 22}, {x + 10, base - h - 2}, {x, base - h + 4}}, 0.4);
    inkFill(cr, lit ? hex(0xFFE9A8) : hex(0xCFD8DC), 1.8, base - h - 22, base - h + 4, 0.4, 0.1);
}

void spotlight(cairo_t* cr, double x, double y, double tx, double ty, double w, Rgb c, double a)
{
    cairo_new_path(cr);
    // The beam is a trapezoid from a 12 px wide source at (x, y) to 2·w wide at (tx, ty).
    cairo_move_to(cr, x - 6, y);
    cairo_line_to(cr, tx - w, ty);
    cairo_line_to(cr, tx + w, ty);
    cairo_line_to(cr, x + 6, y);
    cairo_close_path(cr);
    // The gradient runs along the beam's axis from opacity a down to a faint 0.02, so the far end
    // still shows.
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, tx, ty);
    addStop(g, 0, c, a);
    addStop(g, 1, c, 0.02);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void curtains(cairo_t* cr, Rgb c)
{
    for (const double side : {0.0, 1.0}) {
        cairo_new_path(cr);
        // dir mirrors every x offset, so the right curtain is the left one reflected about the
        // picture's edge.
        const double x0 = side ? S : 0, dir = side ? -1 : 1;
        cairo_move_to(cr, x0, 0);
        cairo_line_to(cr, x0 + dir * 120, 0);
        cairo_curve_to(cr, x0 + dir * 80, 160, x0 + dir * 40, 260, x0 + dir * 70, S);
        cairo_line_to(cr, x0, S);
        cairo_close_path(cr);
        inkFill(cr, c, 2.4, 0, S, 0.2, 0.3);
        for (int i = 1; i < 4; ++i) {
            cairo_new_path(cr);
            // Three fold lines, each closer to the outer edge lower down, follow the curtain's
            // narrowing shape.
            smoothOpen(cr, {{x0 + dir * i * 28, 0}, {x0 + dir * i * 20, 200}, {x0 + dir * i * 14, S}});
            inkLine(cr, 3, darker(c, 0.35), 0.6);
        }
    }
    cairo_new_path(cr);
    // The valance alternates between depths 46 and 62 to form two scallops, and is drawn over both
    // curtains' tops.
    smoothClosed(cr, {{0, 0}, {S, 0}, {S, 46}, {S * 0.75, 62}, {S * 0.5, 48}, {S * 0.25, 62}, {0, 46}}, 0.5);
    inkFill(cr, darker(c, 0.1), 2.4, 0, 62, 0.2, 0.2);
    cairo_new_path(cr);
    // The gold trim follows the scallops a few pixels above the valance's lower edge.
    smoothOpen(cr, {{0, 44}, {S * 0.25, 58}, {S * 0.5, 44}, {S * 0.75, 58}, {S, 44}});
    inkLine(cr, 5, pal::gold, 0.9);
}

// ---- the nineteen scenes ------------------------------------------------------

void sceneParade(cairo_t* cr) // Biscuit: the summer parade on the high street
{
    // Layers are painted back to front: sky, sun and cloud, houses, bunting, then the street over
    // the house bases at y 330.
    vGradient(cr, 0, 300, hex(0x8FD3F0), hex(0xDDF3FB));
    sun(cr, 400, 70, 26);
    cloud(cr, 110, 70, 1.1);
    const Rgb walls[] = {hex(0xF2C6A0), hex(0xCDE3C0), hex(0xF6E2A8), hex(0xF4B9B2), hex(0xC8DCEB)};
    // Houses stand every 100 px at 86 wide. Odd ones are 30 px taller and take the brick roof.
    for (int i = 0; i < 5; ++i)
        house(cr, -10 + i * 100, 330, 86, 120 + (i % 2) * 30, walls[i], i % 2 ? brick : hex(0x7A5A86));
    // The upper string sags more (40) than the lower one (30). Their seeds start the colour cycle
    // at different flags.
    bunting(cr, 0, 150, S, 140, 40, 12, 1);
    bunting(cr, 0, 210, S, 200, 30, 10, 3);
    vGradient(cr, 330, S, hex(0xD9C2A0), hex(0xC4A57E));
    // The dashes start at x -20, so the first one is partly cut off at the left edge.
    for (double x = -20; x < S; x += 60)
        rect(cr, x, 400, 36, 6, pal::white, 0.55);
    // Confetti stays within y 0 to 330, above the street.
    scatterBits(cr, Bits::Confetti, 50, 11, 0, 330);
}

void sceneWindyPark(cairo_t* cr) // Pepper: a blustery day in the park, kites up
{
    vGradient(cr, 0, 300, hex(0x9CCBE8), hex(0xE4F1F7));
    cloud(cr, 90, 90, 1.2);
    cloud(cr, 380, 60, 0.9);
    // a kite with a ribbon tail
    cairo_new_path(cr);
    // A tension of 0.1 keeps the diamond kite's corners crisp. The ribbon below starts at its
    // lowest point, (380, 190).
    smoothClosed(cr, {{380, 110}, {412, 140}, {380, 190}, {350, 140}}, 0.1);
    inkFill(cr, red, 2, 110, 190, 0.3, 0.1);
    cairo_new_path(cr);
    smoothOpen(cr, {{380, 190}, {360, 230}, {390, 270}, {370, 300}});
    inkLine(cr, 2, pal::cocoa);
    // The back hill is flat-filled so that it stays behind. The trees stand on it before the
    // outlined front hill is drawn.
    hills(cr, 270, 14, 1.3, 0.5, hex(0xA9CF8E));
    for (int i = 0; i < 5; ++i)
        treeRound(cr, 30 + i * 110, 300, 0.8, i % 2 ? hex(0xE8A04A) : hex(0x6FAE4E), 1.8);
    hills(cr, 330, 8, 1.0, 2, hex(0x8CC46E), 2);
    flowers(cr, 350, 470, 26, 2);
}

void sceneAutumnWoods(cairo_t* cr) // Maple: the autumn woods
{
    vGradient(cr, 0, 320, hex(0xF6D8A8), hex(0xFBEBD0));
    sun(cr, 90, 90, 30, hex(0xF8C45A));
    for (int i = 0; i < 7; ++i) {
        // Tree colours cycle in threes by index, and odd trees stand 10 px higher.
        const Rgb c = i % 3 == 0 ? hex(0xE07A2E) : i % 3 == 1 ? hex(0xC9452F) : mustard;
        treeRound(cr, 10 + i * 78, 320 - (i % 2) * 10, 1.25, lighter(c, 0.15), 2);
    }
    hills(cr, 320, 10, 1.2, 1, hex(0xD59A55), 2);
    for (int i = 0; i < 40; ++i) {
        // Each fallen leaf has its own Scatter seeded by its index, so adding leaves never moves
        // the existing ones.
        Scatter s(100 + i);
        cairo_new_path(cr);
        // The angle range 0..3 radians is nearly a half turn, which is enough for an ellipse that
        // looks the same at opposite angles.
        turnedEllipse(cr, s.range(0, S), s.range(340, S), 9, 4, s.range(0, 3));
        setColor(cr, i % 2 ? hex(0xC9452F) : hex(0xE8A04A), 0.8);
        cairo_fill(cr);
    }
    // Falling leaves stay above the ground line at y 320.
    scatterBits(cr, Bits::Leaves, 26, 31, 0, 320);
}

void sceneRaceTrack(cairo_t* cr) // Rocket: the race meadow and the finish line
{
    vGradient(cr, 0, 280, hex(0x84C9EE), hex(0xD6EFFA));
    cloud(cr, 380, 80, 1.1);
    cloud(cr, 100, 50, 0.8);
    hills(cr, 250, 18, 0.8, 1.5, hex(0xB8DA9C));
    // the stand with flags
    for (int i = 0; i < 8; ++i) {
        // Eight poles 60 px apart, each with a pennant whose colour cycles through four.
        cairo_new_path(cr);
        cairo_move_to(cr, 20 + i * 60, 250);
        cairo_line_to(cr, 20 + i * 60, 190);
        inkLine(cr, 2, pal::cocoa);
        cairo_new_path(cr);
        cairo_move_to(cr, 20 + i * 60, 190);
        cairo_line_to(cr, 48 + i * 60, 198);
        cairo_line_to(cr, 20 + i * 60, 208);
        cairo_close_path(cr);
        static constexpr Rgb cols[] = {red, pal::gold, blue, pal::leaf};
        inkFill(cr, cols[i % 4], 1.5, 190, 208);
    }
    hills(cr, 300, 6, 1, 0, hex(0x8CC46E), 2);
    // lanes and the chequered finish line
    for (int i = 0; i < 3; ++i)
        rect(cr, 0, 340 + i * 44, S, 5, pal::white, 0.7);
    // Twelve rows of two 10×15 squares alternate by (r + c) parity, running from y 300 down to
    // 480.
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 2; ++c)
            rect(cr, 60 + c * 10, 300 + r * 15, 10, 15, (r + c) % 2 ? pal::white : hex(0x3A3537));
    // the finish ribbon
    bunting(cr, 0, 120, S, 130, 18, 9, 2);
}

void sceneMeadow(cairo_t* cr) // Clover: the clover meadow under a rainbow
{
    vGradient(cr, 0, 300, hex(0x9AD4F2), hex(0xE6F6FC));
    static constexpr Rgb bows[] = {red, pal::sunset, pal::gold, pal::leaf, blue, purple};
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        // The arcs go from π to 2π, the upper half on cairo's y-down screen. Radii step down by 14
        // and the lines are 14 wide, so the bands touch.
        cairo_arc(cr, 240, 330, 250 - i * 14, M_PI, 2 * M_PI);
        inkLine(cr, 14, bows[i], 0.55);
    }
    cloud(cr, 40, 300, 1.2);
    cloud(cr, 450, 300, 1.2);
    hills(cr, 300, 12, 1.1, 0.3, hex(0x9ED282), 2);
    flowers(cr, 320, 470, 40, 5, true);
    // clover leaves in the grass
    Scatter s(9);
    // Each clover leaf is inked separately, so its outline shows between the three discs.
    for (int i = 0; i < 18; ++i) {
        const double x = s.range(0, S), y = s.range(330, 470);
        for (int k = 0; k < 3; ++k) {
            // The three discs sit 120° apart, the first straight up: k = 0 puts its centre at (x,
            // y - 5).
            const double a = -M_PI / 2 + k * 2 * M_PI / 3;
            cairo_new_path(cr);
            cairo_arc(cr, x + std::cos(a) * 5, y + std::sin(a) * 5, 5, 0, 2 * M_PI);
            inkFill(cr, hex(0x4F9A3A), 1.2, y - 10, y + 10, 0.3, 0.1);
        }
    }
}

void scenePalaceGarden(cairo_t* cr) // Duchess: the manor garden with its fountain
{
    vGradient(cr, 0, 300, hex(0xF4C9D8), hex(0xFBEAF0));
    // the manor behind the hedges
    cairo_new_path(cr);
    // The manor block is drawn first. Its windows, the pediment and the gold medallion are then
    // laid on top in that order.
    cairo_rectangle(cr, 60, 110, 360, 180);
    inkFill(cr, hex(0xF6EBD9), 2.2, 110, 290, 0.1, 0.1);
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        roundedRect(cr, 82 + i * 58, 140, 30, 50, 14);
        inkFill(cr, hex(0xBFE0EE), 1.6, 140, 190, 0.4, 0.1);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 112);
    cairo_line_to(cr, 240, 40);
    cairo_line_to(cr, 440, 112);
    cairo_close_path(cr);
    inkFill(cr, hex(0x8EA7C8), 2.2, 40, 112);
    cairo_new_path(cr);
    cairo_arc(cr, 240, 86, 16, 0, 2 * M_PI);
    inkFill(cr, pal::gold, 1.6, 70, 102, 0.4, 0.1);
    // The hedges start at x -10 with 64 px spacing and 60 px width, so each one rounds off into
    // its neighbour with small gaps.
    for (int i = 0; i < 8; ++i) {
        cairo_new_path(cr);
        roundedRect(cr, -10 + i * 64, 240, 60, 70, 24);
        inkFill(cr, hex(0x5E9E4A), 2, 240, 310, 0.2, 0.2);
    }
    // The path starts at y 310, covering the lower third of the hedges so that they seem to stand
    // behind it.
    vGradient(cr, 310, S, hex(0xE8D7BE), hex(0xD7BE98));
    // fountain spray over the hedge line
    for (int i = 0; i < 7; ++i) {
        cairo_new_path(cr);
        // i - 3 runs from -3 to 3, fanning seven jets symmetrically about x = 400 as they rise and
        // fall.
        smoothOpen(cr, {{400, 310}, {400.0 + (i - 3) * 8, 240}, {400.0 + (i - 3) * 22, 300}});
        inkLine(cr, 3, hex(0xBFE6F4), 0.8);
    }
    scatterBits(cr, Bits::Petals, 30, 61, 0, 300);
}

void sceneBeach(cairo_t* cr) // Noodle: a sunny day at the beach
{
    vGradient(cr, 0, 250, hex(0x72C4EE), hex(0xCFEEFB));
    sun(cr, 390, 70, 30);
    cloud(cr, 120, 80, 1.0);
    vGradient(cr, 250, 330, hex(0x3C9BD0), hex(0x7CC9EA));
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        // Even waves are drawn at y 270 and odd ones 24 px lower, so the waves form two staggered
        // rows.
        smoothOpen(cr, {{double(i * 90 - 20), 270.0 + (i % 2) * 24}, {double(i * 90 + 10), 264.0 + (i % 2) * 24}, {double(i * 90 + 40), 270.0 + (i % 2) * 24}});
        inkLine(cr, 2.5, pal::white, 0.7);
    }
    // a sailing boat on the horizon
    cairo_new_path(cr);
    // The hull and then the sail, drawn before the sand so that the sand can cover anything below
    // y 330.
    smoothClosed(cr, {{60, 250}, {110, 250}, {100, 262}, {68, 262}}, 0.2);
    inkFill(cr, red, 1.6, 250, 262);
    cairo_new_path(cr);
    smoothClosed(cr, {{84, 200}, {84, 248}, {112, 246}}, 0.1);
    inkFill(cr, pal::white, 1.6, 200, 248);
    hills(cr, 330, 6, 1.5, 0, hex(0xF3DDA8), 2);
    // a striped parasol
    cairo_new_path(cr);
    // The pole is drawn before the canopy so that the wedges cover its top.
    cairo_move_to(cr, 420, 330);
    cairo_line_to(cr, 440, 190);
    inkLine(cr, 4, hex(0x8B5A2B));
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        const double a0 = M_PI + i * M_PI / 5, a1 = a0 + M_PI / 5;
        cairo_move_to(cr, 440, 190);
        // Five wedges of π/5 each span the upper half circle. Their gradient range 110..190
        // matches the canopy, which reaches 80 above its centre at y 190.
        cairo_arc(cr, 440, 190, 80, a0, a1);
        cairo_close_path(cr);
        inkFill(cr, i % 2 ? pal::white : red, 2, 110, 190, 0.2, 0.1);
    }
    // shells and a starfish
    Scatter s(71);
    for (int i = 0; i < 8; ++i) {
        cairo_new_path(cr);
        turnedEllipse(cr, s.range(0, S), s.range(360, 470), 6, 4, s.range(0, 3));
        inkFill(cr, i % 2 ? hex(0xF8C8D8) : cream, 1.2, 350, 470);
    }
}

void sceneLibrary(cairo_t* cr) // Barnaby: the town library, where the wise dogs sit
{
    vGradient(cr, 0, S, hex(0xE9D2B0), hex(0xD8B88C));
    static constexpr Rgb books[] = {red, blue, pal::leaf, mustard, purple, brick, navy, pal::sunset};
    Scatter s(81);
    for (int shelf = 0; shelf < 4; ++shelf) {
        // Shelves are 90 px apart. A book's bottom rests on the plank's top at y + 76.
        const double y = 20 + shelf * 90;
        rect(cr, 0, y + 76, S, 12, hex(0x8B5A2B));
        rect(cr, 0, y + 86, S, 3, hex(0x5E3B1A));
        double x = 4;
        // Books are packed left to right with random widths of 10 to 20 and 1 px gaps until x
        // passes S. The last book may run off the edge, where the picture's clip cuts it.
        while (x < S) {
            const double w = s.range(10, 20), h = s.range(48, 72);
            cairo_new_path(cr);
            roundedRect(cr, x, y + 76 - h, w, h, 2);
            // range(0, 7.99) truncates to 0..7, covering all eight colours. One Scatter runs
            // across all shelves, drawing width, height and colour in that order.
            inkFill(cr, books[int(s.range(0, 7.99))], 1.4, y + 76 - h, y + 76, 0.25, 0.15);
            // The gold band crosses the spine about 70% of the book's height above its bottom.
            rect(cr, x + 2, y + 80 - h * 0.7, w - 4, 3, pal::gold, 0.8);
            x += w + 1;
        }
    }
    // a warm reading lamp glow and a rug
    vGradient(cr, 380, S, hex(0xA8553A), hex(0x8A4430));
    // The rug starts at y 380, below the last plank, which ends at 378.
    for (int i = 0; i < 3; ++i)
        rect(cr, 0, 395 + i * 22, S, 4, pal::gold, 0.5);
    cairo_new_path(cr);
    // The lamp glow is painted last, so it warms everything under it at the top right.
    cairo_arc(cr, 420, 60, 120, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(420, 60, 10, 420, 60, 120);
    addStop(g, 0, pal::gold, 0.35);
    addStop(g, 1, pal::gold, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void sceneFireStation(cairo_t* cr) // Dotty: the fire station on Station Road
{
    vGradient(cr, 0, 200, hex(0x8FD3F0), hex(0xDDF3FB));
    cloud(cr, 400, 50, 0.9);
    cairo_new_path(cr);
    cairo_rectangle(cr, 20, 70, 440, 280);
    inkFill(cr, brick, 2.4, 70, 350, 0.15, 0.15);
    // Mortar lines: 14 courses 20 px apart. Every other course shifts 18 px, about half a brick,
    // for a running bond.
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 12; ++c) {
            cairo_new_path(cr);
            cairo_rectangle(cr, 22 + c * 37 + (r % 2) * 18, 72 + r * 20, 36, 1.2);
            setColor(cr, darker(brick, 0.3), 0.5);
            cairo_fill(cr);
        }
    // the big red doors
    for (int i = 0; i < 2; ++i) {
        // The two doors are 200 px apart. Each gets four panel lines and a row of four windows
        // near its top.
        cairo_new_path(cr);
        roundedRect(cr, 50 + i * 200, 150, 180, 200, 30);
        inkFill(cr, red, 2.4, 150, 350, 0.25, 0.15);
        for (int k = 0; k < 4; ++k)
            rect(cr, 62 + i * 200, 190 + k * 40, 156, 3, darker(red, 0.3), 0.7);
        for (int k = 0; k < 4; ++k) {
            cairo_new_path(cr);
            roundedRect(cr, 64 + i * 200 + k * 39, 162, 32, 20, 4);
            inkFill(cr, hex(0xBFE6F4), 1.2, 162, 182, 0.4, 0.1);
        }
    }
    // sign board
    cairo_new_path(cr);
    roundedRect(cr, 150, 84, 180, 40, 8);
    inkFill(cr, cream, 2, 84, 124, 0.2, 0.1);
    // Five red blocks stand for lettering on the sign.
    for (int i = 0; i < 5; ++i)
        rect(cr, 170 + i * 30, 100, 18, 8, red);
    vGradient(cr, 350, S, hex(0xBFB6AA), hex(0xA59C90));
    // a coiled hose
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // Three nested ellipses, each 10×4 smaller, stack up as the coiled hose.
        ellipse(cr, 420, 420, 40 - i * 10, 16 - i * 4);
        inkLine(cr, 6, pal::gold, 1.0);
    }
}

void sceneBakery(cairo_t* cr) // Waffles: the bakery kitchen
{
    // The gradient shows only through the 2 px gaps between the 38 px tiles laid over it.
    vGradient(cr, 0, 300, hex(0xFBE7C8), hex(0xF6D7A8));
    // tiled wall
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 12; ++c)
            rect(cr, c * 40 + 1, r * 40 + 1, 38, 38, (r + c) % 2 ? hex(0xFFF6E6) : hex(0xF9E8CC));
    // shelves of bread and cakes
    for (int shelf = 0; shelf < 2; ++shelf) {
        // (i + shelf) parity alternates bread and cake along a shelf and swaps them between the
        // two shelves, giving a chequer.
        const double y = 90 + shelf * 100;
        rect(cr, 0, y, S, 10, hex(0x8B5A2B));
        for (int i = 0; i < 6; ++i) {
            const double x = 40 + i * 78;
            cairo_new_path(cr);
            if ((i + shelf) % 2) {
                ellipse(cr, x, y - 14, 30, 14);
                inkFill(cr, hex(0xD49A54), 2, y - 28, y, 0.3, 0.15);
                // Three diagonal slashes 12 px apart score the top of each loaf.
                for (int k = -1; k <= 1; ++k) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, x + k * 12 - 4, y - 22);
                    cairo_line_to(cr, x + k * 12 + 4, y - 8);
                    inkLine(cr, 2, hex(0xF6D7A8));
                }
            } else {
                // A cake is a pink block with a cherry on top and a cream stripe across it.
                roundedRect(cr, x - 24, y - 34, 48, 34, 6);
                inkFill(cr, pinkC, 2, y - 34, y, 0.3, 0.1);
                cairo_new_path(cr);
                cairo_arc(cr, x, y - 38, 6, 0, 2 * M_PI);
                inkFill(cr, red, 1.6, y - 44, y - 32, 0.4, 0.1);
                rect(cr, x - 24, y - 22, 48, 5, cream);
            }
        }
    }
    // chequered floor
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 12; ++c)
            rect(cr, c * 40, 300 + r * 30, 40, 30, (r + c) % 2 ? hex(0xE9D6BA) : hex(0x9E6B4A));
    // The bubbles are kept between y 20 and 260, over the wall.
    scatterBits(cr, Bits::Bubbles, 10, 91, 20, 260);
}

void sceneSnowySquare(cairo_t* cr) // Juniper: the snowy town square
{
    vGradient(cr, 0, 300, hex(0x9FB9D8), hex(0xDCE7F2));
    for (int i = 0; i < 5; ++i) {
        // House placement and height here repeat the roof geometry that the snow cap below is
        // built from.
        house(cr, -20 + i * 104, 300, 88, 110 + (i % 3) * 20, i % 2 ? hex(0xE8D2AE) : hex(0xC9DCEB), i % 2 ? hex(0x7A5A86) : brick);
        cairo_new_path(cr);
        // The cap's ends match the roof's eaves at x - 8 and x + w + 8. Its peak sits 44 px above
        // the wall top, 4.4 px over the roof's own peak of 0.45·88 = 39.6. The softFill range
        // stays at 150..200 whatever the house height.
        smoothClosed(cr, {{-28.0 + i * 104, 300.0 - 110 - (i % 3) * 20}, {24.0 + i * 104, 300.0 - 110 - (i % 3) * 20 - 44}, {76.0 + i * 104, 300.0 - 110 - (i % 3) * 20}, {24.0 + i * 104, 300.0 - 110 - (i % 3) * 20 - 30}}, 0.5);
        softFill(cr, pal::white, 150, 200, 0, 0.05);
    }
    treePine(cr, 440, 320, 1.4, hex(0x3F7A4E), true);
    lampPost(cr, 40, 330, 150, true);
    // The white ground is drawn after the pine and the lamp, so it covers their bases.
    hills(cr, 320, 6, 1.2, 0, hex(0xF4F8FC), 2);
    // a snowman
    cairo_new_path(cr);
    // Both snowballs go into one path with a single inkFill, whose winding rule merges them under
    // one outline.
    cairo_arc(cr, 70, 390, 30, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 70, 342, 20, 0, 2 * M_PI);
    inkFill(cr, pal::white, 2, 320, 420, 0.1, 0.1);
    cairo_new_path(cr);
    smoothClosed(cr, {{72, 340}, {96, 344}, {72, 348}}, 0.2);
    inkFill(cr, pal::sunset, 1.4, 340, 348);
    // Two coal eyes sit 7 px either side of the head's centre.
    for (const double x : {64.0, 78.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, 334, 2.4, 0, 2 * M_PI);
        setColor(cr, pal::cocoa);
        cairo_fill(cr);
    }
    // No band is given, so the snow falls over the whole picture.
    scatterBits(cr, Bits::Snow, 120, 111);
}

void sceneCampsite(cairo_t* cr) // Scout: the campsite in the pine woods
{
    vGradient(cr, 0, 300, hex(0xF7C98E), hex(0xFCE9C8));
    // The low sun at y 250 is half hidden by the hills drawn next, which begin at the same height.
    sun(cr, 240, 250, 50, hex(0xF8B65A));
    hills(cr, 250, 20, 1.2, 2, hex(0xA8B88E));
    // Trees stand 58 px apart. They alternate between two greens, rise 8 px on odd indices, and
    // cycle through scales of 1.1, 1.25 and 1.4.
    for (int i = 0; i < 9; ++i)
        treePine(cr, 10 + i * 58, 300 + (i % 2) * 8, 1.1 + (i % 3) * 0.15, i % 2 ? hex(0x3F7A4E) : hex(0x4F8A58), false);
    hills(cr, 320, 5, 1.0, 0, hex(0x9BBF74), 2);
    // a tent and a little campfire
    cairo_new_path(cr);
    // Tension 0.05 leaves the tent and its doorway almost straight-edged.
    smoothClosed(cr, {{20, 390}, {90, 290}, {160, 390}}, 0.05);
    inkFill(cr, pal::sunset, 2.2, 290, 390, 0.25, 0.2);
    cairo_new_path(cr);
    smoothClosed(cr, {{90, 300}, {110, 390}, {70, 390}}, 0.05);
    inkFill(cr, darker(pal::sunset, 0.4), 1.8, 300, 390);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // Three flames taper from 14 to 3 wide, shifted 8 px apart. The middle one is gold and the
        // outer ones get shorter.
        taperedCurve(cr, {420.0 + i * 8 - 8, 420}, {414.0 + i * 8, 400}, {426.0 + i * 8 - 4, 390}, {418.0 + i * 8, 372.0 - i * 6}, 14, 3);
        inkFill(cr, i == 1 ? pal::gold : pal::sunset, 1.4, 372, 420, 0.4, 0.1);
    }
    cairo_new_path(cr);
    // The log is drawn after the flames, so it covers their bases.
    roundedRect(cr, 392, 418, 60, 8, 4);
    inkFill(cr, hex(0x7A4B2A), 1.6, 418, 426);
}

void sceneTheatre(cairo_t* cr) // Humphrey: opening night at the theatre
{
    vGradient(cr, 0, S, hex(0x4A2D3F), hex(0x2F1E2A));
    // The central beam is drawn before the stage and the curtains, so both of them cover it where
    // they overlap.
    spotlight(cr, 240, 0, 240, 470, 200, hex(0xFFF1C8), 0.4);
    // the stage boards
    vGradient(cr, 360, S, hex(0xA56B40), hex(0x7A4A2A));
    // Board seams run every 20 px from y 370.
    for (int i = 0; i < 6; ++i)
        rect(cr, 0, 370 + i * 20, S, 2, hex(0x5E3B1A), 0.6);
    // The curtains come after the stage, so their lower edges frame it.
    curtains(cr, hex(0xB3263A));
    // footlights
    for (int i = 0; i < 8; ++i) {
        // Eight footlights run 60 px apart along the very bottom of the picture.
        cairo_new_path(cr);
        ellipse(cr, 30 + i * 60, 468, 12, 6);
        inkFill(cr, pal::gold, 1.4, 462, 474, 0.5, 0.1);
    }
}

void sceneFoggyStreet(cairo_t* cr) // Bertie: the old lane on a misty evening
{
    vGradient(cr, 0, 320, hex(0x7C8FA6), hex(0xC9D2DC));
    // rows of old houses fading into the mist
    for (int layer = 0; layer < 2; ++layer) {
        const Rgb wall = layer ? hex(0x9BA3AD) : hex(0xB4BBC3);
        for (int i = 0; i < 6; ++i) {
            // The back row, layer 0, has no outline. The front row is shifted 40 px and outlined.
            // Heights cycle through 140, 170 and 200.
            const double x = -30 + i * 90 + layer * 40, h = 140 + ((i + layer) % 3) * 30;
            cairo_new_path(cr);
            cairo_rectangle(cr, x, 320 - h, 80, h);
            inkFill(cr, wall, layer ? 2.0 : 0, 320 - h, 320, 0.05, 0.05);
            for (int k = 0; k < 3; ++k) {
                cairo_new_path(cr);
                roundedRect(cr, x + 12 + (k % 2) * 30, 320 - h + 20 + k * 36, 18, 24, 2);
                // The windows are filled flat. A gradient over 0..1 with no lightening or
                // darkening leaves one even colour.
                softFill(cr, hex(0xFFE1A0), 0, 1, 0, 0);
            }
        }
        // The white wash applies only after layer 0 (opacity 0.25). It pales the sky and the back
        // row so that they recede into the mist.
        rect(cr, 0, 0, S, 320, pal::white, layer ? 0.0 : 0.25);
    }
    lampPost(cr, 60, 340, 180, true);
    lampPost(cr, 430, 330, 170, true);
    vGradient(cr, 320, S, hex(0x8E8A86), hex(0x6E6A66));
    Scatter s(141);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 10; ++c) {
            cairo_new_path(cr);
            // Cobbles alternate by half a stone per row, each nudged up to 3 px sideways by the
            // scatter.
            roundedRect(cr, c * 50 + (r % 2) * 25 + s.range(-3, 3), 330 + r * 20, 44, 16, 5);
            setColor(cr, pal::white, 0.12);
            cairo_fill(cr);
        }
    // A faint haze over the whole picture ties every layer into the mist.
    rect(cr, 0, 0, S, S, hex(0xD8DEE6), 0.12);
}

void scenePopStage(cairo_t* cr) // Peanut: the pop concert stage
{
    vGradient(cr, 0, S, hex(0x3A2A6A), hex(0x7A3A8A));
    // The two side beams cross towards the middle, and the gold one comes down from the centre.
    spotlight(cr, 60, 0, 200, 470, 90, pinkC, 0.35);
    spotlight(cr, 420, 0, 280, 470, 90, pal::sky, 0.35);
    spotlight(cr, 240, 0, 240, 470, 120, pal::gold, 0.3);
    scatterBits(cr, Bits::Stars, 40, 151, 0, 330);
    // a big star backdrop
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
        // Ten vertices alternating between radius 140 and 60 at π/5 steps, starting straight up,
        // make a five-point star centred at (240, 170).
        const double rr = (k % 2) ? 60 : 140, b = -M_PI / 2 + k * M_PI / 5;
        if (k == 0)
            cairo_move_to(cr, 240 + rr * std::cos(b), 170 + rr * std::sin(b));
        else
            cairo_line_to(cr, 240 + rr * std::cos(b), 170 + rr * std::sin(b));
    }
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, pal::gold, 0.25);
    // The same path is filled faintly and then kept for the brighter outline stroke.
    cairo_fill_preserve(cr);
    inkLine(cr, 4, pal::gold, 0.8);
    vGradient(cr, 380, S, hex(0x2A2040), hex(0x1E1830));
    for (int i = 0; i < 10; ++i) {
        cairo_new_path(cr);
        // Ten stage lights sit 48 px apart, alternating pink and gold.
        cairo_arc(cr, 24 + i * 48, 392, 5, 0, 2 * M_PI);
        setColor(cr, i % 2 ? pinkC : pal::gold);
        cairo_fill(cr);
    }
}

void sceneBlossomGarden(cairo_t* cr) // Lulu: the spring garden in blossom
{
    vGradient(cr, 0, 300, hex(0xBFE3F5), hex(0xF1F8FC));
    cloud(cr, 380, 70, 1.0);
    for (int i = 0; i < 4; ++i) {
        const double x = 40 + i * 135, y = 290;
        cairo_new_path(cr);
        roundedRect(cr, x - 7, y - 90, 14, 92, 4);
        inkFill(cr, hex(0x7A4B2A), 2, y - 90, y);
        cairo_new_path(cr);
        for (int k = 0; k < 6; ++k)
            ellipse(cr, x + std::cos(k) * 40, y - 120 + std::sin(k * 1.7) * 30, 34, 28);
        inkFill(cr, hex(0xF6B8CC), 2, y - 160, y - 80, 0.3, 0.15);
    }
    hills(cr, 300, 8, 1.3, 1, hex(0x9ED282), 2);
    // The fence stands over the hill's crest and behind the flowers drawn next.
    fence(cr, 270, 40, cream);
    flowers(cr, 330, 470, 34, 161, true);
    // No band is given, so petals drift over the whole picture, dog area included.
    scatterBits(cr, Bits::Petals, 50, 163);
}

void sceneStadium(cairo_t* cr) // Bruno: sports day at the stadium
{
    vGradient(cr, 0, 200, hex(0x84C9EE), hex(0xD6EFFA));
    // the stands, full of little coloured dots
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 100, S, 150);
    inkFill(cr, hex(0x8D97A3), 2, 100, 250, 0.1, 0.1);
    Scatter s(171);
    static constexpr Rgb cols[] = {red, pal::gold, blue, pal::leaf, pinkC, pal::white};
    for (int r = 0; r < 6; ++r) {
        rect(cr, 0, 110 + r * 24, S, 3, hex(0x6E7884));
        for (int c = 0; c < 40; ++c) {
            cairo_new_path(cr);
            // Forty spectators per row, jittered by up to 6 px across and 4 px down. One Scatter
            // feeds both positions and colours in turn.
            cairo_arc(cr, c * 12 + s.range(0, 6), 104 + r * 24 + s.range(0, 4), 4, 0, 2 * M_PI);
            setColor(cr, cols[int(s.range(0, 5.99))]);
            cairo_fill(cr);
        }
    }
    // The bunting runs straight along the stands' top edge with a 20 px sag.
    bunting(cr, 0, 96, S, 96, 20, 12, 4);
    vGradient(cr, 250, S, hex(0x7CBF5E), hex(0x5EA04A));
    // White stripes at 6% opacity, 20 px wide every 40, mow the pitch into bands.
    for (int i = 0; i < 6; ++i)
        rect(cr, 0, 250 + i * 40, S, 20, pal::white, 0.06);
    // the winners' podium
    const double xs[] = {330, 380, 430};
    // The podium blocks are 50 wide and placed 50 apart, so they touch. The middle, tallest at 74,
    // is gold.
    const double hs[] = {50, 74, 36};
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_rectangle(cr, xs[i], 340 - hs[i], 50, hs[i]);
        inkFill(cr, i == 1 ? pal::gold : cream, 2, 340 - hs[i], 340, 0.2, 0.1);
    }
    scatterBits(cr, Bits::Confetti, 60, 173, 0, 300);
}

void sceneTeaGarden(cairo_t* cr) // Winston: tea on the café terrace
{
    vGradient(cr, 0, 300, hex(0xBFD8EC), hex(0xEEF4F8));
    cloud(cr, 100, 60, 1.1);
    // café front with a striped awning
    cairo_new_path(cr);
    // The café front fills the band from y 120 to 320. Its windows each get a dark mullion at
    // their centre.
    cairo_rectangle(cr, 0, 120, S, 200);
    inkFill(cr, hex(0xF1E2C6), 2.2, 120, 320, 0.1, 0.1);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        roundedRect(cr, 30 + i * 150, 180, 120, 110, 6);
        inkFill(cr, hex(0xBFE0EE), 2, 180, 290, 0.4, 0.1);
        rect(cr, 88 + i * 150, 180, 4, 110, pal::cocoa, 0.7);
    }
    for (int i = 0; i < 12; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, i * 40, 120);
        cairo_line_to(cr, i * 40 + 40, 120);
        cairo_line_to(cr, i * 40 + 40, 160);
        // Each of the twelve 40 px awning strips ends in a curved scallop 12 px below its straight
        // sides.
        cairo_curve_to(cr, i * 40 + 30, 172, i * 40 + 10, 172, i * 40, 160);
        cairo_close_path(cr);
        inkFill(cr, i % 2 ? pal::white : hex(0x3F7A4E), 1.8, 120, 170, 0.2, 0.1);
    }
    vGradient(cr, 320, S, hex(0xCDB89A), hex(0xB49C7C));
    // a little table with a teapot
    cairo_new_path(cr);
    // The tabletop, its leg, then the teapot body and spout are painted in that order.
    ellipse(cr, 70, 350, 56, 14);
    inkFill(cr, pal::white, 2, 336, 364);
    cairo_new_path(cr);
    cairo_rectangle(cr, 66, 360, 8, 90);
    inkFill(cr, hex(0x5E3B1A), 1.6, 360, 450);
    cairo_new_path(cr);
    ellipse(cr, 70, 328, 20, 16);
    inkFill(cr, blue, 1.8, 312, 344, 0.4, 0.1);
    cairo_new_path(cr);
    smoothOpen(cr, {{88, 326}, {104, 318}, {108, 310}});
    inkLine(cr, 5, blue);
    // Petals stay within the top 120 px, above the awning.
    scatterBits(cr, Bits::Petals, 14, 181, 0, 120);
}

void sceneDogShow(cairo_t* cr) // Pippin: the grand dog show at dusk
{
    vGradient(cr, 0, 300, hex(0x3B3F7A), hex(0xC98AA8));
    scatterBits(cr, Bits::Stars, 30, 191, 0, 140);
    // the marquee
    cairo_new_path(cr);
    // The marquee's outline runs up to the ridge at (240, 70) and down to eaves at y 150.
    cairo_move_to(cr, 40, 290);
    cairo_line_to(cr, 40, 150);
    cairo_line_to(cr, 240, 70);
    cairo_line_to(cr, 440, 150);
    cairo_line_to(cr, 440, 290);
    cairo_close_path(cr);
    inkFill(cr, cream, 2.4, 70, 290, 0.1, 0.15);
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 240, 70);
        // Each stripe is a triangle from the ridge to a 50 px stretch of the eave line, taken
        // every 100 px.
        cairo_line_to(cr, 40 + i * 100, 150);
        cairo_line_to(cr, 90 + i * 100, 150);
        cairo_close_path(cr);
        setColor(cr, red, 0.85);
        cairo_fill(cr);
    }
    // fairy lights along the eaves
    for (int i = 0; i <= 20; ++i) {
        const double t = i / 20.0;
        // t below 0.5 follows the left eave and the rest follows the right. At i = 10, t = 0.5
        // takes the second branch at its start, the ridge (240, 70).
        const Pt p = t < 0.5 ? lerp({40, 150}, {240, 70}, t * 2) : lerp({240, 70}, {440, 150}, t * 2 - 1);
        cairo_new_path(cr);
        cairo_arc(cr, p.x, p.y + 4, 4, 0, 2 * M_PI);
        setColor(cr, i % 2 ? pal::gold : pinkC);
        cairo_fill(cr);
    }
    // the banner
    cairo_new_path(cr);
    roundedRect(cr, 120, 170, 240, 44, 8);
    inkFill(cr, navy, 2, 170, 214, 0.2, 0.1);
    for (int i = 0; i < 7; ++i) {
        cairo_new_path(cr);
        const double x = 150 + i * 30;
        for (int k = 0; k < 10; ++k) {
            // The same ten-vertex star as the pop stage's backdrop, scaled down to radii 8 and
            // 3.5. Seven of them sit 30 px apart on the banner.
            const double rr = (k % 2) ? 3.5 : 8, b = -M_PI / 2 + k * M_PI / 5;
            if (k == 0)
                cairo_move_to(cr, x + rr * std::cos(b), 192 + rr * std::sin(b));
            else
                cairo_line_to(cr, x + rr * std::cos(b), 192 + rr * std::sin(b));
        }
        cairo_close_path(cr);
        setColor(cr, pal::gold);
        cairo_fill(cr);
    }
    vGradient(cr, 290, S, hex(0x6FA65A), hex(0x4F8A44));
    // a golden trophy on its stand
    cairo_new_path(cr);
    cairo_rectangle(cr, 405, 380, 50, 60);
    inkFill(cr, cream, 2, 380, 440);
    cairo_new_path(cr);
    // The cup's eight points narrow into a stem at y 366 and widen again into a foot at 380,
    // resting on the stand drawn before it.
    smoothClosed(cr, {{410, 320}, {450, 320}, {440, 355}, {434, 366}, {440, 380}, {420, 380}, {426, 366}, {420, 355}}, 0.4);
    inkFill(cr, pal::gold, 2, 320, 380, 0.5, 0.2);
    scatterBits(cr, Bits::Confetti, 40, 193, 0, 300);
}

using Scene = void (*)(cairo_t*);
// One scene per dog in dogId order: entry k is drawn for dogId k + 1.
constexpr Scene scenes[kDogCount] = {sceneParade,   sceneWindyPark,   sceneAutumnWoods, sceneRaceTrack,    sceneMeadow,
                                     scenePalaceGarden, sceneBeach, sceneLibrary,     sceneFireStation,  sceneBakery,
                                     sceneSnowySquare, sceneCampsite, sceneTheatre,   sceneFoggyStreet,  scenePopStage,
                                     sceneBlossomGarden, sceneStadium, sceneTeaGarden, sceneDogShow};

} // namespace

void paintJigsawPicture(cairo_t* cr, int dogId)
{
    // Out-of-range ids are clamped to the first or last dog instead of reading past the scene
    // table.
    dogId = std::clamp(dogId, 1, kDogCount);
    cairo_save(cr);
    // The clip keeps everything that scenes draw past the edges (books, road dashes, houses)
    // inside the picture square.
    cairo_rectangle(cr, 0, 0, S, S);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, S, S);
    // A cream base sits under every scene, so any gap a scene leaves is opaque rather than
    // transparent.
    setColor(cr, pal::cream);
    cairo_fill(cr);
    scenes[dogId - 1](cr);
    // the dog stands big in the foreground, on a soft pool of shade
    const double k = std::min(460.0 / dogWidth(dogId), 400.0 / dogHeight(dogId));
    // The dog is scaled to fit within 460×400, whichever limit is tighter, and placed at the
    // horizontal centre 8 px above the bottom. A dog 200 wide and 100 tall gets min(2.3, 4) = 2.3.
    cairo_translate(cr, S / 2, S - 8);
    cairo_scale(cr, k, k);
    paintDog(cr, dogId, true);
    // The restore undoes the clip and the dog's transform for whatever the caller draws next.
    cairo_restore(cr);
}

} // namespace artgen
