/*
 * Lists the .lvl files of one of two folders (the game's or the player's) as a page of ten row
 * buttons over the screen below, and turns a picked row or a typed name into a file path. choose()
 * resets the result, fills the rows and runs the screen, which ends when control() sets done_. Row
 * clicks, paging and folder buttons all rebuild the page through showPage() from the shared
 * entries, firstRow and selected state. confirm() turns the name field into the result path, which
 * choose() returns; empty means cancelled.
 */
#include "screens/LevelChooser.h"

#include <algorithm>
#include <cctype>

#include "gui/Button.h"
#include "gui/Font.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "gui/Text.h"
#include "gui/TextEntry.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/PopUp.h"
#include "screens/ScreenRunner.h"

namespace {

const Colour kRowColour{58, 38, 21};
const Colour kPickedColour{20, 130, 40};
const Colour kOutline{246, 235, 217};

// Splits a name into text and number runs so that "level-10" sorts after
// "level-9".
bool numberedLess(const std::string& a, const std::string& b) {
  // i walks a and j walks b separately, because number runs of different lengths move them by
  // different amounts.
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      size_t ie = i, je = j;
      while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie]))) ++ie;
      while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je]))) ++je;
      // Digit runs compare as numbers without converting: a shorter run is smaller ("9" before
      // "10"), and runs of equal length compare as text ("09" before "10"). Equal runs fall
      // through to the rest of the names.
      const std::string na = a.substr(i, ie - i), nb = b.substr(j, je - j);
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      i = ie;
      j = je;
      continue;
    }
    // Outside digit runs the letters compare case-insensitively, so "Level-2" and "level-2" tie
    // here.
    const int ca = std::tolower(static_cast<unsigned char>(a[i])), cb = std::tolower(static_cast<unsigned char>(b[j]));
    if (ca != cb) return ca < cb;
    ++i;
    ++j;
  }
  // When one name is a prefix of the other, the one with fewer characters left sorts first, so
  // "level" comes before "level-1".
  return a.size() - i < b.size() - j;
}

bool endsWithLvl(const std::string& n) {
  // A name of four characters or fewer is refused, so a bare ".lvl" with nothing before it is
  // never listed. The extension check ignores case.
  if (n.size() <= 4) return false;
  std::string tail = n.substr(n.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return tail == ".lvl";
}

}  // namespace

std::vector<LevelChooser::Entry> levelFilesIn(const std::string& folder) {
  std::vector<LevelChooser::Entry> out;
  // Only names that end in .lvl and exist as files are kept; the label is the name with its last
  // four characters cut.
  for (const std::string& n : plat::listFolder(folder))
    if (endsWithLvl(n) && plat::fileExists(folder + "/" + n)) out.push_back({n.substr(0, n.size() - 4), folder + "/" + n});
  // Sorting by label with numberedLess gives "level-2" before "level-10" rather than plain text
  // order.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return numberedLess(a.label, b.label); });
  return out;
}

std::string levelFileName(const std::string& typed) {
  std::string out;
  // Example: "  My  level 2!" becomes "My-level-2": leading spaces are dropped while out is empty,
  // a run of spaces gives one '-', and '!' is dropped.
  for (unsigned char c : typed) {
    if (std::isalnum(c) || c == '-' || c == '_') out += char(c);
    else if (c == ' ' && !out.empty() && out.back() != '-') out += '-';
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  // The cut to kMaxName (32) happens after trailing dashes are trimmed.
  if (out.size() > LevelChooser::kMaxName) out.resize(LevelChooser::kMaxName);
  return out;
}

LevelChooser::LevelChooser() { id = "LEVEL-CHOOSER"; }

LevelChooser& levelChooser() {
  static LevelChooser* s = new LevelChooser();  // lives for the whole run
  return *s;
}

void LevelChooser::setup() {
  // The ten row buttons are made here, not in the .gui file, and added to the loaded gui; "name"
  // must exist in that file or name() and setName() do nothing.
  gui = loadGui("gfx/gui/editor/chooser.gui");
  rows_.clear();
  const plat::FontPtr font = FontCache::get("gfx/fonts/bluehigh.ttf", 16);
  // Row i sits at y = 216 + 32 * i, so the ten rows run from 216 to 504, centred on x 512.
  for (int i = 0; i < kRows; ++i) {
    auto b = Button::createTextButton("row" + std::to_string(i), " ", font, 512, 216 + 32 * float(i), kRowColour,
                                      kOutline, 1, 1, 2, 6);
    rows_.push_back(b);
    gui->addItem(b);
  }
  nameField_ = gui->getItemAs<TextEntry>("name");
}

std::string LevelChooser::choose(Mode m, Screen* below, const std::string& suggestedName) {
  // setup() runs lazily on the first call when the editor has not already done it.
  if (!gui) setup();
  mode = m;
  chosen.clear();
  if (auto title = gui->getItemAs<TextLabel>("title"))
    title->_txt = m == Mode::Open ? "Open a level" : "Save the level in My levels";
  setName(suggestedName);
  // Saving always lists the player's folder; opening keeps whichever folder was shown last, since
  // mine survives between calls.
  list(m == Mode::Save || mine);
  // chosen is read after runScreen returns, so it holds whatever control() left there: a path, or
  // empty after a cancel.
  runScreen(*this, 0, below);
  return chosen;
}

bool LevelChooser::enter(int) {
  done_ = false;
  alpha = dAlpha = 1;
  // Clears any key still waiting from the press that opened the chooser, so it is not typed into
  // the name field.
  plat::input().flushKeys();
  return true;
}

void LevelChooser::list(bool playersOwn) {
  mine = playersOwn;
  // A new listing always starts at the first page with nothing selected, since old indexes would
  // point into the previous folder.
  entries = levelFilesIn(playersOwn ? userFolder : gameFolder);
  firstRow = 0;
  selected = -1;
  showPage();
}

void LevelChooser::showPage() {
  for (int i = 0; i < kRows; ++i) {
    Button& b = *rows_[size_t(i)];
    const int k = firstRow + i;
    // k counts across the whole list, so a row past the end gets a blank label and its _v and _a
    // set to 0.
    const bool there = k < int(entries.size());
    b._txt = there ? entries[size_t(k)].label : " ";
    b._v = there ? 1 : 0;
    b._a = there ? 1 : 0;
    b.rgb = k == selected ? kPickedColour : kRowColour;
    b.CountDims();
  }
  if (auto page = gui ? gui->getItemAs<TextLabel>("page") : nullptr) {
    const int n = int(entries.size());
    // Example: 23 entries with firstRow 20 read "21-23 of 23"; the upper bound is clamped to the
    // entry count.
    page->_txt = n == 0 ? (mine ? "no levels saved yet" : "no levels")
                        : std::to_string(firstRow + 1) + "-" + std::to_string(std::min(n, firstRow + kRows)) + " of " +
                              std::to_string(n);
  }
  for (const char* id : {"GAME", "MINE"})
    if (auto b = gui ? gui->getItemAs<Button>(id) : nullptr) {
      // The button of the folder being shown gets the picked colour, the other one the plain row
      // colour.
      const bool on = (std::string(id) == "MINE") == mine;
      b->rgb = on ? kPickedColour : kRowColour;
      // Saving goes to the player's folder only.
      b->_v = (mode == Mode::Save && std::string(id) == "GAME") ? 0 : 1;
    }
}

void LevelChooser::pick(int index) {
  // selected is an index into entries, not a row number, so it stays valid while paging.
  if (index < 0 || index >= int(entries.size())) return;
  selected = index;
  setName(entries[size_t(index)].label);
  showPage();
}

std::string LevelChooser::name() const { return nameField_ ? nameField_->getTxt() : ""; }

void LevelChooser::setName(const std::string& n) {
  if (nameField_) nameField_->setTxt(n);
}

bool LevelChooser::confirm() {
  const std::string file = levelFileName(name());
  if (mode == Mode::Save) {
    // In Save mode any usable name makes a path under userFolder, whether or not the file exists;
    // overwriting is asked in control().
    if (file.empty()) return false;
    chosen = userFolder + "/" + file + ".lvl";
    return true;
  }
  // The selection wins only while the field still holds its label exactly; once the player edits
  // the name, the typed text decides.
  if (selected >= 0 && entries[size_t(selected)].label == name()) {
    chosen = entries[size_t(selected)].path;
    return true;
  }
  // Falls back to the first entry in sorted order whose label equals the raw text or its cleaned
  // form, so typing "level 3" finds "level-3".
  for (const Entry& e : entries)
    if (e.label == name() || (!file.empty() && e.label == file)) {
      chosen = e.path;
      return true;
    }
  return false;
}

void LevelChooser::leave() {
  // What was typed into the name must not reach the editor's letter keys.
  plat::input().flushKeys();
}

void LevelChooser::update() {
  standardUpdate(0);
  updateGui();
}

void LevelChooser::draw() {
  auto& g = plat::gfx();
  // The editor below dims so the chooser reads as the one thing to answer.
  g.setBlend(plat::Blend::Alpha);
  g.setColour(0, 0, 0);
  g.setAlpha(0.45f);
  g.setScale(1, 1);
  g.setRotation(0);
  // A black rect at 0.45 alpha over the whole 1024x768 screen dims the editor before the chooser's
  // own gui is drawn.
  g.drawRect(0, 0, 1024, 768);
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  drawGui();
}

void LevelChooser::control() {
  auto& in = plat::input();
  if (in.keyHit(plat::KEY_ESCAPE) || gui->clickedItem("CANCEL")) {
    chosen.clear();
    done_ = true;
    return;
  }
  // pages is the index of the last page: 23 entries give 2, so firstRow stays within 0..20; an
  // empty list gives 0.
  const int pages = std::max(0, int(entries.size()) - 1) / kRows;
  // Each wheel notch or PREV/NEXT press moves a whole page, and the buttons override the wheel in
  // the same frame.
  int step = -in.mouseWheel();
  if (gui->clickedItem("PREV")) step = -1;
  if (gui->clickedItem("NEXT")) step = 1;
  if (step != 0) {
    firstRow = std::clamp(firstRow + step * kRows, 0, pages * kRows);
    showPage();
  }
  // The game folder can be shown only when opening, matching the GAME button hidden in Save mode.
  if (gui->clickedItem("GAME") && mode == Mode::Open) list(false);
  if (gui->clickedItem("MINE")) list(true);
  for (int i = 0; i < kRows; ++i)
    if (gui->clickedItem("row" + std::to_string(i))) {
      const int k = firstRow + i;
      // A second click on the picked file opens it.
      const bool again = k == selected && mode == Mode::Open;
      // again was worked out before this call, since pick() moves selected to k.
      pick(k);
      if (again && confirm()) done_ = true;
    }
  if (gui->clickedItem("OK") || gui->clickedItem("name")) {
    if (!confirm()) return;
    // An existing file is only replaced after a yes; a no clears chosen and keeps the chooser
    // open.
    if (mode == Mode::Save && plat::fileExists(chosen) &&
        !askYesNo("Replace " + levelFileName(name()) + "?", this)) {
      chosen.clear();
      return;
    }
    done_ = true;
  }
}
