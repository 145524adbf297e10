// Each dog's outfit for the dressed picture: hats, glasses, scarves, bows
// and coats in the game's accent colours, fitted to the dog's own geometry
// so the dressed picture lies exactly over the plain one.
#include "characters.h"
#include "dog_model.h"
#include "ink.h"

#include <algorithm>
#include <cmath>

namespace artgen::dogmodel {

using namespace ink;

namespace {

// Outfit colours used by several pieces. They are constexpr so the flower garland's static
// constexpr petal table can include them.
constexpr Rgb red = hex(0xE0473B);
constexpr Rgb pinkC = hex(0xEE8AB0);
constexpr Rgb navy = hex(0x3F5A8A);
constexpr Rgb straw = hex(0xEBD08C);
constexpr Rgb cream = hex(0xFBF5E8);
constexpr Rgb charcoal = hex(0x3A3537);
constexpr Rgb mustard = hex(0xE0A83A);
constexpr Rgb tweed = hex(0x9C7A52);

// Outline width for every outfit stroke, taken from the dog's geometry so that ink weight follows
// the dog's own line.
double L(const Geo& g) { return g.line; }

// Head-local drawing: origin at the skull centre, tilted with the head.
struct HeadFrame {
    cairo_t* cr;
    // The save here pairs with the single restore in the destructor. Anything drawn on cr while
    // the object lives is in head units.
    HeadFrame(cairo_t* c, const Geo& g) : cr(c)
    {
        cairo_save(cr);
        cairo_translate(cr, g.head.x, g.head.y);
        cairo_rotate(cr, headTilt);
    }
    ~HeadFrame() { cairo_restore(cr); }
};

// ---- neckwear ------------------------------------------------------------

// The ends of the collar line: the back of the neck and the throat.
void collarEnds(const Geo& g, Pt& back, Pt& front)
{
    // Unit vector along the collar. The two ends lie half of collarLen either side of the collar
    // centre along it.
    const Pt u{std::cos(g.collarAngle), std::sin(g.collarAngle)};
    const Pt a = g.collar - u * (g.collarLen * 0.5), b = g.collar + u * (g.collarLen * 0.5);
    // The end with the smaller x is taken as the back of the neck. For example, collar (100,
    // -150), angle 0 and collarLen 40 give a = (80, -150) and b = (120, -150), so back = a and
    // front = b. If both x values are equal, back is b and front is a.
    back = a.x < b.x ? a : b;
    front = a.x < b.x ? b : a;
}

// A rounded bar laid along the collar in a frame rotated to collarAngle. It is 1.12 times
// collarLen long, so it overhangs each neck end by 6%. A corner radius of half the width gives it
// round ends.
void band(cairo_t* cr, const Geo& g, Rgb col, double width)
{
    cairo_save(cr);
    cairo_translate(cr, g.collar.x, g.collar.y);
    cairo_rotate(cr, g.collarAngle);
    cairo_new_path(cr);
    roundedRect(cr, -g.collarLen * 0.56, -width / 2, g.collarLen * 1.12, width, width / 2);
    // In the rotated frame the bar runs from -width/2 to width/2 in y, and that is the range
    // handed to inkFill.
    inkFill(cr, col, L(g) * 0.8, -width / 2, width / 2, 0.25, 0.2);
    cairo_restore(cr);
}

// A bow centred on c with scale s, tilted by angle (0.25 rad unless given). The two wings go into
// one path and are filled together. The knot is drawn after them so it covers their meeting point
// at the origin. Each wing then gets a short crease stroke.
void bowTie(cairo_t* cr, Pt c, double s, Rgb col, double line, double angle = 0.25)
{
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    // Each wing is a four-point loop from the origin out to 1.15 s, 0.7 s above and below the
    // centre line; the second wing mirrors the first in x.
    smoothClosed(cr, {{0, 0}, {-s, -0.7 * s}, {-1.15 * s, 0}, {-s, 0.7 * s}}, 0.5);
    smoothClosed(cr, {{0, 0}, {s, -0.7 * s}, {1.15 * s, 0}, {s, 0.7 * s}}, 0.5);
    inkFill(cr, col, line, -0.7 * s, 0.7 * s, 0.3, 0.2);
    cairo_new_path(cr);
    roundedRect(cr, -0.28 * s, -0.36 * s, 0.56 * s, 0.72 * s, 0.2 * s);
    inkFill(cr, darker(col, 0.15), line * 0.8, -0.4 * s, 0.4 * s, 0.3, 0.1);
    // d = -1 and d = 1 put one crease in each wing, bowed outward to 0.7 s.
    for (const double d : {-1.0, 1.0}) {
        cairo_new_path(cr);
        smoothOpen(cr, {{d * 0.4 * s, -0.2 * s}, {d * 0.7 * s, 0}, {d * 0.4 * s, 0.2 * s}});
        inkLine(cr, line * 0.6, darker(col, 0.4), 0.6);
    }
    cairo_restore(cr);
}

// A knotted neckerchief: the band round the neck and a triangle on the chest.
void neckerchief(cairo_t* cr, const Geo& g, Rgb col, void (*pattern)(cairo_t*, Pt, double), Rgb border)
{
    Pt back, front;
    collarEnds(g, back, front);
    // The tip sits slightly forward (0.12 R) and well below the collar. With R = 40 that is 4.8
    // units forward and 31.2 down.
    const Pt tip = g.collar + Pt{0.12 * g.R, 0.78 * g.R};
    cairo_new_path(cr);
    smoothClosed(cr, {lerp(back, front, 0.25), front + Pt{4, -2}, tip}, 0.35);
    inkFill(cr, col, L(g), front.y, tip.y, 0.25, 0.2);
    // The triangle path is rebuilt three times: once to fill it, once to clip it, and once to
    // stroke the border. Each fill or clip consumes the path, so the same points are repeated.
    if (pattern) {
        cairo_save(cr);
        cairo_new_path(cr);
        smoothClosed(cr, {lerp(back, front, 0.25), front + Pt{4, -2}, tip}, 0.35);
        cairo_clip(cr);
        // The pattern is centred 45% of the way from the throat to the tip and gets the skull
        // radius as its scale.
        pattern(cr, lerp(front, tip, 0.45), g.R);
        // A negative red component marks no border. Because the stroke sits inside the triangle
        // clip, only the inner half of its 5-unit width shows.
        if (border.r >= 0) {
            cairo_new_path(cr);
            smoothClosed(cr, {lerp(back, front, 0.25), front + Pt{4, -2}, tip}, 0.35);
            inkLine(cr, 5, border, 1.0);
        }
        cairo_restore(cr);
    }
    // The band is drawn after the triangle so it hides the triangle's top edge. The knot circle,
    // offset back and down from the throat, is drawn after the band.
    band(cr, g, col, 10);
    cairo_new_path(cr);
    cairo_arc(cr, front.x - 2, front.y + 2, 6, 0, 2 * M_PI);
    inkFill(cr, darker(col, 0.1), L(g) * 0.8, front.y - 4, front.y + 8, 0.3, 0.2);
}

// Two hanging ends with cross stripes and fringes, then a striped band round the neck, then a
// knot. The ends are drawn first so the band and knot overlap their tops.
void scarf(cairo_t* cr, const Geo& g, Rgb a, Rgb b2)
{
    Pt back, front;
    collarEnds(g, back, front);
    // two ends falling over the chest, one longer, with fringes
    const Pt knot = lerp(back, front, 0.7);
    for (int end = 0; end < 2; ++end) {
        // End 0 is the longer one and hangs almost straight. End 1 is shorter, starts 8 units
        // further forward and swings forward by 0.35 R. With R = 40 the lengths are 54 and 38.
        const double len = end ? 0.95 * g.R : 1.35 * g.R;
        const Pt p0 = knot + Pt{end ? 6.0 : -2.0, 2};
        const Pt p3 = p0 + Pt{end ? 0.35 * g.R : -0.05 * g.R, len};
        cairo_new_path(cr);
        taperedCurve(cr, p0, p0 + Pt{4, len * 0.3}, p3 + Pt{-6, -len * 0.3}, p3, 16, 14);
        inkFill(cr, end ? darker(a, 0.08) : a, L(g) * 0.8, p0.y, p3.y, 0.25, 0.2);
        cairo_save(cr);
        cairo_new_path(cr);
        taperedCurve(cr, p0, p0 + Pt{4, len * 0.3}, p3 + Pt{-6, -len * 0.3}, p3, 16, 14);
        cairo_clip(cr);
        // Five stripes at sixths of the length, each len/14 tall. For len = 54 they fall 9, 18,
        // 27, 36 and 45 below p0 and are about 3.9 tall. The 80-wide rectangles are only trimmed
        // to the end's shape by the clip.
        for (int i = 1; i < 6; ++i) {
            const double y = p0.y + i * len / 6;
            cairo_new_path(cr);
            cairo_rectangle(cr, p0.x - 40, y, 80, len / 14);
            setColor(cr, b2);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        // Five fringe strokes spaced about 3 apart, hanging 5 to 11 below the end's tip. The lower
        // point spreads 3.2 per step against 3 at the top, so the fringe fans out slightly.
        for (int i = -2; i <= 2; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, p3.x + i * 3, p3.y + 5);
            cairo_line_to(cr, p3.x + i * 3.2, p3.y + 11);
            inkLine(cr, 2.2, a);
        }
    }
    cairo_save(cr);
    cairo_translate(cr, g.collar.x, g.collar.y);
    cairo_rotate(cr, g.collarAngle);
    cairo_new_path(cr);
    // The neck band is wider than the plain band (18 against 10 for the neckerchief's band) and
    // overhangs by 12% each side. It is drawn in the collar's rotated frame.
    roundedRect(cr, -g.collarLen * 0.62, -9, g.collarLen * 1.24, 18, 9);
    inkFill(cr, a, L(g), -9, 9, 0.25, 0.2);
    cairo_new_path(cr);
    roundedRect(cr, -g.collarLen * 0.62, -9, g.collarLen * 1.24, 18, 9);
    cairo_clip(cr);
    // i = -4, -2, 0, 2 and 4 give five stripes 0.1 collarLen wide, starting every 0.24 collarLen,
    // clipped to the band.
    for (int i = -4; i <= 4; i += 2) {
        cairo_new_path(cr);
        cairo_rectangle(cr, i * g.collarLen * 0.12, -10, g.collarLen * 0.1, 20);
        setColor(cr, b2);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // The knot circle has radius 9 and is nudged 2 units back-down from the knot point so it
    // overlaps the tops of both ends.
    cairo_arc(cr, knot.x + 2, knot.y + 2, 9, 0, 2 * M_PI);
    inkFill(cr, a, L(g) * 0.8, knot.y - 6, knot.y + 10, 0.3, 0.2);
}

void pearls(cairo_t* cr, const Geo& g)
{
    Pt back, front;
    collarEnds(g, back, front);
    // Ten beads (i from 0 to 9) from the back of the neck to the throat. Each hangs 2 below the
    // collar line plus a sine sag, so the ends sit 2 below and the middle bead 11 below.
    for (int i = 0; i <= 9; ++i) {
        const double t = i / 9.0;
        const Pt p = lerp(back, front, t) + Pt{0, std::sin(t * M_PI) * 9 + 2};
        cairo_new_path(cr);
        cairo_arc(cr, p.x, p.y, 4.2, 0, 2 * M_PI);
        inkFill(cr, cream, 1.2, p.y - 4, p.y + 4, 0.6, 0.25);
        cairo_new_path(cr);
        // A small white dot up and left of each bead's centre serves as its highlight.
        cairo_arc(cr, p.x - 1.3, p.y - 1.4, 1.3, 0, 2 * M_PI);
        setColor(cr, pal::white);
        cairo_fill(cr);
    }
}

// A disc with a stamped star, either on a frilled rosette with two tails or hung from a V of
// ribbon running up to both neck ends.
void medal(cairo_t* cr, const Geo& g, Rgb ribbon, Rgb disc, bool rosette)
{
    Pt back, front;
    collarEnds(g, back, front);
    // The medal centre is 80% of the way from the throat to a chest point 0.45 bodyH ahead of the
    // front leg column and 0.55 bodyH below the withers. Since y grows downward here, that point
    // is lower on the chest.
    const Pt c = lerp(front, Pt{g.fx + 0.45 * g.bodyH, g.topY + 0.55 * g.bodyH}, 0.8);
    if (rosette) {
        // Two tails angled at -0.35 and 0.35 rad, each ending 24 below the centre and about 4.8 to
        // either side.
        for (const double a : {-0.35, 0.35}) {
            cairo_new_path(cr);
            const Pt e = c + Pt{std::sin(a) * 14, 24};
            smoothClosed(cr, {c + Pt{-5, 0}, c + Pt{5, 0}, e + Pt{5, 0}, e + Pt{0, -5}, e + Pt{-5, 0}}, 0.2);
            inkFill(cr, ribbon, L(g) * 0.7, c.y, e.y, 0.25, 0.2);
        }
        // Twelve points at 30° steps on a radius-12 ring give cloudAlong the frilled edge of the
        // rosette. It is added to the same path as the radius-12 circle and filled with it.
        Pt ring[12];
        for (int i = 0; i < 12; ++i)
            ring[i] = c + Pt{std::cos(i * M_PI / 6) * 12, std::sin(i * M_PI / 6) * 12};
        cairo_new_path(cr);
        cairo_arc(cr, c.x, c.y, 12, 0, 2 * M_PI);
        cloudAlong(cr, ring, 12, 4.5, 6, 0.1, 2);
        inkFill(cr, ribbon, L(g) * 0.7, c.y - 14, c.y + 14, 0.3, 0.2);
    } else {
        cairo_new_path(cr);
        // The ribbon path runs from behind the neck down to just above the disc and back up past
        // the throat, closing at a point 14 above the disc.
        smoothClosed(cr, {back + Pt{2, 4}, c + Pt{-5, -4}, c + Pt{5, -4}, front + Pt{-2, 6}, c + Pt{0, -14}}, 0.2);
        inkFill(cr, ribbon, L(g) * 0.7, back.y, c.y, 0.25, 0.2);
    }
    cairo_new_path(cr);
    // Without a rosette the disc drops 4 units into the ribbon's V and grows from 7.5 to 10.
    cairo_arc(cr, c.x, c.y + (rosette ? 0 : 4), rosette ? 7.5 : 10, 0, 2 * M_PI);
    inkFill(cr, disc, L(g) * 0.8, c.y - 8, c.y + 12, 0.5, 0.2);
    // a little star stamped in the middle
    cairo_new_path(cr);
    const Pt m = c + Pt{0, rosette ? 0.0 : 4.0};
    // Ten vertices alternate between radius 5.2 and 2.2 at 36° steps, starting straight up, which
    // makes a five-pointed star on the disc.
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2) ? 2.2 : 5.2, a = -M_PI / 2 + i * M_PI / 5;
        if (i == 0)
            cairo_move_to(cr, m.x + r * std::cos(a), m.y + r * std::sin(a));
        else
            cairo_line_to(cr, m.x + r * std::cos(a), m.y + r * std::sin(a));
    }
    cairo_close_path(cr);
    setColor(cr, darker(disc, 0.3));
    cairo_fill(cr);
}

void barrel(cairo_t* cr, const Geo& g)
{
    Pt back, front;
    collarEnds(g, back, front);
    // The barrel hangs 72% of the way towards the throat, shifted 4 forward and 17 down, and is
    // tilted 0.1 rad in its own frame.
    const Pt c = lerp(back, front, 0.72) + Pt{4, 17};
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, 0.1);
    cairo_new_path(cr);
    smoothClosed(cr, {{-15, -11}, {0, -13}, {15, -11}, {17, 0}, {15, 11}, {0, 13}, {-15, 11}, {-17, 0}}, 0.7);
    inkFill(cr, hex(0xB07A45), L(g), -13, 13, 0.3, 0.2);
    // Two hoops at x = -10 and 10, each bowing 12% further out at the middle.
    for (const double x : {-10.0, 10.0}) {
        cairo_new_path(cr);
        smoothOpen(cr, {{x, -12}, {x * 1.12, 0}, {x, 12}});
        inkLine(cr, 3, hex(0x8A8F96));
    }
    cairo_restore(cr);
    // The collar strap is drawn after the barrel so it lies over the barrel's top.
    band(cr, g, red, 9);
}

// ---- clothes on the body --------------------------------------------------

// Fills the part of the torso and lower neck in front of a hem line `hem`
// units from the hind legs: a coat, sweater or waistcoat. `paint` adds the
// pattern inside the clip.
template <typename Pattern>
void garment(cairo_t* cr, const Geo& g, const Breed& b, Rgb col, double hem, Pattern paint, Rgb trim,
             double trimW, bool sleeve = true)
{
    Pt back, front;
    collarEnds(g, back, front);
    // T is the withers' y and B the body height. xh is the hem column, measured forward from the
    // hind leg column by hem.
    const double T = g.topY, B = g.bodyH;
    const double xh = g.hx + hem;
    // The six points run from 30% beyond the back of the neck, to 60% past the throat, down to y =
    // 20 below the feet line ahead of the front legs, back along the feet line to the hem, then up
    // a slanting hem to 30 above the withers. Only the torso inside this polygon is dressed.
    const Pt region[] = {back + (back - front) * 0.3, front + (front - back) * 0.6, {g.fx + 2 * B, 20},
                         {xh - 0.22 * B, 20}, {xh - 0.1 * B, T + 0.5 * B}, {xh + 0.04 * B, T - 30}};
    // Adds the polygon as a new sub-path. The loop starts from region[0] again, so the first
    // line_to is a zero-length step.
    auto regionPath = [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, region[0].x, region[0].y);
        for (const Pt& p : region)
            cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    cairo_new_path(cr);
    // The torso clip is set first and the region clip second. cairo intersects successive clips,
    // so the garment is limited to the torso inside the polygon.
    torsoPath(cr, g, b);
    cairo_clip(cr);
    cairo_new_path(cr);
    regionPath();
    // The sleeve rectangle goes into the same path as the polygon, so the second clip covers both.
    if (sleeve) {
        // the sleeve over the near front leg, down to a cuff
        cairo_rectangle(cr, g.fx - 1.2 * g.legW, T, 2.6 * g.legW, B + 0.45 * g.legLen);
    }
    cairo_clip(cr);
    cairo_new_path(cr);
    // A rectangle far larger than any dog. Only the clipped area shows, and it receives the base
    // colour's soft fill from the withers down to half the leg length.
    cairo_rectangle(cr, g.hx - 200, T - 200, 600, 400);
    softFill(cr, col, T, -g.legLen * 0.5, 0.25, 0.15);
    paint(cr);
    // hem and neck line
    cairo_new_path(cr);
    // The hem runs along the polygon's last three points and the neckline along its first edge.
    // Both are stroked while the clip is still on, so they stop at the torso outline.
    cairo_move_to(cr, region[3].x, region[3].y);
    cairo_line_to(cr, region[4].x, region[4].y);
    cairo_line_to(cr, region[5].x, region[5].y);
    cairo_move_to(cr, region[0].x, region[0].y);
    cairo_line_to(cr, region[1].x, region[1].y);
    // With a trim width, a cocoa stroke two outlines wider is laid first and the trim colour on
    // top, giving a trim band outlined on both sides.
    if (trimW > 0) {
        cairo_save(cr);
        cairo_set_line_width(cr, trimW + 2 * L(g));
        setColor(cr, pal::cocoa);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, trimW);
        setColor(cr, trim);
        cairo_stroke(cr);
        cairo_restore(cr);
    } else {
        inkLine(cr, L(g) * 1.4);
    }
    cairo_restore(cr);
    if (sleeve) {
        // cuff at the bottom of the sleeve
        const double y = T + B + 0.45 * g.legLen - 2;
        if (y < -8) {
            cairo_new_path(cr);
            roundedRect(cr, g.fx - 0.68 * g.legW, y - 4, 1.45 * g.legW, 8, 4);
            // Without a trim, the cuff takes the coat colour darkened by 0.15.
            inkFill(cr, trimW > 0 ? trim : darker(col, 0.15), L(g) * 0.8, y - 4, y + 4, 0.2, 0.1);
        }
    }
}

// Parallel bars across the box, in a frame turned about the box centre by angle. The bars reach
// out to the box diagonal r either way, so any angle still covers the whole box. For a 100 by 60
// box r is about 116.6, and step 12 gives 20 bars.
void stripes(cairo_t* cr, double x0, double x1, double y0, double y1, double step, double width, Rgb c, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, (x0 + x1) / 2, (y0 + y1) / 2);
    cairo_rotate(cr, angle);
    const double r = std::hypot(x1 - x0, y1 - y0);
    for (double x = -r; x < r; x += step) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, -r, width, 2 * r);
        setColor(cr, c);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Vertical bars of colour a and horizontal bars of colour b2, each 35% of the step wide and drawn
// at alpha. Where they cross, the two translucent layers stack into darker squares.
void checks(cairo_t* cr, double x0, double x1, double y0, double y1, double step, Rgb a, Rgb b2, double alpha)
{
    for (double x = x0; x < x1; x += step) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, y0, step * 0.35, y1 - y0);
        setColor(cr, a, alpha);
        cairo_fill(cr);
    }
    for (double y = y0; y < y1; y += step) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x0, y, x1 - x0, step * 0.35);
        setColor(cr, b2, alpha);
        cairo_fill(cr);
    }
}

// Up to n buttons down the chest from 12 below the throat, each 14 lower and 2.5 further forward
// than the last. They are clipped to the torso.
void buttons(cairo_t* cr, const Geo& g, const Breed& b, int n, Rgb c)
{
    Pt back, front;
    collarEnds(g, back, front);
    cairo_save(cr);
    cairo_new_path(cr);
    torsoPath(cr, g, b);
    cairo_clip(cr);
    for (int i = 0; i < n; ++i) {
        const Pt p = front + Pt{6 + i * 2.5, 12.0 + i * 14};
        // Stops at the first button lower than 4 above -legLen, so buttons never run past that
        // height. For example, with front.y = -130 and legLen = 60, buttons at -118, -104 and -90
        // are all above -64 and all three are drawn.
        if (p.y > -g.legLen - 4)
            break;
        cairo_new_path(cr);
        cairo_arc(cr, p.x, p.y, 3.6, 0, 2 * M_PI);
        inkFill(cr, c, 1.4, p.y - 4, p.y + 4, 0.5, 0.2);
    }
    cairo_restore(cr);
}

// A cape over the back, flaring out behind.
void cape(cairo_t* cr, const Geo& g, Rgb outer, Rgb lining, Rgb trim, double length, bool ermine, bool tartan = false)
{
    Pt back, front;
    collarEnds(g, back, front);
    // n is the distance between the leg columns; the outline and fold positions are fractions of
    // it.
    const double T = g.topY, B = g.bodyH, n = g.fx - g.hx;
    const double bottom = T + length * B;
    // Ten points: behind the neck, along the back to behind the hind legs, down to the hem, back
    // along a slightly wavy hem (bottom - 4, + 5, - 1, + 3) and up to the throat. Indices 4 to 8
    // are the hem, which the trim follows.
    const Pt pts[] = {back + Pt{-4, -2},
                      {g.fx - 0.1 * n, T - 8},
                      {g.hx + 0.35 * n, T - 10},
                      {g.hx - 0.05 * n, T - 4},
                      {g.hx - 0.38 * B, bottom - 4},
                      {g.hx + 0.05 * n, bottom + 5},
                      {g.hx + 0.35 * n, bottom - 1},
                      {g.fx - 0.2 * n, bottom + 3},
                      {front.x - 2, std::min(bottom - 6, front.y + 0.5 * B)},
                      front + Pt{2, 0}};
    cairo_new_path(cr);
    smoothClosed(cr, pts, 10, 0.75);
    inkFill(cr, outer, L(g), T - 10, bottom, 0.25, 0.25);
    // the lining shows where the cape swings out behind
    cairo_save(cr);
    cairo_new_path(cr);
    smoothClosed(cr, pts, 10, 0.75);
    cairo_clip(cr);
    cairo_new_path(cr);
    // The lining is a soft-filled wedge behind the hind end, clipped to the cape, so it shows
    // where the cape swings out.
    smoothClosed(cr, {{g.hx - 0.5 * B, T + 0.2 * B}, {g.hx + 0.1 * n, bottom - 6}, {g.hx - 0.5 * B, bottom + 20}}, 0.8);
    softFill(cr, lining, T, bottom);
    if (tartan) {
        // Two check layers, the second offset 6 right and 6 down with lower alpha, give a
        // two-colour tartan. Both are clipped to the cape.
        checks(cr, g.hx - B, g.fx + B, T - 20, bottom + 10, 13, hex(0xB5401F), hex(0xB5401F), 0.55);
        checks(cr, g.hx - B + 6, g.fx + B, T - 14, bottom + 10, 13, pal::gold, pal::gold, 0.35);
    }
    // folds
    for (const double t : {0.25, 0.5, 0.72}) {
        cairo_new_path(cr);
        const double x = g.hx + t * n;
        smoothOpen(cr, {{x + 6, T + 4}, {x, (T + bottom) / 2}, {x - 3, bottom}});
        inkLine(cr, 1.6, darker(outer, 0.35), 0.55);
    }
    cairo_restore(cr);
    // The edge is drawn for ermine or for any trim colour with red at least 0. A cocoa stroke two
    // outline widths wider goes under the coloured one, 11 wide for ermine and 6 otherwise.
    if (ermine || trim.r >= 0) {
        cairo_new_path(cr);
        smoothOpen(cr, {pts[4], pts[5], pts[6], pts[7], pts[8]}, 0.75);
        const Rgb t = ermine ? cream : trim;
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, (ermine ? 11 : 6) + 2 * L(g));
        setColor(cr, pal::cocoa);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, ermine ? 11 : 6);
        setColor(cr, t);
        cairo_stroke(cr);
        cairo_restore(cr);
        if (ermine) {
            for (int i = 0; i < 7; ++i) {
                // Seven spots at t2 = (i + 0.5)/7. The first half lies on the straight chord from
                // pts[4] to pts[6], the second half on the chord from pts[6] to pts[8]. For
                // example, i = 0 gives t2 ≈ 0.071, 14% along the first chord; i = 3 gives t2 =
                // 0.5, exactly pts[6]; i = 6 lands 86% along the second chord.
                const double t2 = (i + 0.5) / 7;
                const Pt p = lerp(lerp(pts[4], pts[6], std::min(1.0, t2 * 2)), lerp(pts[6], pts[8], std::max(0.0, t2 * 2 - 1)),
                                  t2 < 0.5 ? 0 : 1);
                cairo_new_path(cr);
                turnedEllipse(cr, p.x, p.y, 1.6, 3, 0);
                setColor(cr, charcoal);
                cairo_fill(cr);
            }
        }
    }
}

// ---- hats and glasses (head-local) ------------------------------------------

void boater(cairo_t* cr, double R, double line)
{
    cairo_save(cr);
    cairo_translate(cr, 0.04 * R, -0.8 * R);
    cairo_rotate(cr, -0.14);
    cairo_new_path(cr);
    ellipse(cr, 0, 0, 0.98 * R, 0.22 * R);
    inkFill(cr, straw, line, -0.22 * R, 0.22 * R, 0.25, 0.2);
    cairo_new_path(cr);
    // The crown path is repeated for the clip. The blue band and the thin white stripe inside it
    // are clipped to the crown.
    smoothClosed(cr, {{-0.56 * R, 0.02 * R}, {-0.56 * R, -0.4 * R}, {0, -0.5 * R}, {0.56 * R, -0.4 * R}, {0.56 * R, 0.02 * R}, {0, 0.1 * R}}, 0.45);
    inkFill(cr, straw, line, -0.5 * R, 0.1 * R, 0.3, 0.15);
    cairo_save(cr);
    cairo_new_path(cr);
    smoothClosed(cr, {{-0.56 * R, 0.02 * R}, {-0.56 * R, -0.4 * R}, {0, -0.5 * R}, {0.56 * R, -0.4 * R}, {0.56 * R, 0.02 * R}, {0, 0.1 * R}}, 0.45);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -R, -0.17 * R, 2 * R, 0.16 * R);
    setColor(cr, hex(0x4E8FD0));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -R, -0.11 * R, 2 * R, 0.04 * R);
    setColor(cr, pal::white);
    cairo_fill(cr);
    cairo_restore(cr);
    // Three arcs squashed to 22% height give the woven straw rings on the brim. The restore before
    // inkLine brings back the unscaled frame, so the line width is not squashed as well.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_scale(cr, 1, 0.22);
        cairo_arc(cr, 0, 0, (0.68 + i * 0.1) * R, M_PI * 0.15, M_PI * 0.85);
        cairo_restore(cr);
        inkLine(cr, 1.1, darker(straw, 0.35), 0.6);
    }
    cairo_restore(cr);
}

void beanie(cairo_t* cr, double R, double line, Rgb col, Rgb bobble)
{
    cairo_save(cr);
    cairo_translate(cr, 0.02 * R, 0);
    cairo_rotate(cr, 0.08);
    // The dome is kept in an array because it is used twice: once for the fill and once for the
    // clip that holds the ribs.
    const Pt dome[] = {{-0.84 * R, -0.42 * R}, {-0.72 * R, -0.92 * R}, {0, -1.18 * R}, {0.72 * R, -0.92 * R}, {0.84 * R, -0.42 * R}, {0, -0.5 * R}};
    cairo_new_path(cr);
    // The bobble is painted before the dome so the dome covers its lower part. The cloudAlong ring
    // of eight points at 45° steps is added to the same path as the circle.
    cairo_arc(cr, 0.05 * R, -1.28 * R, 0.2 * R, 0, 2 * M_PI);
    {
        Pt ring[8];
        for (int i = 0; i < 8; ++i)
            ring[i] = Pt{0.05 * R, -1.28 * R} + Pt{std::cos(i * M_PI / 4), std::sin(i * M_PI / 4)} * (0.17 * R);
        cloudAlong(cr, ring, 8, 0.07 * R, 0.06 * R, 0.3, 4);
    }
    inkFill(cr, bobble, line, -1.5 * R, -1.05 * R, 0.4, 0.15);
    cairo_new_path(cr);
    smoothClosed(cr, dome, 6, 0.8);
    inkFill(cr, col, line, -1.2 * R, -0.4 * R, 0.3, 0.2);
    cairo_save(cr);
    cairo_new_path(cr);
    smoothClosed(cr, dome, 6, 0.8);
    cairo_clip(cr);
    // Nine ribs, from i = -4 to 4, converge towards the top of the dome.
    for (int i = -4; i <= 4; ++i) {
        cairo_new_path(cr);
        smoothOpen(cr, {{i * 0.18 * R, -0.5 * R}, {i * 0.16 * R, -0.9 * R}, {i * 0.05 * R, -1.2 * R}});
        inkLine(cr, 1.2, darker(col, 0.3), 0.45);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // The turned-up cuff is drawn last, over the dome's lower edge, in a slightly darker shade.
    smoothClosed(cr, {{-0.9 * R, -0.34 * R}, {-0.86 * R, -0.62 * R}, {0, -0.72 * R}, {0.86 * R, -0.62 * R}, {0.9 * R, -0.36 * R}, {0, -0.42 * R}}, 0.6);
    inkFill(cr, darker(col, 0.12), line, -0.72 * R, -0.34 * R, 0.25, 0.1);
    cairo_restore(cr);
}

void beret(cairo_t* cr, double R, double line, Rgb col)
{
    cairo_save(cr);
    cairo_translate(cr, -0.12 * R, -0.78 * R);
    cairo_rotate(cr, -0.28);
    cairo_new_path(cr);
    smoothClosed(cr, {{-0.8 * R, 0.05 * R}, {-0.55 * R, -0.3 * R}, {0.1 * R, -0.38 * R}, {0.75 * R, -0.18 * R}, {0.82 * R, 0.08 * R}, {0, 0.16 * R}}, 0.85);
    inkFill(cr, col, line, -0.38 * R, 0.16 * R, 0.3, 0.25);
    cairo_new_path(cr);
    roundedRect(cr, 0.02 * R, -0.5 * R, 0.1 * R, 0.16 * R, 0.05 * R);
    inkFill(cr, darker(col, 0.2), line * 0.7, -0.5 * R, -0.34 * R);
    // a maple leaf pin
    cairo_translate(cr, 0.5 * R, -0.05 * R);
    cairo_new_path(cr);
    const double s = 0.16 * R;
    // Twelve points traced clockwise from the top, mirrored about x = 0, with s as the leaf's
    // half-size.
    const Pt leaf[] = {{0, -1.2 * s}, {0.35 * s, -0.5 * s}, {1.0 * s, -0.7 * s}, {0.7 * s, 0}, {1.1 * s, 0.3 * s}, {0.2 * s, 0.45 * s}, {0, 1.0 * s},
                       {-0.2 * s, 0.45 * s}, {-1.1 * s, 0.3 * s}, {-0.7 * s, 0}, {-1.0 * s, -0.7 * s}, {-0.35 * s, -0.5 * s}};
    smoothClosed(cr, leaf, 12, 0.2);
    inkFill(cr, pal::gold, line * 0.6, -s, s, 0.3, 0.2);
    cairo_restore(cr);
}

// No transform is set here, so everything is placed directly in head units. The strap comes first
// and the lenses cover it.
void goggles(cairo_t* cr, double R, double line)
{
    cairo_new_path(cr);
    smoothOpen(cr, {{-0.98 * R, -0.42 * R}, {0, -0.68 * R}, {0.98 * R, -0.46 * R}});
    inkBand(cr, hex(0x7A4B2A), 0.16 * R, line);
    for (const Pt c : {Pt{-0.3 * R, -0.64 * R}, Pt{0.32 * R, -0.66 * R}}) {
        cairo_new_path(cr);
        cairo_arc(cr, c.x, c.y, 0.24 * R, 0, 2 * M_PI);
        inkFill(cr, hex(0xC9A247), line, c.y - 0.24 * R, c.y + 0.24 * R, 0.4, 0.2);
        cairo_new_path(cr);
        cairo_arc(cr, c.x, c.y, 0.16 * R, 0, 2 * M_PI);
        // A vertical gradient across the glass. It is destroyed after the fill because
        // cairo_set_source keeps its own reference for as long as it needs one.
        cairo_pattern_t* p = cairo_pattern_create_linear(c.x, c.y - 0.16 * R, c.x, c.y + 0.16 * R);
        addStop(p, 0, hex(0xBFE6F4));
        addStop(p, 1, hex(0x4E8FD0));
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_new_path(cr);
        // A short arc in the upper left of each lens draws the glint.
        cairo_arc(cr, c.x - 0.05 * R, c.y - 0.05 * R, 0.06 * R, M_PI, 1.5 * M_PI);
        inkLine(cr, 2, pal::white, 0.9);
    }
}

// All eight petals are placed at 0.6 r from c and turned to face outward. They go into one path
// and are filled once, followed by the centre at 0.32 r.
void daisy(cairo_t* cr, Pt c, double r, Rgb petal, Rgb heart, double line)
{
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        turnedEllipse(cr, c.x + std::cos(a) * r * 0.6, c.y + std::sin(a) * r * 0.6, r * 0.45, r * 0.22, a);
    }
    inkFill(cr, petal, line * 0.6, c.y - r, c.y + r, 0.2, 0.15);
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, r * 0.32, 0, 2 * M_PI);
    inkFill(cr, heart, line * 0.5, c.y - r * 0.3, c.y + r * 0.3, 0.4, 0.2);
}

void flowerCrown(cairo_t* cr, double R, double line)
{
    cairo_new_path(cr);
    smoothOpen(cr, {{-0.92 * R, -0.3 * R}, {-0.5 * R, -0.8 * R}, {0.1 * R, -0.92 * R}, {0.7 * R, -0.72 * R}, {0.95 * R, -0.34 * R}});
    inkBand(cr, pal::leaf, 0.08 * R, line * 0.6);
    // Five flower spots along the vine. Each leaf sits to the right of its spot, turned by 0.5 + i
    // rad so no two leaves match.
    const Pt spots[] = {{-0.86 * R, -0.42 * R}, {-0.5 * R, -0.78 * R}, {-0.02 * R, -0.92 * R}, {0.45 * R, -0.84 * R}, {0.86 * R, -0.5 * R}};
    for (int i = 0; i < 5; ++i) {
        const Pt p = spots[i];
        cairo_new_path(cr);
        turnedEllipse(cr, p.x + 0.13 * R, p.y + 0.02 * R, 0.11 * R, 0.05 * R, 0.5 + i);
        inkFill(cr, pal::leaf, line * 0.5, p.y - 0.1 * R, p.y + 0.1 * R);
    }
    // The daisies are painted after the leaves so they cover the leaf bases. Sizes alternate 0.19
    // R and 0.15 R, and only the middle flower is pink.
    for (int i = 0; i < 5; ++i)
        daisy(cr, spots[i], (i % 2 ? 0.15 : 0.19) * R, i == 2 ? pinkC : pal::white, pal::gold, line);
}

void tiara(cairo_t* cr, double R, double line)
{
    cairo_save(cr);
    cairo_translate(cr, 0.02 * R, -0.86 * R);
    cairo_new_path(cr);
    // The band rises to a peak at -0.4 R in the middle, with lower points at ±0.42 R.
    smoothClosed(cr, {{-0.5 * R, 0.08 * R}, {-0.42 * R, -0.12 * R}, {-0.22 * R, -0.06 * R}, {0, -0.4 * R}, {0.22 * R, -0.06 * R}, {0.42 * R, -0.12 * R}, {0.5 * R, 0.08 * R}, {0, 0.0}}, 0.3);
    inkFill(cr, pal::gold, line * 0.8, -0.4 * R, 0.1 * R, 0.4, 0.25);
    cairo_new_path(cr);
    turnedEllipse(cr, 0, -0.12 * R, 0.08 * R, 0.1 * R, 0);
    inkFill(cr, pinkC, line * 0.5, -0.22 * R, 0, 0.5, 0.2);
    for (const double x : {-0.36, 0.36}) {
        cairo_new_path(cr);
        cairo_arc(cr, x * R, -0.02 * R, 0.045 * R, 0, 2 * M_PI);
        inkFill(cr, hex(0x7EC8E3), line * 0.4, -0.06 * R, 0.03 * R, 0.5, 0.2);
    }
    cairo_restore(cr);
}

// The bow is painted twice. The first pass sets its place; the tails are then drawn, and the
// second pass covers the tails' tops with the knot and wings.
void hairBow(cairo_t* cr, Pt c, double s, Rgb col, double line, double angle)
{
    bowTie(cr, c, s, col, line, angle);
    for (const double d : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, angle);
        // The tail is built in the rotated frame, but the fill comes after the restore. So
        // inkFill's y range, c.y to c.y + 1.3 s, is read in the unrotated frame.
        taperedCurve(cr, {0, 0.2 * s}, {d * 0.2 * s, 0.6 * s}, {d * 0.4 * s, 0.9 * s}, {d * 0.5 * s, 1.3 * s}, 0.4 * s, 0.35 * s);
        cairo_restore(cr);
        inkFill(cr, col, line * 0.8, c.y, c.y + 1.3 * s);
    }
    bowTie(cr, c, s, col, line, angle);
}

void sunHat(cairo_t* cr, double R, double line)
{
    cairo_save(cr);
    cairo_translate(cr, -0.05 * R, -0.78 * R);
    cairo_rotate(cr, -0.18);
    cairo_new_path(cr);
    // Brim, then crown, then ribbon band, then two daisies. Each later shape is painted over the
    // earlier ones.
    smoothClosed(cr, {{-1.3 * R, 0.1 * R}, {-0.8 * R, -0.22 * R}, {0.8 * R, -0.22 * R}, {1.3 * R, 0.02 * R}, {0.9 * R, 0.3 * R}, {-0.9 * R, 0.32 * R}}, 0.8);
    inkFill(cr, pinkC, line, -0.25 * R, 0.32 * R, 0.3, 0.2);
    cairo_new_path(cr);
    smoothClosed(cr, {{-0.58 * R, 0.05 * R}, {-0.5 * R, -0.42 * R}, {0, -0.56 * R}, {0.5 * R, -0.42 * R}, {0.58 * R, 0.05 * R}, {0, 0.12 * R}}, 0.7);
    inkFill(cr, pinkC, line, -0.56 * R, 0.12 * R, 0.35, 0.15);
    cairo_new_path(cr);
    smoothOpen(cr, {{-0.57 * R, -0.05 * R}, {0, 0.03 * R}, {0.57 * R, -0.06 * R}});
    inkBand(cr, pal::sky, 0.12 * R, line * 0.7);
    daisy(cr, {0.45 * R, -0.12 * R}, 0.26 * R, pal::sunset, pal::gold, line);
    daisy(cr, {0.22 * R, -0.02 * R}, 0.15 * R, pal::white, pal::gold, line);
    cairo_restore(cr);
}

void mortarboard(cairo_t* cr, double R, double line)
{
    cairo_save(cr);
    cairo_translate(cr, 0.02 * R, -0.78 * R);
    cairo_rotate(cr, -0.1);
    cairo_new_path(cr);
    smoothClosed(cr, {{-0.62 * R, 0.12 * R}, {-0.58 * R, -0.22 * R}, {0.58 * R, -0.22 * R}, {0.62 * R, 0.12 * R}, {0, 0.2 * R}}, 0.4);
    inkFill(cr, charcoal, line, -0.22 * R, 0.2 * R, 0.25, 0.1);
    cairo_new_path(cr);
    // The board is a quadrilateral from the two far corners to a top point and back to the frame's
    // origin, so its front corner sits on the cap.
    cairo_move_to(cr, -1.0 * R, -0.26 * R);
    cairo_line_to(cr, 0.05 * R, -0.56 * R);
    cairo_line_to(cr, 1.05 * R, -0.28 * R);
    cairo_line_to(cr, 0.0, 0.0);
    cairo_close_path(cr);
    inkFill(cr, charcoal, line, -0.56 * R, 0, 0.35, 0.1);
    cairo_new_path(cr);
    cairo_arc(cr, 0.02 * R, -0.28 * R, 0.06 * R, 0, 2 * M_PI);
    inkFill(cr, pal::gold, line * 0.5, -0.34 * R, -0.22 * R);
    cairo_new_path(cr);
    // The tassel cord runs from the centre button to 0.8 R out and hangs down to 0.25 R, where the
    // tassel is drawn.
    smoothOpen(cr, {{0.02 * R, -0.28 * R}, {0.6 * R, -0.2 * R}, {0.78 * R, -0.12 * R}, {0.8 * R, 0.25 * R}});
    inkBand(cr, pal::gold, 0.04 * R, line * 0.5);
    cairo_new_path(cr);
    smoothClosed(cr, {{0.76 * R, 0.22 * R}, {0.84 * R, 0.22 * R}, {0.88 * R, 0.5 * R}, {0.72 * R, 0.5 * R}}, 0.3);
    inkFill(cr, pal::gold, line * 0.5, 0.2 * R, 0.5 * R, 0.3, 0.2);
    cairo_restore(cr);
}

// Each lens is 1.25 times the eye's vertical radius, and the far lens is 92% of that. For example,
// eyeRy = 8 gives lens radii of 10 and 9.2.
void roundGlasses(cairo_t* cr, const Face& f, double line, Rgb rim)
{
    const double r = f.eyeRy * 1.25;
    for (const bool far : {false, true}) {
        const Pt e = far ? f.eyeFar : f.eyeNear;
        cairo_new_path(cr);
        cairo_arc(cr, e.x, e.y, far ? r * 0.92 : r, 0, 2 * M_PI);
        setColor(cr, hex(0xDDF1F8), 0.28);
        // The tinted fill keeps its path so inkBand can draw the rim on the same circle.
        cairo_fill_preserve(cr);
        inkBand(cr, rim, 3.2, line * 0.6);
        cairo_new_path(cr);
        cairo_arc(cr, e.x - r * 0.2, e.y - r * 0.2, r * 0.6, M_PI * 1.05, M_PI * 1.4);
        inkLine(cr, 2.2, pal::white, 0.8);
    }
    cairo_new_path(cr);
    // The bridge runs from the near lens's edge, arching 0.35 r above the midpoint between the
    // eyes, to the far lens's edge.
    smoothOpen(cr, {f.eyeNear + Pt{r, -0.1 * r}, (f.eyeNear + f.eyeFar) * 0.5 + Pt{0, -0.35 * r}, f.eyeFar + Pt{-r * 0.92, -0.1 * r}});
    inkBand(cr, rim, 3, line * 0.6);
}

void monocle(cairo_t* cr, const Face& f, double line)
{
    // The monocle goes on the far eye. The chain is drawn first so the lens covers its top end.
    const Pt e = f.eyeFar;
    const double r = f.eyeRy * 1.3;
    cairo_new_path(cr);
    smoothOpen(cr, {e + Pt{r * 0.6, r * 0.8}, e + Pt{r * 0.9, r * 2.2}, e + Pt{r * 0.2, r * 3.4}});
    inkLine(cr, 1.6, pal::gold, 1.0);
    cairo_new_path(cr);
    cairo_arc(cr, e.x, e.y, r, 0, 2 * M_PI);
    setColor(cr, hex(0xDDF1F8), 0.3);
    cairo_fill_preserve(cr);
    inkBand(cr, pal::gold, 3.4, line * 0.6);
    cairo_new_path(cr);
    cairo_arc(cr, e.x - r * 0.2, e.y - r * 0.2, r * 0.6, M_PI * 1.05, M_PI * 1.4);
    inkLine(cr, 2.2, pal::white, 0.8);
}

// Adds a closed five-pointed star to the current path without filling it. Ten vertices at 36°
// steps alternate between r and r/2, starting straight up and turned by rot.
void starPath(cairo_t* cr, Pt c, double r, double rot)
{
    for (int i = 0; i < 10; ++i) {
        const double rr = (i % 2) ? r * 0.5 : r, a = rot - M_PI / 2 + i * M_PI / 5;
        const Pt p = c + Pt{std::cos(a) * rr, std::sin(a) * rr};
        if (i == 0)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
}

void starGlasses(cairo_t* cr, const Face& f, double line)
{
    // The stars are 1.7 times eyeRy across, larger than the round glasses. The bridge is drawn
    // first so the star frames cover its ends.
    const double r = f.eyeRy * 1.7;
    cairo_new_path(cr);
    smoothOpen(cr, {f.eyeNear + Pt{r * 0.7, -0.1 * r}, (f.eyeNear + f.eyeFar) * 0.5 + Pt{0, -0.3 * r}, f.eyeFar + Pt{-r * 0.65, -0.1 * r}});
    inkBand(cr, pinkC, 3.5, line * 0.6);
    for (const bool far : {false, true}) {
        const Pt e = far ? f.eyeFar : f.eyeNear;
        const double rr = far ? r * 0.9 : r;
        cairo_new_path(cr);
        starPath(cr, e, rr, far ? 0.15 : -0.1);
        // The round join is not reset here. It stays on the context until the enclosing HeadFrame
        // restores.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        inkFill(cr, pinkC, line, e.y - rr, e.y + rr, 0.3, 0.2);
        cairo_new_path(cr);
        // The inner star is 66% of the frame star's size and turned the same way, filled with a
        // dark vertical gradient.
        starPath(cr, e, rr * 0.66, far ? 0.15 : -0.1);
        cairo_pattern_t* p = cairo_pattern_create_linear(e.x, e.y - rr, e.x, e.y + rr);
        addStop(p, 0, hex(0x6A4E8C));
        addStop(p, 1, hex(0x2F2A45));
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_new_path(cr);
        cairo_move_to(cr, e.x - rr * 0.25, e.y - rr * 0.2);
        cairo_line_to(cr, e.x - rr * 0.05, e.y - rr * 0.35);
        inkLine(cr, 2.4, pal::white, 0.85);
    }
}

void fireHelmet(cairo_t* cr, double R, double line)
{
    cairo_save(cr);
    cairo_translate(cr, 0, -0.62 * R);
    cairo_rotate(cr, -0.08);
    cairo_new_path(cr);
    // Brim, dome and ridge are painted in that order; the badge shield and its star come last.
    smoothClosed(cr, {{-1.1 * R, 0.12 * R}, {-0.8 * R, -0.05 * R}, {0.7 * R, -0.05 * R}, {0.95 * R, 0.05 * R}, {0.7 * R, 0.16 * R}, {-0.8 * R, 0.2 * R}}, 0.7);
    inkFill(cr, darker(red, 0.1), line, -0.05 * R, 0.2 * R, 0.3, 0.2);
    cairo_new_path(cr);
    smoothClosed(cr, {{-0.72 * R, 0.05 * R}, {-0.62 * R, -0.45 * R}, {0, -0.66 * R}, {0.62 * R, -0.45 * R}, {0.7 * R, 0.05 * R}, {0, 0.1 * R}}, 0.8);
    inkFill(cr, red, line, -0.66 * R, 0.1 * R, 0.35, 0.2);
    cairo_new_path(cr);
    smoothOpen(cr, {{0, -0.64 * R}, {0.05 * R, -0.3 * R}, {0.02 * R, 0.05 * R}});
    inkBand(cr, darker(red, 0.15), 0.1 * R, line * 0.6);
    // the front badge
    cairo_new_path(cr);
    smoothClosed(cr, {{-0.2 * R, -0.5 * R}, {0.2 * R, -0.5 * R}, {0.22 * R, -0.12 * R}, {0, 0.02 * R}, {-0.22 * R, -0.12 * R}}, 0.5);
    inkFill(cr, pal::gold, line * 0.8, -0.5 * R, 0, 0.45, 0.2);
    cairo_new_path(cr);
    starPath(cr, {0, -0.25 * R}, 0.1 * R, 0);
    setColor(cr, darker(red, 0.05));
    cairo_fill(cr);
    cairo_restore(cr);
}

void chefHat(cairo_t* cr, double R, double line)
{
    cairo_save(cr);
    cairo_translate(cr, 0.02 * R, -0.8 * R);
    cairo_rotate(cr, 0.06);
    cairo_new_path(cr);
    // The three puffs and the band form one path and are filled as one shape. The two
    // cairo_new_sub_path calls keep the middle puff and the band as separate loops.
    cairo_arc(cr, -0.34 * R, -0.5 * R, 0.34 * R, 0, 2 * M_PI);
    cairo_arc(cr, 0.34 * R, -0.52 * R, 0.34 * R, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.72 * R, 0.4 * R, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    roundedRect(cr, -0.5 * R, -0.55 * R, R, 0.5 * R, 0.1 * R);
    inkFill(cr, cream, line, -1.1 * R, 0, 0.3, 0.15);
    cairo_new_path(cr);
    // Both pleat lines go into one path and are stroked with a single inkLine.
    for (const double x : {-0.2, 0.15}) {
        smoothOpen(cr, {{x * R, -0.3 * R}, {x * R + 2, -0.6 * R}, {x * R - 1, -0.8 * R}});
    }
    inkLine(cr, 1.3, darker(cream, 0.3), 0.7);
    cairo_new_path(cr);
    // The headband is drawn last so it covers the bottom of the puffs.
    roundedRect(cr, -0.52 * R, -0.2 * R, 1.04 * R, 0.24 * R, 0.06 * R);
    inkFill(cr, cream, line, -0.2 * R, 0.04 * R, 0.2, 0.2);
    cairo_restore(cr);
}

void earmuffs(cairo_t* cr, double R, double line)
{
    cairo_new_path(cr);
    // The headband arches over the skull up to -1.34 R. The two muffs sit on its ends.
    smoothOpen(cr, {{-0.66 * R, -1.1 * R}, {0, -1.34 * R}, {0.7 * R, -1.08 * R}});
    inkBand(cr, hex(0x4E8FD0), 0.09 * R, line * 0.7);
    // Each muff is a radius-0.24 R circle plus a cloudAlong ring of ten points at 36° steps,
    // giving a fluffy rim.
    for (const Pt c : {Pt{-0.66 * R, -1.08 * R}, Pt{0.7 * R, -1.06 * R}}) {
        Pt ring[10];
        for (int i = 0; i < 10; ++i)
            ring[i] = c + Pt{std::cos(i * M_PI / 5), std::sin(i * M_PI / 5)} * (0.22 * R);
        cairo_new_path(cr);
        cairo_arc(cr, c.x, c.y, 0.24 * R, 0, 2 * M_PI);
        cloudAlong(cr, ring, 10, 0.08 * R, 0.07 * R, 0.3, 12);
        inkFill(cr, pinkC, line, c.y - 0.3 * R, c.y + 0.3 * R, 0.45, 0.2);
    }
}

void pithHelmet(cairo_t* cr, double R, double line)
{
    const Rgb khaki = hex(0xE2CC98);
    cairo_save(cr);
    cairo_translate(cr, 0.02 * R, -0.72 * R);
    cairo_rotate(cr, -0.1);
    cairo_new_path(cr);
    ellipse(cr, 0, 0.02 * R, 1.0 * R, 0.22 * R);
    inkFill(cr, khaki, line, -0.2 * R, 0.24 * R, 0.25, 0.2);
    cairo_new_path(cr);
    smoothClosed(cr, {{-0.66 * R, 0.04 * R}, {-0.56 * R, -0.42 * R}, {0, -0.64 * R}, {0.56 * R, -0.42 * R}, {0.66 * R, 0.04 * R}, {0, 0.1 * R}}, 0.8);
    inkFill(cr, khaki, line, -0.64 * R, 0.1 * R, 0.35, 0.15);
    cairo_new_path(cr);
    smoothOpen(cr, {{-0.64 * R, -0.06 * R}, {0, 0.01 * R}, {0.64 * R, -0.07 * R}});
    inkBand(cr, hex(0x7A5A36), 0.1 * R, line * 0.6);
    cairo_new_path(cr);
    // A small button crowns the dome at its top point.
    cairo_arc(cr, 0, -0.64 * R, 0.07 * R, 0, 2 * M_PI);
    inkFill(cr, khaki, line * 0.6, -0.7 * R, -0.58 * R);
    cairo_restore(cr);
}

void topHat(cairo_t* cr, double R, double line)
{
    cairo_save(cr);
    cairo_translate(cr, 0.05 * R, -0.82 * R);
    cairo_rotate(cr, 0.1);
    cairo_new_path(cr);
    smoothClosed(cr, {{-0.8 * R, 0.02 * R}, {-0.6 * R, -0.1 * R}, {0.6 * R, -0.1 * R}, {0.8 * R, 0.0}, {0.5 * R, 0.12 * R}, {-0.5 * R, 0.12 * R}}, 0.7);
    inkFill(cr, charcoal, line, -0.1 * R, 0.12 * R, 0.3, 0.1);
    cairo_new_path(cr);
    // The crown rises a full R above the brim. It is painted after the brim so its base covers the
    // brim's back edge.
    smoothClosed(cr, {{-0.46 * R, 0.0}, {-0.5 * R, -0.95 * R}, {0, -1.0 * R}, {0.5 * R, -0.95 * R}, {0.46 * R, 0.0}, {0, 0.04 * R}}, 0.25);
    inkFill(cr, charcoal, line, -1.0 * R, 0, 0.35, 0.1);
    cairo_new_path(cr);
    smoothClosed(cr, {{-0.47 * R, -0.28 * R}, {0, -0.24 * R}, {0.47 * R, -0.28 * R}, {0.47 * R, -0.08 * R}, {0, -0.02 * R}, {-0.47 * R, -0.08 * R}}, 0.3);
    inkFill(cr, hex(0x9B4B6E), line * 0.6, -0.28 * R, 0, 0.3, 0.2);
    cairo_new_path(cr);
    // A faint white stroke down the crown's left side is the sheen.
    smoothOpen(cr, {{-0.32 * R, -0.9 * R}, {-0.36 * R, -0.5 * R}});
    inkLine(cr, 3, pal::white, 0.35);
    cairo_restore(cr);
}

void deerstalker(cairo_t* cr, double R, double line)
{
    cairo_save(cr);
    cairo_translate(cr, 0.02 * R, -0.62 * R);
    cairo_rotate(cr, -0.06);
    const Pt dome[] = {{-0.8 * R, 0.05 * R}, {-0.7 * R, -0.4 * R}, {0, -0.62 * R}, {0.7 * R, -0.4 * R}, {0.8 * R, 0.05 * R}, {0, 0.12 * R}};
    // peaks front and back
    cairo_new_path(cr);
    smoothClosed(cr, {{0.5 * R, -0.05 * R}, {1.05 * R, 0.05 * R}, {0.6 * R, 0.18 * R}}, 0.6);
    smoothClosed(cr, {{-0.5 * R, -0.05 * R}, {-1.05 * R, 0.08 * R}, {-0.6 * R, 0.2 * R}}, 0.6);
    inkFill(cr, tweed, line, -0.05 * R, 0.2 * R, 0.2, 0.2);
    cairo_new_path(cr);
    smoothClosed(cr, dome, 6, 0.8);
    inkFill(cr, tweed, line, -0.62 * R, 0.12 * R, 0.3, 0.2);
    cairo_save(cr);
    cairo_new_path(cr);
    smoothClosed(cr, dome, 6, 0.8);
    cairo_clip(cr);
    // The checks are clipped to the dome only, not to the peaks.
    checks(cr, -R, R, -R, 0.3 * R, 0.16 * R, hex(0x5E3B1A), hex(0x5E3B1A), 0.35);
    cairo_restore(cr);
    // ear flaps tied up on top with a little bow
    bowTie(cr, {0.02 * R, -0.6 * R}, 0.14 * R, hex(0x6A4A2E), line * 0.7, 0);
    cairo_restore(cr);
}

void crown(cairo_t* cr, double R, double line)
{
    cairo_save(cr);
    cairo_translate(cr, 0.02 * R, -0.8 * R);
    cairo_rotate(cr, -0.08);
    cairo_new_path(cr);
    // The outline climbs to four tips (at ±0.6 R and ±0.16 R) with dips between them, and closes
    // along a base curve that sags to 0.16 R.
    cairo_move_to(cr, -0.55 * R, 0.1 * R);
    cairo_line_to(cr, -0.6 * R, -0.45 * R);
    cairo_line_to(cr, -0.32 * R, -0.2 * R);
    cairo_line_to(cr, -0.16 * R, -0.58 * R);
    cairo_line_to(cr, 0, -0.24 * R);
    cairo_line_to(cr, 0.16 * R, -0.58 * R);
    cairo_line_to(cr, 0.32 * R, -0.2 * R);
    cairo_line_to(cr, 0.6 * R, -0.45 * R);
    cairo_line_to(cr, 0.55 * R, 0.1 * R);
    cairo_curve_to(cr, 0.2 * R, 0.16 * R, -0.2 * R, 0.16 * R, -0.55 * R, 0.1 * R);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    inkFill(cr, pal::gold, line, -0.58 * R, 0.15 * R, 0.45, 0.3);
    // One pearl ball sits on each of the four tips.
    for (const Pt p : {Pt{-0.6 * R, -0.47 * R}, Pt{-0.16 * R, -0.6 * R}, Pt{0.16 * R, -0.6 * R}, Pt{0.6 * R, -0.47 * R}}) {
        cairo_new_path(cr);
        cairo_arc(cr, p.x, p.y, 0.06 * R, 0, 2 * M_PI);
        inkFill(cr, pal::white, line * 0.4, p.y - 0.06 * R, p.y + 0.06 * R, 0.3, 0.1);
    }
    // Three gems at x = -0.3 R, 0 and 0.3 R along the base.
    const Rgb gems[] = {red, hex(0x4E8FD0), pal::leaf};
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        turnedEllipse(cr, (i - 1) * 0.3 * R, -0.02 * R, 0.07 * R, 0.08 * R, 0);
        inkFill(cr, gems[i], line * 0.5, -0.1 * R, 0.06 * R, 0.5, 0.2);
    }
    cairo_restore(cr);
}

void bowler(cairo_t* cr, double R, double line)
{
    cairo_save(cr);
    cairo_translate(cr, 0.04 * R, -0.8 * R);
    cairo_rotate(cr, -0.12);
    cairo_new_path(cr);
    smoothClosed(cr, {{-0.82 * R, 0.0}, {-0.62 * R, -0.06 * R}, {0.62 * R, -0.06 * R}, {0.82 * R, -0.02 * R}, {0.5 * R, 0.12 * R}, {-0.5 * R, 0.12 * R}}, 0.7);
    inkFill(cr, charcoal, line, -0.06 * R, 0.12 * R, 0.3, 0.1);
    cairo_new_path(cr);
    smoothClosed(cr, {{-0.55 * R, 0.02 * R}, {-0.48 * R, -0.45 * R}, {0, -0.6 * R}, {0.48 * R, -0.45 * R}, {0.55 * R, 0.02 * R}, {0, 0.06 * R}}, 0.8);
    inkFill(cr, charcoal, line, -0.6 * R, 0.06 * R, 0.4, 0.1);
    cairo_new_path(cr);
    smoothOpen(cr, {{-0.54 * R, -0.07 * R}, {0, -0.02 * R}, {0.54 * R, -0.08 * R}});
    inkBand(cr, hex(0x8A2F2F), 0.1 * R, line * 0.5);
    cairo_new_path(cr);
    cairo_arc(cr, -0.18 * R, -0.32 * R, 0.22 * R, M_PI * 1.1, M_PI * 1.45);
    inkLine(cr, 3, pal::white, 0.3);
    cairo_restore(cr);
}

void sweatband(cairo_t* cr, double R, double line)
{
    cairo_new_path(cr);
    smoothOpen(cr, {{-0.96 * R, -0.38 * R}, {-0.5 * R, -0.64 * R}, {0.1 * R, -0.7 * R}, {0.96 * R, -0.42 * R}});
    inkBand(cr, pal::sky, 0.2 * R, line);
    cairo_new_path(cr);
    // The same curve stroked thin and white over the wide band gives a centre stripe 0.05 R wide.
    smoothOpen(cr, {{-0.96 * R, -0.38 * R}, {-0.5 * R, -0.64 * R}, {0.1 * R, -0.7 * R}, {0.96 * R, -0.42 * R}});
    inkLine(cr, 0.05 * R, pal::white, 0.9);
}

void topknot(cairo_t* cr, double R, double line, Rgb fur, bool dressed)
{
    // the shih tzu's tuft of hair tied up on top, with a ribbon
    cairo_new_path(cr);
    smoothClosed(cr, {{-0.2 * R, -0.74 * R}, {-0.24 * R, -0.98 * R}, {-0.04 * R, -1.14 * R}, {0.2 * R, -1.0 * R}, {0.18 * R, -0.74 * R}}, 0.9);
    inkFill(cr, fur, line, -1.14 * R, -0.72 * R, 0.2, 0.15);
    // When dressed, a larger pink hair bow (0.28 R) with tails goes on the tuft; otherwise a small
    // red bow tie (0.12 R), set slightly lower.
    if (dressed)
        hairBow(cr, {-0.02 * R, -0.9 * R}, 0.28 * R, pinkC, line, -0.15);
    else
        bowTie(cr, {-0.02 * R, -0.86 * R}, 0.12 * R, red, line * 0.7, -0.15);
}

} // namespace

// Answers true for exactly eight ids: 2, 4, 7, 8, 11, 14, 15 and 19. Any other id, including ones
// with no outfit at all, answers false.
bool outfitHidesCollar(int dogId)
{
    switch (dogId) {
    case 2:
    case 4:
    case 7:
    case 8:
    case 11:
    case 14:
    case 15:
    case 19:
        return true;
    default:
        return false;
    }
}

void paintOutfitBody(cairo_t* cr, int dogId, const Geo& g, const Breed& b)
{
    // n is the distance between the leg columns, and each garment's hem is given as a fraction of
    // it. For example, n = 60 and case 3's 0.38 put the hem 22.8 units forward of the hind legs.
    const double T = g.topY, B = g.bodyH, n = g.fx - g.hx;
    switch (dogId) {
    case 1: // striped summer vest
        // No trim width, so the hem is a plain ink line. The false turns off the sleeve and with
        // it the cuff.
        garment(cr, g, b, hex(0x4E8FD0), 0.42 * n,
                [&](cairo_t* c) { stripes(c, g.hx, g.fx + B, T - 40, 0, 12, 6, pal::white, 0.0); }, pal::white, 0, false);
        break;
    case 3: // autumn sweater with little leaves
        garment(cr, g, b, mustard, 0.38 * n,
                [&](cairo_t* c) {
                    // The Scatter is built with the same number as its case. It places nine leaves
                    // in the middle of the body, alternating two colours.
                    Scatter s(3);
                    for (int i = 0; i < 9; ++i) {
                        const Pt p{g.hx + 0.4 * n + s.range(0, 0.7 * n), T + s.range(0.15, 0.75) * B};
                        cairo_new_path(c);
                        turnedEllipse(c, p.x, p.y, 4.5, 2.4, s.range(0, 3));
                        setColor(c, i % 2 ? hex(0xB5401F) : pal::sunset);
                        cairo_fill(c);
                    }
                },
                darker(mustard, 0.2), 8);
        break;
    case 4:
        cape(cr, g, red, darker(red, 0.3), pal::gold, 0.82, false);
        break;
    case 7: // long stripy sweater for a long dog
        garment(cr, g, b, pinkC, 0.22 * n,
                [&](cairo_t* c) { stripes(c, g.hx, g.fx + B, T - 40, 0, 14, 6, cream, 0.0); }, hex(0xC95F8A), 7);
        break;
    case 11: // winter coat with a fluffy trim
        garment(cr, g, b, pal::sky, 0.36 * n,
                [&](cairo_t* c) {
                    for (int i = 0; i < 4; ++i) {
                        // Four snowflakes alternate between two heights. Each is three 10-unit
                        // strokes through its centre at 60° steps.
                        const Pt p{g.hx + (0.5 + i * 0.14) * n, T + (0.3 + (i % 2) * 0.25) * B};
                        cairo_new_path(c);
                        for (int k = 0; k < 3; ++k) {
                            const double a = k * M_PI / 3;
                            cairo_move_to(c, p.x - 5 * std::cos(a), p.y - 5 * std::sin(a));
                            cairo_line_to(c, p.x + 5 * std::cos(a), p.y + 5 * std::sin(a));
                        }
                        inkLine(c, 1.6, pal::white, 0.9);
                    }
                },
                cream, 10);
        // The buttons are drawn after the garment so they sit on top of it.
        buttons(cr, g, b, 3, pal::gold);
        break;
    case 14:
        cape(cr, g, hex(0x3F7A4E), hex(0x2F5A3A), hex(0xB5401F), 0.55, false, true);
        break;
    case 15: // sparkly gold jacket
        garment(cr, g, b, hex(0xE8C24A), 0.4 * n,
                [&](cairo_t* c) {
                    Scatter s(15);
                    // Twenty-six sparkles. Every third one (i divisible by 3) takes the second
                    // colour and the rest are white.
                    for (int i = 0; i < 26; ++i) {
                        cairo_new_path(c);
                        cairo_arc(c, g.hx + 0.35 * n + s.range(0, 0.8 * n), T + s.range(0, 1.1) * B, s.range(1.2, 2.4), 0, 2 * M_PI);
                        setColor(c, i % 3 ? pal::white : hex(0xC98A1E), 0.85);
                        cairo_fill(c);
                    }
                },
                pinkC, 7);
        break;
    case 17: // sporty top
        garment(cr, g, b, red, 0.4 * n,
                [&](cairo_t* c) {
                    cairo_new_path(c);
                    // A single stripe runs from above the withers down to the tops of the legs.
                    smoothOpen(c, {{g.hx + 0.45 * n, T - 4}, {g.hx + 0.4 * n, T + 0.6 * B}, {g.hx + 0.32 * n, -g.legLen}});
                    inkLine(c, 6, pal::white);
                },
                pal::white, 6);
        break;
    case 18: // checked waistcoat with a flower
        garment(cr, g, b, mustard, 0.45 * n,
                [&](cairo_t* c) { checks(c, g.hx, g.fx + 2 * B, T - 40, 10, 12, hex(0x8A4B1F), hex(0x8A4B1F), 0.35); },
                pal::white, 0, false);
        buttons(cr, g, b, 3, hex(0x5E3B1A));
        break;
    case 19:
        cape(cr, g, hex(0xB3263A), hex(0x7A1A2A), pal::gold, 0.85, true);
        break;
    default:
        break;
    }
}

void paintOutfitNeck(cairo_t* cr, int dogId, const Geo& g, const Breed& b)
{
    Pt back, front;
    collarEnds(g, back, front);
    // Bow ties sit 82% of the way from the back of the neck to the throat, nudged 2 forward and 4
    // down.
    const Pt tieAt = lerp(back, front, 0.82) + Pt{2, 4};
    const double line = L(g);
    switch (dogId) {
    case 1:
        bowTie(cr, tieAt, 0.22 * g.R, red, line);
        break;
    case 2:
        scarf(cr, g, pal::leaf, pal::gold);
        break;
    case 5:
        neckerchief(cr, g, pal::leaf,
                    [](cairo_t* c, Pt at, double R) {
                        for (int i = 0; i < 5; ++i) {
                            // Five clover shapes, three in a row and two below: i % 3 - 1 gives
                            // columns -1, 0, 1, -1, 0, and i / 3 gives rows 0, 0, 0, 1, 1.
                            const Pt p = at + Pt{(i % 3 - 1) * 0.32 * R, (i / 3) * 0.3 * R - 0.1 * R};
                            cairo_new_path(c);
                            for (int k = 0; k < 3; ++k) {
                                const double a = -M_PI / 2 + k * 2 * M_PI / 3;
                                // Starting a sub-path for each leaf keeps cairo_arc from joining
                                // the three circles with connecting lines.
                                cairo_new_sub_path(c);
                                cairo_arc(c, p.x + 3 * std::cos(a), p.y + 3 * std::sin(a), 2.6, 0, 2 * M_PI);
                            }
                            setColor(c, lighter(pal::leaf, 0.55));
                            cairo_fill(c);
                        }
                    },
                    Rgb{-1, 0, 0});
        break;
    case 6:
        pearls(cr, g);
        break;
    case 16: { // a garland of flowers
        // Seven daisies along a sag of up to 13 below the collar line, cycling through the three
        // petal colours.
        static constexpr Rgb petals[] = {pinkC, pal::white, pal::sunset};
        for (int i = 0; i <= 6; ++i) {
            const double t = i / 6.0;
            const Pt p = lerp(back, front, t) + Pt{0, std::sin(t * M_PI) * 10 + 3};
            daisy(cr, p, 7.5, petals[i % 3], pal::gold, line);
        }
        break;
    }
    case 8:
        barrel(cr, g);
        break;
    case 9:
        neckerchief(cr, g, pal::gold, nullptr, Rgb{-1, 0, 0});
        break;
    case 10:
        neckerchief(cr, g, pal::white,
                    [](cairo_t* c, Pt at, double R) { checks(c, at.x - 2 * R, at.x + 2 * R, at.y - 2 * R, at.y + 2 * R, 0.24 * R, red, red, 0.8); },
                    Rgb{-1, 0, 0});
        break;
    case 12:
        neckerchief(cr, g, pal::leaf, nullptr, pal::gold);
        break;
    case 13:
        bowTie(cr, tieAt, 0.24 * g.R, hex(0x9B4B6E), line);
        break;
    case 15:
        bowTie(cr, tieAt, 0.2 * g.R, pinkC, line);
        break;
    case 17:
        medal(cr, g, pal::sky, pal::gold, false);
        break;
    case 18: {
        // a flower in the buttonhole
        const Pt p = lerp(front, Pt{g.fx + 0.4 * g.bodyH, g.topY + 0.5 * g.bodyH}, 0.6);
        daisy(cr, p, 8, red, pal::gold, line);
        break;
    }
    case 19:
        medal(cr, g, hex(0x4E8FD0), pal::gold, true);
        break;
    default:
        break;
    }
}

void paintOutfitHead(cairo_t* cr, int dogId, const Geo& g, const Breed& b)
{
    // The frame is set up before the switch and restored when the function returns, so every case
    // draws in head-local units.
    HeadFrame hf(cr, g);
    const double R = g.R, line = L(g);
    // The face is worked out in the same head-local units, so glasses can be placed on its eye
    // positions.
    const Face f = faceFor(b, R);
    switch (dogId) {
    case 1:
        boater(cr, R, line);
        break;
    case 2:
        beanie(cr, R, line, pal::sunset, cream);
        break;
    case 3:
        beret(cr, R, line, hex(0xC9452F));
        break;
    case 4:
        goggles(cr, R, line);
        break;
    case 5:
        flowerCrown(cr, R, line);
        break;
    case 6:
        tiara(cr, R, line);
        // The extra bow sits on the side of the head at (-0.78 R, -0.55 R), tilted 0.4 rad.
        hairBow(cr, {-0.78 * R, -0.55 * R}, 0.2 * R, pinkC, line, 0.4);
        break;
    case 7:
        sunHat(cr, R, line);
        break;
    case 8:
        // The glasses go on before the mortarboard, so the hat lies over anything they share.
        roundGlasses(cr, f, line, pal::gold);
        mortarboard(cr, R, line);
        break;
    case 9:
        fireHelmet(cr, R, line);
        break;
    case 10:
        chefHat(cr, R, line);
        break;
    case 11:
        earmuffs(cr, R, line);
        break;
    case 12:
        pithHelmet(cr, R, line);
        break;
    case 13:
        monocle(cr, f, line);
        topHat(cr, R, line);
        break;
    case 14:
        deerstalker(cr, R, line);
        break;
    case 15:
        starGlasses(cr, f, line);
        break;
    // Dog 16 wears only the neck garland, so nothing is drawn on the head.
    case 16:
        break;
    case 17:
        sweatband(cr, R, line);
        break;
    case 18:
        bowler(cr, R, line);
        break;
    case 19:
        crown(cr, R, line);
        break;
    default:
        break;
    }
}

// Exposed for the plain shih tzu too: her topknot belongs to her, the bow to
// the outfit.
void paintTopknot(cairo_t* cr, const Geo& g, const Breed& b, bool dressed)
{
    // Sets up the same head-local frame as the outfit's head pieces. The tuft is filled with the
    // breed's own fur colour.
    HeadFrame hf(cr, g);
    topknot(cr, g.R, L(g), b.fur, dressed);
}

} // namespace artgen::dogmodel
