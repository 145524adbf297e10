// The main menu's television and its advertisements for the town's dog
// businesses, the signboard under the menu buttons, and the overlays that
// open over the menu: profiles, yes/no, name entry, quest resume and the
// choice of play mode. Every panel's inner layout follows the places the
// screens draw their texts and rows, given here in canvas coordinates.
#include "chips.h"
#include "dogs.h"
#include "screens.h"
#include "ui_kit.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace artgen {

using namespace kit;

namespace {

constexpr const char* demi = "BookmanDemi.ttf";

// A dog from the shared drawing, feet at (x, y), `height` pixels tall,
// turned to face left when `left`.
void dogAt(cairo_t* cr, const DogLook& look, double x, double y, double height, bool left)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    const double s = height / 262.0;
    cairo_scale(cr, left ? -s : s, s);
    paintSittingDog(cr, look);
    cairo_restore(cr);
}

void chipAt(cairo_t* cr, ChipKind kind, double cx, double cy, double size, double angle = 0)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -size / 2, -size / 2);
    paintChip(cr, kind, size);
    cairo_restore(cr);
}

// The advertisement's ground: a vertical blend over the whole picture.
void ground(Canvas& c, Rgb top, Rgb bottom)
{
    cairo_rectangle(c.cr, 0, 0, c.width, c.height);
    fillLinear(c.cr, 0, 0, 0, c.height, {{0, top}, {1, bottom}}, false);
}

// Small print on an advertisement: left-aligned at (x, baseline).
void adText(cairo_t* cr, const ArtEnv& env, const char* font, const char* text, double size, double x, double y,
            Rgb colour)
{
    cairo_set_font_face(cr, loadFont(env, font));
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    setColor(cr, colour);
    cairo_show_text(cr, text);
}

// A banner strip across an advertisement carrying its slogan: cocoa band,
// cream letters.
void sloganBand(Canvas& c, const char* text, double y, Rgb band)
{
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, y, c.width, 30);
    setColor(cr, band);
    cairo_fill(cr);
    cairo_move_to(cr, 0, y + 1);
    cairo_line_to(cr, c.width, y + 1);
    setColor(cr, pal::gold, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    centredText(cr, c.env, demi, text, 13, c.width / 2.0, y + 16, pal::cream);
}

void bubbleDots(cairo_t* cr, double x, double y, double r)
{
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    fillRadial(cr, x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r, {{0, pal::white, 0.95}, {0.6, lighter(pal::sky, 0.6), 0.35}, {1, pal::sky, 0.55}});
    setColor(cr, pal::white, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// ----------------------------------------------------------------- advertisements

// Fluff & Puff, the grooming parlour behind the lit door of the street:
// the picture the television comes back to between the others.
void adGroomer(Canvas& c)
{
    cairo_t* cr = c.cr;
    ground(c, hex(0xF7D9E3), hex(0xE7B9D2));
    // Tiled wall of the parlour.
    for (int i = 0; i < 12; ++i) {
        cairo_move_to(cr, i * 26 + 0.5, 0);
        cairo_line_to(cr, i * 26 + 0.5, 160);
    }
    for (int j = 0; j < 7; ++j) {
        cairo_move_to(cr, 0, j * 26 + 0.5);
        cairo_line_to(cr, c.width, j * 26 + 0.5);
    }
    setColor(cr, pal::white, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A tub with foam and a very clean dog in it.
    DogLook poodle;
    poodle.fur = hex(0xF4EEE6);
    poodle.belly = hex(0xFFFBF4);
    poodle.ear = hex(0xE6CFC0);
    poodle.collar = hex(0xD9538A);
    poodle.eyePatch = false;
    dogAt(cr, poodle, 74, 150, 132, false);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 118);
    cairo_line_to(cr, 146, 118);
    cairo_line_to(cr, 136, 158);
    cairo_curve_to(cr, 130, 166, 30, 166, 24, 158);
    cairo_close_path(cr);
    paintShape(cr, ShapeStyle{lighter(pal::sky, 0.25), 2.5, 0.5}, 14, 118, 146, 164);
    for (auto [x, y, r] : {std::tuple{24.0, 116.0, 11.0}, {42.0, 110.0, 13.0}, {62.0, 114.0, 10.0},
                           {124.0, 112.0, 12.0}, {140.0, 117.0, 9.0}, {104.0, 118.0, 8.0}, {92.0, 40.0, 7.0},
                           {110.0, 26.0, 5.0}, {48.0, 30.0, 6.0}, {150.0, 62.0, 4.0}})
        bubbleDots(cr, x, y, r);
    // A pink bow on the freshly fluffed head.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 92, 17);
        cairo_line_to(cr, 92 + side * 13, 9);
        cairo_curve_to(cr, 92 + side * 16, 14, 92 + side * 16, 22, 92 + side * 13, 26);
        cairo_close_path(cr);
        paintShape(cr, ShapeStyle{hex(0xE06A9A), 1.5, 0.5}, 78, 8, 106, 27);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 92, 17, 4, 0, 2 * M_PI);
    paintShape(cr, ShapeStyle{hex(0xD9538A), 1.5, 0.4}, 88, 13, 96, 21);
    // Name and trade on the right.
    cairo_set_font_face(cr, loadFont(c.env, demi));
    outlinedCaption(cr, c.env, demi, "Fluff &", 27, 207, 40, pal::white, 3.5);
    outlinedCaption(cr, c.env, demi, "Puff", 33, 207, 75, pal::white, 3.5);
    adText(cr, c.env, demi, "GROOMING", 13, 166, 106, hex(0x8A2A55));
    adText(cr, c.env, demi, "PARLOUR", 13, 170, 122, hex(0x8A2A55));
    sloganBand(c, "Bubbles, brushes and bows!", 160, hex(0x8A2A55));
}

// Biscuit Barrel, the bakery: bone biscuits fresh from the oven.
void adBakery(Canvas& c)
{
    cairo_t* cr = c.cr;
    ground(c, hex(0xFBE3B8), hex(0xF2C48A));
    // Striped awning with a scalloped edge.
    for (int i = 0; i < 10; ++i) {
        cairo_rectangle(cr, i * 30, 0, 15, 30);
        setColor(cr, hex(0xC8453A));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    for (int i = 0; i < 19; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, i * 15 + 7.5, 30, 7.5, 0, M_PI);
    }
    setColor(cr, hex(0xC8453A));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, c.width, 30);
    fillLinear(cr, 0, 0, 0, 30, {{0, pal::white, 0.12}, {1, pal::cocoa, 0.12}}, false);
    // A wooden tray of biscuits, steam curling up.
    roundedRect(cr, 128, 128, 132, 22, 6);
    paintShape(cr, ShapeStyle{pal::wood, 2, 0.3}, 128, 128, 260, 150);
    chipAt(cr, ChipKind::Bone, 160, 118, 46, 0.2);
    chipAt(cr, ChipKind::Biscuit, 200, 116, 40, -0.15);
    chipAt(cr, ChipKind::Bone, 236, 118, 44, -0.5);
    chipAt(cr, ChipKind::Biscuit, 182, 98, 34, 0.3);
    chipAt(cr, ChipKind::Bone, 220, 96, 38, 0.6);
    for (int k = 0; k < 3; ++k) {
        const double x = 172 + k * 28;
        cairo_move_to(cr, x, 80);
        cairo_curve_to(cr, x - 8, 70, x + 8, 62, x, 50);
        setColor(cr, pal::white, 0.75);
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    DogLook pup;
    pup.fur = hex(0xC98F5A);
    pup.belly = hex(0xF2DEC0);
    pup.ear = hex(0x6E4325);
    pup.collar = pal::leaf;
    dogAt(cr, pup, 48, 162, 94, false);
    outlinedCaption(cr, c.env, demi, "Biscuit Barrel", 24, c.width / 2.0, 50, hex(0xFFE9A8), 3.5);
    adText(cr, c.env, demi, "BAKERY", 12, 120, 76, hex(0x7A2E1F));
    sloganBand(c, "Fresh bones, baked every morning", 160, hex(0x7A2E1F));
}

// Wagabond Walks, the dog walker.
void adWalker(Canvas& c)
{
    cairo_t* cr = c.cr;
    ground(c, hex(0xBFE6F2), hex(0xE8F5F8));
    // Sun, hills and a path winding off.
    cairo_new_path(cr);
    cairo_arc(cr, 232, 30, 18, 0, 2 * M_PI);
    setColor(cr, pal::gold);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 110);
    cairo_curve_to(cr, 60, 80, 120, 96, 170, 104);
    cairo_curve_to(cr, 210, 110, 240, 90, 270, 96);
    cairo_line_to(cr, 270, 190);
    cairo_line_to(cr, 0, 190);
    cairo_close_path(cr);
    setColor(cr, hex(0x8CC56A));
    cairo_fill(cr);
    cairo_move_to(cr, 0, 134);
    cairo_curve_to(cr, 80, 118, 160, 126, 270, 120);
    cairo_line_to(cr, 270, 190);
    cairo_line_to(cr, 0, 190);
    cairo_close_path(cr);
    setColor(cr, pal::leaf);
    cairo_fill(cr);
    cairo_move_to(cr, 150, 190);
    cairo_curve_to(cr, 170, 160, 210, 140, 250, 124);
    cairo_line_to(cr, 262, 126);
    cairo_curve_to(cr, 230, 144, 210, 166, 200, 190);
    cairo_close_path(cr);
    setColor(cr, hex(0xE6D3A8));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i)
        pawPrint(cr, 176 + i * 16, 168 - i * 9, 1.0, 0.9, pal::cocoa, 0.35);
    // A happy dog holding its own lead.
    DogLook walker;
    walker.fur = hex(0x3A3A3A);
    walker.belly = hex(0xF5F0E8);
    walker.ear = hex(0x2A2A2A);
    walker.collar = pal::sunset;
    walker.eyePatch = false;
    dogAt(cr, walker, 70, 162, 120, false);
    cairo_new_path(cr);
    cairo_move_to(cr, 104, 52);
    cairo_curve_to(cr, 130, 70, 120, 110, 98, 128);
    edgedStroke(cr, hex(0xD9534F), 2.5, 1.25);
    outlinedCaption(cr, c.env, demi, "Wagabond", 23, 190, 60, pal::white, 3.5);
    outlinedCaption(cr, c.env, demi, "Walks", 23, 190, 88, pal::white, 3.5);
    sloganBand(c, "The extra mile, twice a day!", 160, hex(0x2F5D3A));
}

// Dr Pawsome, the vet.
void adVet(Canvas& c)
{
    cairo_t* cr = c.cr;
    ground(c, hex(0xE9F6F1), hex(0xCDEBE2));
    // A big green cross in a white disc.
    cairo_new_path(cr);
    cairo_arc(cr, 204, 62, 42, 0, 2 * M_PI);
    paintShape(cr, ShapeStyle{pal::white, 2.5, 0.2}, 162, 20, 246, 104);
    cairo_new_path(cr);
    roundedRect(cr, 194, 34, 20, 56, 4);
    roundedRect(cr, 176, 52, 56, 20, 4);
    paintShape(cr, ShapeStyle{hex(0x3E9E63), 2.0, 0.45}, 176, 34, 232, 90);
    // A patient with a bandaged ear and a star sticker for bravery.
    DogLook patient;
    patient.fur = hex(0xE0B070);
    patient.belly = hex(0xFFF1D6);
    patient.ear = hex(0xA9743C);
    patient.collar = pal::sky;
    dogAt(cr, patient, 62, 158, 130, false);
    // A criss-cross plaster on the crown of the head.
    for (double turn : {-0.6, 0.6}) {
        cairo_save(cr);
        cairo_translate(cr, 80, 30);
        cairo_rotate(cr, turn);
        roundedRect(cr, -12, -4, 24, 8, 3);
        cairo_restore(cr);
        paintShape(cr, ShapeStyle{hex(0xF3D9B0), 1.5, 0.3}, 68, 22, 92, 38);
    }
    star(cr, 110, 44, 11, pal::gold);
    outlinedCaption(cr, c.env, demi, "Dr Pawsome", 20, 198, 128, hex(0xFFFDF8), 3.2);
    sloganBand(c, "Gentle hands and big treats", 160, hex(0x1F5E49));
}

// Squeak Street Toys.
void adToys(Canvas& c)
{
    cairo_t* cr = c.cr;
    ground(c, hex(0xFFF0A8), hex(0xF9D46E));
    // Confetti.
    const Rgb confetti[4] = {pal::sky, hex(0xE06A9A), pal::leaf, pal::sunset};
    for (int i = 0; i < 28; ++i) {
        const double x = std::fmod(i * 97.3, 270), y = std::fmod(i * 53.9, 150);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, i * 0.7);
        cairo_rectangle(cr, -3, -1.5, 6, 3);
        cairo_restore(cr);
        setColor(cr, confetti[i % 4], 0.8);
        cairo_fill(cr);
    }
    // A rubber duck, a rope toy and balls on a shelf.
    roundedRect(cr, 8, 140, 254, 12, 4);
    paintShape(cr, ShapeStyle{pal::wood, 2, 0.3}, 8, 140, 262, 152);
    cairo_new_path(cr);
    ellipse(cr, 58, 122, 30, 20);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 74, 92, 17, 0, 2 * M_PI);
    paintShape(cr, ShapeStyle{hex(0xFFD23F), 2.2, 0.5}, 28, 75, 91, 142);
    cairo_new_path(cr);
    ellipse(cr, 93, 96, 9, 5);
    paintShape(cr, ShapeStyle{pal::sunset, 1.8, 0.3}, 84, 91, 102, 101);
    cairo_new_path(cr);
    cairo_arc(cr, 78, 88, 3, 0, 2 * M_PI);
    setColor(cr, pal::cocoa);
    cairo_fill(cr);
    // The rope: two knotted ends and a twisted middle.
    cairo_new_path(cr);
    cairo_move_to(cr, 120, 130);
    cairo_curve_to(cr, 140, 100, 170, 140, 190, 110);
    edgedStroke(cr, hex(0x6FB1D6), 8, 2);
    for (auto [x, y] : {std::pair{120.0, 130.0}, {190.0, 110.0}}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
        paintShape(cr, ShapeStyle{pal::white, 2, 0.3}, x - 9, y - 9, x + 9, y + 9);
    }
    chipAt(cr, ChipKind::Ball, 232, 122, 36);
    chipAt(cr, ChipKind::Heart, 212, 80, 26, 0.3);
    outlinedCaption(cr, c.env, demi, "Squeak Street", 24, c.width / 2.0, 28, pal::white, 3.5);
    adText(cr, c.env, demi, "TOYS", 15, 115, 56, hex(0x8A4B12));
    sloganBand(c, "The squeakiest toys in town!", 160, hex(0x8A4B12));
}

} // namespace

template <int N>
void paintAdvert(Canvas& c)
{
    static constexpr void (*ads[5])(Canvas&) = {adGroomer, adBakery, adWalker, adVet, adToys};
    ads[N - 1](c);
}
template void paintAdvert<1>(Canvas&);
template void paintAdvert<2>(Canvas&);
template void paintAdvert<3>(Canvas&);
template void paintAdvert<4>(Canvas&);
template void paintAdvert<5>(Canvas&);

// ----------------------------------------------------------------- the television

void paintTvFrame(Canvas& c)
{
    // The menu draws this at (354, 110); the advertisements, 270 x 190,
    // centred on (523, 241), show through the window centred on (169, 131).
    cairo_t* cr = c.cr;
    const double wx = 38, wy = 40, ww = 262, wh = 182;

    cairo_push_group(cr);
    // Cabinet in warm veneer.
    roundedRect(cr, 2, 2, c.width - 4, c.height - 4, 26);
    fillWood(cr, 0, 0, c.width, c.height, 0.3, 0.3);
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 30; ++i) {
        const double y = 6 + i * 9;
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, 110, y + 4 * std::sin(i * 0.9), 230, y - 4 * std::cos(i * 1.1), c.width, y);
    }
    setColor(cr, pal::grain, 0.22);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_restore(cr);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    roundedRect(cr, 6, 6, c.width - 12, c.height - 12, 22);
    setColor(cr, pal::white, 0.22);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The bezel round the screen.
    roundedRect(cr, wx - 12, wy - 12, ww + 24, wh + 24, 26);
    fillLinear(cr, 0, wy - 12, 0, wy + wh + 12, {{0, hex(0x5A4A3E)}, {1, hex(0x2E241C)}});
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundedRect(cr, wx - 8, wy - 8, ww + 16, wh + 16, 22);
    setColor(cr, pal::white, 0.14);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The window itself.
    roundedRect(cr, wx, wy, ww, wh, 16);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);

    // Glass: a faint curve of shade at the edges and one soft glare, light
    // enough that the picture stays clear.
    cairo_save(cr);
    roundedRect(cr, wx, wy, ww, wh, 16);
    cairo_clip_preserve(cr);
    fillRadial(cr, wx + ww / 2, wy + wh / 2, wh * 0.45, wx + ww / 2, wy + wh / 2, ww * 0.62, {{0, pal::cocoa, 0}, {1, pal::cocoa, 0.28}}, false);
    cairo_move_to(cr, wx, wy + 40);
    cairo_curve_to(cr, wx + 60, wy + 8, wx + 150, wy, wx + 210, wy);
    cairo_line_to(cr, wx + 150, wy);
    cairo_curve_to(cr, wx + 90, wy + 4, wx + 30, wy + 20, wx, wy + 70);
    cairo_close_path(cr);
    setColor(cr, pal::white, 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRect(cr, wx, wy, ww, wh, 16);
    setColor(cr, hex(0x1C1610));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    // Below the screen: speaker slots, the channel's badge and two knobs.
    for (int i = 0; i < 6; ++i) {
        roundedRect(cr, 40 + i * 11, 238, 5, 16, 2.5);
        setColor(cr, hex(0x2E1D10), 0.85);
        cairo_fill(cr);
    }
    roundedRect(cr, 134, 236, 72, 20, 6);
    paintShape(cr, ShapeStyle{hex(0x2E1D10), 1.5, 0.15}, 134, 236, 206, 256);
    centredText(cr, c.env, demi, "WTV", 13, 170, 246, pal::gold);
    for (double x : {262.0, 292.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, 246, 10, 0, 2 * M_PI);
        paintShape(cr, ShapeStyle{hex(0xD8C9A8), 2.0, 0.6}, x - 10, 236, x + 10, 256);
        cairo_move_to(cr, x, 246);
        cairo_line_to(cr, x + 5, 239);
        setColor(cr, pal::cocoa);
        cairo_set_line_width(cr, 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // The "on" lamp, lit.
    cairo_new_path(cr);
    cairo_arc(cr, 310, 17, 5, 0, 2 * M_PI);
    paintShape(cr, ShapeStyle{hex(0xF25C4C), 1.5, 0.7}, 305, 12, 315, 22);
    cairo_arc(cr, 310, 17, 14, 0, 2 * M_PI);
    fillRadial(cr, 310, 17, 3, 310, 17, 14, {{0, hex(0xFF8A70), 0.5}, {1, hex(0xFF8A70), 0}}, false);
    for (double x : {20.0, c.width - 20.0})
        for (double y : {20.0, c.height - 20.0})
            brassNail(cr, x, y, 3.5);
}

// ----------------------------------------------------------------- main menu signboard

void paintMenuSignboard(Canvas& c)
{
    // Mid-handled, it rises to (512, 670): its corner is then (202, 580).
    // The "Hello" caption sits on the paper label at y 612, the buttons
    // EXIT, PLAY and OPTIONS at x 330, 512, 694 on y 692.
    cairo_t* cr = c.cr;
    softShadow(c, roundedPath, 10, 38, 600, 126, 24, 0, 3, 6, 0.5);
    plank(cr, 10, 38, 600, 126, 24, true);
    for (double x : {26.0, 594.0})
        for (double y : {54.0, 148.0})
            brassNail(cr, x, y, 4);
    pawPrint(cr, 30, 108, 1.5, -0.4, pal::grain, 0.35);
    pawPrint(cr, 590, 108, 1.5, 0.4, pal::grain, 0.35);
    // The paper label, pinned over the top edge of the board.
    softShadow(c, roundedPath, 110, 8, 400, 48, 10, 1, 3, 4, 0.45);
    paperSheet(cr, 110, 8, 400, 48, 10);
    for (double x : {124.0, 496.0}) brassNail(cr, x, 32, 4);
}

void paintMenuPlay(Canvas& c) { buttonStrip(c, {face::go, "Play", Glyph::None, 0.46}); }
void paintMenuOptions(Canvas& c) { buttonStrip(c, {face::plain, "Options", Glyph::None, 0.38}); }
void paintMenuExit(Canvas& c) { buttonStrip(c, {face::stop, "Exit", Glyph::None, 0.4}); }

// ----------------------------------------------------------------- profile manager

void paintProfilePanel(Canvas& c)
{
    // Drawn at (290, 140). Canvas places: names on rows x 360..620,
    // y 191 + 24 r (r = 0..10), centred on x 490; the scroll arrows at
    // x 668, y 210 and 436; the title on the plate at y 142..170; the
    // buttons at y 505 and 568.
    cairo_t* cr = c.cr;
    const double ox = 290, oy = 140;
    framedPanel(c, 8, 14, 428, 452, 24, 16);
    // The chalkboard the names are written on: dark, so the screen's gold,
    // yellow, green, grey and red names all read.
    plank(cr, 348 - ox, 176 - oy, 296, 298, 10, true);
    darkInset(cr, 356 - ox, 183 - oy, 280, 280, 8, chalk);
    // Chalk ticks at the row boundaries, out at the edges: the names in the
    // middle keep the plain dark ground their red and green need.
    for (int r = 1; r < 11; ++r) {
        const double y = 191 + 24 * r - oy;
        for (double x : {364.0, 616.0}) {
            cairo_move_to(cr, x - ox, y + 0.5);
            cairo_line_to(cr, x + 8 - ox, y + 0.5);
        }
    }
    setColor(cr, pal::cream, 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // A chalk ledge with a stick of chalk.
    roundedRect(cr, 360 - ox, 470 - oy, 272, 8, 3);
    paintShape(cr, ShapeStyle{pal::wood, 1.5, 0.2}, 360 - ox, 470 - oy, 632 - ox, 478 - oy);
    roundedRect(cr, 560 - ox, 464 - oy, 30, 7, 3);
    paintShape(cr, ShapeStyle{pal::white, 1.2, 0.3}, 560 - ox, 464 - oy, 590 - ox, 471 - oy);
    // The scroll groove between the arrows.
    roundedRect(cr, 662 - ox, 240 - oy, 12, 166, 6);
    fillLinear(cr, 662 - ox, 0, 674 - ox, 0, {{0, darker(pal::sand, 0.35)}, {1, lighter(pal::sand, 0.2)}});
    setColor(cr, pal::grain, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A line between the list's buttons and the closing pair.
    cairo_move_to(cr, 330 - ox, 537 - oy);
    cairo_line_to(cr, 694 - ox, 537 - oy);
    setColor(cr, pal::sand);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The title plate over the top of the frame.
    softShadow(c, roundedPath, 392 - ox, 140 - oy, 196, 36, 9, 2, 3, 5, 0.5);
    plank(cr, 392 - ox, 140 - oy, 196, 36, 9, true);
    darkInset(cr, 398 - ox, 145 - oy, 184, 26, 6, board);
    pawPrint(cr, 318 - ox, 160 - oy, 1.2, -0.3, pal::wood, 0.3);
    pawPrint(cr, 662 - ox, 160 - oy, 1.2, 0.3, pal::wood, 0.3);
}

void paintProfileNew(Canvas& c) { buttonStrip(c, {face::plain, "New", Glyph::None, 0.42}); }
void paintProfileRename(Canvas& c) { buttonStrip(c, {face::plain, "Rename", Glyph::None, 0.38}); }
void paintProfileDelete(Canvas& c) { buttonStrip(c, {face::stop, "Delete", Glyph::None, 0.38}); }
void paintButtonOk(Canvas& c) { buttonStrip(c, {face::go, "OK", Glyph::None, 0.44}); }
void paintButtonCancel(Canvas& c) { buttonStrip(c, {face::plain, "Cancel", Glyph::None, 0.38}); }
void paintButtonMenu(Canvas& c) { buttonStrip(c, {face::plain, "Menu", Glyph::None, 0.42}); }
void paintScrollUp(Canvas& c) { buttonStrip(c, {face::blue, nullptr, Glyph::Up, 0, true}); }
void paintScrollDown(Canvas& c) { buttonStrip(c, {face::blue, nullptr, Glyph::Down, 0, true}); }

// ----------------------------------------------------------------- yes/no and notice

namespace {

// Both pop-up panels: centred on (512, 384), so the corner is (282, 254).
// The question is written around y 354 within x 312..712; "yes" sits at
// (432, 446) and "no" at (592, 446).
void popupBase(Canvas& c, bool withNo, const char* badge)
{
    cairo_t* cr = c.cr;
    const double ox = 282, oy = 254;
    framedPanel(c, 8, 16, 444, 232, 22, 14);
    paperWell(cr, 432 - ox - 72, 446 - oy - 30, 144, 60, 16);
    if (withNo)
        paperWell(cr, 592 - ox - 72, 446 - oy - 30, 144, 60, 16);
    for (auto [x, y, a] : {std::tuple{36.0, 46.0, -0.4}, {424.0, 46.0, 0.4}})
        pawPrint(cr, x, y, 1.3, a, pal::sand, 0.9);
    // The badge on the top edge says what kind of message this is.
    cairo_new_path(cr);
    cairo_arc(cr, 230, 16, 14, 0, 2 * M_PI);
    paintShape(cr, ShapeStyle{pal::gold, 2.0, 0.55}, 216, 2, 244, 30);
    centredText(cr, c.env, demi, badge, 18, 230, 16, pal::cocoa);
}

} // namespace

void paintPopupPanel(Canvas& c) { popupBase(c, true, "?"); }

void paintNoticePanel(Canvas& c)
{
    popupBase(c, false, "!");
    // Where the "no" button would be, a dog waits for the player to read.
    DogLook look;
    look.fur = hex(0xD9A066);
    look.collar = pal::sky;
    dogAt(c.cr, look, 374, 232, 88, true);
}

// The pause picture's panel, centred on (512, 384): the paper holds one
// line of text around its middle; the badge on top shows the pause sign.
void paintPausePanel(Canvas& c)
{
    cairo_t* cr = c.cr;
    framedPanel(c, 8, 16, 484, 136, 22, 14);
    for (auto [x, y, a] : {std::tuple{38.0, 48.0, -0.4}, {462.0, 48.0, 0.4}, {38.0, 124.0, 0.3}, {462.0, 124.0, -0.3}})
        pawPrint(cr, x, y, 1.2, a, pal::sand, 0.9);
    cairo_new_path(cr);
    cairo_arc(cr, 250, 16, 15, 0, 2 * M_PI);
    paintShape(cr, ShapeStyle{pal::gold, 2.0, 0.55}, 235, 1, 265, 31);
    for (double x : {244.5, 255.5}) {
        roundedRect(cr, x - 2.5, 8, 5, 16, 1.5);
        setColor(cr, pal::cocoa);
        cairo_fill(cr);
    }
}

void paintPopupYes(Canvas& c) { buttonStrip(c, {face::go, nullptr, Glyph::Check}); }
void paintPopupNo(Canvas& c) { buttonStrip(c, {face::stop, nullptr, Glyph::Cross}); }

// ----------------------------------------------------------------- quest resume

void paintResumePanel(Canvas& c)
{
    // Centred on (512, 384): corner (272, 214). Title at y 246, a line of
    // text at y 288, a rule at y 318, the three buttons at y 360, 424, 484.
    cairo_t* cr = c.cr;
    framedPanel(c, 8, 6, 464, 320, 24, 16);
    cairo_move_to(cr, 90, 318 - 214);
    cairo_line_to(cr, 390, 318 - 214);
    setColor(cr, pal::sand);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A dotted trail of paws across the bottom corners: the road so far.
    for (int i = 0; i < 4; ++i) {
        pawPrint(cr, 36 + i * 10, 300 - i * 22, 1.1, 0.35, pal::sand, 0.95);
        pawPrint(cr, 444 - i * 10, 300 - i * 22, 1.1, -0.35, pal::sand, 0.95);
    }
}

void paintResumeContinue(Canvas& c) { buttonStrip(c, {face::go, "Continue the quest", Glyph::None, 0.36}); }
void paintResumeNew(Canvas& c) { buttonStrip(c, {face::stop, "Start a new quest", Glyph::None, 0.36}); }
void paintResumeBack(Canvas& c) { buttonStrip(c, {face::plain, "Back", Glyph::None, 0.42}); }

// ----------------------------------------------------------------- name entry

void paintNamePanel(Canvas& c)
{
    // Centred on (512, 340): corner (292, 225). The prompt above y 300, the
    // typed name centred on x 512 at y 325 in gold on the dark field, OK at
    // (512, 400), the close cross on the top right corner (706, 246).
    cairo_t* cr = c.cr;
    const double ox = 292, oy = 225;
    framedPanel(c, 8, 6, 424, 210, 22, 14);
    darkInset(cr, 352 - ox, 312 - oy, 320, 44, 10, board);
    // A pencil resting beside the field.
    cairo_save(cr);
    cairo_translate(cr, 692 - ox, 334 - oy);
    cairo_rotate(cr, -1.25);
    cairo_new_path(cr);
    cairo_move_to(cr, -22, -5);
    cairo_line_to(cr, 14, -5);
    cairo_line_to(cr, 24, 0);
    cairo_line_to(cr, 14, 5);
    cairo_line_to(cr, -22, 5);
    cairo_close_path(cr);
    paintShape(cr, ShapeStyle{pal::gold, 1.5, 0.4}, -22, -5, 24, 5);
    cairo_move_to(cr, 20, -2);
    cairo_line_to(cr, 24, 0);
    cairo_line_to(cr, 20, 2);
    cairo_close_path(cr);
    setColor(cr, pal::cocoa);
    cairo_fill(cr);
    roundedRect(cr, -27, -5, 6, 10, 2);
    paintShape(cr, ShapeStyle{hex(0xE06A9A), 1.2, 0.3}, -27, -5, -21, 5);
    cairo_restore(cr);
    pawPrint(cr, 330 - ox, 334 - oy, 1.2, -0.3, pal::sand, 0.95);
}

void paintCloseButton(Canvas& c) { buttonStrip(c, {face::stop, nullptr, Glyph::Cross, 0, true}); }

// ----------------------------------------------------------------- mode selection

namespace {

void iconStopwatch(cairo_t* cr)
{
    roundedRect(cr, 27, 4, 10, 8, 2);
    paintShape(cr, ShapeStyle{pal::gold, 1.5, 0.5}, 27, 4, 37, 12);
    cairo_new_path(cr);
    cairo_arc(cr, 32, 36, 24, 0, 2 * M_PI);
    paintShape(cr, ShapeStyle{hex(0xD8DEE2), 2.2, 0.6}, 8, 12, 56, 60);
    cairo_new_path(cr);
    cairo_arc(cr, 32, 36, 19, 0, 2 * M_PI);
    setColor(cr, pal::white);
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6, r0 = i % 3 ? 16 : 13.5;
        cairo_move_to(cr, 32 + r0 * std::cos(a), 36 + r0 * std::sin(a));
        cairo_line_to(cr, 32 + 18 * std::cos(a), 36 + 18 * std::sin(a));
    }
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A quarter already gone, in red.
    cairo_move_to(cr, 32, 36);
    cairo_arc(cr, 32, 36, 12, -M_PI / 2, 0);
    cairo_close_path(cr);
    setColor(cr, hex(0xE0473B), 0.55);
    cairo_fill(cr);
    cairo_move_to(cr, 32, 36);
    cairo_line_to(cr, 44, 36);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, 32, 36, 2.5, 0, 2 * M_PI);
    cairo_fill(cr);
}

void iconNap(cairo_t* cr)
{
    // A dog curled up asleep on a round cushion, its head on its paws.
    const Rgb fur = hex(0xD9A066);
    cairo_new_path(cr);
    ellipse(cr, 32, 50, 29, 11);
    paintShape(cr, ShapeStyle{hex(0xB44C6E), 2.0, 0.35}, 3, 39, 61, 61);
    cairo_new_path(cr);
    ellipse(cr, 36, 40, 20, 11);
    paintShape(cr, ShapeStyle{fur, 2.0, 0.3}, 16, 29, 56, 51);
    // Tail wrapped round the front.
    cairo_new_path(cr);
    cairo_move_to(cr, 54, 40);
    cairo_curve_to(cr, 58, 52, 40, 52, 30, 48);
    edgedStroke(cr, fur, 3, 1.75);
    // Head resting low at the front, muzzle to the left.
    cairo_new_path(cr);
    cairo_arc(cr, 21, 38, 10, 0, 2 * M_PI);
    paintShape(cr, ShapeStyle{fur, 2.0, 0.35}, 11, 28, 31, 48);
    cairo_new_path(cr);
    ellipse(cr, 11, 42, 7, 5);
    paintShape(cr, ShapeStyle{hex(0xF3DDB8), 1.6, 0.3}, 4, 37, 18, 47);
    cairo_new_path(cr);
    ellipse(cr, 6, 41, 2.4, 2);
    setColor(cr, pal::cocoa);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 18, 36, 3.2, 0.25, M_PI - 0.25);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Ear flopped over the back of the head.
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 29);
    cairo_curve_to(cr, 32, 27, 34, 38, 30, 46);
    cairo_curve_to(cr, 26, 46, 24, 38, 22, 29);
    cairo_close_path(cr);
    paintShape(cr, ShapeStyle{hex(0x9A6234), 1.5, 0.2}, 22, 27, 34, 46);
    for (auto [x, y, sz] : {std::tuple{40.0, 20.0, 7.0}, {48.0, 12.0, 9.0}, {57.0, 4.0, 11.0}}) {
        cairo_move_to(cr, x - sz / 2, y - sz / 2);
        cairo_line_to(cr, x + sz / 2, y - sz / 2);
        cairo_line_to(cr, x - sz / 2, y + sz / 2);
        cairo_line_to(cr, x + sz / 2, y + sz / 2);
    }
    setColor(cr, hex(0x2F5D8A));
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

} // namespace

void paintModePanel(Canvas& c)
{
    // Spins in centred on (512, 384): corner (252, 204). Title at y 224,
    // TIMED at (392, 390), RELAXED at (632, 390), their notes from y 488.
    cairo_t* cr = c.cr;
    framedPanel(c, 8, 6, 504, 340, 26, 16);
    paperWell(cr, 392 - 252 - 110, 390 - 204 - 96, 220, 192, 20);
    paperWell(cr, 632 - 252 - 110, 390 - 204 - 96, 220, 192, 20);
    pawPrint(cr, 260, 186, 1.6, 0, pal::sand, 0.95);
    for (double x : {24.0, 496.0}) pawPrint(cr, x, 330, 1.1, x < 100 ? -0.3 : 0.3, pal::sand, 0.9);
}

void paintModeIcons(Canvas& c)
{
    // Loaded by the mode choice but never shown: its two icons, small.
    cairo_save(c.cr);
    iconStopwatch(c.cr);
    cairo_translate(c.cr, 64, 0);
    iconNap(c.cr);
    cairo_restore(c.cr);
}

void paintModeTimed(Canvas& c) { buttonStrip(c, {face::stop, "Timed", Glyph::None, 0.15, false, iconStopwatch}); }
void paintModeRelaxed(Canvas& c) { buttonStrip(c, {face::go, "Relaxed", Glyph::None, 0.15, false, iconNap}); }

} // namespace artgen
