// The level editor's furniture: the dark palette column with the strip
// for the file name and time, the dock of buttons under the board, its
// small buttons, and the marker of chip-creator cells.
#include "screens.h"
#include "ui_kit.h"

#include <cmath>

namespace artgen {

using namespace kit;

namespace {

constexpr const char* panelFont = "bluehigh.ttf";

// The board as a plain tile with one side marked: a green bar with a plus
// beside it where a line is added, a red bar with a minus over its edge
// where one is taken away. Bold shapes, as the button is small.
template <int Side, int Add>
void iconResize(cairo_t* cr)
{
    const double b0 = 17, b1 = 47; // the board square
    roundedRect(cr, b0, b0, b1 - b0, b1 - b0, 4);
    paintShape(cr, ShapeStyle{pal::cream, 3.0, 0.3}, b0, b0, b1, b1);
    const bool vertical = Side < 2;
    const double t = 13; // bar thickness
    double x = 0, y = 0;
    if (vertical) {
        y = b0;
        x = Add ? (Side == 0 ? b0 - t - 3 : b1 + 3) : (Side == 0 ? b0 : b1 - t);
    } else {
        x = b0;
        y = Add ? (Side == 2 ? b0 - t - 3 : b1 + 3) : (Side == 2 ? b0 : b1 - t);
    }
    const double w = vertical ? t : b1 - b0, h = vertical ? b1 - b0 : t;
    roundedRect(cr, x, y, w, h, 3);
    paintShape(cr, ShapeStyle{Add ? hex(0x7CC25A) : hex(0xE2664E), 3.0, 0.35}, x, y, x + w, y + h);
    const double gx = x + w / 2, gy = y + h / 2, arm = 5;
    cairo_move_to(cr, gx - arm, gy);
    cairo_line_to(cr, gx + arm, gy);
    if (Add) {
        cairo_move_to(cr, gx, gy - arm);
        cairo_line_to(cr, gx, gy + arm);
    }
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

} // namespace

void paintCreatorMarker(Canvas& c)
{
    // Drawn centred on a creator cell (42 x 42) and as the first special
    // tool of the palette: a chute at the top with a chip-sized arrow
    // falling out of it, so new chips are seen to come in here.
    cairo_t* cr = c.cr;
    const double cx = c.width / 2.0;
    roundedRect(cr, cx - 14, 2, 28, 9, 3);
    paintShape(cr, ShapeStyle{hex(0x6F7C86), 1.5, 0.5}, cx - 14, 2, cx + 14, 11);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 6, 10);
    cairo_line_to(cr, cx + 6, 10);
    cairo_line_to(cr, cx + 6, 20);
    cairo_line_to(cr, cx + 13, 20);
    cairo_line_to(cr, cx, 33);
    cairo_line_to(cr, cx - 13, 20);
    cairo_line_to(cr, cx - 6, 20);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paintShape(cr, ShapeStyle{hex(0x7CC25A), 1.8, 0.5}, cx - 13, 10, cx + 13, 33);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, cx - 10 + i * 20, 25 + i * 0);
        cairo_line_to(cr, cx - 10 + i * 20, 36);
    }
    setColor(cr, pal::white, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void paintEditorPanel(Canvas& c)
{
    // Drawn by the editor at (610, 0), before its palettes and texts: the
    // strip behind "URL:" and "TIME:" at (620, 10) and (620, 25), and the
    // column under the palettes, x 880..1020, y 40..720 ("used:" at
    // (940, 720)). Dark, for the white panel font.
    cairo_t* cr = c.cr;
    const double ox = 610;
    plank(cr, 612 - ox, -12, 430, 58, 12, true);
    darkInset(cr, 616 - ox, 3, 246, 38, 8, board);
    plank(cr, 866 - ox, -12, 170, 790, 14, false);
    darkInset(cr, 873 - ox, 36, 147, 708, 10, board);
    // Quiet rules between the palettes: tiles, tools, bonuses, chips.
    for (double y : {172.0, 226.0, 354.0, 700.0}) {
        cairo_move_to(cr, 884 - ox, y);
        cairo_line_to(cr, 1010 - ox, y);
    }
    setColor(cr, pal::gold, 0.25);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void paintEditorDock(Canvas& c)
{
    // The GUI draws it centred on (434, 718), from (104, 668). Trays hold
    // the groups: level files x 112..286, board size 294..464, mode and
    // random fill 472..630, background and time 638..760.
    cairo_t* cr = c.cr;
    const double ox = 104, oy = 668;
    plank(cr, 2, 2, c.width - 4, c.height + 12, 16, true);
    struct Tray {
        double x0, x1;
    };
    for (Tray t : {Tray{110, 288}, Tray{292, 466}, Tray{470, 632}, Tray{636, 762}})
        darkInset(cr, t.x0 - ox, 676 - oy, t.x1 - t.x0, 86, 10, board);
}

void paintEditorNew(Canvas& c) { buttonStrip(c, {face::plain, "New", Glyph::None, 0.44, false, nullptr, panelFont}); }
void paintEditorLoad(Canvas& c) { buttonStrip(c, {face::plain, "Load", Glyph::None, 0.44, false, nullptr, panelFont}); }
void paintEditorSave(Canvas& c) { buttonStrip(c, {face::go, "Save", Glyph::None, 0.44, false, nullptr, panelFont}); }
void paintEditorExit(Canvas& c) { buttonStrip(c, {face::stop, "Exit", Glyph::None, 0.44, false, nullptr, panelFont}); }
void paintEditorRandom(Canvas& c)
{
    buttonStrip(c, {face::blue, "Random fill", Glyph::None, 0.42, false, nullptr, panelFont});
}

template <int Side, int Add>
void paintEditorResize(Canvas& c)
{
    buttonStrip(c, {face::plain, nullptr, Glyph::None, 0, false, iconResize<Side, Add>});
}
template void paintEditorResize<0, 0>(Canvas&);
template void paintEditorResize<0, 1>(Canvas&);
template void paintEditorResize<1, 0>(Canvas&);
template void paintEditorResize<1, 1>(Canvas&);
template void paintEditorResize<2, 0>(Canvas&);
template void paintEditorResize<2, 1>(Canvas&);
template void paintEditorResize<3, 0>(Canvas&);
template void paintEditorResize<3, 1>(Canvas&);

void paintEditorPrev(Canvas& c) { buttonStrip(c, {face::blue, nullptr, Glyph::Left, 0, true}); }
void paintEditorNext(Canvas& c) { buttonStrip(c, {face::blue, nullptr, Glyph::Right, 0, true}); }
void paintEditorPlus(Canvas& c) { buttonStrip(c, {face::go, nullptr, Glyph::Plus, 0, true}); }
void paintEditorMinus(Canvas& c) { buttonStrip(c, {face::stop, nullptr, Glyph::Minus, 0, true}); }

} // namespace artgen
