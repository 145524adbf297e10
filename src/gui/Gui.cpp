/*
 * Keeps a screen's widgets in file order and drives them each frame. Load reads and parses the
 * .gui file, reports a damaged file, and builds each declaration inside a folder scope so relative
 * paths resolve against the file's folder. FONT and THEME declarations register themselves on the
 * Gui instead of becoming widgets. update steps every widget and records in _clicked and _over the
 * id clicked or hovered this frame, which clickedItem compares against. reload rebuilds from
 * _myPath and hands the new state to the widgets already held.
 */
#include "gui/Gui.h"

#include <algorithm>

#include <strings.h>

#include "core/StartState.h"
#include "gui/Animation.h"
#include "gui/MenuBar.h"
#include "gui/Button.h"
#include "gui/Font.h"
#include "gui/Text.h"
#include "gui/TextEntry.h"
#include "gui/Theme.h"
#include "gui/Window.h"
#include "platform/Files.h"
#include "platform/Input.h"

int guiReloadEnabled = 0;

void Gui::addItem(const std::shared_ptr<GuiObject>& obj) {
  if (obj) objects.push_back(obj);
}

std::shared_ptr<GuiObject> Gui::getItem(const std::string& id) const {
  for (const auto& o : objects)
    if (strcasecmp(o->_id.c_str(), id.c_str()) == 0) return o;
  return nullptr;
}

int Gui::clickedItem(const std::string& id) const {
  // The click sound of buttons is silent by design, so nothing plays here.
  return strcasecmp(_clicked.c_str(), id.c_str()) == 0 ? 1 : 0;
}

void Gui::update() {
  // Both are rebuilt every frame, so a click is reported for one frame only.
  _clicked.clear();
  _over.clear();
  // A copy: a widget's step may add widgets to the list.
  auto list = objects;
  for (const auto& o : list) {
    o->update(0, 0);
    if (o->isSelector()) {
      // Once _clicked is non-empty, clean() runs on this selector even when the click came from an
      // earlier widget in the list.
      if (!o->clickedOp().empty()) _clicked = o->clickedOp();
      if (!o->overOp().empty()) _over = o->overOp();
      if (!_clicked.empty()) o->clean();
    } else {
      // Later widgets overwrite earlier ones, so when two overlapping buttons both report hover,
      // _over names the one declared last.
      if (o->_clicked == 1) _clicked = o->_id;
      if (o->_over == 1) _over = o->_id;
    }
  }
  // A locked GUI still steps every widget, so fades keep running, but it reports no click or
  // hover.
  if (_locked == 1) {
    _clicked.clear();
    _over.clear();
  }
  auto& in = plat::input();
  // A developer's shortcut: with cheats off a player's Ctrl+L does nothing.
  if (guiReloadEnabled == 1 && cheatsOn == 1 && in.keyDown(plat::KEY_LCONTROL) && in.keyHit(plat::KEY_L)) reload();
}

void Gui::draw() {
  for (const auto& o : objects)
    if (o->_v == 1) o->draw(0, 0);
}

void Gui::setGuiAlpha(float a) {
  for (const auto& o : objects) {
    o->_alpha = a;
    o->_dAlpha = a;
  }
}

void Gui::clear() {
  objects.clear();
  _clicked.clear();
  _over.clear();
}

std::shared_ptr<GuiObject> Gui::addObject(const std::string& kind, const std::string& name,
                                              const std::vector<SimpleEntry>& entries) {
  if (kind == "BUTTON") return Button::createFromList(name, entries, this);
  if (kind == "ANIM") return AnimationWidget::createFromList(name, entries);
  if (kind == "TEXT") return TextLabel::createFromList(name, entries, this);
  if (kind == "FONT") {
    GuiFont::createFromList(name, entries, this);
    return nullptr;
  }
  if (kind == "THEME") {
    Theme::createFromList(name, entries, this);
    return nullptr;
  }
  if (kind == "WINDOW") return Window::createFromList(name, entries, this);
  if (kind == "TEXTENTRY") return TextEntry::createFromList(name, entries, this);
  return nullptr;
}

std::shared_ptr<GuiObject> Gui::addCompoundObject(const std::string& kind, const std::string& name,
                                                     const std::vector<SimpleEntry>& entries,
                                                     const std::vector<std::shared_ptr<SmallObject>>& nested) {
  if (kind == "BAR") return MenuBar::createFromList(name, entries, nested, this);
  return nullptr;
}

void Gui::Load(const std::string& path) {
  remPath = plat::normalizePath(plat::currentFolder());
  objects.clear();
  _clicked.clear();
  _over.clear();
  _myPath = plat::normalizePath(path);
  ++_loads;
  auto text = plat::readTextFile(_myPath);
  if (!text) {
    reportError("Plik : " + _myPath + " nie istenieje!");
    return;
  }
  // Errors printed while parsing raise the count, which is how the third check tells that some
  // lines were rejected. Only the first matching reason is reported.
  const int errorsBefore = guiErrorCount();
  auto decls = parseGuiText(*text);
  const auto opening = std::count(text->begin(), text->end(), '{');
  const auto closing = std::count(text->begin(), text->end(), '}');
  if (decls.empty()) {
    plat::reportDamagedFile(_myPath, text->empty() ? "it is empty" : "it declares nothing");
  } else if (opening != closing) {
    plat::reportDamagedFile(_myPath, "its braces do not pair up");
  } else if (guiErrorCount() != errorsBefore) {
    plat::reportDamagedFile(_myPath, "it has lines that are not gui entries");
  }
  // The scope is popped when Load returns, after every declaration has been built.
  GuiFolderScope scope(folderOfPath(_myPath));
  for (const auto& d : decls) {
    std::shared_ptr<GuiObject> o = d.kind == "BAR" ? addCompoundObject(d.kind, d.name, d.entries, d.nested)
                                                    : addObject(d.kind, d.name, d.entries);
    addItem(o);
  }
}

void Gui::reload() {
  if (_myPath.empty()) return;
  auto old = objects;
  Load(_myPath);
  std::vector<bool> used(old.size(), false);
  for (auto& fresh : objects) {
    for (size_t i = 0; i < old.size(); ++i) {
      if (used[i] || !equalsNoCase(old[i]->_id, fresh->_id)) continue;
      // Only the first unused old widget with the same id is tried. If its kind differs,
      // assignFrom fails, the fresh widget stays in the list and the old one is dropped. Example:
      // an old and a fresh BUTTON "ok" leave the old pointer in objects, now carrying the new
      // layout.
      if (old[i]->assignFrom(*fresh)) {
        used[i] = true;
        fresh = old[i];
      }
      break;
    }
  }
}

std::shared_ptr<Gui> loadGui(const std::string& path) {
  auto g = std::make_shared<Gui>();
  if (plat::fileKind(path) == plat::FileKind::File)
    g->Load(path);
  else
    reportError("Plik : " + plat::normalizePath(path) + " nie istenieje!");
  return g;
}
