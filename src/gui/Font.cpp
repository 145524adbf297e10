/*
 * Loads fonts through a process-wide cache keyed by path and size, where a failed load is cached
 * as a null entry too. createFromList reads a FONT declaration. It probes each URL at size 12
 * through the cache, reloads the last one that loads at the declared SIZE, and appends the
 * resulting GuiFont to the Gui's list, or to the global one when there is no Gui. getByID and
 * guiFontById look those entries up by id, ignoring case.
 */
#include "gui/Font.h"

#include "gui/Gui.h"
#include "platform/Files.h"

std::vector<FontCache::Entry>& FontCache::entries() {
  static std::vector<Entry> e;
  return e;
}

void FontCache::clearCache() { entries().clear(); }

plat::FontPtr FontCache::get(const std::string& path, int size) {
  for (const auto& e : entries())
    if (e.size == size && equalsNoCase(e.path, path)) return e.font;
  plat::FontPtr f;
  // A size outside 1..1000 or a path that is not a regular file leaves f null. That null is cached
  // below, so get("x.ttf", 0) reaches the disk check once and afterwards answers from the loop.
  if (size > 0 && size <= 1000 && plat::fileKind(path) == plat::FileKind::File) f = plat::ImageFont::load(path, size);
  entries().push_back(Entry{path, size, f});
  return f;
}

std::vector<std::shared_ptr<GuiFont>>& globalFonts() {
  static std::vector<std::shared_ptr<GuiFont>> l;
  return l;
}

std::shared_ptr<GuiFont> GuiFont::createFromList(const std::string& name, const std::vector<SimpleEntry>& entries,
                                                   Gui* gui) {
  int size = 12;
  std::string taken;
  for (const auto& e : entries) {
    if (equalsNoCase(e.typeName, "SIZE")) size = guiInt(guiText(e._value));
  }
  for (const auto& e : entries) {
    if (!equalsNoCase(e.typeName, "URL")) continue;
    std::string path = guiResolvePath(guiText(e._value));
    // The probe itself caches a size-12 font per URL. Every URL that loads overwrites taken, so
    // the last loadable one wins.
    if (!FontCache::get(path, 12)) {
      reportError("Nie moge znalezc czcionki : " + guiText(e._value) +
                  "  fileType = " + std::to_string(int(plat::fileKind(path))) +
                  "  filePath : " + plat::normalizePath(path));
      continue;
    }
    taken = path;
  }
  if (taken.empty()) {
    reportError("Nie podano scierzki do czcionki.");
    return nullptr;
  }
  auto f = std::make_shared<GuiFont>();
  f->_id = name;
  // Through the cache as well: a reloaded layout or two screens naming the
  // same face and size share one atlas.
  f->_font = FontCache::get(taken, size);
  if (!f->_font) {
    reportError("Nie moge znalezc czcionki : " + taken + "  fileType = " +
                std::to_string(int(plat::fileKind(taken))) + "  filePath : " + plat::normalizePath(taken));
    return nullptr;
  }
  if (gui)
    gui->_fonts.push_back(f);
  else
    globalFonts().push_back(f);
  return f;
}

std::shared_ptr<GuiFont> GuiFont::getByID(const std::string& id, const Gui* gui) {
  const auto& list = gui ? gui->_fonts : globalFonts();
  for (const auto& f : list)
    if (equalsNoCase(f->_id, id)) return f;
  return nullptr;
}

plat::FontPtr guiFontById(const std::string& id, const Gui* gui) {
  auto f = GuiFont::getByID(id, gui);
  if (!f) {
    reportError("Nie znaleziono czcionki : " + id);
    return nullptr;
  }
  return f->_font;
}
