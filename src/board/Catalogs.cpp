/*
 * Reads the board's catalogs from data files: chip and bonus kinds, cell kinds, border pieces,
 * backgrounds and board settings, each field under a key of the form group::itemN::field. Each
 * loaded kind gets its image and a back-pointer to the BoardCatalogs that read it. The lists are
 * then searched by id, or drawn from at random through the current level. Numbers pass through
 * toInt and counts through count, so bad data turns into clamped values and a log line.
 */
#include "board/Catalogs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>

#include "board/BoardEvents.h"
#include "board/Chip.h"
#include "board/Level.h"
#include "board/Tile.h"
#include "data/DataFile.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

namespace {

// Numbers are read as floats and truncated toward zero; garbage (NaN, huge)
// must not turn into undefined behaviour on the way to int.
int toInt(double v) {
  // 3.9 becomes 3 and -3.9 becomes -3; NaN and infinities become 0, and 5e9 is capped at
  // 2000000000.
  if (!std::isfinite(v)) return 0;
  if (v > 2.0e9) return 2000000000;
  if (v < -2.0e9) return -2000000000;
  return static_cast<int>(v);
}

// index selects one value of a multi-valued key, as framesDim 0 and 1 give the width and the
// height.
int readInt(const DataFile& f, const std::string& key, int index = 0) {
  return toInt(f.getFloat(key, index));
}

std::string upper(std::string s) {
  // The cast to unsigned char keeps std::toupper defined for negative char values.
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

// Caps the declared count at kMaxCatalogKinds; a zero or negative count makes the 1-based loops
// read nothing.
int count(const DataFile& f, const std::string& key, const std::string& path) {
  int n = readInt(f, key);
  if (n > kMaxCatalogKinds) {
    std::cout << "Catalog " << path << ": " << n << " kinds is too many, reading " << kMaxCatalogKinds
              << std::endl;
    n = kMaxCatalogKinds;
  }
  return n;
}

// Catalog images are filtered, mip-mapped and drawn centred. A strip of
// frames needs a cell size; without one the whole file is used as one image
// rather than cut into empty cells.
plat::ImagePtr loadKindImage(const std::string& url, int frames, int fw, int fh, const char* failText) {
  const int flags = plat::kFilteredImage | plat::kMipmappedImage;
  plat::ImagePtr img;
  // For example, frames = 3 with framesDim 0 x 0 is loaded as one whole image rather than cut into
  // cells.
  if (frames >= 2 && (fw <= 0 || fh <= 0)) {
    std::cout << "Image " << url << " has " << frames << " frames but no cell size; using it whole"
              << std::endl;
    frames = 1;
  }
  // An empty url loads nothing and falls through to the failure message.
  if (!url.empty()) {
    img = frames < 2 ? plat::loadImage(url, flags) : plat::loadAnimImage(url, fw, fh, 0, frames, flags);
  }
  if (!img) {
    std::cout << failText << url << std::endl;
    return nullptr;
  }
  img->midHandle();
  return img;
}

template <class T>
std::shared_ptr<T> findId(const std::vector<std::shared_ptr<T>>& list, int id) {
  // Skips null entries and returns the first match in list order, so a duplicated id resolves to
  // the earlier kind; returns null when none matches.
  for (const auto& k : list)
    if (k && k->id == id) return k;
  return nullptr;
}

}  // namespace

Colour ChipData::getRGB() const {
  // Each channel moves by randInt(-15, 15) and is clamped, so a channel of 250 yields at most 255.
  auto vary = [](int v) { return std::clamp(v + plat::randInt(-15, 15), 0, 255); };
  Colour out;
  out.r = vary(rgb.r);
  out.g = vary(rgb.g);
  out.b = vary(rgb.b);
  return out;
}

void TileData::draw(float x, float y, int frame, int force) const {
  // A kind with id 0 draws nothing unless force is nonzero.
  if (id == 0 && force == 0) return;
  plat::gfx().drawImage(gfx, x, y, frame);
}

ChipDataPtr loadChipData(const DataFile& f, int n, int withBonusKeys) {
  auto cd = std::make_shared<ChipData>();
  const std::string g = "chips::chip" + std::to_string(n) + "::";
  cd->id = readInt(f, g + "id");
  cd->frames = readInt(f, g + "frames");
  cd->frameW = readInt(f, g + "framesDim", 0);
  cd->frameH = readInt(f, g + "framesDim", 1);
  cd->url = f.getString(g + "gfx");
  cd->puzzleChip = readInt(f, g + "puzzleChip");
  cd->amount = readInt(f, g + "ilosc");
  // Each rgb component is clamped to 0..255 before the colour is built.
  cd->rgb = newColour(std::clamp(readInt(f, g + "rgb", 0), 0, 255), std::clamp(readInt(f, g + "rgb", 1), 0, 255),
                   std::clamp(readInt(f, g + "rgb", 2), 0, 255));
  // Both loaders pass 1, so BonusId, Moc and Typ are read for plain chips too.
  if (withBonusKeys) {
    cd->bonusId = readInt(f, g + "BonusId");
    cd->strength = readInt(f, g + "Moc");
    cd->typ = f.getString(g + "Typ");
  }
  const int res = readInt(f, g + "res");
  // A negative res keeps ChipData's own default.
  if (res >= 0) cd->res = res;
  cd->gfx = loadKindImage(cd->url, cd->frames, cd->frameW, cd->frameH, "NO CHIP FILE : ");
  return cd;
}

TileDataPtr loadTileData(const DataFile& f, int n) {
  auto td = std::make_shared<TileData>();
  const std::string g = "tiles::tile" + std::to_string(n) + "::";
  td->id = readInt(f, g + "id");
  td->frames = readInt(f, g + "frames");
  td->frameW = readInt(f, g + "framesDim", 0);
  td->frameH = readInt(f, g + "framesDim", 1);
  td->url = f.getString(g + "gfx");
  td->match = readInt(f, g + "match");
  td->gfx = loadKindImage(td->url, td->frames, td->frameW, td->frameH, "NO TILE FILE : ");
  return td;
}

BorderPiecePtr loadFrameData(const DataFile& f, int n) {
  auto fd = std::make_shared<BorderPiece>();
  const std::string g = "frames::frame" + std::to_string(n) + "::";
  fd->id = readInt(f, g + "id");
  fd->frames = readInt(f, g + "frames");
  fd->typ = f.getString(g + "typ");
  fd->frameW = readInt(f, g + "framesDim", 0);
  fd->frameH = readInt(f, g + "framesDim", 1);
  // dir gives the piece's dx and dy, which getFrameDataByDir matches together with typ.
  fd->dx = readInt(f, g + "dir", 0);
  fd->dy = readInt(f, g + "dir", 1);
  fd->url = f.getString(g + "gfx");
  fd->gfx = loadKindImage(fd->url, fd->frames, fd->frameW, fd->frameH, "NO TILE FILE : ");
  return fd;
}

BoardSettingsPtr loadBoardSettings(const std::string& path) {
  auto f = loadDataFile(path);
  auto s = std::make_shared<BoardSettings>();
  s->sizeX = static_cast<float>(f->getFloat("settings::size", 0));
  s->sizeY = static_cast<float>(f->getFloat("settings::size", 1));
  s->xSpeed = static_cast<float>(f->getFloat("settings::xSpeed"));
  s->ySpeed = static_cast<float>(f->getFloat("settings::ySpeed"));
  s->swap_bonusMatch = readInt(*f, "settings::swap_bonusMatch");
  s->chain_bonusMatch = readInt(*f, "settings::chain_bonusMatch");
  s->group_bonusMatch = readInt(*f, "settings::group_bonusMatch");
  // Every layout and movement divides by or steps in the cell size: a board
  // of zero-size (or absurd) cells cannot be played or even drawn.
  auto sane = [](float v) { return std::isfinite(v) && v >= 1 && v <= 1000; };
  // A cell size outside 1..1000, or not finite, resets both axes to 42 x 42 even when only one
  // axis was bad.
  if (!sane(s->sizeX) || !sane(s->sizeY)) {
    std::cout << "Board settings " << path << ": cell size " << s->sizeX << " x " << s->sizeY
              << " is unusable, using 42 x 42" << std::endl;
    s->sizeX = s->sizeY = 42;
  }
  // A swap with no speed never arrives and a fall with none never lands:
  // the board would freeze on the first move.
  for (float* speed : {&s->xSpeed, &s->ySpeed}) {
    // A speed of 0, a negative speed or NaN becomes 12; each axis is checked on its own.
    if (!std::isfinite(*speed) || *speed <= 0) {
      std::cout << "Board settings " << path << ": chip speed " << *speed << " cannot move a chip, using 12"
                << std::endl;
      *speed = 12;
    }
  }
  return s;
}

std::vector<BackdropPtr>& backgroundList() {
  // One process-wide list. loadBackgrounds appends without clearing, so a second load adds
  // duplicates that getBackground never reaches past the first.
  static std::vector<BackdropPtr> list;
  return list;
}

void loadBackgrounds(const std::string& path) {
  auto f = loadDataFile(path);
  const int n = count(*f, "backGrounds::i", path);
  for (int k = 1; k <= n; ++k) {
    auto b = std::make_shared<Backdrop>();
    const std::string g = "backGrounds::back" + std::to_string(k) + "::";
    b->url = f->getString(g + "url");
    b->id = readInt(*f, g + "id");
    backgroundList().push_back(b);
  }
}

BackdropPtr getBackground(int id) { return findId(backgroundList(), id); }

std::shared_ptr<Chip> createChip(const ChipDataPtr& kind) {
  // Only the kind is set; everything else keeps Chip's defaults.
  auto ch = std::make_shared<Chip>();
  ch->cd = kind;
  return ch;
}

std::shared_ptr<Tile> createTile(const TileDataPtr& kind) {
  auto t = std::make_shared<Tile>();
  t->td = kind;
  return t;
}

// ------------------------------------------------------------------ BoardCatalogs

BoardCatalogs::BoardCatalogs() : settings(std::make_shared<BoardSettings>()), events(&defaultBoardEvents()) {}
BoardCatalogs::~BoardCatalogs() = default;

// Null restores the default events, so events is never null after construction or after this call.
void BoardCatalogs::setEvents(BoardEvents* e) { events = e ? e : &defaultBoardEvents(); }

void BoardCatalogs::loadChips(const std::string& path) {
  auto f = loadDataFile(path);
  // Clearing first makes a reload replace the catalog rather than extend it.
  chipsList.clear();
  const int n = count(*f, "chips::i", path);
  for (int k = 1; k <= n; ++k) {
    auto cd = loadChipData(*f, k, 1);
    // Each kind points back to the catalogs that loaded it.
    cd->boardController = this;
    chipsList.push_back(cd);
  }
}

void BoardCatalogs::loadBonusChips(const std::string& path) {
  auto f = loadDataFile(path);
  bonusList.clear();
  bonusyByType.clear();
  // Bonus files use the same chips::i and chips::chipN keys as plain chips.
  const int n = count(*f, "chips::i", path);
  for (int k = 1; k <= n; ++k) {
    auto cd = loadChipData(*f, k, 1);
    cd->boardController = this;
    bonusList.push_back(cd);
  }
  // Collects each distinct typ once, upper-cased, in first-seen order, so bomb and BOMB give one
  // entry.
  for (const auto& cd : bonusList) {
    const std::string t = upper(cd->typ);
    if (std::find(bonusyByType.begin(), bonusyByType.end(), t) == bonusyByType.end()) bonusyByType.push_back(t);
  }
}

void BoardCatalogs::loadTiles(const std::string& path) {
  auto f = loadDataFile(path);
  tilesList.clear();
  const int n = count(*f, "tiles::i", path);
  // Starts at 0, so a count of n yields n + 1 kinds with tile0 included; border pieces are read
  // the same way.
  for (int k = 0; k <= n; ++k) {
    auto td = loadTileData(*f, k);
    td->boardController = this;
    tilesList.push_back(td);
  }
}

void BoardCatalogs::loadFrame(const std::string& path) {
  auto f = loadDataFile(path);
  frameList.clear();
  const int n = count(*f, "frames::i", path);
  for (int k = 0; k <= n; ++k) {
    auto fd = loadFrameData(*f, k);
    fd->boardController = this;
    frameList.push_back(fd);
  }
}

void BoardCatalogs::loadSettings(const std::string& path) {
  settings = loadBoardSettings(path);
  // The current level is repointed to the new settings; any other holder of the old pointer keeps
  // the old settings.
  if (level) level->settings = settings;
}

void BoardCatalogs::loadTileSet(int flag) {
  // A nonzero flag picks the alternate tile file, and the cells are rebound at once.
  loadTiles(flag != 0 ? "data/tiles1.dat" : "data/tiles.dat");
  rebuildTiles();
}

// Each cell looks its current kind id up in the new list; an id that the new list lacks leaves the
// cell's old kind in place.
void BoardCatalogs::rebuildTiles() {
  if (!level) return;
  for (int r = 0; r < level->rows; ++r)
    for (int c = 0; c < level->cols; ++c)
      if (Tile* t = level->at(r, c))
        if (auto kind = getTileData(t->kindId())) t->setTileData(kind);
}

ChipDataPtr BoardCatalogs::getChipData(int id) const { return findId(chipsList, id); }
ChipDataPtr BoardCatalogs::getBonusChipData(int id) const { return findId(bonusList, id); }
TileDataPtr BoardCatalogs::getTileData(int id) const { return findId(tilesList, id); }
BorderPiecePtr BoardCatalogs::getFrameData(int id) const { return findId(frameList, id); }

BorderPiecePtr BoardCatalogs::getFrameDataByDir(int dx, int dy, const std::string& typ) const {
  // The first piece matching dx, dy and typ exactly is returned, and typ is compared
  // case-sensitively.
  for (const auto& f : frameList)
    if (f && f->dx == dx && f->dy == dy && f->typ == typ) return f;
  return nullptr;
}

std::shared_ptr<Chip> BoardCatalogs::getRandomChip() const {
  if (!level) return nullptr;
  // The level chooses the kind; without a level or a kind the result is null.
  ChipDataPtr kind = level->getRandomChip();
  return kind ? createChip(kind) : nullptr;
}

ChipDataPtr BoardCatalogs::getRandomBonus() const {
  if (!level || level->availableBonus.empty()) return nullptr;
  // k is drawn from 1 to the list size and used as index k - 1.
  const int k = plat::randInt(1, static_cast<int>(level->availableBonus.size()));
  return level->availableBonus[k - 1];
}

std::string BoardCatalogs::getRandomBonusType() const {
  // With no bonus types the result is the empty string.
  if (bonusyByType.empty()) return "";
  const int k = plat::randInt(1, static_cast<int>(bonusyByType.size()));
  return bonusyByType[k - 1];
}
