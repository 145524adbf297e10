// The dogs of Woofmere and their young owners, as painters any picture can
// use: the dress-up screen, the gallery, the jigsaws and the story comics.
//
// Every painter draws at the cairo origin in the current transform, so a
// comic places a character with cairo_translate / cairo_scale and nothing
// else. Sizes are in units of the game's own pictures (1 unit = 1 pixel at
// scale 1).
#pragma once

#include "Paint.h"
#include "dog_table.h"

namespace artgen {

// Dog `dogId` (1..kDogCount) standing, body in profile facing right, head
// turned to the viewer. The feet stand on the origin: the drawing fills
// x in [-dogWidth / 2, dogWidth / 2], y in [-dogHeight, 0] (dogWidth and
// dogHeight from dog_table.h). `dressed` adds the dog's outfit in the same
// pose, so the two pictures can cross-fade.
void paintDog(cairo_t* cr, int dogId, bool dressed);

// Where the dog's head is in the paintDog drawing, for framing portraits and
// for comics that put a speech balloon or a prop next to it.
struct HeadSpot {
    double x, y;   // centre of the skull
    double radius; // about half the skull's width
};
HeadSpot dogHead(int dogId);

// The owner of dog `dogId`: a child seen from the waist up, turned a little
// to the left (towards the dog on the dress-up screen), waving. The
// bottom-right corner of the figure's box is the origin: it fills
// x in [-kOwnerW, 0], y in [-kOwnerH, 0], and fades out along the bottom
// edge so it can stand behind a counter, a fence or a panel.
void paintOwner(cairo_t* cr, int dogId);

// Where the owner's face is in the paintOwner drawing (comics: balloons).
HeadSpot ownerHead(int dogId);

// Gallery cards, kCardW x kCardH with the top-left at the origin: the
// empty card and a won dog's portrait share one outline, since the gallery
// tests the portrait's opaque pixels for hovering.
void paintEmptyCard(cairo_t* cr, const ArtEnv& env);
void paintDogCard(cairo_t* cr, int dogId, const ArtEnv& env);

// The stage's jigsaw picture, kJigsawSize square from the origin: the dressed
// dog in a scene of its own.
void paintJigsawPicture(cairo_t* cr, int dogId);

// Registry painters (characters.inc).
void drawJigsawPiece(Canvas& c, int dogId, int piece);
template <int N> void paintDogPlainImage(Canvas& c)
{
    cairo_translate(c.cr, c.width / 2.0, c.height);
    paintDog(c.cr, N, false);
}
template <int N> void paintDogDressedImage(Canvas& c)
{
    cairo_translate(c.cr, c.width / 2.0, c.height);
    paintDog(c.cr, N, true);
}
template <int N> void paintOwnerImage(Canvas& c)
{
    cairo_translate(c.cr, c.width, c.height);
    paintOwner(c.cr, N);
}
template <int N> void paintDogCardImage(Canvas& c) { paintDogCard(c.cr, N, c.env); }
inline void paintEmptyCardImage(Canvas& c) { paintEmptyCard(c.cr, c.env); }
template <int D, int K> void paintJigsawPieceImage(Canvas& c) { drawJigsawPiece(c, D, K); }

} // namespace artgen
