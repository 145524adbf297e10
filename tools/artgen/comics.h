// The comic pictures of the three stories and the picture the game ends on
// (comics.cpp). A story picture keeps its upper band calm for the speech
// bubbles the story files lay over it; the speakers' faces sit just below.
#pragma once

#include "Paint.h"

namespace artgen {

// Story S (1, 2 or 3), picture P (from 1).
template <int S, int P> void paintStoryPicture(Canvas& c);

// Behind the scrolling credits: the interest stays in the left band and
// the corners, the column around x = 640 stays dark and quiet.
void paintEndOfGame(Canvas& c);

} // namespace artgen
