// Trees, hedges, bushes, flowers and rocks.
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen::scenery {

namespace {

// A circle in user units. Tips collected by branch reuse it, with r holding the length of the last
// twig.
struct Blob {
    double x, y, r;
};

// Adds each blob as its own sub-path so the circles are not joined by connecting lines. grow
// changes every radius but never below 0.5; dx and dy shift every centre.
void blobsPath(cairo_t* cr, const std::vector<Blob>& blobs, double grow = 0, double dx = 0, double dy = 0)
{
    for (const Blob& b : blobs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, b.x + dx, b.y + dy, std::max(0.5, b.r + grow), 0, 2 * M_PI);
    }
}

// Snow lying on the upper part of each blob.
void snowOnBlobs(cairo_t* cr, const Look& look, const std::vector<Blob>& blobs)
{
    // The snow colour is worked out once through look and shared by every blob.
    const Rgb snow = look(hex(0xF7FAFF));
    for (const Blob& b : blobs) {
        cairo_save(cr);
        cairo_arc(cr, b.x, b.y, b.r, 0, 2 * M_PI);
        // Clipping to the blob and then even-odd filling its square minus a slightly larger circle
        // set lower leaves only a cap along the blob's top.
        cairo_clip(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, b.x - b.r, b.y - b.r, 2 * b.r, 2 * b.r);
        // For r = 10, the cut circle has radius 10.2 with its centre 3.2 below the blob's. Its top
        // is at b.y - 7, so the cap is 3 units thick at the middle and thins toward the sides.
        cairo_arc(cr, b.x + b.r * 0.05, b.y + b.r * 0.32, b.r * 1.02, 0, 2 * M_PI);
        setColor(cr, snow);
        cairo_fill(cr);
        // Restoring drops both the clip and the even-odd rule before the next blob.
        cairo_restore(cr);
    }
}

// A leafy mass of overlapping blobs: outline under everything, a shaded
// body, mid-tone lumps lit from the upper left and a few bright spots.
void canopy(cairo_t* cr, const Look& look, const std::vector<Blob>& blobs, const Rgb* tones, int nTones, Rng& rng,
            double line)
{
    // The outline is stroked first, at twice the line width. The fills that follow cover its inner
    // half and every seam between overlapping blobs, leaving only a rim around the union. It is
    // skipped when the outline alpha is 0.02 or less.
    const double a = look.outlineAlpha();
    if (a > 0.02) {
        blobsPath(cr, blobs);
        setColor(cr, pal::cocoa, a);
        cairo_set_line_width(cr, line * 2);
        cairo_stroke(cr);
    }
    blobsPath(cr, blobs);
    setColor(cr, look(darker(tones[0], 0.28)));
    cairo_fill(cr);
    // Clipping to the union keeps the lumps and specks from spilling past the crown's edge.
    cairo_save(cr);
    blobsPath(cr, blobs);
    cairo_clip(cr);
    for (const Blob& b : blobs) {
        // Each lump is shifted up and left, leaving a darker rim at the lower right. Its tone
        // comes from the caller's rng, so these draws continue that sequence.
        cairo_arc(cr, b.x - b.r * 0.16, b.y - b.r * 0.2, b.r * 0.84, 0, 2 * M_PI);
        setColor(cr, look(tones[rng.below(nTones)]));
        cairo_fill(cr);
    }
    // sunlit tops only on the upper blobs, so the crown reads as one mass
    double top = 1e9, bottom = -1e9;
    for (const Blob& b : blobs) {
        top = std::min(top, b.y);
        bottom = std::max(bottom, b.y);
    }
    for (const Blob& b : blobs) {
        // up is 1 for the highest blob centre and 0 for the lowest. With top -100 and bottom -40,
        // a blob at -70 gets up 0.5 and a highlight alpha of 0.375. Blobs with up below 0.35 get
        // no highlight. If every centre shares one y, every blob gets up 1.
        const double up = bottom > top ? (bottom - b.y) / (bottom - top) : 1;
        if (up < 0.35)
            continue;
        ellipse(cr, b.x - b.r * 0.3, b.y - b.r * 0.42, b.r * 0.46, b.r * 0.34);
        setColor(cr, look(lighter(tones[0], 0.22)), 0.25 + 0.25 * up);
        cairo_fill(cr);
    }
    // leaf specks: a few darker and lighter flecks give the crown texture
    for (const Blob& b : blobs) {
        for (int i = 0; i < 5; ++i) {
            // Each blob gets five specks within 0.85 r of its centre. Taking the square root of a
            // fraction raises it, which pushes specks out from the centre. This inner a hides the
            // outline alpha of the same name.
            const double a = rng.next() * 2 * M_PI, d = std::sqrt(rng.next()) * b.r * 0.85;
            const bool dark = rng.chance(0.6);
            ellipse(cr, b.x + std::cos(a) * d, b.y + std::sin(a) * d, b.r * 0.07, b.r * 0.045);
            setColor(cr, look(dark ? darker(tones[0], 0.3) : lighter(tones[0], 0.3)), 0.4);
            cairo_fill(cr);
        }
    }
    // The restore ends the union clip before the snow. snowOnBlobs clips each blob on its own.
    cairo_restore(cr);
    if (look.snow)
        snowOnBlobs(cr, look, blobs);
}

// Draws a tapered trunk, 1.5 w wide at the base and 0.6 w at the top, with sides that bow
// slightly. The horizontal gradient runs lighter on the left to darker on the right, and the
// outline is stroked on the kept path.
void trunk(cairo_t* cr, const Look& look, double x, double y, double h, double w, Rgb colour, double line)
{
    cairo_move_to(cr, x - w * 0.75, y);
    cairo_curve_to(cr, x - w * 0.45, y - h * 0.3, x - w * 0.5, y - h * 0.7, x - w * 0.3, y - h);
    cairo_line_to(cr, x + w * 0.3, y - h);
    cairo_curve_to(cr, x + w * 0.5, y - h * 0.7, x + w * 0.45, y - h * 0.3, x + w * 0.75, y);
    cairo_close_path(cr);
    const Rgb c = look(colour);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - w, 0, x + w, 0);
    addStop(g, 0, lighter(c, 0.18));
    addStop(g, 1, darker(c, 0.3));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, pal::cocoa, look.outlineAlpha());
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// Strokes one bent twig from (x, y) at the given angle, using whatever colour and cap the caller
// set, then recurses depth more levels. Every level draws from rng. Each call makes 2 or 3
// children, turned up to ±0.65 rad, 0.62–0.78 as long and 0.66 as wide. From depth 4 this gives 16
// to 81 tips per call.
void branch(cairo_t* cr, double x, double y, double len, double angle, double width, int depth, Rng& rng,
            std::vector<Blob>* tips)
{
    const double x1 = x + len * std::cos(angle), y1 = y + len * std::sin(angle);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + (x1 - x) * 0.4 + rng.range(-3, 3), y + (y1 - y) * 0.4, x + (x1 - x) * 0.7,
                   y + (y1 - y) * 0.7 + rng.range(-3, 3), x1, y1);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // Only the last twigs record a tip, and only when tips is given. The tip blob keeps the twig's
    // length as its r.
    if (depth == 0) {
        if (tips)
            tips->push_back({x1, y1, len});
        return;
    }
    const int kids = 2 + (rng.chance(0.3) ? 1 : 0);
    for (int i = 0; i < kids; ++i) {
        const double a = angle + rng.range(-0.65, 0.65);
        branch(cr, x1, y1, len * rng.range(0.62, 0.78), a, width * 0.66, depth - 1, rng, tips);
    }
}

} // namespace

// Draws one tree standing on (at.x, at.y), with every size derived from height in the caller's
// units. All randomness comes from an Rng seeded with seed, so the same seed redraws the same
// tree. Fir, Bare and Palm have their own shapes. Every other kind uses the round crown in
// default, where Tall, Autumn, Blossom and Fruit adjust it.
void tree(cairo_t* cr, const Look& look, Spot at, double height, const TreeStyle& style, std::uint32_t seed)
{
    Rng rng(seed);
    const double x = at.x, y = at.y, h = height;
    // For example, h = 220 gives a line width of 2.0, and trees under 88 units tall get 0.8.
    const double line = std::clamp(h / 110.0, 0.8, 2.2);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The shadow is shifted right by 6% of the height.
    groundShadow(cr, look, x + h * 0.06, y, h * 0.32, h * 0.05);

    switch (style.kind) {
    case TreeKind::Fir: {
        trunk(cr, look, x, y, h * 0.16, h * 0.06, style.trunk, line);
        const int tiers = 5;
        // Tiers go bottom-up, so each higher tier overlaps the one below. For h = 100, tier 0 has
        // its base at y - 10, a half-width of 30 and its apex at y - 40. Tier 4 has its base at y
        // - 72.4, a half-width of 14 and its apex at y - 102.4.
        for (int i = 0; i < tiers; ++i) {
            const double t = static_cast<double>(i) / tiers;
            const double by = y - h * 0.1 - t * h * 0.78;
            const double hw = h * (0.3 - t * 0.2);
            const double th = h * 0.3;
            cairo_move_to(cr, x, by - th);
            // jagged skirt: a few dips along the bottom
            cairo_curve_to(cr, x - hw * 0.35, by - th * 0.55, x - hw * 0.7, by - th * 0.15, x - hw, by);
            const int dips = 4;
            // Four curve segments step the skirt from x - hw to x + hw, each 2 hw / 4 wide. Each
            // ends at a jittered height from rng.range(-1, 2) and sags upward between its ends.
            for (int d = 1; d <= dips; ++d) {
                const double px = x - hw + 2 * hw * d / dips;
                cairo_curve_to(cr, px - hw / dips * 0.7, by - th * 0.12, px - hw / dips * 0.3, by - th * 0.12, px,
                               by + rng.range(-1, 2));
            }
            cairo_curve_to(cr, x + hw * 0.7, by - th * 0.15, x + hw * 0.35, by - th * 0.55, x, by - th);
            cairo_close_path(cr);
            const Rgb c = look(style.leaves);
            cairo_pattern_t* g = cairo_pattern_create_linear(x - hw, 0, x + hw, 0);
            addStop(g, 0, lighter(c, 0.15));
            addStop(g, 0.45, c);
            addStop(g, 1, darker(c, 0.3));
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            setColor(cr, pal::cocoa, look.outlineAlpha());
            cairo_set_line_width(cr, line);
            cairo_stroke(cr);
            // Each tier gets its own snow cap, traced over its upper part and filled without an
            // outline.
            if (look.snow) {
                cairo_move_to(cr, x, by - th + 1);
                cairo_curve_to(cr, x - hw * 0.3, by - th * 0.5, x - hw * 0.6, by - th * 0.2, x - hw * 0.8,
                               by - th * 0.1);
                cairo_curve_to(cr, x - hw * 0.4, by - th * 0.3, x + hw * 0.2, by - th * 0.2, x + hw * 0.7,
                               by - th * 0.12);
                cairo_curve_to(cr, x + hw * 0.4, by - th * 0.45, x + hw * 0.2, by - th * 0.6, x, by - th + 1);
                cairo_close_path(cr);
                setColor(cr, look(hex(0xF7FAFF)));
                cairo_fill(cr);
            }
        }
        break;
    }
    case TreeKind::Bare: {
        // a trunk, then a few main limbs that fork four times; the outline
        // pass replays the same random forks a little wider
        trunk(cr, look, x, y, h * 0.36, h * 0.07, style.trunk, line);
        const int limbs = 4;
        double angles[limbs], lengths[limbs];
        for (int i = 0; i < limbs; ++i) {
            // The four limbs fan around straight up (-π/2) at offsets of -0.63, -0.21, 0.21 and
            // 0.63 rad, plus ±0.12 of jitter. The angles and lengths come from rng before the
            // passes, so both passes share them.
            angles[i] = -M_PI / 2 + (i - (limbs - 1) / 2.0) * 0.42 + rng.range(-0.12, 0.12);
            lengths[i] = h * rng.range(0.22, 0.3);
        }
        const double w0 = h * 0.03;
        const std::uint32_t forkSeed = seed * 7 + 1;
        for (int pass = 0; pass < 2; ++pass) {
            // Each pass starts a fresh Rng from the same forkSeed, so the wider outline pass and
            // the trunk-coloured pass draw identical forks. Only the second pass collects tips.
            Rng forks(forkSeed);
            std::vector<Blob> tips;
            setColor(cr, pass == 0 ? pal::cocoa : look(style.trunk), pass == 0 ? look.outlineAlpha() : 1.0);
            if (pass == 0 && look.outlineAlpha() <= 0.02)
                continue;
            for (int i = 0; i < limbs; ++i)
                branch(cr, x, y - h * 0.34, lengths[i], angles[i], w0 + (pass == 0 ? line * 2 : 0), 4, forks,
                       pass == 1 ? &tips : nullptr);
            if (pass == 1 && look.snow) {
                for (const Blob& t : tips) {
                    ellipse(cr, t.x, t.y - 0.5, std::max(1.5, t.r * 0.18), std::max(1.0, t.r * 0.06));
                    setColor(cr, look(hex(0xF7FAFF)));
                    cairo_fill(cr);
                }
            }
        }
        break;
    }
    case TreeKind::Palm: {
        // The crown leans up to a quarter of the height to either side, and the trunk curves from
        // the base toward it.
        const double lean = rng.range(-0.25, 0.25) * h;
        const double topX = x + lean, topY = y - h * 0.85;
        cairo_move_to(cr, x - h * 0.035, y);
        cairo_curve_to(cr, x - h * 0.02, y - h * 0.4, topX - h * 0.05, topY + h * 0.2, topX - h * 0.02, topY);
        cairo_line_to(cr, topX + h * 0.02, topY);
        cairo_curve_to(cr, topX - h * 0.0, topY + h * 0.2, x + h * 0.02, y - h * 0.4, x + h * 0.035, y);
        cairo_close_path(cr);
        fillLit(cr, look, style.trunk, topY, y, line);
        for (int i = 1; i < 9; ++i) { // trunk rings
            const double t = i / 9.0;
            // The ring offset grows with t², so the rings follow the trunk's bend toward the lean.
            // All eight rings share one faint stroke.
            const double rx = x + (topX - x) * t * t, ry = y - (y - topY) * t;
            cairo_move_to(cr, rx - h * 0.03, ry);
            cairo_line_to(cr, rx + h * 0.03, ry - 2);
        }
        setColor(cr, pal::cocoa, look.outlineAlpha() * 0.5);
        cairo_set_line_width(cr, line * 0.8);
        cairo_stroke(cr);
        for (int i = 0; i < 7; ++i) {
            // The seven fronds fan from -π to 0 in steps of π/6, each with ±0.15 of jitter. Since
            // y points down, that is the upper half of a circle.
            const double a = -M_PI + i * M_PI / 6 + rng.range(-0.15, 0.15);
            const double len = h * rng.range(0.38, 0.5);
            // The end point is lowered by 0.35 len, so fronds droop. A sideways frond (a = -π)
            // ends 0.35 len below the crown, and the upright one (a = -π/2) ends only 0.1 len
            // above it.
            const double ex = topX + std::cos(a) * len, ey = topY + std::sin(a) * len * 0.45 + len * 0.35;
            const double mx = topX + std::cos(a) * len * 0.5, my = topY + std::sin(a) * len * 0.6 - len * 0.12;
            // The perpendicular offset of 0.05 h on each side of the midpoint gives the frond its
            // width.
            const double nx = -std::sin(a) * h * 0.05, ny = std::cos(a) * h * 0.05;
            cairo_move_to(cr, topX, topY);
            cairo_curve_to(cr, mx + nx, my + ny - h * 0.03, ex, ey, ex, ey);
            cairo_curve_to(cr, ex, ey, mx - nx, my - ny + h * 0.03, topX, topY);
            cairo_close_path(cr);
            fillLit(cr, look, style.leaves, topY - len * 0.3, topY + len * 0.4, line);
        }
        // The three nuts sit 5 units apart regardless of h; only their radius scales.
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, topX - 5 + i * 5, topY + 5, h * 0.025, 0, 2 * M_PI);
            fillFlat(cr, look, hex(0x7A5230), line * 0.6);
        }
        break;
    }
    default: {
        // The default round crown is 0.72 h wide and centred at 0.62 h. Tall narrows it to 0.34 h
        // wide, stretches it to 0.84 h high and shortens the trunk.
        double rx = h * 0.36, ry = h * 0.34, cyr = y - h * 0.62, trunkH = h * 0.55;
        if (style.kind == TreeKind::Tall) {
            rx = h * 0.17;
            ry = h * 0.42;
            cyr = y - h * 0.55;
            trunkH = h * 0.3;
        }
        trunk(cr, look, x, y, trunkH, h * (style.kind == TreeKind::Tall ? 0.06 : 0.09), style.trunk, line);
        std::vector<Blob> blobs;
        const int n = style.kind == TreeKind::Tall ? 8 : 10;
        for (int i = 0; i < n; ++i) {
            // Random blobs fall within 0.62 of the crown's half-sizes, which are reduced by 0.3 r
            // so that a blob's bulk stays inside.
            const double a = rng.next() * 2 * M_PI, d = std::sqrt(rng.next()) * 0.62;
            const double r = (style.kind == TreeKind::Tall ? rx * 0.7 : rx * 0.46) * rng.range(0.8, 1.15);
            blobs.push_back({x + std::cos(a) * d * (rx - r * 0.3), cyr + std::sin(a) * d * (ry - r * 0.3), r});
        }
        // a crown always has its top and sides
        blobs.push_back({x, cyr - ry * 0.45, rx * 0.5});
        blobs.push_back({x - rx * 0.55, cyr + ry * 0.15, rx * 0.42});
        blobs.push_back({x + rx * 0.55, cyr + ry * 0.2, rx * 0.42});
        // Sorting by descending y draws the lower blobs first, so in canopy the upper lumps and
        // highlights lie on top.
        std::sort(blobs.begin(), blobs.end(), [](const Blob& a, const Blob& b) { return a.y > b.y; });
        // Autumn and Blossom replace the two variation tones but keep style.leaves as the base.
        Rgb tones[3] = {style.leaves, lighter(style.leaves, 0.1), darker(style.leaves, 0.08)};
        if (style.kind == TreeKind::Autumn) {
            tones[1] = hex(0xE07B39);
            tones[2] = hex(0xE9B949);
        } else if (style.kind == TreeKind::Blossom) {
            tones[1] = hex(0xFBD3E0);
            tones[2] = hex(0xF4A9C0);
        }
        canopy(cr, look, blobs, tones, 3, rng, line);
        if (style.kind == TreeKind::Fruit || style.kind == TreeKind::Blossom) {
            const int dots = style.kind == TreeKind::Fruit ? 12 : 26;
            for (int i = 0; i < dots; ++i) {
                // The three fixed blobs mean blobs is never empty here.
                const Blob& b = blobs[rng.below(static_cast<int>(blobs.size()))];
                const double fx = b.x + rng.range(-0.6, 0.6) * b.r, fy = b.y + rng.range(-0.5, 0.6) * b.r;
                const double fr = style.kind == TreeKind::Fruit ? h * 0.022 : h * 0.014;
                cairo_arc(cr, fx, fy, fr, 0, 2 * M_PI);
                if (style.kind == TreeKind::Fruit)
                    fillFlat(cr, look, hex(0xD8402E), line * 0.5);
                else {
                    setColor(cr, look(hex(0xFFF2F6)));
                    cairo_fill(cr);
                }
            }
        }
        break;
    }
    }
    cairo_restore(cr);
}

// Draws a hedge from x0 to x1 with its foot on y: a row of round bumps over a flat block,
// outlined, shaded and specked like a canopy. All randomness comes from an Rng seeded with seed.
void hedge(cairo_t* cr, const Look& look, double x0, double x1, double y, double height, Rgb colour,
           std::uint32_t seed)
{
    Rng rng(seed);
    std::vector<Blob> blobs;
    // Bumps have a radius of 0.42 of the height. For height 50, r = 21, the first bump sits at x0
    // + 12.6, and each step is 14.7–21 units. If the span is too short for a bump, only the block
    // is drawn.
    const double r = height * 0.42;
    for (double x = x0 + r * 0.6; x < x1 - r * 0.3; x += r * rng.range(0.7, 1.0))
        blobs.push_back({x, y - height + r * rng.range(0.9, 1.15), r * rng.range(0.9, 1.1)});
    cairo_save(cr);
    // the body: a block under the bumps
    const double line = std::clamp(height / 50.0, 0.8, 1.8);
    std::vector<Blob> all = blobs;
    Rgb tones[2] = {colour, lighter(colour, 0.08)};
    // outline of the union (block + bumps)
    const double a = look.outlineAlpha();
    auto unionPath = [&]() {
        blobsPath(cr, all);
        // The block starts at y - height + r, around the bump centres, so the bumps form the top
        // edge. The nonzero fill covers the union of circles and block, and the stroke's inner
        // parts are hidden by that fill.
        cairo_rectangle(cr, x0, y - height + r, x1 - x0, height - r);
    };
    if (a > 0.02) {
        unionPath();
        setColor(cr, pal::cocoa, a);
        cairo_set_line_width(cr, line * 2);
        cairo_stroke(cr);
    }
    unionPath();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - height, 0, y);
    addStop(g, 0, look(colour));
    addStop(g, 1, look(darker(colour, 0.35)));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    unionPath();
    cairo_clip(cr);
    for (const Blob& b : all) {
        cairo_arc(cr, b.x - b.r * 0.2, b.y - b.r * 0.25, b.r * 0.7, 0, 2 * M_PI);
        setColor(cr, look(tones[rng.below(2)]));
        cairo_fill(cr);
        cairo_arc(cr, b.x - b.r * 0.35, b.y - b.r * 0.4, b.r * 0.32, 0, 2 * M_PI);
        setColor(cr, look(lighter(colour, 0.25)), 0.7);
        cairo_fill(cr);
    }
    // leaf specks
    for (int i = 0; i < static_cast<int>((x1 - x0) * height / 60); ++i) {
        cairo_arc(cr, rng.range(x0, x1), rng.range(y - height, y), rng.range(0.8, 2.0), 0, 2 * M_PI);
        setColor(cr, look(rng.chance(0.5) ? darker(colour, 0.35) : lighter(colour, 0.2)), 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Snow is laid on the bumps after the clip is gone.
    if (look.snow)
        snowOnBlobs(cr, look, all);
    cairo_restore(cr);
}

// Draws a rounded bush on (at.x, at.y) from 4 + rng.below(3) blobs, with an optional scatter of
// flowers in one petal colour. All randomness comes from an Rng seeded with seed.
void bush(cairo_t* cr, const Look& look, Spot at, double w, double h, Rgb colour, std::uint32_t seed, bool flowers)
{
    Rng rng(seed);
    std::vector<Blob> blobs;
    const int n = 4 + rng.below(3);
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;
        // The radius factor sin(tπ) swells the middle blobs to about 1.1 of the base and leaves
        // the end blobs near 0.75–0.8. The middle ones are also lifted by up to 0.25 h, which
        // gives a domed top.
        const double r = h * rng.range(0.38, 0.5) * (0.75 + 0.35 * std::sin(t * M_PI));
        // Each centre is inset by its own radius, so for blobs of width 2r or less the end ones
        // stay within w / 2 of at.x.
        blobs.push_back({at.x - w / 2 + r + t * (w - 2 * r), at.y - r * 0.95 - std::sin(t * M_PI) * h * 0.25, r});
    }
    groundShadow(cr, look, at.x, at.y, w * 0.55, h * 0.12);
    Rgb tones[2] = {colour, lighter(colour, 0.1)};
    cairo_save(cr);
    // The clip ends 0.5 below the ground line, which cuts off any outline or blob part below the
    // bush's base.
    cairo_rectangle(cr, at.x - w, at.y - h * 2, w * 2, h * 2 + 0.5);
    cairo_clip(cr);
    canopy(cr, look, blobs, tones, 2, rng, std::clamp(h / 40.0, 0.8, 1.6));
    cairo_restore(cr);
    if (flowers) {
        const Rgb petals[] = {hex(0xF4A9C0), hex(0xFFF2F6), hex(0xF7DE71), hex(0xE0473B)};
        // One petal colour is picked per bush, and n × 4 dots are scattered over random blobs.
        const Rgb p = rng.pick(petals);
        for (int i = 0; i < n * 4; ++i) {
            const Blob& b = blobs[rng.below(n)];
            const double fx = b.x + rng.range(-0.7, 0.7) * b.r, fy = b.y + rng.range(-0.7, 0.4) * b.r;
            cairo_arc(cr, fx, fy, std::max(1.2, h * 0.05), 0, 2 * M_PI);
            setColor(cr, look(p));
            cairo_fill(cr);
        }
    }
}

// Scatters count leaf mounds and then count flowers along x0..x1 on ground y, drawing from the
// caller's rng so the bed continues that sequence. All mounds come first so every flower stands
// over them.
void flowerBed(cairo_t* cr, const Look& look, double x0, double x1, double y, double height, int count, Rng& rng)
{
    const Rgb petals[] = {hex(0xE0473B), hex(0xF7DE71), hex(0xF4A9C0), hex(0xFFFDF8), hex(0x9C7BD0),
                          hex(0xF29E4C)};
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // leaves first, a low green mound
    for (int i = 0; i < count; ++i) {
        const double lx = rng.range(x0, x1);
        ellipse(cr, lx, y - height * 0.15, height * 0.3, height * 0.16);
        setColor(cr, look(rng.chance(0.5) ? hex(0x4E8C3A) : hex(0x5FA044)));
        cairo_fill(cr);
    }
    for (int i = 0; i < count; ++i) {
        const double fx = rng.range(x0, x1), fh = height * rng.range(0.5, 1.0);
        cairo_move_to(cr, fx, y);
        cairo_line_to(cr, fx + rng.range(-2, 2), y - fh);
        setColor(cr, look(hex(0x4E8C3A)));
        cairo_set_line_width(cr, std::max(1.0, height * 0.05));
        cairo_stroke(cr);
        const double r = height * rng.range(0.09, 0.14);
        const int kind = rng.below(6);
        const Rgb p = petals[kind];
        const double cx = fx, cy = y - fh;
        // Five overlapping petal circles, each 0.75 r wide and set r out from the centre, form one
        // path. It is filled and then faintly outlined.
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5;
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, r * 0.75, 0, 2 * M_PI);
        }
        setColor(cr, look(p));
        cairo_fill_preserve(cr);
        setColor(cr, pal::cocoa, look.outlineAlpha() * 0.5);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, r * 0.55, 0, 2 * M_PI);
        // The petal index doubles as the centre choice: index 1 gets a different centre colour
        // from the other five.
        setColor(cr, look(kind == 1 ? hex(0xB06A2A) : hex(0xF7DE71)));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Draws a rock as a jittered half-dome of width w and height h on (at.x, at.y), using an Rng
// seeded with seed. A bright facet and an optional snow cap are laid on its upper part.
void rock(cairo_t* cr, const Look& look, Spot at, double w, double h, Rgb colour, std::uint32_t seed)
{
    Rng rng(seed);
    groundShadow(cr, look, at.x, at.y, w * 0.6, h * 0.2);
    const int n = 9;
    cairo_move_to(cr, at.x - w / 2, at.y);
    for (int i = 1; i < n; ++i) {
        // The angles run from π + π/9 to π + 8π/9. With y pointing down, that traces the upper arc
        // from left to right, and each point's radius is jittered by 0.85–1.1. The path starts and
        // ends exactly on the ground at ±w/2.
        const double a = M_PI + i * M_PI / n;
        const double rr = rng.range(0.85, 1.1);
        cairo_line_to(cr, at.x + std::cos(a) * w / 2 * rr, at.y + std::sin(a) * h * rr);
    }
    cairo_line_to(cr, at.x + w / 2, at.y);
    cairo_close_path(cr);
    // The outline width follows the rock's width: 40 units give 1.0, clamped to 0.8–1.8.
    fillLit(cr, look, colour, at.y - h, at.y, std::clamp(w / 40, 0.8, 1.8), 0.22, 0.25);
    // a bright top facet
    ellipse(cr, at.x - w * 0.12, at.y - h * 0.7, w * 0.2, h * 0.12);
    setColor(cr, look(lighter(colour, 0.35)), 0.6);
    cairo_fill(cr);
    if (look.snow) {
        ellipse(cr, at.x - w * 0.05, at.y - h * 0.85, w * 0.32, h * 0.18);
        setColor(cr, look(hex(0xF7FAFF)));
        cairo_fill(cr);
    }
}

} // namespace artgen::scenery
