/*
 * Holds the shared painters the art screens build on: gradient fills, centred text, blurred
 * shadows, wood, paper and board surfaces, decorations, glyphs and four-state button strips. Most
 * of them take the current cairo path that the caller has just built, then fill or stroke it, and
 * cairo empties the path when it does. Shadows all run through softShadowOf, which draws a
 * callback onto a half-size layer, blurs it and masks it onto the canvas; softShadow packs a
 * rectangle's arguments into that callback's user pointer. buttonStrip cuts its canvas into four
 * clipped cells and has buttonCell paint one state in each.
 */
#include "ui_kit.h"

#include <algorithm>
#include <cmath>

namespace artgen::kit {

Rgb greyed(Rgb c, double t)
{
    // The weights sum to 1, so a grey input gives l equal to its own channels, and white stays
    // white.
    const double l = 0.30 * c.r + 0.59 * c.g + 0.11 * c.b;
    return mix(c, Rgb{l, l, l}, t);
}

namespace {

// Takes ownership of a freshly created pattern: it adds the stops in list order, fills with it,
// then drops this function's reference.
void fillWith(cairo_t* cr, cairo_pattern_t* p, std::initializer_list<Stop> stops, bool keep)
{
    for (const Stop& st : stops)
        addStop(p, st.at, st.colour, st.alpha);
    cairo_set_source(cr, p);
    // With keep set, the path survives for a stroke to follow; paperSheet and darkInset rely on
    // this for their outlines.
    if (keep)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    // The context still holds the pattern as its source, so a fill or stroke issued before the
    // next setColor uses the gradient again.
    cairo_pattern_destroy(p);
}

} // namespace

// A gradient along the line (x0, y0) to (x1, y1); stop offsets run from 0 at the first point to 1
// at the second.
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops, bool keep)
{
    fillWith(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops, keep);
}

void fillRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                std::initializer_list<Stop> stops, bool keep)
{
    // Stops run from the inner circle (x0, y0, r0) out to the outer one.
    fillWith(cr, cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1), stops, keep);
}

// Strokes the same path twice, first in cocoa widened by edge on each side and then in colour;
// width 6 with edge 2 gives a 10 px cocoa band that shows 2 px either side. The save and restore
// put back caps, joins, width and source, but the second stroke still consumes the path.
void edgedStroke(cairo_t* cr, Rgb colour, double width, double edge)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, width + 2 * edge);
    cairo_stroke_preserve(cr);
    setColor(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Passes its arguments straight through, so roundedRect can be handed over wherever a ShapeFn is
// wanted.
void roundedPath(cairo_t* cr, double x, double y, double w, double h, double r)
{
    roundedRect(cr, x, y, w, h, r);
}

// ----------------------------------------------------------------- text

namespace {

// The baseline that puts the capitals' middle on cy, so captions with and
// without descenders sit at the same height.
double capBaseline(cairo_t* cr, double cy)
{
    cairo_text_extents_t h;
    cairo_text_extents(cr, "H", &h);
    // For a capital H, y_bearing is minus the cap height, so the baseline drops by half of it; a
    // 20 px cap gives a baseline at cy + 10 and puts the cap's middle on cy. It measures with the
    // current face and size, so callers set those first.
    return cy - h.y_bearing / 2;
}

} // namespace

void outlinedCaption(cairo_t* cr, const ArtEnv& env, const char* font, const char* text, double size, double cx,
                     double cy, Rgb fill, double outline)
{
    // The save and restore keep this function's font face, size, join and line width off the
    // caller's context.
    cairo_save(cr);
    cairo_set_font_face(cr, loadFont(env, font));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    // Subtracting x_bearing centres the ink itself rather than the advance box, so glyphs with
    // side bearings still sit in the middle.
    const double x = cx - ext.width / 2 - ext.x_bearing;
    const double y = capBaseline(cr, cy);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Shadow, outline, fill: the outline keeps the caption legible on any
    // face, the shadow lifts it off.
    cairo_new_path(cr);
    // The shadow is the caption offset by (1, 1.6), stroked at outline width and then filled in
    // translucent cocoa, so its silhouette matches the outlined text.
    cairo_move_to(cr, x + 1, y + 1.6);
    cairo_text_path(cr, text);
    setColor(cr, pal::cocoa, 0.45);
    cairo_set_line_width(cr, outline);
    // The stroke straddles each glyph edge, so only half of outline shows outside the letters once
    // the fill has covered the inner half; this width stays set for the stroke further down.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
    setColor(cr, pal::cocoa);
    cairo_stroke_preserve(cr);
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void centredText(cairo_t* cr, const ArtEnv& env, const char* font, const char* text, double size, double cx,
                 double cy, Rgb colour, double alpha)
{
    cairo_save(cr);
    cairo_set_font_face(cr, loadFont(env, font));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    // The centring is the same as in outlinedCaption, but show_text draws the text without outline
    // or shadow.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, capBaseline(cr, cy));
    setColor(cr, colour, alpha);
    cairo_show_text(cr, text);
    cairo_restore(cr);
}

// ----------------------------------------------------------------- shadows

void softShadowOf(Canvas& c, void (*draw)(cairo_t* cr, const void* user), const void* user, double dx, double dy,
                  int blur, double alpha)
{
    // Blurred at half size and scaled back up: a shadow has no detail to
    // lose, and the blur is the costly part of the whole image set.
    const int lw = (c.width + 1) / 2, lh = (c.height + 1) / 2;
    // Half size, rounded up, so odd widths keep their last column: a 101 px canvas gives a 51 px
    // layer.
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, lw, lh);
    cairo_t* lc = cairo_create(layer);
    cairo_scale(lc, 0.5, 0.5);
    // The translate comes after the scale, so dx and dy are in full canvas pixels; the draw
    // callback gets a black source and has to fill, not set a colour.
    cairo_translate(lc, dx, dy);
    cairo_set_source_rgb(lc, 0, 0, 0);
    draw(lc, user);
    cairo_destroy(lc);
    // The radius is halved to match the halved layer, with 1 px as the least: blur 6 becomes 3,
    // blur 1 stays 1.
    blurSurface(layer, std::max(1, blur / 2));
    cairo_save(c.cr);
    cairo_scale(c.cr, 2, 2);
    // Tint the blurred coverage cocoa rather than black.
    setColor(c.cr, pal::cocoa, alpha);
    // Scaling the context by 2 stretches the layer back over the whole canvas. The mask is painted
    // over whatever is already there, so callers draw the shadow before the shape it belongs to.
    cairo_mask_surface(c.cr, layer, 0, 0);
    cairo_restore(c.cr);
    cairo_surface_destroy(layer);
}

namespace {

// Carries softShadow's rectangle through softShadowOf's const void pointer. It lives on
// softShadow's stack and only needs to last for that one synchronous call.
struct ShapeArgs {
    ShapeFn shape;
    double x, y, w, h, r;
};

void fillShape(cairo_t* cr, const void* user)
{
    // The user pointer must be a ShapeArgs; softShadow is the caller shown passing one.
    const auto* a = static_cast<const ShapeArgs*>(user);
    a->shape(cr, a->x, a->y, a->w, a->h, a->r);
    cairo_fill(cr);
}

} // namespace

void softShadow(Canvas& c, ShapeFn shape, double x, double y, double w, double h, double r, double dx, double dy,
                int blur, double alpha)
{
    const ShapeArgs args{shape, x, y, w, h, r};
    softShadowOf(c, fillShape, &args, dx, dy, blur, alpha);
}

// ----------------------------------------------------------------- wood and paper

namespace {

// Wavy grain lines across a box, clipped by the caller.
void grainLines(cairo_t* cr, double x, double y, double w, double h, bool horizontal, double spacing, double alpha)
{
    const double span = horizontal ? h : w;
    // At least two divisions, and the loop skips both ends, so n − 1 lines split the span evenly;
    // h 30 with spacing 7 gives n 4 and lines at 7.5, 15 and 22.5.
    const int n = std::max(2, static_cast<int>(span / spacing));
    for (int i = 1; i < n; ++i) {
        const double t = i * span / n;
        // The wobble comes from sin and cos of the line index and stays within ±2.4 px, so the
        // same board draws the same grain on every run.
        const double a = 2.4 * std::sin(i * 1.7), b = 2.4 * std::cos(i * 1.3);
        if (horizontal) {
            cairo_move_to(cr, x, y + t);
            cairo_curve_to(cr, x + w * 0.3, y + t + a, x + w * 0.7, y + t - b, x + w, y + t + std::sin(i));
        } else {
            cairo_move_to(cr, x + t, y);
            cairo_curve_to(cr, x + t + a, y + h * 0.3, x + t - b, y + h * 0.7, x + t + std::sin(i), y + h);
        }
    }
    setColor(cr, pal::grain, alpha);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // A few knots so long boards do not look ruled.
    for (int k = 0; k < 2; ++k) {
        // Two knots across the middle of the board, at 23 % and 73 % of its length when horizontal
        // and at 27 % and 73 % when vertical.
        const double kx = horizontal ? x + w * (0.23 + 0.5 * k) : x + w * 0.5;
        const double ky = horizontal ? y + h * 0.5 : y + h * (0.27 + 0.46 * k);
        cairo_new_path(cr);
        ellipse(cr, kx, ky, horizontal ? 9 : 3.5, horizontal ? 3.5 : 9);
        setColor(cr, pal::grain, alpha * 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

} // namespace

void woodFrame(cairo_t* cr, double x, double y, double w, double h, double r, double rim)
{
    // The plank fills the whole outer rectangle; the bevel then runs 2 px outside the rim's inner
    // edge. r 20 with rim 11 gives a bevel radius of 11, and the radius is never below 1.
    plank(cr, x, y, w, h, r, true);
    // A dark bevel where the paper sits.
    roundedRect(cr, x + rim - 2, y + rim - 2, w - 2 * rim + 4, h - 2 * rim + 4, std::max(1.0, r - rim + 2));
    setColor(cr, pal::cocoa, 0.55);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void paperSheet(cairo_t* cr, double x, double y, double w, double h, double r)
{
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, r);
    // The gradient runs on a slant toward the lower part of the sheet, from lightened cream to
    // cream mixed toward sand; the kept path then takes the grain-coloured edge.
    fillLinear(cr, x, y, x + w * 0.3, y + h, {{0, lighter(pal::cream, 0.45)}, {0.6, pal::cream}, {1, mix(pal::cream, pal::sand, 0.45)}});
    setColor(cr, pal::grain, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A second, sand-coloured line runs 6 px inside the edge, its radius reduced by 4 but never
    // below 1.
    roundedRect(cr, x + 6, y + 6, w - 12, h - 12, std::max(1.0, r - 4));
    setColor(cr, pal::sand);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void framedPanel(Canvas& c, double x, double y, double w, double h, double r, double rim)
{
    // Shadow, then frame, then paper inset by the rim so it starts at the frame's inner edge; the
    // paper's radius is r − rim with a floor of 4, so r 8 and rim 8 give 4.
    softShadow(c, roundedPath, x, y, w, h, r, 1, 4, 6, 0.5);
    woodFrame(c.cr, x, y, w, h, r, rim);
    paperSheet(c.cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim, std::max(4.0, r - rim));
}

void plank(cairo_t* cr, double x, double y, double w, double h, double r, bool horizontal)
{
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, r);
    // The four coordinates passed to fillWood run across the board: top to bottom for horizontal
    // grain, left to right for vertical.
    if (horizontal)
        fillWood(cr, 0, y, 0, y + h, 0.25, 0.3, 0.45);
    else
        fillWood(cr, x, 0, x + w, 0, 0.25, 0.3, 0.45);
    cairo_save(cr);
    // The grain is drawn inside a clip that the inner restore removes again, so the rim strokes
    // that follow are not cut off.
    cairo_clip(cr);
    grainLines(cr, x, y, w, h, horizontal, 7, 0.28);
    cairo_restore(cr);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A faint white highlight sits 3.5 px inside the outer edge, its radius reduced by 3 but never
    // below 1.
    roundedRect(cr, x + 3.5, y + 3.5, w - 7, h - 7, std::max(1.0, r - 3));
    setColor(cr, pal::white, 0.18);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void darkInset(cairo_t* cr, double x, double y, double w, double h, double r, Rgb ground)
{
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, r);
    // Shade under the top lip: deeper than the ground, never lighter.
    fillLinear(cr, 0, y, 0, y + h, {{0, mix(ground, hex(0x0E0905), 0.5)}, {0.12, ground}, {1, ground}});
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Lit lower lip: the board is set into the surface.
    cairo_new_path(cr);
    // The lit lip lies 2 px below the board and stops short of the corner radii at either end, so
    // it keeps to the straight part of the bottom edge.
    cairo_move_to(cr, x + r, y + h + 2);
    cairo_line_to(cr, x + w - r, y + h + 2);
    setColor(cr, pal::white, 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    roundedRect(cr, x + 5, y + 5, w - 10, h - 10, std::max(1.0, r - 4));
    setColor(cr, pal::gold, 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paperWell(cairo_t* cr, double x, double y, double w, double h, double r)
{
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, r);
    // Darkest at the top and plain sand at the bottom, so the well reads as sunk into the paper.
    fillLinear(cr, 0, y, 0, y + h, {{0, darker(pal::sand, 0.22)}, {0.35, darker(pal::sand, 0.08)}, {1, pal::sand}});
    setColor(cr, pal::grain, 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ----------------------------------------------------------------- decorations

void pawPrint(cairo_t* cr, double cx, double cy, double s, double angle, Rgb colour, double alpha)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    cairo_new_path(cr);
    ellipse(cr, 0, 2.2, 4.3, 3.5);
    ellipse(cr, -5.1, -2.3, 1.6, 2.1);
    ellipse(cr, -1.8, -5.2, 1.6, 2.1);
    ellipse(cr, 1.8, -5.2, 1.6, 2.1);
    ellipse(cr, 5.1, -2.3, 1.6, 2.1);
    // cairo keeps path coordinates in device space, so restoring here keeps the rotated, scaled
    // pad and toes while the colour and fill use the caller's transform.
    cairo_restore(cr);
    setColor(cr, colour, alpha);
    cairo_fill(cr);
}

void brassNail(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // A full circle, with its bounding box passed to paintShape as the last four arguments.
    paintShape(cr, ShapeStyle{pal::gold, 1.0, 0.7}, cx - r, cy - r, cx + r, cy + r);
}

void star(cairo_t* cr, double cx, double cy, double r, Rgb colour)
{
    // Five points with softened tips: the polygon is inset and stroked with
    // round joins in its own colour before the outline goes round it.
    const double inset = r * 0.12;
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
        const double angle = (k * 36.0 - 90.0) * M_PI / 180.0;
        // Ten vertices 36° apart starting straight up, alternating between the outer radius and 47
        // % of it; r 20 gives an inset of 2.4, points at 17.6 and an inner ring near 8.3.
        const double radius = (k % 2 == 0) ? r - inset : (r - inset) * 0.47;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, pal::cocoa);
    // The cocoa stroke is wider than the colour stroke by max(2, r / 5), so with r 20 (8.8 against
    // 4.8) 2 px of cocoa shows outside. The round-joined colour stroke pushes the inset tips back
    // out toward r.
    cairo_set_line_width(cr, 2 * inset + std::max(2.0, r / 5));
    cairo_stroke_preserve(cr);
    setColor(cr, colour);
    cairo_set_line_width(cr, 2 * inset);
    cairo_stroke_preserve(cr);
    // A radial highlight starts off-centre toward the top-left and spreads to the full radius;
    // keep false consumes the path, and the restore puts back join and width.
    fillRadial(cr, cx - r * 0.3, cy - r * 0.35, r * 0.05, cx, cy, r, {{0, lighter(colour, 0.55)}, {1, colour}}, false);
    cairo_restore(cr);
}

void glyphPath(cairo_t* cr, Glyph g, double cx, double cy, double s)
{
    // Sizes are in units of s around (cx, cy). Check, cross, plus and minus are open strokes; the
    // arrows are closed shapes, and None leaves the path empty.
    cairo_new_path(cr);
    switch (g) {
    case Glyph::Check:
        cairo_move_to(cr, cx - s * 0.85, cy + s * 0.05);
        cairo_line_to(cr, cx - s * 0.25, cy + s * 0.65);
        cairo_line_to(cr, cx + s * 0.9, cy - s * 0.7);
        break;
    case Glyph::Cross:
        cairo_move_to(cr, cx - s * 0.7, cy - s * 0.7);
        cairo_line_to(cr, cx + s * 0.7, cy + s * 0.7);
        cairo_move_to(cr, cx + s * 0.7, cy - s * 0.7);
        cairo_line_to(cr, cx - s * 0.7, cy + s * 0.7);
        break;
    case Glyph::Plus:
        cairo_move_to(cr, cx - s * 0.8, cy);
        cairo_line_to(cr, cx + s * 0.8, cy);
        cairo_move_to(cr, cx, cy - s * 0.8);
        cairo_line_to(cr, cx, cy + s * 0.8);
        break;
    case Glyph::Minus:
        cairo_move_to(cr, cx - s * 0.8, cy);
        cairo_line_to(cr, cx + s * 0.8, cy);
        break;
    case Glyph::Up:
    case Glyph::Down:
    case Glyph::Left:
    case Glyph::Right: {
        // A chunky arrow head on a short stem, drawn pointing up and turned.
        const double turn = g == Glyph::Up ? 0 : g == Glyph::Right ? M_PI / 2 : g == Glyph::Down ? M_PI : -M_PI / 2;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, turn);
        cairo_move_to(cr, 0, -s);
        cairo_line_to(cr, s * 0.95, -s * 0.05);
        cairo_line_to(cr, s * 0.38, -s * 0.05);
        cairo_line_to(cr, s * 0.38, s * 0.9);
        cairo_line_to(cr, -s * 0.38, s * 0.9);
        cairo_line_to(cr, -s * 0.38, -s * 0.05);
        cairo_line_to(cr, -s * 0.95, -s * 0.05);
        cairo_close_path(cr);
        // The restore drops the transform but keeps the path as it was built, already rotated.
        cairo_restore(cr);
        break;
    }
    case Glyph::None:
        break;
    }
}

void paintGlyph(cairo_t* cr, Glyph g, double cx, double cy, double s, Rgb fill)
{
    if (g == Glyph::None)
        return;
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Open glyphs are drawn as thick round strokes; the arrow shapes are filled with a stroked
    // edge.
    const bool stroked = g == Glyph::Check || g == Glyph::Cross || g == Glyph::Plus || g == Glyph::Minus;
    const double thick = s * 0.42;
    // Each pass rebuilds the path, since stroke and fill both consume it. Pass 0 is a 45 % cocoa
    // shadow offset by (1.05, 1.5), pass 1 a cocoa outline, pass 2 the body in fill.
    for (int pass = 0; pass < 3; ++pass) {
        // shadow, outline, body
        const double off = pass == 0 ? 1.5 : 0;
        glyphPath(cr, g, cx + off * 0.7, cy + off, s);
        const Rgb col = pass == 2 ? fill : pal::cocoa;
        setColor(cr, col, pass == 0 ? 0.45 : 1.0);
        if (stroked) {
            // The outline is 4 px wider than the body, leaving a 2 px cocoa rim on each side; s 10
            // gives a 4.2 px body inside an 8.2 px outline.
            cairo_set_line_width(cr, pass == 2 ? thick : thick + 4);
            cairo_stroke(cr);
        } else {
            // Arrows are stroked 4 px wide only in the shadow and outline passes, so the final
            // fill leaves a 2 px cocoa rim outside the body.
            if (pass < 2) {
                cairo_set_line_width(cr, 4);
                cairo_stroke_preserve(cr);
            }
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void fabricSash(Canvas& c, double x, double w, double tailY, Rgb cloth)
{
    cairo_t* cr = c.cr;
    // The notch is 70 % of the tail's length, at most 40; h 200 with tailY 150 gives 35, and the
    // notch's point then sits at h − notch, 165.
    const double h = c.height, notch = std::min(40.0, (h - tailY) * 0.7);
    auto outline = [&](cairo_t* k, double dx) {
        cairo_new_path(k);
        // The outline starts 4 px above the canvas so no stroke shows along the top edge.
        cairo_move_to(k, x + dx, -4);
        cairo_line_to(k, x + w + 6, -4);
        cairo_line_to(k, x + w + 6, h);
        cairo_line_to(k, x + w / 2 + dx, tailY + (h - tailY) - notch);
        cairo_line_to(k, x + dx, h);
        cairo_close_path(k);
    };
    // Shadow falling on whatever lies left of the sash.
    cairo_rectangle(cr, x - 12, 0, 14, h - 20);
    // The shadow band fades from clear at x − 12 to 45 % cocoa at x + 2, running under the sash's
    // edge so the cloth covers its darkest part.
    fillLinear(cr, x - 12, 0, x + 2, 0, {{0, pal::cocoa, 0}, {1, pal::cocoa, 0.45}}, false);

    outline(cr, 0);
    // Soft folds: light and shade bands running down the cloth.
    fillLinear(cr, x, 0, x + w, 0, {{0.0, darker(cloth, 0.25)}, {0.18, lighter(cloth, 0.12)}, {0.45, cloth}, {0.62, darker(cloth, 0.08)}, {0.85, lighter(cloth, 0.08)}, {1.0, darker(cloth, 0.2)}});
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Gold braid along the left edge, stitching inside it.
    cairo_new_path(cr);
    cairo_move_to(cr, x + 6, -4);
    cairo_line_to(cr, x + 6, h - 8);
    setColor(cr, pal::gold, 0.95);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, x + 13, -4);
    cairo_line_to(cr, x + 13, h - 20);
    cairo_move_to(cr, x + w - 8, -4);
    cairo_line_to(cr, x + w - 8, h - 20);
    setColor(cr, lighter(pal::gold, 0.3), 0.7);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Clears the dash so strokes drawn after the sash come out solid; source, join and width are
    // left as set here.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// ----------------------------------------------------------------- buttons

namespace {

struct Look {
    Rgb face;
    Rgb caption;
    double gloss;
    // Only the pressed look sets it, to 2 px.
    double sink;  // how far the face has gone down onto its base
    bool ring;    // the hover's gold ring
};

Look lookFor(const ButtonDesign& s, int state)
{
    switch (state) {
    // Hover reads by its gold ring and brighter gloss; the face itself
    // stays dark enough for the caption.
    case 1: return {lighter(s.face, 0.04), pal::white, 0.42, 0, true};
    case 2: return {darker(s.face, 0.2), lighter(pal::cream, 0.2), 0.12, 2, false};
    case 3: return {greyed(lighter(s.face, 0.25), 0.85), hex(0xEDE8E0), 0.1, 0, false};
    // Any state other than 1, 2 or 3 falls to the normal look.
    default: return {s.face, pal::white, 0.28, 0, false};
    }
}

void buttonCell(Canvas& c, const ButtonDesign& s, int state, double cw)
{
    cairo_t* cr = c.cr;
    // The base shows thick px below the face, 7 % of the cell height clamped to 2–4; a 48 px cell
    // gives 3.36.
    const double ch = c.height, m = 2.5, thick = std::clamp(ch * 0.07, 2.0, 4.0);
    const Look look = lookFor(s, state);
    const double w = cw - 2 * m, h = ch - 2 * m - thick;
    // Round buttons take half the smaller side as radius, making a disc or pill ends; others use
    // 36 % of the height, at most 16.
    const double r = s.round ? std::min(w, h) / 2 : std::min(h * 0.36, 16.0);
    // The base stays at m + thick while the face moves down by sink, so pressing covers 2 px of
    // the visible base.
    const double x = m, y = m + look.sink;

    // The button's body seen below the face: it shortens when pressed.
    roundedRect(cr, m, m + thick, w, h, r);
    setColor(cr, darker(look.face, 0.55));
    cairo_fill_preserve(cr);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);

    roundedRect(cr, x, y, w, h, r);
    fillLinear(cr, 0, y, 0, y + h, {{0, lighter(look.face, 0.22)}, {0.5, look.face}, {1, darker(look.face, 0.14)}});
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);

    // Gloss on the upper part of the face only, so the caption's ground
    // stays the face colour.
    cairo_save(cr);
    // Gloss over the top 42 % of the face, with its strength taken from the look.
    roundedRect(cr, x + 3, y + 2.5, w - 6, h * 0.42, std::max(1.0, r - 3));
    fillLinear(cr, 0, y + 2.5, 0, y + 2.5 + h * 0.42, {{0, pal::white, look.gloss}, {1, pal::white, 0}}, false);
    cairo_restore(cr);

    if (look.ring) {
        roundedRect(cr, x + 3, y + 3, w - 6, h - 6, std::max(1.0, r - 3));
        setColor(cr, pal::gold, 0.95);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }

    // Contents: an icon above a caption in tall cells; otherwise a glyph
    // and a caption side by side, centred as one group.
    const double midY = y + h / 2;
    if (s.icon) {
        // With a label the icon gets at most 70 % of the width and 62 % of the height, leaving
        // room for the text below; without one it fills 95 % of the smaller side.
        const double size = s.label ? std::min(w * 0.7, h * 0.62) : std::min(w, h) * 0.95;
        cairo_save(cr);
        cairo_translate(cr, x + w / 2 - size / 2, s.label ? y + h * 0.08 : y + h / 2 - size / 2);
        // Icons are drawn in a 64 × 64 space, so this scale fits them to size.
        cairo_scale(cr, size / 64, size / 64);
        if (state == 3) {
            // Grouping first fades the icon as one layer at 55 %, so its overlapping parts do not
            // show through each other.
            cairo_push_group(cr);
            s.icon(cr);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.55);
        } else {
            s.icon(cr);
        }
        cairo_restore(cr);
    }
    const double fontSize = s.fontScale * ch;
    const double textY = s.icon ? y + h * 0.83 : midY;
    double textW = 0;
    if (s.label) {
        cairo_set_font_face(cr, loadFont(c.env, s.font));
        cairo_set_font_size(cr, fontSize);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, s.label, &ext);
        // Measured by advance, so the glyph-and-caption group is centred by its pen width.
        textW = ext.x_advance;
    }
    const double gs = s.label ? fontSize * 0.42 : std::min(w, h) * 0.3;
    const double gap = s.label && s.glyph != Glyph::None ? gs * 0.9 : 0;
    const double glyphW = s.glyph != Glyph::None ? 2 * gs : 0;
    // The group is glyph, gap and text centred in the cell; a 60 px label with gs 8.4 gives 16.8 +
    // 7.56 + 60, so the group starts 42.18 px left of the centre.
    const double left = x + w / 2 - (glyphW + gap + textW) / 2;
    paintGlyph(cr, s.glyph, left + gs, textY, gs, look.caption);
    if (s.label)
        outlinedCaption(cr, c.env, s.font, s.label, fontSize, left + glyphW + gap + textW / 2, textY, look.caption,
                        std::max(2.5, fontSize * 0.16));
    if (state == 3) {
        // A veil over the whole inactive cell keeps it quiet.
        roundedRect(cr, x, y, w, h, r);
        // A 18 % white veil over the whole face, icon and caption included, for the inactive
        // state.
        setColor(cr, pal::white, 0.18);
        cairo_fill(cr);
    }
}

} // namespace

void buttonStrip(Canvas& c, const ButtonDesign& design)
{
    // Each state takes a quarter of the canvas width, in the order normal, hover, pressed,
    // inactive.
    const double cw = c.width / 4.0;
    for (int state = 0; state < 4; ++state) {
        cairo_save(c.cr);
        cairo_rectangle(c.cr, state * cw, 0, cw, c.height);
        // The clip keeps each cell's strokes out of its neighbours, and the translate lets
        // buttonCell draw from its own origin.
        cairo_clip(c.cr);
        cairo_translate(c.cr, state * cw, 0);
        buttonCell(c, design, state, cw);
        // The restore also clears the font and line settings that buttonCell leaves behind.
        cairo_restore(c.cr);
    }
}

} // namespace artgen::kit
