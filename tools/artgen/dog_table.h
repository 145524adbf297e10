// The dogs of Woofmere, one per quest stage, and the facts about them that
// both the image generator and the dog data writer (tools/dogdata) need: so
// the pictures, the jigsaw cuts and the catalogue can never disagree.
#pragma once

namespace artgen {

struct DogEntry {
    const char* name;  // as shown in the game (txt/eng/dogNames.txt)
    const char* breed; // for people reading the code and the tools' output
    bool big;          // the dress-up screen stands dogs 2 and 8 lower and larger
    int owner;         // 0 = a boy, 1 = a girl: picks the scene's silhouette
    int rows, cols;    // jigsaw grid; rows x cols = the stage's pieces
    int galleryX, galleryY, galleryRot; // card pin point on the cork board, degrees
};

inline constexpr int kDogCount = 19;

// Stage n belongs to dogs[n - 1]. The grids grow with the campaign: 9 pieces
// for the first stage, then 12, 16 and 20 as players get better at them.
inline constexpr DogEntry kDogs[kDogCount] = {
    {"Biscuit", "labrador", false, 0, 3, 3, 110, 60, -6},
    {"Pepper", "great dane", true, 1, 3, 4, 275, 60, 4},
    {"Maple", "corgi", false, 0, 3, 4, 440, 60, -3},
    {"Rocket", "greyhound", false, 1, 3, 4, 605, 60, 7},
    {"Clover", "border collie", false, 0, 3, 4, 770, 60, -5},
    {"Duchess", "poodle", false, 1, 3, 4, 110, 235, 3},
    {"Noodle", "dachshund", false, 0, 4, 4, 275, 235, -8},
    {"Barnaby", "st bernard", true, 1, 4, 4, 440, 235, 5},
    {"Dotty", "dalmatian", false, 0, 4, 4, 605, 235, -2},
    {"Waffles", "pug", false, 1, 4, 4, 770, 235, 6},
    {"Juniper", "husky", false, 0, 4, 4, 110, 410, -4},
    {"Scout", "beagle", false, 1, 4, 4, 275, 410, 8},
    {"Humphrey", "schnauzer", false, 0, 4, 5, 440, 410, -7},
    {"Bertie", "basset hound", false, 1, 4, 5, 605, 410, 2},
    {"Peanut", "chihuahua", false, 0, 4, 5, 770, 410, -6},
    {"Lulu", "shih tzu", false, 1, 4, 5, 110, 585, 5},
    {"Bruno", "boxer", false, 0, 4, 5, 330, 585, -3},
    {"Winston", "bulldog", false, 1, 4, 5, 550, 585, 6},
    {"Pippin", "jack russell terrier", false, 0, 4, 5, 770, 585, -4},
};

constexpr const DogEntry& dogEntry(int dogId) { return kDogs[dogId - 1]; }

// Sizes of the pictures, fixed by where the screens put them.
inline constexpr int kDogW = 300, kDogH = 260;       // bottom-centre handle
inline constexpr int kBigDogW = 360, kBigDogH = 330; // dogs drawn larger
inline constexpr int kOwnerW = 420, kOwnerH = 380;   // bottom-right handle
inline constexpr int kCardW = 128, kCardH = 150;     // gallery card, pin at (64, 18)
inline constexpr int kJigsawSize = 480;              // the solved picture, square

constexpr int dogWidth(int dogId) { return dogEntry(dogId).big ? kBigDogW : kDogW; }
constexpr int dogHeight(int dogId) { return dogEntry(dogId).big ? kBigDogH : kDogH; }

// A jigsaw piece image is its grid cell plus the same margin on every side,
// wide enough for the tabs; the margin is a fifth of the cell's shorter side.
constexpr int jigsawPieces(int dogId) { return dogEntry(dogId).rows * dogEntry(dogId).cols; }
constexpr int jigsawCellW(int dogId) { return kJigsawSize / dogEntry(dogId).cols; }
constexpr int jigsawCellH(int dogId) { return kJigsawSize / dogEntry(dogId).rows; }
constexpr int jigsawMargin(int dogId)
{
    return (jigsawCellW(dogId) < jigsawCellH(dogId) ? jigsawCellW(dogId) : jigsawCellH(dogId)) / 5;
}
constexpr int jigsawPieceW(int dogId) { return jigsawCellW(dogId) + 2 * jigsawMargin(dogId); }
constexpr int jigsawPieceH(int dogId) { return jigsawCellH(dogId) + 2 * jigsawMargin(dogId); }

} // namespace artgen
