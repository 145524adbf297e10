// The reward and closing screens' scenes: the dress-up salon, the jigsaw
// table, the gallery's cork board.
#include "scenes.h"
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artgen {

namespace {

using namespace scenery;

constexpr double W = 1024, H = 768;

// Adds one paw print (a pad and four toes) to the current path without filling it, so the caller
// picks the colour and fills. The paw is built in a frame moved to (x, y), turned by angle and
// scaled by s, so the pad is 4.2·s wide in radius. Cairo keeps path points in device space, so the
// paw stays in place after the restore drops the transform.
void pawShape(cairo_t* cr, double x, double y, double s, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    ellipse(cr, 0, 2, 4.2, 3.4);
    ellipse(cr, -5, -2.2, 1.6, 2.1);
    ellipse(cr, -1.8, -5, 1.6, 2.1);
    ellipse(cr, 1.8, -5, 1.6, 2.1);
    ellipse(cr, 5, -2.2, 1.6, 2.1);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Dress-up salon
//
// The dog stands on a round stage at (234, 545) in front of a tall mirror;
// the right part (x >= 433) is also drawn alone, empty or with the soft
// silhouette of the dog's owner waiting behind the frosted window, where the
// owner's own figure (top right, 420 x 380 ending at (1024, 400)) appears.

enum class Waiting { nobody, boy, girl };

// Wall above, floor below: the wall gradients, wainscot, skirting and floor clip all meet at y
// 470, and the mirror's base also sits on it.
constexpr double salonFloor = 470;

void salonWall(cairo_t* cr, const Look& look)
{
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, salonFloor);
    addStop(g, 0, look(hex(0xF3E2CC)));
    addStop(g, 1, look(hex(0xF8EBDA)));
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 0, W, salonFloor);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // One stripe per 72 px, 36 px wide and offset by 8, so wall and stripe alternate in equal
    // bands across the 1024 px width.
    for (double x = 0; x < W; x += 72) { // wide mint stripes
        cairo_rectangle(cr, x + 8, 0, 36, salonFloor);
        setColor(cr, look(hex(0xBFDCCB)), 0.45);
        cairo_fill(cr);
    }
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 15; ++col) {
            // Odd rows shift right by half a stripe period and tilt the other way. Row 0 puts paws
            // at x 26, 98, …; row 1 at x 62, 134, …. Rows run at y 40 to 320, all above the
            // wainscot at 350.
            pawShape(cr, col * 72 + 62 + (row % 2) * 36 - 36, 40 + row * 56, 1.3, row % 2 ? 0.3 : -0.3);
            setColor(cr, look(pal::wood), 0.09);
            cairo_fill(cr);
        }
    // wainscot and skirting
    cairo_rectangle(cr, 0, 350, W, salonFloor - 350);
    // Fills the wainscot band between 350 and the floor line.
    fillLit(cr, look, hex(0xFFF6EA), 350, salonFloor, 0, 0.05, 0.12);
    for (double x = 12; x < W; x += 86) {
        roundedRect(cr, x, 368, 70, 80, 4);
        setColor(cr, look(hex(0xD8C8B0)), 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 0, 344, W, 8);
    fillFlat(cr, look, hex(0xE9D8C0), 1);
    cairo_rectangle(cr, 0, salonFloor - 12, W, 12);
    fillFlat(cr, look, hex(0xB0835A), 1.2);
}

void salonFloorBoards(cairo_t* cr, const Look& look)
{
    // The clip keeps the fanned board lines, which run well past the canvas at their outer ends,
    // from spilling onto the wall. The restore at the end removes it.
    cairo_save(cr);
    cairo_rectangle(cr, 0, salonFloor, W, H - salonFloor);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, salonFloor, 0, H);
    addStop(g, 0, look(hex(0xB88458)));
    addStop(g, 1, look(hex(0xD09A68)));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // boards running into the room, toward a point above the middle
    const double vx = 512, vy = -260;
    // All of the floor's random ends and tints come from this one generator in a fixed order.
    // Adding or removing a draw changes every board after it.
    Rng rng(8001);
    const int boards = 26;
    for (int i = -boards; i <= boards; ++i) {
        // The factor here reduces to 1, so the tops sit 26 px apart along the floor line. The
        // bottoms spread by (768+260)/(470+260) ≈ 1.41, about 36.6 px apart, fanning from (512,
        // -260). With i from -26 to 26 the tops run from x -164 to 1188, past both edges.
        const double xTop = vx + i * 26 * (salonFloor - vy) / (salonFloor - vy);
        const double xBottom = vx + i * 26 * (H - vy) / (salonFloor - vy);
        cairo_move_to(cr, xTop, salonFloor);
        cairo_line_to(cr, xBottom, H);
        setColor(cr, look(hex(0x8A5A34)), 0.55);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        // a few board ends, staggered
        for (int k = 0; k < 2; ++k) {
            // t picks a height down the floor. xl is where this board line crosses that height,
            // and xr adds one board's width at that depth: 26 px at the floor line, about 36.6 px
            // at the bottom edge.
            const double t = rng.next();
            const double y = salonFloor + t * (H - salonFloor);
            const double xl = xTop + (xBottom - xTop) * t;
            const double xr = xl + 26 * (y - vy) / (salonFloor - vy);
            cairo_move_to(cr, xl, y);
            cairo_line_to(cr, xr, y);
            setColor(cr, look(hex(0x8A5A34)), 0.45);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        // About half the boards get a faint tint. xTop + 26 and xb2 are exactly the next board
        // line's top and bottom, so the quad covers one board. The second chance call is drawn
        // only when the first passes, so how many values this loop takes varies.
        if (rng.chance(0.5)) { // a slightly different plank tone
            const double xb2 = xBottom + 26 * (H - vy) / (salonFloor - vy);
            cairo_move_to(cr, xTop, salonFloor);
            cairo_line_to(cr, xTop + 26, salonFloor);
            cairo_line_to(cr, xb2, H);
            cairo_line_to(cr, xBottom, H);
            cairo_close_path(cr);
            setColor(cr, look(rng.chance(0.5) ? hex(0xE0B080) : hex(0xA87448)), 0.18);
            cairo_fill(cr);
        }
    }
    // the floor's sheen near the window, darker under the wall
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, salonFloor, 0, H);
    // Darkens the far edge of the floor under the wall and fades to nothing 35% of the way down,
    // about y 574.
    addStop(shade, 0, pal::cocoa, 0.25);
    addStop(shade, 0.35, pal::cocoa, 0.0);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    lightPool(cr, 820, 560, 260, 60, hex(0xFFF4D6), 0.25);
    cairo_restore(cr);
}

// cx 234 is the stage centre, and every piece of the mirror, sconces and stage is placed relative
// to it.
void mirrorAndStage(cairo_t* cr, const Look& look)
{
    const double cx = 234;
    // the tall arched mirror behind the dog
    auto arch = [&](double x0, double x1, double top, double bottom) {
        // Builds a closed arch: straight sides up to a semicircle of radius half the width. Called
        // twice with the same centre height (64+158 = 82+140 = 222), so the gold frame is an even
        // 18 px band around both the sides and the curve.
        const double r = (x1 - x0) / 2;
        cairo_move_to(cr, x0, bottom);
        cairo_line_to(cr, x0, top + r);
        cairo_arc(cr, (x0 + x1) / 2, top + r, r, M_PI, 2 * M_PI);
        cairo_line_to(cr, x1, bottom);
        cairo_close_path(cr);
    };
    // Outer arch filled gold first. The glass arch drawn next covers all but the frame band.
    arch(cx - 158, cx + 158, 64, 470);
    fillLit(cr, look, hex(0xD9AE4E), 64, 470, 2.4, 0.35, 0.2);
    arch(cx - 140, cx + 140, 82, 470);
    cairo_pattern_t* glass = cairo_pattern_create_linear(cx - 140, 82, cx + 140, 470);
    addStop(glass, 0, look(hex(0xE6F2F4)));
    addStop(glass, 0.5, look(hex(0xC6DEE4)));
    addStop(glass, 1, look(hex(0xA8C6D0)));
    cairo_set_source(cr, glass);
    // The fill keeps the glass path so the same outline can be stroked right after.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    setColor(cr, pal::cocoa, 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Clipped to the glass so the shine bands stop at the arch. The first band is 26 px wide at
    // 0.3 alpha, the second 12 px at 0.2; both slant up to the right by 150 px.
    cairo_save(cr);
    arch(cx - 140, cx + 140, 82, 470);
    cairo_clip(cr);
    for (int i = 0; i < 2; ++i) { // shine
        const double sx = cx - 90 + i * 60;
        cairo_move_to(cr, sx, 470);
        cairo_line_to(cr, sx + 150, 82);
        cairo_line_to(cr, sx + 150 + 26 - i * 14, 82);
        cairo_line_to(cr, sx + 26 - i * 14, 470);
        cairo_close_path(cr);
        setColor(cr, pal::white, 0.3 - i * 0.1);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // gold flourishes and a bow on the frame's crown
    for (int side : {-1, 1}) {
        // Each curl is stroked twice on the same path, wide and dark then narrow and gold, giving
        // a gold line with a dark outline.
        cairo_move_to(cr, cx, 66);
        cairo_curve_to(cr, cx + side * 24, 44, cx + side * 52, 56, cx + side * 44, 74);
        setColor(cr, pal::cocoa, 0.8);
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        setColor(cr, look(hex(0xE9C46A)));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // Both bow loops stay in one path and are filled together by the single fillLit call after the
    // loop.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx, 60);
        cairo_line_to(cr, cx + side * 26, 46);
        cairo_line_to(cr, cx + side * 26, 74);
        cairo_close_path(cr);
    }
    fillLit(cr, look, hex(0xE0473B), 46, 74, 1.6);
    cairo_arc(cr, cx, 60, 7, 0, 2 * M_PI);
    fillFlat(cr, look, hex(0xC0302A), 1.4);
    // sconces either side of the mirror, lit
    for (double sx : {cx - 196, cx + 196}) {
        // The glow is painted before the lamp's cup and shade so it sits behind them.
        glowSpot(cr, sx, 190, 90, hex(0xFFE2A0), 0.45);
        cairo_move_to(cr, sx - 12, 214);
        cairo_line_to(cr, sx + 12, 214);
        cairo_line_to(cr, sx + 6, 232);
        cairo_line_to(cr, sx - 6, 232);
        cairo_close_path(cr);
        fillLit(cr, look, hex(0xD9AE4E), 214, 232, 1.4);
        cairo_move_to(cr, sx - 14, 212);
        cairo_curve_to(cr, sx - 14, 180, sx + 14, 180, sx + 14, 212);
        cairo_close_path(cr);
        setColor(cr, hex(0xFFF2D0));
        cairo_fill_preserve(cr);
        setColor(cr, pal::cocoa, 0.7);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // warm light gathered behind where the dog stands
    glowSpot(cr, cx, 400, 230, hex(0xFFF0C8), 0.3);
    // the round stage with its plush top
    groundShadow(cr, look, cx, 566, 200, 30, 0.35);
    // The stage skirt is drawn first and its top edge is then covered by the plush ellipse, so the
    // order of these two fills sets which one shows in front.
    cairo_move_to(cr, cx - 176, 548);
    cairo_line_to(cr, cx - 176, 566);
    cairo_curve_to(cr, cx - 176, 600, cx + 176, 600, cx + 176, 566);
    cairo_line_to(cr, cx + 176, 548);
    cairo_close_path(cr);
    fillLit(cr, look, hex(0xF3E2C4), 548, 592, 2, 0.1, 0.25);
    // Scallops follow the skirt's curved lower edge: y is 578 at the centre (i 0) and 566 at the
    // ends (i ±6). Each arc from 0 to π draws only the lower half of a small circle.
    for (int i = -6; i <= 6; ++i) { // scallops on the skirt
        const double sx = cx + i * 26;
        cairo_arc(cr, sx, 566 + (1 - (i * i) / 36.0) * 12, 6, 0, M_PI);
        setColor(cr, look(hex(0xD9AE4E)));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
    ellipse(cr, cx, 548, 176, 32);
    fillLit(cr, look, hex(0xC0404A), 516, 580, 2, 0.2, 0.15);
    ellipse(cr, cx, 546, 150, 24);
    setColor(cr, look(hex(0xE9C46A)), 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    lightPool(cr, cx, 544, 140, 20, hex(0xFFF0C8), 0.3);
}

// A soft figure, blurred, as seen through frosted glass.
void silhouette(cairo_t* cr, Waiting who, double cx, double feetY)
{
    // Every piece of the figure goes into one path and is filled once at 0.62 alpha, so overlaps
    // such as the ponytail over the head do not darken. The soft layer's box, 300 by 400 px,
    // covers the head top at feetY - 334 down to the feet. The girl gets a ponytail and dress; any
    // other value gets the cap and trousers.
    softLayer(cr, cx - 150, feetY - 380, 300, 400, 2, 5, [&](cairo_t* c) {
        // head, neck, shoulders and body
        cairo_arc(c, cx, feetY - 300, 34, 0, 2 * M_PI);
        // Starts a new subpath so the rounded body is not joined to the head circle by a stray
        // line.
        cairo_new_sub_path(c);
        roundedRect(c, cx - 62, feetY - 258, 124, 160, 40);
        if (who == Waiting::girl) {
            // a ponytail and a dress
            ellipse(c, cx + 34, feetY - 300, 16, 30);
            cairo_new_sub_path(c);
            cairo_move_to(c, cx - 58, feetY - 150);
            cairo_line_to(c, cx + 58, feetY - 150);
            cairo_line_to(c, cx + 84, feetY - 30);
            cairo_line_to(c, cx - 84, feetY - 30);
            cairo_close_path(c);
        } else {
            // a cap's peak and trousers
            ellipse(c, cx + 16, feetY - 326, 40, 10);
            cairo_new_sub_path(c);
            roundedRect(c, cx - 50, feetY - 120, 44, 120, 16);
            cairo_new_sub_path(c);
            roundedRect(c, cx + 6, feetY - 120, 44, 120, 16);
        }
        cairo_set_source_rgba(c, 0.32, 0.38, 0.46, 0.62);
        cairo_fill(c);
    });
}

void salonRightSide(cairo_t* cr, const Look& look, Waiting who)
{
    // shelves of shampoos and folded towels
    for (int i = 0; i < 3; ++i) {
        // Three shelves 70 px apart. On each shelf, the slot where (i + k) % 3 is 2 holds towels,
        // which gives one stack on the first two shelves and two on the last. Bottle colours cycle
        // with (i + k) % 4.
        const double sy = 140 + i * 70;
        cairo_rectangle(cr, 452, sy, 150, 8);
        fillLit(cr, look, hex(0xB0835A), sy, sy + 8, 1.4);
        for (int k = 0; k < 4; ++k) {
            const Rgb bottles[] = {hex(0x7EC8E3), hex(0xF4A9C0), hex(0xF7DE71), hex(0x9ACB7A)};
            const double bx = 466 + k * 36;
            if ((i + k) % 3 == 2) { // a stack of towels
                for (int t = 0; t < 3; ++t) {
                    roundedRect(cr, bx - 14, sy - 12 - t * 11, 28, 11, 4);
                    fillLit(cr, look, t % 2 ? hex(0xF6EBD9) : hex(0xBFDCCB), sy - 12 - t * 11, sy - 1 - t * 11, 1.2);
                }
            } else {
                roundedRect(cr, bx - 9, sy - 40, 18, 40, 5);
                fillLit(cr, look, bottles[(i + k) % 4], sy - 40, sy, 1.2, 0.3, 0.15);
                cairo_rectangle(cr, bx - 4, sy - 48, 8, 8);
                fillFlat(cr, look, pal::white, 1);
                cairo_rectangle(cr, bx - 6, sy - 28, 12, 12);
                setColor(cr, look(pal::white), 0.8);
                cairo_fill(cr);
            }
        }
    }
    // the frosted window where the owner waits
    const double wx0 = 650, wx1 = 980, wy0 = 40, wy1 = 338;
    // The white frame is 14 px wider than the glass on every side.
    roundedRect(cr, wx0 - 14, wy0 - 14, wx1 - wx0 + 28, wy1 - wy0 + 28, 10);
    fillLit(cr, look, pal::white, wy0 - 14, wy1 + 14, 2);
    cairo_rectangle(cr, wx0, wy0, wx1 - wx0, wy1 - wy0);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, wy0, 0, wy1);
    addStop(g, 0, look(hex(0xBFE2EE)));
    addStop(g, 0.55, look(hex(0xDDEFF0)));
    addStop(g, 1, look(hex(0xE8F0E4)));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_rectangle(cr, wx0, wy0, wx1 - wx0, wy1 - wy0);
    cairo_clip(cr);
    // a blurred garden beyond the glass
    softLayer(cr, wx0, wy0, wx1 - wx0, wy1 - wy0, 2, 4, [&](cairo_t* c) {
        // The garden is drawn in the soft layer and stays inside the window clip set just above.
        hills(c, look.at(0.3), wx0, wx1, wy1 - 60, 16, hex(0x8DC070), 8101, true, wy1);
        for (int i = 0; i < 4; ++i)
            tree(c, look.at(0.2), {wx0 + 40 + i * 90.0, wy1 - 40, 1}, 120, {TreeKind::Round, hex(0x6AA84A)}, 8102 + i);
    });
    // The figure stands at x 820 with its feet at 378, 40 px below the glass, so the clip cuts it
    // off around the hips and only the upper body shows.
    if (who != Waiting::nobody)
        silhouette(cr, who, 820, wy1 + 40);
    // frost on the lower half
    cairo_rectangle(cr, wx0, wy0 + (wy1 - wy0) * 0.45, wx1 - wx0, (wy1 - wy0) * 0.55);
    // The frost covers the glass from 45% of its height (about y 174) down, over the garden and
    // the figure's lower part. It is drawn after them for that reason.
    setColor(cr, pal::white, 0.28);
    cairo_fill(cr);
    cairo_restore(cr);
    // The two mullions at the thirds (x 760 and 870) and the transom at the frost line all go into
    // one path, which the single fillLit below paints.
    for (double x : {wx0 + (wx1 - wx0) / 3, wx0 + 2 * (wx1 - wx0) / 3}) {
        cairo_rectangle(cr, x - 4, wy0, 8, wy1 - wy0);
    }
    cairo_rectangle(cr, wx0, wy0 + (wy1 - wy0) * 0.45 - 4, wx1 - wx0, 8);
    fillLit(cr, look, pal::white, wy0, wy1, 1.2);
    cairo_rectangle(cr, wx0, wy0, wx1 - wx0, wy1 - wy0);
    setColor(cr, pal::cocoa, 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // curtains tied back, and a sill with a plant
    for (int side : {-1, 1}) {
        // side -1 puts the curtain's outer edge 20 px left of the glass and side 1 puts it 20 px
        // right. ex - side·60 then reaches 60 px in toward the window, and the gold tieback sits
        // 20 px in at y 210.
        const double ex = side < 0 ? wx0 - 20 : wx1 + 20;
        cairo_move_to(cr, ex, wy0 - 24);
        cairo_line_to(cr, ex - side * 60, wy0 - 24);
        cairo_curve_to(cr, ex - side * 40, wy0 + 90, ex - side * 10, wy0 + 150, ex - side * 26, wy1 + 10);
        cairo_curve_to(cr, ex - side * 10, wy1 + 40, ex, wy1 + 40, ex + side * 6, wy1 + 40);
        cairo_close_path(cr);
        fillLit(cr, look, hex(0xE38A7A), wy0 - 24, wy1 + 40, 1.8, 0.15, 0.2);
        ellipse(cr, ex - side * 20, wy0 + 170, 14, 6);
        fillFlat(cr, look, pal::gold, 1.2);
    }
    cairo_rectangle(cr, wx0 - 30, wy1 + 14, wx1 - wx0 + 60, 12);
    fillLit(cr, look, pal::white, wy1 + 14, wy1 + 26, 1.6);
    cairo_rectangle(cr, wx0 - 60, wy0 - 30, wx1 - wx0 + 120, 8);
    fillFlat(cr, look, hex(0xB0835A), 1.4);
    // a comfy armchair for the waiting owners, lower right
    const double ax = 860, ay = 560;
    // The armchair is built around (860, 560): back, seat, then arms. The arms are drawn after the
    // seat so they overlap its ends, and the short legs sit at ax ± 90.
    groundShadow(cr, look, ax, ay + 6, 120, 16, 0.3);
    roundedRect(cr, ax - 100, ay - 170, 200, 130, 40);
    fillLit(cr, look, hex(0x6AA88A), ay - 170, ay - 40, 2);
    roundedRect(cr, ax - 110, ay - 80, 220, 70, 20);
    fillLit(cr, look, hex(0x5A9A7A), ay - 80, ay - 10, 2);
    for (int side : {-1, 1}) {
        roundedRect(cr, ax + side * 110 - 24, ay - 110, 48, 100, 20);
        fillLit(cr, look, hex(0x6AA88A), ay - 110, ay - 10, 2);
        cairo_rectangle(cr, ax + side * 90 - 4, ay - 10, 8, 16);
        fillFlat(cr, look, hex(0x7A4E2A), 1.4);
    }
    roundedRect(cr, ax - 40, ay - 120, 80, 40, 14);
    fillLit(cr, look, hex(0xF4A9C0), ay - 120, ay - 80, 1.6);
    pawShape(cr, ax, ay - 100, 1.6, 0);
    setColor(cr, look(pal::white), 0.8);
    cairo_fill(cr);
    // a potted fern in the corner and the dog's bowl
    flowerPot(cr, look, {590, 520, 2.0}, hex(0xB5553C), 8110);
    // The bowl's outer ellipse is filled first, then a smaller dark ellipse 6 px higher shows its
    // food.
    ellipse(cr, 660, 612, 34, 12);
    fillLit(cr, look, hex(0x9C7BD0), 600, 624, 1.6);
    ellipse(cr, 660, 606, 24, 6);
    setColor(cr, look(hex(0x8B5A2B)));
    cairo_fill(cr);
}

void dressUpScene(cairo_t* cr, Waiting who)
{
    // One Look for afternoon light is built here and passed to every painter, so the whole salon
    // shares one hour.
    const Look look{lightAt(Hour::Afternoon)};
    // Order sets overlap: wall, floor, the right side, then mirror and stage over them, and the
    // vignette last over everything.
    salonWall(cr, look);
    salonFloorBoards(cr, look);
    salonRightSide(cr, look, who);
    mirrorAndStage(cr, look);
    vignette(cr, W, H, 0.3);
}

void dressUpRight(Canvas& c, Waiting who)
{
    cairo_save(c.cr);
    // Shifts the scene 433 px left so its right part starts at the canvas origin. Anything left of
    // x 433 lands at negative x and is cut off by the canvas. The restore undoes the shift for the
    // caller.
    cairo_translate(c.cr, -433, 0);
    dressUpScene(c.cr, who);
    cairo_restore(c.cr);
}

// ---------------------------------------------------------------------------
// Jigsaw table: seen from above; the tray at (262, 134) holds the 500 x 500
// board, loose pieces lie on bare wood along the left, bottom and right.

void tablePlanks(cairo_t* cr, Rng& rng)
{
    // 96 px planks: i runs from 0 to 7, so eight planks exactly fill the 768 px height.
    const double plank = 96;
    for (int i = 0; i * plank < H; ++i) {
        const double y = i * plank;
        const Rgb base = mix(hex(0xB07A48), hex(0xC08A56), rng.next());
        cairo_rectangle(cr, 0, y, W, plank);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + plank);
        addStop(g, 0, lighter(base, 0.08));
        addStop(g, 1, darker(base, 0.06));
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        for (int k = 0; k < 9; ++k) { // grain
            const double gy = y + rng.range(6, plank - 6);
            cairo_move_to(cr, 0, gy);
            for (double x = 0; x <= W; x += 64)
                cairo_line_to(cr, x, gy + 3 * std::sin(x * 0.01 + k + i) + rng.range(-1, 1));
            setColor(cr, hex(0x7A4E2A), rng.range(0.12, 0.25));
            cairo_set_line_width(cr, rng.range(0.8, 2));
            cairo_stroke(cr);
        }
        // Each knot is three nested ellipses growing by 6 by 2.6 px per ring, kept 20 px inside
        // the plank.
        for (int k = 0; k < 2; ++k) { // a knot
            const double kx = rng.range(0, W), ky = y + rng.range(20, plank - 20);
            for (int r = 1; r <= 3; ++r) {
                ellipse(cr, kx, ky, 6.0 * r, 2.6 * r);
                setColor(cr, hex(0x6B4226), 0.22);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
        }
        // The 3 px seam starts 1 px above the plank's top edge, so it overlaps the plank above.
        // For the first plank it starts just above the canvas.
        cairo_rectangle(cr, 0, y - 1, W, 3);
        setColor(cr, hex(0x5E3B1A), 0.55);
        cairo_fill(cr);
    }
}

void teacup(cairo_t* cr, double x, double y)
{
    // The cup is seen from above: a 44 px saucer-rim circle, a 36 px inside and a 27 px circle of
    // tea. The handle is an arc stroked dark and wide, then white and narrow.
    groundShadow(cr, Look{lightAt(Hour::Afternoon)}, x + 8, y + 8, 48, 44, 0.35);
    cairo_arc(cr, x, y, 44, 0, 2 * M_PI);
    fillLit(cr, Look{lightAt(Hour::Afternoon)}, pal::white, y - 44, y + 44, 2);
    cairo_arc(cr, x, y, 36, 0, 2 * M_PI);
    setColor(cr, hex(0xF0E8DC));
    cairo_fill(cr);
    cairo_arc(cr, x, y, 27, 0, 2 * M_PI);
    fillLit(cr, Look{lightAt(Hour::Afternoon)}, hex(0xA8602E), y - 27, y + 27, 1.5);
    cairo_arc(cr, x - 8, y - 8, 7, 0, 2 * M_PI);
    setColor(cr, pal::white, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, x + 30, y + 14, 12, -0.6, 1.9);
    setColor(cr, pal::cocoa, 0.8);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::white);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void pencil(cairo_t* cr, double x, double y, double angle)
{
    // The pencil is drawn lying along +x in a translated, rotated frame, so its shadow turns with
    // it. The body runs from -70 to 50, the sharpened tip to 72, the eraser from -82. The 4 px
    // ferrule is drawn last, over the joint.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    groundShadow(cr, Look{lightAt(Hour::Afternoon)}, 4, 6, 80, 8, 0.3);
    cairo_rectangle(cr, -70, -6, 120, 12);
    fillLit(cr, Look{lightAt(Hour::Afternoon)}, hex(0xF2C94C), -6, 6, 1.5);
    cairo_move_to(cr, 50, -6);
    cairo_line_to(cr, 72, 0);
    cairo_line_to(cr, 50, 6);
    cairo_close_path(cr);
    fillFlat(cr, Look{lightAt(Hour::Afternoon)}, hex(0xF0D8B0), 1.5);
    cairo_move_to(cr, 64, -2);
    cairo_line_to(cr, 72, 0);
    cairo_line_to(cr, 64, 2);
    cairo_close_path(cr);
    setColor(cr, hex(0x3A3330));
    cairo_fill(cr);
    cairo_rectangle(cr, -82, -6, 12, 12);
    fillFlat(cr, Look{lightAt(Hour::Afternoon)}, hex(0xF4A9C0), 1.5);
    cairo_rectangle(cr, -72, -6, 4, 12);
    setColor(cr, hex(0xC9D2DA));
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Gallery cork board

cairo_surface_t* corkTile(int size, std::uint32_t seed)
{
    // The caller owns the returned surface and must destroy it. The drawing context is released
    // here, before returning.
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(tile);
    setColor(cr, hex(0xC69460));
    cairo_paint(cr);
    Rng rng(seed);
    // Integer division: a 256 px tile gets 65536 / 28 = 2340 specks. About 45% are mid brown, 35%
    // light, and the rest dark.
    for (int i = 0; i < size * size / 28; ++i) {
        const double x = rng.next() * size, y = rng.next() * size;
        const double r = rng.range(0.6, 2.2);
        const double t = rng.next();
        const Rgb c = t < 0.45 ? hex(0x8E5E32) : t < 0.8 ? hex(0xE0B47E) : hex(0x6E4424);
        // drawn wrapped, so the tile repeats without seams
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                // Each speck is drawn at all nine offsets of ±size. A speck that crosses one edge
                // reappears across the opposite edge, and offsets that fall fully outside the tile
                // draw nothing.
                ellipse(cr, x + dx * size, y + dy * size, r, r * rng.range(0.6, 1.0));
                setColor(cr, c, rng.range(0.35, 0.8));
                cairo_fill(cr);
            }
    }
    cairo_destroy(cr);
    return tile;
}

// ---------------------------------------------------------------------------
// Credits: the show ground at dusk after the final; the podium on the left,
// and a quiet, dark column where the gold lines scroll (centred on x 640).

} // namespace

// The full-width salon with no one at the window. The other three paint only its right part,
// empty, with the boy, or with the girl.
void paintDressUpBack(Canvas& c) { dressUpScene(c.cr, Waiting::nobody); }
void paintDressUpEmpty(Canvas& c) { dressUpRight(c, Waiting::nobody); }
void paintDressUpBoy(Canvas& c) { dressUpRight(c, Waiting::boy); }
void paintDressUpGirl(Canvas& c) { dressUpRight(c, Waiting::girl); }

void paintJigsawTable(Canvas& c)
{
    cairo_t* cr = c.cr;
    Rng rng(8201);
    tablePlanks(cr, rng);
    // warm light from a lamp above the tray
    glowSpot(cr, 512, 380, 620, hex(0xFFE6B0), 0.22);
    // The 500 px board spans x 262 to 762, centred on the 1024 px width, and y 134 to 634. The rim
    // adds 16 px around it.
    const double tx = 262, ty = 134, ts = 500, rim = 16;
    // the tray: a raised rim and a felt bed, shadowed by the rim's lip
    groundShadow(cr, Look{lightAt(Hour::Afternoon)}, tx + ts / 2 + 10, ty + ts / 2 + 14, ts * 0.62, ts * 0.62, 0.35);
    // Rim first, then a 3 px dark inset, then the felt. Each layer covers the middle of the one
    // before.
    roundedRect(cr, tx - rim, ty - rim, ts + 2 * rim, ts + 2 * rim, 12);
    fillWood(cr, tx - rim, ty - rim, tx + ts + rim, ty + ts + rim, 0.3, 0.25);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundedRect(cr, tx - 3, ty - 3, ts + 6, ts + 6, 5);
    setColor(cr, hex(0x4A2E16));
    cairo_fill(cr);
    cairo_rectangle(cr, tx, ty, ts, ts);
    cairo_pattern_t* felt = cairo_pattern_create_radial(tx + ts / 2, ty + ts * 0.4, 40, tx + ts / 2, ty + ts / 2, ts * 0.75);
    addStop(felt, 0, hex(0x3F7A6A));
    addStop(felt, 1, hex(0x2A5448));
    cairo_set_source(cr, felt);
    cairo_fill(cr);
    cairo_pattern_destroy(felt);
    // felt nap, and faint guide lines where the pieces meet
    for (int i = 0; i < 900; ++i) {
        // The nap dots draw from the same generator as the planks, continuing where tablePlanks
        // stopped.
        cairo_arc(cr, tx + rng.next() * ts, ty + rng.next() * ts, rng.range(0.5, 1.4), 0, 2 * M_PI);
        setColor(cr, rng.chance(0.5) ? hex(0x5A9A86) : hex(0x1E4038), 0.35);
        cairo_fill(cr);
    }
    // Three vertical and three horizontal lines at quarter steps (125, 250, 375 px in), each kept
    // 8 px from the felt's edge. All six are stroked once below.
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, tx + i * ts / 4, ty + 8);
        cairo_line_to(cr, tx + i * ts / 4, ty + ts - 8);
        cairo_move_to(cr, tx + 8, ty + i * ts / 4);
        cairo_line_to(cr, tx + ts - 8, ty + i * ts / 4);
    }
    // The dash is cleared right after the stroke; otherwise the bracket lines and the cup's handle
    // would also come out dashed.
    const double dashes[] = {6, 8};
    cairo_set_dash(cr, dashes, 2, 0);
    setColor(cr, hex(0x8CC0AE), 0.18);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Shadows cast by the rim onto the felt: 26 px deep along the top and 20 px along the left
    // edge, both fading to clear.
    cairo_pattern_t* lip = cairo_pattern_create_linear(0, ty, 0, ty + 26);
    addStop(lip, 0, pal::cocoa, 0.5);
    addStop(lip, 1, pal::cocoa, 0);
    cairo_set_source(cr, lip);
    cairo_rectangle(cr, tx, ty, ts, 26);
    cairo_fill(cr);
    cairo_pattern_destroy(lip);
    cairo_pattern_t* side = cairo_pattern_create_linear(tx, 0, tx + 20, 0);
    addStop(side, 0, pal::cocoa, 0.4);
    addStop(side, 1, pal::cocoa, 0);
    cairo_set_source(cr, side);
    cairo_rectangle(cr, tx, ty, 20, ts);
    cairo_fill(cr);
    cairo_pattern_destroy(side);
    // gold corner brackets mark the board
    for (int cx = 0; cx < 2; ++cx)
        for (int cy = 0; cy < 2; ++cy) {
            // sx and sy point each L-shaped bracket into the board from its corner: 30 px arms set
            // 4 px in.
            const double x = tx + cx * ts, y = ty + cy * ts;
            const double sx = cx ? -1 : 1, sy = cy ? -1 : 1;
            cairo_move_to(cr, x + sx * 4, y + sy * 34);
            cairo_line_to(cr, x + sx * 4, y + sy * 4);
            cairo_line_to(cr, x + sx * 34, y + sy * 4);
            setColor(cr, pal::gold, 0.75);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    // a cup of tea and a pencil in the strip above the tray, clear of the pieces
    teacup(cr, 690, 62);
    // The cup (radius 44 at y 62, so at most y 106) and the pencil stay above the rim, which
    // starts at y 118.
    pencil(cr, 400, 60, -0.12);
    vignette(cr, W, H, 0.45);
}

void paintGalleryBoard(Canvas& c)
{
    cairo_t* cr = c.cr;
    // The pattern holds its own reference to the tile, so destroying the pattern and then the
    // surface after the paint is in order.
    cairo_surface_t* tile = corkTile(256, 8301);
    cairo_pattern_t* cork = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(cork, CAIRO_EXTEND_REPEAT);
    cairo_set_source(cr, cork);
    cairo_paint(cr);
    cairo_pattern_destroy(cork);
    cairo_surface_destroy(tile);
    // light from above the board, darker toward the edges
    cairo_pattern_t* light = cairo_pattern_create_radial(450, 300, 60, 450, 380, 720);
    addStop(light, 0, hex(0xFFF0D0), 0.22);
    addStop(light, 0.6, hex(0xFFF0D0), 0.0);
    addStop(light, 1, pal::cocoa, 0.3);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    // the wooden frame, its inner edge casting a shadow on the cork
    const double f = 22;
    // With even-odd filling, the outer and inner rectangles together leave a 22 px ring, which is
    // the frame fillWood paints.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_rectangle(cr, f, f, W - 2 * f, H - 2 * f);
    fillWood(cr, 0, 0, W, H, 0.3, 0.3);
    // Drops any leftover path and restores the default winding rule, so later shapes such as the
    // paws fill without holes where their subpaths overlap.
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Each pass fills the whole inner rectangle with a gradient that is clear past its end stop.
    // Only a strip along one inner edge darkens: 18 px at 0.45 along the top and left, 10 px at
    // 0.25 along the right and bottom.
    for (int side = 0; side < 4; ++side) {
        cairo_pattern_t* g = nullptr;
        if (side == 0)
            g = cairo_pattern_create_linear(0, f, 0, f + 18);
        else if (side == 1)
            g = cairo_pattern_create_linear(f, 0, f + 18, 0);
        else if (side == 2)
            g = cairo_pattern_create_linear(W - f, 0, W - f - 10, 0);
        else
            g = cairo_pattern_create_linear(0, H - f, 0, H - f - 10);
        addStop(g, 0, pal::cocoa, side < 2 ? 0.45 : 0.25);
        addStop(g, 1, pal::cocoa, 0);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, f, f, W - 2 * f, H - 2 * f);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    Rng rng(8302);
    // The grain lines run only along the top band and, mirrored at H - y, the bottom band. Each
    // stays within 3 px of the frame's edges with a tilt of at most 2 px. All twenty are stroked
    // once below.
    for (int i = 0; i < 10; ++i) { // grain along the frame
        const double y = rng.range(3, f - 3);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y + rng.range(-2, 2));
        cairo_move_to(cr, 0, H - y);
        cairo_line_to(cr, W, H - y + rng.range(-2, 2));
    }
    setColor(cr, pal::grain, 0.3);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    roundedRect(cr, 1, 1, W - 2, H - 2, 4);
    roundedRect(cr, f, f, W - 2 * f, H - 2 * f, 2);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // a few spare pins and paw stamps in the margins the cards leave free
    const Rgb pins[] = {hex(0xE0473B), hex(0x3A7AB0), hex(0xF7DE71), hex(0x5FA044)};
    // Pins sit in the side margins. Colours cycle through the four entries, so the fifth pin
    // reuses the red of the first.
    const double pinAt[][2] = {{34, 40}, {34, 720}, {850, 40}, {850, 740}, {846, 380}};
    const Look look{lightAt(Hour::Afternoon)};
    for (int i = 0; i < 5; ++i) {
        const double x = pinAt[i][0], y = pinAt[i][1];
        groundShadow(cr, look, x + 4, y + 5, 8, 5, 0.5);
        cairo_arc(cr, x, y, 6, 0, 2 * M_PI);
        fillLit(cr, look, pins[i % 4], y - 6, y + 6, 1.2, 0.5, 0.2);
    }
    for (int i = 0; i < 6; ++i) {
        // Stamp positions continue the generator after the frame grain, so changing the grain loop
        // moves the stamps.
        pawShape(cr, rng.range(40, 840), rng.range(30, 740), 2.2, rng.range(-0.6, 0.6));
        setColor(cr, hex(0x6E4424), 0.12);
        cairo_fill(cr);
    }
}

} // namespace artgen
