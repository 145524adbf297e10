// The dogs' young owners: one cartoon child seen from the waist up, waving,
// varied by skin, hair, clothes and a favourite accessory, so each of the
// nineteen reads as its own person next to its own dog.
#include "characters.h"
#include "ink.h"

#include <algorithm>
#include <cmath>

namespace artgen {

using namespace ink;

namespace {

// Which back and front hair shapes are drawn. hairBack draws only Long, CurlyLong, Ponytail,
// Braids, Puffs, Bun and Bob, and those same styles fall to the fringe case in hairFront.
enum class Hair { Messy, Curly, Neat, Spiky, Bowl, Buzz, Ponytail, Puffs, Bun, Braids, Long, Bob, CurlyLong };
enum class Top { Tee, Hoodie, Sweater, Dungarees, Jacket, Cardigan, Stripes, Apron, Waistcoat, Jersey, Dress };
// Accessories drawn by extraItem. None matches no case there, so it draws nothing.
enum class Extra { None, Glasses, Cap, Headband, Bow, Beanie, FlowerClip, Crown, Freckles, Scarf, Beret, Sweatband, Binoculars, StarClip };

// One child's look. cloth is the main colour of the top and cloth2 its trim or shirt. extra and
// extra2 allow up to two accessories, and both share the one colour extraCol.
struct Owner {
    Rgb skin, hair;
    Hair style;
    Top top;
    Rgb cloth, cloth2;
    Extra extra, extra2;
    Rgb extraCol;
};

constexpr Rgb skinLight = hex(0xF6D5B8), skinPeach = hex(0xF0C29E), skinTan = hex(0xD9A274), skinBrown = hex(0xB27750),
              skinDeep = hex(0x7E5238);
constexpr Rgb hBlack = hex(0x2F2623), hBrown = hex(0x6B4226), hAuburn = hex(0x9E4F2A), hBlond = hex(0xE6C46E),
              hGinger = hex(0xCF6A2C), hChestnut = hex(0x8A5530);
constexpr Rgb red = hex(0xE0473B), pinkC = hex(0xEE8AB0), navy = hex(0x3F5A8A), purple = hex(0x8E6BC0),
              mustard = hex(0xE0A83A), khaki = hex(0xCDB784), cream = hex(0xFBF5E8), blue = hex(0x4E8FD0);

// Ids 1 to 18 have their own look; every other id gets the last one. Entries whose extras are only
// None or Freckles leave extraCol at its default, because neither item reads it.
Owner ownerLook(int dogId)
{
    switch (dogId) {
    case 1: return {skinLight, hBrown, Hair::Messy, Top::Tee, pal::sky, pal::gold, Extra::Freckles, Extra::None, {}};
    case 2: return {skinBrown, hBlack, Hair::Puffs, Top::Hoodie, pal::sunset, cream, Extra::Headband, Extra::None, pal::leaf};
    case 3: return {skinPeach, hGinger, Hair::Curly, Top::Sweater, pal::leaf, mustard, Extra::Glasses, Extra::Freckles, navy};
    case 4: return {skinTan, hBlack, Hair::Ponytail, Top::Jacket, red, pal::white, Extra::Cap, Extra::None, red};
    case 5: return {skinDeep, hBlack, Hair::Buzz, Top::Dungarees, pal::leaf, pal::gold, Extra::None, Extra::None, {}};
    case 6: return {skinLight, hBlond, Hair::Bun, Top::Cardigan, pinkC, cream, Extra::Bow, Extra::None, pinkC};
    case 7: return {skinLight, hBlond, Hair::Bowl, Top::Stripes, pinkC, cream, Extra::None, Extra::None, {}};
    case 8: return {skinPeach, hAuburn, Hair::Braids, Top::Cardigan, mustard, pal::white, Extra::Glasses, Extra::None, hex(0x7A5A36)};
    case 9: return {skinTan, hBlack, Hair::Spiky, Top::Tee, red, pal::gold, Extra::None, Extra::None, {}};
    case 10: return {skinBrown, hBlack, Hair::CurlyLong, Top::Apron, purple, pal::white, Extra::StarClip, Extra::None, pal::gold};
    case 11: return {skinLight, hBlond, Hair::Neat, Top::Jacket, blue, cream, Extra::Beanie, Extra::None, pal::sky};
    case 12: return {skinPeach, hChestnut, Hair::Bob, Top::Jacket, khaki, pal::leaf, Extra::Binoculars, Extra::None, hex(0x5E5048)};
    case 13: return {skinDeep, hBlack, Hair::Neat, Top::Waistcoat, hex(0x6B5B8C), pal::white, Extra::None, Extra::None, {}};
    case 14: return {skinLight, hGinger, Hair::Long, Top::Sweater, hex(0x3F7A4E), cream, Extra::Scarf, Extra::Freckles, red};
    case 15: return {skinTan, hBlack, Hair::Spiky, Top::Jacket, hex(0xE8C24A), purple, Extra::None, Extra::None, {}};
    case 16: return {skinLight, hBrown, Hair::Long, Top::Dress, pinkC, pal::white, Extra::FlowerClip, Extra::None, pal::sunset};
    case 17: return {skinBrown, hBlack, Hair::Curly, Top::Jersey, red, pal::white, Extra::Sweatband, Extra::None, pal::sky};
    case 18: return {skinPeach, hBrown, Hair::Bob, Top::Dress, navy, pal::white, Extra::Beret, Extra::Scarf, red};
    default: return {skinLight, hChestnut, Hair::Messy, Top::Stripes, navy, cream, Extra::Crown, Extra::None, pal::gold};
    }
}

// Base ink width for outlines. Finer details scale it, for example line * 0.6 = 1.8.
constexpr double line = 3.0;

// Figure-local units: x = 0 is the middle of the child, y = 0 the bottom of
// the picture; the head's centre is at (headX, headY).
constexpr double headX = 4, headY = -266, headR = 68;

// Drawn before the body, so long hair hangs behind the shoulders. Styles with no back hair return
// before inkFill, so nothing is filled.
void hairBack(cairo_t* cr, const Owner& o)
{
    const double x = headX, y = headY, r = headR;
    cairo_new_path(cr);
    switch (o.style) {
    case Hair::Long:
    case Hair::CurlyLong:
        // The shape reaches down to y + 1.5r, about −164, which is past the torso's top at −176.
        // The body drawn later covers the part over the shoulders.
        smoothClosed(cr, {{x - 1.05 * r, y - 0.2 * r}, {x - 0.9 * r, y - 0.95 * r}, {x + 0.9 * r, y - 0.95 * r}, {x + 1.05 * r, y - 0.2 * r},
                          {x + 1.15 * r, y + 1.25 * r}, {x + 0.6 * r, y + 1.5 * r}, {x - 0.6 * r, y + 1.5 * r}, {x - 1.15 * r, y + 1.25 * r}},
                     0.8);
        if (o.style == Hair::CurlyLong) {
            const Pt edge[] = {{x - 1.1 * r, y - 0.3 * r}, {x - 1.15 * r, y + 1.2 * r}, {x, y + 1.5 * r}, {x + 1.15 * r, y + 1.2 * r}, {x + 1.1 * r, y - 0.3 * r}};
            // Curls follow only the five side and bottom points, so the top of the head stays
            // smooth.
            cloudAlong(cr, edge, 5, 0.2 * r, 0.22 * r, 0.4, 21, false);
        }
        break;
    case Hair::Ponytail:
        // The tail tapers from 0.5r to 0.15r and swings out to the right of the head and down to y
        // + 0.9r.
        taperedCurve(cr, {x + 0.6 * r, y - 0.7 * r}, {x + 1.4 * r, y - 0.8 * r}, {x + 1.5 * r, y + 0.2 * r}, {x + 1.25 * r, y + 0.9 * r}, 0.5 * r, 0.15 * r);
        break;
    case Hair::Braids:
        for (const double s : {-1.0, 1.0}) {
            // Each braid is four beads that step 0.28r lower and 0.03r further out each time. The
            // last bead is centred at 1.04r out and 1.04r down, which is where the ties below go.
            for (int i = 0; i < 4; ++i)
                ellipse(cr, x + s * (0.95 * r + i * 0.03 * r), y + (0.2 + i * 0.28) * r, 0.16 * r, 0.17 * r);
        }
        break;
    case Hair::Puffs:
        for (const double s : {-1.0, 1.0}) {
            const Pt c{x + s * 0.85 * r, y - 0.75 * r};
            Pt ring[10];
            for (int i = 0; i < 10; ++i)
                ring[i] = c + Pt{std::cos(i * M_PI / 5), std::sin(i * M_PI / 5)} * (0.36 * r);
            ellipse(cr, c.x, c.y, 0.4 * r, 0.4 * r);
            cloudAlong(cr, ring, 10, 0.12 * r, 0.12 * r, 0.4, s > 0 ? 31 : 32);
        }
        break;
    case Hair::Bun: {
        // The bun sits just above the crown, a little right of centre.
        const Pt c{x + 0.1 * r, y - 1.08 * r};
        ellipse(cr, c.x, c.y, 0.38 * r, 0.32 * r);
        break;
    }
    case Hair::Bob:
        smoothClosed(cr, {{x - 1.08 * r, y - 0.2 * r}, {x - 0.9 * r, y - 0.95 * r}, {x + 0.9 * r, y - 0.95 * r}, {x + 1.08 * r, y - 0.2 * r},
                          {x + 1.08 * r, y + 0.55 * r}, {x - 1.08 * r, y + 0.55 * r}},
                     0.8);
        break;
    default:
        return;
    }
    // The shading range runs from the crown down to the lowest back hair at y + 1.5r.
    inkFill(cr, o.hair, line, y - r, y + 1.5 * r, 0.22, 0.2);
    // The ties are filled after the braids so they sit on the bottom beads, spanning y + 1.08r to
    // y + 1.2r.
    if (o.style == Hair::Braids) {
        for (const double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            roundedRect(cr, x + s * 1.04 * r - 0.12 * r, y + 1.08 * r, 0.24 * r, 0.12 * r, 0.05 * r);
            inkFill(cr, pal::leaf, line * 0.7, y + r, y + 1.2 * r);
        }
    }
}

// Drawn after the face, so the fringe covers the forehead. Every style reaches the shared fill and
// shine below.
void hairFront(cairo_t* cr, const Owner& o)
{
    const double x = headX, y = headY, r = headR;
    cairo_new_path(cr);
    switch (o.style) {
    case Hair::Messy:
        smoothClosed(cr, {{x - 1.02 * r, y - 0.1 * r}, {x - 0.95 * r, y - 0.75 * r}, {x - 0.5 * r, y - 1.1 * r}, {x - 0.2 * r, y - 1.22 * r},
                          {x + 0.2 * r, y - 1.1 * r}, {x + 0.55 * r, y - 1.18 * r}, {x + 1.0 * r, y - 0.7 * r}, {x + 1.02 * r, y - 0.15 * r},
                          {x + 0.7 * r, y - 0.55 * r}, {x + 0.3 * r, y - 0.42 * r}, {x, y - 0.6 * r}, {x - 0.4 * r, y - 0.45 * r}, {x - 0.8 * r, y - 0.5 * r}},
                     0.7);
        break;
    case Hair::Curly:
    case Hair::Buzz: {
        const Pt cap[] = {{x - 1.0 * r, y - 0.2 * r}, {x - 0.85 * r, y - 0.8 * r}, {x, y - 1.08 * r}, {x + 0.85 * r, y - 0.8 * r},
                          {x + 1.0 * r, y - 0.2 * r}, {x + 0.5 * r, y - 0.6 * r}, {x - 0.5 * r, y - 0.6 * r}};
        // Curly and Buzz share this cap. Curly then adds curls along the first five points, its
        // outer edge, and leaves the fringe line plain.
        smoothClosed(cr, cap, 7, 0.8);
        if (o.style == Hair::Curly)
            cloudAlong(cr, cap, 5, 0.17 * r, 0.2 * r, 0.4, 41, false);
        break;
    }
    case Hair::Neat:
        smoothClosed(cr, {{x - 1.02 * r, y - 0.15 * r}, {x - 0.9 * r, y - 0.85 * r}, {x, y - 1.12 * r}, {x + 0.9 * r, y - 0.85 * r},
                          {x + 1.02 * r, y - 0.2 * r}, {x + 0.6 * r, y - 0.62 * r}, {x - 0.3 * r, y - 0.7 * r}, {x - 0.8 * r, y - 0.5 * r}},
                     0.75);
        break;
    case Hair::Spiky: {
        cairo_move_to(cr, x - 1.02 * r, y - 0.1 * r);
        const int n = 7;
        for (int i = 0; i <= n; ++i) {
            const double a = M_PI * (1.05 + 0.9 * i / n);
            // Eight points from 1.05π to 1.95π trace the top half of a circle. Even indices reach
            // 1.32r and odd ones 1.05r, so spikes alternate with dips. The round join set here
            // stays in effect for later strokes.
            const double rr = (i % 2) ? 1.05 * r : 1.32 * r;
            cairo_line_to(cr, x + std::cos(a) * rr, y - 0.05 * r + std::sin(a) * rr);
        }
        cairo_line_to(cr, x + 1.02 * r, y - 0.2 * r);
        cairo_line_to(cr, x + 0.5 * r, y - 0.55 * r);
        cairo_line_to(cr, x - 0.4 * r, y - 0.6 * r);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        break;
    }
    case Hair::Bowl:
        smoothClosed(cr, {{x - 1.06 * r, y - 0.05 * r}, {x - 0.95 * r, y - 0.85 * r}, {x, y - 1.14 * r}, {x + 0.95 * r, y - 0.85 * r},
                          {x + 1.06 * r, y - 0.05 * r}, {x + 0.8 * r, y - 0.3 * r}, {x, y - 0.38 * r}, {x - 0.8 * r, y - 0.3 * r}},
                     0.7);
        break;
    // The fringe for every style that also has back hair. It runs down to y + 0.1r on both sides
    // so it meets the back hair.
    default: // girls' fringes over the back hair
        smoothClosed(cr, {{x - 1.04 * r, y + 0.1 * r}, {x - 0.95 * r, y - 0.8 * r}, {x, y - 1.12 * r}, {x + 0.95 * r, y - 0.8 * r},
                          {x + 1.04 * r, y + 0.1 * r}, {x + 0.75 * r, y - 0.4 * r}, {x + 0.2 * r, y - 0.55 * r}, {x - 0.1 * r, y - 0.42 * r},
                          {x - 0.55 * r, y - 0.5 * r}, {x - 0.85 * r, y - 0.35 * r}},
                     0.75);
        break;
    }
    inkFill(cr, o.hair, line, y - 1.3 * r, y, 0.25, 0.2);
    // a shine on the hair
    cairo_new_path(cr);
    // A quarter arc on the upper left of the head, stroked thick and faint white.
    cairo_arc(cr, x - 0.1 * r, y - 0.2 * r, 0.8 * r, M_PI * 1.25, M_PI * 1.5);
    inkLine(cr, 5, pal::white, 0.3);
}

// The ears go first so the face covers their inner halves. Every feature is shifted by ex, so the
// face looks slightly left.
void paintFace(cairo_t* cr, const Owner& o)
{
    const double x = headX, y = headY, r = headR;
    // ears
    for (const double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        ellipse(cr, x + s * 0.98 * r, y + 0.08 * r, 0.17 * r, 0.22 * r);
        inkFill(cr, o.skin, line, y - 0.2 * r, y + 0.3 * r, 0.1, 0.15);
    }
    cairo_new_path(cr);
    smoothClosed(cr, {{x - r, y - 0.1 * r}, {x - 0.85 * r, y - 0.8 * r}, {x, y - 1.02 * r}, {x + 0.85 * r, y - 0.8 * r}, {x + r, y - 0.1 * r},
                      {x + 0.78 * r, y + 0.62 * r}, {x, y + 0.92 * r}, {x - 0.78 * r, y + 0.62 * r}},
                 0.9);
    inkFill(cr, o.skin, line, y - r, y + r, 0.15, 0.1);
    // eyes, looking a little to the left towards the dog
    const double ex = -0.05 * r;
    for (const double s : {-1.0, 1.0}) {
        // With ex = −3.4 and 0.36r = 24.5, the eyes are centred near x −23.9 and x 25.1, at y
        // −264.6. The glasses in extraItem use the same centres.
        const Pt e{x + ex + s * 0.36 * r, y + 0.02 * r};
        cairo_new_path(cr);
        ellipse(cr, e.x, e.y, 0.15 * r, 0.19 * r);
        inkFill(cr, pal::white, line * 0.6, e.y - 0.2 * r, e.y + 0.2 * r, 0, 0.1);
        cairo_new_path(cr);
        // The iris is set slightly left and down in the white. Then a larger highlight goes
        // up-left and a small one down-right.
        ellipse(cr, e.x - 0.03 * r, e.y + 0.02 * r, 0.11 * r, 0.14 * r);
        setColor(cr, hex(0x4A3226));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, e.x - 0.07 * r, e.y - 0.04 * r, 0.045 * r, 0, 2 * M_PI);
        setColor(cr, pal::white);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, e.x + 0.01 * r, e.y + 0.08 * r, 0.02 * r, 0, 2 * M_PI);
        cairo_fill(cr);
        // brow
        cairo_new_path(cr);
        smoothOpen(cr, {{e.x - 0.14 * r, e.y - 0.3 * r}, {e.x, e.y - 0.36 * r}, {e.x + 0.14 * r, e.y - 0.31 * r}});
        inkLine(cr, 4, darker(o.hair, 0.2), 0.9);
        // cheek
        cairo_new_path(cr);
        // Each blush moves 0.05r outward from its eye and sits 0.3r below it.
        ellipse(cr, e.x + s * 0.05 * r, e.y + 0.3 * r, 0.13 * r, 0.08 * r);
        setColor(cr, hex(0xF08A80), 0.4);
        cairo_fill(cr);
    }
    // nose and a big open smile
    cairo_new_path(cr);
    smoothOpen(cr, {{x + ex - 0.02 * r, y + 0.16 * r}, {x + ex + 0.05 * r, y + 0.26 * r}, {x + ex - 0.04 * r, y + 0.3 * r}});
    inkLine(cr, 2.6, darker(o.skin, 0.45));
    cairo_new_path(cr);
    // The mouth is the area between a deep lower curve and a shallow upper curve, both from m.x −
    // 0.26r to m.x + 0.26r.
    const Pt m{x + ex, y + 0.46 * r};
    cairo_move_to(cr, m.x - 0.26 * r, m.y);
    cairo_curve_to(cr, m.x - 0.2 * r, m.y + 0.3 * r, m.x + 0.2 * r, m.y + 0.3 * r, m.x + 0.26 * r, m.y);
    cairo_curve_to(cr, m.x + 0.1 * r, m.y + 0.04 * r, m.x - 0.1 * r, m.y + 0.04 * r, m.x - 0.26 * r, m.y);
    cairo_close_path(cr);
    inkFill(cr, hex(0x9A3E3E), line * 0.7, m.y, m.y + 0.25 * r, 0, 0.2);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, m.x - 0.26 * r, m.y);
    cairo_curve_to(cr, m.x - 0.2 * r, m.y + 0.3 * r, m.x + 0.2 * r, m.y + 0.3 * r, m.x + 0.26 * r, m.y);
    cairo_close_path(cr);
    // The clip is only the lower curve, the open mouth, so the tongue ellipse and the top strip of
    // teeth cannot spill over the lips.
    cairo_clip(cr);
    cairo_new_path(cr);
    ellipse(cr, m.x + 0.02 * r, m.y + 0.24 * r, 0.15 * r, 0.1 * r);
    setColor(cr, hex(0xEE7A8A));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, m.x - 0.3 * r, m.y - 0.05 * r, 0.6 * r, 0.08 * r);
    setColor(cr, pal::white);
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintBody(cairo_t* cr, const Owner& o)
{
    // neck
    cairo_new_path(cr);
    // The neck joins the head from 40 to 90 below its centre, and the torso covers its lower end.
    roundedRect(cr, headX - 20, headY + 40, 40, 50, 10);
    inkFill(cr, darker(o.skin, 0.08), line, headY + 40, headY + 90);

    // far arm down at the side
    cairo_new_path(cr);
    // The far arm, on the picture's right, is drawn before the torso so the shoulder of the top
    // overlaps it.
    taperedCurve(cr, {70, -150}, {100, -110}, {104, -60}, {100, 10}, 44, 38);
    inkFill(cr, darker(o.cloth, 0.12), line, -160, 0);

    // torso
    const Pt body[] = {{-92, -146}, {-50, -176}, {50, -176}, {92, -146}, {108, 20}, {-108, 20}};
    cairo_new_path(cr);
    smoothClosed(cr, body, 6, 0.7);
    inkFill(cr, o.cloth, line, -180, 0, 0.25, 0.15);
    cairo_save(cr);
    cairo_new_path(cr);
    smoothClosed(cr, body, 6, 0.7);
    // Every pattern below is clipped to the torso outline. The restore after the shading ends the
    // clip.
    cairo_clip(cr);
    switch (o.top) {
    case Top::Stripes:
        for (int i = 0; i < 7; ++i) {
            cairo_new_path(cr);
            // Seven bands 12 tall, one every 26 from y −160, the last at y −4.
            cairo_rectangle(cr, -120, -160 + i * 26, 240, 12);
            setColor(cr, o.cloth2);
            cairo_fill(cr);
        }
        break;
    case Top::Dungarees:
        cairo_new_path(cr);
        // For dungarees, cloth2 fills the whole torso as the shirt. The bib, straps and gold
        // buttons in cloth go on top, with a pocket in the middle.
        cairo_rectangle(cr, -120, -180, 240, 190);
        setColor(cr, o.cloth2);
        cairo_fill(cr);
        cairo_new_path(cr);
        roundedRect(cr, -62, -110, 124, 140, 14);
        inkFill(cr, o.cloth, line, -110, 0, 0.2, 0.15);
        for (const double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, s * 48, -100);
            cairo_line_to(cr, s * 62, -178);
            inkBand(cr, o.cloth, 16, line);
            cairo_new_path(cr);
            cairo_arc(cr, s * 46, -98, 6, 0, 2 * M_PI);
            inkFill(cr, pal::gold, line * 0.6, -104, -92, 0.4, 0.2);
        }
        cairo_new_path(cr);
        roundedRect(cr, -26, -80, 52, 34, 6);
        inkLine(cr, 2.4, darker(o.cloth, 0.35));
        break;
    case Top::Hoodie:
        for (const double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            // Two drawstrings hang from the neckline, 16 to 20 either side of the centre.
            smoothOpen(cr, {{s * 16, -168}, {s * 20, -130}, {s * 18, -112}});
            inkLine(cr, 3, o.cloth2);
        }
        cairo_new_path(cr);
        roundedRect(cr, -52, -70, 104, 50, 16);
        inkLine(cr, 2.4, darker(o.cloth, 0.35));
        break;
    case Top::Jacket:
    case Top::Cardigan:
    case Top::Waistcoat: {
        // the shirt shows down the middle, the jacket's fronts either side
        cairo_new_path(cr);
        // The shirt strip is white for a waistcoat and cloth2 for the others. Front edges at ±26
        // border it.
        smoothClosed(cr, {{-26, -178}, {26, -178}, {16, 20}, {-16, 20}}, 0.2);
        softFill(cr, o.top == Top::Waistcoat ? pal::white : o.cloth2, -180, 0);
        for (const double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            smoothOpen(cr, {{s * 26, -178}, {s * 18, -90}, {s * 16, 20}});
            inkLine(cr, line);
        }
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            // The three buttons sit on the right front edge at y −120, −84 and −48. They are cream
            // on a cardigan and gold otherwise.
            cairo_arc(cr, 26, -120 + i * 36, 5, 0, 2 * M_PI);
            inkFill(cr, o.top == Top::Cardigan ? cream : pal::gold, line * 0.6, -125 + i * 36, -115 + i * 36, 0.4, 0.2);
        }
        if (o.top == Top::Waistcoat) { // a bow tie on the shirt
            cairo_new_path(cr);
            smoothClosed(cr, {{0, -160}, {-22, -172}, {-24, -148}}, 0.5);
            smoothClosed(cr, {{0, -160}, {22, -172}, {24, -148}}, 0.5);
            inkFill(cr, red, line * 0.8, -172, -148);
        }
        break;
    }
    case Top::Apron:
        cairo_new_path(cr);
        // The apron widens from 100 across at the chest to 140 at the bottom. A pocket sits on it,
        // and two neck straps run up to the shoulders.
        smoothClosed(cr, {{-50, -150}, {50, -150}, {70, 20}, {-70, 20}}, 0.3);
        inkFill(cr, o.cloth2, line, -150, 0, 0.1, 0.15);
        cairo_new_path(cr);
        roundedRect(cr, -30, -80, 60, 34, 8);
        inkLine(cr, 2.4, darker(o.cloth2, 0.3));
        for (const double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, s * 46, -148);
            cairo_line_to(cr, s * 30, -176);
            inkBand(cr, o.cloth2, 8, line * 0.7);
        }
        break;
    case Top::Jersey:
        // a sports shirt: a V of trim at the neck and a band across
        cairo_new_path(cr);
        cairo_rectangle(cr, -120, -80, 240, 14);
        setColor(cr, o.cloth2);
        cairo_fill(cr);
        cairo_new_path(cr);
        smoothOpen(cr, {{-34, -176}, {0, -140}, {34, -176}}, 0.3);
        inkBand(cr, o.cloth2, 8, line * 0.7);
        break;
    case Top::Dress:
        cairo_new_path(cr);
        smoothOpen(cr, {{-100, -60}, {0, -52}, {100, -60}});
        inkBand(cr, o.cloth2, 10, line * 0.7);
        break;
    case Top::Sweater:
        // Two bands of cloth2, at y −110 and y −88.
        for (int i = 0; i < 2; ++i) {
            cairo_new_path(cr);
            cairo_rectangle(cr, -120, -110 + i * 22, 240, 8);
            setColor(cr, o.cloth2);
            cairo_fill(cr);
        }
        break;
    case Top::Tee:
    // Tee and any Top without its own case get a star on the front.
    default: {
        // a star on the front
        cairo_new_path(cr);
        for (int i = 0; i < 10; ++i) {
            // Ten points alternate between radius 26 and 11, starting straight up at −π/2 and
            // stepping 36°, around (0, −95).
            const double rr = (i % 2) ? 11 : 26, a = -M_PI / 2 + i * M_PI / 5;
            const Pt p{std::cos(a) * rr, -95 + std::sin(a) * rr};
            if (i == 0)
                cairo_move_to(cr, p.x, p.y);
            else
                cairo_line_to(cr, p.x, p.y);
        }
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        inkFill(cr, o.cloth2, line * 0.7, -120, -70, 0.3, 0.15);
        break;
    }
    }
    // shade towards the bottom and the far side
    cairo_new_path(cr);
    cairo_rectangle(cr, -120, -200, 240, 230);
    // A diagonal wash from the upper left to the lower right: faint white at the start, clear in
    // the middle, and a faint dark tint at the end.
    cairo_pattern_t* sh = cairo_pattern_create_linear(-100, -160, 100, 0);
    addStop(sh, 0, pal::white, 0.15);
    addStop(sh, 0.5, pal::white, 0);
    addStop(sh, 1, pal::cocoa, 0.18);
    cairo_set_source(cr, sh);
    cairo_fill(cr);
    cairo_pattern_destroy(sh);
    cairo_restore(cr);
    // collar
    cairo_new_path(cr);
    smoothOpen(cr, {{-30, -176}, {0, -160}, {30, -176}});
    // The collar is stroked after the restore, so it is not clipped and can sit on the torso's
    // outline.
    inkLine(cr, line, pal::cocoa);
}

// The raised arm is drawn last, over the body and head, so nothing covers the wave.
void wavingArm(cairo_t* cr, const Owner& o)
{
    // near arm raised in a wave towards the dog
    cairo_new_path(cr);
    // The sleeve runs from the shoulder at (−70, −150) up to (−152, −228), and a cuff caps it from
    // y −240 to −226.
    taperedCurve(cr, {-70, -150}, {-130, -140}, {-158, -170}, {-152, -228}, 44, 36);
    inkFill(cr, o.cloth, line, -230, -130, 0.25, 0.15);
    cairo_new_path(cr);
    roundedRect(cr, -172, -240, 40, 14, 7);
    inkFill(cr, darker(o.cloth, 0.15), line * 0.8, -240, -226);
    // the hand: palm and fingers spread
    const Pt h{-152, -264};
    cairo_new_path(cr);
    ellipse(cr, h.x, h.y, 20, 21);
    for (int i = 0; i < 4; ++i) {
        // Four fingers fan from −π/2 − 0.62 to −π/2 + 0.58 in steps of 0.4. The outer two reach 31
        // and the middle two reach 35.
        const double a = -M_PI / 2 - 0.62 + i * 0.4;
        taperedCurve(cr, h + Pt{std::cos(a) * 10, std::sin(a) * 10}, h + Pt{std::cos(a) * 18, std::sin(a) * 18},
                     h + Pt{std::cos(a) * 26, std::sin(a) * 26}, h + Pt{std::cos(a) * (i == 0 || i == 3 ? 31 : 35), std::sin(a) * (i == 0 || i == 3 ? 31 : 35)},
                     11, 10);
    }
    // The thumb points up and right from the palm. The palm, four fingers and thumb form one path
    // that a single inkFill fills and inks.
    taperedCurve(cr, h + Pt{8, 6}, h + Pt{18, 8}, h + Pt{24, 4}, h + Pt{30, -4}, 12, 10);
    inkFill(cr, o.skin, line, h.y - 40, h.y + 24, 0.2, 0.1);
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        // Two motion arcs, radius 46 and 60, sit on the upper left of the hand between 1.05π and
        // 1.35π.
        cairo_arc(cr, h.x, h.y, 46 + i * 14, M_PI * 1.05, M_PI * 1.35);
        inkLine(cr, 3, pal::cocoa, 0.6);
    }
}

void extraItem(cairo_t* cr, const Owner& o, Extra e)
{
    const double x = headX, y = headY, r = headR;
    const Rgb c = o.extraCol;
    switch (e) {
    case Extra::Glasses:
        for (const double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            // The lenses are centred exactly on the eyes from paintFace, each with a faint white
            // tint, and a bridge joins them.
            cairo_arc(cr, x - 0.05 * r + s * 0.36 * r, y + 0.02 * r, 0.25 * r, 0, 2 * M_PI);
            setColor(cr, pal::white, 0.15);
            cairo_fill_preserve(cr);
            inkBand(cr, c, 3, line * 0.5);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, x - 0.05 * r - 0.12 * r, y - 0.02 * r);
        cairo_line_to(cr, x - 0.05 * r + 0.12 * r, y - 0.02 * r);
        inkBand(cr, c, 4, line * 0.6);
        break;
    case Extra::Freckles: {
        // Scatter has a fixed seed, so each render places the same ten dots. They alternate
        // between the left and right cheeks, 0.2r–0.5r out from the face's middle.
        Scatter s(7);
        for (int i = 0; i < 10; ++i) {
            const double sx = (i % 2) ? 1 : -1;
            cairo_new_path(cr);
            cairo_arc(cr, x - 0.05 * r + sx * s.range(0.2, 0.5) * r, y + s.range(0.2, 0.35) * r, 2.0, 0, 2 * M_PI);
            setColor(cr, darker(o.skin, 0.35), 0.7);
            cairo_fill(cr);
        }
        break;
    }
    case Extra::Cap:
        cairo_new_path(cr);
        smoothClosed(cr, {{x - 1.02 * r, y - 0.35 * r}, {x - 0.85 * r, y - 0.95 * r}, {x, y - 1.12 * r}, {x + 0.85 * r, y - 0.95 * r},
                          {x + 1.02 * r, y - 0.35 * r}, {x, y - 0.5 * r}},
                     0.8);
        inkFill(cr, c, line, y - 1.1 * r, y - 0.35 * r, 0.3, 0.2);
        cairo_new_path(cr);
        // The peak sticks out to the left, to x − 1.55r.
        smoothClosed(cr, {{x - 1.0 * r, y - 0.4 * r}, {x - 1.55 * r, y - 0.3 * r}, {x - 1.5 * r, y - 0.16 * r}, {x - 0.6 * r, y - 0.3 * r}}, 0.6);
        inkFill(cr, darker(c, 0.15), line, y - 0.45 * r, y - 0.15 * r);
        cairo_new_path(cr);
        cairo_arc(cr, x, y - 1.1 * r, 0.08 * r, 0, 2 * M_PI);
        inkFill(cr, c, line * 0.6, y - 1.2 * r, y - r);
        break;
    case Extra::Headband:
    case Extra::Sweatband:
        cairo_new_path(cr);
        smoothOpen(cr, {{x - 1.0 * r, y - 0.35 * r}, {x, y - 0.78 * r}, {x + 1.0 * r, y - 0.38 * r}});
        // The sweatband is drawn wider, 0.22r against 0.14r, over the same arc.
        inkBand(cr, c, e == Extra::Sweatband ? 0.22 * r : 0.14 * r, line);
        break;
    case Extra::Bow: {
        // The bow's two loops meet at a knot above the right side of the head, and the knot is
        // drawn over them.
        const Pt b{x + 0.55 * r, y - 0.88 * r};
        cairo_new_path(cr);
        smoothClosed(cr, {b, b + Pt{-0.3 * r, -0.22 * r}, b + Pt{-0.34 * r, 0.16 * r}}, 0.5);
        smoothClosed(cr, {b, b + Pt{0.3 * r, -0.2 * r}, b + Pt{0.32 * r, 0.18 * r}}, 0.5);
        inkFill(cr, c, line, b.y - 0.25 * r, b.y + 0.2 * r, 0.3, 0.2);
        cairo_new_path(cr);
        cairo_arc(cr, b.x, b.y, 0.08 * r, 0, 2 * M_PI);
        inkFill(cr, darker(c, 0.15), line * 0.7, b.y - 0.08 * r, b.y + 0.08 * r);
        break;
    }
    case Extra::Beanie: {
        const Pt dome[] = {{x - 1.04 * r, y - 0.3 * r}, {x - 0.85 * r, y - 1.0 * r}, {x, y - 1.25 * r}, {x + 0.85 * r, y - 1.0 * r},
                           {x + 1.04 * r, y - 0.3 * r}, {x, y - 0.45 * r}};
        cairo_new_path(cr);
        // The bobble is filled first so the dome and cuff overlap its bottom.
        cairo_arc(cr, x, y - 1.32 * r, 0.2 * r, 0, 2 * M_PI);
        inkFill(cr, cream, line, y - 1.5 * r, y - 1.1 * r, 0.3, 0.15);
        cairo_new_path(cr);
        smoothClosed(cr, dome, 6, 0.8);
        inkFill(cr, c, line, y - 1.25 * r, y - 0.3 * r, 0.3, 0.2);
        cairo_new_path(cr);
        smoothClosed(cr, {{x - 1.08 * r, y - 0.25 * r}, {x - 1.02 * r, y - 0.55 * r}, {x, y - 0.68 * r}, {x + 1.02 * r, y - 0.55 * r},
                          {x + 1.08 * r, y - 0.25 * r}, {x, y - 0.38 * r}},
                     0.6);
        inkFill(cr, darker(c, 0.15), line, y - 0.68 * r, y - 0.25 * r);
        break;
    }
    case Extra::FlowerClip:
    case Extra::StarClip: {
        // Both clips sit at the upper right of the head. The flower is five turned petals with a
        // gold centre; the star has ten points alternating between 0.2r and 0.08r.
        const Pt p{x + 0.62 * r, y - 0.72 * r};
        cairo_new_path(cr);
        if (e == Extra::FlowerClip) {
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * M_PI / 5;
                turnedEllipse(cr, p.x + std::cos(a) * 0.12 * r, p.y + std::sin(a) * 0.12 * r, 0.11 * r, 0.07 * r, a);
            }
        } else {
            for (int i = 0; i < 10; ++i) {
                const double rr = (i % 2) ? 0.08 * r : 0.2 * r, a = -M_PI / 2 + i * M_PI / 5;
                if (i == 0)
                    cairo_move_to(cr, p.x + std::cos(a) * rr, p.y + std::sin(a) * rr);
                else
                    cairo_line_to(cr, p.x + std::cos(a) * rr, p.y + std::sin(a) * rr);
            }
            cairo_close_path(cr);
        }
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        inkFill(cr, c, line * 0.8, p.y - 0.2 * r, p.y + 0.2 * r, 0.35, 0.2);
        if (e == Extra::FlowerClip) {
            cairo_new_path(cr);
            cairo_arc(cr, p.x, p.y, 0.06 * r, 0, 2 * M_PI);
            inkFill(cr, pal::gold, line * 0.5, p.y - 0.06 * r, p.y + 0.06 * r);
        }
        break;
    }
    case Extra::Crown: {
        cairo_new_path(cr);
        // The crown has three points: the middle one at cy − 0.45r and the outer two at cy −
        // 0.35r, with its base at cy + 0.12r.
        const double cy = y - 0.95 * r;
        cairo_move_to(cr, x - 0.5 * r, cy + 0.12 * r);
        cairo_line_to(cr, x - 0.55 * r, cy - 0.35 * r);
        cairo_line_to(cr, x - 0.28 * r, cy - 0.12 * r);
        cairo_line_to(cr, x, cy - 0.45 * r);
        cairo_line_to(cr, x + 0.28 * r, cy - 0.12 * r);
        cairo_line_to(cr, x + 0.55 * r, cy - 0.35 * r);
        cairo_line_to(cr, x + 0.5 * r, cy + 0.12 * r);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        inkFill(cr, c, line, cy - 0.45 * r, cy + 0.12 * r, 0.4, 0.25);
        break;
    }
    case Extra::Scarf:
        cairo_new_path(cr);
        // The scarf uses body coordinates, not head ones. Its band wraps the neck and a tail hangs
        // down to y −96.
        smoothOpen(cr, {{-44, -186}, {0, -168}, {44, -186}});
        inkBand(cr, c, 22, line);
        cairo_new_path(cr);
        taperedCurve(cr, {22, -176}, {30, -150}, {26, -120}, {32, -96}, 22, 20);
        inkFill(cr, darker(c, 0.08), line, -176, -96);
        break;
    case Extra::Beret:
        cairo_new_path(cr);
        smoothClosed(cr, {{x - 0.95 * r, y - 0.6 * r}, {x - 0.6 * r, y - 1.1 * r}, {x + 0.4 * r, y - 1.2 * r}, {x + 1.1 * r, y - 0.85 * r},
                          {x + 0.9 * r, y - 0.6 * r}, {x, y - 0.72 * r}},
                     0.85);
        inkFill(cr, c, line, y - 1.2 * r, y - 0.6 * r, 0.3, 0.2);
        break;
    case Extra::Binoculars:
        cairo_new_path(cr);
        // Two straps run from the shoulders to meet at (0, −112). The two barrels hang from that
        // point side by side.
        smoothOpen(cr, {{-40, -176}, {-20, -130}, {0, -112}});
        smoothOpen(cr, {{40, -176}, {20, -130}, {0, -112}});
        inkLine(cr, 3, hex(0x7A5A36));
        for (const double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            roundedRect(cr, s * 14 - 11, -118, 22, 36, 8);
            inkFill(cr, c, line, -118, -82, 0.3, 0.2);
        }
        break;
    default:
        break;
    }
}

void paintOwnerFigure(cairo_t* cr, int dogId)
{
    // The drawing order sets what overlaps what: back hair, body, worn items, face, front hair,
    // the other extras, and last the waving arm.
    const Owner o = ownerLook(dogId);
    // A scarf and binoculars are drawn over the body but before the face, so the chin covers their
    // top.
    auto worn = [](Extra e) { return e == Extra::Scarf || e == Extra::Binoculars; };
    hairBack(cr, o);
    paintBody(cr, o);
    for (const Extra e : {o.extra, o.extra2})
        if (worn(e))
            extraItem(cr, o, e);
    paintFace(cr, o);
    hairFront(cr, o);
    for (const Extra e : {o.extra, o.extra2})
        if (!worn(e))
            extraItem(cr, o, e);
    wavingArm(cr, o);
}

// The figure stands a little right of the picture's middle, clear of the
// speech box that opens below and to the left of it.
constexpr double figureX = -196;

} // namespace

void paintOwner(cairo_t* cr, int dogId)
{
    // Ids outside 1 to kDogCount are clamped to the nearest end.
    dogId = std::clamp(dogId, 1, kDogCount);
    cairo_save(cr);
    // The figure is drawn into a group so the fade applies to it as one picture. Popping the group
    // undoes the translate, so the fade uses the caller's own y.
    cairo_push_group(cr);
    cairo_translate(cr, figureX, 0);
    paintOwnerFigure(cr, dogId);
    cairo_pop_group_to_source(cr);
    // fade out along the bottom edge, so the figure stands behind whatever
    // the scene has there
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, -70, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
}

// The head in the caller's units: centre at x −196 + 4 = −192, y −266, radius 68. It holds for
// every dog, because the figure's position and head size never change.
HeadSpot ownerHead(int dogId) { return {figureX + headX, headY, headR}; }

} // namespace artgen
