/*
 * Loads a theme's images from a data file and keeps every theme made in two registries: a
 * process-wide list and, when a Gui is given, that Gui's own list. loadTheme resolves the path and
 * reads the file. It then loads the window pieces, then the menu-bar and drop-down pieces, while a
 * folder scope for the file's folder is alive. Each piece gets its handle at one of its corners.
 * createTheme registers the new theme and makes it the current one. findTheme searches the Gui's
 * list before the global one.
 */
#include "gui/Theme.h"

#include <iostream>

#include "data/DataFile.h"
#include "gui/Gui.h"
#include "platform/Files.h"

// The list is a function-local static, so it is built on first call whatever the order of static
// initialisation.
std::vector<std::shared_ptr<Theme>>& globalThemes() {
  static std::vector<std::shared_ptr<Theme>> l;
  return l;
}

std::shared_ptr<Theme>& currentTheme() {
  static std::shared_ptr<Theme> t;
  return t;
}

namespace {

enum HandleAt { kTopLeft, kTopRight, kBottomRight, kBottomLeft };

// Returns null when the key has no path or the image fails to load; the failure is printed only
// with sayMissing. The handle goes to the corner named by h: a 16x8 piece with kBottomRight gets
// handle (16, 8), so it is drawn ending at the given point.
plat::ImagePtr loadPiece(const DataFile& f, const std::string& key, HandleAt h, bool sayMissing = false) {
  std::string path = f.getString(key);
  plat::ImagePtr img;
  if (!path.empty()) img = plat::loadImage(guiResolvePath(path));
  if (!img) {
    if (sayMissing) std::cout << "NO img: " << path << std::endl;
    return nullptr;
  }
  float w = float(img->width()), hh = float(img->height());
  switch (h) {
    case kTopLeft: img->setHandle(0, 0); break;
    case kTopRight: img->setHandle(w, 0); break;
    case kBottomRight: img->setHandle(w, hh); break;
    case kBottomLeft: img->setHandle(0, hh); break;
  }
  return img;
}

// A colour exists only when the key's string is non-empty; components 0 to 2 are read as floats
// and truncated, so 12.9 gives 12.
std::optional<Colour> readColour(const DataFile& f, const std::string& key) {
  if (f.getString(key).empty()) return std::nullopt;
  return Colour{int(f.getFloat(key, 0)), int(f.getFloat(key, 1)), int(f.getFloat(key, 2))};
}

}  // namespace

void Theme::loadWindowGFX(const DataFile& f) {
  const std::string k = "TEMAT::OKNO::";
  // Slot order is fixed and Window::draw depends on it: 0, 2, 4 and 6 are the corners clockwise
  // from top-left, 1, 3, 5 and 7 the top, right, bottom and left edges, 8 the middle.
  oknoImg[0] = loadPiece(f, k + "leftUp", kTopLeft);
  oknoImg[1] = loadPiece(f, k + "Up", kTopLeft);
  oknoImg[2] = loadPiece(f, k + "rightUp", kTopRight, true);
  oknoImg[3] = loadPiece(f, k + "right", kTopRight);
  oknoImg[4] = loadPiece(f, k + "rightdown", kBottomRight);
  oknoImg[5] = loadPiece(f, k + "down", kBottomLeft);
  oknoImg[6] = loadPiece(f, k + "leftdown", kBottomLeft);
  oknoImg[7] = loadPiece(f, k + "left", kTopLeft);
  oknoImg[8] = loadPiece(f, k + "srodek", kTopLeft);
}

void Theme::loadMenuBarImages(const DataFile& f) {
  const std::string k = "TEMAT::BELKA::";
  bar[0] = loadPiece(f, k + "lewo", kTopLeft);
  bar[1] = loadPiece(f, k + "srodek", kTopLeft);
  bar[2] = loadPiece(f, k + "prawo", kTopLeft);
  // The bar height follows the middle piece and is 0 when that piece is missing.
  barHeight = bar[1] ? bar[1]->height() : 0;
  textRGB = readColour(f, k + "textRGB");
  outLineRGB = readColour(f, k + "outLineRGB");
  backRGB = readColour(f, k + "backRGB");
  // Drop-down pieces share the window pieces' handles, so one drawing
  // routine serves both.
  static const char* keys[9] = {"LU", "U", "RU", "R", "RD", "D", "LD", "L", "Middle"};
  static const HandleAt handles[9] = {kTopLeft, kTopLeft, kTopRight, kTopRight, kBottomRight,
                                      kBottomLeft, kBottomLeft, kTopLeft, kTopLeft};
  for (int i = 0; i < 9; ++i) rect[size_t(i)] = loadPiece(f, k + keys[i], handles[i]);
}

void Theme::loadTheme(const std::string& path) {
  // The working folder is recorded, normalised, before any piece is loaded.
  remPath = plat::normalizePath(plat::currentFolder());
  std::string p = guiResolvePath(path);
  auto f = loadDataFile(p);
  // Both loaders run while this scope for the theme file's folder exists; it ends when loadTheme
  // returns.
  GuiFolderScope scope(folderOfPath(p));
  loadWindowGFX(*f);
  loadMenuBarImages(*f);
}

std::shared_ptr<Theme> createTheme(const std::string& id, const std::string& path, Gui* gui) {
  auto t = std::make_shared<Theme>();
  t->id = upperCase(id);
  t->loadTheme(path);
  // The theme also goes into the global list, so findTheme from any Gui still reaches it.
  // Whichever theme was created last becomes current.
  if (gui) gui->_themes.push_back(t);
  globalThemes().push_back(t);
  currentTheme() = t;
  return t;
}

std::shared_ptr<Theme> findTheme(const std::string& id, const Gui* gui) {
  // Ids are compared in upper case, so "blue" finds a theme created as "Blue"; null when neither
  // list holds it.
  std::string u = upperCase(id);
  if (gui)
    for (const auto& t : gui->_themes)
      if (t->id == u) return t;
  for (const auto& t : globalThemes())
    if (t->id == u) return t;
  return nullptr;
}

std::shared_ptr<Theme> Theme::createFromList(const std::string& name, const std::vector<SimpleEntry>& entries,
                                               Gui* gui) {
  // Only the first entry typed URL, in any case, is used; without one an error is reported and
  // null returned.
  for (const auto& e : entries)
    if (equalsNoCase(e.typeName, "URL")) return createTheme(name, guiText(e._value), gui);
  reportError("No path for theme file!");
  return nullptr;
}
