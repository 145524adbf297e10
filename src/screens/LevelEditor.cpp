/*
 * Runs the level editor screen, using BoardController data loaded once in setup(), a BoardView for
 * drawing and an EditorBoard that holds the level and performs edits. Each frame update() first
 * finds the palette entry under the mouse and stores a click as picked, then lets the board cell
 * under the mouse take picked or be peeled; over and picked are shared with the drawing code,
 * which marks them. draw() stacks the scene, a guide of the play screen's HUD, the panel, palettes
 * and match marks, resetting the graphics state between layers. control() handles keys and gui
 * buttons, including load and save through the level chooser, and ends the screen with an answer.
 */
#include "screens/LevelEditor.h"

#include <algorithm>
#include <iostream>

#include "board/Chip.h"
#include "board/Level.h"
#include "board/Tile.h"
#include "core/StartState.h"
#include "gui/Button.h"
#include "gui/Font.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/LevelChooser.h"
#include "screens/PlayFeed.h"
#include "screens/PlayScreen.h"
#include "screens/PopUp.h"
#include "screens/ScreenRunner.h"

namespace {

plat::ImagePtr centred(const std::string& path) {
  plat::ImagePtr img = loadImageSafe(path);
  if (img) img->midHandle();
  return img;
}

bool contains(const std::vector<ChipDataPtr>& list, const ChipDataPtr& k) {
  return std::find(list.begin(), list.end(), k) != list.end();
}

void plainLook(plat::Graphics& g) {
  g.setColour(255, 255, 255);
  g.setAlpha(1);
  g.setBlend(plat::Blend::Alpha);
  g.setScale(1, 1);
  g.setRotation(0);
}

}  // namespace

LevelEditor::LevelEditor() { id = "EDITOR"; }
LevelEditor::~LevelEditor() = default;

LevelEditor& levelEditor() {
  static LevelEditor* s = new LevelEditor();  // lives for the whole run
  return *s;
}

void LevelEditor::setup() {
  // Backgrounds are loaded only if no other screen has loaded them yet.
  if (backgroundList().empty()) loadBackgrounds();
  controller.loadSettings("data/settings.dat");
  controller.loadTiles("data/tiles.dat");
  controller.loadChips("data/chips.dat");
  controller.loadBonusChips("data/bonusy.dat");
  controller.loadFrame("data/frames.dat");
  view.loadOverImg("gfx/select.png", 5, 5);
  // The chain images are shared static members of Tile, so they are loaded only if still unset.
  if (!Tile::chainImg) Tile::chainImg = centred("gfx/tiles/chain.png");
  if (!Tile::doubleChainImg) Tile::doubleChainImg = centred("gfx/tiles/chain2.png");
  view.loadLineImages();
  font = FontCache::get("gfx/fonts/bluehigh.ttf", 14);
  gui = loadGui("gfx/gui/editor/editor.gui");
  panelImg = loadImageSafe("gfx/gui/editor/panel.png");
  creatorImg = centred("gfx/gui/editor/chip-creator.png");
  tools.clear();
  // The tools palette holds three entries in this order, which decides their grid places in
  // kTools.
  for (EditorTool t : {EditorTool::Creator, EditorTool::Chain, EditorTool::DoubleChain}) {
    PaletteEntry e;
    e.tool = t;
    tools.push_back(e);
  }
  // The chooser saves into userDir's levels folder; setting it before setup() lets the chooser
  // build its rows now rather than on first use.
  levelChooser().userFolder = userDir + "/levels";
  levelChooser().setup();
}

bool LevelEditor::enter(int) {
  done_ = false;
  alpha = dAlpha = 1;
  fade = dFade = 0;
  over = picked = PaletteEntry{};
  // startFile empty gives a fresh board; otherwise the file is loaded, and a failed load leaves
  // whatever board.load produced.
  if (startFile.empty())
    board.newLevel();
  else
    loadFile(startFile);
  if (playfeed::on()) playfeed::line("editor ready");
  return true;
}

void LevelEditor::loadFile(const std::string& path) {
  // Only a message to the console marks a failed read; nothing is shown in the window.
  if (!board.load(path)) std::cout << "Level editor: cannot read " << path << "; an empty board instead" << std::endl;
}

// ----------------------------------------------------------------- layout

void LevelEditor::entryAt(const Palette& p, int n, float& x, float& y) {
  // Example: chip entry 5 with perRow 4 sits at column 1, row 1: x = 905 + 31.5 = 936.5, y = 410 +
  // 31.5 = 441.5.
  x = p.x + p.step * float(n % p.perRow);
  y = p.y + p.step * float(n / p.perRow);
}

bool LevelEditor::onEntry(const Palette& p, int n, float px, float py) {
  float x, y;
  entryAt(p, n, x, y);
  // The hit square is half-open and centred on the entry; kChips answers to 31 of its 31.5 step,
  // leaving a thin gap between chips.
  const float half = p.hit / 2;
  return px >= x - half && px < x + half && py >= y - half && py < y + half;
}

// ----------------------------------------------------------------- update

void LevelEditor::update() {
  standardUpdate(0);
  // updatePicks must run before updateBoardEdit, because it clears leftPressed when a palette
  // takes the click.
  updatePicks();
  updateBoardEdit();
  updateModeColours();
  updateGui();
}

void LevelEditor::updatePicks() {
  Mouse& m = mouse();
  const float mx = float(m.x), my = float(m.y);
  // over is rebuilt from nothing each frame; when palettes overlap, the one checked later wins.
  over = PaletteEntry{};
  for (size_t i = 0; i < controller.tilesList.size(); ++i)
    if (onEntry(kTiles, int(i), mx, my)) over = PaletteEntry{controller.tilesList[i], EditorTool::None, nullptr};
  for (size_t i = 0; i < tools.size(); ++i)
    if (onEntry(kTools, int(i), mx, my)) over = tools[i];
  bool onChip = false, onBonus = false;
  for (size_t i = 0; i < controller.chipsList.size(); ++i)
    if (onEntry(kChips, int(i), mx, my)) {
      over = PaletteEntry{nullptr, EditorTool::None, controller.chipsList[i]};
      onChip = true;
    }
  for (size_t i = 0; i < controller.bonusList.size(); ++i)
    if (onEntry(kBonuses, int(i), mx, my)) {
      over = PaletteEntry{nullptr, EditorTool::None, controller.bonusList[i]};
      onBonus = true;
      // A bonus entry found after a chip entry cancels the chip flag, so only one of pickChipKind
      // and pickBonusKind is called.
      onChip = false;
    }
  // picked keeps its value until another palette entry is pressed, so the same entry can be put on
  // many cells.
  if (over.empty() || !m.leftPressed) return;
  picked = over;
  if (onChip) board.pickChipKind(over.chip);
  if (onBonus) board.pickBonusKind(over.chip);
  // A press on a palette never reaches the board under it.
  m.leftPressed = 0;
}

void LevelEditor::updateBoardEdit() {
  cellOver = nullptr;
  if (!board.level) return;
  Mouse& m = mouse();
  // The hover square is half a cell wide each way, taken from the settings' sizeX, or 21 (half of
  // 42) when settings are missing.
  const float half = controller.settings ? controller.settings->sizeX / 2 : 21;
  for (auto& t : board.level->tile)
    if (t && std::abs(float(m.x) - t->cx()) < half && std::abs(float(m.y) - t->cy()) < half) cellOver = t.get();
  if (!cellOver) return;
  // A right press peels even when the left button is also down; nothing is put until something has
  // been picked.
  if (m.rightPressed) board.peel(*cellOver);
  else if (m.leftPressed && !picked.empty()) board.put(*cellOver, picked);
}

void LevelEditor::updateModeColours() {
  if (!gui || !board.level) return;
  const std::string& mode = board.level->matchType;
  // An unknown match type leaves the three buttons' colours as they were.
  if (mode != "SWAP" && mode != "CHAIN" && mode != "GROUP") return;
  for (const char* id : {"SWAP", "CHAIN", "GROUP"})
    if (auto b = gui->getItem(id)) mode == id ? b->setRGB(0, 255, 0) : b->setRGB(255, 255, 255);
}

// ----------------------------------------------------------------- drawing

void LevelEditor::draw() {
  auto& g = plat::gfx();
  // Each layer may leave scale, colour or blend changed, so plainLook resets them before the next
  // one.
  plainLook(g);
  view.drawBack();
  drawHudGuide();
  plainLook(g);
  // The panel is drawn right-aligned to the 1024-wide screen.
  if (panelImg) g.drawImage(panelImg, 1024 - float(panelImg->width()), 0);
  view.drawForEditor();
  plainLook(g);
  if (board.level && creatorImg)
    for (auto& t : board.level->tile)
      if (t && t->creator) g.drawImage(creatorImg, t->cx(), t->cy());
  drawPanelTexts();
  drawPalettes();
  drawMatches();
  plainLook(g);
  drawGui();
}

void LevelEditor::drawHudGuide() {
  // What the play screen lays over the scene, without its texts, so the
  // designer sees which part of the board play leaves uncovered.
  const PlayScreen& p = playScreen();
  auto& g = plat::gfx();
  plainLook(g);
  auto at = [&g](const plat::ImagePtr& img, float x, float y) {
    if (img) g.drawImage(img, x, y);
  };
  at(p.powerUpPanel, 4, 0);
  at(p.hudBackground, 1024, 700);
  at(p.ribbon, 0, 0);
  at(p.ribbonRight, 1024, 0);
  at(p.clockPanel, 984, 630);
  at(p.timeBackground, 978, 130);
  if (p.timeLine) {
    // The time line image is stretched 406 times vertically to form the bar, then scale is
    // restored for the images that follow.
    g.setScale(1, 406);
    g.drawImage(p.timeLine, 997, 579);
    g.setScale(1, 1);
  }
  at(p.timePanel, 979, 130);
  plainLook(g);
}

void LevelEditor::drawPanelTexts() {
  auto& g = plat::gfx();
  plainLook(g);
  if (font) g.setFont(font);
  // A long path keeps its end, the file's own name, inside the panel.
  std::string url = board.fileName;
  constexpr float kPanelWidth = 232;
  while (url.size() > 1 && g.textWidth("URL: .." + url) > kPanelWidth) url.erase(0, 1);
  // ".." is shown only when characters were cut; the loop measured with ".." either way, so a name
  // that just fits is still shown whole.
  g.drawText("URL: " + std::string(url == board.fileName ? "" : "..") + url, 620, 10);
  g.drawText("TIME: " + editorTimeText(board.level ? board.level->timeLimit : 0), 620, 25);
  // The text follows the two steps of replacing: first the kind to replace, then the kind to
  // replace it with.
  if (board.replaceArmed)
    g.drawText(board.toReplace ? "REPLACE WITH: pick a chip kind" : "REPLACE: pick the chip kind to replace", 620, 40);
}

void LevelEditor::drawEntry(const PaletteEntry& e, float x, float y, float scale) {
  auto& g = plat::gfx();
  // Scale is set here for all four branches; the callers reset it with plainLook later.
  g.setScale(scale, scale);
  if (e.tile) {
    e.tile->draw(x, y, 0, 1);
  } else if (e.chip) {
    if (e.chip->gfx) g.drawImage(e.chip->gfx, x, y, 0);
  } else if (e.tool == EditorTool::Creator) {
    if (creatorImg) g.drawImage(creatorImg, x, y);
  } else if (e.tool != EditorTool::None) {
    const plat::ImagePtr& img = e.tool == EditorTool::Chain ? Tile::chainImg : Tile::doubleChainImg;
    if (img) g.drawImage(img, x, y);
  }
}

void LevelEditor::drawMarks(const PaletteEntry& e, float x, float y, float side, bool available) {
  auto& g = plat::gfx();
  if (available) {
    // An entry the level uses gets a translucent red square of the entry's side behind it.
    g.setBlend(plat::Blend::Alpha);
    g.setColour(255, 0, 0);
    g.setAlpha(0.5f);
    g.setScale(1, 1);
    g.drawRect(x - side / 2, y - side / 2, side, side);
    g.setColour(255, 255, 255);
    g.setAlpha(1);
  }
  // Entries are drawn at the 42-pixel base size scaled to the side: chips at 31.5 draw at 0.75.
  const float scale = side / 42;
  drawEntry(e, x, y, scale);
  // Hovering adds a second additive pass at 0.3 alpha to brighten the entry; being picked draws a
  // third, green-tinted pass.
  if (e == over) {
    g.setBlend(plat::Blend::Additive);
    g.setAlpha(0.3f);
    drawEntry(e, x, y, scale);
    g.setBlend(plat::Blend::Alpha);
    g.setAlpha(1);
  }
  if (e == picked) {
    g.setColour(0, 255, 0);
    drawEntry(e, x, y, scale);
    g.setColour(255, 255, 255);
  }
}

void LevelEditor::drawPalettes() {
  auto& g = plat::gfx();
  plainLook(g);
  float x, y;
  for (size_t i = 0; i < controller.tilesList.size(); ++i) {
    entryAt(kTiles, int(i), x, y);
    drawMarks(PaletteEntry{controller.tilesList[i], EditorTool::None, nullptr}, x, y, 42, false);
  }
  for (size_t i = 0; i < controller.bonusList.size(); ++i) {
    entryAt(kBonuses, int(i), x, y);
    const auto& k = controller.bonusList[i];
    // Bonus kinds are marked when the level's availableBonus lists them; without a level nothing
    // is marked.
    drawMarks(PaletteEntry{nullptr, EditorTool::None, k}, x, y, 42, board.level && contains(board.level->availableBonus, k));
  }
  for (size_t i = 0; i < tools.size(); ++i) {
    entryAt(kTools, int(i), x, y);
    drawMarks(tools[i], x, y, 42, false);
  }
  for (size_t i = 0; i < controller.chipsList.size(); ++i) {
    entryAt(kChips, int(i), x, y);
    const auto& k = controller.chipsList[i];
    // Chip kinds use the smaller 31.5 side, and are marked when in the level's availableChips.
    drawMarks(PaletteEntry{nullptr, EditorTool::None, k}, x, y, 31.5f, board.level && contains(board.level->availableChips, k));
  }
  plainLook(g);
  if (font) g.setFont(font);
  g.drawText("used: " + std::to_string(board.level ? board.level->availableChips.size() : 0), 940, 720);
}

void LevelEditor::drawMatches() {
  // Match marks are skipped in CHAIN mode and when there is no level; board.matches is filled by
  // refreshMatches, e.g. on Space.
  if (!board.level || board.level->matchType == "CHAIN") return;
  auto& g = plat::gfx();
  plainLook(g);
  g.setColour(255, 0, 0);
  g.setAlpha(0.4f);
  for (const Chip* ch : board.matches)
    if (ch && ch->tile) g.drawRect(ch->tile->cx() - 21, ch->tile->cy() - 21, 42, 42);
  plainLook(g);
}

// ----------------------------------------------------------------- controls

void LevelEditor::control() {
  auto& in = plat::input();
  const int right = in.keyHit(plat::KEY_RIGHT), left = in.keyHit(plat::KEY_LEFT);
  if (right || left) {
    // The arrow keys step through the game's numbered levels, never below 0, and load straight
    // from the game folder.
    levelNumber = std::max(0, levelNumber + (right ? 1 : -1));
    loadFile("data/levels/level-" + std::to_string(levelNumber) + ".lvl");
  }
  if (in.keyHit(plat::KEY_X)) board.armReplace();
  if (in.keyHit(plat::KEY_ESCAPE) || (gui && gui->clickedItem("EXIT"))) {
    // Command::End is stored in answer, for whatever runs this screen to act on once it finishes.
    answer = Command::End;
    done_ = true;
    return;
  }
  if (!gui) return;
  if (gui->clickedItem("LOAD")) openThroughChooser();
  if (gui->clickedItem("SAVE")) saveThroughChooser();
  if (gui->clickedItem("NEW") || in.keyHit(plat::KEY_N)) board.newLevel();
  // Each resize button maps to a side and whether a line is added or removed there.
  static const struct {
    const char* id;
    Side side;
    bool add;
  } kResize[] = {{"ADDLEFT", Side::Left, true},       {"ADDRIGHT", Side::Right, true},  {"ADDUP", Side::Up, true},
                 {"ADDDOWN", Side::Down, true},       {"REMOVELEFT", Side::Left, false}, {"REMOVERIGHT", Side::Right, false},
                 {"REMOVEUP", Side::Up, false},       {"REMOVEDOWN", Side::Down, false}};
  // The void cast gives both arms of the conditional the same type, since addLine and removeLine
  // return different types.
  for (const auto& r : kResize)
    if (gui->clickedItem(r.id)) r.add ? board.addLine(r.side) : void(board.removeLine(r.side));
  for (const char* mode : {"SWAP", "CHAIN", "GROUP"})
    if (gui->clickedItem(mode)) board.setMode(mode);
  if (in.keyHit(plat::KEY_SPACE)) board.refreshMatches();
  if (gui->clickedItem("RANDOM") || in.keyHit(plat::KEY_R)) board.randomFill();
  if (gui->clickedItem("prevback")) board.backgroundPrev();
  if (gui->clickedItem("nextback")) board.backgroundNext();
  if (gui->clickedItem("plus")) board.timePlus();
  if (gui->clickedItem("minus")) board.timeMinus();
}

void LevelEditor::openThroughChooser() {
  board.refreshMatches();
  // An empty path means the chooser was cancelled, so the board stays as it was.
  const std::string path = levelChooser().choose(LevelChooser::Mode::Open, this, "");
  if (!path.empty()) loadFile(path);
}

void LevelEditor::saveThroughChooser() {
  if (!board.level) return;
  // A level with no chip creators is saved only after the player answers yes to the question.
  if (board.noCreators() && !askYesNo("Nie ma chip-creatorow. Kontynuowac?", this)) return;
  std::string suggested = board.fileName;
  // The suggested name drops the folder and the last four characters, so "data/levels/level-3.lvl"
  // suggests "level-3".
  if (const size_t slash = suggested.find_last_of('/'); slash != std::string::npos) suggested = suggested.substr(slash + 1);
  if (suggested.size() > 4) suggested = suggested.substr(0, suggested.size() - 4);
  const std::string path = levelChooser().choose(LevelChooser::Mode::Save, this, suggested);
  if (path.empty()) return;
  // The player's folder is made just before writing, since it may not exist before the first save.
  plat::createFolder(levelChooser().userFolder);
  if (!board.save(path)) {
    askYesNoAlt("Could not save " + path, this);
    return;
  }
  std::cout << "Level editor: saved " << path << std::endl;
  // playLevel is optional; the editor ends with PlayLevel only if it is set, the player says yes
  // and it reports success.
  if (playLevel && askYesNo("Saved. Play it now?", this) && playLevel(path)) {
    answer = Command::PlayLevel;
    done_ = true;
  }
}
