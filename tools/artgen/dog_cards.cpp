// The gallery's cards: a photo card pinned to the cork board, empty with a
// question mark until the dog is won, then with the dressed dog's portrait
// and name. Both share one outline, since the gallery tests the portrait's
// opaque pixels for hovering.
#include "characters.h"
#include "ink.h"

#include <cmath>
#include <string>

namespace artgen {

using namespace ink;

namespace {

constexpr double kCorner = 7;
// The photo window; the strip under it carries the name, the margin above
// it the pin (the gallery pins cards at (64, 18)).
constexpr double winX = 11, winY = 30, winW = kCardW - 22, winH = 90;

void cardShape(cairo_t* cr) { roundedRect(cr, 1, 1, kCardW - 2, kCardH - 2, kCorner); }

void paintCardBase(cairo_t* cr)
{
    cairo_new_path(cr);
    cardShape(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, kCardW * 0.4, kCardH);
    addStop(g, 0, lighter(pal::cream, 0.5));
    addStop(g, 0.6, pal::cream);
    addStop(g, 1, darker(pal::cream, 0.08));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, darker(pal::sand, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // a faint paper grain
    Scatter s(77);
    for (int i = 0; i < 60; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, s.range(4, kCardW - 4), s.range(4, kCardH - 4), s.range(0.4, 1.0), 0, 2 * M_PI);
        setColor(cr, darker(pal::sand, 0.3), 0.12);
        cairo_fill(cr);
    }
}

void windowFrame(cairo_t* cr)
{
    cairo_new_path(cr);
    roundedRect(cr, winX, winY, winW, winH, 4);
    setColor(cr, darker(pal::sand, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // an inner shadow along the top makes the photo sit in the card
    cairo_save(cr);
    cairo_new_path(cr);
    roundedRect(cr, winX, winY, winW, winH, 4);
    cairo_clip(cr);
    cairo_pattern_t* sh = cairo_pattern_create_linear(0, winY, 0, winY + 10);
    addStop(sh, 0, pal::cocoa, 0.28);
    addStop(sh, 1, pal::cocoa, 0);
    cairo_set_source(cr, sh);
    cairo_paint(cr);
    cairo_pattern_destroy(sh);
    cairo_restore(cr);
}

void centredText(cairo_t* cr, const ArtEnv& env, const char* face, double size, const std::string& text, double cx, double baseline,
                 Rgb col)
{
    cairo_set_font_face(cr, loadFont(env, face));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    cairo_move_to(cr, cx - te.width / 2 - te.x_bearing, baseline);
    setColor(cr, col);
    cairo_show_text(cr, text.c_str());
}

void pawPrint(cairo_t* cr, double x, double y, double s, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    ellipse(cr, 0, 0.3 * s, 0.55 * s, 0.45 * s);
    for (int i = 0; i < 4; ++i) {
        const double a = -M_PI / 2 + (i - 1.5) * 0.55;
        ellipse(cr, std::cos(a) * 0.85 * s, 0.05 * s + std::sin(a) * 0.75 * s, 0.2 * s, 0.25 * s);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

void paintEmptyCard(cairo_t* cr, const ArtEnv& env)
{
    paintCardBase(cr);
    cairo_new_path(cr);
    roundedRect(cr, winX, winY, winW, winH, 4);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, winY, 0, winY + winH);
    addStop(g, 0, darker(pal::sand, 0.05));
    addStop(g, 1, darker(pal::sand, 0.18));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    setColor(cr, darker(pal::sand, 0.3), 0.5);
    pawPrint(cr, winX + 20, winY + 72, 9, -0.4);
    pawPrint(cr, winX + winW - 20, winY + 20, 8, 0.5);
    windowFrame(cr);
    // the question mark, embossed
    centredText(cr, env, "BookmanDemi.ttf", 64, "?", kCardW / 2.0 + 1, winY + 70 + 2, pal::white);
    centredText(cr, env, "BookmanDemi.ttf", 64, "?", kCardW / 2.0, winY + 70, darker(pal::sand, 0.45));
    // where a name will be written
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 139);
    cairo_line_to(cr, kCardW - 30, 139);
    static constexpr double dash[] = {4, 4};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, darker(pal::sand, 0.4), 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void paintDogCard(cairo_t* cr, int dogId, const ArtEnv& env)
{
    paintCardBase(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    roundedRect(cr, winX, winY, winW, winH, 4);
    cairo_clip(cr);
    // a sunny backdrop in the dog's own colour family
    static constexpr Rgb backs[] = {pal::sky, hex(0xA8D8A0), hex(0xF6C98E), hex(0xC9B8E8), hex(0xF4B6C2)};
    const Rgb back = backs[(dogId - 1) % 5];
    cairo_pattern_t* g = cairo_pattern_create_radial(winX + winW * 0.35, winY + winH * 0.3, 4, winX + winW / 2, winY + winH / 2, winW * 0.8);
    addStop(g, 0, lighter(back, 0.6));
    addStop(g, 1, back);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // sun rays behind the head
    cairo_save(cr);
    cairo_translate(cr, winX + winW / 2, winY + winH * 0.55);
    for (int i = 0; i < 12; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, 120, i * M_PI / 6, i * M_PI / 6 + M_PI / 12);
        cairo_close_path(cr);
        setColor(cr, pal::white, 0.14);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // the dressed dog, framed on its head and shoulders
    const HeadSpot h = dogHead(dogId);
    const double k = 27.0 / h.radius;
    cairo_translate(cr, winX + winW / 2 - 4, winY + winH * 0.58);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -h.x, -h.y);
    paintDog(cr, dogId, true);
    cairo_restore(cr);
    windowFrame(cr);
    // a gloss across the photo
    cairo_save(cr);
    cairo_new_path(cr);
    roundedRect(cr, winX, winY, winW, winH, 4);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, winX, winY);
    cairo_line_to(cr, winX + winW * 0.55, winY);
    cairo_line_to(cr, winX, winY + winH * 0.5);
    cairo_close_path(cr);
    setColor(cr, pal::white, 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
    centredText(cr, env, "BookmanDemi.ttf", 16, dogEntry(dogId).name, kCardW / 2.0, 141, pal::cocoa);
}

} // namespace artgen
