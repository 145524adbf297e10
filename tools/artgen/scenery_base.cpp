// The scenery's light, its shared fill helpers, the sky and the ground.
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen::scenery {

// One LCG step per call, wrapping modulo 2^32. Dividing the 24 kept bits by 2^24 maps the largest
// value, 16777215, to just under 1, so the result never reaches 1. Every later value depends on
// how many draws came before, so adding or removing one draw shifts all scatter after it.
double Rng::next()
{
    // Numerical Recipes' LCG; the top 24 bits are plenty for scatter.
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / 16777216.0;
}

// Linear map of next(): range(4, 8) with next() = 0.25 gives 5.
double Rng::range(double lo, double hi) { return lo + (hi - lo) * next(); }

// next() * n is below n, so the cast already gives 0 .. n-1; the min is a second cap at n-1. With
// n of 0 the result is -1, so callers pass n of at least 1.
int Rng::below(int n) { return std::min(n - 1, static_cast<int>(next() * n)); }

// Fields a case does not set keep the struct defaults, so Morning, Noon and Afternoon multiply by
// {1, 1, 1}, only Dusk and Night light the lamps, and only Night turns on the stars.
Light lightAt(Hour hour)
{
    Light l;
    l.hour = hour;
    switch (hour) {
    case Hour::Morning:
        l.skyTop = hex(0x6DB6E2);
        l.skyMid = hex(0xA8D8EE);
        l.skyHorizon = hex(0xF4EBD2);
        l.haze = hex(0xCFE2E6);
        l.tint = hex(0xFFF0D0);
        l.tintAmount = 0.06;
        l.sun = hex(0xFFF4CC);
        break;
    case Hour::Noon:
        l.skyTop = hex(0x4DA2DB);
        l.skyMid = hex(0x8ECBEA);
        l.skyHorizon = hex(0xDDF0F4);
        l.haze = hex(0xC4DFEA);
        // A white tint at amount 0 leaves noon colours untinted, so noon is the plain-daylight
        // reference.
        l.tint = pal::white;
        l.tintAmount = 0.0;
        l.sun = hex(0xFFF8DA);
        break;
    case Hour::Afternoon:
        l.skyTop = hex(0x5AA9DE);
        l.skyMid = hex(0x98CFEA);
        l.skyHorizon = hex(0xF2E8CE);
        l.haze = hex(0xD2E2DE);
        l.tint = hex(0xFFE4B0);
        l.tintAmount = 0.07;
        l.sun = hex(0xFFEBA6);
        break;
    case Hour::Golden:
        l.skyTop = hex(0x5E8FCB);
        l.skyMid = hex(0xEDB98E);
        l.skyHorizon = hex(0xFCD696);
        l.haze = hex(0xF0C79C);
        l.tint = hex(0xF5A256);
        l.tintAmount = 0.15;
        // A slight cut to green and blue warms every local colour seen under Golden.
        l.shadeMul = {1.0, 0.97, 0.92};
        l.sun = hex(0xFFE28E);
        break;
    case Hour::Dusk:
        l.skyTop = hex(0x2C3366);
        l.skyMid = hex(0x7C5A8E);
        l.skyHorizon = hex(0xEE9D70);
        l.haze = hex(0xA47A92);
        l.tint = hex(0x8C5E9E);
        l.tintAmount = 0.16;
        // Dusk darkens red and green more than blue, giving lit scenes a violet cast.
        l.shadeMul = {0.74, 0.68, 0.80};
        l.sun = hex(0xFFC07C);
        l.lampsLit = true;
        break;
    case Hour::Night:
        l.skyTop = hex(0x111735);
        l.skyMid = hex(0x222D5A);
        l.skyHorizon = hex(0x3B4676);
        l.haze = hex(0x2C3864);
        l.tint = hex(0x3A4A8C);
        l.tintAmount = 0.18;
        // Night has the strongest darkening and keeps blue highest.
        l.shadeMul = {0.46, 0.52, 0.70};
        // At night sun() draws the moon, and this is its rim colour.
        l.sun = hex(0xF4F0DA);
        l.lampsLit = true;
        l.stars = true;
        break;
    }
    return l;
}

// Three steps in order: mix toward the hour's tint, multiply by shadeMul, then mix toward haze by
// the clamped depth times 0.9. Depth 0.5 gives 45% haze and depth 1 gives 90%, so even the
// farthest thing keeps a trace of its colour. Haze comes last, so far things fade toward the haze
// colour and are not darkened further by the night.
Rgb Look::operator()(Rgb c) const
{
    Rgb t = mix(c, light.tint, light.tintAmount);
    t = {t.r * light.shadeMul.r, t.g * light.shadeMul.g, t.b * light.shadeMul.b};
    return mix(t, light.haze, std::clamp(depth, 0.0, 1.0) * 0.9);
}

// Skips the tint and shadeMul, so lamps and lit windows stay bright at dusk and night. Haze caps
// at 60% instead of 90%.
Rgb Look::glow(Rgb c) const { return mix(c, light.haze, std::clamp(depth, 0.0, 1.0) * 0.6); }

// 0.85 at the front, falling linearly to 0 at depth 0.625. Depth 0.5 gives 0.85 × 0.2 = 0.17. The
// fill helpers skip the stroke once this drops to 0.02 or less, which happens from about depth
// 0.61.
double Look::outlineAlpha() const { return std::max(0.0, 0.85 * (1.0 - depth * 1.6)); }

// The gradient is vertical: lighter at y0, the looked colour halfway, darker at y1. y0 and y1
// should bracket the shape's top and bottom, because outside them the end colours simply continue.
void fillLit(cairo_t* cr, const Look& look, Rgb base, double y0, double y1, double line, double light,
             double dark)
{
    const Rgb c = look(base);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(g, 0, lighter(c, light));
    addStop(g, 0.5, c);
    addStop(g, 1, darker(c, dark));
    cairo_set_source(cr, g);
    // The winding rule makes overlapping subpaths, such as several arcs, fill as one solid shape
    // without holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const double a = look.outlineAlpha();
    // Both branches consume the path. fill_preserve keeps the path alive for the stroke, and plain
    // fill clears it when no outline is drawn.
    if (line > 0 && a > 0.02) {
        cairo_fill_preserve(cr);
        setColor(cr, darker(pal::cocoa, 0), a);
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    // cairo_set_source took its own reference, so releasing ours after the stroke does not pull
    // the source away.
    cairo_pattern_destroy(g);
}

// Same outline rule as fillLit, with one flat colour instead of a gradient.
void fillFlat(cairo_t* cr, const Look& look, Rgb base, double line)
{
    setColor(cr, look(base));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const double a = look.outlineAlpha();
    if (line > 0 && a > 0.02) {
        cairo_fill_preserve(cr);
        setColor(cr, pal::cocoa, a);
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

// A unit circle is drawn in a space scaled by rx and ry, which turns the radial gradient into an
// ellipse. Zero or negative radii return early because that scale would collapse the matrix. Depth
// removes up to 70% of the alpha: 0.28 at depth 0.5 becomes 0.182.
void groundShadow(cairo_t* cr, const Look& look, double cx, double cy, double rx, double ry, double alpha)
{
    if (rx <= 0 || ry <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    const double a = alpha * (1 - look.depth * 0.7);
    addStop(g, 0, pal::cocoa, a);
    addStop(g, 0.6, pal::cocoa, a * 0.6);
    addStop(g, 1, pal::cocoa, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// The alpha falls from full at the centre to 45% at 35% of the radius, then to nothing at the rim.
// Nothing is saved or restored, so the gradient stays as the context's source after the call.
void glowSpot(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha)
{
    if (r <= 0)
        return;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(g, 0, colour, alpha);
    addStop(g, 0.35, colour, alpha * 0.45);
    addStop(g, 1, colour, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Squashing y by ry/rx and drawing a circle of radius rx gives an ellipse rx wide and ry tall. For
// example, rx 60 and ry 15 scale y by 0.25.
void lightPool(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, double alpha)
{
    if (rx <= 0 || ry <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, ry / rx);
    glowSpot(cr, 0, 0, rx, colour, alpha);
    cairo_restore(cr);
}

// draw receives a context in full-size coordinates; the scale and the -x, -y offset map the
// rectangle onto the small layer. A 1024 × 300 rectangle at factor 4 becomes a 256 × 75 layer, and
// a blur radius of 3 there spreads about 12 screen pixels. ceil covers the last partial pixel.
void softLayer(cairo_t* cr, double x, double y, double w, double h, int factor, int radius,
               const std::function<void(cairo_t*)>& draw, double alpha)
{
    // Forces the factor to at least 1, so the sizes below never divide by zero or flip sign.
    factor = std::max(1, factor);
    const int sw = static_cast<int>(std::ceil(w / factor));
    const int sh = static_cast<int>(std::ceil(h / factor));
    // A rectangle with no area draws nothing.
    if (sw <= 0 || sh <= 0)
        return;
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
    cairo_t* lc = cairo_create(layer);
    cairo_set_antialias(lc, CAIRO_ANTIALIAS_GOOD);
    cairo_scale(lc, 1.0 / factor, 1.0 / factor);
    cairo_translate(lc, -x, -y);
    draw(lc);
    // The drawing context is released before blurSurface works on the layer's pixels.
    cairo_destroy(lc);
    blurSurface(layer, radius);

    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The clip keeps the blur's spill inside the rectangle. Pad extend keeps the smoothed samples
    // at the layer's edge opaque instead of fading them into transparency.
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, factor, factor);
    cairo_set_source_surface(cr, layer, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(layer);
}

namespace {

// A soft-edged rounded box as a mask, made at 1/8 size and stretched: a
// feathered box costs a few thousand pixels instead of a full-screen blur.
// Covers (x - feather, y - feather) to the far corner plus feather.
constexpr int maskScale = 8;

// The surface covers w + 2·feather by h + 2·feather at 1/8 size. The box is inset by feather so
// the blur has room to fade out inside the surface. The corner radius is 18% of the shorter side.
// The blur radius in small pixels is feather / 8 / 1.7, at least 1: feather 90 gives 6. The caller
// owns the returned surface, must destroy it, and must map it at scale 8 with its origin at (x -
// feather, y - feather).
cairo_surface_t* featheredBox(double w, double h, double feather)
{
    constexpr int k = maskScale;
    const double mw = w + 2 * feather, mh = h + 2 * feather;
    const int sw = static_cast<int>(std::ceil(mw / k)), sh = static_cast<int>(std::ceil(mh / k));
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
    cairo_t* mc = cairo_create(mask);
    cairo_scale(mc, 1.0 / k, 1.0 / k);
    roundedRect(mc, feather, feather, w, h, std::min(w, h) * 0.18);
    cairo_set_source_rgba(mc, 0, 0, 0, 1);
    cairo_fill(mc);
    cairo_destroy(mc);
    blurSurface(mask, std::max(1, static_cast<int>(feather / k / 1.7)));
    return mask;
}

} // namespace

// Copies what is already drawn inside the feathered rectangle into a half-size surface, blurs it,
// and paints it back through the feathered mask, so the blur fades into the untouched
// surroundings. The copy reads the target in its own pixel coordinates, while the write-back goes
// through cr's current transform, so the two line up only when cr is untransformed.
void softenArea(cairo_t* cr, double x, double y, double w, double h, int radius, double feather)
{
    constexpr int k = 2; // blur at half size: cheap, and softer for it
    cairo_surface_t* target = cairo_get_target(cr);
    // Completes any pending drawing on the target before its pixels are read as a source.
    cairo_surface_flush(target);
    const double ox = x - feather, oy = y - feather;
    const int sw = static_cast<int>(std::ceil((w + 2 * feather) / k));
    const int sh = static_cast<int>(std::ceil((h + 2 * feather) / k));
    cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
    cairo_t* sc = cairo_create(small);
    cairo_scale(sc, 1.0 / k, 1.0 / k);
    cairo_set_source_surface(sc, target, -ox, -oy);
    cairo_pattern_set_filter(cairo_get_source(sc), CAIRO_FILTER_GOOD);
    cairo_paint(sc);
    cairo_destroy(sc);
    blurSurface(small, radius);
    cairo_surface_t* mask = featheredBox(w, h, feather);

    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    cairo_pattern_t* src = cairo_pattern_create_for_surface(small);
    cairo_matrix_t m;
    // A pattern matrix maps user space to pattern space. Scaling by 1/2 reads small-surface pixel
    // u/2 for user pixel u, and the mask uses 1/8 in the same way.
    cairo_matrix_init_scale(&m, 1.0 / k, 1.0 / k);
    cairo_pattern_set_matrix(src, &m);
    cairo_pattern_set_filter(src, CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(src, CAIRO_EXTEND_PAD);
    cairo_pattern_t* mp = cairo_pattern_create_for_surface(mask);
    cairo_matrix_init_scale(&m, 1.0 / maskScale, 1.0 / maskScale);
    cairo_pattern_set_matrix(mp, &m);
    cairo_pattern_set_filter(mp, CAIRO_FILTER_GOOD);
    cairo_set_source(cr, src);
    cairo_mask(cr, mp);
    cairo_pattern_destroy(mp);
    cairo_pattern_destroy(src);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
    cairo_surface_destroy(small);
}

// Multiplies by a near-white colour through the feathered mask. Multiply keeps the hue underneath,
// unlike an alpha wash of grey.
void calmArea(cairo_t* cr, double x, double y, double w, double h, double strength, double feather)
{
    constexpr int k = maskScale;
    cairo_surface_t* mask = featheredBox(w, h, feather);

    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    const double s = std::clamp(strength, 0.0, 1.0);
    // At strength 1 the factors are (0.64, 0.62, 0.70), so green and red darken more than blue.
    // Strength 0.5 gives (0.82, 0.81, 0.85), and strength 0 multiplies by white, which changes
    // nothing.
    cairo_set_source_rgb(cr, 1 - 0.36 * s, 1 - 0.38 * s, 1 - 0.30 * s);
    cairo_translate(cr, x - feather, y - feather);
    // Scaling by k after moving to the mask's origin makes each mask pixel cover 8 × 8 user
    // pixels. softenArea reaches the same result through a pattern matrix.
    cairo_scale(cr, k, k);
    cairo_pattern_t* mp = cairo_pattern_create_for_surface(mask);
    cairo_pattern_set_filter(mp, CAIRO_FILTER_GOOD);
    cairo_mask(cr, mp);
    cairo_pattern_destroy(mp);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

// The radial gradient runs from 55% of the half-diagonal out to the corners. Inside that radius
// the stop is transparent, so nothing changes. At the corners the multiply reaches toward (0.55,
// 0.45, 0.40) with alpha `strength`, which is not clamped here. For 1024 × 768 the half-diagonal
// is 640, so the middle 352 px radius stays untouched.
void vignette(cairo_t* cr, double w, double h, double strength)
{
    const double r = std::hypot(w, h) / 2;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, r * 0.55, w / 2, h / 2, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.55, 0.45, 0.40, strength);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Sky

void sky(cairo_t* cr, const Light& light, double w, double h, double horizonY)
{
    // The gradient ends at horizonY with skyMid 55% of the way down, and pad extend holds the
    // horizon colour below it. The whole w × h rectangle is filled, so the sky goes down before
    // anything else.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, horizonY);
    addStop(g, 0, light.skyTop);
    addStop(g, 0.55, light.skyMid);
    addStop(g, 1, light.skyHorizon);
    cairo_pattern_set_extend(g, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The night branch draws the moon: a pale halo 5r wide, then a disc whose gradient focus sits up
// and to the left, then three fixed craters. Other hours draw two halos, at 5.5r and 2.2r, around
// a disc that is brightest at its centre.
void sun(cairo_t* cr, const Light& light, double x, double y, double r)
{
    cairo_save(cr);
    if (light.hour == Hour::Night) {
        glowSpot(cr, x, y, r * 5, hex(0xC8D4F0), 0.22);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0, x, y, r);
        addStop(g, 0, hex(0xFFFDF0));
        addStop(g, 1, light.sun);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // Each row gives a crater's x offset, y offset and radius as fractions of r.
        const double craters[3][3] = {{0.3, -0.2, 0.22}, {-0.25, 0.3, 0.16}, {-0.1, -0.4, 0.1}};
        for (const auto& c : craters) {
            cairo_arc(cr, x + c[0] * r, y + c[1] * r, c[2] * r, 0, 2 * M_PI);
            setColor(cr, hex(0xD8D4C0), 0.7);
            cairo_fill(cr);
        }
    } else {
        glowSpot(cr, x, y, r * 5.5, light.sun, 0.30);
        glowSpot(cr, x, y, r * 2.2, lighter(light.sun, 0.4), 0.45);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
        addStop(g, 0, lighter(light.sun, 0.7));
        addStop(g, 1, light.sun);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
}

void stars(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, double alpha)
{
    for (int i = 0; i < count; ++i) {
        // sy uses the product of two draws, so stars crowd toward the top of the rectangle: the
        // product averages 0.25. Each star takes six draws from the shared rng, so count shifts
        // everything the caller draws with it afterward.
        const double sx = x + rng.next() * w, sy = y + rng.next() * rng.next() * h;
        const double r = 0.6 + rng.next() * 1.3;
        const double a = alpha * (0.45 + rng.next() * 0.55);
        cairo_arc(cr, sx, sy, r, 0, 2 * M_PI);
        setColor(cr, mix(pal::white, pal::gold, rng.next() * 0.5), a);
        cairo_fill(cr);
        // Radii run from 0.6 to 1.9, so only the top 0.3 of that 1.3 spread, about 23% of stars,
        // get the cross.
        if (r > 1.6) { // the brightest twinkle
            cairo_move_to(cr, sx - r * 3.5, sy);
            cairo_line_to(cr, sx + r * 3.5, sy);
            cairo_move_to(cr, sx, sy - r * 3.5);
            cairo_line_to(cr, sx, sy + r * 3.5);
            cairo_set_line_width(cr, 0.8);
            setColor(cr, pal::white, a * 0.6);
            cairo_stroke(cr);
        }
    }
}

void cloud(cairo_t* cr, const Look& look, double cx, double baseY, double w, std::uint32_t seed, double alpha)
{
    // Its own seeded Rng makes the same seed always give the same cloud.
    Rng rng(seed);
    struct Lump {
        double x, y, r;
    };
    std::vector<Lump> lumps;
    // There are 5 to 7 lumps, each 0.10w to 0.25w in radius. The x position keeps each lump about
    // 0.8r inside the cloud's ends. For w 200, n 5 and i 2: t is 0.5, bulge is 1, and r is 40 to
    // 50 px, set highest above the base.
    const int n = 5 + rng.below(3);
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;                         // along the cloud
        const double bulge = std::sin(t * M_PI);                // taller in the middle
        const double r = w * (0.10 + 0.10 * bulge + rng.next() * 0.05);
        const double x = cx - w / 2 + r * 0.8 + t * (w - 1.6 * r);
        lumps.push_back({x, baseY - r * (0.55 + 0.55 * bulge) - rng.next() * w * 0.03, r});
    }
    // a second, higher tier of smaller puffs over the middle
    const int upper = 2 + rng.below(2);
    for (int i = 0; i < upper; ++i) {
        const double r = w * rng.range(0.09, 0.14);
        const double x = cx + (i - (upper - 1) / 2.0) * w * 0.2 + rng.range(-0.05, 0.05) * w;
        lumps.push_back({x, baseY - w * 0.3 - r * 0.4 - rng.next() * w * 0.04, r});
    }
    // Every lump becomes its own subpath, plus a flat rounded bar 0.14w tall along the base. The
    // winding rule then unions them into one silhouette.
    auto shape = [&](double shrink, double dy) {
        for (const Lump& l : lumps) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, l.x, l.y + dy, l.r * shrink, 0, 2 * M_PI);
        }
        roundedRect(cr, cx - w / 2, baseY - w * 0.14, w, w * 0.14, w * 0.07);
    };
    // Top colour: the sun mixed into white, 35% at Golden, 50% at Dusk and 8% otherwise. Then
    // shadeMul is applied, Night swaps in a fixed slate, and up to 50% haze is mixed in by the
    // unclamped depth.
    const Light& L = look.light;
    double warm = 0.08;
    if (L.hour == Hour::Golden)
        warm = 0.35;
    else if (L.hour == Hour::Dusk)
        warm = 0.5;
    Rgb top = mix(pal::white, L.sun, warm);
    top = {top.r * L.shadeMul.r, top.g * L.shadeMul.g, top.b * L.shadeMul.b};
    if (L.hour == Hour::Night)
        top = hex(0x4A5680);
    top = mix(top, L.haze, look.depth * 0.5);
    // The shaded underside is the top colour mixed 38% toward a sky blue, itself skyMid with 30%
    // of skyTop.
    const Rgb under = mix(top, mix(L.skyMid, L.skyTop, 0.3), 0.38);

    cairo_save(cr);
    // Drawing inside a group and painting it once with alpha keeps overlapping lumps from stacking
    // their transparency.
    cairo_push_group(cr);
    shape(1.0, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, under);
    cairo_fill_preserve(cr);
    // Clipping to the silhouette keeps the lump gradients and the underside band from spilling
    // past the outline.
    cairo_clip(cr);
    // Each lump lit on its own from the upper left, top to bottom, so the
    // cloud reads as heaped puffs rather than one blob.
    std::vector<Lump> order = lumps;
    // Sorting by rising y paints the higher lumps first, so lower lumps overlap them. Each lump is
    // drawn at 0.97r, leaving a sliver of the shaded fill as a seam.
    std::sort(order.begin(), order.end(), [](const Lump& a, const Lump& b) { return a.y < b.y; });
    for (const Lump& l : order) {
        cairo_pattern_t* g = cairo_pattern_create_radial(l.x - l.r * 0.35, l.y - l.r * 0.4, l.r * 0.1, l.x, l.y,
                                                         l.r * 1.05);
        addStop(g, 0, lighter(top, 0.55));
        addStop(g, 0.55, top);
        addStop(g, 1, mix(top, under, 0.55));
        cairo_set_source(cr, g);
        cairo_arc(cr, l.x, l.y, l.r * 0.97, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // the flat, shaded underside
    cairo_pattern_t* g = cairo_pattern_create_linear(0, baseY - w * 0.2, 0, baseY);
    addStop(g, 0, under, 0.0);
    addStop(g, 1, under, 0.85);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, cx - w, baseY - w * 0.2, 2 * w, w * 0.2);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Each bird is two curves meeting at (bx, by), with a half-span of 4 to 8 px. Vertical scatter is
// 40% of horizontal. Each bird takes three draws from the shared rng.
void birds(cairo_t* cr, const Look& look, double x, double y, double spread, int count, Rng& rng)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < count; ++i) {
        const double bx = x + rng.range(-spread, spread), by = y + rng.range(-spread, spread) * 0.4;
        const double s = rng.range(4, 8);
        cairo_move_to(cr, bx - s, by - s * 0.35);
        cairo_curve_to(cr, bx - s * 0.6, by - s * 0.7, bx - s * 0.2, by - s * 0.5, bx, by);
        cairo_curve_to(cr, bx + s * 0.2, by - s * 0.5, bx + s * 0.6, by - s * 0.7, bx + s, by - s * 0.35);
        setColor(cr, look(hex(0x4A3A40)), 0.8);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The ridge sums three sines whose amplitudes, 0.55, 0.3 and 0.15 of swell, add to 1, so it stays
// within y ± swell. The phases and the first two frequencies come from the seed. The trees draw
// from the rng only after the ridge is fixed, so turning trees off leaves the hill's shape
// unchanged.
void hills(cairo_t* cr, const Look& look, double x0, double x1, double y, double swell, Rgb colour,
           std::uint32_t seed, bool trees, double bottom)
{
    Rng rng(seed);
    const double p1 = rng.next() * 6.28, p2 = rng.next() * 6.28, p3 = rng.next() * 6.28;
    const double f1 = rng.range(0.004, 0.007), f2 = rng.range(0.011, 0.016);
    auto ridge = [&](double x) {
        return y - swell * (0.55 * std::sin(x * f1 + p1) + 0.3 * std::sin(x * f2 + p2) + 0.15 * std::sin(x * 0.03 + p3));
    };
    cairo_save(cr);
    cairo_move_to(cr, x0, bottom);
    // Sampling every 8 px runs to x1 + 8, so the right end is covered even when the width is not a
    // multiple of 8.
    for (double x = x0; x <= x1 + 8; x += 8)
        cairo_line_to(cr, x, ridge(x));
    cairo_line_to(cr, x1 + 8, bottom);
    cairo_close_path(cr);
    const Rgb c = look(colour);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - swell, 0, y + swell * 2 + 40);
    addStop(g, 0, lighter(c, 0.12));
    addStop(g, 1, darker(c, 0.10));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (trees) {
        const Rgb tc = darker(c, 0.22);
        // Trees are spaced 10 to 46 px apart. Their size shrinks with depth, from ×1.2 at the
        // front to ×0.7 at depth 1. Each sits 0.2r below the ridge so it grows out of the hill.
        for (double x = x0 + rng.range(0, 30); x < x1; x += rng.range(10, 46)) {
            const double r = rng.range(3.5, 8.5) * (1.2 - look.depth * 0.5);
            const double ty = ridge(x) + r * 0.2;
            if (rng.chance(0.3)) { // a poplar
                ellipse(cr, x, ty - r * 1.4, r * 0.6, r * 1.8);
            } else {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, ty - r * 0.6, r, 0, 2 * M_PI);
            }
            setColor(cr, tc);
            cairo_fill(cr);
            // The neighbour is filled with the source set for its tree.
            if (rng.chance(0.4)) { // a neighbour
                cairo_arc(cr, x + r * 1.3, ty - r * 0.3, r * 0.75, 0, 2 * M_PI);
                cairo_fill(cr);
            }
        }
    }
    cairo_restore(cr);
}

void distantTown(cairo_t* cr, const Look& look, double x0, double x1, double y, double height, std::uint32_t seed,
                 bool spire)
{
    Rng rng(seed);
    const Rgb walls[] = {hex(0xE8C9A0), hex(0xD9A77A), hex(0xF0DDBE), hex(0xC98F6A), hex(0xE3B98C), hex(0xD4C2A8)};
    const Rgb roofs[] = {hex(0xA9503A), hex(0x8E4A3A), hex(0x6F5A66), hex(0xB8664A), hex(0x7A5040)};
    // The church goes at the first building whose right edge passes a point 25% to 75% across. It
    // is drawn before that building so the house covers its base, and it is drawn only once.
    // spireDone starts true when spire is false.
    const double spireAt = x0 + (x1 - x0) * rng.range(0.25, 0.75);
    bool spireDone = !spire;
    cairo_save(cr);
    // Buildings are 0.55 to 1.1 times height wide and 0.6 to 1.15 times height tall. The gap of -4
    // to 3 px lets neighbours overlap slightly.
    for (double x = x0 - rng.range(0, 20); x < x1;) {
        const double bw = height * rng.range(0.55, 1.1);
        const double bh = height * rng.range(0.6, 1.15);
        const Rgb wc = look(rng.pick(walls));
        const Rgb rc = look(rng.pick(roofs));
        const double top = y - bh;
        if (!spireDone && x + bw > spireAt) {
            // church: a nave and a tall spire
            const double tw = height * 0.42, tx = x + bw * 0.3;
            cairo_rectangle(cr, tx, y - bh * 1.6, tw, bh * 1.6);
            setColor(cr, look(hex(0xD8CBB4)));
            cairo_fill(cr);
            cairo_move_to(cr, tx - 2, y - bh * 1.6);
            cairo_line_to(cr, tx + tw / 2, y - bh * 1.6 - height * 1.1);
            cairo_line_to(cr, tx + tw + 2, y - bh * 1.6);
            cairo_close_path(cr);
            setColor(cr, look(hex(0x5E6A7A)));
            cairo_fill(cr);
            cairo_arc(cr, tx + tw / 2, y - bh * 1.3, tw * 0.28, 0, 2 * M_PI);
            setColor(cr, look(pal::cream));
            cairo_fill(cr);
            spireDone = true;
        }
        cairo_rectangle(cr, x, top, bw, bh);
        setColor(cr, wc);
        cairo_fill(cr);
        const int roofType = rng.below(3);
        if (roofType == 0) { // gable to the street
            cairo_move_to(cr, x - 2, top);
            cairo_line_to(cr, x + bw / 2, top - bw * 0.45);
            cairo_line_to(cr, x + bw + 2, top);
        } else if (roofType == 1) { // long roof
            cairo_move_to(cr, x - 2, top);
            cairo_line_to(cr, x + bw * 0.2, top - bw * 0.3);
            cairo_line_to(cr, x + bw * 0.8, top - bw * 0.3);
            cairo_line_to(cr, x + bw + 2, top);
        } else {
            cairo_rectangle(cr, x - 1, top - 4, bw + 2, 5);
        }
        cairo_close_path(cr);
        setColor(cr, rc);
        cairo_fill(cr);
        if (rng.chance(0.6)) { // chimney
            const double cxp = x + bw * rng.range(0.2, 0.7);
            cairo_rectangle(cr, cxp, top - bw * 0.38, bw * 0.1, bw * 0.22);
            setColor(cr, darker(rc, 0.1));
            cairo_fill(cr);
        }
        // windows: rows of small panes, warm at night
        const double ws = std::max(2.0, height * 0.09);
        for (double wy = top + ws * 1.4; wy < y - ws * 2; wy += ws * 2.6)
            for (double wx = x + ws; wx < x + bw - ws * 1.5; wx += ws * 2.4) {
                cairo_rectangle(cr, wx, wy, ws, ws * 1.3);
                // chance() is called only when the lamps are lit, so lit hours take extra draws.
                // The same seed then yields a different run of buildings by night than by day.
                if (look.lit() && rng.chance(0.55))
                    setColor(cr, look.glow(hex(0xFFD77A)));
                else
                    setColor(cr, darker(wc, 0.28));
                cairo_fill(cr);
            }
        x += bw + rng.range(-4, 3);
    }
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Ground

void groundBand(cairo_t* cr, const Look& look, double y, double bottom, double w, Rgb near, Rgb far)
{
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, bottom);
    // The top edge shows the far colour as if 0.25 deeper, and the bottom shows the near colour at
    // the look's own depth. The band spans from x = 0 across the full width w.
    addStop(g, 0, look.at(look.depth + 0.25)(far));
    addStop(g, 1, look(near));
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, y, w, bottom - y);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void grassTufts(cairo_t* cr, const Look& look, double x, double y, double w, double h, Rgb colour, int count,
                Rng& rng)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double tx = x + rng.next() * w, ty = y + rng.next() * h;
        // The scale runs from 0.5 at the rectangle's top to 1.5 at its bottom. The max(1, h) keeps
        // a zero-height rectangle from dividing by zero.
        const double s = 0.5 + (ty - y) / std::max(1.0, h); // bigger toward the front
        const double len = rng.range(5, 10) * s;
        // Each tuft is three blades, fanned left, straight and right by b.
        for (int b = -1; b <= 1; ++b) {
            cairo_move_to(cr, tx + b * 2 * s, ty);
            cairo_curve_to(cr, tx + b * 2.5 * s, ty - len * 0.5, tx + b * 4 * s, ty - len * 0.8, tx + b * 5 * s,
                           ty - len);
        }
        const bool light = rng.chance(0.5);
        setColor(cr, look(light ? lighter(colour, 0.22) : darker(colour, 0.22)), 0.8);
        cairo_set_line_width(cr, 1.4 * s);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void cobbles(cairo_t* cr, const Look& look, double x, double y, double w, double h, Rgb colour, Rng& rng)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    const Rgb base = look(colour);
    cairo_rectangle(cr, x, y, w, h);
    setColor(cr, darker(base, 0.25));
    cairo_fill(cr);
    // Rows grow from 5 px at y to 21 px at the bottom (5 + 16t), and stones are 1.9 times as wide
    // as their row is tall. Odd rows shift by half a stone, plus up to 4 px of jitter. With h of 0
    // the loop never runs.
    double ry = y;
    int row = 0;
    while (ry < y + h) {
        const double t = (ry - y) / h;
        const double rh = 5 + 16 * t;
        const double sw = rh * 1.9;
        for (double sx = x - (row % 2) * sw * 0.5 - rng.next() * 4; sx < x + w; sx += sw) {
            roundedRect(cr, sx + 1, ry + 1, sw - 2.2, rh - 2, rh * 0.3);
            // Each stone mixes the base, by a random amount, toward either a lighter or a slightly
            // darker variant.
            setColor(cr, mix(base, rng.chance(0.5) ? lighter(base, 0.2) : darker(base, 0.08), rng.next()));
            cairo_fill(cr);
        }
        ry += rh;
        ++row;
    }
    // sun on the top faces
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    addStop(g, 0, look.light.haze, 0.35);
    addStop(g, 1, look.light.haze, 0.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void path(cairo_t* cr, const Look& look, double x0, double x1, double bottomY, double vx, double vy, double topW,
          Rgb colour)
{
    // The two bottom corners curve up to a top edge topW wide centred on vx at vy. There is no
    // outline, and the fill gets 0.3 extra depth toward the top.
    cairo_move_to(cr, x0, bottomY);
    cairo_curve_to(cr, x0 + (vx - x0) * 0.3, bottomY - (bottomY - vy) * 0.5, vx - topW, vy + 20, vx - topW / 2, vy);
    cairo_line_to(cr, vx + topW / 2, vy);
    cairo_curve_to(cr, vx + topW, vy + 20, x1 + (vx - x1) * 0.3, bottomY - (bottomY - vy) * 0.5, x1, bottomY);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, vy, 0, bottomY);
    addStop(g, 0, look.at(look.depth + 0.3)(colour));
    addStop(g, 1, look(colour));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void leaves(cairo_t* cr, const Look& look, double x, double y, double w, double h, const Rgb* colours, int nColours,
            int count, Rng& rng)
{
    for (int i = 0; i < count; ++i) {
        const double lx = x + rng.next() * w, ly = y + rng.next() * h;
        // Size is 2.5 to 5.5 px, scaled from 0.6 at the top to 1.2 at the bottom.
        const double s = rng.range(2.5, 5.5) * (0.6 + 0.6 * (ly - y) / std::max(1.0, h));
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        cairo_rotate(cr, rng.next() * M_PI);
        ellipse(cr, 0, 0, s, s * 0.5);
        // cairo fixes path coordinates when they are added, so restoring the transform before the
        // fill keeps the rotated ellipse.
        cairo_restore(cr);
        setColor(cr, look(colours[rng.below(nColours)]), 0.9);
        cairo_fill(cr);
    }
}

void snowfall(cairo_t* cr, double x, double y, double w, double h, int count, Rng& rng, double alpha)
{
    // There is no Look here: flakes are plain white at every hour and depth.
    for (int i = 0; i < count; ++i) {
        const double r = rng.range(0.8, 2.6);
        cairo_arc(cr, x + rng.next() * w, y + rng.next() * h, r, 0, 2 * M_PI);
        setColor(cr, pal::white, alpha * rng.range(0.45, 1.0));
        cairo_fill(cr);
    }
}

void snowCap(cairo_t* cr, const Look& look, double x0, double x1, double y, double thick, Rng& rng)
{
    // The top edge is one curve overhanging each end by 0.3 thick. It then returns right to left
    // in scallops 0.8 to 2 thick wide; a quarter of them dip 0.9 thick as drips, the rest 0.35.
    cairo_move_to(cr, x0 - thick * 0.3, y);
    cairo_curve_to(cr, x0, y - thick, x1, y - thick * 1.1, x1 + thick * 0.3, y);
    // a scalloped lower edge with the odd drip
    double x = x1 + thick * 0.3;
    while (x > x0 - thick * 0.3) {
        // Clamping the step to the remaining distance lands the last scallop exactly on the start
        // point.
        const double step = std::min(x - (x0 - thick * 0.3), rng.range(thick * 0.8, thick * 2));
        const double drip = rng.chance(0.25) ? thick * 0.9 : thick * 0.35;
        cairo_curve_to(cr, x - step * 0.2, y + drip, x - step * 0.8, y + drip, x - step, y);
        x -= step;
        // Once a step shrinks below 0.5 px the walk stops, so a tiny floating remainder cannot
        // keep the loop turning.
        if (step < 0.5)
            break;
    }
    cairo_close_path(cr);
    const Rgb snow = look(hex(0xFAFCFF));
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - thick, 0, y + thick);
    addStop(g, 0, snow);
    addStop(g, 1, mix(snow, hex(0xB8CCE6), 0.45));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // The outline is a cool grey at half the usual outline alpha, so it fades with depth like the
    // cocoa one.
    setColor(cr, hex(0x6A7A9A), look.outlineAlpha() * 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

} // namespace artgen::scenery
