// The main menu's street at golden hour: the sky with its clouds, the
// street in front of them (its sky left transparent so the clouds drift
// behind the roofs), and the lit door, taxi and canal that glow when the
// pointer is over their buttons.
//
// The lit pictures are cut from the same street drawn with those lights on,
// keeping only the pixels the lights change, so they sit exactly on the
// street whatever is redrawn here.
#include "scenes.h"
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace artgen {

namespace {

using namespace scenery;

// Size of the street in pixels. renderStreet makes its surfaces this size, and paintLitRegion
// compares each region's far edges with it to tell which sides lie on the screen's border.
constexpr double W = 1024, H = 768;

// These are bit flags, so one lights value can hold several at once. menuStreet tests each one
// with &, and each lit picture asks for just one of them against lightsOff.
enum MenuLights { lightsOff = 0, doorLit = 1, taxiLit = 2, canalLit = 4 };

// Where the lit pictures go on the screen.
struct Region {
    // x and y give the top-left corner in street pixels; w and h give the size of the cut picture,
    // which is also the size of the surface paintLitRegion builds.
    int x, y, w, h;
};
// All three regions fit inside the W by H street. The canal's region touches the left and bottom
// edges and the taxi's touches the right and bottom, so only the door's region is feathered on all
// four sides.
constexpr Region doorRegion{392, 444, 260, 200};
constexpr Region taxiRegion{793, 519, 231, 249};
constexpr Region canalRegion{0, 563, 250, 205};

// The unlit street and every lit pass start from this same golden-hour light. That keeps the parts
// a light does not reach identical between passes, so they drop out of the cut.
Look streetLook() { return Look{lightAt(Hour::Golden)}; }

// The same look with the lamps on: what a lit object is drawn with.
Look litLook()
{
    // Copies the street look and changes only lampsLit, so everything else about the light stays
    // the same as the unlit pass.
    Look l = streetLook();
    l.light.lampsLit = true;
    return l;
}

const Rgb parlourGreen = hex(0x2F6A50);

// Draws a bracket from y-26 to y-18, the lantern glass from y-16 to y+6, and a roof and base
// around (x, y). When lit, the glow spots go down before the glass so the glass covers their
// bright centre. The lit glass gets a flat glow colour and its own outline; the unlit glass is
// shaded by fillLit instead.
void wallLantern(cairo_t* cr, const Look& look, double x, double y, bool lit)
{
    cairo_move_to(cr, x, y - 26);
    cairo_line_to(cr, x, y - 18);
    setColor(cr, look(hex(0x2F3A38)));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (lit) {
        glowSpot(cr, x, y, 56, look.glow(hex(0xFFD88A)), 0.8);
        glowSpot(cr, x, y, 16, look.glow(hex(0xFFF4D0)), 1.0);
    }
    cairo_move_to(cr, x - 7, y - 16);
    cairo_line_to(cr, x + 7, y - 16);
    cairo_line_to(cr, x + 5, y + 6);
    cairo_line_to(cr, x - 5, y + 6);
    cairo_close_path(cr);
    if (lit) {
        setColor(cr, look.glow(hex(0xFFEDB8)));
        cairo_fill_preserve(cr);
        setColor(cr, pal::cocoa, 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    } else {
        fillLit(cr, look, hex(0xE6E8E0), y - 16, y + 6, 1.2, 0.3, 0.2);
    }
    cairo_move_to(cr, x - 10, y - 16);
    cairo_line_to(cr, x, y - 23);
    cairo_line_to(cr, x + 10, y - 16);
    cairo_close_path(cr);
    fillFlat(cr, look, hex(0x2F3A38), 1.2);
    cairo_rectangle(cr, x - 6, y + 6, 12, 3);
    fillFlat(cr, look, hex(0x2F3A38), 1);
}

// The grooming parlour: its wall holds the television, its fascia the
// name, and its double door is the way into the game.
void parlour(cairo_t* cr, const ArtEnv& env, bool lit)
{
    // look draws everything that must match the unlit pass. lamp equals look unless lit is set,
    // and it is used only for the door glow, glass, pool and lanterns.
    const Look look = streetLook();
    const Look lamp = lit ? litLook() : look;
    // Street coordinates: the wall spans x 330–720, from the cornice line at y 84 down to the
    // pavement at y 612.
    const double x0 = 330, x1 = 720, top = 84, ground = 612;
    const Rgb wallC = hex(0xF2D2BE), trim = hex(0xFBEBDC);
    // curved pediment with the parlour's emblem
    cairo_move_to(cr, 410, top);
    // The pediment rises from (410, 84) to near y 30 and back to (640, 84), and the close runs
    // along the cornice line.
    cairo_curve_to(cr, 430, 30, 620, 30, 640, top);
    cairo_close_path(cr);
    fillLit(cr, look, wallC, 30, top, 2);
    cairo_move_to(cr, 404, top + 2);
    cairo_curve_to(cr, 424, 22, 626, 22, 646, top + 2);
    // The 11-wide dark stroke lies under the 8-wide trim stroke on the same path, which leaves a
    // 1.5 px outline on each side.
    setColor(cr, pal::cocoa, look.outlineAlpha());
    cairo_set_line_width(cr, 11);
    cairo_stroke_preserve(cr);
    setColor(cr, look(trim));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // The emblem is a green disc of radius 19 at (525, 58) with a gold paw, a pad and four toes,
    // on top. The scale is undone by restore before the fill, so only the path is enlarged 1.5
    // times and not the fill state.
    cairo_arc(cr, 525, 58, 19, 0, 2 * M_PI);
    fillLit(cr, look, parlourGreen, 39, 77, 1.6);
    cairo_save(cr);
    cairo_translate(cr, 525, 60);
    cairo_scale(cr, 1.5, 1.5);
    ellipse(cr, 0, 2, 4.6, 3.8);
    const double toes[4][2] = {{-5.2, -2.6}, {-1.9, -5.6}, {1.9, -5.6}, {5.2, -2.6}};
    for (const auto& t : toes)
        ellipse(cr, t[0], t[1], 1.8, 2.3);
    cairo_restore(cr);
    setColor(cr, look(pal::gold));
    cairo_fill(cr);
    // the wall, pilasters and cornice
    cairo_rectangle(cr, x0, top, x1 - x0, ground - top);
    fillLit(cr, look, wallC, top, ground, 2, 0.12, 0.12);
    // The pilasters are 22 wide and sit just inside each end of the wall, at x 330 and x 698.
    for (double px : {x0, x1 - 22}) {
        cairo_rectangle(cr, px, top, 22, ground - top);
        fillLit(cr, look, trim, top, ground, 1.6, 0.1, 0.1);
    }
    // The cornice overhangs the wall by 10 on each side. The darker strip under it starts at y 88.
    cairo_rectangle(cr, x0 - 10, top - 14, x1 - x0 + 20, 18);
    fillLit(cr, look, trim, top - 14, top + 4, 2);
    cairo_rectangle(cr, x0 - 4, top + 4, x1 - x0 + 8, 7);
    fillFlat(cr, look, darker(trim, 0.12), 1.4);
    // chains the television hangs from
    for (double cx : {384.0, 664.0}) {
        // Links are drawn every 7 from y 96 while below 116, giving three links per chain at 96,
        // 103 and 110, and each link is stroked on its own.
        for (double cy = top + 12; cy < 116; cy += 7) {
            ellipse(cr, cx, cy, 2.4, 3.6);
            setColor(cr, look(hex(0x6A6A66)));
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
    }
    // the fascia with the parlour's name
    const double fy = 384, fh = 52;
    roundedRect(cr, 350, fy, 350, fh, 6);
    fillLit(cr, look, parlourGreen, fy, fy + fh, 2);
    roundedRect(cr, 357, fy + 6, 336, fh - 12, 4);
    setColor(cr, look(pal::gold), 0.85);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_set_font_face(cr, loadFont(env, "BookmanDemi.ttf"));
    cairo_set_font_size(cr, 27);
    const char* name = "Dog Grooming";
    cairo_text_extents_t ext;
    cairo_text_extents(cr, name, &ext);
    // Subtracting the bearings centres the drawn glyph ink, not the text origin: horizontally on x
    // 525, and vertically on the fascia's middle at y 384 + 26 = 410.
    const double tx = 525 - ext.width / 2 - ext.x_bearing, ty = fy + fh / 2 - ext.height / 2 - ext.y_bearing;
    // The dark copy is offset by 1.5 and filled first, so it shows as a shadow behind the gold
    // text.
    cairo_move_to(cr, tx + 1.5, ty + 1.5);
    cairo_text_path(cr, name);
    setColor(cr, pal::cocoa, 0.7);
    cairo_fill(cr);
    cairo_move_to(cr, tx, ty);
    cairo_text_path(cr, name);
    setColor(cr, look(pal::gold));
    cairo_fill(cr);
    for (int side : {-1, 1}) {
        // Paw marks sit 22 past each end of the measured name, on the fascia's middle line. Toes 0
        // and 3 are set 2.5 lower so the four toes form an arc.
        const double px = 525 + side * (ext.width / 2 + 22), py = fy + fh / 2;
        ellipse(cr, px, py + 2, 5, 4);
        for (int k = 0; k < 4; ++k)
            ellipse(cr, px - 5.5 + k * 3.7, py - 5 + (k == 0 || k == 3 ? 2.5 : 0), 1.7, 2.2);
        setColor(cr, look(pal::gold), 0.9);
        cairo_fill(cr);
    }
    // the shop front below
    cairo_rectangle(cr, 344, 440, 362, ground - 440);
    fillLit(cr, look, parlourGreen, 440, ground, 2);
    // There are two display windows, at x 352 and x 614, each 84 by 106 from y 474. Their glass
    // uses glow colours even with lights off, so the windows look the same in both passes.
    for (double wx : {352.0, 614.0}) {
        // display windows, warm because the shop is open
        const double ww = 84, wy = 474, wh = 106;
        cairo_rectangle(cr, wx, wy, ww, wh);
        cairo_pattern_t* g = cairo_pattern_create_linear(wx, wy, wx, wy + wh);
        addStop(g, 0, look.glow(hex(0xFFE6B0)));
        addStop(g, 1, look.glow(hex(0xF0C080)));
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        setColor(cr, pal::cocoa, look.outlineAlpha());
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        goodsIcon(cr, look, wx + ww * 0.3, wy + wh * 0.62, 30, Goods::Grooming);
        goodsIcon(cr, look, wx + ww * 0.72, wy + wh * 0.7, 22, Goods::Butcher);
        // a bow on a stand
        const double bx = wx + ww * 0.62, by = wy + wh * 0.32;
        // Two triangles meet at (bx, by) and are filled together as one bow.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + side * 12, by - 7);
            cairo_line_to(cr, bx + side * 12, by + 7);
            cairo_close_path(cr);
        }
        fillFlat(cr, look, hex(0xE0473B), 1);
        // A shelf strip runs across 82% of the way down each window.
        cairo_rectangle(cr, wx, wy + wh * 0.82, ww, 3);
        setColor(cr, look(hex(0xC9A27A)));
        cairo_fill(cr);
        awning(cr, look, wx - 4, 446, ww + 8, 22, parlourGreen, pal::cream);
    }
    // the double door
    const double dx0 = 460, dx1 = 590, dtop = 454;
    // Traces the door's outline widened by grow on every side. The arc is centred at (525, 519)
    // with radius 65 + grow, so with grow 0 its top lands exactly on dtop 454. Grow 7 makes the
    // trim frame, 0 the door, and −8 the clip for the glass.
    auto doorPath = [&](double grow) {
        cairo_move_to(cr, dx0 - grow, ground);
        cairo_line_to(cr, dx0 - grow, dtop + 65);
        cairo_arc(cr, (dx0 + dx1) / 2, dtop + 65, (dx1 - dx0) / 2 + grow, M_PI, 2 * M_PI);
        cairo_line_to(cr, dx1 + grow, ground);
        cairo_close_path(cr);
    };
    // The glow goes down before the door, so the door covers its middle and only the spill around
    // the frame shows.
    if (lit)
        glowSpot(cr, 525, 530, 150, lamp.glow(hex(0xFFD88A)), 0.75);
    doorPath(7);
    fillLit(cr, look, trim, dtop, ground, 2);
    doorPath(0);
    fillLit(cr, look, darker(parlourGreen, 0.25), dtop, ground, 2);
    for (int leaf = 0; leaf < 2; ++leaf) {
        // Each leaf is 65 − 12 = 53 wide. The left one spans 468–521 and the right one 529–582,
        // leaving the centre line at 525 between them.
        const double lx = leaf == 0 ? dx0 + 8 : 525 + 4;
        const double lw = (dx1 - dx0) / 2 - 12;
        // glass in the upper part of each leaf, under the shared arch
        cairo_save(cr);
        // Clipping to the door outline shrunk by 8 makes the square glass follow the shared arch.
        // restore drops the clip before the lower panels are drawn.
        doorPath(-8);
        cairo_clip(cr);
        cairo_rectangle(cr, lx, dtop, lw, 100);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, dtop, 0, dtop + 100);
        if (lit) {
            addStop(g, 0, lamp.glow(hex(0xFFFBEA)));
            addStop(g, 1, lamp.glow(hex(0xFFD88A)));
        } else {
            addStop(g, 0, look(hex(0xB8D4DA)));
            addStop(g, 1, look(hex(0x7A9AA6)));
        }
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // Two bars cross the glass at dtop + 37.3 and dtop + 70.7, and one vertical bar runs down
        // the middle of the leaf.
        for (int i = 1; i < 3; ++i) {
            cairo_move_to(cr, lx, dtop + 100 * i / 3.0 + 4);
            cairo_line_to(cr, lx + lw, dtop + 100 * i / 3.0 + 4);
        }
        cairo_move_to(cr, lx + lw / 2, dtop);
        cairo_line_to(cr, lx + lw / 2, dtop + 100);
        setColor(cr, look(darker(parlourGreen, 0.25)));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_restore(cr);
        // The lower panel runs from dtop + 110 to 12 above the ground line.
        roundedRect(cr, lx + 4, dtop + 110, lw - 8, ground - dtop - 122, 3);
        setColor(cr, look(darker(parlourGreen, 0.45)), 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 525, dtop + 2);
    cairo_line_to(cr, 525, ground);
    setColor(cr, pal::cocoa, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double hx : {517.0, 533.0}) {
        roundedRect(cr, hx - 2.5, 540, 5, 22, 2.5);
        fillLit(cr, look, pal::gold, 540, 562, 1);
    }
    // steps, lanterns and two poodle-clipped bay trees
    for (int i = 0; i < 2; ++i) {
        // The first step is at x 446, 158 wide, at y 610. The second is 10 wider on each side and
        // 9 lower, so it sticks out below the first.
        cairo_rectangle(cr, 446 - i * 10, ground - 2 + i * 9, 158 + i * 20, 10);
        fillLit(cr, look, hex(0xD8CCBC), ground - 2 + i * 9, ground + 8 + i * 9, 1.5);
    }
    // The light pool is painted before the lanterns and trees so they stand on top of it.
    if (lit)
        lightPool(cr, 525, 624, 120, 18, lamp.glow(hex(0xFFE0A0)), 0.75);
    wallLantern(cr, lamp, 446, 470, lit);
    wallLantern(cr, lamp, 604, 470, lit);
    // Two potted trees stand at x 424 and x 626. Each has a trunk up to ground−60, a ball of
    // radius 9 at ground−40 and a larger ball of radius 13 at ground−70.
    for (double px : {424.0, 626.0}) {
        cairo_move_to(cr, px - 11, ground - 24);
        cairo_line_to(cr, px + 11, ground - 24);
        cairo_line_to(cr, px + 8, ground);
        cairo_line_to(cr, px - 8, ground);
        cairo_close_path(cr);
        fillLit(cr, look, hex(0xB5553C), ground - 24, ground, 1.4);
        cairo_move_to(cr, px, ground - 24);
        cairo_line_to(cr, px, ground - 60);
        setColor(cr, look(hex(0x7A4E2A)));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        for (double by : {ground - 40.0, ground - 70.0}) {
            // The test picks the radius by height: the ball at ground−70 passes by < ground−50 and
            // gets 13, and the one at ground−40 gets 9.
            cairo_arc(cr, px, by, by < ground - 50 ? 13 : 9, 0, 2 * M_PI);
            fillLit(cr, look, hex(0x4E8C3A), by - 13, by + 13, 1.4);
        }
    }
}

// The canal in the front left corner with a narrowboat moored in it.
void canalCorner(cairo_t* cr, bool lit)
{
    const Look look = streetLook();
    const Look lamp = lit ? litLook() : look;
    // The water draws from rng before the lit reflections do. Because of that order, the water
    // comes out the same whether lit is set or not.
    Rng rng(6401);
    cairo_save(cr);
    // The water is filled 290 wide and trimmed by this trapezoid to the quay's slanted edge, which
    // runs from (236, 596) to (282, 768).
    cairo_move_to(cr, 0, 596);
    cairo_line_to(cr, 236, 596);
    cairo_line_to(cr, 282, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    cairo_clip(cr);
    water(cr, look, 0, 596, 290, H - 596, hex(0x9AB8B8), hex(0x4E7A86), rng);
    if (lit) { // the boat's lights in the water
        // Seven reflection columns sit at x 40 to 196, 26 apart. Each has eight streaks, at y 716,
        // 723 and so on up to 765, with ends jittered by up to 3.
        for (int i = 0; i < 7; ++i) {
            const double x = 40 + i * 26;
            for (double y = 716; y < H; y += 7) {
                cairo_move_to(cr, x - 6 + rng.range(-3, 3), y);
                cairo_line_to(cr, x + 6 + rng.range(-3, 3), y);
            }
            setColor(cr, lamp.glow(hex(0xFFD88A)), 0.45);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    // the quay's stone edge along the canal
    cairo_move_to(cr, 236, 596);
    cairo_line_to(cr, 282, H);
    setColor(cr, look(hex(0x9A8A74)));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_move_to(cr, 242, 596);
    cairo_line_to(cr, 288, H);
    setColor(cr, look(hex(0xD8C8B0)));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The wall has its own generator because the lit pass draws extra numbers from rng. Sharing
    // rng would shift the wall's stones between passes.
    Rng wallRng(6402);
    wall(cr, look, -4, 240, 600, 22, hex(0xB8A890), wallRng);
    boat(cr, lamp, {112, 716, 0.8}, BoatKind::Narrow, hex(0x7A2A36), 1, 6403);
    if (lit) {
        lightPool(cr, 112, 724, 150, 30, lamp.glow(hex(0xFFD88A)), 0.6);
        // Two strings of lights run from either side up to the mast top at (112, 640). The mast
        // and its flag are drawn after them, over their meeting point.
        stringLights(cr, lamp, 26, 650, 112, 640, 10, 8, 6404);
        stringLights(cr, lamp, 112, 640, 196, 656, 10, 8, 6405);
    }
    cairo_move_to(cr, 112, 690);
    cairo_line_to(cr, 112, 636);
    setColor(cr, look(hex(0x3A3330)));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 112, 636);
    cairo_line_to(cr, 130, 641);
    cairo_line_to(cr, 112, 646);
    cairo_close_path(cr);
    fillFlat(cr, look, hex(0xF7DE71), 1);
}

void menuStreet(cairo_t* cr, const ArtEnv& env, int lights)
{
    // Everything is painted back to front, and each later call covers the earlier ones. The lights
    // bits reach only the parlour, the canal and the taxi.
    const Look look = streetLook();
    // The three cobbles calls draw from this generator in order, so adding or reordering a call
    // changes which stones the later ones get.
    Rng rng(6400);
    // far roofs peeking over the street, softened
    softLayer(cr, 0, 200, W, 400, 2, 1, [&](cairo_t* c) {
        distantTown(c, look.at(0.45), 0, 340, 520, 90, 6410, true);
        distantTown(c, look.at(0.45), 700, W, 540, 80, 6411, false);
    });
    // the left side: a tall house and a café over the canal quay
    house(cr, look, -12, 584, 130, 430, [] {
        Facade f;
        f.wall = hex(0xF3D98E);
        f.roof = hex(0xA9503A);
        f.accent = hex(0x3A7AB0);
        f.floors = 3;
        return f;
    }(), 1, 6412);
    shopFront(cr, look, 118, 584, 212, 350, [] {
        Facade f;
        f.wall = hex(0xE9B98A);
        f.roof = hex(0x8E4A3A);
        f.accent = hex(0xC0563E);
        f.floors = 2;
        return f;
    }(), Goods::Cafe, 6413);
    // the right side: a florist and a narrow house
    shopFront(cr, look, 720, 622, 190, 380, [] {
        Facade f;
        f.wall = hex(0xD8E2C8);
        f.roof = hex(0x6F5A66);
        f.accent = hex(0x9C4A7A);
        f.gable = false;
        f.floors = 2;
        return f;
    }(), Goods::Florist, 6414);
    house(cr, look, 910, 622, 130, 440, [] {
        Facade f;
        f.wall = hex(0xE6B8A8);
        f.roof = hex(0x6F5A66);
        f.accent = hex(0x4F8A70);
        f.floors = 3;
        f.shutters = true;
        return f;
    }(), -1, 6415);
    bunting(cr, look, 336, 98, 40, 178, 34, 12, 6416);
    bunting(cr, look, 714, 98, 1000, 210, 44, 12, 6417);
    // pavement and street
    cobbles(cr, look, 236, 612, W - 236, 40, hex(0xE0CDAE), rng);
    cairo_rectangle(cr, 236, 650, W - 236, 8);
    fillFlat(cr, look, hex(0xC9B8A0), 1.2);
    cobbles(cr, look, 236, 658, W - 236, H - 658, hex(0xB8AFA4), rng);
    cobbles(cr, look, 0, 584, 240, 14, hex(0xE0CDAE), rng);
    // The parlour and canal come after the buildings and cobbles. The lamp posts, fence, people
    // and taxi come after them so they stand in front.
    parlour(cr, env, lights & doorLit);
    canalCorner(cr, lights & canalLit);
    lampPost(cr, look, {306, 650, 1.25}, false);
    lampPost(cr, look, {752, 652, 1.2}, false);
    fence(cr, look, 0, 232, 596, 26, hex(0x2F3A38), false);
    // townsfolk on the pavements
    person(cr, look, {186, 590, 0.8}, {hex(0xF1C9A5), hex(0xB5651D), hex(0x9C7BD0), hex(0x4A5568), true, true,
                                       hex(0xF29E4C), true});
    dog(cr, look, {232, 592, 0.95}, {hex(0xFFFDF8), hex(0xE9C48A), hex(0xE0473B), false, false, 1.1}, -1);
    person(cr, look, {676, 628, 0.85}, {hex(0xC68E68), hex(0x2A1A10), hex(0x3A7AB0), hex(0x3A3A50), false, true,
                                        hex(0x4A3A30)});
    dog(cr, look, {640, 632, 1.0}, {hex(0x3A2A20), hex(0x2A1A10), hex(0xF7DE71), false, true, 1.2}, 1);
    // The taxi's glow is painted before the taxi, so the car sits on top of it.
    if (lights & taxiLit)
        glowSpot(cr, 905, 680, 120, litLook().glow(hex(0xFFD88A)), 0.45);
    taxi(cr, lights & taxiLit ? litLook() : look, {912, 742, 1.0}, 1, lights & taxiLit);
}

cairo_surface_t* renderStreet(const ArtEnv& env, int lights)
{
    // Each call renders the whole street into a new surface, and the caller must destroy it.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(W), static_cast<int>(H));
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD); // as the registry's renderer draws the street itself
    menuStreet(cr, env, lights);
    cairo_destroy(cr);
    // The surface is flushed so its pixel data can be read directly afterwards.
    cairo_surface_flush(s);
    return s;
}

// Keeps the pixels of the street that the lights change, inside the region,
// fading them out over the last few pixels of any edge that is not the
// screen's own edge.
void paintLitRegion(Canvas& c, int lights, Region r)
{
    // Two full renders are made: one with every light off, and one with only the requested light
    // on. Only the rows and columns inside the region are read.
    cairo_surface_t* off = renderStreet(c.env, lightsOff);
    cairo_surface_t* on = renderStreet(c.env, lights);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.w, r.h);
    const int so = cairo_image_surface_get_stride(off);
    const int sout = cairo_image_surface_get_stride(out);
    const unsigned char* a = cairo_image_surface_get_data(off);
    const unsigned char* b = cairo_image_surface_get_data(on);
    unsigned char* d = cairo_image_surface_get_data(out);
    constexpr int feather = 14;
    // A side is feathered only when it is not on the screen's border. The door region fades on all
    // four sides, the taxi region on its left and top, and the canal region on its top and right.
    const bool fl = r.x > 0, ft = r.y > 0, fr = r.x + r.w < W, fb = r.y + r.h < H;
    for (int y = 0; y < r.h; ++y) {
        // ARGB32 pixels are read as 32-bit words. Rows are stepped by the stride, which can be
        // larger than four times the width. Both street renders are W by H, so the stride so
        // serves both.
        const auto* ra = reinterpret_cast<const std::uint32_t*>(a + (r.y + y) * so) + r.x;
        const auto* rb = reinterpret_cast<const std::uint32_t*>(b + (r.y + y) * so) + r.x;
        auto* rd = reinterpret_cast<std::uint32_t*>(d + y * sout);
        for (int x = 0; x < r.w; ++x) {
            // A pixel the light leaves unchanged becomes fully transparent, so the cut keeps only
            // what the light adds.
            if (ra[x] == rb[x]) {
                rd[x] = 0;
                continue;
            }
            // edge is the distance to the nearest feathered side, capped at feather. Pixels 14 or
            // more in from every feathered side keep their full value.
            int edge = feather;
            if (fl)
                edge = std::min(edge, x);
            if (fr)
                edge = std::min(edge, r.w - 1 - x);
            if (ft)
                edge = std::min(edge, y);
            if (fb)
                edge = std::min(edge, r.h - 1 - y);
            const std::uint32_t p = rb[x];
            // premultiplied: every channel scales with the fade
            std::uint32_t q = 0;
            for (int ch = 0; ch < 4; ++ch)
                q |= ((((p >> (8 * ch)) & 0xFF) * edge + feather / 2) / feather) << (8 * ch);
            rd[x] = q;
        }
    }
    // The surface must be marked dirty after its bytes are written directly, before cairo draws
    // from it.
    cairo_surface_mark_dirty(out);
    // The region's top-left corner lands on the canvas origin.
    cairo_set_source_surface(c.cr, out, 0, 0);
    cairo_paint(c.cr);
    cairo_surface_destroy(out);
    cairo_surface_destroy(on);
    cairo_surface_destroy(off);
}

} // namespace

void paintMenuSky(Canvas& c)
{
    const Light l = lightAt(Hour::Golden);
    sky(c.cr, l, W, H, 560);
    // The sun has radius 40 and sits at (905, 250).
    sun(c.cr, l, 905, 250, 40);
    // thin high streaks of cloud, far above the drifting ones
    Rng rng(6420);
    // Six streaks are drawn at random x across the width, y between 30 and 200, 90–200 wide and
    // 6–12 tall. Each is filled on its own at 0.35, so overlapping streaks look denser, in white
    // mixed 40% towards the sun's colour.
    softLayer(c.cr, 0, 0, W, 240, 4, 2, [&](cairo_t* cr) {
        for (int i = 0; i < 6; ++i) {
            ellipse(cr, rng.range(0, W), rng.range(30, 200), rng.range(90, 200), rng.range(6, 12));
            setColor(cr, mix(pal::white, l.sun, 0.4), 0.35);
            cairo_fill(cr);
        }
    });
}

// The plain street is drawn straight onto the canvas with every light off. The three lit pictures
// that follow are cut against this same drawing.
void paintMenuStreet(Canvas& c) { menuStreet(c.cr, c.env, lightsOff); }
void paintMenuDoorLit(Canvas& c) { paintLitRegion(c, doorLit, doorRegion); }
void paintMenuTaxiLit(Canvas& c) { paintLitRegion(c, taxiLit, taxiRegion); }
void paintMenuCanalLit(Canvas& c) { paintLitRegion(c, canalLit, canalRegion); }

// N only chooses the cloud's seed: 1 gives 6431, and any other value gives 6447. That seed is all
// that makes the two clouds differ.
template <int N>
void paintMenuCloud(Canvas& c)
{
    const Look look = streetLook();
    softLayer(c.cr, 0, 0, c.width, c.height, 1, 2, [&](cairo_t* cr) {
        // The cloud is centred across the canvas with its base 12 above the bottom and spans the
        // width less 40, so it scales with whatever canvas it is given.
        cloud(cr, look, c.width / 2.0, c.height - 12, c.width - 40, N == 1 ? 6431u : 6447u, 1.0);
    });
}

// These explicit instantiations put both cloud versions in this file, so other files can call them
// without seeing the template's body.
template void paintMenuCloud<1>(Canvas&);
template void paintMenuCloud<2>(Canvas&);

} // namespace artgen
