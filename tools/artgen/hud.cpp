// The play screen's panels and counters: wooden boards with a paper face,
// sunset ribbons with gold text areas, the power-up roll with its six tool
// buttons, the clock and the glass time tube, the mode emblems and the tool
// cursors.
#include "hud.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace artgen {

namespace {

constexpr double kPi = M_PI;

Rgb greyed(Rgb c)
{
    const double l = 0.30 * c.r + 0.59 * c.g + 0.11 * c.b;
    return mix(c, Rgb{l, l, l}, 0.8);
}

// A wooden board with grain running along it and a cocoa rim.
void woodBoard(cairo_t* cr, double x, double y, double w, double h, double r, bool horizontal = true)
{
    // The coordinates given to fillWood run across the board's height when horizontal and across
    // its width when vertical, the same axis along which the grain lines below are spaced.
    roundedRect(cr, x, y, w, h, r);
    if (horizontal)
        fillWood(cr, 0, y, 0, y + h, 0.25, 0.3, 0.45);
    else
        fillWood(cr, x, 0, x + w, 0, 0.25, 0.3, 0.45);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The grain is clipped to a rect 2 px inside the rim, so the wavy lines never cross the cocoa
    // edge; the restore after the stroke drops the clip before the bevel is drawn.
    cairo_save(cr);
    roundedRect(cr, x + 2, y + 2, w - 4, h - 4, std::max(1.0, r - 2));
    cairo_clip(cr);
    // One grain line for every 7 px across the board, truncated: h = 60 gives 8 bands and 7 lines
    // spaced 7.5 px apart. A board under 14 px gives at most 1 band and no lines at all.
    const int lines = horizontal ? static_cast<int>(h / 7) : static_cast<int>(w / 7);
    for (int i = 1; i < lines; ++i) {
        if (horizontal) {
            const double yy = y + i * h / lines;
            cairo_move_to(cr, x, yy);
            // The control points shift by sin and cos of the line index, so each line wavers
            // differently, yet the same board comes out the same on every run.
            cairo_curve_to(cr, x + w * 0.3, yy + 2.5 * std::sin(i * 1.7), x + w * 0.7, yy - 2.5 * std::cos(i * 1.3),
                           x + w, yy + std::sin(i));
        } else {
            const double xx = x + i * w / lines;
            cairo_move_to(cr, xx, y);
            cairo_curve_to(cr, xx + 2.5 * std::sin(i * 1.7), y + h * 0.3, xx - 2.5 * std::cos(i * 1.3), y + h * 0.7,
                           xx + std::sin(i), y + h);
        }
    }
    // Every grain line is stroked in this one call, at 28% opacity.
    setColor(cr, pal::grain, 0.28);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_restore(cr);
    // A thin light bevel along the top edge.
    roundedRect(cr, x + 3.5, y + 3.5, w - 7, h - 7, std::max(1.0, r - 3));
    setColor(cr, pal::white, 0.18);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// A sunset ribbon band with folded ends and a darker text area in the middle.
void ribbon(cairo_t* cr, double x0, double y0, double x1, double y1, double notch)
{
    // The ribbon's ends are folded inwards: each side runs to a point `notch` px in from its end
    // at mid height, so with notch 14 the right end's point sits at x1 - 14.
    const double my = (y0 + y1) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y0);
    cairo_line_to(cr, x1 - notch, my);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x0, y1);
    cairo_line_to(cr, x0 + notch, my);
    cairo_close_path(cr);
    paintShape(cr, ShapeStyle{pal::sunset, 2.0, 0.25}, x0, y0, x1, y1);
    // Stitching along both edges.
    cairo_set_dash(cr, std::array<double, 2>{4, 3}.data(), 2, 0);
    // The stitching starts notch + 4 px in from each end and 4 px in from the edges, so it stays
    // clear of the folds.
    cairo_move_to(cr, x0 + notch + 4, y0 + 4);
    cairo_line_to(cr, x1 - notch - 4, y0 + 4);
    cairo_move_to(cr, x0 + notch + 4, y1 - 4);
    cairo_line_to(cr, x1 - notch - 4, y1 - 4);
    setColor(cr, lighter(pal::gold, 0.3), 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A plate for the gold HUD texts: deep cocoa-brown with a gold rim, dark
// enough that the gold caption colour reads at 7:1 or better on it.
void textPlate(cairo_t* cr, double x, double y, double w, double h)
{
    // A radius of half the height makes pill ends: h = 28 gives radius 14. cairo holds its own
    // reference to the source, so the pattern can be destroyed right after the fill.
    roundedRect(cr, x, y, w, h, h / 2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    addStop(p, 0, darker(pal::sunset, 0.92));
    addStop(p, 1, darker(pal::sunset, 0.82));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, pal::gold, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Builds, without filling, a star of 2 * points vertices spaced 180 / points degrees apart,
// alternating outer radius ro (even i) and inner ri (odd i). With cairo's y pointing down, rot =
// -90 puts the first tip straight up; 5 points gives 10 vertices 36 degrees apart.
void star(cairo_t* cr, double cx, double cy, double ro, double ri, int points, double rot = -90)
{
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = (rot + i * 180.0 / points) * kPi / 180;
        const double r = (i % 2) ? ri : ro;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// A small breakable-cell icon (cracked glass square) and a jigsaw piece icon.
void tileIcon(cairo_t* cr, double cx, double cy, double s)
{
    // A rounded square of side s, corner radius 0.18 s, with a crack made of a bent line from the
    // upper left through the centre to the upper right and a branch running down from the centre.
    roundedRect(cr, cx - s / 2, cy - s / 2, s, s, s * 0.18);
    paintShape(cr, ShapeStyle{lighter(pal::sky, 0.2), 2.0, 0.6}, cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2);
    // The crack is stroked as a fresh path, after paintShape has drawn the square.
    cairo_move_to(cr, cx - s * 0.3, cy - s * 0.25);
    cairo_line_to(cr, cx - s * 0.02, cy + s * 0.02);
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.12);
    cairo_move_to(cr, cx - s * 0.02, cy + s * 0.02);
    cairo_line_to(cr, cx + s * 0.08, cy + s * 0.32);
    setColor(cr, pal::white, 0.9);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// Builds the outline of a square of side s with round tabs of radius k = 0.16 s (s = 24 gives h =
// 12, k = 3.84). The arc directions choose the bulge: the negative arc from pi to 0 bulges up out
// of the top edge, the arc from -pi/2 to pi/2 bulges right, the negative arc from pi/2 to -pi/2
// bulges left, and the bottom stays straight.
void pieceShape(cairo_t* cr, double cx, double cy, double s)
{
    const double h = s / 2, k = s * 0.16;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - h, cy - h);
    cairo_line_to(cr, cx - k, cy - h);
    cairo_arc_negative(cr, cx, cy - h, k, kPi, 0);
    cairo_line_to(cr, cx + h, cy - h);
    cairo_line_to(cr, cx + h, cy - k);
    cairo_arc(cr, cx + h, cy, k, -kPi / 2, kPi / 2);
    cairo_line_to(cr, cx + h, cy + h);
    cairo_line_to(cr, cx - h, cy + h);
    cairo_line_to(cr, cx - h, cy + k);
    cairo_arc_negative(cr, cx - h, cy, k, kPi / 2, -kPi / 2);
    cairo_close_path(cr);
}

void pieceIcon(cairo_t* cr, double cx, double cy, double s)
{
    // The full-size piece is painted, then the same outline at 0.78 scale is stroked in gold
    // inside it.
    pieceShape(cr, cx, cy, s);
    paintShape(cr, ShapeStyle{pal::cream, 2.0, 0.5}, cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2);
    pieceShape(cr, cx, cy, s * 0.78);
    setColor(cr, pal::gold, 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

// ----------------------------------------------------------------- tool icons

// Each icon is drawn into a 64 x 64 cell around (32, 32).
void iconHammer(cairo_t* cr)
{
    // The hammer is drawn upright around the origin and turned -0.7 rad about (32, 33); the head
    // comes after the handle so it covers the handle's top end, and the restore undoes the
    // transform for the caller.
    cairo_save(cr);
    cairo_translate(cr, 32, 33);
    cairo_rotate(cr, -0.7);
    roundedRect(cr, -3.5, -6, 7, 28, 3);
    paintShape(cr, ShapeStyle{pal::wood, 1.5, 0.3}, -3.5, -6, 3.5, 22);
    roundedRect(cr, -14, -16, 28, 12, 3);
    paintShape(cr, ShapeStyle{hex(0xA7B4BE), 1.5, 0.7}, -14, -16, 14, -4);
    cairo_restore(cr);
}

void iconCrossfire(cairo_t* cr)
{
    // The same double-headed arrow is drawn twice, turned -45 and +45 degrees about the cell
    // centre, making an X; the k = 1 arrow lies on top.
    for (int k = 0; k < 2; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 32, 32);
        cairo_rotate(cr, k ? kPi / 4 : -kPi / 4);
        cairo_new_path(cr);
        // A double-headed arrow.
        cairo_move_to(cr, -20, 0);
        cairo_line_to(cr, -12, -8);
        cairo_line_to(cr, -12, -3);
        cairo_line_to(cr, 12, -3);
        cairo_line_to(cr, 12, -8);
        cairo_line_to(cr, 20, 0);
        cairo_line_to(cr, 12, 8);
        cairo_line_to(cr, 12, 3);
        cairo_line_to(cr, -12, 3);
        cairo_line_to(cr, -12, 8);
        cairo_close_path(cr);
        paintShape(cr, ShapeStyle{k ? pal::sunset : hex(0xE8604C), 1.5, 0.4}, -20, -8, 20, 8);
        cairo_restore(cr);
    }
}

void iconDice(cairo_t* cr)
{
    roundedRect(cr, 16, 16, 32, 32, 7);
    paintShape(cr, ShapeStyle{pal::cream, 1.8, 0.6}, 16, 16, 48, 48);
    // The pip positions of a five face, 8 px either side of the centre.
    const double pips[5][2] = {{24, 24}, {40, 24}, {32, 32}, {24, 40}, {40, 40}};
    for (auto& p : pips) {
        // The new path drops any current point, so cairo_arc starts each pip without a joining
        // line from it.
        cairo_new_path(cr);
        cairo_arc(cr, p[0], p[1], 3.2, 0, 2 * kPi);
        setColor(cr, hex(0xC0392B));
        cairo_fill(cr);
    }
}

void iconShuffle(cairo_t* cr)
{
    // Two S-curves, the second mirrored top to bottom by the scale(1, -1), each with an arrowhead
    // at its end.
    for (int k = 0; k < 2; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 32, 32);
        if (k) cairo_scale(cr, 1, -1);
        cairo_new_path(cr);
        cairo_move_to(cr, -20, -10);
        cairo_curve_to(cr, -4, -10, 2, 10, 12, 10);
        setColor(cr, pal::cocoa);
        cairo_set_line_width(cr, 8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // stroke_preserve keeps the curve so a 4.5 px coloured line is stroked over the 8 px cocoa
        // one, leaving a dark outline.
        cairo_stroke_preserve(cr);
        setColor(cr, k ? pal::sky : pal::leaf);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
        cairo_new_path(cr);
        // The head is a triangle with its tip at (21, 10), just past where the curve ends at (12,
        // 10).
        cairo_move_to(cr, 10, 3);
        cairo_line_to(cr, 21, 10);
        cairo_line_to(cr, 10, 17);
        cairo_close_path(cr);
        paintShape(cr, ShapeStyle{k ? pal::sky : pal::leaf, 1.5, 0.3}, 10, 3, 21, 17);
        cairo_restore(cr);
    }
}

void iconWand(cairo_t* cr)
{
    cairo_save(cr);
    cairo_translate(cr, 32, 32);
    // The stick is drawn upright and turned 0.75 rad about the centre; the white square at y
    // 18..24 caps the far end of the 28 px stick.
    cairo_rotate(cr, 0.75);
    roundedRect(cr, -3, -4, 6, 28, 2.5);
    paintShape(cr, ShapeStyle{hex(0x6B4A8A), 1.5, 0.4}, -3, -4, 3, 24);
    roundedRect(cr, -3, 18, 6, 6, 2);
    setColor(cr, pal::white);
    cairo_fill(cr);
    cairo_restore(cr);
    // The star is drawn after the restore, in the cell's own coordinates: centred on (24, 22) with
    // outer radius 12, so its box is 12..36 by 10..34.
    star(cr, 24, 22, 12, 5, 5);
    paintShape(cr, ShapeStyle{pal::gold, 1.5, 0.6}, 12, 10, 36, 34);
}

void iconNeedle(cairo_t* cr)
{
    // A red thread loop and a silver needle across it.
    cairo_new_path(cr);
    // The thread is stroked twice, 5 px cocoa and then 2.5 px red on the same path, for an
    // outline.
    cairo_move_to(cr, 40, 18);
    cairo_curve_to(cr, 58, 20, 52, 46, 34, 44);
    cairo_curve_to(cr, 20, 42, 18, 52, 26, 54);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xD9534F));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 32, 32);
    cairo_rotate(cr, -0.8);
    cairo_new_path(cr);
    // The needle is a point at (-24, 0) widening to 7 px and rounded at the right end by a half
    // circle about (18, 0); the eye is a small cocoa dot at (16, 0).
    cairo_move_to(cr, -24, 0);
    cairo_line_to(cr, 16, -3.5);
    cairo_arc(cr, 18, 0, 3.5, -kPi / 2, kPi / 2);
    cairo_line_to(cr, -24, 0);
    cairo_close_path(cr);
    paintShape(cr, ShapeStyle{hex(0xC9D3DA), 1.4, 0.7}, -24, -4, 22, 4);
    cairo_new_path(cr);
    cairo_arc(cr, 16, 0, 1.4, 0, 2 * kPi);
    setColor(cr, pal::cocoa);
    cairo_fill(cr);
    cairo_restore(cr);
    // A few sparkles: it makes things vanish.
    for (auto& s : {std::array<double, 3>{14, 16, 4}, std::array<double, 3>{50, 50, 3.5}}) {
        star(cr, s[0], s[1], s[2] * 2, s[2] * 0.6, 4, 0);
        setColor(cr, pal::gold);
        cairo_fill(cr);
    }
}

using IconFn = void (*)(cairo_t*);

// One 64 x 64 cell of a power-up button: a round cream disc in a wooden ring
// with the tool on it. Look 0 normal, 1 hover, 2 pressed, 3 the light
// silhouette that doubles as the charge gauge's rim.
void toolCell(cairo_t* cr, double ox, int look, IconFn icon)
{
    // Each look is clipped to its own 64 px column so nothing spills into the next cell; the
    // pressed look (2) is moved 2 px right and down.
    cairo_save(cr);
    cairo_rectangle(cr, ox, 0, 64, 64);
    cairo_clip(cr);
    const double shift = look == 2 ? 2 : 0;
    cairo_translate(cr, ox + shift, shift);
    // Look 3 is a light ring plus the tool's shape: the icon is rendered into a group, and that
    // group's coverage is used as a mask for one flat colour. The restore before returning
    // balances the save at the top.
    if (look == 3) {
        cairo_new_path(cr);
        cairo_arc(cr, 32, 32, 28, 0, 2 * kPi);
        setColor(cr, hex(0xE8E4DA));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_push_group(cr);
        icon(cr);
        cairo_pattern_t* grp = cairo_pop_group(cr);
        // The tool's shape, flat and light.
        setColor(cr, hex(0xD8D2C6), 0.85);
        cairo_mask(cr, grp);
        cairo_pattern_destroy(grp);
        cairo_restore(cr);
        return;
    }
    // Looks 0 to 2: a wooden ring of radius 29, lighter when hovered and darker when pressed, then
    // a cream face of radius 23 lit from (26, 24), up and left of the centre.
    cairo_new_path(cr);
    cairo_arc(cr, 32, 32, 29, 0, 2 * kPi);
    Rgb ring = look == 1 ? lighter(pal::wood, 0.25) : look == 2 ? darker(pal::wood, 0.2) : pal::wood;
    paintShape(cr, ShapeStyle{ring, 1.5, 0.25}, 3, 3, 61, 61);
    cairo_new_path(cr);
    cairo_arc(cr, 32, 32, 23, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(26, 24, 2, 32, 32, 26);
    Rgb face = look == 1 ? lighter(pal::cream, 0.5) : look == 2 ? darker(pal::cream, 0.1) : pal::cream;
    addStop(p, 0, lighter(face, 0.5));
    addStop(p, 1, darker(face, 0.12));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, pal::grain, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_save(cr);
    // The icon is scaled by 0.78 about the cell centre, which stays fixed: a point at (12, 32)
    // maps to (16.4, 32).
    cairo_translate(cr, 32, 32);
    cairo_scale(cr, 0.78, 0.78);
    cairo_translate(cr, -32, -32);
    icon(cr);
    cairo_restore(cr);
    cairo_restore(cr);
}

void toolStrip(Canvas& c, IconFn icon)
{
    // Cells at x 0, 64, 128 and 192 hold looks 0 to 3 in that order, 256 px in all.
    for (int look = 0; look < 4; ++look) toolCell(c.cr, look * 64.0, look, icon);
}

// The mode emblems: a medallion with the mode's move drawn on it.
void modeChips(cairo_t* cr, int mode, double cx, double cy, double s)
{
    // Chips have radius 0.13 s, and their line width is s / 90 but never under 1 px.
    const Rgb cols[3] = {hex(0xE8604C), pal::sky, pal::leaf};
    auto chip = [&](double x, double y, Rgb col) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, s * 0.13, 0, 2 * kPi);
        paintShape(cr, ShapeStyle{col, std::max(1.0, s / 90), 0.6}, x - s * 0.13, y - s * 0.13, x + s * 0.13,
                   y + s * 0.13);
    };
    // Mode 0: two chips 0.2 s either side of the centre, with arcs of radius 0.22 s drawn over
    // them; with y pointing down, 1.35 to 1.65 pi is the arc above and 0.35 to 0.65 pi the arc
    // below.
    if (mode == 0) {
        // Two chips trading places, with curved arrows between them.
        chip(cx - s * 0.2, cy, cols[0]);
        chip(cx + s * 0.2, cy, pal::gold);
        for (int k = 0; k < 2; ++k) {
            const double dir = k ? 1 : -1;
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, s * 0.22, k ? 0.35 * kPi : 1.35 * kPi, k ? 0.65 * kPi : 1.65 * kPi);
            setColor(cr, pal::cocoa);
            cairo_set_line_width(cr, std::max(2.0, s * 0.045));
            cairo_stroke(cr);
            (void)dir;
        }
    } else if (mode == 1) {
        // A path through four chips of one colour.
        const double pts[4][2] = {{-0.24, 0.18}, {-0.08, -0.12}, {0.1, 0.12}, {0.25, -0.16}};
        // Mode 1: the white path is stroked first and the chips are drawn over it at the same four
        // points, so the line appears to pass under them.
        cairo_new_path(cr);
        for (int i = 0; i < 4; ++i) {
            const double x = cx + pts[i][0] * s, y = cy + pts[i][1] * s;
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        setColor(cr, pal::white, 0.9);
        cairo_set_line_width(cr, std::max(2.0, s * 0.05));
        cairo_stroke(cr);
        for (auto& p : pts) chip(cx + p[0] * s, cy + p[1] * s, cols[1]);
    } else {
        // A cluster of one colour.
        const double pts[5][2] = {{-0.14, -0.1}, {0.12, -0.12}, {-0.02, 0.08}, {0.22, 0.1}, {-0.24, 0.14}};
        // Any mode other than 0 or 1 gets the five-chip cluster.
        for (auto& p : pts) chip(cx + p[0] * s, cy + p[1] * s, cols[2]);
    }
}

void modeEmblem(Canvas& c, int mode)
{
    cairo_t* cr = c.cr;
    // Only the width is read, so the canvas is taken to be square; below 100 px the lines are
    // thinner. At s = 64 the wooden disc has radius 29.44 and the face 24.32.
    const double s = c.width, cx = s / 2, cy = s / 2;
    const bool small = s < 100;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, s * 0.46, 0, 2 * kPi);
    paintShape(cr, ShapeStyle{pal::wood, small ? 1.5 : 3.0, 0.2}, 0, 0, s, s);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, s * 0.38, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - s * 0.1, cy - s * 0.12, 1, cx, cy, s * 0.4);
    addStop(p, 0, lighter(pal::cream, 0.6));
    addStop(p, 1, pal::sand);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, pal::gold);
    cairo_set_line_width(cr, small ? 1.5 : 4);
    cairo_stroke(cr);
    modeChips(cr, mode, cx, cy, s);
}

// A cursor tool, drawn at its natural place in a small image.
void cursorWith(Canvas& c, IconFn icon, double scale, double dx, double dy)
{
    // Translate comes before scale, so icon point (x, y) lands at (dx + scale x, dy + scale y):
    // for the hammer cursor, the cell centre (32, 32) goes to (15.2, 13.2).
    cairo_save(c.cr);
    cairo_translate(c.cr, dx, dy);
    cairo_scale(c.cr, scale, scale);
    icon(c.cr);
    cairo_restore(c.cr);
}

// A small hourglass centred on (cx, cy), `s` half its height: cream glass,
// gold sand run mostly to the bottom, cocoa frame.
void hourglass(cairo_t* cr, double cx, double cy, double s)
{
    // The glass is 2 * 0.62 s wide and curves in to a 3 px waist at cy; with s = 13 its half width
    // is 8.06.
    const double hw = s * 0.62;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - hw, cy - s + 2);
    cairo_curve_to(cr, cx - hw, cy - 2, cx - 1.5, cy - 2, cx - 1.5, cy);
    cairo_curve_to(cr, cx - 1.5, cy + 2, cx - hw, cy + 2, cx - hw, cy + s - 2);
    cairo_line_to(cr, cx + hw, cy + s - 2);
    cairo_curve_to(cr, cx + hw, cy + 2, cx + 1.5, cy + 2, cx + 1.5, cy);
    cairo_curve_to(cr, cx + 1.5, cy - 2, cx + hw, cy - 2, cx + hw, cy - s + 2);
    cairo_close_path(cr);
    setColor(cr, pal::cream);
    cairo_fill_preserve(cr);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Sand: a little left on top, a heap below, a thread between.
    cairo_new_path(cr);
    // The top sand is a triangle from cy - 0.35 s down to a tip 1 px above the waist; the lower
    // heap is a curve over the bottom of the glass.
    cairo_move_to(cr, cx - hw * 0.45, cy - s * 0.35);
    cairo_line_to(cr, cx + hw * 0.45, cy - s * 0.35);
    cairo_line_to(cr, cx, cy - 1);
    cairo_close_path(cr);
    cairo_move_to(cr, cx - hw + 1.5, cy + s - 3);
    cairo_curve_to(cr, cx - hw * 0.5, cy + s * 0.35, cx + hw * 0.5, cy + s * 0.35, cx + hw - 1.5, cy + s - 3);
    cairo_close_path(cr);
    setColor(cr, hex(0xE0A93A));
    cairo_fill(cr);
    // The thread falls from the waist to cy + 0.5 s and is stroked in the gold still set for the
    // fill, since a fill leaves the source in place.
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy + s * 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // End plates.
    for (double y : {cy - s, cy + s - 2}) {
        roundedRect(cr, cx - hw - 2.5, y, 2 * hw + 5, 2.5, 1);
        setColor(cr, pal::grain);
        cairo_fill(cr);
    }
}
} // namespace

// ----------------------------------------------------------------- panels

void paintHudUnderlay(Canvas& c)
{
    // The board is 20 px wider than the canvas, so its right edge, rim and corners lie outside the
    // image and only the left side shows rounded.
    woodBoard(c.cr, 2, 2, c.width + 20, c.height - 4, 16);
}

void paintHudRibbon(Canvas& c)
{
    cairo_t* cr = c.cr;
    // The ribbon starts 10 px left of the canvas, so the left fold shows only as a point 4 px in
    // at mid height; the two text plates cover x 16..144 and 152..270.
    ribbon(cr, -10, 3, c.width - 2, c.height - 3, 14);
    textPlate(cr, 16, 11, 128, 28);
    textPlate(cr, 152, 11, 118, 28);
}

void paintHudCounters(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height;
    // A paper tag hanging from the top edge.
    cairo_new_path(cr);
    // The tag's right side runs 10 px past the canvas, and its lower left corner is rounded by the
    // curve from (22, h - 4) up to (4, h - 22).
    cairo_move_to(cr, 4, 0);
    cairo_line_to(cr, w + 10, 0);
    cairo_line_to(cr, w + 10, h - 4);
    cairo_line_to(cr, 22, h - 4);
    cairo_curve_to(cr, 8, h - 4, 4, h - 12, 4, h - 22);
    cairo_close_path(cr);
    paintShape(cr, ShapeStyle{pal::sunset, 2.0, 0.2}, 0, 0, w, h);
    // Two plates at x 70..126, one for each counter, with their icons centred at x 40 beside them:
    // the cracked tile by the upper plate and the piece by the lower.
    textPlate(cr, 70, 7, 56, 36);
    textPlate(cr, 70, 55, 56, 36);
    tileIcon(cr, 40, 25, 26);
    pieceIcon(cr, 40, 72, 24);
}

void paintHudPowerPanel(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height;
    // Vertical grain; the board starts 10 px above the canvas so its top rim is cut off, and it
    // ends at h - 4, behind the roll end drawn below.
    woodBoard(cr, 3, -10, w - 6, h + 6, 20, false);
    // The roll's end at the bottom.
    roundedRect(cr, 0, h - 22, w, 20, 10);
    paintShape(cr, ShapeStyle{darker(pal::wood, 0.15), 2.0, 0.3}, 0, h - 22, w, h - 2);
    // Sockets for the six buttons (their centres on the canvas, x 56).
    const double ys[6] = {97, 189, 269, 349, 429, 517};
    for (double y : ys) {
        cairo_new_path(cr);
        // Each socket is a dark recess of radius 33 centred 4 px left of the button centre; the
        // radial gradient goes from darkest at radius 20 to lighter at 34.
        cairo_arc(cr, 56 - 4, y, 33, 0, 2 * kPi);
        cairo_pattern_t* p = cairo_pattern_create_radial(52, y, 20, 52, y, 34);
        addStop(p, 0, darker(pal::wood, 0.55), 0.9);
        addStop(p, 1, darker(pal::wood, 0.2), 0.6);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // Brass nails at the corners.
    for (double y : {12.0, h - 34}) {
        for (double x : {14.0, w - 14}) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 3.5, 0, 2 * kPi);
            paintShape(cr, ShapeStyle{pal::gold, 1.0, 0.7}, x - 4, y - 4, x + 4, y + 4);
        }
    }
}

void paintHudOutline(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double s = c.width, cx = s / 2;
    // cairo pads a radial gradient by default, so inside 0.3 s and outside 0.5 s the transparent
    // end stops hold, and cairo_paint leaves only a ring. At s = 64 the radii are 19.2 and 32, and
    // the 0.95 gold peak falls at 23.68.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cx, s * 0.3, cx, cx, s * 0.5);
    addStop(p, 0, pal::gold, 0);
    addStop(p, 0.35, pal::gold, 0.95);
    addStop(p, 0.6, lighter(pal::gold, 0.5), 0.6);
    addStop(p, 1, pal::gold, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// A locked slot: a small iron padlock hung at the lower right of the slot,
// so the dimmed tool underneath still shows what will open there.
void paintHudBow(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double cx = 42, top = 26;
    const Rgb iron = hex(0x8C8F94);
    // The shackle: a thick arch with a light edge.
    cairo_new_path(cr);
    // With y pointing down, the arc from pi to 2 pi is the shackle's upper half; a line drops the
    // right leg to top + 16, and move_to starts the left leg on its own so the two ends aren't
    // joined.
    cairo_arc(cr, cx, top + 10, 8.5, kPi, 2 * kPi);
    cairo_line_to(cr, cx + 8.5, top + 16);
    cairo_move_to(cr, cx - 8.5, top + 16);
    cairo_line_to(cr, cx - 8.5, top + 10);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 6.5);
    // Stroked twice on the same path, 6.5 px cocoa under 3.5 px light iron, for a dark outline.
    cairo_stroke_preserve(cr);
    setColor(cr, lighter(iron, 0.3));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // The body: a rounded brass-and-iron block with a keyhole.
    roundedRect(cr, cx - 14, top + 14, 28, 22, 5);
    paintShape(cr, ShapeStyle{hex(0xC9A23A), 2.0, 0.45}, cx - 14, top + 14, cx + 14, top + 36);
    cairo_new_path(cr);
    // The keyhole is a circle and a trapezoid below it in one path, filled together in cocoa.
    cairo_arc(cr, cx, top + 22.5, 3.2, 0, 2 * kPi);
    cairo_move_to(cr, cx - 1.6, top + 24);
    cairo_line_to(cr, cx + 1.6, top + 24);
    cairo_line_to(cr, cx + 2.4, top + 31);
    cairo_line_to(cr, cx - 2.4, top + 31);
    cairo_close_path(cr);
    setColor(cr, pal::cocoa);
    cairo_fill(cr);
}

void paintHudSlotBacking(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double s = c.width;
    cairo_new_path(cr);
    // A cream disc 2.5 px in from the edge with a gold ring at 5 px in.
    cairo_arc(cr, s / 2, s / 2, s / 2 - 2.5, 0, 2 * kPi);
    paintShape(cr, ShapeStyle{pal::cream, 1.5, 0.5}, 0, 0, s, s);
    cairo_new_path(cr);
    cairo_arc(cr, s / 2, s / 2, s / 2 - 5, 0, 2 * kPi);
    setColor(cr, pal::gold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void paintHudClock(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double s = c.width, cx = s / 2;
    cairo_new_path(cr);
    // A wooden disc of radius s/2 - 3 holds a face of radius s/2 - 11, lit from 8 px left and 10
    // px above the centre.
    cairo_arc(cr, cx, cx, s / 2 - 3, 0, 2 * kPi);
    paintShape(cr, ShapeStyle{pal::wood, 2.0, 0.3}, 0, 0, s, s);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cx, s / 2 - 11, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 8, cx - 10, 2, cx, cx, s / 2);
    addStop(p, 0, lighter(pal::cream, 0.6));
    addStop(p, 1, pal::sand);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, pal::grain, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Hour ticks around the face (the time text sits in the middle).
    for (int i = 0; i < 12; ++i) {
        // Twelve ticks 30 degrees apart, the first at the right. They start at s/2 - 15; every
        // third ends at s/2 - 11.5 (3.5 px long, nearly at the face's edge) and the rest at s/2 -
        // 13 (2 px long).
        const double a = i * kPi / 6;
        const double r0 = s / 2 - 15, r1 = s / 2 - (i % 3 ? 13 : 11.5);
        cairo_move_to(cr, cx + r0 * std::cos(a), cx + r0 * std::sin(a));
        cairo_line_to(cr, cx + r1 * std::cos(a), cx + r1 * std::sin(a));
    }
    setColor(cr, pal::cocoa, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The bell on top.
    roundedRect(cr, cx - 6, 0.5, 12, 5, 2);
    setColor(cr, pal::gold);
    cairo_fill(cr);
}

void paintHudTubeBack(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height;
    // A 16 px wide column at x 12..28, 8 px in from top and bottom, shaded across its width; the
    // frame's window at x 13..27 falls within it.
    roundedRect(cr, 12, 8, 16, h - 16, 8);
    cairo_pattern_t* p = cairo_pattern_create_linear(12, 0, 28, 0);
    addStop(p, 0, darker(pal::sky, 0.55), 0.85);
    addStop(p, 0.5, darker(pal::sky, 0.35), 0.75);
    addStop(p, 1, darker(pal::sky, 0.6), 0.85);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    (void)w;
}

void paintHudTubeFrame(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height;
    // A wooden stand with a glass tube; transparent where the bar shows.
    // The cap above the glass carries an hourglass: the tube is the time
    // left, drawn down as the clock below counts.
    const double glassTop = 40;
    // The outer board and the glass opening form one path; the even-odd rule makes the opening a
    // hole in the wood, and the rule is set back to winding so later fills aren't affected.
    cairo_new_path(cr);
    roundedRect(cr, 2, 2, w - 4, h - 4, 12);
    roundedRect(cr, 13, glassTop, 14, h - glassTop - 10, 7);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillWood(cr, 2, 0, w - 2, 0, 0.2, 0.3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The glass: a light streak down the left side.
    roundedRect(cr, 15, glassTop + 4, 3, h - glassTop - 18, 1.5);
    setColor(cr, pal::white, 0.45);
    cairo_fill(cr);
    // The hourglass, centred at y 21 with s = 13, spans y 8..34, above the glass that starts at y
    // 40.
    hourglass(cr, w / 2, 21, 13);
}

void paintHudTimeBar(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.width;
    // A horizontal gradient over the whole canvas, brightest 35% of the way across.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    addStop(p, 0, darker(pal::leaf, 0.2));
    addStop(p, 0.35, lighter(pal::leaf, 0.45));
    addStop(p, 1, darker(pal::leaf, 0.35));
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void paintHudTick(Canvas& c)
{
    // Inset by 0.5 px so the 1 px outline falls on pixel centres and stays inside the canvas.
    roundedRect(c.cr, 0.5, 0.5, c.width - 1, c.height - 1, 1.5);
    setColor(c.cr, pal::gold);
    cairo_fill_preserve(c.cr);
    setColor(c.cr, pal::cocoa, 0.8);
    cairo_set_line_width(c.cr, 1);
    cairo_stroke(c.cr);
}

template <int N>
void paintHudMode(Canvas& c)
{
    // Instantiated below for modes 0, 1 and 2 only, so other files can call those three.
    modeEmblem(c, N);
}
template void paintHudMode<0>(Canvas&);
template void paintHudMode<1>(Canvas&);
template void paintHudMode<2>(Canvas&);

template <int N>
void paintHudTool(Canvas& c)
{
    // N runs 1 to 6 and indexes the array at N - 1: 1 is the hammer and 6 the needle.
    static const IconFn icons[6] = {iconHammer, iconCrossfire, iconDice, iconShuffle, iconWand, iconNeedle};
    toolStrip(c, icons[N - 1]);
}
template void paintHudTool<1>(Canvas&);
template void paintHudTool<2>(Canvas&);
template void paintHudTool<3>(Canvas&);
template void paintHudTool<4>(Canvas&);
template void paintHudTool<5>(Canvas&);
template void paintHudTool<6>(Canvas&);

void paintHudMenuButton(Canvas& c)
{
    cairo_t* cr = c.cr;
    // Four looks side by side, each a quarter of the canvas wide, clipped and shifted the same way
    // as the tool cells; look 3 uses the greyed leaf colour.
    const double w = c.width / 4.0, h = c.height;
    for (int look = 0; look < 4; ++look) {
        cairo_save(cr);
        cairo_rectangle(cr, look * w, 0, w, h);
        cairo_clip(cr);
        const double shift = look == 2 ? 2 : 0;
        cairo_translate(cr, look * w + shift, shift);
        Rgb col = look == 1 ? lighter(pal::leaf, 0.25) : look == 2 ? darker(pal::leaf, 0.2) : pal::leaf;
        if (look == 3) col = greyed(pal::leaf);
        roundedRect(cr, 3, 3, w - 8, h - 8, (h - 8) / 2);
        paintShape(cr, ShapeStyle{col, 2.0, look == 2 ? 0.2 : 0.45}, 3, 3, w - 5, h - 5);
        cairo_set_font_face(cr, loadFont(c.env, "BookmanDemi.ttf"));
        cairo_set_font_size(cr, h * 0.45);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, "Menu", &ext);
        // The text is centred in the button's w - 5 by h - 5 area, using the extents' bearings: w
        // = 100, text width 40 and x_bearing 2 give tx = 25.5.
        const double tx = (w - 5 - ext.width) / 2 - ext.x_bearing, ty = (h - 5 - ext.height) / 2 - ext.y_bearing;
        setColor(cr, pal::cocoa, 0.8);
        // A cocoa copy 1 px right and 1.3 px down is drawn first as a shadow, then the white text
        // over it.
        cairo_move_to(cr, tx + 1, ty + 1.3);
        cairo_show_text(cr, "Menu");
        setColor(cr, pal::white);
        cairo_move_to(cr, tx, ty);
        cairo_show_text(cr, "Menu");
        cairo_restore(cr);
    }
}

// ----------------------------------------------------------------- cursors

// The tool's working tip sits at the image's handle.
void paintCursorHammer(Canvas& c) { cursorWith(c, iconHammer, 0.6, -4, -6); }
// 0.55 scale with offset (-10, -11) puts the cell centre (32, 32) at (7.6, 6.6).
void paintCursorScissors(Canvas& c) { cursorWith(c, iconCrossfire, 0.55, -10, -11); }
void paintCursorNeedle(Canvas& c) { cursorWith(c, iconNeedle, 0.6, -4, -4); }
// The wand cursor is the only one shifted right and down, by (4, 5).
void paintCursorWand(Canvas& c) { cursorWith(c, iconWand, 0.6, 4, 5); }

} // namespace artgen
