// The nineteen stage backgrounds: one place of the town per stage, in the
// order the campaign walks through it.
//
// The play screen covers the left strip (x < 110), the top ribbon, the right
// column (x > 940) and the middle where the board sits (centred near
// (534, 406), up to 756 x 588 but usually about 420 x 420). So every scene
// keeps its landmarks in the band the player still sees: the sky strip at
// the top, the sides of the board and the foreground at the bottom, while
// the middle holds something calm (a lawn, water, a square) that is a
// little darker, so the chips stay the brightest things on screen.
#include "Painters.h"
#include "scenery.h"

#include <cmath>

namespace artgen {

namespace {

using namespace scenery;

// Every coordinate in this file is in these units, so the board area, the covered screen strips
// and all the hand-placed props assume a 1024 x 768 canvas. Changing W or H moves none of the
// literal positions below.
constexpr double W = 1024, H = 768;

// Calm, slightly darker and softer ground behind the board, then a warm
// vignette.
void finish(cairo_t* cr, double calm = 0.5)
{
    // Both rectangles are centred on about (535, 410), next to the board centre (534, 406). This
    // one spans x 200..870, y 150..670. The calm one on the next line spans x 175..895, y
    // 130..690, which is 25 px wider and 20 px taller on each side. The soften pass runs first so
    // the calm pass then acts on the already softened middle.
    softenArea(cr, 200, 150, 670, 520, 0, 90);
    // Every scene that overrides the default passes less than 0.5: 0.35 for fair, nightLane and
    // showNight, 0.4 for snowySquare and 0.45 for frozenPond. These are the dusk, night and snow
    // scenes.
    calmArea(cr, 175, 130, 720, 560, calm, 110);
    // The vignette goes last so it falls over props and the calmed middle alike. Each of the
    // nineteen scenes calls finish as its final step, so anything drawn after it would escape the
    // vignette.
    vignette(cr, W, H, 0.35);
}

// Clouds drawn small and blurred, so they sit far back.
void cloudBank(cairo_t* cr, const Look& look, double y0, double y1, int count, std::uint32_t seed,
               double alpha = 0.9)
{
    // The bank gets its own generator from the seed instead of using the scene's rng. Its clouds
    // therefore depend only on these arguments and never shift when the scene's own draws change.
    // Each scene passes its own seed.
    Rng rng(seed);
    // The layer runs from the top of the canvas to 40 px below y1, the lowest possible cloud
    // centre. Drawing goes through the callback's c rather than cr, so the clouds land inside the
    // layer.
    softLayer(cr, 0, 0, W, y1 + 40, 2, 1, [&](cairo_t* c) {
        for (int i = 0; i < count; ++i) {
            // Each cloud gets its own slot of width W / count and is placed 10% to 90% of the way
            // into it, so no two clouds share a slot. With count 5 the slot is 204.8 px wide, and
            // cloud i = 2 lands between x 430 and 594.
            const double x = (i + rng.range(0.1, 0.9)) * W / count;
            // Every cloud uses the same look.at(0.2), with a radius of 120..210 and a seed of seed
            // + i, so each cloud in the bank differs. No caller overrides alpha, so it stays 0.9.
            cloud(c, look.at(0.2), x, rng.range(y0, y1), rng.range(120, 210), seed + i, alpha);
        }
    });
}

// This builds a Facade from positional values. Fields not named here keep their Facade defaults.
// marketSquare switches flowerBoxes and chimney off on the returned copy afterwards. Only a few
// houses pass bricks as true.
Facade facade(Rgb wall, Rgb roof, Rgb accent, int floors, bool gable, bool bricks = false)
{
    Facade f;
    f.wall = wall;
    f.roof = roof;
    f.accent = accent;
    f.floors = floors;
    f.gable = gable;
    f.bricks = bricks;
    return f;
}

// --- small props that only the scenes need ---------------------------------

void crate(cairo_t* cr, const Look& look, double x, double y, double s)
{
    // The crate stands with its bottom edge on y and is centred on x, 36s wide and 30s tall.
    // fillLit receives the box's own vertical span, as most fills in this file do.
    cairo_rectangle(cr, x - 18 * s, y - 30 * s, 36 * s, 30 * s);
    fillLit(cr, look, hex(0xC08550), y - 30 * s, y, 1.4);
    // Two slats at 10s and 20s above the base split the front into thirds. Both lines go into one
    // path and are stroked together with the single call below.
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, x - 18 * s, y - i * 10 * s);
        cairo_line_to(cr, x + 18 * s, y - i * 10 * s);
    }
    setColor(cr, look(hex(0x8B5A2B)), 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void barrel(cairo_t* cr, const Look& look, double x, double y, double s)
{
    // The shadow is drawn before the body so the barrel covers its middle. The sides start 13s out
    // at the base and top and bow out to about 17s through the two control points.
    groundShadow(cr, look, x, y, 18 * s, 3 * s);
    cairo_move_to(cr, x - 13 * s, y);
    cairo_curve_to(cr, x - 17 * s, y - 14 * s, x - 17 * s, y - 26 * s, x - 13 * s, y - 40 * s);
    cairo_line_to(cr, x + 13 * s, y - 40 * s);
    cairo_curve_to(cr, x + 17 * s, y - 26 * s, x + 17 * s, y - 14 * s, x + 13 * s, y);
    cairo_close_path(cr);
    fillLit(cr, look, hex(0xA0683A), y - 40 * s, y, 1.4);
    // The hoops sit at 8s and 32s, a fifth and four-fifths of the way up the 40s body. Both share
    // one stroke whose width also scales with s.
    for (double by : {8.0, 32.0}) {
        cairo_move_to(cr, x - 15.5 * s, y - by * s);
        cairo_line_to(cr, x + 15.5 * s, y - by * s);
    }
    setColor(cr, look(hex(0x4A4A48)));
    cairo_set_line_width(cr, 2.5 * s);
    cairo_stroke(cr);
}

void bollard(cairo_t* cr, const Look& look, double x, double y, double s)
{
    // The post is 14s wide and 22s tall and rises from y. The cap ellipse is centred on its top
    // edge and reaches 9s to each side, past the 7s half-width, so it reads as a lip.
    roundedRect(cr, x - 7 * s, y - 22 * s, 14 * s, 22 * s, 5 * s);
    fillLit(cr, look, hex(0x3A3E48), y - 22 * s, y, 1.2);
    ellipse(cr, x, y - 22 * s, 9 * s, 3.5 * s);
    fillFlat(cr, look, hex(0x4A4E58), 1.2);
}

void lobsterPot(cairo_t* cr, const Look& look, double x, double y, double s)
{
    // The sides rise straight for 14s and then a Bezier dome closes over the top. Its control
    // points at 32s put the crest about 27.5s above the base (14 + 0.75 x 18), which is why the
    // gradient below spans 28s.
    cairo_move_to(cr, x - 18 * s, y);
    cairo_line_to(cr, x - 18 * s, y - 14 * s);
    cairo_curve_to(cr, x - 18 * s, y - 32 * s, x + 18 * s, y - 32 * s, x + 18 * s, y - 14 * s);
    cairo_line_to(cr, x + 18 * s, y);
    cairo_close_path(cr);
    fillLit(cr, look, hex(0x8A6A48), y - 28 * s, y, 1.2);
    // The bars start 7s apart at the base and converge to 6s apart at the top. Each bar's top
    // drops by |i| x 3s, so the centre bar ends at y - 26s and the outer ones at y - 20s,
    // following the lower sides of the dome. All five bars share one stroke.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, x + i * 7 * s, y);
        cairo_line_to(cr, x + i * 6 * s, y - 26 * s + std::abs(i) * 3 * s);
    }
    setColor(cr, look(hex(0xE9D8B8)), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void pigeon(cairo_t* cr, const Look& look, double x, double y, double s, int dir)
{
    // The body is drawn in local units around the feet. dir is expected to be 1 or -1: a negative
    // x scale mirrors the bird, and any other size would stretch it. Line widths set under this
    // transform are scaled by s at stroke time. The restore at the end undoes the transform for
    // the caller.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, dir * s, s);
    // The body ellipse spans -11..-1 above the feet, which is exactly the range passed to fillLit.
    // The head at (7, -11) sits on the facing side, with the beak running out from 10 to 13 and
    // the legs from -1 to 1.
    ellipse(cr, 0, -6, 8, 5);
    fillLit(cr, look, hex(0x9AA0AC), -11, -1, 1);
    cairo_arc(cr, 7, -11, 3.5, 0, 2 * M_PI);
    fillFlat(cr, look, hex(0x7A8090), 1);
    cairo_move_to(cr, 10, -11);
    cairo_line_to(cr, 13, -10);
    setColor(cr, look(hex(0xE9A040)));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, -1, -1);
    cairo_line_to(cr, -1, 1);
    cairo_move_to(cr, 2, -1);
    cairo_line_to(cr, 2, 1);
    setColor(cr, look(hex(0xD27A6A)));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void towel(cairo_t* cr, const Look& look, double x, double y, double w, Rgb a, Rgb b)
{
    // The path is built under a vertical squash of 0.35 and the transform is restored before
    // filling. Cairo keeps a path in device space, so the foreshortening survives the restore. The
    // towel ends up w wide and 0.175 w tall, for example about 19 px tall when w = 110.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.35);
    roundedRect(cr, -w / 2, -w / 4, w, w / 2, 4);
    cairo_restore(cr);
    fillFlat(cr, look, a, 1);
    // The stripes are drawn without the squash. Their height of 0.175 w matches the squashed
    // towel, and their top at y - 0.087 w is about half of that above the centre. They start at
    // 15%, 45% and 75% of the width and are 12% wide: for w = 110 they begin at x - 38.5, x - 5.5
    // and x + 27.5 and are 13.2 px wide.
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, x - w / 2 + w * (0.15 + i * 0.3), y - w * 0.087, w * 0.12, w * 0.175);
        setColor(cr, look(b));
        cairo_fill(cr);
    }
}

void bicycle(cairo_t* cr, const Look& look, double x, double y, double s, Rgb frame)
{
    // The wheel radius is 16s. The hubs sit at x ± 24s and y - r, so the tyres touch y. At the 1.3
    // scale used in blossomAvenue this gives r = 20.8 and hubs 62.4 px apart.
    const double r = 16 * s;
    cairo_save(cr);
    // Round caps and joins are set inside the save so that the restore at the end hands the caller
    // back their own line settings.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (double wx : {x - 24 * s, x + 24 * s}) {
        cairo_arc(cr, wx, y - r, r, 0, 2 * M_PI);
        setColor(cr, look(hex(0x3A3330)));
        cairo_set_line_width(cr, 2.5 * s);
        cairo_stroke(cr);
    }
    // The closed quadrilateral runs from the rear hub to the crank at x - 4s, up to the head at
    // 2.1r and back to the seat at x - 10s. The seat post rises to 2.4r and the fork runs from the
    // front hub up to the bars at 2.6r. All of it is stroked once in the frame colour.
    cairo_move_to(cr, x - 24 * s, y - r);
    cairo_line_to(cr, x - 4 * s, y - r);
    cairo_line_to(cr, x + 14 * s, y - 2.1 * r);
    cairo_line_to(cr, x - 10 * s, y - 2.1 * r);
    cairo_close_path(cr);
    cairo_move_to(cr, x - 4 * s, y - r);
    cairo_line_to(cr, x - 12 * s, y - 2.4 * r);
    cairo_move_to(cr, x + 24 * s, y - r);
    cairo_line_to(cr, x + 16 * s, y - 2.6 * r);
    setColor(cr, look(frame));
    cairo_set_line_width(cr, 2.6 * s);
    cairo_stroke(cr);
    // The saddle ellipse sits at 2.45r, just above the 2.4r top of the seat post, so the post
    // appears to end under it.
    ellipse(cr, x - 12 * s, y - 2.45 * r, 6 * s, 2 * s);
    fillFlat(cr, look, hex(0x4A3A30), 1);
    // basket of flowers on the handlebars
    roundedRect(cr, x + 14 * s, y - 2.55 * r, 16 * s, 11 * s, 2 * s);
    // The generator is seeded from the truncated x, so the flowers depend only on where the
    // bicycle stands: at x = 790 the seed is 790. Moving the bicycle changes its flowers.
    Rng rng(static_cast<std::uint32_t>(x));
    flowerBed(cr, look, x + 15 * s, x + 29 * s, y - 2.5 * r, 10 * s, 5, rng);
    // The basket front is drawn after the flowers, 2s lower and 10s tall. It covers their lower
    // part so they appear to sit inside it.
    roundedRect(cr, x + 14 * s, y - 2.55 * r + 2 * s, 16 * s, 10 * s, 2 * s);
    fillLit(cr, look, hex(0xC9A070), y - 2.6 * r, y - 2 * r, 1);
    cairo_restore(cr);
}

// A table with a white cloth and the trophies and rosettes of the show.
void prizeTable(cairo_t* cr, const Look& look, double x, double y, double w)
{
    // The shadow is 0.6 w wide and drawn first, under the table. The white cloth is 46 px tall and
    // stands on y.
    groundShadow(cr, look, x, y, w * 0.6, 6);
    cairo_rectangle(cr, x - w / 2, y - 46, w, 46);
    fillLit(cr, look, pal::white, y - 46, y, 1.5, 0.05, 0.12);
    // The skirt path runs along the cloth top from left to right and then back leftwards in
    // scallops. Each scallop is 14 px wide and dips 10 px to y - 36. cairo_fill closes the path
    // back to the start. A 150 px table gets 11 scallops.
    cairo_move_to(cr, x - w / 2, y - 46);
    cairo_line_to(cr, x + w / 2, y - 46);
    for (double fx = x + w / 2; fx > x - w / 2; fx -= 14)
        cairo_curve_to(cr, fx - 3, y - 36, fx - 11, y - 36, fx - 14, y - 46);
    setColor(cr, look(hex(0x3A7AB0)));
    cairo_fill(cr);
    // The trophies stand on the cloth top at y - 46. The middle one is largest at 1.35, flanked by
    // 1.0 on the left and 0.9 on the right. The rosettes hang on the skirt at ±0.38 w, 16 px below
    // the top.
    trophy(cr, look, {x - w * 0.25, y - 46, 1.0});
    trophy(cr, look, {x, y - 46, 1.35});
    trophy(cr, look, {x + w * 0.25, y - 46, 0.9});
    rosette(cr, look, x - w * 0.38, y - 30, 8, hex(0xE0473B));
    rosette(cr, look, x + w * 0.38, y - 30, 8, hex(0x3A7AB0));
}

// --- 1: the park on a spring morning ---------------------------------------
void park(cairo_t* cr)
{
    // Each scene's seed is 101 times its stage number (101, 202, ..., 1919). A single rng feeds
    // every random value in a scene in call order, so adding or removing one draw shifts every
    // random position after it.
    const Look look{lightAt(Hour::Morning)};
    Rng rng(101);
    sky(cr, look.light, W, H, 430);
    sun(cr, look.light, 770, 92, 30);
    cloudBank(cr, look, 70, 170, 5, 11);
    // The layer covers y 260..520. The far hills, the town and the nearer hills are drawn into it
    // together. Their look.at values fall from 0.75 to 0.55 as they come closer, a pattern the
    // scenes use for depth.
    softLayer(cr, 0, 260, W, 260, 2, 2, [&](cairo_t* c) {
        hills(c, look.at(0.75), 0, W, 400, 28, hex(0x8DBB6A), 12);
        distantTown(c, look.at(0.7), 380, 700, 412, 30, 13);
        hills(c, look.at(0.55), 0, W, 440, 18, hex(0x7DB05A), 14);
    });
    // The ground starts at 440, the same baseline as the nearer hills, so the two meet without a
    // gap.
    groundBand(cr, look, 440, H, W, hex(0x5E9E3E), hex(0x9CC873));
    // Nine trees stand 110 px apart from x = 80, each jittered by ±20, with heights of 80..120.
    // Every third tree (i = 1, 4, 7) is tall. Their seeds run from 200 to 208.
    for (int i = 0; i < 9; ++i)
        tree(cr, look.at(0.45), {80.0 + i * 110 + rng.range(-20, 20), 468, 1}, rng.range(80, 120),
             {i % 3 == 1 ? TreeKind::Tall : TreeKind::Round, hex(0x5A9A42)}, 200 + i);
    hedge(cr, look.at(0.35), 0, W, 486, 26, hex(0x4E8C3A), 15);
    // the pond and the path, quiet under the board
    grassTufts(cr, look, 110, 500, 860, 260, hex(0x5E9E3E), 220, rng);
    path(cr, look, 540, 720, H, 640, 490, 26, hex(0xE2CFA0));
    // The water rectangle (x 230..630, y 505..605) fully contains the pond ellipse (x 240..620, y
    // 513..597), so the clip alone gives the water its oval shape. The rim is stroked after the
    // restore so the clip does not cut it in half.
    cairo_save(cr);
    ellipse(cr, 430, 555, 190, 42);
    cairo_clip(cr);
    water(cr, look.at(0.2), 230, 505, 400, 100, hex(0x9ACFE0), hex(0x6FAFC8), rng);
    cairo_restore(cr);
    ellipse(cr, 430, 555, 190, 42);
    setColor(cr, look(hex(0x8A7A5A)), 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The ducks are drawn after the rim, so they float on top of the water.
    duck(cr, look.at(0.2), {380, 560, 0.8}, 1);
    duck(cr, look.at(0.2), {420, 570, 0.7}, 1);

    // left: the big old oak, a kite above it, a child and a dog
    tree(cr, look, {205, 660, 1}, 470, {TreeKind::Round, hex(0x5FA044)}, 21);
    // The string starts 34 px under the kite at (300, 139) and bends down to about (178, 640). The
    // child is drawn after it and covers its end.
    kite(cr, look, 300, 105, 1.0, hex(0xE0473B), hex(0xF7DE71), 250, 250);
    cairo_move_to(cr, 300, 139);
    cairo_curve_to(cr, 320, 300, 220, 520, 178, 640);
    setColor(cr, look(pal::cocoa), 0.35);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    person(cr, look, {160, 712, 0.85}, {hex(0xF1C9A5), hex(0xB5651D), hex(0xE0473B), hex(0x3A5A8A)}, true);
    dog(cr, look, {262, 716, 1.3}, {hex(0xE9C48A), hex(0xA0622E), hex(0x3A7AB0)}, -1, true);
    ball(cr, look, 318, 706, 7, hex(0xF7DE71));
    flowerBed(cr, look, 110, 330, 768, 34, 40, rng);

    // right: a lamp, a bench with a reader, an old lime and a walker
    tree(cr, look, {905, 610, 1}, 400, {TreeKind::Round, hex(0x6AA84A)}, 22);
    // The bench is drawn before the reader, who is placed 5 px left of it so the figure sits over
    // the seat.
    lampPost(cr, look, {780, 640, 1.1}, false);
    bench(cr, look, {855, 648, 1});
    Person reader{hex(0xE8B48A), hex(0x3A2A20), hex(0x5FA044), hex(0x4A5568)};
    // sitting is set by name rather than in the brace list, so the other Person fields keep their
    // defaults.
    reader.sitting = true;
    person(cr, look, {850, 648, 0.75}, reader);
    person(cr, look, {720, 716, 0.9},
           {hex(0xC68E68), hex(0x2A1A10), hex(0xF29E4C), hex(0x3A3A50), true, false, {}, true});
    dog(cr, look, {680, 720, 1.1}, {hex(0xFFFDF8), hex(0x3A2A20), hex(0xE0473B), true}, -1);
    // The leash joins two points near the walker at 720 and the dog at 680.
    leash(cr, look, 705, 682, 690, 695);
    bush(cr, look, {900, 740, 1}, 140, 60, hex(0x5A9A42), 23, true);
    // The birds get their own generator, so they keep their places when draws from rng above
    // change.
    Rng birdsRng(24);
    birds(cr, look, 560, 90, 50, 4, birdsRng);
    finish(cr);
}

// --- 2: the high street, afternoon ---------------------------------------
void highStreet(cairo_t* cr)
{
    const Look look{lightAt(Hour::Afternoon)};
    Rng rng(202);
    sky(cr, look.light, W, H, 400);
    sun(cr, look.light, 600, 70, 26);
    cloudBank(cr, look, 60, 130, 4, 21);
    // The town is drawn through the callback's c and covers y 150..450.
    softLayer(cr, 0, 150, W, 300, 2, 2, [&](cairo_t* c) { distantTown(c, look.at(0.65), 0, W, 330, 60, 22); });
    // The street line is at 585. The shop bases, the pavement, the kerb and the pots are all
    // measured from it.
    const double ground = 585;
    struct Shop {
        double x, w, h;
        Goods goods;
        Facade f;
    };
    // The fronts form one unbroken row, each x equal to the previous x plus its width: 92 + 206 =
    // 298, 298 + 172 = 470, 470 + 176 = 646, 646 + 160 = 806, and 806 + 214 = 1020. The row ends 4
    // px short of the right edge.
    const Shop shops[] = {
        {92, 206, 372, Goods::Bakery, facade(hex(0xF0D6A8), hex(0xB5553C), hex(0xC0563E), 2, true)},
        {298, 172, 318, Goods::Butcher, facade(hex(0xD98F6A), hex(0x6F5A66), hex(0x3A7AB0), 2, false, true)},
        {470, 176, 392, Goods::Books, facade(hex(0xE8C9A0), hex(0x8E4A3A), hex(0x5FA044), 2, true)},
        {646, 160, 330, Goods::Cafe, facade(hex(0xF3E3C8), hex(0x7A5040), hex(0x8E2F3C), 2, false)},
        {806, 214, 362, Goods::Florist, facade(hex(0xF4C6B0), hex(0xA9503A), hex(0x4F8A70), 2, true)},
    };
    // Each shop's seed is its x (92, 298, 470, 646, 806), so each one differs and stays fixed.
    for (const Shop& sh : shops)
        shopFront(cr, look, sh.x, ground, sh.w, sh.h, sh.f, sh.goods, static_cast<std::uint32_t>(sh.x));
    // The two signs hang at the joins x = 298 and x = 806 and point in opposite directions (1 and
    // -1). The right-hand sign shows Grooming, not the florist's goods.
    hangingSign(cr, look, 298, 300, 40, 1, hex(0x3A7AB0), Goods::Butcher);
    hangingSign(cr, look, 806, 320, 44, -1, hex(0x4F8A70), Goods::Grooming);
    // pavement, kerb and a cobbled street
    cobbles(cr, look, 0, ground, W, 40, hex(0xE0CDAE), rng);
    cairo_rectangle(cr, 0, ground + 38, W, 8);
    fillFlat(cr, look, hex(0xC9B8A0), 1.2);
    cobbles(cr, look, 0, ground + 46, W, H - ground - 46, hex(0xB8AFA4), rng);
    // The pots sit 10 px below the street line and use their x as the seed.
    for (double x : {160.0, 760.0})
        flowerPot(cr, look, {x, ground + 10, 1.1}, hex(0xB5553C), static_cast<std::uint32_t>(x));
    // The second string hangs higher and is shorter than the first.
    bunting(cr, look, 110, 120, 960, 126, 56, 22, 23);
    bunting(cr, look, 330, 70, 900, 64, 34, 16, 24);
    lampPost(cr, look, {140, 690, 1.45}, false);
    lampPost(cr, look, {910, 690, 1.45}, false);
    // shoppers and their dogs
    person(cr, look, {230, 712, 1.0}, {hex(0xF1C9A5), hex(0x6B4226), hex(0x9C7BD0), hex(0x4A5568), true, true});
    dog(cr, look, {290, 716, 1.25}, {hex(0x3A2A20), hex(0x2A1A10), hex(0xF7DE71), false, true, 1.2}, 1);
    leash(cr, look, 245, 678, 305, 690);
    person(cr, look, {800, 672, 0.95}, {hex(0xC68E68), hex(0x2A1A10), hex(0x3A7AB0), hex(0x3A3A50), false, true});
    dog(cr, look, {850, 678, 1.0}, {hex(0xE9C48A), hex(0xA0622E), hex(0xE0473B), false, false, 0.6}, -1);
    leash(cr, look, 815, 640, 840, 660);
    // The crowd uses look.at(0.1) and stands 22 px below the street line at 607, between x 340 and
    // 720.
    crowd(cr, look.at(0.1), 340, 720, ground + 22, 0.7, 5, 25, true);
    finish(cr);
}

// --- 3: the market square at noon --------------------------------------------
void marketSquare(cairo_t* cr)
{
    // The noon square calls no sun, unlike the other daytime scenes.
    const Look look{lightAt(Hour::Noon)};
    Rng rng(303);
    sky(cr, look.light, W, H, 440);
    cloudBank(cr, look, 60, 150, 4, 31);
    softLayer(cr, 0, 280, W, 220, 2, 2, [&](cairo_t* c) {
        hills(c, look.at(0.7), 0, W, 440, 24, hex(0x8DBB6A), 32);
    });
    // The square's back edge is at 490, where the hall wings and the tower stand.
    const double ground = 490;
    cobbles(cr, look, 0, ground, W, H - ground, hex(0xD6C4A6), rng);
    // the town hall and its clock tower, the square's landmark
    const Look hall = look.at(0.25);
    // One facade with a single floor and no gable serves both wings, with flower boxes and chimney
    // switched off. The wings differ only in their seeds, 33 and 34.
    Facade f = facade(hex(0xEADBC0), hex(0x6F5A66), hex(0x3A7AB0), 1, false);
    f.flowerBoxes = false;
    f.chimney = false;
    house(cr, hall, 300, ground, 180, 190, f, 0, 33);
    house(cr, hall, 570, ground, 180, 190, f, 0, 34);
    // The tower spans x 477..573, centred on 525.
    const double tx = 525, tw = 96;
    // The shaft runs from the belfry base at 150 down to the square at 490.
    cairo_rectangle(cr, tx - tw / 2, 150, tw, ground - 150);
    fillLit(cr, hall, hex(0xE3CFAE), 150, ground, 1.6);
    for (int i = 0; i < 3; ++i) { // belfry arches
        const double ax = tx - 30 + i * 30;
        cairo_move_to(cr, ax - 9, 148);
        cairo_line_to(cr, ax - 9, 118);
        cairo_arc(cr, ax, 118, 9, M_PI, 2 * M_PI);
        cairo_line_to(cr, ax + 9, 148);
        cairo_close_path(cr);
    }
    // The belfry block is 104 px wide, 4 px wider than the shaft on each side, and runs from 98 to
    // 152.
    cairo_rectangle(cr, tx - tw / 2 - 4, 98, tw + 8, 54);
    fillLit(cr, hall, hex(0xE3CFAE), 98, 152, 1.6);
    // The openings are 16 px wide with arch centres at 120 and bottoms at 146, 30 px apart, inside
    // the block. They are filled dark together.
    for (int i = 0; i < 3; ++i) {
        const double ax = tx - 30 + i * 30;
        cairo_move_to(cr, ax - 8, 146);
        cairo_line_to(cr, ax - 8, 120);
        cairo_arc(cr, ax, 120, 8, M_PI, 2 * M_PI);
        cairo_line_to(cr, ax + 8, 146);
        cairo_close_path(cr);
    }
    setColor(cr, hall(hex(0x4A3A40)));
    cairo_fill(cr);
    // The spire overhangs the shaft by 10 px on each side, 6 px beyond the belfry, and rises to
    // its apex at 28.
    cairo_move_to(cr, tx - tw / 2 - 10, 100);
    cairo_line_to(cr, tx, 28);
    cairo_line_to(cr, tx + tw / 2 + 10, 100);
    cairo_close_path(cr);
    fillLit(cr, hall, hex(0x4F7A8A), 28, 100, 1.6);
    // The mast runs from the apex at 28 up to 6. The pennant is a triangle 22 px long spanning y
    // 6..17.
    cairo_move_to(cr, tx, 28);
    cairo_line_to(cr, tx, 6);
    setColor(cr, hall(hex(0x3A3330)));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, tx, 6);
    cairo_line_to(cr, tx + 22, 11);
    cairo_line_to(cr, tx, 17);
    cairo_close_path(cr);
    fillFlat(cr, hall, hex(0xE0473B), 1);
    // The clock is centred at (525, 200): a rim of radius 30, then a face of radius 24 filled over
    // it.
    cairo_arc(cr, tx, 200, 30, 0, 2 * M_PI);
    fillLit(cr, hall, hex(0xB08A3A), 170, 230, 1.6);
    cairo_arc(cr, tx, 200, 24, 0, 2 * M_PI);
    fillFlat(cr, hall, pal::cream, 0);
    // There are twelve ticks, one every π / 6, running from radius 19 to 22 inside the face edge
    // at 24.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, tx + std::cos(a) * 19, 200 + std::sin(a) * 19);
        cairo_line_to(cr, tx + std::cos(a) * 22, 200 + std::sin(a) * 22);
    }
    // The long hand points straight up for 16 px. The short one ends 11 px right and 3 px down,
    // about 11.4 px long. The ticks and both hands share the single stroke below.
    cairo_move_to(cr, tx, 200);
    cairo_line_to(cr, tx, 184);
    cairo_move_to(cr, tx, 200);
    cairo_line_to(cr, tx + 11, 203);
    setColor(cr, hall(pal::cocoa));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Two windows at 260 and 340 are 28 px wide and centred on the tower. Their seeds, 35 + wy,
    // differ.
    for (double wy : {260.0, 340.0})
        window(cr, hall, tx - 14, wy, 28, 46, pal::white, false, true, false, hex(0x3A7AB0), 35 + wy);
    // The door is 44 px wide and 70 px tall, its bottom on the square.
    door(cr, hall, tx - 22, ground - 70, 44, 70, hex(0x3A5A8A), true);
    // the houses round the square
    house(cr, look.at(0.1), 96, 530, 130, 290, facade(hex(0xF2C9A0), hex(0xA9503A), hex(0x5FA044), 2, true), 0, 36);
    house(cr, look.at(0.1), 226, 530, 110, 250, facade(hex(0xD8E2C8), hex(0x7A5040), hex(0xB03A48), 2, true), 1, 37);
    house(cr, look.at(0.1), 736, 530, 120, 260, facade(hex(0xF3E0B0), hex(0x8E4A3A), hex(0x3A7AB0), 2, true), -1, 38);
    house(cr, look.at(0.1), 856, 530, 150, 300, facade(hex(0xE6B8A8), hex(0x6F5A66), hex(0x4F8A70), 2, true), 0, 39);
    // The crowds stand at 548 in front of the houses on both sides and leave the middle clear.
    crowd(cr, look.at(0.15), 120, 330, 548, 0.5, 5, 40, true);
    crowd(cr, look.at(0.15), 740, 960, 548, 0.5, 5, 41, true);
    // market stalls and the pigeons
    stall(cr, look, {215, 700, 1}, 180, hex(0xE0473B), pal::white, Goods::Florist, 42);
    stall(cr, look, {860, 705, 1}, 170, hex(0x3A7AB0), pal::white, Goods::Bakery, 43);
    person(cr, look, {300, 735, 0.95}, {hex(0xF1C9A5), hex(0xE8C872), hex(0x5FA044), hex(0x4A5568), true, false, {}, true});
    dog(cr, look, {740, 740, 1.2}, {hex(0xFFFDF8), hex(0xD9A066), hex(0x3A7AB0), true, false, 1.1}, 1);
    // Six pigeons land at random between x 330 and 720 and y 700 and 760. A coin from rng sets
    // which way each one faces.
    for (int i = 0; i < 6; ++i)
        pigeon(cr, look, rng.range(330, 720), rng.range(700, 760), 1.0, rng.chance(0.5) ? 1 : -1);
    finish(cr);
}

// --- 4: the canal and its bridge ---------------------------------------------
void canal(cairo_t* cr)
{
    const Look look{lightAt(Hour::Afternoon)};
    Rng rng(404);
    sky(cr, look.light, W, H, 420);
    sun(cr, look.light, 430, 70, 24);
    cloudBank(cr, look, 60, 140, 4, 41);
    softLayer(cr, 0, 150, W, 320, 2, 2, [&](cairo_t* c) {
        distantTown(c, look.at(0.6), 0, W, 380, 70, 42, true);
    });
    // The water fills everything from 430 down. The quays and houses drawn later cover its sides.
    water(cr, look, 0, 430, W, H - 430, hex(0x8CB8C0), hex(0x4E8A96), rng);
    // people crossing stand behind the parapet
    crowd(cr, look.at(0.2), 330, 730, 236, 0.5, 6, 43, true);
    bridge(cr, look.at(0.15), 230, 830, 250, 470, hex(0xC98F6A));
    // The lamps are scaled to 0.6 and stand at 212, on the bridge ends at 260 and 800.
    for (double x : {260.0, 800.0})
        lampPost(cr, look.at(0.15), {x, 212, 0.6}, false);
    // the quays, converging toward the bridge
    auto quay = [&](double x0, double xTop, double xBottom) {
        cairo_move_to(cr, x0, 470);
        cairo_line_to(cr, xTop, 470);
        cairo_line_to(cr, xBottom, H);
        cairo_line_to(cr, x0, H);
        cairo_close_path(cr);
        fillLit(cr, look, hex(0xD2C0A2), 470, H, 0);
        cairo_move_to(cr, xTop, 470);
        cairo_line_to(cr, xBottom, H);
        setColor(cr, look(hex(0x8E7E66)));
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    };
    quay(0, 300, 200);
    quay(W, 760, 860);
    // canal houses on both banks
    house(cr, look, 0, 560, 150, 360, facade(hex(0xE9B98A), hex(0xA9503A), hex(0x3E7A5A), 3, true, true), 1, 44);
    house(cr, look, 150, 540, 120, 310, facade(hex(0xF3E3C8), hex(0x6F5A66), hex(0xB03A48), 3, true), 0, 45);
    house(cr, look, 780, 545, 120, 320, facade(hex(0xD8E2C8), hex(0x8E4A3A), hex(0x3A7AB0), 3, true), 0, 46);
    house(cr, look, 900, 565, 140, 360, facade(hex(0xE6B8A8), hex(0xA9503A), hex(0x5FA044), 3, true, true), -1, 47);
    // railings, lamps and life on the quays
    fence(cr, look, 110, 232, 660, 30, hex(0x3A3E48), false);
    fence(cr, look, 832, 960, 660, 30, hex(0x3A3E48), false);
    lampPost(cr, look, {170, 650, 1.2}, false);
    lampPost(cr, look, {880, 650, 1.2}, false);
    for (double x : {130.0, 215.0})
        flowerPot(cr, look, {x, 575, 0.9}, hex(0xB5553C), static_cast<std::uint32_t>(x));
    bollard(cr, look, 245, 700, 1.1);
    bollard(cr, look, 810, 700, 1.1);
    // The narrow boat sits low in the middle. The rowing boat is farther off, at 0.6 scale and
    // hazed by look.at(0.1).
    boat(cr, look, {520, 738, 1.05}, BoatKind::Narrow, hex(0x2F4A6A), 1, 48);
    boat(cr, look.at(0.1), {640, 585, 0.6}, BoatKind::Rowing, hex(0xE9D8B8), -1, 49);
    duck(cr, look, {700, 660, 1}, -1);
    duck(cr, look, {730, 672, 0.8}, -1);
    person(cr, look, {150, 750, 1.0}, {hex(0xE8B48A), hex(0x6B4226), hex(0xF29E4C), hex(0x4A5568)}, true);
    dog(cr, look, {212, 752, 1.2}, {hex(0xB5651D), hex(0x6B3A1A), hex(0x5FA044), false, false, 1.3}, 1, true);
    person(cr, look, {905, 694, 0.95}, {hex(0x8D5A3C), hex(0x2A1A10), hex(0x3A7AB0), hex(0x3A3A50), false, true});
    finish(cr);
}

// --- 5: the harbour in the morning ------------------------------------------
void harbour(cairo_t* cr)
{
    const Look look{lightAt(Hour::Morning)};
    Rng rng(505);
    sky(cr, look.light, W, H, 400);
    sun(cr, look.light, 840, 150, 30);
    cloudBank(cr, look, 60, 150, 4, 51);
    // The water runs from 400 to 640, exactly where the quay starts, so no gap shows between them.
    water(cr, look, 0, 400, W, 240, hex(0xA8D4E0), hex(0x4E8EA8), rng);
    // The headland layer is drawn after the water, so its hills (baseline 395, last argument 405)
    // lap over the water's top edge on the right.
    softLayer(cr, 600, 250, 424, 170, 2, 2, [&](cairo_t* c) {
        hills(c, look.at(0.6), 620, W, 395, 40, hex(0x8DAF70), 52, true, 405);
        distantTown(c, look.at(0.55), 700, W, 395, 26, 53, false);
    });
    // The distant sails are small (0.45 and 0.55) and more hazed than anything nearer.
    boat(cr, look.at(0.55), {560, 428, 0.45}, BoatKind::Sail, pal::white, 1, 54);
    boat(cr, look.at(0.45), {700, 446, 0.55}, BoatKind::Sail, hex(0x3A7AB0), -1, 55);
    // the breakwater and its lighthouse
    Rng wallRng(560);
    wall(cr, look.at(0.2), 96, 430, 492, 26, hex(0xB8AA98), wallRng);
    // Ten rocks sit 36 px apart from x 104 to 428 along the wall foot near y 500.
    for (int i = 0; i < 10; ++i)
        rock(cr, look.at(0.2), {104.0 + i * 36, 500 + rng.range(-2, 3), 1}, 44, 18, hex(0x8A8078), 56 + i);
    lighthouse(cr, look.at(0.15), {200, 462, 1.2}, false);
    boat(cr, look, {330, 612, 1.0}, BoatKind::Fishing, hex(0x3A7AB0), 1, 57);
    boat(cr, look, {650, 622, 0.85}, BoatKind::Rowing, hex(0xE0473B), -1, 58);
    // the quay
    const double quayY = 640;
    // The quay block fills from 640 down. The wall band and the cobbles are drawn over it from
    // 664.
    cairo_rectangle(cr, 0, quayY, W, H - quayY);
    fillLit(cr, look, hex(0xB8AA98), quayY, H, 0);
    wall(cr, look, 0, W, quayY + 24, 24, hex(0xA89A88), rng);
    cobbles(cr, look, 0, quayY + 24, W, H - quayY - 24, hex(0xC9BBA8), rng);
    // The fish shop's base is at 650, 10 px into the quay. It is 250 px wide and reaches past the
    // right edge.
    shopFront(cr, look, 760, quayY + 10, 250, 330, facade(hex(0xDCE8EE), hex(0x3A5A7A), hex(0x3A7AB0), 2, true),
              Goods::Fish, 59);
    // The bollards are scaled to 1.2, so their tops are 26.4 px above 670, at 643.6. The gull at
    // quayY + 2 = 642 therefore sits just on top of the bollard at 140.
    for (double x : {140.0, 470.0})
        bollard(cr, look, x, quayY + 30, 1.2);
    gull(cr, look, 140, quayY + 2, 1.2);
    crate(cr, look, 190, 720, 1.3);
    crate(cr, look, 214, 692, 1.1);
    barrel(cr, look, 250, 735, 1.3);
    lobsterPot(cr, look, 300, 740, 1.2);
    lobsterPot(cr, look, 720, 745, 1.1);
    person(cr, look, {680, 740, 1.0}, {hex(0xE8B48A), hex(0x8A8A88), hex(0xF2B23C), hex(0x2F3A4A), false, true,
                                       hex(0x3A5A7A)});
    dog(cr, look, {620, 744, 1.2}, {hex(0x3A2A20), hex(0x2A1A10), hex(0xE0473B), false, false, 1.1}, 1);
    // Five gulls fill the sky last, between x 300 and 900 and y 90 and 200.
    for (int i = 0; i < 5; ++i)
        gull(cr, look, rng.range(300, 900), rng.range(90, 200), rng.range(0.8, 1.3));
    finish(cr);
}

// --- 6: the beach at noon -----------------------------------------------------
void beach(cairo_t* cr)
{
    const Look look{lightAt(Hour::Noon)};
    Rng rng(606);
    sky(cr, look.light, W, H, 390);
    sun(cr, look.light, 660, 78, 28);
    cloudBank(cr, look, 70, 160, 3, 61);
    // The sea runs from 390 to 540 and the surf at 530 covers its lower edge.
    water(cr, look, 0, 390, W, 150, hex(0x6FB4D8), hex(0x4FC0C8), rng);
    boat(cr, look.at(0.6), {470, 398, 0.35}, BoatKind::Sail, pal::white, 1, 62);
    // a sandstone headland on the left with a cottage on top
    auto cliffPath = [&]() {
        cairo_move_to(cr, 0, 200);
        cairo_curve_to(cr, 150, 190, 260, 260, 370, 470);
        cairo_line_to(cr, 380, 560);
        cairo_line_to(cr, 0, 560);
        cairo_close_path(cr);
    };
    const Look cliffLook = look.at(0.12);
    cliffPath();
    // The gradient runs left to right across the 380 px of rock and darkens toward the slope. The
    // pattern is destroyed once the fill has used it.
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, 380, 0);
    addStop(face, 0, cliffLook(hex(0xE8C9A0)));
    addStop(face, 0.7, cliffLook(hex(0xD9B084)));
    addStop(face, 1, cliffLook(hex(0xB88A62)));
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    // The strata, cracks and tufts are all clipped to the rock. The restore comes before the
    // outline stroke so that the stroke is not cut in half.
    cairo_save(cr);
    cliffPath();
    cairo_clip(cr);
    // There are fourteen strata at y 240, 264, ..., 552. Each curves from x -10 to 400, and its
    // width is random between 1.2 and 3.
    for (int i = 0; i < 14; ++i) { // layers of the rock, bending with the slope
        const double y = 240 + i * 24;
        cairo_move_to(cr, -10, y);
        cairo_curve_to(cr, 120, y - 14 + rng.range(-4, 4), 240, y + 8, 400, y + 18);
        setColor(cr, cliffLook(hex(0xA8784E)), 0.35);
        cairo_set_line_width(cr, rng.range(1.2, 3));
        cairo_stroke(cr);
    }
    // Each crack has two segments: down 20..50 px, then to 50..80 px below its start, with a small
    // sideways wander.
    for (int i = 0; i < 9; ++i) { // cracks
        const double x = rng.range(20, 330), y = rng.range(280, 520);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.range(-8, 8), y + rng.range(20, 50));
        cairo_line_to(cr, x + rng.range(-10, 10), y + rng.range(50, 80));
        setColor(cr, cliffLook(hex(0x8A5E3A)), 0.45);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 12; ++i) { // tufts on the ledges
        const double x = rng.range(10, 330), y = rng.range(260, 520);
        ellipse(cr, x, y, rng.range(6, 14), rng.range(3, 5));
        setColor(cr, cliffLook(hex(0x6FAA48)), 0.8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cliffPath();
    setColor(cr, pal::cocoa, cliffLook.outlineAlpha());
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The turf cap follows the cliff top 6 px higher (194 instead of 200 at the left). It returns
    // along a lower curve, ending 26 px down at x = 0, which makes a green strip along the ridge.
    cairo_move_to(cr, 0, 194);
    cairo_curve_to(cr, 150, 184, 262, 254, 374, 466);
    cairo_line_to(cr, 356, 470);
    cairo_curve_to(cr, 250, 282, 150, 218, 0, 226);
    cairo_close_path(cr);
    fillLit(cr, cliffLook, hex(0x6FAA48), 190, 470, 1.2);
    // The cottage sits on the cap at (110, 205) with zero floors.
    house(cr, look.at(0.2), 110, 205, 80, 60, facade(pal::white, hex(0x3A5A7A), hex(0x3A7AB0), 0, true), 0, 63);
    // Seven rocks line the cliff foot 16 px apart from x 300, near y 548.
    for (int i = 0; i < 7; ++i)
        rock(cr, look.at(0.1), {300.0 + i * 16, 548 + rng.range(-3, 3), 1}, 34, 20, hex(0x9A8070), 640 + i);
    // surf and sand
    const double shore = 530;
    // The scallops are 24 px wide and rise 8 px. The loop includes x = W, so the last one ends at
    // 1048, past the edge, and the crest runs the full width. The band then closes at shore + 20.
    cairo_move_to(cr, 0, shore);
    for (double x = 0; x <= W; x += 24)
        cairo_curve_to(cr, x + 6, shore - 8, x + 18, shore - 8, x + 24, shore);
    cairo_line_to(cr, W, shore + 20);
    cairo_line_to(cr, 0, shore + 20);
    cairo_close_path(cr);
    setColor(cr, look(pal::white), 0.85);
    cairo_fill(cr);
    // The sand is drawn from shore + 6 over most of the surf band, leaving the white crests
    // showing between 522 and 536. Then a 14 px darker wet strip is laid at 536..550.
    groundBand(cr, look, shore + 6, H, W, hex(0xF0D49C), hex(0xE6CFA0));
    cairo_rectangle(cr, 0, shore + 6, W, 14);
    setColor(cr, look(hex(0xC9A878)), 0.5);
    cairo_fill(cr);
    // ripples left by the tide, shells and pebbles
    for (int i = 0; i < 70; ++i) {
        const double y = rng.range(shore + 30, H), x = rng.range(0, W);
        // The ripple length grows toward the viewer: 14.5 px at y 560 and 45.7 px at the bottom
        // edge ((768 - 530) x 0.15 + 10).
        const double len = 10 + (y - shore) * 0.15;
        cairo_move_to(cr, x - len, y);
        cairo_curve_to(cr, x - len / 2, y - 3, x + len / 2, y - 3, x + len, y);
        setColor(cr, look(hex(0xC9A878)), 0.45);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Thirty specks are placed, each coloured pale or dark by a coin from rng.
    for (int i = 0; i < 30; ++i) {
        ellipse(cr, rng.range(100, 980), rng.range(shore + 30, H), rng.range(1.5, 3.5), rng.range(1, 2.2));
        setColor(cr, look(rng.chance(0.5) ? hex(0xF8EEE0) : hex(0xB89A7A)));
        cairo_fill(cr);
    }
    // beach huts under the cliff, parasols on the right
    beachHut(cr, look, {150, 600, 1.0}, hex(0xE0473B));
    beachHut(cr, look, {245, 596, 0.95}, hex(0x3A7AB0));
    beachHut(cr, look, {335, 592, 0.9}, hex(0xF2B23C));
    // The towel is drawn before the parasol, so the parasol covers it.
    towel(cr, look, 800, 680, 110, hex(0xF4A9C0), pal::white);
    parasol(cr, look, {790, 690, 1.25}, hex(0xE0473B), pal::white);
    parasol(cr, look, {915, 630, 1.0}, hex(0x3A7AB0), pal::white);
    sandcastle(cr, look, {215, 730, 1.2});
    ball(cr, look, 640, 735, 13, hex(0xE0473B));
    dog(cr, look, {300, 742, 1.35}, {hex(0xE9C48A), hex(0xA0622E), hex(0x3A7AB0), false, false, 1.2}, -1, true);
    person(cr, look, {705, 725, 1.0}, {hex(0xF1C9A5), hex(0xB5651D), hex(0xF7DE71), hex(0x3A7AB0), true, true,
                                       hex(0xF4A9C0), true});
    for (int i = 0; i < 4; ++i)
        gull(cr, look, rng.range(380, 900), rng.range(100, 220), rng.range(0.8, 1.2));
    finish(cr);
}

// --- 7: the fair at dusk -----------------------------------------------------
void fair(cairo_t* cr)
{
    Look look{lightAt(Hour::Dusk)};
    Rng rng(707);
    sky(cr, look.light, W, H, 470);
    // The stars are confined to the top 300 px.
    stars(cr, rng, 0, 0, W, 300, 60, 0.6);
    softLayer(cr, 0, 300, W, 200, 2, 1, [&](cairo_t* c) { distantTown(c, look.at(0.6), 0, W, 480, 44, 71); });
    groundBand(cr, look, 470, H, W, hex(0x5A6A3A), hex(0x7A7A5A));
    grassTufts(cr, look, 0, 480, W, 290, hex(0x5A6A3A), 260, rng);
    // The pool at 540 is placed at y 640 under the carousel. The others lie at 700 under the lamps
    // and tents. All pools are drawn before the props so the props stand on the light.
    for (double x : {215.0, 360.0, 540.0, 700.0, 850.0})
        lightPool(cr, x, x == 540.0 ? 640 : 700, 150, 34, look.glow(hex(0xFFC870)), 0.35);
    // The two far tents are hazed with look.at(0.3) and drawn before the carousel and the big red
    // tent, which overlap them.
    tent(cr, look.at(0.3), {430, 520, 1}, 150, 170, hex(0x3A7AB0), pal::white, true);
    tent(cr, look.at(0.3), {650, 525, 1}, 140, 160, hex(0x5FA044), pal::cream, true);
    carousel(cr, look.at(0.1), {540, 640, 1.0}, 72);
    ferrisWheel(cr, look, 850, 300, 215, 640, 73);
    tent(cr, look, {215, 640, 1}, 250, 340, hex(0xE0473B), pal::cream, true);
    // The first two strings meet at (520, 84), so they read as one run from 110 to 960. The third
    // hangs lower on the left.
    stringLights(cr, look, 110, 60, 520, 84, 60, 14, 74);
    stringLights(cr, look, 520, 84, 960, 56, 60, 14, 75);
    stringLights(cr, look, 110, 170, 360, 150, 40, 8, 76);
    lampPost(cr, look, {360, 700, 1.1}, true);
    lampPost(cr, look, {700, 705, 1.1}, true);
    stall(cr, look, {235, 750, 1}, 160, hex(0xE0473B), pal::white, Goods::Sweets, 77);
    stall(cr, look, {870, 696, 1}, 150, hex(0x3A7AB0), hex(0xF7DE71), Goods::Toys, 78);
    person(cr, look, {140, 745, 1.0}, {hex(0xE8B48A), hex(0x3A2A20), hex(0x5FA044), hex(0x3A3A50), false, true,
                                       hex(0xF29E4C)});
    // The balloons sit at (158, 705), just right of and above the person at (140, 745).
    balloons(cr, look, 158, 705, 1.0, 79);
    person(cr, look, {640, 750, 0.95}, {hex(0xF1C9A5), hex(0xE8C872), hex(0xF4A9C0), hex(0x4A5568), true, false, {}, true});
    dog(cr, look, {690, 754, 1.1}, {hex(0xFFFDF8), hex(0x3A2A20), hex(0xE0473B), true, false}, 1);
    finish(cr, 0.35);
}

// --- 8: the allotments in late summer ---------------------------------------
void allotments(cairo_t* cr)
{
    const Look look{lightAt(Hour::Afternoon)};
    Rng rng(808);
    sky(cr, look.light, W, H, 430);
    sun(cr, look.light, 330, 90, 26);
    cloudBank(cr, look, 70, 150, 4, 81);
    softLayer(cr, 0, 280, W, 200, 2, 2, [&](cairo_t* c) {
        hills(c, look.at(0.65), 0, W, 420, 26, hex(0x8DBB6A), 82);
        hills(c, look.at(0.5), 0, W, 445, 12, hex(0x7DA85A), 83);
    });
    // The soil starts at 445, where the nearer hills end.
    groundBand(cr, look, 445, H, W, hex(0x8A6A48), hex(0xA88A62));
    // the hedgerow of trees along the back of the plots
    for (int i = 0; i < 12; ++i) {
        const double x = i * 92 + rng.range(-20, 20);
        const TreeKind kind = i % 4 == 1 ? TreeKind::Tall : TreeKind::Round;
        tree(cr, look.at(0.4), {x, 468, 1}, rng.range(130, 200), {kind, hex(0x5A9A42)}, 860 + i);
    }
    hedge(cr, look.at(0.3), 0, W, 476, 30, hex(0x4E8C3A), 870);
    fence(cr, look.at(0.25), 0, W, 482, 26, pal::white, true);
    // the vegetable rows, quiet stripes under the board
    for (int row = 0; row < 6; ++row) {
        const double y = 500 + row * 36 + row * row * 2;
        const double s = 0.55 + row * 0.12;
        cairo_rectangle(cr, 0, y - 5 * s, W, 10 * s);
        setColor(cr, look(hex(0x6E5238)), 0.5);
        cairo_fill(cr);
        // Cabbages are spaced 34s apart, so 18.7 px in the back row and 39.1 px in the front. Odd
        // rows start 14 px later. The haze falls from look.at(0.3) at the back to 0.05 at the
        // front.
        for (double x = 120 + (row % 2) * 14; x < 930; x += 34 * s)
            cabbage(cr, look.at(0.3 - row * 0.05), {x, y + 4 * s, s});
    }
    shed(cr, look, {220, 600, 1}, 190, 190, hex(0x5A8AA0));
    greenhouse(cr, look, {860, 610, 1}, 190, 180);
    tree(cr, look, {975, 560, 1}, 300, {TreeKind::Fruit, hex(0x5FA044)}, 84);
    // a bean teepee and a row of sunflowers taller than the gardener
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 340 + side * 30, 640);
        cairo_line_to(cr, 340 - side * 4, 470);
    }
    cairo_move_to(cr, 340, 640);
    cairo_line_to(cr, 340, 468);
    setColor(cr, look(hex(0x9A7A50)));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 26; ++i) {
        // t sets the height, from 640 up to 475. The sideways spread 30 x (1 - t) x a random
        // fraction narrows toward the top, so the leaves fill the cone. Each leaf has a
        // one-in-five chance of being red.
        const double t = rng.next();
        const double lx = 340 + (rng.chance(0.5) ? -1 : 1) * 30 * (1 - t) * rng.next(), ly = 640 - t * 165;
        ellipse(cr, lx, ly, 6, 4);
        fillFlat(cr, look, rng.chance(0.2) ? hex(0xE0473B) : hex(0x5FA044), 0.8);
    }
    // The x and height arrays pair up by index. Both hold five entries, to match the loop count.
    const double flowerX[] = {122, 166, 214, 258, 300};
    const double flowerH[] = {250, 210, 275, 195, 235};
    for (int i = 0; i < 5; ++i)
        sunflower(cr, look, {flowerX[i], 742 + rng.range(-6, 6), 1}, flowerH[i], 85 + i);
    pumpkin(cr, look, {700, 740, 1.2});
    pumpkin(cr, look, {748, 728, 0.9});
    person(cr, look, {640, 730, 1.0}, {hex(0xE8B48A), hex(0x8A8A88), hex(0x5FA044), hex(0x6B5A48), false, true,
                                       hex(0xE9C46A)});
    dog(cr, look, {380, 745, 1.2}, {hex(0xD9A066), hex(0x8B5A2B), hex(0xE0473B), false, false, 0.6}, 1);
    finish(cr);
}

// --- 9: the farm lane at golden hour ---------------------------------------
void farmLane(cairo_t* cr)
{
    const Look look{lightAt(Hour::Golden)};
    Rng rng(909);
    sky(cr, look.light, W, H, 430);
    // The sun is low and large (radius 40) at y 150.
    sun(cr, look.light, 540, 150, 40);
    cloudBank(cr, look, 60, 140, 4, 91);
    // The hill bands come nearer at 390, 420 and 440 as the haze falls from 0.6 to 0.35. The
    // ground below starts at the last one's 440.
    softLayer(cr, 0, 250, W, 250, 2, 1, [&](cairo_t* c) {
        hills(c, look.at(0.6), 0, W, 390, 40, hex(0x7A9A50), 92);
        hills(c, look.at(0.45), 0, W, 420, 26, hex(0xB8A848), 93);
        hills(c, look.at(0.35), 0, W, 440, 14, hex(0x8AA040), 96);
    });
    groundBand(cr, look, 440, H, W, hex(0x8AA048), hex(0xB8B060));
    // ploughed furrows on the far field
    for (int i = 0; i < 9; ++i) {
        const double y = 452 + i * 9;
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, 300, y - 6, 700, y + 6, W, y - 2);
        setColor(cr, look.at(0.3)(hex(0x9A8A48)), 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Far bales at 0.5 scale are scattered in x 360..760, y 480..540. The path is drawn after them
    // and covers any it crosses.
    for (int i = 0; i < 6; ++i)
        hayBale(cr, look.at(0.3), {rng.range(360, 760), rng.range(480, 540), 0.5});
    path(cr, look, 470, 640, H, 600, 450, 18, hex(0xD8B880));
    barn(cr, look, {225, 560, 1}, 240, 230);
    hayBale(cr, look, {330, 600, 0.9});
    for (int i = 0; i < 4; ++i)
        sheep(cr, look, {rng.range(130, 320), rng.range(610, 660), 1.0}, rng.chance(0.5) ? 1 : -1);
    tree(cr, look, {880, 610, 1}, 380, {TreeKind::Round, hex(0x6A9A3A)}, 94);
    fence(cr, look, 730, W, 650, 44, hex(0x9A6A3E), false);
    fence(cr, look, 100, 380, 712, 48, hex(0x9A6A3E), false);
    sheep(cr, look, {800, 690, 1.1}, -1);
    flowerBed(cr, look, 110, 380, H, 30, 30, rng);
    person(cr, look, {720, 738, 1.05}, {hex(0xE8B48A), hex(0x6B4226), hex(0xB03A48), hex(0x3A5A8A), false, true,
                                        hex(0xE9C46A)});
    dog(cr, look, {655, 744, 1.3}, {hex(0x3A2A20), hex(0x2A1A10), hex(0xE0473B), true, true, 1.2}, -1, true);
    // The birds use their own generator, so changes to the draws above do not move them.
    Rng birdsRng(95);
    birds(cr, look, 700, 110, 60, 5, birdsRng);
    finish(cr);
}

// --- 10: the railway station ------------------------------------------------
void station(cairo_t* cr)
{
    const Look look{lightAt(Hour::Morning)};
    Rng rng(1010);
    sky(cr, look.light, W, H, 430);
    // The clouds sit between 150 and 230 because the canopy drawn later covers y 0..132.
    cloudBank(cr, look, 150, 230, 4, 101);
    softLayer(cr, 0, 250, W, 200, 2, 2, [&](cairo_t* c) { distantTown(c, look.at(0.6), 0, W, 430, 50, 102); });
    // far platform with the train standing at it
    cairo_rectangle(cr, 0, 430, W, 40);
    fillLit(cr, look.at(0.3), hex(0xC9BBA8), 430, 470, 0);
    // The carriages start 270 px apart and are 260 px wide, leaving 10 px gaps. The last one is
    // 230 px wide, takes a different colour and true, and runs off the right edge.
    carriage(cr, look.at(0.25), {-20, 520, 1.0}, 260, hex(0x3E7A5A), false);
    carriage(cr, look.at(0.25), {250, 520, 1.0}, 260, hex(0x3E7A5A), false);
    carriage(cr, look.at(0.25), {520, 520, 1.0}, 260, hex(0x3E7A5A), false);
    carriage(cr, look.at(0.2), {790, 520, 1.0}, 230, hex(0xB03A48), true);
    // track bed and rails
    cairo_rectangle(cr, 0, 520, W, 70);
    fillLit(cr, look, hex(0x8A8078), 520, 590, 0);
    // Sleepers are 14 px wide, every 22 px, spanning 548..578. The rails are 4 px bars at 556 and
    // 574, drawn over them.
    for (double x = 0; x < W; x += 22) {
        cairo_rectangle(cr, x, 548, 14, 30);
        setColor(cr, look(hex(0x6B5A48)));
        cairo_fill(cr);
    }
    for (double y : {556.0, 574.0}) {
        cairo_rectangle(cr, 0, y, W, 4);
        setColor(cr, look(hex(0xB8BCC0)));
        cairo_fill(cr);
    }
    // our platform
    cairo_rectangle(cr, 0, 590, W, H - 590);
    fillLit(cr, look, hex(0xD8C8AE), 590, H, 0);
    cairo_rectangle(cr, 0, 590, W, 10);
    fillFlat(cr, look, hex(0xEDE2CC), 1.2);
    cairo_rectangle(cr, 0, 606, W, 6);
    setColor(cr, look(hex(0xF2C94C)));
    cairo_fill(cr);
    // The gap between joints grows with depth: y = 640, then 688 (+36 + 12), then 750.4 (+36 +
    // 26.4). The next would pass the bottom edge.
    for (double y = 640; y < H; y += 36 + (y - 600) * 0.3) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
    }
    // Each joint runs from 512 + 0.8 (x - 512) at y 612 to 512 + 1.3 (x - 512) at the bottom. The
    // joints fan out from the centre line, and x starts 200 px beyond each edge so the outer ones
    // still reach the platform corners. The cross joints and these are stroked together below.
    for (double x = -200; x < W + 200; x += 90) {
        cairo_move_to(cr, 512 + (x - 512) * 0.8, 612);
        cairo_line_to(cr, 512 + (x - 512) * 1.3, H);
    }
    setColor(cr, look(hex(0xB0A088)), 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // the canopy: glass roof, iron columns and a wooden valance
    cairo_rectangle(cr, 0, 0, W, 112);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 112);
    addStop(g, 0, look(hex(0xA9C8D6)));
    addStop(g, 1, look(hex(0xD6E6EC)));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The glazing bars slant 30 px over the 112 px height. One transom crosses at 56. All of them
    // share one stroke.
    for (double x = 0; x < W; x += 64) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 30, 112);
    }
    cairo_move_to(cr, 0, 56);
    cairo_line_to(cr, W, 56);
    setColor(cr, look(hex(0x3E5A58)));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The valance runs along y 110 and then zigzags back from right to left in teeth 16 px wide
    // that dip to 132. It closes at (0, 110) and is shaded over 110..132.
    cairo_move_to(cr, 0, 110);
    cairo_line_to(cr, W, 110);
    for (double x = W; x > 0; x -= 16) {
        cairo_line_to(cr, x, 110);
        cairo_line_to(cr, x - 8, 132);
        cairo_line_to(cr, x - 16, 110);
    }
    cairo_line_to(cr, 0, 110);
    cairo_close_path(cr);
    fillLit(cr, look, hex(0xEFE2C6), 110, 132, 1.2);
    // A green fascia at 104..112 covers the joint between the glass and the valance.
    cairo_rectangle(cr, 0, 104, W, 8);
    fillFlat(cr, look, hex(0x3E7A5A), 1.2);
    // The columns are 14 px wide and run from 112 to 672, ending in a 26 px base at 650..672. From
    // y 200 the brackets curl 60 px out to each side, up to the valance at 132. A sign board sits
    // at 250..284.
    for (double cx : {150.0, 900.0}) {
        cairo_rectangle(cr, cx - 7, 112, 14, 560);
        fillLit(cr, look, hex(0x3E5A58), 112, 672, 1.5);
        cairo_rectangle(cr, cx - 13, 650, 26, 22);
        fillFlat(cr, look, hex(0x3E5A58), 1.5);
        for (int side : {-1, 1}) { // curly brackets under the roof
            cairo_move_to(cr, cx, 200);
            cairo_curve_to(cr, cx + side * 10, 150, cx + side * 40, 130, cx + side * 60, 132);
        }
        setColor(cr, look(hex(0x3E5A58)));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        roundedRect(cr, cx - 34, 250, 68, 34, 5);
        fillLit(cr, look, hex(0x3E5A58), 250, 284, 1.4);
        goodsIcon(cr, look, cx, 267, 22, Goods::Butcher);
    }
    // the hanging clock
    cairo_move_to(cr, 520, 132);
    cairo_line_to(cr, 520, 150);
    cairo_move_to(cr, 548, 132);
    cairo_line_to(cr, 548, 150);
    setColor(cr, look(hex(0x3E5A58)));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    clockPost(cr, look, {534, 284, 1.3});
    cairo_rectangle(cr, 500, 148, 68, 8);
    fillFlat(cr, look, hex(0x3E5A58), 1.2);
    // people waiting
    bench(cr, look, {260, 690, 1.2});
    // Nine fields are given in order in the brace list.
    Person p1{hex(0xF1C9A5), hex(0x6B4226), hex(0xB03A48), hex(0x4A5568), true, true, hex(0x3A5A8A), true, true};
    person(cr, look, {240, 690, 0.95}, p1);
    dog(cr, look, {320, 700, 1.0}, {hex(0xE9C48A), hex(0xA0622E), hex(0x3A7AB0), false, true, 1.0}, -1);
    // The case stands beside the seated figure. A second case at 764 is drawn next to the standing
    // traveller.
    roundedRect(cr, 180, 675, 40, 30, 4);
    fillLit(cr, look, hex(0x8B5A2B), 675, 705, 1.4);
    person(cr, look, {810, 690, 1.05}, {hex(0xC68E68), hex(0x2A1A10), hex(0x3A7AB0), hex(0x3A3A50), false, true,
                                        hex(0x4A3A30)});
    roundedRect(cr, 764, 668, 32, 24, 4);
    fillLit(cr, look, hex(0xB03A48), 668, 692, 1.4);
    dog(cr, look, {866, 694, 1.25}, {hex(0xFFFDF8), hex(0x3A2A20), hex(0xE0473B), true, false, 1.2}, -1);
    finish(cr);
}

// --- 11: the autumn woods -----------------------------------------------------
void autumnWoods(cairo_t* cr)
{
    Look look{lightAt(Hour::Afternoon)};
    // The tint, its amount and the haze are changed before anything is drawn, so the sky and every
    // later look call in this scene receive the altered light.
    look.light.tint = hex(0xFFB060);
    look.light.tintAmount = 0.12;
    look.light.haze = hex(0xE8D0A8);
    Rng rng(1111);
    sky(cr, look.light, W, H, 420);
    softLayer(cr, 0, 100, W, 400, 2, 2, [&](cairo_t* c) {
        // Fourteen far trees in the layer get a random x, a height of 160..240 and a half-and-half
        // orange or yellow crown. Their seeds run from 1120 to 1133. These draws come from rng, so
        // the layer's callback takes part in the scene's draw order.
        for (int i = 0; i < 14; ++i)
            tree(c, look.at(0.7), {rng.range(0, W), 470, 1}, rng.range(160, 240),
                 {TreeKind::Autumn, rng.chance(0.5) ? hex(0xD88A3A) : hex(0xC9A040)}, 1120 + i);
    });
    groundBand(cr, look, 460, H, W, hex(0xA0622E), hex(0xC08A50));
    for (int i = 0; i < 16; ++i) {
        // The first eight trees go in x 200..420 and the last eight in 640..880, leaving 420..640
        // open for the path. Three in ten are tall. Their seeds run from 1150 to 1165.
        const double x = i < 8 ? rng.range(200, 420) : rng.range(640, 880);
        tree(cr, look.at(0.45), {x, 470 + rng.range(0, 10), 1}, rng.range(200, 280),
             {rng.chance(0.3) ? TreeKind::Tall : TreeKind::Autumn, rng.chance(0.5) ? hex(0xD9803A) : hex(0xC9A040)},
             1150 + i);
    }
    // Eight nearer, lower trees fill x 230..840 at y 485..505, with seeds 1130 to 1137.
    for (int i = 0; i < 8; ++i)
        tree(cr, look.at(0.3), {rng.range(230, 840), 485 + rng.range(0, 20), 1}, rng.range(170, 230),
             {rng.chance(0.3) ? TreeKind::Tall : TreeKind::Autumn, hex(0xD9803A)}, 1130 + i);
    path(cr, look, 420, 640, H, 560, 470, 20, hex(0xD8B078));
    // The count of 4 passed to leaves and the rng.below(4) in the pile both index this array, so
    // all three must stay the same length.
    const Rgb fallen[] = {hex(0xE07B39), hex(0xE9B949), hex(0xC0502E), hex(0x9A5A2A)};
    leaves(cr, look, 0, 470, W, H - 470, fallen, 4, 700, rng);
    lightShafts(cr, 460, 0, 260, 700, 6, hex(0xFFF0C0), 0.14, 1140);
    // Two very tall trees at the screen edges frame the scene. They are drawn after the light
    // shafts, so they stand in front of them.
    tree(cr, look, {150, 700, 1}, 640, {TreeKind::Autumn, hex(0xD9803A)}, 1141);
    tree(cr, look, {930, 690, 1}, 620, {TreeKind::Autumn, hex(0xC9A040)}, 1142);
    fallenLog(cr, look, {250, 745, 1.3}, 150);
    mushroom(cr, look, {340, 750, 1.3}, hex(0xD2453A));
    mushroom(cr, look, {362, 746, 1.0}, hex(0xD2453A));
    mushroom(cr, look, {730, 752, 1.1}, hex(0xB07A40));
    // a leaf pile with a happy dog in it
    for (int i = 0; i < 60; ++i) {
        // An angle between π and 2π gives a negative sine, so every leaf lands on the upper half
        // of an oval 70 by 34 around (790, 700). Taking the square root of a uniform draw spreads
        // the leaves evenly over the area instead of bunching them at the centre.
        const double a = rng.range(M_PI, 2 * M_PI), d = std::sqrt(rng.next());
        cairo_save(cr);
        // The leaf path is built under the translate and rotate. It keeps its shape after the
        // restore, and the fill is then done untransformed.
        cairo_translate(cr, 790 + std::cos(a) * 70 * d, 700 + std::sin(a) * 34 * d);
        cairo_rotate(cr, rng.next() * M_PI);
        ellipse(cr, 0, 0, 7, 3.5);
        cairo_restore(cr);
        fillFlat(cr, look, fallen[rng.below(4)], 0.6);
    }
    dog(cr, look, {772, 676, 1.35}, {hex(0xD9A066), hex(0x8B5A2B), hex(0x3A7AB0), false, false, 1.1}, 1, true);
    person(cr, look, {670, 745, 1.0}, {hex(0xF1C9A5), hex(0xB5651D), hex(0x5FA044), hex(0x6B5A48), false, true,
                                       hex(0xB03A48)});
    // Forty more leaves drift over x 100..980, y 80..580. They come after the people, so they fall
    // in front of everything.
    leaves(cr, look, 100, 80, 880, 500, fallen, 4, 40, rng);
    finish(cr);
}

// --- 12: the lake at sunset -----------------------------------------------
void lakeside(cairo_t* cr)
{
    const Look look{lightAt(Hour::Golden)};
    Rng rng(1212);
    sky(cr, look.light, W, H, 400);
    // The sun sits low at (760, 250). The glints below are centred on the same x.
    sun(cr, look.light, 760, 250, 38);
    cloudBank(cr, look, 70, 160, 4, 121);
    softLayer(cr, 0, 200, W, 230, 2, 2, [&](cairo_t* c) {
        hills(c, look.at(0.75), 0, W, 370, 70, hex(0x7A6A9A), 122, false, 420);
        // The fir line has a tree every 18 px at 408, with ±5 jitter and heights of 26..44. Each
        // seed is 1230 + x.
        for (double x = 0; x < W; x += 18)
            tree(c, look.at(0.55), {x + rng.range(-5, 5), 408, 1}, rng.range(26, 44), {TreeKind::Fir, hex(0x3E6A58)},
                 1230 + static_cast<std::uint32_t>(x));
    });
    // The water runs from 405 to 630, where the near shore begins.
    water(cr, look, 0, 405, W, 225, hex(0xF0C89A), hex(0x6A7AA0), rng);
    // the sun's path on the water
    for (int i = 0; i < 40; ++i) {
        // Each glint's width grows with its depth by a factor of 1 + (y - 410) / 150: ×1 at 410,
        // ×2 at 560 and about ×2.3 at 610. Each glint is also shifted up to 20 px either side of
        // 760.
        const double y = 410 + rng.next() * 200, w = rng.range(10, 40) * (1 + (y - 410) / 150);
        cairo_rectangle(cr, 760 - w / 2 + rng.range(-20, 20), y, w, 2);
        setColor(cr, look.glow(hex(0xFFE6A0)), 0.6);
        cairo_fill(cr);
    }
    duck(cr, look, {620, 560, 0.9}, -1);
    duck(cr, look, {650, 575, 0.8}, -1);
    // the boathouse on its stilts
    for (double x = 130; x < 330; x += 40) {
        cairo_rectangle(cr, x, 560, 8, 70);
        fillFlat(cr, look, hex(0x5E3B1A), 1.2);
    }
    shed(cr, look, {220, 565, 1}, 230, 200, hex(0x9A3A30));
    pier(cr, look, 110, 330, 565, 630);
    // the jetty and the rowing boats
    pier(cr, look, 700, W, 600, 640);
    boat(cr, look, {820, 655, 0.9}, BoatKind::Rowing, hex(0x3A7AB0), 1, 123);
    boat(cr, look, {940, 672, 0.85}, BoatKind::Rowing, hex(0xE9D8B8), -1, 124);
    // Seven fields are given in order, and sitting is set by name afterwards.
    Person angler{hex(0xE8B48A), hex(0x8A8A88), hex(0x4F8A70), hex(0x4A5568), false, true, hex(0xE9C46A)};
    angler.sitting = true;
    person(cr, look, {890, 603, 0.9}, angler);
    // The rod runs from the seated angler's side at (878, 560) up and left to the tip at (790,
    // 500). The line then curves down 122 px to a red float of radius 2.5 at (782, 622).
    cairo_move_to(cr, 878, 560);
    cairo_line_to(cr, 790, 500);
    setColor(cr, look(hex(0x5A4A40)));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 790, 500);
    cairo_curve_to(cr, 782, 540, 780, 580, 782, 622);
    setColor(cr, look(pal::white), 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_arc(cr, 782, 622, 2.5, 0, 2 * M_PI);
    setColor(cr, look(hex(0xE0473B)));
    cairo_fill(cr);
    // the near shore
    cairo_move_to(cr, 0, 630);
    cairo_curve_to(cr, 300, 615, 700, 650, W, 640);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    fillLit(cr, look, hex(0x6A8A40), 630, H, 0);
    // Both reed beds use the scene's rng, so their stalks follow the draws above.
    reeds(cr, look, 100, 330, 660, 90, rng);
    reeds(cr, look, 720, 800, 660, 70, rng);
    tree(cr, look, {150, 700, 1}, 420, {TreeKind::Fir, hex(0x3E6A58)}, 125);
    bench(cr, look, {380, 720, 1.15});
    dog(cr, look, {460, 730, 1.2}, {hex(0xE9C48A), hex(0xA0622E), hex(0xE0473B), false, false, 1.0}, 1);
    grassTufts(cr, look, 100, 650, 900, 110, hex(0x6A8A40), 120, rng);
    finish(cr);
}

// --- 13: the old town lane by night -----------------------------------------
void nightLane(cairo_t* cr)
{
    const Look look{lightAt(Hour::Night)};
    Rng rng(1313);
    sky(cr, look.light, W, H, 420);
    // 140 stars fill the top 380 px.
    stars(cr, rng, 0, 0, W, 380, 140);
    sun(cr, look.light, 760, 110, 28);
    softLayer(cr, 0, 200, W, 260, 2, 1, [&](cairo_t* c) { distantTown(c, look.at(0.5), 0, W, 440, 70, 131); });
    cobbles(cr, look, 0, 520, W, H - 520, hex(0xA89A8A), rng);
    // houses down the lane, nearest ones tallest
    house(cr, look.at(0.2), 330, 540, 110, 250, facade(hex(0xE6C9A0), hex(0x8E4A3A), hex(0x3A7AB0), 2, true), 0, 132);
    house(cr, look.at(0.2), 590, 540, 110, 240, facade(hex(0xD8E2C8), hex(0x6F5A66), hex(0xB03A48), 2, true), 0, 133);
    house(cr, look, 90, 640, 240, 430, facade(hex(0xF0D6A8), hex(0xA9503A), hex(0x3E7A5A), 3, true, true), 1, 134);
    house(cr, look, 740, 640, 250, 420, facade(hex(0xE6B8A8), hex(0x6F5A66), hex(0x3A5A8A), 3, true), -1, 135);
    // The lights hang between the back houses, from 330 to 740.
    stringLights(cr, look, 330, 150, 740, 160, 60, 16, 136);
    for (double x : {370.0, 700.0}) {
        // Each pool is drawn before its lamp post, so the post stands in the light.
        lightPool(cr, x, 695, 130, 30, look.glow(hex(0xFFD88A)), 0.45);
        lampPost(cr, look, {x, 690, 1.2}, true);
    }
    // The door pools at 648 lie just below the front houses' base at 640.
    for (double x : {172.0, 870.0}) // the lit doorways
        lightPool(cr, x, 648, 60, 12, look.glow(hex(0xFFD88A)), 0.4);
    hangingSign(cr, look, 330, 330, 42, 1, hex(0x3E7A5A), Goods::Cafe);
    Person a{hex(0xE8B48A), hex(0x6B4226), hex(0xB03A48), hex(0x3A3A50), true, false, {}, true};
    Person b{hex(0xC68E68), hex(0x2A1A10), hex(0x3A7AB0), hex(0x3A3A50), false, true, hex(0x4A3A30)};
    person(cr, look, {560, 745, 0.95}, a);
    person(cr, look, {600, 742, 1.0}, b);
    dog(cr, look, {650, 748, 1.15}, {hex(0xE9C48A), hex(0xA0622E), hex(0x5FA044), false, true, 1.1}, 1);
    leash(cr, look, 612, 708, 660, 730);
    finish(cr, 0.35);
}

// --- 14: first snow in the square, at dusk ---------------------------------
void snowySquare(cairo_t* cr)
{
    Look look{lightAt(Hour::Dusk)};
    // snow is set before any drawing, so every call in this scene that receives look sees it.
    look.snow = true;
    Rng rng(1414);
    sky(cr, look.light, W, H, 440);
    stars(cr, rng, 0, 0, W, 250, 40, 0.5);
    softLayer(cr, 0, 260, W, 220, 2, 1, [&](cairo_t* c) { distantTown(c, look.at(0.55), 0, W, 460, 56, 141); });
    groundBand(cr, look, 455, H, W, hex(0xE8F0FA), hex(0xC8D6EA));
    // the town's tree with its lights
    tree(cr, look.at(0.15), {534, 480, 1}, 430, {TreeKind::Fir, hex(0x2F6A4A)}, 142);
    decorateFir(cr, look.at(0.15), {534, 480, 1}, 430, 143);
    house(cr, look, 90, 620, 230, 360, facade(hex(0xE6C9A0), hex(0x8E4A3A), hex(0x3E7A5A), 2, true, true), 1, 144);
    house(cr, look, 750, 620, 240, 350, facade(hex(0xD8E2C8), hex(0x6F5A66), hex(0xB03A48), 2, true), -1, 145);
    for (double x : {360.0, 710.0}) {
        lightPool(cr, x, 695, 120, 28, look.glow(hex(0xFFD88A)), 0.4);
        lampPost(cr, look, {x, 690, 1.2}, true);
    }
    // A wide pool lights the fir's base at (534, 500).
    lightPool(cr, 534, 500, 220, 40, look.glow(hex(0xFFD88A)), 0.3);
    stall(cr, look, {215, 745, 1}, 160, hex(0xB03A48), pal::white, Goods::Cafe, 146);
    snowman(cr, look, {850, 692, 1.1}, hex(0xE0473B));
    // The second snowman is farther back, at 0.6 scale and hazed.
    snowman(cr, look.at(0.2), {420, 560, 0.6}, hex(0x3A7AB0));
    Person kid{hex(0xF1C9A5), hex(0xB5651D), hex(0x3A7AB0), hex(0x3A3A50), false, true, hex(0xE0473B)};
    person(cr, look, {640, 745, 0.85}, kid);
    dog(cr, look, {700, 748, 1.2}, {hex(0x3A2A20), hex(0x2A1A10), hex(0xE0473B), false, false, 1.2}, 1, true);
    // The snowfall covers the whole canvas and comes after every prop, so the flakes fall in front
    // of all of them. Only the finish comes later.
    snowfall(cr, 0, 0, W, H, 260, rng, 0.85);
    finish(cr, 0.4);
}

// --- 15: the frozen pond on a winter morning ------------------------------
void frozenPond(cairo_t* cr)
{
    Look look{lightAt(Hour::Morning)};
    look.snow = true;
    // All three light values are set before sky is called, so the sky and every later layer
    // receive the colder light.
    look.light.tint = hex(0xC8DCF0);
    look.light.tintAmount = 0.12;
    look.light.skyHorizon = hex(0xE8EEF4);
    Rng rng(1515);
    sky(cr, look.light, W, H, 430);
    sun(cr, look.light, 300, 110, 26);
    cloudBank(cr, look, 70, 150, 3, 151);
    softLayer(cr, 0, 260, W, 220, 2, 2, [&](cairo_t* c) {
        hills(c, look.at(0.6), 0, W, 420, 30, hex(0xF4F8FC), 152, false);
        // Firs stand every 24 px at 440, with heights of 40..70. Each seed is 1530 + x.
        for (double x = 0; x < W; x += 24)
            tree(c, look.at(0.55), {x + rng.range(-6, 6), 440, 1}, rng.range(40, 70), {TreeKind::Fir, hex(0x3E6A58)},
                 1530 + static_cast<std::uint32_t>(x));
    });
    groundBand(cr, look, 440, H, W, hex(0xF2F6FC), hex(0xDCE6F2));
    // the ice, calm and pale under the board
    ellipse(cr, 534, 560, 380, 110);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 450, 0, 670);
    addStop(g, 0, look(hex(0xB8D8EA)));
    addStop(g, 1, look(hex(0x90BCD8)));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 30; ++i) { // skate marks
        // Each mark is an arc of radius 20..60. It starts at 0..3 rad and ends at 3.5..5 rad, so
        // it is between 0.5 and 5 rad long.
        const double x = rng.range(250, 820), y = rng.range(480, 640);
        cairo_arc(cr, x, y, rng.range(20, 60), rng.range(0, 3), rng.range(3.5, 5));
        setColor(cr, look(pal::white), 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The skaters stand on the ice along y 560.
    crowd(cr, look.at(0.1), 380, 700, 560, 0.55, 4, 154, false);
    tree(cr, look, {150, 640, 1}, 420, {TreeKind::Fir, hex(0x2F6A4A)}, 155);
    tree(cr, look, {300, 560, 1}, 240, {TreeKind::Fir, hex(0x3E7A5A)}, 156);
    tree(cr, look, {900, 640, 1}, 440, {TreeKind::Bare, hex(0x5FA044), hex(0x5E4030)}, 157);
    bench(cr, look, {800, 660, 1.1});
    snowman(cr, look, {250, 735, 1.15}, hex(0xF29E4C));
    Person kid{hex(0xF1C9A5), hex(0x2A1A10), hex(0xE0473B), hex(0x3A3A50), false, true, hex(0x3A7AB0)};
    person(cr, look, {700, 745, 0.85}, kid);
    // The sledge is 60 by 10, spanning 620..680 between the dog at 600 and the child at 700.
    roundedRect(cr, 620, 735, 60, 10, 4); // a sledge
    fillLit(cr, look, hex(0xB03A48), 735, 745, 1.3);
    dog(cr, look, {600, 740, 1.25}, {hex(0xC9C2B8), hex(0x5A5048), hex(0xE0473B), false, true, 1.3}, 1, true);
    // The snow here is lighter than in snowySquare: 90 instead of 260.
    snowfall(cr, 0, 0, W, H, 90, rng, 0.8);
    finish(cr, 0.45);
}

// --- 16: the blossom avenue in spring -----------------------------------------
void blossomAvenue(cairo_t* cr)
{
    const Look look{lightAt(Hour::Morning)};
    Rng rng(1616);
    sky(cr, look.light, W, H, 440);
    cloudBank(cr, look, 60, 150, 4, 161);
    softLayer(cr, 0, 300, W, 200, 2, 2, [&](cairo_t* c) {
        const Rgb pastels[] = {hex(0xF4D6E0), hex(0xE6F0D8), hex(0xFFF0C8), hex(0xD8E6F4), hex(0xF6DCC8)};
        // The houses are 74 px wide every 76 px, leaving 2 px gaps. The colour cycles through the
        // five pastels by x / 76, so x = 380 wraps back to the first. Six in ten get a gable. Each
        // seed is 1620 + x.
        for (double x = 0; x < W; x += 76)
            house(c, look.at(0.45), x, 470, 74, rng.range(90, 130),
                  facade(pastels[static_cast<int>(x / 76) % 5], hex(0xA9503A), hex(0x5FA044), 1, rng.chance(0.6)),
                  0, 1620 + static_cast<std::uint32_t>(x));
    });
    groundBand(cr, look, 470, H, W, hex(0x6FAA4A), hex(0xA8CC80));
    path(cr, look, 380, 690, H, 534, 470, 40, hex(0xE8D8C0));
    // Two hazed blossom trees stand near the path at 330 and 740. Two large ones at 170 and 900
    // frame the edges.
    tree(cr, look.at(0.25), {330, 560, 1}, 300, {TreeKind::Blossom, hex(0xF4B8CC), hex(0x6B4A3A)}, 162);
    tree(cr, look.at(0.25), {740, 565, 1}, 300, {TreeKind::Blossom, hex(0xF4B8CC), hex(0x6B4A3A)}, 163);
    tree(cr, look, {170, 690, 1}, 500, {TreeKind::Blossom, hex(0xF0A8C0), hex(0x6B4A3A)}, 164);
    tree(cr, look, {900, 700, 1}, 490, {TreeKind::Blossom, hex(0xF0A8C0), hex(0x6B4A3A)}, 165);
    const Rgb petals[] = {hex(0xFBD3E0), hex(0xF4A9C0), hex(0xFFF2F6)};
    // Five hundred petals cover the ground from 560 down. The count of 3 matches the petals array.
    leaves(cr, look, 0, 560, W, 210, petals, 3, 500, rng);
    flowerBed(cr, look, 110, 330, H, 36, 36, rng);
    bicycle(cr, look, 790, 692, 1.3, hex(0x3A7AB0));
    Person girl{hex(0xF6D5B8), hex(0xE8C872), hex(0xF4A9C0), hex(0x4A5568), true, false, {}, true};
    person(cr, look, {300, 740, 1.0}, girl);
    dog(cr, look, {360, 745, 1.2}, {hex(0xFFFDF8), hex(0xE9C48A), hex(0xF4A9C0), false, false, 0.9, 1.0}, 1);
    leash(cr, look, 315, 706, 372, 726);
    // Seventy more petals float over x 100..960, y 60..620, after everything but the finish.
    leaves(cr, look, 100, 60, 860, 560, petals, 3, 70, rng);
    finish(cr);
}

// --- 17: the hilltop above the town ------------------------------------------
void hilltop(cairo_t* cr)
{
    const Look look{lightAt(Hour::Golden)};
    Rng rng(1717);
    sky(cr, look.light, W, H, 470);
    sun(cr, look.light, 640, 260, 34);
    cloudBank(cr, look, 80, 200, 4, 171);
    // The balloons shrink and haze together: radius 42 at look.at(0.2), 30 at 0.35 and 18 at 0.5,
    // so the smallest looks farthest.
    hotAirBalloon(cr, look.at(0.2), 300, 130, 42, hex(0xE0473B), hex(0xF7DE71));
    hotAirBalloon(cr, look.at(0.35), 770, 180, 30, hex(0x3A7AB0), pal::white);
    hotAirBalloon(cr, look.at(0.5), 600, 86, 18, hex(0x5FA044), hex(0xF29E4C));
    // The layer covers y 330..690: far hills at 440, the town at 500 and the valley hills at 540.
    softLayer(cr, 0, 330, W, 360, 2, 1, [&](cairo_t* c) {
        hills(c, look.at(0.7), 0, W, 440, 30, hex(0x9AAE70), 172);
        distantTown(c, look.at(0.35), 150, 900, 500, 56, 173, true);
        hills(c, look.at(0.3), 0, W, 540, 10, hex(0x8AA860), 174, true);
    });
    // the hill we stand on
    cairo_move_to(cr, 0, 560);
    cairo_curve_to(cr, 250, 540, 600, 600, W, 620);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    fillLit(cr, look, hex(0x6A9A3A), 560, H, 1.5, 0.15, 0.1);
    grassTufts(cr, look, 100, 580, 900, 180, hex(0x6A9A3A), 160, rng);
    tree(cr, look, {200, 640, 1}, 480, {TreeKind::Round, hex(0x6A9A3A)}, 175);
    // a rope swing from the lowest branch
    cairo_move_to(cr, 250, 400);
    cairo_line_to(cr, 262, 620);
    cairo_move_to(cr, 300, 402);
    cairo_line_to(cr, 306, 620);
    setColor(cr, look(hex(0x8A7050)));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, 254, 618, 58, 8, 3);
    fillLit(cr, look, hex(0xB0743E), 618, 626, 1.3);
    telescope(cr, look, {880, 690, 1.3});
    // The bench sits at y 690. The couple at 740 and 780 share that line.
    bench(cr, look, {760, 690, 1.15});
    // Both figures take nine fields in order.
    Person a{hex(0xE8B48A), hex(0x8A8A88), hex(0x9C7BD0), hex(0x4A5568), true, false, {}, true, true};
    Person b{hex(0xE8B48A), hex(0xD8D4CC), hex(0x3A5A8A), hex(0x6B5A48), false, true, hex(0x6B5A48), false, true};
    person(cr, look, {740, 690, 0.85}, a);
    person(cr, look, {780, 690, 0.9}, b);
    dog(cr, look, {360, 720, 1.3}, {hex(0xB5651D), hex(0x6B3A1A), hex(0x3A7AB0), false, false, 1.2}, 1);
    flowerBed(cr, look, 110, 340, H, 30, 34, rng);
    finish(cr);
}

// --- 18: the show ground by day ----------------------------------------------
void showDay(cairo_t* cr)
{
    const Look look{lightAt(Hour::Afternoon)};
    Rng rng(1818);
    sky(cr, look.light, W, H, 420);
    sun(cr, look.light, 420, 80, 26);
    cloudBank(cr, look, 70, 150, 4, 181);
    softLayer(cr, 0, 280, W, 200, 2, 2, [&](cairo_t* c) {
        hills(c, look.at(0.7), 0, W, 430, 20, hex(0x8DBB6A), 182);
        // Six tents stand 150 px apart from x 150 to 900, alternating red for even i and blue for
        // odd i.
        for (int i = 0; i < 6; ++i)
            tent(c, look.at(0.5), {150.0 + i * 150, 450, 1}, 90, 90, i % 2 ? hex(0x3A7AB0) : hex(0xE0473B), pal::white,
                 true);
    });
    groundBand(cr, look, 450, H, W, hex(0x5E9E3E), hex(0x8DBB6A));
    crowd(cr, look.at(0.3), 200, 880, 470, 0.42, 18, 183, true);
    // the ring: a mown oval inside a white rail
    ellipse(cr, 534, 560, 360, 110);
    setColor(cr, look(hex(0x6AAA48)));
    cairo_fill(cr);
    // Seven stripes, 50 px wide and 100 px apart, are centred from 234 to 834. Each gets its own
    // save, clip and restore, so the clip never outlasts its stripe or reaches later drawing.
    for (int i = -3; i <= 3; ++i) {
        cairo_save(cr);
        ellipse(cr, 534, 560, 360, 110);
        cairo_clip(cr);
        cairo_rectangle(cr, 534 + i * 100 - 25, 440, 50, 240);
        setColor(cr, look(hex(0x7ABA58)), 0.5);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The rail gets the same values as the oval (534 ± 360 = 174..894, centre 560, radius 110), so
    // it follows the mown edge.
    showRing(cr, look.at(0.1), 174, 894, 560, 110);
    tent(cr, look, {210, 610, 1}, 250, 290, hex(0x4F8A70), pal::white, true);
    tent(cr, look, {880, 600, 1}, 230, 270, hex(0x3A7AB0), pal::cream, true);
    bunting(cr, look, 110, 90, 520, 110, 50, 16, 184);
    bunting(cr, look, 520, 110, 960, 86, 50, 16, 185);
    bunting(cr, look, 110, 190, 340, 170, 30, 8, 186);
    bunting(cr, look, 730, 170, 960, 190, 30, 8, 187);
    // The prize table stands at (800, 690) and is 150 px wide.
    prizeTable(cr, look, 800, 690, 150);
    // owners waiting with their dogs
    person(cr, look, {150, 740, 1.0}, {hex(0xF1C9A5), hex(0x6B4226), hex(0xE0473B), hex(0x4A5568), true, false, {}, true});
    dog(cr, look, {205, 744, 1.3}, {hex(0xFFFDF8), hex(0x3A2A20), hex(0x3A7AB0), true, false, 1.3}, 1);
    person(cr, look, {290, 745, 1.0}, {hex(0x8D5A3C), hex(0x2A1A10), hex(0x5FA044), hex(0x3A3A50), false, true,
                                       hex(0x3A3A50)});
    dog(cr, look, {345, 750, 1.1}, {hex(0xD9A066), hex(0x8B5A2B), hex(0xE0473B), false, true, 0.6}, 1);
    rosette(cr, look, 120, 630, 16, hex(0xE0473B));
    finish(cr);
}

// --- 19: the show ground at night --------------------------------------------
void showNight(cairo_t* cr)
{
    const Look look{lightAt(Hour::Night)};
    Rng rng(1919);
    sky(cr, look.light, W, H, 440);
    stars(cr, rng, 0, 0, W, 380, 120);
    // Each firework has its own fixed seed (191..194), not rng, so changing the stars' draws does
    // not alter them.
    firework(cr, 250, 110, 60, hex(0xF7DE71), 191);
    firework(cr, 720, 80, 48, hex(0xF4A9C0), 192);
    firework(cr, 870, 190, 40, hex(0x9EE0FF), 193);
    firework(cr, 460, 60, 30, hex(0xB8F0A0), 194);
    groundBand(cr, look, 440, H, W, hex(0x3A5A3A), hex(0x4A5A5A));
    grassTufts(cr, look, 0, 450, W, 318, hex(0x4A6A4A), 240, rng);
    // The wide pool lies in front of the marquee. The four smaller ones at 720 sit under the two
    // lamp posts (380, 690) and beside the stalls (250, 830).
    lightPool(cr, 534, 560, 420, 90, look.glow(hex(0xFFE6B0)), 0.35);
    for (double x : {250.0, 380.0, 690.0, 830.0})
        lightPool(cr, x, 720, 120, 26, look.glow(hex(0xFFD88A)), 0.4);
    // The beam angles are 0.75 and π - 0.75, mirror images across the vertical.
    floodlight(cr, look, {140, 640, 1.2}, 0.75, 520);
    floodlight(cr, look, {930, 640, 1.2}, M_PI - 0.75, 520);
    // the big marquee, lit from within
    glowSpot(cr, 534, 380, 360, look.glow(hex(0xFFD88A)), 0.35);
    tent(cr, look.at(0.1), {534, 520, 1}, 440, 400, hex(0xE0473B), pal::cream, true);
    // Two long strings run from the tent peak at (534, 120) down to 110 and 960 at 260. Two short
    // ones cross the corners.
    stringLights(cr, look, 534, 120, 110, 260, 40, 14, 195);
    stringLights(cr, look, 534, 120, 960, 260, 40, 14, 196);
    stringLights(cr, look, 110, 330, 330, 300, 20, 7, 197);
    stringLights(cr, look, 740, 300, 960, 330, 20, 7, 198);
    stall(cr, look, {250, 690, 1}, 170, hex(0x3A7AB0), pal::white, Goods::Sweets, 199);
    stall(cr, look, {830, 690, 1}, 170, hex(0x5FA044), pal::cream, Goods::Butcher, 200);
    lampPost(cr, look, {380, 720, 1.1}, true);
    lampPost(cr, look, {690, 720, 1.1}, true);
    // The crowds stand along the bottom, at 760 and 758.
    crowd(cr, look, 130, 360, 760, 0.95, 3, 201, true);
    crowd(cr, look, 600, 760, 758, 0.95, 2, 202, true);
    finish(cr, 0.35);
}

} // namespace

template <int N>
void paintBackground(Canvas& c)
{
    // The table is static, so it is built once and shared by all instantiations. Its order is the
    // order of the stages.
    static void (*const scenes[])(cairo_t*) = {
        park,        highStreet, marketSquare,  canal,      harbour,     beach,    fair,
        allotments,  farmLane,   station,       autumnWoods, lakeside,   nightLane, snowySquare,
        frozenPond,  blossomAvenue, hilltop,    showDay,    showNight,
    };
    // Adding or removing a scene means changing this count and the 19 in the modulo below
    // together.
    static_assert(sizeof(scenes) / sizeof(scenes[0]) == 19);
    // The stage number is 1-based: N = 1 draws park and N = 19 draws showNight. Any larger N wraps
    // around, so N = 20 would draw park again.
    scenes[(N - 1) % 19](c.cr);
}

// The template is defined only in this file, so these explicit instantiations for 1..19 are the
// only ones other files can link against.
template void paintBackground<1>(Canvas&);
template void paintBackground<2>(Canvas&);
template void paintBackground<3>(Canvas&);
template void paintBackground<4>(Canvas&);
template void paintBackground<5>(Canvas&);
template void paintBackground<6>(Canvas&);
template void paintBackground<7>(Canvas&);
template void paintBackground<8>(Canvas&);
template void paintBackground<9>(Canvas&);
template void paintBackground<10>(Canvas&);
template void paintBackground<11>(Canvas&);
template void paintBackground<12>(Canvas&);
template void paintBackground<13>(Canvas&);
template void paintBackground<14>(Canvas&);
template void paintBackground<15>(Canvas&);
template void paintBackground<16>(Canvas&);
template void paintBackground<17>(Canvas&);
template void paintBackground<18>(Canvas&);
template void paintBackground<19>(Canvas&);

} // namespace artgen
