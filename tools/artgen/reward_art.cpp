// The reward screens' furniture: the sash beside the jigsaw, the plank
// under the dress-up screen's button, the gallery's sash, pins and
// highlight frame, and the framed stage of the dog show.
#include "screens.h"
#include "ui_kit.h"

#include <cmath>
#include <tuple>

namespace artgen {

using namespace kit;

namespace {

constexpr const char* demi = "BookmanDemi.ttf";

// A jigsaw piece with a knob on top and on the right, a hollow on the left.
void piecePath(cairo_t* cr, double cx, double cy, double s)
{
    const double h = s / 2, k = s * 0.17;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - h, cy - h);
    cairo_line_to(cr, cx - k, cy - h);
    cairo_arc(cr, cx, cy - h - k * 0.6, k * 1.15, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(cr, cx + h, cy - h);
    cairo_line_to(cr, cx + h, cy - k);
    cairo_arc(cr, cx + h + k * 0.6, cy, k * 1.15, M_PI * 1.3, M_PI * 2.7);
    cairo_line_to(cr, cx + h, cy + h);
    cairo_line_to(cr, cx - h, cy + h);
    cairo_line_to(cr, cx - h, cy + k);
    cairo_arc_negative(cr, cx - h + k * 0.6, cy, k * 1.05, M_PI * 0.7, -M_PI * 0.7);
    cairo_close_path(cr);
}

// A round gold medallion carrying an emblem.
void medallion(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    paintShape(cr, ShapeStyle{pal::gold, 2.5, 0.55}, cx - r, cy - r, cx + r, cy + r);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * M_PI);
    setColor(cr, darker(pal::gold, 0.25));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A prize rosette: pleated ring, a centre with a star, two ribbon tails.
void rosette(cairo_t* cr, double cx, double cy, double r, Rgb ribbon)
{
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * r * 0.15, cy);
        cairo_line_to(cr, cx + side * r * 0.75, cy + r * 2.1);
        cairo_line_to(cr, cx + side * r * 0.45, cy + r * 1.85);
        cairo_line_to(cr, cx + side * r * 0.2, cy + r * 2.2);
        cairo_line_to(cr, cx - side * r * 0.25, cy + r * 0.2);
        cairo_close_path(cr);
        paintShape(cr, ShapeStyle{darker(ribbon, 0.1), 2.0, 0.25}, cx - r, cy, cx + r, cy + r * 2.2);
    }
    cairo_new_path(cr);
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12, rr = i % 2 ? r * 0.86 : r;
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    paintShape(cr, ShapeStyle{ribbon, 2.0, 0.4}, cx - r, cy - r, cx + r, cy + r);
    medallion(cr, cx, cy, r * 0.58);
    star(cr, cx, cy, r * 0.36, lighter(pal::gold, 0.3));
}

} // namespace

// ----------------------------------------------------------------- jigsaw

void paintJigsawSash(Canvas& c)
{
    // Its corner sits at (914, 0): the buttons "back" and "menu" ride on
    // it at (974, 64) and (974, 124), and it slides in with them.
    cairo_t* cr = c.cr;
    fabricSash(c, 10, 100, 690, hex(0xA23B2A));
    medallion(cr, 62, 236, 30);
    piecePath(cr, 60, 239, 26);
    paintShape(cr, ShapeStyle{pal::cream, 2.0, 0.5}, 47, 222, 77, 252);
    for (int i = 0; i < 6; ++i)
        pawPrint(cr, 60 + (i % 2 ? 10 : -10), 330 + i * 56, 1.6, i % 2 ? 0.25 : -0.25, pal::gold, 0.28);
}

void paintJigsawPlay(Canvas& c) { buttonStrip(c, {face::go, "Play", Glyph::None, 0.42}); }
void paintSashMenu(Canvas& c) { buttonStrip(c, {face::plain, "Menu", Glyph::None, 0.4}); }

// ----------------------------------------------------------------- dress-up

void paintDressPanel(Canvas& c)
{
    // Handle (240, 0): its top-right corner at (1024, 700). The "play"
    // button sits on it at (904, 734).
    cairo_t* cr = c.cr;
    softShadow(c, roundedPath, 8, 8, 260, 58, 18, 0, 2, 4, 0.45);
    plank(cr, 8, 6, 260, 58, 18, true);
    brassNail(cr, 22, 35, 4);
}

void paintDressPlay(Canvas& c) { buttonStrip(c, {face::go, "Play", Glyph::None, 0.44}); }

// ----------------------------------------------------------------- gallery

void paintGallerySash(Canvas& c)
{
    // Its corner sits at (874, 0). The text buttons "play" and "menu" are
    // written in gold on the two dark plates, centred on (955, 72) and
    // (955, 136).
    cairo_t* cr = c.cr;
    fabricSash(c, 12, 138, 680, hex(0x2F5D8A));
    for (double y : {72.0, 136.0}) {
        softShadow(c, roundedPath, 23, y - 22, 116, 44, 10, 0, 2, 4, 0.5);
        plank(cr, 23, y - 22, 116, 44, 10, true);
        darkInset(cr, 28, y - 17, 106, 34, 7, board);
    }
    rosette(cr, 81, 250, 34, hex(0xC8453A));
    for (auto [x, y, r] : {std::tuple{48.0, 380.0, 9.0}, {112.0, 430.0, 7.0}, {62.0, 500.0, 6.0},
                           {104.0, 560.0, 8.0}, {70.0, 620.0, 5.0}})
        star(cr, x, y, r, pal::gold);
}

namespace {

// A push-pin seen from above at an angle: head at (hx, hy), point at
// (px, py); the shadow falls down and to the right.
void pushPin(Canvas& c, double hx, double hy, double px, double py, Rgb colour)
{
    cairo_t* cr = c.cr;
    struct Head {
        double x, y;
    };
    const Head shadowAt{hx + 8, hy + 9};
    softShadowOf(
        c,
        [](cairo_t* k, const void* u) {
            const auto* h = static_cast<const Head*>(u);
            ellipse(k, h->x, h->y, 10, 8);
            cairo_fill(k);
        },
        &shadowAt, 0, 0, 4, 0.45);
    // The needle: a short silver stroke from under the head to the point.
    cairo_move_to(cr, hx + (px - hx) * 0.35, hy + (py - hy) * 0.35);
    cairo_line_to(cr, px, py);
    edgedStroke(cr, hex(0xC9D3DA), 2, 1);
    // Collar and dome.
    cairo_new_path(cr);
    ellipse(cr, hx + (px - hx) * 0.2, hy + (py - hy) * 0.2 + 2, 7, 5);
    paintShape(cr, ShapeStyle{darker(colour, 0.25), 1.5, 0.3}, hx - 8, hy - 4, hx + 8, hy + 8);
    cairo_new_path(cr);
    ellipse(cr, hx, hy, 11, 9.5);
    paintShape(cr, ShapeStyle{colour, 2.0, 0.75}, hx - 11, hy - 9.5, hx + 11, hy + 9.5);
}

} // namespace

// Handle (34, 28): the point, for cards left of the middle.
void paintPinLeft(Canvas& c) { pushPin(c, 16, 13, 34, 28, hex(0xD9453A)); }
// Handle (0, 32): the point, for cards on the right half.
void paintPinRight(Canvas& c) { pushPin(c, 22, 14, 1, 31, hex(0x3F7FC0)); }

void paintCardHighlight(Canvas& c)
{
    // Handle (68, 20); the 128 x 150 card it lights lies at (4, 2)-(132, 152).
    cairo_t* cr = c.cr;
    for (int i = 3; i >= 0; --i) {
        roundedRect(cr, 4 - i, 2 - std::min(i, 2), 128 + 2 * i, 150 + i + std::min(i, 2), 6 + i);
        setColor(cr, pal::gold, i == 0 ? 1.0 : 0.5 - i * 0.12);
        cairo_set_line_width(cr, i == 0 ? 3 : 2);
        cairo_stroke(cr);
    }
    roundedRect(cr, 7, 5, 122, 144, 4);
    setColor(cr, pal::white, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A little gold star hangs under the card: this one is won.
    star(cr, 68, 160, 8, pal::gold);
}

// ----------------------------------------------------------------- dog show

void paintShowPanel(Canvas& c)
{
    // Centred on (512, 384): corner (192, 64). The dog's name is written
    // in gold at y 90 (here 26) on the plate; the dressed dog is centred on
    // (512, 324) (here 320, 260) and stands on the podium; OK at (512, 646)
    // sits on the deep bottom rail of the frame.
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height;
    softShadow(c, roundedPath, 10, 10, w - 20, h - 24, 26, 0, 4, 6, 0.55);

    // The stage inside the frame: wall, bunting, floor, spotlight.
    cairo_save(cr);
    roundedRect(cr, 40, 40, w - 80, h - 92, 14);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    fillLinear(cr, 0, 40, 0, 460, {{0, hex(0x9FD0DF)}, {1, hex(0xE9F4F2)}}, false);
    for (int i = 0; i < 14; ++i) {
        cairo_rectangle(cr, 40 + i * 40, 40, 20, 420);
        setColor(cr, pal::white, 0.12);
        cairo_fill(cr);
    }
    // Bunting in two swags under the name plate.
    const Rgb flags[5] = {pal::sunset, pal::sky, pal::leaf, pal::gold, hex(0xE06A9A)};
    for (int swag = 0; swag < 2; ++swag) {
        const double x0 = swag ? 320 : 40, x1 = swag ? 600 : 320;
        cairo_move_to(cr, x0, 96);
        cairo_curve_to(cr, x0 + 90, 136, x1 - 90, 136, x1, 96);
        setColor(cr, pal::cocoa, 0.8);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        for (int k = 1; k < 8; ++k) {
            const double t = k / 8.0, mt = 1 - t;
            const double x = mt * mt * mt * x0 + 3 * mt * mt * t * (x0 + 90) + 3 * mt * t * t * (x1 - 90) + t * t * t * x1;
            const double y = mt * mt * mt * 96 + 3 * mt * mt * t * 136 + 3 * mt * t * t * 136 + t * t * t * 96;
            cairo_new_path(cr);
            cairo_move_to(cr, x - 11, y);
            cairo_line_to(cr, x + 11, y);
            cairo_line_to(cr, x, y + 24);
            cairo_close_path(cr);
            paintShape(cr, ShapeStyle{flags[(k + swag * 3) % 5], 1.5, 0.3}, x - 11, y, x + 11, y + 24);
        }
    }
    // Wooden floor boards running back.
    cairo_rectangle(cr, 0, 440, w, h);
    fillWood(cr, 0, 440, 0, h, 0.15, 0.35);
    cairo_new_path(cr);
    for (int i = -6; i <= 6; ++i) {
        cairo_move_to(cr, w / 2 + i * 30, 440);
        cairo_line_to(cr, w / 2 + i * 90, h);
    }
    setColor(cr, pal::grain, 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Spotlight from above onto the podium.
    cairo_move_to(cr, 270, 40);
    cairo_line_to(cr, 370, 40);
    cairo_line_to(cr, 520, 440);
    cairo_line_to(cr, 120, 440);
    cairo_close_path(cr);
    fillLinear(cr, 0, 40, 0, 440, {{0, pal::white, 0.35}, {1, pal::white, 0.08}}, false);
    cairo_restore(cr);

    // The podium: a drum with a red carpet top.
    cairo_new_path(cr);
    cairo_move_to(cr, 140, 412);
    cairo_line_to(cr, 140, 456);
    cairo_curve_to(cr, 140, 496, 500, 496, 500, 456);
    cairo_line_to(cr, 500, 412);
    cairo_close_path(cr);
    paintShape(cr, ShapeStyle{hex(0xC8453A), 2.5, 0.2}, 140, 412, 500, 486);
    cairo_move_to(cr, 140, 448);
    cairo_curve_to(cr, 140, 488, 500, 488, 500, 448);
    setColor(cr, pal::gold, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    ellipse(cr, 320, 412, 180, 30);
    fillRadial(cr, 300, 404, 10, 320, 412, 180, {{0, lighter(hex(0xC8453A), 0.25)}, {1, darker(hex(0xC8453A), 0.15)}});
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    ellipse(cr, 320, 412, 168, 24);
    setColor(cr, pal::gold, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    // The gilt frame, with a bead moulding inside.
    cairo_new_path(cr);
    roundedRect(cr, 12, 10, w - 24, h - 24, 26);
    roundedRect(cr, 40, 40, w - 80, h - 92, 14);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillLinear(cr, 0, 0, w, h, {{0, lighter(pal::gold, 0.35)}, {0.45, hex(0xD9B44A)}, {1, hex(0x9C7424)}});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, 20, 18, w - 40, h - 40, 20);
    setColor(cr, pal::white, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = 0; i < 36; ++i) {
        const double t = i / 36.0, x = 56 + t * (w - 112);
        // Beads along the top and bottom rails, clear of the OK button.
        for (double y : {30.0, h - 34.0}) {
            if (y > h / 2 && x > 230 && x < 410)
                continue;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 2.6, 0, 2 * M_PI);
            setColor(cr, lighter(pal::gold, 0.5));
            cairo_fill_preserve(cr);
            setColor(cr, hex(0x8A6420), 0.8);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    }

    // The name plate across the top of the frame.
    softShadow(c, roundedPath, 150, 14, 340, 62, 12, 0, 3, 4, 0.5);
    plank(cr, 150, 14, 340, 62, 12, true);
    darkInset(cr, 160, 21, 320, 48, 9, board);
    for (double x : {156.0, 484.0}) brassNail(cr, x, 45, 3.5);
    rosette(cr, 560, 110, 28, hex(0x2F5D8A));
    for (auto [x, y, r] : {std::tuple{80.0, 160.0, 10.0}, {110.0, 210.0, 6.0}, {540.0, 230.0, 7.0}})
        star(cr, x, y, r, pal::gold);
}

} // namespace artgen
