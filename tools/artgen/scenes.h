// Painters of the town's full-screen scenes outside the play screen: the
// main menu's street, the dress-up salon, the jigsaw table, the gallery's
// cork board (menu_street.cpp, screen_backs.cpp); the credits and the end
// of the game share the picture of comics.h.
#pragma once

#include "Paint.h"

namespace artgen {

void paintMenuSky(Canvas& c);
void paintMenuStreet(Canvas& c);
void paintMenuDoorLit(Canvas& c);
void paintMenuTaxiLit(Canvas& c);
void paintMenuCanalLit(Canvas& c);
template <int N> void paintMenuCloud(Canvas& c); // 1, 2

void paintDressUpBack(Canvas& c);
void paintDressUpEmpty(Canvas& c);
void paintDressUpBoy(Canvas& c);
void paintDressUpGirl(Canvas& c);
void paintJigsawTable(Canvas& c);
void paintGalleryBoard(Canvas& c);

} // namespace artgen
