// The furniture every overlay and side panel of the menus, rewards, stories
// and editor is built from: wooden frames around cream paper, dark boards
// for the gold texts the screens write, button strips in their four looks,
// small glyphs and decorations. One place, so the screens stay one family.
#pragma once

#include "Paint.h"

#include <initializer_list>

namespace artgen::kit {

// Button faces deep enough that a cream caption reads at 4.5:1 or better in
// every look but the inactive one (WCAG leaves disabled controls out).
namespace face {
inline constexpr Rgb go = hex(0x3A7228);    // yes, OK, play
inline constexpr Rgb stop = hex(0xA8432A);  // no, cancel, delete, leave
inline constexpr Rgb plain = hex(0x8B5A2B); // secondary: menu, back, options
inline constexpr Rgb blue = hex(0x35699A);  // navigation: scroll, previous, next
} // namespace face

// The boards behind the gold, yellow, red and grey texts the game draws
// itself: dark enough for pure red (255, 0, 0) to reach 4.5:1.
inline constexpr Rgb chalk = hex(0x1E130A);
inline constexpr Rgb board = hex(0x2E1D10);

enum class Glyph { None, Check, Cross, Up, Down, Left, Right, Plus, Minus };

// An icon drawn into the square (0,0)-(64,64); the strip scales it.
using Icon = void (*)(cairo_t* cr);

struct ButtonDesign {
    Rgb face;
    const char* label = nullptr; // cream caption with a cocoa outline
    Glyph glyph = Glyph::None;   // drawn left of the label, or alone
    double fontScale = 0.42;     // caption size as a share of the cell height
    bool round = false;          // a disc rather than a pill
    Icon icon = nullptr;         // a picture above the label (tall cells)
    const char* font = "BookmanDemi.ttf";
};

// Four cells side by side, the order every stepped button reads: normal,
// hover (lighter, gold ring), pressed (sunk 2 px), inactive (greyed).
void buttonStrip(Canvas& c, const ButtonDesign& design);

// Text with a cocoa outline and a soft shadow, centred on (cx, cy).
void outlinedCaption(cairo_t* cr, const ArtEnv& env, const char* font, const char* text, double size, double cx,
                     double cy, Rgb fill, double outline = 3.0);
// Plain centred text in one colour (engraved labels, small print).
void centredText(cairo_t* cr, const ArtEnv& env, const char* font, const char* text, double size, double cx,
                 double cy, Rgb colour, double alpha = 1.0);

// A soft shadow of whatever `shape` paints, blurred on a small layer and
// laid under the current drawing at offset (dx, dy).
using ShapeFn = void (*)(cairo_t* cr, double x, double y, double w, double h, double r);
void softShadow(Canvas& c, ShapeFn shape, double x, double y, double w, double h, double r, double dx, double dy,
                int blur, double alpha);
// The same for a free path: `draw` fills in black on the layer.
void softShadowOf(Canvas& c, void (*draw)(cairo_t* cr, const void* user), const void* user, double dx, double dy,
                  int blur, double alpha);

// Rounded-rectangle path, shaped for ShapeFn.
void roundedPath(cairo_t* cr, double x, double y, double w, double h, double r);

// A wooden frame with grain running round it, and the cream paper inside
// it; returns nothing, draws both. `rim` is the wood's width.
void woodFrame(cairo_t* cr, double x, double y, double w, double h, double r, double rim);
void paperSheet(cairo_t* cr, double x, double y, double w, double h, double r);
// A framed panel as the overlays use it: drop shadow, wood, paper.
void framedPanel(Canvas& c, double x, double y, double w, double h, double r, double rim);
// A wooden plank with grain along its length (horizontal or vertical).
void plank(cairo_t* cr, double x, double y, double w, double h, double r, bool horizontal);
// A dark inset board (the gold texts' ground) with a thin gold line inside.
void darkInset(cairo_t* cr, double x, double y, double w, double h, double r, Rgb ground);
// A shallow sunken well in the paper where a button sits.
void paperWell(cairo_t* cr, double x, double y, double w, double h, double r);

// Decorations.
void pawPrint(cairo_t* cr, double cx, double cy, double s, double angle, Rgb colour, double alpha);
void brassNail(cairo_t* cr, double cx, double cy, double r);
void star(cairo_t* cr, double cx, double cy, double r, Rgb colour);
void glyphPath(cairo_t* cr, Glyph g, double cx, double cy, double s);
// Paints a glyph in cream with a cocoa outline (s = half its size).
void paintGlyph(cairo_t* cr, Glyph g, double cx, double cy, double s, Rgb fill);
// A fabric sash hanging down from the top, with stitched gold borders and
// a swallow-tail end.
void fabricSash(Canvas& c, double x, double w, double tailY, Rgb cloth);

// Grey of the same lightness, mixed in by `t`.
Rgb greyed(Rgb c, double t = 0.8);

// Gradient fills of the current path (kept for a stroke unless `keep` is
// false), and a coloured line with a cocoa edge along it.
struct Stop {
    double at;
    Rgb colour;
    double alpha = 1.0;
};
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops,
                bool keep = true);
void fillRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                std::initializer_list<Stop> stops, bool keep = true);
void edgedStroke(cairo_t* cr, Rgb colour, double width, double edge = 2);

} // namespace artgen::kit
