// The nineteen dogs: one parametric cartoon dog (body in profile facing
// right, head turned to the viewer) shaped into breeds by proportions, ears,
// tails, coats and markings, plus each dog's outfit for the dressed picture.
#include "characters.h"
#include "dog_model.h"
#include "ink.h"

#include <algorithm>
#include <cmath>

namespace artgen::dogmodel {

using namespace ink;

namespace {

// Shared by several breeds as fur, light or ear colour, so white dogs such as the St Bernard,
// dalmatian, bulldog and Jack Russell, and the white parts of the corgi, collie, husky, beagle and
// boxer, all match.
constexpr Rgb white = hex(0xFBF7EF);
constexpr Rgb nearBlack = hex(0x2E2826);

// Starts from a default-constructed Breed and overrides only the fields a breed needs. Any field a
// case leaves alone keeps Breed's default, so adding a field to Breed changes every dog that does
// not set it. An id with no case returns the defaults untouched.
Breed makeBreed(int dogId)
{
    Breed b;
    switch (dogId) {
    // Only colours, ears, tail, muzzle and head are set here, so the labrador keeps the default
    // body, leg and neck proportions.
    case 1: // labrador, yellow
        b.fur = hex(0xE8BE78);
        b.light = hex(0xF6DDAE);
        b.earCol = hex(0xD7A45C);
        b.ears = Ears::Floppy;
        b.tail = Tail::Otter;
        b.muzzleLen = 0.55;
        b.headR = 38;
        break;
    case 2: // great dane, blue
        // The only case that sets size. Its long legs and body, with a large chest and tuck, give
        // the tallest frame; for example legLen 112 against the corgi's 26.
        b.size = 1.0;
        b.legLen = 112;
        b.legW = 22;
        b.bodyH = 68;
        b.bodyLen = 128;
        b.chest = 0.2;
        b.tuck = 0.32;
        b.neck = 1.6;
        b.headR = 46;
        b.muzzleLen = 0.85;
        b.muzzleW = 0.95;
        b.jowls = 0.25;
        b.fur = hex(0x7F8C9C);
        b.light = hex(0xA3AEBB);
        b.earCol = hex(0x6A7685);
        b.ears = Ears::Floppy;
        b.earLen = 0.85;
        b.tail = Tail::Whip;
        b.tailLen = 1.15;
        break;
    case 3: // corgi
        // Very short, thick legs on a long, flat body: tuck 0.02 keeps the belly line almost
        // straight.
        b.legLen = 26;
        b.legW = 19;
        b.bodyH = 58;
        b.bodyLen = 118;
        b.chest = 0.05;
        b.tuck = 0.02;
        b.headR = 40;
        b.muzzleLen = 0.55;
        b.fur = hex(0xDA8138);
        b.light = white;
        b.earCol = hex(0xDA8138);
        b.ears = Ears::Prick;
        b.earLen = 1.15;
        b.earW = 1.2;
        b.tail = Tail::Plume;
        b.tailLen = 0.55;
        b.coat = Coat::Fluffy;
        break;
    case 4: // greyhound, brindle
        b.legLen = 82;
        b.legW = 15;
        b.bodyH = 50;
        b.bodyLen = 112;
        b.chest = 0.32;
        b.tuck = 0.55;
        // The only breed that sets arch, which together with the deep tuck of 0.55 and a long neck
        // of 1.7 shapes the greyhound's build.
        b.arch = 9;
        b.neck = 1.7;
        b.headR = 34;
        b.muzzleLen = 1.0;
        b.muzzleW = 0.8;
        b.fur = hex(0xC8935C);
        b.light = hex(0xF3E6D2);
        b.earCol = hex(0x9C6A3E);
        b.ears = Ears::Rose;
        b.tail = Tail::Whip;
        b.tailLen = 1.25;
        b.earW = 0.9;
        break;
    case 5: // border collie
        b.legLen = 58;
        b.bodyH = 54;
        b.bodyLen = 108;
        b.headR = 37;
        b.muzzleLen = 0.75;
        b.muzzleW = 0.85;
        // Fur and ear colour share nearBlack, and the white of light sets the dog's light colour
        // against the dark coat.
        b.fur = nearBlack;
        b.light = white;
        b.earCol = nearBlack;
        b.ears = Ears::Folded;
        b.tail = Tail::Plume;
        b.tailLen = 1.05;
        b.coat = Coat::Fluffy;
        break;
    case 6: // poodle, apricot
        b.legLen = 72;
        b.legW = 16;
        b.bodyH = 50;
        b.bodyLen = 92;
        b.chest = 0.1;
        b.tuck = 0.3;
        b.neck = 1.5;
        b.headR = 34;
        b.muzzleLen = 0.8;
        b.muzzleW = 0.8;
        b.fur = hex(0xF1C197);
        b.light = hex(0xF8DCC0);
        b.earCol = hex(0xE8AE7E);
        b.ears = Ears::Fluffy;
        b.earLen = 1.15;
        b.tail = Tail::Pompom;
        b.coat = Coat::Curly;
        // The only breed given its own nose colour; every other dog keeps Breed's default.
        b.noseCol = hex(0x6B3E2E);
        break;
    case 7: // dachshund
        b.legLen = 24;
        b.legW = 16;
        b.bodyH = 48;
        // The longest body here (150) on legs of only 24, which sets the dachshund's shape by
        // proportion alone.
        b.bodyLen = 150;
        b.chest = 0.18;
        b.tuck = 0.06;
        b.headR = 34;
        b.muzzleLen = 0.9;
        b.muzzleW = 0.85;
        b.fur = hex(0xB45A2C);
        b.light = hex(0xD08450);
        b.earCol = hex(0x8E4421);
        b.ears = Ears::Floppy;
        b.earLen = 1.1;
        b.tail = Tail::Whip;
        b.tailLen = 0.85;
        break;
    case 8: // st bernard
        b.legLen = 84;
        b.legW = 28;
        b.bodyH = 88;
        b.bodyLen = 140;
        b.chest = 0.12;
        b.tuck = 0.1;
        b.neck = 1.0;
        b.headR = 50;
        b.muzzleLen = 0.55;
        b.muzzleW = 1.15;
        b.jowls = 0.75;
        // Fur and light are both white, so only the ear colour sets it apart from the base coat.
        // Tongue is turned off here, as it is for the schnauzer and bulldog.
        b.fur = white;
        b.light = white;
        b.earCol = hex(0xA95A26);
        b.ears = Ears::Floppy;
        b.earLen = 0.8;
        b.tail = Tail::Plume;
        b.tailLen = 1.1;
        b.coat = Coat::Fluffy;
        b.tongue = false;
        break;
    case 9: // dalmatian
        b.legLen = 70;
        b.legW = 18;
        b.bodyH = 56;
        b.bodyLen = 112;
        b.chest = 0.16;
        b.tuck = 0.3;
        b.neck = 1.3;
        b.headR = 37;
        b.muzzleLen = 0.7;
        // Fur, light and ears are all white.
        b.fur = white;
        b.light = white;
        b.earCol = white;
        b.ears = Ears::Floppy;
        b.earLen = 0.8;
        b.tail = Tail::Whip;
        break;
    case 10: // pug
        b.legLen = 40;
        b.legW = 18;
        b.bodyH = 60;
        b.bodyLen = 86;
        b.chest = 0.12;
        b.tuck = 0.05;
        b.neck = 0.5;
        b.headR = 46;
        // The shortest muzzle, tied only with the bulldog, paired with a wide muzzle and a large
        // head for a flat face.
        b.muzzleLen = 0.05;
        b.muzzleW = 1.1;
        b.jowls = 0.3;
        b.fur = hex(0xE4C393);
        b.light = hex(0xEFD6AE);
        b.earCol = nearBlack;
        b.ears = Ears::Rose;
        b.earW = 0.85;
        b.tail = Tail::Curl;
        // eyeScale is set only for the pug (1.22), the chihuahua (1.3) and the shih tzu (1.12).
        b.eyeScale = 1.22;
        break;
    case 11: // husky
        b.legLen = 62;
        b.legW = 19;
        b.bodyH = 58;
        b.bodyLen = 108;
        b.headR = 38;
        b.muzzleLen = 0.65;
        b.fur = hex(0x858C97);
        b.light = white;
        b.earCol = hex(0x6D7480);
        b.ears = Ears::Prick;
        b.tail = Tail::Sickle;
        b.coat = Coat::Fluffy;
        // The only breed with its own eye colour. Tongue is set true explicitly here rather than
        // left to the default.
        b.eyeCol = hex(0x5FB8E8);
        b.tongue = true;
        break;
    case 12: // beagle
        b.legLen = 48;
        b.legW = 18;
        b.bodyH = 54;
        b.bodyLen = 100;
        b.headR = 38;
        b.muzzleLen = 0.6;
        b.fur = hex(0xC97E3B);
        b.light = white;
        b.earCol = hex(0xB06A2E);
        b.ears = Ears::Floppy;
        b.earLen = 1.15;
        b.tail = Tail::Carrot;
        break;
    case 13: // schnauzer, salt and pepper
        b.legLen = 58;
        b.legW = 18;
        b.bodyH = 52;
        b.bodyLen = 96;
        b.tuck = 0.12;
        b.neck = 1.2;
        b.headR = 35;
        b.muzzleLen = 0.8;
        b.muzzleW = 0.9;
        b.fur = hex(0x8E8E8C);
        b.light = hex(0xDAD7D0);
        b.earCol = hex(0x7A7A78);
        b.ears = Ears::Folded;
        b.earLen = 0.85;
        b.tail = Tail::Carrot;
        b.tailLen = 0.55;
        // The only Wiry coat; the other coats in use are Fluffy, Curly and Silky.
        b.coat = Coat::Wiry;
        b.tongue = false;
        break;
    case 14: // basset hound
        b.legLen = 26;
        b.legW = 22;
        b.bodyH = 60;
        b.bodyLen = 136;
        b.chest = 0.3;
        b.tuck = 0.04;
        b.headR = 40;
        b.muzzleLen = 0.7;
        b.muzzleW = 1.05;
        b.jowls = 0.6;
        b.fur = hex(0xC07A3C);
        b.light = white;
        b.earCol = hex(0x9C5C2A);
        b.ears = Ears::Floppy;
        // The longest ears of any breed (1.75, against the chihuahua's 1.35 for prick ears). It is
        // also the only breed marked droopy.
        b.earLen = 1.75;
        b.earW = 1.05;
        b.tail = Tail::Carrot;
        b.tailLen = 1.0;
        b.droopy = true;
        break;
    case 15: // chihuahua
        b.legLen = 46;
        b.legW = 13;
        b.bodyH = 44;
        b.bodyLen = 70;
        b.chest = 0.05;
        b.tuck = 0.25;
        b.neck = 0.9;
        // The headR of 44 on a bodyLen of 70 gives the largest head-to-body ratio among the small
        // dogs.
        b.headR = 44;
        b.muzzleLen = 0.25;
        b.muzzleW = 0.75;
        b.fur = hex(0xE9C089);
        b.light = hex(0xF7E4C6);
        b.earCol = hex(0xE9C089);
        b.ears = Ears::Prick;
        b.earLen = 1.35;
        b.earW = 1.45;
        b.tail = Tail::Sickle;
        b.tailLen = 0.8;
        b.eyeScale = 1.3;
        break;
    case 16: // shih tzu
        b.legLen = 34;
        b.legW = 16;
        b.bodyH = 56;
        b.bodyLen = 92;
        b.chest = 0.1;
        // tuck 0 gives a perfectly straight underline.
        b.tuck = 0;
        b.neck = 0.7;
        b.headR = 42;
        b.muzzleLen = 0.15;
        b.muzzleW = 0.85;
        b.fur = hex(0xFDF6EA);
        b.light = hex(0xFDF6EA);
        b.earCol = hex(0xD9A45E);
        b.ears = Ears::Fluffy;
        b.earLen = 0.95;
        b.tail = Tail::Sickle;
        b.tailLen = 0.9;
        b.coat = Coat::Silky;
        b.eyeScale = 1.12;
        b.earW = 0.85;
        break;
    case 17: // boxer
        b.legLen = 72;
        b.legW = 20;
        b.bodyH = 60;
        b.bodyLen = 106;
        b.chest = 0.22;
        b.tuck = 0.35;
        b.neck = 1.2;
        b.headR = 40;
        b.muzzleLen = 0.25;
        b.muzzleW = 1.15;
        b.jowls = 0.45;
        b.fur = hex(0xC97A3D);
        b.light = white;
        b.earCol = hex(0xA7612E);
        b.ears = Ears::Rose;
        b.earW = 1.0;
        b.tail = Tail::Stub;
        break;
    case 18: // bulldog
        b.legLen = 34;
        b.legW = 24;
        b.bodyH = 66;
        b.bodyLen = 100;
        b.chest = 0.22;
        b.tuck = 0.1;
        b.neck = 0.35;
        b.headR = 48;
        // The only case that widens the skull. Together with the widest muzzle (1.3) and the
        // heaviest jowls (0.8), it gives the broadest face.
        b.skullW = 1.12;
        b.muzzleLen = 0.05;
        b.muzzleW = 1.3;
        b.jowls = 0.8;
        b.fur = white;
        b.light = white;
        b.earCol = hex(0xD08D55);
        b.ears = Ears::Rose;
        b.tail = Tail::Stub;
        b.tongue = false;
        b.earW = 0.9;
        break;
    case 19: // jack russell terrier
        b.legLen = 50;
        b.legW = 16;
        b.bodyH = 50;
        b.bodyLen = 92;
        b.headR = 36;
        b.muzzleLen = 0.6;
        b.fur = white;
        b.light = white;
        b.earCol = hex(0xC47E3E);
        b.ears = Ears::Folded;
        b.earLen = 0.8;
        b.tail = Tail::Carrot;
        b.tailLen = 0.8;
        break;
    }
    // Returned by value, so callers each get their own copy to adjust.
    return b;
}

} // namespace

// Clamps the id into 1..kDogCount before choosing a case, so a bad id draws a real breed instead
// of the bare defaults. For example, dogId 0 or -3 gives the labrador (case 1), and any id above
// kDogCount gives the last dog.
Breed dogBreed(int dogId) { return makeBreed(std::clamp(dogId, 1, kDogCount)); }

} // namespace artgen::dogmodel
