// The town's scenery: every full-screen picture of Woofmere (stage
// backgrounds, menu street, reward screens, story pictures) is assembled from
// these painters so that the places look like one town drawn by one hand.
//
// Conventions shared by every painter here:
// - A painter draws into the context at the place it is given and leaves the
//   context's state (source, transform, path) as it found it.
// - `Look` carries the hour's light and the distance: colours given to a
//   painter are the thing's own colours in plain daylight; the look tints,
//   dims and hazes them, and thins the cocoa outline with distance.
// - `Spot` is where a thing stands: x, the ground line's y, and a scale where
//   1 is the size the painter documents (roughly the front of a 1024 x 768
//   scene).
// - Variation comes from a seed, never from a clock: the same arguments give
//   the same pixels.
#pragma once

#include "Paint.h"

#include <cstdint>
#include <functional>

namespace artgen::scenery {

// A small deterministic random source for scatter and variation.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    double next();                        // [0, 1)
    double range(double lo, double hi);   // [lo, hi)
    int below(int n);                     // 0 .. n-1
    bool chance(double p) { return next() < p; }
    template <class T, std::size_t N>
    const T& pick(const T (&items)[N]) { return items[below(static_cast<int>(N))]; }

private:
    std::uint32_t state_;
};

// ---------------------------------------------------------------------------
// Light

enum class Hour { Morning, Noon, Afternoon, Golden, Dusk, Night };

struct Light {
    Hour hour = Hour::Afternoon;
    Rgb skyTop, skyMid, skyHorizon; // the sky's gradient, top to horizon
    Rgb haze;                       // what far things dissolve into
    Rgb tint;                       // colour cast of the hour on near things
    double tintAmount = 0;
    Rgb shadeMul{1, 1, 1};          // multiplied into every local colour (dusk, night)
    Rgb sun;                        // the disc, or the moon at night
    bool lampsLit = false;          // street lamps, windows and fairy lights glow
    bool stars = false;
};
Light lightAt(Hour hour);

// How a thing is seen: under this light, at this distance.
struct Look {
    Light light;
    double depth = 0; // 0 at the front .. 1 lost in the haze
    bool snow = false;

    Look at(double d) const
    {
        Look l = *this;
        l.depth = d;
        return l;
    }
    // A local colour as seen under the light at this depth.
    Rgb operator()(Rgb c) const;
    // A light source's colour: not dimmed by the night, only hazed.
    Rgb glow(Rgb c) const;
    double outlineAlpha() const;
    bool lit() const { return light.lampsLit; }
};

struct Spot {
    double x, y, s = 1;
};

// ---------------------------------------------------------------------------
// Shared drawing helpers

// Fills the current path with a top-lit gradient of `base` between y0 and y1
// and strokes the cocoa outline (faded with depth). Clears the path.
void fillLit(cairo_t* cr, const Look& look, Rgb base, double y0, double y1, double line = 1.5,
             double light = 0.14, double dark = 0.14);
// Fills the current path flat and strokes the outline. Clears the path.
void fillFlat(cairo_t* cr, const Look& look, Rgb base, double line = 1.5);
// A soft elliptic shadow on the ground.
void groundShadow(cairo_t* cr, const Look& look, double cx, double cy, double rx, double ry, double alpha = 0.28);
// A soft radial glow, for lamps, windows, fairy lights and the sun.
void glowSpot(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha);

// A flattened pool of light on the ground under a lamp or a lit doorway.
void lightPool(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, double alpha);

// Draws `draw` at 1/`factor` of the size into a layer of the rectangle
// (x, y, w, h), blurs it by `radius` pixels of the small layer and lays it
// over the context. Distant layers drawn this way are soft and cost little.
void softLayer(cairo_t* cr, double x, double y, double w, double h, int factor, int radius,
               const std::function<void(cairo_t*)>& draw, double alpha = 1.0);

// Darkens a rounded rectangle softly in its own hue (multiply, not a grey
// wash), so chips or text laid over it read better. `strength` 0..1.
void calmArea(cairo_t* cr, double x, double y, double w, double h, double strength, double feather = 90);

// Softens what is already drawn in a rounded rectangle (a little blur, as if
// out of focus), fading out over `feather` px: busy detail behind a board or
// a text column stops competing with what lies on top.
void softenArea(cairo_t* cr, double x, double y, double w, double h, int radius, double feather = 60);

// A warm vignette at the picture's corners.
void vignette(cairo_t* cr, double w, double h, double strength);

// ---------------------------------------------------------------------------
// Sky and distance

// The sky's gradient over the whole width, reaching the horizon colour at
// horizonY and keeping it below.
void sky(cairo_t* cr, const Light& light, double w, double h, double horizonY);
// Sun (or moon when the light is at night) with its halo.
void sun(cairo_t* cr, const Light& light, double x, double y, double r);
void stars(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, double alpha = 1);
// A puffy cloud about `w` wide whose flat base is at baseY, lit by the
// look's hour (white at noon, peach at golden hour, slate at night).
void cloud(cairo_t* cr, const Look& look, double cx, double baseY, double w, std::uint32_t seed,
           double alpha = 0.95);
void birds(cairo_t* cr, const Look& look, double x, double y, double spread, int count, Rng& rng);
// Rolling hills: a ridge between x0 and x1 around y with the given swell,
// dotted with far trees when `trees`.
void hills(cairo_t* cr, const Look& look, double x0, double x1, double y, double swell, Rgb colour,
           std::uint32_t seed, bool trees = true, double bottom = 768);
// A far skyline of roofs, chimneys, a spire and a clock tower along the
// ground line y between x0 and x1; roofs about `height` tall.
void distantTown(cairo_t* cr, const Look& look, double x0, double x1, double y, double height,
                 std::uint32_t seed, bool spire = true);

// ---------------------------------------------------------------------------
// Ground

// A flat band of ground from y down to `bottom` with a gentle gradient.
void groundBand(cairo_t* cr, const Look& look, double y, double bottom, double w, Rgb near, Rgb far);
// Short grass strokes scattered over a rectangle.
void grassTufts(cairo_t* cr, const Look& look, double x, double y, double w, double h, Rgb colour, int count,
                Rng& rng);
// Paving of the rectangle in rows of stones that shrink toward `y`.
void cobbles(cairo_t* cr, const Look& look, double x, double y, double w, double h, Rgb colour, Rng& rng);
// A path narrowing from the bottom (x0..x1 at bottomY) to a point near vx, vy.
void path(cairo_t* cr, const Look& look, double x0, double x1, double bottomY, double vx, double vy, double topW,
          Rgb colour);
// Fallen leaves or petals scattered over a rectangle.
void leaves(cairo_t* cr, const Look& look, double x, double y, double w, double h, const Rgb* colours, int nColours,
            int count, Rng& rng);
// Falling snowflakes over a rectangle.
void snowfall(cairo_t* cr, double x, double y, double w, double h, int count, Rng& rng, double alpha = 0.9);
// A soft drift of snow lying along a line (the top of a wall, a roof).
void snowCap(cairo_t* cr, const Look& look, double x0, double x1, double y, double thick, Rng& rng);

// ---------------------------------------------------------------------------
// Nature

enum class TreeKind { Round, Tall, Fir, Autumn, Blossom, Bare, Palm, Fruit };
struct TreeStyle {
    TreeKind kind = TreeKind::Round;
    Rgb leaves = hex(0x5FA044);
    Rgb trunk = hex(0x7A4E2A);
};
// A tree `height` px tall standing at `at`.
void tree(cairo_t* cr, const Look& look, Spot at, double height, const TreeStyle& style, std::uint32_t seed);
// A clipped hedge between x0 and x1 on the ground line y.
void hedge(cairo_t* cr, const Look& look, double x0, double x1, double y, double height, Rgb colour,
           std::uint32_t seed);
// A low rounded bush.
void bush(cairo_t* cr, const Look& look, Spot at, double w, double h, Rgb colour, std::uint32_t seed,
          bool flowers = false);
// A bed of flowers between x0 and x1, stems from the ground line y.
void flowerBed(cairo_t* cr, const Look& look, double x0, double x1, double y, double height, int count,
               Rng& rng);
// A rock, for harbours, woods and beaches.
void rock(cairo_t* cr, const Look& look, Spot at, double w, double h, Rgb colour, std::uint32_t seed);

// ---------------------------------------------------------------------------
// Town

// What a shop sells; picks the icon on its signs and the goods in its window.
enum class Goods { Bakery, Butcher, Florist, Grooming, Cafe, Books, Fish, Toys, Sweets, Vet };

struct Facade {
    Rgb wall = hex(0xE8B98A);
    Rgb roof = hex(0xB5553C);
    Rgb trim = hex(0xFFFDF8);   // window frames, cornice
    Rgb accent = hex(0x5FA044); // door, awning stripes, sign board
    int floors = 2;             // above the shop or the ground floor
    bool gable = true;          // pitched roof facing the street, else a flat parapet
    bool bricks = false;
    bool flowerBoxes = true;
    bool shutters = false;
    bool chimney = true;
};

// A shop building standing on the ground line (x, y) to x + w, `h` tall to
// its eaves (the gable rises above). Ground floor: a shop window with goods,
// a door, a striped awning and a sign; upper floors: windows.
void shopFront(cairo_t* cr, const Look& look, double x, double y, double w, double h, const Facade& f, Goods goods,
               std::uint32_t seed);
// A house on the ground line: a door, windows, a roof; `door` -1 left, 0
// middle, 1 right.
void house(cairo_t* cr, const Look& look, double x, double y, double w, double h, const Facade& f, int door,
           std::uint32_t seed);
// A window in its frame; lit ones glow at dusk and night.
void window(cairo_t* cr, const Look& look, double x, double y, double w, double h, Rgb frame, bool curtains,
            bool flowerBox, bool shutters, Rgb shutterColour, std::uint32_t seed);
// A door with panels, a step and a knob.
void door(cairo_t* cr, const Look& look, double x, double y, double w, double h, Rgb colour, bool glass);
// A striped, scalloped awning over (x .. x + w) hanging from y, `depth` deep.
void awning(cairo_t* cr, const Look& look, double x, double y, double w, double depth, Rgb a, Rgb b);
// The shop's icon (bone, loaf, flower, scissors...) centred at (cx, cy), `size` across.
void goodsIcon(cairo_t* cr, const Look& look, double cx, double cy, double size, Goods goods);
// A hanging sign on a bracket sticking out of a wall at (x, y), to the right
// when `dir` is 1, left when -1.
void hangingSign(cairo_t* cr, const Look& look, double x, double y, double size, int dir, Rgb board, Goods goods);
void lampPost(cairo_t* cr, const Look& look, Spot at, bool lit); // 150 px tall at s = 1
void fence(cairo_t* cr, const Look& look, double x0, double x1, double y, double height, Rgb colour,
           bool picket);
void bench(cairo_t* cr, const Look& look, Spot at);        // 90 px wide at s = 1
void flowerPot(cairo_t* cr, const Look& look, Spot at, Rgb pot, std::uint32_t seed); // 30 px
void wall(cairo_t* cr, const Look& look, double x0, double x1, double y, double height, Rgb stone, Rng& rng);
// A town clock on a post (120 px at s = 1).
void clockPost(cairo_t* cr, const Look& look, Spot at);
// Triangle flags on a sagging string from (x0, y0) to (x1, y1).
void bunting(cairo_t* cr, const Look& look, double x0, double y0, double x1, double y1, double sag, int flags,
             std::uint32_t seed);
// Round bulbs on a sagging wire; they glow when the light has lamps lit.
void stringLights(cairo_t* cr, const Look& look, double x0, double y0, double x1, double y1, double sag, int bulbs,
                  std::uint32_t seed);
// A market stall with a striped roof, `w` wide.
void stall(cairo_t* cr, const Look& look, Spot at, double w, Rgb a, Rgb b, Goods goods, std::uint32_t seed);

// ---------------------------------------------------------------------------
// Water

// Water filling the rectangle: a gradient from the far colour at the top to
// the near colour, ripple lines and sparkles of light.
void water(cairo_t* cr, const Look& look, double x, double y, double w, double h, Rgb far, Rgb near, Rng& rng);
enum class BoatKind { Rowing, Narrow, Sail, Fishing };
// A boat floating on the water line y, facing right (`dir` 1) or left (-1);
// about 140 px long at s = 1.
void boat(cairo_t* cr, const Look& look, Spot at, BoatKind kind, Rgb hull, int dir, std::uint32_t seed);
// A brick arch bridge with railings spanning x0..x1; the deck at deckY, the
// water line at waterY.
void bridge(cairo_t* cr, const Look& look, double x0, double x1, double deckY, double waterY, Rgb stone);
// A wooden pier from x0 to x1 at deck height y, posts down to the water line.
void pier(cairo_t* cr, const Look& look, double x0, double x1, double y, double waterY);
void lighthouse(cairo_t* cr, const Look& look, Spot at, bool lit); // 220 px at s = 1
void gull(cairo_t* cr, const Look& look, double x, double y, double s);

// ---------------------------------------------------------------------------
// Seaside, fair and show

void parasol(cairo_t* cr, const Look& look, Spot at, Rgb a, Rgb b);           // 110 px at s = 1
void beachHut(cairo_t* cr, const Look& look, Spot at, Rgb stripe);           // 80 x 110 at s = 1
void sandcastle(cairo_t* cr, const Look& look, Spot at);                     // 60 px
void ferrisWheel(cairo_t* cr, const Look& look, double cx, double cy, double r, double groundY, std::uint32_t seed);
// A circus-like tent `w` wide, `h` tall to the top of its pole.
void tent(cairo_t* cr, const Look& look, Spot at, double w, double h, Rgb a, Rgb b, bool flag);
void carousel(cairo_t* cr, const Look& look, Spot at, std::uint32_t seed); // 200 px wide at s = 1
// Winners' podium with places 2, 1, 3; `w` wide.
void podium(cairo_t* cr, const Look& look, Spot at, double w);
void trophy(cairo_t* cr, const Look& look, Spot at);                       // 40 px at s = 1
void rosette(cairo_t* cr, const Look& look, double cx, double cy, double r, Rgb colour);
void floodlight(cairo_t* cr, const Look& look, Spot at, double beamAngle, double beamLength); // mast 260 px
void showRing(cairo_t* cr, const Look& look, double x0, double x1, double y, double depth); // a white rail ring
void snowman(cairo_t* cr, const Look& look, Spot at, Rgb scarf);           // 90 px at s = 1
// Fireworks: a burst of sparks at (cx, cy).
void firework(cairo_t* cr, double cx, double cy, double r, Rgb colour, std::uint32_t seed);

// ---------------------------------------------------------------------------
// Country, lake and woods

void sunflower(cairo_t* cr, const Look& look, Spot at, double height, std::uint32_t seed);
void pumpkin(cairo_t* cr, const Look& look, Spot at);                     // 36 px wide at s = 1
void cabbage(cairo_t* cr, const Look& look, Spot at);                     // 26 px wide at s = 1
// A glasshouse `w` wide on the ground line.
void greenhouse(cairo_t* cr, const Look& look, Spot at, double w, double h);
// A red barn with a big door and a hayloft, `w` wide.
void barn(cairo_t* cr, const Look& look, Spot at, double w, double h);
void hayBale(cairo_t* cr, const Look& look, Spot at);                     // 60 px wide at s = 1
void sheep(cairo_t* cr, const Look& look, Spot at, int dir);               // 50 px wide at s = 1
void reeds(cairo_t* cr, const Look& look, double x0, double x1, double y, double height, Rng& rng);
void duck(cairo_t* cr, const Look& look, Spot at, int dir);                // 24 px at s = 1
void mushroom(cairo_t* cr, const Look& look, Spot at, Rgb cap);            // 20 px at s = 1
void fallenLog(cairo_t* cr, const Look& look, Spot at, double length);          // lying, 26 px thick at s = 1
// Soft rays of light slanting down from (x, y).
void lightShafts(cairo_t* cr, double x, double y, double spread, double length, int count, Rgb colour,
                 double alpha, std::uint32_t seed);
void hotAirBalloon(cairo_t* cr, const Look& look, double cx, double cy, double r, Rgb a, Rgb b);
// A bunch of party balloons whose strings meet at (x, y).
void balloons(cairo_t* cr, const Look& look, double x, double y, double s, std::uint32_t seed);
// A railway carriage in side view on rails at y, `w` long; `engine` draws
// the locomotive instead.
void carriage(cairo_t* cr, const Look& look, Spot at, double w, Rgb colour, bool engine);
// A coin telescope on a post (80 px at s = 1), looking left.
void telescope(cairo_t* cr, const Look& look, Spot at);
// A wooden hut: plank walls, a pitched roof, a door and a window, `w` wide.
void shed(cairo_t* cr, const Look& look, Spot at, double w, double h, Rgb colour);
// Decorations on a fir: baubles, a garland of lights and a star on top.
void decorateFir(cairo_t* cr, const Look& look, Spot at, double height, std::uint32_t seed);

// ---------------------------------------------------------------------------
// Life

struct Person {
    Rgb skin = hex(0xF1C9A5);
    Rgb hair = hex(0x6B4226);
    Rgb top = hex(0x3A7AB0);
    Rgb legs = hex(0x4A5568);
    bool dress = false;
    bool hat = false;
    Rgb hatColour = hex(0xB03A48);
    bool longHair = false;
    bool sitting = false; // on a bench or a step: the seat is 27 px up at s = 1
};
// A small standing figure about 90 px tall at s = 1, facing the viewer;
// `wave` raises one arm.
void person(cairo_t* cr, const Look& look, Spot at, const Person& p, bool wave = false);
struct TinyDog {
    Rgb fur = hex(0xD9A066);
    Rgb ear = hex(0x8B5A2B);
    Rgb collar = hex(0xE0473B);
    bool spots = false;
    bool pointedEars = false;
    double legs = 1.0; // 0.6 for a dachshund, 1.4 for a greyhound
    double size = 1.0;
};
// A dog in side view about 36 px tall at s = 1, facing right (`dir` 1) or
// left; `run` stretches it into a gallop.
void dog(cairo_t* cr, const Look& look, Spot at, const TinyDog& d, int dir, bool run = false);
// Varied townsfolk and dogs for crowds.
Person randomPerson(Rng& rng);
TinyDog randomDog(Rng& rng);
// A loose crowd between x0 and x1 standing on y at scale s; `dogs` mixes in
// dogs on leads.
void crowd(cairo_t* cr, const Look& look, double x0, double x1, double y, double s, int count, std::uint32_t seed,
           bool dogs);
// A leash from a hand to a collar.
void leash(cairo_t* cr, const Look& look, double x0, double y0, double x1, double y1);
// A taxi in side view facing left (`dir` -1) or right, about 210 px long at
// s = 1; lit adds headlights, the roof sign and a warm cabin.
void taxi(cairo_t* cr, const Look& look, Spot at, int dir, bool lit);
// A ball, a kite... the small things dogs chase.
void ball(cairo_t* cr, const Look& look, double cx, double cy, double r, Rgb colour);
void kite(cairo_t* cr, const Look& look, double cx, double cy, double s, Rgb a, Rgb b, double tailToX,
          double tailToY);

} // namespace artgen::scenery
