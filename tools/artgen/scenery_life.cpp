// The townsfolk, their dogs, the taxi and the toys.
#include "scenery.h"

#include <algorithm>
#include <cmath>

namespace artgen::scenery {

namespace {

// Maps a figure's size on the page to an outline width clamped to 0.8–2.0. For example, 30 gives
// 0.8, 90 gives 1.5, and anything from 120 up gives 2.0. Callers that scale the context afterwards
// divide the result by their scale, so the stroke still ends up this wide on the page.
double lineFor(double size) { return std::clamp(size / 60.0, 0.8, 2.0); }

// Strokes one round-capped segment twice along the same path. The first pass uses the outline
// colour and is 2 × line wider, so a rim of width line shows on each side; the second pass uses
// the limb colour at the plain width. The rim pass is skipped when look.outlineAlpha() is 0.02 or
// less. Save and restore keep the cap and widths from leaking into the caller.
void limb(cairo_t* cr, const Look& look, double x0, double y0, double x1, double y1, double width, Rgb colour,
          double line)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    const double a = look.outlineAlpha();
    if (a > 0.02) {
        setColor(cr, pal::cocoa, a);
        cairo_set_line_width(cr, width + 2 * line);
        // Preserving the path lets the colour pass stroke exactly the same segment over the rim.
        cairo_stroke_preserve(cr);
    }
    setColor(cr, look(colour));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

// Draws one front-facing figure with its feet at (at.x, at.y). It is built in units where the feet
// sit on y = 0 and the head top is near -86 (about -94 with a hat), and at.s scales the whole
// figure. Parts go back to front: shadow, legs, arms, hands, body, head, hair, hat and face. Each
// later part covers the roots of the earlier ones.
void person(cairo_t* cr, const Look& look, Spot at, const Person& p, bool wave)
{
    const double s = at.s;
    // Dividing by s cancels the cairo_scale below. With s = 2, lineFor(100) ≈ 1.67 becomes 0.83
    // user units, and the scale turns that back into 1.67 on the page.
    const double line = lineFor(50 * s) / s;
    cairo_save(cr);
    // The shadow is drawn before the translate and scale, so its position is in the caller's units
    // and its radii are multiplied by s by hand.
    groundShadow(cr, look, at.x, at.y, 16 * s, 3.5 * s);
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, s, s);
    // legs and shoes; seen from the front, a seated figure's thighs are
    // foreshortened, so its legs are shorter and its body lower
    for (int side : {-1, 1}) {
        // A seated figure's legs start at -25 instead of -36 and stand slightly wider. A dress
        // shows skin-coloured legs instead of p.legs.
        if (p.sitting)
            limb(cr, look, side * 6, -25, side * 6.5, -5, 8, p.dress ? p.skin : p.legs, line);
        else
            limb(cr, look, side * 5, -36, side * 5.5, -5, 7.5, p.dress ? p.skin : p.legs, line);
        ellipse(cr, side * 6.5, -3, 5.5, 3.2);
        fillFlat(cr, look, hex(0x4A3A30), line);
    }
    // This shift by 9 comes after the legs are drawn, so it lowers only what is drawn above them.
    // That brings a seated body down onto its shortened hips.
    if (p.sitting)
        cairo_translate(cr, 0, 9);
    // arms (behind the body at the shoulders)
    limb(cr, look, -11, -60, -15, -36, 6, p.top, line);
    // A waving arm ends at (20, -82) above the shoulder line instead of hanging down to (15, -36).
    if (wave)
        limb(cr, look, 11, -60, 20, -82, 6, p.top, line);
    else
        limb(cr, look, 11, -60, 15, -36, 6, p.top, line);
    // The right hand follows its arm: at (21, -85) when waving, otherwise at (15.5, -34). The left
    // hand always hangs at (-15.5, -34).
    for (double hx : {-15.5, wave ? 21.0 : 15.5}) {
        const double hy = (hx > 0 && wave) ? -85 : -34;
        cairo_arc(cr, hx, hy, 3.6, 0, 2 * M_PI);
        fillFlat(cr, look, p.skin, line);
    }
    // body
    if (p.dress) {
        // The dress is a trapezoid, 20 units wide at the shoulders (-64) and 34 at the hem (-28),
        // with the hem curving upward between its corners.
        cairo_move_to(cr, -10, -64);
        cairo_line_to(cr, 10, -64);
        cairo_line_to(cr, 17, -28);
        cairo_curve_to(cr, 6, -25, -6, -25, -17, -28);
        cairo_close_path(cr);
    } else {
        // The torso block runs from -65 to -33. Since the legs were drawn first and start at -36,
        // this block covers their tops.
        roundedRect(cr, -12, -65, 24, 32, 7);
    }
    // Both body shapes are lit over the same span, -65 to -28, so a dress and a shirt shade alike.
    fillLit(cr, look, p.top, -65, -28, line);
    // head, hair, face
    cairo_arc(cr, 0, -75, 11, 0, 2 * M_PI);
    // The head circle, centred at -75 with radius 11, spans -86 to -64; that is the range handed
    // to fillLit.
    fillLit(cr, look, p.skin, -86, -64, line, 0.15, 0.1);
    // Long hair adds two side locks hanging from the temples down to about -56. They are two
    // sub-paths filled in one call, drawn before the hair cap so the cap covers where they meet
    // the head.
    if (p.longHair) {
        cairo_move_to(cr, -11, -76);
        cairo_curve_to(cr, -14, -66, -13, -58, -10, -56);
        cairo_line_to(cr, -6, -66);
        cairo_move_to(cr, 11, -76);
        cairo_curve_to(cr, 14, -66, 13, -58, 10, -56);
        cairo_line_to(cr, 6, -66);
        fillFlat(cr, look, p.hair, line);
    }
    // The hair cap arcs over the crown to about -90 and returns along a shallower curve through
    // about -80. This covers the top of the head and leaves the face below that line bare.
    cairo_move_to(cr, -11.5, -74);
    cairo_curve_to(cr, -12, -90, 12, -90, 11.5, -74);
    cairo_curve_to(cr, 6, -80, -4, -81, -11.5, -74);
    cairo_close_path(cr);
    fillFlat(cr, look, p.hair, line);
    // The brim goes first and the crown second, from -84 up to roughly -94, so the crown sits on
    // top of the brim.
    if (p.hat) {
        ellipse(cr, 0, -84, 15, 3.5);
        fillFlat(cr, look, p.hatColour, line);
        cairo_move_to(cr, -9, -84);
        cairo_curve_to(cr, -9, -97, 9, -97, 9, -84);
        cairo_close_path(cr);
        fillLit(cr, look, p.hatColour, -96, -84, line);
    }
    // Each side gets a dark eye at x = ±4, y = -75, and a half-transparent cheek lower and further
    // out at (±6.5, -70.5).
    for (int side : {-1, 1}) {
        cairo_arc(cr, side * 4, -75, 1.3, 0, 2 * M_PI);
        setColor(cr, look(pal::cocoa));
        cairo_fill(cr);
        cairo_arc(cr, side * 6.5, -70.5, 2, 0, 2 * M_PI);
        setColor(cr, look(hex(0xF29E8E)), 0.5);
        cairo_fill(cr);
    }
    // Because y grows downward, the arc from 0.3 to π − 0.3 runs through the bottom of its circle,
    // which draws a smile. Its width of 1 user unit becomes s on the page.
    cairo_arc(cr, 0, -72, 3.2, 0.3, M_PI - 0.3);
    setColor(cr, look(pal::cocoa));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Draws a side-view dog standing on (at.x, at.y), modelled facing +x with its head at x = 16. dir
// mirrors the drawing through the x scale: 1 faces right and -1 faces left. run spreads the legs
// and adds a tongue. The far legs are drawn under the body and the near legs over it.
void dog(cairo_t* cr, const Look& look, Spot at, const TinyDog& d, int dir, bool run)
{
    // The dog's own size multiplies the spot's scale. line is then divided by the combined scale,
    // as in person, so the outline stays a fixed width on the page.
    const double s = at.s * d.size;
    const double line = lineFor(40 * s) / s;
    cairo_save(cr);
    groundShadow(cr, look, at.x, at.y, 20 * s, 3 * s);
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, dir * s, s);
    // Leg length sets the body height, and the body centre always sits 7 units above the legs'
    // span. d.legs 1.0 gives legH 11 and bodyY -18; stubby 0.6 gives 6.6 and -13.6.
    const double legH = 11 * d.legs;
    const double bodyY = -legH - 7;
    // tail
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -14, bodyY - 2);
    cairo_curve_to(cr, -20, bodyY - 6, -22, bodyY - 12, -19, bodyY - 17);
    // The tail is stroked twice, like a limb, along a curve that sweeps up behind the rump to
    // about bodyY - 17. The rim pass is 2 × line wider than the 4-unit fur stroke.
    setColor(cr, pal::cocoa, look.outlineAlpha());
    cairo_set_line_width(cr, 4 + 2 * line);
    cairo_stroke_preserve(cr);
    setColor(cr, look(d.fur));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    // legs: far pair darker
    const double stride = run ? 7 : 0;
    // The far pair is darker and is drawn before the body, so the body ellipse covers the tops of
    // those legs.
    const Rgb far = darker(d.fur, 0.18);
    limb(cr, look, -9, bodyY + 3, -9 - stride * 1.2, -2, 4.2, far, line);
    limb(cr, look, 10, bodyY + 3, 10 + stride * 1.4, -2, 4.2, far, line);
    // body
    ellipse(cr, 0, bodyY, 16, 7.5);
    fillLit(cr, look, d.fur, bodyY - 8, bodyY + 8, line);
    // The two spots share one path and one fill in the ear colour, with no outline.
    if (d.spots) {
        ellipse(cr, -5, bodyY - 2, 4.5, 3);
        ellipse(cr, 5, bodyY + 1, 3, 2.2);
        setColor(cr, look(d.ear));
        cairo_fill(cr);
    }
    // The near legs are drawn after the body so they overlap it. When running, the front one
    // reaches a further 4 units forward than the others.
    limb(cr, look, -6, bodyY + 3, -6 + stride, -2, 4.5, d.fur, line);
    limb(cr, look, 13, bodyY + 3, 13 + stride * 0.6 + (run ? 4 : 0), -2, 4.5, d.fur, line);
    // head, snout, ear
    const double hx = 16, hy = bodyY - 10;
    cairo_arc(cr, hx, hy, 7.5, 0, 2 * M_PI);
    fillLit(cr, look, d.fur, hy - 8, hy + 8, line);
    // The lighter snout juts forward from the head, with the nose at its tip (hx + 11.5) and the
    // eye further back at hx + 2.5.
    ellipse(cr, hx + 7, hy + 2.5, 5.5, 3.8);
    fillFlat(cr, look, lighter(d.fur, 0.3), line);
    cairo_arc(cr, hx + 11.5, hy + 1, 1.8, 0, 2 * M_PI);
    setColor(cr, look(pal::cocoa));
    cairo_fill(cr);
    cairo_arc(cr, hx + 2.5, hy - 2, 1.4, 0, 2 * M_PI);
    cairo_fill(cr);
    // Either ear shape is built as a closed path and then filled by the single fillFlat below in
    // d.ear.
    if (d.pointedEars) {
        cairo_move_to(cr, hx - 5, hy - 4);
        cairo_line_to(cr, hx - 4, hy - 14);
        cairo_line_to(cr, hx + 1, hy - 6);
        cairo_close_path(cr);
    } else {
        cairo_move_to(cr, hx - 5, hy - 5);
        cairo_curve_to(cr, hx - 1, hy - 8, hx + 1, hy - 2, hx - 1, hy + 5);
        cairo_curve_to(cr, hx - 3, hy + 7, hx - 7, hy + 4, hx - 5, hy - 5);
        cairo_close_path(cr);
    }
    fillFlat(cr, look, d.ear, line);
    // collar
    cairo_move_to(cr, hx - 6, hy + 5);
    cairo_line_to(cr, hx - 1, hy + 8);
    setColor(cr, look(d.collar));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    if (run) { // tongue out
        ellipse(cr, hx + 8, hy + 7, 1.8, 2.6);
        setColor(cr, look(hex(0xEE7A93)));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Builds a person from fixed palettes using the caller's rng, always in the same order, so the
// same sequence gives the same person. Because || short-circuits, a dressed person skips the
// long-hair draw and uses one fewer number. That shifts every later draw on the same rng.
Person randomPerson(Rng& rng)
{
    const Rgb skins[] = {hex(0xF1C9A5), hex(0xE8B48A), hex(0xC68E68), hex(0x8D5A3C), hex(0xF6D5B8)};
    const Rgb hairs[] = {hex(0x6B4226), hex(0x2A1A10), hex(0xB5651D), hex(0xE8C872), hex(0x8A8A88)};
    const Rgb tops[] = {hex(0x3A7AB0), hex(0xE0473B), hex(0x5FA044), hex(0xF29E4C), hex(0x9C7BD0),
                        hex(0xF7DE71), hex(0xF4A9C0), hex(0x2F6A6A)};
    const Rgb legs[] = {hex(0x4A5568), hex(0x3A3A50), hex(0x6B5A48), hex(0x2F3A4A)};
    Person p;
    p.skin = rng.pick(skins);
    p.hair = rng.pick(hairs);
    p.top = rng.pick(tops);
    p.legs = rng.pick(legs);
    p.dress = rng.chance(0.3);
    // A dress always comes with long hair. Without one, long hair has its own 0.2 chance.
    p.longHair = p.dress || rng.chance(0.2);
    p.hat = rng.chance(0.2);
    // The hat colour is picked even when there is no hat, so every person uses this draw whether
    // or not they wear one.
    p.hatColour = rng.pick(tops);
    return p;
}

// Builds a dog from fixed palettes using the caller's rng in a set order. The draw count varies
// only with the leg choice.
TinyDog randomDog(Rng& rng)
{
    const Rgb furs[] = {hex(0xD9A066), hex(0xFFFDF8), hex(0x3A2A20), hex(0xE9C48A), hex(0x8B5A2B), hex(0xC9C2B8),
                        hex(0xB5651D)};
    const Rgb collars[] = {hex(0xE0473B), hex(0x3A7AB0), hex(0x5FA044), hex(0xF7DE71)};
    TinyDog d;
    d.fur = rng.pick(furs);
    // Ears default to a darker shade of the fur. 30% of dogs get a fixed colour instead, and this
    // chance is drawn for every dog.
    d.ear = darker(d.fur, 0.35);
    if (rng.chance(0.3))
        d.ear = hex(0x3A2A20);
    d.collar = rng.pick(collars);
    d.spots = rng.chance(0.25);
    d.pointedEars = rng.chance(0.35);
    // One dog in five gets stubby 0.6 legs. Only the others draw a length from 0.9–1.3, so those
    // dogs use one more number.
    d.legs = rng.chance(0.2) ? 0.6 : rng.range(0.9, 1.3);
    d.size = rng.range(0.8, 1.2);
    return d;
}

// Spreads count people across x0..x1 at ground y, one per equal slot, using one Rng seeded with
// seed so the same arguments give the same crowd. Each person is drawn before their dog and leash,
// so the dog and leash overlap that person.
void crowd(cairo_t* cr, const Look& look, double x0, double x1, double y, double s, int count, std::uint32_t seed,
           bool dogs)
{
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Each person stands in slot i, offset by a draw from rng.range(0.1, 0.9). For x0 = 0, x1
        // = 300 and count = 3, the slots are 100 wide, and a draw of 0.5 puts person i = 1 at x =
        // 150. With count 0 the loop body never runs, so the division is never reached.
        const double x = x0 + (i + rng.range(0.1, 0.9)) * (x1 - x0) / count;
        // The ground line wobbles by ±3 scaled units, and each figure's scale varies from 0.85 to
        // 1.05 of s.
        const double yy = y + rng.range(-3, 3) * s;
        person(cr, look, {x, yy, s * rng.range(0.85, 1.05)}, randomPerson(rng), rng.chance(0.15));
        // When dogs is set, each person has a 0.45 chance of a dog. The dog stands 24 scaled units
        // to one side, faces away from the person and sits 2 units lower, so it is drawn in front.
        if (dogs && rng.chance(0.45)) {
            const int dir = rng.chance(0.5) ? 1 : -1;
            const double dx = x + dir * 24 * s;
            dog(cr, look, {dx, yy + 2 * s, s * 0.9}, randomDog(rng), dir);
            // The leash starts near the person's hanging hand, about (±15, -34) in figure units.
            // It ends near the collar of a dog whose size is close to 1.
            leash(cr, look, x + dir * 15 * s, yy - 34 * s, dx + dir * 10 * s, yy - 20 * s);
        }
    }
}

// Draws a sagging leash between two points. Both control points sit below the ends, 14 units under
// the start and 10 under the end, so the curve droops between them. It works in the caller's
// current units and sets the line width without saving or restoring it.
void leash(cairo_t* cr, const Look& look, double x0, double y0, double x1, double y1)
{
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y0 + 14, x1 - (x1 - x0) * 0.3, y1 + 10, x1, y1);
    setColor(cr, look(hex(0xB03A48)));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

// Draws a side-view taxi whose wheels stand on (at.x, at.y), mirrored by dir like dog. It is built
// back to front: beam, cabin, windows, roof sign and letters, lower body with its checker band,
// doors, bumpers, lamps and finally the wheels, which cover the body's lower edge. lit switches
// the windows, sign and lamps to glowing colours and adds the beam and a driver.
void taxi(cairo_t* cr, const Look& look, Spot at, int dir, bool lit)
{
    const double s = at.s;
    const double line = lineFor(90 * s) / s;
    const Rgb body = hex(0xF5C542);
    const Rgb warm = hex(0xFFD88A);
    cairo_save(cr);
    groundShadow(cr, look, at.x, at.y, 118 * s, 10 * s, 0.4);
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, dir * s, s);
    // drawn facing right: the front is at +x, wheels stand on y = 0
    if (lit) {
        // The headlight beam is a wedge from the lamp at x = 104 out to x = 190–200. Its
        // horizontal gradient fades from 0.55 alpha to none. It is drawn first so the body later
        // covers its root.
        cairo_move_to(cr, 104, -40);
        cairo_line_to(cr, 190, -58);
        cairo_line_to(cr, 200, -8);
        cairo_line_to(cr, 104, -30);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(104, 0, 200, 0);
        addStop(g, 0, look.glow(hex(0xFFF4D0)), 0.55);
        addStop(g, 1, look.glow(hex(0xFFF4D0)), 0.0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // cabin (glass house)
    cairo_move_to(cr, -70, -56);
    cairo_curve_to(cr, -62, -88, -50, -94, -20, -95);
    cairo_line_to(cr, 28, -95);
    cairo_curve_to(cr, 44, -94, 52, -84, 66, -58);
    cairo_close_path(cr);
    fillLit(cr, look, body, -95, -56, line);
    // windows
    auto windowShape = [&](double x0, double x1, bool front) {
        cairo_move_to(cr, x0, -60);
        if (x0 < -40)
            cairo_curve_to(cr, x0 + 4, -80, x0 + 12, -87, x0 + 22, -88);
        else
            cairo_line_to(cr, x0, -88);
        if (front) {
            cairo_line_to(cr, x1 - 16, -88);
            cairo_curve_to(cr, x1 - 8, -86, x1 - 4, -76, x1, -60);
        } else {
            cairo_line_to(cr, x1, -88);
            cairo_line_to(cr, x1, -60);
        }
        cairo_close_path(cr);
    };
    // The gaps between the three pane spans (-26 to -20 and 18 to 24) leave body-coloured pillars.
    const double panes[3][2] = {{-62, -26}, {-20, 18}, {24, 58}};
    for (int i = 0; i < 3; ++i) {
        windowShape(panes[i][0], panes[i][1], i == 2);
        // Each pane gets its own vertical gradient from -88 to -60. The outline is then stroked on
        // the path kept by cairo_fill_preserve.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, -88, 0, -60);
        if (lit) {
            addStop(g, 0, look.glow(lighter(warm, 0.4)));
            addStop(g, 1, look.glow(warm));
        } else {
            addStop(g, 0, look(hex(0xCFE8F0)));
            addStop(g, 1, look(hex(0x7FA9BA)));
        }
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        setColor(cr, pal::cocoa, look.outlineAlpha());
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
    }
    if (!lit) { // reflections
        for (int i = 0; i < 3; ++i) {
            // All three streaks go into one path and one translucent white fill. Each is a slanted
            // band 6 units wide, running from x0 + 8 at the bottom to x0 + 24 at the top.
            cairo_move_to(cr, panes[i][0] + 8, -62);
            cairo_line_to(cr, panes[i][0] + 18, -86);
            cairo_line_to(cr, panes[i][0] + 24, -86);
            cairo_line_to(cr, panes[i][0] + 14, -62);
            cairo_close_path(cr);
        }
        setColor(cr, pal::white, 0.35);
        cairo_fill(cr);
    } else { // a friendly driver's silhouette in the warm cabin
        // The driver's head and shoulders sit inside the front pane, which spans 24 to 58.
        cairo_arc(cr, 38, -72, 7, 0, 2 * M_PI);
        cairo_rectangle(cr, 30, -66, 16, 8);
        setColor(cr, look.glow(darker(warm, 0.45)), 0.8);
        cairo_fill(cr);
    }
    // roof sign
    roundedRect(cr, -22, -108, 44, 14, 4);
    if (lit) {
        glowSpot(cr, 0, -101, 46, look.glow(hex(0xFFE9A0)), 0.55);
        // The sign shape is rebuilt after glowSpot so that the fill and stroke below use the sign
        // itself, whatever path glowSpot leaves behind.
        roundedRect(cr, -22, -108, 44, 14, 4);
        setColor(cr, look.glow(hex(0xFFF6D0)));
        cairo_fill_preserve(cr);
        setColor(cr, pal::cocoa, look.outlineAlpha());
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
    } else {
        fillLit(cr, look, hex(0xFFF3C8), -108, -94, line);
    }
    // T A X I in strokes
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double ly0 = -105, ly1 = -97;
    cairo_move_to(cr, -16, ly0);
    cairo_line_to(cr, -10, ly0);
    cairo_move_to(cr, -13, ly0);
    cairo_line_to(cr, -13, ly1);
    cairo_move_to(cr, -7, ly1);
    cairo_line_to(cr, -4, ly0);
    cairo_line_to(cr, -1, ly1);
    cairo_move_to(cr, -6, ly1 - 3);
    cairo_line_to(cr, -2, ly1 - 3);
    cairo_move_to(cr, 3, ly0);
    cairo_line_to(cr, 9, ly1);
    cairo_move_to(cr, 9, ly0);
    cairo_line_to(cr, 3, ly1);
    cairo_move_to(cr, 13, ly0);
    cairo_line_to(cr, 13, ly1);
    setColor(cr, look(hex(0x3A2615)));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    // lower body
    cairo_move_to(cr, -104, -24);
    cairo_curve_to(cr, -106, -44, -100, -56, -86, -58);
    cairo_line_to(cr, 82, -60);
    cairo_curve_to(cr, 100, -58, 106, -46, 106, -26);
    cairo_line_to(cr, 106, -18);
    cairo_line_to(cr, -104, -18);
    cairo_close_path(cr);
    fillLit(cr, look, body, -60, -18, line, 0.2, 0.18);
    // checker band
    for (int i = 0; i < 22; ++i) {
        const double cx = -90 + i * 8.2;
        for (int r = 0; r < 2; ++r) {
            if ((i + r) % 2)
                continue;
            cairo_rectangle(cr, cx, -46 + r * 5, 8.2, 5);
        }
    }
    setColor(cr, look(hex(0x3A3330)));
    cairo_fill(cr);
    cairo_rectangle(cr, -90, -46, 22 * 8.2, 10);
    setColor(cr, pal::cocoa, look.outlineAlpha() * 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // doors
    cairo_move_to(cr, -22, -58);
    cairo_line_to(cr, -22, -22);
    cairo_move_to(cr, 22, -59);
    cairo_line_to(cr, 24, -22);
    setColor(cr, look(darker(body, 0.35)));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Each handle sits just ahead of its seam, at x = -12 and x = 32.
    for (double hx : {-12.0, 32.0}) {
        roundedRect(cr, hx, -54, 9, 3, 1.5);
        setColor(cr, look(hex(0x8A8A88)));
        cairo_fill(cr);
    }
    // bumpers
    roundedRect(cr, -110, -28, 14, 9, 3);
    roundedRect(cr, 98, -28, 14, 9, 3);
    fillLit(cr, look, hex(0xC9D2DA), -28, -19, line);
    // lights
    ellipse(cr, 101, -40, 5, 6);
    if (lit) {
        glowSpot(cr, 101, -40, 30, look.glow(hex(0xFFF4D0)), 0.8);
        ellipse(cr, 101, -40, 5, 6);
        setColor(cr, look.glow(hex(0xFFFBEA)));
        cairo_fill(cr);
    } else {
        fillFlat(cr, look, hex(0xFFF6D8), line);
    }
    // The tail lamp sits at the very back, from -106 to -100 across and -46 to -36 down.
    roundedRect(cr, -106, -46, 6, 10, 2);
    if (lit)
        glowSpot(cr, -103, -41, 14, look.glow(hex(0xFF6A50)), 0.7);
    roundedRect(cr, -106, -46, 6, 10, 2);
    setColor(cr, lit ? look.glow(hex(0xFF7A60)) : look(hex(0xD2453A)));
    cairo_fill(cr);
    // wheels
    for (double wx : {-64.0, 64.0}) {
        cairo_arc(cr, wx, -19, 21, M_PI, 2 * M_PI);
        setColor(cr, look(hex(0x3A3330)));
        cairo_fill(cr);
        cairo_arc(cr, wx, -19, 18, 0, 2 * M_PI);
        fillFlat(cr, look, hex(0x2F2A28), line);
        cairo_arc(cr, wx, -19, 9, 0, 2 * M_PI);
        fillLit(cr, look, hex(0xD8DEE2), -28, -10, line, 0.3, 0.2);
        cairo_arc(cr, wx, -19, 3, 0, 2 * M_PI);
        setColor(cr, look(hex(0x8A8A88)));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Draws a shaded ball and a curved white shine. The shine's circle is centred 1.1 r left of the
// ball with radius 0.9 r, and the arc from -0.9 to 0.9 radians bows rightward inside the ball's
// left half. The line width set here stays on the context afterwards.
void ball(cairo_t* cr, const Look& look, double cx, double cy, double r, Rgb colour)
{
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // No scaling transform is in use, so the outline width comes straight from lineFor(6 r). For r
    // = 10 that gives 1.0.
    fillLit(cr, look, colour, cy - r, cy + r, lineFor(r * 6), 0.3, 0.15);
    cairo_arc(cr, cx - r * 1.1, cy, r * 0.9, -0.9, 0.9);
    setColor(cr, look(pal::white), 0.85);
    cairo_set_line_width(cr, std::max(0.8, r * 0.18));
    cairo_stroke(cr);
}

// Draws a diamond kite at (cx, cy), scaled by s, with a tail running from its bottom tip to
// (tailToX, tailToY). The tail and bows come first so the sail covers the tail's root. Save and
// restore reset the line width afterwards.
void kite(cairo_t* cr, const Look& look, double cx, double cy, double s, Rgb a, Rgb b, double tailToX,
          double tailToY)
{
    cairo_save(cr);
    // tail with bows
    const double tx = cx, ty = cy + 34 * s;
    cairo_move_to(cr, tx, ty);
    // The two control points are pushed 20 s right and 20 s left of the straight line, which gives
    // the tail an S-bend.
    cairo_curve_to(cr, tx + (tailToX - tx) * 0.3 + 20 * s, ty + (tailToY - ty) * 0.3, tx + (tailToX - tx) * 0.6 - 20 * s,
                   ty + (tailToY - ty) * 0.7, tailToX, tailToY);
    setColor(cr, look(hex(0x5A4A40)));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // Three bows sit at 22%, 44% and 66% of the straight line from tip to tail end, shifted
    // alternately 8 s right and 6 s left, so they hang near the curve rather than exactly on it.
    // Each bow is two triangles meeting at (bx, by). Bows 1 and 3 use a; bow 2 uses b.
    for (int i = 1; i <= 3; ++i) {
        const double t = i * 0.22;
        const double bx = tx + (tailToX - tx) * t + (i % 2 ? 8 : -6) * s, by = ty + (tailToY - ty) * t;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx - 5 * s, by - 3 * s);
        cairo_line_to(cr, bx - 5 * s, by + 3 * s);
        cairo_close_path(cr);
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + 5 * s, by - 3 * s);
        cairo_line_to(cr, bx + 5 * s, by + 3 * s);
        cairo_close_path(cr);
        fillFlat(cr, look, i % 2 ? a : b, 0.8);
    }
    // The corners are top, right, bottom and left. The side points sit at -4, so the lower half of
    // the diamond (34 s) is longer than the upper (26 s).
    const double pts[4][2] = {{0, -26}, {18, -4}, {0, 34}, {-18, -4}};
    // Four triangles fan out from (cx, cy) to each pair of neighbouring corners, in alternating
    // colours. Each is filled with a line width of 0, and a single outline is drawn around the
    // whole diamond afterwards.
    for (int q = 0; q < 4; ++q) {
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + pts[q][0] * s, cy + pts[q][1] * s);
        cairo_line_to(cr, cx + pts[(q + 1) % 4][0] * s, cy + pts[(q + 1) % 4][1] * s);
        cairo_close_path(cr);
        fillFlat(cr, look, q % 2 ? a : b, 0);
    }
    cairo_move_to(cr, cx + pts[0][0] * s, cy + pts[0][1] * s);
    for (int q = 1; q < 4; ++q)
        cairo_line_to(cr, cx + pts[q][0] * s, cy + pts[q][1] * s);
    cairo_close_path(cr);
    setColor(cr, pal::cocoa, look.outlineAlpha());
    cairo_set_line_width(cr, lineFor(40 * s));
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace artgen::scenery
