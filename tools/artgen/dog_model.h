// The parametric dog behind paintDog: a breed's proportions and looks, and
// the body geometry worked out from them, shared by the body, head,
// markings and outfit painters.
#pragma once

#include "Paint.h"
#include "ink.h"

namespace artgen::dogmodel {

enum class Ears { Floppy, Prick, Folded, Rose, Fluffy };
enum class Tail { Otter, Whip, Curl, Stub, Plume, Pompom, Carrot, Sickle };
enum class Coat { Smooth, Curly, Wiry, Fluffy, Silky };

struct Breed {
    double size = 1.0; // the whole drawing
    double legLen = 60, legW = 19, bodyH = 56, bodyLen = 104;
    double chest = 0.15; // how far the chest hangs below the elbows, x bodyH
    double tuck = 0.18;  // the belly rising towards the hind legs, x bodyH
    double arch = 0;     // a raised loin, in units
    double neck = 1.0;
    double headR = 38;
    double muzzleLen = 0.5; // 0 flat face .. 1 long snout
    double muzzleW = 1.0;
    double jowls = 0;     // hanging lips and cheeks, 0..1
    double skullW = 1.0;
    double eyeScale = 1.0;
    bool droopy = false;  // lower lids showing: the sleepy hound look
    Ears ears = Ears::Floppy;
    double earLen = 1, earW = 1;
    Tail tail = Tail::Otter;
    double tailLen = 1;
    Coat coat = Coat::Smooth;
    bool tongue = true;
    Rgb fur{}, light{}, earCol{};
    Rgb noseCol = hex(0x3A2A24);
    Rgb eyeCol = hex(0x6B4226);
};

Breed dogBreed(int dogId);

using ink::Pt;

// Positions in the dog's own units: feet on y = 0, x = 0 between the legs.
struct Geo {
    double hx, fx;   // hind and front leg columns
    double topY;     // withers
    double legLen, bodyH, legW;
    Pt head;         // skull centre
    double R;        // skull radius
    Pt collar;       // middle of the neck band
    double collarAngle;
    double collarLen; // across the neck
    double line;     // outline width
};

Geo dogGeometry(const Breed& b);

// The face in head-local units (origin at the skull centre, before the
// head's slight tilt of headTilt radians).
struct Face {
    double mcx, mcy, mrx, mry; // muzzle
    double nx, ny;             // nose centre
    Pt eyeNear, eyeFar;
    double eyeRx, eyeRy;
};
Face faceFor(const Breed& b, double R);
inline constexpr double headTilt = -0.05;

// The torso (without legs and neck), for clothes that follow the body.
void torsoPath(cairo_t* cr, const Geo& g, const Breed& b);
// The whole body silhouette (torso, neck, near legs and paws).
void bodyPath(cairo_t* cr, const Geo& g, const Breed& b);

// Outfit pieces (dog_outfits.cpp), drawn in the dog's units.
void paintOutfitBody(cairo_t* cr, int dogId, const Geo& g, const Breed& b);   // coats, capes, tutus
void paintOutfitNeck(cairo_t* cr, int dogId, const Geo& g, const Breed& b);   // scarves, bows, collars
void paintOutfitHead(cairo_t* cr, int dogId, const Geo& g, const Breed& b);   // hats, glasses
bool outfitHidesCollar(int dogId);
// The shih tzu's topknot, with the outfit's bow when dressed.
void paintTopknot(cairo_t* cr, const Geo& g, const Breed& b, bool dressed);

} // namespace artgen::dogmodel
