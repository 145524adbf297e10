// The story comics: the dog show announced and Sam asking the salon for
// help, the queue that forms once Biscuit has been dressed, and the final
// show. Every picture is a panel of the town drawn with the scenery
// library, with the dogs and owners of the dress-up screen acting in it.
//
// The story files lay bubbles over these pictures, so each keeps its upper
// band free of faces and landmarks; the speakers stand just below it. If a
// character moves here, the bubble boxes and tails in content/data/story-*.dat
// must follow.
#include "comics.h"

#include "Painters.h"
#include "characters.h"
#include "scenery.h"
#include "ui_kit.h"

#include <cmath>
#include <functional>

namespace artgen {

namespace {

using namespace scenery;

constexpr double W = 1024, H = 768;

// --- placing characters -----------------------------------------------------

// Comic characters carry a thicker ink contour than the scenery around
// them: the figure is drawn aside, its silhouette laid down in cocoa a few
// pixels around it (never under it, where a half-faded figure would turn
// muddy), and the figure on top. Below `fadeTop` the contour fades out
// with the figure, gone at `fadeBottom`.
void inked(cairo_t* cr, double line, const std::function<void(cairo_t*)>& draw, double fadeTop = H + 1,
           double fadeBottom = H + 2)
{
    cairo_push_group(cr);
    draw(cr);
    cairo_pattern_t* figure = cairo_pop_group(cr);
    cairo_push_group(cr);
    constexpr int kSteps = 16;
    for (int i = 0; i < kSteps; ++i) {
        const double a = 2 * M_PI * i / kSteps;
        cairo_save(cr);
        cairo_translate(cr, line * std::cos(a), line * std::sin(a));
        setColor(cr, pal::cocoa);
        cairo_mask(cr, figure);
        cairo_restore(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source(cr, figure);
    cairo_paint(cr);
    cairo_pattern_t* ink = cairo_pop_group(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, fadeTop, 0, fadeBottom);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_set_source(cr, ink);
    cairo_mask(cr, fade);
    cairo_set_source(cr, figure);
    cairo_paint(cr);
    cairo_pattern_destroy(fade);
    cairo_pattern_destroy(ink);
    cairo_pattern_destroy(figure);
}

// Feet at (x, y); dir -1 turns the dog to face left.
void dogAt(cairo_t* cr, int id, bool dressed, double x, double y, double s, int dir = 1)
{
    inked(cr, 1.5 + s, [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, x, y);
        cairo_scale(c, dir * s, s);
        paintDog(c, id, dressed);
        cairo_restore(c);
    });
}

// Bottom centre of the owner's picture at (x, y). The owners lean to the
// left as drawn; dir -1 turns them toward the right.
void ownerAt(cairo_t* cr, int id, double x, double y, double s, int dir = 1)
{
    inked(cr, 1.5 + s, [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, x, y);
        cairo_scale(c, dir * s, s);
        cairo_translate(c, kOwnerW / 2.0, 0);
        paintOwner(c, id);
        cairo_restore(c);
    }, y - 110 * s, y - 50 * s);
}

// The mayor, who announces the show and judges it: a tall hat and a gold
// chain of office over a red coat.
// A grown-up of the town large in the picture, inked like the children.
void townsperson(cairo_t* cr, const Look& look, Spot at, const Person& p, bool wave = false)
{
    inked(cr, 2.5, [&](cairo_t* c) { person(c, look, at, p, wave); });
}

void mayor(cairo_t* cr, const Look& look, double x, double y, double s, bool wave)
{
    inked(cr, 2.5, [&](cairo_t* c) {
        person(c, look, {x, y, s},
               Person{hex(0xF1C9A5), hex(0xB8B0A8), hex(0xB03A48), hex(0x3A3A50), false, true, hex(0x3A3A50)}, wave);
        cairo_save(c);
        cairo_translate(c, x, y);
        cairo_scale(c, s, s);
        cairo_move_to(c, -9, -63);
        cairo_curve_to(c, -7, -50, 7, -50, 9, -63);
        setColor(c, look(pal::gold));
        cairo_set_line_width(c, 2.2);
        cairo_stroke(c);
        cairo_arc(c, 0, -52, 3.6, 0, 2 * M_PI);
        fillLit(c, look, pal::gold, -56, -48, 0.8);
        cairo_restore(c);
    });
}

// --- props ------------------------------------------------------------------

// The show's poster on a board with two legs: a rosette, a trophy and a dog
// in a spotlight say "dog show" in any language.
void showPoster(cairo_t* cr, const Look& look, double x, double y, double w, double h)
{
    for (double px : {x + w * 0.12, x + w * 0.88}) {
        cairo_rectangle(cr, px - 6, y + h - 10, 12, 90);
        fillLit(cr, look, pal::wood, y + h, y + h + 80, 1.6);
    }
    roundedRect(cr, x - 10, y - 10, w + 20, h + 20, 8);
    fillLit(cr, look, pal::wood, y - 10, y + h + 10, 2.2);
    roundedRect(cr, x, y, w, h, 4);
    fillLit(cr, look, pal::cream, y, y + h, 1.4, 0.05, 0.08);
    // a sunburst behind the star of the poster
    const double cx = x + w / 2, cy = y + h * 0.62;
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, 4);
    cairo_clip(cr);
    for (int i = 0; i < 16; ++i) {
        const double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a0) * w, cy + std::sin(a0) * w);
        cairo_line_to(cr, cx + std::cos(a1) * w, cy + std::sin(a1) * w);
        cairo_close_path(cr);
    }
    setColor(cr, look(pal::gold), 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    // a ribbon banner across the top, a rosette and trophies
    cairo_move_to(cr, x + 14, y + 18);
    cairo_line_to(cr, x + w - 14, y + 18);
    cairo_line_to(cr, x + w - 24, y + 34);
    cairo_line_to(cr, x + w - 14, y + 50);
    cairo_line_to(cr, x + 14, y + 50);
    cairo_line_to(cr, x + 24, y + 34);
    cairo_close_path(cr);
    fillLit(cr, look, hex(0xE0473B), y + 18, y + 50, 1.4);
    for (int i = 0; i < 5; ++i)
        kit::pawPrint(cr, x + w * (0.3 + i * 0.1), y + 34, 0.9, 0, look(pal::white), 1.0);
    dog(cr, look, {cx, y + h - 22, 2.3}, {hex(0xE9C48A), hex(0xA0622E), hex(0xE0473B), false, false, 1.0}, 1);
    rosette(cr, look, x + w * 0.2, y + h * 0.5, 18, hex(0x3A7AB0));
    trophy(cr, look, {x + w * 0.82, y + h - 16, 1.4});
}

// A wooden platform with steps, for the mayor.
void platform(cairo_t* cr, const Look& look, double x, double y, double w, double h)
{
    groundShadow(cr, look, x + w / 2, y, w * 0.6, 8);
    cairo_rectangle(cr, x, y - h, w, h);
    fillLit(cr, look, hex(0xA8703E), y - h, y, 2.0);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, x + 4, y - h + i * h / 4);
        cairo_line_to(cr, x + w - 4, y - h + i * h / 4);
    }
    setColor(cr, look(pal::grain), 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // a skirt of bunting colours along the front edge
    for (int i = 0; i < 8; ++i) {
        const double fx = x + 6 + i * (w - 12) / 8;
        cairo_move_to(cr, fx, y - h + 3);
        cairo_line_to(cr, fx + (w - 12) / 8, y - h + 3);
        cairo_line_to(cr, fx + (w - 12) / 16, y - h + 22);
        cairo_close_path(cr);
        fillFlat(cr, look, i % 2 ? hex(0x3A7AB0) : hex(0xE0473B), 1.0);
    }
}

// A low brick wall with a flower trough on top: stands the owners, who are
// drawn from the waist up, in the street.
void planterWall(cairo_t* cr, const Look& look, double x0, double x1, double y, double h, std::uint32_t seed)
{
    Rng rng(seed);
    wall(cr, look, x0, x1, y + h, h, hex(0xC07850), rng);
    cairo_rectangle(cr, x0 - 6, y - 14, x1 - x0 + 12, 16);
    fillLit(cr, look, hex(0x9A5A34), y - 14, y + 2, 1.6);
    flowerBed(cr, look, x0, x1, y - 12, 26, static_cast<int>((x1 - x0) / 9), rng);
}

// The show ring's rail in front of people watching from behind it.
void rail(cairo_t* cr, const Look& look, double x0, double x1, double y)
{
    for (double x = x0; x <= x1; x += 70) {
        cairo_rectangle(cr, x - 6, y - 46, 12, 80);
        fillLit(cr, look, pal::white, y - 46, y + 34, 1.8, 0.04, 0.1);
    }
    for (double ry : {y - 38.0, y - 6.0}) {
        roundedRect(cr, x0 - 20, ry, x1 - x0 + 40, 12, 5);
        fillLit(cr, look, pal::white, ry, ry + 12, 1.8, 0.04, 0.12);
    }
}

// The sky and the far town the pictures by day share.
void daySky(cairo_t* cr, const Look& look, double horizon, std::uint32_t seed)
{
    sky(cr, look.light, W, H, horizon);
    Rng rng(seed);
    softLayer(cr, 0, 0, W, horizon, 2, 1, [&](cairo_t* c) {
        for (int i = 0; i < 4; ++i)
            cloud(c, look.at(0.2), (i + rng.range(0.2, 0.8)) * W / 4, rng.range(70, 150), rng.range(130, 200),
                  seed + i, 0.75);
    });
}

// A row of shops along the ground line, from the left edge to the right.
struct ShopSpec {
    double w, h;
    Goods goods;
    Rgb wall, roof, accent;
    bool gable;
};
void shopRow(cairo_t* cr, const Look& look, double x, double ground, const ShopSpec* shops, int n)
{
    for (int i = 0; i < n; ++i) {
        const Facade f{.wall = shops[i].wall, .roof = shops[i].roof, .accent = shops[i].accent,
                       .gable = shops[i].gable};
        shopFront(cr, look, x, ground, shops[i].w, shops[i].h, f, shops[i].goods,
                  static_cast<std::uint32_t>(x * 7 + i));
        x += shops[i].w;
    }
}

// The street in front of the shops: pavement, kerb and cobbles.
void street(cairo_t* cr, const Look& look, double ground, std::uint32_t seed)
{
    Rng rng(seed);
    cobbles(cr, look, 0, ground, W, 44, hex(0xE0CDAE), rng);
    cairo_rectangle(cr, 0, ground + 42, W, 9);
    fillFlat(cr, look, hex(0xC9B8A0), 1.2);
    cobbles(cr, look, 0, ground + 51, W, H - ground - 51, hex(0xB8AFA4), rng);
}

// The salon's own shop front, the grooming shop of the high street.
void salonFront(cairo_t* cr, const Look& look, double x, double ground, double w, double h)
{
    const Facade f{.wall = hex(0xF4D9C6), .roof = hex(0x8E4A6A), .accent = hex(0xD0607E), .floors = 1,
                   .shutters = true};
    shopFront(cr, look, x, ground, w, h, f, Goods::Grooming, 4242);
}

void salonSign(cairo_t* cr, const Look& look, double x, double y, int dir)
{
    hangingSign(cr, look, x, y, 56, dir, hex(0xD0607E), Goods::Grooming);
}

// The show ground's field with tents on the horizon.
void showField(cairo_t* cr, const Look& look, double horizon, std::uint32_t seed)
{
    softLayer(cr, 0, horizon - 160, W, 220, 2, 2, [&](cairo_t* c) {
        hills(c, look.at(0.7), 0, W, horizon - 10, 18, hex(0x8DBB6A), seed);
        for (int i = 0; i < 7; ++i)
            tent(c, look.at(0.5), {70.0 + i * 150, horizon + 10, 1}, 90, 90, i % 2 ? hex(0x3A7AB0) : hex(0xE0473B),
                 pal::white, true);
    });
    groundBand(cr, look, horizon, H, W, hex(0x5E9E3E), hex(0x8DBB6A));
    Rng rng(seed + 1);
    grassTufts(cr, look, 0, horizon + 20, W, H - horizon - 20, hex(0x4E8A34), 140, rng);
}

// The comic panel: an ink line inside a cream gutter, rounded corners.
void panelFrame(cairo_t* cr)
{
    vignette(cr, W, H, 0.3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, W, H);
    roundedRect(cr, 10, 10, W - 20, H - 20, 16);
    setColor(cr, pal::cream);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundedRect(cr, 10, 10, W - 20, H - 20, 16);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// --- story 1: the show is announced ----------------------------------------

const ShopSpec kSquareShops[] = {
    {190, 300, Goods::Bakery, hex(0xF0D6A8), hex(0xB5553C), hex(0xC0563E), true},
    {170, 270, Goods::Books, hex(0xE8C9A0), hex(0x8E4A3A), hex(0x5FA044), false},
    {180, 320, Goods::Cafe, hex(0xF3E3C8), hex(0x7A5040), hex(0x8E2F3C), true},
    {160, 280, Goods::Toys, hex(0xD9E4C0), hex(0x6F5A66), hex(0x3A7AB0), false},
    {180, 300, Goods::Florist, hex(0xF4C6B0), hex(0xA9503A), hex(0x4F8A70), true},
    {160, 290, Goods::Sweets, hex(0xF2D0DA), hex(0x8E4A6A), hex(0xD0607E), false},
};

void announce(cairo_t* cr)
{
    const Look look{lightAt(Hour::Afternoon)};
    daySky(cr, look, 420, 110);
    softLayer(cr, 0, 200, W, 260, 2, 2, [&](cairo_t* c) { distantTown(c, look.at(0.6), 0, W, 380, 50, 111); });
    const double ground = 560;
    shopRow(cr, look, -20, ground, kSquareShops, 6);
    street(cr, look, ground, 112);
    bunting(cr, look, -10, 250, 1034, 244, 40, 26, 113);
    lampPost(cr, look, {960, 700, 1.5}, false);
    // the mayor on his platform by the poster
    platform(cr, look, 150, 640, 260, 70);
    mayor(cr, look, 280, 572, 2.7, true);
    showPoster(cr, look, 470, 300, 250, 230);
    // townsfolk gathering in front, backs of heads to the viewer's side
    crowd(cr, look, 430, 1000, 650, 1.35, 6, 114, true);
    const Person rexOwner{hex(0xC68E68), hex(0x2A1A10), hex(0x5FA044), hex(0x3A3A50), true, false};
    townsperson(cr, look, {860, 760, 2.1}, rexOwner);
    dog(cr, look, {930, 764, 2.0}, {hex(0x3A2A20), hex(0x2A1A10), hex(0xF7DE71), false, true, 1.0}, -1);
    inked(cr, 2.5, [&](cairo_t* c) { crowd(c, look, 0, 420, 770, 1.9, 3, 115, false); });
    panelFrame(cr);
}

void samSeesPoster(cairo_t* cr)
{
    // Close on the poster wall: the poster on the right, Sam and Biscuit
    // in front of it.
    const Look look{lightAt(Hour::Afternoon)};
    Rng rng(120);
    // a plastered wall, bricks showing where the plaster has come away
    cairo_rectangle(cr, 0, 0, W, 520);
    fillLit(cr, look, hex(0xE9C49A), 170, 520, 0, 0.08, 0.18);
    for (const auto& patch : {std::pair{210.0, 250.0}, {470.0, 420.0}, {930.0, 300.0}, {120.0, 470.0}}) {
        for (int row = 0; row < 3; ++row)
            for (int b = 0; b < 3 - row % 2; ++b) {
                const double bx = patch.first + b * 34 + (row % 2) * 17 - row * 6, by = patch.second + row * 17;
                roundedRect(cr, bx, by, 32, 15, 3);
                fillLit(cr, look, mix(hex(0xC0704A), hex(0xA85A3A), rng.next()), by, by + 15, 1.2);
            }
    }
    // a drainpipe down the wall
    cairo_rectangle(cr, 990, 160, 14, 360);
    fillLit(cr, look, hex(0x4A5A58), 160, 520, 1.6);
    for (double by : {220.0, 340.0, 460.0}) {
        cairo_rectangle(cr, 986, by, 22, 8);
        fillLit(cr, look, hex(0x3A4A48), by, by + 8, 1.2);
    }
    // the top of the wall and a strip of sky over it, where the bubbles go
    sky(cr, look.light, W, 150, 150);
    softLayer(cr, 0, 0, W, 170, 2, 1, [&](cairo_t* c) { cloud(c, look.at(0.2), 300, 110, 220, 121, 0.8); });
    cairo_rectangle(cr, 0, 150, W, 22);
    fillLit(cr, look, hex(0xB86A44), 150, 172, 2.0);
    showPoster(cr, look, 560, 220, 330, 290);
    tree(cr, look, {90, 560, 1}, 420, TreeStyle{}, 122);
    cobbles(cr, look, 0, 520, W, 248, hex(0xE0CDAE), rng);
    ownerAt(cr, 1, 250, H, 1.05, -1);
    dogAt(cr, 1, false, 520, 730, 1.0, 1);
    panelFrame(cr);
}

void salonDoor(cairo_t* cr)
{
    const Look look{lightAt(Hour::Afternoon)};
    daySky(cr, look, 330, 130);
    const double ground = 600;
    salonFront(cr, look, 250, ground, 420, 360);
    house(cr, look, -40, ground, 290, 320, Facade{.wall = hex(0xE8C9A0), .roof = hex(0x7A5040)}, 1, 131);
    const Facade green{.wall = hex(0xD9E4C0), .roof = hex(0x6F5A66), .accent = hex(0x3A7AB0)};
    house(cr, look, 670, ground, 400, 300, green, -1, 132);
    street(cr, look, ground, 133);
    salonSign(cr, look, 668, 330, -1);
    flowerPot(cr, look, {270, ground + 8, 1.6}, hex(0xB5553C), 134);
    flowerPot(cr, look, {650, ground + 8, 1.6}, hex(0xB5553C), 135);
    ownerAt(cr, 1, 790, H, 0.95, 1);
    dogAt(cr, 1, false, 560, 740, 0.85, -1);
    panelFrame(cr);
}

void salonAsk(cairo_t* cr)
{
    // Inside the salon the player works in: the dress-up screen's room.
    const ArtEnv env;
    Canvas room{cr, static_cast<int>(W), static_cast<int>(H), env};
    paintDressUpBack(room);
    ownerAt(cr, 1, 800, H, 1.1, 1);
    dogAt(cr, 1, false, 420, 720, 1.1, 1);
    panelFrame(cr);
}

// --- story 3: the queue -----------------------------------------------------

void biscuitParade(cairo_t* cr)
{
    const Look look{lightAt(Hour::Afternoon)};
    daySky(cr, look, 360, 300);
    const double ground = 520;
    shopRow(cr, look, -40, ground, kSquareShops, 6);
    bunting(cr, look, -10, 210, 1034, 200, 44, 26, 301);
    street(cr, look, ground, 302);
    // the high street stops to look
    const Person lady{hex(0xF1C9A5), hex(0x6B4226), hex(0x9C7BD0), hex(0x4A5568), true, true, hex(0xE0473B)};
    const Person man{hex(0x8D5A3C), hex(0x2A1A10), hex(0x3A7AB0), hex(0x3A3A50), false, false};
    crowd(cr, look, 170, 330, 540, 0.9, 3, 304, true);
    townsperson(cr, look, {120, 700, 2.3}, lady);
    planterWall(cr, look, 600, 880, 640, 60, 303);
    townsperson(cr, look, {950, 745, 2.2}, man, true);
    ownerAt(cr, 1, 760, 660, 0.8, 1);
    dogAt(cr, 1, true, 420, 740, 1.15, 1);
    panelFrame(cr);
}

void queue(cairo_t* cr)
{
    const Look look{lightAt(Hour::Morning)};
    daySky(cr, look, 330, 310);
    const double ground = 560;
    salonFront(cr, look, -60, ground, 300, 330);
    Facade f;
    f.wall = hex(0xE8D2AE);
    f.roof = hex(0x7A5040);
    house(cr, look, 240, ground, 300, 280, f, 0, 311);
    salonSign(cr, look, 240, 330, 1);
    f.wall = hex(0xD9E4C0);
    f.roof = hex(0x8E4A3A);
    house(cr, look, 540, ground, 260, 300, f, 1, 312);
    f.wall = hex(0xF0D6A8);
    house(cr, look, 800, ground, 260, 270, f, -1, 313);
    street(cr, look, ground, 314);
    // owners two, three and four with their dogs, waiting their turn
    ownerAt(cr, 2, 330, 690, 0.68, 1);
    ownerAt(cr, 3, 590, 690, 0.68, 1);
    ownerAt(cr, 4, 850, 690, 0.68, 1);
    planterWall(cr, look, 200, 1000, 690, 40, 315);
    dogAt(cr, 2, false, 300, 760, 0.62, -1);
    dogAt(cr, 3, false, 580, 760, 0.7, -1);
    dogAt(cr, 4, false, 860, 760, 0.7, -1);
    panelFrame(cr);
}

void longQueue(cairo_t* cr)
{
    const Look look{lightAt(Hour::Afternoon)};
    daySky(cr, look, 380, 320);
    softLayer(cr, 0, 220, W, 200, 2, 2, [&](cairo_t* c) { distantTown(c, look.at(0.6), 0, W, 390, 50, 321); });
    // far down the street the shops are small; the queue runs all the way
    const double far = 400;
    Rng rng(326);
    cobbles(cr, look.at(0.3), 0, far, W, H - far, hex(0xB8AFA4), rng);
    softLayer(cr, 0, 200, W, 220, 2, 1, [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, 0, far);
        cairo_scale(c, 0.45, 0.45);
        shopRow(c, look.at(0.4), 0, 0, kSquareShops, 6);
        shopRow(c, look.at(0.4), 1040, 0, kSquareShops, 6);
        cairo_restore(c);
    });
    for (int row = 0; row < 6; ++row) {
        const double t = row / 5.0;
        const double y = far + 8 + std::pow(t, 1.6) * 250;
        const double s = 0.3 + t * 0.7;
        crowd(cr, look.at(0.4 * (1 - t)), 520 - 220 * t, 640 + 160 * t, y, s, 3 + row, 322 + row, true);
    }
    salonFront(cr, look, -80, 560, 240, 330);
    salonSign(cr, look, 160, 330, 1);
    ownerAt(cr, 1, 830, H, 0.9, 1);
    dogAt(cr, 1, true, 610, 750, 0.75, 1);
    panelFrame(cr);
}

// --- story 2: the final show -----------------------------------------------

void showOpens(cairo_t* cr)
{
    const Look look{lightAt(Hour::Afternoon)};
    daySky(cr, look, 400, 200);
    showField(cr, look, 420, 201);
    bunting(cr, look, -10, 240, 1034, 236, 40, 26, 202);
    crowd(cr, look.at(0.3), 0, W, 470, 0.6, 18, 203, true);
    tent(cr, look, {150, 580, 1}, 260, 300, hex(0x4F8A70), pal::white, true);
    tent(cr, look, {900, 570, 1}, 240, 280, hex(0x3A7AB0), pal::cream, true);
    platform(cr, look, 380, 650, 260, 80);
    mayor(cr, look, 510, 572, 2.7, true);
    inked(cr, 2.5, [&](cairo_t* c) { crowd(c, look, 0, W, 775, 2.0, 6, 204, true); });
    panelFrame(cr);
}

void parade(cairo_t* cr)
{
    const Look look{lightAt(Hour::Afternoon)};
    daySky(cr, look, 330, 210);
    showField(cr, look, 340, 211);
    crowd(cr, look.at(0.3), 0, W, 380, 0.5, 20, 212, true);
    showRing(cr, look.at(0.1), 20, 1004, 470, 60);
    // dressed dogs walking round the ring, nearest last
    const struct {
        int id;
        double x, y, s;
    } walkers[] = {{6, 150, 560, 0.55}, {9, 380, 575, 0.58}, {12, 600, 590, 0.6},
                   {7, 150, 740, 0.85}, {10, 460, 752, 0.85}, {14, 790, 762, 0.9}};
    for (const auto& d : walkers)
        dogAt(cr, d.id, true, d.x, d.y, d.s, 1);
    panelFrame(cr);
}

void verdict(cairo_t* cr)
{
    const Look look{lightAt(Hour::Golden)};
    daySky(cr, look, 330, 220);
    showField(cr, look, 340, 221);
    crowd(cr, look.at(0.3), 0, W, 380, 0.5, 20, 222, true);
    bunting(cr, look, -10, 200, 1034, 190, 44, 26, 223);
    // the owners wait behind the rail while the mayor holds up the envelope
    ownerAt(cr, 8, 380, 640, 0.62, 1);
    ownerAt(cr, 6, 620, 630, 0.6, 1);
    ownerAt(cr, 2, 860, 640, 0.62, 1);
    rail(cr, look, 0, W, 620);
    groundBand(cr, look, 660, H, W, hex(0x5E9E3E), hex(0x6AAA48));
    const double ms = 2.9, mx = 150, my = 775;
    mayor(cr, look, mx, my, ms, true);
    roundedRect(cr, mx + 10 * ms, my - 96 * ms, 20 * ms, 14 * ms, 2 * ms);
    fillLit(cr, look, pal::white, my - 96 * ms, my - 82 * ms, 1.6);
    cairo_move_to(cr, mx + 10 * ms, my - 96 * ms);
    cairo_line_to(cr, mx + 20 * ms, my - 89 * ms);
    cairo_line_to(cr, mx + 30 * ms, my - 96 * ms);
    setColor(cr, look(pal::cocoa));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    rosette(cr, look, mx + 20 * ms, my - 80 * ms, 10, hex(0xE0473B));
    // the prizes wait on their table
    groundShadow(cr, look, 860, 752, 150, 10);
    roundedRect(cr, 730, 700, 260, 52, 4);
    fillLit(cr, look, hex(0x3A7AB0), 700, 752, 2.0);
    roundedRect(cr, 722, 692, 276, 12, 4);
    fillLit(cr, look, pal::white, 692, 704, 2.0);
    for (int i = 0; i < 3; ++i)
        trophy(cr, look, {780.0 + i * 80, 694, 1.5 - 0.2 * std::abs(i - 1)});
    for (int i = 0; i < 3; ++i)
        rosette(cr, look, 760.0 + i * 100, 728, 13, i == 1 ? hex(0xE0473B) : pal::gold);
    panelFrame(cr);
}

void everyoneWins(cairo_t* cr)
{
    Look look{lightAt(Hour::Dusk)};
    sky(cr, look.light, W, H, 420);
    Rng rng(230);
    stars(cr, rng, 0, 0, W, 300, 60, 0.7);
    for (int i = 0; i < 4; ++i)
        firework(cr, 120 + i * 260, 90 + (i % 2) * 60, 60, i % 2 ? pal::gold : hex(0xF27A9E), 231 + i);
    showField(cr, look, 430, 232);
    stringLights(cr, look, -10, 250, 1034, 250, 50, 24, 233);
    const Look spot{lightAt(Hour::Golden)};
    lightPool(cr, 512, 640, 420, 70, hex(0xFFE6B0), 0.45);
    podium(cr, spot, {512, 650, 1}, 420);
    const double top = 650 - 420 * 0.38;
    dogAt(cr, 1, true, 512, top, 0.55, 1);
    dogAt(cr, 2, true, 360, 650 - 420 * 0.26, 0.45, 1);
    dogAt(cr, 3, true, 668, 650 - 420 * 0.18, 0.55, -1);
    rosette(cr, spot, 560, top - 40, 14, hex(0x3A7AB0));
    ownerAt(cr, 1, 150, H, 0.8, -1);
    ownerAt(cr, 19, 880, H, 0.8, 1);
    dogAt(cr, 19, true, 720, 765, 0.6, -1);
    dogAt(cr, 15, true, 320, 765, 0.6, 1);
    panelFrame(cr);
}

using ScenePainter = void (*)(cairo_t*);

// Indexed by story, then picture.
constexpr ScenePainter kStories[3][4] = {
    {announce, samSeesPoster, salonDoor, salonAsk},
    {showOpens, parade, verdict, everyoneWins},
    {biscuitParade, queue, longQueue, nullptr},
};

} // namespace

template <int S, int P>
void paintStoryPicture(Canvas& c)
{
    kStories[S - 1][P - 1](c.cr);
}
template void paintStoryPicture<1, 1>(Canvas&);
template void paintStoryPicture<1, 2>(Canvas&);
template void paintStoryPicture<1, 3>(Canvas&);
template void paintStoryPicture<1, 4>(Canvas&);
template void paintStoryPicture<2, 1>(Canvas&);
template void paintStoryPicture<2, 2>(Canvas&);
template void paintStoryPicture<2, 3>(Canvas&);
template void paintStoryPicture<2, 4>(Canvas&);
template void paintStoryPicture<3, 1>(Canvas&);
template void paintStoryPicture<3, 2>(Canvas&);
template void paintStoryPicture<3, 3>(Canvas&);

void paintEndOfGame(Canvas& c)
{
    cairo_t* cr = c.cr;
    Look look{lightAt(Hour::Night)};
    sky(cr, look.light, W, H, 560);
    Rng rng(290);
    stars(cr, rng, 0, 0, W, 420, 120, 0.8);
    firework(cr, 120, 110, 80, pal::gold, 291);
    firework(cr, 250, 210, 55, hex(0xF27A9E), 292);
    firework(cr, 980, 90, 50, hex(0x7EC8E3), 293);
    softLayer(cr, 0, 400, W, 200, 2, 1, [&](cairo_t* c2) {
        distantTown(c2, look.at(0.5), 0, W, 570, 46, 294, true);
        for (int i = 0; i < 5; ++i)
            tent(c2, look.at(0.35), {120.0 + i * 200, 585, 1}, 120, 110, i % 2 ? hex(0x3A7AB0) : hex(0xE0473B),
                 pal::cream, true);
    });
    groundBand(cr, look, 580, H, W, hex(0x2E4A36), hex(0x3E5A46));
    stringLights(cr, look, -10, 300, 330, 280, 40, 10, 295);
    // the champions on the podium under a spotlight, in the left band
    const Look spot{lightAt(Hour::Golden)};
    const double px = 175, py = 700;
    cairo_move_to(cr, px - 40, 0);
    cairo_line_to(cr, px + 40, 0);
    cairo_line_to(cr, px + 170, py);
    cairo_line_to(cr, px - 170, py);
    cairo_close_path(cr);
    cairo_pattern_t* beam = cairo_pattern_create_linear(0, 0, 0, py);
    addStop(beam, 0, hex(0xFFF4D6), 0.02);
    addStop(beam, 1, hex(0xFFF4D6), 0.18);
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    lightPool(cr, px, py + 4, 200, 30, hex(0xFFE6B0), 0.5);
    podium(cr, spot, {px, py, 1}, 300);
    dogAt(cr, 1, true, px, py - 300 * 0.38, 0.42, 1);
    dogAt(cr, 3, true, px - 100, py - 300 * 0.26, 0.34, 1);
    dogAt(cr, 10, true, px + 100, py - 300 * 0.18, 0.34, -1);
    // the quiet column the credits scroll through
    calmArea(cr, 345, -60, 590, H + 120, 0.95, 60);
    vignette(cr, W, H, 0.4);
}

} // namespace artgen
