// Comic bubbles cut from one painted bubble so the nine pieces join without
// seams at any size, their two tails, and the tutorial's tip boxes and
// pointing arrows.
#include "hud.h"
#include "screens.h"
#include "ui_kit.h"

#include <cmath>

namespace artgen {

using namespace kit;

namespace {

// --- comic bubbles
//
// The bubble is painted once on a 48 x 48 sheet around a 24 x 24 box at
// (12, 12). The story screen draws the pieces with their handles chosen so
// that every corner and edge sits outside the box and the middle fills it:
// a piece is the window of the sheet that lands where the screen puts it.
constexpr double kBox0 = 12, kBox1 = 36;
constexpr double kPad = 6;       // white beyond the box before the outline
constexpr double kLine = 2.2;    // outline width
constexpr Rgb kPaper = pal::white;

struct PieceWindow {
    int x, y; // sheet position of the piece's pixel (0, 0)
};
// Order: top-left, top, top-right, left, middle, right, bottom-left,
// bottom, bottom-right (the file table's order).
constexpr PieceWindow kPieces[9] = {{1, 1},   {24, 1},  {36, 1},  {1, 24}, {24, 24},
                                    {36, 24}, {1, 36},  {24, 36}, {36, 36}};

void bubbleShape(cairo_t* cr)
{
    roundedRect(cr, kBox0 - kPad, kBox0 - kPad, kBox1 - kBox0 + 2 * kPad, kBox1 - kBox0 + 2 * kPad, kPad);
}

cairo_surface_t* bubbleSheet()
{
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 48, 48);
    // A soft shadow down and to the right lifts the bubble off the picture.
    cairo_surface_t* shade = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 48, 48);
    cairo_t* sc = cairo_create(shade);
    cairo_translate(sc, 1.5, 2);
    bubbleShape(sc);
    cairo_set_source_rgb(sc, 0, 0, 0);
    cairo_fill(sc);
    cairo_destroy(sc);
    blurSurface(shade, 1);

    cairo_t* cr = cairo_create(sheet);
    setColor(cr, pal::cocoa, 0.3);
    cairo_mask_surface(cr, shade, 0, 0);
    bubbleShape(cr);
    setColor(cr, kPaper);
    cairo_fill_preserve(cr);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
    // The box itself is plain paper, whatever the antialiasing did.
    cairo_rectangle(cr, kBox0, kBox0, kBox1 - kBox0, kBox1 - kBox0);
    setColor(cr, kPaper);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(shade);
    return sheet;
}

// A shadow for a tail, kept off its top rows, which lie over the bubble.
void tailShadow(Canvas& c, void (*path)(cairo_t*), double fromY)
{
    struct Args {
        void (*path)(cairo_t*);
        double fromY;
    } args{path, fromY};
    softShadowOf(
        c,
        [](cairo_t* k, const void* u) {
            const auto* a = static_cast<const Args*>(u);
            cairo_rectangle(k, -10, a->fromY, 80, 80);
            cairo_clip(k);
            a->path(k);
            cairo_fill(k);
        },
        &args, 1.5, 2, 2, 0.3);
}

void speechTailPath(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_move_to(cr, 13, 0);
    cairo_line_to(cr, 31, 0);
    cairo_curve_to(cr, 27, 16, 16, 30, 3, 37);
    cairo_curve_to(cr, 10, 26, 14, 12, 13, 0);
    cairo_close_path(cr);
}

void thoughtDotsPath(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_arc(cr, 29, 10, 8, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 16, 24, 5.5, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 6.5, 34, 3.5, 0, 2 * M_PI);
}

} // namespace

template <int P>
void paintBubblePiece(Canvas& c)
{
    cairo_surface_t* sheet = bubbleSheet();
    cairo_set_source_surface(c.cr, sheet, -kPieces[P].x, -kPieces[P].y);
    cairo_paint(c.cr);
    cairo_surface_destroy(sheet);
}
template void paintBubblePiece<0>(Canvas&);
template void paintBubblePiece<1>(Canvas&);
template void paintBubblePiece<2>(Canvas&);
template void paintBubblePiece<3>(Canvas&);
template void paintBubblePiece<4>(Canvas&);
template void paintBubblePiece<5>(Canvas&);
template void paintBubblePiece<6>(Canvas&);
template void paintBubblePiece<7>(Canvas&);
template void paintBubblePiece<8>(Canvas&);

void paintSpeechTail(Canvas& c)
{
    // Points down and to the left. Its top edge is plain paper meant to lie
    // over the bubble's lower border: drawn with its top-left corner on the
    // box's bottom edge, its side lines meet the bubble's outline 6 px
    // below the box.
    cairo_t* cr = c.cr;
    tailShadow(c, speechTailPath, 8);
    speechTailPath(cr);
    setColor(cr, kPaper);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 30.2, 5);
    cairo_curve_to(cr, 26.8, 17, 16, 30, 3, 37);
    cairo_curve_to(cr, 10, 26, 13.6, 14, 13.4, 5);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, kLine);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void paintThoughtTail(Canvas& c)
{
    // Three shrinking puffs trailing down and to the left from the bubble.
    cairo_t* cr = c.cr;
    tailShadow(c, thoughtDotsPath, 0);
    thoughtDotsPath(cr);
    setColor(cr, kPaper);
    cairo_fill_preserve(cr);
    setColor(cr, pal::cocoa);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
}

void paintStoryPanel(Canvas& c)
{
    // Loaded by the story screen and never shown: a small framed card.
    cairo_t* cr = c.cr;
    woodFrame(cr, 2, 2, c.width - 4, c.height - 4, 8, 8);
    paperSheet(cr, 10, 10, c.width - 20, c.height - 20, 4);
}

// ----------------------------------------------------------------- tutorial

namespace {

void bulbBadge(cairo_t* cr, double cx, double cy)
{
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 3, 8, 0, 2 * M_PI);
    paintShape(cr, ShapeStyle{lighter(pal::gold, 0.2), 1.5, 0.7}, cx - 8, cy - 11, cx + 8, cy + 5);
    roundedRect(cr, cx - 4.5, cy + 4, 9, 7, 2);
    paintShape(cr, ShapeStyle{hex(0xB8B0A0), 1.2, 0.3}, cx - 4.5, cy + 4, cx + 4.5, cy + 11);
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + (i - 2) * 0.55;
        cairo_move_to(cr, cx + 11 * std::cos(a), cy - 3 + 11 * std::sin(a));
        cairo_line_to(cr, cx + 14.5 * std::cos(a), cy - 3 + 14.5 * std::sin(a));
    }
    setColor(cr, pal::gold);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The tip box: a wooden frame round a dark board, the gold texts' ground.
// The screen centres the title and text in a column 90 px narrower than
// the box and puts OK 35 px above the bottom edge; a faint rule marks
// that strip. The badge says what kind of tip it is.
void tipBox(Canvas& c, int kind)
{
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height;
    softShadow(c, roundedPath, 6, 4, w - 12, h - 14, 20, 0, 4, 6, 0.5);
    woodFrame(cr, 6, 4, w - 12, h - 14, 20, 11);
    darkInset(cr, 17, 15, w - 34, h - 36, 12, board);
    cairo_move_to(cr, 60, h - 66);
    cairo_line_to(cr, w - 60, h - 66);
    cairo_pattern_t* g = cairo_pattern_create_linear(60, 0, w - 60, 0);
    addStop(g, 0, pal::gold, 0);
    addStop(g, 0.5, pal::gold, 0.45);
    addStop(g, 1, pal::gold, 0);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    // Badge over the top-left corner.
    cairo_new_path(cr);
    cairo_arc(cr, 28, 26, 19, 0, 2 * M_PI);
    paintShape(cr, ShapeStyle{pal::wood, 2.0, 0.3}, 9, 7, 47, 45);
    if (kind >= 2) {
        // The play screen's own mode emblem: chains or groups.
        cairo_save(cr);
        cairo_translate(cr, 28 - 19, 26 - 19);
        Canvas emblem{cr, 38, 38, c.env};
        if (kind == 2)
            paintHudMode<1>(emblem);
        else
            paintHudMode<2>(emblem);
        cairo_restore(cr);
    } else {
        cairo_new_path(cr);
        cairo_arc(cr, 28, 26, 14, 0, 2 * M_PI);
        setColor(cr, board);
        cairo_fill(cr);
        bulbBadge(cr, 28, 27);
    }
    // Paw prints in the OK strip's corners, well away from the texts.
    pawPrint(cr, 44, h - 40, 1.4, -0.35, pal::gold, 0.16);
    pawPrint(cr, w - 44, h - 40, 1.4, 0.35, pal::gold, 0.16);
    for (double x : {w - 24, 24.0})
        brassNail(cr, x, h - 24, 3);
    brassNail(cr, w - 24, 22, 3);
}

// Points up: rotated by the screen toward its target, bobbing along its
// own axis.
void tipArrow(Canvas& c, Rgb colour)
{
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height, cx = w / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, 3);
    cairo_line_to(cr, w - 3, h * 0.46);
    cairo_line_to(cr, cx + 7.5, h * 0.46);
    cairo_line_to(cr, cx + 7.5, h - 7);
    cairo_arc(cr, cx, h - 7, 7.5, 0, M_PI);
    cairo_line_to(cr, cx - 7.5, h * 0.46);
    cairo_line_to(cr, 3, h * 0.46);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paintShape(cr, ShapeStyle{colour, 2.4, 0.45}, 0, 0, w, h);
    // A bright edge down the lit side of the head and stem.
    cairo_move_to(cr, cx - 2, 9);
    cairo_line_to(cr, 10, h * 0.42);
    cairo_move_to(cr, cx - 4, h * 0.52);
    cairo_line_to(cr, cx - 4, h - 9);
    setColor(cr, pal::white, 0.7);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

} // namespace

template <int K>
void paintTipBox(Canvas& c)
{
    tipBox(c, K);
}
template void paintTipBox<0>(Canvas&);
template void paintTipBox<1>(Canvas&);
template void paintTipBox<2>(Canvas&);
template void paintTipBox<3>(Canvas&);

void paintTipArrow(Canvas& c) { tipArrow(c, pal::gold); }
void paintTipArrow2(Canvas& c) { tipArrow(c, lighter(pal::sunset, 0.15)); }

} // namespace artgen
